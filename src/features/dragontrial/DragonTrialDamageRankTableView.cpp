/*
 * Shows the damage ranking as one scrolling table whose first cell is the podium and whose other
 * cells are plain rows. Init builds the table, which then calls back for the cell count, sizes and
 * contents; tableCellAtIndex clears a reused cell and hands it to fillPodium or fillRow. The
 * records are read straight from the manager's list at the time of use, so the indexes are checked
 * against its present size. Touches on a figure and on a row's check button both end in
 * checkPlayer. The manager and RankMgr must exist while the table is in use.
 */
#include "features/dragontrial/DragonTrialDamageRankTableView.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/dragontrial/DragonTrial.h"
#include "features/dragontrial/DragonTrialMgr.h"
#include "features/dragontrial/DragonTrialUI.h"
#include "features/rank/Rank.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/Graph.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Tags in consecutive ranges, from a first to a last value, which the two delete methods walk to
  // empty a reused cell. A new child of a cell needs a tag inside one of the ranges, or it stays
  // behind when the cell is filled again.
  kBackdrop = 1010, kFirstRowLabel = 2001, kLastRowLabel = 2004,
  kPodiumLeft = 1020, kPodiumRight = 1021, kFirstModel = 1006, kLastModel = 1008,
  kFirstNameLabel = 1031, kLastTitleLabel = 1036, kFirstDamage = 1041, kLastDamage = 1043,
  kFirstTouchArea = 1051, kLastTouchArea = 1053,
};
// clang-format on

constexpr int kTextPlace = 68138;
constexpr int kPodiumPlaces = 3;
constexpr int kRowsInView = 8;
// The podium cell is six rows high, 324 with a row height of 54. The view is eight rows, 432, so
// two ordinary rows fit below the podium before any scrolling.
constexpr int kPodiumRows = 6;
constexpr float kFontSize = 20;
constexpr int kTouchPriority = -127;
constexpr float kRowLabelX[] = {60, 180, 370, 570};

// A reference to the manager's own list, not a copy. The manager clears the list when the ranking
// is asked for again, so a cell built earlier may point past its end.
const std::vector<CSDamageData>& ranking() { return DragonTrialMgr::mCurrent->DamageRankList; }

/// Where the figures of the podium stand, by place.
struct Place {
  float x;
  float modelRows;  // in row heights, as are the others
  float nameRows;
  float nameLift;
  float damageRows;
  float touchRows;
};
// With rows of 54, the first place has its model at height 108, its name at 5 * 54 + 25 = 295 and
// its damage at 2 * 54 - 25 = 83. The second and third share one set of heights and differ in x;
// 340 is the middle of the 680 wide cell.
constexpr Place kPlaces[kPodiumPlaces] = {{340, 2, 5, 25, 2, 3}, {170, 1, 4, 25, 1, 2}, {510, 1, 4, 25, 1, 2}};

}  // namespace

DragonTrialDamageRankTableView* DragonTrialDamageRankTableView::create() {
  return make<DragonTrialDamageRankTableView>();
}

// Needs the manager's ranking to exist, since reloading reads it. The delegate is set before
// reloadData, so that the sizes and touches are answered by this view from the first fill on.
void DragonTrialDamageRankTableView::Init() {
  const float w = mCellSize.width;
  const float h = mCellSize.height;
  mTableView = make<TableView>(this, Size{w, h * kRowsInView});
  mTableView->setDirection(ScrollDirection::Vertical);
  addChild(mTableView);
  mTableView->setAnchorPoint({0, 0});
  mTableView->setPosition({World::getWidth() * 0.5f - 230, World::getHeight() * 0.996f - 579});
  mTableView->setDelegate(this);
  mTableView->setFillOrder(FillOrder::TopDown);
  mTableView->reloadData();
}

int DragonTrialDamageRankTableView::numberOfCellsInTableView(TableView*) {
  // The podium takes three records and one cell, hence two fewer cells than records: ten records
  // give the podium and seven rows. The cast to int comes before the subtraction, because an
  // unsigned size below two would wrap round instead of falling to the 0 that max provides.
  return std::max(static_cast<int>(ranking().size()) - 2, 0);
}

