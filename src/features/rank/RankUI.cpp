/*
 * Runs the ranking menu and the tabbed board screen, and turns RankMgr's answers into table rows,
 * headers and the player's own figures. The scope in mRankType must be set before the screen
 * enters, because initControl picks four of the eight tables by it and puts just those on the
 * stage. A tap on a tab goes to showRankbyIndex, which lays out the headers, then to
 * setTableViewShow, which brings the table forward and asks RankMgr for rows that are stale or
 * missing. Answers come back as events heard from onEnter to onExit; those of the other scope are
 * dropped. Tabs count from 1 throughout, while the array of tables counts from 0.
 */
#include "features/rank/RankUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleTpltCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/rank/Rank.h"
#include "features/rank/RankEvents.h"
#include "features/rank/RankMgr.h"
#include "features/rank/RankTableView.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The tab items and their captions are numbered in a row, and the code reckons with that: tab n
  // has the item kTabMenu + n and the caption kCaptions + n. Tab 3, for one, is item 1213 and
  // caption 1223, so the values in between can't be given to other nodes.
  kTabBar = 1200, kTabMenu = 1210, kFirstTab = 1211, kCaptions = 1220, kFirstCaption = 1221,
  kPerson = 1300, kHead = 1301, kPersonFirst = 1302, kPersonSecond = 1303, kPersonRank = 1304,
    kRankCaption = 1310, kSecondCaption = 1311, kFirstCaptionOfPerson = 1312, kRule = 1330,
    kTitleGroup = 1350, kTitleText = 1352, kTitleCaption = 1353,
  kFiveColumns = 1400, kColumn1 = 1401, kColumn2 = 1402, kRankColumn = 1403, kNameColumn = 1404,
    kServerColumn = 1405, kDivider1 = 1411, kDivider2 = 1412, kDivider3 = 1413, kDivider4 = 1414,
  kFourColumns = 1500, kSpendName = 1502, kSpendServer = 1503, kSpendAmount = 1504,
    kSpendDivider1 = 1511, kSpendDivider2 = 1512, kSpendDivider3 = 1513,
  kOwnRank = 1700, kOwnCaption = 1601, kOwnMarker = 1602, kOwnValue = 1603,
};
enum Text {
  kTextNotRanked = 12701, kTextPet = 12702, kTextPetLevel = 12703, kTextJob = 12704, kTextLevel = 12705,
  kTextNotOnBoard = 12706, kTextYourRank = 12707, kTextBattleForce = 50002, kTextPets = 68182,
  kTextRecharge = 68171, kTextConsumption = 68172, kTextServer = 68247, kTextRechargeRace = 68290,
  kTextSpendingRace = 68291, kTextName = 68759,
};
// clang-format on

constexpr int kEntryDepth = 333;
constexpr int kDepth = 159;
constexpr int kTabPriority = -129;
constexpr int kTabs = 4;
// Heights at which the column headers stand, as shares of the world's height; placeHeaders picks
// one by scope.
constexpr float kServerHeight = 0.884f;
constexpr float kCrossServerHeight = 0.996f;

// Dereferences the current manager without a test, so callers need one to exist. The one place
// here that may run after it is gone, onExit, tests mCurrent first.
RankMgr& ranks() { return *RankMgr::mCurrent; }
MainRole& role() { return *World::mMainRole; }

// Both -1 and a number past RankMgr::kMostRows count as not ranked, so a known rank beyond the
// board's length is never shown as a figure.
bool ranked(int rank) { return rank != -1 && rank <= RankMgr::kMostRows; }

/// Asks for a server board's first page, or a board of all servers' ten pages, unless rows are there.
void askWhenEmpty(SortType sort, RankType scope) {
  if (ranks().getDataSizeByType(sort, scope) != 0) return;
  if (scope == RankType::Server) return ranks().reqRankDatas(sort, 1, RankMgr::kPageRows, scope);
  // Row numbers start at 1 and both ends are included: the requests run from 1 to kPageRows, then
  // from kPageRows + 1 to twice that, so that pages meet without sharing a row.
  for (int first = 1; first <= RankMgr::kMostRows; first += RankMgr::kPageRows) {
    ranks().reqRankDatas(sort, first, first + RankMgr::kPageRows - 1, scope);
  }
}

/// The room that a header's caption leaves clear on either side of its letters.
constexpr float kCaptionMargin = 3;

