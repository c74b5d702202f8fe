/*
 * Takes the player into the scene of the world boss or the guild boss, keeps the fight in step
 * with the server, and ends it. The packet handlers pass each notice to the current manager, whose
 * state is shared by all steps: the scene, the kind of boss, its HP, the other players and those
 * of them already drawn. Entering goes from request to answer to clientReady, which either starts
 * the fight or waits until the server announces the boss. Most notices are dropped unless the hero
 * stands in the stored scene, so that one arriving late changes nothing elsewhere.
 */
#include "features/worldboss/WorldBossMgr.h"

#include <algorithm>

#include "common/DateTime.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/SceneManager.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "features/activity/Activity.h"
#include "features/worldboss/WorldBoss.h"
#include "features/worldboss/WorldBossRestoreUI.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "hooks/Events.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// The codes in the answer to the request to enter. A code outside this list is left to tipIfError.
enum Result { kEntered = 0, kNotStarted = 1, kBossDead = 2, kAlreadyIn = 3, kRefusedFour = 4, kRefusedFive = 5 };
enum TextId {
  kTextNotStarted = 20002,
  kTextBossDead = 20003,
  kTextRefusedFour = 20004,
  kTextRefusedFive = 20005,
  kTextWaiting = 66648,
  kTextComing = 66649,
};

constexpr int kWorldBossActivity = 2;  // its row of the activities' table
constexpr int kWaitMask = 278182;      // swallows the touches of the right half while the boss is awaited
constexpr int kReadyCount = 3;
constexpr int kLabelDepth = 10;
// The others wait in a row in front of the hero, each a step further and by turns nearer and further away, so that no
// two of their names, nor the hero's, lie over each other.
constexpr Point kOthersStep{110, 0};
constexpr float kOthersDepth = 45;

void tip(const std::string& text) { uiMgr().showPromptTips(text, false, {}, true, false); }

// Tip and log are separate: code 3 is only logged, codes 4 and 5 only give a tip, and codes 1 and
// 2 do both.
void refuse(int code) {
  const char* why = nullptr;
  int text = 0;
  switch (code) {
    case kNotStarted:
      why = "活动未开始";
      text = kTextNotStarted;
      break;
    case kBossDead:
      why = "boss 已死";
      text = kTextBossDead;
      break;
    case kAlreadyIn: why = "已经在房间"; break;
    case kRefusedFour: text = kTextRefusedFour; break;
    case kRefusedFive: text = kTextRefusedFive; break;
    default: break;
  }
  if (text != 0) {
    tip(localText(text));
  } else if (code != kAlreadyIn) {
    tipIfError(code);
  }
  if (why) Log::info("enter worldboss errorcode: {}", why);
}

// A scene without a row gives the origin, so the caller always has a point to use.
Point entryOf(int sceneId) {
  const SceneCfgDef* row = SceneCfg::getCfg(sceneId);
  return row ? Point(static_cast<float>(row->bornX), static_cast<float>(row->bornY)) : Point();
}

/// The label of the wait, in the HUD's tip panel; null without one.
Label* waitingLabel() {
  FightingUI* hud = FightingUI::current();
  if (!hud) return nullptr;
  Node* panel = hud->getChildByTag(fighting_ui::kState);
  return panel ? dynamic_cast<Label*>(panel->getChildByTag(fighting_ui::kStateText)) : nullptr;
}

// 125 seconds are put into the text as 2 minutes and 5 seconds, each through twoDigits. From 0
// down the text says that the boss is coming.
std::string waitingText(int seconds) {
  if (seconds <= 0) return localText(kTextComing);
  return localText(kTextWaiting, Utils::twoDigits(seconds / kSecondsPerMinute),
                   Utils::twoDigits(seconds % kSecondsPerMinute));
}

void hander_ack_enter_boss_scene(const ack_enter_boss_scene& answer) {
  WorldBossMgr::mCurrent->ackEnterWorldBossScene(answer);
  // Releases the lock that reqEnterBossScene took. It happens after a refusal too, or the player
  // could not ask again.
  Utils::unLockTcpMsg(RequestLock::EnterBossScene);
}

