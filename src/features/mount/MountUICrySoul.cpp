// The crystal-soul page of the mount screen: the column of crystal-soul mounts, the fields and holes of the chosen
// one, the rules, and the footprint pop-up.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCrySoulCfg.h"
#include "config/system/MoneyCfg.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/mount/MountMgr.h"
#include "features/mount/MountUI.h"
#include "features/mount/MountUIParts.h"
#include "graph/Graph.h"
#include "protocol/messages/Mount.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

using namespace engine;
using namespace mountui;

namespace {

enum TextId {
  kTextLockedMount = 68489,
  kTextOpenCost = 68490,
  kTextFootprintLocked = 68491,
  kTextFootprintWorn = 68492,
  kTextFootprintFree = 68493,
  kTextNoSoulRow = 68501,
};
/// A hole's kind is named below its slot, from the slot's middle, as wide as a column of slots.
constexpr float kUnderSlot = 45;
constexpr float kTypeFontSize = 18;
constexpr float kTypeWidth = 120;

// The hole tags are bases to which a hole's index from 0 is added: slot 2 is 5503 and its label
// 5513. They lie 10 apart, so an index of 10 or more would run into the next block. Likewise field
// positions are 5101 onwards and must stay below the marker at 5110.
enum Tag {
  kFields = 5100,
  kFieldMarker = 5110,
  kModelHolder = 5131,
  kSlots = 5500,
  kSlot = 5501,
  kHoleLabel = 5511,
  kHoleMenu = 5530,
  kHoleButton = 5531,
  kHoleMarker = 5540,
  kTypeLabel = 5551,
  kSoulIcon = 5561,
  kLock = 5571,
  kFieldTab = 5121,
  kRulesTitle = 6400,
  kRulesTitleButton = 6401,
};
// A reused cell finds its pictures by these tags, so tableCellAtIndex must give them to each new
// cell.
enum CellTag { kCellIcon = 1000, kCellSelected = 1004, kCellShade = 2000, kCellFrame = 3000, kCellInUse = 4000 };

// The list and the bag stand this much lower than the page's top, below the tab buttons.
constexpr float kBelowTabs = 50;
// The list and the bag lie under every pop-up of the page.
constexpr int kListDepth = 1;
// Above the screen's menus, so that a tap on a mount reaches the list.
constexpr int kListPriority = -129;
constexpr int kSystemModelTag = 199;
constexpr int kAboveModel = 20000;
// Steps run from 1 to 5 and match the holders 6331 to 6335 of the footprint pop-up.
constexpr int kFootprintSteps = 5;
constexpr float kStepSeconds = 0.3f;

MountMgr& mounts() { return *MountMgr::mCurrent; }

const MountsCrySoulSystemCfgDef* systemRow(int id) {
  return MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(id);
}

/// The cost of opening a hole as the pop-up lists it: the items, then each currency above 0.
std::string costText(const std::vector<std::string>& commands) {
  // The commands are split into items, listed one by one, and currency totals. Two of an item and
  // 500 gold give the localized prefix, then "name * 2", a comma and "name * 500".
  std::vector<ItemGroup> items;
  RewardStruct totals;
  rewardsCmds2ItemArray(commands, items, totals);
  std::vector<std::string> entries;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    entries.push_back((row ? row->ReadStr("name") : " ") + " * " + Utils::makeStr("%d", item.count));
  }
  // This list fixes the order of the currencies, and a currency missing from it would not appear
  // in the cost.
  for (const char* word : {"exp", "gold", "batpoint", "consval", "petexp", "rmb", "fat", "constrib", "exploit",
                           "enchantdust", "enchantgold", "pvppoints", "cspvpoints", "wingrefmat", "mountsdefcrystal"}) {
    const int total = amountOf(totals, word);
    if (total > 0) entries.push_back(moneyResCfg::getMoneyName(word) + " * " + Utils::makeStr("%d", total));
  }
  return localText(kTextOpenCost) + join(entries, ",");
}

}  // namespace

