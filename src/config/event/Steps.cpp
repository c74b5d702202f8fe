/*
 * Lists the loaders of the event settings with a number and the files that each reads. The table
 * has internal linkage and no code here reads it, so the constructor of LoadSteps is what puts the
 * entries to use.
 */
#include "config/LoadSteps.h"
#include "config/event/ActivityCfg.h"
#include "config/event/AnswerActivityCfg.h"
#include "config/event/AwardCfg.h"
#include "config/event/ChargeActivityCfg.h"
#include "config/event/DailyScheduleCfg.h"
#include "config/event/GashaponMachinesCfg.h"
#include "config/event/InviteCfg.h"
#include "config/event/LotteryCfg.h"
#include "config/event/LotteryNewCfg.h"
#include "config/event/PetCasinoCfg.h"
#include "config/event/QueenBlessCfg.h"
#include "config/event/TwistEggCfg.h"
#include "config/event/WishingWellCfg.h"

namespace {

// File names are passed in the order of the loader's parameters, so the main table comes before
// the awards. TwistEggCfgMgr::load and MidastouchCfgMgr::load take no path because they name their
// files themselves. The numbers rise down the table and none occurs twice; entries with
// kNotAtStartUp have no number of their own. A lambda wraps a load that is called on an object,
// since such a member function cannot be called without one.
const LoadSteps kSteps{
    {20, KoreaLevelAwardCfg::load, "loginaward.ini"},
    {25, DiceLotteryCfgMgr::load, "dicelottery.ini"},
    {26, ActivityPetCosinoCfgMgr::load, "ActivityPetCasino.ini"},
    {34, ActivityCfg::load, "activity.ini"},
    {35, OrdinaryActivityCfg::load, "daily_activity.ini"},
    {45, GashaponMachinesCfg::load, "GashaponMachines.ini", "GashaponMachinesAward.ini"},
    {49, DailyScheduleCfg::load, "DailySchedule.ini", "DailyScheduleAward.ini"},
    {58, FirstChargeAwardCfg::load, "firstChargeAward.ini"},
    {59, lotteryNewCfg::load, "lotteryNew.ini"},
    {60, WishingWellCfg::load, "wishingWellCfg.ini"},
    {75, FriendRewardCfg::load, "friend_reward.ini"},
    {80, AnswerActivityCfg::load, "AnswerActivity.ini", "Answerbase.ini"},
    {85, ShareAwardCfg::load, "shareAward.ini"},
    {88, LimitActivityCfg::load, "ticket_activity.ini"},
    {93, QueenBlessCfg::load, "QueenBless.ini"},
    {96, FunnyActCfg::load, "funny_activity.ini"},
    {99, ActivityInviteCfgMgr::load, "ActivityInviteCfg.ini"},
    {111, TwistEggCfgMgr::load},
    {112, MidastouchCfgMgr::load},
    {LoadStep::kNotAtStartUp, FriendAwardCoefCfg::load, "friend_award_coef.ini"},
    {LoadStep::kNotAtStartUp, PromotionActivityCfg::load, "promotionActivity.ini"},
    {LoadStep::kNotAtStartUp, [] { g_WishingGroupCfg.load(); }},
    {LoadStep::kNotAtStartUp, LotteryCfgMgr::load, "lottery.ini"},
    {LoadStep::kNotAtStartUp, [](const std::string& path) { ChargeActivityCfgMgr::mAddChargeActCfg.load(path); },
     "AccumulateRechargeAwardAct.ini"},
};

}  // namespace
