#pragma once

#include "common/Poster.h"
#include "engine/scene/Layer.h"
#include "graph/ObjOrientation.h"

namespace engine {
class Sprite;
}

/// Buttons that are pressed with the other thumb. They take no touches themselves: the stick hands them all of its own.
class JoystickButtons {
 public:
  virtual void onTouchesBegan(const engine::Touches& touches) = 0;
  virtual void onTouchesEnded(const engine::Touches& touches) = 0;
  /// Lets go without a click.
  virtual void onTouchesCancelled(const engine::Touches& touches) = 0;
  virtual bool hasTouch() const = 0;

 protected:
  ~JoystickButtons() = default;
};

/// The movement stick of both HUDs. It follows one finger, the direction keys or an analog stick, and posts
/// kInputJoystick with getDirection(); a release posts (0, 0). It listens only while it is active and the game is being
/// played or has been won. The keys and the analog stick steer it only while they play its HUD: see takesKeys(). A
/// finger that holds it as a screen or dialog opens over the HUD lets go there, and steers again only once it comes
/// down anew.
class Joystick : public engine::Layer, public Poster {
 public:
  using Point = engine::Point;

  static constexpr int kNoTouch = -1;

  /// An inactive stick in the lower left corner.
  static Joystick* createJoystick();
  static Joystick* joystickWithCenter(Point center, float radius, engine::Sprite* thumb, engine::Sprite* base);

  void Active();
  void Inactive();
  bool isActive() const { return mActive; }

  /// The centre minus the thumb: it points away from where the player wants to go.
  Point getDirection() const { return mCenter - mTarget; }
  float getVelocity() const { return getDirection().length(); }
  /// Whether the stick itself is steering.
  bool isHeld() const { return mTouchId != kNoTouch; }
  /// Whether the stick or one of its buttons is touched. An absent button counts as touched; see isHeld().
  bool isTouching() const;
  /// The stick's ring, which the HUD's buttons and bubbles beside it keep off.
  engine::Sprite* ring() const { return mBase; }

  /// ObjOrientation::None lets go.
  void sendJosDirByKeyboard(ObjOrientation orientation);
  Point getJosPosByKeyboard(ObjOrientation orientation) const;
  /// The analog stick, as an offset from the centre in points.
  void handlePosSet(Point offset, bool down);

  /// Whether the keys and the analog stick play the HUD that holds the stick: not while a screen or dialog over it
  /// takes the window's taps, as no tap reaches the HUD then. The HUD's blows and skills ask it too.
  bool takesKeys() const;
  /// What a HUD does with its keys and analog stick: these take the arguments of the layer's hooks. They steer nothing
  /// while the stick takes no keys, and a walk that they hold stops as soon as it takes none; a key still held when it
  /// takes them again walks only once it is pressed anew.
  void pressKey(int key);
  void releaseKey(int key);
  void tilt(float x, float y);

  void touchBegan(int id, Point point);
  void touchEnd(int id, Point point);

  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesMoved(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;
  void onTouchesCancelled(const engine::Touches& touches) override;

  /// A finger has rested for sHoldEventTime, and has then moved or lifted.
  virtual void holdBegan() {}
  virtual void holdEnd() {}

  /// Children of the stick, which the battle HUD sets.
  JoystickButtons* mAttackButton = nullptr;
  JoystickButtons* mSpecialSkill = nullptr;

  static inline float sHoldEventTime = 1;
  static inline int sJoystickSensitivity = 5;  ///< nearer to the centre than this, a finger gives no direction

 private:
  void initWithCenter(Point center, float radius, engine::Sprite* thumb, engine::Sprite* base);
  bool acceptsInput() const;
  bool checkArea(Point point) const;
  bool isMoveToBoundary(Point point) const;
  void aimAt(Point point);
  void postDirectionIfBeyond(Point point);
  void recenter();
  void setLit(bool lit);
  void handOver(void (JoystickButtons::*handler)(const engine::Touches&), const engine::Touches& touches);

  void updatePos();
  void checkTouchesMovedEvent();
  void checkTouchEndSchedule();
  void endTouchEndEvent();
  void startCheckHoldEvent();
  void waitForHoldEvent();
  void endCheckHoldEvent();

  engine::Sprite* mThumb = nullptr;
  engine::Sprite* mBase = nullptr;
  Point mCenter;
  Point mTarget;  // where the thumb is heading
  Point mLastLocation;
  float mRadius = 0;
  int mTouchId = kNoTouch;
  bool mActive = false;
  bool mTouching = false;
  bool mMoved = false;
  bool mHoldFired = false;
};