Size DragonTrialDamageRankTableView::tableCellSizeForIndex(TableView*, int index) {
  return index == 0 ? Size{mCellSize.width, mCellSize.height * kPodiumRows} : mCellSize;
}

TableViewCell* DragonTrialDamageRankTableView::tableCellAtIndex(TableView* table, int index) {
  // A reused cell may have been the podium or a row before, whatever its new index is. So both
  // kinds of children are removed below before either kind is added.
  TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = make<TableViewCell>();
  const std::vector<CSDamageData>& records = ranking();
  askTopThreeLooks();
  // The check node may sit in the very cell being reused, where it would turn up under another
  // player's record. Any cell being built therefore takes the selection away, even if it was shown
  // in a different row.
  deleteCheckPlayerNode();
  const float w = mCellSize.width;
  const float h = mCellSize.height;
  cell->removeChildByTag(kBackdrop);
  NineSlice& backdrop = addSlice(*cell, "GuilUItextframe.png", {w - 18, h + 4}, {w / 2, h / 2}, kBackdrop);
  backdrop.setDepth(-1);
  // Rows at even indexes get the backdrop, so the stripes alternate: index 2 shows it, 1 and 3 do
  // not, and the podium at 0 never does.
  backdrop.setVisible(index != 0 && index % 2 == 0);
  deleteChildNode(*cell);
  deleteLabelChildNode(*cell);
  if (index == 0) {
    fillPodium(*cell);
  } else if (index + 2 < std::ssize(records)) {
    // Cell 1 shows records[3], the fourth player, because the podium used up records 0 to 2. If
    // the list has shrunk since the cells were counted, the cell stays empty.
    fillRow(*cell, records[static_cast<std::size_t>(index) + 2]);
  }
  return cell;
}

void DragonTrialDamageRankTableView::fillRow(engine::Node& cell, const CSDamageData& record) {
  const std::string texts[] = {Utils::makeStr("%d", record.RankNo), record.Text1, record.Text2,
                               Utils::makeStr("%lld", static_cast<long long>(record.Damage))};
  for (int i = 0; i < std::ssize(texts); ++i) {
    addLabel(cell, texts[i], kFontSize, {kRowLabelX[i], mCellSize.height / 2}).setTag(kFirstRowLabel + i);
  }
}

