/*
 * Shows the player which PvP modes can be entered and passes a tap on to the mode's manager, whose
 * requests go to the server; no mode's screen is opened from here. The gates are worked out on
 * entry from the player's level, the real-time arena's open ids and the war's calendar, and
 * setRefreshActivityData changes the real-time gate while the hub stays open. The points label is
 * painted once on entry and again at each ArenaPointsTold, which is heard from onEnter to onExit.
 */
#include "features/arena/ArenaActivityUI.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/event/ChargeActivityCfg.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/ServerGroupCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/arena/Arena.h"
#include "features/arena/ArenaEvents.h"
#include "features/arena/PvPMgr.h"
#include "features/arena/SynArenaMgr.h"
#include "features/guide/Guide.h"
#include "hooks/Events.h"
#include "protocol/messages/Link.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the nesting of the layout. A tag is looked up along its path of
  // parents, so a number may stand twice: 1001 is the hours under kHub and the points under
  // kPointsPanel.
  kHub = 1000,
    kEntries = 1002,
      kArenaEntry = 1012, kRealTimeEntry = 1022, kWarEntry = 1032,
    kRealTimeHours = 1001,
    kRealTimeLock = 2000, kWarLock = 2010,
      kLockText = 2002,
  kPointsPanel = 1100,
    kPoints = 1001,
};
// clang-format on

enum Text { kTextOpensAtLevel = 66099, kTextWarClosed = 68173, kTextWarOpensAtLevel = 68170 };

constexpr int kRealTimeActivity = 61;
constexpr Size kArenaGuideArea{236.8f, 332};
constexpr Color kClosedRed{255, 0, 0};
/// The town's HUD stays drawn under the hub, and its menus take touches at the dialogs' priority and just after it;
/// the hub takes each touch that its own doors and buttons leave at that priority, drawn in front of the HUD, so that
/// nothing under it is reached.
constexpr int kTouchPriority = kModalPriority;

// Without a main role the level counts as 0, so an entry that asks for level 1 or more stays shut.
int level() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

// Ends an automatic walk before a mode is asked for. The flag is cleared first, then the role is
// put into its standing pose; without a walk under way nothing changes.
void stopWalking() {
  CoreSide& game = coreSide();
  if (!game.getIsFindingPath()) return;
  game.setIsFindingPath(false);
  if (World::mMainRole) World::mMainRole->stand("stand");
}

}  // namespace

ZORQ_SCREEN(ArenaActivityUI, .layout = "ArenaActivity.layout", .depth = 141, .mode = ScreenMode::Full);

void showArenaActivityUI() { uiMgr().show<ArenaActivityUI>(); }

ArenaActivityUI::ArenaActivityUI() {
  on("onMenuItemArenaPKClicked", &ArenaActivityUI::onMenuItemArenaPKClicked);
  on("onMenuItemArenaPVPClicked", &ArenaActivityUI::onMenuItemArenaPVPClicked);
  on("onMenuItemServiceWarClicked", &ArenaActivityUI::onMenuItemServiceWarClicked);
  on("onMenuItemCloseClicked", &ArenaActivityUI::onMenuItemCloseClicked);
  on("onMenuItemShopClicked", &ArenaActivityUI::onMenuItemShopClicked);
  answerKeys({}, "onMenuItemCloseClicked");
  takeAllTouches(kTouchPriority);
}

// Listening starts last and ends in onExit, as the handler holds `this`. The first showPvpPonits
// is needed because the event tells of later changes, not of the points already held.
void ArenaActivityUI::onEnter() {
  InitData();
  UILayer::onEnter();
  InitCsPvpData();
  showPvpPonits();
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTreasureGuide) showPvpGuid();
  mHeard.on<ArenaPointsTold>([this](const ArenaPointsTold&) { showPvpPonits(); });
}

void ArenaActivityUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

