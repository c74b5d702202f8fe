#pragma once

#include <string>
#include <vector>

#include "config/Property.h"
#include "protocol/messages/Zodiac.h"

/// One copy of a zodiac: a difficulty degree of it, with the player's progress there.
struct ZodiacCopyInfo {
  int copyId = 0;  ///< the copy's scene
  int difficultyDegree = 0;
  std::string difficultyDesc;
  int progress = 0;  ///< 0 to 100
  int resetsLeft = 0;
  int resetCost = 0;  ///< in diamonds
};

/// One zodiac of the list, with its copies.
struct ZodiacInfo {
  int zodiacId = 0;
  int orderIndex = 0;
  std::string name;
  std::string desc;
  std::vector<ZodiacCopyInfo> copies;
  std::string icon;
  bool open = false;  ///< from the answer's first list
};

/// A member of a zodiac room as the room list shows it.
struct TeamMember {
  int memberId = 0;
  std::string name;
  int value = 0;  ///< a percentage that the server sends for each member
  bool captain = false;
};

/// One zodiac room of the room list.
struct RoomCell {
  int roomId = 0;
  int roomValue = 0;  ///< the second number of the room's record
  int sceneId = 0;
  int minLevel = 0;
  int difficultyDegree = 0;
  std::vector<TeamMember> members;
};

/// The zodiac copies: the zodiacs, each with copies of five degrees and the player's progress in each, which the
/// player may reset for diamonds; the zodiac rooms, their making and joining and the change of their copy (the rest of
/// a room's life is the team-room manager's); the points of a run and its settlement.
/// Main thread only.
class ZodiacCopyMgr {
 public:
  /// The zodiac copy of the game under way; null while there is none.
  static inline ZodiacCopyMgr* mCurrent = nullptr;

  static constexpr int kSeats = 3;

  ZodiacCopyMgr();

  // Requests
  void reqRoomList();
  void reqZodiacList();
  void reqCreateRoom(int mapId);
  void reqJoinRoom(int roomId);
  void reqResetMap(int mapId);
  void reqResetzodiaccopyProcess(int copyId);
  void reqZoidacCopyGetAward(int claim);

  // Answers and notices
  void ackZodiacList(const ack_sync_zodiaccopy_list& answer);
  void ackRoomList(const ack_sync_zodiaccopy_getTeamList& answer);
  void notifyIncreaseRoom(const notify_sync_zodiaccopy_increase& notice);
  void notifyRoomList(const notify_sync_zodiaccopy_teamListChange& notice);
  void notifyDecreaseRoom(const notify_sync_zodiaccopy_remove& notice);
  void ackCreateRoom(const ack_sync_zodiaccopy_create& answer);
  void ackJoinRoom(const ack_sync_zodiaccopy_apply_join& answer);
  void ackResetMap(const ack_sync_zodiaccopy_changeScenemod& answer);
  void ackResetzodiaccopyProcess(const ack_sync_zodiaccopy_resetProcess& answer);
  void notifyZodiaccopyProcess(const notify_sync_zodiaccopy_process& notice);
  void holdAwardPoints(const notify_sync_zodiaccopy_pointsaward& notice);
  void ackZoidacCopyGetAward(const ack_sync_zodiaccopy_get_award& answer);
  void holdAward(const notify_sync_zodiaccopy_award& notice) { mHeldAward = notice; }

  // Queries
  const std::vector<ZodiacInfo>& getZodiacDataList() const { return mZodiacs; }
  ZodiacInfo getZodiacInfoById(int zodiacId) const;
  /// Fills both from the zodiac that holds the copy; leaves them as they are when none does.
  bool getZodiacInfoByCopyId(int copyId, ZodiacInfo& zodiac, ZodiacCopyInfo& copy) const;
  static ZodiacCopyInfo getZodiacCopyInfo(const std::vector<ZodiacCopyInfo>& copies, int copyId);
  /// The zodiac's copy of that degree; an empty one (id 0) when it has none.
  ZodiacCopyInfo copyAtDegree(int zodiacId, int degree) const;
  bool isSelectAnDiffZodiacCopy(int zodiacId) const;
  static std::string getDiffDescByCopyDegree(int degree);

  // Rooms
  const RoomCell* getLobbyCellByIdx(int index) const;
  const std::vector<RoomCell>& getUnfullAndMatchRoom() const { return mOpenRooms; }
  const std::vector<RoomCell>& getFullAndMatchRoom() const { return mFullRooms; }
  const std::vector<RoomCell>& getUnMatchRoom() const { return mOtherRooms; }
  int roomCount() const { return static_cast<int>(mOpenRooms.size() + mFullRooms.size() + mOtherRooms.size()); }
  int getTeamMemberSizeByRoomId(int roomId) const;
  void pushRoom(const RoomCell& cell);
  /// The same as pushing each in turn, in time n log n.
  void pushRooms(std::vector<RoomCell> cells);
  void purgeRoom(int roomId);
  void clearRoomDatas();
  void refreshZodiacInfoList(const ack_sync_zodiaccopy_resetProcess& answer);

  // The end of a run
  void showSettlementResult();
  void lastAreaMonsterClear() {}
  /// Opens the dialog that claims or gives up the award, while one waits.
  void offerUnclaimedAward();
  /// The player chose in that dialog.
  void settleAward(bool take);

  ZORQ_PROPERTY(int, RoomId)
  ZORQ_PROPERTY(int, LastMapID)
  ZORQ_PROPERTY(bool, IsGomeingAgain)

  int mStorePoints = 0;  ///< written by the zodiac store
  notify_sync_zodiaccopy_award mHeldAward;
  int mAwardPoints = 0;
  int mAwardProgress = 0;
  int mResetCopyId = 0;
  bool mUnclaimedAward = false;

 private:
  RoomCell cellOf(const obj_sync_zodiaccopy_team_info& record) const;
  void takeProgress(int copyId, int progress);
  /// The zodiac's record, with the copies at `own` of `copies`.
  ZodiacInfo infoOf(int zodiacId, bool open, const std::vector<obj_zodiaccopy_info>& copies,
                    const std::vector<std::size_t>& own) const;
  /// The list of rooms that `cell` joins; null for a room without members.
  std::vector<RoomCell>* listOf(const RoomCell& cell);

  std::vector<RoomCell> mOpenRooms;
  std::vector<RoomCell> mFullRooms;
  std::vector<RoomCell> mOtherRooms;
  std::vector<ZodiacInfo> mZodiacs;
};
