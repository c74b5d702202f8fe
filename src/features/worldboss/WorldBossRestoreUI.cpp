#include "features/worldboss/WorldBossRestoreUI.h"
#include "features/worldboss/WorldBoss.h"

#include "common/Format.h"
#include "uilogic/UIMgr.h"

namespace {

enum Tag { kPanel = 1200, kCountdown = 1201, kExtra = 1202 };

constexpr int kDepth = 258;
constexpr float kTick = 1;

}  // namespace

ZORQ_SCREEN(WorldBossRestoreUI, .layout = "WorldbossWaitReliveTips.layout", .depth = kDepth);

void showWorldBossRestore(int first, int second) {
  uiMgr().show<WorldBossRestoreUI>([&](WorldBossRestoreUI& panel) {
    panel.mReviveCountdown = first;
    panel.mReviveExtra = second;
  });
}

void closeWorldBossRestore() { uiMgr().close<WorldBossRestoreUI>(); }

WorldBossRestoreUI::WorldBossRestoreUI() {
  on("onMenuItemRestoreClicked", [this] { uiMgr().closeScreen(this); });
}

void WorldBossRestoreUI::onEnter() {
  UILayer::onEnter();
  label(kPanel, kExtra).setString(Utils::makeStr("%d", mReviveExtra));
  // The entry counts as the first tick: a countdown of N shows N to 1, and the panel goes N seconds later.
  refreshTimer();
  schedule(&WorldBossRestoreUI::refreshTimer, kTick);
}

void WorldBossRestoreUI::refreshTimer() {
  if (mReviveCountdown <= 0) return uiMgr().closeScreen(this);
  label(kPanel, kCountdown).setString(Utils::makeStr("%d", mReviveCountdown));
  --mReviveCountdown;
}
