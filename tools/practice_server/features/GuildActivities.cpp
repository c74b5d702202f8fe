// The guild's activities: its shop with the ordinary stock and the occupied store, the guild boss that members feed,
// the guild training's waves, and the treasure fight with its rooms, result and manors. What lasts (the shop's draw,
// the boss's experience, the manors claimed) is kept in the guild of the character's save.

#include <algorithm>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "common/ItemGroup.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/pve/WaveCfg.h"
#include "config/role/ItemCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Guilds.h"
#include "practice_server/features/Sync.h"
#include "practice_server/features/Welfare.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Sync.h"
#include "protocol/messages/TreasureFight.h"

namespace practice {
namespace {

// The shop

enum PriceKind { kGold = 1, kDiamonds = 2 };
// Each answer has its own set of numbers, so the same refusal can differ between them: too few
// diamonds is 2 here but 3 when the boss is trained. 0 stays free in all the sets, because an
// errorCode of 0 means success, as trainBoss() and enterRoom() test.
enum ShopError { kShopNoGold = 1, kShopNoDiamonds = 2, kShopSoldOut = 3, kShopBagFull = 4 };
enum RefreshError { kRefreshNoDiamonds = 2, kRefreshNoneLeft = 4 };
enum ListError { kListNoGuild = 4 };
enum OccupyError { kOccupyNoGuild = 1, kOccupyNoContribution = 2, kOccupyLocked = 3, kOccupyChanged = 4 };
constexpr int kOccupation = 2;  // what the practice world's guilds hold

// A save without a VIP entry reads as level 0.
int vipLevel(Character& character) { return character.saved["vip"]["level"].asInt(); }

/// The goods on sale now, drawn anew when the table's period has passed or on a refresh.
Json::Value& shopOf(Character& character) { return guildOf(character)["shop"]; }

// Replaces the whole list, so offers already bought are gone from the count and unsold ones are
// lost. Both the renewal by time and the player's refresh come through here, and both start a new
// period.
void drawGoods(Character& character) {
  Json::Value& shop = shopOf(character);
  std::vector<const RandGoodsDef*> drawn;
  GuildCfgMgr::sGoodsCfg.randGoods(levelOf(guildOf(character)), drawn);
  Json::Value& goods = shop["goods"] = Json::Value(Json::arrayValue);
  for (const RandGoodsDef* row : drawn) {
    // The table's goods are named by their item, and so is an offer; a draw has no repeats.
    Json::Value offer;
    // buyGoods() finds an offer by this id and removes every offer that bears it, so it must stay
    // unique within a draw.
    offer["goodsId"] = row->id;
    offer["itemId"] = row->id;
    // Goods of an even id are sold for diamonds, the others for gold.
    offer["priceKind"] = row->id % 2 == 0 ? kDiamonds : kGold;
    // The price is fixed in the offer at the draw, from the first entry of the row's list, and
    // buyGoods() charges this stored figure rather than reading the table again.
    offer["price"] = row->id % 2 == 0 ? row->brmb[0] : row->consume[0];
    goods.append(offer);
  }
  // At least one second is added: with a period of 0 the list would already be due at the moment
  // it is drawn, and each listing would draw it again.
  shop["renewAt"] = static_cast<Json::Int64>(Clock::now() + std::max(GuildCfgMgr::sGoodsCfg.mTime, 1));
}

// No timer renews the shop; it is done here, when somebody asks for the list. With renewAt at
// 1000, a call at 940 returns 60, and a call at 1000 draws new goods and returns the full new
// period.
int secondsToRenewal(Character& character) {
  Json::Value& shop = shopOf(character);
  // buyGoods() can create an empty "goods" member merely by asking for it. That does not prevent
  // the first draw: renewAt is then still missing, reads as 0 and counts as passed.
  if (!shop.isMember("goods") || Clock::now() >= shop["renewAt"].asInt64()) drawGoods(character);
  return static_cast<int>(std::max<std::int64_t>(shop["renewAt"].asInt64() - Clock::now(), 0));
}

void listGoods(Session& session, const req_guild_store&) {
  Character& character = session.character();
  ack_guild_store answer;
  if (!inGuild(character)) {
    answer.errorCode = kListNoGuild;
    session.send(answer);
    return;
  }
  // Must come before the goods are read below, since it may replace them; otherwise the answer
  // would pair the old offers with the new period's time.
  answer.secondsToRefresh = secondsToRenewal(character);
  answer.refreshesUsed = todays(character)["shopRefreshes"].asInt();
  for (const Json::Value& offer : shopOf(character)["goods"]) {
    answer.goods.push_back(
        {offer["goodsId"].asInt(), offer["itemId"].asInt(), 0, offer["priceKind"].asInt(), offer["price"].asInt(), 0});
  }
  session.send(answer);
}

// The day's free refreshes are used first, then the paid ones that the VIP level allows. With 2
// free and 3 paid, the first two cost nothing, the next three cost mRmb each, and the sixth is
// refused. A refused refresh leaves both the count and the goods as they were.
void refreshGoods(Session& session, const req_guild_storeUpdate&) {
  Character& character = session.character();
  const GuildGoodsCfg& table = GuildCfgMgr::sGoodsCfg;
  Json::Value& day = todays(character);
  const int used = day["shopRefreshes"].asInt();
  ack_guild_storeUpdate answer;
  if (used >= table.mFree + table.getGuildVipRefreshTimes(vipLevel(character))) {
    answer.errorCode = kRefreshNoneLeft;
  } else if (used >= table.mFree && character.rmb < table.mRmb) {
    answer.errorCode = kRefreshNoDiamonds;
  } else {
    if (used >= table.mFree) giveRmb(session, -table.mRmb);
    day["shopRefreshes"] = used + 1;
    drawGoods(character);
  }
  answer.refreshesUsed = day["shopRefreshes"].asInt();
  session.send(answer);
}

// Sells from the goods as they were last drawn, without checking for a renewal, so what the player
// was shown stays on sale until listGoods() or refreshGoods() draws again.
void buyGoods(Session& session, const req_guild_storeBuy& request) {
  Character& character = session.character();
  Json::Value& goods = shopOf(character)["goods"];
  ack_guild_storeBuy answer;
  answer.goodsId = request.goodsId;
  const auto found = std::find_if(goods.begin(), goods.end(), [&](const Json::Value& offer) {
    return offer["goodsId"].asInt() == request.goodsId;
  });
  if (found == goods.end()) {
    answer.errorCode = kShopSoldOut;
  } else {
    const int price = (*found)["price"].asInt();
    const bool forGold = (*found)["priceKind"].asInt() == kGold;
    if (forGold && character.gold < price) {
      answer.errorCode = kShopNoGold;
    } else if (!forGold && character.rmb < price) {
      answer.errorCode = kShopNoDiamonds;
    } else if (!giveItems(session, {{(*found)["itemId"].asInt(), 1}})) {
      answer.errorCode = kShopBagFull;
    } else {
      // Payment follows the items, so a full bag costs nothing. The balance has to be checked
      // beforehand, as above, because taking an amount away stops at zero and would not reveal a
      // shortage.
      forGold ? giveGold(session, -price) : giveRmb(session, -price);
      // An offer is sold once per draw: the list is rebuilt without it, and a second request for
      // the same goods is answered with kShopSoldOut.
      Json::Value kept(Json::arrayValue);
      for (const Json::Value& offer : goods) {
        if (offer["goodsId"].asInt() != request.goodsId) kept.append(offer);
      }
      // This replaces the array that `found` points into, so the iterator must not be used after
      // it.
      goods = kept;
    }
  }
  session.send(answer);
}

struct OccupiedGoods {
  int goodsId;
  int itemId;
  const char* name;
  const char* description;
  int price;  ///< in contribution
  int requiredOccupation;
};

// Unlike the ordinary stock, these goods are neither drawn nor used up: they can be bought again
// for as long as the contribution lasts.
constexpr OccupiedGoods kOccupiedGoods[] = {
    {1, 110, "Mount Fodder", "Grown on the guild's own fields.|Every mount likes it.", 5, 1},
    {2, 111, "Whetstone", "Cut in the guild's quarry.", 8, 2},
    {3, 112, "Star Whetstone", "From a conquered keep.|Only for guilds that hold three.", 20, 3},
    {4, 113, "Baptism Stone", "Found under the old throne.", 40, 4},
};

// Sends the goods that are still locked too, each with the occupation it needs, beside the
// occupation held, which is 0 without a guild.
void listOccupied(Session& session, const req_guild_occupy_store_list&) {
  ack_guild_occupy_store_list answer;
  answer.occupation = inGuild(session.character()) ? kOccupation : 0;
  for (const OccupiedGoods& goods : kOccupiedGoods) {
    answer.goods.push_back(
        {goods.goodsId, goods.itemId, goods.name, goods.description, 0, goods.price, goods.requiredOccupation, ""});
  }
  session.send(answer);
}

void buyOccupied(Session& session, const req_guild_occupy_store_buy& request) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  const auto found = std::find_if(std::begin(kOccupiedGoods), std::end(kOccupiedGoods),
                                  [&](const OccupiedGoods& goods) { return goods.goodsId == request.goodsId; });
  ack_guild_occupy_store_buy answer;
  // Multiplied in 64 bits, since the count comes from the request: 40 times 100,000,000 is
  // 4,000,000,000, more than a 32-bit int holds. For unknown goods the cost is a mere 0, as
  // `found` may not be dereferenced; the checks below refuse them before the cost matters.
  const std::int64_t cost = found == std::end(kOccupiedGoods) ? 0 : std::int64_t{found->price} * request.count;
  if (!inGuild(character)) {
    answer.errorCode = kOccupyNoGuild;
  } else if (found == std::end(kOccupiedGoods) || request.count <= 0) {
    // The count must be positive before the cost is compared: -2 pieces at 5 would cost -10, which
    // any contribution covers and which would add to it when subtracted.
    answer.errorCode = kOccupyChanged;
  } else if (kOccupation < found->requiredOccupation) {
    // With kOccupation at 2, goods 1 and 2 can be bought, while 3 and 4 end here.
    answer.errorCode = kOccupyLocked;
  } else if (guild["contribution"].asInt64() < cost) {
    answer.errorCode = kOccupyNoContribution;
  } else if (giveItems(session, {{found->itemId, request.count}})) {
    guild["contribution"] = static_cast<Json::Int64>(guild["contribution"].asInt64() - cost);
    sendContribution(session);
  } else {
    // Items that could not be given share this code, as the list of errors has none for a full
    // bag. The contribution is untouched then.
    answer.errorCode = kOccupyChanged;
  }
  session.send(answer);
}

// The day's schedule counts these of the guild's activities.
enum ScheduleType { kScheduleTraining = 15, kScheduleBoss = 20 };

// The boss

enum TrainError { kTrainNoneLeft = 1, kTrainNoItems = 2, kTrainNoDiamonds = 3, kTrainAtTop = 4, kTrainNoGuild = 5 };

int bossExp(Character& character) { return guildOf(character)["bossExp"].asInt(); }

void sendBossExp(Session& session) {
  nty_guild_boss_exp notice;
  notice.exp = bossExp(session.character());
  session.send(notice);
}

void bossExpRequest(Session& session, const req_guild_boss_exp&) { sendBossExp(session); }

/// The experience at which the boss stops growing: the threshold of the top level that the guild's level allows.
int bossCeiling(Character& character) {
  // A guild level without a row counts as allowing boss level 1. If the boss level has no row
  // either, the ceiling is 0, which even an unfed boss has reached, so trainBoss() answers
  // kTrainAtTop.
  const GuildLvlDef* guild = GuildCfgMgr::getGuildLvlDef(levelOf(guildOf(character)));
  const GuildBossLvlDef* top = GuildCfgMgr::getGuildBossLvlExp(guild ? guild->maxbosslvl : 1);
  return top ? top->boss_exp : 0;
}

// Paid feedings and item feedings have separate counts for the day. Either branch only takes its
// price, raises its count and sets `gain`; the experience itself is changed in one place at the
// end, and only when no error was set.
void trainBoss(Session& session, const req_train_guild_boss& request) {
  Character& character = session.character();
  Json::Value& day = todays(character);
  // Two different rows: this one is found by the guild's level and limits the item feedings, while
  // `own` is found by the boss's experience and sets the number, price and gain of the paid ones.
  const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlExp(levelOf(guildOf(character)));
  const GuildBossLvlDef* own = GuildCfgMgr::getGuildBossLvlDef(bossExp(character));
  // Experience below the first level's threshold has no row of its own, so the first level's is
  // used.
  if (!own) own = GuildCfgMgr::getGuildBossLvlExp(1);
  ack_train_guild_boss answer;
  int gain = 0;
  if (!inGuild(character) || !row || !own) {
    answer.errorCode = kTrainNoGuild;
  } else if (bossExp(character) >= bossCeiling(character)) {
    answer.errorCode = kTrainAtTop;
  } else if (request.paid) {
    const int made = day["bossPaidFeedings"].asInt();
    // Price and gain both depend on how many paid feedings were made today before this one, so
    // `made` must keep the old count for both.
    const int price = own->rmbTrainNeedRmb(made);
    if (made >= own->RmbTrainBossNum) {
      answer.errorCode = kTrainNoneLeft;
    } else if (character.rmb < price) {
      answer.errorCode = kTrainNoDiamonds;
    } else {
      giveRmb(session, -price);
      day["bossPaidFeedings"] = made + 1;
      gain = own->rmbTrainAddBossExp(made);
    }
  } else {
    // However many items a request brings, they count as one feeding. An item listed twice becomes
    // two entries of one piece, and its experience is added twice.
    std::vector<ItemGroup> eaten;
    for (const int itemId : request.itemIds) {
      // The gain is summed before it is known whether the feeding is allowed, which is why both
      // refusals below set it back to 0.
      if (const ItemCfgDef* item = ItemCfg::getCfg(itemId)) gain += item->ReadInt("add_bossexp");
      eaten.emplace_back(itemId, 1);
    }
    const int made = day["bossItemFeedings"].asInt();
    if (made >= row->ItemTrainBossNum) {
      answer.errorCode = kTrainNoneLeft;
      gain = 0;
    } else if (eaten.empty() || !takeItems(session, eaten)) {
      answer.errorCode = kTrainNoItems;
      gain = 0;
    } else {
      day["bossItemFeedings"] = made + 1;
    }
  }
  if (answer.errorCode == 0) {
    // What goes beyond the ceiling is lost: at 950 of 1000, a gain of 100 leaves the boss at 1000.
    guildOf(character)["bossExp"] = std::min(bossExp(character) + gain, bossCeiling(character));
    sendBossExp(session);
    countScheduleActivity(session, kScheduleBoss);
  }
  session.send(answer);
}

// The training

enum EnterError { kEnterNoGuild = 1, kEnterNoneLeft = 2 };
constexpr int kTrainingLevel = 10;  // the hero's level that the training needs

int trainingsLeft(Character& character) {
  // Held at 0 when the day's count exceeds the table's number, because enterTraining() refuses
  // only on exactly 0.
  return std::max(ChallengeCfg::getGuildDef()->traintNum - todays(character)["trainings"].asInt(), 0);
}

void trainingTimes(Session& session, const req_get_guild_train_data&) {
  ack_get_guild_train_data answer;
  answer.timesLeft = inGuild(session.character()) ? trainingsLeft(session.character()) : 0;
  session.send(answer);
}

void enterTraining(Session& session, const req_enter_guild_train_room& request) {
  Character& character = session.character();
  ack_enter_guild_train_room answer;
  if (!inGuild(character)) {
    answer.errorCode = kEnterNoGuild;
  } else if (character.level < kTrainingLevel) {
    answer.errorCode = ErrorCode::LevelTooLow;
  } else if (trainingsLeft(character) == 0) {
    answer.errorCode = kEnterNoneLeft;
  } else {
    Json::Value& day = todays(character);
    // The training is used up on entering, so a run that is left early or never finished still
    // counts for the day.
    day["trainings"] = day["trainings"].asInt() + 1;
    // Starts from an empty run, so that waves left over from one that was never closed are not
    // paid with this one. leaveTraining() reads the level and the waves from here.
    Json::Value& run = guildOf(character)["training"] = Json::Value(Json::objectValue);
    run["level"] = request.level;
    run["waves"] = 0;
    countScheduleActivity(session, kScheduleTraining);
  }
  session.send(answer);
}

void trainingWave(Session& session, const req_guild_train_room_next_wave& request) {
  Json::Value& run = guildOf(session.character())["training"];
  // Keeps the highest wave reported, so a repeated or late message cannot lower it: reports of 3,
  // 5 and 4 leave 5.
  run["waves"] = std::max(run["waves"].asInt(), request.wave);
}

/// The contribution and the feats of the waves reported; the contribution is the guild's to keep.
void leaveTraining(Session& session, const req_leave_guild_train_room&) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  Json::Value& run = guild["training"];
  ack_leave_guild_train_room answer;
  // Adds up the rows of every wave from the first to the highest reported, not just the last one.
  // After 3 waves that is rows 1, 2 and 3 of the run's level; a wave without a row adds nothing.
  for (int wave = 1; wave <= run["waves"].asInt(); ++wave) {
    if (const ChallengeCfgDef* row = ChallengeCfg::getChallengeCfg(run["level"].asInt(), wave)) {
      answer.firstFigure += row->addcontribute;
      answer.secondFigure += row->addfeats;
    }
  }
  if (inGuild(character)) {
    guild["contribution"] = guild["contribution"].asInt() + answer.firstFigure;
    guild["feats"] = guild["feats"].asInt() + answer.secondFigure;
    sendContribution(session);
  }
  // Closes the run, so leaving a second time finds no waves and pays nothing. `run` refers to the
  // removed member and must not be used from here on.
  guild.removeMember("training");
  session.send(answer);
}

