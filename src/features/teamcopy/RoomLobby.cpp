/*
 * Runs the screen of a team-copy lobby, from the list of rooms through the room and its seats to
 * invitations, chat and friend requests. Taps mostly become requests to the team-room manager, and
 * the seats and panels change when the manager's events come back, each checked against this
 * lobby's kind. Seats are wrappers around nodes of the layout and must exist before the events are
 * heard, which fixes the order in onEnter. Whether the player is captain is shared state that
 * decides the start, ready and kick buttons, so it has to be set before other members are seated.
 * Lobbies on the stage are also kept in a list, through which free functions answer questions
 * about the open one.
 */
#include "features/teamcopy/RoomLobby.h"

#include <algorithm>
#include <optional>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/social/Social.h"
#include "features/teamcopy/LobbyWidgets.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/TeamCopyEvents.h"
#include "features/teamcopy/TeamRoomTexts.h"
#include "features/wardrobe/Wardrobe.h"
#include "features/wing/Wing.h"
#include "graph/Graph.h"
#include "hooks/TeamRoomEvents.h"
#include "platform/Java.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace engine;

namespace {

// A tag counts only beneath its parent, so the same number recurs at different depths: 1000 is the
// room's button node, the start item and a seat's invite item. Lookups therefore give the whole
// path.
enum Tag {
  kRoomPanel = 3000,
  kRoomButtons = 1000,
  kStartMenu = 4000,
  kStartItem = 1000,
  kReadyItem = 2000,
  kOwnState = 5000,
  kSeatsNode = 2000,
  kMapArea = 3000,
  kChangeMenu = 3000,
  kChangeItem = 1000,
  kCoverMenu = 4000,
  kCoverItem = 1000,
  kFriendButtons = 5000,
  kPlayerItems = 6000,
  kInvitePanel = 4000,
  kTabs = 1710,
  kFriendsTab = 1711,
  kGuildTab = 1712,
  kBackMenu = 5000,
  kBackItem = 1000,
  kInputPlace = 7000,
  kFigure = 1000,
  // under a seat
  kSeatName = 1001,
  kSeatForce = 1002,
  kSeatReady = 1003,
  kSeatCaptain = 1004,
  kSeatItems = 1005,
  kSeatInvite = 1000,
  kSeatKick = 2000,
  kSeatHolder = 1006,
  kSeatStatus = 1007,
  kSeatExtra = 1010,
  kFirstPlayerItem = 1001,
};

constexpr float kFriendButtonsY = -285;
// Panels and the input box are put away by moving them this far off and not by hiding them;
// bringing one back means setting its position again.
constexpr float kParkedX = 5000;
constexpr Point kOffScreen{5000, 5000};
constexpr float kInputHeight = 42;
constexpr Size kChatSize{480, 90};
constexpr int kDepthOver = 100;
constexpr int kLineInput = 6;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;
constexpr int kRoleDataAnswer = 23;  // the answer opens the member's details
constexpr Color kAdvertColour{255, 127, 0};
constexpr int kDefaultJob = 6;
constexpr const char* kEditBoxDialogClass = "org/gxeng2dx/lib/Gxeng2dxEditBoxDialog";

SyncTeamCopyMgr& rooms() { return *SyncTeamCopyMgr::mCurrent; }
// 0 stands for no main role. No taken seat has that id, because takeAseat turns it away.
int ownId() { return World::mMainRole ? World::mMainRole->getServerInstID() : 0; }
FriendsMgr* friends() { return World::mMainRole ? World::mMainRole->mFriendsMgr : nullptr; }

// Sets both flags together, so that an item out of sight takes no taps and one in sight can be
// tapped. Null is accepted.
void setItem(MenuItem* item, bool shown) {
  if (!item) return;
  item->setVisible(shown);
  item->setEnabled(shown);
}

void show(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

/// The lobbies on the stage, in the order in which they entered it.
std::vector<RoomLobby*>& lobbiesOnStage() {
  // Holds plain pointers and owns nothing, so a lobby must take itself out before it dies.
  static std::vector<RoomLobby*> lobbies;
  return lobbies;
}

}  // namespace

// Searches from the back, so of two lobbies of one kind the one that entered last answers. Null
// when none of that kind is on the stage.
RoomLobby* RoomLobby::onStage(SceneType kind) {
  const std::vector<RoomLobby*>& lobbies = lobbiesOnStage();
  const auto last =
      std::find_if(lobbies.rbegin(), lobbies.rend(), [kind](const RoomLobby* each) { return each->mKind == kind; });
  return last == lobbies.rend() ? nullptr : *last;
}

bool isLobbyOpen(SceneType lobby) { return RoomLobby::onStage(lobby) != nullptr; }

// With no such lobby open the answer is kNoModule, so callers need not ask isLobbyOpen first.
int lobbyPanel(SceneType lobby) {
  const RoomLobby* open = RoomLobby::onStage(lobby);
  return open ? open->getOperateMdle() : RoomLobby::kNoModule;
}

bool isLobbyCaptain(SceneType lobby) {
  const RoomLobby* open = RoomLobby::onStage(lobby);
  return open && open->getIsCaptain() != 0;
}

// Returns a copy, which stays valid when the picks change or the lobby closes. No lobby, or one
// without an invitation list, gives an empty list.
std::vector<int> lobbyInvitees(SceneType lobby) {
  const RoomLobby* open = RoomLobby::onStage(lobby);
  return open && open->inviteList() ? open->inviteList()->selection() : std::vector<int>{};
}

// Reads the role at the moment of the tap, so the one handler serves whoever holds the seat by
// then. The seat itself is emptied when LobbySeatLeft arrives.
void RoomSeat::callBackKick() { rooms().reqKickPlayer(roleId); }

// Registers the handlers under names. setBackTarget and setSelfState later look them up by the
// same strings, so a renamed handler has to be changed there too.
RoomLobby::RoomLobby(SceneType kind, int addFriendTipTag, std::vector<std::string> closers)
    : mKind(kind), mAddFriendTipTag(addFriendTipTag) {
  on("onMenuItemCloseClick", [this] { closeLobby(); });
  on("onMenuItemReadyClick", [this] { onMenuItemReadyClick(); });
  on("onMenuItemCanelReadyClick", [this] { onMenuItemCanelReadyClick(); });
  on("onMenuItemStartClick", [] { rooms().reqStart(); });
  on("onMenuItemQuitRoomClick", [this] { onMenuItemQuitRoomClick(); });
  // Goes back to where the choice was opened from. switchUI takes the number by value, so it may
  // overwrite mPreModule while it runs.
  on("onMenuItemCopySelCloseClick", [this] { switchUI(mPreModule); });
  on("onMenuItemInviteClick", [this] { onMenuItemInviteClick(); });
  on("onMenuItemCloseInviteClick", [this] { onMenuItemCloseInviteClick(); });
  on("onMenuItemInviteCertainPlayerClick", [this] { onMenuItemInviteCertainPlayerClick(); });
  on("onMenuItemInviteAllClick", [this] { onMenuItemInviteAllClick(); });
  on("onMenuItemInviteWorldClick", [this] { onMenuItemInviteWorldClick(); });
  on("onMenuItemSwitchToFriendListClick", [this] { onMenuItemSwitchToFriendListClick(); });
  on("onMenuItemSwitchToUnionListClick", [this] { onMenuItemSwitchToUnionListClick(); });
  on("onMenuItemChatingClick", [] {});
  on("onMenuItemChatSendClick", [this] { onMenuItemChatSendClick(); });
  on("onMenuItemOpenBaseChatUI", [this] { onMenuItemOpenBaseChatUI(); });
  on("onMenuItemOperateFriends", &RoomLobby::onMenuItemOperateFriends);
  on("onMenuItemShowFriendsInfo", [this] { onMenuItemShowFriendsInfo(); });
  on("onMenuItemAddFriends", [this] { onMenuItemAddFriends(); });
  on("onMenuItemAddFriendTipsClicked", [this] { onMenuItemAddFriendTipsClicked(); });
  on("onMenuItemHideOperateFriendBtn", [this] { hideOperateFriendsBtns(); });
  answerKeys({}, "onMenuItemCloseClick");
  takeAllTouches(1);
  // The choice of copy is left by its back arrow, to the list of rooms or to the room that opened it.
  for (const char* shared :
       {"onMenuItemHideOperateFriendBtn", "onMenuItemCloseInviteClick", "onMenuItemCopySelCloseClick"})
    closers.emplace_back(shared);
  closesPopUps(std::move(closers));
}

// onExit has normally removed the entry by now and a second erase does nothing; this covers a
// lobby destroyed while still listed.
RoomLobby::~RoomLobby() { std::erase(lobbiesOnStage(), this); }

// The seats are built before the lobby lists itself and starts to listen, since the first room
// event may already write to a seat.
void RoomLobby::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kOffScreen);
  hideRoomAllButton(false);
  createSeat();
  lobbiesOnStage().push_back(this);
  hearRooms();
}

