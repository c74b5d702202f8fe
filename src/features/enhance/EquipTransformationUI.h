#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/role/EquipBaptizeCfg.h"
#include "core/item/EquipInfo.h"
#include "features/bag/Bag.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class Control;
class ProgressBar;
class ScrollView;
}  // namespace engine
class BaptizeRangeTableView;
class BaptizeSlotTableView;
class CItemButton;
class LuckyStoneChooseTableView;
class StoneContainer;

/// One lucky stone that the chooser offers; `stone.count` is what the bag holds of it, 0 for one not owned.
struct LuckystoneListData {
  ItemGroup stone;
  bool selected = false;
};

/// The ranges that one baptize stone can roll, as "[low-high]"; hit and dodge ten times the stored numbers.
struct BaptizeRange {
  int stoneId = 0;
  std::string atkRange;
  std::string defRange;
  std::string hitRange;
  std::string dodgeRange;
  std::string hpRange;
};

/// What a grid of the screen lists: gems to inlay, or materials to compose.
enum operationtype { kInlayItems = 0, kComposeItems = 1 };

/// The equipment screen: six tabs over the worn pieces (strengthening, promotion, gems, composition, fusion,
/// baptism), the list of the nine pieces, the player's currencies and main properties. Opened from the HUD's
/// Transform button, the quest guidance and the bag. Main thread only.
///
/// Tabs have files of their own: EquipStrengthen.cpp, EquipLuckyStones.cpp, EquipPromote.cpp, EquipInlay.cpp,
/// EquipCompose.cpp, EquipFusion.cpp and EquipBaptize.cpp.
class EquipTransformationUI : public UILayer {
 public:
  using Node = engine::Node;
  using Point = engine::Point;

  enum Tab { kStrengthenTab = 1, kPromoteTab = 2, kInlayTab = 3, kComposeTab = 4, kFusionTab = 5, kBaptizeTab = 6 };
  static constexpr int kPositions = 9;
  static constexpr int kGridsPerPage = 20;

  EquipTransformationUI();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  /// Escape puts the lucky stones' chooser away while it is out, as its Cancel does, and the baptism stones' dialog, as
  /// its OK does. The baptism's result waits for Keep or Recover: Escape leaves it to the screen's close.
  bool closePopUp() override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  /// What a baptism's answer did, as showBaptizeResult takes it.
  static constexpr int kBaptizeDone = 0, kBaptizeRecovered = 1, kBaptizeRefused = 2;
  void showBaptizeResult(int result);

  // Frame
  void Init();
  /// The guide screen's tab switch: 1 to 4; anything else does nothing.
  void cutTable(int type);
  void onMenuItemEquipmentClicked();
  void onMenuItemPropertyClicked();
  void onMenuItemCombiningItemClicked();
  void onMenuItemCloseClicked();
  void setItemsEnable(int tab);
  void DetectionFunctionOpen();
  void setStrengthenShow();
  void setMentiongoodsShow();
  void setMosaicShow();
  void setCombiningShow();
  void setBlendEquipShow();
  void setBaptizeShow();
  void setItemScrollViewIsShow(bool show);
  void addBagData(operationtype type);
  void firstLoadEquip();
  void addEquipmentMeu(int pos);
  void changeEquipmentMeuIcon(int pos);
  void onMenuItemEquipClicked(Node* sender);
  void createScrollSprite();
  void setPageSpritePostion(int page);
  void RefreshData();
  void setEquipPreData(int index, const EquipInfo* equip);
  enum prompttype { kStrengthenPrompt = 0, kPromotePrompt = 1 };
  void setTipContent(const std::string& text, prompttype type, bool success);
  /// Rising "probability" of the two items' rows; false when either has no row.
  static bool compareProps(const ItemGroup& a, const ItemGroup& b);
  /// The worn piece at a position from 1; an empty piece outside 1 to 9 or without a main character.
  static EquipInfo equipmentAt(int pos);
  /// "Lv.%d" in mode 1 ("等级.%d" in the government version), "+%d" otherwise.
  static std::string levelText(int star, bool modeOneStyle);
  StoneContainer& grid() const;
  engine::ScrollView* itemScrollView() const { return mItemScrollView; }