// The treasure fight

enum TreasureError { kRoomFull = 182, kNotInGuild = 185 };
enum ClaimError { kClaimedBefore = 186 };
constexpr int kTreasureScene = 507601;
constexpr int kTreasureActivity = 43;
constexpr int kRooms = 10;
constexpr int kRoomSize = 20;
constexpr int kFightSeconds = 3600;
constexpr int kPointsForAGuard = 10;
constexpr int kFirstRoomId = 7001;

// Built from the index alone, so the list of rooms and the check in enterRoom() agree on which
// room is full.
obj_treasure_scene roomRecord(int index) {
  obj_treasure_scene room;
  room.roomNumber = index + 1;
  room.roomId = kFirstRoomId + index;
  room.maxPlayers = kRoomSize;
  // The remainder stays below kRoomSize, so no other room is ever full: the first has 0 players,
  // the second 7, the fourth 21 % 20 = 1.
  room.playerCount = index == 2 ? kRoomSize : (index * 7) % kRoomSize;  // the third is full
  room.marked = index == 1 ? 1 : 0;
  room.houseKind = index % 4 + 1;
  room.sceneName = index == 4 ? "Keep of 100% Gold" : "Treasure Keep " + std::to_string(index + 1);
  return room;
}

Json::Value& treasureOf(Character& character) { return guildOf(character)["treasure"]; }

