// The guild's answers and notices of its members and applicants, its offices, its boss, donations, skills,
// blessings and inspirations, and its shop.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/pve/WaveCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildApply.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildMember.h"
#include "features/guild/GuildNews.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildPresent.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/guild/GuildSkill.h"
#include "features/guild/GuildUI.h"
#include "hooks/Events.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Guild.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum TextId {
  kTextKickRefused = 40322,
  kTextTransferred = 40323,
  kTextAccept = 66126,
  kTextAcceptFull = 40329,
  kTextTransferPending = 68042,
  kTextTransferCancelled = 68043,
  kTextTransferNotCancelled = 68044,
  kTextTransferNone = 66323,
  kTextImpeached = 66075,
  kTextNoImpeachment = 40002,
  kTextBossTrained = 40332,
  kTextBossTrainedFor = 68005,
  kTextSkillRaised = 40331,
  kTextBlessedMe = 60020,
  kTextBlessed = 66328,
  kTextBlessedAfter = 66329,
  kTextInspired = 60009,
  kTextInspireRefused = 60014,
  kTextInspireFull = 60015,
  kTextInspireOther = 60012,
  kTextAppointed = 66330,
  kTextAppointFull = 66331,
  kTextAppointRefused = 66332,
};
// In these tables the server's error code is the index, and entry 0 stands for success, which has
// no failure text. Code 2 of a transfer, for example, gives text 68046.
constexpr int kAcceptTexts[] = {0, 66126, 40327, 40328};
constexpr int kTransferTexts[] = {0, 68045, 68046, 68047, 68048};
constexpr int kImpeachTexts[] = {0, 66076, 66077, 66078};
constexpr int kDonateTexts[] = {0, 40315, 40316, 40317, 40318, 40319, 40320};
constexpr int kBlessTexts[] = {0, 60010, 60011, 60012, 60023};
constexpr int kBossTexts[] = {0, 40333, 40334, 40335, 40336, 40337};
constexpr int kAppointFull = 6;

// The table's length comes from the array itself, so adding a text widens the range of codes. With
// the five entries of kBlessTexts, code 4 shows 60023, while code 5, a negative code or an entry
// of 0 falls through to tipIfError.
template <std::size_t N>
void failTipOf(const int (&texts)[N], int code) {
  if (code > 0 && code < static_cast<int>(N) && texts[code] != 0) return failTip(texts[code]);
  tipIfError(code);
}

bool isMe(int roleId) { return World::mMainRole && World::mMainRole->getServerInstID() == roleId; }

// Does nothing while there is no role; the pet is recalculated after the role, and only if one is
// out.
void recomputeProperties() {
  MainRole* role = World::mMainRole;
  if (!role) return;
  role->calcPlayerProp(World::getMainRoleSceneType());
  if (PetMonster* pet = role->getPet()) pet->calculatePetIncrHPAndSpeed();
}

// Members and applicants

void hander_ack_guild_member_list(const ack_guild_member_list& answer) {
  GuildMemberMgr::mCurrent->ackGuildMemberData(answer.members);
}

void hander_ack_guild_kick(const ack_guild_kick& answer) {
  // A refused kick leaves the member in the list.
  if (answer.errorCode != 0) return failTip(kTextKickRefused);
  GuildMemberMgr::mCurrent->deleteMemberByRoleID(answer.roleId);
}

void hander_ack_guild_applicant_list(const ack_guild_applicant_list& answer) {
  GuildApplyMgr::mCurrent->ackGuildApplyData(answer.applicants, answer.start);
}

void hander_notify_delete_apply(const notify_delete_apply& notice) {
  GuildApplyMgr::mCurrent->deleteApplyByRoleID(notice.roleId);
}

void hander_notify_new_applicant(const notify_new_applicant&) {
  // The flag must be set before the notice, because the tip reads it when it refreshes.
  MainUI::mHasGuildApplyMessage = true;
  GuildApplyMgr::mCurrent->notifyGuildApply();
}

