/*
 * Runs the famous hall's exchange with the server, from the list of fighters through the battle to
 * its result, and keeps the run's countdown. Packet handlers pass each answer to the current
 * FamousDungeMgr, which stores the waves and fighters, opens or closes the hall's window and
 * enters the battle scene. The fighters' list must arrive before the player's data is asked for,
 * so an empty FamousMap makes reqFamousDungeData fetch the list first. A run ends through finish
 * with an outcome, and the answer to that is published as an event.
 */
#include "features/famoushall/FamousDungeMgr.h"

#include <algorithm>
#include <utility>

#include "common/Format.h"
#include "config/pve/FamousCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/combat/SkillAction.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/famoushall/FamousHall.h"
#include "features/famoushall/FamousHallEvents.h"
#include "hooks/BossResultEvents.h"
#include "hooks/Events.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/FamesHall.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

enum Outcome { kLost = 1, kWon = 2 };

constexpr int kPositions = 4;
constexpr int kKeyStep = 10;  // a key is the wave's place in the list times 10, plus the position
constexpr float kTimerFontSize = 30;
constexpr engine::Color kTimerColour{255, 0, 0};
constexpr float kTimerHeight = 0.87f;  // of the window

// Dereferenced unchecked: mCurrent must be set before a packet of the hall is handled.
FamousDungeMgr& hall() { return *FamousDungeMgr::mCurrent; }

/// Once the run is lost, the wave fights on no more under its result: the blows and skills under way end where they
/// are, so that no "Miss" or "Crit!" rises behind the panel, and its fighters stand. A won run has none left standing.
void standTheFightDown() {
  const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr;
  if (!scene) return;
  SkillAction::clearAllSkillAction();
  scene->forEachObj([](GameObject& object) {
    auto* fighter = dynamic_cast<LivingObject*>(&object);
    if (!fighter || fighter->isDead()) return;
    // The main role is left out of the AI stop, yet its attack is still ended below like that of
    // the other living fighters.
    if (auto* role = dynamic_cast<Role*>(fighter); role && !role->isMainRole()) role->RolesAIStop();
    fighter->endAttackContinue();
    // Fighters that are neither attacking nor using a skill keep the state they are in.
    if (fighter->getState() == ObjState::Attack || fighter->getState() == ObjState::Skill)
      fighter->standStrongly("stand");
  });
}

void hander_ack_fameshall_fameslist(const ack_fameshall_fameslist& answer) { hall().ackFamousList(answer); }

void hander_ack_fameshall_player_data(const ack_fameshall_player_data& answer) {
  bool taken = false;
  // A listener can claim the answer by setting taken through the pointer, and the hall then
  // ignores it. It must do so before publish returns, since taken is a local read on the next
  // line.
  events::publish(TestToolFamousHallData{answer.currentWave, answer.errorCode, &taken});
  if (taken) return;
  hall().ackFamousDungeData(answer.currentWave, answer.topWave, answer.startWave, answer.errorCode, answer.listVersion);
}

void hander_notify_fresh_fameshall_list(const notify_fresh_fameshall_list&) {
  hall().clearFamousList();
  // With the window closed, nothing is fetched until the hall is next asked for.
  if (isFamousHallUIOpen()) hall().reqFamousDungeData();
}

void hander_ack_fameshall_beginbattle(const ack_fameshall_beginbattle& answer) {
  hall().ackEnterFamousDunge(answer.errorCode, answer.sceneId);
}

void hander_ack_finish_famesHall(const ack_finish_famesHall& answer) { hall().ackResult(answer); }

const GamePacketHandlers<hander_ack_fameshall_fameslist, hander_ack_fameshall_player_data,
                         hander_notify_fresh_fameshall_list, hander_ack_fameshall_beginbattle,
                         hander_ack_finish_famesHall>
    handlers;

std::string twoDigits(int value) { return Utils::makeStr(value < 10 ? "0%d" : "%d", value); }

}  // namespace