void enterTreasureActivity(Session& session, const req_enter_guild_treasurefight_activity&) {
  Character& character = session.character();
  ack_enter_guild_treasurefight_activity answer;
  if (!inGuild(character)) {
    answer.errorCode = kNotInGuild;
  } else {
    const Json::Value& treasure = treasureOf(character);
    answer.points = treasure["points"].asInt();
    // The guild's points are not stored: they are three times the player's own. The same factor
    // stands in ownPoints(), guildRanking(), guardsFelled() and keepCleared(), and must be changed
    // in all of them together.
    answer.guildPoints = treasure["points"].asInt() * 3;
    answer.rank = treasure["points"].asInt() > 0 ? 2 : 0;
    answer.secondsLeft = kFightSeconds;
  }
  session.send(answer);
}

void leaveTreasureActivity(Session& session, const req_leave_guild_treasure_activity&) {
  session.send(ack_leave_guild_treasure_activity{});
}

void treasureRooms(Session& session, const req_get_treasure_copy_data& request) {
  ack_get_treasure_copy_data answer;
  answer.firstIndex = request.firstIndex;
  // Both ends of the requested range are included, and it is cut to the rooms that exist: 8 to 12
  // sends the rooms at 8 and 9, and -3 to 4 those from 0 to 4. A range wholly outside sends none.
  const int last = std::min(request.lastIndex, kRooms - 1);
  for (int index = std::max(request.firstIndex, 0); index <= last; ++index) answer.rooms.push_back(roomRecord(index));
  answer.complete = request.lastIndex >= kRooms - 1 ? 1 : 0;
  session.send(answer);
}

