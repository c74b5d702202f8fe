// The main character's saved record, and what the server tells of other players and their pets.

#include "app/game/Game.h"
#include "config/role/RoleCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "hooks/DayEvents.h"
#include "hooks/Events.h"
#include "hooks/HudEvents.h"
#include "hooks/InspectionEvents.h"
#include "hooks/RoleEvents.h"
#include "hooks/RoleSaveEvents.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Session.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

/// The values of Game::getMsgType: which kind of inspection was asked for last.
enum Inspection { kNoInspection = -1, kOfPlayer = 23, kOfPet = 24 };

constexpr int kTextCannotInspect = 11413;

// The record's prestige is stored in mBagValue, not under a name of its own.
void takeBalances(MainRole& role, const ack_getrolesave& record) {
  role.setExp(record.exp);
  role.setFat(record.fat);
  role.setGold(record.gold);
  role.setRmb(static_cast<int>(record.rmb));
  role.setBattlePoint(record.battlePoint);
  role.setConstellVal(record.constellVal);
  role.setDoublePotionNum(record.doublePotionNum);
  role.setEnchantDust(record.enchantDust);
  role.setEnchantGold(record.enchantGold);
  role.setCurAnger(record.anger);
  role.setVipLvl(record.vipLvl);
  role.setVipExp(record.vipExp);
  role.setVipLvlAward(record.vipLvlAward);
  role.mBagValue = record.prestige;
}

void takeDailyEntries(ObjSave& role, const ack_getrolesave& record) {
  role.setEliteTimes(record.eliteTimes);
  role.setEliteBuyTimes(record.eliteBuyTimes);
  role.setPetEliteTimes(record.petEliteTimes);
  role.setPetEliteBuyTimes(record.petEliteBuyTimes);
  role.setFatBuyTimes(record.fatBuyTimes);
  role.setPvpTimes(record.pvpTimes);
  role.setPvpBuyTimes(record.pvpBuyTimes);
  role.setTeamCopyResetTimes(record.teamCopyResetTimes);
  role.setPetAdventureTimes(record.petAdventureTimes);
  role.setPetAdventureBuyTimes(record.petAdventureBuyTimes);
  role.setPetAdventureRobotPetTimes(record.petAdventureRobotPetTimes);
  role.setPetAdventureRobotPetBuyTimes(record.petAdventureRobotPetBuyTimes);
  role.setCrossServiceWarWorshipTimes(record.crossServiceWarWorshipTimes);
  role.setCrossServiceWarWorshipBuyTimes(record.crossServiceWarWorshipBuyTimes);
  role.setCrossServiceWarTimes(record.crossServiceWarTimes);
  role.setCrossServiceWarBuyTimes(record.crossServiceWarBuyTimes);
}

// The limits come from the client's own table, by job and level, and not from the record. The role
// must therefore have its level before the save arrives; for a new character
// hander_ack_select_role sets it before it asks for the save. A level without a table row leaves
// the former limits standing.
void takeLimitsOfLevel(MainRole& role) {
  const RoleCfgDef* level = RoleCfg::getCfg(role.getJob(), role.getLvl());
  if (!level) return;
  role.setMaxExp(level->getExp());
  role.setMaxFat(level->getEnerge());
  role.setHpNum(level->getHpnum());
  role.setHpPer(level->getHpper());
}

// Copies the whole record into the main role before it publishes anything, so listeners that read
// the role find it complete. A refused request changes nothing and publishes nothing. The main
// role has to exist by now.
void hander_ack_getrolesave(const ack_getrolesave& record) {
  if (record.errorCode != 0) return;
  MainRole& role = *Game::mMainRole;
  takeBalances(role, record);
  takeLimitsOfLevel(role);
  takeDailyEntries(role, record);
  role.setLastFinishCopy(record.lastFinishCopy);
  // Merges instead of replacing: copies already noted as finished stay, even if this record does
  // not list them.
  role.mFinishedEliteCopies.insert(record.finishedEliteCopies.begin(), record.finishedEliteCopies.end());
  role.mPetAssistCastNum = record.castNum;
  role.mPetAssistAllianceNum = record.allianceNum;
  Game::current()->setDailyQuestRefreshTimes(record.dailyQuestRefreshTimes);

  role.showObjVipNew();
  events::publish(RoleSaveArrived{});
  events::publish(RoleRefreshed{});
  // The VIP figure, the charge glow and the VIP gifts' red dots follow the standing that the save brings.
  events::publish(VipStandingChanged{});
  events::publish(FriendCountChanged{});
}

// Replaces the two counts that the save also brings. No event is published here, so a view that
// shows them has to read them from the role.
void hander_notify_petAssist_changed(const notify_petAssist_changed& notice) {
  Game::mMainRole->mPetAssistCastNum = notice.castNum;
  Game::mMainRole->mPetAssistAllianceNum = notice.allianceNum;
}

void hander_ack_get_role_data(const ack_get_role_data& ack) {
  // Takes the answer only while a player is the latest thing asked for. If a pet was asked for in
  // the meantime the type is 24, and this late answer is dropped before it can close the dialog of
  // the newer request.
  if (Game::current()->getMsgType() != kOfPlayer) return;
  uiMgr().deleteWritingNetWorkDialog();
  if (ack.errorCode != 0) {
    // With the type reset, a further answer to the failed inspection is ignored. A successful one
    // leaves the type as it is.
    Game::current()->setMsgType(kNoInspection);
    return failTip(kTextCannotInspect);
  }
  // Listeners get a pointer to this handler's argument, so they have to copy whatever they want to
  // keep after the call.
  events::publish(ViewedRoleArrived{&ack});
  int weapon = 0;
  // The answer lists equipment, while the town figure needs a weapon model, so the model is
  // derived from the piece in the weapon slot. It stays 0 when that slot is empty.
  for (const obj_equipItem& piece : ack.equips) {
    if (piece.equipIndex == PlayerEquip::kWeaponSlot) weapon = PlayerEquip::weaponModelOf(piece.itemId);
  }
  // A player who stands in this town takes the look that the answer describes.
  if (Game::mOtherRoleMgr) {
    Game::mOtherRoleMgr->syncInforByCheckRoleInfor(ack.roleId, ack.bodyFashionId, ack.weaponFashionId,
                                                   ack.townFashionId, ack.enchantId, ack.enchantLvl, weapon,
                                                   ack.wingsId, ack.wingsDyeId, ack.wingsRefineLvl, ack.mountId);
  }
}

// The counterpart for pets, let through only while the type is 24. Here, too, the event's pointer
// is good only for the duration of the handler.
void hander_ack_get_pet_data(const ack_get_pet_data& ack) {
  if (Game::current()->getMsgType() != kOfPet) return;
  uiMgr().deleteWritingNetWorkDialog();
  events::publish(ViewedPetArrived{&ack});
}

// Nothing else refers to the handlers above, so a new one has to be named here to be reached.
const GamePacketHandlers<hander_ack_getrolesave, hander_notify_petAssist_changed, hander_ack_get_role_data,
                         hander_ack_get_pet_data>
    handlers;

}  // namespace
