/*
 * Carries a mystical copy from the server's list through the fight to the award, with requests
 * going out and the packet handlers passing the answers to the current manager. Entering clears
 * the last run's state and places the timed monsters; finding one in the character's area makes it
 * the current monster, which a kill or a run-out countdown then forgets. Plain kills are told with
 * the pass request and a boss kill with the leave request, so the pass has to go first. mPassed
 * marks the boss stage and decides which award the leave's answer opens, while mLeaving stops
 * later kills from counting.
 */
#include "features/mysticalcopy/MysticalCopyMgr.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/SceneManager.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/copy/Copy.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/mysticalcopy/MysticalCopyEvents.h"
#include "features/mysticalcopy/MysticalCopyTipsUI.h"
#include "features/mysticalcopy/MysticalCopyUI.h"
#include "features/sweep/Sweep.h"
#include "graph/MapLayer.h"
#include "hooks/MonsterCounter.h"
#include "hooks/TestToolEvents.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/DialogState.h"

using namespace engine;

namespace {

enum TextId { kTextBossTitle = 20010, kTextBossButton = 20011, kTextBossOffer = 66179 };

constexpr int kPlainDefeat = 10;  // the failure panel's look
constexpr float kOfferFontSize = 22;
constexpr float kOfferWidth = 200;
constexpr float kWideOfferWidth = 400;
constexpr int kWideLanguage = 2;
constexpr char kOfferColour[] = "255,127,0";
constexpr int kNameRaise = 77;
constexpr int kNameFontSize = 22;

MysticalCopyMgr& manager() { return *MysticalCopyMgr::mCurrent; }

FunctionType listMode() { return GameFunctionCfg::functionData.MysticalCopy; }

/// The commands of each text, split at ';'.
void appendCommands(const std::string& text, std::vector<std::string>& commands) {
  // Adds to what the list already holds, so showWinUI can gather several texts in one: "a;b" after
  // "c" gives c, a, b.
  for (std::string& command : StrSpilt(text, ";")) commands.push_back(std::move(command));
}

void hander_ack_get_mystical_copylist(const ack_get_mystical_copylist& answer) {
  // Stored before the list is handled, so a screen opened by ackGetCopyIndex can already read the
  // new count. An error answer updates it too.
  manager().setIncrProbTimes(answer.probabilityTimes);
  manager().ackGetCopyIndex(answer.errorCode, answer.normalCopies, answer.cycleCopies, answer.enterTimes,
                            answer.refreshSeconds);
  events::publish(MysticalProbTimesChanged{});
}

void hander_ack_enter_mysticalcopy(const ack_enter_mysticalcopy& answer) {
  manager().ackEnterMysticalCopy(answer.errorCode, answer.monsters, answer.sceneId, answer.again != 0);
  // Released here rather than in ackEnterMysticalCopy, whose early returns would otherwise leave
  // the lock held and block further entries.
  Utils::unLockTcpMsg(RequestLock::EnterMysticalCopy);
}

void hander_ack_pass_mysticalcopy(const ack_pass_mysticalcopy& answer) { manager().ackPassMysticalcopy(answer); }

void hander_ack_leave_mysticalcopy(const ack_leave_mysticalcopy& answer) { manager().ackLeaveMysticalCopy(answer); }

const GamePacketHandlers<hander_ack_get_mystical_copylist, hander_ack_enter_mysticalcopy, hander_ack_pass_mysticalcopy,
                         hander_ack_leave_mysticalcopy>
    handlers;

}  // namespace

// Puts the copy that closes soonest first: 60 seconds left comes before 300.
bool MysticalCopyMgr::compareOpenTimes(const obj_mysticalcopy& a, const obj_mysticalcopy& b) {
  return a.secondsUntilClose < b.secondsUntilClose;
}

// Puts the copy that opens soonest first; meant for closed copies, as compareOpenTimes is for open
// ones.
bool MysticalCopyMgr::compareNextTimes(const obj_mysticalcopy& a, const obj_mysticalcopy& b) {
  return a.secondsUntilOpen < b.secondsUntilOpen;
}

// Requests

void MysticalCopyMgr::reqGetCopyIndex() { Tcp::send(req_get_mystical_copylist()); }

