// The wardrobe's outfits, some of which run out on the clock. What is worn is saved by the bag's routes, under
// saved["fashion"] by body part; what is owned under saved["fashions"].

#include "practice_server/features/Wardrobe.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "common/Clock.h"
#include "practice_server/Feature.h"
#include "protocol/messages/Fashion.h"

namespace practice {
namespace {

enum BodyPartKey { kWeapon = 5, kBody = 8, kTownBody = 9 };
constexpr std::time_t kNever = -1;

/// Each one an id, owned for good, or {"id", "expiresAt" (wall time, or -1), "expired"}.
Json::Value& outfitsOf(Character& character) { return character.saved["fashions"]; }

int wornAt(const Character& character, BodyPartKey part) {
  return character.saved["fashion"].get(std::to_string(part), 0).asInt();
}

obj_fashion_info infoOf(const Json::Value& outfit, std::time_t now) {
  if (!outfit.isObject()) return {outfit.asInt(), 0, -1};
  obj_fashion_info info;
  info.fashionId = outfit["id"].asInt();
  info.expired = outfit["expired"].asBool() ? 1 : 0;
  const std::time_t expiresAt = outfit["expiresAt"].asInt64();
  info.timeLeft = expiresAt == kNever ? -1 : static_cast<int>(std::max<std::time_t>(0, expiresAt - now));
  return info;
}

void sendWardrobe(Session& session, const req_wardrobe_info&) {
  Character& character = session.character();
  const Json::Value& wardrobe = character.saved["wardrobe"];
  ack_wardrobe_info answer;
  answer.level = wardrobe["level"].asInt();
  answer.exp = wardrobe["exp"].asInt();
  answer.bodyFashionId = wornAt(character, kBody);
  answer.weaponFashionId = wornAt(character, kWeapon);
  answer.townFashionId = wornAt(character, kTownBody);
  const std::time_t now = Clock::now();
  for (const Json::Value& outfit : outfitsOf(character)) answer.fashions.push_back(infoOf(outfit, now));
  session.send(answer);
}

/// Tells the client of the outfits whose time has come, once each, and takes them off.
void expireOutfits(Session& session) {
  Character& character = session.character();
  if (!character.saved.isMember("fashions")) return;
  const std::time_t now = Clock::now();
  notify_fashion_expire notice;
  for (Json::Value& outfit : outfitsOf(character)) {
    if (!outfit.isObject()) continue;
    const std::time_t expiresAt = outfit["expiresAt"].asInt64();
    if (expiresAt == kNever || outfit["expired"].asBool() || now < expiresAt) continue;
    outfit["expired"] = true;
    const int id = outfit["id"].asInt();
    for (const BodyPartKey part : {kWeapon, kBody, kTownBody}) {
      if (wornAt(character, part) == id) character.saved["fashion"].removeMember(std::to_string(part));
    }
    notice.fashionIds.push_back(id);
  }
  if (!notice.fashionIds.empty()) session.send(notice);
}

const Feature kWardrobe([](Routes& routes) {
  routes.on(sendWardrobe);
  routes.onTick.push_back(expireOutfits);
});

}  // namespace

void giveOutfit(Character& character, int fashionId, int secondsLeft, bool worn) {
  Json::Value outfit;
  outfit["id"] = fashionId;
  outfit["expiresAt"] = Json::Int64{secondsLeft < 0 ? kNever : Clock::now() + secondsLeft};
  outfit["expired"] = false;
  outfitsOf(character).append(outfit);
  if (worn) character.saved["fashion"][std::to_string(kBody)] = fashionId;
}

}  // namespace practice
