#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "engine/base/Ref.h"
#include "hooks/Events.h"
#include "uilogic/DialogCallback.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
class PetAdventureGrid;
class PetAdventureTableView;
class ForceGuidanceTips;

/// The container of the entry panel's award list, as the layout names it.
class awardContainer : public engine::Layer {};

/// One bonus row of the entry panel: what a recommended pet gains in the copy.
struct PetAddDatas {
  std::string bonusIcon;
  std::string bonusName;
  int bonusValue = 0;
  float bonusTimes = 1;
};

/// One pet of the entry panel's list: an own pet, or a robot of a recommended kind that the player lacks.
struct OperatePetData {
  int petId = 0;  ///< the own pet's instance id; 0 for a robot
  int petTemplateId = 0;
  bool isOwn = false;
  bool isRecommended = false;
  bool isSelected = false;
};

/// The recommended first, then own pets before robots, then own pets by battle force, strongest first.
bool OperatePetCompare(const OperatePetData& a, const OperatePetData& b);
/// Whether pet a's battle force exceeds pet b's; both are the character's.
bool petCmp(int petA, int petB);
/// Whether item a's quality is below item b's.
bool _cmp(int itemA, int itemB);

/// The pet adventure: the normal and the activity copies as paged grids in two tabs, the runs left, the energy and the
/// purchase of runs; the entry panel of a tapped copy with its bonuses, drops and pet; the pet chooser over it; and the
/// five steps of the adventure's guidance. The chosen copy and pet live in PetAdventureMgr. Opened from the quest path
/// and the trials; entering a copy closes it. Main thread only.
class PetAdventureUI : public UILayer {
 public:
  static constexpr int kPages = 5;
  static constexpr float kPageWidth = 876;
  static constexpr float kPageHeight = 508;

  PetAdventureUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override;

  void setPetRemainingNum(int count);
  void setPetEnergyValueShow();

  // The tabs, the grids and the purchase dialog

  void setCompetitiveQueueIsShow(bool activityShown);
  void initCommonScrollView();
  void initActScrollView();
  /// Moves the page marker onto the dot of `page`, from 0; other pages leave it.
  void setSpirtePostion(int page);
  /// Brings the grid on show to rest on a page, and the marker with it.
  void snapGrids();
  void HideGotoCopyDialog();
  void showCostMoney(int count);
  /// Null while its tab is not on show.
  engine::ScrollView* commonScrollView() const { return mCommonScrollView; }
  engine::ScrollView* actScrollView() const { return mActScrollView; }
  int buyCount() const { return mBuyCount; }

  // The entry panel

  void showPetAdventureAccess(int sceneId);
  void hidePetAdventureAccess();
  void setPetAdventureCotent(int sceneId);
  void setPetAdventureFightIcon(int sceneId);
  /// After the chooser's confirmation: the head of the chosen pet or robot, or for 0 the blinking hint.
  void ChangePetIcon(int petOrTemplateId);
  void createAwardScroll(const std::vector<int>& ids, const std::vector<ItemGroup>& groups);
  void destroyAwardScroll();
  /// The hint, the copy's picture and the grey of the bonus rows, as for a chosen pet that is or is not recommended.
  void showChoiceOnPanel(bool recommendedChosen, int monsterTpltId);
  const std::vector<PetAddDatas>& bonusList() const { return mBonusList; }
  int currentScene() const { return mCurSceneId; }
  void setCurrentScene(int sceneId) { mCurSceneId = sceneId; }

  // The pet list and the chooser

  void addPetDatas(int sceneId);
  static void getPetList(std::vector<OperatePetData>& list, const OperatePetData& data);
  static void getProPetList(std::vector<OperatePetData>& list, const OperatePetData& data);
  std::vector<OperatePetData>& petList() { return mPetList; }
  void showPetAdventureList();
  /// Touches the chooser's first cell, when it has one.
  void choosePetClicked();
  PetAdventureTableView* petChooser() const;

  // The guidance: each step is a tip over one place of the screen.

  void goToOpenPetAdventureCopyGuidance();
  void goToRemindPetTipsGuidance();
  void goToConfirmChoosePetGuidance();
  void goToEnterCopyGuidance();

 private:
  void onMenuItemPetAdventureCommonClicked();
  void onMenuItemPetAdventureActClicked();
  void onMenuItemCloseClicked();
  void onMenuItemBuyNumClicked();
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();
  void onMenuItemCancelClicked();
  void onMenuItemBuyTimesClicked();
  void onMenuClosePetAdventureEntryClicked();
  void onMenuPetAdventureEntryClicked();

  void showItemButtonData();
  engine::ScrollView* makeGridView(PetAdventureGrid* grid);
  /// Shows a dot for each of the grid's `pages` under it, centred, and none for a single page.
  void showDots(int pages);
  void setGridsTouchEnabled(bool enabled);
  int purchasesAllowed() const;
  void goToOpenAwardGuidance();
  ForceGuidanceTips* addGuidance(engine::Size area, DialogCallback onTap, engine::Point target, int text, int arrow,
                                 engine::Point offset);
  void addPetHint();
  void updateFliping();
  void showArrowUp(bool up);
  void showArrow(bool shown);

  int mCurSceneId = -1;
  engine::ScrollView* mCommonScrollView = nullptr;
  engine::ScrollView* mActScrollView = nullptr;
  int mBuyCount = 1;
  std::vector<PetAddDatas> mBonusList;
  std::vector<OperatePetData> mPetList;
  engine::Weak<PetAdventureTableView> mPetChooser;
  events::Listening mHeard;
};
