/*
 * Gives core one way to reach the game without depending on its library. coreSide() hands out the
 * installed game or, until there is one, a fallback that ignores commands and answers queries with
 * false, zero, null or another neutral value. Callers therefore need no test for a missing game,
 * but must cope with such answers. gameTakesPacket uses the same path to decide whether a packet
 * has a game to go to.
 */
#include "core/CoreSide.h"

#include "common/Log.h"
#include "core/GamePacketHandlers.h"
#include "protocol/records/Role.h"

namespace {

/// What core sees before the game's library is loaded, and in programs without one.
class NoGame : public CoreSide {
 public:
  // This answer is what makes gameTakesPacket refuse packets while no game is installed.
  bool isPlaying() override { return false; }
  const obj_role& getRoleData() override {
    // Static because a reference is returned: the role must outlive the call, and every caller
    // gets the same default one.
    static const obj_role none;
    return none;
  }
  bool isNewbie() override { return false; }
  // Null here, as for the other pointers that this class returns, so callers must test before use.
  engine::Node* gameScene() override { return nullptr; }
  void setJoystick(Joystick*) override {}
  Joystick* getJoystick() override { return nullptr; }
  void setRoleName(const std::string&) override {}
  void setRoleSize(int) override {}

  SceneType getMainRoleSceneType() override { return SceneType::Unknown; }
  void enterScene(int, engine::Point) override {}
  void setLastTownId(int) override {}
  void nextArea() override {}
  bool getIsAreaReached() override { return false; }
  void copyBackToTown() override {}
  void newBieFightingEnd() override {}
  void passLevel() override {}
  void checkOpenPortal(int, int) override {}
  LivingObject* getCameraControlObj() override { return nullptr; }
  void addMarkDeleteObj(GameObject*) override {}
  void addPreDeleteObj(Graph*) override {}

  // Nothing is remembered: after setClickNPCid(5), getClickNPCid() still gives 0. The same holds
  // for the other pairs of set and get.
  int getClickNPCid() override { return 0; }
  void setClickNPCid(int) override {}
  int getClickPortalID() override { return 0; }
  void setClickPortalID(int) override {}
  bool getIsFindingPath() override { return false; }
  void setIsFindingPath(bool) override {}

  bool getIsFirstInDungeon() override { return false; }
  void setIsFirstInDungeon(bool) override {}
  bool getIsFirstInVientianeTower() override { return false; }
  void setIsFirstInVientianeTower(bool) override {}
  bool getIsPassiveskill() override { return false; }
  void setIsPassiveskill(bool) override {}
  int getDailyQuestRefreshTimes() override { return 0; }
  void setDailyQuestRefreshTimes(int) override {}
  void setMsgType(int) override {}

  // The data is taken by rvalue reference but not moved from, so the caller's object stays as it
  // was.
  void addPreCreateObjData(CreateGameObjFunData&&) override {}
  void createAllObjData() override {}
  void addPreCreateCityObjData(CreateGameObjFunData&&) override {}
  void clearAllPreCreateCityObj() override {}
  void createSingleSynRole(const SyncRoleInfor&) override {}
  void createSingleSynPet(const SyncPetInfor&) override {}
  void createSingleSynMonster(const SyncMonsterInfor&) override {}
  void createSingleSynRetiune(const SyncRetinueInfor&) override {}
  void createSingleSynCutepet(const SyncCutePetInfor&) override {}
  void createSingleCityRole(const obj_roleinfo&) override {}
  void createSingleCityPet(const obj_pet_base_info&) override {}
  void createSingleCityRetiune(const obj_Retinue_base_info&) override {}
  void createSingleCityCutpet(const obj_cutePet_base_info&) override {}

  void playKOEffect() override {}
  void slowDown(float, float) override {}
  void stopCutScene() override {}
  void clearNoOverlapActions() override {}
  void runAction(engine::Action*, int) override {}
  void stopActionByTag(int) override {}

  void startPerSecTimer() override {}
  void stopPerSecTimer() override {}
  void startAnyTimer(float) override {}
  void stopAnyTimer() override {}
  void startRecordNetworkStuck(float) override {}
  void endRecordNetworkStuck() override {}
  int getTitleTimeCount() override { return 0; }
  bool getIsOpenTitleTimer() override { return false; }
  // No timer runs, so getIsOpenTitleTimer() stays false and the count stays 0 after a start; a
  // loop that waits for either to change would not end.
  void startTitleTimer() override {}
  void stopTitleTimer() override {}
  int getFashTimerCount() override { return 0; }
  void startFashionSchedule() override {}
  void startRetinueSchedule(int) override {}
  void startWaitingSchedule() override {}
  bool roleCanSendWorldMessage() override { return false; }
  int getTimerCount() override { return 0; }
  void startFreshKingsWarsMonster() override {}
  void stopFreshKingsWarsMonster() override {}
  bool getKingsWarsScheduleExist() override { return false; }
  void startReqKingsWarResultSchedule() override {}
  void startTwistEggSchedule(int) override {}
  int getTwistEggServerTimer() override { return 0; }

  bool isOpen(std::string_view) override { return false; }
  engine::Node* find(std::string_view) override { return nullptr; }
  void closeScreen(std::string_view) override {}
  void closeCommonDialog() override {}
  void showChannelSelect() override {}

  void showPromptTips(const std::string&, bool, engine::Point) override {}
  void showPromptTips(const std::vector<std::string>&, float) override {}
  void showTownLines(const std::vector<std::string>&, float) override {}
  void showSomeColorSuccessPromptTips(const std::vector<std::string>&, const std::vector<engine::Color>&,
                                      engine::Point) override {}
  void setPetAbsorbDone() override {}
  engine::Color getColorfromInI(int) override { return engine::color::kWhite; }
  void showError(int) override {}

  SkillBar* getSkillBar() override { return nullptr; }
  PetSkillPanel* getPetSkillPanel(int) override { return nullptr; }
  void showGoGo() override {}
  void stopGoGo() override {}
  void showFightState(bool) override {}
};

// Not owned. It starts as a constant null, before any constructor of a static object runs, so an
// early install is not overwritten.
CoreSide* real = nullptr;

}  // namespace

// Only the address is kept, so the game must live as long as coreSide() is in use. A second
// install replaces the first, and nothing here goes back to the fallback.
void CoreSide::install(CoreSide& game) { real = &game; }

CoreSide& coreSide() {
  // Built on the first call, so coreSide() also works while other static objects are being built.
  // The choice below is made anew at each call: a reference kept from before install would go on
  // leading to the fallback.
  static NoGame none;
  return real ? *real : none;
}

bool gameTakesPacket(const INetPacket& message) {
  // This function only answers and logs; the caller must drop the packet itself when it gets
  // false.
  if (coreSide().isPlaying()) return true;
  Log::info("{} is dropped: there is no game", message.PacketName());
  return false;
}