/// The room's scene starts after the answer, as the synchronised fights' messages bring it.
template <typename Answer>
void enterRoom(Session& session, Answer& answer, int roomId) {
  const int index = roomId - kFirstRoomId;
  if (!inGuild(session.character())) {
    answer.errorCode = kNotInGuild;
  } else if (index < 0 || index >= kRooms || roomRecord(index).playerCount >= kRoomSize) {
    // A room id that does not exist is answered like a full room: 7003 is index 2, with 20 of 20
    // players, and 7011 is index 10, past the last.
    answer.errorCode = kRoomFull;
  }
  answer.roomId = roomId;
  session.send(answer);
  if (answer.errorCode == 0) startSyncScene(session.server(), {&session}, kTreasureScene);
}

void enterTreasureRoom(Session& session, const req_enter_guild_treasurecopy& request) {
  ack_enter_guild_treasurecopy answer;
  enterRoom(session, answer, request.roomId);
}

void quickEnterTreasureRoom(Session& session, const req_quick_enter_guild_treasurecopy&) {
  ack_quick_enter_guild_treasurecopy answer;
  // The first room, which roomRecord() gives 0 players, so only the lack of a guild can refuse
  // this.
  enterRoom(session, answer, kFirstRoomId);
}

obj_treasurecopy_player_result ownResult(Session& session, int place) {
  Character& character = session.character();
  return {syncIdOf(session), character.name, treasureOf(character)["points"].asInt(),
          treasureOf(character)["kills"].asInt(), place};
}

