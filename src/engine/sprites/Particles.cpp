/*
 * Simulates short-lived particles and draws each as a frame or a plain square. Both constructors
 * end in the one that clamps the count and looks up the frame. An update ages and moves the
 * living, drops the dead and then emits, so a newborn stays at its birthplace until the next
 * update. Size, colour and opacity follow from age when drawing, so a particle stores only its
 * motion, age and life.
 */
#include "engine/sprites/Particles.h"

#include <algorithm>
#include <random>

#include "engine/base/Numbers.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Canvas.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;
constexpr float kShortestLife = 0.01f;

/// A number up to `spread` away from `value`. Particles are only looks, so they leave the game's own chance alone.
float around(float value, float spread) {
  // One default-seeded generator serves every emitter, so the same order of calls gives the same
  // numbers in each run.
  static std::minstd_rand generator;
  return value + spread * std::uniform_real_distribution<float>(-1, 1)(generator);
}

void assign(float& member, const Value& value) { member = value.asFloat(); }

void assign(int& member, const Value& value) { member = value.asInt(); }

void assign(Point& member, const Value& value) {
  const auto numbers = numbersIn(value.asString());
  member = {numbers[0], numbers[1]};
}

void assign(Color& member, const Value& value) {
  const auto numbers = numbersIn(value.asString());
  // Clamped while still a float, since casting one beyond the range of int is undefined: 300
  // becomes 255, and 127.9 becomes 127.
  const auto component = [&](int i) { return static_cast<int>(std::clamp(numbers[i], 0.f, 255.f)); };
  member = {component(0), component(1), component(2)};
}

ParticleSettings readSettings(const std::string& file) {
  const Value list = PropertyList::load(file);
  // With room for 0 particles the rate in update() is 0 too, so the node exists but emits nothing.
  if (list.isNull()) return {.maxParticles = 0};

  ParticleSettings settings{.image = list["image"].asString()};
  // The member's type picks the assign() overload, and an absent key leaves the default from
  // ParticleSettings.
  const auto read = [&list](std::string_view key, auto& member) {
    if (!list[key].isNull()) assign(member, list[key]);
  };
  read("maxParticles", settings.maxParticles);
  read("duration", settings.duration);
  read("life", settings.life);
  read("lifeSpread", settings.lifeSpread);
  read("angle", settings.angle);
  read("angleSpread", settings.angleSpread);
  read("speed", settings.speed);
  read("speedSpread", settings.speedSpread);
  read("positionSpread", settings.positionSpread);
  read("gravity", settings.gravity);
  read("startSize", settings.startSize);
  read("endSize", settings.endSize);
  read("startColor", settings.startColor);
  read("endColor", settings.endColor);
  read("startOpacity", settings.startOpacity);
  read("endOpacity", settings.endOpacity);
  if (!list["additive"].isNull() && !list["additive"].asBool()) settings.blend = kBlendNormal;
  return settings;
}

}  // namespace

Particles::Particles(const std::string& file) : Particles(readSettings(file)) {}

Particles::Particles(ParticleSettings settings) : mSettings(std::move(settings)) {
  mSettings.maxParticles = std::clamp(mSettings.maxParticles, 0, kMostParticles);
  if (!mSettings.image.empty()) mFrame = SpriteFrame::named(mSettings.image);
}

void Particles::restart() {
  mParticles.clear();
  mElapsed = mDue = 0;
  mEmitting = true;
}

void Particles::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void Particles::update(float seconds) {
  for (Particle& particle : mParticles) {
    particle.age += seconds;
    // Velocity changes before position, so gravity counts within the same step: from rest, -100
    // over 0.1 s gives a velocity of -10 and a move of -1.
    particle.velocity += mSettings.gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Goes before emitting, so that the dead free their places, and keeps age below life for draw().
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (mEmitting) {
    // 50 particles of 1 s need 50 a second. A step of 1/60 s owes 0.83, so the first emits none
    // and the second emits one and keeps 0.67.
    const float rate = static_cast<float>(mSettings.maxParticles) / std::max(mSettings.life, kShortestLife);
    for (mDue += rate * seconds; mDue >= 1 && getParticleCount() < mSettings.maxParticles; --mDue) emit();
    // While the emitter is full the debt would grow; the cap prevents a burst once places come
    // free.
    mDue = std::min(mDue, 1.f);
    mElapsed += seconds;
    // A duration of 0 still emits for one update, as the check follows the loop.
    if (mSettings.duration >= 0 && mElapsed >= mSettings.duration) stop();
  } else if (mParticles.empty() && mRemoveWhenDone) {
    removeFromParent();
  }
}

void Particles::emit() {
  const float angle = toRadians(around(mSettings.angle, mSettings.angleSpread));
  mParticles.push_back({
      .position = {around(0, mSettings.positionSpread.x), around(0, mSettings.positionSpread.y)},
      .velocity = Point(std::cos(angle), std::sin(angle)) * around(mSettings.speed, mSettings.speedSpread),
      .age = 0,
      .life = std::max(around(mSettings.life, mSettings.lifeSpread), kShortestLife),
  });
}

void Particles::draw(Canvas& canvas, const Brush& brush) {
  for (const Particle& particle : mParticles) {
    // Runs from 0 at birth to just under 1: at age 0.5 of a life of 2 it is 0.25, so a size going
    // from 16 to 0 is 12.
    const float share = particle.age / particle.life;
    const float side = std::lerp(mSettings.startSize, mSettings.endSize, share);
    const Rect area(particle.position - Point(side, side) / 2, {side, side});
    const Brush tinted = brush.tinted(mix(mSettings.startColor, mSettings.endColor, share),
                                      mix(mSettings.startOpacity, mSettings.endOpacity, share));
    if (mFrame) {
      mFrame->draw(canvas, tinted, {{}, mFrame->getSize()}, area, mSettings.blend);
    } else {
      canvas.drawQuad(tinted, quadOf(area, tinted.vertexColor()), nullptr, mSettings.blend);
    }
  }
}

}  // namespace engine
