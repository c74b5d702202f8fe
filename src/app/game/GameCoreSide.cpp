// What core and the shared screens ask of the game: the game's CoreSide, installed as the game's library loads. Without
// a game layer the calls that need one do nothing.

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "core/sync/SyncDescriptions.h"
#include "engine/scene/Scene.h"
#include "features/pet/Pet.h"
#include "protocol/ErrorCode.h"
#include "protocol/records/Role.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/PetEliteSkillMgr.h"
#include "uilogic/hud/battle/SpecialSkill.h"

namespace {

// A call goes through Game::current() when it needs the running layer, to Game's static functions
// when it does not, or to the managers and screens that stand apart from the layer. The class
// keeps no state of its own, so one instance can serve one layer after another. Getters that need
// a layer answer null, false or 0 without one.
class RealGame : public CoreSide {
 public:
  // A layer alone is not enough: callers that go on to use the main role need that pointer set
  // too.
  bool isPlaying() override { return Game::current() && Game::mMainRole; }
  // A reference into the shared record, so a name set by setRoleName() shows through one that was
  // taken earlier.
  const obj_role& getRoleData() override { return GameMgr::mRoleData; }
  bool isNewbie() override { return GameMgr::mIsNewbie; }
  // GameMgr keeps the ownership; the plain pointer is for use, not for deleting.
  engine::Node* gameScene() override { return GameMgr::mGameScene.get(); }
  void setJoystick(Joystick* joystick) override {
    if (Game* game = Game::current()) game->setJoystick(joystick);
  }
  Joystick* getJoystick() override { return Game::current() ? Game::current()->getJoystick() : nullptr; }
  // Written to GameMgr's record, so it takes effect without a layer, unlike the setters that
  // forward to one.
  void setRoleName(const std::string& name) override { GameMgr::mRoleData.name = name; }
  void setRoleSize(int count) override { GameMgr::mRoleSize = count; }

  SceneType getMainRoleSceneType() override { return Game::getMainRoleSceneType(); }
  void enterScene(int sceneId, engine::Point point) override {
    if (Game* game = Game::current()) game->enterScene(sceneId, point);
  }
  void setLastTownId(int sceneId) override {
    if (Game* game = Game::current()) game->setLastTownId(sceneId);
  }
  // May be called again while enemies are left: Game::nextArea() then sets its area-reached flag
  // and returns.
  void nextArea() override {
    if (Game* game = Game::current()) game->nextArea();
  }
  bool getIsAreaReached() override { return Game::current() && Game::current()->getIsAreaReached(); }
  void copyBackToTown() override {
    if (Game* game = Game::current()) game->copyBackToTown();
  }
  // Static, hence no test for a layer, yet it works on the main role, which must exist by then;
  // the same holds for passLevel() below.
  void newBieFightingEnd() override { Game::newBieFightingEnd(); }
  void passLevel() override { Game::passLevel(); }
  // Needs no main role: a scene id for which SceneManager gives no scene ends the call at once.
  void checkOpenPortal(int sceneId, int value) override { Game::checkOpenPortal(sceneId, value); }
  LivingObject* getCameraControlObj() override {
    return Game::current() ? Game::current()->getCameraControlObj() : nullptr;
  }
  void addMarkDeleteObj(GameObject* object) override {
    if (Game* game = Game::current()) game->addMarkDeleteObj(object);
  }
  void addPreDeleteObj(Graph* node) override {
    if (Game* game = Game::current()) game->addPreDeleteObj(node);
  }

  // A caller cannot tell the 0 of a missing layer from a stored 0.
  int getClickNPCid() override { return Game::current() ? Game::current()->getClickNPCid() : 0; }
  void setClickNPCid(int npcId) override {
    if (Game* game = Game::current()) game->setClickNPCid(npcId);
  }
  int getClickPortalID() override { return Game::current() ? Game::current()->getClickPortalID() : 0; }
  void setClickPortalID(int portalId) override {
    if (Game* game = Game::current()) game->setClickPortalID(portalId);
  }
  bool getIsFindingPath() override { return Game::current() && Game::current()->getIsFindingPath(); }
  void setIsFindingPath(bool finding) override {
    if (Game* game = Game::current()) game->setIsFindingPath(finding);
  }

