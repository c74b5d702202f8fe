/*
 * Moves a node to random points around a centre at a fixed rate while the action runs, then puts
 * it back on its origin. The derived shake replaces only the centre, which it reads anew at each
 * jolt.
 */
#include "core/object/GxShake.h"

#include "common/Random.h"
#include "core/World.h"
#include "graph/MapLayer.h"

using engine::Point;

float fgRangeRand(float low, float high) { return low + (high - low) * Random::unit(); }

GxShake* GxShake::create(float seconds, Point origin, float strengthX, float strengthY, float frequency) {
  return engine::make<GxShake>(seconds, origin, strengthX, strengthY, frequency);
}

GxShake* GxShake::create(float seconds, Point origin, float strength, float frequency) {
  return create(seconds, origin, strength, strength, frequency);
}

// A frequency of 20 gives a jolt every 0.05 seconds. Zero or less makes the interval the whole
// duration, so no jolt comes before the end.
GxShake::GxShake(float seconds, Point origin, float strengthX, float strengthY, float frequency)
    : TimedAction(seconds),
      mOrigin(origin),
      mStrength(strengthX, strengthY),
      mInterval(frequency > 0 ? 1 / frequency : seconds) {}

GxShake::~GxShake() {
  // A finished shake has already put its node back, and the node may have been moved since, so it
  // is left alone.
  if (getTarget() && !isDone()) target().setPosition(mOrigin);
}

void GxShake::update(float /*progress*/) {
  if (isDone()) {
    target().setPosition(mOrigin);
    return;
  }
  if (getElapsed() - mLastJolt <= mInterval) return;
  mLastJolt = getElapsed();
  const float x = fgRangeRand(-mStrength.x, mStrength.x);
  const float y = fgRangeRand(-mStrength.y, mStrength.y);
  target().setPosition(centre() + Point(x, y));
}

GxMyShake* GxMyShake::create(float seconds, Point origin, float strengthX, float strengthY, float frequency) {
  return engine::make<GxMyShake>(seconds, origin, strengthX, strengthY, frequency);
}

GxMyShake* GxMyShake::create(float seconds, Point origin, float strength, float frequency) {
  return create(seconds, origin, strength, strength, frequency);
}

// Needs the map layer to exist for as long as the shake runs.
Point GxMyShake::centre() const { return World::mMapLayer->getViewPosition(); }
