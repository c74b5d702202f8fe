#pragma once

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

  /// Layers call this themselves.
  void setListening(Layer& layer, bool listening);

 private:
  struct Finger {
    Touch touch;
    std::vector<Weak<Layer>> followers;
  };

  void begin(const Touches& fingers);
  void carryOn(TouchPhase phase, const Touches& fingers);
  bool offer(const Touch& touch, const std::vector<Layer*>& layers);
  void follow(int id, Layer& layer);
  Finger* find(int id);
  bool isListening(const Layer* layer) const;
  std::vector<Layer*> listenersInOrder() const;

  std::vector<Weak<Layer>> mListeners;
  std::vector<Finger> mFingers;
  bool mBlocked = false;
};

}  // namespace engine
