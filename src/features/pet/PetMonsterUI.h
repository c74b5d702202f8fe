#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Poster.h"
#include "config/pet/PetEvolutionCfg.h"
#include "engine/base/Ref.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class Control;
class ScrollView;
enum class ControlEvent;
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine
class BattleProp;
class PetAssistTableView;
class PetBagItemsContainer;
class PetChooseTableView;
class EvolutionOtherMaterialContainer;
class EvolutionTargetContainer;
class PetMonster;
class PetTableView;
struct SkillCfgDef;

/// The pages of the pet screen.
enum TitleType : int {
  kTitleDetails = 0,
  kTitleSwallow = 1,
  kTitleCheers = 2,
  kTitleStageUp = 3,
  kTitleEvolution = 4,
  kTitleEquipment = 5,
};

/// A candidate of the pick list: a pet of the main role's list, and whether it is chosen.
struct petListData {
  PetMonster* pet = nullptr;
  bool chosen = false;
};

/// Orders the candidates of a cheering place by the battle force that each would bring there, the most first.
struct PetAssistCmp {
  int slot = 0;
  bool operator()(const petListData& one, const petListData& other) const;
};

/// The nodes of the skill tip.
struct SkillTisData {
  engine::Label* name = nullptr;
  engine::Label* firstText = nullptr;
  engine::Label* secondText = nullptr;
  engine::Label* heading = nullptr;
  engine::Label* cost = nullptr;
  engine::Label* bookName = nullptr;
  engine::Label* rate = nullptr;
  engine::Label* caption = nullptr;
  engine::Label* bookCount = nullptr;
  engine::MenuItem* button = nullptr;
};

/// The player's pets: the list on the left, and the pages of details and skills, swallowing, cheering, stage-up,
/// evolution and equipment on the right. The pets are the main role's; the pet packet handlers change them and then
/// tell the open screen by the folder's events (PetEvents.h), which it hears while it is on the stage and answers
/// with the refresh functions below. Main thread only.
///
/// The screen's functions are split by page: PetMonsterUI.cpp is the frame and the list, PetMonsterUIDetails.cpp,
/// PetMonsterUISkills.cpp, PetMonsterUICheers.cpp, PetMonsterUISwallow.cpp, PetMonsterUIStageUp.cpp and
/// PetMonsterUIGrowth.cpp are the pages.
class PetMonsterUI : public UILayer, public Listener {
 public:
  /// The quality names, '*' between them, from text 12612, which the text table keeps in step once someone has asked
  /// for a name.
  static inline std::string qualityStr;
  static void followQualityNames();

  PetMonsterUI();
  ~PetMonsterUI() override;

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  void recv(int message, int index, engine::Point, int) override;
  void recv(int, int, const char*) override {}
  void recv(int, void*) override {}

  // The frame (PetMonsterUI.cpp)

  void showDetailOrAbsort(TitleType page);
  /// For callers outside the screen: the swallow and the cheer page only.
  void changePetMonsterTitle(TitleType page);
  TitleType currentPage() const { return mCurrentPage; }
  void refreshPet(PetMonster* pet);
  void deletePet(int serverId);
  void refreshPetListByAddPet();
  void setSeletedPet(PetMonster* pet);
  PetMonster* selectedPet() const { return mSelectedPet; }
  void sortPetListInProTitle();
  void checkFunctionIsOpen();
  /// Whether the guidance table has opened the function of that name for the main role.
  static bool functionIsOpen(const std::string& name);
  void hideAllTips();
  void reorderAllChild();
  PetTableView& petList() const { return *mPetList; }
  PetChooseTableView& pickList() const { return *mPickList; }
  PetAssistTableView& assistList() const { return *mAssistList; }
  std::vector<petListData>& candidates() { return mCandidates; }
  /// After a swallow or a merge: refreshes the kept pet and takes the eaten one out of the list.
  void absortPet(int keptId, int eatenId);
  /// A pet's cell was touched in the list.
  void petCellTouched(int index);

  // The details page (PetMonsterUIDetails.cpp)

  void setPetDetailsUI(PetMonster* pet);
  void showPetInfo(PetMonster* pet);
  void showPetBattleForce();
  /// Puts the pet's figure, standing, into `holder`.
  static void showPetModel(const PetMonster* pet, engine::Node& holder);
  static std::string getPetQualityStr(int quality);
  void setGoToFightingImageState(bool isBattlePet);
  void activePet(int serverId);
  void unActivePet(int serverId);
  void guildPetFight();

