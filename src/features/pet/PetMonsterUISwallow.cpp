// The swallow page: a main pet eats up to six others, with a preview first and an effect after.

#include <algorithm>
#include <tuple>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/MenuItem.h"
#include "features/pet/Pet.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetGrowthRules.h"
#include "features/pet/PetMarks.h"
#include "features/pet/PetMonsterUI.h"
#include "protocol/messages/Pet.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

// Leads a swallow from the choice of a main pet and the pets to eat, through a preview and
// possible warnings, to the request and the refresh after its effect. mCandidates holds either
// main pets or pets to be eaten, as mLastSwallowPickMain records, and its chosen marks are the one
// source for the request. The main pet must come first, since the eaten list, the cost and the
// preview are worked out from it. In guide mode, numbered arrows lead through the same steps, and
// the warnings are skipped.
enum Tag {
  kPageBar = 1200,
  kPageButtons = 1210,
  kFirstPageButton = 1211,
  kPanel = 1400,
  kMainSlotMenu = 1410,
  kMainSlot = 1411,
  kEatenMenu = 1420,
  kFirstEatenSlot = 1421,
  kSwallowMenu = 1430,
  kSwallowButton = 1431,
  kCostCaption = 1441,
  kCost = 1442,
  kCostIcon = 1449,
  kSlotMarker = 1443,
  kModel = 15000,
  kHeadroom = 16000,
  kInfo = 1500,
  kInfoName = 1506,
  kInfoLevel = 1509,
  kInfoExp = 1510,
  kStageHolder = 1900,
  kStageText = 1912,
  kPreview = 1600,
  kPreviewExp = 1601,
  kPreviewChance = 1602,
  kPreviewPoints = 1603,
  kCloseMenu = 1800,
  kCloseButton = 1801,
  kStep1Arrow = 98000,
  kStep2Arrow = 99000,
  kStep3Arrow = 100000,
  kStep4Arrow = 100001,
  // A slot's display carries this number times its slot, counted from 1: slot 3 is 3000 and slot 6
  // is 6000.
  kFirstSlotDisplay = 1000,
};

enum TextId {
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextChooseMain = 12604,
  kTextGuideMain = 12607,
  kTextGuideEaten = 12609,
  kTextAskTitle = 12610,
  kTextNoGold = 12626,
  kTextNoHeadroom = 12627,
  kTextAttributesFull = 12628,
  kTextBothWasted = 12629,
  kTextGuideSwallow = 12633,
  kTextGuideClose = 12634,
  kTextSwallowed = 40504,
  kTextHeadroom = 66156,
  kTextNothingToEat = 12641,
};

constexpr int kSlots = 6;
constexpr float kHintFontSize = 30;
constexpr Color kHintColour{255, 146, 0};
constexpr Point kHintPlace{130, -100};  // above the frame of the six slots, clear of their top row
constexpr Point kAddPetOffset{65, -50};
// How long showPetAbsorted lets the effect play before hideAbsorted refreshes the page.
constexpr float kEffectSeconds = 1.35f;
constexpr int kMaxStarLevel = 101;
constexpr int kHighestFreeQuality = 3;
constexpr float kSlotNameWidth = 170;  // the slots stand 180 apart

// Earlier actions are stopped first so that fades do not pile up. The time is for one direction:
// 1.5 makes a cycle of three seconds.
void fadeForever(Node& node, float seconds) {
  node.stopAllActions();
  node.runAction(act::forever(act::sequence({act::fadeOut(seconds), act::fadeIn(seconds)})));
}

// Decides whether the label with the extra levels is used on this page; showing and hiding it both
// ask here.
bool extraLevelsShown() { return GameFunctionCfg::functionData.leveldifference == FunctionType::ExtLvAdd; }

/// On the screen itself, which lies at the origin, over the target wherever that sits.
void guideArrow(Node& screen, const Node& target, int textId, int side, Point offset, int tag) {
  auto* arrow = NewPromptUI::create();
  // The tag is how the steps find their arrow again, to remove it or to avoid adding a second one.
  arrow->setTag(tag);
  arrow->showNewConfirmDialog(localText(textId), side, &screen, target.getWorldPosition(), offset);
}

}  // namespace

