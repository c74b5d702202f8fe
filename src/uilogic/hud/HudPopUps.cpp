#include "uilogic/hud/HudPopUps.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/base/Ref.h"
#include "uilogic/hud/MainUI.h"

namespace {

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
