// The guild's answers and notices of the directory, of joining and leaving, and of the records of the guild and the
// character.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/guild/GuildCfgMgr.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/bag/Bag.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildListEvents.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/guild/GuildTableView.h"
#include "features/guild/GuildUI.h"
#include "hooks/Events.h"
#include "hooks/GuildEvents.h"
#include "protocol/messages/Guild.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

enum TextId {
  kTextSearchNone = 40301,
  kTextCreated = 40302,
  kTextApplied = 40307,
  kTextRejected = 40309,
  kTextDismissing = 40310,
  kTextDismissCancelled = 40312,
  kTextDismissNotCancelled = 40313,
  kTextNoticeRefused = 40314,
  kTextLeaveRefused = 40321,
  kTextJoined = 40324,
  kTextLeft = 40325,
  kTextCreateWait = 66079,
  kTextGuildFull = 66080,
  kTextApplyWait = 66081,
  kTextApplyRefused = 66083,
  kTextCancelRefused = 66125,
  kTextCancelled = 66127,
};
// Indexed by the error code of a founding. Entry 0 is success and entry 4 needs a number of hours
// in its text, so both are handled before the table is read and their zeros are not shown.
constexpr int kCreateTexts[] = {0, 40303, 40304, 40305, 0, 40306};
// Indexed by the error code of a dissolution; entry 0 stands for success and is not read.
constexpr int kDismissTexts[] = {0, 68049, 68050, 68051};
constexpr int kNameFirstLanguage = 4;
constexpr int kSecondsPerHour = 3600;
constexpr engine::Color kGuildTitleColor{255, 255, 0};
constexpr int kGuildTitleFontSize = 22;

/// The guild's name and a text, in the order of the language.
std::string withGuildName(const std::string& guildName, int textId) {
  // Language type 4 puts the name before the text, the others after it. No space is added between
  // them, so any that is needed must be in the text.
  const bool nameFirst = MultiLanguageAdapter::Instance().getLanguageType() == kNameFirstLanguage;
  return nameFirst ? guildName + localText(textId) : localText(textId) + guildName;
}

// Requests the guild's record and the character's own. Used after a founding, a joining and a
// leaving, when both have changed.
void askForRecords() {
  GuildRoomMgr::reqGuildInfo();
  GuildPlayerMgr::reqGuildDetail();
}

/// The character's figures that its guild changes.
void recomputeRole(bool propertiesToo) {
  MainRole* role = World::mMainRole;
  if (!role) return;
  // The properties are recalculated only in town; in another scene the call leaves the role and
  // its pet as they are.
  if (propertiesToo && World::getMainRoleSceneType() == SceneType::Town) {
    role->calcPlayerProp(SceneType::Town);
    if (PetMonster* pet = role->getPet()) pet->calculatePetIncrHPAndSpeed();
  }
}

// The directory

/// What the answer to an application or its withdrawal says, by the guild's Apply where the list shows it, as the
/// player looks there: the list fills its frame with words, and a tip that rose from the window's middle went off to a
/// corner of the window, across the frame.
void tellByTheRow(int textId, int guildId) {
  const GuildList* list = uiMgr().find<GuildList>();
  // Null when the list is absent or not running, or when it has no Apply to show for this guild.
  // The message then falls back to the ordinary success tip.
  const engine::Node* apply = list && list->isRunning() ? list->table().applyShownFor(guildId) : nullptr;
  WritingTips* tips = uiMgr().getWritingTips();
  if (!apply || !tips) return successTip(textId);
  // Although the method is showfail, this is good news, so yellow is passed as its colour.
  tips->showfail(localText(textId), apply->getWorldBoundingBox().center(), engine::color::kYellow);
}

void hander_ack_guild_list(const ack_guild_list& answer) {
  // An answer that arrives after the directory was closed is dropped.
  if (isGuildListOpen()) GuildListMgr::mCurrent->ackGuildListData(answer.guilds, answer.start);
}

void hander_ack_role_apply_guild_list(const ack_role_apply_guild_list& answer) {
  if (isGuildListOpen()) GuildListMgr::mCurrent->mAppliedIds = answer.guildIds;
}

void hander_ack_search_guild(const ack_search_guild& answer) {
  // Code 1 means that nothing was found and has its own text. An error ends the handler before the
  // list is touched.
  if (tipIfError(answer.errorCode, {{1, kTextSearchNone}})) return;
  if (!isGuildListOpen()) return;
  // Published before the results are handed over, so its listeners run while the manager still
  // holds what it had before.
  events::publish(GuildSearchFound{});
  GuildListMgr::mCurrent->ackSearchData(answer.guilds);
}

