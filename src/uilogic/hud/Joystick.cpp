/*
 * Turns fingers, arrow keys and an analog stick into one stream of joystick input, and draws the
 * thumb that follows them. Each source ends up in touchBegan() and touchEnd(), with a touch id
 * that tells whose press steers. They set a target, towards which one scheduled method eases the
 * thumb, while another goes on sending the direction of the last location. Nothing is sent unless
 * the stick is active and the game is in play. Fingers are also handed on to the attack and
 * special skill buttons, and one that rests long enough starts a hold.
 */
#include "uilogic/hud/Joystick.h"

#include <algorithm>

#include "common/Log.h"
#include "common/Utils.h"
#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

constexpr Point kCenter{140, 120};
constexpr float kRadius = 60;
// On a window of 960 by 640 the area reaches 0.5 * 960 - 60 = 420 across and 0.7 * 640 - 60 = 388
// up from the lower left corner.
constexpr Size kAreaShare{0.5, 0.7};  // of the screen, less the radius
constexpr int kTouchPriority = 20;
constexpr int kIdleOpacity = 100;
constexpr float kEasing = 0.5f;

// Ids that no finger has.
constexpr int kKeyTouchId = 9999999;
// A key's id is its orientation's number times kKeyTouchId, while the analog stick keeps this
// single one.
constexpr int kAnalogTouchId = 1234567;

bool isInPlay() { return World::getState() == GameState::Playing || World::getState() == GameState::Won; }

ObjOrientation orientationOfKey(int key) {
  switch (key) {
    case kKeyUp: return ObjOrientation::Up;
    case kKeyDown: return ObjOrientation::Down;
    case kKeyLeft: return ObjOrientation::Left;
    case kKeyRight: return ObjOrientation::Right;
    default: return ObjOrientation::None;
  }
}

}  // namespace

Joystick* Joystick::createJoystick() {
  FrameCache::get().addSheet("MainUI.plist");
  const float scale = World::getAndroidScale();
  auto* thumb = make<Sprite>("js_0.png");
  auto* base = make<Sprite>("js_1.png");
  thumb->setScale(scale);
  base->setScale(scale);
  return joystickWithCenter({kCenter.x * scale, kCenter.y}, kRadius, thumb, base);
}

Joystick* Joystick::joystickWithCenter(Point center, float radius, Sprite* thumb, Sprite* base) {
  auto* stick = make<Joystick>();
  stick->initWithCenter(center, radius, thumb, base);
  return stick;
}

// Touches are enabled here, but the handlers for begun and moved fingers ignore them until
// Active() has run.
void Joystick::initWithCenter(Point center, float radius, Sprite* thumb, Sprite* base) {
  mCenter = center;
  mRadius = radius;
  mThumb = thumb;
  mBase = base;
  // The base is added first so that the thumb is drawn over it.
  for (Sprite* sprite : {base, thumb}) {
    sprite->setPosition(center);
    addChild(sprite);
  }
  recenter();
  setLit(false);

  setTouchMode(TouchMode::Multi);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
}

void Joystick::Active() {
  // A second call changes nothing, so a touch in progress keeps its id.
  if (std::exchange(mActive, true)) return;
  mTouchId = kNoTouch;
  schedule(&Joystick::updatePos);
  schedule(&Joystick::checkTouchesMovedEvent);
}

void Joystick::Inactive() {
  if (!std::exchange(mActive, false)) return;
  unschedule(&Joystick::updatePos);
  unschedule(&Joystick::checkTouchesMovedEvent);
  recenter();
  setLit(false);
  // updatePos() no longer runs to ease the thumb back, so it is put in the middle at once.
  mThumb->setPosition(mCenter);
}

bool Joystick::isTouching() const {
  return mTouching || !mAttackButton || mAttackButton->hasTouch() || !mSpecialSkill || mSpecialSkill->hasTouch();
}

// Fingers

bool Joystick::acceptsInput() const { return mActive && isInPlay(); }

bool Joystick::checkArea(Point point) const {
  return Rect(0, 0, engine::winSize().width * kAreaShare.width - mRadius,
              engine::winSize().height * kAreaShare.height - mRadius)
      .contains(point);
}

