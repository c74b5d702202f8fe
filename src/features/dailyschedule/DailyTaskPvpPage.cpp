// The daily task screen's second page: the daily PvP copy's room, the day's kills and their award, the entry with its
// cool-down, the summons left, and the rules under a held button. Everything it shows is DailyPvpMgr's and the
// tables', read again on each refresh.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/Clock.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/dailypvp/DailyPvp.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "hooks/RedDots.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Indentation follows the node tree. The small numbers repeat under different parents, so a tag
  // finds its node only through the whole path handed to node(), label() or menuItem().
  kTabs = 1100, kTabMenu = 100, kTaskTab = 1, kPvpTab = 2, kBadges = 200, kBadge = 33099,
  kTaskPage = 2000,
  kPage = 3000,
    kKills = 3001,
      kRoomCount = 1, kCommonName = 2, kCommonKills = 3, kSpecialName = 4, kSpecialKills = 5,
      kAwardPending = 100, kAwardReady = 200,
    kEnter = 3002, kEnterMenu = 100, kEnterButton = 1, kNoCoolDown = 200, kCoolDownCaption = 300, kCoolDownTime = 400,
    kAward = 3003, kAwardMenu = 100, kAwardButton = 1,
    kTaken = 3004,
    kRules = 3005, kRulePanel = 100,
    kClosed = 3006,
    kSummon = 3007, kSummonMenu = 100, kSummonButton = 1, kSummonPrice = 200, kSummonsLeft = 300,
    // Not part of the nesting above: initShowRuleButton gives this tag to the button it makes and
    // looks for it again before making another.
    kRuleButton = 70000,
};
// clang-format on

constexpr int kTextLevel = 68551;
constexpr int kTextNoAward = 69951;
constexpr int kTextClosedHours = 76800;
// Ids of the two ActivityCfg rows whose time_info holds the opening windows. They are read in this
// order, so the first row should hold the earlier hours.
constexpr int kFirstWindows = 62;
constexpr int kSecondWindows = 63;
// Compared inclusively: a press 1999 ms after the accepted one is refused, one at 2000 ms passes.
constexpr std::int64_t kGuardMillis = 1999;
// The item strip is put out of view by moving it here, not by hiding it, so showing it again means
// giving it a position.
constexpr Point kStripAway{5000, 5000};
constexpr Point kRulesAway{3000, 3000};
constexpr Point kRuleButtonPlace{260, 130};

// May be null, so every reader tests it before use.
DailyPvpMgr* pvp() { return DailyPvpMgr::mCurrent; }

// The table row for the player's present level. It is null without a main role, and callers then
// leave their texts as they are.
const DailyPvpCfgDef* ownRow() {
  return World::mMainRole ? DailyPvpCfgMgr::getDailyPvpCfg(World::mMainRole->getLvl()) : nullptr;
}

/// A press that comes within two seconds after the last accepted one does nothing. One from before it passes: the
/// clock was set back, and the player would wait for as long otherwise.
bool passesGuard(std::int64_t& stamp) {
  // With a stamp of 10000, a press at 11999 is refused and one at 12000 passes. A refused press
  // leaves the stamp alone, so hammering the button does not lengthen the wait. A stamp of zero
  // means nothing was accepted yet.
  const std::int64_t now = Clock::nowMillis();
  if (stamp != 0 && now > stamp && now - stamp <= kGuardMillis) return false;
  stamp = now;
  return true;
}

// Separate stamps, so entering does not hold up a summon. They live outside the screen object, so
// closing and reopening the screen does not reset the wait.
std::int64_t sEnterStamp = 0;
std::int64_t sWakeStamp = 0;

// An unknown id gives an empty name instead of a null access.
std::string monsterName(int id) {
  const MonsterCfgDef* monster = MonsterCfg::getCfg(id);
  return monster ? monster->name : std::string();
}

// Splits a row's time_info at each semicolon, keeping the table's order. A missing row gives an
// empty list, which callers treat as no hours.
std::vector<std::string> windowsOf(int activity) {
  std::vector<std::string> windows;
  if (const ActivityCfgDef* row = ActivityCfg::getSynPvpData(activity)) {
    for (const std::string& window : StringTokenizer(row->time_info, ";")) windows.push_back(window);
  }
  return windows;
}

