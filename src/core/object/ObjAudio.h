#pragma once

#include <vector>

/// The sounds of one creature, as ids of the audio table; 0 is none. A new sound cuts off the last one of its kind.
class ObjAudio {
 public:
  void setObjAudios(std::vector<int> attackIds, std::vector<int> hitIds, std::vector<int> attackScreamIds,
                    std::vector<int> hitScreamIds, int walkId, int deadId, int koScreamId);

  /// `step` is that of the combo, from 1.
  void playAttack(int step);
  /// Leaves the footsteps alone when they are playing.
  void playWalk();
  void stopWalk();
  /// These two give the handle of the sound, or 0.
  unsigned playDead();
  unsigned playKOScream();
  void playAttackHitted();
  void playAttackScream();
  void playHittedScream();

  /// One of the list at random, or 0.
  int getHittedAudioID() const;
  int getAttackScreamAudioID() const;
  int getHittedScreamAudioID() const;

 private:
  std::vector<int> mAttackIds;
  std::vector<int> mHitIds;
  std::vector<int> mAttackScreamIds;
  std::vector<int> mHitScreamIds;
  int mWalkId = 0;
  int mDeadId = 0;
  int mKOScreamId = 0;

  // What is playing; 0 is nothing.
  unsigned mAttack = 0;
  unsigned mHit = 0;
  unsigned mAttackScream = 0;
  unsigned mHitScream = 0;
  unsigned mWalk = 0;
  unsigned mDead = 0;
  unsigned mKOScream = 0;
};
