/*
 * Lets the player pick pets for a pet copy from a table of cards, strongest first. The choice
 * itself lives in PetEliteMgr: a touch hands the pet's server id to the manager, and the row's
 * mark is then read back from it. The constructor builds the mask and the frame, while the rows
 * and the table wait until the panel first enters the scene. Confirm and close both just remove
 * the panel, since every accepted touch has already reached the manager.
 */
#include "features/petelite/OperatePetTableView.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/copy/Copy.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/petelite/PetElite.h"
#include "features/petelite/PetEliteMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kConfirmMenu = 60000,
    kConfirmItem = 60001,
  kConfirmCaption = 60002,
  kCloseMenu = 70000,
    kCloseItem = 70001,
  // In a cell
  kChosenFrame = petcard::kChoiceChosenFrame, kChosenTick = petcard::kChoiceChosenTick,
  kGradeFrame = petcard::kChoiceGradeFrame, kCornerBadge = 1021, kBadgeText = 1022, kGrey = petcard::kPressShade,
};
// clang-format on

enum Text { kTextOk = 10002, kTextTitle = 12451, kTextEnough = 66340, kTextFoughtToday = 76482 };

/// Above the mask, which takes every other touch of the screen.
constexpr int kMaskPriority = kModalPriority;
constexpr int kOwnPriority = kModalPriority - 1;
constexpr Point kCellCentre{OperatePetTableView::kCellSize.width / 2, OperatePetTableView::kCellSize.height / 2};
constexpr Size kCellBack{160, 180};
constexpr Color kTitleColour{241, 222, 162};
constexpr int kGreyOpacity = 150;

// May be null, so each caller tests it before use; without a manager no pet counts as chosen or
// fought, and touches do nothing.
PetEliteMgr* trials() { return PetEliteMgr::mCurrent; }

bool isGuided() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetEliteGuide; }

using petcard::addTagged;

// The menu carries the position and the item sits inside it, so a button is reached by two tags,
// menu first and then item, as the guidance does for the confirm button.
void addButton(Node& parent, int menuTag, int itemTag, const std::string& normal, const std::string& pressed,
               const std::string& disabled, Point place, MenuHandler handler, const std::string& name) {
  auto* item = make<MenuItem>(normal, pressed, disabled);
  item->setHandler(std::move(handler), name);
  item->setTag(itemTag);
  auto* menu = make<Menu>(item);
  menu->setTag(menuTag);
  menu->setPosition(place);
  menu->setTouchPriority(kOwnPriority);
  parent.addChild(menu);
}

void setShown(Node* node, bool shown) {
  if (node && node->isVisible() != shown) node->setVisible(shown);
}

}  // namespace

ZORQ_SCREEN(OperatePetTableView);

// Descending by battle force. Equal forces compare false both ways, as std::sort requires, so
// their order among themselves is not fixed. Both pets must be alive here, which addDatas ensures
// by sorting right after it fills the rows.
bool OperatePetCmp::operator()(const OperatePetInfor& a, const OperatePetInfor& b) const {
  return a.pet->getBattleForce() > b.pet->getBattleForce();
}

OperatePetTableView* OperatePetTableView::create() { return make<OperatePetTableView>(); }

// At most one panel is open: a second call returns the first as it stands, with its own copy id,
// parent and depth, and ignores the arguments.
OperatePetTableView* OperatePetTableView::showOver(Node& chooser, int copyId, int depth) {
  if (auto* open = uiMgr().find<OperatePetTableView>()) return open;
  OperatePetTableView* view = create();
  view->mCopy = copyId;
  chooser.addChild(view, depth);
  uiMgr().fillSlot(*view);
  return view;
}

OperatePetTableView::OperatePetTableView() {
  FrameCache::get().addSheet("MainUI_part3.plist");
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kMaskPriority);
  initControl();
}

void OperatePetTableView::onEnter() {
  UILayer::onEnter();
  // A node can enter the scene more than once; the flag keeps a second entry from adding another
  // table over the first.
  if (!mCreated) createControl();
}

void OperatePetTableView::initControl() {
  addPetChoiceFrame(*this, {this, &OperatePetTableView::onMenuConfirmClicked}, "onMenuConfirmClicked",
                    {this, &OperatePetTableView::onMenuItemCloseClicked}, "onMenuItemCloseClicked");
}

