#include "features/copy/CopyResults.h"
#include "features/copy/Copy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/CityAwardUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "hooks/DungeonEvents.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/TeamCopy.h"
#include "protocol/messages/Zodiac.h"
#include "tcp/RequestLock.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

enum Text {
  kTextReset = 40125,
  kTextCannotFinish = 40904,
  kTextSwept = 66661,
  kTextCannotSweep = 66662,
  kTextSentByMail = 66905,
};

constexpr int kFloorCleared = 0;
constexpr int kCopyFinished = 2;
constexpr int kFinishAccepted = 1;
constexpr int kFloorsPerDungeon = 100;

/// False, after a fault, for a scene without a row.
bool enterCopy(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (scene) {
    coreSide().enterScene(sceneId, engine::Point(scene->bornX, scene->bornY));
  } else {
    engine::reportFault("scene.ini has no row {}", sceneId);
  }
  return scene != nullptr;
}

void enterChosenCopy(int errorCode, int sceneId) {
  if (errorCode != 0) return World::showError(errorCode);
  if (enterCopy(sceneId)) uiMgr().close<LevelChooseDialog>();
}

void hander_ack_enter_general_copy(const ack_enter_general_copy& answer) {
  Utils::unLockTcpMsg(RequestLock::EnterGeneralCopy);
  enterChosenCopy(answer.errorCode, answer.sceneId);
}

void hander_ack_enter_elitecopy(const ack_enter_elitecopy& answer) {
  Utils::unLockTcpMsg(RequestLock::EnterEliteCopy);
  BattleSuccessUI::deleteBattleTipsUI();
  enterChosenCopy(answer.errorCode, answer.sceneId);
}

/// A copy that the test tool's one-key pass finished is won now: its monsters stand, and the hero can no longer fall
/// behind the victory screen.
void winTheOneKeyPass() {
  if (World::getState() == GameState::Playing && testToolOneKeyPass()) World::setState(GameState::Won);
}

void hander_ack_finishcopy(const ack_finishcopy& answer) {
  if (answer.result != kFinishAccepted) return failTip(kTextCannotFinish);
  winTheOneKeyPass();
}

void hander_notify_flopcard(const notify_flopcard& notice) {
  if (notice.errorCode == 0) showFlopcardAward(World::mMainRole->getSceneID(), notice.award);
  events::publish(TestToolOneKeyPassSettled{});
}

void hander_ack_finish_petelite_copy(const ack_finish_petelite_copy& answer) {
  winTheOneKeyPass();
  showFlopcardAward(answer.sceneId, answer.award);
  events::publish(TestToolOneKeyPassSettled{});
}

void hander_ack_finish_petAdventure(const ack_finish_petAdventure&) {}

/// What a notice told over a fight keeps off, in the window, by weight: the battle HUD's words, pictures and panels
/// (its buttons, the stick, the boxes of a mode's players, points or ranking), which weigh most, as the player reads
/// and taps them; the tips that rise, over their way up, below which the tips layer stands a notice; and the figures of
/// those in the hero's scene.
std::vector<WritingTips::Weighed> whatTheFightShows(const FightingUI& hud, const WritingTips& tips) {
  constexpr float kHudWeight = 4;
  constexpr float kTipWeight = 2;
  constexpr float kRiseReach = 120;  // how far a tip rises
  const engine::Size window(World::getWidth(), World::getHeight());
  std::vector<WritingTips::Weighed> shown;
  const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
    if (!node.isVisible()) return;
    const auto* words = dynamic_cast<const engine::Label*>(&node);
    const bool drawn =
        words ? !words->getString().empty()
              : dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::NineSlice*>(&node);
    if (drawn && node.getContentSize().width > 0) {
      const engine::Rect box = node.getWorldBoundingBox();
      // A backdrop as wide or as tall as the window is no place to keep off.
      const bool inView = box.maxX() > 0 && box.minX() < window.width && box.maxY() > 0 && box.minY() < window.height;
      if (inView && box.size.width < window.width && box.size.height < window.height)
        shown.push_back({box, kHudWeight});
    }
    for (const engine::Node* child : node.getChildren()) look(*child);
  };
  look(hud);
  for (const engine::Node* tip : tips.getChildren()) {
    if (!tip->isVisible() || tip->getActionCount() == 0) continue;
    engine::Rect box = tip->getWorldBoundingBox();
    for (const engine::Node* part : tip->getChildren()) box = box.united(part->getWorldBoundingBox());
    shown.push_back({{box.origin, {box.size.width, box.size.height + kRiseReach}}, kTipWeight});
  }
  if (const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr) {
    scene->forEachObj([&](const GameObject& object) {
      const auto* fighter = dynamic_cast<const LivingObject*>(&object);
      if (!fighter || !fighter->isVisible() || fighter->isDead()) return;
      // With room about it for the swings and steps of the seconds that the notice stands.
      constexpr engine::Size kStir{24, 12};
      if (const engine::Rect figure = fighter->getFigureArea(); !figure.size.isEmpty()) {
        shown.push_back({{figure.origin - engine::Point(kStir.width, kStir.height),
                          {figure.size.width + 2 * kStir.width, figure.size.height + 2 * kStir.height}}});
      }
    });
  }
  return shown;
}