  // Strengthening (EquipStrengthen.cpp)
  void setRisingStarShow(int pos, const EquipInfo& info);
  bool isCanStrengEquip(const EquipInfo& info) const;
  void setStrengEquipArrowShow(bool show);
  void initUpgradeButton();
  static void setUpgradeButtonIsEanble(CItemButton* button, bool enabled, bool normalLook);
  /// What a tap on the grey gold (0) or whetstone (1) button says: the piece is at its top, the hero's level is short,
  /// or the means are. Nothing while the button is only waiting for an answer.
  void sayWhyNotStrengthened(int kind);
  void onUpgradeTouchDownClicked(engine::Control* sender);
  void onUpgradeTouchUpInsideClicked(engine::Control* sender);
  void onUpgradeDragInsideClicked(engine::Control* sender);
  void showUpgradeEquipSchedule(float seconds);
  bool canUpgradeEquip(bool apply);
  void deductUpgradeEquipCost(int amount, bool advanced);
  void simulationUpgradeEquipSuccess();
  void sendUpgradeEquip(int times);
  bool canContinuouGoldUpgrade() const;
  bool canContinuouStoneUpgrade() const;
  void initContinuousUpgradeTip();
  void showContinuousUpgradeTip();
  void hideContinuousUpgradeTip();
  static int getEquipStrengStoneNum();
  static int getAdvancedStoneNum();
  void onMenuItemStrengthenClicked(Node* sender);
  void createExpBar();
  void setProgressRatio(bool animate);
  void setExpFull();
  void setProgressActionEnd();
  void showStrengthExpTip(int exp);
  void showStrengthUpEffect();
  static void showEquipEffect(int resId, Node& parent, Point at);
  void showNewSecondaryArrow();
  void removeSecondaryArrow();
  void setMenuItemState(bool enabled);
  /// The server refused a strengthening: gives back the gold that holds lowered ahead of its answer, and lets the
  /// player try again.
  void strengthenRefused();
  /// No answer came to a strengthening: as after a refusal, and the piece is shown as it is, for the levels that a hold
  /// showed ahead of the answer.
  void strengthenUnanswered();
  /// The server agreed: the gold it tells next is the truth.
  void forgetHoldGold() { mHoldGoldSpent = 0; }
  int getUpgradeCount() const { return mUpgradeCount; }
  void setUpgradeCount(int count) { mUpgradeCount = count; }

  // Lucky stones (EquipLuckyStones.cpp)
  void getLuckyStoneList();
  void onMenuItemLuckyStoneClicked();
  void selectLuckyStoneEffect();
  void showLuckyStoneInfo();
  void hideLuckyStoneInfo();
  void decreaseLuckyStoneCount();
  /// The chance of a bonus amount of experience without a stone.
  static float bonusChanceBase();

  // Promotion (EquipPromote.cpp)
  void setMentiongoodsShow(int pos, const EquipInfo& info);
  void onMenuItemMentiongoodsDescClicked(Node* sender);
  void setMentiongoodsDescNode(int index);
  void setMentiongoodsArrowShow(bool show);
  void onMenuItemMentiongoodsClicked(Node* sender);
  /// The server answered a promotion: the button waits no more, and after a refusal it is set by the materials again.
  void promotionAnswered(bool refused);
  void guidanceMentionTab();
  void guidanceMentionGoods();
  void setMaterialItemDescShow(int itemId, Point at);
  void setMaterialItemDescHide();
  void onMaterialItemDescTochDownClicked(engine::Control* sender);
  void onMaterialDescTouchUpInsideClicked(engine::Control* sender);
  void onMaterialDescTouchUpOutsideClicked(engine::Control* sender);
  /// What a material's description says in its tip: the part after the first "*" for the kinds that split, the
  /// gem's property for a gem, else the whole text. Empty when a split finds no second part (the label keeps its text).
  static std::string descOfMaterial(int itemId, bool& keep);

