/*
 * Runs the war screen's four tabs: worship, the challenge ladder, and the rankings of servers and
 * of players. Opening a tab sets `mCurTab`, brings its panel in, drops the old table and sends a
 * request; the answers come back as events, bound in the constructor, which fill the labels, the
 * opponents' cards or the table. The weekly windows in the worship configuration decide which tab
 * opens first and whether a ranking is requested. Panels and dialogs of the layout are not
 * destroyed when closed but moved far outside the window, while cards, prompts and scroll lists
 * are made and removed as needed.
 */
#include "features/crosswar/CrossServiceWarUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>

#include <fmt/format.h>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/MoneyCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/arena/Arena.h"
#include "features/crosswar/CrossServiceWarEvents.h"
#include "features/crosswar/CrossServiceWarMgr.h"
#include "features/crosswar/CrossServiceWarTableView.h"
#include "features/crosswar/CrossWar.h"
#include "features/quest/Quest.h"
#include "features/teamup/TeamUp.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/Purchase.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // An indented tag is a child of the less indented one above it, and lookups walk that path, as
  // in `label(kWarPanel, kWar, kTimes, kTimesLeft)`. Tags need to differ only among siblings:
  // `kWar` and `kCoolDown` are both 1400, one inside the other.
  kTabs = 4000,
    kTabMenu = 4010, kServerTabButton = 4011, kRoleTabButton = 4012, kWorshipTabButton = 4013, kWarTabButton = 4014,
    kWorshipMarker = 4020, kWarMarker = 4030,
  kWorshipPanel = 7000,
    kPeriods = 1001, kFigures = 1002, kIntroduction = 1003,
  kWarPanel = 8000,
    kWar = 1400,
      kOwnName = 1401, kOwnRank = 1402, kShownNumber = 1421, kRevenge = 1300,
      kTimes = 1200, kTimesLeft = 1201,
      kCoolDown = 1400, kCoolTime = 1401,
      kPortrait = 1430, kForceIcon = 1431, kForceLabel = 1432,
  kServerPanel = 9000,
  kRolePanel = 10000,
  kShopPanel = 1600, kPointsLabel = 1601,
  kPurchase = 1800,
    kPurchaseCount = 1801, kPurchaseCost = 1802, kPurchaseCurrency = 1803, kPurchaseTitle = 1850,
    kPurchaseLeft = 1851,
  kDescription = 1900, kDescName = 1501, kDescText = 1503,
  kAwardFrame = 11000,
};
// clang-format on

enum Text {
  kTextCoolingDown = 10951,
  kTextNoChallengesLeft = 68181,
  kTextTooFewDiamonds = 40004,
  kTextCoolDownPrice = 10967,
  kTextCoolDownTitle = 10968,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextBuyAtHigherVip = 12153,
  kTextNoMorePurchases = 68129,
  kTextBuyChallenges = 68130,
  kTextBuyWorships = 68128,
  kTextWorshipWindowOpen = 68156,
  kTextBothWindowsClosed = 68180,
  kTextAwardRow = 68138,
  kTextNoFreeWorship = 68160,
  kTextSpecialTooFewDiamonds = 68140,
  kTextSpecialMade = 68139,
  // Also the base of the weekday names: adding the day gives 68144 for Monday up to 68149 for
  // Saturday.
  kTextZeroPadded = 68143,
  kTextMonday = 68144,
  kTextSunday = 69950,  // the number after Saturday's names something else
};

constexpr const char* kInspireImage = "CrossServiceWarInspire";
// Far outside the window: a panel put here is closed, and moving it back opens it with its
// contents kept.
constexpr Point kAway{5000, 5000};
constexpr Point kPurchasedAway{3000, 3000};
constexpr Point kLogPlace{-120, -400};
/// The portrait stands under the name, and the battle force under the portrait's feet, clear of its drawing.
constexpr Point kPortraitPlace{-325, -175};
constexpr float kForceBelowName = -255;
constexpr Size kForceBand{139, 24};
constexpr int kAwardsPerLine = 6;
constexpr int kLinesPerPage = 5;
// One page is five lines of 84, which makes 420; the three constants have to change together.
constexpr float kAwardPage = 420;
constexpr float kAwardLine = 84;
constexpr Color kAwardTitle{255, 127, 0};
constexpr int kSpecialWorshipDiamonds = 5;
constexpr int kDescPriority = -128;
const char* const kCurrencyOrder[] = {"exp",         "gold",      "batpoint",   "consval", "petexp",
                                      "rmb",         "fat",       "constrib",   "exploit", "enchantdust",
                                      "enchantgold", "pvppoints", "cspvppoints"};

CrossServiceWarMgr& war() { return *CrossServiceWarMgr::mCurrent; }

Point panelPlace() { return {winSize().width * 0.5f, winSize().height * 0.884f}; }

/// The worship table's values are those of its last row.
const CrossServiceWarWorshipCfgDef* lastWorshipRow() {
  // Stays null when the table is empty; callers then take the window as closed, and the texts and
  // percentages as blank or zero.
  const CrossServiceWarWorshipCfgDef* last = nullptr;
  for (const auto& [key, row] : CrossServiceWarWorshipCfg::worshipcfg) last = &row;
  return last;
}

// Turns a fraction into a text with two decimals: 0.125 gives "12.50%".
std::string percent(double fraction) { return Utils::makeStr("%.2f", fraction * 100) + "%"; }

std::vector<std::string> commandsOf(const std::string& awards) {
  std::vector<std::string> commands;
  for (const std::string& command : StringTokenizer(awards, ";")) commands.push_back(command);
  return commands;
}

}  // namespace

ZORQ_SCREEN(CrossServiceWarUI, .layout = "CrossServiceWarUI.layout", .depth = 220, .mode = ScreenMode::Full);

// Nothing opens without a manager, since the screen's methods dereference `mCurrent` unchecked.
void showCrossServiceWarUI() {
  if (CrossServiceWarMgr::mCurrent) uiMgr().show<CrossServiceWarUI>();
}

void closeCrossServiceWarUI() { uiMgr().close<CrossServiceWarUI>(); }

