#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "common/Poster.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ProgressBar;
class ScrollView;
class Sprite;
}  // namespace engine
class CItemButton;
class FashionListView;
class Graph;
class MaterialBagContainer;

/// The fashion collection: a tab for each kind of collection, with its list and the selected collection's panel, and
/// a tab for the material bag, where materials are recycled. Materials go onto a collection through the put-on dialog;
/// a collection whose materials are complete is collected by itself. All requests go through FashionCollectMgr.
/// Main thread only.
class FashionCollectUI : public UILayer, public Listener {
 public:
  /// Grid indexes of the bag chosen for recycling, in the order chosen.
  static inline std::vector<int> mRecycleMaterialIdVec;

  FashionCollectUI();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  /// Escape puts a material's tip away, as a tap beside it does.
  bool closePopUp() override;
  void onTouchEnded(const engine::Touch&) override;
  void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

  FashionListView& list() const { return *mFashionListView; }

  // The frame
  void setMenuItemEnableByType(int type);
  void setListViewPos();
  void findTypeMenu();
  void showPutonRedSprTips(int type);
  void calBackFun(const std::vector<ItemGroup>& rewards, int nextId);
  void justFashionCollect();

  // The collection panel
  void resetMaterialUiData();
  /// Shows the line that the hero has no collection of `type`, in place of the panel, or hides it.
  void showNothingToCollect(int type);
  void showPropsData(int id);
  void showFashionStage(int id);
  void showMaterialData(int id);
  void showMaterialNum(int id);
  void showFashionData(int id);
  void showMaxStageTips(bool on);
  /// The attribute that a material has added: the last of them that is not 0.
  static std::string materialPropDesc(int itemId, int count);
  static std::string materialPropDesc(int itemId);

  // The put-on dialog
  void touchDownMaterialBtn(engine::Node* sender);
  bool isEnoughToPutOnItems(int count) const;
  void setAllMenuEnable(bool on);

  // The material bag and recycling
  void clearMaterialBag();
  void setMatrialDescHide();
  void setscrollSpritePosition(int page);
  void resetRecycleMaterialIdVec() { mRecycleMaterialIdVec.clear(); }
  void isHasPushBackMaterialId(int grid);
  void pushBackAllMaterialId(int grid) { mRecycleMaterialIdVec.push_back(grid); }
  void setSelectOkEnable(bool on);
  void changeAllSelectBtnSpr(bool on);
  void setAllSelectBtnEnable();
  void showSingleRecycleUI(bool open);
  void showRecycleProgress(int level, int exp);
  void showRecycleProp();
  bool isSelectMode() const { return mIsSelectMode; }
  MaterialBagContainer* bag() const;
  engine::ScrollView* bagView() const { return mBagScrollView; }
  engine::Point bagShowPos() const { return mBagShowPos; }

  int getPutOnNum() const { return mPutOnNum; }
  int getSingleRecycleNum() const { return mSingleRecycleNum; }

 private:
  void onLoaded() override;
  void switchToType(int type);
  void showCollectEffect();
  void fashionCollectSucTips(const std::vector<ItemGroup>& rewards);
  void onMenuItemCloseClicked();

  void initMaterialButton();
  void initMaterialLabel();
  void emptySlot(int slot, bool shown);
  void showRoleFashion(int resId, int id);
  void changeRoleWeapon(int itemId);

  void showMaterailDesc(int itemId, int has, int need);
  void hideMaterailDesc();
  /// While the put-on dialog is open the tabs are disabled, and each keeps the look it had.
  void keepTabLooks(bool dialogOpen);
  void setPutOnNumLabel(int count);
  void initContinuousBuyButton();
  void onContinuousBuyTouchDownClicked(engine::Node* button);
  void onContinuousBuyTouchUpInsideClicked(engine::Node* button);
  void onContinuousBuyTouchUpOutsideClicked(engine::Node* button);
  void onContinuousBuyDragInsideClicked(engine::Node* button);
  void continuousStep(bool plus);
  void onMenuItemPutOnClicked();
  void onMenuItemPutOnCancelClicked();
  void onMenuItemMinClicked();
  void onMenuItemMaxClicked();

  void initBagScrollview();
  void onMenuItemMaterialClicked();
  void onMenuItemMaterialSelectClicked();
  void onMenuItemCancelSelectClicked();
  void onMenuItemAllSelectClicked();
  void onMenuItemSelectOkClicked();
  void onSingleRecycleChange(int count);
  void showSingleRecycleExp(int itemId, int count);
  void setSingleRecycleLabelNum(int count);
  void createProgress();
  void progressAction(float target, bool levelChanged);
  void initShowRuleButton();
  void showRuleTips();
  void hideRuleTips();
  void blockScreen(bool blocked);

  FashionListView* mFashionListView = nullptr;
  Graph* mRoleGraph = nullptr;
  engine::ScrollView* mBagScrollView = nullptr;
  engine::Sprite* mPage1Sprite = nullptr;
  engine::Sprite* mPage2Sprite = nullptr;
  engine::Sprite* mShowSprite = nullptr;
  engine::ProgressBar* mRecycleBar = nullptr;
  engine::Point mPage1Pos;
  float mPageSpacing = 0;
  engine::Point mBagShowPos;

  int mHasCount = 0;
  int mNeedCount = 0;
  int mBagCount = 0;
  int mPutOnNum = 1;
  int mPutonMaterialId = 0;
  /// The chosen look of each tab that the put-on dialog disables, kept aside while it is open.
  std::array<engine::Handle<engine::Node>, 4> mTabChosenLooks;
  int mPutonMaterialPosition = 0;
  int mSingleRecycleNum = 1;
  bool mPlusRepeated = false;
  bool mMinusRepeated = false;
  int mPlusRepeatCount = 0;
  int mMinusRepeatCount = 0;
  bool mIsSelectMode = false;
  bool mIsAllSelected = false;
  events::Listening mHeard;
};
