// The pet screen's evolution page: which pets can evolve into which, the order and marks of the list there, the evolve
// button's checks and warnings, the request, its answer and the popup of the evolved pet.

#include <algorithm>

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetEvolutionCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SkillCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/pet/PetEvolutionTags.h"
#include "features/pet/PetMonsterUI.h"
#include "features/pet/PetTableView.h"
#include "hooks/Events.h"
#include "protocol/messages/Pet.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;
using namespace petevolution;

namespace {

// Decides which pets can evolve, orders the list by that, and carries one evolution from the
// button to the popup of the new pet. A pet's template and quality lead to its evolution node,
// where each target names two materials: the first is the demand on the pet itself, the second on
// another pet to be used with it. Both the list order and the mark on the tab rest on
// getPetCanEvolutionState. The button refuses locked pets, asks for confirmation if either pet is
// in use elsewhere, and then sends mSelectedPet, mMaterialPet and the chosen target.
// dealwithEvolutionSuccess clears the page and shows the result.
enum Tag {
  kCheckPopup = 2400,
  kCheckPicture = 2401,
  kCheckContent = 10000,
  kCanEvolveMark = 7777,
};
enum TextId {
  kTextLocked = 68109,
  kTextBattlePet = 12623,
  kTextCheering = 66635,
  kTextInArena = 66636,
  kTextInTrials = 66084,
  kTextJoin = 66637,
  kTextWarning = 66643,
  kTextSee = 66653,
  kTextConfirm = 10002,
  kTextCancel = 10003,
  kTextDialogTitle = 31006,
};
// Half ready means the pet meets its own demand for some target but no second pet meets the other
// one.
enum EvolutionState { kNotReady = 0, kHalfReady = 1, kReady = 2 };

constexpr Point kAway{6000, 6000};
constexpr int kPopupZ = 110;
constexpr float kMarkScale = 0.55f;
// From the middle of the evolution's tab to its upper right corner, where the cheering's tab wears its dot.
constexpr Point kMarkFromTheTab{63, 20};

MainRole& role() { return *World::mMainRole; }

// Packs the template and quality into one key: template 1203 with quality 4 gives 12034. This
// needs a quality of one digit.
int kindOf(const PetMonster& pet) { return pet.getMonterTpltID() * 10 + pet.mQuality; }

// Unpacks a key built as in kindOf: 12034 asks for template 1203 with quality 4. Levels and skills
// are not looked at here.
bool isCandidate(const PetMonster& pet, const PetEvolutionMaterial& material) {
  return pet.getMonterTpltID() == material.type_id / 10 && pet.mQuality == material.type_id % 10;
}

}  // namespace

// The rule

std::vector<int> PetMonsterUI::requiredSkills(const PetMonster* pet, const PetEvolutionMaterial& material) {
  std::vector<int> required;
  const PetCfgDef* row = pet ? PetCfg::getCfg(pet->mPetTpltID) : nullptr;
  for (std::size_t index = 0; index < material.skill_lvl.size(); ++index) {
    const int level = material.skill_lvl[index];
    // Zero asks nothing of the skill in this position, and the position still counts, so later
    // entries keep matching their skills.
    if (level == 0) continue;
    if (!row || index >= row->skills.size()) {
      Log::error("evolution material {} asks for skill {} of a template that has {}", material.type_id, index + 1,
                 row ? row->skills.size() : 0);
      continue;  // counts as no requirement
    }
    // Keeps the skill's family and puts the wanted level in place of its own. If the factor were
    // 100, skill 50701 at wanted level 5 would become 50705.
    required.push_back(level + SKILLID_MOD_FACTOR * (row->skills[index] / SKILLID_MOD_FACTOR));
  }
  return required;
}