// The candidates

bool PetMonsterUI::initChoosePetViewDatas(bool main) {
  // The same kind of pick keeps the list and its chosen marks; a change of kind or a dirty list
  // starts over with nothing chosen. The flag is updated by the callers after this comparison.
  if (main != mLastSwallowPickMain || mSwallowListDirty) {
    mCandidates.clear();
    if (main) {
      sortAbsortedsPets();
    } else {
      sortBeAbsortedPets();
    }
  }
  mSwallowListDirty = false;
  // A pick list with no pet in it would only wait for its close button.
  if (!main && mCandidates.empty()) {
    failTip(kTextNothingToEat);
    return false;
  }
  mPickList->addDatas();
  // Away from the swallow page the rows are refreshed but the list is not opened, and the result
  // is still true.
  if (mCurrentPage != kTitleSwallow) return true;
  showPickList();
  return true;
}

/// The busy pets first, then the others, each group in the order of the list.
void PetMonsterUI::sortAbsortedsPets() {
  // Busy pets go straight into mCandidates and the others wait here to be appended, so mCandidates
  // must be empty on entry. The stage-up page uses this order too.
  std::vector<petListData> others;
  for (PetMonster* pet : World::mMainRole->getPetList()) {
    (petmarks::isBusy(*pet) ? mCandidates : others).push_back({pet, false});
  }
  mCandidates.insert(mCandidates.end(), others.begin(), others.end());
}

// Compares quality, then template, then battle force, lowest first. Quality 2 with force 900 comes
// before quality 3 with force 100, and pets of one template stand together.
bool PetMonsterUI::cmpBeAbsortPetList(const petListData& one, const petListData& other) {
  const auto keys = [](const PetMonster* pet) {
    return std::make_tuple(pet->mQuality, pet->mPetTpltID, pet->getBattleForce());
  };
  return keys(one.pet) < keys(other.pet);
}

// The main pet cannot eat itself, and busy or blacklisted pets are left out. The stable sort keeps
// the role's order for pets with equal keys.
void PetMonsterUI::sortBeAbsortedPets() {
  const std::vector<int>& blacklist = SeparateValues::mPetSwallowBlacklist;
  for (PetMonster* pet : World::mMainRole->getPetList()) {
    if (pet == mSwallowMainPet || petmarks::isBusy(*pet)) continue;
    if (std::find(blacklist.begin(), blacklist.end(), pet->mPetTpltID) != blacklist.end()) continue;
    mCandidates.push_back({pet, false});
  }
  std::stable_sort(mCandidates.begin(), mCandidates.end(), cmpBeAbsortPetList);
  // Comes after the sort, which would otherwise move the guide's pet away from the front.
  if (mGuideMode) sortabsortedPet();
}

void PetMonsterUI::sortabsortedPet() {
  const ItemCfgDef* item = ItemCfg::getCfg(mGuideItemId);
  const int wanted = item ? item->ReadInt("pet_id") : 0;
  const auto found = std::find_if(mCandidates.begin(), mCandidates.end(),
                                  [&](const petListData& entry) { return entry.pet->mPetTpltID == wanted; });
  // Brings the first match to the front and keeps the others in order: A, B, C, D with C wanted
  // becomes C, A, B, D. Without a match nothing moves.
  if (found != mCandidates.end()) std::rotate(mCandidates.begin(), found, found + 1);
}

// True when no pet exceeds the main pet's quality or kHighestFreeQuality. With a main pet of
// quality 4, another of quality 4 already gives false because it is above 3. An empty list gives
// true, and a missing main pet counts as quality 0.
bool PetMonsterUI::BeabsortedPetQuaiSHightMainPet(const std::vector<PetMonster*>& eaten) const {
  const int mainQuality = mSwallowMainPet ? mSwallowMainPet->mQuality : 0;
  return std::all_of(eaten.begin(), eaten.end(), [&](const PetMonster* pet) {
    return pet->mQuality <= mainQuality && pet->mQuality <= kHighestFreeQuality;
  });
}

// Means the pets to be eaten only while mCandidates holds that kind of list;
// onMenuItemGoToSwallowClicked checks this before it asks.
std::vector<PetMonster*> PetMonsterUI::chosenPets() const {
  std::vector<PetMonster*> chosen;
  for (const petListData& entry : mCandidates) {
    if (entry.chosen) chosen.push_back(entry.pet);
  }
  return chosen;
}

