// The pet, the retinue and the cute pet of a role, and how they keep up with its mount.

#include "core/CoreSide.h"
#include "core/object/CutePetObjInScene.h"
#include "core/object/PetMonster.h"
#include "core/object/RetinueObjInScene.h"
#include "core/object/SceneManager.h"
#include "core/role/Role.h"

namespace {

/// Over the follower's own head: at its owner's side, it stays below the owner's name.
constexpr int kFollowerNameOffset = 8;

// Leaves the caller's pointer as it is, so the caller has to replace or clear it.
void dismiss(LivingObject* follower) {
  if (!follower) return;
  SceneManager::objLeaveScene(follower);
  follower->removeFromParent();
}

}  // namespace

// Done before the follower joins the scene, so that it enters with its owner and scene ID set and
// no longer marked as leaving.
void Role::adoptFollower(LivingObject& follower) {
  follower.setOwner(this);
  follower.setSceneID(getSceneID());
  follower.mIsLeavingScene = false;
}

void Role::setPet(PetMonster* pet) {
  mPet = pet;
  if (!pet) return;
  adoptFollower(*pet);
  pet->setIsBattlePet(true);
  pet->showNameOverHead(coreSide().getColorfromInI(pet->mQuality), kNameFontSize);
  pet->resetPetState();
  SceneManager::objJoinScene(pet);
  resetPetSpeed();
}

void Role::resetPetSpeed() {
  // The pet gains what the mount adds to the role: with a base speed of 200 and a role at 300, a
  // pet of 150 moves at 250.
  if (isMounted() && mPet) mPet->setSpeed(mPet->getOriginalSpeed() + getSpeed() - kBaseSpeed);
}

void Role::setRetinueBiologyInScene(Monster* retinue) {
  dismiss(mRetinue);
  mRetinue = retinue;
  if (!retinue) return;
  adoptFollower(*retinue);
  // Any other kind of monster still joins the scene, but without this name and state reset.
  if (auto* follower = dynamic_cast<RetinueObjInScene*>(retinue)) {
    follower->showObjName(kFollowerNameOffset, coreSide().getColorfromInI(follower->getNameColorIndex()),
                          kNameFontSize);
    follower->resetRetinueObjState();
  }
  SceneManager::objJoinScene(retinue);
}

void Role::setCutePetBiologyInScene(LivingObject* cutePet) {
  removeCutePetFromScene();
  mCutePet = cutePet;
  if (!cutePet) return;
  adoptFollower(*cutePet);
  if (auto* companion = dynamic_cast<CutePetObjInScene*>(cutePet)) {
    // Only the player's own companion talks.
    if (isMainRole()) companion->ShowBubbleContent();
    companion->reSetCutePetObjState();
  }
  SceneManager::objJoinScene(cutePet);
}

void Role::removeCutePetFromScene() {
  dismiss(mCutePet);
  mCutePet = nullptr;
}

void Role::killFollowers(LivingObject* killer) {
  if (mPet) mPet->death(killer);
  if (mRetinue) mRetinue->death(killer);
  if (mCutePet) mCutePet->death(killer);
}

void Role::setOrient(ObjOrientation orient) {
  LivingObject::setOrient(orient);
  // A retinue in the middle of a skill keeps its own facing; otherwise it turns with its owner.
  if (auto* retinue = dynamic_cast<RetinueObjInScene*>(mRetinue.get());
      retinue && retinue->getState() != ObjState::Skill) {
    retinue->setRetinueObjOrient(orient);
  }
}

void Role::setSpeedByMount(float speed) {
  setSpeed(speed);
  if (!mPet) return;
  const bool inTown = getSceneType() == SceneType::Town;
  // The mount's gain reaches the pet only in town; elsewhere it moves at its fighting speed,
  // whatever the role rides.
  mPet->setSpeed(inTown ? mPet->getOriginalSpeed() + speed - kBaseSpeed : mPet->getFightSpeed());
}

// At base speed the gain is zero, so in town the pet returns to its original speed.
void Role::resumeSpeedByMount() { setSpeedByMount(kBaseSpeed); }