// Events are sent out for lobbies of any kind, so the handlers compare the kind first and leave
// another lobby's news alone. The last two events carry no kind and are taken as they come.
void RoomLobby::hearRooms() {
  mHeardRooms.on<LobbyPanelWanted>([this](const LobbyPanelWanted& wanted) {
    if (wanted.lobby == mKind) switchUI(wanted.module);
  });
  mHeardRooms.on<LobbyRoomEntered>([this](const LobbyRoomEntered& entered) {
    if (entered.lobby == mKind) enterRoom(entered.sceneId, entered.members);
  });
  mHeardRooms.on<LobbyRoomLeft>([this](const LobbyRoomLeft& left) {
    if (left.lobby != mKind) return;
    // Empties the seats before the list of rooms shows, so that the next room does not start with
    // the members of this one.
    emptyAllSeat();
    switchUI(kRoomList);
  });
  mHeardRooms.on<LobbySeatTaken>([this](const LobbySeatTaken& taken) {
    if (taken.lobby == mKind) takeAseat(taken.member);
  });
  mHeardRooms.on<LobbySeatChanged>([this](const LobbySeatChanged& changed) {
    if (changed.lobby == mKind) refreshAseat(changed.member);
  });
  mHeardRooms.on<LobbySeatLeft>([this](const LobbySeatLeft& left) {
    if (left.lobby == mKind) leaveAseat(left.roleId);
  });
  mHeardRooms.on<LobbyCaptainChanged>([this](const LobbyCaptainChanged& changed) {
    if (changed.lobby == mKind) exchangeCapatin(changed.captainId);
  });
  mHeardRooms.on<LobbyOwnReadyChanged>([this](const LobbyOwnReadyChanged& changed) {
    // Turns the flag into the int that refreshMySeat takes; captaincy is left as it was.
    if (changed.lobby == mKind) refreshMySeat(changed.ready ? 1 : 0);
  });
  mHeardRooms.on<LobbyReadyRefused>([this](const LobbyReadyRefused& refused) {
    if (refused.lobby == mKind) hideRoomAllButton(false);
  });
  mHeardRooms.on<LobbyCopyShown>([this](const LobbyCopyShown& shown) {
    if (shown.lobby == mKind) initMapInfo(shown.scene);
  });
  mHeardRooms.on<LobbyChatLine>([this](const LobbyChatLine& line) {
    if (line.lobby == mKind) insertChatLine(line.text);
  });
  mHeardRooms.on<ChatScreenClosed>([this](const ChatScreenClosed&) { chatScreenClosed(); });
  mHeardRooms.on<FriendRequestsShown>([this](const FriendRequestsShown&) { addFriendTips(); });
}

