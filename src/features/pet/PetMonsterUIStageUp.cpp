// The stage-up page: a main pet eats one pet of its kind and rises in merge level; and the two tips of the details
// page about stages.

#include <algorithm>
#include <array>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetMergeCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "features/pet/Pet.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetGrowthRules.h"
#include "features/pet/PetMarks.h"
#include "features/pet/PetMonsterUI.h"
#include "features/quest/Quest.h"
#include "protocol/messages/Pet.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Runs a merge from the choice of a main pet and a pet to feed it, through a preview of the gains,
// to the request and the refresh after its effect. Both pick lists fill the shared mCandidates,
// and mLastStageUpPickMain remembers which kind it holds, so it is rebuilt when the kind changes
// or the list is dirty. The request is read from the chosen marks in mCandidates, so the eaten
// candidates must still be there when it is sent. The up button is enabled by the preview and
// greyed again by the request. The two tips work apart from this and read mSelectedPet.
enum Tag {
  kPanel = 2000,
  kMainBox = 1600,
  kMainName = 1611,
  kMainLevel = 1612,
  kMergeLevel = 1609,
  kExpPlace = 1610,
  kExpText = 1616,
  kMainModel = 1000,
  kMainSlotBox = 1900,
  kMainSlot = 1601,
  // Tags need to differ only among the children of one parent. kCaps and kEatenBox are both 1700,
  // but the first is looked up under kMainBox and the second directly under kPanel; the repeated
  // 1000, 1702 and 1703 are kept apart in the same way.
  kCaps = 1700,
  kGrowthCap = 1701,
  kGrowthGain = 1702,
  kLevelCaption = 1713,
  kLevelCap = 1703,
  kLevelGain = 1704,
  kEatenBox = 1700,
  kEatenName = 1702,
  kEatenLevel = 1703,
  kEatenModel = 1000,
  kEatenSlotBox = 1701,
  kEatenSlot = 1000,
  kUpMenu = 1100,
  kUpButton = 1101,
  kCostCaption = 1201,
  kCost = 1202,
  kCostIcon = 1103,
  kMoney = 1500,
  kIngots = 1801,
  kGold = 1802,
  // The details page's tips
  kDetails = 1300,
  kStageTip = 6000,
  kAdditionalTip = 7000,
};

/// The ratio and its gain of each base attribute, in the caps box.
constexpr int kRatioTags[] = {1705, 1707, 1709, 1711};
// Entry k belongs to the same attribute as entry k of kRatioTags and element k of the array from
// ratiosOf, so the three orders must change together.
constexpr int kRatioGainTags[] = {1706, 1708, 1710, 1712};

enum TextId {
  kTextChooseMain = 12604,
  kTextNoGold = 12630,
  kTextNextStage = 12631,
  kTextHighestStage = 12632,
  kTextMerged = 66143,
  kTextExtraLevels = 66148,
  kTextMaxLevel = 66149,
  kTextMergeLevel = 66157,
  kTextChooseEaten = 68200,
  kTextNothingOfItsKind = 12636,
};

constexpr Color kHintColour{255, 146, 0};
// The wait between the start of the merge effect and hideBeEatInfo, which refreshes the page.
constexpr float kEffectSeconds = 1.35f;
constexpr Point kStageTipPlace{-4, -320};
constexpr Point kAdditionalTipPlace{-20, -191};
/// The choose-main-pet hint stands where the main pet's name will, inside the top of the box's panel.
constexpr Point kChooseMainHintPlace{0, -30};

// Chooses which limit the caps box shows, extra levels or the highest level. The caption, the cap
// and its gain all ask here, so that they speak of the same number.
bool extraLevelsShown() { return GameFunctionCfg::functionData.leveldifference == FunctionType::ExtLvAdd; }

// Values are fractions, so 0.15 stands for 15%; the callers multiply by 100 for display.
std::array<double, 4> ratiosOf(int quality, int level) {
  const PetMergeLvlItem item = PetMergeCfg::getPetMergeLvlItem(quality, level);
  return {item.incr_stre, item.incr_inte, item.incr_phys, item.incr_capa};
}

// The first row whose type matches decides the answer, and later rows of the same type are not
// looked at. Without a main role or its quest manager the answer is false.
bool questOfGuidanceIsDoing(const std::string& name) {
  const RoleQuestMgr* quests = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
  for (const Newguidance* row : NewguidanceCfg::getNewDateFromTask()) {
    if (row->type == name) return quests && quests->checkQuestInDoingList(row->taskID);
  }
  return false;
}

