/*
 * Draws the list of whichever tab the screen has open, reading the rows straight from the
 * manager's lists and keeping no copy. The first page that arrives builds the table, later pages
 * redraw their rows, and `deletAllData` takes the table down so that the next page builds one of
 * the right height for the new tab. Cells are recycled: their parts are found by tag and made only
 * when missing, so each call must set again whatever differs between rows. The buttons inside a
 * cell hold no row number; their handlers climb the parents to the cell and ask for its index.
 */
#include "features/crosswar/CrossServiceWarTableView.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Settings.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/crosswar/CrossServiceWarMgr.h"
#include "features/crosswar/CrossServiceWarUI.h"
#include "features/rank/Rank.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The four figures use 2002 to 2005, reached as `kWorshipFirstValue + i`, so the menu's tag
  // starts at 2006.
  kWorshipName = 2001, kWorshipFirstValue = 2002, kWorshipMenu = 2006, kWorshipButton = 20061,
  kServerRank = 3001, kServerName = 3002, kServerScore = 3003,
  kRoleRank = 4001, kRoleName = 4002, kRoleServer = 4003, kRoleScore = 4004,
  kBackdrop = 6001,
};
// clang-format on

constexpr int kTextOwnServer = 68169;
/// Ahead of the war screen, which takes every touch that nothing before it took, and behind the buttons in the rows.
constexpr int kListPriority = CrossServiceWarUI::kScreenPriority - 1;
constexpr float kFontSize = 20;
constexpr float kRows = 10;
constexpr float kWorshipValueX[] = {280, 365, 470, 610};

// Dereferences `mCurrent` unchecked, so the list may only be used while the war's manager exists.
CrossServiceWarMgr& war() { return *CrossServiceWarMgr::mCurrent; }

// The player's own server, told by its id, is shown by a localized text in place of its name;
// another server's name passes through `asText` with the name limit.
std::string serverNameOf(int serverId, const std::string& name) {
  return serverId == Settings::getLastServerInfo().id ? localText(kTextOwnServer)
                                                      : playertext::asText(name, playertext::kMostNameCharacters);
}

/// The label of `tag` in the cell, made at `x` the first time.
Label& cellLabel(Node& cell, int tag, float x) {
  if (auto* label = dynamic_cast<Label*>(cell.getChildByTag(tag))) return *label;
  Label& label = addLabel(cell, " ", kFontSize, {x, CrossServiceWarTableView::kCellSize.height / 2});
  label.setTag(tag);
  return label;
}

}  // namespace

CrossServiceWarTableView* CrossServiceWarTableView::create(CrossServiceWarUI* screen) {
  auto* view = make<CrossServiceWarTableView>();
  view->mScreen = screen;
  return view;
}

// Without a screen the tab is 0, which matches no case below, so the table has no rows.
int CrossServiceWarTableView::tab() const { return mScreen ? mScreen->mCurTab : 0; }

void CrossServiceWarTableView::creatContent() {
  // The worship tab has two lines of figures above its list's headings, where a ranking has one: its list starts a
  // row lower and ends where the rankings' do, above the figures under it.
  const float rows = tab() == CrossServiceWarUI::kWorshipTab ? kRows - 1 : kRows;
  // The lower left anchor and the one position fix the bottom edge for every tab, so only the top
  // moves: 9 rows of 40 give a height of 360, and 10 rows give 400.
  mTable = make<TableView>(this, Size{kCellSize.width, kCellSize.height * rows});
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setDelegate(this);
  mTable->setTouchPriority(kListPriority);
  mTable->setAnchorPoint({0, 0});
  addChild(mTable);
  mTable->setPosition({winSize().width * 0.5f - 445, winSize().height * 0.884f - 468});
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->reloadData();
  mIsCreated = true;
}