void MysticalCopyMgr::reqEnterMysticalCopy(int index, int copyId, bool again) {
  // A request dropped here changes nothing, so the index and mCopyId still belong to the one under
  // way.
  if (!Utils::lockTcpMsg(RequestLock::EnterMysticalCopy)) return;
  setIndex(index);
  mCopyId = copyId;
  req_enter_mysticalcopy request;
  request.listId = index;
  request.sceneId = copyId;
  request.again = again ? 1 : 0;
  Tcp::send(request);
}

void MysticalCopyMgr::reqPassMysticalcopy(bool success) {
  // Set at once, not when the answer comes: from here on a death, a give-up or another clear is
  // handled as part of the boss stage if `success` is true.
  mPassed = success;
  req_pass_mysticalcopy request;
  request.passed = success ? 1 : 0;
  request.sceneId = mCopyId;
  request.killedMonsterIds = mKilledMonsterList;
  Tcp::send(request);
}

void MysticalCopyMgr::reqPassAtOnce() const {
  req_pass_mysticalcopy request;
  request.passed = 1;
  request.sceneId = mCopyId;
  Tcp::send(request);
}

void MysticalCopyMgr::reqLeaveMysticalCopy() {
  req_leave_mysticalcopy request;
  request.sceneId = mCopyId;
  // Stays 0, as set on entry, unless stopReciprocal noted a boss kill.
  request.killedBossId = getKillBossTypeID();
  Tcp::send(request);
  // From now on stopReciprocal adds no kills, so the count shown with the award agrees with the
  // list already sent.
  mLeaving = true;
}

// The list

void MysticalCopyMgr::ackGetCopyIndex(int result, const std::vector<obj_mysticalcopy>& normalList,
                                      const std::vector<obj_mysticalcopy>& cycleList, int enterTimes,
                                      int refreshSeconds) {
  // An error keeps the old lists and leaves mAskedByQuest set for the next answer that succeeds.
  if (result != 0) return World::showError(result);
  switch (listMode()) {
    case FunctionType::NoChangeMysticalCopy: {
      mNormalCopyList = normalList;
      std::vector<obj_mysticalcopy> open;
      std::vector<obj_mysticalcopy> closed;
      // The two groups are sorted by different times, so they are split first and joined after.
      // Open copies closing in 300 and 60 seconds and a closed one opening in 20 end up as 60,
      // 300, 20.
      for (const obj_mysticalcopy& copy : cycleList) (copy.isOpen != 0 ? open : closed).push_back(copy);
      std::sort(open.begin(), open.end(), compareOpenTimes);
      std::sort(closed.begin(), closed.end(), compareNextTimes);
      mCycleCopyList = std::move(open);
      mCycleCopyList.insert(mCycleCopyList.end(), closed.begin(), closed.end());
      setEnterTimes(enterTimes);
      openScreenIfAsked();
      refreshScreen();
      break;
    }
    case FunctionType::ChangeMysticalCopy: {
      mNormalCopyList.clear();
      mOpenTimeList.clear();
      std::vector<int> openIds;
      // The server's order is kept, and mOpenTimeList is filled in step with mNormalCopyList, so
      // the same position in both means the same copy.
      for (const obj_mysticalcopy& copy : normalList) {
        mNormalCopyList.push_back(copy);
        openIds.push_back(copy.listId);
        mOpenTimeList.push_back(copy.secondsUntilClose);
      }
      MysticalCopyListCfg::findNoOpenList(openIds);
      setEnterTimes(enterTimes);
      mRefreshSeconds = refreshSeconds;
      refreshScreen();
      openScreenIfAsked();
      // The pointer is to a local list, so a listener may use it only during the call and must
      // copy what it wants to keep.
      events::publish(TestToolMysticalLists{&openIds});
      break;
    }
    default: break;
  }
}

void MysticalCopyMgr::openScreenIfAsked() {
  const bool fromScreen = isAListOfActivitiesOpen();
  const bool fromQuest = mAskedByQuest;
  // Cleared with each list taken, so one request from a quest opens the screen once and a later
  // refresh does not open it again.
  mAskedByQuest = false;
  if (fromScreen || fromQuest) showMysticalCopyUI();
}

void MysticalCopyMgr::refreshScreen() { events::publish(MysticalCopyListChanged{}); }

// Entering

