#pragma once

// The guild's people: who applies to it, who belongs to it, and where the character itself stands.

#include <string>
#include <vector>

#include "common/Poster.h"
#include "features/guild/GuildData.h"

struct obj_guild_applicant;
struct obj_guild_member;

/// The players who apply to the character's guild. It posts UiMessage::GuildApplication
/// to its listeners (the town HUD) when that changes. Main thread only.
class GuildApplyMgr : public Poster {
 public:
  /// The guild's applicants of the game under way; null while there is none.
  static inline GuildApplyMgr* mCurrent = nullptr;
  /// The applications were opened from the town HUD's tip rather than from the members' screen; it outlives a game.
  static inline bool mOpenedFromTip = false;

  static constexpr int kPageSize = 9;
  static constexpr int kNoPage = 10000;

  void reqGuildApplyData(int start, int end);
  /// Takes a page that continues the rows held; then fills the applications' panel that is open, or opens the one of
  /// the town HUD when the HUD asked.
  void ackGuildApplyData(const std::vector<obj_guild_applicant>& applicants, int start);

  /// An empty record when there is none.
  GuildApplyData getApplyByIndex(int index) const;
  GuildApplyData getApplyByRoleID(int roleId) const;
  int getIndexByRoleID(int roleId) const;
  std::vector<GuildApplyData>::const_iterator findApplyPosFromRoleID(int roleId) const;
  int getApplySize() const { return static_cast<int>(mApplicants.size()); }

  void deleteApplyByRoleID(int roleId);
  void clearData();
  void notifyGuildApply();

 private:
  std::vector<GuildApplyData> mApplicants;
};

/// Told when the guild's members arrived: the screens that list them read them again.
struct GuildMembersArrived {
  const std::vector<GuildMemberData>* members = nullptr;
};

/// Told when the members arrived that the guild hall's bless asked for: the player picks whom to bless.
struct GuildBlessChoiceDue {};

/// Told when the members arrived while the member screen is open: it lists them.
struct GuildMembersListed {};

/// Told when the member at `index` (-1 for none held) left the list.
struct GuildMemberRemoved {
  int index = -1;
};

/// Told when the list of members is emptied.
struct GuildMembersCleared {};

/// Told when the character's standing in the guild came, for the open hall.
struct GuildPlayerDataCame {
  const GuildPlayerData* data = nullptr;
};

/// The members of the character's guild, replaced by every answer. Main thread only.
class GuildMemberMgr {
 public:
  /// The guild's members of the game under way; null while there is none.
  static inline GuildMemberMgr* mCurrent = nullptr;

  static constexpr int kMostMembers = 100;

  void reqGuildMemberList();
  void ackGuildMemberData(const std::vector<obj_guild_member>& members);

  /// An empty record when there is none.
  GuildMemberData getMemberByIndex(int index) const;
  GuildMemberData getMemberByRoleID(int roleId) const;
  GuildMemberData getGuildMemberByid(int roleId) const { return getMemberByRoleID(roleId); }
  int getIndexByRoleID(int roleId) const;
  std::vector<GuildMemberData>::const_iterator findMemberPosFromRoleID(int roleId) const;
  int getMemberSize() const { return static_cast<int>(mMembers.size()); }
  std::vector<GuildMemberData> getGuildMemberList() const { return mMembers; }

  void deleteMemberByRoleID(int roleId);
  void clearData();

 private:
  std::vector<GuildMemberData> mMembers;
};

/// The character's standing in its guild, replaced by every detail. Main thread only.
class GuildPlayerMgr {
 public:
  /// The character's standing in its guild, in the game under way; null while there is none.
  static inline GuildPlayerMgr* mCurrent = nullptr;

  /// The hosts of the donation panel, as showPresentByStata takes them.
  enum PresentHost { kHall = 0, kShop = 1, kSkills = 2 };

  static void reqGuildDetail();
  void ackGuildPlayerData(const GuildPlayerData& data);

  /// The reward of a blessing as the player reads it: items first, then the currencies.
  static std::string jointAwardString(const std::string& commands);

  GuildPlayerData mData;
  /// The donation panel opens on that host when the next detail arrives.
  bool mPresentForShop = false;
  bool mPresentForSkills = false;
  bool mPresentForHall = false;
};