void RoomLobby::onExit() {
  // Listening ends first, so that no event finds the seats already cleared by the lines below.
  mHeardRooms.clear();
  std::erase(lobbiesOnStage(), this);
  clearAllSeat();
  // The manager may be gone before the screen is, hence the check before its lists are emptied.
  if (SyncTeamCopyMgr::mCurrent) {
    rooms().clearGuildMembers();
    rooms().clearFriendMemebers();
  }
  // The keyboard is closed while the edit box is still there to end its editing; after that the
  // box can be removed and forgotten.
  closeKeyboard();
  if (mEditBox) mEditBox->removeFromParent();
  mEditBox = nullptr;
  UILayer::onExit();
}

void RoomLobby::closeLobby() {
  // Taken before close() tears the screen down. The room is then left before the team copy is
  // quit, and the town's HUD returns from where onEnter had moved it.
  const bool inRoom = showsRoom();
  close();
  uiMgr().moveTownHud({0, 0});
  if (inRoom) rooms().reqLeaveRoom(ownId());
  rooms().quitTeamCopy();
  showSocialFriendTips();
}

void RoomLobby::closeKeyboard() {
  if (mEditBox) mEditBox->endEditing();
  // On a phone the app's own input dialog holds the keyboard.
  java::invoke({.className = kEditBoxDialogClass, .method = "closeKeyboardPublic", .receiver = "getEditBoxInstance"});
}

// The invitation panel, and the choice of copy when opened from the room, lie over a room the
// player is still in. The same choice opened from the list of rooms does not count, which is why
// mPreModule is asked.
bool RoomLobby::showsRoom() const {
  return mModule == kRoom || mModule == kInvitation || (mModule == kCopyChoice && mPreModule == kRoom);
}

// Modules

void RoomLobby::switchUI(int module) {
  // Asking for the module already shown changes nothing. Otherwise mPreModule would become that
  // module too, and the way back from the choice of copy would lead to itself.
  if (module == mModule) return;
  mPreModule = mModule;
  mModule = module;
  node(kBackMenu, kBackItem).setVisible(true);
  showModule(module);
}

// The name is given along with the resolved handler, so the item's record of its handler matches
// what it does.
void RoomLobby::setBackTarget(const std::string& handler) {
  menuItem(kBackMenu, kBackItem).setHandler(resolveMenuHandler(handler), handler);
}

void RoomLobby::placeChat(Point position) {
  if (mChat) mChat->setPosition(position);
}

void RoomLobby::createInviteList() {
  mInviteList = InviteList::create();
  addChild(mInviteList, kDepthOver);
  // The panel is raised to the depth of the card strip, so that both lie over the rest of the
  // lobby together.
  if (Node* panel = getChildByTag(kInvitePanel)) panel->setDepth(kDepthOver);
}

void RoomLobby::createChat(Point inputPosition, float inputWidth, Point chatPosition) {
  // Remembered because showInputControl moves the box away and needs this place to bring it back.
  mInputPosition = inputPosition;
  mEditBox = UIMgr::createCEditBox("ChatContent", this, std::trunc(inputPosition.x), std::trunc(inputPosition.y),
                                   inputWidth, kInputHeight);
  // Without an edit box the chat is still created and can show lines; the other uses of the box
  // check for null as well.
  if (mEditBox) {
    mEditBox->setInputMode(static_cast<InputMode>(kLineInput));
    addChild(mEditBox);
  }
  mChat = ChatList::create(kChatSize);
  mChat->setPosition(chatPosition);
  addChild(mChat);
}

void RoomLobby::refreshInviteList(bool keepOffset) {
  if (mInviteList) mInviteList->refreshList(keepOffset);
}

// Seats