// Every demand has to be met: level, stage, additional value, merge level and each listed skill. A
// missing pet or material counts as not enough.
bool PetMonsterUI::IsEnoughEvolutionMaterial(const PetMonster* pet, const PetEvolutionMaterial* material) {
  if (!pet || !material) return false;
  if (pet->getLvl() < material->lvl || pet->getStagelvl() < material->starlvl ||
      pet->getAdditionalValue() < material->prop || pet->getMergelvl() < material->stage) {
    return false;
  }
  for (const int skill : requiredSkills(pet, *material)) {
    // Starts false so that a skill passes only if showSkillIsEnough says so.
    bool enough = false;
    showSkillIsEnough(skill, pet, enough);
    if (!enough) return false;
  }
  return true;
}

// Returns the first pet that meets the whole demand, with found set. Failing that it returns the
// first of the right kind with found false, or null if there is none, so callers must test found
// and not the pointer.
PetMonster* PetMonsterUI::getPetMonsterByPetEvolutionMaterial(const PetEvolutionMaterial* material,
                                                              const PetMonster* excluded, bool& found) {
  found = false;
  if (!material) return nullptr;
  PetMonster* first = nullptr;
  for (PetMonster* pet : role().getPetList()) {
    // Compared by server id, so a pet cannot be used as the material for its own evolution.
    if (excluded && pet->getServerInstID() == excluded->getServerInstID()) continue;
    if (!isCandidate(*pet, *material)) continue;
    if (IsEnoughEvolutionMaterial(pet, material)) {
      found = true;
      return pet;
    }
    if (!first) first = pet;
  }
  return first;
}

// Gives the best state over all targets. If one target lacks only the second pet and another is
// beyond the pet itself, the answer is half ready; a single complete target is enough for ready.
int PetMonsterUI::getPetCanEvolutionState(const PetMonster* pet) {
  const PetEvolutionNode* node = pet ? PetEvolutionCfgMgr::getNode(kindOf(*pet)) : nullptr;
  if (!node) return kNotReady;
  int state = kNotReady;
  for (const auto& [target, materials] : node->getAllEvolutionRelation()) {
    if (!IsEnoughEvolutionMaterial(pet, materials.first)) continue;
    bool found = false;
    getPetMonsterByPetEvolutionMaterial(materials.second, pet, found);
    if (found) return kReady;
    state = kHalfReady;
  }
  return state;
}

// Gives one flag per target in the node's order, including 0 for those out of reach, so a flag's
// position matches the target's. A pet without a node gives an empty list.
std::vector<int> PetMonsterUI::getCanEvolutionIndex(const PetMonster* pet) const {
  std::vector<int> flags;
  const PetEvolutionNode* node = pet ? PetEvolutionCfgMgr::getNode(kindOf(*pet)) : nullptr;
  if (!node) return flags;
  for (const auto& [target, materials] : node->getAllEvolutionRelation()) {
    bool found = false;
    if (IsEnoughEvolutionMaterial(pet, materials.first))
      getPetMonsterByPetEvolutionMaterial(materials.second, pet, found);
    flags.push_back(found ? 1 : 0);
  }
  return flags;
}

// Ready pets come first, then higher quality. Half ready ranks with not ready, and equal pets give
// false both ways, as std::sort requires. Each comparison walks the role's pets again to find
// materials.
bool PetMonsterUI::cmpEvolutionList(const PetMonster* one, const PetMonster* other) {
  const bool oneReady = getPetCanEvolutionState(one) == kReady;
  const bool otherReady = getPetCanEvolutionState(other) == kReady;
  if (oneReady != otherReady) return oneReady;
  return one->mQuality > other->mQuality;
}

void PetMonsterUI::sortPetListInPetEvolutionTitle() {
  // Sorts a copy because the comparison searches the role's own list for materials. That list must
  // stay full until sorting is done, and only then is it emptied and filled in the new order.
  MainRole::PetList sorted = role().getPetList();
  std::sort(sorted.begin(), sorted.end(),
            [](const PetMonster* one, const PetMonster* other) { return cmpEvolutionList(one, other); });
  role().clearPetList();
  // This changes the role's list itself, so indices taken before no longer hold and the list view
  // needs a reload.
  for (PetMonster* pet : sorted) role().addPet(pet);
}