  bool getIsFirstInDungeon() override { return Game::current() && Game::current()->getIsFirstInDungeon(); }
  // A value set while no layer exists is dropped, not kept for the next one, so a later read does
  // not give it back. The other setters that go through Game::current() behave alike.
  void setIsFirstInDungeon(bool first) override {
    if (Game* game = Game::current()) game->setIsFirstInDungeon(first);
  }
  bool getIsFirstInVientianeTower() override {
    return Game::current() && Game::current()->getIsFirstInVientianeTower();
  }
  void setIsFirstInVientianeTower(bool first) override {
    if (Game* game = Game::current()) game->setIsFirstInVientianeTower(first);
  }
  bool getIsPassiveskill() override { return Game::current() && Game::current()->getIsPassiveskill(); }
  void setIsPassiveskill(bool passive) override {
    if (Game* game = Game::current()) game->setIsPassiveskill(passive);
  }
  int getDailyQuestRefreshTimes() override {
    return Game::current() ? Game::current()->getDailyQuestRefreshTimes() : 0;
  }
  void setDailyQuestRefreshTimes(int times) override {
    if (Game* game = Game::current()) game->setDailyQuestRefreshTimes(times);
  }
  void setMsgType(int type) override {
    if (Game* game = Game::current()) game->setMsgType(type);
  }

  // The entry is moved from only when a layer takes it; otherwise the caller's object stays as it
  // was. Having a name, the parameter is an lvalue here, so std::move is needed to pass it on.
  void addPreCreateObjData(CreateGameObjFunData&& entry) override {
    if (Game* game = Game::current()) game->addPreCreateObjData(std::move(entry));
  }
  void createAllObjData() override {
    if (Game* game = Game::current()) game->createAllObjData();
  }
  void addPreCreateCityObjData(CreateGameObjFunData&& entry) override {
    if (Game* game = Game::current()) game->addPreCreateCityObjData(std::move(entry));
  }
  void clearAllPreCreateCityObj() override {
    if (Game* game = Game::current()) game->clearAllPreCreateCityObj();
  }
  // Fighters of a synchronised scene go on to SyncFightingMgr. For a pet, retinue or cute pet the
  // owner's sync id decides whether it becomes the player's own data or is added to the scene as
  // another's.
  void createSingleSynRole(const SyncRoleInfor& role) override { Game::createSingleSynRole(role); }
  void createSingleSynPet(const SyncPetInfor& pet) override { Game::createSingleSynPet(pet); }
  void createSingleSynMonster(const SyncMonsterInfor& monster) override { Game::createSingleSynMonster(monster); }
  void createSingleSynRetiune(const SyncRetinueInfor& retinue) override { Game::createSingleSynRetiune(retinue); }
  void createSingleSynCutepet(const SyncCutePetInfor& cutePet) override { Game::createSingleSynCutepet(cutePet); }
  // Characters of a town are made by OtherRoleMgr instead. Their records are of other types than
  // those of the Syn functions above, so the two groups cannot stand in for each other.
  void createSingleCityRole(const obj_roleinfo& role) override { Game::createSingleCityRole(role); }
  void createSingleCityPet(const obj_pet_base_info& pet) override { Game::createSingleCityPet(pet); }
  void createSingleCityRetiune(const obj_Retinue_base_info& retinue) override {
    Game::createSingleCityRetiune(retinue);
  }
  void createSingleCityCutpet(const obj_cutePet_base_info& cutePet) override { Game::createSingleCityCutpet(cutePet); }

  void playKOEffect() override {
    if (Game* game = Game::current()) game->playKOEffect();
  }
  void slowDown(float duration, float scale) override {
    if (Game* game = Game::current()) game->slowDown(duration, scale);
  }
  void stopCutScene() override { Game::stopCutScene(); }
  // Tests for the main role, its scene and a town by itself, so no check is needed here.
  void clearNoOverlapActions() override { Game::clearNoOverlapActions(); }
  void runAction(engine::Action* action, int tag) override {
    if (Game* game = Game::current()) game->runAction(action, tag);  // else the pool frees it
  }
  void stopActionByTag(int tag) override {
    if (Game* game = Game::current()) game->stopActionByTag(tag);
  }