  // Skills (PetMonsterUISkills.cpp)

  void setPetSkillIcon(PetMonster* pet);
  void setShowSkillsList(PetMonster* pet);
  void setSkillLvlShow(int slot, int level);
  void createSkillControlButton(int slot, engine::Point position);
  void setArrowSprIsMove(bool canRaise, int slot);
  void setSkillDesc(int slot, engine::Point iconPosition);
  void refreshUpdataSkillTips(int skillId);
  void updateSkillsInforByServerBack(int petServerId, int newSkillId);
  bool checkSkillHasArriveMaxLvl(int id, const PetMonster* pet) const;
  static bool checkSkillHasArriveMaxLvl(int id, const PetMonster* pet, const SkillCfgDef* row);
  bool detectionSkillCanUpdata(const PetMonster* pet, int slot) const;
  static bool detectionSkillCanUpdata(const PetMonster* pet, int slot, const std::vector<int>& list,
                                      const SkillCfgDef* row);
  int getSkillPosByTemplate(int id) const;
  static int getSkillBooksNumByQua(int quality, bool common, int bookType);
  static std::string showSkillIsEnough(int neededId, const PetMonster* pet, bool& enough);
  static bool needMoneyIsMeet(std::int64_t cost);
  /// Asks for `petId` (0 for none) on the assist position.
  static void sendSetAssist(int petId, int position);

  // Cheer pets (PetMonsterUICheers.cpp)

  /// Adds what the pet would lend in `slot` to `bonus`, describes it in `text`, and gives the gain in battle force.
  static int calcBatpropAddByCheerPet(BattleProp& bonus, const PetMonster* pet, int slot, std::string& text);
  /// "Name+amount" of the pet's k-th lent property in `slot`.
  static std::string getProByPos(int slot, const PetMonster* pet, int k);
  void initCheersPetDatas(int slot);
  void initCheersPetNode();
  void showCheersPetDesc();
  void showCheersInfor();
  void showCanCheerTips(bool canCheer);
  void guildPetAssistClick();
  void guildPetAssist();
  void PetAssistTableCell();
  int currentCheerPosition() const { return mCheerPosition; }

  // The stage badge, on the cells of every pet list

  static void createOrChangeStarNode(engine::Node& parent, const PetMonster* pet, engine::Point position);

  // Swallowing (PetMonsterUISwallow.cpp)

  /// Prepares the candidates and shows the pick list over the page; false, after a tip that says why, when there is no
  /// pet to be eaten, and the list stays parked.
  bool initChoosePetViewDatas(bool main);
  bool BeabsortedPetQuaiSHightMainPet(const std::vector<PetMonster*>& eaten) const;
  void setMainPetInfor(PetMonster* pet);
  void setMainPetInforNodeHide();
  void isShowMainPetModel(bool show, const PetMonster* pet);
  void setBeabsortedPetIsEnabeled(bool enabled);
  /// The swallow page's slot of the main pet.
  void setMainPetImageIsEnabled(bool enabled);
  void createChooseMainPetEffect();
  void showAddPetSprites(bool onEmptySlots);
  void removeSlotDisplays();
  void createBeabsortedPet(PetMonster* pet, int slot);
  void showSwallowAttribute(const std::vector<PetMonster*>& eaten);
  void setSwallowAttributeHide();
  void clearAllSwallowData();
  void reqAbsorbPet();
  void showPetAbsorted();
  /// The effects of a stage and of a level that rose; `stars` is not shown.
  void showPetUpStar(int stars);
  void showPetUpLevel();
  void refreshSwallowLockState(int petId, bool locked);
  std::int64_t showBeabsortedsData(int count) const;
  void absortedPetStep1();
  void absortedPetStep2();
  void absortedPetStep3();
  void absortedPetStep4();
  PetMonster* swallowMainPet() const { return mSwallowMainPet; }
  void setSwallowMainPet(PetMonster* pet) { mSwallowMainPet = pet; }
  void markSwallowListDirty() { mSwallowListDirty = true; }
  bool isGuideMode() const { return mGuideMode; }
  void setGuide(bool guide, int itemId) {
    mGuideMode = guide;
    mGuideItemId = itemId;
  }

  // Stage-up (PetMonsterUIStageUp.cpp)