void hander_ack_leave_boss_scene(const ack_leave_boss_scene&) { WorldBossMgr::mCurrent->ackLeaveWorldBossScene(); }

void hander_notify_hp_boss(const notify_hp_boss& notice) {
  WorldBossMgr::mCurrent->notifyWorldBossHP(notice.damageTaken);
}

void hander_notify_role_battle_info(const notify_role_battle_info& notice) {
  WorldBossMgr::mCurrent->notifyRoleBattleInfo(notice);
}

void hander_syn_hurtboss_rank(const syn_hurtboss_rank& notice) { WorldBossMgr::mCurrent->synHurtBossRank(notice); }

void hander_notify_dead_boss(const notify_dead_boss& notice) { WorldBossMgr::mCurrent->notifyWorldBossDead(notice); }

void hander_notify_boss_fail(const notify_boss_fail&) { WorldBossMgr::mCurrent->notifyWorldBossFail(); }

void hander_notify_boss_created(const notify_boss_created&) { WorldBossMgr::mCurrent->notifyBossCreated(); }

void hander_notify_enter_act(const notify_enter_act& notice) {
  WorldBossMgr::mCurrent->notifyOtherPlayerList(notice.roles);
}

void hander_notify_act_add_player(const notify_act_add_player& notice) {
  WorldBossMgr::mCurrent->notifyAddOtherPlayer(notice.role);
}

const GamePacketHandlers<hander_ack_enter_boss_scene, hander_ack_leave_boss_scene, hander_notify_hp_boss,
                         hander_notify_role_battle_info, hander_syn_hurtboss_rank, hander_notify_dead_boss,
                         hander_notify_boss_fail, hander_notify_boss_created, hander_notify_enter_act,
                         hander_notify_act_add_player>
    handlers;

}  // namespace

WorldBossMgr::WorldBossMgr() : mWaitTime(SeparateValues::sWorldbossWaitTime), mElansTime(0) {}

// An mSceneId of 0 means that no boss scene has been entered. Leaving does not reset it; the
// answer turns false because the hero's own scene is then another.
bool WorldBossMgr::isInBossScene() const {
  return World::mMainRole && mSceneId != 0 && World::mMainRole->getSceneID() == mSceneId;
}

// Entering

void WorldBossMgr::reqEnterBossScene(int bossKind) {
  // Only the world boss is bound to the activity's conditions; the guild boss goes straight to the
  // lock.
  if (bossKind == kWorldBoss && !activityentry::mayEnter(kWorldBossActivity)) return;
  // While an earlier request is unanswered the new one is dropped. The kind is stored after this
  // test, so it always belongs to the request that was sent.
  if (!Utils::lockTcpMsg(RequestLock::EnterBossScene)) return;
  mBossKind = bossKind;
  req_enter_boss_scene request;
  request.bossKind = bossKind;
  Tcp::send(request);
}

void WorldBossMgr::ackEnterWorldBossScene(const ack_enter_boss_scene& answer) {
  if (answer.errorCode != kEntered) {
    refuse(answer.errorCode);
    // The hub is still open after a refusal, so its button is given back for another try.
    enableActivityHubGo();
    return;
  }
  // Only a town lets the player into the boss's scene; elsewhere the answer is too late.
  MainRole& role = *World::mMainRole;
  if (role.getSceneType() != SceneType::Town) return;
  CoreSide& game = coreSide();
  game.setLastTownId(role.getSceneID());
  // All of this is stored before the scene changes: setBoss takes its HP from mBossHp, and
  // clientReady decides by mSecondsToBoss whether to wait. The drawn players are cleared because
  // their number gives each newcomer a place.
  mSceneId = answer.sceneId;
  mBossMonsterId = answer.monsterId;
  mBossHp = answer.bossHp;
  setWaitTime(answer.reviveSeconds);
  setElansTime(answer.elapsedSeconds);
  mBattleInfos.clear();
  mSecondsToBoss = std::max(answer.secondsUntilBoss, 0);
  mIsWaiting = false;
  // Told before the scene changes, so the listeners run while the hero is still in town.
  events::publish(BossSceneEntering{});
  game.enterScene(mSceneId, entryOf(mSceneId));
  closeActivityHub();
  reqRoleBattleInfo();
}

