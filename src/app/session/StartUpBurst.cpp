/*
 * Sends the batch of requests that fills the client's state once a character has entered the game.
 * The game's own steps and those declared by the features are joined into one list, sorted by rank
 * and run one after the other. A step is a rank with a function that sends one or more requests,
 * so the rank decides when a group goes out and the function decides the order within it.
 */
#include "app/session/StartUpBurst.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "config/role/HonorCfg.h"
#include "hooks/Feature.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Charge.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Friend.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Honor.h"
#include "protocol/messages/Link.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Quest.h"
#include "protocol/messages/Retinue.h"
#include "protocol/messages/Skill.h"
#include "tcp/Tcp.h"

namespace {

constexpr int kIllustrationPages = 4;
constexpr int kChatPageLength = 20;
constexpr int kGuildChatPages = 3;

// The comma fold sends from left to right, so the order of the template arguments is the order on
// the wire. It suits requests whose default values are already what should be sent.
template <typename... Requests>
void sendEmpty() {
  (Tcp::send(Requests()), ...);
}

void askForIllustrations() {
  // These pages count from 1, unlike the chat pages below, which count from 0.
  for (int page = 1; page <= kIllustrationPages; ++page) {
    req_illustrations_list request;
    request.page = page;
    Tcp::send(request);
  }
}

// Sends one request for each title type in the configuration, then a single req_honor after them
// all.
void askForTitles() {
  std::vector<std::string> typeNames;
  HonorCfgMgr::sTitleCfg.getTypeCfg(typeNames);
  for (const std::string& name : typeNames) {
    req_honor_info request;
    request.titleType = static_cast<int>(HonorCfgMgr::getTypeIdByName(name));
    Tcp::send(request);
  }
  sendEmpty<req_honor>();
}

// Turns a page into a range of messages: page 2 starts at 2 * 20 = 40 and asks for 20. The three
// guild pages together cover 0 to 59.
template <typename Request>
void askForChatPage(int page) {
  Request request;
  request.start = page * kChatPageLength;
  request.count = kChatPageLength;
  Tcp::send(request);
}

using Step = std::pair<BurstRank, std::function<void()>>;

/// The game's own requests. Those of the features come from their declarations, and the ranks of both, with the
/// markers of those still to come, are in hooks/Ranks.h.
const Step kGameSteps[] = {
    {BurstRank::ServerTimeAndCharges,
     sendEmpty<req_server_time, req_accumulate_recharge_awardact, req_accumulate_consume_awardact,
               req_operate_act_recharge_award, req_operate_act_once_recharge_award, req_fat_award_activity,
               req_gift_activity, req_first_charge_award_state>},
    {BurstRank::PetList, sendEmpty<req_list_pet>},
    {BurstRank::Character,
     sendEmpty<req_playerbag, req_fashioncollect_get_materialbox, req_PlayerEquip, req_get_player_skill_table,
               req_equiped_skill_list, req_constellstate, req_getfriendlist>},
    {BurstRank::DailyStates,
     sendEmpty<req_loginawardstate, req_moneytreestate, req_lotterystate, req_dice_lottery_state,
               req_daily_schedule_list, req_getTeamCopyData, req_get_act_stats>},
    {BurstRank::Illustrations, askForIllustrations},
    {BurstRank::Guild, sendEmpty<req_assist_pet_list, req_player_guild_detail, req_guild_info>},
    {BurstRank::Titles, askForTitles},
    {BurstRank::ChatHistory,
     [] {
       for (int page = 0; page < kGuildChatPages; ++page) askForChatPage<req_past_guild_chat>(page);
       askForChatPage<req_private_chat_history>(0);
     }},
    {BurstRank::DungeonState, sendEmpty<req_get_dungeon_state>},
    {BurstRank::RetinueSummon, sendEmpty<req_get_retinue_summon_info>},
    {BurstRank::PvpPoint, sendEmpty<req_pvp_point>},
};

}  // namespace

// The answers come in this order, and some handlers rely on those before them.
void sendStartUpBurst() {
  std::vector<Step> steps(std::begin(kGameSteps), std::end(kGameSteps));
  for (Step& declared : Feature::startUps()) steps.push_back(std::move(declared));
  // Compares ranks alone, and stability settles the ties: at equal rank the game's steps come
  // before the features', and the features keep the order of startUps. A plain sort could swap
  // requests whose answers build on each other.
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.first < b.first; });
  for (const Step& step : steps) step.second();
}
