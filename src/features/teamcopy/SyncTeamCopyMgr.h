#pragma once

#include <string>
#include <vector>

#include "config/Property.h"
#include "config/world/SceneType.h"
#include "features/guild/Guild.h"
#include "protocol/messages/TeamCopy.h"
#include "protocol/records/Social.h"

namespace engine {
class Node;
}

class LivingObject;

/// One room of the team copies' room list.
struct LobbyCell {
  std::string name;
  int minLevel = 0;  ///< of the room's copy
  int memberCount = 0;
  int roomId = 0;
  int sceneId = 0;
};

/// The zodiac copy's side of the rooms that SyncTeamCopyMgr keeps for both kinds of copy: the zodiac copy's room, and
/// the new room that a run played again asks for. The zodiac copy fills it in its declaration.
class ZodiacRooms {
 public:
  /// Null while the game has no zodiac copy's manager.
  static ZodiacRooms* current();
  static inline ZodiacRooms* sFilled = nullptr;

  /// Whether the game under way has the zodiac copy's manager.
  virtual bool isUnderWay() const = 0;
  /// Opens the zodiac copy's lobby, unless it is open already.
  virtual void showLobby() = 0;

  virtual int getRoomId() const = 0;
  virtual void setRoomId(int roomId) = 0;
  virtual bool getIsGomeingAgain() const = 0;
  virtual int getLastMapID() const = 0;
  virtual void reqCreateRoom(int mapId) = 0;
  /// The award of a run that the player has not chosen yet is offered again.
  virtual void offerUnclaimedAward() = 0;

 protected:
  ~ZodiacRooms() = default;
};

/// The lobby of the team rooms in which up to three players meet for a team copy or a zodiac copy, and the room's
/// side of their fight: the partners' health panels, watching a partner after one's own death, and the victory or
/// defeat at the end of a team copy. The room messages serve both kinds of copy; each carries the room's copy, whose
/// scene type tells which lobby to tell (TeamCopyEvents.h), and the zodiac copies keep their room id with their own
/// manager. An answer whose lobby is closed changes only this manager's data.
/// Main thread only.
class SyncTeamCopyMgr {
 public:
  /// The team rooms of the game under way; null while there is none.
  static inline SyncTeamCopyMgr* mCurrent = nullptr;

  static constexpr int kSeats = 3;

  SyncTeamCopyMgr();

  // Requests
  void reqRoomList();
  void reqCopyList();
  void reqCreateRoom(int mapId);
  void reqJoinRoom(int roomId);
  void reqQuickJoin();
  void reqReselMap(int mapId);
  void reqStart();
  void reqReady();
  void reqCancelReady();
  void reqKickPlayer(int instId);
  void reqLeaveRoom(int roleId);
  void reqBackRoom(SceneType type);
  void reqSendMessage(const std::string& text);
  void reqInvitePlayer(SceneType type);
  void reqAnswerInviter(int answer);
  void reqTeamcopyInfo();
  void quitTeamCopy();

  // Answers and notices
  void ackCreateRoom(const ack_sync_teamcopy_create& answer);
  void ackJoinRoom(const ack_sync_teamcopy_aplly_join& answer);
  void ackLeaveRoom(const ack_fighting_team_leave& answer);
  void ackKickPlayer(const ack_fighting_team_kick_someone_out& answer);
  void ackReady(const ack_fighting_team_set_ready& answer);
  void ackCancelReady(const ack_fighting_team_cancel_ready& answer);
  void ackBackRoom(const ack_fighting_team_get_teamInfo& answer);
  void ackCopyList(const ack_sync_teamcopy_creatable_sceneModList& answer);
  void ackRoomList(const ack_sync_teamcopy_list& answer);
  void notifyReselMap(const ack_sync_teamcopy_change_scenemod& answer);
  void notifyAllMapRefresh(const notify_fighting_team_scenemod_change& notice);
  void notifyJoinRoom(const notify_fighting_team_someone_join& notice);
  void notifyLeaveRoom(const notify_fighting_team_someone_leave& notice);
  void notifyKickPlayer(const notify_fighting_team_be_kick_out& notice);
  void notifyStateChange(const notify_fighting_team_change& notice);
  void notifyCaptainExchange(const notify_fighting_team_new_captain& notice);
  void notifyIncreaseRoom(const notify_sync_teamcopy_increase& notice);
  void notifyRoomList(const notify_sync_teamcopy_listchange& notice);
  void notifyDecreaseRoom(const notify_sync_teamcopy_remove& notice);
  void notifyInvitePlayer(const notify_fighting_team_invitation& notice);
  void ackSingleInvitePlayer(const ack_fighting_team_single_invite_player& answer);
  void ackBatchInvitePlayer(const ack_fighting_team_batch_invite_player& answer);
  void ackAnswerInviter(const ack_fighting_team_invitation_respond& answer);
  void notifyAnswerInviter(const notify_fighting_team_invitation_respond&) {}
  void notifySendMessage(const notify_fighting_team_teamtalking& notice);
  void ackTeamcopyInfo(const ack_teamcopy_info& answer);
  void holdAward(const notify_sync_teamcopy_award& notice) { mHeldAward = notice; }