  // A start asked for without a layer is not remembered, so it has to be repeated once one exists.
  // This goes for the other timers and schedules below as well.
  void startPerSecTimer() override {
    if (Game* game = Game::current()) game->startPerSecTimer();
  }
  void stopPerSecTimer() override {
    if (Game* game = Game::current()) game->stopPerSecTimer();
  }
  void startAnyTimer(float interval) override {
    if (Game* game = Game::current()) game->startAnyTimer(interval);
  }
  void stopAnyTimer() override {
    if (Game* game = Game::current()) game->stopAnyTimer();
  }
  void startRecordNetworkStuck(float delay) override {
    if (Game* game = Game::current()) game->startRecordNetworkStuck(delay);
  }
  void endRecordNetworkStuck() override {
    if (Game* game = Game::current()) game->endRecordNetworkStuck();
  }
  int getTitleTimeCount() override { return Game::current() ? Game::current()->getTitleTimeCount() : 0; }
  bool getIsOpenTitleTimer() override { return Game::current() && Game::current()->getIsOpenTitleTimer(); }
  void startTitleTimer() override {
    if (Game* game = Game::current()) game->startTitleTimer();
  }
  void stopTitleTimer() override {
    if (Game* game = Game::current()) game->stopTitleTimer();
  }
  int getFashTimerCount() override { return Game::current() ? Game::current()->getFashTimerCount() : 0; }
  void startFashionSchedule() override {
    if (Game* game = Game::current()) game->startFashionSchedule();
  }
  void startRetinueSchedule(int coolDown) override {
    if (Game* game = Game::current()) game->startRetinueSchedule(coolDown);
  }
  void startWaitingSchedule() override {
    if (Game* game = Game::current()) game->startWaitingSchedule();
  }
  bool roleCanSendWorldMessage() override { return Game::current() && Game::current()->roleCanSendWorldMessage(); }
  int getTimerCount() override { return Game::current() ? Game::current()->getTimerCount() : 0; }
  void startFreshKingsWarsMonster() override {
    if (Game* game = Game::current()) game->startFreshKingsWarsMonster();
  }
  void stopFreshKingsWarsMonster() override {
    if (Game* game = Game::current()) game->stopFreshKingsWarsMonster();
  }
  bool getKingsWarsScheduleExist() override { return Game::current() && Game::current()->getKingsWarsScheduleExist(); }
  void startReqKingsWarResultSchedule() override {
    if (Game* game = Game::current()) game->startReqKingsWarResultSchedule();
  }
  void startTwistEggSchedule(int serverTime) override {
    if (Game* game = Game::current()) game->startTwistEggSchedule(serverTime);
  }
  int getTwistEggServerTimer() override { return Game::current() ? Game::current()->getTwistEggServerTimer() : 0; }

  // The screens are asked through uiMgr() directly, so the answer does not depend on
  // Game::current().
  bool isOpen(std::string_view screen) override { return uiMgr().isOpen(screen); }
  engine::Node* find(std::string_view screen) override { return uiMgr().find(screen); }
  // closeScreen() takes the node and not the name, hence the search first.
  void closeScreen(std::string_view screen) override { uiMgr().closeScreen(uiMgr().find(screen)); }
  void closeCommonDialog() override { uiMgr().closeCommonDialog(); }
  void showChannelSelect() override { uiMgr().showChannelSelect(); }

  void showPromptTips(const std::string& text, bool isSuccess, engine::Point point) override {
    uiMgr().showPromptTips(text, isSuccess, point);
  }
  // Chosen by the argument types: a list of lines with a delay comes here, while a single text
  // with its success flag and place goes to the overload above.
  void showPromptTips(const std::vector<std::string>& lines, float delay) override {
    uiMgr().showPromptTips(lines, delay);
  }
  void showTownLines(const std::vector<std::string>& lines, float delay) override {
    uiMgr().showTownLines(lines, delay);
  }
  void showSomeColorSuccessPromptTips(const std::vector<std::string>& lines, const std::vector<engine::Color>& colors,
                                      engine::Point point) override {
    uiMgr().showSomeColorSuccessPromptTips(lines, colors, point);
  }
  // With no PetNews at hand the mark is dropped: one created later does not learn of the
  // absorption from here.
  void setPetAbsorbDone() override {
    if (PetNews* news = PetNews::mCurrent) news->mPetAbsorbDone = true;
  }
  engine::Color getColorfromInI(int quality) override { return UIMgr::getColorfromInI(quality); }
  void showError(int code) override {
    // A lack of energy opens the dialog for adding some in place of a tip, and the return keeps
    // the tip from following.
    if (code == ErrorCode::NoEnergy) return uiMgr().showAddEnergyDialog();
    tipIfError(code);
  }

  // Core gets the bar by the type it knows, SkillBar, and need not know the HUD's class; the pet
  // panel below is handed out the same way.
  SkillBar* getSkillBar() override { return SpecialSkill::current(); }
  PetSkillPanel* getPetSkillPanel(int petId) override {
    const FightingUI* hud = FightingUI::current();
    // Without a battle HUD there is no panel to look up, so callers have to reckon with null.
    return hud ? hud->getPetEliteSkillMgr(petId) : nullptr;
  }
  void showGoGo() override { uiMgr().showGoGo(); }
  void stopGoGo() override { uiMgr().stopGoGo(); }
  void showFightState(bool show) override { uiMgr().showFightState(show); }
};

// The initialiser does the work and the constant is not read, hence maybe_unused. Everything here
// lies in an unnamed namespace, so no other file can refer to it: a linker that takes objects from
// a static library on demand would leave this one out, and the game side would not be installed.
[[maybe_unused]] const bool kInstalled = [] {
  // Static, because install() is handed the object itself: a plain local would be gone when the
  // lambda returns, while core goes on calling it.
  static RealGame game;
  CoreSide::install(game);
  return true;
}();

}  // namespace
