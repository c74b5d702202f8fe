/*
 * Carries a run from entering to leaving: requests go out from here, and the server's answers come
 * back through the handlers at the top, which pass them to the manager. The enter answer resets
 * the figures, loads the monsters' skeletons, changes the scene and places the first monsters;
 * refresh notices add more. Kills and score are taken from the server's answers, not counted here.
 * The leave answer is worked out in its handler, which drives the account screen through events.
 * The functions at the end choose the awards for the cards that were not won.
 */
#include "features/limittimer/LimitTimerMgr.h"

#include <algorithm>

#include "armature/GxConnectionData.h"
#include "common/Format.h"
#include "common/Random.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/pve/TimeLimitKillCopyCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/SceneManager.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/limittimer/LimitTimer.h"
#include "features/limittimer/LimitTimerEvents.h"
#include "graph/MapLayer.h"
#include "hooks/Events.h"
#include "hooks/MonsterCounter.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

// The next step as the server's answer names it; the request carries its own LeaveTlkCopyType, and
// the answer alone decides what happens.
enum LeaveResult { kBackToTown = 0, kFlop = 1 };

// Dereferences without a test, so the handlers below need a manager to exist when a packet
// arrives.
LimitTimerMgr& manager() { return *LimitTimerMgr::mCurrent; }

/// Where the hero comes into the copy: its scene row's entry point.
Point entryPoint(int mapId) {
  // A map without a scene row gives the origin.
  const SceneCfgDef* scene = SceneCfg::getCfg(mapId);
  return scene ? Point(static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)) : Point();
}

/// The area that the player is in. Until the copy is loaded and he stands in it, the map has set none and he still
/// stands where he was in town, which says nothing of the copy: then it is the area of the copy's entry point.
Rect mapArea() {
  if (!World::mMapLayer) return {};
  const Rect& current = World::mMapLayer->getCurArea();
  if (current.size.width > 0) return current;
  return World::mMapLayer->getArea(entryPoint(manager().mMapId));
}

void hander_ack_enter_tlk_copy(const ack_enter_tlk_copy& answer) {
  manager().ackEnterLimitTimerCopy(answer.errorCode, answer.sceneId, answer.seconds, answer.monsters);
}

void hander_notify_refresh_tlk_monster(const notify_refresh_tlk_monster& notice) {
  manager().notifyRefreshMonsters(notice.monsters);
}

void hander_ack_kill_tlk_monster(const ack_kill_tlk_monster& answer) {
  manager().ackKillLimitTimerMonsters(answer.errorCode, answer.killCount, answer.score);
}

/// Its second number says what follows: the draw of the cards, or the town. A refused leave (a first number that is
/// not 0) is told, and the account screen offers its buttons again, so that nothing is lost.
void hander_ack_leave_tlk_copy(const ack_leave_tlk_copy& answer) {
  if (answer.errorCode != 0) {
    World::showError(answer.errorCode);
    events::publish(TicketsLeaveRefused{});
    return;
  }
  // From here on the leave is granted. The refusal above returns before this, so the skeletons of
  // the map stay loaded while the player may still fight on.
  if (FightingUI* hud = FightingUI::current()) hud->closeShowLimitTimer();
  manager().clearPreloadMonsterXmls();
  // The screen must be on the stage before the draw is published, because it listens only between
  // its onEnter and onExit. If it is open already, this call changes nothing.
  showTicketsAcounts();
  switch (answer.leaveType) {
    // The event only refers to the answer's text, so a listener has to take it while the publish
    // runs. The way to town then waits for the screen's own button.
    case kFlop: events::publish(TicketsCardDrawBegun{answer.awardText}); break;
    case kBackToTown:
      closeTicketsAcounts();
      coreSide().copyBackToTown();
      break;
    default: break;
  }
}

const GamePacketHandlers<hander_ack_enter_tlk_copy, hander_notify_refresh_tlk_monster, hander_ack_kill_tlk_monster,
                         hander_ack_leave_tlk_copy>
    handlers;

/// The items and the eleven currencies of an award text.
struct ParsedAward {
  std::vector<ItemGroup> items;
  std::vector<AwardCurrency> currencies;
};

ParsedAward parse(const std::string& text) {
  ParsedAward award;
  // One call fills both halves: the currencies are returned, the items go into the second
  // argument.
  award.currencies = readAwardCommands(StrSpilt(text, ";"), award.items);
  return award;
}

}  // namespace

// Entering