void DragonTrialDamageRankTableView::fillPodium(engine::Node& cell) {
  const float w = mCellSize.width;
  const float h = mCellSize.height;
  Sprite& left = addSprite(cell, "Rank_Podium.png", {w / 4 + 3, 4 * h - 20});
  left.setTag(kPodiumLeft);
  left.setScaleX(0.985f);
  left.setScaleY(0.85f);
  Sprite& right = addSprite(cell, "Rank_Podium.png", {3 * w / 4 - 6, 4 * h - 20});
  right.setTag(kPodiumRight);
  // The negative scale mirrors the same picture, so that the two halves face each other.
  right.setScaleX(-0.985f);
  right.setScaleY(0.85f);
  const std::vector<CSDamageData>& records = ranking();
  // Stops at the end of a ranking shorter than three, leaving the remaining places without a
  // figure.
  for (int p = 1; p <= kPodiumPlaces && p <= std::ssize(records); ++p) {
    const CSDamageData& record = records[static_cast<std::size_t>(p - 1)];
    const Place& place = kPlaces[p - 1];
    // Until the looks of the top three arrive, each stands in the default fashion of its job.
    const obj_crossServiceRoleFashion_info& look = RankMgr::mCurrent->dragonTopThree()[static_cast<std::size_t>(p - 1)];
    // A look counts only if it belongs to the player now at this place, as the stored looks may
    // date from an earlier ranking. The test against 0 keeps an unfilled look from matching a
    // record whose key is 0.
    Graph* model = look.roleId == record.RoleKey && look.roleId != 0
                       ? showModel(look.townFashionId, look.bodyFashionId, look.weaponFashionId, record.TpltId,
                                   look.wingsId, look.wingsDyeId, look.wingsRefineLvl, look.weaponId, look.mountId)
                       : showModel(0, 0, 0, record.TpltId, 0, 0, 0, 0, 0);
    model->setTag(kFirstModel + p - 1);
    model->setPosition({place.x, h * place.modelRows});
    cell.addChild(model);
    // Name and title share one tag range in pairs: place 1 uses 1031 and 1032, place 3 uses 1035
    // and 1036.
    addLabel(cell, Utils::makeStr("%s-%s", record.Text1.c_str(), record.Text2.c_str()), kFontSize,
             {place.x, h * place.nameRows + place.nameLift})
        .setTag(kFirstNameLabel + 2 * (p - 1));
    addLabel(cell, localText(kTextPlace, std::to_string(p).c_str()), kFontSize,
             {place.x, h * place.nameRows + place.nameLift + 20}, color::kYellow)
        .setTag(kFirstNameLabel + 2 * (p - 1) + 1);
    addLabel(cell, Utils::makeStr("%lld", static_cast<long long>(record.Damage)), kFontSize,
             {place.x, h * place.damageRows - 25}, color::kOrange)
        .setTag(kFirstDamage + p - 1);
    CItemButton* area = CItemButton::create("Transparent.png", "0", kUiFont, kFontSize, color::kWhite);
    area->setTag(kFirstTouchArea + p - 1);
    area->setTouchPriority(kTouchPriority);
    area->setScaleY(4.0f);
    area->setPosition({place.x, h * place.touchRows});
    // The three handlers work through mIsDragged: a drag sets it, and a release then tells a
    // scroll that began on a figure from a real touch. The flag is shared by the three areas.
    area->addHandler(ControlEvent::DragInside, {this, &DragonTrialDamageRankTableView::onItemlDragInsideClicked},
                     "onItemlDragInsideClicked");
    area->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &DragonTrialDamageRankTableView::onItemTouchUpOutsideClicked},
                     "onItemTouchUpOutsideClicked");
    area->addHandler(ControlEvent::TouchUpInside, {this, &DragonTrialDamageRankTableView::onItemTouchUpInsideClicked},
                     "onItemTouchUpInsideClicked");
    cell.addChild(area);
  }
}

Graph* DragonTrialDamageRankTableView::showModel(int wholeBody, int body, int part5, int templateId, int wingId,
                                                 int wingDye, int wingRefine, int defaultPart5, int mountId) {
  return rankFigure(wholeBody, body, part5, templateId, wingId, wingDye, wingRefine, defaultPart5, mountId);
}

void DragonTrialDamageRankTableView::deleteChildNode(engine::Node& cell) {
  // The last tag of a range is included. Tags with no child in this cell, such as those of a place
  // left empty, are walked as well.
  for (const auto& [first, last] : {std::pair{kFirstModel, kLastModel}, std::pair{kPodiumLeft, kPodiumRight},
                                    std::pair{kFirstNameLabel, kLastTitleLabel}, std::pair{kFirstDamage, kLastDamage},
                                    std::pair{kFirstTouchArea, kLastTouchArea}}) {
    for (int tag = first; tag <= last; ++tag) cell.removeChildByTag(tag);
  }
}

void DragonTrialDamageRankTableView::deleteLabelChildNode(engine::Node& cell) {
  for (int tag = kFirstRowLabel; tag <= kLastRowLabel; ++tag) cell.removeChildByTag(tag);
}

void DragonTrialDamageRankTableView::deleteCheckPlayerNode() {
  // The pointer is cleared along with the removal, so a second call does nothing instead of using
  // a node that has left its cell.
  if (mCheckPlayerNode) mCheckPlayerNode->removeFromParent();
  mCheckPlayerNode = nullptr;
}

void DragonTrialDamageRankTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  const engine::Node* screen = getParent();
  // The podium has touch areas of its own and takes no check node. A screen standing at the
  // parking place is out of use, so touches on its rows are ignored.
  if (!cell || cell->getIndex() == 0 || (screen && screen->getPositionX() == kParkingPlace.x)) return;
  showCheckPlayerNode(*cell, cell->getIndex());
}

