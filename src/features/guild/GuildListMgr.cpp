/*
 * Sends the directory's requests and turns the answers into rows and events for the open screen.
 * Pages and search results go through the same append; pages are checked against the rows held,
 * while search results count on the screen having emptied the list beforehand. The IDs of guilds
 * applied to are kept apart from the rows and survive their clearing.
 */
#include "features/guild/GuildListMgr.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildListEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"

void GuildListMgr::reqGuildListData(int start, int end) {
  req_guild_list request;
  request.start = start;
  request.end = end;
  Tcp::send(request);
}

void GuildListMgr::reqSearchData(const std::string& name) {
  req_search_guild request;
  request.name = name;
  Tcp::send(request);
}

void GuildListMgr::reqMyGuildRank() { Tcp::send(req_my_guild_rank()); }

void GuildListMgr::reqAppliedGuilds() { Tcp::send(req_role_apply_guild_list()); }

void GuildListMgr::append(const std::vector<obj_guild_info>& guilds) {
  for (const obj_guild_info& guild : guilds) {
    // Wealth is narrowed to int at the limit instead of wrapping round.
    mGuilds.push_back({guild.rank, guild.guildId, guild.name, guild.level, guild.memberCount,
                       saturatedInt(guild.wealth), guild.secondText});
  }
}

void GuildListMgr::ackGuildListData(const std::vector<obj_guild_info>& guilds, int start) {
  // Only the next page in line is taken. With 50 rows held, a page from 50 is appended, while a
  // repeated page from 0 is dropped and cannot double the rows.
  if (start != getDataSize() || start == kNoPage) return;
  if (!isGuildListOpen()) return;
  append(guilds);
  events::publish(GuildRowsAdded{start, getDataSize()});
}

void GuildListMgr::ackSearchData(const std::vector<obj_guild_info>& guilds) {
  if (!isGuildListOpen()) return;
  append(guilds);
  // Always counted from row 0, as a search's rows are meant to be the whole list.
  events::publish(GuildRowsAdded{0, getDataSize()});
}

void GuildListMgr::ackMyGuildRank(int rank) {
  if (World::mMainRole && World::mMainRole->mGuildID != 0) events::publish(OwnGuildRankCame{rank});
}

const GuildListData* GuildListMgr::getGuildListDataByIndex(int index) const {
  return index >= 0 && index < getDataSize() ? &mGuilds[index] : nullptr;
}

bool GuildListMgr::hasApplied(int guildId) const {
  return std::find(mAppliedIds.begin(), mAppliedIds.end(), guildId) != mAppliedIds.end();
}

void GuildListMgr::addApplied(int guildId) {
  // Keeps each ID once, however often an application is reported.
  if (!hasApplied(guildId)) mAppliedIds.push_back(guildId);
}

void GuildListMgr::removeApplied(int guildId) { std::erase(mAppliedIds, guildId); }

// Empties nothing by itself: the open directory hears the event and clears mGuilds together with
// its table.
void GuildListMgr::clearData() { events::publish(GuildRowsCleared{}); }
