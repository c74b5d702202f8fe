#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "common/Singleton.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "uilogic/DialogCallback.h"

namespace engine {
class EditBox;
class EditBoxDelegate;
class Label;
class Node;
class ProgressBar;
class Sprite;
}  // namespace engine

class BulkPurchaseDialogUI;
class CommonDialogUI;
class ForceGuidanceTips;
class IniFile;
class WritingTips;
struct Newguidance;
struct Screen;
enum class DialogState : int;
enum class SceneType : int;

/// Opens, finds and closes the screens, and carries what they share. Reach it with uiMgr(). Main thread only.
///
/// Each declared screen class (see ZORQ_SCREEN) has one slot, which holds its open instance. A slot empties itself when
/// its screen leaves its parent, however that comes about.
class UIMgr {
 public:
  using Color = engine::Color;
  using Node = engine::Node;
  using Point = engine::Point;

  // Slots

  /// The open T, or null.
  template <typename T>
  T* find() const {
    return static_cast<T*>(slot(typeid(T)));
  }
  /// These two are for code that needs nothing of a screen's class but its name.
  Node* find(std::string_view className) const { return slot(className); }
  bool isOpen(std::string_view className) const { return slot(className) != nullptr; }

  /// Builds a T, puts it into its slot, lets `prepare(T&)` set it up, and adds it to the game scene.
  /// Null when nothing new was shown: it is open already, or its layout is broken.
  template <typename T, typename Prepare>
  T* show(Prepare prepare) {
    return static_cast<T*>(open(typeid(T), [&](Node& screen) { prepare(static_cast<T&>(screen)); }));
  }
  template <typename T>
  T* show() {
    return static_cast<T*>(open(typeid(T), {}));
  }
  Node* open(const Screen& screen, const std::function<void(Node&)>& prepare = {});
  /// Opens the screen declared under that class name, as show<T>() does, for code below the screen's feature. Null,
  /// after a fault, for a name that no screen declares.
  Node* show(std::string_view className);

  /// Closes the open T, if there is one.
  template <typename T>
  void close() {
    closeScreen(slot(typeid(T)));
  }
  /// Takes any screen out of the scene and the registers. Null is ignored.
  void closeScreen(Node* screen, bool refreshSchedule = false);

  /// Puts a screen that was built elsewhere into the slot of its class.
  void fillSlot(Node& screen);

  /// Where screens go: the game scene, or the running one while there is no game.
  static Node* gameScene();

  // The registers of full screens and of panels

  void addLayer(Node* layer);
  /// Closes a registered screen, and ignores any other node. With `refreshSchedule`, a pending refresh of the daily
  /// schedule is asked for.
  void removeLayer(Node* layer, bool refreshSchedule);
  void removeAllLayer();
  /// Closes every screen that is open, but for the HUDs and the panels that stay in the scene.
  void closeAllScreens();
  /// Whether a full screen is open, also one whose backdrop lets the town show around it.
  bool hasOpenFullScreen() const;
  void showLayer(Node* layer);
  void hideLayer(Node* layer);
  void hideAllLayer();
  /// Whether one of the open full screens, drawn after `beneath`, paints every pixel of the window with an opaque
  /// backdrop, so that nothing of `beneath` can be seen. It errs towards false: a backdrop that fades, turns, is
  /// clipped, lies outside the window or is not decoded yet hides nothing.
  bool hides(const Node& beneath) const;
  /// Whether one of the open full screens, drawn after `beneath`, lays its backdrop or its dialog's veil over all the
  /// window, so that what lies under it is to take no taps. This counts from the moment the screen enters the scene
  /// until it leaves, while its backdrop is still being made or fades as much as when it paints the window, and under
  /// a veil that lets the town show through: it errs towards true.
  bool covers(const Node& beneath) const;
  /// Whether a screen drawn after `beneath`, in its scene, keeps the touches from all the window: a dialog that lays
  /// its veil over it, or a clear mask that claims every touch. What lies under it then answers no keys either, as it
  /// takes no taps. Unlike `covers`, it asks every screen of the scene, also those that open as overlays.
  bool hasDialogOver(const Node& beneath) const;

  /// These two swap the HUDs.
  void townMode();
  void battleMode();
  /// Does nothing without a town HUD.
  void moveTownHud(Point position);

  /// Forgets all screens and the state of the player who was logged in.
  void clearAllData();

  // Show operations of the shared screens and dialogs. Each is a few lines over show(), defined beside its screen.
  // Those of the features are free functions of their features' public headers (`showMailUI` in
  // features/mail/Mail.h), and a new one is declared there, never here.

  void showBattleDialog(int speakerId, int dialogId, DialogState state);
  void showChannelSelect();

  // Of the features, still to move to their public headers.

  // Prompt tips, on the running scene; Tips.h has the short forms. A point whose x is 0 means the screen's centre.