void CrossServiceWarTableView::addDatas(int first, int last) {
  // The first page needs no range, since building the table ends in a reload of all its rows.
  if (!mIsCreated) return creatContent();
  // Only rows that the table has: the bounds are the server's.
  const int end = std::min(last, numberOfCellsInTableView(mTable));
  // With 13 rows in the list and a page of 10 to 20, `end` is 13 and rows 10 to 12 are redrawn; a
  // negative `first` starts at row 0.
  for (int index = std::max(first, 0); index < end; ++index) mTable->updateCellAtIndex(index);
  mTable->reloadData();
}

void CrossServiceWarTableView::deletAllData() {
  // The mark is a child of one of the table's cells, so it goes first; otherwise
  // `mCheckPlayerNode` would still point into a table that has been removed.
  deleteCheckPlayerNode();
  if (!mTable) return;
  mTable->removeFromParent();
  mTable = nullptr;
  // Cleared together with `mTable`, so that the next `addDatas` builds a table instead of
  // redrawing a missing one.
  mIsCreated = false;
}

// The count follows the screen's current tab, not the tab that the table was built for, which is
// why the screen drops the table whenever it changes tab.
int CrossServiceWarTableView::numberOfCellsInTableView(TableView*) {
  switch (tab()) {
    case CrossServiceWarUI::kWorshipTab: return war().getWorshipDataSize();
    case CrossServiceWarUI::kServerRankingTab: return war().getRankingServiceDataSize();
    case CrossServiceWarUI::kRoleRankingTab: return war().getRankingSimpleDataSize();
    default: return 0;
  }
}

TableViewCell* CrossServiceWarTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = make<TableViewCell>();
  const auto row = static_cast<std::size_t>(index);
  const float y = kCellSize.height / 2;
  auto* backdrop = dynamic_cast<NineSlice*>(cell->getChildByTag(kBackdrop));
  if (!backdrop) backdrop = &addSlice(*cell, "GuilUItextframe.png", {880, 44}, {450, y}, kBackdrop);
  backdrop->setDepth(-1);
  // Rows 0, 2, 4 and so on show the stripe. It is hidden on the others, not removed, because the
  // same cell may next serve an even row.
  backdrop->setVisible(index % 2 == 0);
  // A recycled cell may still carry the mark of the row it showed before. Left there, it would
  // appear on another player's row, and its button would check that player.
  if (mCheckPlayerNode && mCheckPlayerNode->getParent() == cell) deleteCheckPlayerNode();

  switch (tab()) {
    case CrossServiceWarUI::kWorshipTab: {
      if (row >= war().mWorshipDatas.size()) break;
      const WorshipData& data = war().mWorshipDatas[row];
      cellLabel(*cell, kWorshipName, 103).setString(playertext::asText(data.name, playertext::kMostNameCharacters));
      for (int i = 0; i < 4; ++i) {
        cellLabel(*cell, kWorshipFirstValue + i, kWorshipValueX[i]).setString(Utils::makeStr("%d", data.values[i]));
      }
      auto* menu = dynamic_cast<Menu*>(cell->getChildByTag(kWorshipMenu));
      if (!menu) {
        auto* button = make<MenuItem>("Worshipbtn_Normal.png", "Worshipbtn_Clicked.png", "Worshipbtn_Disabled.png");
        // The handler works out its row at each press, so a recycled cell keeps its button without
        // binding it anew.
        button->setHandler({this, &CrossServiceWarTableView::worshipCallBack}, "worshipCallBack");
        button->setScale(0.5f);
        button->setTag(kWorshipButton);
        menu = make<Menu>(button);
        menu->setTag(kWorshipMenu);
        menu->setPosition({780, y});
        cell->addChild(menu);
      }
      // Set on every pass, because a recycled button still has the state of its former row.
      if (auto* button = dynamic_cast<MenuItem*>(menu->getChildByTag(kWorshipButton))) button->setEnabled(data.enabled);
      break;
    }
    case CrossServiceWarUI::kServerRankingTab: {
      if (row >= war().mRankingServiceDatas.size()) break;
      const RankingServiceData& data = war().mRankingServiceDatas[row];
      cellLabel(*cell, kServerRank, 50).setString(Utils::makeStr("%d", data.rank));
      cellLabel(*cell, kServerName, 200).setString(serverNameOf(data.serverId, data.serverName));
      cellLabel(*cell, kServerScore, 445).setString(Utils::makeStr("%d", data.score));
      break;
    }
    case CrossServiceWarUI::kRoleRankingTab: {
      if (row >= war().mRankingSimpleDatas.size()) break;
      const RankingSimpleData& data = war().mRankingSimpleDatas[row];
      cellLabel(*cell, kRoleRank, 50).setString(Utils::makeStr("%d", data.rank));
      cellLabel(*cell, kRoleName, 200).setString(playertext::asText(data.name, playertext::kMostNameCharacters));
      cellLabel(*cell, kRoleServer, 453).setString(serverNameOf(data.serverId, data.serverName));
      cellLabel(*cell, kRoleScore, 690).setString(Utils::makeStr("%d", data.score));
      break;
    }
    default: break;
  }
  return cell;
}