FamousData FamousData::from(const obj_fames_info& record, int key, int position) {
  // Key and position come from the caller, which works them out from the record's place in the
  // answer.
  return {.key = key,
          .name = record.name,
          .level = record.level,
          .roleTpltId = record.templateId,
          .weaponId = record.weaponId,
          .enchantId = record.enchantId,
          .enchantLvl = record.enchantLvl,
          .awakeLvl = record.awakeLvl,
          .position = position,
          .wingsId = record.wingsId,
          .wingsDyeId = record.wingsDyeId,
          .wingsRefine = record.wingsRefineLvl};
}

FamousDungeMgr::~FamousDungeMgr() = default;

// Requests

void FamousDungeMgr::reqFamousDungeData() {
  // With no list yet, just the list is requested; ackFamousList follows up with the request for
  // the player's data. Otherwise the version held is sent along.
  if (FamousMap.empty()) {
    Tcp::send(req_fameshall_fameslist{});
    return;
  }
  req_fameshall_player_data request;
  request.listVersion = FamesVersion;
  Tcp::send(request);
}

void FamousDungeMgr::reqEnterFamousDunge(int wave) {
  req_fameshall_beginBattle request;
  // Wave 0 stands for the current wave.
  request.wave = wave == 0 ? CurWave : wave;
  request.sceneId = kHallSceneId;
  Tcp::send(request);
}

void FamousDungeMgr::finish(int outcome) const {
  req_finish_famesHall request;
  request.outcome = outcome;
  request.sceneId = kHallSceneId;
  request.wave = CurWave;
  Tcp::send(request);
}

void FamousDungeMgr::famousDungeWin() { finish(kWon); }

void FamousDungeMgr::famousDungeFail() {
  standTheFightDown();
  finish(kLost);
}

void FamousDungeMgr::famousDungeGiveUp() {
  // Leaving the Playing state first makes perSecTimer ignore later ticks, so the loss is not sent
  // again by the countdown.
  World::chgState(GameState::Lost);
  standTheFightDown();
  finish(kLost);
}

void FamousDungeMgr::famousDungeTimeUp() { famousDungeGiveUp(); }

// Answers

void FamousDungeMgr::ackFamousList(const ack_fameshall_fameslist& answer) {
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  const std::vector<obj_fames_info>* lists[kPositions] = {&answer.position0, &answer.position1, &answer.position2,
                                                          &answer.position3};
  for (int position = 0; position < kPositions; ++position) {
    const std::vector<obj_fames_info>& list = *lists[position];
    const int size = static_cast<int>(list.size());
    // Each list runs from the highest wave of the window down.
    for (int i = 0; i < size; ++i) {
      // The key counts waves up from the window's lowest. In a list of 3 for position 2, the first
      // record, the highest wave, gets 3 * 10 + 2 = 32 and the last gets 12. The step of 10 leaves
      // room for the four positions in the last digit.
      const int key = (size - i) * kKeyStep + position;
      FamousMap.insert_or_assign(key, FamousData::from(list[static_cast<std::size_t>(i)], key, position));
    }
  }
  req_fameshall_player_data request;
  // Version 0 is sent here instead of FamesVersion, which is first filled in by the answer to this
  // request.
  request.listVersion = 0;
  Tcp::send(request);
}

void FamousDungeMgr::ackFamousDungeData(int curWave, int topWave, int startWave, int result, int version) {
  // The return to town comes before the check of the result, so a refused request brings the
  // player back too.
  if (!World::mainRoleIsInTown()) coreSide().copyBackToTown();
  if (result != 0) return World::showError(result);
  CurWave = curWave;
  TopWave = topWave;
  StartWave = startWave;
  FamesVersion = version;
  showFamousHallUI(CurWave);
  // The mark is cleared as it is read, so one held entry leads to one release event.
  if (std::exchange(ScheduleMark, false)) events::publish(FamousHallScheduleReleased{});
}

