/*
 * Runs the pick list from filling to confirming or cancelling. The cards are drawn from the
 * owner's candidates, and a tap flips the `chosen` flag right in those entries while noting the
 * index in `mTouched`. Confirming dispatches on `mMode`, hands the flagged pets to the owner and
 * forgets the noted taps; cancelling replays them to flip the flags back. The mode also decides a
 * card's info line, its lock and cover, and which taps are refused, so it has to be right by the
 * time the cards are filled. In the guided lessons the first candidate stands in for the player's
 * own choice.
 */
#include "features/pet/PetChooseTableView.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetMergeCfg.h"
#include "config/world/BattleProp.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetMonsterUI.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

// A tag needs to be unique only among the children of one parent. `kCloseMenu` and `kStageBadge`
// are both 70000, which works because the close menu hangs on the list and the badge on a cell.
// Giving a stage badge to a node that also holds the close menu would make the lookups collide.
enum Tag {
  kTitle = 10000,
  kCheerLabel = 20000,
  kConfirmMenu = 60000,
  kConfirmItem = 60001,
  kConfirmText = 60002,
  kCloseMenu = 70000,
  kCloseItem = 70001,
  kGuideNode = 4500,
  kGuideArrow = 4501,
  kGuideMenu = 4502,
  kConfirmArrow = 4503,
  kGuideSelection = 6000,
  kCheerGuide = 4504,
  // In a cell
  kCard = 1013,
  kFrame = 1012,
  kHead = 1001,
  kLevel = 1002,
  kName = 1003,
  kAdditional = 1004,
  kInfo = 1005,
  kChosenFrame = 1007,
  kChosenTick = 1008,
  kBadgeFrame = 1009,
  kBadge = 1010,
  kLock = 1020,
  kFullCover = 20001,
  // In a stage badge
  kStageBadge = 70000,
  kBadgeBar = 1000,
  kBadgeLevel = 2000,
};

enum TextId {
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextDefaultTitle = 12601,
  kTextGrowth = 12602,
  kTextCheerForce = 69537,
  kTextTooMany = 12603,
  kTextChooseMain = 12604,
  kTextChooseEaten = 12605,
  kTextChooseCheer = 12606,
  kTextGuideMain = 12607,
  kTextGuideEaten = 12608,
  kTextGuideConfirm = 12609,
  kTextAskTitle = 12610,
  kTextAskHigher = 12611,
  kTextMergeLevel = 66157,
  kTextMergeMax = 66145,
  kTextChooseStageUpEaten = 66147,
  kTextLocked = 68109,
  kTextGuideCheerConfirm = 12788,
};

// The list, its table and the guide's menu share this priority, one below the mask's, so they are
// ordered against the mask instead of tied with it. Keep the two values distinct if either
// changes.
constexpr int kListPriority = -129;
constexpr int kMaskPriority = -128;
constexpr float kFontSize = 22;
constexpr Color kTitleColour{248, 146, 0};
constexpr int kShadeOpacity = 150;
constexpr int kCoverOpacity = 170;
constexpr int kBadgeZ = 164;
constexpr float kBadgeScale = 0.7f;
constexpr Point kCentre{100, 100};
constexpr float kNameWidth = 170;  // within the cell's backdrop

// Matches by server instance id, not by pointer, and asks the main role for the list anew on each
// call, so a card filled later reflects the cheering pets of that moment.
bool isCheering(const PetMonster& pet) {
  const std::vector<int> cheering = World::mMainRole->getCheersPetList();
  return std::find(cheering.begin(), cheering.end(), pet.getServerInstID()) != cheering.end();
}

}  // namespace

// The stage badge

