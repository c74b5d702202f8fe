#include "features/rank/RankTableView.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/inspect/Inspect.h"
#include "features/rank/Rank.h"
#include "features/rank/RankMgr.h"
#include "features/rank/RankUI.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/Graph.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kBackdrop = 1010, kRank = 1001, kName = 1002, kThird = 1003, kFourth = 1004, kFifth = 1005,
  kFirstModel = 1006, kPodiumLeft = 1020, kPodiumRight = 1021, kFirstPlaceName = 1031, kFirstValue = 1041,
  kFirstButton = 1051,
};
enum Text { kTextPlace = 68138, kTextBattleForceOf = 68653, kTextRechargedOf = 68654, kTextSpentOf = 68655 };
// clang-format on

constexpr int kPlaces = 3;
// The models stand in a cell of the dragon trial's damage ranking's height, smaller in a whole-body fashion or
// mounted.
constexpr float kModelCellHeight = 54;
constexpr float kWholeBodyScale = 0.8f;
constexpr float kMountedScale = 0.63f;
constexpr float kFontSize = 20;
constexpr int kButtonPriority = -127;
constexpr int kNotShown = -1;          // a top-three look with this in its first three fields is not drawn
constexpr float kColumnWidth = 150;    // the widest a row's text may grow
constexpr float kBetweenColumns = 12;  // the least room between two texts of a row, a couple of spaces

/// Where the labels of a row stand, by board: rank, name, the third to fifth column (0 where there is none). A column
/// is centred on its place, but for a last one that `endsAtTheLast`: its figures end there, as the picked row's check
/// button takes the room after it, and keep a space off the third column's text, which they grow towards.
struct Columns {
  float x[5];
  bool endsAtTheLast = false;
};
constexpr Columns kLevelColumns{{56.5f, 216.5f, 384.5f, 548.5f, 0}};
constexpr Columns kSpendColumns{{56.5f, 420.5f, 600.5f, 216.5f, 0}};
constexpr Columns kCsFightColumns{{50.8f, 333.5f, 483, 602, 166}};
// The pets' force of all servers stands 21 points from the highlight's rim: centred, its last digit would lie under
// the check button.
constexpr Columns kCsPetColumns{{50.8f, 334.5f, 496, 167, 620}, true};
static_assert(kCsPetColumns.x[4] - kCsPetColumns.x[2] - kColumnWidth / 2 - kBetweenColumns > 0,
              "the widest pet's kind leaves its force some room");
constexpr Columns kServerColumns{{60.8f, 202, 365.5f, 485, 592}};

/// The places of the first three in their tall row: x, and the heights in rows of the figure, the name and the button.
struct Place {
  float x;
  float modelRows;
  float nameRows;
  float buttonRows;
};
constexpr Place kPlaceLayout[kPlaces] = {{340, 2, 5, 3}, {170, 1, 4, 2}, {510, 1, 4, 2}};

RankMgr& ranks() { return *RankMgr::mCurrent; }

/// The first three's plain figures stand a little smaller than elsewhere: the room between a place's feet and its name
/// is a few points shorter than the tallest figure, a mage in his hat, whose tip would touch the name's letters. A
/// figure in a whole-body fashion or mounted keeps its own scale, which already leaves it well clear.
constexpr float kUnderTheirNames = 0.95f;

/// The check button of a picked row is drawn as small as the player's own rank shows the same picture: at its full
/// size it reaches across the highlight's rim and over the figures of the last column. Only its pictures shrink; the
/// button keeps its picture's full size as the place that takes a finger, which still lies inside its row.
constexpr float kCheckScale = 0.6f;
constexpr float kHighlightRim = 10;  // how deep the shining line of a selection lies inside its box
constexpr float kInsideTheRim = 2;

bool spends(SortType sort) { return sort == SortType::Recharge || sort == SortType::Consumption; }

}  // namespace

RankTableView* RankTableView::create(SortType sort, RankUI* owner) {
  auto* table = make<RankTableView>();
  table->mSortType = sort;
  table->mRankUI = owner;
  return table;
}