/// Sets `caption` on one line, or, when its column is too narrow for it in `type` and its words fit apart, on two or
/// more, one under another: a header of a narrow column reads so in the row's type rather than smaller.
void breakWhereTooNarrow(Label& caption, float type, float room) {
  // The header is shared by several tabs and may still carry the limits of the last fitting. They
  // are lifted first, or the width measured below would be that of the limited caption and not of
  // its words.
  caption.setMaxWidth(0);
  caption.setDimensions({});
  caption.setFontSize(type);
  if (caption.getContentSize().width > room) {
    caption.setAlign(Align::Center);
    caption.setDimensions({room, 0});
    if (caption.isCut()) caption.setDimensions({});  // a word wider than the column: smaller type, on one line
  }
}

/// Anchors `caption` at the middle of its last line, so that this line stands where one line would, in line with the
/// row's other captions, and the lines before it stand above.
void standOnTheRowsLine(Label& caption) {
  // One line gives 0.5, the middle of the label; two lines give 0.25, the middle of the lower one.
  // The floor of 1 keeps a caption that reports no lines from dividing by zero.
  caption.setAnchorPoint({0.5f, 0.5f / static_cast<float>(std::max(1, caption.getLineCount()))});
}

/// Sets the captions of a header in one type, from `type` down, each in the room of its column: as wide as it may be
/// and stay centred between the rules beside it, or a rule and the board's edge.
void fitHeader(Node& header, float type) {
  const float boardLeft = RankTableView::kLeftOfTheMiddle;
  const float boardRight = boardLeft + RankTableView::kCellSize.width;
  std::vector<Label*> captions;
  std::vector<float> rules;
  for (Node* piece : header.getChildren()) {
    // Hidden pieces take no part: a hidden rule would narrow its neighbours' columns, and a hidden
    // caption could force smaller type on the visible ones.
    if (!piece->isVisible()) continue;
    if (auto* caption = dynamic_cast<Label*>(piece)) {
      captions.push_back(caption);
    } else {
      // Whatever is visible and isn't a Label counts as a rule between columns, so another kind of
      // node added to a header would be taken for a column's border.
      rules.push_back(piece->getPositionX());
    }
  }
  for (Label* caption : captions) {
    const float x = caption->getPositionX();
    // The search starts from the board's edges and closes in on the nearest rule on either side;
    // the outermost columns keep an edge as their border.
    float left = boardLeft;
    float right = boardRight;
    for (const float rule : rules) {
      if (rule < x) left = std::max(left, rule);
      if (rule > x) right = std::min(right, rule);
    }
    // The nearer border decides, since the caption is centred on x. At x = 103 between rules at 20
    // and 180 the distances are 83 and 77, so the room is 2 * (77 - 3) = 148. The floor of 1 keeps
    // the room positive where a caption stands almost on a rule.
    const float room = std::max(1.f, std::floor(2 * (std::min(x - left, right - x) - kCaptionMargin)));
    breakWhereTooNarrow(*caption, type, room);
    // Must follow breakWhereTooNarrow, which sets the limit back to 0, and come before
    // fitInOneType, which needs the limits of the whole row in place.
    caption->setMaxWidth(room);
  }
  fitInOneType(captions);
  // A caption on two lines may flow back onto one in the row's smaller type: its lines are counted only now.
  for (Label* caption : captions) standOnTheRowsLine(*caption);
}

}  // namespace

