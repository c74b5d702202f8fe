/*
 * Holds the weapon's enchantments and keeps them in step with the server. Requests go out through
 * Tcp, and the packet handlers pass the answers to methods that update mEnchants or the main role
 * and then post a UiMessage, from which the screen redraws. Both enchanting requests take
 * RequestLock::Enchant, and ackEnchanted() frees it. The screen also writes to the list through
 * getEnchantInfo() while a button is held; the server's next answer overwrites those local values.
 */
#include "features/enchant/WeaponEnchantMgr.h"

#include <algorithm>

#include "config/role/WeaponEnchantCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Growth.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

enum TextId {
  kTextNoDust = 66674,
  kTextNoGold = 66675,
  kTextListFailed = 66679,
  kTextFailed = 66680,
  kTextChosen = 66681,
  kTextAtTop = 66902,
};

WeaponEnchantMgr& manager() { return *WeaponEnchantMgr::mCurrent; }

void hander_ack_enchant_list(const ack_enchant_list& answer) {
  manager().ackWeaponEnchantList(answer.errorCode, answer.enchants);
}
void hander_ack_random_enchant(const ack_random_enchant& answer) {
  manager().ackEnchanted(answer.errorCode, answer.enchants);
}
void hander_ack_sure_enchant(const ack_sure_enchant& answer) {
  manager().ackEnchanted(answer.errorCode, answer.enchants);
}
void hander_notify_current_enchant(const notify_current_enchant& notice) {
  manager().notifyHighestWeaponEnchant(notice.enchantId, notice.level);
}
void hander_ack_choose_enchant(const ack_choose_enchant& answer) { manager().ackSelectWeaponEnchant(answer.errorCode); }

const GamePacketHandlers<hander_ack_enchant_list, hander_ack_random_enchant, hander_ack_sure_enchant,
                         hander_notify_current_enchant, hander_ack_choose_enchant>
    handlers;

// An id without a configuration row counts as not raisable. With a top level of 10, level 9 passes
// and level 10 does not.
bool isBelowTop(const obj_enchant_info& enchant) {
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(enchant.enchantId);
  return row && enchant.level < row->lvl;
}

void refreshHints() {
  RedDots::refresh("weaponEnchant");
  RedDots::refresh("expand");
}

}  // namespace

void WeaponEnchantMgr::reqWeaponEnchantList() {
  req_enchant_list request;
  Tcp::send(request);
}

void WeaponEnchantMgr::reqRandomWeaponEnchant(int times) {
  if (!Utils::lockTcpMsg(RequestLock::Enchant)) return;
  req_random_enchant request;
  request.count = times;
  Tcp::send(request);
}

void WeaponEnchantMgr::reqAppointWeanponEnchant(int enchantId, int count) {
  // The id is tested before the lock is asked for: a rejected id must not take a lock that no
  // answer would free.
  if (enchantId <= 0 || !Utils::lockTcpMsg(RequestLock::Enchant)) return;
  req_sure_enchant request;
  request.enchantId = enchantId;
  request.count = count;
  Tcp::send(request);
}

void WeaponEnchantMgr::reqSelectWeaponEnchant(int enchantId) {
  req_choose_enchant request;
  request.enchantId = enchantId;
  Tcp::send(request);
}

void WeaponEnchantMgr::ackWeaponEnchantList(int result, const std::vector<obj_enchant_info>& enchants) {
  if (result != 0) return failTip(kTextListFailed);
  // Replacing the list invalidates pointers that getEnchantInfo() gave out earlier.
  mEnchants = enchants;
  GameManagers::post(UiMessage::EnchantList);
  refreshHints();
}

void WeaponEnchantMgr::ackEnchanted(int result, const std::vector<obj_enchant_info>& changed) {
  // Freed after a failure too, or no further enchanting could be sent.
  Utils::unLockTcpMsg(RequestLock::Enchant);
  if (result == 0) {
    for (const obj_enchant_info& record : changed) {
      obj_enchant_info* stored = getEnchantInfo(record.enchantId);
      if (!stored) continue;
      // Compared before the new level is stored. A tap from level 3 to 4 is marked; after a hold
      // that already raised the local level to 4, the same answer is not, so the effect does not
      // play twice.
      if (record.level > stored->level) mLevelledUp[record.enchantId] = true;
      stored->level = record.level;
      stored->exp = record.exp;
    }
  } else {
    tipIfError(result, {{1, kTextNoDust}, {2, kTextNoGold}, {3, kTextAtTop}}, kTextFailed);
  }
  // Posted after a failure as well, because the screen disables its buttons when it sends a
  // request and enables them again on this message.
  GameManagers::post(UiMessage::EnchantList);
  refreshHints();
}

