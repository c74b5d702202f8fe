#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "features/retinue/RetinueBiology.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/NewPromptUI.h"

namespace engine {
class ProgressBar;
class ScrollView;
}  // namespace engine
class CItemButton;
class PetListView;
class PsychicContainer;
class RetinueMosterListView;
class RetinueSkillContainer;

/// The retinue screen: five tabs, for summoning and the collection, the spirit speak, training, skills and the
/// material bag. It draws RetinueMgr's state and sends its requests through it; the manager calls the functions below
/// while the screen is open. Main thread only.
///
/// The tabs' code lies in RetinueUISummon.cpp, RetinueUIPsychic.cpp, RetinueUIFeed.cpp, RetinueUISkills.cpp and
/// RetinueUIBag.cpp.
class RetinueUI : public UILayer {
 public:
  enum class MenusType { Collect = 1, Psychic = 2, Feed = 3, Skill = 4, Bag = 5 };

  static constexpr float kCollectPageWidth = 810;
  static constexpr float kDropPageWidth = 270;
  static constexpr float kPsychicPageWidth = 840;
  static constexpr float kSkillPageWidth = 450;
  static constexpr int kBagPages = 10;

  RetinueUI();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

  // The frame

  void isShowRedNodeSpr();
  void setMenuState(MenusType tab);
  void setAllMenuIsEnable(bool enabled);
  void hideItemTips();
  /// The item tip beside `worldPlace`, with the item's name and description.
  void showItemTips(int itemId, engine::Point worldPlace);
  MenusType currentTab() const { return mTab; }
  /// Runs the bar to `target` percent; with `wrap`, a lower target first fills the bar and starts it again.
  static void progressAction(float target, bool wrap, engine::ProgressBar& bar);
  static void resetProgress(engine::ProgressBar& bar);

  // Summoning (RetinueUISummon.cpp)

  int currentCollectPage() const { return mCurrentCollectPage; }
  int collectPageCount() const { return mCollectPageCount; }
  int dropPageCount() const { return mDropPageCount; }
  int resultPageCount() const { return mResultPageCount; }
  /// `page` counts from 1.
  void setCurrentDropPage(int page);
  void setCurrentResultPage(int page);
  /// Greys the arrows of the summon places, of their awards and of a summon's results where they lead nowhere.
  void showPageArrows();
  void scheduleUpdateTimeInfo();
  void setRemainRemoveTimes();
  void setRemainVipTimes();
  void setVipCost();
  void showRmbCost();
  void showCoolCost();
  /// Turned off from a summon's request until its failure, or until its results are closed; setCollectMenuIsEnable()
  /// and the cool-down's tick leave them off meanwhile.
  void setBasicAndHightMenuEnable(bool enabled);
  void setCollectMenuIsEnable();
  /// `page` counts from 1. Stopping shows the standing model again after a while.
  void startOrstopAnimationByIndex(int page, bool stop);
  void setSummonResult(const std::string& awards) { mSummonResult = awards; }
  void delayShowSuccessDropScrollView();
  void removeCollectRetinueQuestTips();
  /// From a collection page's touch: the page that it came to rest on, from 0.
  void onCollectPageSnapped(int page);
  engine::ScrollView* collectView() const { return mCollectView; }
  engine::ScrollView* dropView() const { return mDropView; }
  engine::ScrollView* resultView() const { return mResultView; }
  /// Hours, minutes and seconds of a day; whole days are dropped.
  static std::string freshTimer(int seconds);

  // Spirit speak (RetinueUIPsychic.cpp)

  bool isChoosingPet() const { return mChoosePet; }
  int currentPsychicStep() const { return mCurrentPsychicPage; }
  int psychicPageCount() const { return mPsychicPageCount; }
  int getTouchStep() const { return mTouchStep; }
  int getTouchPos() const { return mTouchPos; }
  void setTouchStep(int step) { mTouchStep = step; }
  void setTouchPos(int pos) { mTouchPos = pos; }
  void setChoosePet(bool choose) { mChoosePet = choose; }
  /// Opens the pick list of the retinues that fit the place last touched.
  void openRetinueChoice() { initPetListView(); }
  void updateContentNode(int retinueId, int step, int pos);
  void resetFightLabelStr();
  void setFightLabelStrIsFight(int retinueId, int step, int pos);
  void showChoosePetInfo(int step);
  void showSpiritSpeakProp(int step);
  void showStep(int step);
  /// Snaps the psychic pages and shows the step that they rest on; `full` also shows its pet.
  void snapPsychicPages(bool full);
  engine::ScrollView* psychicView() const { return mPsychicView; }

  // Training (RetinueUIFeed.cpp)

  const std::vector<RetinueTrainInfo>& trainList() const { return mTrainList; }
  int getFeedClickedId() const { return mFeedClickedId; }
  void setFeedClickedId(int index) { mFeedClickedId = index; }
  void freshCompoundInfor(int index);
  void rebuildTrainList();
  void refreshRetinueModel(int retinueId);
  void reFreshTrainInfos(int retinueId);
  void refreshRetinueTrainInfoList(const RetinueTrainInfo& info);
  void showExpItemPicAndNum();
  void showStarItemPicAndNum();
  void showPropInfo();
  void showCompoundUI(bool on);
  void showCompoundPicAndNum();
  void setCompoundMenuState(bool enabled);
  void setUpLvlMenuState(bool enabled);
  void setUpStarMenuState(bool enabled);

  // Skills (RetinueUISkills.cpp)

