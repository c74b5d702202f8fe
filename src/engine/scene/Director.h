#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Canvas;
class Keyboard;
class Label;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

struct FrameStats {
  std::int64_t frames = 0;  ///< since the start
  int drawCalls = 0;        ///< of the last drawn frame
  int quads = 0;
  float framesPerSecond = 0;
};

/// Runs the scene frame by frame, and owns what a frame needs. Main thread only.
class Director {
 public:
  static Director& get();

  /// The size of the screen in points: the design resolution if one is set, else the frame size.
  Size getWinSize() const { return mDesignSize.isEmpty() ? mFrameSize : mDesignSize; }
  /// The size of the window in pixels.
  Size getFrameSize() const { return mFrameSize; }
  /// The part of the frame, in whole pixels from its lower left corner, that shows the picture. That is all of it
  /// unless a resize has changed its proportions: the picture then keeps its own, centred between black bars.
  Rect getViewport() const;
  void setFrameSize(Size pixels);
  /// This many points fill the frame exactly, whatever its size.
  void setDesignResolution(Size points) { mDesignSize = points; }

  /// The scene takes over at the end of this frame's update; of several calls in a frame the last one wins.
  void replaceScene(Scene* scene) { fadeToScene(scene, 0); }
  /// Fades to black, changes the scene, and fades in, in `seconds` altogether. New touches are ignored meanwhile.
  void fadeToScene(Scene* scene, float seconds);
  Scene* getRunningScene() const;
  /// Whether another scene waits to take over.
  bool isChangingScene() const { return static_cast<bool>(mNextScene); }

  /// A node that runs and is drawn above whichever scene there is. Null removes it.
  void setNotificationNode(Node* node);
  Node* getNotificationNode() const;

  /// The parent of what the platform itself shows, such as its alerts. It is drawn above all else.
  Node& getSystemNode();

  /// While paused no timer or action moves; input and drawing go on. Any thread may ask isPaused().
  void pause() { mPaused = true; }
  void resume() { mPaused = false; }
  bool isPaused() const { return mPaused; }

  /// While the animation is stopped the main loop runs no frames at all.
  void stopAnimation() { mAnimating = false; }
  void startAnimation() { mAnimating = true; }
  bool isAnimating() const { return mAnimating; }

  /// Seconds from frame to frame.
  void setAnimationInterval(double seconds) { mInterval = seconds; }
  double getAnimationInterval() const { return mInterval; }

  /// Asks the main loop to end after this frame.
  void end() { mEnding = true; }
  bool isEnding() const { return mEnding; }

  /// Shows the frame statistics in the lower left corner.
  void setDisplayStats(bool display) { mDisplayStats = display; }
  const FrameStats& getStats() const { return mStats; }
  /// The seconds of all frames so far, unscaled and with the pauses.
  double getTime() const { return mTime; }

  Scheduler& getScheduler() const { return *mScheduler; }
  TouchDispatcher& getTouchDispatcher() const { return *mTouchDispatcher; }
  Keyboard& getKeyboard() const { return *mKeyboard; }

  /// The first half of a frame: other threads' tasks, actions, timers, a waiting change of scene, and the end-of-frame
  /// pool.
  void update(float seconds);
  /// The second half.
  void draw(Renderer& renderer);

  /// Ends the scene, the timers and the caches, and returns to the state at the start. Not from inside a frame.
  void reset();

 private:
  static constexpr Size kDefaultFrame{1136, 640};
  static constexpr double kDefaultInterval = 1.0 / 60;

  Director();
  ~Director();

  void advanceSceneChange(float seconds);
  void enterScene(Handle<Scene> scene);
  void drawFade();
  void drawStats();

  std::unique_ptr<Scheduler> mScheduler;
  std::unique_ptr<TouchDispatcher> mTouchDispatcher;
  std::unique_ptr<Keyboard> mKeyboard;
  std::unique_ptr<Canvas> mCanvas;

  Handle<Scene> mScene;
  Handle<Scene> mNextScene;
  Handle<Node> mNotificationNode;
  Handle<Node> mSystemNode;
  Handle<Label> mStatsLabel;

  Size mFrameSize = kDefaultFrame;
  Size mDesignSize;
  double mInterval = kDefaultInterval;
  double mTime = 0;
  float mFadeSeconds = 0;  // for each of the two halves
  float mDarkness = 0;     // 0 to 1
  FrameStats mStats;
  std::atomic<bool> mPaused = false;
  bool mAnimating = true;
  bool mEnding = false;
  bool mDisplayStats = false;
};

/// The size of the screen in points.
inline Size winSize() { return Director::get().getWinSize(); }

}  // namespace engine
