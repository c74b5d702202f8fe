/*
 * Shows the character's pets as a row of cards, keeps the marks that tie pets to formation places,
 * and turns them into the formation to send. The arena screen fills its choose list and sets the
 * mode, and the table draws its cells from that list. A touch changes only the marks and redraws;
 * confirming parks the picker, works out the new formation and sends a request only if it differs
 * from the current one. Some of the screen's own methods live here too, since marking, confirming
 * and filling all work on that one list. While the guide runs, each of these steps also starts the
 * next hint.
 */
#include "features/petarena/PetArenaTableView.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petarena/PetArenaUI.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kConfirmMenu = 60000,
    kConfirmItem = 60001,
  kCloseMenu = 70000,
    kCloseItem = 70001,
  // In a cell
  kHead = petcard::kChoiceHead, kSlotMark = 1005, kChosenFrame = petcard::kChoiceChosenFrame,
  kChosenTick = petcard::kChoiceChosenTick, kShade = petcard::kPressShade,
};
// clang-format on

enum Text { kTextOk = 10002, kTextTitle = 12451, kTextFormationFull = 12452 };

constexpr int kOwnPriority = kModalPriority - 1;  // above its mask, which takes every other touch
// A mode from 1 to this number means a single place, and nextFreeSlot gives out no place in a
// formation larger than this.
constexpr int kMostPlaces = 5;
constexpr Point kCellCentre{PetArenaTableView::kCellSize.width / 2, PetArenaTableView::kCellSize.height / 2};
constexpr Size kCellBack{160, 180};
constexpr Color kTitleColour{241, 222, 162};
constexpr int kShadeOpacity = 150;

PetArenaMgr& arena() { return *PetArenaMgr::mCurrent; }

bool isGuided() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetArenaGuide; }

using petcard::addTagged;

// The menu gets the picker's own priority, without which the mask would take its presses. The two
// tags are the path by which confirmBox finds the button again.
void addButton(Node& parent, int menuTag, int itemTag, const std::string& normal, const std::string& pressed,
               Point place, MenuHandler handler, const std::string& name) {
  auto* item = make<MenuItem>(normal, pressed, normal);
  item->setHandler(std::move(handler), name);
  item->setTag(itemTag);
  auto* menu = make<Menu>(item);
  menu->setTag(menuTag);
  menu->setPosition(place);
  menu->setTouchPriority(kOwnPriority);
  parent.addChild(menu);
}

}  // namespace

// An entry whose pet is gone counts as force 0 and so sorts behind the pets that have any. The
// comparison must stay strict, as std::sort requires: with >= two equal pets would each come
// before the other.
bool choosePetCmp(const PetChooseData& a, const PetChooseData& b) {
  const int left = a.pet ? a.pet->getBattleForce() : 0;
  const int right = b.pet ? b.pet->getBattleForce() : 0;
  return left > right;
}

// Ascending, so that nextFreeSlot can look for the first gap in a single pass.
bool addPetCmp(int a, int b) { return a < b; }

PetArenaTableView* PetArenaTableView::create() { return make<PetArenaTableView>(); }

// The sheet is loaded before initControl names images, and the mask is made before the panel's
// parts. The table is not made here, since the owner and its list are not set yet.
PetArenaTableView::PetArenaTableView() {
  FrameCache::get().addSheet("MainUI_part3.plist");
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
  initControl();
}

void PetArenaTableView::initControl() {
  const Point o = petcard::choiceCentre();
  addSlice(*this, "BattleAcounts_Main.png", {850, 344}, o + Point(0, -12));
  addSlice(*this, "TopLight_For2ndBG.png", {835, 60}, o + Point(1, 122));
  // The title bar is one image used twice: a mirrored copy ends at the centre and a plain one
  // starts there.
  Sprite& left = addSprite(*this, "DungeonsOptionBG.png", o + Point(0, 125));
  left.setFlipX(true);
  left.setAnchorPoint({1, 0.5f});
  addSprite(*this, "DungeonsOptionBG.png", o + Point(0, 125)).setAnchorPoint({0, 0.5f});
  addSprite(*this, "TopLine_For2ndBG.png", o + Point(0, 88)).setScaleX(12);
  addSprite(*this, "BG2nd_corner.png", o + Point(-419, -160)).setAnchorPoint({0, 0.5f});
  Sprite& corner = addSprite(*this, "BG2nd_corner.png", o + Point(419, -160));
  corner.setFlipX(true);
  corner.setAnchorPoint({1, 0.5f});
  addButton(*this, kConfirmMenu, kConfirmItem, "CommonBtn-Normal.png", "CommonBtn-Clicked.png", o + Point(0, -140),
            {this, &PetArenaTableView::onMenuConfirmClicked}, "onMenuConfirmClicked");
  addLabel(*this, localText(kTextOk), 22, o + Point(0, -140));
  addButton(*this, kCloseMenu, kCloseItem, "CloseBtn_Normal.png", "CloseBtn_Clicked.png", o + Point(381, 125),
            {this, &PetArenaTableView::onMenuItemCloseClicked}, "onMenuItemCloseClicked");
  addLabel(*this, localText(kTextTitle), 24, o + Point(0, 125), kTitleColour);
}

