// The pet screen's frame: opening and closing, the pages, the function checks and the pet list.

#include "features/pet/PetMonsterUI.h"

#include <algorithm>
#include <vector>

#include "common/Poster.h"
#include "config/role/RoleCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/Menu.h"
#include "features/GameManagers.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/pet/PetAssistTableView.h"
#include "features/pet/PetBagItemsContainer.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetEvents.h"
#include "features/pet/PetEvolutionPages.h"
#include "features/pet/PetMarks.h"
#include "features/pet/PetTableView.h"
#include "features/petgear/PetGear.h"
#include "features/quest/Quest.h"
#include "protocol/messages/Pet.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/PageSnap.h"
#include "uilogic/widgets/SetNotice.h"

using namespace engine;

namespace {

// Tags are unique only among the children of one node, so several values repeat: 1800 is the skill
// tip's menu, the rule panel and the screen's close button, and 1900 is both a stage holder and
// the growth panel. Look a node up by its whole path from the panel down, not by the last tag
// alone.
enum Tag {
  kPageBar = 1200,
  kPageButtons = 1210,
  kFirstPageButton = 1211,
  kCaptions = 1230,
  kFirstCaption = 1231,
  kCanCheerMarker = 1222,
  kDetailsPanel = 1300,
  kSwallowPanel = 1400,
  kMainPetInfo = 1500,
  kCheersPanel = 1700,
  kStageUpPanel = 2000,
  kEvolutionPanel = 2100,
  kEquipmentPanel = 2600,
  kSkillTipMenu = 1800,
  kSkillTipButton = 1811,
  kStageHolder = 1900,
  kStageBarPlace = 1911,
  kStageText = 1912,
  kStageCaption = 1920,
  kGrowthPanel = 1900,
  kGrowthMenu = 1904,
  kFirstSkillArrow = 1324,
  kSwallowSlotMarker = 1443,
  kSwallowExpBar = 1507,
  kStageUpMainBox = 1600,
  kStageUpExpBar = 1610,
  kStageUpExpText = 1616,
  kRulePanel = 1800,    ///< under the stage-up page
  kScreenClose = 1800,  ///< at the top of the layout
  kEquipNode = 3100,
};

// These panels are hidden by moving their x far to the right. Their y and visibility stay as they
// are, so showing one means giving it an x on the screen again.
constexpr int kTipPanels[] = {2700, 2800, 2900, 3000};
constexpr float kTipParkingX = 5000;
constexpr int kPageCount = 6;
// Indexed by page number, so the order here must follow the TitleType values. layOutPage places
// the panel whose index equals the page and parks the others.
constexpr int kPagePanels[kPageCount] = {kDetailsPanel, kSwallowPanel,   kCheersPanel,
                                         kStageUpPanel, kEvolutionPanel, kEquipmentPanel};
/// The functions that open the pages from the cheer page on.
constexpr const char* kPageFunctions[] = {"petAssist", "uppetstage", "petevolution", "petEquip"};
// Subtract this from a page number to index kPageFunctions. The details and swallow pages come
// before it and have no function to check, so they are never locked.
constexpr int kFirstLockablePage = kTitleCheers;
constexpr int kOverMaskPriority = -129;
constexpr int kTouchPriority = 1;
constexpr int kTopZ = 100;
constexpr Point kRuleShown{0, -335};

Size window() { return winSize(); }
// Measured from the window's middle and from 88.3% of its height. In a 960 by 640 window the
// default offset gives x = 480 - 438 = 42 and y = 565.12 - 515 = 50.12.
Point listPlace(float xOffset = -438) { return {window().width / 2 + xOffset, window().height * 0.883f - 515}; }
Point panelPlace() { return {window().width / 2, window().height * 0.88f}; }

// Clears the flag at once without waiting for an answer, so a cell redrawn right after the call
// already shows the pet as seen. The caller has to redraw that cell.
void sendUnnew(PetMonster& pet) {
  req_set_pet_unnew request;
  request.petId = pet.getServerInstID();
  Tcp::send(request);
  pet.setIsNewPet(false);
}

// The layout's node only lends its position. The bar becomes a child of parent, so place must be a
// child of the same parent for the coordinates to agree.
ProgressBar* makeBar(std::string_view section, Node& parent, Node& place) {
  ProgressBar* bar = UIMgr::createCProgressTimer(section, place.getPosition(), &parent);
  return bar;
}

}  // namespace

ZORQ_SCREEN(PetMonsterUI, .layout = "PetUI.layout", .depth = 142, .mode = ScreenMode::Full);

