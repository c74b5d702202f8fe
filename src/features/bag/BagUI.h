#pragma once

#include <array>
#include <string>
#include <vector>

#include "armature/ChangeClothUtils.h"
#include "config/Property.h"
#include "core/item/EquipInfo.h"
#include "engine/widgets/EditBox.h"
#include "features/bag/Bag.h"
#include "features/bag/BagTools.h"
#include "features/bag/EquipTips.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

namespace engine {
class EditBox;
class Control;
enum class ControlEvent;
class ProgressBar;
class ScrollView;
}  // namespace engine
class BagItemsUI;
class FashionTableView;
class FashionAwardTableView;
class Graph;
class PetMonster;
class WardrobeAwardTableView;

/// The hero's screen, reached from the town: the bag and the worn pieces, the sheet, the titles, the fashions and the
/// awakening, and the rename and sale dialogs. It is built anew at each opening. Main thread only.
///
/// Its topics have files of their own: BagUIEquip.cpp, BagUISheet.cpp, BagUIFashion.cpp, BagUIAwake.cpp,
/// BagUIRename.cpp and BagUISale.cpp.
class BagUI : public UILayer, public engine::EditBoxDelegate, public ScrollBaseDelegate {
 public:
  /// Whether the tip of a worn piece, of a fashion or of the wardrobe is out.
  bool isShowingEquipmentTip();
  using Node = engine::Node;  // both bases name it

  static constexpr int kGridsPerPage = 20;
  static constexpr int kSlots = 10;

  /// The words that no name may hold.
  static const std::vector<std::string> sForbitWords;

  /// Snaps a paged view to the nearer page; `page` receives its index.
  static void adjustScrollView(engine::ScrollView* view, int pageCount, int* page);

  BagUI();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  /// A piece was put on or taken off the place `position` (its slot + 1).
  void showSlotChange(int position);

  BagItemsUI& grid() const;
  engine::ScrollView* scrollView() const { return mScrollView; }

  // Frame
  void clearBagItems();
  void setscrollSpritePostion(int page);
  void setBagImageState(int page);
  engine::Point getWorldPointByItem(int index);

  // Worn pieces and their tips (BagUIEquip.cpp)
  void addEquipmentMeu(int slot, int job);
  void takeOffEquipment(int slot);
  void setEquipmentDesc(const EquipInfo& info, bool isWorn);
  void setEquipTipsPostion(int slot, bool fashion);
  void setEquipDescTipsHide();
  void setEquipmentHide(bool hide);
  void setTipsShowImage(bool isWorn);
  void setMultipleTipsShowImage(bool isWorn);
  void showNewDropEquipTips(int bagIndex);
  void delNewDropEquipTips(int bagIndex);
  void isShowNewDropEquipTips();
  void showQualityEffect();
  void showStrengthEffect();
  void showStrengthVolley();
  void showQualityVolley();
  void onMenuItemCloseStrengthVolleyClicked() { node(5000).removeChildByTag(5001); }
  void onMenuItemCloseQualityVolleyClicked() { node(4000).removeChildByTag(4001); }
  engine::Node* equipTipNode() const { return mEquipTipNode; }
  bool mIsWornEquipTip = false;
  events::Listening mHeard;

  // Sheet (BagUISheet.cpp)
  /// One part of the battle force.
  struct BattleForceInfo {
    int index = 0;  ///< of its row of the battle force's descriptions
    int value = 0;
  };
  void setAllpropertyValue();
  void setBattleForceScrollViewShow(bool show);
  void setBattleForceTips(const std::string& text, engine::Point at);
  void setLifeValue();
  void setmagicValue();
  void initGuildGad();
  void hideDesc();

  // Titles (BagUITitle.cpp)
  void setTitleSeled(int titleId);
  void setCurTitleShow();
  void jumpToTitle(int titleId);
  void refreshTitle();
  void delTitleNoGetById(int titleId);
  void setUseTitleEnabled(bool enabled);
  void setTitleCancel(bool worn);
  void setScrollViewForShow(bool show);
  static std::string formatTimeShow(int seconds);
  const std::vector<std::string>& titleValueNames() const { return mTitleValueNames; }
  /// The list of the title tab; null before the screen has loaded.
  TitleList* titlePanel() const { return mTitleUI; }
  /// The mark on the title tab that counts the titles not yet looked at.
  void showNewTitleBadge(bool shown, const std::string& count);