// Does not use the request, so guardsFelled() can call it with an empty one to send the ranking
// unasked.
void roomRanking(Session& session, const req_sync_treasurefight_rank_data&) {
  ack_sync_treasurefight_rank_data answer;
  answer.ranking.push_back({0, "Warden of 100%", 40, 3, 1});
  answer.ranking.push_back(ownResult(session, 2));
  session.send(answer);
}

void ownPoints(Session& session, const req_treasurecopy_get_fighting_points&) {
  const Json::Value& treasure = treasureOf(session.character());
  ack_treasurecopy_get_fighting_points answer;
  answer.points = treasure["points"].asInt();
  answer.guildPoints = treasure["points"].asInt() * 3;
  answer.rank = 2;
  session.send(answer);
}

std::vector<obj_treasurecopy_guildresult> guildRanking(Character& character) {
  const int points = treasureOf(character)["points"].asInt() * 3;
  // The leading guild stays at least 50 points ahead, which keeps the player's guild behind it: 30
  // points of the player's own make 90 for the guild and 140 for the leader, and with 0 the leader
  // has 120.
  return {{1, "Dawnwatch", std::max(points + 50, 120)},
          {2, guildOf(character)["name"].asString(), points},
          {3, "%s%d%n", 20}};
}

void guildRank(Session& session, const req_treasurecopy_get_guild_rank&) {
  ack_treasurecopy_get_guild_rank answer;
  answer.ranking = guildRanking(session.character());
  session.send(answer);
}