void ArenaActivityUI::InitData() {
  const ActivityEffectMgr* effects = ActivityEffectMgr::mCurrent;
  const std::vector<int> open = effects ? effects->getSynPvpOpenIds() : std::vector<int>();
  const ActivityCfgDef* row = ActivityCfg::getSynPvpData(kRealTimeActivity);
  // The entry opens when three things hold: the activity is among the open ids, it has a config
  // row, and the level reaches the row's. The row is tested before its level is read.
  const bool eligible =
      std::find(open.begin(), open.end(), kRealTimeActivity) != open.end() && row && level() >= row->lvl;
  node(kHub, kRealTimeLock).setVisible(!eligible);
  menuItem(kHub, kEntries, kRealTimeEntry).setEnabled(eligible);
  if (row) {
    std::string hours;
    // Each part between semicolons gets a line of its own: "12:00;20:00" becomes two lines.
    for (const std::string& part : StringTokenizer(row->time_info, ";")) hours += part + "\n";
    label(kHub, kRealTimeHours).setString(hours);
  }
  if (eligible) return;
  Label& lock = label(kHub, kRealTimeLock, kLockText);
  // Two reasons for the lock look different. With a row of level 30, a player of level 25 reads
  // the level needed; one of level 30 outside the opening hours sees no lock text, but the hours
  // in red.
  if (row && level() < row->lvl) {
    lock.setString(localText(kTextOpensAtLevel, row->lvl));
  } else {
    lock.setVisible(false);
    label(kHub, kRealTimeHours).setColor(kClosedRed);
  }
  outline(lock);
  lock.setDepth(10);
  menuItem(kHub, kEntries, kRealTimeEntry).setVisible(false);
}

// The level is judged before the calendar: with an open level of 40, a player of level 35 reads
// the level text even while the war is closed. Either reason shows the lock and disables the
// entry.
void ArenaActivityUI::InitCsPvpData() {
  const int openLevel = CrossServiceWarWorshipCfg::getOpenLvl();
  const bool closed = CsPvpGroupCfg::isClose(Settings::getLastServerInfo().id, ChargeActivityDef::server_time);
  const bool tooLow = level() < openLevel;
  node(kHub, kWarLock).setVisible(closed || tooLow);
  menuItem(kHub, kEntries, kWarEntry).setEnabled(!closed && !tooLow);
  if (tooLow) {
    label(kHub, kWarLock, kLockText).setString(localText(kTextWarOpensAtLevel, openLevel));
  } else if (closed) {
    label(kHub, kWarLock, kLockText).setString(localText(kTextWarClosed));
  }
}

void ArenaActivityUI::showPvpPonits() {
  label(kPointsPanel, kPoints).setString(UIMgr::setShowNum(PvPMgr::mCurrent ? PvPMgr::mCurrent->getPvpPoints() : 0));
}

// Lays a transparent button over the arena's entry, with the guide's text beside it. Its tap runs
// the same handler as the entry, so the guided path and the plain one meet in
// onMenuItemArenaPKClicked.
void ArenaActivityUI::showPvpGuid() {
  const Newguidance* step = NewguidanceCfg::getCfgByName("arenaAct_2");
  if (!step) return;
  const Point target = menuItem(kHub, kEntries, kArenaEntry).getWorldPosition();
  addChild(UIMgr::createGuidanceTipsByTransparentIcon(
      kArenaGuideArea, {this, &ArenaActivityUI::onMenuItemArenaPKClicked}, target, nullptr, step->content,
      step->direction, target, {15, 15}, 0, false));
}

void ArenaActivityUI::setRefreshActivityData(int, int state) {
  const ActivityCfgDef* row = ActivityCfg::getSynPvpData(kRealTimeActivity);
  MenuItem& entry = menuItem(kHub, kEntries, kRealTimeEntry);
  // An activity that has opened does not lift the level's gate: with too low a level, or no row,
  // the lock stays whatever `state` says.
  if (!row || level() < row->lvl) {
    node(kHub, kRealTimeLock).setVisible(true);
    entry.setEnabled(false);
    entry.setVisible(true);
    return;
  }
  node(kHub, kRealTimeLock).setVisible(state == 0);
  entry.setEnabled(state != 0);
  if (state == 0) entry.setVisible(true);
}

void ArenaActivityUI::onMenuItemArenaPKClicked() {
  stopWalking();
  if (World::mMainRole) World::mMainRole->stand("stand");
  // While the guidance runs, the first fight has a request of its own and the arrow is left alone;
  // otherwise the whole ladder is asked for and the arrow goes.
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mTreasureGuide) return PvPMgr::reqGetPvpData4FirstPvp();
  PvPMgr::reqGetPvpData(1);
  uiMgr().deleteNewguidanceArrow("arena");
}

void ArenaActivityUI::onMenuItemArenaPVPClicked() {
  stopWalking();
  if (World::mMainRole) World::mMainRole->stand("stand");
  if (SynArenaMgr* arena = SynArenaMgr::mCurrent) arena->reqMainRolePanelData();
}

void ArenaActivityUI::onMenuItemServiceWarClicked() {
  stopWalking();
  Tcp::send(req_server_time{});
  events::publish(CrossServerWarChosen{});
}

void ArenaActivityUI::onMenuItemShopClicked() { PvPMgr::reqExchangeShopData(); }

void ArenaActivityUI::onMenuItemCloseClicked() { uiMgr().removeLayer(this, true); }