// Stopping the old actions first keeps two fades from running on one node. One cycle takes two
// seconds, one out and one in.
void fadeForever(Node& node) {
  node.stopAllActions();
  node.runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}

}  // namespace

bool PetMonsterUI::checkIsDoingUpPetStar() { return questOfGuidanceIsDoing("uppetstar"); }
bool PetMonsterUI::checkIsDoingUpPetStage() { return questOfGuidanceIsDoing("uppetstage"); }

void PetMonsterUI::initStageUpButton() {
  // The button is grey until a pet to eat is chosen, and while the request is on its way: before the choice, a tap says
  // what it waits for. Once sent, the eaten pet goes with the answer and the choice starts again after its effect; a
  // tap until then has no reason to give.
  menuItem(kPanel, kUpMenu, kUpButton).setRefusal([this](MenuItem*) {
    if (!mStageUpEatenPet && !mStageUpSent) failTip(kTextChooseEaten);
  });
}

// Entering the swallow page also empties the stage-up page, since the two share mCandidates. The
// hint appears when no main pet is set, and the eaten slots stay disabled until one is.
void PetMonsterUI::showUpPetStarUI() {
  showDetailOrAbsort(kTitleSwallow);
  createChooseMainPetEffect();
  setBeabsortedPetIsEnabeled(false);
  clearAllSwallowData4UpStep();
}

// The reverse of showUpPetStarUI: the swallow page's choice is dropped, and this page starts with
// no main pet and its button hidden.
void PetMonsterUI::showUpPetStageUI() {
  showDetailOrAbsort(kTitleStageUp);
  clearAllSwallowData();
  setSwallowAttributeHide();
  setMainpetInfoHide4UpStep();
  showGoldNode();
  mStageUpMainPet = nullptr;
  setBtnAction(true);
}

// With the merge list setting, the other pet's template must be in the main pet's list and the
// qualities must match, so swapping the two pets can change the answer. Otherwise both need the
// same merger type, and 0 means no merging: types 3 and 3 merge, 0 and 0 do not. A template
// without a configuration fits nothing.
bool PetMonsterUI::canMergePet(int mainTemplate, int otherTemplate) {
  const PetCfgDef* main = PetCfg::getCfg(mainTemplate);
  const PetCfgDef* other = PetCfg::getCfg(otherTemplate);
  if (GameFunctionCfg::functionData.petCanMerge == FunctionType::PetMergeList) {
    return main && other &&
           std::find(main->mergeList.begin(), main->mergeList.end(), otherTemplate) != main->mergeList.end() &&
           main->getQua() == other->getQua();
  }
  return main && other && main->getTypeForPetMerger() != 0 &&
         main->getTypeForPetMerger() == other->getTypeForPetMerger();
}

bool PetMonsterUI::initChoosePetViewDatas4UpStep(bool main) {
  // Reopening the same kind of list keeps mCandidates and with it the chosen marks. A change
  // between main and eaten, or a dirty list, builds it anew with nothing chosen.
  if (main != mLastStageUpPickMain || mStageUpListDirty) {
    mCandidates.clear();
    if (main) {
      sortAbsortedsPets4UpStep();
    } else {
      sortBeAbsortedPets4UpStep();
    }
  }
  mStageUpListDirty = false;
  // A pick list with no pet in it would only wait for its close button.
  if (!main && mCandidates.empty()) {
    failTip(kTextNothingOfItsKind);
    return false;
  }
  mPickList->addDatas();
  // The rows are already refreshed here; on another page the list is just not opened, and that
  // still counts as success.
  if (mCurrentPage != kTitleStageUp) return true;
  showPickList();
  return true;
}

// The same order as the main pets of the swallow page.
void PetMonsterUI::sortAbsortedsPets4UpStep() { sortAbsortedsPets(); }

// Keeps the order of the role's pet list. With no main pet nothing is added, which
// initChoosePetViewDatas4UpStep then answers with the tip for an empty list.
void PetMonsterUI::sortBeAbsortedPets4UpStep() {
  if (!mStageUpMainPet) return;
  for (PetMonster* pet : World::mMainRole->getPetList()) {
    if (pet == mStageUpMainPet || petmarks::isBusy(*pet)) continue;
    if (canMergePet(mStageUpMainPet->mPetTpltID, pet->mPetTpltID)) mCandidates.push_back({pet, false});
  }
}