// With no seconds left the fight begins with the ready count. Otherwise the wait begins, and
// notifyBossCreated, not the countdown, ends it.
void WorldBossMgr::clientReady() {
  if (mSecondsToBoss <= 0) {
    mIsWaiting = false;
    uiMgr().showReady(kReadyCount);
    return;
  }
  mIsWaiting = true;
  waitingBossCreateStart();
  World::setState(GameState::Won);
  if (Joystick* stick = coreSide().getJoystick()) stick->Active();
  if (FightingUI* hud = FightingUI::current()) {
    // The mask is created under kWaitMask, the tag by which notifyBossCreated removes it.
    MaskingButton::createMaskingButton(hud, {World::getWidth(), World::getHeight() / 2}, kWaitMask, kModalPriority);
  }
}

void WorldBossMgr::waitingBossCreateStart() {
  Label* label = waitingLabel();
  if (!label) return;
  label->getParent()->setVisible(true);
  outline(*label).setString(waitingText(mSecondsToBoss));
  label->setDepth(kLabelDepth);
  // The HUD needs no test here, since the label was found through it.
  FightingUI::current()->setShowingWatchTip(true);
}

void WorldBossMgr::waitingBossCreateCounting() {
  if (Label* label = waitingLabel()) label->setString(waitingText(mSecondsToBoss));
}

void WorldBossMgr::waitingBossCreateEnd() {
  FightingUI* hud = FightingUI::current();
  Label* label = waitingLabel();
  if (!hud || !label) return;
  hud->setShowingWatchTip(false);
  label->getParent()->setVisible(false);
}

void WorldBossMgr::perSecTimer(float dt) {
  // The elapsed time grows by dt, but the countdown falls by 1 per call, so this has to be called
  // once a second. The elapsed time also runs on when nobody is waiting.
  mElansTime += dt;
  if (!mIsWaiting) return;
  // At 0 the label says the boss is coming, and stays until the server announces it.
  mSecondsToBoss = std::max(mSecondsToBoss - 1, 0);
  waitingBossCreateCounting();
}

// Undoes what clientReady set up for the wait, whatever the countdown says. The flag goes first,
// so that perSecTimer no longer writes the label.
void WorldBossMgr::notifyBossCreated() {
  mIsWaiting = false;
  mSecondsToBoss = 0;
  waitingBossCreateEnd();
  uiMgr().showFightState(World::getAutoBatIsOPen());
  if (Joystick* stick = coreSide().getJoystick()) stick->Inactive();
  if (FightingUI* hud = FightingUI::current()) hud->removeChildByTag(kWaitMask);
  uiMgr().showReady(kReadyCount);
}

// The boss

void WorldBossMgr::setBoss(WorldBoss* boss) {
  // A boss made after the fight began starts with the HP that the server last told. Null is
  // allowed and means that there is no boss.
  if (boss) boss->setHp(mBossHp);
  mBoss = boss;
}

// `damage` is the total taken so far and not a single hit, so the HP is counted from the maximum
// each time: 300 of 1000 leaves 700, and the same notice twice changes nothing. A total above the
// maximum leaves 1; the fall comes with notifyWorldBossDead.
void WorldBossMgr::notifyWorldBossHP(int damage) {
  if (!isInBossScene()) return;
  WorldBoss* boss = mBoss;
  // Without the boss the figures have nothing to count from.
  if (!boss) return;
  const std::int64_t max = boss->getMaxHp();
  const std::int64_t left = max - damage;
  mBossHp = static_cast<int>(left < 0 ? 1 : left);
  boss->setHp(mBossHp);
  if (FightingUI* hud = FightingUI::current()) hud->setBlameHP(mBossHp, max, true);
}

