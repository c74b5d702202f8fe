#pragma once

#include <cstdint>
#include <functional>

#include "engine/widgets/ControlButton.h"

/// A number of the owner's choice, which the button hands back with a long press.
using CustomControlButtonEventType = int;

/// A control button for pressing and holding.
class GxCustomControlButton : public engine::ControlButton {
 public:
  using Invocation = engine::Handler<GxCustomControlButton, CustomControlButtonEventType>;

  using ControlButton::ControlButton;
  static GxCustomControlButton* create(engine::Label* label, engine::NineSlice* background);

  /// What a long press calls.
  void setTouchInvocation(Invocation invocation) { mInvocation = std::move(invocation); }
  void setInvocationArgument(CustomControlButtonEventType argument) { mInvocationArgument = argument; }
  CustomControlButtonEventType getInvocationArgument() const { return mInvocationArgument; }

  void setIsNeedLongTouch(bool on) { mIsNeedLongTouch = on; }
  void setLongTouchTime(int milliseconds) { mLongTouchTime = milliseconds; }
  /// Whether the release after a long press still sends its event. On by default.
  void setIsLongTouchedCallback(bool on) { mIsLongTouchedCallback = on; }
  /// Whether a finger that slid upwards still sends its release. On by default.
  void setTouchAbleMoved(bool on) { mTouchAbleMoved = on; }
  /// How far above the button a finger that is down still counts as on it.
  void setAddTouchHeight(float height) { mAddTouchHeight = height; }
  /// Where the finger last came down or moved.
  engine::Point getTouchUpPoint() const { return mTouchUpPoint; }

  bool isCustomTouchInside(const engine::Touch& touch) const;
  bool isTouchInside(const engine::Touch& touch) const override { return isCustomTouchInside(touch); }

  void onEnter() override;
  void onExit() override;
  void update(float seconds) override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  /// setTouchAbleMoved() settles what a slide does.
  bool yieldsToScrolling() const override { return false; }

  static constexpr int kDefaultLongTouchTime = 500;

  Invocation mInvocation;
  CustomControlButtonEventType mInvocationArgument = 0;
  engine::Point mTouchUpPoint;
  std::int64_t mTouchBeganTime = 0;  // milliseconds
  int mLongTouchTime = kDefaultLongTouchTime;
  float mAddTouchHeight = 0;
  bool mIsNeedLongTouch = false;
  bool mIsLongTouchedCallback = true;
  bool mTouchAbleMoved = true;
  bool mIsPressing = false;  // the touch may still become a long press
  bool mIsLongTouched = false;
  bool mIsMoved = false;
};