void PetMonsterUI::createOrChangeStarNode(Node& parent, const PetMonster* pet, Point position) {
  // A null pet, or a stage level above the maximum for its quality, leaves the parent untouched:
  // no badge is made and one already there is not updated.
  if (!pet || pet->getStagelvl() > PetCfg::getMaxStageLvl(pet->mQuality - 1)) return;
  // The bar shows progress within the current ten levels. Level 23 gives 3 / 10 * 100 = 30
  // percent, and level 20 gives 0, an empty bar under a new ten. Dividing by 10.0f keeps the
  // fraction that integer division would drop.
  const float share = pet->getStagelvl() % 10 / 10.0f * 100;
  auto* badge = parent.getChildByTag(kStageBadge);
  // The fixed parts are built once per parent and found again by tag, so calling this repeatedly
  // on a reused cell changes only the position, the bar and the number instead of stacking badges.
  if (!badge) {
    badge = &addNode(parent, position, kStageBadge);
    badge->setDepth(kBadgeZ);
    badge->setScale(kBadgeScale);
    addSprite(*badge, "Attri_Frame.png", {110, -6}).setScaleX(0.83f);
    addSprite(*badge, "PetUI_StarLvl.png");
    Label& level = outline(addLabel(*badge, "", kFontSize));
    level.setTag(kBadgeLevel);
    level.setDepth(10);
    ProgressBar* bar = UIMgr::createCProgressTimer("PetStarProgress", {112.5f, -6.5f}, badge);
    if (bar) bar->setTag(kBadgeBar);
    Node& lines = addNode(*badge, {112.5f, -6.5f});
    // Nine marks at x = -80, -60 and so on to +80 divide the bar into ten parts, one for each
    // level counted by the remainder above.
    for (int mark = 0; mark < 9; ++mark) addSprite(lines, "PetStar_progress_line.png", {-80.0f + 20 * mark, 0});
  }
  badge->setPosition(position);
  if (auto* bar = badge->getChildByTag<ProgressBar>(kBadgeBar)) bar->setPercentage(share);
  // The number is the full stage level, while the bar shows only its last digit: level 23 reads
  // "23" over a bar at 30 percent.
  if (auto* level = badge->getChildByTag<Label>(kBadgeLevel))
    level->setString(Utils::makeStr("%d", pet->getStagelvl()));
}

// The list

PetChooseTableView* PetChooseTableView::create(PetMonsterUI* owner) { return make<PetChooseTableView>(owner); }

// Only the mask, the frame and the labels are made here. The table waits for the first addDatas(),
// so `mTable` is null until then and again after deletAllDatas(); the methods that touch it
// outside filling check for that.
PetChooseTableView::PetChooseTableView(PetMonsterUI* owner) : mOwner(*owner) {
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kMaskPriority);
  initControl();
}

void PetChooseTableView::onEnter() {
  Layer::onEnter();
  setTouchPriority(kListPriority);
  setTouchEnabled(true);
}

void PetChooseTableView::onExit() {
  setTouchEnabled(false);
  Layer::onExit();
}

// Claims a touch only while the list is out and the point lies on it. A parked list lets touches
// go by, since it stays alive between uses.
bool PetChooseTableView::onTouchBegan(const Touch& touch) {
  return !isParked(*this) && containsWorldPoint(touch.location);
}

bool PetChooseTableView::onDialogKey(engine::EditKey key) {
  if (key != engine::EditKey::Escape || isParked(*this)) return false;
  onMenuItemCloseClicked();
  return true;
}

// The frame supplies the confirm and close menus that the tag lookups below rely on, so it has to
// be in place before the layout or enabling methods run.
void PetChooseTableView::initControl() {
  petcard::addPickListFrame(*this, {this, &PetChooseTableView::onMenuConfirmClicked},
                            {this, &PetChooseTableView::onMenuItemCloseClicked});
  const Point c = screenCenter();
  addLabel(*this, localText(kTextDefaultTitle), 24, {c.x, c.y + 154}, kTitleColour).setTag(kTitle);
  addLabel(*this, "", 24, {c.x - 300, c.y - 140}, color::kWhite, {0, 0.5f}).setTag(kCheerLabel);
  // Half of the four visible cells lies left of the centre: 2 * 200 = 400, so the 800 wide row is
  // centred on the screen.
  mTablePlace = {c.x - 2 * kCellSize.width, c.y - 90};
}

// The table takes its place from `mTablePlace`, which may have been set while no table existed.
// This layer is both its data source and its delegate, so the owner's candidates must be ready
// before the table is loaded.
void PetChooseTableView::createControl() {
  mTable = make<TableView>(this, Size{4 * kCellSize.width, kCellSize.height});
  mTable->setDirection(ScrollDirection::Horizontal);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setAnchorPoint({0, 0});
  mTable->setPosition(mTablePlace);
  mTable->setDelegate(this);
  mTable->setTouchPriority(kListPriority);
  addChild(mTable);
  mCreated = true;
}

