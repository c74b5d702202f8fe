#include "uilogic/hud/HudPopUps.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "graph/Kit.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/MaskingButton.h"

namespace {

/// The veil's tag among the panel's children, and its depth behind them; its colour and opacity are the dialogs'.
constexpr int kVeilTag = 970;
constexpr int kVeilDepth = -10;
constexpr engine::Color kVeilColor{0x15, 0x0f, 0x1f};
constexpr int kVeilOpacity = 165;

struct Waiting {
  std::string name;
  std::function<void()> open;
};

/// What the HUD of `hud` has open and what waits; another HUD starts afresh.
struct Queue {
  engine::Weak<engine::Node> hud;
  std::string shown;
  std::deque<Waiting> waiting;
};

Queue& queue() {
  static Queue queue;
  MainUI* hud = MainUI::current();
  if (queue.hud.get() != hud) queue = {hud, {}, {}};
  return queue;
}

}  // namespace

void hudpopups::holdTouches(engine::Node& panel) {
  if (panel.getChildByTag(kVeilTag)) return;
  // The panel's middle, where the window's middle lies while it is open; three windows wide, the veil reaches past
  // every edge.
  const engine::Point middle{panel.getContentSize().width / 2, panel.getContentSize().height / 2};
  const engine::Size window = engine::winSize();
  auto* veil = engine::make<engine::ColorLayer>(kVeilColor, kVeilOpacity, window * 3);
  veil->setPosition(middle - engine::Point(window.width * 1.5f, window.height * 1.5f));
  panel.addChild(veil, kVeilDepth, kVeilTag);
  engine::ControlButton* blocker = MaskingButton::createMaskingButton(nullptr, middle, 0, kModalPriority);
  panel.addChild(blocker, kVeilDepth);
}

void hudpopups::open(const std::string& name, std::function<void()> open) {
  Queue& now = queue();
  if (now.shown.empty() || now.shown == name) {
    now.shown = name;
    open();
    return;
  }
  const auto waits = std::find_if(now.waiting.begin(), now.waiting.end(),
                                  [&](const Waiting& waiting) { return waiting.name == name; });
  if (waits != now.waiting.end()) {
    waits->open = std::move(open);
  } else {
    now.waiting.push_back({name, std::move(open)});
  }
}

void hudpopups::closed(const std::string& name) {
  Queue& now = queue();
  std::erase_if(now.waiting, [&](const Waiting& waiting) { return waiting.name == name; });
  if (now.shown != name) return;
  now.shown.clear();
  if (now.waiting.empty()) return;
  Waiting next = std::move(now.waiting.front());
  now.waiting.pop_front();
  now.shown = next.name;
  next.open();
}

std::string hudpopups::shown() { return queue().shown; }