bool isCrossServiceWarUIOpen() { return uiMgr().find<CrossServiceWarUI>() != nullptr; }

// The flag is raised by `onMenuItemRefreshClicked`; a screen that is not open counts as false.
bool isCrossWarRefreshingOnly() {
  const CrossServiceWarUI* screen = uiMgr().find<CrossServiceWarUI>();
  return screen && screen->mRefreshOnly;
}

CrossServiceWarUI::CrossServiceWarUI() {
  // The names given here are used again by `answerKeys` and `closesPopUps` below, so a renamed one
  // has to change there too.
  on("onMenuItemWarShipClicked", &CrossServiceWarUI::onMenuItemWarShipClicked);
  on("onMenuItemCrossServiceWarClicked", &CrossServiceWarUI::onMenuItemCrossServiceWarClicked);
  on("onMenuItemRankingServiceClicked", &CrossServiceWarUI::onMenuItemRankingServiceClicked);
  on("onMenuItemRankingSimpleClicked", &CrossServiceWarUI::onMenuItemRankingSimpleClicked);
  on("onMenuItemGobackClicked", &CrossServiceWarUI::onMenuItemGobackClicked);
  on("onMenuItemRefreshClicked", &CrossServiceWarUI::onMenuItemRefreshClicked);
  on("onMenuItemRevengeClicked", &CrossServiceWarUI::onMenuItemRevengeClicked);
  on("onMenuItemCrossServiceAddNumClicked", &CrossServiceWarUI::onMenuItemCrossServiceAddNumClicked);
  on("onMenuItemCrossServiceLeftClicked", &CrossServiceWarUI::onMenuItemCrossServiceLeftClicked);
  on("onMenuItemCrossServiceRightClicked", &CrossServiceWarUI::onMenuItemCrossServiceRightClicked);
  on("onMenuItemCrossServiceCancelClicked", &CrossServiceWarUI::onMenuItemCrossServiceCancelClicked);
  on("onMenuItemCrossServiceBuyTimesClicked", &CrossServiceWarUI::onMenuItemCrossServiceBuyTimesClicked);
  on("onMenuItemRemoveCDClicked", &CrossServiceWarUI::onMenuItemRemoveCDClicked);
  on("onMenuItemLookServerAwardClicked", &CrossServiceWarUI::onMenuItemLookServerAwardClicked);
  on("onMenuItemLookSimpleAwardClicked", &CrossServiceWarUI::onMenuItemLookSimpleAwardClicked);
  on("onMenuItemAwardCloseClicked", &CrossServiceWarUI::onMenuItemAwardCloseClicked);
  on("onMenuItemOpenIntroduceClicked", &CrossServiceWarUI::onMenuItemOpenIntroduceClicked);
  on("onMenuItemCloseIntroduceClicked", &CrossServiceWarUI::onMenuItemCloseIntroduceClicked);
  on("onMenuItemPvpExchange", &CrossServiceWarUI::onMenuItemCsPvpExchange);
  on("onMenuItemShopPageUpClicked", [this] { shopPageUp(); });
  on("onMenuItemShopPageDnClicked", [this] { shopPageDown(); });
  on("onMenuItemCommonWorshipClick", &CrossServiceWarUI::onMenuItemCommonWorshipClick);
  on("onMenuItemSpecialWorshipClick", &CrossServiceWarUI::onMenuItemSpecialWorshipClick);
  on("onMenuItemSendWorshipClick", &CrossServiceWarUI::onMenuItemSendWorshipClick);
  answerKeys({}, "onMenuItemGobackClicked");
  closesPopUps(
      {"onMenuItemAwardCloseClicked", "onMenuItemCrossServiceCancelClicked", "onMenuItemCloseIntroduceClicked"});
  takeAllTouches(kScreenPriority);
  mHeard.on<CrossWarRowsAdded>([this](const CrossWarRowsAdded& rows) {
    // A page may arrive after the player has moved to another tab. It is dropped then, because the
    // table draws by `mCurTab` and the page's row numbers would belong to a different list.
    if (mCurTab == rows.tab && mTableView) mTableView->addDatas(rows.first, rows.last);
  });
  mHeard.on<CrossWarOpponentsRefreshed>(
      [this](const CrossWarOpponentsRefreshed& refreshed) { refreshEnemyDatas(*refreshed.opponents); });
  mHeard.on<CrossWarLadderCame>([this](const CrossWarLadderCame& ladder) {
    // The event's pointers are dereferenced at once and not kept here, so they need to be valid
    // only while the event is handled.
    setData(ladder.rank, *ladder.opponents, *ladder.log);
    starCollingTimer(ladder.coolDownSeconds, ladder.pricePerMinute);
  });
  mHeard.on<CrossWarFightsLeft>([this](const CrossWarFightsLeft& left) { setCrossServiceWarNum(left.times); });
  mHeard.on<CrossWarArenaFights>([this](const CrossWarArenaFights& left) { setArenaNum(left.times); });
  mHeard.on<CrossWarCoolDownEnded>([this](const CrossWarCoolDownEnded&) { resetCollingSuccess(); });
  mHeard.on<CrossWarInspireQuestFinished>([this](const CrossWarInspireQuestFinished&) { removeInspireTaskTips(); });
  mHeard.on<CrossWarWorshipCame>([this](const CrossWarWorshipCame& worship) { showWorshipContent(*worship.info); });
}

CrossServiceWarUI::~CrossServiceWarUI() = default;

void CrossServiceWarUI::onEnter() {
  UILayer::onEnter();
  initContent();
  // The town's HUD is pushed out of sight while this screen is up; `onMenuItemGobackClicked`
  // brings it back.
  uiMgr().moveTownHud({5000, 5000});
  if (checkIsDoingTask()) {
    removeInspireTaskTips();
  } else {
    showInspireTaskTips();
  }
}