/// Every window of both rows that open the pit, in the rows' order, one that begins where the one before it ends
/// joined to it: "12:00-14:00, 19:00-23:00".
std::string openingHours() {
  std::vector<std::string> hours;
  for (const int activity : {kFirstWindows, kSecondWindows}) {
    for (const std::string& window : windowsOf(activity)) {
      // A window without a dash cannot be joined and is listed as it stands.
      const std::size_t dash = window.find('-');
      if (!hours.empty() && dash != std::string::npos) {
        std::string& last = hours.back();
        const std::size_t lastDash = last.find('-');
        // The two times are compared as text, so "9:00" and "09:00" would not join.
        if (lastDash != std::string::npos && last.substr(lastDash + 1) == window.substr(0, dash)) {
          // Keeps the earlier start and takes the later end: "19:00-21:00" followed by
          // "21:00-23:00" becomes "19:00-23:00". The entry is changed in place, so a third window
          // starting at 23:00 can still join it.
          last = last.substr(0, lastDash + 1) + window.substr(dash + 1);
          continue;
        }
      }
      hours.push_back(window);
    }
  }
  std::string list;
  for (const std::string& window : hours) list += (list.empty() ? "" : ", ") + window;
  return list;
}

}  // namespace

void DailyTaskUI::addDailyPvpHandlers() {
  on("onMenuItemDailyPvpIndianaClicked", &DailyTaskUI::onMenuItemDailyPvpIndianaClicked);
  on("onEnterDailyPvpIndianaClicked", &DailyTaskUI::onEnterDailyPvpIndianaClicked);
  on("onDailyPvpIndianaRewardClicked", &DailyTaskUI::onDailyPvpIndianaRewardClicked);
  on("onMenuItemWakeUpMonstersClicked", &DailyTaskUI::onMenuItemWakeUpMonstersClicked);
  // The click itself does nothing; the rules appear through the press and release handlers set in
  // initShowRuleButton.
  on("onMenuItemDailyPvpHelpClicked", [] {});
}

bool DailyTaskUI::isDailyPvpUI() { return menuItem(kTabs, kTabMenu, kPvpTab).isEnabled(); }

void DailyTaskUI::onMenuItemDailyPvpIndianaClicked() {
  // Puts the badge out once: state 1 becomes -1, and later clicks skip this block unless the state
  // is set to 1 again.
  if (pvp() && pvp()->mEffectState == 1) {
    pvp()->mEffectState = -1;
    showDailyPvpEffect(false);
    RedDots::refresh("dailyTask");
  }
  // The pages are swapped by position. Both stay in the tree, and the task page waits a hundred
  // screen sizes away.
  node(kTaskPage).setPosition({World::getWidth() * 100.f, World::getHeight() * 100.f});
  node(kPage).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.5f});
  menuItem(kTabs, kTabMenu, kTaskTab).setEnabled(true);
  menuItem(kTabs, kTabMenu, kPvpTab).setEnabled(false);
  // These only ask for data; the figures are drawn by showDailyPvpUIInfo and
  // showDailyPvpRoomRoleCount.
  DailyPvpMgr::reqDailyPvpRoleInfor();
  DailyPvpMgr::reqDailyPvpRoomRoleCount();
}

void DailyTaskUI::onEnterDailyPvpIndianaClicked() {
  if (passesGuard(sEnterStamp)) DailyPvpMgr::reqEnterDailyPvpCopy();
}

// Has no time guard of its own; showDailyPvpUIInfo enables the button only while there is an award
// to claim.
void DailyTaskUI::onDailyPvpIndianaRewardClicked() { DailyPvpMgr::reqGetDailyPvpAward(); }

void DailyTaskUI::onMenuItemWakeUpMonstersClicked() {
  if (passesGuard(sWakeStamp)) DailyPvpMgr::reqSummonDailyPvpMonster();
}