// Call this after the owner's candidates change: the first call builds the table, later ones reuse
// it, and both end in a reload that asks for the count and the cards again.
void PetChooseTableView::addDatas() {
  if (!mTable) createControl();
  mTable->reloadData();
}

// The pointer is cleared along with the removal, as the null checks elsewhere and the rebuild in
// addDatas() depend on it.
void PetChooseTableView::deletAllDatas() {
  if (mTable) mTable->removeFromParent();
  mTable = nullptr;
  mCreated = false;
}

void PetChooseTableView::setTitle(int textId) { under(*this).label(kTitle).setString(localText(textId)); }

// The swallow and stage-up pages fill the list before they name what it chooses: its cards, filled for the list open
// before, are filled again for this one (their line, the lock of a pet that cannot be eaten, the cover of one at the
// highest stage).
void PetChooseTableView::changeMode(Mode mode) {
  // The comparison has to come before the assignment. Reloading only on a real change spares a
  // second fill when the list opens in the mode it had before.
  const bool changed = mode != mMode;
  mMode = mode;
  if (changed && mTable) mTable->reloadData();
}

// The cheer page names the mode before it fills the list.
void PetChooseTableView::setMode(Mode mode, int cheerPosition) {
  mMode = mode;
  mCheerPosition = cheerPosition;
}

// The guide starts last because its wording reads `mMode`, which changeMode() has just set.
void PetChooseTableView::setIsChooseMainPetView(bool main) {
  changeMode(main ? kSwallowMainPet : kSwallowEatenPets);
  setTitle(main ? kTextChooseMain : kTextChooseEaten);
  if (mOwner.isGuideMode()) chooseIsMainPet();
}

void PetChooseTableView::setIsChooseMainPetView4UpStep(bool main) {
  changeMode(main ? kStageUpMainPet : kStageUpEatenPet);
  setTitle(main ? kTextChooseMain : kTextChooseStageUpEaten);
}

void PetChooseTableView::setCheersPetLabelShow() { setTitle(kTextChooseCheer); }

// The point is kept as well as applied, so a table created later lands in the same place. Parking
// goes through here too, and a table made after that stays parked until a page gives a new point.
void PetChooseTableView::setTeamInforViewPoint(Point point) {
  mTablePlace = point;
  if (mTable) mTable->setPosition(point);
}

void PetChooseTableView::parkTable() { setTeamInforViewPoint(kParkingPlace); }

// The confirm button and its text are separate nodes, so both move to the same spot, 140 below the
// given point. Moving one alone would leave the caption behind.
void PetChooseTableView::adjustChooseTableViewLayout(bool showCheerLabel, Point point) {
  TagAccess in = under(*this);
  in.node(kCheerLabel).setVisible(showCheerLabel);
  in.node(kConfirmMenu).setPosition({point.x, point.y - 140});
  in.node(kConfirmText).setPosition({point.x, point.y - 140});
}

void PetChooseTableView::setConfirmImageIsEnable(bool enabled) {
  MenuItem& item = under(*this).menuItem(kConfirmMenu, kConfirmItem);
  if (item.isEnabled() != enabled) item.setEnabled(enabled);
}

void PetChooseTableView::setCloseImageIsEnable(bool enabled) {
  MenuItem& item = under(*this).menuItem(kCloseMenu, kCloseItem);
  if (item.isEnabled() != enabled) item.setEnabled(enabled);
}

int PetChooseTableView::numberOfCellsInTableView(TableView*) { return std::ssize(mOwner.candidates()); }