// Creates the three lists and ties the layout's callback names to methods. The names must match
// the layout's letter for letter, odd spellings included. The lists join the node tree only later,
// in InitControl.
PetMonsterUI::PetMonsterUI() {
  mPetList = PetTableView::create();
  mPetList->setOwner(this);
  mPickList = PetChooseTableView::create(this);
  mAssistList = PetAssistTableView::create(this);

  on("onMenuItemCloseClicked", &PetMonsterUI::onMenuItemCloseClicked);
  closesPopUps({"onMenuItemCloseUpdateSkillsClicked", "onMenuItemCloseRuleClicked", "onMenuItemCloseDecomposeClicked",
                "onMenuItemCloseOneKeyClicked", "onMenuItemCloseTipsClicked",
                "onMenuItemClosePetEquipIntroducesClicked", "onMenuItemCloseUpdateGrowthClicked", kSetNoticeCloser,
                // the evolution's pop-ups, built in code: a route, a target, the pet just evolved
                "onMenuItemCloseSingNodeRoute", "onMenuItemEvolutionCloseClicked", "onMenuItemCloseCheckPetClicked"});
  on("onMenuItemPetPropertyClicked", &PetMonsterUI::onMenuItemPetPropertyClicked);
  on("onMenuItemPetSwallowClicked", &PetMonsterUI::onMenuItemPetSwallowClicked);
  on("onMenuItemCheerPetsClicked", &PetMonsterUI::onMenuItemCheerPetsClicked);
  on("OnMenuItemEatOwnClicked", &PetMonsterUI::OnMenuItemEatOwnClicked);
  on("onMenuItemPetEvolveClicked", &PetMonsterUI::onMenuItemPetEvolveClicked);
  on("onMenuItemPetEquipClicked", &PetMonsterUI::onMenuItemPetEquipClicked);
  on("onMenuItemPutOnClicked", &PetMonsterUI::onMenuItemPutOnClicked);
  on("onMenuItemTakeOffClicked", &PetMonsterUI::onMenuItemTakeOffClicked);
  on("onMenuItemSortBagClicked", &PetMonsterUI::onMenuItemSortBagClicked);
  on("onMenuItemIntensifyClicked", &PetMonsterUI::onMenuItemIntensifyClicked);
  on("onMenuItemSigleIntensifyClicked", &PetMonsterUI::onMenuItemSigleIntensifyClicked);
  on("onMenuItemTenIntensifyClicked", &PetMonsterUI::onMenuItemTenIntensifyClicked);
  on("onMenuItemStrengthVolleyClicked", &PetMonsterUI::showStrengthVolley);
  on("onMenuItemQualityVolleyClicked", &PetMonsterUI::showQualityVolley);
  on("onMenuItemDecomposeClicked", &PetMonsterUI::onMenuItemDecomposeClicked);
  on("onMenuItemSureDecomposeClicked", &PetMonsterUI::onMenuItemSureDecomposeClicked);
  on("onMenuItemCancelDecomposeClicked", &PetMonsterUI::closeDecompose);
  on("onMenuItemCloseDecomposeClicked", &PetMonsterUI::closeDecompose);
  on("onMenuItemOneKeyClicked", &PetMonsterUI::onMenuItemOneKeyClicked);
  on("onMenuItemCheckQuaClicked", &PetMonsterUI::onMenuItemCheckQuaClicked);
  on("onMenuItemSureOneKeyClicked", &PetMonsterUI::onMenuItemSureOneKeyClicked);
  on("onMenuItemCancelOneKeyClicked", [this] { node(2900).setPositionX(kTipParkingX); });
  on("onMenuItemCloseOneKeyClicked", [this] { node(2900).setPositionX(kTipParkingX); });
  on("onMenuItemOpenPetEquipIntroducesClicked", [this] { node(kEquipNode).setPosition(screenCenter()); });
  on("onMenuItemClosePetEquipIntroducesClicked", [this] { park(node(kEquipNode)); });
  on("onMenuItemCloseTipsClicked", &PetMonsterUI::hideAllTips);
  on("onMenuItemOpenIntroduceClicked", &PetMonsterUI::onMenuItemOpenIntroduceClicked);
  on("onMenuItemCloseRuleClicked", &PetMonsterUI::onMenuItemCloseRuleClicked);

  on("onMenuItemGoToFightingClicked", &PetMonsterUI::onMenuItemGoToFightingClicked);
  on("onMenuItemUpdateSkillsClicked", &PetMonsterUI::onMenuItemUpdateSkillsClicked);
  on("onMenuItemCloseUpdateSkillsClicked", &PetMonsterUI::onMenuItemCloseUpdateSkillsClicked);
  on("onMenuItemPetCheersClicked", &PetMonsterUI::onMenuItemPetCheersClicked);

  on("onMenuItemGoToSwallowClicked", &PetMonsterUI::onMenuItemGoToSwallowClicked);
  on("onMenuItemPetEatingClicked", [] {});  // the layout binds these two; they do nothing here
  on("onMenuItemBeEatedClicked", [] {});
  on("onMenuItemChooseMainPetClicked", &PetMonsterUI::onMenuItemChooseMainPetClicked);
  on("onMenuItemChooseBeabsortedPetClicked", &PetMonsterUI::onMenuItemChooseBeabsortedPetClicked);
  on("onMenuItemSwallowlockClicked", &PetMonsterUI::onMenuItemSwallowlockClicked);

  on("onMenuItemChooseMainPet4UpStepClicked", &PetMonsterUI::onMenuItemChooseMainPet4UpStepClicked);
  on("onMenuItemChoosePet4UpStepClicked", &PetMonsterUI::onMenuItemChoosePet4UpStepClicked);
  on("onMenuItemUpStepClicked", &PetMonsterUI::onMenuItemUpStepClicked);
  on("onControlStarUpDescClicked", &PetMonsterUI::onControlStarUpDescClicked);
  on("onControlStrDescClicked", &PetMonsterUI::onControlStrDescClicked);

  on("onMenuItemUpdateGrowthClicked", &PetMonsterUI::onMenuItemUpdateGrowthClicked);
  on("onMenuItemStartUpdateGrowthClicked", &PetMonsterUI::onMenuItemStartUpdateGrowthClicked);
  on("onMenuItemCloseUpdateGrowthClicked", &PetMonsterUI::closeUpdateGrowthTips);

  takeAllTouches(kTouchPriority);
}