ZORQ_SCREEN(RankEntry, .layout = "RankEntry.layout", .depth = kEntryDepth, .mode = ScreenMode::Full);
ZORQ_SCREEN(RankUI, .layout = "RankUI.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showRankEntry() { uiMgr().show<RankEntry>(); }

// The battle-force board is asked for, when empty, as its tab is shown.
void showRankUI() {
  // The scope is handed over in the callback, before onEnter runs; changed later, it would no
  // longer match the tables already added to the screen.
  uiMgr().show<RankUI>([](RankUI& screen) { screen.mRankType = static_cast<int>(RankType::Server); });
}

void showRankUICrossSever() {
  uiMgr().show<RankUI>([](RankUI& screen) { screen.mRankType = static_cast<int>(RankType::CrossServer); });
}

// The menu

RankEntry::RankEntry() {
  on("onMenuItemArenaPKClicked", [] { showRankUI(); });
  on("onMenuItemArenaPVPClicked", [] {
    // Does not open the boards itself: it asks whether these four are open across servers, and
    // initControl later reads the result for recharge and consumption through isCrossServerOpen.
    ranks().reqCheckCrossServiceRankListOpen({static_cast<int>(SortType::BattleForce), static_cast<int>(SortType::Pet),
                                              static_cast<int>(SortType::Recharge),
                                              static_cast<int>(SortType::Consumption)});
  });
  on("onMenuItemCloseClicked", [this] { close(); });
  takeAllTouches(1);
}

void RankEntry::onEnter() { UILayer::onEnter(); }

// The boards

RankUI::RankUI() {
  // The scope isn't known yet in the constructor, so the tables of both are made here and the
  // handles keep them until initControl adds one set. Battle force and pet are made twice because
  // a table belongs to one scope.
  mFightView = RankTableView::create(SortType::BattleForce, this);
  mLevelView = RankTableView::create(SortType::Level, this);
  mPetView = RankTableView::create(SortType::Pet, this);
  mArenaView = RankTableView::create(SortType::Arena, this);
  mCsFightView = RankTableView::create(SortType::BattleForce, this);
  mCsPetView = RankTableView::create(SortType::Pet, this);
  mCsChargeView = RankTableView::create(SortType::Recharge, this);
  mCsConsumeView = RankTableView::create(SortType::Consumption, this);
  on("onMenuItemCloseClicked", &RankUI::onMenuItemCloseClicked);
  on("onMenuItemTitleClicked", &RankUI::onMenuItemTitleClicked);
  takeAllTouches(1);
}

void RankUI::onEnter() {
  UILayer::onEnter();
  // Listening starts before initControl, which already sends the first requests, so that no answer
  // can come before there is someone to hear it.
  mHeard.on<RankRowsArrived>([this](const RankRowsArrived& rows) {
    // Battle force and pet exist in both scopes, so the sort alone would let rows of the other
    // scope into this screen's table.
    if (mRankType != static_cast<int>(rows.scope)) return;
    if (rows.wasEmpty) showMyRank(rows.sort);
    // Rows are numbered from 1 in the answer and from 0 in the table: an answer whose first is 11
    // is added at index 10.
    if (RankTableView* table = tableOf(rows.sort)) table->addDatas(rows.first - 1, rows.size);
    showMyPvpRank();
  });
  mHeard.on<RankTopLooksArrived>([this](const RankTopLooksArrived& looks) {
    if (mRankType != static_cast<int>(RankType::CrossServer)) return;
    if (RankTableView* table = tableOf(looks.sort)) table->refreshFirstRow();
  });
  mHeard.on<RankBoardCleared>([this](const RankBoardCleared& cleared) { deleteAllData(cleared.sort); });
  // Moves the town's HUD out of the way. onMenuItemCloseClicked puts it back at zero before
  // closing, so a further way to close the screen has to do that as well.
  uiMgr().moveTownHud(kParkingPlace);
  initControl();
}

void RankUI::onExit() {
  // Listening ends first, so no answer reaches a screen that is leaving the stage. The manager may
  // already be gone by now, hence the test before its marks are cleared.
  mHeard.clear();
  if (RankMgr::mCurrent) ranks().clearFashionMarks();
  UILayer::onExit();
}

void RankUI::onMenuItemCloseClicked() {
  uiMgr().moveTownHud({0, 0});
  close();
}

// The position in the array is the tab's number less one, and setTableViewShow relies on it. A
// change of order here also needs the tab captions and the cases in placeHeaders changed.
std::array<RankTableView*, 4> RankUI::tablesOfScope() const {
  if (crossServer()) return {mCsFightView, mCsPetView, mCsChargeView, mCsConsumeView};
  return {mFightView, mLevelView, mPetView, mArenaView};
}

SortType RankUI::sortOfTab(int tab) const {
  const std::array<RankTableView*, 4> tables = tablesOfScope();
  return tables[static_cast<std::size_t>(std::clamp(tab, 1, kTabs) - 1)]->sortType();
}

RankTableView* RankUI::tableOf(SortType sort) const {
  for (RankTableView* table : tablesOfScope()) {
    if (table->sortType() == sort) return table;
  }
  return nullptr;
}

void RankUI::deleteAllData(SortType sort) {
  if (RankTableView* table = tableOf(sort)) table->deletAllData();
}

void RankUI::initControl() {
  child<Menu>(kTabBar, kTabMenu).setTouchPriority(kTabPriority);
  if (crossServer()) {
    label(kTabBar, kCaptions, kFirstCaption).setString(localText(kTextBattleForce));
    label(kTabBar, kCaptions, kFirstCaption + 1).setString(localText(kTextPets));
    label(kTabBar, kCaptions, kFirstCaption + 2).setString(localText(kTextRecharge));
    label(kTabBar, kCaptions, kFirstCaption + 3).setString(localText(kTextConsumption));
    MenuItem& rechargeTab = menuItem(kTabBar, kTabMenu, kFirstTab + 2);
    MenuItem& consumptionTab = menuItem(kTabBar, kTabMenu, kFirstTab + 3);
    Label& rechargeCaption = label(kTabBar, kCaptions, kFirstCaption + 2);
    Label& consumptionCaption = label(kTabBar, kCaptions, kFirstCaption + 3);
    if (!ranks().isCrossServerOpen(SortType::Recharge)) {
      rechargeTab.setVisible(false);
      rechargeCaption.setVisible(false);
      if (ranks().isCrossServerOpen(SortType::Consumption)) {
        // Closes the gap that the hidden recharge tab leaves. Just the place changes: the item
        // keeps its tag and still opens tab 4. Both positions are read from the hidden nodes,
        // which keep theirs.
        consumptionTab.setPosition(rechargeTab.getPosition());
        consumptionCaption.setPosition(rechargeCaption.getPosition());
      }
    }
    if (!ranks().isCrossServerOpen(SortType::Consumption)) {
      consumptionCaption.setVisible(false);
      consumptionTab.setVisible(false);
    }
  }
  // The tables of the other scope never become children of this screen; they stay held by their
  // handles. A table is added before its Init is called.
  for (RankTableView* table : tablesOfScope()) {
    addChild(table);
    table->Init();
  }
  // Tab 1 is battle force in both scopes, which is why the sort can be named outright in the
  // opening steps.
  showRankbyIndex(1);
  setPersonData();
  showMyRank(SortType::BattleForce);
  setTableViewShow(1);
}

void RankUI::setPersonData() {
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(role().getTpltID())) {
    sprite(kPerson, kHead).setImage(tplt->headimage);
  }
  label(kPerson, kPersonFirst).setString(strFormat("%d", role().getLvl()));
  label(kPerson, kPersonSecond).setString(strFormat("%d", role().getBattleForce()));
  showMyPvpRank();
}

