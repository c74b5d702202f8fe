#pragma once

#include <string>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// How particles are born and how they change. A "spread" is the most by which chance moves a value either way.
struct ParticleSettings {
  std::string image;  ///< a frame or a file; empty for plain squares
  int maxParticles = 50;
  float duration = -1;  ///< seconds of emitting; negative is for ever
  float life = 1, lifeSpread = 0;
  float angle = 90, angleSpread = 0;  ///< degrees, anticlockwise from the right
  float speed = 50, speedSpread = 0;
  Point positionSpread;
  Point gravity;
  float startSize = 16, endSize = 16;
  Color startColor = color::kWhite, endColor = color::kWhite;
  int startOpacity = kOpaque, endOpacity = 0;
  Blend blend = kBlendAdditive;
};

/// Emits particles from its origin, evenly, at the rate that keeps `maxParticles` alive. They move with the node.
class Particles : public Node {
 public:
  explicit Particles(ParticleSettings settings);
  /// From a property list whose keys are the members of ParticleSettings: numbers, "{x,y}" for points, "{r,g,b}" for
  /// colours, and a boolean "additive" for the blend. A missing or corrupt file is a fault, and emits nothing.
  explicit Particles(const std::string& file);

  /// Emits no more; the living particles go on.
  void stop() { mEmitting = false; }
  void restart();
  /// Whether the node removes itself when its last particle has died.
  void setRemoveWhenDone(bool remove) { mRemoveWhenDone = remove; }
  int getParticleCount() const { return static_cast<int>(mParticles.size()); }

  void onEnter() override;
  void update(float seconds) override;

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  struct Particle {
    Point position;
    Point velocity;
    float age;
    float life;
  };

  void emit();

  ParticleSettings mSettings;
  Handle<SpriteFrame> mFrame;
  std::vector<Particle> mParticles;
  float mElapsed = 0;
  float mDue = 0;  // particles owed, with the fraction
  bool mEmitting = true;
  bool mRemoveWhenDone = false;
};

}  // namespace engine