void CrossServiceWarUI::initContent() {
  // Made before a tab is chosen, because `emptyTable` uses it unchecked.
  mTableView = CrossServiceWarTableView::create(this);
  addChild(mTableView);
  const bool worship = isShowWorShipAct();
  const bool fight = isShowCsPvpAct();
  // Worship comes first if its window is open, even if the war's is open too; then the war; with
  // both closed the servers' ranking opens. The first tab is chosen once, on entry, and does not
  // change when a window ends later.
  if (worship) {
    mCurTab = kWorshipTab;
    showNodeContent();
    war().mWorshipDatas.clear();
    emptyTable();
    CrossServiceWarMgr::reqWorshipInfo();
  } else if (!fight) {
    mCurTab = kServerRankingTab;
    war().mRankingServiceDatas.clear();
    war().mRankingSimpleDatas.clear();
    showNodeContent();
    emptyTable();
    // Ranks are requested from 1, so the first page is 1 to 10.
    war().reqRankingServiceDatas(1, CrossServiceWarMgr::kPageSize);
  } else {
    mCurTab = kWarTab;
    showNodeContent();
    emptyTable();
    CrossServiceWarMgr::reqRoleInfo();
  }
}

// Only the inner table goes; the view stays a child of the screen and builds a new table when the
// next page comes.
void CrossServiceWarUI::emptyTable() {
  mTableView->deletAllData();
  mTableView->deleteCheckPlayerNode();
}

// The windows of the week

std::vector<TimeCompare> CrossServiceWarUI::parseWeekTimes(const std::string& text) {
  // An entry reads "day-hour:minute": "1-10:00;5-22:30" gives Monday 10:00 and Friday 22:30. An
  // entry that does not yield three numbers is skipped, so the result can be shorter than the text
  // suggests.
  std::vector<TimeCompare> entries;
  for (const std::string& entry : StringTokenizer(text, ";")) {
    TimeCompare moment;
    if (std::sscanf(entry.c_str(), "%d-%d:%d", &moment.day, &moment.hour, &moment.minute) == 3) {
      entries.push_back(moment);
    }
  }
  return entries;
}

// Compares the current minute of the week with the first two entries, the start and the end;
// further entries are ignored. Both ends count as inside, so a window that ends at 22:30 still
// holds throughout that minute. The start has to come before the end within one Monday to Sunday
// week.
bool CrossServiceWarUI::windowHolds(const std::string& text, int serverTime) {
  const std::vector<TimeCompare> entries = parseWeekTimes(text);
  if (entries.size() < 2) return false;  // a window needs its end
  const std::time_t time = serverTime;
  std::tm local{};
  localtime_r(&time, &local);
  // The C library counts Sunday as 0, while the configuration's week runs from 1 for Monday to 7
  // for Sunday.
  const int day = local.tm_wday == 0 ? 7 : local.tm_wday;
  const int now = genValue(day, local.tm_hour, local.tm_min);
  const auto value = [](const TimeCompare& m) { return genValue(m.day, m.hour, m.minute); };
  return value(entries[0]) <= now && now <= value(entries[1]);
}

// More than a query: it also leaves the parsed worship window in `mTimeCompares`, which
// `isShowCsPvpAct` overwrites with the war's. Without a configuration row it answers false and
// leaves that list alone.
bool CrossServiceWarUI::isShowWorShipAct() {
  const CrossServiceWarWorshipCfgDef* row = lastWorshipRow();
  if (!row) return false;
  mTimeCompares = parseWeekTimes(row->worshipTimes);
  return windowHolds(row->worshipTimes, CrossServiceWarMgr::getServerTime());
}

bool CrossServiceWarUI::isShowCsPvpAct() {
  const CrossServiceWarWorshipCfgDef* row = lastWorshipRow();
  if (!row) return false;
  mTimeCompares = parseWeekTimes(row->csPvpTimes);
  return windowHolds(row->csPvpTimes, CrossServiceWarMgr::getServerTime());
}

// The tabs

void CrossServiceWarUI::showNodeContent() {
  // Both arrays stand in the order of the tabs, whose numbers start at 1, so `tab - 1` finds the
  // button and the panel. `mCurTab` must be set before this method is called.
  const int buttons[] = {kWorshipTabButton, kWarTabButton, kServerTabButton, kRoleTabButton};
  const int panels[] = {kWorshipPanel, kWarPanel, kServerPanel, kRolePanel};
  // All four are enabled first, so that the tab just left can be pressed again; the open tab's
  // button is disabled further down.
  for (const int button : buttons) menuItem(kTabs, kTabMenu, button).setEnabled(true);
  if (mCurTab < kWorshipTab || mCurTab > kRoleRankingTab) return;
  // An open introduction would otherwise still lie over the worship panel the next time that tab
  // is opened.
  onMenuItemCloseIntroduceClicked();
  for (int tab = kWorshipTab; tab <= kRoleRankingTab; ++tab) {
    Node& panel = node(panels[tab - 1]);
    if (tab == mCurTab) {
      panel.setVisible(true);
      panel.setPosition(panelPlace());
      menuItem(kTabs, kTabMenu, buttons[tab - 1]).setEnabled(false);
    } else {
      panel.setPosition(kAway);
    }
  }
  Node& worshipMarker = node(kTabs, kWorshipMarker);
  Node& warMarker = node(kTabs, kWarMarker);
  worshipMarker.setVisible(true);
  warMarker.setVisible(true);
  // Hides one marker at most. The worship and war tabs hide their own; on a ranking, the marker of
  // the window now open goes, worship being asked first; with both windows closed, both markers
  // stay.
  if (mCurTab == kWorshipTab) {
    worshipMarker.setVisible(false);
  } else if (mCurTab == kWarTab) {
    warMarker.setVisible(false);
  } else if (isShowWorShipAct()) {
    worshipMarker.setVisible(false);
  } else if (isShowCsPvpAct()) {
    warMarker.setVisible(false);
  }
}

void CrossServiceWarUI::onMenuItemWarShipClicked() {
  mCurTab = kWorshipTab;
  showNodeContent();
  // Old rows are emptied before the request, so that the rows of the answer are not mixed with
  // those of an earlier visit.
  war().mWorshipDatas.clear();
  emptyTable();
  CrossServiceWarMgr::reqWorshipInfo();
}