void RankUI::showMyPvpRank() {
  // Across servers the same label holds the player's rank on the chosen board, written by
  // showMyRank, and an arena rank must not overwrite it.
  if (crossServer()) return;
  const int rank = ranks().mMyArenaRank;
  label(kPerson, kPersonRank).setString(ranked(rank) ? strFormat("No.%d", rank) : localText(kTextNotRanked));
}

void RankUI::showRankbyIndex(int tab) {
  // The chosen tab's item is disabled, so a second tap on it can't load the board again, and the
  // others are enabled.
  for (int i = 1; i <= kTabs; ++i) menuItem(kTabBar, kTabMenu, kFirstTab + i - 1).setEnabled(i != tab);
  // Zero means not read yet. The size is taken once, before the first fitting; read again later,
  // it could be an already reduced size, and the type would shrink from tab to tab.
  if (mHeaderType == 0) mHeaderType = label(kFiveColumns, kRankColumn).getFontSize();
  if (mCaptionType == 0) mCaptionType = label(kPerson, kSecondCaption).getFontSize();
  placeHeaders(tab);
  for (Node* header : {&node(kFiveColumns), &node(kFourColumns)}) {
    if (!isParked(*header)) fitHeader(*header, mHeaderType);
  }
  // The captions of the player's own figures, one over another, read as one column.
  std::vector<Label*> captions;
  for (const int tag : {kFirstCaptionOfPerson, kSecondCaption, kRankCaption}) {
    Label& caption = label(kPerson, tag);
    // The size is restored even on a hidden caption, but only visible ones are fitted together:
    // the rank caption hidden on the recharge tab must not make the other two smaller.
    caption.setFontSize(mCaptionType);
    if (caption.isVisible()) captions.push_back(&caption);
  }
  fitInOneType(captions);
}

