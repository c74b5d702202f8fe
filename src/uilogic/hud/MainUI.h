#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Poster.h"
#include "common/ThreadMessage.h"
#include "hooks/Events.h"
#include "uilogic/Huds.h"
#include "uilogic/hud/OverheadNames.h"

namespace engine {
class Menu;
class ProgressBar;
enum class ControlEvent;
}  // namespace engine
struct Newguidance;

/// The town's HUD: the player's frame, the stick, and the buttons that lead to the features.
///
/// Every return to a town builds a new one, and notices arrive while there is none: keep state in a manager, read it in
/// Init(), and tell the HUD of changes through `if (MainUI* hud = MainUI::current())`.
class MainUI : public TownHud, public Listener, public Poster, public ThreadDelegateProtocol {
 public:
  using Point = engine::Point;

  /// Null outside towns.
  static MainUI* current();

  MainUI();
  void onEnter() override;
  void onExit() override;
  /// Parking it hides it; (0, 0) brings it back.
  void setPosition(Point position) override;
  using TownHud::setPosition;

  Joystick* GetJoyStickPointer() override { return mJoystick; }
  Point getRelativeMainUIPos(Point world) const { return world - getPosition(); }

  void keyMenuDownClicked(int key) override;
  void keyMenuUpClicked(int key) override;
  void handleTouchBegin(float x, float y) override;
  void handleTouchEnd(float x, float y) override;

  bool bindMember(const std::string& name, Node* node) override;
  /// Shows or hides the red dot of that name; a name that the layout lacks is a fault. The expand button's dot shows
  /// only while the lists are folded, and the dot of an icon in a sliding list only while they are unfolded, once its
  /// icon has slid out (MainUIMarks.cpp).
  void paintRedDot(const std::string& name, bool lit);
  engine::MenuHandler resolveMenuHandler(const std::string& name) override;

  /// The answers about the player's phone number, which may come after their screen has closed.
  void recieveThreadMessage(ThreadMessage& message) override;

  // The player's frame

  void setExpValue();
  void setEnergyValue();
  void setRMB();
  void setGold();
  void setLevel();
  void setFighting();
  void setVipLevel();
  void setCityLine();
  void showBattlePetInfor();
  void setPetAILabelShow();

  void setLimitAwardPos() override;
  bool setChargeIconHide();
  void showNewEquipTips(bool show);
  bool showAutoTestBtn();

  /// Lifts each name of the town's people and companions clear of the names in front and of the hero, and leaves out,
  /// for the moment, each that would then lie under one of the HUD's texts or buttons. Once a frame; while a full
  /// screen hides the town it leaves them as they are.
  void keepNamesClearOfTheHud();
  /// A dialog that stands over the street while the HUD shows, such as a quest giver's: the names keep clear of its
  /// plates and texts as of the HUD's own while it is on the stage. Null for none.
  void setNamesBoard(engine::Node* board) { mNamesBoard = board; }
  engine::Node* namesBoard() const { return mNamesBoard.get(); }

  void setFriendsNodeShow(bool show, bool force) override;
  void setChatButtonToggle(bool opens) override { mChatButtonOpens = opens; }
  void showDailyScheduleEffect() override;

  // The icons that open with level and quests (MainUIIcons.cpp). `announce` is for a fresh event.

  void setOpenImageShow(bool announce);
  void setOpenImageShowByTask(bool announce);
  void sortOpenImagePos() override;

  /// Null for an unknown key, and for a feature that is not built.
  engine::MenuItem* getOpenImagesByString(const std::string& key) const;
  bool isWithheld(const std::string& key) const override { return mWithheldIcons.contains(key); }
  Icons getOpenImageList() override { return mIconsByName; }
  Icons getNoSortOpenImageMap() override { return mGridIconsByName; }
  std::vector<engine::MenuItem*> getSortUiIcon() override { return mGridIcons; }
  void insertMapValue(const std::string& key, engine::MenuItem* icon) override { mGridIconsByName.emplace(key, icon); }