// Taken whether or not the directory is open, unlike the answers above.
void hander_ack_my_guild_rank(const ack_my_guild_rank& answer) { GuildListMgr::mCurrent->ackMyGuildRank(answer.rank); }

// Joining

void hander_ack_create_guild(const ack_create_guild& answer) {
  if (answer.errorCode == 0) {
    if (MainRole* role = World::mMainRole) {
      // The founder's position and rank are set at once so that the guild's screen opens with
      // them. The guild's id and name are not set here; they come with the character's record,
      // which also writes the position and rank again.
      role->mGuildPos = kGuildMaster;
      role->setGuildMemberRank(1);
    }
    showGuildUI();
    successTip(kTextCreated);
    askForRecords();
    return;
  }
  // Must come before the table, whose entry 4 is 0. The wait is configured in seconds and shown in
  // hours: 86400 gives 24.
  if (answer.errorCode == 4) {
    return failTip(kTextCreateWait, GuildCfgMgr::getWaitApplySecond() / kSecondsPerHour);
  }
  // With six entries, codes 1 to 5 reach the table; code 6 and above, and negative codes, go to
  // the general error tip.
  if (answer.errorCode > 0 && answer.errorCode < static_cast<int>(std::size(kCreateTexts))) {
    return failTip(kCreateTexts[answer.errorCode]);
  }
  tipIfError(answer.errorCode);
}

void hander_ack_apply_guild(const ack_apply_guild& answer) {
  switch (answer.errorCode) {
    case 0:
      tellByTheRow(kTextApplied, answer.guildId);
      // Recorded before the event, so that a listener that asks the manager finds the guild among
      // those applied to.
      GuildListMgr::mCurrent->addApplied(answer.guildId);
      events::publish(GuildApplicationMarked{answer.guildId, true});
      break;
    case 1:
      failTip(kTextGuildFull);
      // Besides the tip, the guild's row is told that it is full.
      events::publish(GuildRowFull{answer.guildId});
      break;
    case 2: failTip(kTextApplyWait, GuildCfgMgr::getWaitApplySecond() / kSecondsPerHour); break;
    case 5: failTip(kTextApplyRefused); break;
    default: tipIfError(answer.errorCode); break;
  }
}

void hander_ack_cancel_apply_guild(const ack_cancel_apply_guild& answer) {
  if (answer.errorCode != 0) return failTip(kTextCancelRefused);
  // Removed even when the directory is closed, so that it does not show the application as pending
  // when opened again. Only the row's mark and the tip need the open list.
  GuildListMgr::mCurrent->removeApplied(answer.guildId);
  if (isGuildListOpen()) {
    events::publish(GuildApplicationMarked{answer.guildId, false});
    tellByTheRow(kTextCancelled, answer.guildId);
  }
}

void hander_notify_reject_apply_for_applicant(const notify_reject_apply_for_applicant& notice) {
  // A rejection is mentioned only while the directory is open; otherwise it passes silently.
  if (isGuildListOpen()) failTip(notice.guildName + localText(kTextRejected));
}

void hander_notify_guild_new_member(const notify_guild_new_member& notice) {
  MainRole* role = World::mMainRole;
  // The notice also comes for other characters. Only the player's own joining changes the role,
  // opens the guild's screen and requests the records.
  if (role && notice.roleId == role->getServerInstID()) {
    successTip(withGuildName(notice.guildName, kTextJoined));
    // Id and name are set before the guild's screen may open, so it does not open on a role
    // without a guild.
    role->mGuildID = notice.guildId;
    role->mGuildName = notice.guildName;
    if (isGuildListOpen()) showGuildUI();
    askForRecords();
  }
  events::publish(GuildQuitMenuDue{});
}

// The records

void openFromRecord(const GuildRoomData& data) {
  GuildRoomMgr& hall = *GuildRoomMgr::mCurrent;
  // Reading the flag also clears it, so one press of the button opens one screen and later records
  // do not open it again. Guild id 0 means no guild and leads to the directory.
  if (std::exchange(hall.mOpenOnNextRecord, false)) {
    if (data.guildId != 0) return showGuildUI();
    return showGuildList(false);
  }
  // Keeps an open guild screen in step with membership: without a guild it becomes the directory,
  // with one it becomes the guild's own screen. If that is already showing, it is left alone, so a
  // routine record does not reopen it.
  if (isShowingAnyGuildUI()) {
    if (data.guildId == 0) return showGuildList(false);
    if (!isShowingInnerGuildUI()) showGuildUI();
    return;
  }
  // With no guild screen open, only the event goes out. The level is worked out from the hall's
  // mData, so the record must already be stored there.
  events::publish(GuildRecordArrived{data.guildId, GuildRoomMgr::mCurrent->guildLevel()});
}