PetMonsterUI::~PetMonsterUI() = default;

void showPetMonsterUI(bool guide, int itemId) {
  uiMgr().show<PetMonsterUI>([&](PetMonsterUI& screen) { screen.setGuide(guide, itemId); });
}

void showPetSwallowing() {
  showPetMonsterUI(false, 0);
  // The screen is looked up again after it is shown, and the page change is skipped if it is not
  // there. The change goes through the page button's own handler, so it clears the same state as a
  // press.
  if (PetMonsterUI* pets = uiMgr().find<PetMonsterUI>()) pets->changePetMonsterTitle(kTitleSwallow);
}

void showPetEvolution() {
  showPetMonsterUI(false, 0);
  // Calls the button's handler directly because changePetMonsterTitle knows only the swallow and
  // cheer pages.
  if (PetMonsterUI* pets = uiMgr().find<PetMonsterUI>()) pets->onMenuItemPetEvolveClicked();
}

std::string petQualityText(int quality) { return PetMonsterUI::getPetQualityStr(quality); }

bool petSkillCanLevelUp(const PetMonster* pet, int slot, const std::vector<int>& list, const SkillCfgDef* row) {
  return PetMonsterUI::detectionSkillCanUpdata(pet, slot, list, row);
}

bool petGoldSuffices(std::int64_t cost) { return PetMonsterUI::needMoneyIsMeet(cost); }

void petStageBadge(engine::Node& parent, const PetMonster* pet, engine::Point position) {
  PetMonsterUI::createOrChangeStarNode(parent, pet, position);
}

bool isPetMonsterUIOpen() { return uiMgr().find<PetMonsterUI>() != nullptr; }