// The column of crystal-soul mounts

MountChooseTableView::MountChooseTableView(MountUI& screen) : mScreen(screen) {
  // Comes before reloadData, which asks this class for the number of cells and their contents,
  // both taken from mountList().
  mounts().getMountList();
  mTable = make<TableView>(this, Size(120, 480));
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setAnchorPoint({0, 0});
  mTable->setPosition({World::getWidth() * 0.5f - 435, World::getHeight() * 0.883f - 512 - kBelowTabs});
  mTable->setDelegate(this);
  mTable->setTouchPriority(kListPriority);
  addChild(mTable);
  mTable->reloadData();
}

int MountChooseTableView::numberOfCellsInTableView(TableView*) { return static_cast<int>(mounts().mountList().size()); }

// Builds the pictures only when the table has no cell to reuse; a reused cell just gets a new icon
// and frame. An index outside the list gives null.
TableViewCell* MountChooseTableView::tableCellAtIndex(TableView* table, int index) {
  const std::vector<MountList>& list = mounts().mountList();
  if (index < 0 || index >= std::ssize(list)) return nullptr;
  const MountList& entry = list[index];
  const Point centre{60, 60};
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    cell->setContentSize({120, 120});
    Sprite& frame = addSprite(*cell, "Mounts_Frame.png", centre);
    frame.setTag(kCellFrame);
    Sprite& icon = addSprite(*cell, entry.icon, centre);
    icon.setTag(kCellIcon);
    icon.setScale(1.2f);
    Sprite& selected = addSprite(*cell, "SkillTrain_IconSelected.png", centre);
    selected.setTag(kCellSelected);
    selected.setScale(1.2f);
    selected.setVisible(false);
    Sprite& shade = addSprite(*cell, "yinying_2.png", centre);
    shade.setTag(kCellShade);
    // A locked mount's shade covers its own card, and none of the cards above and below it.
    if (const float width = shade.getContentSize().width; width > 0) {
      // The shade is stretched to the frame's width: a frame 120 wide over a shade 60 wide gives a
      // scale of 2. The width test above avoids a division by zero.
      shade.setScale(frame.getContentSize().width / width);
    }
    shade.setVisible(false);
    Sprite& inUse = addSprite(*cell, "Mounts_wearing.png", {60, 90});
    inUse.setTag(kCellInUse);
    inUse.setVisible(false);
  } else {
    if (auto* icon = dynamic_cast<Sprite*>(cell->getChildByTag(kCellIcon))) icon->setImage(entry.icon);
    if (auto* frame = dynamic_cast<Sprite*>(cell->getChildByTag(kCellFrame))) frame->setImage("Mounts_Frame.png");
  }
  const MountsCrySoulSystemCfgDef* row = systemRow(entry.id);
  // These three run for new and reused cells alike, since a reused cell still carries the state of
  // the mount it showed before.
  cell->getChildByTag(kCellShade)->setVisible(!entry.unlocked);
  cell->getChildByTag(kCellSelected)->setVisible(index == mSelected);
  cell->getChildByTag(kCellInUse)->setVisible(row && row->footprintId == mounts().footprintInUse());
  return cell;
}

void MountChooseTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  mScreen.onSystemTapped(cell->getIndex());
}

// A cell that is out of view may not exist, yet mSelected is still stored, and tableCellAtIndex
// draws the highlight when the cell appears. Switching off does not reset mSelected.
void MountChooseTableView::setCellSeleted(int index, bool on) {
  if (!mTable) return;
  if (TableViewCell* cell = mTable->cellAtIndex(index)) cell->getChildByTag(kCellSelected)->setVisible(on);
  if (on) mSelected = index;
}