void CrossServiceWarUI::onMenuItemCrossServiceWarClicked() {
  mCurTab = kWarTab;
  showNodeContent();
  // The war tab shows cards, not rows, so the table is only removed and none is built in its
  // place.
  emptyTable();
  CrossServiceWarMgr::reqRoleInfo();
}

void CrossServiceWarUI::onMenuItemRankingServiceClicked() { openRanking(kServerRankingTab); }

void CrossServiceWarUI::onMenuItemRankingSimpleClicked() { openRanking(kRoleRankingTab); }

// Opens either ranking from its first page. The tab is set before anything else because the panel,
// the table and the arriving rows all go by it.
void CrossServiceWarUI::openRanking(int tab) {
  mCurTab = tab;
  showNodeContent();
  if (tab == kServerRankingTab) {
    war().mRankingServiceDatas.clear();
  } else {
    war().mRankingSimpleDatas.clear();
  }
  emptyTable();
  // While worship is open the ranking stays empty: the tip shows and no request is sent. With both
  // windows closed a tip shows as well, but the ranking is still requested.
  if (isShowWorShipAct()) return failTip(kTextWorshipWindowOpen);
  if (!isShowCsPvpAct()) failTip(kTextBothWindowsClosed);
  if (tab == kServerRankingTab) {
    war().reqRankingServiceDatas(1, CrossServiceWarMgr::kPageSize);
  } else {
    war().reqRankingSimpleDatas(1, CrossServiceWarMgr::kPageSize);
  }
}

void CrossServiceWarUI::onMenuItemGobackClicked() {
  // An open shop takes the first press and only closes itself; the next press leaves the screen.
  if (mShopShown) return setCsPvpExchangeIsShow(false);
  uiMgr().removeLayer(this, true);
  // Follows `removeLayer` and uses no member of this screen; anything added here should keep to
  // that.
  uiMgr().moveTownHud({});
}

// The war tab

void CrossServiceWarUI::setCrossServiceWarNum(int n) {
  label(kWarPanel, kWar, kTimes, kTimesLeft).setString(Utils::makeStr("%d", n));
}

void CrossServiceWarUI::setArenaNum(int n) { setCrossServiceWarNum(n); }

void CrossServiceWarUI::setData(int rank, const std::vector<obj_crossservicewar_role>& opponents,
                                const std::vector<obj_crossservicewar_log>& log) {
  // Without a main role nothing is changed, and the panel keeps what it showed before.
  const MainRole* role = World::mMainRole;
  if (!role) return;
  Node& panel = node(kWarPanel, kWar);
  Label& name = label(kWarPanel, kWar, kOwnName);
  name.setString(Utils::makeStr("%s Lv.%d", role->getName().c_str(), role->getLvl()));
  label(kWarPanel, kWar, kOwnRank).setString(Utils::makeStr("No. %d", rank));
  // The panel outlives each ladder, so the portrait, the icon and the figure of the last one are
  // taken out by tag; otherwise every refresh would lay another set over them.
  for (const int tag : {kPortrait, kForceIcon, kForceLabel}) {
    if (Node* old = panel.getChildByTag(tag)) old->removeFromParent();
  }
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(role->getTpltID()); tplt && !tplt->halfimage.empty()) {
    Sprite& portrait = addSprite(panel, tplt->halfimage, kPortraitPlace);
    portrait.setScale(0.8f);
    portrait.setTag(kPortrait);
  }
  const Point force = name.getPosition() + Point{0, kForceBelowName};
  addSlice(panel, "MainUI_fightpoint.png", kForceBand, force, kForceIcon);
  addLabel(panel, std::to_string(role->getBattleForce()), 18, force).setTag(kForceLabel);
  refreshEnemyDatas(opponents);
  ladder::showLog(panel, ladderLogOf(log), kLogPlace);
  setArenaNum(role->getCrossServiceWarTimes());
  label(kWarPanel, kWar, kShownNumber).setString(Utils::makeStr("%d", war().shownNumber()));
}

// Replaces the opponents' cards. The cards carry the tags `kLogTag + 1` to `kLogTag +
// mEnemyCount`, so the old count is what finds the old cards and may be reset only after they are
// removed.
void CrossServiceWarUI::refreshEnemyDatas(const std::vector<obj_crossservicewar_role>& opponents) {
  Node& panel = node(kWarPanel, kWar);
  for (int n = 1; n <= mEnemyCount; ++n) {
    if (Node* card = panel.getChildByTag(ladder::kLogTag + n)) card->removeFromParent();
  }
  mEnemyCount = 0;
  for (const obj_crossservicewar_role& opponent : opponents) {
    if (mEnemyCount == ladder::kMostCards) break;
    // Cards are numbered from 1 in the order of the opponents, and at most `kMostCards` of them
    // are made.
    ladder::addCard(panel, mEnemyCount + 1, ladderCardOf(opponent), {this, &CrossServiceWarUI::onMenuItemRoleClicked});
    ++mEnemyCount;
  }
  ladder::fitNames(panel);
  // A ladder that comes while the dialog that buys challenges is open waits under it, hidden, until it closes.
  if (mPurchaseShown) showCards(false);
}

void CrossServiceWarUI::onMenuItemRoleClicked(Node* sender) {
  // The cool-down is tested first, so a player who also has no challenges left is told of the
  // cool-down.
  if (!mCanChallenge) return failTip(kTextCoolingDown);
  if (!World::mMainRole || World::mMainRole->getCrossServiceWarTimes() < 1) return failTip(kTextNoChallengesLeft);
  // The sender's tag is handed on as the opponent's position, counted from 1.
  if (sender) war().chooseRoleChanllenge(sender->getTag());
}

void CrossServiceWarUI::onMenuItemRefreshClicked() {
  // While an earlier refresh still holds the lock, another press sends nothing and leaves
  // `mRefreshOnly` as it was.
  if (!Utils::lockTcpMsg(RequestLock::CsPvpChallengeData)) return;
  Tcp::send(req_cspvp_challengedata{});
  mRefreshOnly = true;
}

void CrossServiceWarUI::onMenuItemRevengeClicked() {
  if (!mCanChallenge) failTip(kTextCoolingDown);
}