void MysticalCopyMgr::ackEnterMysticalCopy(int result, const std::vector<obj_mysticalmonster>& monsters, int copyId,
                                           bool again) {
  mCopyId = copyId;
  if (result != 0) return World::showError(result);
  closeMysticalCopyUI();
  MainRole* role = World::mMainRole;
  // A first entry counts only while the character is still in town; an answer that comes after he
  // has gone elsewhere is dropped. Playing again starts inside a copy, so it skips that test.
  if (!role || (!again && role->getSceneType() != SceneType::Town)) return;
  closeBattleResults();

  // The manager outlives a run, so what the last one left is cleared here. Old kills would
  // otherwise be told again, and an old mPassed would skip the pass request. This has to come
  // before createMonster, which fills mTimeMonsterList.
  mMonsterList = monsters;
  mBossChallenged = false;
  mPassed = false;
  mLeaving = false;
  mTimeMonsterList.clear();
  mCurTimeMonster = nullptr;
  mKilledMonsterList.clear();
  setKillBossTypeID(0);

  CoreSide& game = coreSide();
  game.setLastTownId(role->getSceneID());
  const SceneCfgDef* scene = SceneCfg::getCfg(mCopyId);
  const Point entry = scene ? Point(static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)) : Point();
  // The scene is entered before the monsters are made, because createMonster takes the scene id
  // and the map's areas from the world as it then stands.
  game.enterScene(mCopyId, entry);
  for (const obj_mysticalmonster& monster : mMonsterList) {
    // Id 0 marks an empty record, as it does for the boss in ackPassMysticalcopy.
    if (monster.monsterId != 0) createMonster(monster);
  }
}

void MysticalCopyMgr::createMonster(const obj_mysticalmonster& record) {
  // Also makes the boss, which thereby joins mTimeMonsterList and is found by its area like the
  // others. A record without a row is reported and skipped before the monster counter goes up.
  const MonsterCfgDef* row = MonsterCfg::getCfg(record.monsterId);
  if (!row) {
    engine::reportFault("monster_property.ini has no row {} for a mystical copy", record.monsterId);
    return;
  }
  ++Monsters::mMonsterCounter;
  auto* monster = engine::make<TimeMonster>(ObjType::Monster, row->resID);
  monster->MonsterInit(record.monsterId);
  const Point place{static_cast<float>(record.x), static_cast<float>(record.y)};
  monster->setPosition(place);
  monster->setSceneID(World::mMainRole->getSceneID());
  if (World::mMapLayer) monster->mAreaRect = World::mMapLayer->getArea(place);
  monster->setAliveTimer(record.aliveSeconds);
  monster->MonsterAIStart();
  SceneManager::objJoinScene(monster);
  // A monster that starts invisible joins as an enemy that can't be attacked.
  const bool shown = monster->getInvisible() == 0;
  monster->setGroupInfor(eGroupType::Enemy, shown ? eTeamMateAffect::Yes : eTeamMateAffect::No,
                         shown ? eEnemyBeAtk::Yes : eEnemyBeAtk::No);
  monster->showObjName(kNameRaise, color::kRed, kNameFontSize);
  mTimeMonsterList.emplace_back(monster);
}

// The countdown in an area

bool MysticalCopyMgr::isRandomMonsterInArea() {
  // Takes the first living monster whose area equals the current one and stores it with its
  // remaining seconds. If none matches, the stored monster and timer keep their old values, so
  // callers must go by the result.
  if (!World::mMapLayer) return false;
  const Rect current = World::mMapLayer->getCurArea();
  for (const Weak<TimeMonster>& entry : mTimeMonsterList) {
    TimeMonster* monster = entry.get();
    if (!monster || !(World::mMapLayer->getArea(monster->getPosition()) == current)) continue;
    mCurTimeMonster = monster;
    setCurTimer(monster->getAliveTimer());
    return true;
  }
  return false;
}

void MysticalCopyMgr::beginReciprocal() {
  // A monster with 0 seconds shows no countdown, yet it stays the current monster, so its death is
  // still recorded by stopReciprocal.
  if (getCurTimer() != 0) MysticalCopyTipsUI::showMysticalCopyTimer(getCurTimer());
}

void MysticalCopyMgr::dialogEnd() {
  World::chgState(GameState::Playing);
  // Looks again rather than trusting the earlier pick, since challengeBoss may just have added the
  // boss to this area.
  if (isRandomMonsterInArea()) beginReciprocal();
}