void killerRank(Session& session, const req_treasurecopy_get_palyer_killer_rank&) {
  ack_treasurecopy_get_palyer_killer_rank answer;
  answer.ranking.push_back({0, "Warden of 100%", 40, 3, 1});
  answer.ranking.push_back(ownResult(session, 2));
  session.send(answer);
}

/// Each guard that falls in a treasure room brings its points to the player who stands there.
void guardsFelled(PracticeServer&, const std::vector<Session*>& players, int sceneId, int felled, int) {
  if (sceneId != kTreasureScene) return;
  for (Session* player : players) {
    Json::Value& treasure = treasureOf(player->character());
    // `felled` is treated as the fight's running total, and each player's save remembers how much
    // of it has been paid. With 3 remembered, a call with 5 brings 2 * 10 = 20 points; the same
    // call again brings none. Every player present gets the full points, not a share.
    const int fresh = felled - treasure["felled"].asInt();
    if (fresh <= 0) continue;
    treasure["felled"] = felled;
    treasure["points"] = treasure["points"].asInt() + fresh * kPointsForAGuard;
    notify_sync_treasurefight_kill_npc notice;
    notice.killerSyncId = syncIdOf(*player);
    notice.points = treasure["points"].asInt();
    player->send(notice);
    notify_guild_treasurefight_data_change points;
    points.points = treasure["points"].asInt();
    points.guildPoints = points.points * 3;
    points.rank = 2;
    player->send(points);
    // The room's ranking follows the points, and with it the battle HUD's own panel.
    roomRanking(*player, {});
  }
}