// Chooses among three states: pit closed with nothing killed, award not yet taken, and award
// taken. The first two return early, so the code at the end serves only the last.
void DailyTaskUI::showDailyPvpUIInfo() {
  const DailyPvpMgr* manager = pvp();
  if (!manager) return;
  MenuItem& enter = menuItem(kPage, kEnter, kEnterMenu, kEnterButton);
  MenuItem& award = menuItem(kPage, kAward, kAwardMenu, kAwardButton);
  MenuItem& wake = menuItem(kPage, kSummon, kSummonMenu, kSummonButton);
  const bool noKills = manager->common_kill_count == 0 && manager->special_kill_count == 0;
  // Kills keep the page up after closing time, so an award earned today can still be claimed once
  // the pit has shut.
  if (manager->activity_open == 0 && noKills) {
    for (const int tag : {kKills, kEnter, kAward, kSummon}) node(kPage, tag).setVisible(false);
    enter.setEnabled(false);
    award.setEnabled(false);
    wake.setEnabled(false);
    if (mItemStrip) mItemStrip->setPosition(kStripAway);
    // A player told to come back is told when; without hours in the table the note stays as laid out.
    if (const std::string hours = openingHours(); !hours.empty()) {
      label(kPage, kClosed).setString(localText(kTextClosedHours, hours));
    }
    node(kPage, kClosed).setVisible(true);
    return;
  }
  node(kPage, kClosed).setVisible(false);
  if (manager->award_taken != 1) {
    for (const int tag : {kKills, kEnter, kAward, kSummon}) node(kPage, tag).setVisible(true);
    node(kPage, kTaken).setVisible(false);
    // The tick below counts the wait down at once, so the wait is read before it: with a second left the entry
    // stays shut while that second shows.
    const bool cooling = manager->cooling_seconds >= 1;
    // With one second left this shows "1", shuts the entry and stores 0; the next tick reads 0 and
    // opens it.
    refreshCollingTimer();
    schedule(&DailyTaskUI::refreshCollingTimer, 1.0f);
    createShowItemsScrollView(manager->dailyPvpCurrentRoleAwards());
    if (!cooling) enter.setEnabled(true);
    // One kill of either kind is enough. Only the value 0 allows a claim, while the branch itself
    // takes in everything but 1.
    const bool claimable =
        manager->award_taken == 0 && (manager->common_kill_count >= 1 || manager->special_kill_count >= 1);
    award.setEnabled(claimable);
    award.setRefusal([](MenuItem*) { failTip(kTextNoAward); });  // the grey button says why, and sends nothing
    node(kPage, kKills, kAwardPending).setVisible(!claimable);
    node(kPage, kKills, kAwardReady).setVisible(claimable);
    wake.setEnabled(true);
    // Without a row for the player's level, the names and counts keep the text they had.
    if (const DailyPvpCfgDef* row = ownRow()) {
      if (MonsterCfg::getCfg(row->commonMonsterID)) {
        label(kPage, kKills, kCommonName).setString(monsterName(row->commonMonsterID));
      }
      if (MonsterCfg::getCfg(row->specialMonsterID)) {
        label(kPage, kKills, kSpecialName).setString(monsterName(row->specialMonsterID));
      }
      label(kPage, kKills, kCommonKills)
          .setString(Utils::makeStr("(%d/%d)", DailyPvpCfgMgr::countedCommonKills(manager->common_kill_count),
                                    DailyPvpAwardCfg::_common_killMaxCommonMonster));
      label(kPage, kKills, kSpecialKills)
          .setString(Utils::makeStr("(%d/%d)", DailyPvpCfgMgr::countedSpecialKills(manager->special_kill_count),
                                    DailyPvpAwardCfg::_common_killMaxSpecailMonster));
    }
    showDailyPvpCosts();
    return;
  }
  // After the award is taken only summoning remains, and only while the pit is open.
  for (const int tag : {kKills, kEnter, kAward}) node(kPage, tag).setVisible(false);
  enter.setEnabled(false);
  award.setEnabled(false);
  const bool open = manager->activity_open == 1;
  wake.setEnabled(open);
  node(kPage, kSummon).setVisible(open);
  if (mItemStrip) mItemStrip->setPosition(kStripAway);
  showDailyPvpCosts();
  node(kPage, kTaken).setVisible(true);
}