// Codes 0 to 4 all end with the applicant's row removed. On 0 the members are asked for again,
// since the newcomer is not in the list yet; 1 to 3 put the player's name before the text, so code
// 2 shows the name and text 40327. An unknown code leaves the row and shows nothing.
void hander_ack_accept_apply_guild(const ack_accept_apply_guild& answer) {
  if (answer.errorCode == 0) {
    GuildApplyMgr::mCurrent->deleteApplyByRoleID(answer.roleId);
    GuildMemberMgr::mCurrent->reqGuildMemberList();
    return;
  }
  if (answer.errorCode >= 1 && answer.errorCode <= 3) {
    failTip(answer.name + localText(kAcceptTexts[answer.errorCode]));
  } else if (answer.errorCode == 4) {
    failTip(kTextAcceptFull);
  } else {
    return;
  }
  GuildApplyMgr::mCurrent->deleteApplyByRoleID(answer.roleId);
}

void hander_ack_reject_apply_guild(const ack_reject_apply_guild& answer) {
  if (answer.errorCode != 0) {
    // An error without a name leaves the row in the list; one with a name shows the tip and still
    // removes it, as a success does.
    if (answer.name.empty()) return;
    failTip(answer.name + localText(kTextAccept));
  }
  GuildApplyMgr::mCurrent->deleteApplyByRoleID(answer.roleId);
}

void hander_ack_guild_appoint_position(const ack_guild_appoint_position& answer) {
  if (answer.errorCode == 0) {
    successTip(kTextAppointed);
    // The list is fetched again instead of edited here, as the answer is used only for its error
    // code.
    GuildMemberMgr::mCurrent->reqGuildMemberList();
  } else {
    failTip(answer.errorCode == kAppointFull ? kTextAppointFull : kTextAppointRefused);
  }
}

// The master's office

void hander_ack_transfer_guild_master(const ack_transfer_guild_master& answer) {
  if (answer.errorCode != 0) return failTipOf(kTransferTexts, answer.errorCode);
  successTip(kTextTransferred);
  // The caption changes only once the server has agreed, so a refused transfer leaves the old one
  // standing.
  events::publish(GuildTransferCaption{localText(kTextTransferPending)});
}

void hander_ack_cancle_transfer_master(const ack_cancle_transfer_master& answer) {
  if (answer.errorCode != 0) return failTip(kTextTransferNotCancelled);
  successTip(kTextTransferCancelled);
  events::publish(GuildTransferCaption{localText(kTextTransferNone)});
}

void hander_notify_transfer_guild_master(const notify_transfer_guild_master&) {}

void hander_ack_guild_impeach(const ack_guild_impeach& answer) {
  // An answer that comes after the members' screen has closed is dropped, tips included.
  if (!isGuildMemberOpen()) return;
  if (answer.errorCode == 0) {
    successTip(kTextImpeached);
    // The new state is not assumed: it is asked for, and the handler below shows it when it
    // arrives.
    GuildMember::reqImpeachInfo();
  } else if (answer.errorCode == -1) {
    failTip(kTextNoImpeachment);
  } else {
    failTipOf(kImpeachTexts, answer.errorCode);
  }
}

void hander_ack_guild_impeach_info(const ack_guild_impeach_info& answer) {
  if (!isGuildMemberOpen()) return;
  // With the applicants opened from the tip, the impeachment's tips are hidden instead of shown
  // over them. An open dialog likewise drops the answer, so a second one does not cover it.
  if (isGuildApplyOpen() && GuildApplyMgr::mOpenedFromTip) return events::publish(GuildImpeachTipsHidden{});
  if (uiMgr().find<CommonDialogUI>()) return;
  switch (answer.state) {
    case 0: return failTip(kTextNoImpeachment);
    case kImpeachWaiting:
    case kImpeachReady: return events::publish(GuildImpeachShown{answer.state});
    // Only an impeachment under way has a time and a name to show; the two states above send the
    // state alone.
    case kImpeachUnderWay: return events::publish(GuildImpeachShown{answer.state, answer.time, answer.name});
    default: return;  // an unknown state leaves the table touchable, as it shows nothing
  }
}

