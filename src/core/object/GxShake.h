#pragma once

#include "engine/actions/Action.h"

/// A random number from `low` up to, but never, `high`.
float fgRangeRand(float low, float high);

/// Jolts a node about a point, `frequency` times a second, and leaves it on that point in the end.
class GxShake : public engine::TimedAction {
 public:
  static GxShake* create(float seconds, engine::Point origin, float strengthX, float strengthY, float frequency);
  static GxShake* create(float seconds, engine::Point origin, float strength, float frequency);
  GxShake(float seconds, engine::Point origin, float strengthX, float strengthY, float frequency);
  /// A shake that was stopped early puts its node back too, at the end of that frame.
  ~GxShake() override;

  void update(float progress) override;

 protected:
  void onStart() override { mLastJolt = 0; }
  virtual engine::Point centre() const { return mOrigin; }

 private:
  engine::Point mOrigin;
  engine::Point mStrength;
  float mInterval;
  float mLastJolt = 0;
};

/// Shakes the game layer about wherever the camera is at each jolt.
class GxMyShake : public GxShake {
 public:
  static GxMyShake* create(float seconds, engine::Point origin, float strengthX, float strengthY, float frequency);
  static GxMyShake* create(float seconds, engine::Point origin, float strength, float frequency);
  using GxShake::GxShake;

 protected:
  engine::Point centre() const override;
};
