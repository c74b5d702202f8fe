/*
 * Shows the main role's pets as a scrolling column of cells and hands the index of a touched cell
 * to the owning screen. The role's list is the only store of pets, and a cell's index is the pet's
 * index in that list, so the table is reloaded after the list changes length. The table asks
 * tableCellAtIndex for a cell, which builds or reuses one and has fillCell write the pet into it.
 * mSelectedIndex lives outside the cells, so that a reused cell can show or hide its selection
 * frame correctly.
 */
#include "features/pet/PetTableView.h"

#include <algorithm>
#include <vector>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetMonsterUI.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

// Tags by which fillCell and the selection calls find a cell's parts again, since a reused cell
// keeps its children. kMarkText is looked up under the mark, not under the cell.
enum Tag {
  kName = 1002,
  kLevel = 1003,
  kIcon = 1001,
  kSelection = 1004,
  kMark = 1006,
  kLock = 1007,
  kFrame = 1011,
  kMarkText = 1,  ///< under the mark
};

/// The mark of a pet that meets its own needs for an evolution but has no partner for it: one of the two pets.
constexpr const char* kHalfReadyMark = "PetEvolev_halfdone.png";
constexpr int kTextHalfReady = 69873;
// Drawn at the mark's small scale of 0.55, it comes out at 17.6.
constexpr float kMarkFontSize = 32;  // in the mark, which the list draws at its small scale

constexpr float kFontSize = 22;
constexpr float kFrameScale = 0.8f;
constexpr float kIconScale = 1.1f;
constexpr int kShadeOpacity = 150;
constexpr float kShadeScale = 1.5f;
constexpr float kSmallMarkScale = 0.55f;
constexpr float kNameMargin = 10;

// Needs a main role; numberOfCellsInTableView tests for one before it calls this.
const MainRole::PetList& pets() { return World::mMainRole->getPetList(); }

/// The mark in the upper right corner of a cell, or none.
std::string markOf(const PetMonster& pet, TitleType page) {
  // The evolution page shows readiness alone, so a battle or cheer pet carries no such label
  // there. States other than 1 and 2 give no mark.
  if (page == kTitleEvolution) {
    const int state = PetMonsterUI::getPetCanEvolutionState(&pet);
    return state == 1 ? kHalfReadyMark : state == 2 ? "Activity_news.png" : "";
  }
  // There is room for one mark and the first match wins: a new pet that is in battle shows the
  // battle label.
  if (pet.getIsBattlePet()) return "PetUI_FightingLable.png";
  if (pet.isCheerPet()) return "PetUI_CheerLable.png";
  return pet.getIsNewPet() ? "Pet_new.png" : "";
}

}  // namespace

PetSystemGxTableView::PetSystemGxTableView(TableViewDataSource* source, Size viewSize) : TableView(source, viewSize) {
  setTouchPriority(kTouchPriority);
}

void PetSystemGxTableView::onEnter() {
  TableView::onEnter();
  setTouchEnabled(true);
}

PetTableView* PetTableView::create() { return make<PetTableView>(); }

// The order matters: the old table goes first, the selection is cleared before fillCell can read
// it, and the delegate and fill order are set before reloadData asks for cells. mViewSize is read
// here, so a size set later has no effect on the viewport of a table that stands.
void PetTableView::Init(Point position) {
  removeTable();
  mSelectedIndex = -1;
  mTable = make<PetSystemGxTableView>(this, mViewSize);
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setAnchorPoint({0, 0});
  mTable->setPosition(position);
  mTable->setDelegate(this);
  mTable->setFillOrder(FillOrder::TopDown);
  addChild(mTable);
  mTable->reloadData();
}

// Clearing mTable is what tells the other methods that there is no table; they test it before they
// use it.
void PetTableView::removeTable() {
  if (mTable) mTable->removeFromParent();
  mTable = nullptr;
}

void PetTableView::setPetTableViewPostion(Point position) {
  if (mTable) mTable->setPosition(position);
}

