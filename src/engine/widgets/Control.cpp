/*
 * Turns the touches of one finger into control events and passes them to the registered handlers.
 * onTouchBegan() decides whether a touch is a push or, on a disabled control with a refusal, a tap
 * to be refused, and marks this in mPushed or mRefusing. The later touch methods go by these
 * flags, which are cleared when the touch ends, is cancelled or is dropped by letGo(). The state
 * setters each call needsLayout(), where a subclass shows what getState() returns.
 */
#include "engine/widgets/Control.h"

#include <algorithm>
#include <utility>

#include "engine/render/Canvas.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float kZoom = 1.1f;

}  // namespace

Control::Control() {
  setContentSize({});
  setIgnoreAnchorForPosition(false);
  setAnchorPoint(anchor::kCenter);
  setCascadeOpacity(true);
  setTouchPriority(kDefaultPriority);
  setTouchEnabled(true);
}

void Control::addHandler(ControlEvent events, ControlHandler handler, std::string name) {
  mListeners.push_back({static_cast<int>(events), std::move(handler), std::move(name)});
}

// Takes the given bits out of each listener and drops those left with none. A listener for
// TouchUpInside | TouchUpOutside (32 + 64 = 96) that loses TouchUpInside stays with 64.
void Control::removeHandlers(ControlEvent events) {
  for (Listener& listener : mListeners) listener.events &= ~static_cast<int>(events);
  std::erase_if(mListeners, [](const Listener& listener) { return listener.events == 0; });
}

bool Control::hasHandlerNamed(const std::string& name) const {
  return std::any_of(mListeners.begin(), mListeners.end(), [&](const Listener& each) { return each.name == name; });
}

// Because it walks a copy, a handler removed during the event is still called for it, and one
// added during it waits for the next.
void Control::sendEvent(ControlEvent event) {
  const std::vector<Listener> listeners = mListeners;  // a handler may change them
  for (const Listener& listener : listeners) {
    if (listener.events & static_cast<int>(event)) listener.handler(this, event);
  }
}

void Control::setEnabled(bool enabled) {
  mEnabled = enabled;
  needsLayout();
}

void Control::setSelected(bool selected) {
  mSelected = selected;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  mHighlighted = highlighted;
  needsLayout();
}

// The flags can be set together, so their order here matters: disabled hides highlighted, and
// highlighted hides selected.
ControlState Control::getState() const {
  if (!mEnabled) return ControlState::Disabled;
  if (mHighlighted) return ControlState::Highlighted;
  return mSelected ? ControlState::Selected : ControlState::Normal;
}

// Letting go first keeps a control that stops taking touches from staying pushed and highlighted.
void Control::setTouchEnabled(bool enabled) {
  if (!enabled) letGo();
  Layer::setTouchEnabled(enabled);
}

void Control::onExit() {
  letGo();
  Layer::onExit();
}

bool Control::onTouchBegan(const Touch& touch) {
  if (!isShownAt(*this, touch.location)) return false;
  if (!mEnabled) {
    if (!mRefusal) return false;
    mRefusing = true;
    mScrolled = false;
    return true;
  }
  mPushed = true;
  mScrolled = false;
  setHighlighted(true);
  sendEvent(ControlEvent::TouchDown);
  return true;
}

void Control::onTouchMoved(const Touch& touch) {
  if (mRefusing) {
    const ScrollView* view = yieldsToScrolling() ? ScrollView::around(*this) : nullptr;
    mScrolled = mScrolled || (view && view->isTouchMoved());
    return;
  }
  // A control disabled or selected during the push loses its highlight and sends no drag events,
  // but mPushed stays set, so onTouchEnded() still reports the release.
  if (!mEnabled || !mPushed || mSelected) {
    if (mHighlighted) setHighlighted(false);
    return;
  }
  // A control travels with the finger that scrolls it, so its bounds alone cannot tell.
  const ScrollView* view = yieldsToScrolling() ? ScrollView::around(*this) : nullptr;
  // Once set, this lasts until the next touch begins: a finger that has scrolled cannot become a
  // tap by coming back.
  mScrolled = mScrolled || (view && view->isTouchMoved());
  const bool inside = !mScrolled && isTouchInside(touch);
  // The highlight doubles as the memory of where the finger last was, so a difference means that
  // it has just crossed the edge.
  if (inside == mHighlighted) {
    sendEvent(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
  } else {
    setHighlighted(inside);
    sendEvent(inside ? ControlEvent::DragEnter : ControlEvent::DragExit);
  }
}

void Control::onTouchEnded(const Touch& touch) {
  if (std::exchange(mRefusing, false)) {
    if (!mEnabled && !mScrolled && mRefusal && isTouchInside(touch)) mRefusal(this, ControlEvent::TouchUpInside);
    return;
  }
  if (!mPushed) return;  // another finger has ended the push
  // Comes before the event, so handlers find the control neither pushed nor highlighted.
  letGo();
  const bool tapped = mEnabled && !mScrolled && isTouchInside(touch);
  sendEvent(tapped ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void Control::onTouchCancelled(const Touch&) {
  if (std::exchange(mRefusing, false)) return;
  letGo();
  sendEvent(ControlEvent::TouchCancel);
}

// Without a push the highlight is left alone, so one set through setHighlighted() survives.
void Control::letGo() {
  mRefusing = false;
  if (std::exchange(mPushed, false)) setHighlighted(false);
}

void Control::drawTree(Canvas& canvas, const Brush& brush) {
  Brush zoomed = brush;
  if (mZoomOnTouchDown && getState() == ControlState::Highlighted) {
    // Moves the enlarged drawing back so that the centre stays put. At 100 by 40 the centre is
    // (50, 20) and the shift (-5, -2): 50 * 1.1 - 5 is 50 again.
    const Point shift = getContentSize().center() * (1 - kZoom);
    zoomed.transform = brush.transform * Transform{kZoom, 0, 0, kZoom, shift.x, shift.y};
  }
  Layer::drawTree(canvas, zoomed);
}

}  // namespace engine
