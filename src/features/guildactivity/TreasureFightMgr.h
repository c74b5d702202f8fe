#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "protocol/messages/Sync.h"
#include "protocol/messages/TreasureFight.h"

/// A room of the treasure fight, as its record gives it; room id 0 is an empty slot.
struct TreasureFightRoomInfo {
  int roomNumber = 0;  ///< shown on its house; the rooms' order
  int roomId = 0;      ///< what an entry sends
  int unused3 = 0;
  int maxPlayers = 0;
  int players = 0;
  int marker = 0;  ///< 1 draws its count in yellow
  int unused8 = 0;
  int houseKind = 0;
  std::string name;  ///< of its scene

  static TreasureFightRoomInfo of(const obj_treasure_scene& record);
};

/// A guild of a ranking.
struct TreasureGuildResult {
  int place = 0;
  std::string guildName;
  int points = 0;
};

/// A player of a ranking.
struct TreasureRoleInfo {
  int place = 0;
  std::string name;
  int points = 0;
  int kills = 0;

  static TreasureRoleInfo of(const obj_treasurecopy_player_result& record);
};

/// The guild treasure fight: the room list that the lobby pages through, the entry to a room (a synchronised scene),
/// the points of the player and of its guild, the kill notices and the rankings of the battle HUD, and the way back to
/// the lobby when a room is left while the activity is open. Main
/// thread only. No entry takes a request lock: IsServerResponse keeps a second entry from going out.
class TreasureFightMgr {
 public:
  /// The treasure fight of the game under way; null while there is none.
  static inline TreasureFightMgr* mCurrent = nullptr;

  static constexpr int kRoomsPerPage = 8;

  TreasureFightMgr();
  virtual ~TreasureFightMgr() = default;

  void reqEnterTreasureFightActUI();
  void reqLeaveTreasureFightActUI();
  void reqGetTreasureFightCopyData(int first, int last);
  void reqEnterTreasureFightCopy(int roomId);
  void reqQuickEnterTreasureFightCopy();
  void reqRankData();
  void reqTreasurecopyGetFightingPoints();
  void reqTreasurecopyGetGuildRank();
  void reqTreasurecopyGetPalyerKillerRank();

  void ackEnterTreasureFightActUI(const ack_enter_guild_treasurefight_activity& answer);
  void ackLeaveTreasureFightActUI() {}
  void ackGetTreasureFightCopyData(const ack_get_treasure_copy_data& answer);
  void ackEnterTreasureFightCopy(const ack_enter_guild_treasurecopy& answer);
  void ackQuickEnterTreasureFightCopy(const ack_quick_enter_guild_treasurecopy& answer);
  void notifyTreasureFightInfoChange(const notify_guild_treasurefight_data_change& notice);
  void notifyTreasureFightCopyDataChange(const notify_guild_treasurecopy_change& notice);
  void notifyTreasureFightNewRoomOpen(const notify_guild_new_treasurecopy& notice);
  void ackRankData(const ack_sync_treasurefight_rank_data& answer);
  void ackTreasurecopyGetFightingPoints(const ack_treasurecopy_get_fighting_points& answer);
  void ntyTreasureFightKillPlayer(const notify_sync_treasurefight_kill_player& notice);
  void ntyTreasureFightKillNpc(const notify_sync_treasurefight_kill_npc& notice);
  void ackTreasurecopyGetGuildRank(const ack_treasurecopy_get_guild_rank& answer);
  void ackTreasurecopyGetPalyerKillerRank(const ack_treasurecopy_get_palyer_killer_rank& answer);

  int getRoomListVecSize() const { return static_cast<int>(mRooms.size()); }
  /// The room view's pages: those that the rooms fill, and one more.
  int getRoomListSize() const;
  std::vector<TreasureFightRoomInfo> getRoomListVec() const { return mRooms; }
  std::vector<TreasureFightRoomInfo> getRoomInfoByCellIndex(int page) const;
  /// An empty room outside the list.
  TreasureFightRoomInfo getRoomInfoByIndex(int index) const;
  std::string findSceneName(int roomId) const;
  engine::Point findRoomPos(int slot) const;
  std::string findRoomImg(int kind) const;
  void clearRoomData();
  void sortTreasureFightRoomData();
  std::vector<int> getRankPoint() const;
  std::vector<std::string> getRankName() const;

  /// The room's synchronised fight starts.
  void enterTreasureFightScene();
  void treasureFightGiveUp();
  /// The room's scene was left.
  void quitOrDeadCallBack();
  void mainRoleDeadInTreasureFight() {}
  /// The player's own panel on the battle HUD.
  void showTreasureFightPoint() const;

  int IsServerResponse = 0;
  int IsGetall = 0;
  int CurPoint = 0;
  int GuildPoint = 0;
  int Rank = 0;
  int mKillStreak = 0;
  int ResurgenceTime = 0;
  std::string mRoomName = " ";
  int mActivitySeconds = 0;
  std::vector<TreasureGuildResult> mGuildRanking;
  std::vector<TreasureRoleInfo> mKillerRanking;

 private:
  void abandonOrUpdateNewRoomInfo(int roomNumber, const TreasureFightRoomInfo& room);
  void updateRoomInfoByIndex(int roomNumber, const TreasureFightRoomInfo& room);
  /// The room screen with its view and the view's table, or null.
  bool roomTableShown() const;
  void sortRank(const std::vector<obj_treasurecopy_player_result>& records);

  std::array<engine::Point, kRoomsPerPage> mSlotPositions;
  std::array<std::string, 4> mHouseImages;
  std::vector<TreasureFightRoomInfo> mRooms;
  std::list<obj_treasurecopy_player_result> mFightRanking;
};
