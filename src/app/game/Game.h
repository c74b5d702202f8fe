#pragma once

#include <ctime>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/Poster.h"
#include "config/Property.h"
#include "config/world/SceneType.h"
#include "core/CreateGameObjFunData.h"
#include "core/World.h"
#include "features/GameManagers.h"
#include "graph/Layer.h"

class GameObject;
class Graph;
class Joystick;
class LivingObject;
class MainRole;
class MapLayer;
class ObjLayer;
class Role;
class Scene;
struct SceneCfgDef;
class TaskDialog;
class TaskUI;
struct SyncCutePetInfor;
struct SyncMonsterInfor;
struct SyncPetInfor;
struct SyncRetinueInfor;
struct SyncRoleInfor;
struct obj_Retinue_base_info;
struct obj_cutePet_base_info;
struct obj_pet_base_info;
struct obj_roleinfo;

/// The layer that carries the world, and the controller of one stay in it: from the choice of a character to the
/// return to the login scene. Its static members, and those of World that it shares with core, are where everything
/// else meets; the rest is reached through `Game::current()`. Main thread only.
class Game : public Layer, public GameManagers, public World {
 public:
  using Point = engine::Point;
  using CreateGameObjFunData = ::CreateGameObjFunData;

  /// Null while no game exists.
  static Game* current() { return sCurrent; }

  Game();
  ~Game() override;
  bool init() override;

  /// Builds the managers, the layers and the main character (from GameMgr::mRoleData) into `scene`, and returns it.
  engine::Node* createContent(engine::Node* scene);
  /// Stops all timers, on the way back to the login scene.
  void clearGameData();

  // What everything shares. The pointers are null while no game exists.

  static inline engine::Layer* mForegroundLayer = nullptr;
  static inline engine::Layer* mBackgroundLayer = nullptr;
  static inline engine::Layer* mMiddlegroundLayer = nullptr;
  static inline const SceneCfgDef* mCurSceneData = nullptr;

  static inline engine::Weak<engine::Node> mDeathBackgroud;  ///< removed when slow motion ends

  static inline Point mView;                          ///< the offset of this layer: world = screen - view
  static inline bool mIsStartLogingSchedule = false;  ///< and its queue is still being worked

  ZORQ_PROPERTY(int, MsgType)  // which request for another player's details is under way
  ZORQ_PROPERTY(int, DailyQuestRefreshTimes)
  ZORQ_PROPERTY(int, ClickNPCid)
  ZORQ_PROPERTY(int, ClickPortalID)
  ZORQ_PROPERTY(bool, IsFindingPath)
  ZORQ_PROPERTY(bool, IsFirstInDungeon)  // the dungeon has still to show its count-down
  ZORQ_PROPERTY(bool, IsFirstInVientianeTower)
  ZORQ_PROPERTY(bool, IsPassiveskill)  // the skill screen opens on its passive page
  ZORQ_PROPERTY(int, TitleTimeCount)
  ZORQ_PROPERTY(bool, IsOpenTitleTimer)
  ZORQ_PROPERTY(int, FashTimerCount)
  ZORQ_PROPERTY(int, TwistEggServerTimer)
  ZORQ_PROPERTY(int, TimerCount)  // seconds since the last message to the world
  ZORQ_PROPERTY(int, MainRoleLastSceneID)
  ZORQ_PROPERTY(bool, KingsWarsScheduleExist)
  ZORQ_PROPERTY(bool, IsAreaReached)  // nextArea() has run at least once

  int getLastTownId() const { return mLastTownId; }
  /// Ignores a scene that is no town.
  void setLastTownId(int sceneId);

  /// That of the HUD on screen, or null.
  Joystick* getJoystick() const { return mJoystick; }
  void setJoystick(Joystick* joystick);

  static bool copyCanAutoBattle(int sceneId);

  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchEnded(const engine::Touch& touch) override;

  // The frame (GameFrame.cpp)

  void update(float dt) override;
  /// The object goes at the start of the next frame, if its deletion mark is set.
  void addMarkDeleteObj(GameObject* object);
  void deleteMarkedObjs();
  /// For a node that must leave the scene from inside one of its own callbacks.
  void addPreDeleteObj(Graph* node);
  void deletePreDeleteObj();

  // Entering a scene (GameSceneEntry.cpp)

  /// Finishes at once, or some frames later behind the loading screen.
  void enterScene(int sceneId, Point point);
  void completeLoadingBySchedule();
  /// Loads the figures that the features name for their screens now, and lets go of the others. In town.
  void holdTownFigures();
  void realyEnterScene();
  void leaveScene(Scene* scene);
  void enterCopyPreloadingXml();
  static void synPvpRoleFashionChange();

  // Areas, and the end of a copy (GameCopies.cpp)

  void nextArea();
  static void passLevel();
  static void newBieFightingEnd();
  void copyBackToTown();
  /// Shows the scene's hidden portals whose opening value `value` meets.
  static void checkOpenPortal(int sceneId, int value);
  /// Called when a walk has ended.
  static void stopCutScene();
  static void clearNoOverlapActions();

  // The camera (GameView.cpp)

  static Point screenToWorldPos(Point point) { return point - mView; }
  LivingObject* getCameraControlObj() const;
  /// Where the camera's object last stood alive.
  Point getCameraControlObjPoint();
  void bornView();
  void updateView(float dt);
  void updateBreakingOutCopy(float dt);
  void updateSiegeModeCopyView(float dt);
  void updateObjOrder();
  /// Runs the game at `scale` times its speed for `duration` real seconds.
  void slowDown(float duration, float scale);
  void slowDownEnd();
  void playKOEffect();

