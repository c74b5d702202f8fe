#include "uilogic/hud/HudPopUps.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "graph/Kit.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/MaskingButton.h"

namespace {

/// The tag of the blocker of touches among the panel's children.
constexpr int kBlockerTag = 970;
/// The veil, laid out as a dialog's: its colour, opacity, size and depth.
constexpr const char* kVeilLayout = "PopUpVeil.layout";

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
  if (panel.getChildByTag(kBlockerTag)) return;
  // The panel's middle, where the window's middle lies while it is open: the veil, laid out round the window's middle,
  // is moved there and reaches past every edge. A window of another shape gets a HUD of its own, with its pop-ups.
  const engine::Point middle{panel.getContentSize().width / 2, panel.getContentSize().height / 2};
  // Behind all that the panel shows, its frame too, which a laid-out panel puts far back.
  int depth = 0;
  for (const engine::Node* piece : panel.getChildren()) depth = std::min(depth, piece->getDepth() - 1);
  const engine::Handle<engine::Node> layout(engine::LayoutReader().read(kVeilLayout));
  if (const std::vector<engine::Node*> veils = layout ? layout->getChildren() : std::vector<engine::Node*>{};
      !veils.empty()) {
    engine::Node& veil = *veils.front();
    depth = std::min(depth, veil.getDepth());
    veil.setPosition(veil.getPosition() - engine::winSize().center() + middle);
    panel.addChild(&veil, depth);
  }
  // Without its veil, whose layout the layout reader could not read, the pop-up still holds the touches.
  engine::ControlButton* blocker = MaskingButton::createMaskingButton(nullptr, middle, 0, kModalPriority);
  panel.addChild(blocker, depth, kBlockerTag);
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