void DragonTrialDamageRankTableView::showCheckPlayerNode(engine::Node& cell, int) {
  // Removing the former node first keeps the selection to one row at a time.
  deleteCheckPlayerNode();
  const float w = mCellSize.width;
  const float h = mCellSize.height;
  engine::Node& holder = addNode(cell);
  addSlice(holder, "Chatting_Text_selected.png", {w - 10, h}, {w / 2, h / 2});
  auto* check = make<MenuItem>("RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png");
  check->setHandler({this, &DragonTrialDamageRankTableView::onMenuCheckPlayerClicked}, "onMenuCheckPlayerClicked");
  auto* menu = make<Menu>(check);
  menu->setPosition({w - 25, h / 2});
  holder.addChild(menu);
  // The holder must be a direct child of the cell and the menu a direct child of the holder:
  // onMenuCheckPlayerClicked climbs exactly three parents to find the cell.
  mCheckPlayerNode = &holder;
}

void DragonTrialDamageRankTableView::checkPlayer(const CSDamageData& record) {
  RankMgr::mCurrent->reqCrossServerPersonAttribute(record.ServerKey, record.RoleKey);
}

void DragonTrialDamageRankTableView::askTopThreeLooks() {
  const DragonTrialUI* screen = uiMgr().find<DragonTrialUI>();
  // Runs for each cell that is built, so the screen's flag is what stops repeated requests. The
  // flag is raised in the handler of CrossServerLooksAsked, not here. With fewer than three
  // records nothing is asked.
  if (ranking().size() < kPodiumPlaces || !screen || screen->mFashionRequested) return;
  std::vector<obj_crossServiceRoleFashion_info> looks;
  for (std::size_t i = 0; i < kPodiumPlaces; ++i) {
    obj_crossServiceRoleFashion_info look{};
    look.serverId = ranking()[i].ServerKey;
    look.roleId = ranking()[i].RoleKey;
    looks.push_back(look);
  }
  RankMgr::mCurrent->reqCrossServiceRoleFashion(looks, RankMgr::kDragonTrialLooks);
}

void DragonTrialDamageRankTableView::onMenuCheckPlayerClicked(engine::Node* sender) {
  // The item, its menu, the check node, the cell.
  const auto* cell = dynamic_cast<const TableViewCell*>(sender->getParent()->getParent()->getParent());
  const std::vector<CSDamageData>& records = ranking();
  // The cell's index is read at the touch, and the same offset of two as in the filling leads back
  // to the record. A ranking that has shrunk meanwhile makes the touch do nothing.
  if (!cell || cell->getIndex() + 2 >= std::ssize(records)) return;
  checkPlayer(records[static_cast<std::size_t>(cell->getIndex()) + 2]);
}

void DragonTrialDamageRankTableView::onItemlDragInsideClicked(engine::Node*) { mIsDragged = true; }

void DragonTrialDamageRankTableView::onItemTouchUpOutsideClicked(engine::Node*) { mIsDragged = false; }

void DragonTrialDamageRankTableView::onItemTouchUpInsideClicked(engine::Node* sender) {
  // The touch area's tag carries the place: 1052 gives index 1, the second player.
  const int index = sender->getTag() - kFirstTouchArea;
  if (!mIsDragged && index >= 0 && index < std::ssize(ranking()))
    checkPlayer(ranking()[static_cast<std::size_t>(index)]);
  // Cleared after any release inside, so the drag that suppressed this touch does not suppress the
  // next one.
  mIsDragged = false;
}

Graph* podiumModel(int wholeBody, int body, int part5, int templateId, int wingId, int wingDye, int wingRefine,
                   int defaultPart5, int mountId) {
  return DragonTrialDamageRankTableView::showModel(wholeBody, body, part5, templateId, wingId, wingDye, wingRefine,
                                                   defaultPart5, mountId);
}