TableViewCell* PetChooseTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  // The table hands back cells that have scrolled out of view. A new one gets every child any mode
  // could need, and fillCell() then only shows, hides or changes them, so a cell can serve any
  // index and any mode.
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "TaskOptionBG.png", {180, 200}, kCentre, kCard);
    addSprite(*cell, "MainUI_Player_Frame.png", {100, 110}).setTag(kFrame);
    cell->getChildByTag(kFrame)->setScale(0.8f);
    addSprite(*cell, "Head_1101.png", {100, 110}).setTag(kHead);
    addSprite(*cell, "MainUI_PlayerFrame_Level.png", {146, 85});
    outline(addLabel(*cell, "", kFontSize, {146, 85})).setTag(kLevel);
    Label& name = addLabel(*cell, "", kFontSize, {100, 55});
    name.setTag(kName);
    name.setMaxWidth(kNameWidth);
    addSprite(*cell, "PetUI_attriBG.png", {160, 130});
    outline(addLabel(*cell, "", kFontSize, {160, 130})).setTag(kAdditional);
    Label& info = addLabel(*cell, "", kFontSize, {100, 25});
    info.setTag(kInfo);
    info.setMaxWidth(kNameWidth);  // "Battle force +66" keeps to the card
    addSlice(*cell, "StarUp_Selected.png", {180, 200}, kCentre, kChosenFrame);
    // Beside the head, clear of the star badge above it and of the name below.
    addSprite(*cell, "PetUI_PetSelected.png", {34, 95}).setTag(kChosenTick);
    Sprite& badgeFrame = addSprite(*cell, "ArenaUI_TextFrame.png", {40, 130});
    badgeFrame.setTag(kBadgeFrame);
    badgeFrame.setScaleX(0.5f);
    badgeFrame.setRotation(180);
    addSprite(*cell, "PetUI_FightingLable.png", {40, 130}).setTag(kBadge);
    Sprite& lock = addSprite(*cell, "pet_lock.png", {100, 115});
    lock.setTag(kLock);
    lock.setScale(2);
    NineSlice& shade = addSlice(*cell, "gray_for_dieing.png", {180, 200}, kCentre, petcard::kPressShade);
    shade.setColor(color::kBlack);
    shade.setOpacity(kShadeOpacity);
    Sprite& cover = addSprite(*cell, "gray_for_dieing.png", kCentre);
    cover.setTag(kFullCover);
    cover.setScale(8, 9.5f);
    cover.setColor({25, 25, 25});
    cover.setOpacity(kCoverOpacity);
  }
  fillCell(*cell, index);
  return cell;
}

// A reused cell still shows its previous pet, so whatever can differ between cards is set here in
// both directions, hidden as well as shown. A new per-card element must follow the same rule or it
// will linger on the wrong pet.
void PetChooseTableView::fillCell(TableViewCell& cell, int index) {
  const std::vector<petListData>& candidates = mOwner.candidates();
  if (index < 0 || index >= std::ssize(candidates)) return;
  const petListData& entry = candidates[index];
  const PetMonster& pet = *entry.pet;
  TagAccess in = under(cell);
  in.sprite(kFrame).setImage(petcard::frameOf(pet));
  in.sprite(kHead).setImage(petcard::headOf(pet));
  in.label(kLevel).setString(Utils::makeStr("%d", pet.getLvl()));
  Label& name = in.label(kName);
  name.setString(pet.getName());
  name.setColor(petcard::colourOf(pet));
  in.label(kAdditional).setString(Utils::makeStr("%d", pet.getAdditionalValue()));
  // The press shade may still be lit from a touch on the cell's earlier card, and the cover may
  // remain from the stage-up mode, so both start hidden; only the stage-up case below can bring
  // the cover back.
  in.node(petcard::kPressShade).setVisible(false);
  in.node(kFullCover).setVisible(false);

  in.node(kChosenFrame).setVisible(entry.chosen);
  in.node(kChosenTick).setVisible(entry.chosen);
  PetMonsterUI::createOrChangeStarNode(cell, &pet, {35, 180});
  const bool cheering = isCheering(pet);
  const bool marked = pet.getIsBattlePet() || cheering;
  in.node(kBadgeFrame).setVisible(marked);
  Sprite& badge = in.sprite(kBadge);
  badge.setVisible(marked);
  // A pet that is both fighting and cheering gets the cheering label, since one badge serves both
  // marks.
  badge.setImage(cheering ? "PetUI_CheerLable.png" : "PetUI_FightingLable.png");

  Label& info = in.label(kInfo);
  switch (mMode) {
    case kSwallowMainPet:
    case kSwallowEatenPets: info.setString(localText(kTextGrowth, pet.getGrowth())); break;
    case kCheerPet: {
      BattleProp bonus;
      std::string text;
      // Only the returned gain is used on the card. The text filled in by the same call is shown
      // by chooseOnly() in the line beside the confirm button, once the pet is picked.
      const int gain = PetMonsterUI::calcBatpropAddByCheerPet(bonus, &pet, mCheerPosition, text);
      info.setString(localText(kTextCheerForce, gain));
      break;
    }
    case kStageUpMainPet:
    case kStageUpEatenPet:
      info.setString(localText(kTextMergeLevel, pet.getMergelvl()));
      // The comparison shows the cover as well as hiding it, and it applies only when picking the
      // main pet: a pet at the highest stage may still be picked as the one to be eaten.
      in.node(kFullCover).setVisible(mMode == kStageUpMainPet && pet.getMergelvl() == PetMergeCfg::getMaxStage());
      break;
  }
  // The lock is drawn only in the two modes where the pet would be eaten, the same two in which
  // tableCellTouched() refuses it.
  in.node(kLock).setVisible((mMode == kSwallowEatenPets || mMode == kStageUpEatenPet) && pet.getIsSwallowLock());
}