void RoomLobby::createSeat() {
  // Each seat collects its nodes from the layout once, so later changes need no lookup by tag.
  // Seat k lies under tag 1000 * (k + 1) and its player item under 1001 + k: for k = 2 that is
  // 3000 and 1003.
  mSeats.clear();
  for (int k = 0; k < SyncTeamCopyMgr::kSeats; ++k) {
    const int seatTag = 1000 * (k + 1);
    auto* seat = make<RoomSeat>();
    seat->index = k;
    seat->nameLabel = &label(kRoomPanel, kSeatsNode, seatTag, kSeatName);
    seat->forceLabel = &label(kRoomPanel, kSeatsNode, seatTag, kSeatForce);
    seat->readyMark = &node(kRoomPanel, kSeatsNode, seatTag, kSeatReady);
    seat->captainMark = &node(kRoomPanel, kSeatsNode, seatTag, kSeatCaptain);
    seat->inviteItem = &menuItem(kRoomPanel, kSeatsNode, seatTag, kSeatItems, kSeatInvite);
    seat->kickItem = &menuItem(kRoomPanel, kSeatsNode, seatTag, kSeatItems, kSeatKick);
    seat->holder = &node(kRoomPanel, kSeatsNode, seatTag, kSeatHolder);
    seat->statusLabel = &label(kRoomPanel, kSeatsNode, seatTag, kSeatStatus);
    seat->extra = &node(kRoomPanel, kSeatsNode, seatTag, kSeatExtra);
    seat->playerItem = &menuItem(kRoomPanel, kPlayerItems, kFirstPlayerItem + k);
    seat->addFriendTip = &menuItem(kRoomPanel, kSeatsNode, seatTag, kSeatItems, mAddFriendTipTag);
    // The lines from here on put the layout into the state that emptySeat restores later; a new
    // part of a seat needs both places.
    seat->nameLabel->setString(" ");
    seat->forceLabel->setString(" ");
    show(seat->captainMark, false);
    show(seat->readyMark, false);
    setItem(seat->inviteItem, true);
    seat->playerItem->setEnabled(true);
    setItem(seat->kickItem, false);
    // The handler holds the seat by a handle of its own, so a tap finds a living object even after
    // mSeats has been cleared.
    Handle<RoomSeat> held = seat;
    seat->kickItem->setHandler([held](Node*) { held->callBackKick(); }, "callBackKick");
    seat->statusLabel->setString(localText(kTextEmptySeat));
    show(seat->extra, false);
    mSeats.emplace_back(seat);
  }
  hideAddFriendTipsImg();
}

// The selected seat goes with the list, or it would point at a seat that is no longer part of the
// lobby.
void RoomLobby::clearAllSeat() {
  mSeats.clear();
  mSelectedSeat = nullptr;
}

// Gives the lowest free seat, so members sit in the order in which they arrive and a newcomer
// takes the first gap. Null when the room is full.
RoomSeat* RoomLobby::findIdleSeat() const {
  for (const Handle<RoomSeat>& seat : mSeats) {
    if (seat->idle) return seat;
  }
  return nullptr;
}

// Idle seats are passed over, so looking for role 0 finds nothing although emptied seats hold that
// number.
RoomSeat* RoomLobby::seatOf(int roleId) const {
  for (const Handle<RoomSeat>& seat : mSeats) {
    if (!seat->idle && seat->roleId == roleId) return seat;
  }
  return nullptr;
}

int RoomLobby::getTeamMemberSize() const {
  return static_cast<int>(
      std::count_if(mSeats.begin(), mSeats.end(), [](const Handle<RoomSeat>& seat) { return seat->roleId != 0; }));
}

// Null is allowed, because leaveAseat passes on whatever seatOf found. The seat object stays in
// the list and becomes free for findIdleSeat.
void RoomLobby::emptySeat(RoomSeat* seat) {
  if (!seat) return;
  seat->roleId = 0;
  seat->idle = true;
  seat->memberNumber = 0;
  seat->captain = false;
  seat->nameLabel->setString(" ");
  seat->forceLabel->setString(" ");
  show(seat->captainMark, false);
  show(seat->readyMark, false);
  setItem(seat->inviteItem, true);
  setItem(seat->kickItem, false);
  seat->statusLabel->setString(localText(kTextEmptySeat));
  seat->holder->removeChildByTag(kFigure);
  show(seat->extra, false);
  // A selection left on the emptied seat would send a friend request or a data request for role 0.
  if (mSelectedSeat == seat) mSelectedSeat = nullptr;
}

// Captaincy ends with the room, so the next room starts without kick buttons until its own data
// says otherwise.
void RoomLobby::emptyAllSeat() {
  for (const Handle<RoomSeat>& seat : mSeats) emptySeat(seat);
  mIsCaptain = 0;
  hideOperateFriendsBtns();
}

// Sets the player's own controls. A captain gets the start and change items, anyone else the ready
// item.
void RoomLobby::setSelfState(bool captain, bool ready) {
  setItem(&menuItem(kRoomPanel, kRoomButtons, kStartMenu, kStartItem), captain);
  MenuItem& readyItem = menuItem(kRoomPanel, kRoomButtons, kStartMenu, kReadyItem);
  setItem(&readyItem, !captain);
  setItem(&menuItem(kRoomPanel, kMapArea, kChangeMenu, kChangeItem), captain);
  Label& state = label(kRoomPanel, kRoomButtons, kOwnState);
  if (captain) {
    state.setString(localText(kTextCaptain));
    // Leaves before the ready part: a captain has no ready button, so `ready` has no effect here.
    mIsCaptain = 1;
    return;
  }
  mIsCaptain = 0;
  // One button serves both ways. Its handler and caption are swapped together: while the player is
  // ready it reads as cancel and sends the cancel request.
  const char* handler = ready ? "onMenuItemCanelReadyClick" : "onMenuItemReadyClick";
  state.setString(localText(ready ? kTextReady : kTextNotReady));
  readyItem.setHandler(resolveMenuHandler(handler), handler);
  if (Label* caption = readyItem.getCaption()) caption->setString(localText(ready ? kTextCancelReady : kTextGetReady));
}