  /// A success that is not shown at once joins a queue, of which one rises in each interval.
  void showPromptTips(const std::string& text, bool isSuccess = false, Point point = {}, bool showAtOnce = true,
                      bool startSchedule = false);
  /// Stays at the centre like a fail tip, in another colour.
  void showSuccessPromptTips(const std::string& text, Color color);
  /// One rising row, centred on `point`.
  void showSomeColorSuccessPromptTips(const std::vector<std::string>& texts, const std::vector<Color>& colors,
                                      Point point);
  /// Lines that rise from the centre one after the other; only in a town. Asked over the town, they are its lines
  /// (showTownLines); asked over a screen, that screen's.
  void showPromptTips(const std::vector<std::string>& texts, const std::vector<Color>& colors, float delay,
                      Point point = {});
  void showPromptTips(const std::vector<std::string>& texts, float delay, Point point = {});
  /// Lines of the town, as the figures that a level raised: asked over a screen too, they wait until the town shows,
  /// and keep clear of the names over heads, the hero and what the HUD shows (WritingTips::showWritingTips). Only in a
  /// town.
  void showTownLines(const std::vector<std::string>& texts, float delay);
  /// The layer of the one-line tips. It is made anew in each scene; null while no scene runs.
  WritingTips* getWritingTips();

  // Dialogs. A common dialog stays until an action closes it, and a request is ignored while one is up.

  /// Empty captions are the usual "OK" and "Cancel".
  void showCommonDialog(const std::string& title, const std::string& content, DialogCallback confirm,
                        DialogCallback cancel, const std::string& confirmText = {}, const std::string& cancelText = {});
  void showOneBtnCommonDialog(const std::string& title, Node* node, DialogCallback callback,
                              const std::string& caption);
  void showCommonDialogForSyncCopy(const std::string& title, const std::string& content, DialogCallback confirm,
                                   DialogCallback cancel, const std::string& confirmText, const std::string& cancelText,
                                   Color contentColor, float contentFontSize);
  void showOneBtnCommonDialogForSynPvp(const std::string& title, const std::string& content, DialogCallback callback,
                                       const std::string& caption);
  /// Offers the day's next purchase of energy. Where `shortOfEnergy`, as when a start is refused for it, the dialog
  /// says so first; the HUD's own button asks without it.
  void showAddEnergyDialog(bool shortOfEnergy = true);
  /// Does nothing when none is up.
  void closeCommonDialog();

  /// On the login scene, in a slot of its own.
  void showDeleteRleDailog(const std::string& title, const std::string& content, DialogCallback confirm,
                           DialogCallback cancel, const std::string& confirmText, const std::string& cancelText);
  void closeDeleteRoleDialog();

  /// The card that announces a new function. `kind` is "gift", "person" or the name of an icon of the town HUD.
  void showNewConfirmDialog(const std::string& kind, int itemId, const std::string& title, const std::string& content);

  void showShoppingCommonDialog(Node* icon, const std::string& name, Color nameColor, const std::string& description,
                                DialogCallback buy, DialogCallback cancel, const std::string& priceText,
                                Node* priceIcon);
  /// `remainingCount` is how much of the currency the player has; a `maxBuyCount` of -1 is no limit. `tooLittle` is
  /// what a tap on the grey Buy says where the player has too little to pay, in the store's own words: empty for the
  /// plain reason.
  void showBulkPurchaseDialog(Node* icon, const std::string& name, Color nameColor, const std::string& description,
                              const std::string& priceText, const std::string& currencyImage, int price,
                              int remainingCount, DialogCallback buy, DialogCallback cancel, bool described,
                              int maxBuyCount, bool canBuy, const std::string& tooLittle = {});

  // Announcements, fight cues and the wait for the network

  /// Of the texts that wait behind the one on screen only the latest is kept.
  void showSystemAnnouncement(const std::string& text);
  void SystemAnnouncementCallback();

  /// Counts down from 0..3, and then starts the fight.
  void showReady(int count);
  void showGoGo();
  void stopGoGo();
  void showFightState(bool show);

  void showWritingNetWorkDialog();
  void deleteWritingNetWorkDialog();

  // Guidance

  void showNewguidanceByStep(int step);
  void showArrowsPromptUI(int level);
  void resetArrowsPromptUI();
  void showNewguidanceOpen(int level);
  void showNewSystemPromptUI(int level);
  void deleteNewguidanceArrow(const std::string& name);
  void showTakeOnEquipByStep(int step, int itemId);

