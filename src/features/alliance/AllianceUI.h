#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "hooks/Events.h"
#include "protocol/records/Social.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

struct ItemCfgDef;
struct ItemGroup;
class BattleProp;
class AllianceNewsView;
namespace engine {
class ProgressBar;
class ScrollView;
}  // namespace engine

/// The alliance's full screen, with four tabs: the bonds (the player's allies, the gifts and blessings, the oath and
/// the log; AllianceBonds.cpp), the oath's mosaic of keepsakes (AllianceMosaic.cpp), the boards with the search
/// (AllianceBonds.cpp), and the cute pets: a paged row of every cute pet of the mode table, the chosen one's
/// properties, the button that activates it or takes it on or off, the activation dialog, the help and the total
/// battle force of those owned; the keep panel that feeds the chosen one, the evolve panel that raises its stage, and
/// the bag of their materials (AllianceCutePetRaising.cpp, CutePetBag.cpp). The alliance's and the cute pets'
/// managers refresh it while it is open. Main thread only.
class AllianceUI : public UILayer, public ScrollBaseDelegate, public engine::EditBoxDelegate {
 public:
  AllianceUI();

  void onEnter() override;
  void onExit() override;

  // The tabs, the counts of the gifts and the description of an item

  void onMenuItemAllianceClicked();
  void onMenuItemOathOfAllianceClicked();
  void onMenuItemAllianceRankClicked();
  /// The bag's flowers of the three qualities and the share gift.
  void setMatCount();
  /// The first item of type 38 of that quality; 0 for none.
  static int getAllianceItemidByQua(int quality);
  /// The first item of type 39, the share gift; 0 for none.
  static int shareGiftItem();

  // The lists of the bonds and the boards

  void showOnePageRankDatas(int kind, const std::vector<obj_aliance_rank_role>& rows, int page, int pages);
  void selectRankDatas(int kind, int row);
  void setModelShowUI();
  void setDefaultAllianceUI();
  void isShowSendFlowerBtn(bool show);
  void refreshSearchScrollview();
  void createMsgRecordTableView();
  int listKind() const { return mListKind; }
  int selectedRow() const { return mSelectedRow; }
  void setSelectedRow(int row) { mSelectedRow = row; }
  bool rowChosen() const { return mRowChosen; }
  VerticalScrollView* searchView() const { return mSearchView; }
  engine::Node* searchEdit() const { return mSearchEdit; }
  AllianceNewsView* newsView() const { return mNewsView; }
  const std::vector<float>& recordHeights() const { return mRecordHeights; }
  /// The sentence of a log record, with its coloured runs.
  static std::string recordSentence(int type, int itemId, int count, int number, const std::string& name);

  // The mosaic

  void setCoalitionMosaicCurrentProp(const BattleProp& props);
  void setCurrentCoalitionMosaicProp();
  int mosaicPage() const { return mMosaicPage; }
  const std::vector<obj_coalition_item>& mosaicChoices() const { return mMosaicChoices; }
  HorizontalScrollView* mosaicListView() const { return mMosaicListView; }

  // The cute pets' tab

  void onMenuItemCutePetClicked();
  /// Builds the preview row anew, while the cute pets' tab is on the screen.
  void refreshCutePetScrollview();
  /// Turns the preview row to the page of the cell and marks it.
  void reSetCutePetScrollviewPos(int index);
  /// The pet at that place of the mode table; past the last, the empty panel.
  void selectCutePet(int index);
  void setBatOfCutePetSystem();
  void setActiveCutePetUIInfo(int modelId);
  /// The model id of the pet on show; 0 for none.
  int getCutePetId() const { return mCutePetId; }
  HorizontalScrollView* previewView() const { return mPreviewView; }
  /// A row of four models a page, with at least four empty cells after the last.
  static int previewCellCount(int rows) { return rows / 4 * 4 + 4; }

  // Feeding and evolving

  void onKeepClicked();
  void onKeepCloseClicked();
  void onEvolveClicked();
  void onEvolveCloseClicked();
  /// The keep panel of the chosen cute pet: its level, the experience bar, the gold and material of a feeding.
  void setKeepUIInfo();
  /// The evolve panel: the stage's material, gold, chance and coming models. It closes at the last stage.
  void setEvolveUIInfo();
  /// Plays an effect of the answers: place 1 is the keep panel, place 2 the screen's centre.
  void createOperationEffect(int resourceId, int place);
  /// The stages that the evolve panel's preview shows, from the owned one.
  const std::vector<int>& previewStages() const { return mPreviewStages; }
  int previewIndex() const { return mPreviewIndex; }

  // The bag of the cute pets' materials

  void onCutePetBagClicked();
  void onCutePetBagCloseClicked();
  /// The item's name and description over `at`, for the bag's grid `index`.
  void showCutePetMatInfo(const ItemGroup& item, int index, engine::Point at);
  void hideCutePetMatInfor();
  /// Marks the page, counted from 1, with the selected dot.
  void setScrollSpritePostion(int page);
  engine::ScrollView* bagView() const { return mBagScrollView; }
  int bagPage() const { return mBagPage; }
  int bagPageCount() const { return mBagPageCount; }
  int chosenMaterial() const { return mChosenMatId; }

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void createChoosedCellEffect(ScrollViewBase* view, engine::Node* effect) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

