#pragma once

#include <vector>

#include "config/world/SceneType.h"
#include "uilogic/DialogCallback.h"
#include "uilogic/UILayer.h"

class ForceGuidanceTips;
class LevelChooseDialog;
struct SceneCfgDef;

namespace engine {
class ScrollView;
}

/// The grid of copies inside the chooser's scroll view: eight to a page.
class LevelChooseContainer : public UILayer {
 public:
  static constexpr int kPages = 5;
  static constexpr int kCellsPerPage = 8;
  // Added to a copy's id, the tags of what its cell holds.
  static constexpr int kClearedStamp = 1000;
  static constexpr int kRefreshButton = 2000;
  static constexpr int kRefreshLabel = 3000;
  static constexpr int kFightPoint = 5000;

  /// The cells beyond the open and the locked copies show a lock. The grid has as many pages as its cells fill, at
  /// most kPages.
  void createControl(const std::vector<int>& open, const std::vector<int>& locked, int cellCount);
  int pageCount() const { return mPageCount; }
  engine::Point getContainerFristWorldPos() const { return node(mFirstCopy).getWorldPosition(); }
  /// Where the first open copy's cell lies in the window, `cell` round its middle with the strip of its battle force,
  /// which hangs from the cell's foot.
  engine::Rect firstCopysCell(engine::Size cell) const;
  /// What a tap on that open copy does.
  void chooseCopy(int copyId);
  /// The tap of the guidance.
  void chooseFirstCopy() { chooseCopy(mFirstCopy); }

 private:
  LevelChooseDialog& chooser() const;
  engine::Label& addOpenCell(const SceneCfgDef& copy, engine::Point centre);
  /// The line that says when it opens, where the kind has one.
  engine::Label* addLockedCell(const SceneCfgDef* copy, engine::Point centre);
  void addLockedButton(const SceneCfgDef& copy, engine::Point centre);
  /// Says why the copy is closed: the hero's level, or a copy before it still to win.
  void onLockedLevelItemClicked(Node* cell);
  /// The stamp and the refresh button of a cleared print copy or pet camp.
  void createMakeprintInfor(SceneType kind, int copyId, engine::Point stampPosition, engine::Point buttonPosition);
  void refreshDragInsideClicked() { mIsRefreshDragged = true; }
  void refreshTouchUpInsideClicked(Node* button);
  void refreshTouchUpOutsideClicked();
  void onGoLevelItemTouchDownClicked(Node* cell);
  void onGoLevelItemDragInsideClicked();
  void onGoLevelItemTouchUpInsideClicked(Node* cell);
  void onGoLevelItemTouchUpOutsideClicked();

  int mFirstCopy = 0;
  int mPageCount = 1;
  bool mIsDragged = false;
  bool mIsRefreshDragged = false;
};

/// The entrance to the copies of one kind. Its opener calls setCityName, AddLevelDate and setEnergyValueShow.
class LevelChooseDialog : public UILayer {
 public:
  /// Does nothing while an earlier request is unanswered.
  static void askToEnterEliteCopy(int copyId, bool again);

  LevelChooseDialog();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { settle(); }
  void onTouchCancelled(const engine::Touch&) override { settle(); }

  void setCityName(int sceneId);
  void AddLevelDate(const std::vector<int>& copies);
  void setRemainingNum(int entries);
  void setEnergyValueShow(int copyId);
  /// The copy whose cost the footer names for the page in view: the chosen copy when it stands there, else the
  /// quest's copy when it does, else the page's first; -1 for an empty grid.
  int shownCopy() const;
  void setMyEnergyFValueShow();
  void setPotionNum();
  /// The result screen's play-again of a team copy with a friend: the grid turns to the copy's page, and with energy
  /// enough for it the friends to take along are offered.
  void showComeAgainPlayTeamCopy(int copyId);
  /// After a reset: the cleared stamp, and the refresh button with its label, of a print copy or pet camp.
  void deleteCompletePrintCopy(int copyId);
  void deleteRefreshPrintCopy(int copyId);