void MountChooseTableView::setCellCurSeleted(int index, bool on) {
  TableViewCell* cell = mTable ? mTable->cellAtIndex(index) : nullptr;
  if (!cell) return;
  const std::vector<MountList>& list = mounts().mountList();
  // The flag on is only a permission: the mark appears if the list also says that this mount is in
  // use. With on false it is always hidden.
  cell->getChildByTag(kCellInUse)->setVisible(on && index < std::ssize(list) && list[index].inUse);
}

// Opening the page

int MountUI::firstFieldOf(int systemId) const {
  // 0 stands for no field, both for a mount without a row and for one whose row lists no fields.
  const MountsCrySoulSystemCfgDef* row = systemRow(systemId);
  return row && !row->fieldIds.empty() ? row->fieldIds.front() : 0;
}

// The order matters. The dots must exist before the bag view highlights the first one, the list
// view before initMountEquipPartContent selects its first cell, and that selection before
// showMountBattlePoint reads the chosen mount.
void MountUI::onMenuItemMountFootPrintClicked() {
  showTab(kCrySoulTab);
  createScrollSprite();
  createMountEquipBagScrollView();
  if (mChooseView) mChooseView->removeFromParent();
  mChooseView = make<MountChooseTableView>(*this);
  addChild(mChooseView, kListDepth);
  initMountEquipPartContent();
  showMountDeficientCrystalNum();
  setTitleImageIsNotScale();
  showMountBattlePoint();
}

// Selects the first mount and its first field, then asks for that field's holes. With an empty
// list nothing is selected or requested.
void MountUI::initMountEquipPartContent() {
  const std::vector<MountList>& list = mounts().mountList();
  if (list.empty()) return;
  mChooseView->setCellSeleted(0, true);
  mSelectedSystem = list.front().id;
  showMountGraph();
  mSelectedField = firstFieldOf(mSelectedSystem);
  MountMgr::reqFieldCrySoulInfo(mSelectedSystem, mSelectedField);
}

// The page's title button, which opens the rules, keeps its size while it is pressed.
void MountUI::setTitleImageIsNotScale() {
  if (auto* title = find<ControlButton>(kCrySoulPage, kRulesTitle, kRulesTitleButton)) title->setZoomOnTouchDown(false);
}

void MountUI::showMountGraph() {
  Node& holder = node(kCrySoulPage, kFields, kModelHolder);
  // The old model is removed and its pointer cleared before the row is looked up, so a mount
  // without a row leaves an empty holder and not the previous mount's model.
  holder.removeChildByTag(kSystemModelTag);
  mSystemModel = nullptr;
  const MountsCrySoulSystemCfgDef* row = systemRow(mSelectedSystem);
  if (!row) return;
  mSystemModel = showMountModel(row->resid);
  mSystemModel->setScale(0.7f);
  mSystemModel->setPosition({0, -50});
  holder.addChild(mSystemModel, kAboveModel, kSystemModelTag);
}

void MountUI::onSystemTapped(int index) {
  const std::vector<MountList>& list = mounts().mountList();
  if (index < 0 || index >= std::ssize(list) || !mChooseView) return;
  mSelectedSystem = list[index].id;
  showMountGraph();
  // The old highlight goes off before the new one comes on. The other way round, selectedIndex()
  // would already be the new row and its own highlight would be switched off.
  if (mChooseView->selectedIndex() >= 0) mChooseView->setCellSeleted(mChooseView->selectedIndex(), false);
  mChooseView->setCellSeleted(index, true);
  mSelectedField = firstFieldOf(mSelectedSystem);
  showMountBattlePoint();
  // The request follows the change of field, so it names the new mount together with one of its
  // own fields.
  MountMgr::reqFieldCrySoulInfo(mSelectedSystem, mSelectedField);
}

void MountUI::showMountBattlePoint() {
  const MountsCrySoulSystemCfgDef* row = systemRow(mSelectedSystem);
  label(kCrySoulPage, 5201).setString(row ? row->mountName : "");
  label(kCrySoulPage, 5301).setString(Utils::makeStr("%d", mounts().battleForceOf(mSelectedSystem)));
}

