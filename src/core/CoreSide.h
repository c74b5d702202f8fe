#pragma once

#include "config/world/SceneType.h"
#include "engine/base/Geometry.h"

namespace engine {
class Action;
}
class GameObject;
class LivingObject;
struct CreateGameObjFunData;
struct SyncCutePetInfor;
struct SyncMonsterInfor;
struct SyncPetInfor;
struct SyncRetinueInfor;
struct SyncRoleInfor;
struct obj_Retinue_base_info;
struct obj_cutePet_base_info;
struct obj_pet_base_info;
struct obj_role;
struct obj_roleinfo;

/// All that the scene objects, the fights and the handlers of core ask of the running game above them: its scenes,
/// its clock, its creation queues and factories, its effects on the whole screen and its error tips. The game
/// installs its own as its library loads; until then, and without a game, a stand-in does nothing, knows of no scene
/// and builds nothing. Main thread only.
class CoreSide {
 public:
  virtual ~CoreSide() = default;

  /// For the game. `real` must outlive every call.
  static void install(CoreSide& real);

  /// Whether a game runs, with its main character.
  virtual bool isPlaying() = 0;
  /// The character being played, as the list of characters had it at the choice.
  virtual const obj_role& getRoleData() = 0;

  // The scene of the main character

  /// Unknown without a main character, or when its scene has no row.
  virtual SceneType getMainRoleSceneType() = 0;
  bool mainRoleIsInTown() { return getMainRoleSceneType() == SceneType::Town; }
  /// Finishes at once, or some frames later behind the loading screen.
  virtual void enterScene(int sceneId, engine::Point point) = 0;
  /// Ignores a scene that is no town.
  virtual void setLastTownId(int sceneId) = 0;
  virtual void nextArea() = 0;
  /// Whether nextArea() has run in this copy.
  virtual bool getIsAreaReached() = 0;
  /// Leaves the copy or the synchronised scene for the last town.
  virtual void copyBackToTown() = 0;
  virtual void newBieFightingEnd() = 0;
  /// Shows the scene's hidden portals whose opening value `value` meets.
  virtual void checkOpenPortal(int sceneId, int value) = 0;
  /// The object that the camera follows; null without one.
  virtual LivingObject* getCameraControlObj() = 0;
  /// The object goes at the start of the next frame, if its deletion mark is set.
  virtual void addMarkDeleteObj(GameObject* object) = 0;

  // Where the player sent the main character: an NPC, a portal, a quest's path (0 and false for none)

  virtual int getClickNPCid() = 0;
  virtual void setClickNPCid(int npcId) = 0;
  virtual int getClickPortalID() = 0;
  virtual void setClickPortalID(int portalId) = 0;
  virtual void setIsFindingPath(bool finding) = 0;

  // The creation queues and the factories that they call

  /// Objects of the scene being entered. A `perStep` below 1 takes the count of the settings.
  virtual void addPreCreateObjData(CreateGameObjFunData&& entry) = 0;
  virtual void createAllObjData() = 0;
  /// Other players or their companions, which come into view one at a time.
  virtual void addPreCreateCityObjData(CreateGameObjFunData&& entry) = 0;
  virtual void clearAllPreCreateCityObj() = 0;
  virtual void createSingleSynRole(const SyncRoleInfor& role) = 0;
  virtual void createSingleSynPet(const SyncPetInfor& pet) = 0;
  virtual void createSingleSynMonster(const SyncMonsterInfor& monster) = 0;
  virtual void createSingleSynRetiune(const SyncRetinueInfor& retinue) = 0;
  virtual void createSingleSynCutepet(const SyncCutePetInfor& cutePet) = 0;
  virtual void createSingleCityRole(const obj_roleinfo& role) = 0;
  virtual void createSingleCityPet(const obj_pet_base_info& pet) = 0;
  virtual void createSingleCityRetiune(const obj_Retinue_base_info& retinue) = 0;
  virtual void createSingleCityCutpet(const obj_cutePet_base_info& cutePet) = 0;

  // The whole screen

  virtual void playKOEffect() = 0;
  /// Called when a walk has ended.
  virtual void stopCutScene() = 0;
  virtual void clearNoOverlapActions() = 0;
  /// Runs `action` on the game's layer under `tag`; without a game the action is dropped.
  virtual void runAction(engine::Action* action, int tag) = 0;
  virtual void stopActionByTag(int tag) = 0;

  // The clock

  virtual void startPerSecTimer() = 0;
  virtual void stopPerSecTimer() = 0;
  virtual void startAnyTimer(float interval) = 0;
  virtual void stopAnyTimer() = 0;
  virtual void startRecordNetworkStuck(float delay) = 0;
  virtual void endRecordNetworkStuck() = 0;
  /// The seconds that the title timer has counted.
  virtual int getTitleTimeCount() = 0;
  virtual void stopTitleTimer() = 0;
  virtual void stopFreshKingsWarsMonster() = 0;

  /// Shows the tip for a server's error code; an unknown code shows nothing.
  virtual void showError(int code) = 0;
};

CoreSide& coreSide();
