/*
 * Keeps the lists of the guild's applicants and members and passes the server's answers on to the
 * screens. Each answer changes the held list first and is then published as an event, so listeners
 * read the new state from the manager. Applicants grow page by page, while members are replaced as
 * a whole. Which panel hears of applicants depends on mOpenedFromTip and on which screens are
 * open. The character's own standing is only forwarded here, and a blessing's reward is turned
 * into text.
 */
#include "features/guild/GuildPeopleMgrs.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "config/role/ItemCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/Tips.h"
#include "core/role/MainRole.h"
#include "features/UiMessage.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildApply.h"
#include "features/guild/GuildMember.h"
#include "features/guild/GuildScreenEvents.h"
#include "features/guild/GuildUI.h"
#include "hooks/Events.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kTextNoApplicants = 60024;

// Linear search for the first match; the result is an iterator into `rows` and is void once the
// list changes.
template <typename Row>
typename std::vector<Row>::const_iterator byRoleId(const std::vector<Row>& rows, int roleId) {
  return std::find_if(rows.begin(), rows.end(), [roleId](const Row& row) { return row.roleId == roleId; });
}

// Returns a copy, so the caller may keep it after the list changes; an index outside the rows
// gives a value-initialised record.
template <typename Row>
Row rowAt(const std::vector<Row>& rows, int index) {
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : Row{};
}

}  // namespace

// Applications

void GuildApplyMgr::reqGuildApplyData(int start, int end) {
  req_guild_applicant_list request;
  request.start = start;
  request.end = end;
  Tcp::send(request);
}

void GuildApplyMgr::ackGuildApplyData(const std::vector<obj_guild_applicant>& applicants, int start) {
  // Only a page that starts right where the held rows end is taken. With 9 rows held, a page from
  // 9 is appended, while a repeated page from 0 is dropped instead of doubling its rows.
  if (start != getApplySize() || start == kNoPage) return;
  for (const obj_guild_applicant& one : applicants) {
    // The fields are matched by position, so their order must follow that of GuildApplyData.
    mApplicants.push_back({one.roleId, one.name, one.unused3, one.job, one.level, one.battleForce, one.unused7});
  }
  // The panel that the answers fill: the town HUD's while the HUD asked, else the member screen's.
  bool told = false;
  if (GuildApplyMgr::mOpenedFromTip) {
    // Tested after the append, so it means that nobody applies at all. The HUD's request ends
    // here: its listeners are told and the flag is dropped, so later answers go to the member
    // screen.
    if (mApplicants.empty()) {
      failTip(kTextNoApplicants);
      notifyGuildApply();
      GuildApplyMgr::mOpenedFromTip = false;
      return;
    }
    if (!isGuildApplyOpen()) showGuildApplyInMainUI();
    // Asked again because opening the panel may have failed; without a panel no rows are
    // announced.
    told = isGuildApplyOpen();
  } else {
    told = isGuildMemberOpen() && isGuildApplyOpen();
  }
  if (told) events::publish(GuildApplicantsAdded{start, getApplySize()});
}

GuildApplyData GuildApplyMgr::getApplyByIndex(int index) const { return rowAt(mApplicants, index); }

GuildApplyData GuildApplyMgr::getApplyByRoleID(int roleId) const {
  const auto found = findApplyPosFromRoleID(roleId);
  return found == mApplicants.end() ? GuildApplyData{} : *found;
}

int GuildApplyMgr::getIndexByRoleID(int roleId) const {
  const auto found = findApplyPosFromRoleID(roleId);
  return found == mApplicants.end() ? -1 : static_cast<int>(found - mApplicants.begin());
}

std::vector<GuildApplyData>::const_iterator GuildApplyMgr::findApplyPosFromRoleID(int roleId) const {
  return byRoleId(mApplicants, roleId);
}

void GuildApplyMgr::deleteApplyByRoleID(int roleId) {
  // The index is taken before the erase, since the panel needs the place that the row had.
  const int index = getIndexByRoleID(roleId);
  if (index >= 0) mApplicants.erase(mApplicants.begin() + index);
  if (!isGuildApplyOpen()) return;
  // The HUD's panel drops only a row that it had; the member screen's is told the index whatever it is.
  if (!GuildApplyMgr::mOpenedFromTip && isGuildMemberOpen()) {
    events::publish(GuildApplicantRemoved{index});
  } else if (GuildApplyMgr::mOpenedFromTip && index >= 0) {
    events::publish(GuildApplicantRemoved{index});
  }
}

