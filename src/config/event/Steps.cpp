#include "config/LoadSteps.h"
#include "config/event/ActivityCfg.h"
#include "config/event/AnswerActivityCfg.h"
#include "config/event/AwardCfg.h"
#include "config/event/DailyScheduleCfg.h"
#include "config/event/GashaponMachinesCfg.h"
#include "config/event/LotteryNewCfg.h"
#include "config/event/QueenBlessCfg.h"
#include "config/event/WishingWellCfg.h"

namespace {

const LoadSteps kSteps{
    {20, KoreaLevelAwardCfg::load, "loginaward.ini"},
    {34, ActivityCfg::load, "activity.ini"},
    {35, OrdinaryActivityCfg::load, "daily_activity.ini"},
    {45, GashaponMachinesCfg::load, "GashaponMachines.ini", "GashaponMachinesAward.ini"},
    {49, DailyScheduleCfg::load, "DailySchedule.ini", "DailyScheduleAward.ini"},
    {59, lotteryNewCfg::load, "lotteryNew.ini"},
    {60, WishingWellCfg::load, "wishingWellCfg.ini"},
    {75, FriendRewardCfg::load, "friend_reward.ini"},
    {80, AnswerActivityCfg::load, "AnswerActivity.ini", "Answerbase.ini"},
    {85, ShareAwardCfg::load, "shareAward.ini"},
    {88, LimitActivityCfg::load, "ticket_activity.ini"},
    {93, QueenBlessCfg::load, "QueenBless.ini"},
    {96, FunnyActCfg::load, "funny_activity.ini"},
    {LoadStep::kNotAtStartUp, FriendAwardCoefCfg::load, "friend_award_coef.ini"},
    {LoadStep::kNotAtStartUp, PromotionActivityCfg::load, "promotionActivity.ini"},
    {LoadStep::kNotAtStartUp, [] { g_WishingGroupCfg.load(); }},
};

}  // namespace