// Everything is placed relative to the shared centre of the pet choice. The title band is one
// picture used twice: the left half is flipped and anchored at its right edge, so both halves meet
// at the centre line. The lower corners mirror each other in the same way, 419 to either side.
void addPetChoiceFrame(Node& parent, MenuHandler confirm, const std::string& confirmName, MenuHandler close,
                       const std::string& closeName) {
  const Point c = petcard::choiceCentre();
  addSlice(parent, "BattleAcounts_Main.png", {850, 344}, {c.x, c.y - 12});
  addSlice(parent, "TopLight_For2ndBG.png", {835, 60}, {c.x + 1, c.y + 122});
  Sprite& left = addSprite(parent, "DungeonsOptionBG.png", {c.x, c.y + 125});
  left.setAnchorPoint({1, 0.5f});
  left.setFlipX(true);
  addSprite(parent, "DungeonsOptionBG.png", {c.x, c.y + 125}).setAnchorPoint({0, 0.5f});
  addSprite(parent, "TopLine_For2ndBG.png", {c.x, c.y + 88}).setScaleX(12);
  addSprite(parent, "BG2nd_corner.png", {c.x - 419, c.y - 160}).setAnchorPoint({0, 0.5f});
  Sprite& right = addSprite(parent, "BG2nd_corner.png", {c.x + 419, c.y - 160});
  right.setAnchorPoint({1, 0.5f});
  right.setFlipX(true);

  addButton(parent, kConfirmMenu, kConfirmItem, "CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Normal.png",
            {c.x, c.y - 140}, std::move(confirm), confirmName);
  addLabel(parent, localText(kTextOk), 22, {c.x, c.y - 140}).setTag(kConfirmCaption);
  addButton(parent, kCloseMenu, kCloseItem, "CloseBtn_Normal.png", "CloseBtn_Clicked.png", "CloseBtn_Clicked.png",
            {c.x + 381, c.y + 125}, std::move(close), closeName);
  addLabel(parent, localText(kTextTitle), 24, {c.x, c.y + 125}, kTitleColour);
}

// The rows

void OperatePetTableView::addDatas() {
  // Rebuilds the rows from the role's pet list, up to its first empty handle, so the sort never
  // meets a missing pet. With no role the table is simply empty.
  mRows.clear();
  PetEliteMgr* manager = trials();
  if (const MainRole* role = World::mMainRole) {
    for (const Handle<PetMonster>& pet : role->getPetList()) {
      if (!pet) break;
      mRows.push_back({manager && manager->bHaveThisPet(pet->getServerInstID()), pet.get()});
    }
  }
  std::sort(mRows.begin(), mRows.end(), OperatePetCmp());
}

void OperatePetTableView::createControl() {
  // The rows come first, so that the table finds them when it is made.
  addDatas();
  mTableView = petcard::addChoiceTable(*this, kCellSize, kOwnPriority);
  mCreated = true;
}

// The cells

TableViewCell* OperatePetTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  // The children are built only for a new cell. A reused one still shows its former row, so
  // fillCell must set every mark both ways, on and off.
  if (!cell) {
    cell = make<TableViewCell>();
    const Point c = kCellCentre;
    petcard::addChoiceCard(*cell, c, kCellBack);
    petcard::addChoiceMarks(*cell, c, kCellBack, kGreyOpacity);
    // The top left holds the growth type's mark.
    const petcard::FoughtMark fought = petcard::addFoughtMark(*cell, c, kCellBack, petcard::Corner::Right);
    fought.badge.setTag(kCornerBadge);
    fought.word.setTag(kBadgeText);
  }
  fillCell(*cell, index);
  return cell;
}

void OperatePetTableView::fillCell(TableViewCell& cell, int index) {
  if (index < 0 || index >= std::ssize(mRows) || !mRows[index].pet) {
    cell.setVisible(false);  // its pet has left the role since the rows were filled
    return;
  }
  cell.setVisible(true);
  const OperatePetInfor& row = mRows[index];
  const PetMonster& pet = *row.pet;
  petcard::fillChoiceCard(cell, pet);
  TagAccess in = under(cell);
  // A new cell shows the mark too: a pet chosen before the panel opened is chosen in it.
  setShown(cell.getChildByTag(kChosenFrame), row.chosen);
  setShown(cell.getChildByTag(kChosenTick), row.chosen);

  PetEliteMgr* manager = trials();
  const bool enough = manager && manager->choosePetIsMore();
  // Once enough pets are chosen, the unchosen cards turn grey. Chosen ones stay bright because
  // they still take a touch.
  in.node(kGrey).setVisible(enough && !row.chosen);
  const bool fought = manager && manager->petHasFighted(pet.getServerInstID());
  in.node(kCornerBadge).setVisible(fought);
  in.node(kBadgeText).setVisible(fought);
}

