#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/world/BattleProp.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

class Graph;
namespace engine {
class ProgressBar;
}

/// The wings screen, a full screen of five tabs: the collection of all wings (wear, take off, dye), star-up, the cheer
/// slots, baptism and refinement. Every request goes through WingMgr, whose answers call the refresh functions below
/// while the screen is open. A tab panel is shown at (W / 2, 0.883 H) and parked otherwise; pop-ups are moved on and
/// off the screen, never built for showing. Main thread only.
class WingUI : public UILayer, public ScrollBaseDelegate {
 public:
  enum Mode { kCollection = 0, kStarUp = 1, kRefinement = 2, kBaptize = 3, kCheer = 4 };

  WingUI();
  void onEnter() override;
  void onExit() override;

  void setOpenRefinement(bool open) { mOpenRefinement = open; }
  int mode() const { return mMode; }
  int currentWing() const { return mCurWingId; }
  int starUpWing() const { return mStarUpWing; }
  int baptizeWing() const { return mBaptizeWing; }
  int cheerPage() const { return mCheerPage; }
  int selectedCheerWing() const { return mSelectedCheerWing; }
  ScrollViewBase* allWingsView() const { return mAllWingsView; }
  ScrollViewBase* growUpView() const { return mGrowUpView; }
  ScrollViewBase* wingSelectView() const { return mWingSelectView; }
  ScrollViewBase* colourView() const { return mColorView; }

  // For WingMgr

  void refreshWingUI(bool equipped);
  void refreshAfterDyeing(int wingId);
  void refreshAfterStarup(int wingId);
  void getAllWingsIdVecForShow();
  /// Between the slots of the whole system and those of the current page; 0 for a slot on another page.
  int transformIdx(int slot, bool toPage) const;
  void openCheerBridByLvl(int level, int page);
  void setCheerIcon(int pageSlot, int wingId);
  void refreshAfterUpgradeCheerLvl();
  static int getHowManyOnePageCount() { return kSlotsAPage; }
  void addBaptizePro2GrownupUI();
  void showWingsBaptizeInfo(int wingId);
  void changeBaptizeBtnStatus(bool enabled);
  void refreshRefinementMessage();
  void refreshPartUpMessage();
  void refreshWingsrefmatCount();
  void createOperationEffect(int resId);

  // Paged lists

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void createChoosedCellEffect(ScrollViewBase* view, engine::Node* effect) override;

 private:
  static constexpr int kSlotsAPage = 12;

  // The frame and the collection (WingUI.cpp)
  void initControl();
  void showPanel(int panelTag, int tabButton);
  void resetScrollViewPos(ScrollViewBase* list, bool shown, engine::Point position);
  void showLists(bool all, bool growUp, bool select, bool colours);
  Graph* showModel(engine::Node& holder, engine::Point place);
  void changeWingForShow(Graph* model, int resId);
  void changeBtn(int wingId);
  void addMaterialIcon(engine::Node& holder, int itemId);
  void onOpenDecOfStarMaterialClicked(engine::Control* icon);
  void onCloseDecOfStarMaterialClicked();
  void onAllWingsTapped(int index);
  void onMenuItemCloseClicked();
  void onMenuItemGrowHelpClicked();
  void onMenuItemGrowHelpClosed();
  void onWingCollectUIClicked();
  void onMenuItemEquipClicked();
  /// A tap on Wear while it is off: wings that the hero does not own cannot be worn.
  void onMenuItemEquipOffClicked();
  void onMenuItemUnloadClicked();
  bool ownsAWing();

  // Dyeing (WingUIDye.cpp)
  void placeDyeNodes(int wingId);
  void setDyeButtonEnabled(bool enabled);
  void onColourTapped(int index);
  std::vector<int> coloursOf(int wingId) const;
  void onMenuItemDyeingClicked();
  void onConfirmDyeingClicked();
  void onDyeingCloseTipsClicked();
  void onMenuItemRestoreClicked();
  void onSureRestoreClicked();
  void onRestoreCloseClicked();

  // Star-up (WingUIStars.cpp)
  void onWingPsychicUIClicked();
  void showPropertyAdd(int wingId);
  void onGrowUpTapped(int index);
  void onMenuItemStarupClicked();
  void createStarProgress();

