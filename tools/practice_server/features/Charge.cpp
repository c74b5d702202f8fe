// Charging and VIP. A desktop cannot pay, so no recharge ever arrives: a new character starts at VIP 1 with its gift
// to claim. The server keeps the VIP standing and the claimed gifts in character.saved["vip"].

#include <string>

#include "config/role/ItemCfg.h"
#include "config/shop/VipCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

enum Error { kNotClaimable = 1, kBagFull = 2 };

constexpr int kStartLevel = 1;
constexpr int kStartExp = 100;
constexpr int kMaskBits = 32;

Json::Value& vipOf(Character& character) { return character.saved["vip"]; }

int awardMask(Character& character) { return vipOf(character)["awards"].asInt(); }

void startAtVipOne(Character& character) {
  Json::Value& vip = vipOf(character);
  vip["level"] = kStartLevel;
  vip["exp"] = kStartExp;
  vip["awards"] = 1 << kStartLevel;  // bit n: the gift of level n can be claimed
}

void addToRecord(const Character& character, ack_getrolesave& record) {
  const Json::Value& vip = character.saved["vip"];
  record.vipLvl = vip["level"].asInt();
  record.vipExp = vip["exp"].asInt();
  record.vipLvlAward = vip["awards"].asInt();
}

void claimVipGift(Session& session, const req_getviplvlAward& request) {
  Character& character = session.character();
  const int level = request.vipLvl;
  const int mask = awardMask(character);
  const VipPrivilegeCfgDef* row = VipPrivilegeCfg::getCfg(level);
  const ItemCfgDef* gift = row ? ItemCfg::getCfg(row->viplvlaward) : nullptr;
  ack_getviplvlAward answer;
  if (level < 1 || level >= kMaskBits || (mask >> level & 1) == 0 || !gift) {
    answer.errorCode = kNotClaimable;
  } else if (!giveReward(session, gift->ReadStr("oitems"))) {
    answer.errorCode = kBagFull;
  } else {
    vipOf(character)["awards"] = mask & ~(1 << level);
  }
  session.send(answer);
  notify_syn_viplvlaward notice;
  notice.vipLvlAward = awardMask(character);
  session.send(notice);
}

const Feature feature([](Routes& routes) {
  routes.onCreate.push_back(startAtVipOne);
  routes.onSavedRecord.push_back(addToRecord);
  routes.on(claimVipGift);
});

}  // namespace
}  // namespace practice