void WorldBossMgr::synHurtBossRank(const syn_hurtboss_rank& ranking) {
  // The ranking carries the total damage as well, so the HP is brought up to date first. That
  // method makes its own test of the scene.
  notifyWorldBossHP(ranking.damageTaken);
  if (!isInBossScene()) return;
  if (FightingUI* hud = FightingUI::current()) {
    hud->showWorldBossSort(ranking.ranking, ranking.ownDamage, ranking.secondFigure, mBossKind == kWorldBoss);
    // A figure that comes after the result opens is drawn in the ranking that the result shows beside it.
    if (WorldBossResultUI* result = uiMgr().find<WorldBossResultUI>()) result->fitToTheRanking();
  }
}

// The other players

bool WorldBossMgr::isPlayerInActiveList(int roleId) const {
  return std::any_of(mPlayers.begin(), mPlayers.end(), [roleId](const obj_roleinfo& p) { return p.roleId == roleId; });
}

// Replaces the list, leaving out the hero and repeated ids. It only stores: the battle infos are
// asked for on entering, when a player joins, and when a drawn one dies.
void WorldBossMgr::notifyOtherPlayerList(const std::vector<obj_roleinfo>& players) {
  mPlayers.clear();
  const int self = World::mMainRole ? World::mMainRole->getServerInstID() : 0;
  for (const obj_roleinfo& player : players) {
    if (player.roleId != self && !isPlayerInActiveList(player.roleId)) mPlayers.push_back(player);
  }
}

void WorldBossMgr::notifyAddOtherPlayer(const obj_roleinfo& player) {
  const int self = World::mMainRole ? World::mMainRole->getServerInstID() : 0;
  if (player.roleId != self && !isPlayerInActiveList(player.roleId)) mPlayers.push_back(player);
  // Outside the scene the player is only noted, and reqRoleBattleInfo picks him up on entering.
  if (isInBossScene()) reqRoleBattleInfo();
}

void WorldBossMgr::reqRoleBattleInfo() {
  for (const obj_roleinfo& player : mPlayers) {
    // mBattleInfos grows with the answers and not with the requests, so one pass may ask for more
    // players than there are places. notifyRoleBattleInfo therefore tests the limit again and
    // drops the surplus.
    if (mBattleInfos.size() >= kMaxShownPlayers) return;
    const bool shown = std::any_of(mBattleInfos.begin(), mBattleInfos.end(),
                                   [&](const notify_role_battle_info& info) { return info.roleId == player.roleId; });
    if (shown) continue;
    req_role_battle_info request;
    request.roleId = player.roleId;
    Tcp::send(request);
  }
}

