#pragma once

#include <string>
#include <vector>

/// One guild of the directory.
struct GuildListData {
  int rank = 0;  ///< from 0
  int guildId = 0;
  std::string name;
  int level = 0;
  int memberCount = 0;
  int wealth = 0;  ///< sent as a float; truncated
  std::string secondText;
};

/// One member of the character's guild.
struct GuildMemberData {
  int roleId = 0;
  std::string name;
  int unused3 = 0;
  int unused4 = 0;
  int job = 0;  ///< 0 to 3
  int level = 0;
  int position = 0;  ///< GuildMemberPosition
  int contribution = 0;
  int offlineTime = 0;  ///< 0 while online
  int battleForce = 0;  ///< how the team-up lists order members
  int templateId = 0;
};

/// One player who asks to join the character's guild.
struct GuildApplyData {
  int roleId = 0;
  std::string name;
  int unused3 = 0;
  int job = 0;
  int level = 0;
  int battleForce = 0;
  int unused7 = 0;
};

/// The character's own standing in its guild.
struct GuildPlayerData {
  /// Whether the character blessed that member today.
  static int getBlessed(int roleId);

  int guildId = 0;                          ///< 0 without a guild
  std::vector<std::pair<int, int>> skills;  ///< (level-0 id, level)
  int contribution = 0;
  int feats = 0;
  int donations = 0;  ///< personal donations made, the row of the next one
  int position = 0;
  int itemFeedings = 0;  ///< of the guild boss, with items
  int paidTrainings = 0;
  int blessCount = 0;  ///< blessings made today
  std::vector<int> blessedRoleIds;
};

/// The guild's hall, as the server last told it.
struct GuildRoomData {
  int guildId = 0;
  std::string name;
  int unused3 = 0;
  int dismissTime = 0;  ///< seconds left of a pending dismissal; 0 for none
  int memberCount = 0;
  int masterId = 0;
  std::string unused7;
  std::string notice;
  int wealth = 0;
  int construction = 0;
  int paidDonationsToday = 0;
  int inspirationsToday = 0;
  int transferSecondsLeft = 0;
};

/// One line of the guild's news.
struct GuildNewsData {
  int time = 0;  ///< also what tells two lines apart
  std::string text;
};

/// One offer of the guild shop.
struct GuildShopData {
  int goodsId = 0;
  int itemId = 0;
  int unused3 = 0;
  int priceKind = 0;  ///< 1 or 2, the two currencies of the shop
  int price = 0;
  int unused6 = 0;
};