// Stops at the player's own entry. If the list lacks one, the state stays as it was.
void RoomLobby::findSelfAndSet(const std::vector<obj_fighting_team_member>& members) {
  for (const obj_fighting_team_member& member : members) {
    if (member.roleId == ownId()) return setSelfState(member.isCaptain != 0, member.isReady != 0);
  }
}

void RoomLobby::enterRoom(int sceneId, const std::vector<obj_fighting_team_member>& members) {
  // The player's own state is settled first, because takeAseat reads mIsCaptain for the kick
  // buttons. If the list has another member before the captaining player, that member would
  // otherwise be seated without one.
  findSelfAndSet(members);
  for (const obj_fighting_team_member& member : members) takeAseat(member);
  switchUI(kRoom);
  initMapInfo(SceneCfg::getCfg(sceneId));
}

void RoomLobby::takeAseat(const obj_fighting_team_member& member) {
  // An entry without a role id or name is taken as no member and uses up no seat; one for whom no
  // seat is free is dropped as well.
  if (member.roleId == 0 || member.name.empty()) return;
  RoomSeat* seat = findIdleSeat();
  if (!seat) return;
  const bool captain = member.isCaptain != 0;
  const bool ready = member.isReady != 0;
  // Must come before the kick item below, which depends on the captaincy set here.
  if (member.roleId == ownId()) setSelfState(captain, ready);
  seat->idle = false;
  seat->roleId = member.roleId;
  seat->captain = captain;
  seat->memberNumber = member.memberNumber;
  seat->nameLabel->setString(member.name);
  seat->forceLabel->setString(Utils::makeStr("%d", member.battleForce));
  show(seat->captainMark, captain);
  setItem(seat->inviteItem, false);
  // The captain's mark stands alone: the ready mark is for the other members, even if the
  // captain's data says ready.
  show(seat->readyMark, !captain && ready);
  show(seat->extra, true);
  setItem(seat->kickItem, mIsCaptain != 0 && member.roleId != ownId());
  seat->statusLabel->setString(" ");
  // Takes away a figure left from before, so two never stand in one holder. A template without a
  // config yields no new one and the seat shows text only.
  seat->holder->removeChildByTag(kFigure);
  if (Node* figure = createRole(member.templateId, member.townFashionId, member.bodyFashionId, member.weaponFashionId,
                                member.weaponId, member.enchantId, member.enchantLvl, member.wingsId, member.wingsDyeId,
                                member.wingsRefineLvl)) {
    figure->setTag(kFigure);
    seat->holder->addChild(figure);
  }
  refreshRubishInfo(member.roleId, false);
}

// Builds the player's own entry from local data, in the form in which members of a room arrive,
// and seats it the usual way. Without a main role nothing happens.
void RoomLobby::seatSelfAsCaptain() {
  MainRole* self = World::mMainRole;
  if (!self) return;
  obj_fighting_team_member me;
  me.memberNumber = 0;
  me.roleId = self->getServerInstID();
  me.name = self->getName();
  me.isCaptain = 1;
  me.isReady = 1;
  me.templateId = self->getTpltID();
  if (const WardrobeMgr* wardrobe = WardrobeMgr::mCurrent) {
    me.townFashionId = wardrobe->getCurrentCityBodyFashion();
    me.bodyFashionId = wardrobe->getCurrentBodyFashion();
    const int weaponFashion = wardrobe->getCurrentWeaponFashion();
    // The first entry of the weapon wardrobe counts as no fashion and becomes 0, so createRole
    // falls back to the weapon model in `weaponId`. The count is checked first because entry 0 may
    // not exist.
    const bool firstEntry = wardrobe->getFashionModelCount(BodyPart::Weapon) > 0 &&
                            wardrobe->getFashionDataByIndex(0, BodyPart::Weapon).id == weaponFashion;
    me.weaponFashionId = firstEntry ? 0 : weaponFashion;
  }
  me.weaponId = WardrobeMgr::getWeapModelByMainRole();
  me.enchantId = self->getEnchantId();
  me.enchantLvl = self->getEnchantLvl();
  me.battleForce = self->getBattleForce();
  // Without a wing manager the wing fields keep their initial values.
  if (const WingMgr* wings = WingMgr::mCurrent) {
    me.wingsId = wings->wornWing();
    me.wingsDyeId = wings->wornWingDye();
    me.wingsRefineLvl = wings->refinementStage();
  }
  takeAseat(me);
}