  bool imagesIsExitsInHorizontalOpenImages(const Node* icon) const { return mHorizontalIcons.contains(icon); }
  bool imagesIsExitsInVerticalOpenImages(const Node* icon) const { return mVerticalIcons.contains(icon); }
  bool imagesIsExitsInMitreOpenImages(const Node* icon) const { return mMitreIcons.contains(icon); }
  /// These count from 1; 0 is absent.
  int getHorizontalOpenImageIndex(const std::string& key) const { return mHorizontalIcons.indexOf(key); }
  int getVerticalOpenImageIndex(const std::string& key) const { return mVerticalIcons.indexOf(key); }
  int getMitreOpenImagesIndex(const std::string& key) const { return mMitreIcons.indexOf(key); }

  /// Folds or unfolds the sliding lists.
  void onMenuItemHandClicked();
  /// Whether the bubble that announces a newly opened icon of the sliding lists names the icon of `key`, at the expand
  /// button or, once the lists are out, at the icon itself.
  bool announces(const std::string& key) const { return mListOpenPrompt && mListOpenKey == key; }
  /// Says when a locked function opens.
  void showDialogOnImageClicked(const std::string& key);
  void hideDialogOnImageClicked();

  // The button that leads to the next step of a quest (MainUIPathFinding.cpp)

  void checkFindPathIcon();
  /// `state` is the quest's path state, which also says whether `target` is an NPC or a scene. Quest 0 hides it.
  void setTaskpathfindingIcon(int questId, int target, int state);
  void setPathingArrowShow();
  /// Takes the low-level arrow away for good: guidance has begun.
  void removePathArrow();
  void skipNextPathArrow() override { mSkipPathArrowOnce = true; }

  // The feature buttons (MainUIButtons.cpp)

  /// Does what the button with this handler does: for the guidance, which shows a copy of it.
  void pressButton(const std::string& handler);

  // What the features that come define in their folders (`void MainUI::showCanSkillEffect(bool show) { … }`), so
  // that none of them edits this header. Most red dots need none of these: see Feature::redDot.

  void showCanSkillEffect(bool show);
  void showCanStarEffect(bool show);
  void showWeaponEnchantEffect(bool show);
  void showPetEvolutionEffect(bool show);
  void showExpandButtonEffect(bool show);
  void showAccpetTaskEffect(bool show);
  void showChargeBigGifEffect(bool show);
  /// Paints every red dot again, as the features answer now: after a fold or an unfold, and when an icon opened.
  void setOpenImagesEffectState();
  void showMyFriendsNum();
  void showBeInvitedIcon();
  void setRedPacketImageState();
  void addLightingEffect(const std::string& key);
  void deleteLightingEffect(const std::string& key);
  void resetLightingEffect();
  /// The helper's notice, on its icon where the grid placed it; the helper's button takes it away.
  void addHelperNoticeEffect();
  void addASceneRole(int roleId);
  void setMainUIFriendsListShow();
  void onMenuItemFriendClicked();
  void onMenuItemChartClicked();
  void guildApplyTips();
  void onMenuItemGuildApplyTipsClose();

  // The forced guidances (features/hudmarks). Each covers the screen but for a copy of a button, which does what the
  // button does, and points at it; the flag that it sets in NewGuildMgr::mCurrent tells the screens on its road
  // to go on with it.

