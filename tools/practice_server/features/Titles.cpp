// Titles: those owned, each with its seen and expired flags and its end, the worn one, and the conditions of the
// others. What lasts is saved["titles"] (by id) and saved["wornTitle"]. A title whose time runs out is told once. A
// level's titles come with the level, and to a hero made at a level at its first login; a title whose counted condition
// is met when the conditions are asked comes then.

#include "practice_server/features/Titles.h"

#include <algorithm>

#include "common/Clock.h"
#include "config/role/HonorCfg.h"
#include "practice_server/Feature.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Honor.h"

namespace practice {
namespace {

enum UseResult { kUsed = 0, kNotOwned = 1, kExpired = 2 };
constexpr const char* kLevelTitlesOwed = "levelTitlesOwed";

Json::Value& titlesOf(Character& character) { return character.saved["titles"]; }
Json::Value& wornOf(Character& character) { return character.saved["wornTitle"]; }

bool hasRunOut(const Json::Value& title) {
  return title["timed"].asInt() == 1 && title["endsAt"].asInt64() <= Clock::now();
}

obj_honorInfo recordOf(int titleId, const Json::Value& title) {
  const bool expired = hasRunOut(title);
  const auto left = std::max<std::int64_t>(title["endsAt"].asInt64() - Clock::now(), 0);
  return {titleId, title["seen"].asInt(), title["timed"].asInt(), expired ? 1 : 0,
          title["timed"].asInt() == 1 ? static_cast<int>(left) : 0};
}

/// How far the character has come towards a title that it lacks; 0 for the kinds that the server does not count.
int progressOf(const Character& character, const HonorDef& title) {
  switch (title.key) {
    case eHonorKey_Lvl: return character.level;
    case eHonorKey_Gold: return static_cast<int>(std::min<std::int64_t>(character.gold, title.needNum));
    default: return 0;
  }
}

/// Whether the character meets the condition of a title of a kind that the server counts.
bool meets(const Character& character, const HonorDef& title) {
  switch (title.key) {
    case eHonorKey_Lvl:
    case eHonorKey_Gold: return progressOf(character, title) >= title.needNum;
    default: return false;
  }
}

/// The titles of a level are earned by reaching it.
void grantLevelTitles(Session& session, int from, int to) {
  HonorCfg::Rows rows;
  HonorCfgMgr::sTitleCfg.getCfg(eHonorKey_Lvl, to, rows);
  for (const HonorDef* row : rows) {
    if (row->needNum > from) grantTitle(session, row->id);
  }
}

void worn(Session& session, const req_honor&) {
  // The client asks this after the lists of the titles, so that it counts those owed as it counts any title gained.
  Json::Value& saved = session.character().saved;
  if (saved.get(kLevelTitlesOwed, false).asBool()) {
    saved.removeMember(kLevelTitlesOwed);
    grantLevelTitles(session, 1, session.character().level);
  }
  ack_honor answer;
  answer.titleId = wornOf(session.character()).asInt();
  session.send(answer);
}

void list(Session& session, const req_honor_info& request) {
  ack_honor_info answer;
  answer.titleType = request.titleType;
  HonorCfg::Rows rows;
  HonorCfgMgr::sTitleCfg.getCfg(static_cast<eHonorType>(request.titleType), rows);
  const Json::Value& titles = titlesOf(session.character());
  for (const HonorDef* row : rows) {
    const std::string key = std::to_string(row->id);
    if (titles.isMember(key)) answer.titles.push_back(recordOf(row->id, titles[key]));
  }
  session.send(answer);
}

void conditions(Session& session, const req_honor_cond_info& request) {
  ack_honor_cond_info answer;
  HonorCfg::Rows rows;
  HonorCfgMgr::sTitleCfg.getCfg(static_cast<eHonorType>(request.titleType), rows);
  for (const HonorDef* row : rows) {
    if (titlesOf(session.character()).isMember(std::to_string(row->id))) continue;
    // A condition that is met earns its title, also for a character that came to it otherwise than step by step,
    // such as a hero made at a higher level or gold won without a level gained.
    if (meets(session.character(), *row)) {
      grantTitle(session, row->id);
      continue;
    }
    answer.conditions.push_back({row->id, progressOf(session.character(), *row)});
  }
  session.send(answer);
}

void use(Session& session, const req_honor_use& request) {
  ack_honor_use answer;
  answer.titleId = request.titleId;
  const std::string key = std::to_string(request.titleId);
  Json::Value& titles = titlesOf(session.character());
  if (!titles.isMember(key)) {
    answer.errorCode = kNotOwned;
  } else if (hasRunOut(titles[key])) {
    answer.errorCode = kExpired;
  } else {
    answer.errorCode = kUsed;
    titles[key]["seen"] = 1;
    wornOf(session.character()) = request.titleId;
  }
  session.send(answer);
}

void seen(Session& session, const req_honor_readed& request) {
  Json::Value& titles = titlesOf(session.character());
  if (const std::string key = std::to_string(request.titleId); titles.isMember(key)) titles[key]["seen"] = 1;
  session.send(ack_honor_readed());
}

void cancel(Session& session, const req_honor_cancel&) {
  Json::Value& wornTitle = wornOf(session.character());
  if (wornTitle.asInt() == 0) return session.answer<ack_honor_cancel>(ErrorCode::Refused);
  wornTitle = 0;
  session.answer<ack_honor_cancel>();
}

/// Tells the client of the titles whose time has run out, once each.
void tellExpired(Session& session) {
  Character& character = session.character();
  if (!character.saved.isMember("titles")) return;
  Json::Value& titles = titlesOf(character);
  for (const std::string& key : titles.getMemberNames()) {
    Json::Value& title = titles[key];
    if (!hasRunOut(title) || title["expiryTold"].asBool()) continue;
    title["expiryTold"] = true;
    notify_honor_expiration notice;
    notice.titleId = std::stoi(key);
    session.send(notice);
  }
}

const Feature kTitles([](Routes& routes) {
  routes.on(worn);
  routes.on(list);
  routes.on(conditions);
  routes.on(use);
  routes.on(seen);
  routes.on(cancel);
  routes.onTick.push_back(tellExpired);
  routes.onLevelUp.push_back(grantLevelTitles);
});

}  // namespace

void oweLevelTitles(Character& character) { character.saved[kLevelTitlesOwed] = true; }

void grantTitle(Session& session, int titleId) {
  const HonorDef& row = *HonorCfgMgr::sTitleCfg.getCfg(titleId);
  const std::string key = std::to_string(titleId);
  Json::Value& titles = titlesOf(session.character());
  if (row.id == 0 || titles.isMember(key)) return;
  Json::Value& title = titles[key];
  title["seen"] = 0;
  title["timed"] = row.effectiveTime > 0 ? 1 : 0;
  title["endsAt"] = static_cast<Json::Int64>(Clock::now() + row.effectiveTime);
  notify_honor_get notice;
  notice.titleId = titleId;
  notice.timed = title["timed"].asInt();
  notice.secondsLeft = row.effectiveTime;
  session.send(notice);
}

}  // namespace practice