void RankUI::placeHeaders(int tab) {
  Node& five = node(kFiveColumns);
  Node& four = node(kFourColumns);
  const Point headerPlace{World::getWidth() / 2,
                          World::getHeight() * (crossServer() ? kCrossServerHeight : kServerHeight)};
  // This server's level board, tab 2, has the four-column header to itself. The other three share
  // the five-column one, so their two changing captions are set anew at each switch.
  if (!crossServer()) {
    placeOrPark(five, tab != 2, headerPlace);
    placeOrPark(four, tab == 2, headerPlace);
    if (tab == 2) return;
    label(kFiveColumns, kColumn1).setString(localText(tab == 3 ? kTextPet : kTextJob));
    label(kFiveColumns, kColumn2).setString(localText(tab == 3 ? kTextPetLevel : kTextLevel));
    return;
  }
  Node& person = node(kPerson);
  // Both headers and the player's panel are shared by the tabs, so whatever one branch hides,
  // moves or renames in the panel the other has to set back, or the look of the last tab would
  // remain.
  if (tab <= 2) {
    five.setPosition(headerPlace);
    park(four);
    label(kFiveColumns, kColumn1).setString(localText(tab == 1 ? kTextJob : kTextPet));
    label(kFiveColumns, kColumn2).setString(localText(kTextBattleForce));
    under(person).label(kSecondCaption).setString(localText(kTextBattleForce));
    under(person).node(kRankCaption).setVisible(true);
    under(person).node(kRule).setVisible(true);
    under(person).node(kPersonRank).setVisible(true);
    under(person).label(kFirstCaptionOfPerson).setString(localText(kTextLevel));
    under(person).node(kTitleGroup).setVisible(false);
    const std::pair<int, float> places[] = {{kDivider1, -150},  {kDivider2, 20},     {kDivider4, 345},
                                            {kColumn1, 260},    {kColumn2, 398},     {kRankColumn, -190},
                                            {kNameColumn, 103}, {kServerColumn, -63}};
    for (const auto& [tag, x] : places) under(five).node(tag).setPositionX(x);
    under(five).label(kServerColumn).setString(localText(kTextServer));
    under(five).node(kServerColumn).setVisible(true);
    if (tab == 1) {
      // These three override places just set by the loop (398, 260 and 345), so they have to stay
      // after it.
      under(five).node(kColumn2).setPositionX(383);
      under(five).node(kColumn1).setPositionX(250);
      under(five).node(kDivider4).setPositionX(300);
    } else {
      under(five).node(kDivider3).setPositionX(180);
    }
  } else {
    four.setPosition(headerPlace);
    park(five);
    under(four).node(kSpendAmount).setVisible(false);
    under(person).label(kSecondCaption).setString(localText(kTextYourRank));
    under(person).node(kRankCaption).setVisible(false);
    under(person).node(kRule).setVisible(false);
    under(person).node(kPersonRank).setVisible(false);
    const bool recharge = tab == 3;
    under(person).label(kFirstCaptionOfPerson).setString(localText(recharge ? kTextRecharge : kTextConsumption));
    const std::string& title = ranks().crossServerCaption(recharge ? SortType::Recharge : SortType::Consumption);
    Node& group = under(person).node(kTitleGroup);
    // The group shows only when RankMgr has a caption for this race; with an empty one it is
    // hidden and its labels are left alone.
    group.setVisible(!title.empty());
    if (!title.empty()) {
      under(group).label(kTitleText).setString(title);
      under(group).label(kTitleCaption).setString(localText(recharge ? kTextRechargeRace : kTextSpendingRace));
    }
    // The column that the board's level tab heads "Job" holds the names here.
    under(four).label(kSpendName).setString(localText(kTextName));
    under(four).node(kSpendName).setPositionX(195);
    under(four).label(kSpendServer).setString(localText(kTextServer));
    under(four).node(kSpendServer).setPositionX(-15);
    under(four).label(kSpendAmount).setString(localText(recharge ? kTextRecharge : kTextConsumption));
    under(four).node(kSpendAmount).setVisible(true);
    under(four).node(kSpendAmount).setPositionX(370);
    // With these rules the names at 195 lie between 100 and 300: the nearer one is 95 away, and
    // fitHeader leaves them 2 * (95 - 3) = 184.
    under(four).node(kSpendDivider1).setPositionX(-120);
    under(four).node(kSpendDivider2).setPositionX(100);
    under(four).node(kSpendDivider3).setPositionX(300);
  }
  // Across servers the separate rank group isn't used, since showMyRank writes the rank into the
  // player's panel.
  node(kOwnRank).setVisible(false);
  under(person).label(kRankCaption).setString(localText(kTextYourRank));
}