void hander_notify_guild_info(const notify_guild_info& notice) {
  if (MainRole* role = World::mMainRole) role->mGuildName = notice.name;
  // The values are matched to the fields by position, so their order must follow the declaration
  // of GuildRoomData.
  const GuildRoomData data{notice.guildId,
                           notice.name,
                           notice.unused3,
                           notice.dismissTime,
                           notice.memberCount,
                           notice.masterId,
                           notice.unused7,
                           notice.notice,
                           notice.wealth,
                           notice.construction,
                           notice.paidDonationsToday,
                           notice.inspirationsToday,
                           notice.transferSecondsLeft};
  GuildRoomMgr& hall = *GuildRoomMgr::mCurrent;
  // Stored first, because guildLevel, which openFromRecord calls below, reads this copy and not
  // the local one.
  hall.mData = data;
  hall.ackGuildRoomData(data);
  // Written after the hall's listeners have run; during that event the times are to be taken from
  // the record passed with it.
  hall.mDismissTime = notice.dismissTime;
  hall.mTransferTime = notice.transferSecondsLeft;
  hall.showRemainRmbTimes();
  // Before the main UI exists nothing is opened, and a pending mOpenOnNextRecord stays set for a
  // later record.
  if (MainUI::current()) openFromRecord(data);
  events::publish(GuildSkillsDue{});
  if (MainRole* role = World::mMainRole) {
    role->calcPlayerFat();
    recomputeRole(true);
  }
}

void hander_notify_player_guild_detail(const notify_player_guild_detail& notice) {
  if (MainRole* role = World::mMainRole) {
    role->mGuildID = notice.guildId;
    role->mGuildPos = notice.position;
    role->setGuildMemberRank(notice.memberRank);
    role->mGuildContribution = notice.contribution;
    role->mGuildName = notice.guildName;
    role->showObjGuild(kGuildTitleColor, kGuildTitleFontSize);
    // The god's energy goes by the guild and the rank that this record brings: the guild's own record, which
    // recomputes it too, may come before it, as it does after a founding.
    role->calcPlayerFat();
  }
  GuildPlayerMgr& player = *GuildPlayerMgr::mCurrent;
  GuildPlayerData data{notice.guildId,      {},
                       notice.contribution, notice.secondContribution,
                       notice.donations,    notice.position,
                       notice.itemFeedings, notice.paidTrainings,
                       notice.blessCount,   notice.blessedRoleIds};
  // The skills are added after the rest because they are rebuilt as pairs of base id and level;
  // they must be in place before the data is stored and passed on.
  for (const obj_guild_skill& skill : notice.skills) data.skills.emplace_back(skill.baseSkillId, skill.level);
  player.mData = data;
  player.ackGuildPlayerData(data);

  std::vector<int> keys;
  // A learned skill's key is its base id plus its level: base 5000 at level 3 gives 5003. The sum
  // saturates, so extreme values do not wrap round.
  for (const obj_guild_skill& skill : notice.skills) keys.push_back(saturatedSum(skill.baseSkillId, skill.level));
  if (MainRole* role = World::mMainRole) role->initGuildSkillList(keys);
  events::publish(GuildMemberRankChanged{});

  // Each flag marks a screen that waits for this record, and is cleared as it is read so that the
  // screen is presented once. The flags are independent: several may be set and are served in this
  // order.
  if (std::exchange(player.mPresentForShop, false)) showPresentByStata(GuildPlayerMgr::kShop);
  if (std::exchange(player.mPresentForSkills, false)) showPresentByStata(GuildPlayerMgr::kSkills);
  if (std::exchange(player.mPresentForHall, false)) showPresentByStata(GuildPlayerMgr::kHall);
  // Comes last, when the role already has its new guild fields and skill list.
  recomputeRole(true);
}

void hander_syn_player_guild_position(const syn_player_guild_position& notice) {
  // The position is held both by the manager and by the role. Both are written before the events,
  // so listeners find the same value in either.
  GuildPlayerMgr::mCurrent->mData.position = notice.position;
  if (MainRole* role = World::mMainRole) role->mGuildPos = notice.position;
  if (MainUI::current()) recomputeRole(true);
  events::publish(GuildPermissionsChanged{});
  refreshBagGuildBadge();
  // No dissolution time changes here, but what listens for the dissolution is told of the new
  // position as well.
  events::publish(GuildDissolutionChanged{});
}

