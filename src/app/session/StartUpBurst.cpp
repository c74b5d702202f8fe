#include "app/session/StartUpBurst.h"

#include "app/game/Game.h"
#include "config/role/HonorCfg.h"
#include "features/mail/MailMgr.h"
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

template <typename... Requests>
void sendEmpty() {
  (Tcp::send(Requests()), ...);
}

void askForIllustrations() {
  for (int page = 1; page <= kIllustrationPages; ++page) {
    req_illustrations_list request;
    request.page = page;
    Tcp::send(request);
  }
}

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

template <typename Request>
void askForChatPage(int page) {
  Request request;
  request.start = page * kChatPageLength;
  request.count = kChatPageLength;
  Tcp::send(request);
}

}  // namespace

// The answers come in this order, and some handlers rely on those before them.
void sendStartUpBurst() {
  // TODO(FashionCollectMgr::reqFashionCollectListData): call it here.
  sendEmpty<req_server_time, req_accumulate_recharge_awardact, req_accumulate_consume_awardact,
            req_operate_act_recharge_award, req_operate_act_once_recharge_award, req_fat_award_activity,
            req_gift_activity, req_first_charge_award_state>();
  // TODO(MountMgr): reqMountsCrystalSoulSystemBattlePro, reqMountsCrystalSoulSystemFootPrints,
  // reqMountsDeficientsCrytal, reqMountsBag.
  // TODO(TreviMgr::reqTreviFreeTimes): call it here.
  sendEmpty<req_list_pet, req_getQuests, req_wardrobe_info, req_playerbag, req_fashioncollect_get_materialbox,
            req_PlayerEquip, req_get_player_skill_table, req_equiped_skill_list, req_constellstate,
            req_getfriendlist>();
  Game::mMailMgr->reqMailDatas(MailMgr::kInbox, 1, MailMgr::kPageSize);
  // TODO(QueenBlessingMgr::reqQueenBlessingDatas): call it here.
  sendEmpty<req_loginawardstate, req_moneytreestate, req_lotterystate, req_dice_lottery_state, req_daily_schedule_list,
            req_getTeamCopyData, req_get_act_stats>();
  askForIllustrations();
  sendEmpty<req_assist_pet_list, req_player_guild_detail, req_guild_info>();
  askForTitles();
  // TODO(PetArenaMgr::reqGetMyPetList): call it here.
  for (int page = 0; page < kGuildChatPages; ++page) askForChatPage<req_past_guild_chat>(page);
  askForChatPage<req_private_chat_history>(0);
  // TODO(GuildMemberMgr::reqGuildMemberList): ask for members 0 to 100.
  // TODO(PetTotemMgr::reqTotemArrayData): call it here.
  // TODO(WeaponEnchantMgr::reqWeaponEnchantList): call it here.
  // TODO(monthCardMgr): clear its two flags that open a screen on an answer; reqMonthCardDatas, reqMonthRechargeGetRmb.
  sendEmpty<req_get_dungeon_state>();
  // TODO(chargeActivityMgr::reqInitRedSprAwardData): call it here.
  // TODO(TwistEggMgr::reqTwistEggStatus): call it here.
  // TODO(RoleAwardMgr::reqRoleAwardState): call it here.
  sendEmpty<req_get_retinue_summon_info>();
  // TODO(RetinueMgr): reqRetinueBiologyList, reqOwnSkills, reqEquipedSkills, reqGetSpiritspeakInfo, reqGetRetinueBag.
  sendEmpty<req_pvp_point>();
  // TODO(TortureCopyMgr): reqTortureCopyInfo, reqMaxBattleForceInHistory.
  // TODO(WingMgr): reqWingsGetData, reqWingsRefinementInfo(-1), reqWingsRefinementMaterials.
  // TODO(ZodiacCopyMgr::reqZodiacList): call it here.
  // TODO(DragonTrialMgr::reqDragonTrialData): call it here.
  // TODO(MountMgr::reqMountsPropInfo): call it here.
  // TODO(PetSystemMgr): reqPetEquipRefinedIron, reqPetBag.
  // TODO(SweepMgr::reqHasFinishCopys): call it here.
  // TODO(KingsWarsMgr::reqGetKingsWarData): call it here.
  // TODO(ElectionMgr): reqCrossServerElectionGetRoleVoteNumAwardNotifys, reqCrossServerElectionGetLastRankPosition,
  // reqCrossServerElectionCommonData.
  // TODO(SoulStarMgr::reqSoulstarSkillList): call it here.
  // TODO(DailyPvpMgr::reqDailyPvpRoleInfor): call it here.
  // TODO(AllianceMgr): reqCoalitionItemsList, reqAllianceGetCoalitionRequestRecords.
  // TODO(chargeActivityMgr::reqGroupInfo): call it here.
  // TODO(CutePetMgr): reqCutePetList, reqCutepetBag.
  // TODO(VientianeTowerCopyMgr::reqVientianeTowerCopyInfo): call it here.
}