  /// These two block the screen but for one button; the caller adds the result to its screen.
  static ForceGuidanceTips* createForceGuidanceTips(const std::string& normalFrame, const std::string& selectedFrame,
                                                    DialogCallback handler, Point position, const std::string& text,
                                                    float fontSize, float scale, const std::string& promptText,
                                                    int direction, Point parentPosition, Point arrowPosition, int tag,
                                                    bool fullMask);
  static ForceGuidanceTips* createGuidanceTipsByTransparentIcon(engine::Size size, DialogCallback handler,
                                                                Point position, Node* extraNode,
                                                                const std::string& promptText, int direction,
                                                                Point parentPosition, Point arrowPosition, int tag,
                                                                bool fullMask);

  // Widgets that a section of "UIs.ini" describes. They are null when the section is of another class, or missing.

  /// Loads "UIs.ini" and "expression.ini". It may run on the loading thread, before any screen reads them.
  static void loadUIini();
  void LoadCreateUIFile(const std::string& path);
  void LoadExpressionFile(const std::string& path);
  static std::string getstringFromExpressionini(std::string_view section, std::string_view key);

  static engine::Label* CreateGxLabelTTF(std::string_view section, const std::string& text, Point anchor,
                                         Point position, Node* parent);
  /// A row of labels in alternating colours, from a text cut at each "*".
  static Node* CreateGxLabelTTFs(std::string_view section, const std::string& text, Point anchor, Point position,
                                 Node* parent);
  static engine::ProgressBar* createCProgressTimer(std::string_view section, Point position, Node* parent,
                                                   Point anchor = engine::anchor::kCenter);
  /// The caller adds it to a parent.
  static engine::EditBox* createCEditBox(std::string_view section, engine::EditBoxDelegate* delegate, float x, float y,
                                         float width, float height);
  static void changeCEditBox(engine::EditBox* box, std::string_view section);
  /// Null when there is no such picture.
  static engine::Sprite* CreateGxSprite(const std::string& frameName, Point position, Node* parent,
                                        Point anchor = engine::anchor::kCenter, float scaleX = 1, float scaleY = 1);

  // Labels of text with colour mark-up (see ColorText.h). The first line's left centre is the origin.

  /// Null for an empty text.
  static Node* createSomeColorLabel(const std::string& text, Color color, float* outWidth = nullptr);
  static Node* createSomeColorLabel(const std::string& text, Color color, float fontSize, float* outWidth);
  static Node* createWrapLabel(const std::string& text, float fontSize, float width, Color color,
                               float* outHeight = nullptr);
  static Node* createSomeColorWrapLabel(const std::string& text, float fontSize, float width, Color color,
                                        float* outHeight = nullptr, float* outWidth = nullptr);
  static std::string getPureString(const std::string& text);

  // Colours, names, numbers and dates

  static std::string getColorString(int quality);
  static Color getColorfromInI(int quality);
  static std::string getCharacterTypes(int job);
  /// The short form of a count: "23k".
  static std::string setShowNum(std::int64_t value);
  /// These four are in local time.
  static std::string getSystemTime(std::time_t time);
  static std::string getSystemWeek(std::time_t time);
  static std::string getSystemMonTime(std::time_t time);
  static std::string getSystemYearTime(std::time_t time);

  // Values that screens and packet handlers pass to each other

  bool mIsSwitchingRole = false;    ///< the login scene skips the login screen; survives clearAllData
  bool mGuildApplyFromTip = false;  ///< the applications were opened from the town HUD; survives clearAllData

 private:
  friend class Singleton<UIMgr>;

  struct Slot {
    engine::Weak<Node> screen;
    bool opening = false;  // it counts as open though it has no parent yet
  };
  using Register = std::vector<engine::Weak<Node>>;

  UIMgr();
  ~UIMgr();

  Node* slot(const std::type_info& type) const;
  Node* slot(std::string_view className) const;
  /// Whether one of the open full screens, drawn after `beneath`, has a child that `backdrop` tells of.
  bool hasScreenOver(const Node& beneath, bool (*backdrop)(const Node&)) const;
  Node* open(const std::type_info& type, const std::function<void(Node&)>& prepare);
  void hideFriendsPanel();
  void refreshDailySchedule(const Node& closed);
  void startAnnouncement(bool hidden);
  void showArrow(const Newguidance& step, const Node& icon);

  std::unique_ptr<IniFile> mWidgetFile;
  std::unique_ptr<IniFile> mExpressionFile;

  std::map<std::string, Slot, std::less<>> mSlots;
  Register mOpenScreens;
  Register mShownPanels;
  engine::Weak<WritingTips> mTips;
  engine::Weak<WritingTips> mLineTips;
  engine::Weak<Node> mDeleteRoleDialog;
  engine::Weak<Node> mNetworkWait;
  engine::Weak<Node> mAnnouncementBand;
  std::map<std::string, engine::Weak<Node>> mGuidanceArrows;
  std::deque<std::string> mAnnouncements;
};

inline UIMgr& uiMgr() { return Singleton<UIMgr>::Instance(); }