void CrossServiceWarUI::isShowRevengeMenu(int n) {
  if (mRevengeShown != 0 && n == 0) node(kWarPanel, kWar, kRevenge).setVisible(true);
}

// The cool-down

void CrossServiceWarUI::starCollingTimer(int seconds, int costPerMinute) {
  mCoolSeconds = std::max(seconds, 0);
  mCoolCostPerMinute = std::max(costPerMinute, 0);
  // A new ladder can come while a countdown runs, so the old tick is stopped before another is
  // scheduled.
  unschedule(&CrossServiceWarUI::refreshCollingTimer);
  if (mCoolSeconds == 0) return setCollingControlIsShow(false);
  // Run once by hand, so that the time is on the label before the panel shows and not a second
  // later.
  refreshCollingTimer();
  setCollingControlIsShow(true);
  schedule(&CrossServiceWarUI::refreshCollingTimer, 1.0f);
}

// Shows the remaining time and then takes a second off. Starting from 2, it shows 2 at once and 1
// after a second; the tick after that finds 0, stops the timer and allows challenges again.
void CrossServiceWarUI::refreshCollingTimer() {
  if (mCoolSeconds <= 0) {
    unschedule(&CrossServiceWarUI::refreshCollingTimer);
    return setCollingControlIsShow(false);
  }
  label(kWarPanel, kWar, kCoolDown, kCoolTime).setString(ladder::clockText(mCoolSeconds));
  --mCoolSeconds;
}

// The countdown and the right to challenge change together here: while the time is visible,
// `onMenuItemRoleClicked` refuses.
void CrossServiceWarUI::setCollingControlIsShow(bool show) {
  node(kWarPanel, kWar, kCoolDown).setVisible(show);
  mCanChallenge = !show;
}

void CrossServiceWarUI::resetCollingSuccess() {
  unschedule(&CrossServiceWarUI::refreshCollingTimer);
  mCoolSeconds = 0;
  setCollingControlIsShow(false);
}

void CrossServiceWarUI::onMenuItemRemoveCDClicked() {
  // Every minute begun is charged in full: 60 seconds make 1 minute and 61 seconds make 2, since
  // (61 + 59) / 60 is 2. The product is formed in 64 bits because two large ints could overflow.
  const std::int64_t cost = std::int64_t{mCoolCostPerMinute} * ((std::int64_t{mCoolSeconds} + 59) / 60);
  if (!World::mMainRole || World::mMainRole->getRmb() < cost) return failTip(kTextTooFewDiamonds);
  uiMgr().showCommonDialog(
      localText(kTextCoolDownTitle),
      localText(kTextCoolDownPrice, static_cast<int>(std::min<std::int64_t>(cost, INT_MAX))),
      [](Node*) {
        // Confirming only sends the request. The countdown runs on until `CrossWarCoolDownEnded`
        // arrives and calls `resetCollingSuccess`.
        Tcp::send(req_fresh_cspvp_immediately{});
        uiMgr().closeCommonDialog();
      },
      [](Node*) { uiMgr().closeCommonDialog(); }, localText(kTextOk), localText(kTextCancel));
}

// Buying challenges

int CrossServiceWarUI::purchasable() const {
  const MainRole* role = World::mMainRole;
  if (!role) return 0;
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(role->getVipLvl());
  // The VIP level's allowance less what was already bought, never below 0: an allowance of 5 with
  // 3 bought leaves 2. A level without a row counts as an allowance of 0.
  return std::max(0, (vip ? vip->crossservicewarbuytimes : 0) - role->getCrossServiceWarBuyTimes());
}

void CrossServiceWarUI::onMenuItemCrossServiceAddNumClicked() {
  // With nothing left to buy, the tip depends on whether the player could still reach a higher VIP
  // level.
  if (purchasable() <= 0) {
    const bool higherVip = World::mMainRole && World::mMainRole->getVipLvl() < VipPrivilegeCfg::getMaxLvl();
    return failTip(higherVip ? kTextBuyAtHigherVip : kTextNoMorePurchases);
  }
  Node& panel = node(kPurchase);
  panel.setDepth(1);
  panel.setPosition({winSize().width * 0.5f, winSize().height * 0.5f});
  // Remembered so that `refreshEnemyDatas` hides the cards of a ladder that arrives while the
  // dialog is open.
  mPurchaseShown = true;
  showCards(false);
  showCrossServiceWarCostMoney(mBuyCount);
}

void CrossServiceWarUI::showCards(bool shown) {
  Node& panel = node(kWarPanel, kWar);
  for (int n = 1; n <= mEnemyCount; ++n) {
    if (Node* card = panel.getChildByTag(ladder::kLogTag + n)) card->setVisible(shown);
  }
}

// Fills the dialog for buying `count` challenges. The first label shows how many purchases would
// remain afterwards: 5 purchasable with a count of 2 shows 3.
void CrossServiceWarUI::showCrossServiceWarCostMoney(int count) {
  const int bought = World::mMainRole ? World::mMainRole->getCrossServiceWarBuyTimes() : 0;
  label(kPurchase, kPurchaseLeft).setString(Utils::makeStr("%d", purchasable() - count));
  label(kPurchase, kPurchaseTitle).setString(localText(kTextBuyChallenges));
  std::int64_t cost = 0;
  int currency = kCostNone;
  // Each purchase is priced by its own place in the sequence: with 2 already bought, a count of 3
  // adds up the costs at 2, 3 and 4. `currency` keeps what the last call wrote, and that picks the
  // icon.
  for (int i = 0; i < count; ++i) cost += BuyCfg::getCost(BuyType::CrossServerFight, bought + i, currency);
  label(kPurchase, kPurchaseCount).setString(Utils::makeStr("x%d", count));
  label(kPurchase, kPurchaseCost).setString(Utils::makeStr("%lld", static_cast<long long>(cost)));
  sprite(kPurchase, kPurchaseCurrency).setImage(currency == kCostGold ? "Gold.png" : "Diamond.png");
}