void LimitTimerMgr::reqEnterLimitTimerCopy(int mapId, int activityId) {
  // The lock taken here is given back in ackEnterLimitTimerCopy.
  if (!Utils::lockTcpMsg(RequestLock::EnterTlkCopy)) return;
  mMapId = mapId;
  req_enter_tlk_copy request;
  request.sceneId = mapId;
  request.activityId = activityId;
  Tcp::send(request);
}

void LimitTimerMgr::ackEnterLimitTimerCopy(int code, int mapId, int seconds,
                                           const std::vector<obj_tlk_monster>& monsters) {
  // Given back before any of the returns below, so that a refused or late answer does not block
  // the next attempt to enter.
  Utils::unLockTcpMsg(RequestLock::EnterTlkCopy);
  setKillsCount(0);
  setScore(0);
  setGameTimer(seconds);
  if (code != 0) return World::showError(code);
  // An answer that finds the hero out of town changes no scene and places no monster, though the
  // figures above are already reset.
  if (!World::mainRoleIsInTown()) return;

  uiMgr().removeAllLayer();
  // Set before the monsters are placed, since mapArea() falls back to the entry point of mMapId.
  mMapId = mapId;
  // Drops the skeletons of an earlier run first; the list then holds this map's files only.
  clearPreloadMonsterXmls();
  for (const int monsterId : TimeLimitKillCopyCfg::getAllMonsterModByMap(mapId)) {
    const MonsterCfgDef* row = MonsterCfg::getCfg(monsterId);
    const ResCfg* resource = row ? ResCfg::getCfg(row->resID) : nullptr;
    if (!resource) continue;
    const std::string file = resource->path + ".xml";
    GxConnectionData::addSkeletonXmlData(file);
    mPreloaded.push_back(file);
  }
  CoreSide& game = coreSide();
  // Has to come before enterScene: the hero still stands in town here, so his scene id is the town
  // to return to.
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(mapId, entryPoint(mapId));
  // The area is asked for anew for each monster, so the fallback to the entry point's area applies
  // while the map has set none.
  for (const obj_tlk_monster& monster : monsters) createLimitTimerMonster(monster, mapArea());
}

void LimitTimerMgr::clearPreloadMonsterXmls() {
  // Emptying the list afterwards makes a second call do nothing.
  for (const std::string& file : mPreloaded) GxConnectionData::removeSkeletonXmlData(file);
  mPreloaded.clear();
}

// The monsters

void LimitTimerMgr::notifyRefreshMonsters(const std::vector<obj_tlk_monster>& monsters) {
  // A notice may arrive after the run is over for the hero; in town or after his fall it is
  // dropped.
  if (World::mainRoleIsInTown() || World::getState() == GameState::Lost) return;
  for (const obj_tlk_monster& monster : monsters) createLimitTimerMonster(monster, mapArea());
}

void LimitTimerMgr::createLimitTimerMonster(const obj_tlk_monster& record, const Rect& area) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(record.monsterId);
  if (!row) {
    engine::reportFault("monster_property.ini has no row {} for the time-limited copy", record.monsterId);
    return;
  }
  // Counted only once the row is found, so an unknown monster id does not raise the counter.
  ++Monsters::mMonsterCounter;
  auto* monster = engine::make<LimitTimerMonster>(ObjType::Monster, row->resID);
  // The server's own id for this monster; the kill report sends it back to say which one fell.
  monster->setServerInstID(record.instanceId);
  monster->MonsterInit(record.monsterId);
  const Point place = getMonsterRandomPosInArea(area);
  monster->setPosition(place);
  monster->setSceneID(World::mMainRole->getSceneID());
  // The area around the drawn point is looked up again instead of using the argument.
  if (World::mMapLayer) monster->mAreaRect = World::mMapLayer->getArea(place);
  monster->MonsterAIStart();
  // Needs the position set above, as it compares the monster's x with the hero's.
  setMonsterOrientation(*monster);
  // An invisible monster still joins the enemy group, but it cannot be attacked.
  const bool shown = monster->getInvisible() == 0;
  monster->setGroupInfor(eGroupType::Enemy, shown ? eTeamMateAffect::Yes : eTeamMateAffect::No,
                         shown ? eEnemyBeAtk::Yes : eEnemyBeAtk::No);
  // Joins the scene last, when position, group and facing are set.
  SceneManager::objJoinScene(monster);
}