void Joystick::onTouchesBegan(const Touches& touches) {
  if (!acceptsInput()) return;
  for (const Touch& touch : touches) {
    // When several fingers land in the area together, the last one steers, as each call replaces
    // the touch id.
    if (checkArea(touch.location)) touchBegan(touch.id, touch.location);
  }
  startCheckHoldEvent();
  handOver(&JoystickButtons::onTouchesBegan, touches);
}

void Joystick::onTouchesMoved(const Touches& touches) {
  if (!acceptsInput() || !isHeld()) return;
  for (const Touch& touch : touches) {
    if (touch.id != mTouchId) continue;
    mMoved = true;
    mTouching = true;
    mLastLocation = touch.location;
    aimAt(touch.location);
  }
  // A move ends a hold that has begun and starts the wait again, so only a finger that rests for
  // the whole time counts.
  endCheckHoldEvent();
  startCheckHoldEvent();
}

void Joystick::onTouchesEnded(const Touches& touches) {
  // Asks only whether the stick is active, not whether the game is in play, so that a finger
  // lifted after play has ended still brings the stick back to its middle.
  if (!mActive) return;
  mTouching = false;
  setLit(false);
  if (!isInPlay()) return recenter();

  for (const Touch& touch : touches) {
    if (touch.id == mTouchId) touchEnd(touch.id, touch.location);
  }
  endCheckHoldEvent();
  handOver(&JoystickButtons::onTouchesEnded, touches);
}

void Joystick::onTouchesCancelled(const Touches& touches) {
  if (std::any_of(touches.begin(), touches.end(), [this](const Touch& touch) { return touch.id == mTouchId; })) {
    mMoved = false;  // it did not slide off a border, so it lets go at once
    touchEnd(mTouchId, mCenter);
  }
  endCheckHoldEvent();
  handOver(&JoystickButtons::onTouchesCancelled, touches);
}

void Joystick::handOver(void (JoystickButtons::*handler)(const Touches&), const Touches& touches) {
  if (mAttackButton) (mAttackButton->*handler)(touches);
  if (mSpecialSkill) (mSpecialSkill->*handler)(touches);
}

void Joystick::touchBegan(int id, Point point) {
  if (!acceptsInput()) return;
  // A release still waiting from a slip over the edge is dropped; otherwise it would recentre the
  // stick under the new touch.
  endTouchEndEvent();
  mTouchId = id;
  mTouching = true;
  aimAt(point);
  postDirectionIfBeyond(point);
  setLit(true);
}

void Joystick::touchEnd(int /*id*/, Point point) {
  // Must be asked before mMoved is cleared below, as only a touch that has moved can have slipped
  // off. Until the delayed release runs, the target and the last location stay as they were.
  if (isMoveToBoundary(point)) {
    // A thumb that slips over the edge of the glass is usually back in a moment.
    endTouchEndEvent();
    scheduleOnce(&Joystick::checkTouchEndSchedule, SeparateValues::sJoystickResetTime);
  } else {
    checkTouchEndSchedule();
  }
  mMoved = false;
  setLit(false);
}

bool Joystick::isMoveToBoundary(Point point) const {
  if (!mMoved || SeparateValues::sJoystickResetTime == 0) return false;
  return point.x <= SeparateValues::sJoystickLeftBorder || point.y <= SeparateValues::sJoystickBelowtBorder ||
         point.x >= engine::winSize().width || point.y >= engine::winSize().height;
}

void Joystick::checkTouchEndSchedule() {
  recenter();
  // The empty direction tells the receiver that steering has ended. A delayed release that comes
  // after the stick was switched off only recentres it.
  if (acceptsInput()) send(kInputJoystick, 0, {});
}

void Joystick::endTouchEndEvent() { unschedule(&Joystick::checkTouchEndSchedule); }

// Keys and the analog stick

bool Joystick::takesKeys() const { return !uiMgr().hasDialogOver(*this); }

Point Joystick::getJosPosByKeyboard(ObjOrientation orientation) const {
  using enum ObjOrientation;
  const bool up = orientation == Up || orientation == UpLeft || orientation == UpRight;
  const bool down = orientation == Down || orientation == DownLeft || orientation == DownRight;
  // The flags count as 0 or 1, so UpLeft gives the offset (-60, 60). That is longer than the
  // radius, and aimAt() shortens it for the thumb.
  return mCenter + Point(facesRight(orientation) - facesLeft(orientation), up - down) * kRadius;
}

