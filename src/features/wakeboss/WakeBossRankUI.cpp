/*
 * Shows how a wake-boss fight ended, from what WakeBossMgr::mCurrent holds when the screen enters:
 * the KillFirst and KillSecond entries, the damage list and the items of the player's own wake. A
 * WakeBossFightFailed event then swaps the ranking view for the failure view by moving the two
 * nodes, with no new data. Leaving the screen empties the manager's damage list.
 */
#include "features/wakeboss/WakeBossRankUI.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "features/copy/Copy.h"
#include "features/social/Social.h"
#include "features/wakeboss/WakeBoss.h"
#include "features/wakeboss/WakeBossEvents.h"
#include "features/wakeboss/WakeBossMgr.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Tag {
  kRanking = 10000,
  kRows = 1000,
  kFirst = 200,
  kSecond = 300,
  kRank = 1,
  kSecondText = 2,
  kFirstText = 3,
  kDamage = 4,
  kFailure = 20000,
  kWakeAward = 30,
};

constexpr int kTextWakeAward = 68977;

constexpr int kDepth = 303;

void fillRow(engine::Node& row, const obj_wake_boss_role& entry, bool withRank) {
  TagAccess cells(&row);
  if (withRank) cells.label(kRank).setString(strFormat("%d", entry.damageRank));
  cells.label(kSecondText).setString(entry.serverName);
  cells.label(kFirstText).setString(entry.name);
  cells.label(kDamage).setString(std::to_string(entry.damage));
}

/// "Gold Pouch*2, Moon Dust*1": the items of the player's own wake, as the wake boss screen showed them before it;
/// empty when the player did not wake this boss.
std::string wakeAwardLine(const std::vector<obj_wake_award>& awards) {
  std::string items;
  for (const obj_wake_award& award : awards) {
    // Awards of another kind than "item", and items with no config row, drop out of the line; if
    // nothing is left, the caption is dropped too.
    const ItemCfgDef* item = award.kind == "item" ? ItemCfg::getCfg(award.itemId) : nullptr;
    if (!item) continue;
    if (!items.empty()) items += ", ";
    items += strFormat("%s*%d", item->ReadStr("name"), award.count);
  }
  return items.empty() ? std::string() : localText(kTextWakeAward, items);
}

}  // namespace

ZORQ_SCREEN(WakeBossRankUI, .layout = "WakeBossRank.layout", .depth = kDepth, .mode = ScreenMode::Registered);

void showWakeBossRankUI() {
  closeChatingDialog();
  uiMgr().show<WakeBossRankUI>();
}

bool isWakeBossRankUIOpen() { return uiMgr().find<WakeBossRankUI>() != nullptr; }

void closeWakeBossRankUI() { uiMgr().close<WakeBossRankUI>(); }

WakeBossRankUI::WakeBossRankUI() {
  on("onMenuItemBackToCityClicked", [] { WakeBossMgr::mCurrent->reqWakeBossLeaveCopy(); });
  takeAllTouches(4);
  mHeard.on<WakeBossFightFailed>([this](const WakeBossFightFailed&) { showWakeBossFailedUI(); });
}

void WakeBossRankUI::onEnter() {
  UILayer::onEnter();
  closeFail();
  initPlayDatas();
}

void WakeBossRankUI::onExit() {
  // initPlayDatas needs a manager; by the time of the exit there may be none.
  if (WakeBossMgr::mCurrent) WakeBossMgr::mCurrent->KillRankList.clear();
  UILayer::onExit();
}

void WakeBossRankUI::initPlayDatas() {
  const WakeBossMgr& state = *WakeBossMgr::mCurrent;
  for (std::size_t i = 0; i < state.KillRankList.size(); ++i) {
    // Rows are tagged in tens, so the entry at index 2 goes to the row tagged 30.
    engine::Node* row = find<engine::Node>(kRanking, kRows, 10 * (static_cast<int>(i) + 1));
    if (!row) break;  // the panel shows as many as it has rows
    fillRow(*row, state.KillRankList[i], false);
  }
  fillRow(node(kRanking, kRows, kFirst), state.KillFirst, true);
  fillRow(node(kRanking, kRows, kSecond), state.KillSecond, true);
  const std::string award = wakeAwardLine(state.WakeAwards);
  // Both views get the line now, since showWakeBossFailedUI moves nodes and writes no text.
  for (const int panel : {kRanking, kFailure}) label(panel, kWakeAward).setString(award);
}

void WakeBossRankUI::showWakeBossFailedUI() {
  node(kFailure).setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.5f});
  // The ranking is not hidden but carried fifty widths off, out of sight.
  node(kRanking).setPositionX(50 * World::getWidth());
}