  // Gem inlay (EquipInlay.cpp)
  void onMenuItemMosaicItemClicked();
  void setAttachShow(int position, const EquipInfo& info);
  void onMenuItemPutOffStoneClicked(Node* sender);
  void onMenuItemTakeOffClicked();
  void showStoneTips(int gemId);
  void hideStoneTips();
  void guidanceMosaicClick();
  void guidanceforMosaicClick();

  // Composition (EquipCompose.cpp)
  void createSynthesisRelation(int material);
  Node* createSynthesisContainer(int material);
  void createSynthesisItemsUI(int material, int recipe);
  void deleteSynthesisScrollView();
  void setSynthesisTipsIsShow(bool show);
  void setSynthesisImageState(bool canCompose, bool canComposeAll);
  static bool itemIsMeetTheCondition(const std::vector<ItemCell>& materials);
  static int getItemCountAtBag(int item);
  void onMenuItemCombineClicked(Node* sender);
  void onMenuItemCombineAllClicked(Node* sender);
  void onSynRelationTochDownClicked(engine::Control* sender);
  void onSynRelationDragInsideClicked(engine::Control* sender);
  void onSynRelationTouchUpInsideClicked(engine::Control* sender);
  void setSynthesisItemDescShow(int item, Point at);
  void setSynthesisItemDescHide();
  void onSynItemDescTochDownClicked(engine::Control* sender);
  void onSynItemDescTouchUpInsideClicked(engine::Control* sender);
  void onSynItemDescTouchUpOutsideClicked(engine::Control* sender);
  /// The first x of `count` things set 100 apart about 0.
  static float firstCentredX(int count);

  // Fusion (EquipFusion.cpp)
  void onMenuItemBlendIItemClicked();
  void setBlendEquipInfor(int pos, const EquipInfo& info);
  void onMenuItemBlendEquipClicked(Node* sender);
  void comfirmFusionEquip();
  void cancelFusionEquip();
  void setFusionImageIsEnable(bool enabled);
  void DeleteCombineSpr();
  /// A piece's worth for the fusion warning: its fusion effect times its strengthening level (0 counts as 1).
  static float fusionWorth(const EquipInfo& piece, int lvl, int qua, int part);

  // Baptism (EquipBaptize.cpp)
  void onMenuItemBaptizeClicked();
  void showBaptizeEquipUI();
  void setBaptizeEquipInfor(int pos, const EquipInfo& info);
  void setBaptizeSlotListByEquipIndex(int pos);
  static std::string getAttriInterval(const BaptizeProp& nameAndValue, bool& isMax);
  BaptizeSlot getBaptizeSlotByIdx(int i, bool& found) const;
  int getBaptizeSlotIndex(int equipIndex, int quality, int index, BaptizeSlot& out);
  void updateBaptizeSlot(int equipIndex, int quality, int index);
  void initBaptizeDialog();
  void onMenuItemBaptizeEquipClicked(Node* sender);
  void baptizeDialog(int equipIndex, int quality, int index);
  void baptizeRessArrowTip(bool on);
  void onMenuItemBaptizeSureClicked();
  void onMenuItemBaptizeRecoveryClicked();
  void maskingButton4Baptize(Point at);
  static bool checkIsDoingBaptizeQuest();
  void guidanceBaptizeClick();
  void guidanceBaptizeSelectSlot();
  void guidanceBaptizeStone();
  void guidanceBaptizeSelectStone();
  void guidanceBaptizeConfirmStone();
  void guidanceForBaptizeClick();
  void baptizeSlotTouched(int row);
  static bool isBaptizeGuiding();