  void initStageUpButton();
  /// The same for the stage-up page.
  bool initChoosePetViewDatas4UpStep(bool main);
  void setMainPetInfor4UpStep(PetMonster* pet);
  void setMainpetInfoHide4UpStep();
  void showSecondaryPetInfo(const PetMonster* pet);
  void isShowNegativeModel4UpStep(bool show, const PetMonster* pet);
  void isShowMainPetModel4UpStep(bool show, const PetMonster* pet);
  void setUpStepEffect();
  void hideUpStepEffect();
  void showMerge4UpStep();
  void reqMergerPet();
  void setMainEatPetImageIsEnabled(bool enabled);
  void setBeEatPetImageIsEnabled(bool enabled);
  void createchooseMainEatOwnPetEffect();
  void showChooseEatenPetHint(bool shown);
  /// The cheering pets' pick list comes out over the page, or goes: it has a close of its own on its frame, and the
  /// screen's close waits out of sight while it is out.
  void showPickList();
  void pickListGone();
  /// The screen's own close, at the top of its layout; null in a broken layout.
  engine::Node* screenClose();
  void clearAllSwallowData4UpStep();
  void showGoldNode();
  void showUpPetStarUI();
  void showUpPetStageUI();
  static bool checkIsDoingUpPetStar();
  static bool checkIsDoingUpPetStage();
  static bool canMergePet(int mainTemplate, int otherTemplate);
  PetMonster* stageUpMainPet() const { return mStageUpMainPet; }
  void setStageUpMainPet(PetMonster* pet) { mStageUpMainPet = pet; }
  void setStageUpEatenPet(PetMonster* pet) { mStageUpEatenPet = pet; }
  void markStageUpListDirty() { mStageUpListDirty = true; }

  // Growth refine (PetMonsterUIGrowth.cpp)

  void setUpdateGrowthDesc(bool after);
  void closeUpdateGrowthTips();
  void updateGrowthByServerBack(int petId);
  static int getUpdateGrowthItems();
  bool growthIsArriveMaxValue() const;
  void reqUpdateGrowth();

  // Evolution (PetMonsterUIEvolution.cpp, PetEvolutionRoute.cpp, PetEvolutionTree.cpp)

  /// The skills that `material` asks of `pet`, as the ids of the levels to reach.
  static std::vector<int> requiredSkills(const PetMonster* pet, const PetEvolutionMaterial& material);
  static bool IsEnoughEvolutionMaterial(const PetMonster* pet, const PetEvolutionMaterial* material);
  /// The first pet but `excluded` that is of the material's kind and meets it; else the first of its kind.
  static PetMonster* getPetMonsterByPetEvolutionMaterial(const PetEvolutionMaterial* material,
                                                         const PetMonster* excluded, bool& found);
  /// 2 when it and a second pet are ready for some target, 1 when it alone is, 0 otherwise.
  static int getPetCanEvolutionState(const PetMonster* pet);
  std::vector<int> getCanEvolutionIndex(const PetMonster* pet) const;
  /// Opens the evolution page; the page button and the evolution quest's path come here.
  void onMenuItemPetEvolveClicked();
  void sortPetListInPetEvolutionTitle();
  /// The order of the evolution page: the ready first, and within each part the finer first.
  static bool cmpEvolutionList(const PetMonster* one, const PetMonster* other);
  void refreshCanEvolutionIcon();
  void dealwithEvolutionSuccess(int evolvedPetId);
  void setEvolutionImageState(bool enabled);
  void showCheckEvolutionPetUI(int evolvedPetId);
  void hideCheckEvolutionPetUI();
  void showSelectedPetEvolutionRoute(PetMonster* pet);
  std::vector<std::pair<int, PetMaterialPair>> relations() const;
  void showEvolutionTargetInfor();
  void showSingleNodeEvolutionRoute(int key);
  void deleteEvolutionModelUI();
  void targetPageSettled(int page, float seconds);
  void materialPageSettled(int page, PetMonster* candidate);
  int selectedTarget() const { return mSelectedTarget; }
  int targetCount() const { return mTargetCount; }
  void setMaterialPet(PetMonster* pet) { mMaterialPet = pet; }
  PetMonster* materialPet() const { return mMaterialPet; }
  const PetEvolutionNode* getSelectPetEvolutionNode() const { return mEvolutionNode; }
  PetMonster* getClickedMonster() const { return mSelectedPet; }
  void deleteEvolutionScrollView();
  void deleteMaterialScrollView();
  void deletePointToTargetArrowSpr();
  void deleteMaterialTipsArrowSpr();
  static bool petEvolutionFuntionIsOpen(int* level);
  void setEvolutionFuntionOpenTips();
  void startPetEvolutionGuidance();
  void startChooseEvolutionPetGuidance();
  void showPetEvolutionGuideTips();
  void deletePetEvolutionGuideTips();
  void setBtnAction(bool on);