void PetMonsterUI::onMenuItemChooseMainPet4UpStepClicked() {
  if (mChooseMainPetHint4UpStep) mChooseMainPetHint4UpStep->setVisible(false);
  initChoosePetViewDatas4UpStep(true);
  // Set after the refill, because initChoosePetViewDatas4UpStep compares its argument with the
  // previous kind of pick.
  mLastStageUpPickMain = true;
  mPickList->setIsChooseMainPetView4UpStep(true);
  showChooseEatenPetHint(false);
  // mCandidates now holds main pets, whose marks reqMergerPet would send as eaten ones. Greying
  // the button here prevents that until a new preview enables it.
  hideUpStepEffect();
  isShowNegativeModel4UpStep(false, nullptr);
}

void PetMonsterUI::onMenuItemChoosePet4UpStepClicked() {
  const bool shown = initChoosePetViewDatas4UpStep(false);
  mLastStageUpPickMain = false;  // the candidates are the pets to be eaten, shown or not
  if (shown) mPickList->setIsChooseMainPetView4UpStep(false);
}

// Fills the main box and the cost, and makes the up button visible without enabling it;
// setUpStepEffect does that once a pet to eat is known. A null pet leaves the page as it was.
void PetMonsterUI::setMainPetInfor4UpStep(PetMonster* pet) {
  if (!pet) return;
  const int quality = pet->mQuality;
  const int level = pet->getMergelvl();
  const Color colour = petcard::colourOf(*pet);
  const auto show = [&](int tag, const std::string& text) {
    Label& label = this->label(kPanel, kMainBox, tag);
    label.setString(text);
    label.setColor(colour);
    label.setVisible(true);
  };
  show(kMainName, pet->getName());
  show(kMainLevel, petcard::levelText(pet->getLvl()));
  show(kMergeLevel, localText(kTextMergeLevel, level));

  // The experience needed is looked up for the next merge level. With 50 gathered of 200 the bar
  // stands at 25%; a need of 0 gives an empty bar instead of a division by zero.
  const int need = PetMergeCfg::getUplvlExp(quality, level + 1);
  if (mStageUpExpBar) {
    mStageUpExpBar->setPercentage(need > 0 ? 100.0f * pet->getMergecurrentexp() / need : 0);
    mStageUpExpBar->setVisible(true);
  }
  node(kPanel, kMainBox, kExpPlace).setVisible(true);
  Label& exp = label(kPanel, kMainBox, kExpText);
  exp.setString(Utils::makeStr("%s/%s", UIMgr::setShowNum(pet->getMergecurrentexp()), UIMgr::setShowNum(need)));
  exp.setVisible(true);

  node(kPanel, kMainBox, kCaps).setVisible(true);
  label(kPanel, kMainBox, kCaps, kGrowthCap)
      .setString(Utils::makeStr("%d", pet->getGrowthadd() + (pet->mPetCfg ? pet->mPetCfg->getMaxGrowthRefine() : 0)));
  Label& caption = label(kPanel, kMainBox, kCaps, kLevelCaption);
  caption.setString(localText(extraLevelsShown() ? kTextExtraLevels : kTextMaxLevel));
  Label& cap = label(kPanel, kMainBox, kCaps, kLevelCap);
  // The caption's width depends on its text, so the text must be set before the cap is placed 5
  // units to its right.
  cap.setPosition({caption.getPositionX() + caption.getContentSize().width + 5, caption.getPositionY()});
  // Both limits add the pet's own bonus to the configured value, and a pet without a configuration
  // counts 0 for that part. A configured 80 with a bonus of 5 shows 85.
  const int extra = (pet->mPetCfg ? pet->mPetCfg->getExtlvl() : 0) + pet->getExtlvladd();
  const int highest = (pet->mPetCfg ? pet->mPetCfg->getMaxlvl() : 0) + pet->getMaxlvladd();
  cap.setString(Utils::makeStr("%d", extraLevelsShown() ? extra : highest));
  const std::array<double, 4> ratios = ratiosOf(quality, level);
  for (int k = 0; k < 4; ++k) {
    label(kPanel, kMainBox, kCaps, kRatioTags[k]).setString(Utils::makeStr("%2.0f%%", ratios[k] * 100));
  }

  for (int tag : {kCostCaption, kCost, kCostIcon}) node(kPanel, tag).setVisible(true);
  const PetMergeItem* merge = PetMergeCfg::getPetMergeItem(quality);
  label(kPanel, kCost).setString(UIMgr::setShowNum(merge ? merge->cost_gold : 0));
  node(kPanel, kUpMenu, kUpButton).setVisible(true);
}