void PetMonsterUI::refreshCanEvolutionIcon() {
  Node& bar = node(kPageBar);
  if (mCurrentPage == kTitleEvolution) {
    // While the evolution page is open the tab needs no mark; the list is refreshed to show the
    // state of its own pets.
    if (Node* mark = bar.getChildByTag(kCanEvolveMark)) mark->removeFromParent();
    mPetList->refreshWholeList();
    return;
  }
  // The locked page takes no mark: its tab says at which level it opens.
  if (!petEvolutionFuntionIsOpen(nullptr)) return;
  const auto& pets = role().getPetList();
  const bool anyReady = std::any_of(pets.begin(), pets.end(),
                                    [](const PetMonster* pet) { return getPetCanEvolutionState(pet) == kReady; });
  // A mark already there is kept, so repeated calls do not pile up sprites.
  if (!anyReady || bar.getChildByTag(kCanEvolveMark)) return;
  const Node& tab = node(kPageBar, kPageButtons, kEvolveTab);
  // The mark is a child of the bar while the tab sits deeper, so the point goes through world
  // coordinates: a tab at (400, 600) gives (463, 620) before conversion.
  Sprite& mark = addSprite(bar, "Activity_news.png", bar.convertToLocal(tab.getWorldPosition() + kMarkFromTheTab));
  mark.setScale(kMarkScale);
  mark.setTag(kCanEvolveMark);
}

// Opening the page

void PetMonsterUI::onMenuItemPetEvolveClicked() {
  if (role().getPetList().empty()) return;
  mSelectedPet = nullptr;
  showDetailOrAbsort(kTitleEvolution);
  clearAllSwallowData();
  setSwallowAttributeHide();
  clearAllSwallowData4UpStep();
  sortPetListInPetEvolutionTitle();
  mPetList->reloadAllData();
  clearAllPetEquipData();
  // Index 0 is read after the sort, so a pet that is ready to evolve is chosen first if there is
  // one.
  mSelectedPet = role().getPetByIndex(0);
  mPetList->setCellSeleted(0, true);
  showSelectedPetEvolutionRoute(mSelectedPet);
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetEvolutionGuide) startChooseEvolutionPetGuidance();
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mPetAssistGuide = false;
}

// The evolve button

std::string PetMonsterUI::detectionEvolutionPetIsAvailable() const {
  // Gathers one line for each reason that holds for either pet. An empty result means there is
  // nothing to warn of.
  std::vector<std::string> lines;
  const std::vector<int> cheering = role().getCheersPetList();
  const auto cheers = [&](const PetMonster* pet) {
    return pet && std::find(cheering.begin(), cheering.end(), pet->getServerInstID()) != cheering.end();
  };
  const auto fights = [](const PetMonster* pet) { return pet && pet->getIsBattlePet(); };
  if (fights(mSelectedPet) || fights(mMaterialPet)) lines.push_back(localText(kTextBattlePet));
  if (cheers(mSelectedPet) || cheers(mMaterialPet)) lines.push_back(localText(kTextCheering));
  const auto inArena = [](const PetMonster* pet) {
    bool held = false;
    // The listener answers through a pointer to a local, so it must write before publish returns.
    // With no answer the pet counts as not held.
    if (pet) events::publish(PetInArenaAsked{pet->getServerInstID(), &held});
    return held;
  };
  if (inArena(mSelectedPet) || inArena(mMaterialPet)) lines.push_back(localText(kTextInArena));
  const auto inTrials = [](const PetMonster* pet) {
    bool held = false;
    if (pet) events::publish(PetInTrialsAsked{pet->getServerInstID(), &held});
    return held;
  };
  if (inTrials(mSelectedPet) || inTrials(mMaterialPet)) lines.push_back(localText(kTextInTrials));
  if (lines.empty()) return {};
  std::string joined = lines.front();
  // The joining text goes only between reasons: two reasons take it once, a single one not at all.
  for (std::size_t index = 1; index < lines.size(); ++index) joined += localText(kTextJoin) + lines[index];
  return localText(kTextWarning, joined);
}