  // Baptize stones (EquipBaptize.cpp)
  void initBaptizeRangeList();
  static void getBaptizeAttriInterval(const std::string& name, const std::vector<std::string>& ranges,
                                      BaptizeRange& range);
  BaptizeRange getBaptizeRangeByStoneId(int stoneId, bool& found) const;
  BaptizeRange getBaptizeRangeByIndex(int i, bool& found) const;
  void updateBaptizeRangeList(const BaptizeRange& range);
  static bool comparer(const BaptizeRange& a, const BaptizeRange& b) { return a.stoneId < b.stoneId; }
  void initBaptizeRangeBtn();
  void onBaptizeRangeBtnTouchUpInsideClicked();
  void initBatizeRangeDialog();
  void BatizeRangeDialog();
  void onMenuItemBaptizeRangeSureClicked();
  /// Puts the stones' dialog away as its OK does, where it is shown; false where it is not.
  bool putBaptizeRangeDialogAway();
  void showBaptizeStoneInfo();
  void showSelectBaptizeRangeTips(bool on);
  void baptizeRangeTouched(int row);

  // State that the openers and the answers set
  int mEquipPos = -1;
  int mTabType = -1;
  ItemGroup mLuckyStone{0, 0, 1, ""};
  std::vector<LuckystoneListData> mLuckyStoneList;
  int mSynthesisMaterialId = 0;
  int mUpgradeCount = 0;
  bool mIsHoldUpgrading = false;
  int mStrengthenStoneCount = 0;
  int mAdvancedStoneCount = 0;
  int mBaptizeAckEquip = 0;
  int mBaptizeAckQuality = 0;
  int mBaptizeAckIndex = 0;
  int mBaptizeStoneId = 0;
  std::array<Point, kPositions> mEquipSlotPoints{};
  bool mFirstLoad = true;
  Point mPanelPoint;
  int mShownExp = 0;
  int mShownMaxExp = 0;
  int mUpgradeKind = 0;
  std::vector<BaptizeSlot> mBaptizeSlots;
  BaptizeSlot mSelectedBaptizeSlot;
  std::vector<BaptizeRange> mBaptizeRanges;
  int mSynthesisId = 0;
  int mSynthesisMaxCount = 0;
  int mSynthesisPageCount = 0;
  int mPendingMaterialId = 0;
  int mPendingSynthesisId = 0;
  bool mSynthesisDragging = false;
  int mSelectedHole = 0;
  int mLockCount = 0;

  engine::ScrollView* mSynthesisScrollView = nullptr;
  LuckyStoneChooseTableView* mLuckyStoneChooser = nullptr;
  BaptizeSlotTableView* mBaptizeSlotView = nullptr;
  BaptizeRangeTableView* mBaptizeRangeView = nullptr;
  engine::ProgressBar* mExpProgress = nullptr;
  engine::Label* mExpLabel = nullptr;

 private:
  void listen();
  void showSlotChange(int position);
  void showComposed();
  void spendLuckyStone();
  void showEquipmentLoaded();
  Node* panel(int tag) const { return find(tag); }
  void placePanels(std::initializer_list<int> shown, bool showGrid);
  void refreshTab(int pos);
  void snapGrid(bool hideTips);

  events::Listening mHeard;
  std::array<int, 10> mPreStarExps{};
  std::array<int, 10> mPreStarLevels{};
  std::vector<CItemButton*> mUpgradeButtons;
  std::array<engine::Label*, 2> mContinuousTips{};
  Node* mGuidancePrompt = nullptr;
  bool mUpgradeDragged = false;
  std::int64_t mHoldGoldSpent = 0;  ///< lowered locally by holds whose answers have not come
  std::vector<Node*> mMaterialSprites;
  std::vector<Node*> mMaterialLabels;
  std::vector<Node*> mMaterialButtons;
  Point mBaptizeArrowPoint;
  engine::ScrollView* mItemScrollView = nullptr;
};