void Joystick::sendJosDirByKeyboard(ObjOrientation orientation) {
  const Point point = getJosPosByKeyboard(orientation);
  // Letting go is handled before the check for a dialog, so that a key released under one still
  // ends the steering.
  if (orientation == ObjOrientation::None) return touchEnd(0, point);
  if (!takesKeys()) return;
  // The last location is what checkTouchesMovedEvent() goes on sending from while the key stays
  // down.
  mLastLocation = point;
  touchBegan(static_cast<int>(orientation) * kKeyTouchId, point);
}

void Joystick::handlePosSet(Point offset, bool down) {
  if (!down) return touchEnd(kAnalogTouchId, offset);
  if (!takesKeys()) return;
  mLastLocation = mCenter + offset;  // a steady tilt is reported only once, and must go on steering
  touchBegan(kAnalogTouchId, mLastLocation);
}

void Joystick::pressKey(int key) {
  if (orientationOfKey(key) != ObjOrientation::None) sendJosDirByKeyboard(orientationOfKey(key));
}

void Joystick::releaseKey(int key) {
  if (orientationOfKey(key) != ObjOrientation::None) sendJosDirByKeyboard(ObjOrientation::None);
}

// The tilt's y grows downwards and the layer's upwards: a tilt of (0, -1) becomes the offset (0,
// 60), straight up.
void Joystick::tilt(float x, float y) { handlePosSet(Point(x, -y) * kRadius, true); }

// The thumb

void Joystick::aimAt(Point point) {
  const Point offset = point - mCenter;
  // A point past the rim is drawn back along its own direction: with a radius of 60 the offset
  // (80, 60), 100 long, becomes (48, 36).
  mTarget = offset.length() <= mRadius ? point : mCenter + offset.normalized() * mRadius;
}

void Joystick::postDirectionIfBeyond(Point point) {
  // Measures the point itself, not the shortened target; within the sensitivity's distance nothing
  // is sent, so a slight touch does not steer.
  if (point.distanceTo(mCenter) > static_cast<float>(sJoystickSensitivity)) send(kInputJoystick, 0, getDirection());
}

void Joystick::recenter() {
  // Moves only the target; the thumb's picture follows as updatePos() runs.
  mTarget = mCenter;
  mLastLocation = mCenter;
  mTouchId = kNoTouch;
  mTouching = false;
  mMoved = false;
}

void Joystick::setLit(bool lit) {
  for (Sprite* sprite : {mBase, mThumb}) sprite->setOpacity(lit ? kOpaque : kIdleOpacity);
}

// Each call covers half of what is left: a thumb 40 points off its target is 20 off after one call
// and 10 after two.
void Joystick::updatePos() { mThumb->setPosition(mThumb->getPosition() + (mTarget - mThumb->getPosition()) * kEasing); }

void Joystick::checkTouchesMovedEvent() {
  if (!isInPlay() || !isHeld()) return;
  // A key or a finger held as a screen or dialog opens over the HUD walks no further behind it, as no tap reaches the
  // HUD then. The stick lets go at once, and it stays let go: the keys tell only what changes, so they steer again once
  // a key is pressed or let go, and the finger, whose moves the stick no longer follows, once it comes down anew.
  if (!takesKeys()) {
    mMoved = false;  // it did not slide off a border, so it lets go at once
    return touchEnd(mTouchId, mCenter);
  }
  postDirectionIfBeyond(mLastLocation);
}

// A resting finger

void Joystick::startCheckHoldEvent() {
  // Dropping the earlier wait first makes the time count from the latest touch.
  unschedule(&Joystick::waitForHoldEvent);
  scheduleOnce(&Joystick::waitForHoldEvent, sHoldEventTime);
}

void Joystick::waitForHoldEvent() {
  mHoldFired = true;
  if (isInPlay()) holdBegan();
}

void Joystick::endCheckHoldEvent() {
  unschedule(&Joystick::waitForHoldEvent);
  // The exchange clears the flag, so holdEnd() runs once for a wait that ran out, and not at all
  // for one cut short.
  if (std::exchange(mHoldFired, false)) holdEnd();
}