// The same dialog priced for worships, counting on from the worships already bought. It sets no
// remaining count.
void CrossServiceWarUI::showCostMoney(int count) {
  const int bought = World::mMainRole ? World::mMainRole->getCrossServiceWarWorshipBuyTimes() : 0;
  label(kPurchase, kPurchaseTitle).setString(localText(kTextBuyWorships));
  std::int64_t cost = 0;
  int currency = kCostNone;
  for (int i = 0; i < count; ++i) cost += BuyCfg::getCost(BuyType::CrossServerWorship, bought + i, currency);
  label(kPurchase, kPurchaseCount).setString(Utils::makeStr("x%d", count));
  Label& price = label(kPurchase, kPurchaseCost);
  price.setString(Utils::makeStr("%lld", static_cast<long long>(cost)));
  Sprite& icon = sprite(kPurchase, kPurchaseCurrency);
  // Placed from the width of the price, so it has to come after the price's text is set.
  icon.setPosition({price.getPositionX() + price.getContentSize().width + 15, price.getPositionY()});
  icon.setImage(currency == kCostGold ? "Gold.png" : "Diamond.png");
}

void CrossServiceWarUI::onMenuItemCrossServiceLeftClicked() {
  // The count does not go below 1, and `onMenuItemCrossServiceRightClicked` keeps it from passing
  // `purchasable()`.
  if (mBuyCount < 2) return;
  showCrossServiceWarCostMoney(--mBuyCount);
}

void CrossServiceWarUI::onMenuItemCrossServiceRightClicked() {
  if (mBuyCount >= purchasable()) return;
  showCrossServiceWarCostMoney(++mBuyCount);
}

void CrossServiceWarUI::onMenuItemCrossServiceCancelClicked() {
  node(kPurchase).setPosition(kAway);
  mPurchaseShown = false;
  showCards(true);
  // Back to 1, because the dialog opens with whatever `mBuyCount` holds.
  mBuyCount = 1;
}

void CrossServiceWarUI::onMenuItemCrossServiceBuyTimesClicked() {
  req_buy_crossservicewartimes request;
  // The count is copied into the request before it is reset below.
  request.count = mBuyCount;
  Tcp::send(request);
  node(kPurchase).setPosition(kPurchasedAway);
  mPurchaseShown = false;
  showCards(true);
  mBuyCount = 1;
}

// The award lists of the rankings

void CrossServiceWarUI::onMenuItemLookServerAwardClicked() { showAwardDialog(true); }

void CrossServiceWarUI::onMenuItemLookSimpleAwardClicked() { showAwardDialog(false); }

// Builds the award list of one ranking as a scroll view: each bracket's award commands become
// items and currencies, laid out six to a line beside the bracket's title. Everything is placed
// from the top of the content down, so the full height has to be known before the first icon.
void CrossServiceWarUI::showAwardDialog(bool servers) {
  const RankBrackets& table =
      servers ? CrossServiceWarRankingserviceCfg::rankingservicecfg : CrossServiceWarRankingsimpleCfg::rankingsimplecfg;
  // Removes a list that is still open, so that only one exists. It also shows the table again,
  // which is why the table is hidden after this call and not before.
  onMenuItemAwardCloseClicked();
  mTableView->setVisible(false);
  node(kAwardFrame).setPosition({winSize().width * 0.5f, winSize().height * 0.884f});
  const int lines = table.lineCount();
  // Rounded up to whole pages, and at least one: 12 lines give (12 + 4) / 5, which is 3 pages and
  // a height of 1260. `lineCount` has to agree with the lines that the loop below uses up, or the
  // last rows would not match the content.
  const int pages = std::max(1, (lines + kLinesPerPage - 1) / kLinesPerPage);
  const float height = kAwardPage * static_cast<float>(pages);
  auto* content = make<Layer>();
  content->setContentSize({800, height});
  int row = 0;
  for (const auto& [key, bracket] : table) {
    std::vector<ItemGroup> items;
    std::vector<RewardData> currencies;
    rewardsCmds2ItemArray(commandsOf(bracket.awards), items, currencies,
                          std::vector<std::string>(std::begin(kCurrencyOrder), std::end(kCurrencyOrder)));
    struct Icon {
      int itemId;
      std::string image;
      int count;
    };
    std::vector<Icon> icons;
    for (const ItemGroup& item : items) {
      const ItemCfgDef* cfg = ItemCfg::getCfg(item.itemId);
      icons.push_back({item.itemId, cfg ? cfg->ReadStr("icon") + ".png" : "Lottery_random.png", item.count});
    }
    for (const RewardData& currency : currencies) {
      // Id 0 marks a currency for the drawing loop, which then makes a plain sprite and no button.
      // Amounts of 0 or less are left out.
      if (currency.amount > 0) icons.push_back({0, moneyResCfg::getIconByName(currency.kind), currency.amount});
    }
    Point first{};
    for (int i = 0; i < std::ssize(icons); ++i) {
      // For `row` 0 and `i` 7 the icon stands in the second column of the second line: x is 147 +
      // 100 and y is the height less 43 and 84. Each five full lines before the bracket lower it
      // by 2 more.
      const Point at{147 + 100.0f * static_cast<float>(i % kAwardsPerLine),
                     height - 43 - kAwardLine * static_cast<float>(row + i / kAwardsPerLine) -
                         2.0f * static_cast<float>(row / kLinesPerPage)};
      if (i == 0) first = at;
      addSprite(*content, "BagGrid.png", at);
      Node* icon = nullptr;
      if (icons[static_cast<std::size_t>(i)].itemId != 0) {
        CItemButton* button = CItemButton::create(icons[static_cast<std::size_t>(i)].itemId,
                                                  icons[static_cast<std::size_t>(i)].count, kUiFont, 20, color::kWhite);
        // The tag carries the item's id, from which the touch handler looks up the name and the
        // description.
        button->setTag(icons[static_cast<std::size_t>(i)].itemId);
        button->setTouchPriority(kDescPriority);
        button->addHandler(ControlEvent::TouchDown, {this, &CrossServiceWarUI::onDescAwardTouchDownClicked},
                           "onDescAwardTouchDownClicked");
        // However the touch ends, inside, outside or cancelled, the description goes; it shows
        // only while the finger is down.
        button->addHandler(
            ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
            [this](Control*, ControlEvent) { hideAwardDesc(); }, "onDescAwardTouchUpInsideClicked");
        icon = button;
      } else {
        // A currency: its icon, and its amount across the cell's foot; a touch describes nothing.
        icon = &addSprite(*content, icons[static_cast<std::size_t>(i)].image, {});
        addLabel(*content, UIMgr::setShowNum(icons[static_cast<std::size_t>(i)].count), 18, at + Point{0, -28})
            .setDepth(3);
      }
      if (!icon) continue;
      icon->setPosition(at);
      content->addChild(icon, 2);
    }
    // A bracket without icons gets no title, and as it adds no lines either, it leaves no gap.
    if (!icons.empty()) {
      addLabel(*content, localText(kTextAwardRow, bracket.index), 20, first + Point{-100, 0}, kAwardTitle);
    }
    // Rounded up, so the next bracket starts on a fresh line: 7 icons use (7 + 5) / 6, which is 2
    // lines.
    row += (static_cast<int>(icons.size()) + kAwardsPerLine - 1) / kAwardsPerLine;
  }
  mAwardScroll = make<ScrollView>(Size{780, kAwardPage}, content);
  mAwardScroll->setContainerSize({800, height});
  mAwardScroll->setDirection(ScrollDirection::Vertical);
  // One step ahead of the screen, which would otherwise take the touches before the list could
  // scroll.
  mAwardScroll->setTouchPriority(kScreenPriority - 1);
  mAwardScroll->setPosition({winSize().width * 0.5f - 388, winSize().height * 0.884f - 470});
  // The content is placed by its lower edge, so its top shows at the page's height less the
  // content's: 420 - 1260 is -840, and a single page gives 0.
  const Point top{0, kAwardPage - height};
  mAwardScroll->setContentOffset(top);
  mAwardScroll->setRestOffset(top);
  addChild(mAwardScroll, 2);
  // Keeps the frame under the scroll view at 2, while the item description goes above both at 3.
  node(kAwardFrame).setDepth(1);
}