  /// Points at the button that the quest's step needs, at its accepting or its handing in.
  void showNewGuidByTask(int questId, bool accepted);
  /// The lessons of the screens that a level opens, at their parents' buttons.
  void showFunctionOpen(int level);
  // On buttons that stay in place.
  void openPetAdventureCopyGuidance();
  void openPetEliteCopyGuidance();
  void openPetArenaGuidance();
  void guildPetCenter();
  void guildanceFriendCopy();
  void guidanceEquipPet();
  void guildDailyTask();
  void guidanceSweep();
  void guidanceTwistPinkEgg();
  void guidanceTwistEgg();
  void guidanceTransformBaptize();
  void guidanceTransformMosaic();
  void startOpenGiftGuidance();
  // On icons of the sliding lists, which unfold first; the copy follows its icon as it slides.
  void openGuild();
  void openPetTotemGuidance();
  void openPetEvolutionGuidance();
  void guildFashionCollect();
  void fashionCollectNoFinish();
  void guildPetAssist();

  // The server's notices that wait behind an icon of the HUD (features/hudmarks).

  void showWakeBossNtyIcon(bool show);
  /// Opens the panel that says who woke the boss, with the boss's name.
  void showWakeBossNtyUI();
  void hideWakeBossNtyUI();
  /// Forgets the invitation to a team copy and every duel request that wait.
  void clearBeInvitedRecord();

  static inline bool mHasGuildApplyMessage = false;
  static constexpr int kNoPendingLevel = -1;
  /// A level reached while there was no town HUD: the next HUD opens its functions as it is built. It outlives the
  /// HUDs, not the player's logout (UIMgr::clearAllData).
  static inline int mPendingOpenLevel = kNoPendingLevel;
  /// Dropped equipment that beats the worn piece, for the bag to point out, and whether the HUD's tip still has it to
  /// show. They outlive the HUDs, not the player's logout (UIMgr::clearAllData).
  static inline bool mHasNewDropEquip = false;
  static inline std::vector<int> mNewDropEquipIds;
  /// For work on the layout: the next HUD also shows the buttons that lead nowhere yet.
  static inline bool sShowsUnbuiltButtons = false;
  /// The handlers of the layout's buttons that the features answer; one that no feature declares stays hidden.
  static std::vector<std::string> featureButtons();

 private:
  struct OpenImageInfor {
    int order;
    std::string name;
    engine::MenuItem* icon;
  };

  /// Icons that slide out from under the expand button, the highest order first.
  struct IconList {
    int group;     ///< a UiIconSortCfg::Group
    Point origin;  ///< the icon at index i, counted from 1, stands at origin + step * i
    Point step;
    std::vector<OpenImageInfor> entries;

    bool contains(const Node* icon) const;
    int indexOf(const std::string& key) const;
    int indexOf(const Node* icon) const;
    Point placeOf(int index) const { return origin + step * static_cast<float>(index); }
  };

  void onLoaded() override;
  void InitJoyStick();
  void Init();
  /// The character's figures in the frame: battle points, experience, level, currencies and energy.
  void showFigures();
  void buildFrame();
  void setAllMenuPriority();
  void replayPendingNews();
  /// While a screen lies over the HUD, none of its buttons takes a tap, though the screen may leave the HUD where it
  /// stands: from the frame in which the screen opens, before its backdrop is drawn, the menus that take taps, also
  /// those that join while it is covered, are held, and let go in the frame in which the screen is gone. Once a frame.
  void holdButtonsUnderAScreen();
  void onShowActionEnd();
  void onNewEquipTipsClicked();

  void InitOpenImage();
  void openIcon(const Newguidance& row, bool announce, bool skipIfInGrid);
  void addToList(IconList& list, const Newguidance& row, engine::MenuItem* icon, bool announce);
  void createListOpenImagesTips(const std::string& text);
  /// The announcement's bubble over the expand button, laid out where the HUD stands now.
  void announceAtTheExpandButton(const std::string& text);
  void layAnnouncementOutAgain();
  void removeListOpenPrompt();
  /// Once the lists are out, the announcement points at its icon, which the player taps next.
  void pointAtAnnouncedIcon();
  std::array<IconList*, 3> iconLists() { return {&mHorizontalIcons, &mVerticalIcons, &mMitreIcons}; }
  void onControlFunctionofOpenClicked(Node* sender, engine::ControlEvent event);