// Choosing

void PetMonsterUI::onMenuItemChooseMainPetClicked() {
  if (mChooseMainPetHint) mChooseMainPetHint->setVisible(false);
  initChoosePetViewDatas(true);
  mPickList->setIsChooseMainPetView(true);
  mLastSwallowPickMain = true;
  // The preview and the slots describe pets eaten by the former main pet, so they are cleared as a
  // new main pet is being chosen.
  setSwallowAttributeHide();
  removeSlotDisplays();
  for (Sprite* sprite : mAddPetSprites) {
    if (sprite) sprite->setVisible(false);
  }
  if (mGuideMode) removeChildByTag(kStep1Arrow);
}

void PetMonsterUI::onMenuItemChooseBeabsortedPetClicked() {
  const bool shown = initChoosePetViewDatas(false);
  mLastSwallowPickMain = false;  // the candidates are the pets to be eaten, shown or not
  // With nothing to eat no list opens, so the guide's arrow stays for another try.
  if (!shown) return;
  mPickList->setIsChooseMainPetView(false);
  if (mGuideMode) removeChildByTag(kStep2Arrow);
}

void PetMonsterUI::setMainPetImageIsEnabled(bool enabled) {
  menuItem(kPanel, kMainSlotMenu, kMainSlot).setEnabled(enabled);
}

void PetMonsterUI::setBeabsortedPetIsEnabeled(bool enabled) {
  for (int slot = 0; slot < kSlots; ++slot) menuItem(kPanel, kEatenMenu, kFirstEatenSlot + slot).setEnabled(enabled);
}

// Creates the hint once and reuses it. The eaten slots are disabled with it, because candidates
// and cost need a main pet.
void PetMonsterUI::showChooseMainPetHint() {
  if (!mChooseMainPetHint) {
    mChooseMainPetHint = &addLabel(node(kPanel), localText(kTextChooseMain), kHintFontSize, kHintPlace, kHintColour);
    fadeForever(*mChooseMainPetHint, 1);
  }
  mChooseMainPetHint->setVisible(true);
  setBeabsortedPetIsEnabeled(false);
}

void PetMonsterUI::createChooseMainPetEffect() {
  if (!mSwallowMainPet) showChooseMainPetHint();
}

// Creates the six markers on first use. With true, a slot that has a pet display hides its marker;
// with false all six are shown, which suits slots that have just been emptied.
void PetMonsterUI::showAddPetSprites(bool onEmptySlots) {
  for (int slot = 0; slot < kSlots; ++slot) {
    Sprite*& sprite = mAddPetSprites[slot];
    if (!sprite) {
      const Point place = mSwallowSlotPositions[slot];
      sprite = &addSprite(node(kPanel), "PetUI_AddPet.png", {place.x + kAddPetOffset.x, place.y + kAddPetOffset.y});
      fadeForever(*sprite, 1.5f);
    }
    // The loop counts from 0 but the display tags from 1, hence slot + 1.
    const bool filled = onEmptySlots && node(kPanel).getChildByTag(kFirstSlotDisplay * (slot + 1));
    sprite->setVisible(!filled);
  }
}

void PetMonsterUI::removeSlotDisplays() {
  for (int slot = 1; slot <= kSlots; ++slot) node(kPanel).removeChildByTag(kFirstSlotDisplay * slot);
}

// Slots count from 1 here, so slot 1 takes position 0, and numbers outside 1 to 6 are ignored. An
// earlier display in the slot is removed first, so that a new choice replaces it.
void PetMonsterUI::createBeabsortedPet(PetMonster* pet, int slot) {
  if (!pet || slot < 1 || slot > kSlots) return;
  Node& panel = node(kPanel);
  panel.removeChildByTag(kFirstSlotDisplay * slot);
  Node& display = addNode(panel, mSwallowSlotPositions[slot - 1], kFirstSlotDisplay * slot);
  addSprite(display, petcard::frameOf(*pet)).setScale(0.8f);
  addSprite(display, petcard::headOf(*pet));
  addSprite(display, "MainUI_PlayerFrame_Level.png", {46, -25});
  outline(addLabel(display, Utils::makeStr("%d", pet->getLvl()), 22, {46, -25}));
  addLabel(display, pet->getName(), 22, {0, -60}, petcard::colourOf(*pet)).setMaxWidth(kSlotNameWidth);
  addSprite(display, "PetUI_attriBG.png", {63, 20});
  outline(addLabel(display, Utils::makeStr("%d", pet->getAdditionalValue()), 22, {63, 20}));
  createOrChangeStarNode(display, pet, {-65, 55});
}