// Works with no list open too, as when `showAwardDialog` calls it before building a new one.
void CrossServiceWarUI::onMenuItemAwardCloseClicked() {
  if (mTableView) mTableView->setVisible(true);
  if (mAwardScroll) mAwardScroll->removeFromParent();
  mAwardScroll = nullptr;
  node(kAwardFrame).setPosition(kAway);
}

void CrossServiceWarUI::onDescAwardTouchDownClicked(Node* sender) {
  const ItemCfgDef* item = sender ? ItemCfg::getCfg(sender->getTag()) : nullptr;
  // For an id that the item table lacks, the description stays where it is.
  if (!item) return;
  Node& panel = node(kDescription);
  panel.setPosition(sender->getWorldPosition() + Point{186, -20});
  label(kDescription, kDescName).setString(item->ReadStr("name"));
  label(kDescription, kDescText).setString(item->shownDesc());
  panel.setDepth(3);
}

void CrossServiceWarUI::hideAwardDesc() { node(kDescription).setPosition(kAway); }

// The introduction stands over the worship list, which goes while it shows.
void CrossServiceWarUI::onMenuItemOpenIntroduceClicked() {
  Node& text = node(kWorshipPanel, kIntroduction);
  text.setPosition({0, -137});
  text.setDepth(-1);
  if (mTableView) mTableView->setVisible(false);
}

void CrossServiceWarUI::onMenuItemCloseIntroduceClicked() {
  node(kWorshipPanel, kIntroduction).setPosition(kAway);
  // The introduction is closed on every tab change, so this must not bring the table up behind an
  // award list that is still open.
  if (mTableView && !mAwardScroll) mTableView->setVisible(true);
}

// The inspire tip

bool CrossServiceWarUI::checkIsDoingTask() const {
  for (const Newguidance* step : NewguidanceCfg::getNewDateFromTask()) {
    if (step->image != kInspireImage) continue;
    const RoleQuestMgr* quests = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
    return quests && quests->checkQuestInDoingList(step->taskID);
  }
  return false;
}

void CrossServiceWarUI::showInspireTaskTips() {
  for (const Newguidance* step : NewguidanceCfg::getNewDateFromTask()) {
    if (step->type != kInspireImage) continue;
    // An earlier prompt is removed first, since `mInspirePrompt` can hold just one and the other
    // could no longer be taken away.
    removeInspireTaskTips();
    mInspirePrompt = NewPromptUI::create();
    mInspirePrompt->showNewConfirmDialog(step->content, step->direction, &node(kWorshipPanel, kFigures), {},
                                         {-60, -20});
    return;
  }
}

void CrossServiceWarUI::removeInspireTaskTips() {
  if (!mInspirePrompt) return;
  mInspirePrompt->removeFromParent();
  mInspirePrompt = nullptr;
}

// The worship tab

std::string CrossServiceWarUI::resultTimeShow(int day) {
  // Sunday's text lies outside the run of the other six. Days 1 to 6 are added to the base, so 3
  // gives 68146, and any other number falls back to Monday.
  if (day == 7) return localText(kTextSunday);
  return localText(day >= 1 && day <= 6 ? kTextZeroPadded + day : kTextMonday);
}

// Appends to `mTimeShows` and returns the whole list, so a caller that wants one window alone has
// to clear it first. Hours and minutes up to 9 go through the zero-padding text.
std::vector<TimeShow> CrossServiceWarUI::showWorshipTime(const std::string& text) {
  const auto twoDigits = [](int value) {
    return value > 9 ? Utils::makeStr("%d", value) : localText(kTextZeroPadded, value);
  };
  for (const TimeCompare& moment : parseWeekTimes(text)) {
    mTimeShows.push_back({resultTimeShow(moment.day), twoDigits(moment.hour), twoDigits(moment.minute)});
  }
  return mTimeShows;
}