void CrossServiceWarTableView::worshipCallBack(Node* sender) {
  // The button, its menu, the cell.
  const auto* cell =
      sender && sender->getParent() ? dynamic_cast<TableViewCell*>(sender->getParent()->getParent()) : nullptr;
  if (!cell || !mScreen) return;
  const auto row = static_cast<std::size_t>(cell->getIndex());
  if (tab() == CrossServiceWarUI::kWorshipTab && row < war().mWorshipDatas.size()) {
    mScreen->mWorshipTargetId = war().mWorshipDatas[row].roleId;
  }
  // The chosen id goes by way of the screen's `mWorshipTargetId`. The empty kind sets this worship
  // of a listed player apart from "common" and "special".
  CrossServiceWarMgr::reqWorship(mScreen->mWorshipTargetId, "");
}

void CrossServiceWarTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!cell || !mScreen || tab() != CrossServiceWarUI::kRoleRankingTab) return;
  // A screen standing at the parking place is out of view, so touches on its rows are ignored.
  if (mScreen->getPositionX() == kParkingPlace.x) return;
  showCheckPlayerNode(*cell);
}

// One row at a time is marked. The strip and the button hang under one holder, so removing the
// holder takes both; `onMenuCheckPlayerClicked` counts on this nesting, and another layer here
// would need another step there.
void CrossServiceWarTableView::showCheckPlayerNode(TableViewCell& cell) {
  deleteCheckPlayerNode();
  Node& holder = addNode(cell);
  addSlice(holder, "Chatting_Text_selected.png", {kCellSize.width - 10, kCellSize.height},
           {kCellSize.width / 2, kCellSize.height / 2});
  auto* check = make<MenuItem>("RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png");
  check->setHandler({this, &CrossServiceWarTableView::onMenuCheckPlayerClicked}, "onMenuCheckPlayerClicked");
  auto* menu = make<Menu>(check);
  menu->setPosition({kCellSize.width - 25, kCellSize.height / 2});
  holder.addChild(menu);
  mCheckPlayerNode = &holder;
}

void CrossServiceWarTableView::deleteCheckPlayerNode() {
  if (mCheckPlayerNode) mCheckPlayerNode->removeFromParent();
  mCheckPlayerNode = nullptr;
}

void CrossServiceWarTableView::onMenuCheckPlayerClicked(Node* sender) {
  // The item, its menu, the mark, the cell.
  Node* node = sender;
  for (int up = 0; up < 3 && node; ++up) node = node->getParent();
  const auto* cell = dynamic_cast<TableViewCell*>(node);
  if (!cell) return;
  const auto row = static_cast<std::size_t>(cell->getIndex());
  // The list may have changed since the mark was made, so the row is tested again before it is
  // read.
  if (row >= war().mRankingSimpleDatas.size() || !RankMgr::mCurrent) return;
  const RankingSimpleData data = war().mRankingSimpleDatas[row];
  RankMgr::mCurrent->reqCrossServerPersonAttribute(data.serverId, data.roleId);
}
