/*
 * Drives each frame in two halves: update() moves time, timers and a waiting scene change along,
 * then draw() paints the scene, the fade and the nodes above it. A requested scene waits in
 * mNextScene until mDarkness reaches 1, and the following updates bring the darkness back to 0.
 * Root nodes have no parent, so they are entered and retired here by hand.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/MainThread.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kRateSmoothing = 0.1f;  // the weight of the newest frame in the frame rate
constexpr int kFramesPerStatsText = 20;
constexpr float kStatsFontSize = 16;

/// Takes a root node out of the running scene for good.
void retire(Node* root) {
  if (!root) return;
  // Keeps the node alive through its own callbacks, even if they drop the last handle to it.
  root->keepForFrame();
  root->onExit();
  root->cleanup();
}

}  // namespace

Director& Director::get() {
  static auto* director = new Director;  // never destroyed: nodes in static handles outlive every other static
  return *director;
}

Director::Director()
    : mScheduler(std::make_unique<Scheduler>()),
      mTouchDispatcher(std::make_unique<TouchDispatcher>()),
      mKeyboard(std::make_unique<Keyboard>()),
      mCanvas(std::make_unique<Canvas>()) {}

Director::~Director() = default;

void Director::setFrameSize(Size pixels) { mFrameSize = pixels; }

Rect Director::getViewport() const {
  const Size picture = getWinSize();
  if (picture.isEmpty() || mFrameSize.isEmpty()) return {{}, mFrameSize};
  // The smaller ratio lets the whole picture fit: 1000 x 500 points in a frame of 1000 x 700
  // pixels give a scale of 1 and bars of 100 pixels below and above.
  const float scale = std::min(mFrameSize.width / picture.width, mFrameSize.height / picture.height);
  const Size shown(std::round(picture.width * scale), std::round(picture.height * scale));
  return {Point(std::floor((mFrameSize.width - shown.width) / 2), std::floor((mFrameSize.height - shown.height) / 2)),
          shown};
}

void Director::fadeToScene(Scene* scene, float seconds) {
  if (!scene) return;
  mNextScene = scene;
  // Half for the way to black and half for the way back.
  mFadeSeconds = seconds / 2;
  mTouchDispatcher->setBlocked(seconds > 0);
}

Scene* Director::getRunningScene() const { return mScene; }

void Director::setNotificationNode(Node* node) {
  if (node == mNotificationNode) return;
  retire(std::exchange(mNotificationNode, node));
  if (node) node->onEnter();
}

Node* Director::getNotificationNode() const { return mNotificationNode; }

Node& Director::getSystemNode() {
  if (!mSystemNode) {
    mSystemNode = make<Node>();
    mSystemNode->onEnter();
  }
  return *mSystemNode;
}

void Director::update(float seconds) {
  MainThread::runQueued();
  ++mStats.frames;
  mTime += seconds;
  // A frame of no length would divide by zero. A rate of 50 followed by a frame of 1/60 second
  // becomes 51.
  if (seconds > 0) mStats.framesPerSecond += (1 / seconds - mStats.framesPerSecond) * kRateSmoothing;

  if (!mPaused) mScheduler->tick(seconds);
  // Comes after the timers, so a scene that one of them asks for takes over in the same frame, and
  // runs even while paused.
  advanceSceneChange(seconds);
  Ref::drainPool();
}

void Director::advanceSceneChange(float seconds) {
  const float fade = mFadeSeconds > 0 ? (seconds + kTimeSlack) / mFadeSeconds : 1;
  if (mNextScene) {
    // Without a scene to fade out, the first one enters at once and only fades in.
    mDarkness = mScene ? std::min(1.f, mDarkness + fade) : 1;
    if (mDarkness < 1) return;
    // An immediate change must not leave a black frame behind.
    if (mFadeSeconds <= 0) mDarkness = 0;
    enterScene(std::move(mNextScene));
  } else if (mDarkness > 0) {
    mDarkness = std::max(0.f, mDarkness - fade);
    if (mDarkness == 0) mTouchDispatcher->setBlocked(false);
  }
}

void Director::enterScene(Handle<Scene> scene) {
  // Retiring the scene that is already running would end its timers and actions.
  if (scene.get() == mScene.get()) return;
  retire(mScene);
  mScene = std::move(scene);
  mScene->onEnter();
}

void Director::draw(Renderer& renderer) {
  renderer.beginFrame(getWinSize(), getViewport());
  mCanvas->begin(getWinSize(), &renderer);
  if (mScene) mScene->visit(*mCanvas, {});
  drawFade();
  if (mNotificationNode) mNotificationNode->visit(*mCanvas, {});
  if (mSystemNode) mSystemNode->visit(*mCanvas, {});

  // Read before the statistics label is drawn, so that it does not count itself.
  mStats.drawCalls = mCanvas->getBatchCount();
  mStats.quads = mCanvas->getQuadCount();
  if (mDisplayStats) drawStats();

  mCanvas->finish();
  renderer.endFrame();
}

void Director::drawFade() {
  if (mDarkness > 0) mCanvas->fill({.color = color::kBlack, .opacity = mix(0, kOpaque, mDarkness)}, {{}, getWinSize()});
}

void Director::drawStats() {
  if (!mStatsLabel) {
    mStatsLabel = make<Label>("", kStatsFontSize);
    mStatsLabel->setAnchorPoint(anchor::kBottomLeft);
  }
  if (mStatsLabel->getString().empty() || mStats.frames % kFramesPerStatsText == 0) {
    mStatsLabel->setString(
        fmt::format("{:.1f} fps, {} draw calls, {} quads", mStats.framesPerSecond, mStats.drawCalls, mStats.quads));
  }
  mStatsLabel->visit(*mCanvas, {});
}

// The roots leave first, while the scheduler and the dispatchers that their onExit() may call
// still hold their state. The pool is drained before the caches are emptied, so that the retired
// nodes are let go first.
void Director::reset() {
  mKeyboard->setFocus(nullptr);
  setNotificationNode(nullptr);
  retire(std::exchange(mSystemNode, nullptr));
  retire(mScene);
  mScene = nullptr;
  mNextScene = nullptr;
  mStatsLabel = nullptr;
  mScheduler->clear();
  Ref::drainPool();
  *mTouchDispatcher = {};
  *mKeyboard = {};

  FrameCache::get().removeAll();
  BitmapFont::purgeCache();
  TextureCache::get().removeAll();

  mFrameSize = kDefaultFrame;
  mDesignSize = {};
  mInterval = kDefaultInterval;
  mTime = mFadeSeconds = mDarkness = 0;
  mStats = {};
  mPaused = mEnding = mDisplayStats = false;
  mAnimating = true;
}

}  // namespace engine