RankType RankTableView::scope() const {
  return mRankUI && mRankUI->mRankType == static_cast<int>(RankType::CrossServer) ? RankType::CrossServer
                                                                                  : RankType::Server;
}

bool RankTableView::hasTopThreeRow() const {
  return scope() == RankType::CrossServer && mSortType != SortType::Pet && ranks().hasTopThree(mSortType);
}

void RankTableView::Init() {
  const bool crossServer = scope() == RankType::CrossServer;
  const int rows = crossServer ? 8 : 7;
  mTableView = make<TableView>(this, Size{mCellSize.width, mCellSize.height * static_cast<float>(rows)});
  mTableView->setDirection(ScrollDirection::Vertical);
  addChild(mTableView);
  mTableView->setAnchorPoint({0, 0});
  const float w = World::getWidth();
  const float h = World::getHeight();
  const float left = w / 2 + kLeftOfTheMiddle;
  mTableView->setPosition(crossServer ? Point{left, h * 0.996f - 579} : Point{left, h * 0.884f - 525});
  mTableView->setDelegate(this);
  mTableView->setFillOrder(FillOrder::TopDown);
  mTableView->reloadData();
  mIsInited = true;
}

void RankTableView::addDatas(int first, int size) {
  if (!mIsInited || !mTableView) return Init();
  for (int i = first; i < size; ++i) mTableView->updateCellAtIndex(i);
  mTableView->reloadData();
}

void RankTableView::deletAllData() {
  if (mTableView) {
    deleteCheckPlayerNode();
    mTableView->removeFromParent();
  }
  mTableView = nullptr;
  mIsInited = false;
}

void RankTableView::refreshFirstRow() {
  if (mTableView && mTableView->getCellCount() > 0) mTableView->updateCellAtIndex(0);
}

int RankTableView::numberOfCellsInTableView(TableView*) {
  const int rows = ranks().getDataSizeByType(mSortType, scope());
  if (!hasTopThreeRow()) return rows;
  if (rows == 0) return 0;
  return rows <= 2 ? 1 : rows - 2;
}

Size RankTableView::tableCellSizeForIndex(TableView*, int index) {
  if (index == 0 && hasTopThreeRow()) return {mCellSize.width, mCellSize.height * kTopThreeRows};
  return mCellSize;
}

const RankData* RankTableView::rowOfCell(int index) const {
  const int position = hasTopThreeRow() && index != 0 ? index + 2 : index;
  return ranks().rowAt(mSortType, scope(), position);
}

void RankTableView::askNextPage(int index) {
  if (scope() != RankType::Server) return;
  const int rows = ranks().getDataSizeByType(mSortType, RankType::Server);
  if (rows == RankMgr::kMostRows || index < rows - 1) return;
  const auto page = static_cast<std::size_t>(rows / RankMgr::kPageRows);
  if (page >= mPageRequested.size() || mPageRequested[page]) return;
  mPageRequested[page] = true;
  ranks().reqRankDatas(mSortType, rows + 1, rows + RankMgr::kPageRows, RankType::Server);
}

void RankTableView::askTopThreeLooks() {
  for (int place = 0; place < kPlaces; ++place) {
    const RankData* row = ranks().rowAt(mSortType, RankType::CrossServer, place);
    if (!row || ranks().fashionInforHasReq(mSortType, place)) continue;
    obj_crossServiceRoleFashion_info look{};
    look.serverId = row->serverId;
    look.roleId = row->objId;
    look.place = place;
    ranks().reqCrossServiceRoleFashion({look}, static_cast<int>(mSortType));
  }
}