void MountUI::showMountDeficientCrystalNum() {
  label(kCrySoulPage, 5401).setString(Utils::makeStr("%d", mounts().deficientCrystals()));
}

void MountUI::onMenuItemMountEquipPartClicked(Node* sender) {
  const MountsCrySoulSystemCfgDef* row = systemRow(mSelectedSystem);
  // Tabs are tagged from 5121, so tag 5123 is position 2, the third entry of fieldIds.
  const int position = sender->getTag() - kFieldTab;
  // A tab beyond the mount's fields names no field.
  mSelectedField = row && position >= 0 && position < std::ssize(row->fieldIds) ? row->fieldIds[position] : 0;
  MountMgr::reqFieldCrySoulInfo(mSelectedSystem, mSelectedField);
  showMountBattlePoint();
}

// The field and its holes

void MountUI::showMountFieldContent() {
  const MountsCrySoulSystemCfgDef* row = systemRow(mSelectedSystem);
  if (!row) return;
  Node& slots = node(kCrySoulPage, kSlots);
  // Type names, soul icons and locks are created anew on every call, so the earlier ones are
  // removed first or they would pile up in the slots.
  for (int i = 0; i < row->consumeNum; ++i) {
    if (Node* slot = slots.getChildByTag(kSlot + i)) {
      slot->removeChildByTag(kTypeLabel + i);
      slot->removeChildByTag(kSoulIcon + i);
      slot->removeChildByTag(kLock + i);
    }
  }
  const auto at = std::ranges::find(row->fieldIds, mSelectedField);
  // Field positions count from 1. With fieldIds 11, 12, 13 and field 12 selected, k is 2 and the
  // marker moves to node 5102. A field not in the row falls back to position 1.
  const int k = at == row->fieldIds.end() ? 1 : static_cast<int>(at - row->fieldIds.begin()) + 1;
  if (Node* position = node(kCrySoulPage, kFields).getChildByTag(kFields + k)) {
    node(kCrySoulPage, kFields, kFieldMarker).setPosition(position->getPosition());
  }
  // Everything is hidden and disabled first; the passes below bring back only what the holes and
  // the field's row call for.
  for (int i = 0; i < row->consumeNum; ++i) {
    if (Node* slot = slots.getChildByTag(kSlot + i)) slot->setVisible(false);
    if (Node* text = slots.getChildByTag(kHoleLabel + i)) text->setVisible(false);
    if (auto* button = find<MenuItem>(kCrySoulPage, kSlots, kHoleMenu, kHoleButton + i)) button->setEnabled(false);
  }
  const std::vector<obj_mounts_hole>& holes = mounts().holes();
  for (int i = 0; i < std::ssize(holes); ++i) {
    Node* slot = slots.getChildByTag(kSlot + i);
    if (!slot) continue;
    const Point middle{slot->getContentSize().width / 2, slot->getContentSize().height / 2};
    // The lock is only added to the slot here. The slot itself becomes visible further down,
    // through its soul or through the field's hole count.
    if (holes[i].opened == 0) {
      Sprite& lock = addSprite(*slot, "MountsField_lock.png", middle);
      lock.setScale(0.5f);
      lock.setTag(kLock + i);
    }
    // An id without an item row, as an empty hole has, leaves the slot with neither icon nor
    // figures.
    if (const ItemCfgDef* soul = ItemCfg::getCfg(holes[i].crySoulId)) {
      if (auto* text = dynamic_cast<Label*>(slots.getChildByTag(kHoleLabel + i))) {
        text->setString(showMountHoleAddProInfo(holes[i].crySoulId));
        text->setVisible(true);
      }
      slot->setVisible(true);
      addSprite(*slot, soul->ReadStr("icon") + ".png", middle).setTag(kSoulIcon + i);
    }
  }
  // The kinds of hole come from the manager's current field, as the holes do, while the marker
  // above follows mSelectedField.
  if (const MountsFieldCfgDef* field = MountsFieldCfg::getMountsFieldCfgDefByFieldId(mounts().currentField())) {
    for (int i = 0; i < field->holeNum; ++i) {
      Node* slot = slots.getChildByTag(kSlot + i);
      if (!slot) continue;
      // A hole that has no ids in the field's row gets type 0; if no kind is found for a type, its
      // name is left blank.
      const int type = i < std::ssize(field->holeIds) && !field->holeIds[i].empty() ? field->holeIds[i].front() : 0;
      const MountsHoleCfgDef* kind = MountsHoleCfg::getMountsHoleCfgDefByType(type);
      // Under the empty slot, where the crystal's figures stand once one is set, which hides the name.
      Label& name =
          addLabel(*slot, kind ? kind->name : "", kTypeFontSize,
                   {slot->getContentSize().width / 2, slot->getContentSize().height / 2 - kUnderSlot}, color::kYellow);
      name.setMaxWidth(kTypeWidth);
      name.setTag(kTypeLabel + i);
      slot->setVisible(true);
      // Closed holes are enabled too, because tapping one is how its opening cost is reached.
      if (auto* button = find<MenuItem>(kCrySoulPage, kSlots, kHoleMenu, kHoleButton + i)) button->setEnabled(true);
    }
  }
  // Has to be the last pass over the slots: the names are created visible just above, and only now
  // can those under a set soul be hidden.
  for (int i = 0; i < std::ssize(holes); ++i) {
    if (!ItemCfg::getCfg(holes[i].crySoulId)) continue;
    if (Node* slot = slots.getChildByTag(kSlot + i)) {
      if (Node* name = slot->getChildByTag(kTypeLabel + i)) name->setVisible(false);
    }
  }
  // After a redraw no hole is marked until one is tapped.
  node(kCrySoulPage, kSlots, kHoleMarker).setPosition({10000, 100000});
}