  // The two paged views
  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndDragInsideClickCallBack(ScrollViewBase* view, engine::Node* button) override;
  void onPointAndTouchUpOutsideClickCallBack(ScrollViewBase* view, engine::Node* button) override;

  // Fashion and wardrobe (BagUIFashion.cpp)
  void setFashionShowImage(const EquipInfo& info, bool inBag);
  void freshFashionTableView(int fashionId);
  void changeMainRoleCloth(BodyPart part, int id);
  void showFashionModel(int bodyId, int weaponId, BodyPart part);
  void showFashionDesc(int fashionId, BodyPart part);
  void showFashinAddValue(int fashionId);
  // The wardrobe (BagUIWardrobe.cpp)
  void showWardrobeAddExpEffect(int level, int exp);
  void freshWardrobeAddValue(int level);
  void freshWardrobeExp(int exp, int needed);
  /// Fills the table of the current level again, and shows it.
  void refreshWardrobeTable();
  WardrobeAwardTableView* getCurrentWardrobeAwardTableView() const { return mWardrobeAwardTableView; }
  void showFashionDesc();
  // What the fashion page shows: on its model, and in its description.
  ZORQ_PROPERTY(int, ClickedFashion)
  ZORQ_PROPERTY(int, CurrentBadyFashionid)
  ZORQ_PROPERTY(int, CurrentWeaponFashionid)
  ZORQ_PROPERTY(int, CurrentCityBodyFashionid)  // 0 for none

  // Awakening (BagUIAwake.cpp)
  bool roleAwakeCanUp() const;

  // Rename (BagUIRename.cpp)
  void showRenameDialog();
  void hideRenameDialog();
  void showMakeSureDailog();
  void hideMakeSureDialog();
  void showNameHasEixsit(int renameType);
  void refreshName();
  void hideChangeNameGxNode();
  bool detectionInputStr() const;
  bool accountInputDetection() const;
  void setEditNameValue(const std::string& name);
  int mRenameType = 1;
  std::string mNewName;

  // Sale, tidying and the locked pages (BagUISale.cpp)
  void showToCelldialog(bool equipment);
  void hideToCelldialog();
  void setToCellNum();
  void sellEquipItem();
  void setBagMaskingStateByServer();
  void showUseItmeOpenEffect(int itemType);
  void startOpenGiftGuidance();
  void openPetEgg();
  void openPetEgeByNewguidance(int grid);
  /// The pets of an egg: the last, how many, and the range of their growth; `mixed` when of several kinds.
  void showPetNode(PetMonster* pet, int count, int growthMin, int growthMax, bool mixed);
  int mSellMaxCount = 0;
  int mSellUnitPrice = 0;
  int mSellCount = 1;
  int mSelectedGrid = 0;
  int mGiftGuideGrid = -1;
  int mPetEggGrid = -1;
  int mPetEggItemId = 0;
  int mPetCollectId = 0;
  int mPetCollectQuality = 0;
  void hidePetNode();
  /// A pet's illustration was rewarded.
  void showPetCollectNode(int illustration, int quality);

 private:
  void onLoaded() override;
  void Init();
  void createScrollSprite();
  void chooseTab(int tab);
  void onMenuItemCloseClicked();
  void closeTips();
  bool closePopUp() override;

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

  // Worn pieces
  void initequippostion();
  void initequipmentTip();
  void initeMultiplEquipmentTip();
  void firstLoadEquip();
  void onMenuItemEquipClicked(engine::Node* sender);
  void onMenuItemStartClicked();
  void onMenuItemRaiseClicked();
  void onMenuItemTakeOffClicked();
  void onMenuItemBaptizeClicked();
  void openEquipStrengthUI();
  void openEquipmentScreen(int tab);
  void showVolley(bool strengthening);
  EquipInfo selectedBagPiece() const;

  // Sheet
  void onMenuItemGuildGadClick();
  void showGuildGadDesc();
  void createBattleForceScrollView();
  void onControlStrDescClicked(engine::Control* sender, engine::ControlEvent event);
  void showStrDescNode();
  void hideStrDescNode();

  // Titles
  void initTitleUI();
  void createScrollViewForShowTitleValue();
  void deleteScrollViewForShowTitleValue();
  void onMenuItemUseTitleClicked();
  void onMenuItemCancelUseTitleClicked();
  /// Shows or parks the title list; shown, it opens on the worn title, or else on the first title of the first type.
  void showTitleList(bool shown);