// The main pet

void PetMonsterUI::setMainPetInfor(PetMonster* pet) {
  if (!pet) return;
  Node& info = node(kInfo);
  info.setPosition({winSize().width / 2, winSize().height * 0.883f});
  if (pet->getStarlvl() >= kMaxStarLevel || pet->getStagelvl() > PetCfg::getMaxStageLvl(pet->mQuality - 1)) return;
  // The bar shows progress within a group of ten stages: stage 27 gives 70%, and stage 30 starts
  // again at 0.
  if (mMainPetStageBar) mMainPetStageBar->setPercentage(pet->getStagelvl() % 10 / 10.0f * 100);
  Label& stage = label(kInfo, kStageHolder, kStageText);
  stage.setString(Utils::makeStr("%d", pet->getStagelvl()));
  stage.setDepth(10);
  outline(stage);
  const Color colour = petcard::colourOf(*pet);
  Label& name = label(kInfo, kInfoName);
  name.setString(pet->getName());
  name.setColor(colour);
  Label& level = label(kInfo, kInfoLevel);
  level.setString(Utils::makeStr("%d", pet->getLvl()));
  level.setColor(colour);
  if (mSwallowExpBar) {
    // 300 of 1200 experience gives 25%. A maximum of 0 gives an empty bar instead of a division by
    // zero.
    mSwallowExpBar->setPercentage(pet->getMaxExp() > 0 ? 100.0f * pet->getExp() / pet->getMaxExp() : 0);
  }
  label(kInfo, kInfoExp)
      .setString(Utils::makeStr("%s/%s", UIMgr::setShowNum(pet->getExp()), UIMgr::setShowNum(pet->getMaxExp())));
  if (!extraLevelsShown()) return;
  Label& headroom = label(kPanel, kHeadroom);
  headroom.setVisible(true);
  // The configured extra levels plus the pet's own bonus; a pet without a configuration adds 0 for
  // the first part.
  headroom.setString(localText(kTextHeadroom, (pet->mPetCfg ? pet->mPetCfg->getExtlvl() : 0) + pet->getExtlvladd()));
}

void PetMonsterUI::setMainPetInforNodeHide() {
  park(node(kInfo));
  if (extraLevelsShown()) node(kPanel, kHeadroom).setVisible(false);
}

void PetMonsterUI::isShowMainPetModel(bool show, const PetMonster* pet) {
  Node& holder = node(kPanel, kModel);
  // Emptied before the check, so the same call clears the holder when there is no pet to show and
  // replaces the model when there is.
  holder.removeAllChildren();
  if (!show || !pet) return;
  showPetModel(pet, holder);
  holder.setScaleX(-1);
}

// The preview and the request

void PetMonsterUI::showSwallowAttribute(const std::vector<PetMonster*>& eaten) {
  if (!mSwallowMainPet) return;
  int experience = 0;
  for (const PetMonster* pet : eaten) experience += pet->getBeAbsortedExp();
  node(kPreview).setPosition({winSize().width / 2, winSize().height * 0.883f});
  label(kPreview, kPreviewExp).setString(Utils::makeStr("%d", experience));
  const float chance = petrules::calculateUpStarProbability(*mSwallowMainPet, eaten);
  // The chance is a fraction: 0.125 is shown as 12.5%.
  label(kPreview, kPreviewChance).setString(Utils::makeStr("%0.1f", static_cast<double>(chance * 100)) + "%");
  // The points gained may be a range. Equal ends are written as one number, such as 4, and
  // different ones as 3~5.
  const petrules::AttributeGain gain = petrules::calculateAddtionAttri(*mSwallowMainPet, eaten);
  label(kPreview, kPreviewPoints)
      .setString(gain.least == gain.most ? Utils::makeStr("%d", gain.least)
                                         : Utils::makeStr("%d~%d", gain.least, gain.most));
  MenuItem& button = menuItem(kPanel, kSwallowMenu, kSwallowButton);
  button.setVisible(true);
  // Undoes the disabling done by setSwallowAttributeHide and by a tap on the button, so a new
  // preview is what makes the button usable again.
  button.setEnabled(true);
  for (int tag : {kCostIcon, kCost, kCostCaption}) node(kPanel, tag).setVisible(true);
  label(kPanel, kCost).setString(UIMgr::setShowNum(showBeabsortedsData(std::ssize(eaten))));
}