TableViewCell* RankTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  const bool topThree = index == 0 && hasTopThreeRow();
  askNextPage(index);
  deleteCheckPlayerNode();
  if (!cell) cell = make<TableViewCell>();
  removeTopThree(*cell);
  removeLabels(*cell);
  const RankData* row = rowOfCell(index);
  // A row that the board no longer has shows as an empty stripe.
  if (!row) {
    if (Node* backdrop = cell->getChildByTag(kBackdrop)) backdrop->setVisible(false);
    return cell;
  }
  if (topThree) askTopThreeLooks();
  const float w = mCellSize.width;
  const float h = mCellSize.height;
  auto* backdrop = dynamic_cast<NineSlice*>(cell->getChildByTag(kBackdrop));
  if (!backdrop) backdrop = &addSlice(*cell, "GuilUItextframe.png", {w - 18, h + 4}, {w / 2, h / 2}, kBackdrop);
  backdrop->setContentSize({w - 18, h + 4});
  backdrop->setPosition({w / 2, h / 2});
  backdrop->setDepth(-1);
  backdrop->setVisible(!topThree && index % 2 == 0);
  // The figures show the first three with their names and figures; labels of an ordinary row would run into those
  // of the second and third places.
  if (topThree) {
    fillTopThree(*cell);
  } else {
    fillRow(*cell, *row, hasTopThreeRow() ? index + 2 : index);
  }
  return cell;
}

void RankTableView::fillRow(TableViewCell& cell, const RankData& row, int position) {
  const bool crossServer = scope() == RankType::CrossServer;
  const Columns* columns = &kServerColumns;
  if (mSortType == SortType::Level) {
    columns = &kLevelColumns;
  } else if (spends(mSortType)) {
    columns = &kSpendColumns;
  } else if (crossServer) {
    columns = mSortType == SortType::Pet ? &kCsPetColumns : &kCsFightColumns;
  }
  std::string third = row.kindName;
  if (mSortType == SortType::Recharge) third = strFormat("%d", row.value3);
  if (mSortType == SortType::Consumption) third = strFormat("%d", row.value4);
  std::string fourth = strFormat("%d", row.value1);
  if (spends(mSortType) || (crossServer && mSortType == SortType::Pet)) fourth = row.serverName;
  if (crossServer && mSortType == SortType::BattleForce) fourth = strFormat("%d", row.value2);
  const std::string fifth =
      crossServer && mSortType == SortType::BattleForce ? row.serverName : strFormat("%d", row.value2);
  Color thirdColor = color::kWhite;
  if (mSortType == SortType::Pet) {
    thirdColor = UIMgr::getColorfromInI(crossServer ? ranks().getCrossServerQualityColorByIndex(position)
                                                    : ranks().getQualityColorByIndex(position));
  }
  const float y = mCellSize.height / 2;
  const std::string texts[] = {strFormat("%d", row.rank), row.name, third, fourth, fifth};
  const bool withFifth = mSortType != SortType::Level && !spends(mSortType);
  const Label* thirdLabel = nullptr;
  for (int i = 0; i < (withFifth ? 5 : 4); ++i) {
    Label& label = addLabel(cell, texts[i], kFontSize, {columns->x[i], y}, i == 2 ? thirdColor : color::kWhite);
    label.setTag(kRank + i);
    label.setMaxWidth(i == 0 ? kColumnWidth / 2 : kColumnWidth);
    if (i == 2) thirdLabel = &label;
    if (i == 4 && columns->endsAtTheLast) {
      // Its figures grow to the left, towards the third column's text: a figure longer than the room between the two,
      // less a space, is set smaller.
      label.setAnchorPoint({1, 0.5f});
      label.setMaxWidth(std::min(columns->x[4] - thirdLabel->getBoundingBox().maxX() - kBetweenColumns, kColumnWidth));
    }
  }
}

