#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

// A typed publish and subscribe for what happens in the game: core tells (a copy won, a skill learned), and the
// features that count such things listen, so that core never includes a feature. The events are in GameEvents.h.
// Main thread only.

namespace events {

/// Ends its subscription when it goes. Empty when default-made or moved from.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept : mType(other.mType), mId(std::exchange(other.mId, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      mType = other.mType;
      mId = std::exchange(other.mId, 0);
    }
    return *this;
  }
  ~Subscription();

  void cancel();

 private:
  friend Subscription subscribeTo(std::type_index type, std::function<void(const void*)> listener);
  explicit Subscription(std::type_index type, int id) : mType(type), mId(id) {}

  std::type_index mType = typeid(void);
  int mId = 0;
};

/// The untyped halves of subscribe and publish.
Subscription subscribeTo(std::type_index type, std::function<void(const void*)> listener);
void publishTo(std::type_index type, const void* event);

/// Calls `listener` with each Event published while the subscription lasts.
template <typename Event>
[[nodiscard]] Subscription subscribe(std::function<void(const Event&)> listener) {
  return subscribeTo(typeid(Event), [listener = std::move(listener)](const void* event) {
    listener(*static_cast<const Event*>(event));
  });
}

/// Tells every listener of Event at once, in the order in which they subscribed. One that subscribes meanwhile hears
/// from the next event on; one that leaves meanwhile is not called any more.
template <typename Event>
void publish(const Event& event) {
  publishTo(typeid(Event), &event);
}

/// The subscriptions of one holder, a screen for instance, which end together when it clears them or goes.
class Listening {
 public:
  template <typename Event>
  void on(std::function<void(const Event&)> listener) {
    mHeld.push_back(subscribe<Event>(std::move(listener)));
  }

  /// Calls `listener` for each of the Events, whatever it carries.
  template <typename... Events>
  void onAny(const std::function<void()>& listener) {
    (on<Events>([listener](const Events&) { listener(); }), ...);
  }

  void clear() { mHeld.clear(); }

 private:
  std::vector<Subscription> mHeld;
};

}  // namespace events
