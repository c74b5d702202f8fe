/*
 * Advances a frame count by the elapsed time, turns it into the share of the current phase that
 * has run, and leaves the derived class to act on that in updateHandler.
 */
#include "armature/GxProcessBase.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

GxProcessBase::GxProcessBase()
    : mAnimationInternal(static_cast<float>(engine::Director::get().getAnimationInterval())) {}

void GxProcessBase::update(float seconds) {
  if (mIsComplete || mIsPause) return;
  mCurrentFrame += seconds / mAnimationInternal * mScale;
  if (mPhaseFrames <= 0) return;

  const auto phase = static_cast<float>(mPhaseFrames);
  // Taken before the wrap, or the handler would not see that the phase has run out.
  mCurrentPrecent = mCurrentFrame / phase;
  // A pass that ends exactly on a step wraps too, or the next step would count it again.
  const bool wraps = mLoop >= 0 ? mCurrentFrame >= phase : mCurrentFrame > phase;
  // With a phase of 10, frame 12.7 is cut to 12 and goes on at 2.
  if (wraps) mCurrentFrame = std::fmod(std::trunc(mCurrentFrame), phase);
  updateHandler();
}

void GxProcessBase::stop() {
  mIsComplete = true;
  mCurrentFrame = 0;
}

void GxProcessBase::startTransition(int durationTo, int ease) {
  mIsComplete = false;
  mIsPause = false;
  mCurrentFrame = 0;
  mPhaseFrames = durationTo;
  mEase = ease;
}

bool GxProcessBase::startSinglePass() {
  mLoop = kPlayingOnce;
  // The wrap in update may have cut mCurrentFrame, so the time is rebuilt from the share: 1.25 of
  // a 4-frame transition is frame 5, which is 0.25 of a 20-frame pass.
  mCurrentFrame = mCurrentPrecent * static_cast<float>(mPhaseFrames);
  if (mCurrentFrame >= static_cast<float>(mTweenFrames)) return false;
  mCurrentPrecent = mCurrentFrame / static_cast<float>(mTweenFrames);
  mPhaseFrames = mTweenFrames;
  return true;
}

void GxProcessBase::complete() {
  mCurrentPrecent = 1;
  mIsComplete = true;
}

void GxProcessBase::resetClock() {
  mScale = 1;
  mIsPause = false;
  // Named with its class so that an override of stop() is not run.
  GxProcessBase::stop();
}

void GxProcessBase::takeClock(const GxProcessBase& clock) {
  mScale = clock.mScale;
  mIsPause = clock.mIsPause;
  mIsComplete = clock.mIsComplete;
  mNoScaleListFrames = clock.mNoScaleListFrames;
  mCurrentPrecent = clock.mCurrentPrecent;
  mLoop = clock.mLoop;
  mEase = clock.mEase;
  mAnimationInternal = clock.mAnimationInternal;
  mPhaseFrames = clock.mPhaseFrames;
  mTweenFrames = clock.mTweenFrames;
  mCurrentFrame = clock.mCurrentFrame;
}

float GxProcessBase::insidePass(int totalFrames, float frame) {
  // `totalFrames` must be above 0. A frame equal to it comes out as 0.
  return std::fmod(std::max(frame, 0.0f), static_cast<float>(totalFrames));
}