void hander_notify_bagfull_and_send_mail(const notify_bagfull_and_send_mail&) {
  bool told = false;
  events::publish(AwardSentByMail{&told});
  if (told) return;
  // Over a screen or a dialog of the fight, the tips layer finds it a place inside the panel.
  const FightingUI* hud = FightingUI::current();
  WritingTips* tips = uiMgr().getWritingTips();
  if (!hud || !hud->isVisibleInTree() || !tips || uiMgr().hasDialogOver(*hud)) return failTip(kTextSentByMail);
  tips->showfailOverTheFight(localText(kTextSentByMail), whatTheFightShows(*hud, *tips), engine::color::kRed);
}

// Dungeons

void hander_ack_begin_normal_dunge(const ack_begin_normal_dunge& answer) {
  Utils::unLockTcpMsg(RequestLock::BeginNormalDunge);
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  if (World::mainRoleIsInTown()) {
    coreSide().setIsFindingPath(false);
    World::mMainRole->stand("stand");
    coreSide().setLastTownId(World::mMainRole->getSceneID());
  }
  if (enterCopy(answer.sceneId)) events::publish(DungeonCopyEntered{});
  events::publish(DungeonEntered{});
}

/// A report of a dungeon's floor that the server refused says why. One that ended the run (the last floor cleared, the
/// hero fallen or the run given up) brings no award panel, whose button leads out: the hero goes back to town at once,
/// so that no refusal leaves him in a finished floor.
template <typename Answer>
bool refusedFloor(const Answer& answer) {
  if (answer.errorCode == 0) return false;
  World::showError(answer.errorCode);
  if (answer.result != kFloorCleared) coreSide().copyBackToTown();
  return true;
}

template <typename Answer>
void finishFloor(const Answer& answer) {
  if (refusedFloor(answer)) return;
  if (answer.result == kFloorCleared) coreSide().checkOpenPortal(answer.sceneId, 0);
  allDungecopyWard(answer.result, answer.awards, true);
}

void hander_ack_finish_dungecopy(const ack_finish_dungecopy& answer) { finishFloor(answer); }

void hander_ack_finish_friend_dunge(const ack_finish_friend_dunge& answer) {
  finishFloor(answer);
  // The hero has fallen, and its partner fights on: the floor cleared, the partner walks on to its portal.
  if (answer.errorCode != 0 || answer.result != kFloorCleared || !World::mMainRole || !World::mMainRole->isDead())
    return;
  if (Role* partner = World::mFriendRole; partner && !partner->isDead()) partner->RoleAIWalkToPortal();
}

void hander_ack_finish_pet_dunge(const ack_finish_pet_dunge& answer) {
  if (!refusedFloor(answer)) allDungecopyWard(answer.result, answer.awards, true);
}

