#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode {
  Single,  ///< The layer is asked about each new finger, and follows those that it claims.
  Multi,   ///< The layer sees, in sets, every finger that no single-touch layer swallowed.
};

/// A node that can take touches and keys while it is running. It starts with the size of the window and is placed by
/// its lower left corner. Hidden layers get input too: those that mind ask isVisibleInTree().
class Layer : public Node {
 public:
  Layer();

  void onEnter() override;
  void onExit() override;

  /// Switching touch off drops the fingers that the layer follows.
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return mTouchEnabled; }

  /// The lower number is asked first; among equals, the layer that is drawn in front.
  virtual void setTouchPriority(int priority) { mTouchPriority = priority; }
  int getTouchPriority() const { return mTouchPriority; }

  /// Whether a claimed touch is kept from all later layers. On by default.
  void setSwallowsTouches(bool swallows) { mSwallows = swallows; }
  bool getSwallowsTouches() const { return mSwallows; }

  void setTouchMode(TouchMode mode) { mTouchMode = mode; }
  TouchMode getTouchMode() const { return mTouchMode; }

  /// Makes this layer the mask of its parent: among equal priorities it is asked after everything else in that parent,
  /// whenever it was added, and still before whatever is drawn behind the parent.
  void setTouchMask(bool mask) { mTouchMask = mask; }
  bool isTouchMask() const { return mTouchMask; }

  /// True claims the touch: only then do the other three follow.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}

  virtual void onTouchesBegan(const Touches&) {}
  virtual void onTouchesMoved(const Touches&) {}
  virtual void onTouchesEnded(const Touches&) {}
  virtual void onTouchesCancelled(const Touches&) {}

  void setKeysEnabled(bool enabled);
  bool areKeysEnabled() const { return mKeysEnabled; }

  /// `key` is one of the bit values of engine::Key.
  virtual void keyMenuDownClicked(int /*key*/) {}
  virtual void keyMenuUpClicked(int /*key*/) {}
  /// The analog stick was pushed or moved: x goes right and y goes down, both from -1 to 1.
  virtual void handleTouchBegin(float /*x*/, float /*y*/) {}
  /// The analog stick was let go.
  virtual void handleTouchEnd(float /*x*/, float /*y*/) {}

  /// Return or Escape, pressed on a desktop while no input has the focus. The visible layers are asked from the one
  /// drawn in front, until one answers with true; keys need not be enabled for it.
  virtual bool onDialogKey(EditKey /*key*/) { return false; }

 private:
  void updateListening(bool running);

  int mTouchPriority = 0;
  TouchMode mTouchMode = TouchMode::Single;
  bool mTouchEnabled = false;
  bool mSwallows = true;
  bool mTouchMask = false;
  bool mKeysEnabled = false;
  bool mHearsTouches = false;
  bool mHearsKeys = false;
};

}  // namespace engine