  // Timers that the features start and stop, and the link check (GameTimers.cpp)

  void startPerSecTimer();
  void stopPerSecTimer();
  void startAnyTimer(float interval);
  void stopAnyTimer();
  void startRecordNetworkStuck(float delay);
  void endRecordNetworkStuck();
  void startTitleTimer();
  void stopTitleTimer();
  void startFashionSchedule();
  void startTwistEggSchedule(int serverTime);
  void startRetinueSchedule(int coolDown);
  void startFreshKingsWarsMonster();
  void stopFreshKingsWarsMonster();
  void startReqKingsWarResultSchedule();
  /// Starts the cool-down of the world chat.
  void startWaitingSchedule();
  bool roleCanSendWorldMessage() const;
  void updateLinkStateReq();
  void updateLinkStateRespond();
  /// The server has answered the link check.
  void linkStateAnswered() { mAwaitingLinkAnswer = false; }
  /// Lets go of the request locks whose answers are overdue, and tells the player that none came.
  void updateRequestLocks();

  // The creation queues (GameQueues.cpp)

  /// Queues objects of the scene being entered. A `perStep` below 1 takes the count of the settings.
  void addPreCreateObjData(CreateGameObjFunData entry);
  void createSingleObjData();
  void createAllObjData();
  /// The steps that the scene's queue will take.
  int getPreCreateObjsCount() const;
  /// That count as it was when the entry began.
  int getCreationSteps() const { return mCreationSteps; }
  /// Queues other players or their companions, which come into view one at a time.
  void addPreCreateCityObjData(CreateGameObjFunData entry);
  void createSingleCityObjData();
  void clearAllPreCreateCityObj();

  // The factories that the queues call (GameFactories.cpp). A missing table row is a fault, and builds nothing.

  static void createSingleBG(const MapObject& object);
  static void createSingleMG(const MapObject& object);
  static void createSingleMonster(const MapObject& object);
  static void createSingleNPC(const MapObject& object);
  static void createSinglePortal(const MapObject& object);
  static void createSingleEnemy(const MapObject& object);
  static void createSinglePartner(const MapObject& object);
  static void createSingleDungeonParner(const MapObject& object);
  static void createSingleWorldBoss(const MapObject& object);
  static void createSingleStatue(const MapObject& object);
  static void createSinglePetArenaPet(const MapObject& object);
  static void createSingleFamous(const MapObject& object);
  static void createSinglePetEliteCopy(const MapObject& object);
  static void createSingleTortureMonster(const MapObject& object);
  static void createSingleTortureRole(const MapObject& object);
  static void createSingleMortarArmy(const MapObject& object);
  static void createSingleObstruction(const MapObject& object);
  static void createSingleSynRole(const SyncRoleInfor& role);
  static void createSingleSynPet(const SyncPetInfor& pet);
  static void createSingleSynMonster(const SyncMonsterInfor& monster);
  static void createSingleSynRetiune(const SyncRetinueInfor& retinue);
  static void createSingleSynCutepet(const SyncCutePetInfor& cutePet);
  static void createSingleCityRole(const obj_roleinfo& role);
  static void createSingleCityPet(const obj_pet_base_info& pet);
  static void createSingleCityRetiune(const obj_Retinue_base_info& retinue);
  static void createSingleCityCutpet(const obj_cutePet_base_info& cutePet);

 public:
  /// The window has another shape: what a player has open closes, and the town's HUD and the quest panels are made
  /// again at the new size, as at launch.
  void relayout();

 private:
  void createMainRole();
  /// Closes the screens and the HUD and makes the quest panels again; the next townMode or battleMode opens a HUD.
  void rebuildUI();
  void startNewbieFight();
  void releaseShared();
  void abandonEntry();
  void finishLoading();
  void startScene(SceneType type);
  void followCamera(float dt, float left, float right);

  void perSecTimer();
  void anyTimerRun(float dt);
  void recordNetworkStuckTimeUp();
  void titleTimer();
  void freshfashionUsingTimer();
  void updateTwistEggTimer();
  void updateRetinueTimer();
  void freshFreshKingsWardMonsterSchedule(float dt);
  void refreshReqKingsWarResult();
  void refreshWaitingTimer();

  static inline Game* sCurrent = nullptr;

  engine::Handle<MainRole> mKeptMainRole;  // it has no parent between scenes, nor in those that only pets fight
  engine::Weak<Joystick> mJoystick;
  int mLastTownId = 0;
  Point mCameraPoint;

  Point mEntryPoint;
  bool mNoLoadingScreen = false;
  int mCreationSteps = 0;
  std::vector<std::string> mPreloadedSkeletons;
  /// The figures that the features name for their screens, by resource, loaded in town and kept while named.
  std::map<int, engine::Handle<Graph>> mTownFigures;

  std::deque<CreateGameObjFunData> mSceneQueue;
  std::deque<CreateGameObjFunData> mTownQueue;
  std::vector<engine::Handle<GameObject>> mMarkedObjects;
  std::vector<engine::Weak<Graph>> mPreDeleteNodes;

  std::time_t mLinkCheckedAt = 0;
  std::time_t mLinkAskedAt = 0;
  bool mAwaitingLinkAnswer = false;
};