void hander_ack_dungcopy_sweeping(const ack_dungcopy_sweeping& answer) {
  Utils::unLockTcpMsg(RequestLock::DungeSweeping);
  if (answer.errorCode != 0) return failTip(kTextCannotSweep);
  allDungecopyWard(kCopyFinished, answer.awards, false);
  // The award's panel stands where a tip rises, at the middle: this one rises through the panel's foot instead.
  const CityAwardUI* panel = uiMgr().find<CityAwardUI>();
  uiMgr().showPromptTips(localText(kTextSwept), true, panel ? panel->tipPlace() : engine::Point{});
  events::publish(DungeonStateChanged{answer.dungeonId});
}

void hander_ack_dungcopy_reset(const ack_dungcopy_reset& answer) {
  Utils::unLockTcpMsg(RequestLock::ResetNormalDunge);
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  successTip(kTextReset);
  // A reset that pays nothing shows no award: its panel would read floor 0 and nothing won.
  if (!answer.awards.empty()) allDungecopyWard(kCopyFinished, answer.awards, false);
}

// Copies that the server drives

void hander_notify_sync_zodiaccopy_realTimeProcessInBattle(
    const notify_sync_zodiaccopy_realTimeProcessInBattle& notice) {
  if (FightingUI* hud = FightingUI::current()) hud->showzodiacCopyInfor(notice.progress, notice.secondCount);
}

const GamePacketHandlers<hander_ack_enter_general_copy, hander_ack_enter_elitecopy, hander_ack_finishcopy,
                         hander_notify_flopcard, hander_ack_finish_petelite_copy, hander_ack_finish_petAdventure,
                         hander_notify_bagfull_and_send_mail, hander_ack_begin_normal_dunge,
                         hander_ack_finish_dungecopy, hander_ack_finish_friend_dunge, hander_ack_finish_pet_dunge,
                         hander_ack_dungcopy_sweeping, hander_ack_dungcopy_reset,
                         hander_notify_sync_zodiaccopy_realTimeProcessInBattle>
    handlers;

template <typename Record>
void addAward(const Record& record, std::vector<ItemGroup>& items, RewardStruct& totals) {
  totals.gold = saturatedSum(totals.gold, record.gold);
  totals.exp = saturatedSum(totals.exp, record.exp);
  totals.batpoint = saturatedSum(totals.batpoint, record.battlePoint);
  totals.consval = saturatedSum(totals.consval, record.constellVal);
  totals.petexp = saturatedSum(totals.petexp, record.petExp);
  rewardsCmds2ItemArray(StrSpilt(record.awardText, ";"), items, totals);
}

}  // namespace

void allDungecopyWard(int result, const std::vector<obj_dungeawawrd>& records, bool finished) {
  if (result == kFloorCleared) return;
  std::vector<ItemGroup> items;
  RewardStruct totals;
  for (const obj_dungeawawrd& record : records) addAward(record, items, totals);

  showCityAwardUI(finished);
  if (CityAwardUI* panel = uiMgr().find<CityAwardUI>()) {
    const int floor = records.empty() ? 0 : records.back().firstNumber % kFloorsPerDungeon;
    panel->setreward(floor, items, totals.exp, totals.gold, totals.batpoint, totals.petexp, false);
  }
  events::publish(TestToolAwardShown::of(TestToolAwardShown::From::Dungeon, items, totals));
}

void showFlopcardAward(int sceneId, const obj_copyaward& award) {
  if (award.cardId == 0 && award.secondNumber == 0) return;
  std::vector<ItemGroup> items;
  RewardStruct totals{.petequipiron = award.petEquipIron};
  addAward(award, items, totals);

  MainRole& role = *World::mMainRole;
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  const bool showsBattleValues = !scene || scene->getSceneType() != SceneType::SyncTeamCopy;
  showPass(role.getSceneID(), role.getPassTime(), role.getMaxHitStatistics(), role.getBeHitStatistics(), true,
           showsBattleValues);
  role.ResetBeHitStatistic();

  BattleSuccessUI* screen = uiMgr().find<BattleSuccessUI>();
  if (!screen) return;
  screen->mEliteAmount = award.copyFigure;
  screen->setreward(std::move(items), totals);
}