bool MountUI::selectedSystemLocked() const {
  const std::vector<MountList>& list = mounts().mountList();
  const auto entry = std::ranges::find(list, mSelectedSystem, &MountList::id);
  // A mount missing from the list counts as locked, so its holes cannot be used.
  return entry == list.end() || !entry->unlocked;
}

// A tap has three outcomes once the mount is unlocked: a closed hole brings up the opening cost,
// an open one with a known soul brings up that soul's panel, and any other open hole gives a tip.
void MountUI::onMenuItemMountHoleClicked(Node* sender) {
  if (selectedSystemLocked()) return failTip(kTextLockedMount);
  const int i = sender->getTag() - kHoleButton;
  Node& slots = node(kCrySoulPage, kSlots);
  if (Node* slot = slots.getChildByTag(kSlot + i))
    node(kCrySoulPage, kSlots, kHoleMarker).setPosition(slot->getPosition());
  // Stored before the branches, because the buttons of both pop-ups send requests for this hole
  // later on.
  mSelectedHole = i;
  const std::vector<obj_mounts_hole>& holes = mounts().holes();
  // A hole that the field's list lacks is read as a closed one.
  const obj_mounts_hole hole = i >= 0 && i < std::ssize(holes) ? holes[i] : obj_mounts_hole{0, i, 0, 0};
  if (hole.opened == 0) {
    node(kOpenHole).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.884f});
    const MountsCrySoulSystemCfgDef* row = systemRow(mounts().currentSystem());
    const std::vector<std::string> cost =
        row && i >= 0 && i < std::ssize(row->consumes) ? row->consumes[i] : std::vector<std::string>{};
    label(kOpenHole, 6201).setString(costText(cost));
    return;
  }
  if (const ItemCfgDef* soul = ItemCfg::getCfg(hole.crySoulId)) {
    label(kInlaidInfo, 5521).setString(soul->ReadStr("name"));
    label(kInlaidInfo, 5522).setString(soul->shownDesc());
    node(kInlaidInfo).setPosition({World::getWidth() * 0.5f - 222, World::getHeight() * 0.5f - 160});
    return;
  }
  // Reached when the hole is open but its soul id has no item row, which includes an open hole
  // with nothing in it.
  failTip(kTextNoSoulRow);
}

