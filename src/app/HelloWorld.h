#pragma once

#include <string>
#include <vector>

#include "engine/scene/ColorLayer.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine
class GxArmature;

/// A developer's viewer for a skeleton: each touch plays its next movement. The game never opens it; make scene() the
/// first scene to see it.
class HelloWorld : public engine::ColorLayer {
 public:
  static engine::Scene* scene();
  explicit HelloWorld(std::string skeleton = "jianshi-nan");
  ~HelloWorld() override;

  bool init() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  /// Plays the next movement. The place counts only when that needs another armature.
  void playAnimation(float x, float y);
  void playAnimation(const std::string& name, float x, float y);
  /// Switches the looping of the current movement, and plays it again.
  void setCurAnimationLoop();
  void setCurAnimationFlipx();
  void close();

  std::vector<std::string> getAllAnimationNames() const;
  GxArmature* getArmature() const { return mArmature; }

 private:
  std::string mSkeletonName;
  std::vector<std::string> mAnimationNames;
  std::size_t mNextAnimation = 0;
  GxArmature* mArmature = nullptr;
  engine::Label* mLabel = nullptr;
  engine::Node* mBatchNode = nullptr;
};
