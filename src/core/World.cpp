/*
 * Holds the static state that scene objects, fights and handlers share, with a few questions about
 * the window, the hero and his bag. The game fills the pointers in; what needs the layer above,
 * such as an error tip, goes through coreSide().
 */
#include "core/World.h"

#include "core/CoreSide.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kNarrowAspect = 1.5;
constexpr int kGridsForLoot = 5;
constexpr int kErrorBagFull = 17;

}  // namespace

MainRole* World::mMainRole = nullptr;
MapLayer* World::mMapLayer = nullptr;
ObjLayer* World::mObjLayer = nullptr;
SyncFightingMgr* World::mSyncFightingMgr = nullptr;
OtherRoleMgr* World::mOtherRoleMgr = nullptr;

// Weak handles, unlike the plain pointers above.
engine::Weak<Role> World::mFriendRole;
engine::Weak<LivingObject> World::mFriendPet;
engine::Weak<LivingObject> World::mFriendRetinueObj;
engine::Weak<LivingObject> World::mFriendCutepetObj;

bool World::mIsSwitchingScene = false;

std::time_t World::mUsedTime = 0;
std::time_t World::mNowTime = 0;

GameState World::mState = GameState::Playing;
bool World::mAutoBatIsOPen = false;
bool World::mAutoBatStateIsMark = false;
bool World::sIsReadyToNextArea = false;
bool World::mIsFirstNotifyPetProp = false;
int World::mPetAiType = 0;

float World::getWidth() { return engine::winSize().width; }

float World::getHeight() { return engine::winSize().height; }

// Exactly 1 up to an aspect of 1.5 and the aspect less 0.5 beyond, so the scale grows without a
// jump: 1920 by 1080 gives about 1.28.
float World::getAndroidScale() {
  const double aspect = getWidth() / getHeight();
  return aspect > kNarrowAspect ? static_cast<float>(aspect - 0.5) : 1;
}

// Expects the synchronised scene's manager to exist whenever there is a hero under the player's
// own control.
void World::startFighting() {
  if (mMainRole && mMainRole->getCtrlMode() == ObjCtrlMode::Own) mSyncFightingMgr->startFighting();
}

SceneType World::getMainRoleSceneType() { return mMainRole ? mMainRole->getSceneType() : SceneType::Unknown; }

// True with at least five free grids, not only for an empty bag; with four the tip shows and the
// answer is false. Needs a hero, as mMainRole is used unchecked.
bool World::roleBagIsEmpty() {
  if (mMainRole->mBackBag->EmptyGridAmount() >= kGridsForLoot) return true;
  showError(kErrorBagFull);
  return false;
}

void World::showError(int code) { coreSide().showError(code); }