void MysticalCopyMgr::forget(const TimeMonster* monster) {
  // Entries whose monster is already gone are dropped in the same pass. The caller's pointer is
  // only compared, so endReciprocal can go on using it.
  std::erase_if(mTimeMonsterList,
                [monster](const Weak<TimeMonster>& entry) { return entry.get() == monster || entry.get() == nullptr; });
  mCurTimeMonster = nullptr;
}

void MysticalCopyMgr::countedDown(int seconds) {
  // The panel counts past zero to time its closing, so with 1 second left it sends 0, then -1; the
  // 0 is stored and the -1 is ignored.
  if (TimeMonster* monster = mCurTimeMonster.get(); monster && seconds >= 0) monster->setAliveTimer(seconds);
}

void MysticalCopyMgr::endReciprocal() {
  TimeMonster* monster = mCurTimeMonster.get();
  if (!monster) return;
  // Forgotten before it runs off, so a stopReciprocal from then on finds no current monster and
  // records no kill for it.
  forget(monster);
  monster->escape();
}

void MysticalCopyMgr::stopReciprocal() {
  TimeMonster* monster = mCurTimeMonster.get();
  // With no current monster the death isn't one of the countdown's, and nothing is counted or
  // stopped.
  if (!monster) return;
  const MonsterCfgDef* row = MonsterCfg::getCfg(monster->getTpltID());
  if (mLeaving) {
    // A blow that was under way as the player gave up: the server has been told the run's kills already.
  } else if (row && row->monsterType == kBossMonsterType) {
    // A boss is kept out of mKilledMonsterList because it is told with the leave request. Two
    // plain kills and a boss make a list of two ids and show as x2 and x1.
    setKillBossTypeID(monster->getTpltID());
  } else {
    mKilledMonsterList.push_back(monster->getTpltID());
  }
  forget(monster);
  events::publish(MysticalCountdownStopped{});
  showKillNum();
}

void MysticalCopyMgr::showKillNum() {
  MysticalCopyTipsUI::showKillMonsterNum(static_cast<int>(mKilledMonsterList.size()), getKillBossTypeID() != 0 ? 1 : 0);
}

// Clearing, the boss, failing

void MysticalCopyMgr::allMonsterClear() {
  // Comes up to twice in a run. The first clear asks for the pass and notes the copy for the
  // sweep; with mPassed set, the next one means the boss stage is over, so it leaves.
  if (mPassed) return reqLeaveMysticalCopy();
  reqPassMysticalcopy(true);
  if (SweepMgr::mCurrent) SweepMgr::mCurrent->addFinishCopy(mCopyId);
}

void MysticalCopyMgr::ackPassMysticalcopy(const ack_pass_mysticalcopy& answer) {
  mBossRecord = answer.boss;
  mBossDialogId = answer.dialogId;
  if (testToolOneKeyPass()) {
    // The test tool's one-key pass takes no boss: the copy is won, its monsters stand, and it is left at once.
    mPassed = true;
    World::setState(GameState::Won);
    // Built here because it names the boss that was offered, while reqLeaveMysticalCopy would name
    // one that was killed.
    req_leave_mysticalcopy request;
    request.sceneId = mCopyId;
    request.killedBossId = mBossRecord.monsterId;
    Tcp::send(request);
    uiMgr().closeCommonDialog();
    return;
  }
  // A boss in the answer opens the offer and puts the leave off until the boss stage ends; without
  // one the copy is left now.
  if (mBossRecord.monsterId != 0) return showBossChoose();
  reqLeaveMysticalCopy();
}

void MysticalCopyMgr::showBossChoose() {
  const MonsterCfgDef* row = MonsterCfg::getCfg(mBossRecord.monsterId);
  const bool wide = MultiLanguageAdapter::Instance().getLanguageType() == kWideLanguage;
  // One string holds the boss's name, the colour between its two separators, then the offer. A
  // missing monster row leaves the name empty and still shows the offer.
  std::string text = row ? row->name : std::string();
  text += Utils::sContentColorSplitStr;
  text += kOfferColour;
  text += Utils::sLabelSplitStr;
  if (wide) text += " ";
  text += localText(kTextBossOffer);
  Node* content =
      UIMgr::createSomeColorWrapLabel(text, kOfferFontSize, wide ? kWideOfferWidth : kOfferWidth, color::kWhite);
  // The button looks up the manager when pressed instead of holding `this`, so it doesn't depend
  // on this object still being there.
  uiMgr().showOneBtnCommonDialog(
      localText(kTextBossTitle), content, [] { manager().challengeBoss(); }, localText(kTextBossButton));
}