// The button is disabled as well as hidden, so that it is still grey when setMainPetInfor4UpStep
// shows it again.
void PetMonsterUI::setMainpetInfoHide4UpStep() {
  for (int tag : {kMainName, kMainLevel, kMergeLevel, kExpPlace, kExpText, kCaps}) {
    node(kPanel, kMainBox, tag).setVisible(false);
  }
  if (mStageUpExpBar) mStageUpExpBar->setVisible(false);
  for (int tag : {kCostCaption, kCost, kCostIcon}) node(kPanel, tag).setVisible(false);
  MenuItem& button = menuItem(kPanel, kUpMenu, kUpButton);
  button.setVisible(false);
  button.setEnabled(false);
}

void PetMonsterUI::showSecondaryPetInfo(const PetMonster* pet) {
  if (!pet) return;
  const Color colour = petcard::colourOf(*pet);
  Label& name = label(kPanel, kEatenBox, kEatenName);
  name.setString(pet->getName());
  name.setColor(colour);
  name.setVisible(true);
  Label& level = label(kPanel, kEatenBox, kEatenLevel);
  level.setString(petcard::levelText(pet->getLvl()));
  level.setColor(colour);
  level.setVisible(true);
}

// The holder is emptied before the check, so a call with false or a null pet clears the slot, and
// repeated calls do not stack models. The negative scale mirrors the model.
void PetMonsterUI::isShowNegativeModel4UpStep(bool show, const PetMonster* pet) {
  Node& holder = node(kPanel, kEatenBox, kEatenModel);
  holder.removeAllChildren();
  if (!show || !pet) return;
  showPetModel(pet, holder);
  holder.setScaleX(-1);
}

void PetMonsterUI::isShowMainPetModel4UpStep(bool show, const PetMonster* pet) {
  Node& holder = node(kPanel, kMainBox, kMainModel);
  holder.removeAllChildren();
  if (!show || !pet) return;
  showPetModel(pet, holder);
  holder.setScaleX(-1);
}

// Shows gains above zero and hides none, so labels left from an earlier choice have to be cleared
// by hideUpStepEffect first.
void PetMonsterUI::setUpStepEffect() {
  if (!mStageUpMainPet || !mStageUpEatenPet) return;
  const PetMonster& main = *mStageUpMainPet;
  const PetMonster& eaten = *mStageUpEatenPet;
  const petrules::MergeGain gain = petrules::mergeGain(main, eaten);
  Node& caps = node(kPanel, kMainBox, kCaps);
  if (gain.growth > 0) {
    Label& growth = label(kPanel, kMainBox, kCaps, kGrowthGain);
    const Node& cap = under(caps).node(kGrowthCap);
    growth.setString(Utils::makeStr("+%d", gain.growth));
    growth.setPosition({cap.getPositionX() + cap.getContentSize().width / 2, cap.getPositionY()});
    growth.setVisible(true);
  }
  const int levels = extraLevelsShown() ? gain.extraLevels : gain.maxLevel;
  if (levels > 0) {
    Label& levelGain = label(kPanel, kMainBox, kCaps, kLevelGain);
    // setMainPetInfor4UpStep moves this cap to follow its caption, so the gain is placed from the
    // cap's current position and width.
    const Node& cap = under(caps).node(kLevelCap);
    levelGain.setString(Utils::makeStr("+%d", levels));
    levelGain.setPosition({cap.getPositionX() + cap.getContentSize().width, cap.getPositionY()});
    levelGain.setVisible(true);
  }
  // Enabled before the merge level is compared: a merge that does not raise the level can still be
  // sent, it just shows no ratio gains.
  menuItem(kPanel, kUpMenu, kUpButton).setEnabled(true);
  mStageUpSent = false;

  const int after = petrules::mergeLevelAfter(main, eaten);
  if (after <= main.getMergelvl()) return;
  const std::array<double, 4> now = ratiosOf(main.mQuality, main.getMergelvl());
  const std::array<double, 4> then = ratiosOf(main.mQuality, after);
  for (int k = 0; k < 4; ++k) {
    Label& ratio = label(kPanel, kMainBox, kCaps, kRatioGainTags[k]);
    // The gain is the difference of two fractions: from 0.12 to 0.27 it reads +15%.
    ratio.setString(Utils::makeStr("+%2.0f%%", (then[k] - now[k]) * 100));
    ratio.setVisible(true);
  }
}