void MountUI::onMenuItemHoleOpenClicked() {
  req_mountsCrystalSoul_openHole request;
  request.systemId = mSelectedSystem;
  request.fieldId = mSelectedField;
  request.holeIndex = mSelectedHole;
  Tcp::send(request);
  // The pop-up is put away at once, without waiting for an answer to the request.
  node(kOpenHole).setPosition({5000, 5000});
}

void MountUI::closeOpenHolePanel() { node(kOpenHole).setPosition({30000, 30000}); }

void MountUI::onMenuItemMountEquipUnloadClicked() {
  const std::vector<obj_mounts_hole>& holes = mounts().holes();
  req_mountsCrystalSoul_unload request;
  // Mount and field are taken from the manager, as the list of holes is, and not from the
  // selection on the screen, which changes as soon as a tab or mount is tapped.
  request.systemId = mounts().currentSystem();
  request.fieldId = mounts().currentField();
  // mSelectedHole is a position in the list; the request sends the index stored in that entry, or
  // 0 when the position lies outside the list.
  request.holeIndex = mSelectedHole >= 0 && mSelectedHole < std::ssize(holes) ? holes[mSelectedHole].holeIndex : 0;
  Tcp::send(request);
  node(kInlaidInfo).setPosition({-10000, -4500});
}

// Parks both hole pop-ups, whichever of them is open.
void MountUI::onMenuItemHideNodeClicked() {
  node(kInlaidInfo).setPosition({-10000, -4500});
  node(kOpenHole).setPosition({5000, 5000});
}

// The rules

void MountUI::setListTouches(bool enabled) {
  // The mount list and the bag take touches ahead of the screen, so they must be switched off
  // while a pop-up covers them and on again when it closes. Either may be absent.
  if (mBagView) mBagView->setTouchEnabled(enabled);
  if (mChooseView && mChooseView->table()) mChooseView->table()->setTouchEnabled(enabled);
}

void MountUI::onMenuItemMountFootPrintRuleClicked() {
  // Above the bag and the mount list, which it covers.
  Node& rules = node(kRules);
  rules.setDepth(kListDepth + 2);
  rules.setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.5f});
  setListTouches(false);
  // The item panel is raised to depth 100 and the rules only to 3, so an open panel would stay on
  // top of them.
  hideMountEquipInfor();
}

void MountUI::onMenuItemCloseMountEquipIntroducesClicked() {
  node(kRules).setPosition({7800, -262});
  setListTouches(true);
  hideMountEquipInfor();
}

// The footprint pop-up

