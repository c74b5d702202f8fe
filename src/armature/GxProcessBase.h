#pragma once

/// The clock of a movement, counted in animation frames. It runs through two phases: the transition from the pose
/// before, and then the passes over the key frames.
class GxProcessBase {
 public:
  /// The values of getLoop() below 0. From 0 up it counts the finished passes of a looping movement.
  enum State : int { kSingleFrame = -4, kEnteringOnce = -3, kEnteringLoop = -2, kPlayingOnce = -1 };

  GxProcessBase();
  virtual ~GxProcessBase() = default;

  /// A phase of no frames never ends.
  void update(float seconds);

  virtual void pause() { mIsPause = true; }
  virtual void resume() { mIsPause = false; }
  virtual void stop();

  /// The speed; 1 is the file's.
  float getScale() const { return mScale; }
  void setScale(float scale) { mScale = scale; }
  bool getIsPause() const { return mIsPause; }
  bool getIsComplete() const { return mIsComplete; }
  int getNoScaleListFrames() const { return mNoScaleListFrames; }
  float getCurrentPrecent() const { return mCurrentPrecent; }
  int getLoop() const { return mLoop; }
  int getEase() const { return mEase; }
  /// Seconds to an animation frame.
  float getAnimationInternal() const { return mAnimationInternal; }

 protected:
  void startTransition(int durationTo, int ease);
  /// Ends the transition into a single pass, towards which its time counts. False when that uses the pass up.
  bool startSinglePass();
  void complete();
  void resetClock();
  /// Takes the state of `clock`, so as to go on from where it stands.
  void takeClock(const GxProcessBase& clock);
  /// `frame` brought inside a pass of `totalFrames`.
  static float insidePass(int totalFrames, float frame);

  /// Called after each step, with mCurrentPrecent at 1 or more when the phase has run out.
  virtual void updateHandler() = 0;

  float mScale = 1;
  bool mIsPause = false;
  bool mIsComplete = true;
  int mNoScaleListFrames = 0;  ///< the key-frame time that one pass covers
  float mCurrentPrecent = 0;
  int mLoop = kPlayingOnce;
  int mEase = 0;
  float mAnimationInternal;
  int mPhaseFrames = 0;
  int mTweenFrames = 0;  ///< the frames that one pass takes
  float mCurrentFrame = 0;
};