// Every handler captures this screen, so the subscriptions must end before it goes. onEnter starts
// them and onExit clears them.
void PetMonsterUI::hearPets() {
  mHeard.on<PetRefreshed>([this](const PetRefreshed& changed) { refreshPet(changed.pet); });
  mHeard.on<PetAdded>([this](const PetAdded& added) { mPetList->addPet(added.pet); });
  mHeard.on<PetsAdded>([this](const PetsAdded&) { refreshPetListByAddPet(); });
  mHeard.on<PetActivated>([this](const PetActivated& active) { activePet(active.petId); });
  mHeard.on<PetRecalled>([this](const PetRecalled& recalled) { unActivePet(recalled.petId); });
  mHeard.on<PetRemoved>([this](const PetRemoved& removed) { deletePet(removed.petId); });
  mHeard.on<PetMarksChanged>([this](const PetMarksChanged&) {
    refreshCanEvolutionIcon();
    showCanCheerTips(petmarks::checkHasCheers());
  });
  mHeard.on<PetEvolvableChanged>([this](const PetEvolvableChanged&) { refreshCanEvolutionIcon(); });
  mHeard.on<PetSwallowed>([this](const PetSwallowed& swallowed) {
    setSwallowAttributeHide();
    markSwallowListDirty();
    // The pick list and the candidates may still show eaten pets, so both are emptied before those
    // pets are dropped. The kept pet is then fetched anew by its id, and the page is drawn from
    // its state after the meal.
    mPickList->deletAllDatas();
    mCandidates.clear();
    for (const int eaten : swallowed.eatenIds) absortPet(swallowed.petId, eaten);
    setSwallowMainPet(World::mMainRole->getPetByID(swallowed.petId));
    showPetAbsorted();
    if (swallowed.cheering) mAssistList->addDatas();
  });
  mHeard.on<PetSwallowAnswered>([this](const PetSwallowAnswered&) {
    // The lesson moves on with the answer to the swallow request, not with the press of the
    // button.
    if (isGuideMode()) absortedPetStep4();
  });
  mHeard.on<PetMerged>([this](const PetMerged& merged) {
    markStageUpListDirty();
    mPickList->deletAllDatas();
    mCandidates.clear();
    setStageUpMainPet(World::mMainRole->getPetByID(merged.petId));
    showMerge4UpStep();
    for (const int eaten : merged.eatenIds) absortPet(merged.petId, eaten);
    if (merged.cheering) mAssistList->addDatas();
  });
  mHeard.on<PetStarRose>([this](const PetStarRose& rose) { showPetUpStar(rose.stars); });
  mHeard.on<PetCheersArrived>([this](const PetCheersArrived&) { mAssistList->addDatas(); });
  mHeard.on<PetCheerPlaceEmptied>(
      [this](const PetCheerPlaceEmptied& emptied) { mAssistList->updateAssistByIndex(emptied.index); });
  mHeard.on<PetCheerSet>([this](const PetCheerSet& set) {
    mAssistList->updateAssistByIndex(set.index);
    // A pet that starts to cheer changes more than its place: its cell in the pet list is redrawn,
    // and the dot may go out if this was the last open place or the last free pet.
    mPetList->refreshWholeList();
    showCanCheerTips(petmarks::checkHasCheers());
  });
  mHeard.on<PetSkillAnswered>(
      [this](const PetSkillAnswered& answered) { updateSkillsInforByServerBack(answered.petId, answered.skillId); });
  mHeard.on<PetSkillChanceArrived>(
      [this](const PetSkillChanceArrived& chance) { refreshUpdataSkillTips(chance.skillId); });
  mHeard.on<PetGrowthRefined>([this](const PetGrowthRefined& refined) { updateGrowthByServerBack(refined.petId); });
  mHeard.on<PetEvolved>([this](const PetEvolved& evolved) { dealwithEvolutionSuccess(evolved.petId); });
  mHeard.on<PetEvolutionFailed>([this](const PetEvolutionFailed&) { setEvolutionImageState(false); });
  mHeard.on<PetSwallowLockChanged>(
      [this](const PetSwallowLockChanged& lock) { refreshSwallowLockState(lock.petId, lock.locked); });
}

void PetMonsterUI::onLoaded() {
  // Remembers where the layout put each slot marker, before anything moves. Tags run on from 1443,
  // so slot 2 is read from 1445, and the array's size sets how many markers the layout must have.
  for (int slot = 0; slot < std::ssize(mSwallowSlotPositions); ++slot) {
    mSwallowSlotPositions[slot] = node(kSwallowPanel, kSwallowSlotMarker + slot).getPosition();
  }
  initSkillTips();
}

// The order matters: listeners first, then InitControl builds lists and bars, and only then do the
// star, stage and guidance steps run, since they act on what InitControl has laid out. Without a
// guide manager the screen simply opens with no lesson.
void PetMonsterUI::onEnter() {
  PetNews::mCurrent->mPetMergeLevelUp = PetNews::mCurrent->mPetLevelUp = PetNews::mCurrent->mPetStageUp = false;
  UILayer::onEnter();
  hearPets();
  uiMgr().moveTownHud(kParkingPlace);
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->addListener(this);
  InitControl();
  // After InitControl, which ends by laying out the details page, or the swallow page in guide
  // mode, and would otherwise replace what these open.
  if (checkIsDoingUpPetStar()) showUpPetStarUI();
  if (checkIsDoingUpPetStage()) showUpPetStageUI();
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (!guide) return;
  if (guide->mPetEvolutionGuide) startPetEvolutionGuidance();
  if (guide->mPetAssistGuide) guildPetAssistClick();
  if (guide->mPetFightGuide) guildPetFight();
}

// Here and not in the close button, because another full screen closes this one too. The cheering lesson is done when
// a pet stands in the first place: a screen left before that brings it back at its next opening, and the town's
// guidance to the pets with it.
void PetMonsterUI::onExit() {
  // Undoes onEnter: the subscriptions, the poster listener and the parked town HUD. Whatever
  // onEnter comes to register needs its counterpart here.
  mHeard.clear();
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  if (NewGuildMgr* guide = NewGuildMgr::mCurrent) {
    guide->mPetFightGuide = false;
    // Index 0 is the first cheer place. An id of 0 there keeps the lesson pending, while a pet in
    // the place, or having no main role, ends it.
    if (!World::mMainRole || World::mMainRole->getCheerPetByIndex(0) != 0) guide->mPetAssistGuide = false;
  }
  uiMgr().moveTownHud({});
  // Pets may have been seen, evolved or set to cheer in here, so the town's dots are worked out
  // again on the way out.
  if (World::mMainRole) petmarks::refreshTownMarks();
  UILayer::onExit();
}

