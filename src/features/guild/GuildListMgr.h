#pragma once

#include <string>
#include <vector>

#include "features/guild/GuildData.h"

struct obj_guild_info;

/// The directory of guilds, while the directory screen works with it, and the guilds the character applied to.
/// It keeps the server's order. Main thread only.
class GuildListMgr {
 public:
  /// The directory of guilds of the game under way; null while there is none.
  static inline GuildListMgr* mCurrent = nullptr;

  static constexpr int kPageSize = 50;
  /// A page that starts here is never taken.
  static constexpr int kNoPage = 10000;

  void reqGuildListData(int start, int end);
  void reqSearchData(const std::string& name);
  void reqMyGuildRank();
  void reqAppliedGuilds();

  /// Takes a page only while the directory is open and the page continues the rows held.
  void ackGuildListData(const std::vector<obj_guild_info>& guilds, int start);
  void ackSearchData(const std::vector<obj_guild_info>& guilds);
  void ackMyGuildRank(int rank);

  const GuildListData* getGuildListDataByIndex(int index) const;
  int getDataSize() const { return static_cast<int>(mGuilds.size()); }
  bool hasApplied(int guildId) const;
  void addApplied(int guildId);
  void removeApplied(int guildId);

  /// Empties the directory and the open screen's table.
  void clearData();

  std::vector<GuildListData> mGuilds;
  std::vector<int> mAppliedIds;

 private:
  void append(const std::vector<obj_guild_info>& guilds);
};