void CrossServiceWarUI::showWorshipContent(const ack_worship_info& info) {
  const CrossServiceWarWorshipCfgDef* row = lastWorshipRow();
  // Reads `mTimeShows` at the moment of each call, so the same lambda serves the worship window
  // first and the war's after the refill. An entry that is missing gives a blank.
  const auto shown = [this](std::size_t i) {
    return i < mTimeShows.size() ? mTimeShows[i].day + mTimeShows[i].hour + ":" + mTimeShows[i].minute : " ";
  };
  mTimeShows.clear();
  showWorshipTime(row ? row->worshipTimes : std::string());
  label(kWorshipPanel, kPeriods, 3001).setString(shown(0));
  label(kWorshipPanel, kPeriods, 3015).setString(shown(1));
  // Without this the war's times would be added behind the worship times, and entries 0 and 1
  // would still be the old ones.
  mTimeShows.clear();
  showWorshipTime(row ? row->csPvpTimes : std::string());
  label(kWorshipPanel, kPeriods, 3002).setString(shown(0));
  label(kWorshipPanel, kPeriods, 3016).setString(shown(1));
  label(kWorshipPanel, kPeriods, 3003).setString(shown(1));

  // The bonus is a fraction on top of the whole: a force of 10000 with a rate of 0.25 shows as
  // 12500, rounded to a whole number.
  const double force = static_cast<double>(info.battleForce) * (1 + static_cast<double>(info.bonusRate));
  label(kWorshipPanel, kFigures, 3005).setString(Utils::makeStr("%.f", force));
  const MainRole* role = World::mMainRole;
  const RoleCfgDef* cfg = role ? RoleCfg::getCfg(role->getJob(), role->getLvl()) : nullptr;
  // Kept for `onMenuItemCommonWorshipClick`, which tests this number. Without a role or its
  // configuration row the allowance counts as 0.
  mFreeWorshipLeft = saturatedDifference(cfg ? cfg->getCrossServiceWarWorShipFreeTimes() : 0, info.commonTimes);
  label(kWorshipPanel, 3004).setString(Utils::makeStr("%d", mFreeWorshipLeft));
  label(kWorshipPanel, kFigures, 3006)
      .setString(localText(kTextSpecialMade, info.specialTimes, RoleCfg::getCrossServiceWarIsWorShipTimes()));
  label(kWorshipPanel, kFigures, 3007).setString(percent(info.bonusRate));
  label(kWorshipPanel, kFigures, 3011).setString(percent(row ? row->commonWorshipPlus : 0));
  label(kWorshipPanel, kFigures, 3012).setString(percent(row ? row->specialWorshipPlus : 0));
  int currency = kCostNone;
  // The server's count is capped at the size of the price table before it is used to look up the
  // next price.
  const int bought = std::min(info.boughtTimes, BuyCfg::getSize(BuyType::CrossServerWorship));
  label(kWorshipPanel, kFigures, 3018)
      .setString(Utils::makeStr("%d", BuyCfg::getCost(BuyType::CrossServerWorship, bought, currency)));
}

void CrossServiceWarUI::onMenuItemCommonWorshipClick() {
  // Goes by the figures of the last worship information, not by a fresh count.
  if (mFreeWorshipLeft <= 0) return failTip(kTextNoFreeWorship);
  if (World::mMainRole) CrossServiceWarMgr::reqWorship(World::mMainRole->getServerInstID(), "common");
}

void CrossServiceWarUI::onMenuItemSpecialWorshipClick() {
  if (!World::mMainRole || World::mMainRole->getRmb() < kSpecialWorshipDiamonds) {
    return failTip(kTextSpecialTooFewDiamonds);
  }
  // The role is known to exist here, because the test above returns when it is null.
  CrossServiceWarMgr::reqWorship(World::mMainRole->getServerInstID(), "special");
}

void CrossServiceWarUI::onMenuItemSendWorshipClick() { showTeamWithFriendsList(SceneType::CrossServerWar); }

// The exchange shop: nothing opens it, and the war's manager sells nothing.

void CrossServiceWarUI::onMenuItemCsPvpExchange() { CrossServiceWarMgr::reqExchangeShopData(); }

void CrossServiceWarUI::refreshScroll() {
  setCsPvpExchangeIsShow(true);
  createScroll();
}

void CrossServiceWarUI::createScroll() {
  createShopView(*this, {winSize().width * 0.5f - 383, winSize().height * 0.884f - 490});
}

// Exchanges the shop's panel and the war's, so that one of them stands at the panel place and the
// other is away. `mShopShown` is what makes the back button close the shop before the screen.
void CrossServiceWarUI::setCsPvpExchangeIsShow(bool show) {
  if (show) {
    node(kShopPanel).setPosition(panelPlace());
    showCsPvpPointsLabel(PvPMgr::mCurrent ? PvPMgr::mCurrent->getPvpPoints() : 0);
    node(kWarPanel).setPosition({6000, 6000});
  } else {
    if (mShopScroll) removeShopView();
    node(kShopPanel).setPosition({6000, 6000});
    node(kWarPanel).setPosition(panelPlace());
  }
  mShopShown = show;
}

void CrossServiceWarUI::showCsPvpPointsLabel(int points) {
  label(kShopPanel, kPointsLabel).setString(Utils::makeStr("%d", points));
}

// Turns the manager's offers into the rows of the shared shop view; the manager answers with an
// empty list, so there are none.
std::vector<GoodsShop::Goods> CrossServiceWarUI::shopGoods() const {
  std::vector<Goods> goods;
  for (const PvpShopData& offer : war().getCsPvpShopData()) goods.push_back({offer.goodsId, offer.itemId, offer.price});
  return goods;
}

void CrossServiceWarUI::openGoods(int goodsId) { showExchangeWindow(SynPvpStoreCfg::getGoodsDefByIdx(goodsId)); }

void CrossServiceWarUI::showExchangeWindow(const SynPvpStoreGoodsDef* goods) {
  // An index without goods arrives as null from `openGoods`, and the goods chosen before stay
  // chosen.
  if (!goods) return;
  mExchangeGoodsId = goods->index;
}

void CrossServiceWarUI::hideExchangeWindow() { uiMgr().close<BulkPurchaseDialogUI>(); }

GoodsShopContainer* CrossServiceWarUI::makeShopContainer() { return make<CsPvpShopContainer>(*this); }