void WeaponEnchantMgr::ackSelectWeaponEnchant(int result) {
  if (result == 0) return successTip(kTextChosen);
  failTip(kTextFailed);
}

void WeaponEnchantMgr::notifyHighestWeaponEnchant(int enchantId, int level) {
  MainRole* role = World::mMainRole;
  if (role) {
    role->setEnchantId(enchantId);
    role->setEnchantLvl(level);
  }
  GameManagers::post(UiMessage::EnchantWorn);
  // The record and the screen are updated anywhere, the role's own weapon effect just in town.
  if (!role || !World::mainRoleIsInTown()) return;
  // An effect of 0 leaves the running one alone.
  if (const int effect = WeaponEnchantCfg::getResourcesId(enchantId, level, role->getJob())) {
    role->stopWeaponEnchant();
    role->startWeaponEnchant(effect);
  }
}

obj_enchant_info* WeaponEnchantMgr::getEnchantInfo(int enchantId) {
  const auto found = std::find_if(mEnchants.begin(), mEnchants.end(),
                                  [&](const obj_enchant_info& enchant) { return enchant.enchantId == enchantId; });
  return found == mEnchants.end() ? nullptr : &*found;
}

int WeaponEnchantMgr::getEnchantIndexById(int enchantId) const {
  const auto found = std::find_if(mEnchants.begin(), mEnchants.end(),
                                  [&](const obj_enchant_info& enchant) { return enchant.enchantId == enchantId; });
  return found == mEnchants.end() ? kAbsent : static_cast<int>(found - mEnchants.begin());
}

obj_enchant_info* WeaponEnchantMgr::getEnchantInfoByIndex(int index) {
  return index >= 0 && index < std::ssize(mEnchants) ? &mEnchants[index] : nullptr;
}

bool WeaponEnchantMgr::checkIsCanEnchant() const {
  // Dust alone is tested here, not gold; the main role must exist.
  return World::mMainRole->getEnchantDust() > 0 && std::any_of(mEnchants.begin(), mEnchants.end(), isBelowTop);
}

// True when the enchantment has become the best of the list and is not worn yet. A change is ruled
// out early when the worn one has no configuration row or is at its top level, or when some other
// one is at its top.
bool WeaponEnchantMgr::checkUseEnchantIdChange(int enchantId) const {
  const MainRole& role = *World::mMainRole;
  const WeaponEnchantCfgDef* worn = WeaponEnchantCfg::getWeaponEnchantCfgDef(role.getEnchantId());
  if (!worn || role.getEnchantLvl() >= worn->lvl) return false;
  const bool otherAtTop = std::any_of(mEnchants.begin(), mEnchants.end(), [&](const obj_enchant_info& enchant) {
    const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(enchant.enchantId);
    return enchant.enchantId != enchantId && row && enchant.level >= row->lvl;
  });
  if (otherAtTop || mEnchants.empty()) return false;
  const obj_enchant_info* best = &mEnchants.front();
  for (const obj_enchant_info& enchant : mEnchants) {
    // Level decides, then experience: level 4 with 6 experience beats level 4 with 2. On a full
    // tie the earlier entry stays.
    if (enchant.level > best->level || (enchant.level == best->level && enchant.exp > best->exp)) best = &enchant;
  }
  return best->enchantId == enchantId && best->level != 0 && enchantId != role.getEnchantId();
}

void WeaponEnchantMgr::getAllEnchantPropertyAddNew(int& hp, int& atk, int& def, float& dodge) const {
  for (const obj_enchant_info& enchant : mEnchants) {
    const EnchantPropertyAddDef* row = WeaponEnchantCfg::getEnchantPropertyAddDef(enchant.enchantId, enchant.level);
    if (!row) continue;
    hp += row->getHp();
    atk += row->getAtk();
    def += row->getDef();
    dodge += row->getDodge();
  }
}
