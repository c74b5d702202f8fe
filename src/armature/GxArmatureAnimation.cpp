/*
 * Steps one clock for a whole armature and tells its bones where the movement stands. playTo()
 * sorts the bones: those whose key frames keep the movement's time follow this clock, the rest run
 * their own tweens. In each frame advance() steps the clock, updateHandler() turns it into mTime,
 * and an event waits in mHeldEvent until releaseEvents(). A bone leaves the shared clock through
 * detach(), which has to run before that clock is restarted, rescaled or reset.
 */
#include "armature/GxArmatureAnimation.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "armature/GxBone.h"

using engine::kPi;

// remove() drops the listener too, so a listener has to be set after the data.
void GxArmatureAnimation::setData(GxArmatureAniData* data) {
  remove();
  mData = data;
}

void GxArmatureAnimation::playTo(const std::string& movement, int durationTo, int durationTween, bool /*loop*/,
                                 int tweenEasing) {
  if (!isContainAnimation(movement)) return;
  GxBoneAniData* played = mData->getAnimation(movement);
  // A negative duration means the movement's own, but for the easing only kOwnEasing does, so -1
  // passes through as given.
  if (durationTo < 0) durationTo = played->durationTo;
  if (durationTween < 0) durationTween = played->durationTween;
  if (tweenEasing == kOwnEasing) tweenEasing = static_cast<int>(played->tweenEasing);

  // The bones that leave the clock take it as it stands, before it starts again: a bone that the movement does not
  // play goes on with what it played.
  const auto listOf = [played](const std::string& bone) -> const GxFrameNodeList* {
    const auto list = played->bones.find(bone);
    // A bone with an empty list counts as one that the movement does not play.
    return list != played->bones.end() && list->second.getLength() > 0 ? &list->second : nullptr;
  };
  // Set before the loop below, because keepsTime() compares each list with mMovement.
  mMovement = played;
  mMovementName = movement;
  for (const auto& [name, bone] : mTweens) {
    const GxFrameNodeList* list = listOf(name);
    if (!list || !keepsTime(*list, bone->mTween, durationTween)) detach(*bone);
  }

  startTransition(durationTo, tweenEasing);
  mNoScaleListFrames = mMovement->duration;
  if (mNoScaleListFrames == 1) {
    mLoop = kSingleFrame;
  } else {
    mLoop = mMovement->loop ? kEnteringLoop : kEnteringOnce;
    // A single pass ends on its last frame: with a duration of 10 it runs 9 frames, from 0 to 9. A
    // loop keeps all 10.
    if (!mMovement->loop) --mNoScaleListFrames;
    mTweenFrames = durationTween;
  }

  for (const auto& [name, bone] : mTweens) {
    GxTween& tween = bone->mTween;
    const GxFrameNodeList* list = listOf(name);
    if (!list) {
      tween.setActive(false);
    } else if (keepsTime(*list, tween, durationTween)) {
      bone->catchUp();  // the blend starts from the pose as last drawn, which only the record holds
      tween.follow(*list, bone->pose(), bone->keys());
    } else {
      tween.playTo(*list, durationTo, durationTween, mMovement->loop, tweenEasing);
    }
  }
}

// The blend must come out the same after the list's scale, with the fraction cut: 10 frames at
// 1.05 give 10 and pass, at 1.2 they give 12 and fail. A delay rules a bone out only in a looping
// movement.
bool GxArmatureAnimation::keepsTime(const GxFrameNodeList& list, const GxTween& tween, int durationTween) const {
  const GxBoneAniData& movement = *mMovement;
  return movement.duration != 1 && list.getLength() > 1 && list.totalFrames != 0 &&
         list.totalFrames == movement.duration && list.totalFrames <= std::numeric_limits<std::int16_t>::max() &&
         static_cast<int>(static_cast<float>(durationTween) * list.scale) == durationTween &&
         (!movement.loop || list.delay == 0) && !tween.mHandedOut &&
         tween.getAnimationInternal() == getAnimationInternal() && tween.getScale() == getScale();
}

// Does nothing for a bone that has its own clock, so callers can pass each bone unchecked.
// catchUp() comes first, because the progress and segment copied below are read from the pose
// record. Once the flag is cleared, forOwnClocks() reaches the tween.
void GxArmatureAnimation::detach(GxBone& bone) {
  GxBonePose& pose = bone.pose();
  if (!(pose.flags & GxBonePose::kFollows)) return;
  bone.catchUp();
  GxTween& tween = bone.mTween;
  tween.takeClock(*this);
  tween.mCurrentPrecent = pose.progress;
  tween.mSegmentEnd = pose.segmentEnd;
  tween.mSegmentFrames = pose.segmentFrames;
  tween.mSegmentIndex = bone.keys().key;
  pose.step = &tween.mNode.getStep();
  tween.mKeys.reset();
  bone.keys().keys = nullptr;
  pose.flags &= ~GxBonePose::kFollows;
}

bool GxArmatureAnimation::isContainAnimation(const std::string& movement) const {
  return mData && mData->getAnimation(movement);
}

int GxArmatureAnimation::getAnimationDurationTween(const std::string& movement) const {
  return isContainAnimation(movement) ? mData->getAnimation(movement)->durationTween : 0;
}

void GxArmatureAnimation::setAnimationLoop(bool loop) {
  // Written into the movement's data. mLoop was settled in playTo(), so the running pass is
  // unaffected, though report() passes the new value on at once.
  if (mMovement) mMovement->loop = loop;
}

GxTween& GxArmatureAnimation::attach(GxBone& bone) {
  mTweens.try_emplace(bone.getName(), &bone);
  bone.mPlayer = this;
  return bone.mTween;
}

