#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/Handler.h"

namespace engine {

/// Bit values: `ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside`.
enum class ControlEvent {
  TouchDown = 1,
  DragInside = 2,
  DragOutside = 4,
  DragEnter = 8,
  DragExit = 16,
  TouchUpInside = 32,
  TouchUpOutside = 64,
  TouchCancel = 128,
  ValueChanged = 256,
};

constexpr ControlEvent operator|(ControlEvent first, ControlEvent second) {
  return static_cast<ControlEvent>(static_cast<int>(first) | static_cast<int>(second));
}

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// The base of widgets that follow one finger and report it as events. It starts without a size, anchored at its
/// centre, and claims and swallows a touch that begins on it while it is visible and enabled. A subclass sets its size,
/// and shows its state in needsLayout().
class Control : public Layer {
 public:
  /// After scroll views, so that a control inside one does not keep it from scrolling.
  static constexpr int kDefaultPriority = 1;

  Control();

  /// `name` is what a layout calls the handler.
  void addHandler(ControlEvent events, ControlHandler handler, std::string name = {});
  void removeHandlers(ControlEvent events);
  bool hasHandlerNamed(const std::string& name) const;
  void sendEvent(ControlEvent event);

  virtual void setEnabled(bool enabled);
  /// What a tap on the control does while it is disabled: a grey control that has one still takes the tap, to say why
  /// it does nothing. It is called as a handler of TouchUpInside is; no other event is sent meanwhile.
  void setRefusal(ControlHandler refusal) { mRefusal = std::move(refusal); }
  virtual void setSelected(bool selected);
  virtual void setHighlighted(bool highlighted);
  bool isEnabled() const { return mEnabled; }
  bool isSelected() const { return mSelected; }
  bool isHighlighted() const { return mHighlighted; }
  /// Whether it is following a finger.
  bool isPushed() const { return mPushed; }
  ControlState getState() const;

  /// Whether the control is drawn a little larger while it is highlighted. Its scale stays as it is.
  void setZoomOnTouchDown(bool zoom) { mZoomOnTouchDown = zoom; }
  bool getZoomOnTouchDown() const { return mZoomOnTouchDown; }

  /// The test of a finger that moves or lifts.
  virtual bool isTouchInside(const Touch& touch) const { return containsWorldPoint(touch.location); }

  void setTouchEnabled(bool enabled) override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  /// Called after each change of state.
  virtual void needsLayout() {}
  /// Whether a finger that scrolls the view around the control counts as having left it, and so is no tap.
  virtual bool yieldsToScrolling() const { return true; }
  /// Ends the push without an event.
  void letGo();
  void drawTree(Canvas& canvas, const Brush& brush) override;

 private:
  struct Listener {
    int events;
    ControlHandler handler;
    std::string name;
  };

  std::vector<Listener> mListeners;
  ControlHandler mRefusal;
  bool mRefusing = false;  ///< the finger on it came while it was disabled
  bool mEnabled = true;
  bool mSelected = false;
  bool mHighlighted = false;
  bool mPushed = false;
  bool mScrolled = false;
  bool mZoomOnTouchDown = false;
};

}  // namespace engine
