#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

/// The depth and arrival of each node from the root down; these compare as the nodes are drawn.
using DrawPath = std::vector<std::pair<int, std::int64_t>>;

/// The director draws the scene, then the notification node, then the system node.
int depthOfRoot(const Node& root) {
  Director& director = Director::get();
  if (&root == &director.getSystemNode()) return 2;
  return &root == director.getNotificationNode() ? 1 : 0;
}

DrawPath drawPathOf(const Layer& layer) {
  DrawPath path;
  const Node* node = &layer;
  path.emplace_back(0, 0);  // a node is drawn after its children of negative depth and before the others
  if (layer.isTouchMask() && layer.getParent()) {
    path.emplace_back(INT_MIN, layer.getArrival());
    node = layer.getParent();
  }
  for (; node->getParent(); node = node->getParent()) path.emplace_back(node->getDepth(), node->getArrival());
  path.emplace_back(depthOfRoot(*node), 0);
  std::reverse(path.begin(), path.end());
  return path;
}

void tell(Layer& layer, TouchPhase phase, const Touches& touches) {
  switch (phase) {
    case TouchPhase::Began: return layer.onTouchesBegan(touches);
    case TouchPhase::Moved: return layer.onTouchesMoved(touches);
    case TouchPhase::Ended: return layer.onTouchesEnded(touches);
    case TouchPhase::Cancelled: return layer.onTouchesCancelled(touches);
  }
}

void tell(Layer& layer, TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Moved) layer.onTouchMoved(touch);
  if (phase == TouchPhase::Ended) layer.onTouchEnded(touch);
  if (phase == TouchPhase::Cancelled) layer.onTouchCancelled(touch);
}

/// Empty entries are removed when they are at least this many and at least half of all.
constexpr std::size_t kFewEmptyEntries = 16;

}  // namespace

void TouchDispatcher::dispatch(TouchPhase phase, const Touches& fingers) {
  if (phase == TouchPhase::Began) {
    begin(fingers);
  } else {
    carryOn(phase, fingers);
  }
}

void TouchDispatcher::cancelAll() {
  Touches touches;
  for (const Finger& finger : mFingers) touches.push_back(finger.touch);
  carryOn(TouchPhase::Cancelled, touches);
}

bool TouchDispatcher::hasTextInputAt(Point location) const {
  return std::ranges::any_of(mListeners, [&](const Listener& entry) {
    const Layer* layer = entry.layer;
    return layer && dynamic_cast<const TextInput*>(layer) && layer->isVisibleInTree() &&
           layer->containsWorldPoint(location);
  });
}

void TouchDispatcher::setListening(Layer& layer, bool listening) {
  ++mLookedAt;
  const auto found = mEntries.find(&layer);
  // An entry whose layer is gone belongs to an earlier layer at the same address.
  const bool listens = found != mEntries.end() && mListeners[found->second].layer == &layer;
  if (listening) {
    if (listens) return;
    if (found != mEntries.end()) {
      mListeners[found->second] = {};
      ++mEmptyEntries;
    }
    mEntries[&layer] = mListeners.size();
    mListeners.push_back({&layer, ++mSerial});
  } else if (found != mEntries.end()) {
    // Its fingers' entries no longer match it: it hears no more of them, even if it listens again.
    mListeners[found->second] = {};
    mEntries.erase(found);
    ++mEmptyEntries;
  }
  if (mEmptyEntries >= kFewEmptyEntries && 2 * mEmptyEntries >= mListeners.size()) compact();
}

void TouchDispatcher::compact() {
  std::erase_if(mListeners, [this](const Listener& entry) {
    ++mLookedAt;
    return !entry.layer;
  });
  mEntries.clear();
  for (std::size_t index = 0; index < mListeners.size(); ++index) mEntries[mListeners[index].layer] = index;
  mEmptyEntries = 0;
}