void PetMonsterUI::onMenuItemEvolutionClicked() {
  // A lock on either pet stops everything here, before any warning, and leaves the button as it
  // was.
  if ((mSelectedPet && mSelectedPet->getIsSwallowLock()) || (mMaterialPet && mMaterialPet->getIsSwallowLock())) {
    return failTip(kTextLocked);
  }
  const std::string warning = detectionEvolutionPetIsAvailable();
  if (warning.empty()) {
    reqServerToEvolution();
  } else {
    // Confirming sends the request through reqEvolutionEvent; cancelling goes to
    // deleteCommonDialogEvent, which enables the button again.
    uiMgr().showCommonDialog(localText(kTextDialogTitle), warning, {this, &PetMonsterUI::reqEvolutionEvent},
                             {this, &PetMonsterUI::deleteCommonDialogEvent}, localText(kTextConfirm),
                             localText(kTextCancel));
  }
  // Disabled both after a direct request and while the dialog is open, so a second press cannot
  // start another evolution meanwhile.
  setEvolutionImageState(false);
}

void PetMonsterUI::reqEvolutionEvent() {
  uiMgr().closeCommonDialog();
  reqServerToEvolution();
}

void PetMonsterUI::deleteCommonDialogEvent() {
  uiMgr().closeCommonDialog();
  setEvolutionImageState(true);
}

void PetMonsterUI::reqServerToEvolution() {
  if (!mSelectedPet || !mMaterialPet || !mEvolutionNode) return;
  const auto relations = mEvolutionNode->getAllEvolutionRelation();
  // mSelectedTarget is a position in the node's relations, so it is checked against this node
  // before it is used.
  if (mSelectedTarget < 0 || mSelectedTarget >= std::ssize(relations)) return;
  req_petevolution_begin_evolution request;
  request.petId = mSelectedPet->getServerInstID();
  request.materialPetId = mMaterialPet->getServerInstID();
  request.targetTemplateId = relations[mSelectedTarget].first;
  Tcp::send(request);
}

void PetMonsterUI::setEvolutionImageState(bool enabled) {
  auto* button = find<MenuItem>(kTargetPopup, 100000, 1000, 1000);
  // The button belongs to the target popup and may not be there, in which case nothing happens.
  if (button) button->setEnabled(enabled);
}

// The answer

void PetMonsterUI::dealwithEvolutionSuccess(int evolvedPetId) {
  // Both picks are dropped before the page is taken down, since the evolution has used them.
  mSelectedPet = nullptr;
  mMaterialPet = nullptr;
  node(kEvolutionPage, kDetailArea).setPosition(kAway);
  deleteEvolutionScrollView();
  deletePointToTargetArrowSpr();
  deleteMaterialScrollView();
  deleteMaterialTipsArrowSpr();
  deleteEvolutionModelUI();
  node(kTargetPopup, kPopupModel).removeAllChildren();
  node(kTargetPopup).setPosition(kAway);
  showCheckEvolutionPetUI(evolvedPetId);
  // The list is not sorted here, so this is whichever pet now stands first, not necessarily the
  // evolved one.
  mSelectedPet = role().getPetByIndex(0);
  mPetList->setCellSeleted(0, true);
  showSelectedPetEvolutionRoute(mSelectedPet);
}