/// The keep cleared ends the fight: its result, with the manors of the days won kept for the guild.
void keepCleared(PracticeServer&, const std::vector<Session*>& players, int sceneId) {
  if (sceneId != kTreasureScene) return;
  for (Session* player : players) {
    Character& character = player->character();
    Json::Value& treasure = treasureOf(character);
    // The next fight counts its guards from the start again. If 5 were still remembered, its first
    // five guards would bring no points. The points themselves are not reset here.
    treasure["felled"] = 0;
    notify_treasurecopy_activity_result notice;
    notice.total1 = treasure["points"].asInt() * 3;
    notice.total2 = treasure["points"].asInt();
    notice.total3 = 12;  // the player's place, below the tenth
    notice.guildRanking = guildRanking(character);
    // The ten best: the table has room for ten, and the player's own place follows under it.
    for (int place = 1; place <= 10; ++place) {
      const std::string name = place == 2 ? "Li 100%" : place == 3 ? "龍騎士" : "Fighter " + std::to_string(place);
      // Points and kills fall with the place, from 190 and 10 for the first to 100 and 1 for the
      // tenth, so the rows are already in order.
      notice.playerRanking.push_back({0, name, 200 - place * 10, 11 - place, place});
    }
    notice.guildPoints = notice.total1;
    notice.guildPlace = 2;
    player->send(notice);
    // The fight is over for the day.
    ack_update_act_stats closed;
    closed.activityId = kTreasureActivity;
    closed.state = 0;
    player->send(closed);
  }
}