  // The pet elite copy's panel: the chosen copy, its awards and the chosen pets.

  void showPetEliteAccess(int copyId);
  void setPetEliteCotent(int copyId);
  /// The three pet icons, from the pet elite manager's chosen pets.
  void setPetFightIcon();
  void setPetIconLabelTip(int index, engine::Point position, bool empty);
  void hidePetEliteAccess();
  void onMenuPetEliteSelClicked();
  /// Nothing while the pet bag is full.
  void onMenuPetEliteEntryClicked();

  // For the grid

  /// Opens the popup of a copy.
  void setDialogContent(int copyId);
  /// Points at the sweep button while the quest book asks for a sweep of this copy, from a band that the popup gains
  /// under its buttons for the bubble.
  void showSweepPrompt(int copyId);
  /// Gives the popup a band of `height` under its buttons, or none for 0, and keeps it in the middle of the window.
  void setPromptBand(float height);
  void HideGotoCopyDialog();
  void DeleteSprite();
  void snapToPage();
  /// Takes away the quest's marker and the popups, and brings the grid to rest.
  void settle();

  // Forced guidance: to the first copy, and into it.

  /// Whether a guidance runs that leads to the first copy, whichever is tapped.
  bool guidesToFirstCopy() const;
  void goToOpenPetEliteCopyGuidance();
  void goToCopyGuidance();
  /// The steps of the pet elite copy: the pet icon, the pet list's first head and its confirm button (which the list
  /// places), and the panel's enter button.
  void goToOpenAwardGuidance();
  void goToRemindPetTipsGuidance(engine::Rect card, DialogCallback choose);
  void goToConfirmChoosePetGuidance(engine::Point confirm, DialogCallback onConfirm);
  /// Its step points at nothing.
  void goToRemindChoosePetGuidance() {}
  void goToEnterCopyGuidance();

  SceneType mCopyKind = SceneType::NormalCopy;
  int mChosenCopy = -1;

 private:
  void onLoaded() override;
  engine::ScrollView& copies() const;
  void InitControl();
  void showPage(int page);
  void setSpirtePostion(int page);
  /// The pages of the grid, and a dot for each when there are several.
  int pageCount();
  void showDots(int pages);
  void CreateLevelTips(int index);
  bool canSweep(int copyId) const;
  /// Whether the guidance leads a newcomer through the pet elite copy; the last step ends it.
  static bool petEliteGuided();
  static void endPetEliteGuide();
  /// A tip in the window's coordinates; a tap on `area` around `target` calls `onTap`. Its bubble covers neither the
  /// area nor the words of the chooser.
  ForceGuidanceTips* addGuidance(engine::Size area, DialogCallback onTap, engine::Point target, int text, int arrow,
                                 engine::Point offset);
  void createAwardScroll(const SceneCfgDef& copy);
  void destroyAwardScroll();
  /// The popup's arrows, or the pet elite panel's.
  engine::Node& arrowHolder() const;
  void updateFliping();

  int purchasesMade() const;
  int purchasesLeft() const;
  void showCostMoney(int count);
  void onMenuItemBuyNUmClicked();
  void onMenuItemBuyTimesClicked();
  void onMenuItemCancelClicked();
  void onMenuItemGotoCityClicked();
  void onMenuItemWipeoutClicked();
  /// Takes a friend into a team copy, or pets into a pet elite copy.
  void onMenuItemInviteFriends();
  /// Without the VIP privilege, a player below the copy's sweeping level gets a tip and false.
  bool mayEliteSweep() const;
  void onMenuItemCloseClicked();

  engine::Weak<Node> mQuestMarker;
  /// The grid's copies in the order of its cells: the open ones, then the locked.
  std::vector<int> mShownCopies;
  int mQuestCopy = -1;  ///< the copy that the quest's marker stands on
  int mPage = 0;        ///< the page in view
  int mPurchaseCount = 1;
  float mPromptBand = 0;  ///< the popup's band under its buttons, which holds the sweep's bubble
};