/// The price of the next summon and the summons left today.
void DailyTaskUI::showDailyPvpCosts() {
  const DailyPvpMgr* manager = pvp();
  if (!manager || !World::mMainRole) return;
  // Price and remaining summons come from different tables, one by level and one by VIP level, so
  // a missing row leaves just its own label unchanged.
  if (const DailyPvpCfgDef* row = ownRow()) {
    label(kPage, kSummon, kSummonPrice)
        .setString(Utils::makeStr(
            "%d", DailyPvpCfgMgr::getSummonCost(row->index, DailyPvpCfgMgr::nextSummon(manager->summon_times))));
  }
  if (const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(World::mMainRole->getVipLvl())) {
    label(kPage, kSummon, kSummonsLeft)
        .setString(Utils::makeStr("%d", DailyPvpCfgMgr::summonsLeft(vip->dailyPvpSummonTimes, manager->summon_times)));
  }
}

// A summon changes only these two figures. Running showDailyPvpUIInfo instead would also call
// refreshCollingTimer, which takes a second off the wait.
void DailyTaskUI::refreshAfterWakeMonster() { showDailyPvpCosts(); }

void DailyTaskUI::showDailyPvpRoomRoleCount() {
  const DailyPvpCfgDef* row = ownRow();
  // A negative count is shown as 0, and without a row or a manager the label is emptied.
  label(kPage, kKills, kRoomCount)
      .setString(row && pvp() ? Utils::makeStr("%d/%d", std::max(pvp()->mRoomRoleCount, 0), row->maxRoles)
                              : std::string());
}

// Each call stands for one second. A wait of 3 shows "3" and stores 2; at 0 the entry opens and
// the count stays there. The remaining time is kept in the manager, not in this screen.
void DailyTaskUI::refreshCollingTimer() {
  DailyPvpMgr* manager = pvp();
  if (!manager) return;
  const int seconds = manager->cooling_seconds;
  setCollingControlIsShow(seconds != 0);
  label(kPage, kEnter, kCoolDownTime).setString(Utils::makeStr("%d", seconds));
  if (seconds > 0) manager->cooling_seconds = seconds - 1;
}

// The four nodes switch together: either the button works beside its no-wait note, or the caption
// and the seconds show.
void DailyTaskUI::setCollingControlIsShow(bool cooling) {
  menuItem(kPage, kEnter, kEnterMenu, kEnterButton).setEnabled(!cooling);
  node(kPage, kEnter, kNoCoolDown).setVisible(!cooling);
  node(kPage, kEnter, kCoolDownCaption).setVisible(cooling);
  node(kPage, kEnter, kCoolDownTime).setVisible(cooling);
}

void DailyTaskUI::setDailyPvpRuleDesc() {
  const auto rule = [this](int tag) -> Label& { return label(kPage, kRules, kRulePanel, tag); };
  const std::vector<std::string> first = windowsOf(kFirstWindows);
  const std::vector<std::string> second = windowsOf(kSecondWindows);
  // From the first start to the last end of both rows that open the pit: the late row carries the evening on.
  std::vector<std::string> pieces;
  for (const std::vector<std::string>* windows : {&first, &second}) {
    for (const std::string& window : *windows) {
      for (const std::string& piece : StringTokenizer(window, "-")) pieces.push_back(piece);
    }
  }
  // Takes only the outermost times: "12:00-14:00" and "19:00-23:00" give "12:00 - 23:00", and the
  // gap between them shows only in the separate window labels below.
  rule(1).setString(pieces.empty() ? " " : pieces.front() + " - " + pieces.back());

  const std::vector<const DailyPvpCfgDef*> rows = DailyPvpCfg::getAllDailyPvpCfgDef();
  for (std::size_t j = 0; j < 3 && j < rows.size(); ++j) {
    const int lower = rows[j]->openLvl;
    // A bracket ends one level before the next row opens: rows opening at 30 and 45 give 30 to 44
    // for the first. The last row runs to the highest role level. This relies on the rows being in
    // rising order of level.
    const int upper = j + 1 < rows.size() ? rows[j + 1]->openLvl - 1 : RoleCfg::getMaxRoleLvl();
    // Each bracket uses two neighbouring labels, levels then room name: tags 2 and 3, 4 and 5, 6
    // and 7.
    const int tag = 2 + static_cast<int>(j) * 2;
    rule(tag).setString(localText(kTextLevel, lower) + " - " + localText(kTextLevel, upper) + ":");
    rule(tag + 1).setString(rows[j]->roomName);
  }
  if (!rows.empty()) {
    // The monsters and the summon award are described from the first row, whatever the player's
    // own level.
    const DailyPvpCfgDef& row = *rows.front();
    if (MonsterCfg::getCfg(row.specialMonsterID)) {
      rule(8).setString(Utils::makeStr("%s*%d", monsterName(row.specialMonsterID).c_str(), row.summonMonsterCount));
      rule(21).setString(monsterName(row.specialMonsterID));
      // The list is tested first because front() on an empty vector is undefined.
      const ItemCfgDef* item = row.summonAward.empty() ? nullptr : ItemCfg::getCfg(row.summonAward.front().id);
      if (item) {
        rule(9).setString(Utils::makeStr("%s*%d", item->ReadStr("name").c_str(), row.summonAward.front().count));
      }
    }
    if (MonsterCfg::getCfg(row.commonMonsterID)) rule(11).setString(monsterName(row.commonMonsterID));
  }
  // A missing window becomes a space, so the label does not keep its earlier text.
  const auto windowText = [](const std::vector<std::string>& windows, std::size_t i) {
    return i < windows.size() ? windows[i] : std::string(" ");
  };
  // Each row has two labels here, so a third window in the table would not be listed.
  rule(12).setString(windowText(first, 0));
  rule(13).setString(windowText(first, 1));
  rule(22).setString(windowText(second, 0));
  rule(23).setString(windowText(second, 1));
}