 private:
  void hearAlliances();
  void showCutePetProperty(int modelId, int level);
  void onChangeCutePetModeClicked();
  void onSureActiveCutePetClicked();
  void onCloseActiveDialogClicked();
  void onCutePetActiveMatDescClick(engine::Node* sender);
  void onCutePetHelpClicked();
  void onCutePetHelpCloseClicked();
  void onMatDescCloseClicked();
  /// The item's name and description in the popup, over `at` less (100, 100).
  void showItemDescription(const ItemCfgDef* item, engine::Point at);
  void setPreviewTouches(bool enabled);

  void onSureKeepClicked() { cutePetEatExpMat(false); }
  void onSureKeepAllUseClicked() { cutePetEatExpMat(true); }
  void cutePetEatExpMat(bool all);
  void onCutePetMatClicked(engine::Node* sender);
  void onSureEvolveClicked();
  void onCutePetEvnPreviewLeftClicked() { reviewEvolveModel(false); }
  void onCutePetEvnPreviewRightClicked() { reviewEvolveModel(true); }
  void reviewEvolveModel(bool right);
  void onCutePetEvnMatClicked(engine::Node* sender);
  void showEvolveModel(int stage);
  void createExpBar();

  void createCutePetBagScrollView();
  void onCutePetBagMatSettleClicked();
  void onCutePetBagMatSyntheticClicked();
  void onCutePetMatCloseClicked() { hideCutePetMatInfor(); }

  void showPage(int tag, float heightShare, int tab);
  void showSelectEffect(engine::Point world);
  void hideFrameKeepingPlace();
  void restoreFrame();
  void onAllianceHelpClicked();
  void onAllianceHelpCloseClicked();
  void onMatClicked(engine::Node* sender);
  void changRankTypeBtnState(int button);
  void showList(int kind, int button);
  void onAlliancePageUpClicked();
  void onAlliancePageDownClicked();
  void onRankDataClicked(engine::Node* sender);
  void sendFlower(int quality);
  void onDailyBlessingClicked();
  void onOneKeyBlessingClicked();
  void onShareRechargeClicked();
  void onOathOfAllianceClicked();
  void onOathOfAllianceCloseClicked();
  void onApplyForAllianceCliceked();
  void onRemoveAllianceCloseClicked();
  void onApplyForRemoveAllianceClicked();
  void onMenuItemSearchClicked();
  void onMenuItemSearchCloseClicked();
  void onMenuItemSearchResultClicked();
  /// Measures each record's sentence for the log's rows.
  void calculateTaleHight();
  void onMessageRecordClicked();
  /// The log's panel is on the bonds' page.
  bool recordsOpen();
  void onMessageRecordCloseClicked();
  const obj_aliance_rank_role* selectedRowData() const;
  /// Shows the list arrows of the bond page or the rank page (`page0`) for `page` of `pages`, from 1.
  void showListArrows(int page0, int page, int pages);

  void fillSearchCell(engine::Node& cell, int index);
  void pickSearchResult(int index);
  void fillMosaicCell(engine::Node& cell, int index);
  void chooseMosaicItem(int index);
  void setCoalitionMosaicProp(int slot, int page);
  void showMosaicPage();
  void onCoalitionMosaicChoosedClicked(engine::Node* sender);
  void createMosaicScrollView(int position);
  void onMenuConfirmClicked();
  void onSelectCoalitionMosaicClosed();
  void setCoalitionMosaicListIsShow(bool shown);
  void onMosaicAllPropShowClicked();
  void onMosaicAllPropCloseClicked();

  bool mRowChosen = false;
  int mSelectedRow = 0;
  int mListKind = 0;
  AllianceNewsView* mNewsView = nullptr;
  std::vector<float> mRecordHeights;
  engine::Point mSavedFramePos{5000, 5000};
  engine::Node* mSearchEdit = nullptr;
  std::string mSearchText;
  VerticalScrollView* mSearchView = nullptr;
  int mMosaicPage = 1;
  HorizontalScrollView* mMosaicListView = nullptr;
  engine::Node* mMosaicPopup = nullptr;
  int mMosaicPageCount = 1;
  int mMosaicSlotsPerPage = 10;
  std::vector<obj_coalition_item> mMosaicChoices;
  int mMosaicSlot = 0;

  int mCutePetId = 0;
  HorizontalScrollView* mPreviewView = nullptr;
  int mPreviewCellCount = 0;
  std::int64_t mLastActivation = 0;  ///< milliseconds of the wall clock

  engine::ProgressBar* mExpBar = nullptr;
  std::vector<int> mPreviewStages;
  int mPreviewIndex = 0;

  engine::ScrollView* mBagScrollView = nullptr;
  int mBagPage = 1;
  int mBagPageCount = 0;
  int mChosenMatId = 0;
  int mChosenMatIndex = -1;
  events::Listening mHeard;  ///< AllianceMgr's answers, while the screen is on the stage
};
