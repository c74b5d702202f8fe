/*
 * Shows one skeleton and plays its movements in turn. init() loads the skeleton and its pictures,
 * collects the movement names and plays the first; a touch then plays the next at the place
 * touched. Both go through playAnimation(), which keeps the current armature while it knows the
 * movement and otherwise replaces it. The name list is filled once, so it does not follow later
 * changes to the skeleton data.
 */
#include "app/HelloWorld.h"

#include "armature/GxArmature.h"
#include "armature/GxConnectionData.h"
#include "common/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr engine::Color kBackdrop{75, 81, 120};
constexpr float kFontSize = 20;
// In a window of 1024 by 768 points the label stands at (362, 718).
constexpr engine::Point kLabelFromTopCentre{-150, -50};
constexpr engine::Point kFirstPlace{512, 0};

}  // namespace

engine::Scene* HelloWorld::scene() {
  auto* scene = engine::make<engine::Scene>();
  scene->addChild(engine::make<HelloWorld>());
  return scene;
}

HelloWorld::HelloWorld(std::string skeleton) : ColorLayer(kBackdrop), mSkeletonName(std::move(skeleton)) {}

HelloWorld::~HelloWorld() { GxConnectionData::removeSkeletonData(mSkeletonName); }

bool HelloWorld::init() {
  setTouchEnabled(true);
  const engine::Size window = engine::winSize();
  // Has to exist before the first movement is played, because playAnimation() writes the name into
  // it.
  mLabel = engine::make<engine::Label>("111111", "Helvetica", kFontSize);
  mLabel->setPosition(engine::Point(window.width / 2, window.height) + kLabelFromTopCentre);
  addChild(mLabel);

  // Must come before getAllAnimationNames(), which returns an empty list for a skeleton that is
  // not loaded.
  GxConnectionData::addSkeletonData(mSkeletonName + ".xml");
  engine::FrameCache::get().addSheet(mSkeletonName + ".plist", mSkeletonName + ".png");
  mBatchNode = engine::make<engine::Node>();
  addChild(mBatchNode);
  mAnimationNames = getAllAnimationNames();
  playAnimation(kFirstPlace.x, kFirstPlace.y);
  return true;
}

bool HelloWorld::onTouchBegan(const engine::Touch& touch) {
  playAnimation(touch.location.x, touch.location.y);
  return true;
}

std::vector<std::string> HelloWorld::getAllAnimationNames() const {
  std::vector<std::string> names;
  GxConnectionData* data = GxConnectionData::getConnectData(mSkeletonName);
  if (!data) return names;
  for (const auto& [armature, animation] : data->getSkeleton().animations) {
    names.insert(names.end(), animation.names.begin(), animation.names.end());
  }
  return names;
}

void HelloWorld::playAnimation(float x, float y) {
  // Also guards the remainder below, which would otherwise divide by zero. With three names the
  // index runs 0, 1, 2 and then 0 again.
  if (mAnimationNames.empty()) return;
  playAnimation(mAnimationNames[mNextAnimation], x, y);
  mNextAnimation = (mNextAnimation + 1) % mAnimationNames.size();
}

void HelloWorld::playAnimation(const std::string& name, float x, float y) {
  mLabel->setString(name);
  if (!mArmature || !mArmature->getAnimation()->isContainAnimation(name)) {
    bool loaded = false;
    const std::string armature = GxConnectionData::findArmatureFromAnimation(mSkeletonName, name, 0, &loaded);
    if (!loaded) return Log::info("尚未加载骨骼数据：{}", mSkeletonName);
    if (armature.empty()) return Log::info("{} 找不到骨骼动作：{}", mSkeletonName, name);
    // The old armature goes only once a replacement has been found, so a failed search leaves the
    // current one on show.
    if (mArmature) mArmature->remove();
    mArmature = GxArmature::create(0, mSkeletonName, armature, armature, this, mBatchNode);
    mArmature->getDisplay()->setPosition(x, y);
  }
  mArmature->getAnimation()->playTo(name);
}

void HelloWorld::setCurAnimationLoop() {
  if (!mArmature) return;
  GxArmatureAnimation& player = *mArmature->getAnimation();
  player.setAnimationLoop(!player.getAnimationLoop());
  // Starts the movement again under the changed setting.
  player.playTo(player.getMovementName());
}

void HelloWorld::setCurAnimationFlipx() {
  // Turning the sign round keeps the size: a scale of 0.5 becomes -0.5, and 0.5 again on the next
  // call.
  if (mArmature) mArmature->getDisplay()->setScaleX(-mArmature->getDisplay()->getScaleX());
}

void HelloWorld::close() { engine::Director::get().end(); }