void PetChooseTableView::refreshCell(int index) {
  if (mTable) mTable->updateCellAtIndex(index);
}

void PetChooseTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  if (isParked(*this)) return;
  if (Node* shade = cell->getChildByTag(petcard::kPressShade)) shade->setVisible(true);
}

// Unlike highlighting, this does not ask whether the list is parked, so a shade lit just before
// the list closed is still cleared.
void PetChooseTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell->getChildByTag(petcard::kPressShade)) shade->setVisible(false);
}

// Call this only when the flag really changes. Each call notes one flip, and cancelling undoes it
// by flipping again; noting a call that changed nothing would make the cancel invert that card's
// flag.
void PetChooseTableView::toggle(int index, bool chosen) {
  mOwner.candidates()[index].chosen = chosen;
  refreshCell(index);
  mTouched.push_back(index);
}

void PetChooseTableView::chooseOnly(int index) {
  std::vector<petListData>& candidates = mOwner.candidates();
  // Earlier choices are dropped through toggle() so that cancelling can bring them back. With card
  // 2 chosen, a tap on card 5 notes 2 and 5; cancelling flips both, leaving 2 chosen and 5 not.
  for (int other = 0; other < std::ssize(candidates); ++other) {
    if (other != index && candidates[other].chosen) toggle(other, false);
  }
  toggle(index, true);
  if (mMode != kCheerPet) return;
  BattleProp bonus;
  std::string text;
  PetMonsterUI::calcBatpropAddByCheerPet(bonus, candidates[index].pet, mCheerPosition, text);
  Label& cheer = under(*this).label(kCheerLabel);
  cheer.setString(text);
  cheer.setVisible(true);
}

void PetChooseTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (static_cast<int>(getPositionX()) == static_cast<int>(kParkingPlace.x)) return;
  std::vector<petListData>& candidates = mOwner.candidates();
  const int index = cell->getIndex();
  if (index < 0 || index >= std::ssize(candidates)) return;
  // Counts the choices before this tap. In the eating mode a count of 5 still lets a sixth pet in,
  // while 6 refuses the next with a tip.
  const int chosen = std::count_if(candidates.begin(), candidates.end(), [](const petListData& e) { return e.chosen; });
  const PetMonster& pet = *candidates[index].pet;
  // Taking a choice back comes before the limit and lock checks, so it works even with six pets
  // chosen or on a pet locked since it was picked.
  if (candidates[index].chosen) {
    toggle(index, false);
    under(*this).node(kCheerLabel).setVisible(false);
    return;
  }
  switch (mMode) {
    case kSwallowEatenPets:
      if (chosen >= kMaxEaten) return failTip(kTextTooMany);
      if (pet.getIsSwallowLock()) return failTip(kTextLocked);
      return toggle(index, true);
    case kStageUpMainPet:
      if (pet.getMergelvl() == PetMergeCfg::getMaxStage()) return failTip(kTextMergeMax);
      return chooseOnly(index);
    case kStageUpEatenPet:
      if (pet.getIsSwallowLock()) return failTip(kTextLocked);
      return chooseOnly(index);
    case kSwallowMainPet:
    case kCheerPet: return chooseOnly(index);
  }
}

// The flags in the candidates are left as they are, which makes them the confirmed choice.
// Clearing the noted taps keeps a later cancel from undoing what was confirmed here.
void PetChooseTableView::close() {
  removeChildByTag(kCheerGuide);
  park(*this);
  mOwner.pickListGone();
  mTouched.clear();
}

// Confirming

PetMonster* PetChooseTableView::firstChosen() const {
  for (const petListData& entry : mOwner.candidates()) {
    if (entry.chosen) return entry.pet;
  }
  return nullptr;
}