Point LimitTimerMgr::getMonsterRandomPosInArea(const Rect& area) {
  // The casts cut off fractions: an area from 100.6 to 300.9 is drawn with the bounds 100 and 300.
  const int x = Random::between(static_cast<int>(area.minX()), static_cast<int>(area.maxX()));
  const int y = Random::between(static_cast<int>(area.minY()), static_cast<int>(area.maxY()));
  return {static_cast<float>(x), static_cast<float>(y)};
}

void LimitTimerMgr::setMonsterOrientation(Monster& monster) {
  // At the same x, or without a hero, the monster faces right.
  const bool rightOfHero = World::mMainRole && monster.getPositionX() > World::mMainRole->getPositionX();
  monster.setOrient(rightOfHero ? ObjOrientation::Left : ObjOrientation::Right);
}

// Kills

void LimitTimerMgr::reqkillLimitTimerMonsters(int instanceId, int monsterId) {
  req_kill_tlk_monster request;
  obj_tlk_monster killed;
  killed.instanceId = instanceId;
  killed.monsterId = monsterId;
  // The message takes a list, but each kill is sent by itself and without a request lock, so
  // several reports may be under way at once.
  request.monsters.push_back(killed);
  Tcp::send(request);
}

void LimitTimerMgr::ackKillLimitTimerMonsters(int code, int kills, int score) {
  if (code != 0) return;
  // Both are totals of the run and replace the old values. They are stored before the HUD is
  // looked for, because the account screen reads them later.
  setKillsCount(kills);
  setScore(score);
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  // The HUD's line shows its second figure as the kills.
  hud->showDeadCountAndIntegral(score, kills);
  hud->showLimitActAward(score);
}

void LimitTimerMgr::reqLeaveLimitTimerCopy(LeaveTlkCopyType type) {
  req_leave_tlk_copy request;
  request.leaveType = type;
  Tcp::send(request);
}

// The card draw

bool LimitTimerMgr::compareItemById(const ItemGroup& a, const ItemGroup& b) { return b.itemId < a.itemId; }

bool LimitTimerMgr::checkItemIsEqual(std::vector<ItemGroup> a, std::vector<ItemGroup> b) {
  // The parameters are copies, so the callers' lists keep their order. Items 3 and 7 against 7 and
  // 3 both become 7, 3; lists of different length are unequal.
  std::stable_sort(a.begin(), a.end(), compareItemById);
  std::stable_sort(b.begin(), b.end(), compareItemById);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const ItemGroup& x, const ItemGroup& y) { return x.itemId == y.itemId && x.count == y.count; });
}

bool LimitTimerMgr::checkAwardIsEqual(const std::string& a, const std::string& b) {
  const ParsedAward first = parse(a);
  const ParsedAward second = parse(b);
  if (!checkItemIsEqual(first.items, second.items)) return false;
  // Compared by place and amount alone, which works because readAwardCommands gives the currencies
  // in a fixed order.
  return std::equal(first.currencies.begin(), first.currencies.end(), second.currencies.begin(),
                    second.currencies.end(),
                    [](const AwardCurrency& x, const AwardCurrency& y) { return x.total == y.total; });
}

void LimitTimerMgr::getRandBoxItems(const ItemCfgDef& box, const std::string& received, std::vector<std::string>& out) {
  const int count = box.ReadInt("rewardnum", 0);
  std::vector<std::string> awards;
  // The keys count from 1: a rewardnum of 3 reads rewards1, rewards2 and rewards3.
  for (int n = 1; n <= count; ++n) awards.push_back(box.ReadStr(Utils::makeStr("rewards%d", n)));
  if (awards.empty()) return;
  if (awards.size() <= kDecoys) {
    // Here the award received is not left out: with two awards A and B the cards may read A, A, B.
    for (int pick = 0; pick < kDecoys; ++pick) out.push_back(awards[static_cast<std::size_t>(Random::below(count))]);
    return;
  }
  // Drawn without repeats from what is left, so that a box with too few different awards ends with fewer cards
  // instead of drawing for ever.
  while (out.size() < kDecoys && !awards.empty()) {
    // What out already holds counts towards the three, so callers pass it empty. With A received
    // and the box A, B, B, C, the second B and the A are thrown away and two cards remain, B and
    // C.
    const auto index = static_cast<std::size_t>(Random::below(static_cast<int>(awards.size())));
    std::string award = std::move(awards[index]);
    awards.erase(awards.begin() + static_cast<std::ptrdiff_t>(index));
    const bool taken = std::find(out.begin(), out.end(), award) != out.end();
    if (!taken && !checkAwardIsEqual(award, received)) out.push_back(std::move(award));
  }
}