  // Pet equipment (PetMonsterUIEquipment.cpp, PetMonsterUIIntensify.cpp)

  void initPetEquipInfo();
  void clearAllPetEquipData();
  /// Before the bag is filled anew.
  void clearPetBagItems();
  void createScrollSprite();
  void setscrollSpritePostion(int page);
  int currentBagPage() const { return mCurrentBagPage; }
  void firstLoadPetEquip();
  void addEquipmentMeu(int petId, int slot);
  void takeOffEquipment(int slot);
  void hidePetEquipItemSigna();
  void showPetEquipStrengthInfo();
  void showStrengthEffect();
  void showQualityEffect();
  void showIron();

 private:
  void onLoaded() override;
  /// Hears the pets' handlers until the screen leaves the stage.
  void hearPets();
  void InitControl();
  void layOutPage(TitleType page);
  void markSelectedCell();
  void forgetPet(int serverId);
  void clearPetAssistGuide();

  // Page buttons and frame handlers
  void onMenuItemCloseClicked();
  /// Escape on the evolution page's two materials goes back to the chosen pet's route, before it closes the screen.
  bool closePopUp() override;
  void onMenuItemPetPropertyClicked();
  void onMenuItemPetSwallowClicked();
  void onMenuItemCheerPetsClicked();
  void OnMenuItemEatOwnClicked();
  void onMenuItemOpenIntroduceClicked(engine::Node* sender);
  void onMenuItemCloseRuleClicked();

  // Details and skills
  void onMenuItemGoToFightingClicked();
  void onMenuItemShowUpdateSKillClicked(engine::Node* sender);
  void onMenuItemCloseUpdateSkillsClicked();
  void onMenuItemUpdateSkillsClicked();
  void setNoLearnSkillTips(int id);
  void setHasLearnSkillTips(int id);
  void setLearnFinshSkillTips(int id);
  void setSkillTipsDesc(const SkillCfgDef* row, const SkillTisData& tip, bool learning);
  void initSkillTips();
  void onControlStarUpDescClicked(engine::Control* sender, engine::ControlEvent event);
  void onControlStrDescClicked(engine::Control* sender, engine::ControlEvent event);

  // Cheers
  void onMenuItemPetCheersClicked(engine::Node* sender);

  // Swallowing
  void onMenuItemChooseMainPetClicked();
  void onMenuItemChooseBeabsortedPetClicked();
  void onMenuItemGoToSwallowClicked();
  void onMenuItemSwallowlockClicked();
  void hideAbsorted();
  void sortAbsortedsPets();
  void sortBeAbsortedPets();
  /// Moves the pet that the guide's item names to the front.
  void sortabsortedPet();
  static bool cmpBeAbsortPetList(const petListData& one, const petListData& other);
  void sortAbsortedsPets4UpStep();
  void sortBeAbsortedPets4UpStep();
  std::vector<PetMonster*> chosenPets() const;
  void showChooseMainPetHint();

  // Stage-up
  void onMenuItemChooseMainPet4UpStepClicked();
  void onMenuItemChoosePet4UpStepClicked();
  void onMenuItemUpStepClicked();
  void hideBeEatInfo();

  // Growth refine
  void onMenuItemUpdateGrowthClicked();
  void onMenuItemStartUpdateGrowthClicked();
  void clilckUpdateGrowth();

  // Evolution
  void onMenuItemEvolutionClicked();
  void reqEvolutionEvent();
  void deleteCommonDialogEvent();
  void reqServerToEvolution();
  void onMenuItemCheckPetClicked();
  void onMenuItemTargetPetHeadClicked(engine::Node* sender);
  void setEvolutionMaterialTipsShow(int index);
  void createEvolutionScrollView();
  void createMaterialScrollView(PetMonster* pet, const PetEvolutionMaterial* material);
  void showEvolutionMaterialInfor(PetMonster* pet, const PetEvolutionMaterial* material, bool own);
  void setUpAndDownArrowIsShow(int page);
  void setMaterialpAndDownArrowIsShow(int pages, int page);
  void onMenuItemEvolutionCloseClicked();
  void showWhatTheEvolutionPopUpsCover(bool shown);
  std::string detectionEvolutionPetIsAvailable() const;
  void createEvolutionRouteNode(engine::Node& parent, int key);
  void showGraduallyDisappearTreeNode(bool toRight);
  void showGraduallyShowTreeNode(bool fromRight);
  void treeDisappearCallBack(engine::Node* tree);
  void treeShowCallBack(engine::Node* tree);
  void showSingleNodeRoute(engine::Node* sender);
  void onEvolutionUIToNodeRoute(engine::Node* sender);
  void chooseEvolutionPetGuidanceClicked();

