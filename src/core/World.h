#pragma once

#include <ctime>

#include "config/world/SceneType.h"
#include "core/GameState.h"
#include "engine/base/Ref.h"

class LivingObject;
class MainRole;
class MapLayer;
class ObjLayer;
class OtherRoleMgr;
class Role;
class SyncFightingMgr;

/// What the scene objects, the fights and the handlers share with the game above them of one stay in the world: the
/// hero, the map and object layers, the partner of the scene, the synchronised scene's manager and where the fight
/// stands. The game sets these as it goes; `Game` derives from this, so that app names them as `Game::mMainRole` and
/// the layers between as `World::mMainRole`. The pointers are null while no game exists. Main thread only.
class World {
 public:
  static MainRole* mMainRole;
  static MapLayer* mMapLayer;
  static ObjLayer* mObjLayer;
  static SyncFightingMgr* mSyncFightingMgr;
  /// The other players of the town and its lines.
  static OtherRoleMgr* mOtherRoleMgr;

  /// The partner or opponent of this scene, and its companions.
  static engine::Weak<Role> mFriendRole;
  static engine::Weak<LivingObject> mFriendPet;
  static engine::Weak<LivingObject> mFriendRetinueObj;
  static engine::Weak<LivingObject> mFriendCutepetObj;

  static bool mIsSwitchingScene;  ///< an entry waits for its objects; so do received messages

  static std::time_t mUsedTime;  ///< when the copy began
  static std::time_t mNowTime;   ///< when it ended

  // The window

  static float getWidth();
  static float getHeight();
  /// By how much the joystick grows on a wide screen.
  static float getAndroidScale();

  /// Tells the synchronised scene that the hero fights, if it is the player's own.
  static void startFighting();

  static bool mainRoleIsInTown() { return getMainRoleSceneType() == SceneType::Town; }
  /// Unknown without a main character, or when its scene has no row.
  static SceneType getMainRoleSceneType();
  /// Whether the bag has room for the loot of a copy. Tells the player when it has not.
  static bool roleBagIsEmpty();
  /// Shows the tip for a server's error code, a plain one for a code that means nothing outside its answer; no
  /// energy opens the dialog that buys it. Without a game nothing shows.
  static void showError(int code);

  static GameState getState() { return mState; }
  static void setState(GameState state) { mState = state; }
  static void chgState(GameState state) { mState = state; }
  static bool getAutoBatIsOPen() { return mAutoBatIsOPen; }
  static void setAutoBatIsOPen(bool open) { mAutoBatIsOPen = open; }
  /// The player's choice of auto battle, which lasts from copy to copy.
  static bool getAutoBatStateIsMark() { return mAutoBatStateIsMark; }
  static void setAutoBatStateIsMark(bool marked) { mAutoBatStateIsMark = marked; }
  static bool getIsReadyToNextArea() { return sIsReadyToNextArea; }
  static void setIsReadyToNextArea(bool ready) { sIsReadyToNextArea = ready; }
  static void readyToNextArea() { sIsReadyToNextArea = true; }
  static bool getIsFirstNotifyPetProp() { return mIsFirstNotifyPetProp; }
  static void setIsFirstNotifyPetProp(bool first) { mIsFirstNotifyPetProp = first; }
  static int getPetAiType() { return mPetAiType; }
  static void setPetAiType(int type) { mPetAiType = type; }

 protected:
  static GameState mState;
  static bool mAutoBatIsOPen;
  static bool mAutoBatStateIsMark;
  static bool sIsReadyToNextArea;
  static bool mIsFirstNotifyPetProp;
  static int mPetAiType;
};