// The choose list must be filled and the owner set before this call, as the table reads its cells
// from them.
void PetArenaTableView::addDatas() {
  if (!mCreated) return createControl();
  mTable->reloadData();
}

void PetArenaTableView::createControl() {
  mTable = petcard::addChoiceTable(*this, kCellSize, kOwnPriority);
  mCreated = true;
}

// Without an owner the table is empty, so fillCell, which uses mOwner unchecked, is not asked for
// a cell.
int PetArenaTableView::numberOfCellsInTableView(TableView*) {
  return mOwner ? static_cast<int>(mOwner->chooseList().size()) : 0;
}

// A cell is given its child nodes once and then reused for other indices, so fillCell has to set
// whatever differs between pets.
TableViewCell* PetArenaTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    petcard::addChoiceCard(*cell, kCellCentre, kCellBack);
    addTagged(*cell, "PetArena_count1.png", kCellCentre + Point(60, 60), kSlotMark).setVisible(false);
    petcard::addChoiceMarks(*cell, kCellCentre, kCellBack, kShadeOpacity);
  }
  fillCell(*cell, index);
  return cell;
}

// Writes both states of each mark, since a reused cell may still show those of another pet.
void PetArenaTableView::fillCell(TableViewCell& cell, int index) const {
  const std::vector<PetChooseData>& list = mOwner->chooseList();
  if (index < 0 || index >= std::ssize(list) || !list[index].pet) {
    cell.setVisible(false);  // its pet has left the character since the list was filled
    return;
  }
  cell.setVisible(true);
  const PetChooseData& entry = list[index];
  const PetMonster& pet = *entry.pet;
  petcard::fillChoiceCard(cell, pet);
  TagAccess in = under(cell);
  const bool chosen = entry.chosen != 0;
  // A mark of 3 shows PetArena_count3.png. An unmarked pet has no such image, so the node keeps
  // its old one and is hidden below.
  if (chosen) in.sprite(kSlotMark).setImage(Utils::makeStr("PetArena_count%d.png", entry.chosen));
  for (const int tag : {kSlotMark, kChosenFrame, kChosenTick}) in.node(tag).setVisible(chosen);
  // The cell may have been pressed when it was last used or redrawn.
  in.node(kShade).setVisible(false);
}

Point PetArenaTableView::getWorldPosByCellIndex(int index) const {
  const TableViewCell* cell = mTable ? mTable->cellAtIndex(index) : nullptr;
  const Node* icon = cell ? cell->getChildByTag(kHead) : nullptr;
  return icon ? icon->getWorldPosition() : Point();
}

Rect PetArenaTableView::cardBoxOf(int index) const { return petcard::choiceCardBox(mTable, index); }

Rect PetArenaTableView::confirmBox() const {
  return under(*this).node(kConfirmMenu, kConfirmItem).getWorldBoundingBox();
}

// Marking

int PetArenaUI::nextFreeSlot(const std::vector<PetChooseData>& list, int formationSize) {
  // Gives the lowest place without a mark, or 0 when as many pets are marked as there are places.
  // In a formation of 5, marks 1, 2 and 4 give 3, marks 2 and 3 give 1, and no marks give 1. The
  // marks must differ from one another, which holds because touchCell hands out only free places.
  if (formationSize > kMostPlaces) return 0;
  std::vector<int> marks;
  for (const PetChooseData& entry : list) {
    if (entry.chosen != 0) marks.push_back(entry.chosen);
  }
  if (std::ssize(marks) >= formationSize) return 0;
  std::sort(marks.begin(), marks.end(), addPetCmp);
  if (marks.empty() || marks.front() != 1) return 1;
  int last = marks.front();
  // Follows the unbroken run from 1; the place after its end is free. As fewer marks than places
  // are left at this point, the result stays within the formation.
  for (size_t i = 1; i < marks.size() && marks[i] == last + 1; ++i) last = marks[i];
  return last + 1;
}

int PetArenaTableView::gobackChooseIndex() const {
  return PetArenaUI::nextFreeSlot(mOwner->chooseList(), static_cast<int>(arena().getFormation().size()));
}