void WorldBossMgr::notifyRoleBattleInfo(const notify_role_battle_info& info) {
  if (!isInBossScene() || World::getMainRoleSceneType() != SceneType::WorldBoss) return;
  if (mBattleInfos.size() >= kMaxShownPlayers) return;
  // Two passes can ask for the same player before the first answer arrives; the second answer ends
  // here instead of making a double.
  const bool known = std::any_of(mBattleInfos.begin(), mBattleInfos.end(),
                                 [&](const notify_role_battle_info& shown) { return shown.roleId == info.roleId; });
  if (known) return;

  // A template that the tables lack makes no character; the info is not kept, so that another player may take the
  // place.
  if (!RoleTpltCfg::getCfg(info.templateId)) {
    Log::warn("world boss: role_tplt.ini has no row {} for player {}", info.templateId, info.roleId);
    return;
  }
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(info.templateId);
  Role* role = Role::create(info.roleId, tplt, 0, 0, false);
  if (!role) return;
  role->setSceneID(World::mMainRole->getSceneID());
  role->setObjTpltID(info.templateId);
  role->setJob(tplt->job);
  role->setSex(tplt->sex);
  role->setName(info.name);
  role->setLvl(info.level);
  // The number already drawn is the place, so the info must be added only after the position is
  // set. The first player stands 110 ahead of the entry and 45 to one side, the second 220 ahead
  // and 45 to the other.
  const auto place = static_cast<float>(mBattleInfos.size());
  role->setPosition(entryOf(mSceneId) + kOthersStep * (place + 1) +
                    Point(0, mBattleInfos.size() % 2 == 0 ? kOthersDepth : -kOthersDepth));
  role->setHp(info.hp);
  // The info has one HP figure, which serves as the maximum too, so the character starts with a
  // full bar.
  role->setMaxHp(info.hp);
  role->setChangedHp(0);
  role->setAtk(info.attack);
  role->setDef(info.defence);
  role->setHit(static_cast<float>(info.hit));
  role->setDodge(static_cast<float>(info.dodge));
  role->setCri(static_cast<float>(info.crit));
  role->mEquipSkills.clear();
  for (const int skillId : info.skillIds) role->mEquipSkills.emplace_back(skillId, 0);
  role->setGroupInfor(eGroupType::Player, eTeamMateAffect::Yes, eEnemyBeAtk::Yes);
  SceneManager::objJoinScene(role);
  role->showNameOverHead(color::kWhite, Role::kNameFontSize);
  role->setOrient(ObjOrientation::Right);
  role->RolesAIStart();
  mBattleInfos.push_back(info);
}

// Removing the info frees a place, and asking again lets in a player whom the limit had kept out.
void WorldBossMgr::otherRoleDeath(int roleId) {
  std::erase_if(mBattleInfos, [roleId](const notify_role_battle_info& info) { return info.roleId == roleId; });
  reqRoleBattleInfo();
}

// The end

void WorldBossMgr::closeRevivePanel() { closeWorldBossRestore(); }

void WorldBossMgr::notifyWorldBossDead(const notify_dead_boss& notice) {
  if (!isInBossScene()) return;
  // The hero may be lying defeated with the revival panel open. He is revived and the panel and
  // dialog are closed before the result appears.
  World::mMainRole->reBornInFighting();
  closeRevivePanel();
  uiMgr().closeCommonDialog();
  if (WorldBoss* boss = mBoss) {
    // Damage of one less than the maximum leaves the boss and the HUD's bar at 1, whatever the
    // last notice said: 999 of 1000. fall() then brings the boss down.
    notifyWorldBossHP(static_cast<int>(boss->getMaxHp() - 1));
    boss->fall();
  }
  stopFightControls();
  World::setState(GameState::Won);
  if (mBossKind == kGuildBoss) {
    showGuildBossTips(true, notice.firstFigure, notice.secondFigure);
  } else {
    showWorldBossTips(true, notice.name);
  }
}

// The counterpart of the victory: the boss is not touched, the state becomes Lost, and the result
// opens without figures or a name.
void WorldBossMgr::notifyWorldBossFail() {
  if (!isInBossScene()) return;
  World::mMainRole->reBornInFighting();
  uiMgr().closeCommonDialog();
  closeRevivePanel();
  stopFightControls();
  World::setState(GameState::Lost);
  if (mBossKind == kGuildBoss) {
    showGuildBossTips(false, 0, 0);
  } else {
    showWorldBossTips(false, " ");
  }
}

// Only asks. The hero stays in the scene until ackLeaveWorldBossScene brings him back.
void WorldBossMgr::reqLeaveWorldBossScene() {
  req_leave_boss_scene request;
  request.sceneId = mSceneId;
  Tcp::send(request);
}

void WorldBossMgr::ackLeaveWorldBossScene() {
  if (World::mMainRole) World::mMainRole->reBornInFighting();
  closeRevivePanel();
  coreSide().copyBackToTown();
  // Published after the return to town. The guild is tested at this moment because the hero may
  // have left it during the fight, and then there is no hall to open again.
  if (mBossKind == kGuildBoss && World::mMainRole && World::mMainRole->mGuildID != 0) {
    events::publish(GuildBossSceneLeft{});
  }
}