  void freshSkillList();
  const std::vector<int>& shownSkills() const { return mSkillList; }
  void setSkillIconStata(int n);
  void showSkillDescAndImageStataByServer(int index);
  void showSkillDescAndImageStata(int index);
  void setEquipSkillsShow();
  void setSelectEffectPos(int slot);
  void updatePagePoint();
  void setCurrentSkillPage(int page) { mCurrentSkillPage = page; }
  int skillPageCount() const { return mSkillPageCount; }
  engine::ScrollView* skillView() const { return mSkillView; }
  void onEquipSkillDescClicked(engine::Node* sender);

  // The bag (RetinueUIBag.cpp)

  bool isTransforming() const { return mTransforming; }
  void setscrollSpritePosition(int page);
  /// Adds the grid to the transform, or takes it out; a material that converts to nothing is not added.
  void isHasPushBackMaterialId(int gridIndex);
  void calTransformMaterial();
  /// Empties the yield and the product's picture, as a change of the bag does.
  void clearTransformYield();
  engine::ScrollView* bagView() const { return mBagScrollView; }

  /// The grids chosen for the transform, in the order of choosing.
  static inline std::vector<int> mTransformMaterialIdVec;

 private:
  events::Listening mHeard;

  void onMenuItemCloseClicked();
  void onMenuItemCollectRetinueClicked();
  void onMenuItemPsychicClicked();
  void onMenuItemFeedClicked();
  void onMenuItemSkillClicked();
  void onMenuItemBagClicked();
  /// Shows the tab's panel and parks the others and the views of the other tabs.
  void showTabPanel(MenusType tab);
  void onMenuItemPreClicked();
  void onMenuItemNextClicked();
  void turnSkillPage(int step);
  void onMenuItemClearUpClicked();
  void showRetinueInfo();
  void reorderCornerPic();
  const RetinueTrainInfo* chosenEntry() const;

  // Summoning
  void initCollectRetinue();
  void initDropItemScrollView(int index);
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();
  void turnCollectPage(int step);
  void onMenuItemDILeftClicked();
  void onMenuItemDIRightClicked();
  void onMenuItemBasicRetinueClicked();
  void onMenuItemHighRetinueClicked();
  void onMenuItemCoolTimeClicked();
  void onMenuItemCloseScrollViewClicked();
  void onMenuItemSucceedLeftClicked();
  void onMenuItemSucceedRightClicked();
  void showIsCoolTime(bool ready);
  void updateCoolTime(float = 0);
  void initSuccessDropItemScrollView(float = 0);
  void applyStopAnimation(float = 0);
  bool checkIsDoingTask() const;
  void showCollectRetinueQuestTips();
  int currentSummonId() const;

  // Spirit speak
  void initPsychicScrollView();
  void onMenuItemPRLeftClicked();
  void onMenuItemPRRightClicked();
  void turnPsychicPage(int step);
  void onMenuItemPetChooseClicked();
  void initPetListView();

  // Training
  void initUpgradeButton();
  void createProgressBars();
  void initRetinueMosterListView();
  void onMenuItemCompoundClicked();
  void onMenuItemUpRetinueLvlClicked();
  void onMenuItemUpRetinueStarClicked();
  void onUpgradeTouchDownClicked();
  void onUpgradeTouchUpClicked();
  void showUpgradeLvlSchedule(float = 0);
  void refillMaterials();

  // Skills
  void initRetinueSkill();
  void initRetinueSkillsScrollView();
  void onMenuItemCompoundSkillClicked();
  void onTakeOnEquipSkillImageClicked();

  // The bag
  void initBagScrollview();
  void createTipsBtn();
  void onMenuItemTransformClicked();
  void onMenuItemCancelTransformClicked();
  void onMenuItemDoTransformClicked();
  void onTipsTouchDownClicked();
  void onTipsTouchUpClicked();

  MenusType mTab = MenusType::Collect;

  int mCollectPageCount = 0;
  int mCurrentCollectPage = 1;
  int mShownDropIndex = -1;
  int mDropPageCount = 0;
  int mCurrentDropPage = 0;
  int mResultPageCount = 0;
  int mCurrentResultPage = 0;
  int mStopPage = 0;
  bool mSummonAwaited = false;
  /// Off while a summon's results hide the pages.
  bool mPagingEnabled = true;
  std::string mSummonResult;
  engine::ScrollView* mCollectView = nullptr;
  engine::ScrollView* mDropView = nullptr;
  engine::ScrollView* mResultView = nullptr;
  engine::Weak<NewPromptUI> mGuidancePrompt;
  engine::Node* mMask = nullptr;

  int mPsychicPageCount = 0;
  int mCurrentPsychicPage = 1;
  engine::ScrollView* mPsychicView = nullptr;
  bool mChoosePet = false;
  int mTouchStep = 0;
  int mTouchPos = 0;

  bool mCompound = true;
  int mFeedClickedId = 0;
  RetinueMosterListView* mTrainListView = nullptr;
  std::vector<RetinueTrainInfo> mTrainList;
  CItemButton* mUpgradeButton = nullptr;

  std::vector<int> mSkillList;
  int mSkillPageCount = 0;
  int mCurrentSkillPage = 0;
  int mShownSkillIndex = 0;
  engine::ScrollView* mSkillView = nullptr;

  engine::ScrollView* mBagScrollView = nullptr;
  engine::Sprite* mPage1Sprite = nullptr;
  engine::Sprite* mPage2Sprite = nullptr;
  engine::Sprite* mShowSprite = nullptr;
  engine::Point mBagHome;
  engine::Point mDotOrigin;
  float mDotSpacing = 0;
  bool mTransforming = false;
};
