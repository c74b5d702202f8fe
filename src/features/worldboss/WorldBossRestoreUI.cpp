#include "features/worldboss/WorldBossRestoreUI.h"
#include "features/worldboss/WorldBoss.h"

#include <algorithm>
#include <optional>

#include "common/Format.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

using engine::Node;
using engine::Rect;

namespace {

enum Tag { kPanel = 1200, kCountdown = 1201, kExtra = 1202 };

constexpr int kDepth = 258;
constexpr float kTick = 1;
/// How far the panel keeps from the fight's ranking beside it, and from the window's edge.
constexpr float kBesideGap = 12;

/// Where `node`'s pictures are drawn in the window, with those of what it holds; none where nothing of it shows.
std::optional<Rect> drawnInWindow(const Node& node) {
  if (!node.isVisible()) return std::nullopt;
  std::optional<Rect> box;
  if (dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::NineSlice*>(&node))
    box = node.getWorldBoundingBox();
  for (const Node* child : node.getChildren()) {
    if (const std::optional<Rect> part = drawnInWindow(*child)) box = box ? box->united(*part) : *part;
  }
  return box;
}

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
  standBesideTheRanking();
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

// The fight's ranking and its button, on the battle HUD's left, stay to be read and tapped while the hero waits to
// rise: the panel moves right of them, as far as the window lets it, as the result's panel moves beside the ranking.
void WorldBossRestoreUI::standBesideTheRanking() {
  FightingUI* hud = FightingUI::current();
  const Node* board = hud ? hud->getChildByTag(fighting_ui::kBoard) : nullptr;
  if (!board || !board->isVisibleInTree()) return;
  const std::optional<Rect> ranking = drawnInWindow(*board);
  Node& panel = node(kPanel);
  const std::optional<Rect> frame = drawnInWindow(panel);
  if (!ranking || !frame || !ranking->intersects(*frame)) return;
  const float needed = ranking->maxX() + kBesideGap - frame->minX();
  const float room = engine::winSize().width - kBesideGap - frame->maxX();
  panel.setPositionX(panel.getPositionX() + std::max(0.0f, std::min(needed, room)));
}