void PetChooseTableView::onMenuConfirmClicked() {
  switch (mMode) {
    case kSwallowMainPet: MainPetChoosed(); break;
    case kSwallowEatenPets: BeabsortedChoosed(); break;
    case kCheerPet: cheersPetChoosed(); break;
    case kStageUpMainPet: MainPetChoosed4UpStep(); break;
    case kStageUpEatenPet: BeabsortedChoosed4UpStep(); break;
  }
  // The mode's own handler has run by now, and the lesson moves on: after the main pet comes the
  // owner's step 2, after any other mode step 3. The guide's nodes are children of this layer,
  // which outlives the closing, so they are removed by hand.
  if (!mOwner.isGuideMode()) return;
  mOwner.setMainPetImageIsEnabled(false);
  removeChildByTag(kGuideNode);
  removeChildByTag(kConfirmArrow);
  removeChildByTag(kGuideSelection);
  if (mMode == kSwallowMainPet) {
    mOwner.absortedPetStep2();
  } else {
    mOwner.absortedPetStep3();
  }
}

void PetChooseTableView::MainPetChoosed() {
  // The guide takes the first candidate, chosen or not.
  const std::vector<petListData>& candidates = mOwner.candidates();
  PetMonster* pet = mOwner.isGuideMode() && !candidates.empty() ? candidates.front().pet : firstChosen();
  if (pet) {
    mOwner.setBeabsortedPetIsEnabeled(true);
    mOwner.setMainPetInfor(pet);
    mOwner.setSwallowMainPet(pet);
    mOwner.isShowMainPetModel(true, pet);
    mOwner.showAddPetSprites(false);
  } else {
    mOwner.setSwallowMainPet(nullptr);
    mOwner.createChooseMainPetEffect();
    mOwner.setMainPetInforNodeHide();
    mOwner.isShowMainPetModel(false, nullptr);
  }
  close();
}

void PetChooseTableView::BeabsortedChoosed() {
  std::vector<petListData>& candidates = mOwner.candidates();
  std::vector<PetMonster*> eaten;
  if (mOwner.isGuideMode() && !candidates.empty()) {
    // deleteBeabsortedPetDatas() gathers its pets from the flags, not from the vector built here,
    // so the guided pet has to be flagged as well as listed.
    candidates.front().chosen = true;
    eaten.push_back(candidates.front().pet);
    mOwner.setBeabsortedPetIsEnabeled(false);
  } else {
    for (const petListData& entry : candidates) {
      if (entry.chosen) eaten.push_back(entry.pet);
    }
  }
  // A true answer applies the choice at once; a false one asks the player first. The list stays
  // out while the dialog is up, since it closes only in deleteBeabsortedPetDatas(), which the
  // confirming button reaches through onDialogConfirmed().
  if (mOwner.BeabsortedPetQuaiSHightMainPet(eaten)) return deleteBeabsortedPetDatas();
  uiMgr().showCommonDialog(localText(kTextAskTitle), localText(kTextAskHigher),
                           {this, &PetChooseTableView::onDialogConfirmed}, &CommonDialogPerform::cancelAddEnergy,
                           localText(kTextOk), localText(kTextCancel));
}

void PetChooseTableView::onDialogConfirmed() { deleteBeabsortedPetDatas(); }

void PetChooseTableView::deleteBeabsortedPetDatas() {
  // The old slot displays go first, so a shorter choice leaves none behind: going from four pets
  // to two fills slots 1 and 2 only.
  mOwner.removeSlotDisplays();
  std::vector<PetMonster*> eaten;
  for (const petListData& entry : mOwner.candidates()) {
    if (!entry.chosen) continue;
    eaten.push_back(entry.pet);
    // The pet is added before its slot is numbered, so slots run from 1 to `kMaxEaten`, in the
    // order of the candidates rather than of the taps.
    mOwner.createBeabsortedPet(entry.pet, std::ssize(eaten));
    if (std::ssize(eaten) == kMaxEaten) break;
  }
  mOwner.showAddPetSprites(true);
  if (eaten.empty()) {
    mOwner.setSwallowAttributeHide();
  } else {
    mOwner.showSwallowAttribute(eaten);
  }
  close();
  uiMgr().closeCommonDialog();
}