void MysticalCopyMgr::challengeBoss() {
  mBossChallenged = true;
  // The boss is made before the dialog or dialogEnd, so the search for a monster in the area can
  // already find it.
  createMonster(mBossRecord);
  if (mBossDialogId != 0) {
    // With a dialog, the fight goes on through MysticalBossDialogEnded, which calls dialogEnd;
    // without one it is called directly.
    uiMgr().showBattleDialog(mBossRecord.monsterId, mBossDialogId, DialogState::MysticalBoss);
  } else {
    dialogEnd();
  }
  uiMgr().closeCommonDialog();
}

void MysticalCopyMgr::rejectBoss() {
  reqLeaveMysticalCopy();
  uiMgr().closeCommonDialog();
}

void MysticalCopyMgr::mysticalCopyDead() {
  // Falling to the boss doesn't undo the pass: mPassed stays true and the leave's answer opens the
  // victory panel.
  if (mPassed) return reqLeaveMysticalCopy();
  // The pass request carries the kills and must go before the leave. With at least one kill the
  // panel waits for the leave's answer; with none, the plain failure is shown now.
  reqPassMysticalcopy(false);
  reqLeaveMysticalCopy();
  if (mKilledMonsterList.empty()) showFail("", kPlainDefeat);
}

void MysticalCopyMgr::mysticalCopyGiveUp() {
  if (mPassed) {
    // The boss walked away from is not fought on behind the victory panel that the leave's answer opens.
    World::setState(GameState::Lost);
    if (MainRole* role = World::mMainRole) role->removeAllSkillAction();
    return reqLeaveMysticalCopy();
  }
  reqPassMysticalcopy(false);
  reqLeaveMysticalCopy();
  // With kills, the leave's answer opens the smaller award, so the character waits in the copy.
  // With none no award panel follows, so he goes back to town at once.
  if (!mKilledMonsterList.empty()) return;
  MysticalCopyTipsUI::closeTips();
  coreSide().copyBackToTown();
}

// Leaving

void MysticalCopyMgr::ackLeaveMysticalCopy(const ack_leave_mysticalcopy& answer) {
  // The error is shown but doesn't end the handling: the countdown still stops and the result
  // panel still opens.
  if (answer.errorCode != 0) World::showError(answer.errorCode);
  events::publish(MysticalCountdownStopped{});
  if (mPassed) {
    showWinUI(answer);
    events::publish(TestToolOneKeyPassSettled{});
    return;
  }
  if (!mKilledMonsterList.empty()) showLoseAwareUI(answer);
}

void MysticalCopyMgr::showWinUI(const ack_leave_mysticalcopy& answer) {
  std::vector<std::string> commands;
  // All three sources go into one list, which is turned into items in a single call.
  appendCommands(answer.award.awardText, commands);
  for (const std::string& text : answer.awardTexts) appendCommands(text, commands);
  appendCommands(answer.lastAwardText, commands);
  std::vector<ItemGroup> items;
  rewardsCmds2ItemArray(commands, items);

  MainRole& role = *World::mMainRole;
  // The hit counts are read for the panel before the reset below clears them for the next run.
  showPass(role.getSceneID(), role.getPassTime(), role.getMaxHitStatistics(), role.getBeHitStatistics(), true, true);
  role.ResetBeHitStatistic();
  const obj_copyaward& award = answer.award;
  setPassAwards(std::move(items), RewardStruct{.exp = award.exp,
                                               .gold = award.gold,
                                               .batpoint = award.battlePoint,
                                               .consval = award.constellVal,
                                               .petexp = award.petExp});
}

void MysticalCopyMgr::showLoseAwareUI(const ack_leave_mysticalcopy& answer) {
  std::vector<std::string> commands;
  // Unlike showWinUI, this takes neither the main award nor the last one, nor the experience and
  // gold that come as plain numbers.
  for (const std::string& text : answer.awardTexts) appendCommands(text, commands);
  std::vector<ItemGroup> items;
  rewardsCmds2ItemArray(commands, items);
  // The screen is opened before the event goes out, as it hears the rewards only while it is open.
  showFailAward();
  World::mMainRole->ResetBeHitStatistic();
  events::publish(MysticalFailAwardGiven{std::move(items), static_cast<int>(mKilledMonsterList.size())});
}