void RankTableView::fillTopThree(TableViewCell& cell) {
  const float w = mCellSize.width;
  const float h = mCellSize.height;
  Sprite& left = addSprite(cell, "Rank_Podium.png", {w / 4 + 3, 4 * h - 20});
  left.setTag(kPodiumLeft);
  left.setScaleX(0.985f);
  left.setScaleY(0.85f);
  Sprite& right = addSprite(cell, "Rank_Podium.png", {3 * w / 4 - 6, 4 * h - 20});
  right.setTag(kPodiumRight);
  right.setScaleX(-0.985f);
  right.setScaleY(0.85f);
  for (int p = 0; p < kPlaces; ++p) {
    const RankData* row = ranks().rowAt(mSortType, RankType::CrossServer, p);
    if (!row) break;
    const obj_crossServiceRoleFashion_info* look = ranks().topThreeFashion(row->serverId, row->objId);
    // Drawn once the look arrives; the manager then rebuilds this row.
    if (!look || look->weaponFashionId == kNotShown || look->bodyFashionId == kNotShown ||
        look->townFashionId == kNotShown) {
      continue;
    }
    const Place& place = kPlaceLayout[p];
    Graph* model = rankFigure(*look, kUnderTheirNames);
    model->setTag(kFirstModel + p);
    model->setPosition({place.x, h * place.modelRows});
    cell.addChild(model);
    Label& name = addLabel(cell, strFormat("%s-%s", row->serverName.c_str(), row->name.c_str()), kFontSize,
                           {place.x, h * place.nameRows + 25});
    name.setTag(kFirstPlaceName + 2 * p);
    name.setMaxWidth(w / 3 - 10);
    addLabel(cell, localText(kTextPlace, std::to_string(p + 1).c_str()), kFontSize, {place.x, h * place.nameRows + 45},
             color::kYellow)
        .setTag(kFirstPlaceName + 2 * p + 1);
    std::string value;
    if (mSortType == SortType::BattleForce) value = localText(kTextBattleForceOf, row->value2);
    if (mSortType == SortType::Recharge) value = localText(kTextRechargedOf, row->value3);
    if (mSortType == SortType::Consumption) value = localText(kTextSpentOf, row->value4);
    Label& figure = addLabel(cell, value, kFontSize, {place.x, h * place.modelRows - 25}, color::kOrange);
    figure.setTag(kFirstValue + p);
    figure.setMaxWidth(w / 3 - 10);
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, kFontSize, color::kWhite);
    button->setTag(kFirstButton + p);
    button->setTouchPriority(kButtonPriority);
    button->setScaleY(4.0f);
    button->setPosition({place.x, h * place.buttonRows});
    button->addHandler(ControlEvent::TouchDown, {this, &RankTableView::onItemTochDownClicked}, "onItemTochDownClicked");
    button->addHandler(ControlEvent::DragInside, {this, &RankTableView::onItemlDragInsideClicked},
                       "onItemlDragInsideClicked");
    button->addHandler(ControlEvent::TouchUpOutside, {this, &RankTableView::onItemTouchUpOutsideClicked},
                       "onItemTouchUpOutsideClicked");
    button->addHandler(ControlEvent::TouchUpInside, {this, &RankTableView::onItemTouchUpInsideClicked},
                       "onItemTouchUpInsideClicked");
    cell.addChild(button);
  }
}

void RankTableView::removeTopThree(Node& cell) {
  for (const int tag :
       {1006, 1007, 1008, 1020, 1021, 1031, 1032, 1033, 1034, 1035, 1036, 1041, 1042, 1043, 1051, 1052, 1053}) {
    cell.removeChildByTag(tag);
  }
}

void RankTableView::removeLabels(Node& cell) {
  for (int tag = kRank; tag <= kFifth; ++tag) cell.removeChildByTag(tag);
}

Graph* rankFigure(const obj_crossServiceRoleFashion_info& look, float plainScale) {
  return rankFigure(look.townFashionId, look.bodyFashionId, look.weaponFashionId, look.templateId, look.wingsId,
                    look.wingsDyeId, look.wingsRefineLvl, look.weaponId, look.mountId, plainScale);
}