// The cost depends on the main pet and on how many are eaten, not on which ones. The label and the
// gold check both use it, so the player is asked for the amount shown.
std::int64_t PetMonsterUI::showBeabsortedsData(int count) const {
  return mSwallowMainPet ? petrules::swallowCost(*mSwallowMainPet, count) : 0;
}

void PetMonsterUI::setSwallowAttributeHide() {
  park(node(kPreview));
  MenuItem& button = menuItem(kPanel, kSwallowMenu, kSwallowButton);
  // The cost labels are shown and hidden together with the button, so a hidden button means there
  // is nothing more to hide.
  if (!button.isVisible()) return;
  button.setVisible(false);
  button.setEnabled(false);
  for (int tag : {kCostIcon, kCost, kCostCaption}) node(kPanel, tag).setVisible(false);
}

// Returns the page to its state before a main pet was chosen. With mLastSwallowPickMain at false,
// the next main pick refills mCandidates, which the stage-up page may have used in between.
void PetMonsterUI::clearAllSwallowData() {
  if (mChooseMainPetHint) mChooseMainPetHint->setVisible(false);
  mLastSwallowPickMain = false;
  removeSlotDisplays();
  for (Sprite* sprite : mAddPetSprites) {
    if (sprite) sprite->setVisible(false);
  }
  setMainPetInforNodeHide();
  isShowMainPetModel(false, nullptr);
  mSwallowMainPet = nullptr;
}

void PetMonsterUI::onMenuItemGoToSwallowClicked() {
  // Disabled before the checks, so a second tap cannot send the request twice.
  menuItem(kPanel, kSwallowMenu, kSwallowButton).setEnabled(false);
  if (mGuideMode) removeChildByTag(kStep3Arrow);
  // After a main pick the chosen marks belong to main pets, and sending them as pets to be eaten
  // would be wrong.
  if (mLastSwallowPickMain || !mSwallowMainPet) return;
  const std::vector<PetMonster*> eaten = chosenPets();
  if (eaten.empty()) return;
  if (!needMoneyIsMeet(showBeabsortedsData(std::ssize(eaten)))) {
    failTip(kTextNoGold);
    // Without enough gold the guide cannot go on, so it moves to its last step, which points at
    // the close button and enables it.
    if (mGuideMode) absortedPetStep4();
    return;
  }
  // The guide goes straight to the request, without a dialog its arrows do not cover.
  if (mGuideMode) return reqAbsorbPet();
  const bool headroom = petrules::calculateAbsortLvl(*mSwallowMainPet, eaten, World::mMainRole->getLvl());
  const bool full = petrules::checkAbsortedPetAttriIsGetMax(*mSwallowMainPet, eaten);
  if (headroom && !full) return reqAbsorbPet();
  // The warning names what would be lost: no room for levels, attributes already full, or both.
  // With room and attributes not full the request has already gone out above.
  const int warning = !headroom ? (full ? kTextBothWasted : kTextNoHeadroom) : kTextAttributesFull;
  // Captures nothing and looks the screen up again, because it may have been closed while the
  // dialog was open; in that case nothing is sent.
  const auto swallowAnyway = [] {
    uiMgr().closeCommonDialog();
    if (PetMonsterUI* screen = uiMgr().find<PetMonsterUI>()) screen->reqAbsorbPet();
  };
  uiMgr().showCommonDialog(localText(kTextAskTitle), localText(warning), swallowAnyway,
                           &CommonDialogPerform::cancelAddEnergy, localText(kTextOk), localText(kTextCancel));
}

