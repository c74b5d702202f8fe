#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Layer;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Hands touches to the layers that listen: first to the single-touch layers until one swallows the touch, then to the
/// multi-touch layers. Layer describes the order. A layer that stops listening, even in the middle of an event, hears
/// no more; one that starts hears only of fingers that come down later.
class TouchDispatcher {
 public:
  /// One event of one or more fingers, of which only the id and the location are read.
  void dispatch(TouchPhase phase, const Touches& fingers);
  void dispatch(TouchPhase phase, Point location, int id = 0) { dispatch(phase, {Touch{id, location}}); }

  /// Cancels every finger that is down.
  void cancelAll();

  /// While set, fingers that come down are ignored.
  void setBlocked(bool blocked) { mBlocked = blocked; }

  /// Whether a text input that listens shows at `location`, so that a tap there may give it the focus. One that a layer
  /// in front would keep the tap from counts too.
  bool hasTextInputAt(Point location) const;

  /// Layers call this themselves. Constant time on average, so that a screen of many layers closes in time linear in
  /// their number.
  void setListening(Layer& layer, bool listening);

  /// How many entries of the lists of listeners the dispatcher has looked at since it was made, for tests that compare
  /// the cost of two sizes.
  std::size_t entriesLookedAt() const { return mLookedAt; }

 private:
  /// A layer as it listens: `serial` tells its listening apart from an earlier one of the same layer.
  struct Listener {
    Weak<Layer> layer;
    std::uint64_t serial = 0;
  };
  struct Finger {
    Touch touch;
    std::vector<Listener> followers;
  };

  void begin(const Touches& fingers);
  void carryOn(TouchPhase phase, const Touches& fingers);
  bool offer(const Touch& touch, const std::vector<Layer*>& layers);
  void follow(int id, Layer& layer);
  Finger* find(int id);
  /// The entry of a layer that listens, or null.
  const Listener* entryOf(const Layer* layer) const;
  bool isListening(const Layer* layer) const { return entryOf(layer) != nullptr; }
  /// Whether `follower` still listens as it did when it began to follow.
  bool isFollowing(const Listener& follower) const;
  void compact();
  std::vector<Layer*> listenersInOrder() const;

  /// In the order in which they began to listen. A layer that stops leaves an empty entry, which `compact` removes
  /// once they are many; `mEntries` finds a layer's entry.
  std::vector<Listener> mListeners;
  std::unordered_map<const Layer*, std::size_t> mEntries;
  std::size_t mEmptyEntries = 0;
  std::uint64_t mSerial = 0;
  mutable std::size_t mLookedAt = 0;
  std::vector<Finger> mFingers;
  bool mBlocked = false;
};

}  // namespace engine