struct Manor {
  // Also the manor's id in the client's requests and, as text, its key among the claimed ones.
  int day;
  const char* award;
  const char* lines[2];  ///< the award as the manor screen reads it; an empty line is left out
};
/// The guild's manors: those of the fight's days, and one of a day that the fight does not hold.
constexpr Manor kManors[] = {{1, "item 101*3;gold 500*1", {"3 Iron Ore", "500 gold"}},
                             {2, "gold 100*1", {"100 gold", ""}},
                             {3, "item 104*1", {"1 Moon Dust", ""}},
                             {6, "rmb 20*1", {"20 diamonds", ""}}};

void listManors(Session& session, const req_treasurecopy_get_manors&) {
  Character& character = session.character();
  ack_treasurecopy_get_manors answer;
  if (inGuild(character)) {
    const Json::Value& claimed = treasureOf(character)["claimed"];
    for (const Manor& manor : kManors) {
      const std::string key = std::to_string(manor.day);
      std::vector<std::string> lines{"Manor of day " + key};
      for (const char* line : manor.lines) {
        // Reads the first character without a null check, so a manor with a single line must give
        // an empty string for the second.
        if (*line != '\0') lines.emplace_back(line);
      }
      // The second figure is 1 while the award can still be claimed and 0 afterwards. A manor
      // never claimed has no entry, which reads as false.
      answer.manors.push_back({manor.day, claimed[key].asBool() ? 0 : 1, lines});
    }
  }
  session.send(answer);
}

void claimManor(Session& session, const req_treasurecopy_get_guildmanor_award& request) {
  Character& character = session.character();
  Json::Value& claimed = treasureOf(character)["claimed"];
  const std::string key = std::to_string(request.manorId);
  const auto found = std::find_if(std::begin(kManors), std::end(kManors),
                                  [&](const Manor& manor) { return manor.day == request.manorId; });
  ack_treasurecopy_get_guildmanor_award answer;
  answer.manorId = request.manorId;
  if (found == std::end(kManors) || claimed[key].asBool()) {
    // A manor that does not exist gets the same answer as one already claimed.
    answer.errorCode = kClaimedBefore;
  } else if (!giveReward(session, found->award)) {
    answer.errorCode = ErrorCode::BagFull;  // the manor stays claimable
  } else {
    // Marked only after giveReward() has succeeded; set earlier, a full bag would cost the player
    // the award.
    claimed[key] = true;
    answer.awardText = found->award;
  }
  session.send(answer);
}

// The handlers are local to this file, so these registrations are their only way in: a new one has
// to be added here to be reached.
const Feature feature([](Routes& routes) {
  routes.on(listGoods);
  routes.on(refreshGoods);
  routes.on(buyGoods);
  routes.on(listOccupied);
  routes.on(buyOccupied);
  routes.on(bossExpRequest);
  routes.on(trainBoss);
  routes.on(trainingTimes);
  routes.on(enterTraining);
  routes.on(trainingWave);
  routes.on(leaveTraining);
  routes.on(enterTreasureActivity);
  routes.on(leaveTreasureActivity);
  routes.on(treasureRooms);
  routes.on(enterTreasureRoom);
  routes.on(quickEnterTreasureRoom);
  routes.on(roomRanking);
  routes.on(ownPoints);
  routes.on(guildRank);
  routes.on(killerRank);
  routes.on(listManors);
  routes.on(claimManor);
  // These two are not bound to the treasure fight's scene, which is why both compare the scene id
  // before touching any player.
  whenSyncMonstersFelled(guardsFelled);
  whenSyncSceneCleared(keepCleared);
});

}  // namespace
}  // namespace practice