  /// Adds to the HUD a guidance of a copy of `icon`, which runs the button's handler.
  class ForceGuidanceTips& addGuidanceTip(const std::string& image, const std::string& handler, const Node& icon,
                                          const std::string& text, int direction, Point finger, int innerTag,
                                          float fontSize = 20);
  /// Shows the first lesson that waits once no other lesson stands on the HUD. Each frame while one waits.
  void showWaitingLesson();
  /// Where an icon stands, in the HUD's own space.
  Point iconPlace(const Node& icon) const;
  /// A guidance on a fixed icon, by its row in the table of those.
  void guideToFixedIcon(int row);
  /// A guidance on an icon of the sliding lists, by its row in the table of those.
  void guideToSlidingIcon(int row);
  /// Moves the copy of a sliding guidance to where its icon has slid since its anchor was taken.
  void followSlidingIcon(int row);
  Point& slidingAnchor(int row);
  /// How long the icon of that key takes to slide out to its place in its list; 0 for one in no list.
  float slideSeconds(const std::string& key);
  void guildUpdate();
  void petTotemUpdate();
  void petEvolutionUpdate();
  void updateFashionCollect();
  void updateFashionCollectNoFinish();
  void updatePetAssist();
  void resetGuidPosition();

  void showPathProgress(int done, int needed);
  void addPahFindingLightingEffect(const Node& button, int state);
  void deletePahFindingLightingEffect();

  void bindButtons();
  static bool leadsNowhere(const engine::MenuItem& button);
  static void hideUnbuiltButtons(Node& root);

  /// The red dots, by the names that the layout gives them (`member="dot:mail"`).
  std::map<std::string, Node*, std::less<>> mRedDots;
  events::Listening mHeard;
  Joystick* mJoystick = nullptr;
  engine::ProgressBar* mExpProgress = nullptr;
  engine::ProgressBar* mEnergyProgress = nullptr;
  bool mChatButtonOpens = true;

  Icons mIconsByName;
  std::set<std::string> mWithheldIcons;
  Icons mGridIconsByName;
  std::vector<engine::MenuItem*> mGridIcons;
  /// The highlights that addLightingEffect put on icons, by the icons' keys.
  std::map<std::string, engine::Weak<Node>, std::less<>> mLightingEffects;
  IconList mHorizontalIcons;
  IconList mVerticalIcons;
  IconList mMitreIcons;
  bool mIconsFolded = true;
  engine::Weak<Node> mListOpenPrompt;
  /// The announcement's bubble was laid out while the HUD stood aside, out of the window: it is laid out again as the
  /// HUD comes back, or it would keep away from the window's edge by the length of the way aside.
  bool mListOpenPromptLaidAside = false;
  /// The icon and the words of the last announcement.
  std::string mListOpenKey;
  std::string mListOpenText;
  /// The lessons that came while another stood on the HUD, hidden, in the order they came.
  std::vector<engine::Weak<Node>> mLessonsWaiting;
  HudCaptions mCaptions;
  NameLifts mNameLifts;
  engine::Weak<engine::Node> mNamesBoard;
  HudCaptions mBoardCaptions;

  // Where the icons of the sliding guidances stood as they began to slide.
  Point mGuideAnchorGuild;
  Point mGuideAnchorPetTotem;
  Point mGuideAnchorPetEvolution;
  Point mGuideAnchorFashionCollect;
  Point mGuideAnchorFashionUnfinished;
  Point mGuideAnchorPetAssist;
  Point mGuideAnchorStarUp;
  std::string mGuidedIconName;  ///< the icon that the star-up guidance follows

  std::vector<engine::Weak<engine::Menu>> mHeldMenus;  ///< by holdButtonsUnderAScreen
  engine::Weak<Node> mPathProgressLabel;
  engine::Weak<Node> mPathArrowPrompt;
  bool mPathArrowRemoved = false;
  bool mSkipPathArrowOnce = false;
};