Graph* rankFigure(int wholeBody, int body, int part5, int templateId, int wingId, int wingDye, int wingRefine,
                  int defaultPart5, int mountId, float plainScale) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  if (!tplt) tplt = RoleTpltCfg::getCfg(1);
  const ObjJob job = tplt ? tplt->job : ObjJob::Warrior;
  const ObjSex sex = tplt ? tplt->sex : ObjSex::Boy;
  const int dress = wholeBody > 0 ? wholeBody : body;
  const int fashion = dress != 0 ? dress : WardrobeMgr::getOriginalFashion(job, sex);
  Graph* model = Graph::create(ItemCfg::readInt(fashion, "res_id", tplt ? tplt->res_id : 1), ObjType::Role, 0);
  if (wholeBody == 0) {
    if (const int weapon = part5 != 0 ? part5 : defaultPart5) model->changeCloth(BodyPart::Weapon, weapon, job);
  }
  if (const int wings = WingsInforCfg::getResIDByWingsidAndDyeinid(wingId, wingDye)) {
    model->startShowWingsEffect(wings, job, sex);
  }
  if (const int glow = WingsStageCfg::getWingsRefinementResID(wingRefine)) model->showWingsRefinementEffect(glow);
  model->loadAnimate();
  model->createRoleSkeletonDataCopy(0);
  model->runAnimation("stand", true, false);
  model->setScale(wholeBody != 0 ? kWholeBodyScale : plainScale);
  model->setPosition({620, kModelCellHeight / 2 - 20});
  if (mountId > 0) {
    model->showRoleMountEffect(mountId);
    model->setScale(kMountedScale);
  }
  return model;
}

void RankTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!cell || (mRankUI && static_cast<int>(mRankUI->getPositionX()) == static_cast<int>(kParkingPlace.x))) return;
  showCheckPlayerNode(*cell, cell->getIndex());
}

void RankTableView::showCheckPlayerNode(TableViewCell& cell, int index) {
  if (index == 0 && hasTopThreeRow()) return;
  deleteCheckPlayerNode();
  const float w = mCellSize.width;
  const float h = mCellSize.height;
  Node& holder = addNode(cell);
  const float highlightWidth = w - 10;
  addSlice(holder, "Chatting_Text_selected.png", {highlightWidth, h}, {w / 2, h / 2});
  auto* check = make<MenuItem>("RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png");
  check->setHandler({this, &RankTableView::onMenuCheckPlayerClicked}, "onMenuCheckPlayerClicked");
  for (Node* picture : {check->getNormalImage(), check->getSelectedImage(), check->getDisabledImage()}) {
    picture->setScale(kCheckScale);
  }
  auto* menu = make<Menu>(check);
  // Its right edge just inside the highlight's shining rim. It then clears the last column's figures.
  const float right = w / 2 + highlightWidth / 2 - kHighlightRim - kInsideTheRim;
  menu->setPosition({right - check->getNormalImage()->getBoundingBox().size.width / 2, h / 2});
  holder.addChild(menu);
  mCheckPlayerNode = &holder;
}

void RankTableView::deleteCheckPlayerNode() {
  if (mCheckPlayerNode) mCheckPlayerNode->removeFromParent();
  mCheckPlayerNode = nullptr;
}

void RankTableView::checkRow(const RankData& row) const {
  const bool crossServer = scope() == RankType::CrossServer;
  if (mSortType == SortType::Pet) {
    if (crossServer) return ranks().reqCrossServerPetAttribute(row.objId, row.serverId);
    return CheckPlayerMgr::current().reqPetAttribute(row.objId);
  }
  if (crossServer) return ranks().reqCrossServerPersonAttribute(row.serverId, row.objId);
  CheckPlayerMgr::current().reqPersonAttribute(row.objId, row.flag != 0, 0);
}

void RankTableView::onMenuCheckPlayerClicked(Node* sender) {
  // The item, its menu, the highlight, the cell.
  const Node* holder = sender && sender->getParent() ? sender->getParent()->getParent() : nullptr;
  const auto* cell = holder ? dynamic_cast<const TableViewCell*>(holder->getParent()) : nullptr;
  if (!cell) return;
  // A row that vanished under the table asks for nothing.
  if (const RankData* row = rowOfCell(cell->getIndex())) checkRow(*row);
}

void RankTableView::onItemTouchUpInsideClicked(Node* sender) {
  if (!mIsDragging) {
    const int place = sender->getTag() - kFirstButton;
    if (const RankData* row = ranks().rowAt(mSortType, RankType::CrossServer, place)) {
      ranks().reqCrossServerPersonAttribute(row->serverId, row->objId);
    }
  }
  mIsDragging = false;
}
