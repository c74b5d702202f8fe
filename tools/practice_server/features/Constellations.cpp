// The constellations: stars lit with star points, each try with its chance. A failed try costs nothing and raises the
// chance of the next. What lasts is the points, the lit stars of each page and the failed tries.

#include "practice_server/features/Constellations.h"

#include <algorithm>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/role/ConstellationCfg.h"
#include "practice_server/Feature.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Skill.h"

namespace practice {
namespace {

// Serves the constellation requests: one handler reports the character's points, lit stars and
// failed tries, the other makes one try at the next star of a page. Both work on the character's
// saved "constellations" record, where "lit" is keyed by page id and "tries" by page index. Other
// features change the points through giveStarPoints, which tells the client at once.
constexpr int kFirstPoints = 200;

Json::Value& saved(Session& session) { return session.character().saved["constellations"]; }
// Reading through the const overload adds no keys, so a record without the entry stays as it is
// and its points read as 0.
const Json::Value& saved(const Character& character) { return character.saved["constellations"]; }

int litOn(Session& session, int pageId) { return saved(session)["lit"].get(std::to_string(pageId), 0).asInt(); }

std::vector<obj_constellTimes> triesOf(Session& session) {
  std::vector<obj_constellTimes> tries;
  for (const std::string& index : saved(session)["tries"].getMemberNames()) {
    tries.push_back({std::stoi(index), saved(session)["tries"][index].asInt()});
  }
  return tries;
}

void state(Session& session, const req_constellstate&) {
  ack_constellstate answer;
  answer.constellVal = saved(session)["points"].asInt();
  answer.tries = triesOf(session);
  for (const std::string& page : saved(session)["lit"].getMemberNames()) {
    answer.constellations.push_back({std::stoi(page), saved(session)["lit"][page].asInt()});
  }
  session.send(answer);
}

/// The page must be the one that is being lit: its earlier page full, and itself not.
bool isLightable(Session& session, const ConstellCfgDef& page) {
  // This also keeps the lit count a valid position in the page's steps, which light() relies on
  // when it picks the next star.
  if (litOn(session, page.id) >= static_cast<int>(page.steps.size())) return false;
  if (page.star_step == 0) return true;
  const ConstellCfgDef* before = ConstellationCfg::getCfgByIndex(page.index, page.star_step - 1);
  return before && litOn(session, before->id) >= static_cast<int>(before->steps.size());
}

void light(Session& session, const req_constellupg& request) {
  const ConstellCfgDef* page = ConstellationCfg::getCfg(request.constellId);
  Json::Value& points = saved(session)["points"];
  ack_constellupg answer;
  answer.constellId = request.constellId;
  if (!page || !isLightable(session, *page)) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  const int lit = litOn(session, page->id);
  const ConstellStepDef& star = page->steps[lit];
  // The price must be at hand even though only a success takes it.
  if (points.asInt() < star.getCons()) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  // The count belongs to the page's index, so pages that share an index share it too; a first try
  // finds null, which reads as 0.
  Json::Value& tries = saved(session)["tries"][std::to_string(page->index)];
  // With a base of 0.2 and 0.05 added per failure, the third try after two failures has a chance
  // of 0.3.
  const float chance = star.getConPro() + star.getConProAdd() * static_cast<float>(tries.asInt());
  if (Random::unit() < chance) {
    saved(session)["lit"][std::to_string(page->id)] = answer.starLvl = lit + 1;
    giveStarPoints(session, -star.getCons());
    tries = 0;
  } else {
    answer.starLvl = lit;
    tries = tries.asInt() + 1;
  }
  // The reference sees what giveStarPoints wrote, so after a success this is the reduced balance.
  answer.constellVal = points.asInt();
  answer.tries = triesOf(session);
  session.send(answer);
}

}  // namespace

void giveStarPoints(Session& session, int amount) {
  Json::Value& points = saved(session)["points"];
  notify_syn_constellval notice;
  // The notice carries the new total, not the change: 30 points and an amount of -50 give 0.
  points = notice.constellVal = std::max(saturatedSum(points.asInt(), amount), 0);
  session.send(notice);
}

namespace {

const Feature kConstellations([](Routes& routes) {
  routes.onCreate.push_back([](Character& character) { character.saved["constellations"]["points"] = kFirstPoints; });
  routes.onSavedRecord.push_back([](const Character& character, ack_getrolesave& record) {
    record.constellVal = saved(character)["points"].asInt();
  });
  routes.on(state);
  routes.on(light);
});

}  // namespace
}  // namespace practice
