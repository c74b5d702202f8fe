#include "armature/GxArmatureAnimation.h"

#include "armature/GxBone.h"

void GxArmatureAnimation::setData(GxArmatureAniData* data) {
  remove();
  mData = data;
}

void GxArmatureAnimation::playTo(const std::string& movement, int durationTo, int durationTween, bool /*loop*/,
                                 int tweenEasing) {
  if (!isContainAnimation(movement)) return;
  mMovement = mData->getAnimation(movement);
  mMovementName = movement;
  if (durationTo < 0) durationTo = mMovement->durationTo;
  if (durationTween < 0) durationTween = mMovement->durationTween;
  if (tweenEasing == kOwnEasing) tweenEasing = static_cast<int>(mMovement->tweenEasing);

  startTransition(durationTo, tweenEasing);
  mNoScaleListFrames = mMovement->duration;
  if (mNoScaleListFrames == 1) {
    mLoop = kSingleFrame;
  } else {
    mLoop = mMovement->loop ? kEnteringLoop : kEnteringOnce;
    if (!mMovement->loop) --mNoScaleListFrames;
    mTweenFrames = durationTween;
  }

  for (const auto& [bone, tween] : mTweens) {
    const auto list = mMovement->bones.find(bone);
    if (list != mMovement->bones.end() && list->second.getLength() > 0) {
      tween->playTo(list->second, durationTo, durationTween, mMovement->loop, tweenEasing);
    } else {
      tween->setActive(false);
    }
  }
}

bool GxArmatureAnimation::isContainAnimation(const std::string& movement) const {
  return mData && mData->getAnimation(movement);
}

int GxArmatureAnimation::getAnimationDurationTween(const std::string& movement) const {
  return isContainAnimation(movement) ? mData->getAnimation(movement)->durationTween : 0;
}

void GxArmatureAnimation::setAnimationLoop(bool loop) {
  if (mMovement) mMovement->loop = loop;
}

GxTween& GxArmatureAnimation::addTween(GxBone& bone) {
  return *mTweens.try_emplace(bone.getName(), &bone.getTween()).first->second;
}

void GxArmatureAnimation::removeTween(const GxBone& bone) { mTweens.erase(bone.getName()); }

GxTween* GxArmatureAnimation::getTween(const std::string& bone) {
  const auto found = mTweens.find(bone);
  return found == mTweens.end() ? nullptr : found->second;
}

void GxArmatureAnimation::updateTween(const std::string& bone, float seconds) {
  if (GxTween* tween = getTween(bone)) tween->update(seconds);
}

void GxArmatureAnimation::pause() {
  GxProcessBase::pause();
  for (const auto& [bone, tween] : mTweens) tween->pause();
}

void GxArmatureAnimation::resume() {
  GxProcessBase::resume();
  for (const auto& [bone, tween] : mTweens) tween->resume();
}

void GxArmatureAnimation::stop() {
  GxProcessBase::stop();
  for (const auto& [bone, tween] : mTweens) tween->stop();
}

void GxArmatureAnimation::remove() {
  resetClock();
  mTweens.clear();
  mData = nullptr;
  mMovement = nullptr;
  mMovementName.clear();
  mListener = nullptr;
}

void GxArmatureAnimation::updateHandler() {
  if (!mMovement || mCurrentPrecent < 1) return;
  if (mLoop >= 0) {
    mLoop += static_cast<int>(mCurrentPrecent);
    mCurrentPrecent = 0;
    report(BoneAniEventType::LoopComplete);
  } else if (mLoop == kEnteringLoop) {
    mLoop = 0;
    mCurrentPrecent = 0;
    mPhaseFrames = mTweenFrames;
    report(BoneAniEventType::Start);
  } else if (mLoop == kEnteringOnce && startSinglePass()) {
    report(BoneAniEventType::Start);
  } else {
    complete();
    report(BoneAniEventType::Complete);
  }
}

void GxArmatureAnimation::report(BoneAniEventType type) {
  const std::string movement = mMovementName;  // the listener may start another
  if (mListener) mListener->animationHandler(type, movement, {}, mMovement->loop);
}