  // Cheer slots (WingUICheer.cpp)
  void onWingFeedUIClicked();
  void createCheerLvlProgress();
  /// The owned wing that cheers in the slot, if any, then those that cheer nowhere.
  std::vector<int> getCanCheersWingsid(int pageSlot) const;
  void showCheerMaterials();
  void setCurrentPageCheerIcon(int page);
  int cheerPower() const;
  void onCheerWingSelectClicked(engine::Node* button);
  void showSelectWingsList();
  void onSelectTapped(int index);
  void onMenuConfirmClicked(engine::Node* button);
  void onSelectWingsListClosed(engine::Node* button);
  void closeSelectWingsList(engine::Node* button);
  void onCheerPageLeftClicked();
  void onCheerPageRightClicked();
  void onMenuItemUpClicked();
  void onMenuItemAddMaterialClicked();
  void onCheerSlotLockedClicked(engine::Node* button);

  // Baptism (WingUIBaptize.cpp)
  void onWingBaptizeUIClicked();
  void askForWingBaptizeInfo(int wingId);
  void showBaptizeProWithColor(engine::Label& label, const std::string& name, float value);
  bool isHasCurrentBaptizePro(int wingId) const;
  int lockedRows();
  void changeBaptizeLockState(int row);
  void executeBaptize(int kind);
  float priceFactorOf(int kind) const;
  void onLockClicked(engine::Node* button);
  void onBaptizeLockTipSelectClicked();
  void onBaptizeLockTipConfirmClicked();
  void onBaptizeLockTipCancelClicked();
  void onBaptizeBtnClicked(engine::Node* button);
  void onBaptizeTipSelectClicked();
  void onBaptizeConfirmClicked();
  void onBaptizeTipCancelClicked();
  void onBaptizeProReplaceClicked();
  void onBaptizeGiveUpClicked();

  // Refinement (WingUIRefinement.cpp)
  void onWingRefinementUIClicked();
  void showRefinementMessage();
  int shownStage() const;
  static std::vector<std::string> getAddProperty(const BattleProp& props);
  void fillLines(engine::Node& panel, int firstTag, const std::vector<std::string>& lines, float x);
  void showPartUpgrade(bool refreshOnly);
  void onPartUpGradeClicked(engine::Node* button);
  void onPartUpGradeSureClicked();
  void onUseamuletClicked();
  void onNoamuletClicked();
  void onUseAmuletSelectClicked();
  void onAmuletCloseClicked();
  void onMenuItemCloseUpGradePartClicked();
  void onOpenPartClicked();
  void onOpenPartCloseClicked();
  void onStageUpClicked();
  void onStageUpSureClicked();
  void onStageUpCloseClicked();
  void onMenuItemPreviewClicked();
  void onMenuItemRightClicked();
  void onMenuItemLeftClicked();
  void showPreviewArrows();
  void onMenuItemPreviewCloseClicked();
  void onPropertyDetailBtnClicked();

  bool mOpenRefinement = false;
  HorizontalScrollView* mAllWingsView = nullptr;
  VerticalScrollView* mGrowUpView = nullptr;
  HorizontalScrollView* mWingSelectView = nullptr;
  VerticalScrollView* mColorView = nullptr;
  std::vector<int> mConfigWingIds;
  std::vector<int> mSelectCandidates;
  Graph* mCollectModel = nullptr;
  Graph* mGrowUpModel = nullptr;
  std::vector<int> mDisplayWingIds;
  std::vector<int> mOwnedWingIds;
  int mSelectedCheerWing = 0;
  int mClickedCheerSlot = 0;
  int mStarUpWing = 0;
  int mCurWingId = 0;
  int mSelectedDyeId = 0;
  int mSelectedPartPos = 0;
  int mBaptizeWing = 0;
  bool mUseAmulet = true;
  int mPreviewStage = 0;
  engine::Point mAllWingsViewPos{3000, 3000};
  engine::Point mGrowUpViewPos{3000, 3000};
  engine::Point mWingSelectViewPos{3000, 3000};
  engine::Point mColorViewPos{3000, 3000};
  int mRoleLvl = 0;
  int mRefinementNeedLvl = 0;
  int mMode = kCollection;
  int mPendingLockRow = -1;
  int mPendingBaptizeKind = -1;
  int mCheerPage = 1;
  engine::ProgressBar* mStarBar = nullptr;
  engine::ProgressBar* mCheerBar = nullptr;
  events::Listening mHeard;  ///< WingMgr's answers, while the screen is on the stage
};