void PetMonsterUI::onMenuItemCloseClicked() {
  // onEnter clears these flags too, which covers a screen that was closed by another one and not
  // by this button.
  PetNews::mCurrent->mPetMergeLevelUp = PetNews::mCurrent->mPetLevelUp = PetNews::mCurrent->mPetStageUp = false;
  close();
}

void PetMonsterUI::InitControl() {
  // The list's cells are numbered like the role's own pet list, and petCellTouched turns a cell
  // index straight into a pet. So the role's list is sorted before Init builds the cells.
  sortPetListInProTitle();
  addChild(mPetList);
  mPetList->setPetTableCellSzie({210, 480});
  mPetList->Init(listPlace());

  addChild(mAssistList);
  park(*mAssistList);
  addChild(mPickList);
  initPetEquipInfo();
  checkFunctionIsOpen();
  setEvolutionFuntionOpenTips();

  Node& stageHolder = node(kDetailsPanel, kStageHolder);
  mDetailsStageBar = makeBar("PetStarProgress", stageHolder, node(kDetailsPanel, kStageHolder, kStageBarPlace));
  // The bar has just been added beside the layout's own nodes, so the place, caption and text go
  // to depth 1 to be drawn over it.
  for (int tag : {kStageBarPlace, kStageCaption, kStageText}) node(kDetailsPanel, kStageHolder, tag).setDepth(1);
  Node& mainStage = node(kMainPetInfo, kStageHolder);
  mMainPetStageBar = makeBar("PetStarProgress", mainStage, node(kMainPetInfo, kStageHolder, kStageBarPlace));
  node(kMainPetInfo, kStageHolder, kStageBarPlace).setDepth(1);

  // Emptied first, so that a second run leaves three positions and not six.
  mSkillArrowPositions.clear();
  for (int slot = 0; slot < 3; ++slot) {
    Node& arrow = node(kDetailsPanel, kFirstSkillArrow + slot);
    arrow.setDepth(5);
    mSkillArrowPositions.push_back(arrow.getPosition());
  }

  park(*mPickList);
  showDetailOrAbsort(kTitleDetails);

  mSwallowExpBar = makeBar("ExpProgress", node(kMainPetInfo), node(kMainPetInfo, kSwallowExpBar));
  mStageUpExpBar = makeBar("ExpProgress", node(kStageUpPanel, kStageUpMainBox),
                           node(kStageUpPanel, kStageUpMainBox, kStageUpExpBar));
  for (int tag : {1508, 1509, 1510}) node(kMainPetInfo, tag).setDepth(1);
  node(kStageUpPanel, kStageUpMainBox, kStageUpExpText).setDepth(1);
  initStageUpButton();

  // Guide mode replaces the details page with the swallow page. The slots for the pets to be eaten
  // start disabled, so the player has to begin with the main pet.
  if (mGuideMode) {
    showDetailOrAbsort(kTitleSwallow);
    createChooseMainPetEffect();
    setBeabsortedPetIsEnabeled(false);
    absortedPetStep1();
  }
  initCheersPetNode();
  park(*mAssistList);

  menu(kDetailsPanel, kSkillTipMenu, kSkillTipButton).setTouchPriority(kOverMaskPriority);
  menu(kGrowthPanel, kGrowthMenu).setTouchPriority(kOverMaskPriority);
  refreshCanEvolutionIcon();
  showCheersInfor();
}

// Brings the parked list back and hides the screen's close button while it is up. Whoever takes
// the list away must call pickListGone, or the button stays hidden.
void PetMonsterUI::showPickList() {
  mPickList->setPosition({});
  mPickList->setTeamInforViewPoint({window().width / 2 - 400, window().height / 2 - 90});
  if (Node* close = screenClose()) close->setVisible(false);
}

void PetMonsterUI::pickListGone() {
  if (Node* close = screenClose()) close->setVisible(true);
}

Node* PetMonsterUI::screenClose() { return find(kScreenClose); }