// Undoes both setUpStepEffect and showSecondaryPetInfo, and leaves the button visible but grey.
void PetMonsterUI::hideUpStepEffect() {
  for (int tag : {kGrowthGain, kLevelGain}) node(kPanel, kMainBox, kCaps, tag).setVisible(false);
  for (int tag : kRatioGainTags) node(kPanel, kMainBox, kCaps, tag).setVisible(false);
  for (int tag : {kEatenName, kEatenLevel}) node(kPanel, kEatenBox, tag).setVisible(false);
  menuItem(kPanel, kUpMenu, kUpButton).setEnabled(false);
}

void PetMonsterUI::onMenuItemUpStepClicked() {
  if (!mStageUpMainPet) return;
  // A quality without a merge entry costs 0, the same figure the cost label shows.
  const PetMergeItem* merge = PetMergeCfg::getPetMergeItem(mStageUpMainPet->mQuality);
  if (!needMoneyIsMeet(merge ? merge->cost_gold : 0)) return failTip(kTextNoGold);
  reqMergerPet();
  // Blocks a second request while the first is under way. mStageUpSent keeps the grey button's
  // refusal silent meanwhile.
  menuItem(kPanel, kUpMenu, kUpButton).setEnabled(false);
  mStageUpSent = true;
}

// The eaten ids come from the chosen marks, not from mStageUpEatenPet, so the two have to agree.
void PetMonsterUI::reqMergerPet() {
  if (!mStageUpMainPet) return;
  req_pet_merge request;
  request.petId = mStageUpMainPet->getServerInstID();
  for (const petListData& entry : mCandidates) {
    if (entry.chosen) request.eatenPetIds.push_back(entry.pet->getServerInstID());
  }
  Tcp::send(request);
}

void PetMonsterUI::showMerge4UpStep() {
  // The eaten pet is gone with the answer: its slot empties now, not when the effect ends.
  isShowNegativeModel4UpStep(false, nullptr);
  for (int tag : {kEatenName, kEatenLevel}) node(kPanel, kEatenBox, tag).setVisible(false);
  petcard::playOnce(node(kPanel), SeparateResIDs::sPet_stageup_everytime, {0, -221.5f});
  // The rest of the page waits for the effect; the new level and experience appear in
  // hideBeEatInfo.
  scheduleOnce(&PetMonsterUI::hideBeEatInfo, kEffectSeconds);
}

void PetMonsterUI::hideBeEatInfo() {
  // Cleared before the page check, so the mark does not outlast the effect when the player has
  // gone to another page.
  mStageUpSent = false;
  if (mCurrentPage != kTitleStageUp) return;
  setMainPetInfor4UpStep(mStageUpMainPet);
  showGoldNode();
  // Follows setMainPetInfor4UpStep, which shows the button; this greys it until the next pet is
  // chosen.
  hideUpStepEffect();
  isShowNegativeModel4UpStep(false, nullptr);
  mStageUpEatenPet = nullptr;
  // A merge can add experience without reaching a new level, so the larger effect depends on this
  // flag, which is reset at the end to play once.
  if (PetNews::mCurrent->mPetMergeLevelUp)
    petcard::playOnce(node(kPanel), SeparateResIDs::sPet_stageup, {-200, -221.5f});
  successTip(kTextMerged);
  showChooseEatenPetHint(true);
  PetNews::mCurrent->mPetMergeLevelUp = false;
}

void PetMonsterUI::setMainEatPetImageIsEnabled(bool enabled) {
  MenuItem& item = menuItem(kPanel, kMainBox, kMainSlotBox, kMainSlot);
  if (item.isEnabled() != enabled) item.setEnabled(enabled);
}

void PetMonsterUI::setBeEatPetImageIsEnabled(bool enabled) {
  MenuItem& item = menuItem(kPanel, kEatenBox, kEatenSlotBox, kEatenSlot);
  if (item.isEnabled() != enabled) item.setEnabled(enabled);
}

