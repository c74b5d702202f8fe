#pragma once

#include <string>
#include <vector>

#include "config/world/SceneType.h"
#include "engine/base/Ref.h"
#include "engine/widgets/EditBox.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class MenuItem;
class Label;
}  // namespace engine

struct SceneCfgDef;
struct obj_fighting_team_member;
class ChatList;
class InviteList;
class RoomLobby;

/// One of a room's three seats: the member who sits there and the seat's nodes of the layout. It is never in the
/// scene itself.
class RoomSeat : public engine::Node {
 public:
  /// The seat's kick item.
  void callBackKick();

  bool idle = true;
  int roleId = 0;        ///< the member's server instance id; 0 for a free seat
  int memberNumber = 0;  ///< the first number of the member's record, kept but not shown
  bool captain = false;
  int index = 0;  ///< 0 to 2, from the left

  engine::Node* readyMark = nullptr;
  engine::Label* nameLabel = nullptr;
  engine::Label* forceLabel = nullptr;
  engine::Node* extra = nullptr;
  engine::Node* holder = nullptr;
  engine::Node* captainMark = nullptr;
  engine::MenuItem* inviteItem = nullptr;
  engine::MenuItem* kickItem = nullptr;
  engine::MenuItem* playerItem = nullptr;
  engine::MenuItem* addFriendTip = nullptr;
  engine::Label* statusLabel = nullptr;
};

/// The zodiac lobby's seats are the same.
using ZodiacRoomSeat = RoomSeat;

/// What the team copies' and the zodiac copies' lobbies share: the room of three seats with the members' figures,
/// names, battle force and marks; ready, start, kick and leave; the invitation panel with its friends and guild tabs
/// and the world advert; the room's chat with its input; friendship between room mates. While it is on the stage, a
/// lobby hears what the team-room manager's answers tell the lobby of its kind (TeamCopyEvents.h), and answers the
/// manager's questions there. The two lobbies differ in their other panels, the bonus label, where the friend buttons
/// stand and how often the room list is redrawn. Main thread only.
class RoomLobby : public UILayer, public engine::EditBoxDelegate {
 public:
  enum operateMoudle { kNoModule = 0, kRoomList = 1, kCopyChoice = 2, kRoom = 3, kInvitation = 4 };

  ~RoomLobby() override;

  /// The lobby of that kind of copy while it is on the stage, else null.
  static RoomLobby* onStage(SceneType kind);

  void switchUI(int module);
  void takeAseat(const obj_fighting_team_member& member);
  void refreshAseat(const obj_fighting_team_member& member);
  void leaveAseat(int roleId);
  void emptyAllSeat();
  void exchangeCapatin(int roleId);
  void refreshMySeat(int ready);
  void findSelfAndSet(const std::vector<obj_fighting_team_member>& members);
  /// Seats the members of a room that the player entered, and shows the room of the copy of `sceneId`.
  void enterRoom(int sceneId, const std::vector<obj_fighting_team_member>& members);
  /// The main character alone, as captain and ready, in a room that it made.
  void seatSelfAsCaptain();
  virtual void initMapInfo(const SceneCfgDef* scene) = 0;
  void hideRoomAllButton(bool cover);
  void showInputControl(bool show);
  /// Pulses the add-friend tip on the seat of the first player who asked for friendship; 1 when there is one.
  int addFriendTips();
  /// The shared chat screen closed by itself: the room's buttons and input come back.
  void chatScreenClosed();
  void closeKeyboard();

  ChatList* chat() const { return mChat; }
  InviteList* inviteList() const { return mInviteList; }
  int getIsCaptain() const { return mIsCaptain; }
  void setIsCaptain(int captain) { mIsCaptain = captain; }
  int getOperateMdle() const { return mModule; }
  void setOperateMdle(int module) { mModule = module; }
  int getPreOperateMdle() const { return mPreModule; }
  void setPreOperateMdle(int module) { mPreModule = module; }
  int getMapId() const { return mMapId; }
  void setMapId(int mapId) { mMapId = mapId; }
  const std::vector<engine::Handle<RoomSeat>>& seats() const { return mSeats; }
  int getTeamMemberSize() const;
  /// Leaves the lobby: closes it, and leaves the room that it shows.
  void closeLobby();
  /// Whether the lobby shows the player in a room.
  bool showsRoom() const;

 protected:
  /// `addFriendTipTag` is the tag of a seat's add-friend tip under its item node. Escape presses `closers`, the
  /// lobby's own pop-ups' closers, as it presses those that both lobbies share.
  RoomLobby(SceneType kind, int addFriendTipTag, std::vector<std::string> closers = {});

  void onEnter() override;
  void onExit() override;

  virtual void showModule(int module) = 0;
  virtual void refreshRubishInfo(int roleId, bool leaving) = 0;
  /// Where the friend buttons stand beside seat `index`.
  virtual float friendPanelX(int index) const = 0;
  virtual int worldAdvertText() const = 0;
  virtual bool tipsAdvertPosted() const = 0;

  void createSeat();
  void emptySeat(RoomSeat* seat);
  RoomSeat* findIdleSeat() const;
  RoomSeat* seatOf(int roleId) const;
  void clearAllSeat();
  void setSelfState(bool captain, bool ready);
  void hideOperateFriendsBtns();
  void hideAddFriendTipsImg();
  engine::Node* createRole(int tpl, int cityBody, int body, int weaponFashion, int weaponLook, int enchantId,
                           int enchantLvl, int wingId, int wingDye, int wingRefine);
  void refreshInviteList(bool keepOffset);
  /// Builds the chat input at the layout's node, and the chat at `chatPosition`.
  void createChat(engine::Point inputPosition, float inputWidth, engine::Point chatPosition);
  void createInviteList();
  void setBackTarget(const std::string& handler);
  void placeChat(engine::Point position);

  // The handlers of both lobbies
  void onMenuItemReadyClick();
  void onMenuItemCanelReadyClick();
  void onMenuItemQuitRoomClick();
  void onMenuItemInviteClick();
  void onMenuItemCloseInviteClick();
  void onMenuItemInviteCertainPlayerClick();
  void onMenuItemInviteAllClick();
  void onMenuItemInviteWorldClick();
  void onMenuItemSwitchToFriendListClick();
  void onMenuItemSwitchToUnionListClick();
  void onMenuItemChatSendClick();
  void onMenuItemOpenBaseChatUI();
  void onMenuItemOperateFriends(engine::Node* sender);
  void onMenuItemShowFriendsInfo();
  void onMenuItemAddFriends();
  void onMenuItemAddFriendTipsClicked();
  void confirmAddFriends();
  void cancelAddFriends();

  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;

  SceneType mKind;
  int mAddFriendTipTag;
  int mPreModule = kNoModule;
  int mModule = kNoModule;
  int mIsCaptain = 0;
  int mMapId = 0;
  bool mChatOpen = false;
  std::string mChatText;
  RoomSeat* mSelectedSeat = nullptr;
  engine::EditBox* mEditBox = nullptr;
  engine::Point mInputPosition;
  std::vector<engine::Handle<RoomSeat>> mSeats;
  InviteList* mInviteList = nullptr;
  ChatList* mChat = nullptr;

 private:
  void hearRooms();
  void insertChatLine(const std::string& text);
  void answerFriendRequest(bool agree);
  RoomSeat* requesterSeat() const;

  events::Listening mHeardRooms;  ///< the team-room manager and the shared chat, while the lobby is on the stage
};