void MountUI::onMenuItemMountFootPrintDscClicked() {
  // Switches the lists off until onMenuItemFootPrintCloseClicked switches them on again.
  setListTouches(false);
  Node& popup = node(kFootprint);
  popup.setPosition({World::getWidth() * 0.5f - 110, World::getHeight() * 0.884f - 250});
  popup.setDepth(2);
  // These defaults hold for a mount without a row: footprint 0, requirement 0 and no text.
  int footprint = 0;
  int requirement = 0;
  std::string requirementText;
  if (const MountsCrySoulSystemCfgDef* row = systemRow(mSelectedSystem)) {
    footprint = row->footprintId;
    requirement = row->maxCrystalSoulNum;
    requirementText = row->CrystalSoulDesc;
    const ResCfg* resource = ResCfg::getCfg(footprint);
    label(kFootprint, 6310, 6311).setString(resource ? resource->name : "");
  }
  const MountFootPrintInfo* record = mounts().footprintOf(footprint);
  // A footprint without a record counts as no progress.
  const int progress = record ? record->value : 0;
  Label& need = label(kFootprint, 6325);
  need.setString(requirementText + Utils::makeStr("%d", progress) + "/" + Utils::makeStr("%d", requirement));
  // The text turns green once the requirement is reached: 3/10 is red, 10/10 and 12/10 are green.
  need.setColor(progress >= requirement ? color::kGreen : color::kRed);
  if (record) {
    node(kFootprint, 6320).setVisible(true);
    MenuItem& button = menuItem(kFootprint, 6320, 6321, 6322);
    button.setEnabled(record->on);
    // The locked text takes precedence; only an unlocked footprint is then told apart as worn or
    // free.
    label(kFootprint, 6320, 6323)
        .setString(localText(!record->on                              ? kTextFootprintLocked
                             : footprint == mounts().footprintInUse() ? kTextFootprintWorn
                                                                      : kTextFootprintFree));
  }
  mShownFootprint = footprint;
  // Starting from 0 makes the first tick use step 1.
  mFootprintStep = 0;
  // Removing the timer first keeps it single when the pop-up is opened again without having been
  // closed.
  unschedule(&MountUI::refreshMountFootPrintModel);
  schedule(&MountUI::refreshMountFootPrintModel, kStepSeconds);
}

void MountUI::refreshMountFootPrintModel(float) {
  // Counts 1, 2, 3, 4, 5 and back to 1: step 5 gives 5 % 5 + 1 = 1.
  mFootprintStep = mFootprintStep % kFootprintSteps + 1;
  showMountFootPrintModel(mShownFootprint);
}

void MountUI::showMountFootPrintModel(int footprintId) {
  const ResCfg* resource = ResCfg::getCfg(footprintId);
  auto* effect = MountEffect::create(footprintId, ObjType::UIEffect, 0);
  effect->loadAnimate();
  effect->runAnimation(resource && !resource->animationNames.empty() ? resource->animationNames.front() : "", false,
                       true);
  effect->setScale(0.7f);
  // Step 1 places the effect in holder 6331 and step 5 in 6335, so the prints appear one after
  // another along the path of holders.
  node(kFootprint, 6330 + mFootprintStep).addChild(effect, kAboveModel);
}

// The footprint is asked for by its mount's id, not by the footprint id shown in the pop-up.
void MountUI::onMenuItemFootPrintUseClicked() { mounts().reqUseFootprint(mSelectedSystem); }

// Chooses between worn and free only, so it suits a footprint that is already unlocked.
void MountUI::showFootprintStatus(bool inUse) {
  label(kFootprint, 6320, 6323).setString(localText(inUse ? kTextFootprintWorn : kTextFootprintFree));
}

void MountUI::refreshFootprintInUse() {
  std::vector<bool> before;
  // The old flags are copied before refreshListInUse rewrites them, as they tell which cells still
  // show the mark. Clearing by index relies on the list keeping its order through the refresh.
  for (const MountList& entry : mounts().mountList()) before.push_back(entry.inUse);
  mounts().refreshListInUse();
  if (!mChooseView || mChooseView->selectedIndex() < 0) return;
  for (int index = 0; index < std::ssize(before); ++index) {
    if (before[index]) mChooseView->setCellCurSeleted(index, false);
  }
  // Only the selected row is offered the mark, and setCellCurSeleted shows it if the refreshed
  // list has that mount in use.
  mChooseView->setCellCurSeleted(mChooseView->selectedIndex(), true);
}

void MountUI::onMenuItemFootPrintCloseClicked() {
  setListTouches(true);
  // Without this the timer would go on adding effects to the parked pop-up.
  unschedule(&MountUI::refreshMountFootPrintModel);
  node(kFootprint).setPosition({20000, 20000});
}
