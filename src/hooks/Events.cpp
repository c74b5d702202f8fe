#include "hooks/Events.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace events {
namespace {

struct Listener {
  int id;
  std::shared_ptr<std::function<void(const void*)>> call;
};

/// Never destroyed: a subscription held by a static (the running game's, or a test's) may end after this file's
/// statics are gone, and must still find the registry.
std::unordered_map<std::type_index, std::vector<Listener>>& listeners() {
  static auto* byType = new std::unordered_map<std::type_index, std::vector<Listener>>();
  return *byType;
}

int gLastId = 0;

}  // namespace

Subscription::~Subscription() { cancel(); }

void Subscription::cancel() {
  if (mId == 0) return;
  std::erase_if(listeners()[mType], [this](const Listener& each) { return each.id == mId; });
  mId = 0;
}

Subscription subscribeTo(std::type_index type, std::function<void(const void*)> listener) {
  const int id = ++gLastId;
  listeners()[type].push_back({id, std::make_shared<std::function<void(const void*)>>(std::move(listener))});
  return Subscription(type, id);
}

void publishTo(std::type_index type, const void* event) {
  const auto found = listeners().find(type);
  if (found == listeners().end()) return;
  // A copy, so that a listener may subscribe or leave; one that left meanwhile is not called.
  const std::vector<Listener> now = found->second;
  for (const Listener& each : now) {
    const std::vector<Listener>& current = listeners()[type];
    const bool stillThere =
        std::any_of(current.begin(), current.end(), [&](const Listener& other) { return other.id == each.id; });
    if (stillThere) (*each.call)(event);
  }
}

}  // namespace events