void PetMonsterUI::showCheckEvolutionPetUI(int evolvedPetId) {
  // Kept for the popup's see button, which looks the pet up again by this id.
  mEvolvedPetId = evolvedPetId;
  Node& popup = node(kCheckPopup);
  popup.setPosition(screenCenter());
  popup.setDepth(kPopupZ);
  // The mask, buttons and caption are built anew each time, while the picture belongs to the popup
  // and only changes its image.
  if (Node* old = popup.getChildByTag(kCheckContent)) old->removeFromParent();
  Node& content = addNode(popup, {}, kCheckContent);
  MaskingButton::createMaskingButton(&content, {}, 0, kModalPriority);
  auto* menu = make<Menu>();
  menu->setTouchPriority(kModalPriority - 1);
  menu->setPosition({0, -108});
  auto* close = make<MenuItem>("CloseBtn_Normal.png", "CloseBtn_Clicked.png", "CloseBtn_Clicked.png");
  close->setHandler({this, &PetMonsterUI::hideCheckEvolutionPetUI}, "onMenuItemCloseCheckPetClicked");
  close->setPosition({166, 325});
  auto* see = make<MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Disabled.png");
  see->setHandler({this, &PetMonsterUI::onMenuItemCheckPetClicked}, "onMenuItemCheckPetClicked");
  menu->addChild(close);
  menu->addChild(see);
  content.addChild(menu);
  addLabel(content, localText(kTextSee), 24, {0, -105}).setDepth(2);
  const PetMonster* pet = role().getPetByID(evolvedPetId);
  const MonsterCfgDef* monster = pet ? MonsterCfg::getCfg(pet->getMonterTpltID()) : nullptr;
  Sprite& picture = sprite(kCheckPopup, kCheckPicture);
  if (monster) picture.setImage(monster->monsterImg);
  picture.setFlipX(true);
  showWhatTheEvolutionPopUpsCover(false);
}

void PetMonsterUI::hideCheckEvolutionPetUI() {
  if (Node* popup = find(kCheckPopup)) popup->setPosition(kAway);
  // Pairs with the call at the end of showCheckEvolutionPetUI. Without it the tabs, the list and
  // the page would stay hidden after the popup closes.
  showWhatTheEvolutionPopUpsCover(true);
}

void PetMonsterUI::showWhatTheEvolutionPopUpsCover(bool shown) {
  // The pop-ups of a kind's tree, a target and a new pet are narrower than the screen and clear around their panels:
  // the tabs, the list of pets, the page and its cards that they cover in part wait under them, out of sight, so that
  // no piece of a name or a caption shows beside their edges. Each has a close of its own on its frame, and the
  // screen's, beside it, would read as a second.
  for (Node* covered : {find(kPageBar), static_cast<Node*>(mPetList), find(kEvolutionPage),
                        static_cast<Node*>(mTargetView), static_cast<Node*>(mMaterialView), screenClose()}) {
    // Some of these may not exist at the moment, such as a target or material view that has not
    // been built.
    if (covered) covered->setVisible(shown);
  }
}

void PetMonsterUI::onMenuItemCheckPetClicked() {
  if (role().getPetList().empty()) return;
  hideCheckEvolutionPetUI();
  // Brings the list into the order used on the details page. The index below is looked up only
  // afterwards, because sorting moves the pets.
  sortPetListInProTitle();
  mPetList->reloadAllData();
  PetMonster* pet = role().getPetByID(mEvolvedPetId);
  // If the evolved pet is no longer owned, the first row is used, and setSeletedPet below falls
  // back to that same pet.
  const int index = pet ? role().getPetIndexByID(mEvolvedPetId) : 0;
  mSelectedPet = nullptr;
  showDetailOrAbsort(kTitleDetails);
  clearAllSwallowData();
  setSwallowAttributeHide();
  clearAllSwallowData4UpStep();
  mPetList->setTableViewOffet(index);
  // Takes the highlight off the old row before the new one gets it.
  mPetList->setNoCellSelectd();
  mPetList->setCellSeleted(index, true);
  mSelectedPet = nullptr;
  setSeletedPet(pet ? pet : role().getPetByIndex(0));
}
