#include "core/World.h"

#include "core/role/Role.h"

MainRole* World::mMainRole = nullptr;
MapLayer* World::mMapLayer = nullptr;
ObjLayer* World::mObjLayer = nullptr;
SyncFightingMgr* World::mSyncFightingMgr = nullptr;

engine::Weak<Role> World::mFriendRole;
engine::Weak<LivingObject> World::mFriendPet;
engine::Weak<LivingObject> World::mFriendRetinueObj;
engine::Weak<LivingObject> World::mFriendCutepetObj;

bool World::mIsSwitchingScene = false;

GameState World::mState = GameState::Playing;
bool World::mAutoBatIsOPen = false;
bool World::mAutoBatStateIsMark = false;
bool World::sIsReadyToNextArea = false;
bool World::mIsFirstNotifyPetProp = false;
int World::mPetAiType = 0;