Point OperatePetTableView::getWorldPosByCellIndex(int index) const {
  // Gives the default point when the table has no cell for the index, so a caller can't tell that
  // from a real position there.
  const TableViewCell* cell = mTableView ? mTableView->cellAtIndex(index) : nullptr;
  const Node* frame = cell ? cell->getChildByTag(kGradeFrame) : nullptr;
  return frame ? frame->getWorldPosition() : Point();
}

Rect OperatePetTableView::cardBoxOf(int index) const { return petcard::choiceCardBox(mTableView, index); }

// Touches

void OperatePetTableView::tableCellTouched(TableView* table, TableViewCell* cell) {
  const int index = cell ? cell->getIndex() : TableViewCell::kNoIndex;
  PetEliteMgr* manager = trials();
  if (!manager || index < 0 || index >= std::ssize(mRows) || !mRows[index].pet) return;
  OperatePetInfor& row = mRows[index];
  const int petId = row.pet->getServerInstID();
  // The pet stays as it is; the player still needs to know why the card took no choice.
  if (manager->petHasFighted(petId)) return failTip(kTextFoughtToday);
  // Tested after the fought check, so a pet that has fought gets that reason even when enough are
  // chosen. A chosen pet passes, whatever the number.
  if (!row.chosen && manager->choosePetIsMore()) return failTip(kTextEnough);
  manager->holdPetBeFight(petId);
  row.chosen = manager->bHaveThisPet(petId);  // the manager's choice, should it have refused the change
  // All the shown cards are refilled, not just this one, since a single choice can change whether
  // the others are grey.
  table->reloadDataInPlace();
  if (isGuided()) {
    // The guidance moves on to the confirm button, and is added to the chooser, this panel's
    // parent.
    guideChooserToConfirmPets(getParent(), under(*this).node(kConfirmMenu, kConfirmItem).getWorldPosition(),
                              {this, &OperatePetTableView::onMenuConfirmClicked});
  }
}

void OperatePetTableView::touchFirstCell() {
  // Goes through the same handler as a real touch, so the same refusals apply.
  if (TableViewCell* first = mTableView ? mTableView->cellAtIndex(0) : nullptr) tableCellTouched(mTableView, first);
}

void OperatePetTableView::tableCellHighlight(TableView*, TableViewCell* cell) {
  // The press borrows the shade that also marks barred cards, so the release has to work out
  // whether it should remain.
  if (Node* grey = cell->getChildByTag(kGrey)) grey->setVisible(true);
}

void OperatePetTableView::tableCellUnhighlight(TableView*, TableViewCell* cell) {
  const int index = cell->getIndex();
  if (index < 0 || index >= std::ssize(mRows) || !mRows[index].pet) return;
  const OperatePetInfor& row = mRows[index];
  // A pet that may not be chosen now keeps the grey that the refresh gave it.
  PetEliteMgr* manager = trials();
  const bool barred = !row.chosen && manager && manager->choosePetIsMore();
  if (Node* grey = cell->getChildByTag(kGrey)) grey->setVisible(barred || staysGrey(row));
}

bool OperatePetTableView::staysGrey(const OperatePetInfor& row) const {
  // Compares strictly: for a copy with a fightPoint of 5000, a pet of 4999 stays grey and one of
  // 5000 does not. Without a row for the copy, only the fought check counts.
  const SceneCfgDef* copy = SceneCfg::getCfg(mCopy);
  PetEliteMgr* manager = trials();
  return (copy && row.pet->getBattleForce() < copy->fightPoint) ||
         (manager && manager->petHasFighted(row.pet->getServerInstID()));
}

// The buttons

void OperatePetTableView::onMenuConfirmClicked() {
  // The guidance needs the parent, which is lost once the panel is removed, so the removal comes
  // last.
  if (isGuided()) guideChooserToPetEliteEntry(getParent());
  removeFromParent();
}

// Takes back no choice: the pets touched so far stay chosen in the manager. The guidance is not
// moved on from here.
void OperatePetTableView::onMenuItemCloseClicked() { removeFromParent(); }