void hander_syn_player_guild_constrib(const syn_player_guild_constrib& notice) {
  // Like the position, the contribution is held twice and must be changed in both places.
  GuildPlayerMgr::mCurrent->mData.contribution = notice.contribution;
  if (MainRole* role = World::mMainRole) role->mGuildContribution = notice.contribution;
  events::publish(GuildContributionChanged{});
}

void hander_syn_player_guild_rank(const syn_player_guild_rank& notice) {
  if (MainRole* role = World::mMainRole) role->setGuildMemberRank(notice.memberRank);
  events::publish(GuildMemberRankChanged{});
}

// Dissolution and leaving

void hander_ack_dismiss_guild(const ack_dismiss_guild& answer) {
  if (answer.errorCode == 0) {
    successTip(kTextDismissing);
    // Stored before the event so that listeners can read the new time from the hall.
    GuildRoomMgr::mCurrent->mDismissTime = answer.dismissTime;
    events::publish(GuildDissolutionChanged{});
    // The player is still in the guild at this point, so `left` is not set, as it is when the
    // player's own leaving is announced.
    events::publish(GuildLeft{});
    return;
  }
  // Codes 1 to 3 have texts of their own; the rest get the general error tip.
  if (answer.errorCode > 0 && answer.errorCode < static_cast<int>(std::size(kDismissTexts))) {
    return failTip(kDismissTexts[answer.errorCode]);
  }
  tipIfError(answer.errorCode);
}

void hander_ack_cancle_dismiss_guild(const ack_cancle_dismiss_guild& answer) {
  if (answer.errorCode != 0) return failTip(kTextDismissNotCancelled);
  successTip(kTextDismissCancelled);
  // Zero is the value for no dissolution under way; it is also set when the player leaves.
  GuildRoomMgr::mCurrent->mDismissTime = 0;
  events::publish(GuildDissolutionChanged{.cancelled = true});
}

void hander_ack_modify_guild_notice(const ack_modify_guild_notice& answer) {
  // Success says nothing here; only a refusal gets a tip.
  if (answer.errorCode != 0) failTip(kTextNoticeRefused);
}

void hander_ack_guild_leave(const ack_guild_leave& answer) {
  if (answer.errorCode != 0) return failTip(kTextLeaveRefused);
  // Only the countdown is reset here. The role's guild id and name are cleared by the leaving
  // notice below.
  GuildRoomMgr::mCurrent->mDismissTime = 0;
  askForRecords();
}

void hander_notify_guild_leave(const notify_guild_leave& notice) {
  MainRole* role = World::mMainRole;
  // Another character's leaving only takes that member off the list. A missing main role is
  // treated the same way, since the notice cannot then be matched to the player.
  if (!role || notice.roleId != role->getServerInstID()) {
    GuildMemberMgr::mCurrent->deleteMemberByRoleID(notice.roleId);
    events::publish(GuildQuitMenuDue{});
    return;
  }
  GuildMemberMgr::mCurrent->clearData();
  successTip(withGuildName(notice.guildName, kTextLeft));
  // Cleared before calcPlayerFat, which goes by the guild, and before the directory replaces the
  // guild's inner screen.
  role->mGuildID = 0;
  role->mGuildName.clear();
  role->calcPlayerFat();
  if (isShowingInnerGuildUI()) showGuildList(false);
  events::publish(GuildLeft{.left = true});
}

// Names every handler defined above. Nothing else here refers to them, so a new handler must be
// added to this list to be used.
const GamePacketHandlers<hander_ack_guild_list, hander_ack_role_apply_guild_list, hander_ack_search_guild,
                         hander_ack_create_guild, hander_ack_apply_guild, hander_ack_cancel_apply_guild,
                         hander_notify_reject_apply_for_applicant, hander_notify_guild_info,
                         hander_notify_player_guild_detail, hander_ack_dismiss_guild, hander_ack_cancle_dismiss_guild,
                         hander_ack_modify_guild_notice, hander_ack_guild_leave, hander_notify_guild_new_member,
                         hander_notify_guild_leave, hander_syn_player_guild_constrib, hander_syn_player_guild_position,
                         hander_ack_my_guild_rank, hander_syn_player_guild_rank>
    handlers;

}  // namespace