// The label is created and set fading on first use, then merely shown and hidden. The eaten slot
// is disabled because its candidates depend on the main pet.
void PetMonsterUI::createchooseMainEatOwnPetEffect() {
  if (!mChooseMainPetHint4UpStep) {
    mChooseMainPetHint4UpStep =
        &addLabel(node(kPanel, kMainBox), localText(kTextChooseMain), 30, kChooseMainHintPlace, kHintColour);
    fadeForever(*mChooseMainPetHint4UpStep);
  }
  mChooseMainPetHint4UpStep->setVisible(true);
  setBeEatPetImageIsEnabled(false);
}

// Hiding a hint that was never created does nothing; the label is made when it is first to be
// shown.
void PetMonsterUI::showChooseEatenPetHint(bool shown) {
  if (!mChooseEatenPetHint && shown) {
    mChooseEatenPetHint = &addLabel(node(kPanel, kEatenBox), localText(kTextChooseEaten), 28, {0, -20}, kHintColour);
    mChooseEatenPetHint->setMaxWidth(240);
    fadeForever(*mChooseEatenPetHint);
  }
  if (mChooseEatenPetHint) mChooseEatenPetHint->setVisible(shown);
}

void PetMonsterUI::clearAllSwallowData4UpStep() {
  if (mChooseMainPetHint4UpStep) mChooseMainPetHint4UpStep->setVisible(false);
  if (mChooseEatenPetHint) mChooseEatenPetHint->setVisible(false);
  // With the flag at false, the next main pick counts as a change and refills mCandidates,
  // whatever the swallow page has put there since.
  mLastStageUpPickMain = false;
  isShowMainPetModel4UpStep(false, nullptr);
  isShowNegativeModel4UpStep(false, nullptr);
  mStageUpEatenPet = nullptr;
  mStageUpSent = false;
}

void PetMonsterUI::showGoldNode() {
  const MainRole* role = World::mMainRole;
  if (!role) return;
  label(kPanel, kMoney, kIngots).setString(Utils::makeStr("%d", role->getRmb()));
  label(kPanel, kMoney, kGold).setString(UIMgr::setShowNum(role->getGold()));
}

// The tips of the details page, held while pressed

void PetMonsterUI::onControlStarUpDescClicked(Control*, ControlEvent event) {
  Node& tip = node(kDetails, kStageTip);
  // The press opens the tip, and other touch events put it away again, so it is seen while held.
  if (event != ControlEvent::TouchDown) return park(tip);
  if (!mSelectedPet) return;
  // The stage tables are asked with quality - 1: quality 3 reads entry 2. A ratio of 0.125 is
  // shown as 12.5%.
  const int quality = mSelectedPet->mQuality;
  const int stage = mSelectedPet->getStagelvl();
  const auto ratio = [&](int at) {
    return Utils::makeStr("%0.1f", static_cast<double>(PetCfg::getStagePropertyRatio(quality - 1, at) * 100)) + "%";
  };
  label(kDetails, kStageTip, 6001).setString(ratio(stage));
  label(kDetails, kStageTip, 6002).setString(Utils::makeStr("%d", stage));
  // At the highest stage there is no next ratio, so its label is hidden and the caption changes to
  // say so.
  const bool higher = stage < PetCfg::getMaxStageLvl(quality - 1);
  Label& next = label(kDetails, kStageTip, 6003);
  next.setVisible(higher);
  if (higher) next.setString(ratio(stage + 1));
  label(kDetails, kStageTip, 6004).setString(localText(higher ? kTextNextStage : kTextHighestStage));
  tip.setPosition(kStageTipPlace);
  // Starting at half size each time makes the tip grow to full size in 0.2 seconds.
  tip.setScale(0.5f);
  tip.runAction(act::scaleTo(0.2f, 1));
}

void PetMonsterUI::onControlStrDescClicked(Control*, ControlEvent event) {
  Node& tip = node(kDetails, kAdditionalTip);
  if (event != ControlEvent::TouchDown) return park(tip);
  if (!mSelectedPet) return;
  const std::string value = Utils::makeStr("%d", mSelectedPet->getAdditionalValue());
  label(kDetails, kAdditionalTip, 7001).setString(value);
  label(kDetails, kAdditionalTip, 7002).setString(value);
  tip.setPosition(kAdditionalTipPlace);
  tip.setScale(0.5f);
  tip.runAction(act::scaleTo(0.2f, 1));
}