// Works on a cell that the table can return at present. If there is none, nothing changes,
// mSelectedIndex included. Switching a cell off leaves mSelectedIndex as it is.
void PetTableView::setCellSeleted(int index, bool on) {
  TableViewCell* cell = mTable && index >= 0 ? mTable->cellAtIndex(index) : nullptr;
  if (!cell) return;
  if (Node* selection = cell->getChildByTag(kSelection)) selection->setVisible(on);
  if (on) mSelectedIndex = index;
}

void PetTableView::setNoCellSelectd() { setCellSeleted(mSelectedIndex, false); }

void PetTableView::addPet(PetMonster* pet) {
  World::mMainRole->addPet(pet);
  // The pet is in the role's list by now, so Init's own reload already shows it. In a window of
  // 960 by 640 the table stands at x = 480 - 438 = 42 and y = 565.12 - 515 = 50.12.
  if (!mTable) {
    const Size window = winSize();
    Init({window.width / 2 - 438, window.height * 0.883f - 515});
    return;
  }
  mTable->reloadData();
}

// A pet that the role does not hold changes nothing: the last pet's list stays.
void PetTableView::deletePet(int serverId) {
  MainRole& role = *World::mMainRole;
  const int index = role.getPetIndexByID(serverId);
  if (index < 0) return;
  // With its last pet the list loses its table too, so the table is taken away rather than
  // reloaded empty. addPet builds it again.
  if (std::ssize(role.getPetList()) == 1) {
    removeTable();
    role.deletePetByID(serverId);
    return;
  }
  role.deletePetByIndex(index);
  if (mTable) mTable->reloadData();
}

void PetTableView::deleteAllPets() {
  removeTable();
  World::mMainRole->deleteAllPets();
}

// The role takes the new data and answers with the pet's index; a negative one is ignored by the
// overload below.
void PetTableView::refreshPet(PetMonster* pet) { refreshPet(World::mMainRole->refreshPet(pet)); }

void PetTableView::refreshPet(int index) {
  if (index >= 0 && mTable) mTable->updateCellAtIndex(index);
}

void PetTableView::refreshWholeList() {
  for (int index = 0; index < std::ssize(pets()); ++index) refreshPet(index);
}

// The selection is dropped before the reload, so that no cell is filled with its frame showing.
void PetTableView::reloadAllData() {
  mSelectedIndex = -1;
  if (mTable) mTable->reloadData();
}

void PetTableView::absortPet(int keptId, int eatenId) {
  // The kept pet is refreshed while both pets are still in the list. deletePet may then remove the
  // table, hence the new test of mTable after it.
  if (PetMonster* kept = World::mMainRole->getPetByID(keptId); kept && mOwner) mOwner->refreshPet(kept);
  deletePet(eatenId);
  if (mTable) mTable->reloadData();
}

// Four cells fill the view, so indices 0 to 3 need no scrolling. With a view 480 high a cell is
// 120 high, and index 5 moves the content up by 600, which puts that cell at the top. The shift is
// added to the present offset, so it counts from a list that stands at its top.
void PetTableView::setTableViewOffet(int index) {
  if (!mTable || index <= 3) return;
  const Point offset = mTable->getContentOffset();
  mTable->setContentOffset({offset.x, offset.y + index * mViewSize.height * 0.25f});
}

Point PetTableView::getWorldPosByCellIndex(int index) const {
  const TableViewCell* cell = mTable ? mTable->cellAtIndex(index) : nullptr;
  const Node* frame = cell ? cell->getChildByTag(kFrame) : nullptr;
  return frame ? frame->getWorldPosition() : Point{};
}

int PetTableView::numberOfCellsInTableView(TableView*) { return World::mMainRole ? std::ssize(pets()) : 0; }

Size PetTableView::cellSizeForTable(TableView*) { return {mViewSize.width, mViewSize.height / 4}; }

