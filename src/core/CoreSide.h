#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/world/SceneType.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine
class GameObject;
class Graph;
class Joystick;
class LivingObject;
class PetSkillPanel;
class SkillBar;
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

/// All that the scene objects, the fights, the handlers of core and the shared screens ask of the running game above
/// them: its scenes, its clock, its creation queues and factories, its effects on the whole screen and its error tips.
/// The game installs its own as its library loads; until then, and without a game, a stand-in does nothing, knows of
/// no scene and builds nothing. Main thread only.
class CoreSide {
 public:
  virtual ~CoreSide() = default;

  /// For the game. `real` must outlive every call.
  static void install(CoreSide& real);

  /// Whether a game runs, with its main character.
  virtual bool isPlaying() = 0;
  /// The character being played, as the list of characters had it at the choice.
  virtual const obj_role& getRoleData() = 0;
  /// Whether that character was just created and has not been chosen yet.
  virtual bool isNewbie() = 0;
  /// The scene that holds the game's layer; null without one.
  virtual engine::Node* gameScene() = 0;
  /// Makes `joystick`, that of the HUD on screen, the one that the game knows; null for none.
  virtual void setJoystick(Joystick* joystick) = 0;
  virtual Joystick* getJoystick() = 0;
  /// The character's name at the choice follows a rename.
  virtual void setRoleName(const std::string& name) = 0;
  /// How many characters the account has, as the list of characters will show them; 0 until the server says.
  virtual void setRoleSize(int count) = 0;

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
  /// The copy is won: its award is asked for, or shown at once offline.
  virtual void passLevel() = 0;
  /// Shows the scene's hidden portals whose opening value `value` meets.
  virtual void checkOpenPortal(int sceneId, int value) = 0;
  /// The object that the camera follows; null without one.
  virtual LivingObject* getCameraControlObj() = 0;
  /// The object goes at the start of the next frame, if its deletion mark is set.
  virtual void addMarkDeleteObj(GameObject* object) = 0;
  /// For a node that must leave the scene from inside one of its own callbacks.
  virtual void addPreDeleteObj(Graph* node) = 0;

  // Where the player sent the main character: an NPC, a portal, a quest's path (0 and false for none)

  virtual int getClickNPCid() = 0;
  virtual void setClickNPCid(int npcId) = 0;
  virtual int getClickPortalID() = 0;
  virtual void setClickPortalID(int portalId) = 0;
  virtual bool getIsFindingPath() = 0;
  virtual void setIsFindingPath(bool finding) = 0;

  // What the screens keep in the game between their visits

  /// The dungeon and the tower have still to show their count-downs.
  virtual bool getIsFirstInDungeon() = 0;
  virtual void setIsFirstInDungeon(bool first) = 0;
  virtual bool getIsFirstInVientianeTower() = 0;
  virtual void setIsFirstInVientianeTower(bool first) = 0;
  /// The skill screen opens on its passive page.
  virtual bool getIsPassiveskill() = 0;
  virtual void setIsPassiveskill(bool passive) = 0;
  virtual int getDailyQuestRefreshTimes() = 0;
  virtual void setDailyQuestRefreshTimes(int times) = 0;
  /// Which request for another player's details is under way.
  virtual void setMsgType(int type) = 0;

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
  /// Slow motion: the scene runs at `scale` for `duration` seconds.
  virtual void slowDown(float duration, float scale) = 0;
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
  /// Sets the twist eggs' clock to the server's time, and starts it counting seconds (hooks/FunEvents.h).
  virtual void startTwistEggSchedule(int serverTime) = 0;
  virtual int getTwistEggServerTimer() = 0;
  virtual bool getIsOpenTitleTimer() = 0;
  virtual void startTitleTimer() = 0;
  virtual void stopTitleTimer() = 0;
  /// The seconds that the clock of the timed fashions has counted.
  virtual int getFashTimerCount() = 0;
  virtual void startFashionSchedule() = 0;
  virtual void startRetinueSchedule(int coolDown) = 0;
  /// Starts the cool-down of the world chat.
  virtual void startWaitingSchedule() = 0;
  virtual bool roleCanSendWorldMessage() = 0;
  /// Seconds since the last message to the world.
  virtual int getTimerCount() = 0;
  /// The kings' war's waves of monsters come on the clock, until stopped; the clock runs once at a time.
  virtual void startFreshKingsWarsMonster() = 0;
  virtual void stopFreshKingsWarsMonster() = 0;
  virtual bool getKingsWarsScheduleExist() = 0;
  /// Asks for the kings' war's result a moment later, once the level's end has been shown.
  virtual void startReqKingsWarResultSchedule() = 0;

  // The screens, by the names under which they are declared, and the tips

  virtual bool isOpen(std::string_view screen) = 0;
  /// Null while it is not open.
  virtual engine::Node* find(std::string_view screen) = 0;
  /// Does nothing while it is not open.
  virtual void closeScreen(std::string_view screen) = 0;
  virtual void closeCommonDialog() = 0;
  virtual void showChannelSelect() = 0;

  /// A red tip (a green one on success) at `point`, or at the centre of the screen for (0, 0).
  virtual void showPromptTips(const std::string& text, bool isSuccess, engine::Point point) = 0;
  /// Lines that rise one after the other, `delay` seconds apart; only over the town HUD.
  virtual void showPromptTips(const std::vector<std::string>& lines, float delay) = 0;
  /// The same, as lines of the town even while a screen covers it (UIMgr::showTownLines).
  virtual void showTownLines(const std::vector<std::string>& lines, float delay) = 0;
  /// Lines of their own colours, together at `point`.
  virtual void showSomeColorSuccessPromptTips(const std::vector<std::string>& lines,
                                              const std::vector<engine::Color>& colors, engine::Point point) = 0;
  /// Tells the pet's screen that the outcome of absorbing has been shown, so that it shows no tip of its own.
  virtual void setPetAbsorbDone() = 0;
  /// The colour of the names of items and pets of a quality.
  virtual engine::Color getColorfromInI(int quality) = 0;
  /// Shows the tip for a server's error code, a plain one for a code that means nothing outside its answer; no
  /// energy opens the dialog that buys it.
  virtual void showError(int code) = 0;

  // The battle HUD's cues and buttons

  /// The hero's skill bar; null without a battle HUD, and in the scenes that only pets fight.
  virtual SkillBar* getSkillBar() = 0;
  /// The panel of one of the hero's pets in the pet elite copy; null elsewhere.
  virtual PetSkillPanel* getPetSkillPanel(int petId) = 0;

  /// The arrow that sends the hero on; the joystick is idle while it shows.
  virtual void showGoGo() = 0;
  virtual void stopGoGo() = 0;
  /// The auto battle's mark.
  virtual void showFightState(bool show) = 0;
};

CoreSide& coreSide();