// Brings texts, marks and buttons up to date but keeps the figure, so changed clothes do not show
// through here. A role with no seat alters no seat, yet the friend buttons are still put away.
void RoomLobby::refreshAseat(const obj_fighting_team_member& member) {
  if (RoomSeat* seat = seatOf(member.roleId)) {
    const bool captain = member.isCaptain != 0;
    const bool ready = member.isReady != 0;
    if (member.roleId == ownId()) setSelfState(captain, ready);
    seat->captain = captain;
    seat->memberNumber = member.memberNumber;
    seat->nameLabel->setString(member.name);
    seat->forceLabel->setString(Utils::makeStr("%d", member.battleForce));
    show(seat->captainMark, captain);
    setItem(seat->inviteItem, false);
    show(seat->readyMark, !captain && ready);
    show(seat->extra, true);
    setItem(seat->kickItem, mIsCaptain != 0 && member.roleId != ownId());
    seat->statusLabel->setString(" ");
  }
  hideOperateFriendsBtns();
}

// The seat is emptied first, so that the tips shown again at the end are worked out without the
// member who left. An unknown role leaves the seats alone and the rest still runs.
void RoomLobby::leaveAseat(int roleId) {
  emptySeat(seatOf(roleId));
  refreshRubishInfo(roleId, true);
  hideOperateFriendsBtns();
  hideAddFriendTipsImg();
  showSocialFriendTips();
}

// Moves the captain's mark in a first pass over all seats: one seat at most matches, and the
// others lose theirs. The new captain's own ready mark goes at the same time.
void RoomLobby::exchangeCapatin(int roleId) {
  const bool mine = roleId == ownId();
  if (mine) setSelfState(true, true);
  for (const Handle<RoomSeat>& seat : mSeats) {
    seat->captain = !seat->idle && seat->roleId == roleId;
    show(seat->captainMark, seat->captain);
    if (seat->captain) {
      show(seat->readyMark, false);
      show(seat->extra, true);
    }
  }
  // The second pass is for the player who has just become captain: taken seats other than the
  // player's own get a kick button, and empty ones offer an invitation.
  if (!mine) return;
  for (const Handle<RoomSeat>& seat : mSeats) {
    if (seat->idle) {
      setItem(seat->inviteItem, true);
      setItem(seat->kickItem, false);
      seat->statusLabel->setString(localText(kTextEmptySeat));
      continue;
    }
    setItem(seat->inviteItem, false);
    setItem(seat->kickItem, seat->roleId != ownId());
    seat->statusLabel->setString(" ");
  }
}

// Passes the current captaincy back in unchanged, so only the ready side can differ. A captain's
// seat never shows the mark, whatever `ready` is.
void RoomLobby::refreshMySeat(int ready) {
  if (RoomSeat* own = seatOf(ownId())) show(own->readyMark, ready != 0 && mIsCaptain == 0);
  setSelfState(mIsCaptain != 0, ready != 0);
}

// Switches the covering item: true enables it, as while the chat screen is open, and false frees
// the room's buttons. Only the enabled flag changes, not the visibility.
void RoomLobby::hideRoomAllButton(bool cover) { menuItem(kRoomPanel, kCoverMenu, kCoverItem).setEnabled(cover); }

void RoomLobby::showInputControl(bool shown) {
  if (mEditBox) mEditBox->setPosition(shown ? mInputPosition : kOffScreen);
}

// Assembles the standing figure of a member. Ids of 0 mean nothing worn in that place, and null
// comes back for a template without a config.
Node* RoomLobby::createRole(int tpl, int cityBody, int body, int weaponFashion, int weaponLook, int enchantId,
                            int enchantLvl, int wingId, int wingDye, int wingRefine) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(tpl);
  if (!tplt) return nullptr;
  int resource = tpl;
  ObjJob job = tplt->job;
  bool cityFashion = false;
  // Town fashion wins over body fashion, and the plain template is the fallback for both. The job
  // found here picks the weapon glow below, while the weapon and wings go by the template's own
  // job.
  if (cityBody > 0) {
    resource = ItemCfg::readInt(cityBody, "res_id", tpl);
    job = static_cast<ObjJob>(ItemCfg::readInt(cityBody, "job", kDefaultJob));
    cityFashion = true;
  } else if (body >= 1) {
    resource = ItemCfg::readInt(body, "res_id", tpl);
    job = static_cast<ObjJob>(ItemCfg::readInt(body, "job", static_cast<int>(tplt->job)));
  }
  Graph* figure = Graph::create(resource, ObjType::Role, 0);
  figure->setCityFashion(cityFashion);
  figure->loadAnimate();
  figure->createRoleSkeletonDataCopy(0);
  figure->runAnimation("stand", true, false);
  // A weapon fashion hides the real weapon; with neither above 0 the figure keeps what it was
  // created with.
  if (weaponFashion > 0) {
    figure->changeCloth(BodyPart::Weapon, weaponFashion, tplt->job);
  } else if (weaponLook > 0) {
    figure->changeCloth(BodyPart::Weapon, weaponLook, tplt->job);
  }
  figure->setPosition({0, 0});
  // A resource id of 0 means no glow. Any running glow is stopped before the new one starts, so
  // they do not add up.
  if (const int glow = WeaponEnchantCfg::getResourcesId(enchantId, enchantLvl, job)) {
    figure->stopWeaponEnchant();
    figure->startWeaponEnchant(glow);
  }
  if (const int wings = WingsInforCfg::getResIDByWingsidAndDyeinid(wingId, wingDye)) {
    figure->startShowWingsEffect(wings, tplt->job, tplt->sex);
  }
  if (const int glow = WingsStageCfg::getWingsRefinementResID(wingRefine)) figure->showWingsRefinementEffect(glow);
  return figure;
}

