// The notices by which the server keeps the main role's level, balances, counters and properties up to date.

#include <utility>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/event/AwardCfg.h"
#include "config/role/MountsCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/RegionalCfg.h"
#include "config/world/BattleFormulas.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "hooks/CopyEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "hooks/HudMarkEvents.h"
#include "hooks/RedDots.h"
#include "hooks/RoleEvents.h"
#include "hooks/RoleHudEvents.h"
#include "platform/AndroidPlatFormManage.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Quest.h"
#include "protocol/messages/Ranking.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"

namespace {

MainRole& role() { return *World::mMainRole; }

/// A level was reached and the properties that it raised have not come yet: their figures are the town's.
bool gLevelFiguresDue = false;

// A new level

/// Channels that have a page of their own give an award at one level.
bool earnsChannelAward(int level) {
  // The level has to match exactly: were the award set at 30, a notice for 31 would ask for
  // nothing. A channel without a page address is left out too.
  return GameFunctionCfg::functionData.msg_award == FunctionType::KrLvReward && level == KoreaLevelAwardCfg::mLevel &&
         !KoreaPlatformJump::getUrl(GameCfg::clientChannel).empty();
}

void hander_notify_lvl_up(const notify_lvl_up& notice) {
  const int level = notice.level;
  // Stored first, so that listeners and the checks below find the new level on the role.
  role().setLvl(level);
  events::publish(LevelReached{level});
  events::publish(LevelDueOnHud{level});

  coreSide().checkOpenPortal(role().getSceneID(), level);
  role().onLevelUp();
  // The next hander_notify_role_prop_info takes this flag and clears it. Two levels gained before
  // that notice leave a single flag, and so at most one display that counts as coming from a
  // level.
  gLevelFiguresDue = true;
  events::publish(RoleRefreshed{});
  events::publish(ExperienceChanged{});

  if (earnsChannelAward(level)) Tcp::send(req_KrLvAwardState());
  if (role().checkHasAutoLearnSkillCanLearn()) role().autoLearn4InitiativeSkills();
  for (const char* dot : {"skill", "star"}) RedDots::refresh(dot);
  events::publish(RoleMarksDue{});
  AndroidPlatFormManage::sharedAndroidPlatFormManage()->gameAckNotifyLevelUpCallback(level);
}

// Balances

void hander_syn_exp(const syn_exp& notice) {
  role().setExp(notice.exp);
  events::publish(ExperienceChanged{});
}

void hander_notify_syn_gold(const notify_syn_gold& notice) {
  role().setGold(notice.gold);
  events::publish(GoldChanged{});
  RedDots::refresh("skill");
}

void hander_notify_syn_rmb(const notify_syn_rmb& notice) {
  role().setRmb(saturatedInt(notice.rmb));
  events::publish(PaidCurrencyChanged{});
}

void hander_notify_syn_batpoint(const notify_syn_batpoint& notice) {
  role().setBattlePoint(notice.battlePoint);
  events::publish(BattlePointsChanged{});
  RedDots::refresh("skill");
}

void hander_notify_syn_fat(const notify_syn_fat& notice) {
  role().setFat(notice.fat);
  events::publish(EnergyChanged{});
}

void hander_ack_buy_fat(const ack_buy_fat& answer) {
  // Only the first has a number and the rest count on from it: kTextFull is 40802, kTextBought
  // 40805. A name put in between shifts those that follow.
  enum Text { kTextNoneLeft = 40801, kTextFull, kTextNoGold, kTextNoRmb, kTextBought };
  if (tipIfError(answer.errorCode, {{51, kTextNoneLeft},
                                    {82, kTextFull},
                                    {PurchaseError::TooLittleGold, kTextNoGold},
                                    {PurchaseError::TooFewDiamonds, kTextNoRmb}}))
    return;
  successTip(kTextBought, answer.cost, BuyCfg::costTypeToMoneyName(answer.costType));
  // Only the count of purchases is stored here; the energy itself is set by hander_notify_syn_fat.
  role().setFatBuyTimes(answer.boughtTimes);
  events::publish(EnergyBought{});
}

void hander_notify_syn_constellval(const notify_syn_constellval& notice) {
  role().setConstellVal(notice.constellVal);
  RedDots::refresh("star");
  events::publish(RoleMarksDue{});
}

void hander_notify_syn_enchantDust(const notify_syn_enchantDust& notice) {
  role().setEnchantDust(notice.enchantDust);
  events::publish(EnchantCurrenciesChanged{});
  RedDots::refresh("weaponEnchant");
  events::publish(RoleMarksDue{});
}

void hander_notify_syn_enchantGold(const notify_syn_enchantGold& notice) {
  role().setEnchantGold(notice.enchantGold);
  events::publish(EnchantCurrenciesChanged{});
}

// The standing of a paying player

void hander_notify_syn_vipexp(const notify_syn_vipexp& notice) {
  role().setVipExp(notice.vipExp);
  events::publish(VipStandingChanged{});
}

void hander_notify_syn_viplvl(const notify_syn_viplvl& notice) {
  // Level and award are both stored before the badge is drawn and the events go out, so nothing
  // there reads the new level with the old award.
  role().setVipLvl(notice.vipLvl);
  role().setVipAward(notice.vipAward);
  role().showObjVipNew();
  Tcp::send(req_loginawardstate());
  events::publish(FriendCountChanged{});
  events::publish(VipStandingChanged{});
}

void hander_notify_syn_viplvlaward(const notify_syn_viplvlaward& notice) {
  role().setVipLvlAward(notice.vipLvlAward);
  events::publish(VipStandingChanged{});
}

void hander_notify_syn_accumulateRechargeRecord(const notify_syn_accumulateRechargeRecord& notice) {
  role().setRoleAccumulateRechargeRecord(notice.total);
}

void hander_notify_syn_accumulateRmbConsumedRecord(const notify_syn_accumulateRmbConsumedRecord& notice) {
  role().setRoleAccumulateRmbConsumedRecord(notice.total);
}

// Today's entries

void hander_notify_syn_elitetimes(const notify_syn_elitetimes& notice) {
  role().setEliteTimes(notice.times);
  events::publish(CopyEntriesChanged{notice.times});
}

void hander_notify_syn_petelitetimes(const notify_syn_petelitetimes& notice) {
  role().setPetEliteTimes(notice.times);
  events::publish(CopyEntriesChanged{notice.times});
}

void hander_notify_syn_pvptimes(const notify_syn_pvptimes& notice) {
  role().setPvpTimes(notice.times);
  events::publish(ArenaEntriesChanged{notice.times});
}

void hander_notify_syn_teamresettimes(const notify_syn_teamresettimes& notice) {
  role().setTeamCopyResetTimes(notice.times);
}

void hander_ack_freshprop_byday(const ack_freshprop_byday& day) {
  MainRole& save = role();
  save.setFatBuyTimes(day.fatBuyTimes);
  save.setEliteBuyTimes(day.eliteBuyTimes);
  save.setPetAdventureBuyTimes(day.petAdventureBuyTimes);
  save.setPetAdventureRobotPetBuyTimes(day.petAdventureRobotPetBuyTimes);
  save.setPvpBuyTimes(day.pvpBuyTimes);
  // The one counter here that is not read from the answer: it starts the day at 0, until
  // hander_notify_syn_teamresettimes says otherwise.
  save.setTeamCopyResetTimes(0);
  save.setCrossServiceWarBuyTimes(day.crossServiceWarBuyTimes);
  save.setCrossServiceWarWorshipBuyTimes(day.crossServiceWarWorshipBuyTimes);
  // Listeners get the address of the answer, not a copy, and nothing here keeps it alive once the
  // handler returns; what they need later they must copy.
  events::publish(DayRefreshed{&day});
}

void hander_ack_get_dungeon_state(const ack_get_dungeon_state& states) {
  // The full answer travels as all and the notice below as some, in one event type, so a listener
  // has to look at which of the two is set.
  events::publish(DungeonStatesArrived{.all = &states});
}

void hander_notify_dungeon_state(const notify_dungeon_state& states) {
  events::publish(DungeonStatesArrived{.some = &states});
}

// The dungeon states above say all that these three do.
void hander_notify_syn_dungtimes(const notify_syn_dungtimes&) {}
void hander_notify_dunglevelrecord(const notify_dunglevelrecord&) {}
void hander_notify_dungResetTimes(const notify_dungResetTimes&) {}

// Rankings

void hander_notify_sync_fresh_paihang(const notify_sync_fresh_paihang&) {
  // These are the boards numbered 1 to 4, the same that Role::getRankNeedfreshByType admits.
  // Another board added only here would be marked, yet still be reported as fresh.
  for (const SortType board : {SortType::BattleForce, SortType::Level, SortType::Pet, SortType::Arena}) {
    role().setRankNeedfreshByType(board, true);
  }
}

void hander_notify_sync_fresh_crossServiceRankList(const notify_sync_fresh_crossServiceRankList& notice) {
  // The number from the notice is marked as it is. One without a cross-service board, such as 2,
  // stays in the set while Role::getCsRankNeedfreshByType goes on answering false.
  role().setCsRankNeedfreshByType(static_cast<SortType>(notice.listType), true);
}

// Properties

/// Takes what the notices of a role and of a pet have in common, and heals fully.
template <typename Notice>
void takeProperties(const Notice& notice, BaseProp& base, BattleProp& battle) {
  base.setPhys(notice.physique);
  base.setCapa(notice.capacity);
  base.setInte(notice.intelligence);
  base.setStre(notice.strength);
  // The maximum goes in before the hit points, so that when it rises from 800 to 1000 they do not
  // stand above it in between.
  battle.setMaxHp(notice.maxHp);
  battle.setHp(notice.maxHp);
  battle.setAtk(notice.attack);
  battle.setDef(notice.defence);
  battle.setHit(notice.hit);
  battle.setDodge(notice.dodge);
  battle.setCri(notice.crit);
  battle.setBeatCri(notice.critResist);
  battle.setCriHurt(notice.critDamage);
  battle.setTenacity(notice.tenacity);
  battle.setHolyHurt(notice.holyDamage);
  battle.setHolyDef(notice.holyDefence);
}

void hander_notify_role_prop_info(const notify_role_prop_info& notice) {
  // Each copy takes just that base part of the role. Both copies and the old force must be made
  // before takeProperties and setBattleForce overwrite the figures, or the display would compare
  // the new ones with themselves.
  const BaseProp oldBase = role();
  const BattleProp oldBattle = role();
  const int oldForce = role().getBattleForce();
  // Cleared whether or not anything is shown, so a quiet notice uses the flag up and the next
  // change no longer counts as a level's.
  const bool fromALevel = std::exchange(gLevelFiguresDue, false);

  takeProperties(notice, role(), role());
  role().setOriginMaxHp(notice.baseMaxHp);
  role().setBattleForce(notice.battleForce);
  events::publish(RoleRefreshed{});
  // An old force of 0 leaves nothing to compare with: going from 0 to 5200 is not shown, while
  // 5200 to 5350 is, given a notice that is not quiet and an open main UI.
  if (oldForce > 0 && notice.quiet == 0 && coreSide().isOpen("MainUI")) {
    role().showPropertyChange(oldBase, oldBattle, oldForce, fromALevel);
  }
  if (role().getSceneType() == SceneType::Challenge) events::publish(MainRoleHpChanged{});
}

void hander_notify_pet_prop_info(const notify_pet_prop_info& notice) {
  PetMonster* pet = role().getPetByID(notice.petId);
  // A pet that the role does not have is passed over whole: nothing is published, and the
  // first-notice flag stays as it was.
  if (!pet) return;
  const BaseProp oldBase = *pet;
  const BattleProp oldBattle = *pet;
  const int oldForce = pet->getBattleForce();

  takeProperties(notice, *pet, *pet);
  // Unlike the role's, this force is not taken from the notice but worked out from the pet, so the
  // new properties must already be in it.
  pet->setBattleForce(calcPetBattleForce(pet));
  pet->calculatePetExp();
  pet->calculateAdditionalValue();
  for (const int skillId : notice.skillIds) pet->updatePetSkills(skillId);

  // The flag belongs to the world, not to a pet. With three pets reported in a row it silences
  // only the first; the other two depend on quiet and on whether the main UI is open.
  if (World::getIsFirstNotifyPetProp()) {
    World::setIsFirstNotifyPetProp(false);
  } else if (notice.quiet == 0 && coreSide().isOpen("MainUI")) {
    pet->showPropertyChange(oldBase, oldBattle, oldForce);
  }
  events::publish(PetPropertiesChanged{notice.petId});
}

// The handlers are handed over as template arguments with no packet named beside them, so each
// one's parameter type is what ties it to its packet. A new handler takes part only once it is
// listed here.
const GamePacketHandlers<
    hander_notify_lvl_up, hander_syn_exp, hander_notify_syn_gold, hander_notify_syn_rmb, hander_notify_syn_batpoint,
    hander_notify_syn_fat, hander_ack_buy_fat, hander_notify_syn_constellval, hander_notify_syn_enchantDust,
    hander_notify_syn_enchantGold, hander_notify_syn_vipexp, hander_notify_syn_viplvl, hander_notify_syn_viplvlaward,
    hander_notify_syn_accumulateRechargeRecord, hander_notify_syn_accumulateRmbConsumedRecord,
    hander_notify_syn_elitetimes, hander_notify_syn_petelitetimes, hander_notify_syn_pvptimes,
    hander_notify_syn_teamresettimes, hander_ack_freshprop_byday, hander_ack_get_dungeon_state,
    hander_notify_dungeon_state, hander_notify_syn_dungtimes, hander_notify_dunglevelrecord,
    hander_notify_dungResetTimes, hander_notify_sync_fresh_paihang, hander_notify_sync_fresh_crossServiceRankList,
    hander_notify_role_prop_info, hander_notify_pet_prop_info>
    handlers;

}  // namespace