void DailyTaskUI::initShowRuleButton() {
  Node& page = node(kPage);
  // Makes repeated calls harmless: the page keeps a single button.
  if (page.getChildByTag(kRuleButton)) return;
  CItemButton* button = CItemButton::create("PetArena_Introduce.png", "0", kUiFont, 20, color::kWhite);
  button->setTouchPriority(-128);
  button->setTag(kRuleButton);
  button->setPosition(kRuleButtonPlace);
  button->addHandler(
      ControlEvent::TouchDown, [this](Control*, ControlEvent) { showRuleTips(); }, "showRuleTips");
  // Besides lifting the finger, moving it within the button also ends the display.
  button->addHandler(
      ControlEvent::DragInside | ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside,
      [this](Control*, ControlEvent) { hideRuleTips(); }, "hideRuleTips");
  page.addChild(button);
}

void DailyTaskUI::showRuleTips() {
  Node& panel = node(kPage, kRules, kRulePanel);
  panel.setVisible(true);
  panel.setPosition({});
  // The strip makes way while the rules are up; hideRuleTips decides whether it returns.
  if (mItemStrip) mItemStrip->setPosition(kRulesAway);
}

void DailyTaskUI::hideRuleTips() {
  Node& panel = node(kPage, kRules, kRulePanel);
  panel.setVisible(false);
  panel.setPosition(kRulesAway);
  // The strip comes back only to a page that shows it: not once the award is taken, nor for a closed pit where
  // nothing was killed.
  const DailyPvpMgr* manager = pvp();
  // Mirrors the branches of showDailyPvpUIInfo that show or remove the strip, so a change to one
  // must be made in the other.
  const bool stripShown =
      manager && manager->award_taken != 1 &&
      (manager->activity_open != 0 || manager->common_kill_count != 0 || manager->special_kill_count != 0);
  if (mItemStrip && stripShown) {
    // An offset from the screen's middle: at 960 by 640 the strip stands at 255, 226.
    mItemStrip->setPosition({World::getWidth() * 0.5f - 225, World::getHeight() * 0.5f - 94});
  }
}

void DailyTaskUI::showDailyPvpEffect(bool show) {
  Node& holder = node(kTabs, kBadges, kPvpTab);
  Node* badge = holder.getChildByTag(kBadge);
  // The badge is made on the first call, even one that hides it, and found by its tag afterwards,
  // so the holder never gets a second one from here.
  if (!badge) {
    Sprite& made = addSprite(holder, "Activity_news.png", {100, 35});
    made.setScale(0.8f);
    made.setTag(kBadge);
    badge = &made;
  }
  badge->setVisible(show);
}