void PetChooseTableView::cheersPetChoosed() {
  const PetMonster* chosen = firstChosen();
  // The id is read into a local before closing, with 0 standing for no pet. Sending 0 therefore
  // asks for the place to be emptied.
  const int petId = chosen ? chosen->getServerInstID() : 0;
  close();
  // Left with no pet, the place is still empty: the lesson points at it again.
  if (petId == 0) mOwner.guildPetAssist();
  // Places count from 1 here and from 0 in the main role's list, so place 2 is compared with index
  // 1. Confirming the pet that already holds the place sends no request.
  if (petId == World::mMainRole->getCheerPetByIndex(mCheerPosition - 1)) return;
  PetMonsterUI::sendSetAssist(petId, mCheerPosition);
}

void PetChooseTableView::MainPetChoosed4UpStep() {
  PetMonster* pet = firstChosen();
  if (pet) {
    mOwner.setBeEatPetImageIsEnabled(true);
    mOwner.setStageUpMainPet(pet);
    mOwner.setMainPetInfor4UpStep(pet);
    mOwner.isShowMainPetModel4UpStep(true, pet);
    mOwner.showChooseEatenPetHint(true);
  } else {
    mOwner.setStageUpMainPet(nullptr);
    mOwner.createchooseMainEatOwnPetEffect();
    mOwner.isShowMainPetModel4UpStep(false, nullptr);
    mOwner.setMainpetInfoHide4UpStep();
  }
  close();
}

// The owner is told of the pet before its display is refreshed, and the refresh looks the pet up
// again from the flags, which closing would leave in place. With no pet chosen, the effect and
// model are taken down and the hint returns.
void PetChooseTableView::BeabsortedChoosed4UpStep() {
  PetMonster* pet = firstChosen();
  if (pet) {
    mOwner.setStageUpEatenPet(pet);
    refreshBeabsortedPetDatas4UpStep();
  } else {
    mOwner.setStageUpEatenPet(nullptr);
    mOwner.hideUpStepEffect();
    mOwner.showChooseEatenPetHint(true);
    mOwner.isShowNegativeModel4UpStep(false, nullptr);
  }
  close();
}

void PetChooseTableView::refreshBeabsortedPetDatas4UpStep() {
  PetMonster* pet = firstChosen();
  if (!pet) return;
  mOwner.isShowNegativeModel4UpStep(true, pet);
  mOwner.showSecondaryPetInfo(pet);
  mOwner.setUpStepEffect();
  mOwner.showChooseEatenPetHint(false);
}

// Cancelling

void PetChooseTableView::onMenuItemCloseClicked() {
  removeChildByTag(kCheerGuide);
  park(*this);
  mOwner.pickListGone();
  std::vector<petListData>& candidates = mOwner.candidates();
  // Flipping once per noted tap undoes them in any order, and a card tapped twice comes out
  // unchanged. This counts on the candidates keeping their order while the list is out; an index
  // past the end of a shortened list is skipped.
  for (int index : mTouched) {
    if (index < std::ssize(candidates)) candidates[index].chosen = !candidates[index].chosen;
  }
  // The flags were flipped directly, without redrawing, so one reload brings all the cards back in
  // line with them.
  if (mTable) mTable->reloadData();
  // Opening the list for a main pet can change the page beneath, so the page is set according to
  // whether a main pet was already held. The modes for eaten pets need no such step here.
  if (mMode == kSwallowMainPet) {
    if (mOwner.swallowMainPet()) {
      mOwner.showAddPetSprites(true);
    } else {
      mOwner.setBeabsortedPetIsEnabeled(false);
      mOwner.createChooseMainPetEffect();
    }
  } else if (mMode == kStageUpMainPet) {
    if (mOwner.stageUpMainPet()) {
      mOwner.showChooseEatenPetHint(true);
    } else {
      mOwner.createchooseMainEatOwnPetEffect();
    }
  }
  mTouched.clear();
  // Left with the place empty, the cheering lesson points at it again.
  if (mMode == kCheerPet) mOwner.guildPetAssist();
}

// The guided choice