GxTween& GxArmatureAnimation::addTween(GxBone& bone) {
  attach(bone);
  // Asks through getTween() and not for the field, so the tween counts as handed out and
  // keepsTime() refuses the bone from then on.
  return bone.getTween();
}

// The map holds plain pointers, so this has to run while the bone still exists.
void GxArmatureAnimation::removeTween(const GxBone& bone) {
  const auto found = mTweens.find(bone.getName());
  if (found == mTweens.end()) return;
  detach(*found->second);
  found->second->mPlayer = nullptr;
  mTweens.erase(found);
}

GxTween* GxArmatureAnimation::getTween(const std::string& bone) {
  const auto found = mTweens.find(bone);
  return found == mTweens.end() ? nullptr : &found->second->getTween();
}

// The lookup hands the tween out, so even a single call takes the bone off the shared clock.
void GxArmatureAnimation::updateTween(const std::string& bone, float seconds) {
  if (GxTween* tween = getTween(bone)) tween->update(seconds);
}

void GxArmatureAnimation::setScale(float scale) {
  // The bones keep their own speed, so those that share the clock take one of their own first, at the speed that it
  // had.
  if (scale != getScale()) {
    // Until a tween's speed equals the player's again, keepsTime() keeps its bone on its own clock
    // in later movements too.
    for (const auto& [name, bone] : mTweens) detach(*bone);
  }
  GxProcessBase::setScale(scale);
}

void GxArmatureAnimation::pause() {
  GxProcessBase::pause();
  forOwnClocks(&GxProcessBase::pause);
}

void GxArmatureAnimation::resume() {
  GxProcessBase::resume();
  forOwnClocks(&GxProcessBase::resume);
}

void GxArmatureAnimation::stop() {
  GxProcessBase::stop();
  forOwnClocks(&GxProcessBase::stop);
}

// Bones that follow are skipped: they stand or run with this clock, and detach() gives their
// tweens its state when they leave.
void GxArmatureAnimation::forOwnClocks(void (GxProcessBase::*change)()) {
  for (const auto& [name, bone] : mTweens) {
    if (!(bone->pose().flags & GxBonePose::kFollows)) (bone->mTween.*change)();
  }
}

void GxArmatureAnimation::remove() {
  for (const auto& [name, bone] : mTweens) {
    detach(*bone);
    bone->mPlayer = nullptr;
  }
  resetClock();
  mTweens.clear();
  mData = nullptr;
  mMovement = nullptr;
  mMovementName.clear();
  mListener = nullptr;
  // An event held over would reach report() with no movement to read.
  mHeldEvent.reset();
}

const GxArmatureAnimation::Time& GxArmatureAnimation::advance(float seconds) {
  // Only updateHandler() sets this again, so a step that does not reach it leaves the poses as
  // they are.
  mTime.stepped = false;
  mHoldingEvents = true;
  update(seconds);
  mHoldingEvents = false;
  return mTime;
}

void GxArmatureAnimation::releaseEvents() {
  // The slot is emptied before the listener is called, and no member is touched afterwards, since
  // the listener may remove the armature.
  if (const std::optional<BoneAniEventType> event = std::exchange(mHeldEvent, std::nullopt)) report(*event);
}

void GxArmatureAnimation::updateHandler() {
  // What a bone's own tween would make of the step, beside what the movement tells.
  float progress = mCurrentPrecent;
  std::optional<BoneAniEventType> event;
  if (mMovement && mCurrentPrecent >= 1) {
    if (mLoop >= 0) {
      // mLoop counts the finished passes: a step to 2.3 adds 2 but raises one event.
      mLoop += static_cast<int>(mCurrentPrecent);
      mCurrentPrecent = 0;
      progress = 0;
      event = BoneAniEventType::LoopComplete;
    } else if (mLoop == kEnteringLoop) {
      // The frames of the blend beyond its end count towards the first pass.
      const float elapsed = mCurrentPrecent * static_cast<float>(mPhaseFrames);
      mLoop = 0;
      mCurrentPrecent = 0;
      mPhaseFrames = mTweenFrames;
      progress = mTweenFrames > 0 ? elapsed / static_cast<float>(mTweenFrames) : 0;
      event = BoneAniEventType::Start;
    } else if (mLoop == kEnteringOnce && startSinglePass()) {
      progress = mCurrentPrecent;
      event = BoneAniEventType::Start;
    } else {
      // Reached at the end of a single frame's blend, at the end of a single pass, and when
      // startSinglePass() declines.
      complete();
      progress = 1;
      event = BoneAniEventType::Complete;
    }
  }
  mTime.stepped = true;
  mTime.inPass = mLoop >= kPlayingOnce;
  if (mTime.inPass) {
    mTime.progress = progress;
    mTime.frame = insidePass(mMovement ? mMovement->duration : 0, static_cast<float>(mNoScaleListFrames) * progress);
  } else {
    // The blend eases out along a quarter sine: halfway gives about 0.71. From 1 on the value is
    // kept, as the sine would fall again.
    mTime.progress = progress < 1 ? std::sin(progress * kPi / 2) : progress;
  }
  // mTime is complete by here, so a listener called directly can start another movement without
  // this step overwriting its state.
  if (!event) return;
  if (mHoldingEvents) {
    mHeldEvent = event;
  } else {
    report(*event);
  }
}

void GxArmatureAnimation::report(BoneAniEventType type) {
  const std::string movement = mMovementName;  // the listener may start another
  if (mListener) mListener->animationHandler(type, movement, {}, mMovement->loop);
}