// A second touch takes a mark away in either mode. When the whole formation is edited the other
// marks keep their numbers: with 1, 2 and 3 marked, unmarking 2 leaves 1 and 3, and the next pet
// touched gets 2.
void PetArenaTableView::touchCell(int index) {
  if (isParked(*this) || !mOwner) return;  // off screen
  std::vector<PetChooseData>& list = mOwner->chooseList();
  if (index < 0 || index >= std::ssize(list)) return;
  PetChooseData& touched = list[index];
  if (touched.chosen != 0) {
    touched.chosen = 0;
  } else if (mMode >= 1 && mMode <= kMostPlaces) {
    for (PetChooseData& other : list) other.chosen = 0;  // at most one pet for one place
    touched.chosen = mMode;
  } else {
    const int free = gobackChooseIndex();
    // Leaves before the redraw, as no mark has changed.
    if (free == 0) return failTip(kTextFormationFull);
    touched.chosen = free;
  }
  if (mTable) mTable->reloadDataInPlace();
  if (isGuided()) mOwner->goToConfirmChoosePetGuidance();
}

void PetArenaTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (cell) touchCell(cell->getIndex());
}

void PetArenaTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell->getChildByTag(kShade)) shade->setVisible(true);
}

void PetArenaTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell->getChildByTag(kShade)) shade->setVisible(false);
}

// Confirming

std::vector<int> PetArenaUI::confirmedFormation(const std::vector<PetChooseData>& list, int mode,
                                                const std::vector<int>& formation) {
  // An empty result means that there is nothing to send: the formation is unchanged, or the place
  // lies past its end. From {11, 12, 0}, mode 2 with pet 15 marked gives {11, 15, 0}; with no pet
  // marked it gives {11, 0, 0}, which empties the place.
  std::vector<int> sent = formation;
  if (mode == 0) {
    // The whole formation is written anew from the marks, so a place without a mark, or whose pet
    // is gone, ends up empty.
    std::fill(sent.begin(), sent.end(), 0);
    for (const PetChooseData& entry : list) {
      if (entry.pet && entry.chosen >= 1 && entry.chosen <= std::ssize(sent))
        sent[entry.chosen - 1] = entry.pet->getServerInstID();
    }
  } else {
    if (mode > std::ssize(sent)) return {};
    const auto chosen =
        std::find_if(list.begin(), list.end(), [](const PetChooseData& entry) { return entry.chosen != 0; });
    // The first mark found is the only one, since touchCell clears the others in this mode.
    sent[mode - 1] = chosen != list.end() && chosen->pet ? chosen->pet->getServerInstID() : 0;
  }
  return sent == formation ? std::vector<int>() : sent;
}

void PetArenaTableView::onMenuConfirmClicked() {
  // The picker leaves at once, without waiting for the server. The places on the arena screen are
  // redrawn when PetArenaFormationSaved arrives.
  park(*this);
  const std::vector<int> formation =
      PetArenaUI::confirmedFormation(mOwner->chooseList(), mMode, arena().getFormation());
  if (!formation.empty()) PetArenaMgr::reqEditPetFormation(formation);
  if (isGuided()) mOwner->goToMatchingEnemyGuidance();
}

void PetArenaTableView::onMenuItemCloseClicked() { park(*this); }

// Filling, from the arena screen

void PetArenaUI::initMyPetArenaTableViewData(int slot) {
  // The mode decides both what a touch marks and how confirming reads the marks, so it is set
  // together with the list.
  mPicker->setMode(slot);
  mChooseList.clear();
  const MainRole& role = *World::mMainRole;
  const std::vector<int>& formation = arena().getFormation();
  for (const Handle<PetMonster>& pet : role.getPetList()) {
    if (!pet) break;
    // For a single place, pets already in the formation are left out, so none can be chosen for
    // two places. For the whole formation each pet is offered and none is marked, so marking
    // starts from nothing.
    if (slot == 0 || !arena().isInFormation(pet->getServerInstID())) mChooseList.push_back({pet.get(), 0});
  }
  // The pet that holds the place is put back, already marked. With formation {11, 12} and slot 2,
  // pet 11 is not offered and pet 12 carries mark 2; unmarking it and confirming empties the
  // place.
  if (slot >= 1 && slot <= std::ssize(formation) && formation[slot - 1] != 0) {
    if (PetMonster* held = role.getPetByID(formation[slot - 1])) mChooseList.push_back({held, slot});
  }
  // Sorting comes before addDatas, as the cells refer to the list by index.
  std::sort(mChooseList.begin(), mChooseList.end(), choosePetCmp);
  mPicker->addDatas();
  mPicker->setPosition({0, 0});
  // Comes last, when the table exists and the picker is in place, so that positions read from its
  // cells are the ones on screen.
  if (isGuided()) goToChoosePetGuidance();
}