void PetChooseTableView::chooseIsMainPet() {
  // Confirm, close and the table's own touches are switched off so that the transparent button
  // over the first card is what the lesson leaves to press in the list.
  setConfirmImageIsEnable(false);
  setCloseImageIsEnable(false);
  if (mTable) mTable->setTouchEnabled(false);
  removeChildByTag(kGuideNode);
  // The guide sits at the table's place, so `kCentre`, (100, 100), is the middle of the first 200
  // by 200 cell.
  Node& guide = addNode(*this, mTablePlace, kGuideNode);
  guide.setDepth(5);
  auto* arrow = NewPromptUI::create();
  arrow->setTag(kGuideArrow);
  arrow->showNewConfirmDialog(localText(mMode == kSwallowMainPet ? kTextGuideMain : kTextGuideEaten),
                              NewPromptUI::kBelow, &guide, kCentre, {20, -10});
  auto* item = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png",
                              MenuHandler(this, &PetChooseTableView::onMenuChooseMainPetClicked));
  item->setScale(2.96f, 2.78f);
  item->setPosition(kCentre);
  auto* menu = make<Menu>(item);
  menu->setTag(kGuideMenu);
  menu->setPosition({});
  menu->setTouchPriority(kListPriority);
  guide.addChild(menu);
}

void PetChooseTableView::onMenuChooseMainPetClicked() {
  Node* guide = getChildByTag(kGuideNode);
  if (!guide) return;
  guide->removeChildByTag(kGuideArrow);
  guide->removeChildByTag(kGuideMenu);
  // Only confirm is switched back on. The selection drawn below is a picture laid over the card
  // and sets no flag; the confirm handlers take the first candidate themselves in guide mode.
  setConfirmImageIsEnable(true);
  Node& confirm = under(*this).node(kConfirmMenu);
  auto* arrow = NewPromptUI::create();
  arrow->setTag(kConfirmArrow);
  arrow->showNewConfirmDialog(localText(mMode == kSwallowMainPet ? kTextGuideMain : kTextGuideConfirm),
                              NewPromptUI::kBelow, this, confirm.getPosition(), {20, -30});
  Node& selection = addNode(*guide, kCentre, kGuideSelection);
  addSlice(selection, "StarUp_Selected.png", {190, 200}, {});
  addSprite(selection, "PetUI_PetSelected.png", {-60, -60});
}

// The cheering lesson's steps in the list: the first card, then OK.

void PetChooseTableView::guideCheer() {
  removeChildByTag(kCheerGuide);
  // There is nothing to point at without a table, candidates or a first cell in view, and the
  // lesson then shows no tip at all. Hence the list must be filled before this is called.
  TableViewCell* cell = mTable && !mOwner.candidates().empty() ? mTable->cellAtIndex(0) : nullptr;
  Node* card = cell ? cell->getChildByTag(kCard) : nullptr;
  if (!card) return;
  ForceGuidanceTips* tip = ForceGuidanceTips::over(*card, {this, &PetChooseTableView::onGuidedCheerPetClicked},
                                                   localText(kTextGuideMain), NewPromptUI::kBelow);
  tip->setTag(kCheerGuide);
  addChild(tip);
  // The list's own close and OK stay free: left with the place empty, the lesson points at the place again.
  tip->leaveFree(under(*this).menuItem(kCloseMenu, kCloseItem));
  tip->leaveFree(under(*this).menuItem(kConfirmMenu, kConfirmItem));
  // The card's name and what it would bring stay to be read, and so do the other cards' names.
  tip->keepBubbleOffTheWordsOf(*this);
}

void PetChooseTableView::onGuidedCheerPetClicked() {
  if (mOwner.candidates().empty()) return;
  // The guided card may already be chosen. Choosing it again would note a flip that never
  // happened, and closing the list would then clear its flag instead of restoring it.
  if (!mOwner.candidates().front().chosen) chooseOnly(0);
  MenuItem& confirm = under(*this).menuItem(kConfirmMenu, kConfirmItem);
  // The tip calls the same handler as the button, so a guided confirmation runs the full path:
  // cheersPetChoosed() closes the list, and close() removes this tip by its tag.
  ForceGuidanceTips* tip = ForceGuidanceTips::over(confirm, {this, &PetChooseTableView::onMenuConfirmClicked},
                                                   localText(kTextGuideCheerConfirm), NewPromptUI::kLeft);
  tip->setTag(kCheerGuide);
  addChild(tip);
  tip->leaveFree(under(*this).menuItem(kCloseMenu, kCloseItem));
  // The line of what the chosen pet lends stands beside OK: the bubble leaves it to be read.
  tip->keepBubbleOffTheWordsOf(*this);
}
