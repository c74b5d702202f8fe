/*
 * Times a touch frame by frame and calls the handler once the finger has stayed down long enough.
 * The start of a touch resets the flags, its moves can end the wait or mark an upward slide, and
 * its end reads those flags to choose between sending the release and letting go without it.
 */
#include "uilogic/widgets/GxCustomControlButton.h"

#include <algorithm>

#include "common/Clock.h"
#include "engine/input/Touch.h"

using namespace engine;

namespace {

constexpr float kSlideDistance = 8;

}  // namespace

GxCustomControlButton* GxCustomControlButton::create(Label* label, NineSlice* background) {
  return make<GxCustomControlButton>(label, background);
}

void GxCustomControlButton::onEnter() {
  ControlButton::onEnter();
  scheduleUpdate();
}

void GxCustomControlButton::onExit() {
  unscheduleUpdate();
  ControlButton::onExit();
}

bool GxCustomControlButton::isCustomTouchInside(const Touch& touch) const {
  if (!getParent()) return false;
  // With an added height of 100, an unscaled button 60 high takes touches from 40 below its box to
  // 100 above it; up to 60, the area grows only upwards.
  Rect area = getBoundingBox();
  const float below = std::max(mAddTouchHeight - getContentSize().height, 0.f);
  area.origin.y -= below;
  area.size.height += below + mAddTouchHeight;
  return area.contains(getParent()->convertToLocal(touch.location));
}

bool GxCustomControlButton::onTouchBegan(const Touch& touch) {
  mTouchUpPoint = touch.location;
  mIsLongTouched = mIsMoved = false;
  mTouchBeganTime = Clock::monotonicMillis();
  mIsPressing = ControlButton::onTouchBegan(touch);
  return mIsPressing;
}

void GxCustomControlButton::update(float) {
  // A cancelled touch is no longer pushed, and so never becomes a long press.
  if (!mIsNeedLongTouch || !mIsPressing || !isPushed()) return;
  if (Clock::monotonicMillis() - mTouchBeganTime < mLongTouchTime) return;
  // Cleared before the call, so that one touch gives one long press at most.
  mIsPressing = false;
  mIsLongTouched = true;
  mInvocation(this, mInvocationArgument);
}

void GxCustomControlButton::onTouchMoved(const Touch& touch) {
  mTouchUpPoint = touch.location;
  if (touch.location.y - touch.start.y > kSlideDistance) mIsMoved = true;
  // Sliding back onto the button does not restart the wait.
  if (!isCustomTouchInside(touch)) mIsPressing = false;
  ControlButton::onTouchMoved(touch);
}

void GxCustomControlButton::onTouchEnded(const Touch& touch) {
  mIsPressing = false;
  // After a long press, an upward slide no longer matters.
  const bool sendsRelease =
      std::exchange(mIsLongTouched, false) ? mIsLongTouchedCallback : !mIsMoved || mTouchAbleMoved;
  if (sendsRelease) {
    ControlButton::onTouchEnded(touch);
  } else {
    letGo();
  }
}