void TouchDispatcher::begin(const Touches& fingers) {
  carryOn(TouchPhase::Cancelled, fingers);  // fingers of these ids whose end was lost
  if (mBlocked) return;

  const std::vector<Layer*> layers = listenersInOrder();
  Touches unswallowed;
  for (const Touch& finger : fingers) {
    const Touch touch{finger.id, finger.location, finger.location, finger.location};
    mFingers.push_back({touch, {}});
    if (!offer(touch, layers)) unswallowed.push_back(touch);
  }
  if (unswallowed.empty()) return;

  for (Layer* layer : layers) {
    if (layer->getTouchMode() != TouchMode::Multi || !isListening(layer)) continue;
    for (const Touch& touch : unswallowed) follow(touch.id, *layer);
    tell(*layer, TouchPhase::Began, unswallowed);
  }
}

/// Asks the single-touch layers in turn; true when one swallows the touch.
bool TouchDispatcher::offer(const Touch& touch, const std::vector<Layer*>& layers) {
  for (Layer* layer : layers) {
    if (layer->getTouchMode() != TouchMode::Single || !isListening(layer) || !layer->onTouchBegan(touch)) continue;
    follow(touch.id, *layer);
    if (layer->getSwallowsTouches()) return true;
  }
  return false;
}

void TouchDispatcher::carryOn(TouchPhase phase, const Touches& fingers) {
  // Who hears of what is settled first, because the callbacks change the lists.
  std::vector<std::pair<Handle<Layer>, Touches>> hearers;
  std::unordered_map<const Layer*, std::size_t> hearerOf;
  std::vector<int> ids;
  for (const Touch& moved : fingers) {
    Finger* finger = find(moved.id);
    if (!finger) continue;
    ids.push_back(moved.id);
    finger->touch.previous = std::exchange(finger->touch.location, moved.location);
    for (const Listener& follower : finger->followers) {
      if (!isFollowing(follower)) continue;
      Layer* layer = follower.layer;
      const auto [hearer, added] = hearerOf.try_emplace(layer, hearers.size());
      if (added) hearers.emplace_back(layer, Touches{});
      hearers[hearer->second].second.push_back(finger->touch);
    }
  }
  if (phase != TouchPhase::Moved) {
    std::erase_if(mFingers, [&](const Finger& f) { return std::count(ids.begin(), ids.end(), f.touch.id) > 0; });
  }

  for (const auto& [layer, touches] : hearers) {
    if (layer->getTouchMode() == TouchMode::Multi) {
      if (isListening(layer)) tell(*layer, phase, touches);
      continue;
    }
    for (const Touch& touch : touches) {
      if (isListening(layer)) tell(*layer, phase, touch);
    }
  }
}

void TouchDispatcher::follow(int id, Layer& layer) {
  Finger* finger = find(id);
  const Listener* entry = entryOf(&layer);
  if (finger && entry) finger->followers.push_back(*entry);
}

TouchDispatcher::Finger* TouchDispatcher::find(int id) {
  for (Finger& finger : mFingers) {
    if (finger.touch.id == id) return &finger;
  }
  return nullptr;
}

const TouchDispatcher::Listener* TouchDispatcher::entryOf(const Layer* layer) const {
  ++mLookedAt;
  if (!layer) return nullptr;
  const auto found = mEntries.find(layer);
  if (found == mEntries.end()) return nullptr;
  const Listener& entry = mListeners[found->second];
  return entry.layer == layer ? &entry : nullptr;
}

bool TouchDispatcher::isFollowing(const Listener& follower) const {
  const Listener* entry = entryOf(follower.layer);
  return entry && entry->serial == follower.serial;
}

/// The layers stay alive for the frame, whatever the callbacks do.
std::vector<Layer*> TouchDispatcher::listenersInOrder() const {
  std::vector<std::pair<Layer*, DrawPath>> ranked;
  for (const Listener& entry : mListeners) {
    Layer* layer = entry.layer;
    if (!layer) continue;
    layer->keepForFrame();
    ranked.emplace_back(layer, drawPathOf(*layer));
  }
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    const int first = a.first->getTouchPriority();
    const int second = b.first->getTouchPriority();
    return first != second ? first < second : a.second > b.second;
  });

  std::vector<Layer*> layers;
  for (const auto& entry : ranked) layers.push_back(entry.first);
  return layers;
}

}  // namespace engine