  // Fashion
  void setFashionNodeIsShow(bool show);
  void initFashionControl() { chooseFashionPage(BodyPart::WholeBody); }
  void setBadyFashionImageEnable(BodyPart part);
  void chooseFashionPage(BodyPart part);
  void changeBodyFashion(BodyPart part);
  void changeWeapFashion(int weaponModel);
  void onMenuItemBuyFashinClicked();
  void onMenuItemSellFashionClicked();

  // Wardrobe
  void onMenuItemNextWardrobeAddDescClicked();
  void stepWardrobeEffect();
  void placeExpTip(float percent);

  // Awakening
  void initRoleAwakeLayout();
  void setRoleAwakeShow(bool show);
  void showRoleAwakeCanUpTips(bool show);
  void showRoleModelAwakeEffect();
  void showMainRoleModel(BodyPart part);
  void onMenuItemRoleAwakeUpClicked();
  void createIntroductionSkillBtn(int count);
  void deleteIntroductionSkillBtn();
  void introductionSkill(engine::Node* button, bool show);
  void onIntroducTouchDownClicked(engine::Control* button) { introductionSkill(button, true); }
  void onIntroducTouchUpInsideClicked(engine::Control* button) { introductionSkill(button, false); }
  void onIntroducTouchUpOutsideClicked(engine::Control* button) { introductionSkill(button, false); }
  void onIntroducDragInsideClicked(engine::Control* button) { introductionSkill(button, false); }

  // Rename
  void onRenameMenuItemClick();
  void onMenuItemConfirmClicked();
  void onMenuItemReanameCancelClicked();
  void setRenameInput(bool enabled);

  // Sale
  void onMenuItemToCellClicked();
  void onMenuItemCancelClicked();
  void changeSellCount(int count);
  void onMenuItemClearUpClicked();
  void onMenuItemActivateBagGrids();
  void onMenuItemCancelActivateBagGrids();
  void setSaleInput(bool enabled);
  void openPetAbsortedUI();
  void checkPetByNewguidance(engine::Point at);
  void onMenuItemWillOpenPetClicked();
  void onMenuItemOpeningPetClicked();
  void onMenuItemGoToPetAbsortedUI();
  void guildOpenPetShow();

  engine::ScrollView* mScrollView = nullptr;
  HorizontalScrollView* mBattleForceView = nullptr;
  std::vector<BattleForceInfo> mBattleForceParts;
  VerticalScrollView* mTitleValueView = nullptr;
  std::vector<std::string> mTitleValueNames;
  std::vector<std::string> mTitleValueTexts;
  engine::ScrollView* mTitleListView = nullptr;
  TitleList* mTitleUI = nullptr;
  engine::Node* mEquipTipNode = nullptr;
  std::array<engine::MenuItem*, 5> mTabItems{};
  engine::Node* mEquipPanel = nullptr;
  engine::Node* mPropertyPanel = nullptr;
  engine::Weak<Graph> mRoleModel;
  engine::Weak<Graph> mFashionModel;
  std::array<engine::Point, kSlots> mEquipPositions{};
  engine::ProgressBar* mLifeBar = nullptr;
  engine::ProgressBar* mEnergyBar = nullptr;
  engine::ProgressBar* mExpBar = nullptr;
  engine::ProgressBar* mWardrobeProgress = nullptr;
  engine::ProgressBar* mWardrobeEffectProgress = nullptr;
  engine::Sprite* mExpTipSprite = nullptr;
  WardrobeAwardTableView* mWardrobeAwardTableView = nullptr;
  WardrobeAwardTableView* mNextWardrobeAwardTableView = nullptr;
  struct WardrobeEffect {
    int level = 0;
    float start = 0;
    float target = 0;
    float step = 0;
    float current = 0;
    int steps = 0;
    int shown = 0;  // the bar's last percentage
  } mWardrobeEffect;
  equipmentTip mEquipmentTip;
  multipleEquipTip mMultipleEquipTip;
  int mSelectedEquipSlot = -1;
  engine::Point mBagViewPos;
  std::vector<int> mEffectTags;
  engine::Handle<engine::EditBox> mNameEditBox;
  FashionTableView* mFashionTableView = nullptr;
  FashionAwardTableView* mFashionAwardTableView = nullptr;
  BodyPart mFashionPart{};
  bool mGuildGadShown = false;
  bool mPageLocked = false;
  int mCurrentPage = 0;
  int mCurrentTab = 0;
};