// The boss

void hander_ack_train_guild_boss(const ack_train_guild_boss& answer) {
  // The lock is released before anything else, so that a refusal also lets the player train again.
  Utils::unLockTcpMsg(RequestLock::TrainGuildBoss);
  // Code 6 is a success too, one that brings a value for its tip. Both codes ask anew for the
  // guild's record, the character's standing and the boss's experience, which the training may
  // have changed.
  if (answer.errorCode == 0 || answer.errorCode == 6) {
    if (answer.errorCode == 6) successTip(kTextBossTrainedFor, answer.value);
    GuildRoomMgr::reqGuildInfo();
    GuildPlayerMgr::reqGuildDetail();
    Tcp::send(req_guild_boss_exp());
    bool shown = false;
    // The listener writes through the pointer while publish runs; it must not keep it, as it
    // points to a local. With the boss's hall closed, shown stays false and the plain success tip
    // is left out.
    events::publish(GuildBossFed{&shown});
    if (shown && answer.errorCode == 0) successTip(kTextBossTrained);
    return;
  }
  failTipOf(kBossTexts, answer.errorCode);
}

void hander_nty_guild_boss_exp(const nty_guild_boss_exp& notice) { events::publish(GuildBossExpArrived{notice.exp}); }

// Donations, skills, blessings and inspirations

void hander_ack_guild_donate(const ack_guild_donate& answer) {
  // Released for failures as well, or one refused donation would block the next.
  Utils::unLockTcpMsg(RequestLock::GuildDonate);
  if (answer.errorCode != 0) return failTipOf(kDonateTexts, answer.errorCode);
  GuildPresent* panel = GuildPresent::openPanel();
  // The player may have closed the panel before the answer came; there is then no host to update.
  if (!panel) return;
  panel->ackPresent(answer.kind);
  // Only the skills' screen needs its contribution and battle points redrawn here; the event after
  // it goes out for every host and names it.
  if (panel->host() == GuildPlayerMgr::kSkills) {
    events::publish(GuildContributionChanged{.battlePoints = true});
  }
  events::publish(GuildDonated{panel->host()});
}

void hander_ack_upgrade_guild_skill(const ack_upgrade_guild_skill& answer) {
  if (tipIfError(answer.errorCode)) return;
  // A skill's id is its level-0 id plus its level: base 1000 raised to level 3 is passed as 1003.
  if (MainRole* role = World::mMainRole) role->changeGuildSkillList(saturatedSum(answer.baseSkillId, answer.level));
  // The properties follow the changed skill list, so this comes after it. Both happen even with
  // the skill screen closed; only the tip and the redraw below depend on it.
  recomputeProperties();
  events::publish(TestToolGuildSkillRaised{});
  if (!isGuildSkillOpen()) return;
  successTip(kTextSkillRaised);
  events::publish(GuildSkillRaised{answer.baseSkillId});
}

void hander_ack_guild_bless(const ack_guild_bless& answer) {
  if (answer.errorCode != 0) return failTipOf(kBlessTexts, answer.errorCode);
  GuildPlayerData& player = GuildPlayerMgr::mCurrent->mData;
  // Blessing oneself raises only the count. Blessing another member records that member's id and
  // tells the reward.
  if (isMe(answer.roleId)) {
    player.blessCount = saturatedSum(player.blessCount, 1);
    events::publish(GuildBlessingsChanged{});
    return successTip(kTextBlessedMe);
  }
  // The id is stored before GuildMemberBlessed goes out, so the list that redraws on it finds the
  // member already blessed.
  player.blessedRoleIds.push_back(answer.roleId);
  const ChallengeGuildCfg* row = ChallengeCfg::getGuildDef();
  // Without a configuration row the reward text is built from an empty award.
  const std::string reward = GuildPlayerMgr::jointAwardString(row ? row->blesser_get_award : "");
  successTip(Utils::makeStr("%s%s%s", localText(kTextBlessed), reward, localText(kTextBlessedAfter)));
  events::publish(GuildMemberBlessed{});
}