void GuildApplyMgr::clearData() {
  mApplicants.clear();
  // The HUD's panel is not told when it is open without the member screen.
  if (isGuildApplyOpen() && isGuildMemberOpen()) events::publish(GuildApplicantsCleared{});
}

void GuildApplyMgr::notifyGuildApply() { send(UiMessage::GuildApplication, 0, {}); }

// Members

void GuildMemberMgr::reqGuildMemberList() {
  req_guild_member_list request;
  request.start = 0;
  request.end = kMostMembers;
  Tcp::send(request);
}

void GuildMemberMgr::ackGuildMemberData(const std::vector<obj_guild_member>& members) {
  mMembers.clear();
  for (const obj_guild_member& one : members) {
    // Matched by position as well: a field moved in GuildMemberData must be moved here too.
    mMembers.push_back({one.roleId, one.name, one.unused3, one.unused4, one.job, one.level, one.position,
                        one.contribution, one.offlineTime, one.battleForce, one.templateId});
  }
  // The member screen comes first; a bless request is looked at only while that screen is closed,
  // so the choice does not open over it.
  if (isGuildMemberOpen()) {
    events::publish(GuildMembersListed{});
  } else if (takeHallBlessRequest()) {
    events::publish(GuildBlessChoiceDue{});
  }
  // Sent in every case, after the more specific event. Listeners get a pointer to the live list,
  // which the next answer overwrites, so they must copy what they keep.
  events::publish(GuildMembersArrived{&mMembers});
}

GuildMemberData GuildMemberMgr::getMemberByIndex(int index) const { return rowAt(mMembers, index); }

GuildMemberData GuildMemberMgr::getMemberByRoleID(int roleId) const {
  const auto found = findMemberPosFromRoleID(roleId);
  return found == mMembers.end() ? GuildMemberData{} : *found;
}

int GuildMemberMgr::getIndexByRoleID(int roleId) const {
  const auto found = findMemberPosFromRoleID(roleId);
  return found == mMembers.end() ? -1 : static_cast<int>(found - mMembers.begin());
}

std::vector<GuildMemberData>::const_iterator GuildMemberMgr::findMemberPosFromRoleID(int roleId) const {
  return byRoleId(mMembers, roleId);
}

void GuildMemberMgr::deleteMemberByRoleID(int roleId) {
  const int index = getIndexByRoleID(roleId);
  if (index >= 0) mMembers.erase(mMembers.begin() + index);
  // Published even when nobody was erased, with index -1, so listeners must accept that value.
  events::publish(GuildMemberRemoved{index});
}

void GuildMemberMgr::clearData() {
  mMembers.clear();
  events::publish(GuildMembersCleared{});
}

// The character's standing

int GuildPlayerData::getBlessed(int roleId) {
  if (!GuildPlayerMgr::mCurrent) return 0;
  const std::vector<int>& blessed = GuildPlayerMgr::mCurrent->mData.blessedRoleIds;
  return std::find(blessed.begin(), blessed.end(), roleId) != blessed.end() ? 1 : 0;
}

void GuildPlayerMgr::reqGuildDetail() { Tcp::send(req_player_guild_detail()); }

// Does not store the data in mData; it only hands listeners a pointer to the caller's record.
void GuildPlayerMgr::ackGuildPlayerData(const GuildPlayerData& data) { events::publish(GuildPlayerDataCame{&data}); }

// Items read name*count, currencies count then name. Ten of item A, two of item B and 500 gold
// give A*10、B*2、 followed by the 500 and the currency's name. Currencies follow the order of the
// word list below, not that of the commands.
std::string GuildPlayerMgr::jointAwardString(const std::string& commands) {
  const auto [items, totals] = rewardContentsOf(commands);
  std::string text;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    // An item without a config row keeps its count under an empty name. The text then still holds
    // the asterisk, so the next entry gets its separator.
    const std::string name = row ? row->ReadStr("name") : "";
    const std::string count = UIMgr::setShowNum(item.count);
    if (text.empty()) {
      text = Utils::makeStr("%s%s*%s", text, name, count);
    } else {
      text.append("、").append(name).append("*").append(count);
    }
  }
  for (const char* word :
       {"exp", "gold", "batpoint", "consval", "petexp", "rmb", "fat", "constrib", "exploit", "enchantdust"}) {
    const int total = amountOf(totals, word);
    // Currencies that the reward lacks, or whose total is not positive, leave no trace in the
    // text.
    if (total <= 0) continue;
    if (!text.empty()) text += "、";
    if (const moneyRes* money = moneyResCfg::getMoneyRes(word)) {
      text = Utils::makeStr("%s%s%s", text, UIMgr::setShowNum(total), money->name);
    }
  }
  return text;
}