TableViewCell* PetTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  // The parts are made once per cell and reused afterwards; the pictures and empty texts given
  // here are placeholders that fillCell replaces. With the default size of 210 by 480, c is (105,
  // 60) and the frame's centre (105, 72).
  if (!cell) {
    cell = make<TableViewCell>();
    const Point c{mViewSize.width / 2, mViewSize.height / 8};
    const Point centre{c.x, c.y + 12};
    addSprite(*cell, "MainUI_Player_Frame.png", centre).setTag(kFrame);
    cell->getChildByTag(kFrame)->setScale(kFrameScale);
    Sprite& selection = addSprite(*cell, "SkillTrain_IconSelected.png", centre);
    selection.setTag(kSelection);
    selection.setScale(kIconScale);
    Sprite& icon = addSprite(*cell, "Head_1101.png", centre);
    icon.setTag(kIcon);
    // The negative x scale mirrors the head. fillCell changes the image and leaves the scale, so
    // the mirroring lasts.
    icon.setScale(-kIconScale, kIconScale);
    addLabel(*cell, "", kFontSize, {c.x, c.y - 45}).setTag(kName);
    addSprite(*cell, "MainUI_PlayerFrame_Level.png", {c.x + 35, c.y - 12});
    outline(addLabel(*cell, "", kFontSize, {c.x + 35, c.y - 12})).setTag(kLevel);
    Sprite& mark = addSprite(*cell, "Pet_new.png", {c.x + 65, c.y + 30});
    mark.setTag(kMark);
    outline(addLabel(mark, localText(kTextHalfReady), kMarkFontSize, {})).setTag(kMarkText);
    addSprite(*cell, "pet_lock.png", {c.x - 65, c.y + 30}).setTag(kLock);
    Sprite& shade = addSprite(*cell, "SkillCoolDown.png", centre);
    shade.setTag(petcard::kPressShade);
    shade.setOpacity(kShadeOpacity);
    shade.setScale(kShadeScale);
    shade.setColor(color::kBlack);
    shade.setVisible(false);
  }
  fillCell(*cell, index);
  return cell;
}

// A reused cell still shows its former pet, so whatever depends on the pet, the page or the
// selection has to be written here each time. An index without a pet leaves the cell untouched.
void PetTableView::fillCell(TableViewCell& cell, int index) const {
  const PetMonster* pet = World::mMainRole->getPetByIndex(index);
  if (!pet) return;
  const TitleType page = mOwner ? mOwner->currentPage() : kTitleDetails;
  const Point c{mViewSize.width / 2, mViewSize.height / 8};
  TagAccess in = under(cell);
  in.sprite(kFrame).setImage(petcard::frameOf(*pet));
  in.sprite(kSelection).setVisible(index == mSelectedIndex);
  in.sprite(kIcon).setImage(petcard::headOf(*pet));
  Label& name = in.label(kName);
  name.setString(pet->getName());
  name.setColor(petcard::colourOf(*pet));
  name.setMaxWidth(mViewSize.width - kNameMargin);
  in.label(kLevel).setString(Utils::makeStr("%d", pet->getLvl()));
  in.sprite(kLock).setVisible(page == kTitleDetails && pet->getIsSwallowLock());
  // A cell may be reused while its press shade is still on.
  in.node(petcard::kPressShade).setVisible(false);

  Sprite& mark = in.sprite(kMark);
  const std::string image = markOf(*pet, page);
  const bool small = page == kTitleEvolution || image == "Pet_new.png" || image == "Activity_news.png";
  // The equipment page leaves out the small marks but keeps the battle and cheer labels.
  mark.setVisible(!image.empty() && !(page == kTitleEquipment && small));
  if (image.empty()) return;
  mark.setImage(image);
  Label& words = under(mark).label(kMarkText);
  // Comes after setImage, since the mark's size, and so its centre, depends on the picture.
  words.setPosition(mark.getContentSize().center());
  words.setVisible(image == kHalfReadyMark);
  mark.setScale(small ? kSmallMarkScale : 1.0f);
  mark.setPosition(small ? Point{c.x + 47, c.y + 38} : Point{c.x + 65, c.y + 30});
}

void PetTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (mOwner) mOwner->petCellTouched(cell->getIndex());
}

void PetTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell->getChildByTag(petcard::kPressShade)) shade->setVisible(true);
}

void PetTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  if (Node* shade = cell->getChildByTag(petcard::kPressShade)) shade->setVisible(false);
}