void hander_ack_guild_inspire(const ack_guild_inspire& answer) {
  const bool hall = isGuildHallOpen();
  switch (answer.errorCode) {
    case 0:
      // The count is touched only while the hall is open; otherwise the answer changes nothing
      // here.
      if (!hall) return;
      GuildRoomMgr::mCurrent->mData.inspirationsToday =
          saturatedSum(GuildRoomMgr::mCurrent->mData.inspirationsToday, 1);
      successTip(kTextInspired);
      events::publish(GuildInspirationsChanged{});
      break;
    case 1: failTip(kTextInspireRefused); break;
    // The server says that the limit is reached, so the count is raised to the configured one even
    // if this side had counted fewer: with a limit of 5 and 3 counted, it becomes 5.
    case 2:
      if (!hall) return;
      failTip(kTextInspireFull);
      if (const ChallengeGuildCfg* row = ChallengeCfg::getGuildDef()) {
        GuildRoomMgr::mCurrent->mData.inspirationsToday = row->inspiredNum;
      }
      events::publish(GuildInspirationsChanged{});
      break;
    case 3: failTip(kTextInspireOther); break;
    default: break;
  }
}

// The shop

void hander_ack_guild_store(const ack_guild_store& answer) {
  GuildShopMgr::mCurrent->ackGuildShopDataList(answer.errorCode, answer.secondsToRefresh, answer.refreshesUsed,
                                               answer.goods);
}

void hander_ack_guild_storeUpdate(const ack_guild_storeUpdate& answer) {
  GuildShopMgr::mCurrent->ackUpGuildShopDataList(answer.errorCode, answer.unused2, answer.refreshesUsed);
}

void hander_ack_guild_storeBuy(const ack_guild_storeBuy& answer) {
  GuildShopMgr::mCurrent->ackBuyGuildShopGoods(answer.errorCode, answer.unused2, answer.unused3, answer.goodsId);
}

void hander_ack_guild_occupy_store_list(const ack_guild_occupy_store_list& answer) {
  // The answer is const, so the manager is handed a copy that may be modified.
  ack_guild_occupy_store_list copy = answer;
  GuildShopMgr::mCurrent->ackGuildOccupyStoreList(copy);
}

void hander_ack_guild_occupy_store_buy(const ack_guild_occupy_store_buy& answer) {
  GuildShopMgr::mCurrent->ackGuildOccupyStoreBuy(answer);
}

void hander_ack_guild_log(const ack_guild_log& answer) {
  // News is kept only while the hall is open to show it; a late page is dropped.
  if (isGuildHallOpen()) GuildNewsMgr::mCurrent->ackGuildNewsData(answer.entries, answer.start);
}

// The handlers are private to this file, so this list is what makes them reachable for the
// server's messages. A new handler has to be named here too, or its message never gets to it.
const GamePacketHandlers<
    hander_ack_guild_log, hander_ack_guild_member_list, hander_ack_guild_kick, hander_ack_transfer_guild_master,
    hander_ack_cancle_transfer_master, hander_notify_transfer_guild_master, hander_ack_guild_applicant_list,
    hander_notify_delete_apply, hander_notify_new_applicant, hander_ack_accept_apply_guild,
    hander_ack_reject_apply_guild, hander_ack_guild_store, hander_ack_guild_storeUpdate, hander_ack_guild_storeBuy,
    hander_ack_guild_occupy_store_list, hander_ack_guild_occupy_store_buy, hander_ack_upgrade_guild_skill,
    hander_nty_guild_boss_exp, hander_ack_train_guild_boss, hander_ack_guild_donate, hander_ack_guild_bless,
    hander_ack_guild_inspire, hander_ack_guild_impeach_info, hander_ack_guild_impeach,
    hander_ack_guild_appoint_position>
    handlers;

}  // namespace
