// The real-time arena and duels. A match pairs the character with a practice rival a moment after it asks, draws the
// role each fights as, and takes it into a synchronised duel scene where the rival comes at it and strikes back;
// felling it wins medals and honour, and falling the loser's share, while rewarded fights are left. Medals buy the
// medal shop's goods once the honour reaches their rank; diamonds buy more rewarded fights. A duel is offered to a bot
// of the friends' list, which takes it up at once when it is online, and Fen offers one to each character that opens
// the arena. What lasts is kept in character.saved["realpvp"].

#include <algorithm>
#include <array>
#include <string>

#include "common/Clock.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/pvp/SyncPvpCfg.h"
#include "config/pvp/SyncPvpModelCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Social.h"
#include "practice_server/features/Sync.h"
#include "protocol/messages/RealPvp.h"
#include "protocol/messages/Sync.h"

namespace practice {
namespace {

// Codes for the errorCode of an answer, where 0 means success. kRefused covers requests that make
// no sense in themselves: a count out of range, goods that do not exist, a page below 1.
enum Error {
  kRefused = 1,
  kTooFewDiamonds = 2,
  kTooFewMedalsForCount = 17,
  kInviterLevel = 18,
  kBagFull = 171,
  kTooFewMedals = 172,
  kInviteeBusy = 173,
  kInviteeOffline = 174,
  kInvitationGone = 175,
  kRankTooLow = 178,
};

constexpr int kDuelScene = 507301;
constexpr float kRivalDistance = 420;
constexpr std::int64_t kMatchMillis = 1500;  // from the start of matching to the rival found
// Both waits are measured in advance(), which runs on the tick, so a stage ends at the first tick
// after its time is up and not on the exact millisecond. An invited bot takes up a duel after half
// of kEntryMillis, 750 ms.
constexpr std::int64_t kEntryMillis = 1500;  // from the rival found, or a duel ready, to the scene
constexpr int kDuelSeconds = 120;
// Match rivals take the ids 810000 to 810006, one for each name. The rows of the ranking start 100
// higher, at 810100, so the two ranges do not meet.
constexpr int kFirstRival = 810000;
constexpr int kHeroTemplates = 7;
constexpr int kRankedRivals = 14;
constexpr std::array kRivalNames = {"Vex the Bold",      "Iri Moonstep", "Karo Ironhand", "Lune",
                                    "Brann of the Ford", "Sable",        "Toma Quickfoot"};

// The way to the saved record for all the code here. The first call on a new day refills the
// rewarded fights and clears the purchases and Fen's offer, so no timer is needed at midnight.
// Medals, honour, wins, losses and rounds are left alone and carry over. Rewarded fights are set,
// not added to, so unused ones, bought ones included, end with the day.
Json::Value& savedOf(Character& character) {
  Json::Value& saved = character.saved["realpvp"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["rewardTimes"] = SynPvpFuntionCfg::mCfgDef.award_times;
    saved["bought"] = 0;
    saved["fenAsked"] = false;
  }
  return saved;
}

/// The fight that the character is going to, or in: a match or a duel, and with whom.
struct Fight {
  // A match goes kIdle, kMatching, kFound, kFighting; a duel the character offers goes kIdle,
  // kInviting, kReady, kFighting; accepting Fen's offer starts at kReady. Assigning an empty Fight
  // returns to kIdle from anywhere, and a new match or duel begins only from there.
  enum Stage { kIdle, kMatching, kFound, kInviting, kReady, kFighting };
  Stage stage = kIdle;
  std::int64_t at = 0;  // when the stage began, by the monotonic clock
  bool duel = false;
  PracticeFighter rival;
  int ownRoleType = 1;
};

std::int64_t now() { return Clock::monotonicMillis(); }

// Falls from 900 for index 0 to 185 for index 13, so rows built in index order are already sorted
// best first.
int scoreOf(int index) { return 900 - index * 55; }

/// The practice world's ladder: ranked rivals, and the character among them by its honour.
int placeOf(Character& character) {
  const int honour = savedOf(character)["honour"].asInt();
  int place = 1;
  // Counts the rivals strictly above the character, so a tie puts the character first. With 700
  // honour, the scores 900, 845, 790 and 735 are above it and 680 is not, which gives place 5.
  for (int i = 0; i < kRankedRivals; ++i) place += scoreOf(i) > honour ? 1 : 0;
  // 0 means unranked: a character appears on the ladder only after its first finished match,
  // whatever its honour.
  return savedOf(character)["rounds"].asInt() > 0 ? place : 0;
}

obj_realpvp_info recordOf(Character& character) {
  Json::Value& saved = savedOf(character);
  obj_realpvp_info info;
  info.medals = saved["medals"].asInt();
  info.honour = saved["honour"].asInt();
  info.wins = saved["wins"].asInt();
  info.losses = saved["losses"].asInt();
  info.name = character.name;
  info.rank = placeOf(character);
  info.rounds = saved["rounds"].asInt();
  return info;
}

void sendPanel(Session& session) {
  Character& character = session.character();
  ack_get_realpvp_data answer;
  answer.panelValue = character.level;
  answer.rewardTimesLeft = savedOf(character)["rewardTimes"].asInt();
  answer.boughtTimes = savedOf(character)["bought"].asInt();
  answer.info = recordOf(character);
  session.send(answer);
}

/// Fen offers a duel once a day to a character that may fight one.
void offerFensDuel(Session& session) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  // A character below the duel level is turned away before the offer is marked as made, so it
  // still gets one if it reaches the level later that day.
  if (saved["fenAsked"].asBool() || character.level < SynPvpFuntionCfg::mCfgDef.duel_lvl) return;
  saved["fenAsked"] = true;
  const BotPlayer fen = rivalBot();
  notify_duel_invite_notice notice;
  notice.inviterId = fen.id;
  notice.inviterName = fen.name;
  // The day serves as the invitation's number. answerInvitation() compares it with the current
  // day, so an offer left open past the change of day lapses.
  notice.invitationNumber = today();
  session.send(notice);
}

void panel(Session& session, const req_get_realpvp_data&) {
  sendPanel(session);
  offerFensDuel(session);
}

int drawnRoleType(Character& character) {
  const SyncPVPMatchingModelCfgDef* model = SyncPVPMatchingModelCfg::getRandomRoleModel(0);
  // Without a drawn model the character fights as its own role, raised to 1 if its role type is
  // lower.
  return model ? model->roleType : std::max(character.roleType, 1);
}

obj_realpvp_model modelOf(int roleType) {
  obj_realpvp_model model;
  model.templateId = roleType;
  // A role type without a row still gives a valid model, with no skills listed.
  if (const SyncPVPMatchingModelCfgDef* row = SyncPVPMatchingModelCfg::getCfgDef(roleType)) {
    model.skillIds = row->getRandomSkills(0);
  }
  return model;
}

PracticeFighter rivalFor(Character& character) {
  // Finished matches walk through the names in turn: after 9 rounds the index is 9 % 7 = 2, Karo
  // Ironhand. Duels do not add to the rounds, and neither does a cancelled search, so the same
  // rival is met again after one.
  const int index = savedOf(character)["rounds"].asInt() % static_cast<int>(kRivalNames.size());
  return {.roleId = kFirstRival + index,
          .name = kRivalNames[static_cast<std::size_t>(index)],
          .level = character.level,
          .templateId = 1 + (index + 2) % kHeroTemplates,
          .hp = static_cast<int>(std::min<std::int64_t>(maxHpOf(character), INT32_MAX))};
}

void startMatching(Session& session, const req_bereadyto_realpvp_matching&) {
  // Acknowledged before the stage is looked at, so a repeated request gets its answer without
  // restarting the wait or replacing the rival.
  session.send(ack_bereadyto_realpvp_matching());
  Fight& fight = session.state<Fight>();
  if (fight.stage != Fight::kIdle) return;
  fight = {.stage = Fight::kMatching, .at = now(), .duel = false, .rival = rivalFor(session.character())};
}

void cancelMatching(Session& session, const req_cancel_realpvp_matching&) {
  Fight& fight = session.state<Fight>();
  // Only a search can be called off. Once the rival is found the request is still acknowledged,
  // but the fight goes ahead.
  if (fight.stage == Fight::kMatching) fight = {};
  session.send(ack_cancel_realpvp_matching());
}

void tellFound(Session& session, Fight& fight) {
  Character& character = session.character();
  fight.ownRoleType = drawnRoleType(character);
  notify_realpvp_matching_info notice;
  notice.matchValue = 1;
  notice.opponent.name = fight.rival.name;
  // Derived from the id, so a rival shows the same record at each meeting: 810003 has 3 + 3 = 6
  // wins and 2 + 0 = 2 losses.
  notice.opponent.wins = 3 + fight.rival.roleId % 5;
  notice.opponent.losses = 2 + fight.rival.roleId % 3;
  notice.opponent.medals = 40;
  notice.opponent.honour = 120;
  notice.firstModel = modelOf(fight.ownRoleType);
  notice.secondModel = modelOf(fight.rival.templateId);
  session.send(notice);
  fight.stage = Fight::kFound;
  // Restarts the clock, so that the wait for the scene counts from the finding and not from the
  // start of the search.
  fight.at = now();
}

void enterFight(Session& session, Fight& fight) {
  const int instance = startSyncScene(session.server(), {&session}, kDuelScene, false);
  // The rival is added only if the scene was made, as the first test short-circuits. If either
  // step yields 0 the fight is dropped, and the character can ask again.
  if (instance == 0 || addPracticeOpponent(session.server(), instance, fight.rival, kRivalDistance) == 0) {
    fight = {};
    return;
  }
  fight.stage = Fight::kFighting;
  notify_sync_pvp_start start;
  start.battleTime = kDuelSeconds;
  session.send(start);
}

/// Moves each waiting fight on once its moment has come.
void advance(Session& session) {
  if (!session.isPlaying()) return;
  Fight& fight = session.state<Fight>();
  const std::int64_t elapsed = now() - fight.at;
  if (fight.stage == Fight::kMatching && elapsed >= kMatchMillis) return tellFound(session, fight);
  if (fight.stage == Fight::kInviting && elapsed >= kEntryMillis / 2) {
    notify_duel_invite_respond accepted;
    accepted.accepted = 1;
    session.send(accepted);
    session.send(notify_duel_be_ready());
    fight.stage = Fight::kReady;
    fight.at = now();
    return;
  }
  if ((fight.stage == Fight::kFound || fight.stage == Fight::kReady) && elapsed >= kEntryMillis) {
    // The check below runs in this same tick with the stage already at kFighting. It therefore
    // relies on startSyncScene() having put the session in its scene by the time it returns;
    // otherwise the fight would count as given up at once.
    enterFight(session, fight);
  }
  // Leaving the scene before the rival fell gives the match up.
  if (fight.stage == Fight::kFighting && !isInSyncScene(session)) {
    // Giving up a match counts as a loss and a round but pays nothing and uses up no rewarded
    // fight. A duel leaves no trace in the record.
    if (!fight.duel) {
      Json::Value& saved = savedOf(session.character());
      saved["losses"] = saved["losses"].asInt() + 1;
      saved["rounds"] = saved["rounds"].asInt() + 1;
    }
    fight = {};
  }
}

/// The rival fell: the character has won.
void rivalFelled(PracticeServer&, const std::vector<Session*>& players, int sceneId, const PracticeFighter& rival) {
  if (sceneId != kDuelScene) return;
  for (Session* player : players) {
    Fight& fight = player->state<Fight>();
    // Passes over players who are not fighting this very rival. As the fight is cleared below, a
    // second report of the same fall changes nothing.
    if (fight.stage != Fight::kFighting || fight.rival.roleId != rival.roleId) continue;
    if (fight.duel) {
      notify_duel_result result;
      result.won = 1;
      player->send(result);
    } else {
      Json::Value& saved = savedOf(player->character());
      saved["wins"] = saved["wins"].asInt() + 1;
      saved["rounds"] = saved["rounds"].asInt() + 1;
      // Decided once, before the count goes down, so the last rewarded fight is still paid.
      // Without one left, the win and the round count all the same.
      const bool rewarded = saved["rewardTimes"].asInt() > 0;
      const SynPvpAward award = rewarded ? SynPvpFuntionCfg::getSynPvpWinAward() : SynPvpAward{};
      if (rewarded) saved["rewardTimes"] = saved["rewardTimes"].asInt() - 1;
      saved["medals"] = saved["medals"].asInt() + award.medal;
      saved["honour"] = saved["honour"].asInt() + award.honor;
      notify_realpvp_fighting_result result;
      result.won = 1;
      result.firstFigure = award.medal;
      result.secondFigure = award.honor;
      player->send(result);
    }
    player->send(notify_sync_pvp_end());
    // Must be cleared here: if the stage stayed at kFighting, advance() would take the player's
    // leaving the scene for giving up and add a loss to the win.
    fight = {};
  }
}

/// The rival felled the character: it has lost, and is paid the loser's share while rewarded fights are left.
void characterFelled(PracticeServer&, Session& player, int sceneId) {
  Fight& fight = player.state<Fight>();
  if (sceneId != kDuelScene || fight.stage != Fight::kFighting) return;
  if (fight.duel) {
    notify_duel_result result;
    result.won = 0;
    player.send(result);
  } else {
    Json::Value& saved = savedOf(player.character());
    saved["losses"] = saved["losses"].asInt() + 1;
    saved["rounds"] = saved["rounds"].asInt() + 1;
    const bool rewarded = saved["rewardTimes"].asInt() > 0;
    const SynPvpAward award = rewarded ? SynPvpFuntionCfg::getSynPvpLoserAward() : SynPvpAward{};
    if (rewarded) saved["rewardTimes"] = saved["rewardTimes"].asInt() - 1;
    saved["medals"] = saved["medals"].asInt() + award.medal;
    saved["honour"] = saved["honour"].asInt() + award.honor;
    notify_realpvp_fighting_result result;
    result.won = 0;
    result.firstFigure = award.medal;
    result.secondFigure = award.honor;
    player.send(result);
  }
  player.send(notify_sync_pvp_end());
  // Back to idle, so that leaving the scene afterwards is not counted by advance() as a second
  // loss.
  fight = {};
}

// The medal shop and the rewarded fights

void sendShop(Session& session, const req_realpvp_exchange_itemlist&) {
  std::vector<const SynPvpStoreGoodsDef*> goods;
  SynPvpStoreCfg::getSynPvpGoods(goods);
  ack_realpvp_exchange_itemlist answer;
  for (const SynPvpStoreGoodsDef* row : goods) {
    obj_realpvp_item item;
    // The goods are known to the client by their index in the shop, which exchange() looks up
    // again; the item's own id goes beside it.
    item.goodsId = row->index;
    item.itemId = row->id;
    item.price = row->consume;
    answer.goods.push_back(item);
  }
  session.send(answer);
}

void exchange(Session& session, const req_realpvp_medal_exchange& request) {
  Json::Value& saved = savedOf(session.character());
  const SynPvpStoreGoodsDef* row = SynPvpStoreCfg::getGoodsDefByIdx(request.goodsId);
  // Worked out in 64 bits, so a large count cannot overflow before it is checked.
  const std::int64_t cost = row ? static_cast<std::int64_t>(row->consume) * request.count : 0;
  int code = 0;
  // Comes first because the later branches read through row, which is null for unknown goods.
  if (!row || request.count <= 0 || request.count > 99) {
    code = kRefused;
  } else if (saved["honour"].asInt() < row->needHonor) {
    code = kRankTooLow;
  } else if (saved["medals"].asInt() < row->consume) {
    code = kTooFewMedals;
  } else if (saved["medals"].asInt() < cost) {
    code = kTooFewMedalsForCount;
  } else if (!giveItems(session, {ItemGroup(row->id, request.count)})) {
    code = kBagFull;
  } else {
    saved["medals"] = static_cast<int>(saved["medals"].asInt() - cost);
  }
  ack_realpvp_medal_exchange answer;
  answer.errorCode = code;
  session.send(answer);
}

void buyRewardTimes(Session& session, const req_realpvp_buyAwardTimes& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const SynPvpFunctionCfgDef& settings = SynPvpFuntionCfg::mCfgDef;
  const int bought = saved["bought"].asInt();
  ack_realpvp_buyAwardTimes answer;
  // Subtracts from the limit instead of adding to the count, which could overflow for a huge
  // request. With a limit of 5 and 3 bought, up to 2 more pass.
  if (request.count <= 0 || request.count > settings.maxBuyTimes - bought) {
    answer.errorCode = kRefused;
  } else if (const int cost = settings.getRmbCost(bought, request.count); character.rmb < cost) {
    answer.errorCode = kTooFewDiamonds;
  } else {
    giveRmb(session, -cost);
    saved["bought"] = bought + request.count;
    saved["rewardTimes"] = saved["rewardTimes"].asInt() + request.count;
  }
  // Read after the purchase, so the answer carries the present figures whether it was granted or
  // refused.
  answer.rewardTimesLeft = saved["rewardTimes"].asInt();
  answer.boughtTimes = saved["bought"].asInt();
  session.send(answer);
}

void ranking(Session& session, const req_realpvp_getRanking& request) {
  Character& character = session.character();
  std::vector<obj_realpvp_ranking> ladder;
  for (int i = 0; i < kRankedRivals; ++i) {
    obj_realpvp_ranking row;
    row.roleId = kFirstRival + 100 + i;
    row.name = kRivalNames[static_cast<std::size_t>(i) % kRivalNames.size()];
    row.templateId = 1 + i % kHeroTemplates;
    row.score = scoreOf(i);
    ladder.push_back(row);
  }
  if (placeOf(character) > 0) {
    obj_realpvp_ranking own;
    own.roleId = character.id;
    own.name = character.name;
    own.templateId = character.roleType;
    own.score = savedOf(character)["honour"].asInt();
    // The place is one more than the number of rivals ahead, so this position keeps the order:
    // place 5 goes in at index 4, and place 15, behind all 14 rivals, at the end.
    ladder.insert(ladder.begin() + (placeOf(character) - 1), own);
  }
  // Keeps a page at one row or more, whatever the settings say.
  const int pageSize = std::max(SynPvpFuntionCfg::mCfgDef.numPerPage, 1);
  ack_realpvp_getRanking answer;
  answer.page = request.page;
  if (request.page < 1) {
    answer.errorCode = kRefused;
    return session.send(answer);
  }
  // With 10 rows to a page and 15 entries, page 2 starts at index 10 and holds ranks 11 to 15. A
  // page past the end is answered without rows and without an error.
  const auto first = static_cast<std::size_t>(request.page - 1) * static_cast<std::size_t>(pageSize);
  for (std::size_t i = first; i < ladder.size() && i < first + static_cast<std::size_t>(pageSize); ++i) {
    // Ranks come from the final position, so rivals behind the character move down by one.
    ladder[i].rank = static_cast<int>(i) + 1;
    answer.rows.push_back(ladder[i]);
  }
  session.send(answer);
}

// Duels

void invite(Session& session, const req_duel_invite& request) {
  Character& character = session.character();
  Fight& fight = session.state<Fight>();
  ack_duel_invite answer;
  const std::optional<BotPlayer> bot = botPlayer(request.roleId);
  if (character.level < SynPvpFuntionCfg::mCfgDef.duel_lvl) {
    answer.errorCode = kInviterLevel;
  } else if (!bot || !bot->online) {
    answer.errorCode = kInviteeOffline;
  } else if (bot->robot || fight.stage != Fight::kIdle) {
    answer.errorCode = kInviteeBusy;
  } else {
    fight = {.stage = Fight::kInviting,
             .at = now(),
             .duel = true,
             .rival = {.roleId = bot->id,
                       .name = bot->name,
                       .level = bot->level,
                       .templateId = bot->templateId,
                       .hp = static_cast<int>(std::min<std::int64_t>(maxHpOf(character), INT32_MAX))}};
  }
  session.send(answer);
}

void cancelInvitation(Session& session, const req_duel_invite_cancel&) {
  Fight& fight = session.state<Fight>();
  // Works only until the bot accepts; from kReady on, the duel goes ahead although the request is
  // acknowledged.
  if (fight.stage == Fight::kInviting) fight = {};
  session.send(ack_duel_invite_cancel());
}

/// Only Fen's offer of the day can be answered.
void answerInvitation(Session& session, const req_duel_invite_respond& request) {
  Character& character = session.character();
  Fight& fight = session.state<Fight>();
  const BotPlayer fen = rivalBot();
  ack_duel_invite_respond answer;
  answer.accepted = request.accepted;
  if (request.inviterId != fen.id || request.invitationNumber != today()) {
    answer.errorCode = kInvitationGone;
  } else if (fight.stage != Fight::kIdle) {
    answer.errorCode = kInviteeBusy;
  }
  session.send(answer);
  if (answer.errorCode != 0 || request.accepted != 1) return;
  // The answer is the consent, so kInviting is skipped and the scene follows once kEntryMillis has
  // passed.
  fight = {.stage = Fight::kReady,
           .at = now(),
           .duel = true,
           .rival = {.roleId = fen.id,
                     .name = fen.name,
                     .level = fen.level,
                     .templateId = fen.templateId,
                     .hp = static_cast<int>(std::min<std::int64_t>(maxHpOf(character), INT32_MAX))}};
  session.send(notify_duel_be_ready());
}

const Feature feature([](Routes& routes) {
  routes.on(panel);
  routes.on(startMatching);
  routes.on(cancelMatching);
  routes.on(sendShop);
  routes.on(exchange);
  routes.on(buyRewardTimes);
  routes.on(ranking);
  routes.on(invite);
  routes.on(cancelInvitation);
  routes.on(answerInvitation);
  routes.onTick.push_back(advance);
  // Drops whatever was under way without touching the record, so a search or a duel does not
  // linger in the session's state.
  routes.onLeave.push_back([](Session& session) { session.state<Fight>() = {}; });
  whenSyncOpponentFelled(rivalFelled);
  whenSyncPlayerFelled(characterFelled);
});

}  // namespace
}  // namespace practice