// The one way between pages: it first puts away what the last page may have left open, then
// records the new page, then lays it out. The page handlers call it and clear their own data
// around it.
void PetMonsterUI::showDetailOrAbsort(TitleType page) {
  hideCheckEvolutionPetUI();
  hideAllTips();
  park(*mPickList);
  mPickList->parkTable();
  mPickList->adjustChooseTableViewLayout(false, screenCenter());
  if (page != kTitleEvolution) {
    // The timer is stopped before the views are deleted, so it cannot fire for a page that is no
    // longer there.
    unschedule("showMaterialPets");  // the material side of a target page that has gone
    deleteEvolutionScrollView();
    deleteMaterialScrollView();
    deletePointToTargetArrowSpr();
    deleteMaterialTipsArrowSpr();
    deleteEvolutionModelUI();
  }
  // Set before the icon is refreshed and the page laid out, so both work with the new page.
  mCurrentPage = page;
  refreshCanEvolutionIcon();

  // With no pets there is nothing to lay out: the details panel is parked, and neither the page
  // buttons nor the other panels are touched.
  if (World::mMainRole->getPetList().empty()) {
    park(node(kDetailsPanel));
    return;
  }
  for (int other = 0; other < kPageCount; ++other) {
    MenuItem& button = menuItem(kPageBar, kPageButtons, kFirstPageButton + other);
    // The open page's button is disabled, so pressing it again cannot rebuild the page. Hidden
    // buttons belong to locked pages and stay disabled, as checkFunctionIsOpen left them.
    if (button.isVisible()) button.setEnabled(other != page);
  }
  showCanCheerTips(petmarks::checkHasCheers());
  layOutPage(page);
}

// Places one panel and parks the rest, then handles what lives outside the panels: the assist
// list, the equipment bag and the pet list. The pet list is shared by the details, evolution and
// equipment pages, so each of them sets its cell size and place again.
void PetMonsterUI::layOutPage(TitleType page) {
  for (int other = 0; other < kPageCount; ++other) {
    placeOrPark(node(kPagePanels[other]), other == page, panelPlace());
  }
  if (page != kTitleCheers) {
    park(*mAssistList);
    mAssistList->setPetAssistTableViewPos(kParkingPlace);
  }
  placeEquipBag(page == kTitleEquipment);

  switch (page) {
    case kTitleDetails:
      // Must come before the selection below, because setSeletedPet draws the details only while
      // this flag is set.
      mDetailsMode = true;
      if (!mSelectedPet) {
        mPetList->setCellSeleted(0, true);
        setSeletedPet(World::mMainRole->getPetByIndex(0));
      } else {
        // setSeletedPet returns early for the pet already selected, so the panel is redrawn
        // directly.
        setPetDetailsUI(mSelectedPet);
      }
      mPetList->setPosition({});
      mPetList->setPetTableCellSzie({210, 480});
      mPetList->Init(listPlace());
      markSelectedCell();
      break;
    case kTitleSwallow:
      mDetailsMode = false;
      park(*mPetList);
      mSwallowButtonMode = 0;
      createChooseMainPetEffect();
      break;
    case kTitleCheers:
      park(*mPetList);
      mAssistList->setPosition({});
      mAssistList->setPetAssistTableViewPos({window().width / 2 - 420, window().height * 0.883f - 465});
      mPickList->adjustChooseTableViewLayout(true, {window().width / 2 + 300, window().height / 2});
      break;
    case kTitleStageUp:
      mDetailsMode = false;
      park(*mPetList);
      createchooseMainEatOwnPetEffect();
      hideUpStepEffect();
      break;
    case kTitleEvolution:
      mDetailsMode = false;
      mPetList->setPosition({});
      mPetList->setPetTableCellSzie({210, 480});
      mPetList->Init(listPlace());
      break;
    case kTitleEquipment:
      mDetailsMode = false;
      // Overrides the place given by the loop above, a little higher: at a window height of 640 it
      // is 565.12 and not 563.2.
      node(kEquipmentPanel).setPosition({window().width / 2, window().height * 0.883f});
      mPetList->setPosition({});
      mPetList->setPetTableCellSzie({160, 480});
      // The cells are 160 wide here and not 210, and the list starts 17 further left, at -455 and
      // not -438.
      mPetList->Init(listPlace(-455));
      break;
  }
}

// The rebuilt list marks no cell; the selected pet keeps its mark all the same.
void PetMonsterUI::markSelectedCell() {
  if (mSelectedPet) mPetList->setCellSeleted(World::mMainRole->getPetIndexByID(mSelectedPet->getServerInstID()), true);
}

// Runs the page button's own handler, so leftovers of other pages are cleared as with a press. Any
// page but these two is ignored.
void PetMonsterUI::changePetMonsterTitle(TitleType page) {
  if (page == kTitleSwallow) onMenuItemPetSwallowClicked();
  if (page == kTitleCheers) onMenuItemCheerPetsClicked();
}

void PetMonsterUI::clearPetAssistGuide() {
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mPetAssistGuide = false;
}

