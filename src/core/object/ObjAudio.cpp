/*
 * Plays a creature's sounds and remembers a handle for each kind, so that a new sound can stop the
 * one before it. The ids say what may be played, the handles what was last started; both use 0 for
 * nothing. Attacks choose by combo step, hits and screams at random, and footsteps run until they
 * are stopped.
 */
#include "core/object/ObjAudio.h"

#include "config/RowStore.h"
#include "core/AudioManager.h"

namespace {

void stop(unsigned& playing) {
  if (playing != 0) AudioManager::stopEffect(playing);
  playing = 0;
}

unsigned playInPlaceOf(unsigned& playing, int id) {
  // Having no sound leaves the earlier one playing, and the 0 returned doesn't mean that this kind
  // is silent.
  if (id == 0) return 0;
  // Has to come before the handle is overwritten, or the old sound could no longer be stopped.
  stop(playing);
  playing = static_cast<unsigned>(AudioManager::playAudio(id));
  return playing;
}

}  // namespace

void ObjAudio::setObjAudios(std::vector<int> attackIds, std::vector<int> hitIds, std::vector<int> attackScreamIds,
                            std::vector<int> hitScreamIds, int walkId, int deadId, int koScreamId) {
  mAttackIds = std::move(attackIds);
  mHitIds = std::move(hitIds);
  mAttackScreamIds = std::move(attackScreamIds);
  mHitScreamIds = std::move(hitScreamIds);
  mWalkId = walkId;
  mDeadId = deadId;
  mKOScreamId = koScreamId;
}

void ObjAudio::playAttack(int step) {
  if (step >= 1) playInPlaceOf(mAttack, itemAt(mAttackIds, step - 1));
}

void ObjAudio::playWalk() {
  // The handle isn't cleared when the sound runs out by itself, so after a successful start only
  // stopWalk() lets the footsteps start again.
  if (mWalk == 0) playInPlaceOf(mWalk, mWalkId);
}

void ObjAudio::stopWalk() { stop(mWalk); }

unsigned ObjAudio::playDead() { return playInPlaceOf(mDead, mDeadId); }

unsigned ObjAudio::playKOScream() { return playInPlaceOf(mKOScream, mKOScreamId); }

void ObjAudio::playAttackHitted() { playInPlaceOf(mHit, getHittedAudioID()); }

void ObjAudio::playAttackScream() { playInPlaceOf(mAttackScream, getAttackScreamAudioID()); }

void ObjAudio::playHittedScream() { playInPlaceOf(mHitScream, getHittedScreamAudioID()); }

int ObjAudio::getHittedAudioID() const { return pickAtRandom(mHitIds); }

int ObjAudio::getAttackScreamAudioID() const { return pickAtRandom(mAttackScreamIds); }

int ObjAudio::getHittedScreamAudioID() const { return pickAtRandom(mHitScreamIds); }