void FamousDungeMgr::ackEnterFamousDunge(int result, int sceneId) {
  if (result != 0) return World::showError(result);
  if (!World::mainRoleIsInTown()) return;
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) return engine::reportFault("scene.ini has no row {}", sceneId);
  CoreSide& game = coreSide();
  // The town's id has to be noted before enterScene changes the scene the role is in.
  game.setLastTownId(World::mMainRole->getSceneID());
  const FamousDungeCfgDef* wave = getFamousDungeCfgDef(-1);
  // A missing wave row is reported but does not stop the entry; the limit is then 0.
  CurTimeLimit = wave ? wave->limit_time : 0;
  if (!wave) engine::reportFault("famousdunge.ini has no wave {}", CurWave);
  closeFamousHallUI();
  game.enterScene(sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  bool held = false;
  // A listener may set held during the publish. ScheduleMark remembers it until the player's data
  // next arrives without an error.
  events::publish(FamousHallEntered{&held});
  if (held) ScheduleMark = true;
}

void FamousDungeMgr::ackResult(const ack_finish_famesHall& answer) {
  // An error is shown without returning, so the end of the run is still published and listeners
  // are not left waiting.
  if (answer.errorCode != 0) World::showError(answer.errorCode);
  events::publish(TestToolFamousHallResult{!answer.waveIds.empty()});
  if (answer.waveIds.empty()) return events::publish(FamousHallEnded{});
  std::string award;
  for (const int wave : answer.waveIds) {
    const FamousDungeCfgDef* row = getFamousDungeCfgDef(wave);
    award = row ? row->award : std::string();
  }
  events::publish(FamousHallEnded{.won = true, .awards = award});
}

// Lookups

const FamousCfgDef* FamousDungeMgr::getFamousCfgDef(int position, int wave) const {
  // The config is keyed by the real wave number: wave 12 at position 3 is row 123. A wave of -1
  // means the current one, here and in the two lookups below.
  return FamousCfg::getFamousCfg(position + (wave == -1 ? CurWave : wave) * kKeyStep);
}

const FamousDungeCfgDef* FamousDungeMgr::getFamousDungeCfgDef(int wave) const {
  return FamousCfg::getFamousDungeCfg(wave == -1 ? CurWave : wave);
}

const FamousData* FamousDungeMgr::getFamousData(int position, int wave) const {
  // Turns a wave into its place in the window, matching the keys built in ackFamousList. With
  // StartWave 5, wave 7 has offset 3 and at position 2 reads key 32. Offset 0, the wave just
  // before the window, reads the entry at pass_layers instead. A key not in the map gives null.
  const int offset = (wave == -1 ? CurWave : wave) - StartWave + 1;
  const int key = offset == 0 ? position + kKeyStep * FamousDataCfg::mData.pass_layers : offset * kKeyStep + position;
  const auto found = FamousMap.find(key);
  return found == FamousMap.end() ? nullptr : &found->second;
}

// The countdown

std::string FamousDungeMgr::timeText(int seconds) {
  if (seconds < 1) return "00:00";
  // 75 seconds read "01:15". Minutes are not folded into hours, so 6000 seconds read "100:00".
  return Utils::makeStr("%s:%s", twoDigits(seconds / 60).c_str(), twoDigits(seconds % 60).c_str());
}

void FamousDungeMgr::createTimer() {
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  // Removes an earlier label first, so that two countdowns do not lie on top of each other.
  deleteTimer();
  engine::Label& label =
      addLabel(*hud, "", kTimerFontSize, {World::getWidth() / 2, World::getHeight() * kTimerHeight}, kTimerColour);
  TimerLabel = &label;
  hud->keepNumbersBelow(label);
  // Writes the full limit at once, as the label would otherwise stay blank until the first tick.
  showTimerLabel();
}

void FamousDungeMgr::showTimerLabel() {
  // The label may be gone, in which case the time counts on without being shown.
  if (engine::Label* label = TimerLabel.get()) label->setString(timeText(CurTimeLimit));
}

void FamousDungeMgr::perSecTimer(float) {
  // Time stands still while the game is in another state.
  if (World::getState() != GameState::Playing) return;
  --CurTimeLimit;
  // The run is lost below 0, not at 0: with 1 second left, the next tick shows "00:00" and the one
  // after it gives up.
  if (CurTimeLimit < 0) return famousDungeGiveUp();
  showTimerLabel();
}

void FamousDungeMgr::deleteTimer() {
  if (engine::Label* label = TimerLabel.get()) label->removeFromParent();
  TimerLabel = nullptr;
}