  // Pet equipment
  void onMenuItemPetEquipClicked();
  void initPetEquipPostions();
  void createPetEquipBagScrollView();
  void placeEquipBag(bool shown);
  void onMenuItemEquipClicked(engine::Node* sender);
  engine::Point getEquipNodePostion(engine::Point point, int slot) const;
  void onMenuItemPutOnClicked();
  void onMenuItemTakeOffClicked();
  void onMenuItemSortBagClicked();
  void onMenuItemIntensifyClicked();
  void onMenuItemSigleIntensifyClicked();
  void onMenuItemTenIntensifyClicked();
  void showStrengthVolley();
  void showQualityVolley();
  void onMenuItemDecomposeClicked();
  void onMenuItemSureDecomposeClicked();
  void closeDecompose();
  void onMenuItemOneKeyClicked();
  void onMenuItemCheckQuaClicked(engine::Node* sender);
  void onMenuItemSureOneKeyClicked();
  void recvEquipment(int message, int index);

  events::Listening mHeard;
  PetTableView* mPetList = nullptr;
  PetChooseTableView* mPickList = nullptr;
  PetAssistTableView* mAssistList = nullptr;
  PetMonster* mSwallowMainPet = nullptr;
  bool mSwallowListDirty = false;
  bool mGuideMode = false;
  bool mStageUpListDirty = false;
  PetMonster* mStageUpMainPet = nullptr;
  PetMonster* mStageUpEatenPet = nullptr;
  bool mStageUpSent = false;  ///< a stage-up sent, until its answer's effect ends or the page starts afresh
  int mGuideItemId = 0;
  std::vector<petListData> mCandidates;
  TitleType mCurrentPage = kTitleDetails;
  int mCheerPosition = 0;
  PetMonster* mSelectedPet = nullptr;
  bool mDetailsMode = true;
  PetMonster* mDetailsPet = nullptr;
  int mSwallowButtonMode = 0;
  engine::Label* mChooseMainPetHint = nullptr;
  engine::Label* mChooseMainPetHint4UpStep = nullptr;
  engine::Label* mChooseEatenPetHint = nullptr;
  std::array<engine::Sprite*, 6> mAddPetSprites{};
  std::array<engine::Point, 6> mSwallowSlotPositions{};
  bool mLastSwallowPickMain = false;
  bool mLastStageUpPickMain = false;
  engine::ProgressBar* mSwallowExpBar = nullptr;
  engine::ProgressBar* mStageUpExpBar = nullptr;
  engine::ProgressBar* mDetailsStageBar = nullptr;
  engine::ProgressBar* mMainPetStageBar = nullptr;
  std::vector<int> mSkillList;
  int mSkillTipSlot = -1;
  std::vector<engine::Point> mSkillArrowPositions;
  SkillTisData mSkillTip;
  bool mGrowthRefined = false;
  PetMonster* mMaterialPet = nullptr;
  const PetEvolutionNode* mEvolutionNode = nullptr;
  int mSelectedTarget = 0;
  int mTargetCount = 0;
  int mEvolvedPetId = 0;
  engine::ScrollView* mTargetView = nullptr;
  EvolutionTargetContainer* mTargetContainer = nullptr;
  engine::ScrollView* mMaterialView = nullptr;
  EvolutionOtherMaterialContainer* mMaterialContainer = nullptr;
  engine::Node* mTargetArrow = nullptr;
  engine::Node* mPlusSign = nullptr;
  engine::Node* mCurrentTree = nullptr;
  engine::Node* mIncomingTree = nullptr;
  bool mSlideFromSource = false;
  engine::Label* mGuideLabel = nullptr;
  engine::ScrollView* mEquipBagView = nullptr;
  PetBagItemsContainer* mEquipBag = nullptr;
  int mEquipBagPages = 0;
  int mCurrentBagPage = 1;
  std::array<engine::Point, 6> mEquipSlotPositions{};
};