// Ready and leave

void RoomLobby::onMenuItemReadyClick() { rooms().reqReady(); }
void RoomLobby::onMenuItemCanelReadyClick() { rooms().reqCancelReady(); }
// Only asks. The seats are emptied and the list of rooms returns when LobbyRoomLeft is heard.
void RoomLobby::onMenuItemQuitRoomClick() { rooms().reqLeaveRoom(ownId()); }

// Invitations

void RoomLobby::onMenuItemInviteClick() {
  switchUI(kInvitation);
  // Opens on the friends tab each time, which also fills the strip again with the current friends.
  onMenuItemSwitchToFriendListClick();
}

void RoomLobby::onMenuItemCloseInviteClick() { switchUI(kRoom); }

// Unlike the invitation to all, this adds no picks and sends the request with the selection as it
// stands.
void RoomLobby::onMenuItemInviteCertainPlayerClick() { rooms().reqInvitePlayer(mKind); }

void RoomLobby::onMenuItemInviteAllClick() {
  if (mInviteList) mInviteList->selAll(mKind);
}

void RoomLobby::onMenuItemSwitchToFriendListClick() {
  if (!mInviteList) return;
  // The type goes first, since the reload asks it which list to count and which saved offset to
  // restore.
  mInviteList->setInviteType(InviteList::kFriends);
  // The manager's list is emptied and then filled again from the friends manager. Without the
  // clearing, going back to this tab could list friends twice.
  rooms().clearFriendMemebers();
  if (const FriendsMgr* mine = friends()) rooms().hodeFriendMembers(mine->getFriendsList());
  refreshInviteList(false);
  // The current tab's item is disabled so that it cannot be tapped again, and the other one is
  // freed.
  menuItem(kInvitePanel, kTabs, kFriendsTab).setEnabled(false);
  menuItem(kInvitePanel, kTabs, kGuildTab).setEnabled(true);
}

// Shows the guild members that the manager already holds; nothing is fetched or refilled here,
// unlike on the friends tab.
void RoomLobby::onMenuItemSwitchToUnionListClick() {
  if (!mInviteList) return;
  mInviteList->setInviteType(InviteList::kGuildMembers);
  refreshInviteList(false);
  menuItem(kInvitePanel, kTabs, kFriendsTab).setEnabled(true);
  menuItem(kInvitePanel, kTabs, kGuildTab).setEnabled(false);
}

void RoomLobby::onMenuItemInviteWorldClick() {
  CoreSide& game = coreSide();
  if (!game.isPlaying()) return;
  if (!game.roleCanSendWorldMessage()) {
    // Shows the time left: with a cool-down of 10 and a timer count of 4 the tip would say 6.
    return failTip(kTextWorldCoolDown, SeparateValues::sWorldChatCd - game.getTimerCount());
  }
  const SceneCfgDef* scene = SceneCfg::getCfg(mMapId);
  if (!scene) return;
  // Wraps the colour as "255,127,0" between the two separators used by the chat's text markup. The
  // arguments of localText below must keep the order that the advert text expects.
  const std::string mark = Utils::makeStr("%s%d,%d,%d%s", Utils::sContentColorSplitStr, kAdvertColour.r,
                                          kAdvertColour.g, kAdvertColour.b, Utils::sLabelSplitStr);
  req_worldchat request;
  request.text = localText(worldAdvertText(), Utils::sLabelSplitStr, scene->name, mark, scene->getMinLevel());
  Tcp::send(request);
  if (tipsAdvertPosted()) successTip(kTextAdvertPosted);
  // Starts the waiting only after the advert has gone out; a refusal further up does not begin a
  // new wait.
  game.startWaitingSchedule();
}

// The chat

void RoomLobby::editBoxTextChanged(EditBox*, const std::string& text) { mChatText = text; }

// The text is checked once when editing ends, not on each key; mChatText has followed the box
// until then.
void RoomLobby::editBoxEditingDidEnd(EditBox*) { checkChatText(mChatText); }

// Sends the remembered text, not what the box returns. Both are emptied, so a second tap does not
// send the same line again.
void RoomLobby::onMenuItemChatSendClick() {
  rooms().reqSendMessage(mChatText);
  mChatText.clear();
  if (mEditBox) mEditBox->setText("");
}

// Works as a switch. While the chat screen is open the room's input box is moved away and the
// cover item is on; closing reverses both.
void RoomLobby::onMenuItemOpenBaseChatUI() {
  if (mChatOpen) {
    closeChatingDialog();
    mChatOpen = false;
    hideRoomAllButton(false);
    showInputControl(true);
    return;
  }
  showChartingDialog();
  ChatDataMgr::setHasNewMessage(false);
  mChatOpen = true;
  showInputControl(false);
  hideRoomAllButton(true);
}

// createChatLineWithData may return null, which adds nothing. The cast is unchecked, so the node
// it returns has to be a SyncTeamCopyChatData.
void RoomLobby::insertChatLine(const std::string& text) {
  if (!mChat) return;
  if (Node* line = SyncTeamCopyMgr::createChatLineWithData(text))
    mChat->insertAtBottom(static_cast<SyncTeamCopyChatData*>(line));
}