// Expects a tab from 1 to 4, as it indexes the array with tab - 1; onMenuItemTitleClicked turns
// other values away.
void RankUI::setTableViewShow(int tab) {
  const std::array<RankTableView*, 4> tables = tablesOfScope();
  for (int i = 1; i <= kTabs; ++i) placeOrPark(*tables[static_cast<std::size_t>(i - 1)], i == tab);
  RankTableView& table = *tables[static_cast<std::size_t>(tab - 1)];
  const SortType sort = table.sortType();
  // Shows the rank known so far without waiting for rows; the handler in onEnter shows it again
  // when rows reach an empty board.
  showMyRank(sort);
  const RankType scope = crossServer() ? RankType::CrossServer : RankType::Server;
  if (crossServer()) {
    if (role().getCsRankNeedfreshByType(sort)) {
      ranks().clearRankData(sort, scope);
      for (int first = 1; first <= RankMgr::kMostRows; first += RankMgr::kPageRows) {
        ranks().reqRankDatas(sort, first, first + RankMgr::kPageRows - 1, scope);
      }
      role().setCsRankNeedfreshByType(sort, false);
      ranks().clearFashionMarks();
      table.clearPageMarks();
    }
    askWhenEmpty(sort, scope);
    return;
  }
  // A raised mark means the stored rows are out of date, so they are cleared before new ones are
  // asked for. The mark is lowered at once, and the next visit to the tab makes do with the stored
  // rows. Returning here keeps askWhenEmpty from finding the board empty and asking for the same
  // page twice.
  if (role().getRankNeedfreshByType(sort)) {
    ranks().clearRankData(sort, scope);
    ranks().reqRankDatas(sort, 1, RankMgr::kPageRows, scope);
    role().setRankNeedfreshByType(sort, false);
    table.clearPageMarks();
    return;
  }
  askWhenEmpty(sort, scope);
}

void RankUI::showMyRank(SortType sort) {
  Node& person = node(kPerson);
  // The rank goes to one of three labels: kOwnValue for this server, kPersonRank for battle force
  // and pet across servers, and kPersonSecond for recharge and consumption, where placeHeaders has
  // captioned that figure as the player's rank.
  Label* rankLabel = &label(kOwnRank, kOwnValue);
  if (crossServer()) {
    under(person).label(kPersonRank).setString("");
    rankLabel = &under(person).label(kPersonRank);
    if (sort == SortType::Recharge || sort == SortType::Consumption) {
      under(person).label(kPersonSecond).setString("");
      rankLabel = &under(person).label(kPersonSecond);
    }
  }
  const RankType scope = crossServer() ? RankType::CrossServer : RankType::Server;
  const int rank = ranks().myRank(sort, scope);
  if (crossServer()) {
    if (sort == SortType::BattleForce || sort == SortType::Pet) {
      // Written again at each call, because the recharge and consumption tabs use the same two
      // labels for the rank and the amount.
      under(person).label(kPersonSecond).setString(strFormat("%d", role().getBattleForce()));
      under(person).label(kPersonFirst).setString(strFormat("%d", role().getLvl()));
    } else if (sort == SortType::Recharge) {
      under(person).label(kPersonFirst).setString(strFormat("%d", role().getRoleAccumulateRechargeRecord()));
    } else if (sort == SortType::Consumption) {
      under(person).label(kPersonFirst).setString(strFormat("%d", role().getRoleAccumulateRmbConsumedRecord()));
    }
  }
  const bool isRanked = ranked(rank);
  Label& caption = label(kOwnRank, kOwnCaption);
  if (isRanked) {
    caption.setString(localText(kTextYourRank));
    rankLabel->setString(strFormat("%d", rank));
  } else {
    caption.setString(localText(kTextNotOnBoard));
    // This server's label gets no text here, as an unranked player is told by the caption; across
    // servers the label itself has to say it.
    if (crossServer()) rankLabel->setString(localText(kTextNotRanked));
  }
  Node& marker = node(kOwnRank, kOwnMarker);
  if (marker.isVisible() != isRanked) {
    marker.setVisible(isRanked);
    rankLabel->setVisible(isRanked);
    // Undoes the hiding just above: across servers the label also carries the text for an unranked
    // player and must stay in sight.
    if (crossServer()) rankLabel->setVisible(true);
  }
}

void RankUI::onMenuItemTitleClicked(Node* sender) {
  // Gives the tab's number from the item's tag: 1213 - 1210 = 3. A sender with a tag outside the
  // four tabs is ignored.
  const int tab = sender->getTag() - kTabMenu;
  if (tab < 1 || tab > kTabs) return;
  showRankbyIndex(tab);
  setTableViewShow(tab);
}