void PetMonsterUI::reqAbsorbPet() {
  if (!mSwallowMainPet) return;
  // Reset before sending, because hideAbsorted shows the success tip while this is still false.
  PetNews::mCurrent->mPetAbsorbDone = false;
  req_absorb_pet request;
  request.petId = mSwallowMainPet->getServerInstID();
  // The marks are read afresh here, since this can run later from the warning dialog.
  for (const PetMonster* pet : chosenPets()) request.eatenPetIds.push_back(pet->getServerInstID());
  Tcp::send(request);
}

// After the answer

void PetMonsterUI::showPetAbsorted() {
  petcard::playOnce(node(kPanel), SeparateResIDs::sPet_eating_everytime, {0, -140});
  scheduleOnce(&PetMonsterUI::hideAbsorted, kEffectSeconds);
}

void PetMonsterUI::hideAbsorted() {
  // If the player has changed page during the effect, the swallow page is not refreshed.
  if (mCurrentPage != kTitleSwallow) return;
  setMainPetInfor(mSwallowMainPet);
  removeSlotDisplays();
  // The slots are empty by now, so markers are asked for on all of them.
  showAddPetSprites(false);
  if (!PetNews::mCurrent->mPetAbsorbDone) successTip(kTextSwallowed);
  if (PetNews::mCurrent->mPetStageUp) showPetUpStar(0);
  if (PetNews::mCurrent->mPetLevelUp) showPetUpLevel();
  // Cleared after use, so that the next swallow does not repeat these effects.
  PetNews::mCurrent->mPetStageUp = PetNews::mCurrent->mPetLevelUp = false;
}

void PetMonsterUI::showPetUpStar(int /*stars*/) {
  petcard::playOnce(node(kInfo), SeparateResIDs::sUseItem, {-96, -301.8f});
}

void PetMonsterUI::showPetUpLevel() { petcard::playOnce(node(kInfo), SeparateResIDs::sUseItem, {-113.4f, -337}); }

// The pet is fetched again by its id and redrawn from its own state, so the lock value passed in
// is not needed.
void PetMonsterUI::refreshSwallowLockState(int petId, bool /*locked*/) {
  refreshPet(World::mMainRole->getPetByID(petId));
}

// The request names the pet but not the wanted state; the screen changes through
// refreshSwallowLockState.
void PetMonsterUI::onMenuItemSwallowlockClicked() {
  if (!mSelectedPet) return;
  req_set_petswallowlock request;
  request.petId = mSelectedPet->getServerInstID();
  Tcp::send(request);
}

// The guide of a first swallow

void PetMonsterUI::absortedPetStep1() {
  guideArrow(*this, node(kPanel, kMainSlotMenu, kMainSlot), kTextGuideMain, NewPromptUI::kLeft, {-130, 10},
             kStep1Arrow);
  // The five page buttons, 1211 to 1215, and the close button are disabled so that the player
  // stays with the guide. absortedPetStep4 enables the close button again.
  for (int page = 0; page < 5; ++page) menuItem(kPageBar, kPageButtons, kFirstPageButton + page).setEnabled(false);
  menuItem(kCloseMenu, kCloseButton).setEnabled(false);
}

void PetMonsterUI::absortedPetStep2() {
  // An arrow still on the screen is kept, so reaching this step again does not add a second one.
  if (getChildByTag(kStep2Arrow)) return;
  guideArrow(*this, node(kPanel, kSlotMarker), kTextGuideEaten, NewPromptUI::kRight, {90, 10}, kStep2Arrow);
}

void PetMonsterUI::absortedPetStep3() {
  if (getChildByTag(kStep3Arrow)) return;
  guideArrow(*this, node(kPanel, kSwallowMenu, kSwallowButton), kTextGuideSwallow, NewPromptUI::kLeft, {-90, 0},
             kStep3Arrow);
}

void PetMonsterUI::absortedPetStep4() {
  guideArrow(*this, node(kCloseMenu, kCloseButton), kTextGuideClose, NewPromptUI::kLeft, {-30, 10}, kStep4Arrow);
  menuItem(kCloseMenu, kCloseButton).setEnabled(true);
}