// Restores the room when the chat screen closes by its own means. It does not call
// closeChatingDialog, as there is nothing left to close.
void RoomLobby::chatScreenClosed() {
  hideRoomAllButton(false);
  mChatOpen = false;
  showInputControl(true);
}

// Friendship between room mates

void RoomLobby::onMenuItemOperateFriends(Node* sender) {
  // Finds the tapped seat by its item. The player's own seat is selected too, but the friend panel
  // does not open for it, and a tap on an empty seat selects nothing.
  mSelectedSeat = nullptr;
  for (const Handle<RoomSeat>& seat : mSeats) {
    if (seat->idle || seat->playerItem != sender) continue;
    mSelectedSeat = seat;
    if (seat->roleId != ownId()) {
      node(kRoomPanel, kFriendButtons).setPosition({friendPanelX(seat->index), kFriendButtonsY});
    }
  }
  // Locks the item of the selected seat and frees the rest. With nothing selected every item is
  // enabled.
  for (const Handle<RoomSeat>& seat : mSeats) seat->playerItem->setEnabled(seat != mSelectedSeat);
}

// Parks the panel off the screen and frees the items of taken seats. The selection itself is kept.
void RoomLobby::hideOperateFriendsBtns() {
  node(kRoomPanel, kFriendButtons).setPosition({kParkedX, kFriendButtonsY});
  for (const Handle<RoomSeat>& seat : mSeats) {
    if (!seat->idle) seat->playerItem->setEnabled(true);
  }
}

void RoomLobby::onMenuItemAddFriends() {
  if (!mSelectedSeat) return;
  if (FriendsMgr* mine = friends()) mine->reqAddFriend(mSelectedSeat->roleId);
  hideOperateFriendsBtns();
}

void RoomLobby::onMenuItemShowFriendsInfo() {
  if (!mSelectedSeat) return;
  req_get_role_data request;
  request.roleId = mSelectedSeat->roleId;
  Tcp::send(request);
  // Notes what the role data was asked for, so that the answer is used to open the member's
  // details.
  coreSide().setMsgType(kRoleDataAnswer);
  hideOperateFriendsBtns();
}

// The pulse is stopped before the item is hidden, and the item is disabled so that it takes no
// taps while unseen.
void RoomLobby::hideAddFriendTipsImg() {
  for (const Handle<RoomSeat>& seat : mSeats) {
    if (!seat->addFriendTip) continue;
    seat->addFriendTip->stopAllActions();
    seat->addFriendTip->setVisible(false);
    seat->addFriendTip->setEnabled(false);
  }
}

// A request counts only if its sender sits in this room and the friends manager still has the
// sender's entry; otherwise null. Callers may rely on friends() and that entry once they hold a
// seat.
RoomSeat* RoomLobby::requesterSeat() const {
  const FriendsMgr* mine = friends();
  const std::optional<int> requester = firstFriendRequest();
  if (!mine || !requester || !mine->getAckFriend(*requester)) return nullptr;
  return seatOf(*requester);
}

// Returns 1 when a tip is shown and 0 when no room mate has asked.
int RoomLobby::addFriendTips() {
  RoomSeat* seat = requesterSeat();
  if (!seat || !seat->addFriendTip) return 0;
  MenuItem& tip = *seat->addFriendTip;
  if (!tip.isEnabled()) {
    tip.setEnabled(true);
    tip.setVisible(true);
  }
  // The request may be announced more than once, so the old pulse is stopped before a new one
  // begins. One beat grows and shrinks in 0.2 seconds each, 0.4 in all.
  tip.stopAllActions();
  tip.runAction(
      act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)})));
  return 1;
}

void RoomLobby::onMenuItemAddFriendTipsClicked() {
  RoomSeat* seat = requesterSeat();
  if (!seat) return;
  // The pulse may be cut off at any size up to 1.3, so the scale is put back to 1 for the next
  // time.
  seat->addFriendTip->setScale(1.0f);
  hideAddFriendTipsImg();
  // Needs no null checks: requesterSeat has returned a seat, for which it had to find both the
  // friends manager and the request.
  const obj_friendRoleinfo* request = friends()->getAckFriend(seat->roleId);
  uiMgr().showCommonDialog(
      localText(kTextFriendRequestTitle), localText(kTextFriendRequest, request->name, request->level),
      [this] { confirmAddFriends(); }, [this] { cancelAddFriends(); }, localText(kTextAcceptFriend),
      localText(kTextDeclineFriend));
}

// The answer is sent before the request is marked as answered, since the mark needs the same id.
// The dialog closes even when no request is waiting any more.
void RoomLobby::answerFriendRequest(bool agree) {
  if (const std::optional<int> requester = firstFriendRequest()) {
    if (FriendsMgr* mine = friends()) mine->reqAgreeFriend(agree, *requester);
    answeredFriendRequest(*requester);
  }
  uiMgr().closeCommonDialog();
}

void RoomLobby::confirmAddFriends() { answerFriendRequest(true); }
void RoomLobby::cancelAddFriends() { answerFriendRequest(false); }