void PetMonsterUI::onMenuItemPetPropertyClicked() {
  MainRole& role = *World::mMainRole;
  if (role.getPetList().empty()) return;
  mCurrentPage = kTitleDetails;
  // Sorting comes before the cells are reloaded and before index 0 is read, so the pet selected
  // here is the first in the new order: the battle pet, if there is one.
  sortPetListInProTitle();
  mPetList->reloadAllData();
  mSelectedPet = role.getPetByIndex(0);
  mPetList->setCellSeleted(0, true);
  // The selection was set directly and not through setSeletedPet, so the new mark has to be
  // cleared here. showDetailOrAbsort then finds a selected pet and just draws it.
  if (mSelectedPet->getIsNewPet()) {
    sendUnnew(*mSelectedPet);
    mPetList->refreshPet(0);
  }
  showDetailOrAbsort(kTitleDetails);
  clearAllSwallowData();
  setSwallowAttributeHide();
  clearAllSwallowData4UpStep();
  clearAllPetEquipData();
  clearPetAssistGuide();
}

void PetMonsterUI::onMenuItemPetSwallowClicked() {
  // The swallow page keeps its main pet in mSwallowMainPet, apart from the list's selection.
  // Dropping the selection means a later return to the details starts from the first pet.
  mSelectedPet = nullptr;
  showDetailOrAbsort(kTitleSwallow);
  createChooseMainPetEffect();
  setBeabsortedPetIsEnabeled(false);
  clearAllSwallowData4UpStep();
  clearAllPetEquipData();
  clearPetAssistGuide();
}

void PetMonsterUI::OnMenuItemEatOwnClicked() {
  mSelectedPet = nullptr;
  showDetailOrAbsort(kTitleStageUp);
  // Swallowing, stage-up and equipment each gather their own choices. The handler of a page clears
  // what the others gathered, so no half-made choice survives a change of page.
  clearAllSwallowData();
  setSwallowAttributeHide();
  setMainpetInfoHide4UpStep();
  showGoldNode();
  mStageUpMainPet = nullptr;
  clearAllPetEquipData();
  clearPetAssistGuide();
}

// The list

void PetMonsterUI::refreshPet(PetMonster* pet) {
  if (!pet) return;
  mPetList->refreshPet(pet);
  // Pets are compared by server id. The panel is redrawn only for the pet it shows, so news of
  // another pet costs one cell.
  if (mDetailsMode && mSelectedPet && mSelectedPet->getServerInstID() == pet->getServerInstID()) {
    setPetDetailsUI(pet);
  }
  if (mCurrentPage == kTitleEquipment) {
    showPetBattleForce();
    mAssistList->addDatas();
  }
}

void PetMonsterUI::deletePet(int serverId) {
  // The evolution's material pages hold the pets they show: a pet that goes takes the pages with it.
  const bool onPages = mMaterialContainer && mMaterialContainer->holds(serverId);
  forgetPet(serverId);
  mPetList->deletePet(serverId);
  if (onPages) showSelectedPetEvolutionRoute(mSelectedPet);
}

void PetMonsterUI::absortPet(int keptId, int eatenId) {
  // Only the eaten pet is forgotten. When pet 7 eats pet 12, pointers to 12 become null and those
  // to 7 stay.
  forgetPet(eatenId);
  mPetList->absortPet(keptId, eatenId);
}

// The role's list owns its pets, so none that leaves it may stay in the screen's hands.
void PetMonsterUI::forgetPet(int serverId) {
  for (PetMonster** held :
       {&mSelectedPet, &mDetailsPet, &mSwallowMainPet, &mStageUpMainPet, &mStageUpEatenPet, &mMaterialPet}) {
    if (*held && (*held)->getServerInstID() == serverId) *held = nullptr;
  }
  // The candidates hold plain pointers too, so the pet's entries leave with it.
  std::erase_if(mCandidates, [&](const petListData& entry) { return entry.pet->getServerInstID() == serverId; });
}

// The evolution page has an order of its own. On the remaining pages the role's list keeps its
// present order, and the cells are only reloaded.
void PetMonsterUI::refreshPetListByAddPet() {
  if (mCurrentPage == kTitleDetails || mCurrentPage == kTitleEquipment) sortPetListInProTitle();
  if (mCurrentPage == kTitleEvolution) sortPetListInPetEvolutionTitle();
  mPetList->reloadAllData();
}

void PetMonsterUI::setSeletedPet(PetMonster* pet) {
  if (!pet) return;
  // Selecting the same pet again does nothing, so this method cannot be used to force a redraw.
  if (mSelectedPet && mSelectedPet->getServerInstID() == pet->getServerInstID()) return;
  if (mDetailsMode) {
    setPetDetailsUI(pet);
    if (pet->getIsNewPet()) {
      sendUnnew(*pet);
      // The cell is found by id, since the caller passes a pet and not its index.
      mPetList->refreshPet(World::mMainRole->getPetIndexByID(pet->getServerInstID()));
    }
  }
  mSelectedPet = pet;
}