  // Rooms
  const LobbyCell* getLobbyCellByIdx(int index) const;
  const std::vector<LobbyCell>& getUnfullAndMatchRoom() const { return mOpenRooms; }
  const std::vector<LobbyCell>& getFullAndMatchRoom() const { return mFullRooms; }
  const std::vector<LobbyCell>& getUnMatchRoom() const { return mOtherRooms; }
  int roomCount() const { return static_cast<int>(mOpenRooms.size() + mFullRooms.size() + mOtherRooms.size()); }
  void pushRoom(const LobbyCell& cell);
  /// The same as pushing each in turn, in time n log n.
  void pushRooms(std::vector<LobbyCell> cells);
  void purgeRoom(int roomId);
  void clearAllRoom();

  // The players who may be invited
  void hodeGuildMembers(const std::vector<GuildMemberData>& members);
  void hodeFriendMembers(const std::vector<obj_friendRoleinfo>& friends);
  int getGuildMemberCount() const { return static_cast<int>(mGuildMembers.size()); }
  const GuildMemberData* getGuildMemberDataByIndex(int index) const;
  int getFriendMemberCount() const { return static_cast<int>(mFriends.size()); }
  const obj_friendRoleinfo* getFriendMemberDataByIndex(int index) const;
  const std::vector<GuildMemberData>& guildMembers() const { return mGuildMembers; }
  void clearGuildMembers() { mGuildMembers.clear(); }
  void clearFriendMemebers() { mFriends.clear(); }
  /// The town HUD's invitation icon was tapped.
  void showInviteRespond();
  bool hasInvitation() const { return mInvitationPending; }
  /// Forgets the invitation that waits, unanswered.
  void clearInvitation();

  // The room's chat
  void insertChatNews(const std::string& text, SceneType type);
  void insertSystemNews(const std::string& text, SceneType type);
  /// The line's node, or null for a text that makes no label.
  static engine::Node* createChatLineWithData(const std::string& text);
  static std::string getFinalString(const std::string& name, const std::string& text, int senderId);

  // The fight
  void createPartnerHpUI(const LivingObject* partner);
  void partnerHpPro(const LivingObject* partner);
  void deletePartnerHpUI(const LivingObject* partner);
  void mainRoleDead();
  LivingObject* changeCameraObj() const;
  static bool isLastArea();
  void lastAreaMonsterClear();
  void syncTeamCopyGiveUP();
  /// The synchronised scene was left; what follows for the room of that kind.
  void sceneLeft(SceneType type);

  /// Shows the tip of a lobby's refusal and gives true, or gives false for 0. A code that has no tip of its own goes
  /// to the game's error display, and gives true too: no refusal is handled as a success.
  static bool showAllTipsHere(int code);

  ZORQ_PROPERTY(int, RoomId)
  ZORQ_PROPERTY(int, LastMapID)
  ZORQ_PROPERTY(bool, IsGomeingAgain)

  bool mMainRoleDead = false;
  std::vector<int> mPartnerPanels;  // sync ids, in the order of their panels
  notify_sync_teamcopy_award mHeldAward;
  std::string mInviterName;
  int mInvitedSceneId = 0;
  int mInvitedRoomId = 0;
  int mInviterId = 0;

 private:
  /// The kind of the copy's lobby while it is open; SceneType::Unknown while it is closed, and for a copy without a
  /// row or without a lobby.
  static SceneType openLobbyOf(int sceneId);
  /// Opens the lobby of `type`, unless it is open already, and gives whether it is open.
  static bool showLobby(SceneType type);
  static SceneType kindOf(int sceneId);
  void setRoomIdOf(SceneType type, int roomId);
  LobbyCell cellOf(const obj_sync_team_info& record) const;
  /// The list of rooms that `cell` joins; null for a room without members.
  std::vector<LobbyCell>* listOf(const LobbyCell& cell);
  void showVictory(SceneType type, const obj_copyaward& award, int zodiacPoints);

  std::vector<LobbyCell> mOpenRooms;
  std::vector<LobbyCell> mFullRooms;
  std::vector<LobbyCell> mOtherRooms;
  std::vector<GuildMemberData> mGuildMembers;
  std::vector<obj_friendRoleinfo> mFriends;
  bool mInvitationPending = false;

  friend class ZodiacCopyMgr;
};

/// The two buttons of the invitation dialog.
class SyncTeamCopyRespondEvent {
 public:
  static void callBackAgree();
  static void callBackRefuse();
};