// The index is a place in the role's pet list, valid as long as the cells were reloaded after the
// last sort. An index without a pet leaves the selection as it was.
void PetMonsterUI::petCellTouched(int index) {
  PetMonster* pet = World::mMainRole->getPetByIndex(index);
  if (!pet) return;
  mPetList->setNoCellSelectd();
  mPetList->setCellSeleted(index, true);
  setSeletedPet(pet);
  hideCheckEvolutionPetUI();
  if (mCurrentPage == kTitleEvolution) showSelectedPetEvolutionRoute(pet);
  if (mCurrentPage == kTitleEquipment) {
    showPetInfo(pet);
    // The gear is asked for only while the pet lacks it, so touching the cell again later sends
    // nothing. The lines below draw at once with whatever is known by then.
    if (!pet->getIsHasReqPetEquipInfo()) PetSystemMgr::mCurrent->reqPetEquip(pet->getServerInstID());
    firstLoadPetEquip();
    showStrengthEffect();
    showQualityEffect();
    hideAllTips();
  }
}

// Sorts the role's own list by emptying it and adding the pets back in order. Every index taken
// before this call is stale after it, so callers must rebuild or reload the cells.
void PetMonsterUI::sortPetListInProTitle() {
  MainRole& role = *World::mMainRole;
  MainRole::PetList sorted = role.getPetList();  // holds the pets while the role's list is empty
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& one, const auto& other) { return petmarks::comesFirstInList(one, other); });
  role.clearPetList();
  for (PetMonster* pet : sorted) role.addPet(pet);
}

// What opens the pages

bool PetMonsterUI::functionIsOpen(const std::string& name) { return petmarks::functionIsOpen(name); }

// Locks pages but never unlocks them: a function that opens while the screen is up shows its
// button at the next opening. For page 5 it checks kPageFunctions[3], "petEquip", and hides button
// 1216 and caption 1236.
void PetMonsterUI::checkFunctionIsOpen() {
  for (int page = kFirstLockablePage; page < kPageCount; ++page) {
    if (functionIsOpen(kPageFunctions[page - kFirstLockablePage])) continue;
    MenuItem& button = menuItem(kPageBar, kPageButtons, kFirstPageButton + page);
    button.setVisible(false);
    // Hiding alone is not the whole lock: showDetailOrAbsort skips buttons that are not visible,
    // so this disabled state lasts.
    button.setEnabled(false);
    node(kPageBar, kCaptions, kFirstCaption + page).setVisible(false);
  }
}

void PetMonsterUI::hideAllTips() {
  for (int tag : kTipPanels) {
    // Uses find and not node, as a panel may be absent from the layout. The marks on bag and worn
    // items go with the tips.
    if (Node* tip = find(tag)) tip->setPositionX(kTipParkingX);
  }
  if (mEquipBag) mEquipBag->hidePetBagItemSigna();
  hidePetEquipItemSigna();
}

// Nodes added later would otherwise cover the tips, so the tips and the equipment introduction are
// lifted to the top depth again.
void PetMonsterUI::reorderAllChild() {
  for (int tag : kTipPanels) {
    if (Node* tip = find(tag)) tip->setDepth(kTopZ);
  }
  if (Node* equipment = find(kEquipNode)) equipment->setDepth(kTopZ);
}

// Only the message and the index are passed on, to the equipment page. The point and the last
// number are dropped.
void PetMonsterUI::recv(int message, int index, Point, int) { recvEquipment(message, index); }

// The rule panel of the stage-up page

void PetMonsterUI::onMenuItemOpenIntroduceClicked(Node* sender) {
  node(kStageUpPanel, kRulePanel).setPosition(kRuleShown);
  // The pet pictures lie under the rule panel, so they stop taking presses while it is open.
  setMainEatPetImageIsEnabled(false);
  if (mStageUpMainPet) setBeEatPetImageIsEnabled(false);
  if (sender) {
    // An action may be stopped halfway through a fade, so full opacity is set by hand.
    sender->stopAllActions();
    sender->setOpacity(255);
  }
}

void PetMonsterUI::onMenuItemCloseRuleClicked() {
  park(node(kStageUpPanel, kRulePanel));
  setMainEatPetImageIsEnabled(true);
  setBeEatPetImageIsEnabled(true);
}

// Touches

bool PetMonsterUI::onTouchBegan(const Touch& touch) { return containsWorldPoint(touch.location); }

void PetMonsterUI::onTouchEnded(const Touch&) {
  if (mEquipBagView && !isParked(*mEquipBagView)) {
    // adjustScrollView settles the bag on the nearest page and reports it counted from 0, while
    // the page mark counts from 1: page 0 moves the mark to 1.
    int page = 0;
    PageSnap::adjustScrollView(mEquipBagView, mEquipBagPages, &page);
    setscrollSpritePostion(page + 1);
  }
  // Any finished touch on the screen dismisses the tips, whether or not the bag was open.
  hideAllTips();
}

// A cancelled touch is treated as an ended one, so the bag does not stay stuck between two pages.
void PetMonsterUI::onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
