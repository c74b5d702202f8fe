// The team rooms of the team copies and the zodiac copies: rooms of up to three, their list, invitations, chat,
// ready and start, and the award when the room's fight is won; the zodiacs with their progress, and the zodiac store.
// Rooms live in memory; what lasts is kept in the character's save: the day's awarded team runs, the zodiac progress,
// resets and points, and the store's stock.

#include "practice_server/features/TeamCopies.h"
#include "practice_server/features/Days.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <random>

#include "common/Clock.h"
#include "config/Cfgable.h"
#include "config/pve/SyncTeamCopyCfg.h"
#include "config/pve/ZodiacCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Sync.h"
#include "protocol/messages/TeamCopy.h"
#include "protocol/messages/Zodiac.h"

namespace practice {
namespace {

// The refusals, as the client names them.
enum Error {
  // Each answer carries one of these in its `errorCode`, where 0 means that the request went
  // through. Two pairs of names share a number, so a code can only be read together with the
  // answer that it came in.
  kNotInRoom = 190,
  kRoomGone = 201,
  kRoomFull = 202,
  kLevelTooLow = 203,
  kInRoomAlready = 204,
  kNotAllReady = 205,
  kNotCaptain = 206,
  kNoSuchMember = 208,
  kNotARoomCopy = 209,
  kOffline = 210,
  kInviteeInRoom = 211,
  // The same number as `kRoomGone`. In `answerInvitation` the room has already been found when
  // `seat` runs, so `seat` cannot return `kRoomGone` there and 201 keeps one meaning in that
  // answer.
  kInvitationGone = 201,
  kFighting = 214,
  kResetRefused = 1,
  kNoPoints = 413,
  kSoldOut = 410,
  kGoodsLevel = 412,
  kNoRefreshLeft = 414,
  kNoDiamonds = 415,
  kNotYet = 1,
};

// Partners take up seats as players do, so a room of one player and two partners is full.
constexpr int kSeats = 3;
constexpr int kPartnerLevel = 20;
constexpr int kPartnerHp = 3000;
constexpr int kResetsADay = 3;
// Two won runs fill a copy: 0 becomes 50, then 100. `awardZodiacRun` caps the sum, so a third run
// leaves it at 100. `monstersFelled` spreads the same 50 over the monsters of the fight.
constexpr int kProgressOfARun = 50;  // of a zodiac copy, in hundredths

// A copy of what the character was when it took its seat; name, look and battle force are not
// refreshed while the member sits in the room. Members are told apart by `roleId`, as partners all
// share session id 0.
struct Member {
  int sessionId = 0;  ///< 0 for the server's own partner
  int roleId = 0;
  std::string name;
  int templateId = 1;
  int battleForce = 0;
  // Stays true for the captain, who has no ready step of his own: his "set ready" request starts
  // the fight.
  bool ready = false;
  bool captain = false;
};

// The order of `members` matters: the position is the number that the client gets for a member,
// and the front member inherits the lead when the captain goes.
struct Room {
  int id = 0;
  int sceneId = 0;
  std::vector<Member> members;
  // Set by `setReady` as the fight starts and cleared by `backToRoom`; `seat` turns players away
  // while it is true.
  bool fighting = false;
};

// Room ids start at 1 because 0 stands for "no room" in `Place` and in the answers. Partner ids
// only count up, so no two partners share a `roleId`. A `std::map` keeps its entries in place, so
// a `Room&` stays valid while other rooms open and close.
struct Rooms {
  int nextId = 1;
  int nextPartnerId = 900000;
  std::map<int, Room> byId;
};

/// A player's place among the rooms, and the invitation that waits for it.
struct Place {
  // An id and not a pointer, so that a place which outlives its room is harmless: the lookup in
  // `roomOfSession` gives null and the player counts as outside.
  int roomId = 0;
  // Holds one invitation, the latest. With invitations to room 4 and then room 7, an answer to 4
  // is refused.
  int invitedTo = 0;
};

Rooms& roomsOf(PracticeServer& server) { return server.state<Rooms>(); }

// A scene without a row gives `Unknown`. That makes `isRoomCopy` false, and so lets later code
// read the scene's row without a null check of its own.
SceneType kindOf(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  return scene ? scene->getSceneType() : SceneType::Unknown;
}

bool isRoomCopy(int sceneId) {
  const SceneType kind = kindOf(sceneId);
  return kind == SceneType::SyncTeamCopy || kind == SceneType::ZodiacCopy;
}

// The pointer is good only until the room is erased, which `removeMember` does when the last
// player goes. Callers read what they need from the room before that call.
Room* roomById(PracticeServer& server, int roomId) {
  const auto found = roomsOf(server).byId.find(roomId);
  return found != roomsOf(server).byId.end() ? &found->second : nullptr;
}

// Null for a player outside a room, since no room has id 0.
Room* roomOfSession(Session& session) { return roomById(session.server(), session.state<Place>().roomId); }

Session* sessionById(PracticeServer& server, int id) {
  for (Session* player : server.players()) {
    if (player->id() == id) return player;
  }
  return nullptr;
}

Session* playerByRole(PracticeServer& server, int roleId) {
  for (Session* player : server.players()) {
    if (player->character().id == roleId) return player;
  }
  return nullptr;
}

// `ready` and `captain` keep their false defaults here; `openRoom` sets both for whoever opens the
// room.
Member memberOf(Session& session) {
  const Character& character = session.character();
  return {.sessionId = session.id(),
          .roleId = character.id,
          .name = character.name,
          .templateId = character.roleType,
          .battleForce = battleForceOf(character)};
}

// `number` is the member's position in the room, counted from 0. It is not stored, so it shifts
// when someone in front leaves: with member 0 gone, the former member 1 becomes 0.
obj_fighting_team_member recordOf(const Member& member, int number) {
  obj_fighting_team_member record;
  record.memberNumber = number;
  record.roleId = member.roleId;
  record.isCaptain = member.captain ? 1 : 0;
  record.isReady = member.ready ? 1 : 0;
  record.name = member.name;
  record.templateId = member.templateId;
  record.battleForce = member.battleForce;
  return record;
}

std::vector<obj_fighting_team_member> recordsOf(const Room& room) {
  std::vector<obj_fighting_team_member> records;
  for (std::size_t i = 0; i < room.members.size(); ++i)
    records.push_back(recordOf(room.members[i], static_cast<int>(i)));
  return records;
}

const Member* captainOf(const Room& room) {
  for (const Member& member : room.members) {
    if (member.captain) return &member;
  }
  return nullptr;
}

obj_sync_team_info teamInfoOf(const Room& room) {
  obj_sync_team_info info;
  info.roomId = room.id;
  const Member* captain = captainOf(room);
  // The room is listed under its captain's name, so a change of captain also changes the list
  // entry.
  info.roomName = captain ? captain->name : "";
  info.sceneId = room.sceneId;
  info.memberCount = static_cast<int>(room.members.size());
  return info;
}

obj_sync_zodiaccopy_team_info zodiacInfoOf(const Room& room) {
  obj_sync_zodiaccopy_team_info info;
  info.roomId = room.id;
  const Member* captain = captainOf(room);
  info.captainId = captain ? captain->roleId : 0;
  info.sceneId = room.sceneId;
  // An equal share for each member in whole numbers: two members get 50 each, three get 33 each,
  // which adds up to 99. The test for an empty room keeps the division from dividing by zero.
  const int share = room.members.empty() ? 0 : 100 / static_cast<int>(room.members.size());
  for (const Member& member : room.members) {
    info.memberNames.push_back(member.name);
    info.memberIds.push_back(member.roleId);
    info.memberValues.push_back(share);
  }
  return info;
}

/// To the players in the room, but for `except`.
void tellRoom(PracticeServer& server, const Room& room, INetPacket& message, int except = 0) {
  for (const Member& member : room.members) {
    // Partners have no session to send to. This also makes 0 a fitting default for `except`: it
    // matches only members who are skipped anyway.
    if (member.sessionId == 0 || member.sessionId == except) continue;
    // A member whose session is no longer among the server's players is passed over.
    if (Session* player = sessionById(server, member.sessionId)) player->send(message);
  }
}

/// To every player outside the room: the room list changed.
void tellLists(PracticeServer& server, const Room& room, bool removed, bool added) {
  // The kind picks the family of messages. `changeScene` allows only scenes of the same kind, so a
  // room stays in the list in which it was first announced.
  const bool zodiac = kindOf(room.sceneId) == SceneType::ZodiacCopy;
  for (Session* player : server.players()) {
    // Members hear of their room through the team notices instead. Callers therefore set or clear
    // `Place::roomId` before they call this: a creator must already be inside, a leaver already
    // outside.
    if (player->state<Place>().roomId == room.id) continue;
    // `removed` outweighs `added`; with both false the notice is one of a changed room. A removal
    // needs only the room's id and kind, so a copy of an erased room serves.
    if (removed) {
      if (zodiac) {
        notify_sync_zodiaccopy_remove notice;
        notice.roomId = room.id;
        player->send(notice);
      } else {
        notify_sync_teamcopy_remove notice;
        notice.roomId = room.id;
        player->send(notice);
      }
    } else if (zodiac) {
      if (added) {
        notify_sync_zodiaccopy_increase notice;
        notice.room = zodiacInfoOf(room);
        player->send(notice);
      } else {
        notify_sync_zodiaccopy_teamListChange notice;
        notice.room = zodiacInfoOf(room);
        player->send(notice);
      }
    } else if (added) {
      notify_sync_teamcopy_increase notice;
      notice.room = teamInfoOf(room);
      player->send(notice);
    } else {
      notify_sync_teamcopy_listchange notice;
      notice.room = teamInfoOf(room);
      player->send(notice);
    }
  }
}

// What lasts

/// The team runs of the day that brought an award.
int awardedRunsToday(Character& character) {
  // The day's count rolls over when it is next read, not by a timer. With 3 runs saved under
  // yesterday, the first call today stores the new day, sets the runs to 0 and returns 0. Reading
  // the count can thus change the save.
  Json::Value& saved = character.saved["teamCopy"];
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["runs"] = 0;
  }
  return saved["runs"].asInt();
}

int runsLeft(Character& character) {
  // Never below 0: with 2 rewarded runs allowed and 3 already counted, the answer is 0 and not -1.
  return std::max(SyncTeamCopyFunctionCfg::getIncomeTimes() - awardedRunsToday(character), 0);
}

void loadRules() {
  // The initialiser of a local static runs once, on the first call, even when several threads
  // arrive together; later calls pass straight through.
  static const bool loaded = [] {
    // Not in the client's loading sequence: the lobby takes its copies from the server.
    SyncTeamCopyCfg::load(Cfgable::getFullFilePath("SyncTeamCopy.ini"));
    return true;
  }();
  (void)loaded;
}

// Holds "progress" and "resets", each keyed by copy id, and "points". JsonCpp creates a missing
// entry on access, so a new character needs no setup.
Json::Value& zodiacOf(Character& character) { return character.saved["zodiac"]; }

int progressOf(Character& character, int copyId) {
  // A copy never fought reads as 0, since JsonCpp turns a null into 0. The id is made a string
  // because an integer index would address a JSON array, not an object.
  return zodiacOf(character)["progress"][std::to_string(copyId)].asInt();
}

int resetsLeftOf(Character& character, int copyId) {
  Json::Value& resets = zodiacOf(character)["resets"];
  const std::string key = std::to_string(copyId);
  // The membership test tells "never looked up" from "used up". Without it a new copy would read
  // as null, that is 0 resets, and could never be reset.
  if (!resets.isMember(key)) resets[key] = kResetsADay;
  return resets[key].asInt();
}

// The room list and the rooms

void listTeamRooms(Session& session, const req_sync_teamcopy_list&) {
  ack_sync_teamcopy_list answer;
  // Despite its name the field carries the player's rewarded runs left today, not the number of
  // rooms.
  answer.roomInfoCount = runsLeft(session.character());
  // Rooms that are full or in a fight are listed too; `seat` refuses them when a player tries to
  // join. The map yields them in order of id, oldest first.
  for (const auto& [id, room] : roomsOf(session.server()).byId) {
    if (kindOf(room.sceneId) == SceneType::SyncTeamCopy) answer.rooms.push_back(teamInfoOf(room));
  }
  session.send(answer);
}

void listCopies(Session& session, const req_sync_teamcopy_creatable_sceneModList&) {
  // Has to come before the list is read, since the rows come from the file that it loads.
  loadRules();
  ack_sync_teamcopy_creatable_sceneModList answer;
  SyncTeamCopyCfg::getAllCopyList(answer.sceneIds);
  session.send(answer);
}

/// The refusal of a room of `sceneId` for this player, or 0.
int creationRefusal(Session& session, int sceneId) {
  // First, because it also proves that the scene has a row, which the level check below
  // dereferences.
  if (!isRoomCopy(sceneId)) return kNotARoomCopy;
  // Both halves count: an id left over from a room that is gone does not stop the player from
  // opening a new one.
  if (session.state<Place>().roomId != 0 && roomOfSession(session)) return kInRoomAlready;
  // The minimum level itself is enough: for a scene of level 20, a player of 20 passes and one of
  // 19 is refused.
  return session.character().level < SceneCfg::getCfg(sceneId)->getMinLevel() ? kLevelTooLow : 0;
}

// Opens the room with its captain seated and ready. It does not touch any `Place`: for a player,
// the caller must set `roomId` itself, while a partner has none.
Room& openRoom(PracticeServer& server, int sceneId, Member captain) {
  Rooms& rooms = roomsOf(server);
  // The entry is made under the id that the next line hands to the room and then counts up, so the
  // key and `Room::id` agree: with `nextId` 7, room 7 is stored under 7 and 8 comes next.
  Room& room = rooms.byId[rooms.nextId];
  room.id = rooms.nextId++;
  room.sceneId = sceneId;
  captain.captain = true;
  captain.ready = true;
  room.members.push_back(std::move(captain));
  return room;
}

void createTeamRoom(Session& session, const req_sync_teamcopy_create& request) {
  ack_sync_teamcopy_create answer;
  answer.errorCode = creationRefusal(session, request.sceneId);
  // `creationRefusal` lets both kinds of room copy through, so each create request still has to
  // turn away the other kind.
  if (answer.errorCode == 0 && kindOf(request.sceneId) != SceneType::SyncTeamCopy) answer.errorCode = kNotARoomCopy;
  if (answer.errorCode != 0) return session.send(answer);
  Room& room = openRoom(session.server(), request.sceneId, memberOf(session));
  // Before `tellLists`, which would otherwise announce the room to its own creator as well.
  session.state<Place>().roomId = room.id;
  answer.roomId = room.id;
  answer.roomInfoCount = runsLeft(session.character());
  session.send(answer);
  tellLists(session.server(), room, false, true);
}

// Works as `createTeamRoom` does, but sends no count of runs left, as the daily limit applies to
// team copies alone.
void createZodiacRoom(Session& session, const req_sync_zodiaccopy_create& request) {
  ack_sync_zodiaccopy_create answer;
  answer.errorCode = creationRefusal(session, request.sceneId);
  if (answer.errorCode == 0 && kindOf(request.sceneId) != SceneType::ZodiacCopy) answer.errorCode = kNotARoomCopy;
  if (answer.errorCode != 0) return session.send(answer);
  Room& room = openRoom(session.server(), request.sceneId, memberOf(session));
  session.state<Place>().roomId = room.id;
  answer.roomId = room.id;
  session.send(answer);
  tellLists(session.server(), room, false, true);
}

/// The refusal of a seat in the room, or 0; a seat taken otherwise.
int seat(Session& session, Room* room) {
  // The null test stands first because every later check but the next reads the room. Callers rely
  // on it: a result of 0 means that their room pointer is good.
  if (!room) return kRoomGone;
  if (session.state<Place>().roomId != 0 && roomOfSession(session)) return kInRoomAlready;
  if (room->fighting) return kFighting;
  if (room->members.size() >= kSeats) return kRoomFull;
  // The row exists for any open room, because rooms are opened for, and changed to, only scenes
  // that have one.
  if (session.character().level < SceneCfg::getCfg(room->sceneId)->getMinLevel()) return kLevelTooLow;
  room->members.push_back(memberOf(session));
  // The seat and the place are set together, before anyone is told; `removeMember` undoes both.
  session.state<Place>().roomId = room->id;
  notify_fighting_team_someone_join notice;
  notice.sceneId = room->sceneId;
  notice.member = recordOf(room->members.back(), static_cast<int>(room->members.size()) - 1);
  // The newcomer is left out because the answer to his own request lists all members. The others
  // need only the new one, whose number is the last position: the second member gets 1.
  tellRoom(session.server(), *room, notice, session.id());
  tellLists(session.server(), *room, false, false);
  return 0;
}

void joinTeamRoom(Session& session, const req_sync_teamcopy_aplly_join& request) {
  ack_sync_teamcopy_aplly_join answer;
  Room* room = roomById(session.server(), request.roomId);
  // The others in the room hear of the newcomer inside `seat`, before the newcomer gets this
  // answer.
  answer.errorCode = seat(session, room);
  if (answer.errorCode == 0) {
    answer.roomId = room->id;
    answer.sceneId = room->sceneId;
    answer.members = recordsOf(*room);
  }
  session.send(answer);
}

void joinZodiacRoom(Session& session, const req_sync_zodiaccopy_apply_join& request) {
  ack_sync_zodiaccopy_apply_join answer;
  Room* room = roomById(session.server(), request.roomId);
  answer.errorCode = seat(session, room);
  if (answer.errorCode == 0) {
    answer.roomId = room->id;
    answer.sceneId = room->sceneId;
    answer.members = recordsOf(*room);
  }
  session.send(answer);
}

/// Takes the member out of the room, tells the others and hands the lead on; the room goes when nobody is left.
void removeMember(PracticeServer& server, Room& room, int roleId, bool kicked) {
  // Looked up by role id and not by session, so that partners can be taken out too.
  const auto found = std::find_if(room.members.begin(), room.members.end(),
                                  [roleId](const Member& member) { return member.roleId == roleId; });
  if (found == room.members.end()) return;
  // A copy, since the erase below destroys the element while the notices and the hand-over still
  // need it.
  const Member leaver = *found;
  // Told before the erase so that the kicked player is still among the members and gets the notice
  // too. A member who leaves by himself is announced after it, to the others only.
  if (kicked) {
    notify_fighting_team_be_kick_out notice;
    notice.roleId = leaver.roleId;
    notice.name = leaver.name;
    notice.sceneId = room.sceneId;
    tellRoom(server, room, notice);
  }
  room.members.erase(found);
  // Clearing the place before `tellLists` puts the leaver among the players outside, so his room
  // list gets this very change.
  if (Session* player = leaver.sessionId ? sessionById(server, leaver.sessionId) : nullptr) {
    player->state<Place>().roomId = 0;
  }
  const bool humans =
      std::any_of(room.members.begin(), room.members.end(), [](const Member& member) { return member.sessionId != 0; });
  // Partners alone do not keep a room open: when the one player leaves two partners behind, the
  // room goes with them.
  if (!humans) {
    // `room` refers into the map and dies with the erase, so the list notice works from a copy.
    // Callers must not use their room pointer after this function.
    const Room gone = room;
    roomsOf(server).byId.erase(gone.id);
    return tellLists(server, gone, true, false);
  }
  if (!kicked) {
    notify_fighting_team_someone_leave notice;
    notice.roleId = leaver.roleId;
    notice.name = leaver.name;
    notice.sceneId = room.sceneId;
    tellRoom(server, room, notice);
  }
  if (leaver.captain) {
    // The member who has sat there longest among those left, as new members are added at the back.
    Member& next = room.members.front();
    next.captain = true;
    // The start checks that everyone is ready, the captain included, and a captain's request never
    // sets his own flag. A new captain left unready could not start the fight.
    next.ready = true;
    notify_fighting_team_new_captain notice;
    notice.sceneId = room.sceneId;
    notice.captainId = next.roleId;
    tellRoom(server, room, notice);
  }
  // Last, so that the entry already shows the new count and the new captain.
  tellLists(server, room, false, false);
}

void leaveRoom(Session& session, const req_fighting_team_leave&) {
  ack_fighting_team_leave answer;
  Room* room = roomOfSession(session);
  if (!room) {
    answer.errorCode = kNotInRoom;
    return session.send(answer);
  }
  // The scene is read and the answer sent before the member is removed, as the room may be gone
  // afterwards.
  answer.sceneId = room->sceneId;
  session.send(answer);
  removeMember(session.server(), *room, session.character().id, false);
}

void closeLobby(Session& session, const req_sync_teamcopy_close_interface&) {
  // Closing the lobby leaves the room that it showed.
  if (Room* room = roomOfSession(session)) removeMember(session.server(), *room, session.character().id, false);
}

void forgetPlayer(Session& session) {
  // Before the place is reset, because the room is found through it. The reset then drops a
  // waiting invitation as well.
  if (Room* room = roomOfSession(session)) removeMember(session.server(), *room, session.character().id, false);
  session.state<Place>() = {};
}

// The pointer goes into the member vector, so it is void once a member joins or leaves.
Member* memberIn(Room& room, int roleId) {
  for (Member& member : room.members) {
    if (member.roleId == roleId) return &member;
  }
  return nullptr;
}

void kick(Session& session, const req_fighting_team_kick_someone_out& request) {
  ack_fighting_team_kick_someone_out answer;
  Room* room = roomOfSession(session);
  // A non-null `self` implies a non-null `room`; the branches below and the removal rest on that.
  const Member* self = room ? memberIn(*room, session.character().id) : nullptr;
  if (!self) {
    answer.errorCode = kNotInRoom;
  } else if (!self->captain) {
    // Only the captain may remove others, and not himself: his way out is `leaveRoom`, which
    // answers him and hands on the lead.
    answer.errorCode = kNotCaptain;
  } else if (request.roleId == session.character().id || !memberIn(*room, request.roleId)) {
    answer.errorCode = kNoSuchMember;
  }
  session.send(answer);
  if (answer.errorCode == 0) removeMember(session.server(), *room, request.roleId, true);
}

// `member` has to belong to `room`, as its number is found by searching for its role id.
void tellChange(PracticeServer& server, const Room& room, const Member& member, int except) {
  notify_fighting_team_change notice;
  const auto index = std::find_if(room.members.begin(), room.members.end(),
                                  [&member](const Member& each) { return each.roleId == member.roleId; }) -
                     room.members.begin();
  notice.member = recordOf(member, static_cast<int>(index));
  notice.sceneId = room.sceneId;
  tellRoom(server, room, notice, except);
}

/// The captain's start sends the room into its fight, the partners whom the server plays beside the players.
void setReady(Session& session, const req_fighting_team_set_ready&) {
  ack_fighting_team_set_ready answer;
  Room* room = roomOfSession(session);
  Member* self = room ? memberIn(*room, session.character().id) : nullptr;
  if (!self) {
    answer.errorCode = kNotInRoom;
    return session.send(answer);
  }
  answer.sceneId = room->sceneId;
  // For a member who is not the captain, the request only raises his flag; the others are told,
  // and he himself gets the answer.
  if (!self->captain) {
    self->ready = true;
    session.send(answer);
    return tellChange(session.server(), *room, *self, session.id());
  }
  // Covers players, partners and the captain alike. A captain alone in the room passes at once; a
  // partner counts as ready only after `partnerReady`.
  const bool allReady =
      std::all_of(room->members.begin(), room->members.end(), [](const Member& member) { return member.ready; });
  if (!allReady) {
    answer.errorCode = kNotAllReady;
    return session.send(answer);
  }
  session.send(answer);
  // Only members with a live session can be moved into the scene; partners follow below by another
  // way.
  std::vector<Session*> fighters;
  for (const Member& member : room->members) {
    if (Session* player = member.sessionId ? sessionById(session.server(), member.sessionId) : nullptr) {
      fighters.push_back(player);
    }
  }
  // Raised before the scene starts, so nobody can take a seat in a room that is already on its way
  // into the fight.
  room->fighting = true;
  const int instanceId = startSyncScene(session.server(), fighters, room->sceneId);
  for (const Member& member : room->members) {
    if (member.sessionId != 0) continue;
    // Partners need the instance id, so they can only be added after the start, yet before the
    // players ask what the scene holds. Doing both in one handler meets that. Each fights at the
    // same fixed level and hit points, whatever the copy.
    addPracticeFighter(session.server(), instanceId,
                       {.roleId = member.roleId,
                        .name = member.name,
                        .level = kPartnerLevel,
                        .templateId = member.templateId,
                        .hp = kPartnerHp});
  }
}

void cancelReady(Session& session, const req_fighting_team_cancel_ready&) {
  ack_fighting_team_cancel_ready answer;
  Room* room = roomOfSession(session);
  Member* self = room ? memberIn(*room, session.character().id) : nullptr;
  // The captain is turned away as well as a player without a room, which keeps the rule that a
  // captain is ready at all times.
  if (!self || self->captain) {
    answer.errorCode = self ? kNotCaptain : kNotInRoom;
    return session.send(answer);
  }
  self->ready = false;
  answer.sceneId = room->sceneId;
  session.send(answer);
  tellChange(session.server(), *room, *self, session.id());
}

void backToRoom(Session& session, const req_fighting_team_get_teamInfo& request) {
  ack_fighting_team_get_teamInfo answer;
  Room* room = roomOfSession(session);
  if (!room || room->id != request.roomId) {
    answer.errorCode = kNotInRoom;
    return session.send(answer);
  }
  // The fight is over for the room once a member comes back: seats open again.
  room->fighting = false;
  // Players have to get ready anew, while the captain and the partners count as ready. A captain,
  // a player and a partner come out as true, false, true.
  for (Member& member : room->members) member.ready = member.captain || member.sessionId == 0;
  answer.sceneId = room->sceneId;
  answer.members = recordsOf(*room);
  session.send(answer);
}

void teamCopyInfo(Session& session, const req_teamcopy_info&) {
  ack_teamcopy_info answer;
  answer.roomInfoCount = runsLeft(session.character());
  session.send(answer);
}

void talk(Session& session, const req_fighting_team_teamtalking& request) {
  Room* room = roomOfSession(session);
  // Talk outside a room and empty lines are dropped without an answer.
  if (!room || request.text.empty()) return;
  notify_fighting_team_teamtalking notice;
  notice.senderId = session.character().id;
  notice.sceneId = room->sceneId;
  notice.senderName = session.character().name;
  // At most the first 200 bytes; a shorter text passes whole. The sender is not left out below, so
  // his line comes back to him through the same notice.
  notice.text = request.text.substr(0, 200);
  tellRoom(session.server(), *room, notice);
}

void changeScene(Session& session, int sceneId, bool zodiac) {
  Room* room = roomOfSession(session);
  const Member* self = room ? memberIn(*room, session.character().id) : nullptr;
  // Settled before the scene is compared, since the next line may read `room` only when no error
  // stands.
  int error = !self ? kNotInRoom : !self->captain ? kNotCaptain : 0;
  // A room stays of its kind: a team copy cannot turn into a zodiac copy. A scene without a row is
  // refused here too, its kind being `Unknown`.
  if (error == 0 && kindOf(sceneId) != kindOf(room->sceneId)) error = kNotARoomCopy;
  // Both lobbies share the rules and differ only in the type of the answer.
  if (zodiac) {
    ack_sync_zodiaccopy_changeScenemod answer;
    answer.errorCode = error;
    answer.sceneId = error == 0 ? sceneId : 0;
    session.send(answer);
  } else {
    ack_sync_teamcopy_change_scenemod answer;
    answer.errorCode = error;
    answer.sceneId = error == 0 ? sceneId : 0;
    session.send(answer);
  }
  if (error != 0) return;
  room->sceneId = sceneId;
  notify_fighting_team_scenemod_change notice;
  notice.sceneId = sceneId;
  tellRoom(session.server(), *room, notice, session.id());
  tellLists(session.server(), *room, false, false);
}

void changeTeamScene(Session& session, const req_sync_teamcopy_change_scenemod& request) {
  changeScene(session, request.sceneId, false);
}

void changeZodiacScene(Session& session, const req_sync_zodiaccopy_changeScenemod& request) {
  changeScene(session, request.sceneId, true);
}

// Invitations

int invite(Session& session, int roleId) {
  // Any member may invite, not just the captain. Free seats and level are not looked at here;
  // `seat` checks them when the invitation is accepted.
  Room* room = roomOfSession(session);
  if (!room) return kNotInRoom;
  Session* invitee = playerByRole(session.server(), roleId);
  if (!invitee) return kOffline;
  if (invitee->state<Place>().roomId != 0 && roomOfSession(*invitee)) return kInviteeInRoom;
  // Replaces an earlier invitation that still waits. `answerInvitation` accepts only the room
  // noted here.
  invitee->state<Place>().invitedTo = room->id;
  notify_fighting_team_invitation notice;
  notice.inviterId = session.character().id;
  notice.inviterName = session.character().name;
  notice.roomId = room->id;
  notice.sceneId = room->sceneId;
  invitee->send(notice);
  return 0;
}

void inviteOne(Session& session, const req_fighting_team_single_invite_player& request) {
  ack_fighting_team_single_invite_player answer;
  answer.errorCode = invite(session, request.roleId);
  if (const Room* room = roomOfSession(session)) answer.sceneId = room->sceneId;
  session.send(answer);
}

void inviteMany(Session& session, const req_fighting_team_batch_invite_player& request) {
  ack_fighting_team_batch_invite_player answer;
  int firstError = 0;
  int invited = 0;
  for (const int roleId : request.roleIds) {
    const int error = invite(session, roleId);
    if (error == 0) ++invited;
    if (error != 0 && firstError == 0) firstError = error;
  }
  // One invitation that went out makes the whole request a success. Results of 210, 0, 211 give 0;
  // 210, 211 give 210, the first refusal; an empty list gives 0.
  answer.errorCode = invited > 0 ? 0 : firstError;
  if (const Room* room = roomOfSession(session)) answer.sceneId = room->sceneId;
  session.send(answer);
}

void answerInvitation(Session& session, const req_fighting_team_invitation_respond& request) {
  ack_fighting_team_invitation_respond answer;
  Place& place = session.state<Place>();
  Room* room = roomById(session.server(), request.roomId);
  // The request names its room itself, so it must match the invitation noted on the server, and
  // the room must still exist.
  if (place.invitedTo != request.roomId || !room) {
    answer.errorCode = kInvitationGone;
    return session.send(answer);
  }
  // Used up by either answer, and also when `seat` then refuses, so a later try needs a new
  // invitation.
  place.invitedTo = 0;
  answer.accepted = request.accepted;
  answer.roomId = room->id;
  answer.sceneId = room->sceneId;
  if (request.accepted == 0) {
    session.send(answer);
    // Nobody is told when the inviter is no longer online or was a partner, who has no session.
    if (Session* inviter = playerByRole(session.server(), request.inviterId)) {
      inviter->send(notify_fighting_team_invitation_respond());
    }
    return;
  }
  answer.errorCode = seat(session, room);
  if (answer.errorCode == 0) answer.members = recordsOf(*room);
  session.send(answer);
}

// The award of a won fight

void awardTeamRun(Session& player, int sceneId) {
  notify_sync_teamcopy_award notice;
  notice.success = 1;
  Character& character = player.character();
  const SyncTeamCopyCfgDef* row = SyncTeamCopyCfg::getCfg(sceneId);
  // Beyond the day's rewarded runs the fight still counts as won: the notice goes out with
  // `success` set, but nothing is given and no run is counted.
  if (row && runsLeft(character) > 0) {
    // Stored as the day's count plus one; the call also makes sure that the count belongs to
    // today.
    character.saved["teamCopy"]["runs"] = awardedRunsToday(character) + 1;
    notice.rewarded = 1;
    notice.award.cardId = sceneId;
    notice.award.gold = row->gold_award;
    // Only reports the amounts. The calls below do the giving and use the same row, so what is
    // shown and what is given agree.
    notice.award.battlePoint = row->battlepoint_award;
    // The drops that the room lists, those of the copy's scene, given as a copy's are: by mail when the bag is full.
    if (const SceneCfgDef* scene = SceneCfg::getCfg(sceneId)) {
      notice.award.awardText = lootOf(*scene, 0);
      giveDrops(player, notice.award.awardText);
    }
    giveGold(player, row->gold_award);
    giveBattlePoints(player, row->battlepoint_award);
  }
  player.send(notice);
}

// Unlike a team run this has no daily limit: each won fight brings points and gold, even with the
// progress already full.
void awardZodiacRun(Session& player, int sceneId) {
  Character& character = player.character();
  const ZodiacCopyDef* copy = ZodiacCfg::getZodiacCopyById(sceneId);
  // A scene without a zodiac copy row gives no points and hence no gold, but its progress still
  // grows.
  const int points = copy ? copy->vantagesReward : 0;
  Json::Value& saved = zodiacOf(character);
  // Read before the new value is written: 50 becomes 100, and 80 becomes 100 rather than 130.
  const int progress = std::min(progressOf(character, sceneId) + kProgressOfARun, 100);
  saved["progress"][std::to_string(sceneId)] = progress;
  saved["points"] = saved["points"].asInt() + points;
  notify_sync_zodiaccopy_pointsaward pointsNotice;
  pointsNotice.points = points;
  pointsNotice.copyId = sceneId;
  pointsNotice.progress = progress;
  player.send(pointsNotice);
  notify_sync_zodiaccopy_award notice;
  notice.success = 1;
  notice.rewarded = 1;
  notice.award.cardId = sceneId;
  // Ten gold for each point: a copy worth 12 points pays 120.
  notice.award.gold = points * 10;
  giveGold(player, notice.award.gold);
  player.send(notice);
  notify_sync_zodiaccopy_process progressNotice;
  progressNotice.copyId = sceneId;
  progressNotice.progress = progress;
  player.send(progressNotice);
}

/// The zodiac copy's progress grows as its monsters fall, and the battle HUD shows it.
void monstersFelled(PracticeServer&, const std::vector<Session*>& players, int sceneId, int felled, int left) {
  // The listener is called for every synchronised scene, so other kinds are sorted out first.
  if (kindOf(sceneId) != SceneType::ZodiacCopy) return;
  for (Session* player : players) {
    notify_sync_zodiaccopy_realTimeProcessInBattle notice;
    // The share of a run's progress by monsters fallen, in whole numbers: with 3 down and 7 left,
    // 50 * 3 / 10 = 15, shown on top of the saved progress. Nothing is saved here;
    // `awardZodiacRun` does that after a win. The `max` guards against a division by zero.
    const int run = kProgressOfARun * felled / std::max(felled + left, 1);
    notice.progress = std::min(progressOf(player->character(), sceneId) + run, 100);
    notice.secondCount = felled;
    player->send(notice);
  }
}

void fightWon(PracticeServer&, const std::vector<Session*>& players, int sceneId) {
  // Goes over the players of the scene, so partners, who have no session, get nothing.
  for (Session* player : players) {
    if (kindOf(sceneId) == SceneType::SyncTeamCopy) awardTeamRun(*player, sceneId);
    if (kindOf(sceneId) == SceneType::ZodiacCopy) awardZodiacRun(*player, sceneId);
  }
}

// The zodiacs

void listZodiacs(Session& session, const req_sync_zodiaccopy_list&) {
  ack_sync_zodiaccopy_list answer;
  Character& character = session.character();
  for (const int zodiacId : ZodiacCfg::getZodiacCfgDefData().keys()) {
    const ZodiacCfgDef* zodiac = ZodiacCfg::getZodiacById(zodiacId);
    if (!zodiac) continue;
    // A negative end time means that the zodiac does not close. Otherwise it is open until the
    // clock reaches that time, and closed from that very moment on.
    const bool open = zodiac->endTime < 0 || zodiac->endTime > Clock::now();
    (open ? answer.openZodiacIds : answer.closedZodiacIds).push_back(zodiacId);
    // The copies of closed zodiacs are listed as well, with their progress.
    for (const int copyId : zodiac->zodiacCopyIds) {
      obj_zodiaccopy_info info;
      info.zodiacId = zodiacId;
      info.copyId = copyId;
      info.progress = progressOf(character, copyId);
      info.resetsLeft = resetsLeftOf(character, copyId);
      answer.copies.push_back(info);
    }
  }
  session.send(answer);
}

void listZodiacRooms(Session& session, const req_sync_zodiaccopy_getTeamList&) {
  ack_sync_zodiaccopy_getTeamList answer;
  for (const auto& [id, room] : roomsOf(session.server()).byId) {
    if (kindOf(room.sceneId) == SceneType::ZodiacCopy) answer.rooms.push_back(zodiacInfoOf(room));
  }
  session.send(answer);
}

void resetProgress(Session& session, const req_sync_zodiaccopy_resetProcess& request) {
  ack_sync_zodiaccopy_resetProcess answer;
  answer.copyId = request.copyId;
  Character& character = session.character();
  const ZodiacCopyDef* copy = ZodiacCfg::getZodiacCopyById(request.copyId);
  const int resets = copy ? resetsLeftOf(character, request.copyId) : 0;
  // `!copy` has to stand first, as the last test reads the row. Progress of 0 is refused too, so
  // nobody pays for a reset that changes nothing. All four cases share one code; the resets left
  // go along with it.
  if (!copy || progressOf(character, request.copyId) == 0 || resets <= 0 || character.rmb < copy->resetCopyProcessRmb) {
    answer.errorCode = kResetRefused;
    answer.resetsLeft = resets;
    return session.send(answer);
  }
  // The price is taken only after every check has passed. One reset is then used up for this copy
  // alone: 3 becomes 2.
  giveRmb(session, -copy->resetCopyProcessRmb);
  zodiacOf(character)["progress"][std::to_string(request.copyId)] = 0;
  zodiacOf(character)["resets"][std::to_string(request.copyId)] = resets - 1;
  answer.resetsLeft = resets - 1;
  session.send(answer);
}

void takeAward(Session& session, const req_sync_zodiaccopy_get_award& request) {
  ack_sync_zodiaccopy_get_award answer;
  // Gives nothing: gold and points were already handed out by `awardZodiacRun`. The request is
  // only confirmed with its own value.
  answer.claim = request.claim;
  session.send(answer);
}

// The zodiac store

Json::Value& stockOf(Character& character) { return character.saved["zodiacStore"]; }

/// A new stock for the character's level: the goods always on offer, and some drawn by weight.
void restock(Character& character) {
  // Renews goods, purchases and the time of the next restock, and leaves the other entries of the
  // stock alone, among them the count of paid refreshes.
  Json::Value& stock = stockOf(character);
  stock["goods"] = Json::Value(Json::arrayValue);
  stock["bought"] = Json::Value(Json::arrayValue);
  for (const int id : ZodiacStoreCfg::getPersistingGoodsIdsByLevel(character.level)) stock["goods"].append(id);
  // A copy of the weights, from which each drawn item is removed, so no item is drawn twice.
  std::map<int, int> drawn = ZodiacStoreCfg::getNeededRefreshGoodsIdsByLevel(character.level);
  // The character's id goes into the seed so that two characters who restock at the same moment
  // can get different goods.
  std::mt19937 random(static_cast<unsigned>(Clock::now()) + static_cast<unsigned>(character.id));
  for (int pick = 0; pick < ZodiacCommonCfg::randomnum && !drawn.empty(); ++pick) {
    int total = 0;
    for (const auto& [id, weight] : drawn) total += std::max(weight, 0);
    // Without this the range below would end at -1, which the distribution does not allow. It
    // happens when the items left have no weight.
    if (total <= 0) break;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (auto entry = drawn.begin(); entry != drawn.end(); ++entry) {
      // Walks along the weights until the roll is used up. With weights 2, 3, 5 and a roll of 4: 4
      // - 2 = 2 goes on, 2 - 3 = -1 picks the second item. An item of weight 0 cannot turn the
      // roll negative, so it is never picked.
      roll -= std::max(entry->second, 0);
      if (roll >= 0) continue;
      stock["goods"].append(entry->first);
      // Ends the life of `entry`, so its id is stored before this and the loop is left right
      // after.
      drawn.erase(entry);
      break;
    }
  }
  stock["refreshAt"] = static_cast<Json::Int64>(Clock::now() + ZodiacCommonCfg::automaticRefreshTime);
}

std::vector<int> idsOf(const Json::Value& list) {
  std::vector<int> ids;
  for (const Json::Value& id : list) ids.push_back(id.asInt());
  return ids;
}

int secondsToRestock(Character& character) {
  // A stock that was never filled has no time, which reads as 0 and so counts as due. Times
  // already past give 0 as well, not a negative number.
  return static_cast<int>(std::max<std::int64_t>(stockOf(character)["refreshAt"].asInt64() - Clock::now(), 0));
}

void listGoods(Session& session, const req_zodiac_store_getItemList&) {
  Character& character = session.character();
  // The restock happens when the store is looked at, not in the background. However long the
  // player was away, it is filled once, and the next period runs from now.
  if (!stockOf(character).isMember("goods") || secondsToRestock(character) == 0) restock(character);
  ack_zodiac_store_getItemList answer;
  answer.goodsIds = idsOf(stockOf(character)["goods"]);
  answer.boughtGoodsIds = idsOf(stockOf(character)["bought"]);
  answer.secondsToRefresh = secondsToRestock(character);
  session.send(answer);
}

void restockByTime(Session& session, const req_zodiac_automaticRefresh&) {
  Character& character = session.character();
  ack_zodiac_automaticRefresh answer;
  // The server's own time decides, so a request that comes too early changes nothing.
  if (stockOf(character).isMember("goods") && secondsToRestock(character) > 0) {
    answer.errorCode = kNotYet;
    return session.send(answer);
  }
  restock(character);
  answer.goodsIds = idsOf(stockOf(character)["goods"]);
  answer.secondsToRefresh = secondsToRestock(character);
  session.send(answer);
}

void restockForDiamonds(Session& session, const req_zodiac_store_manuallyRefresh&) {
  Character& character = session.character();
  ack_zodiac_store_manuallyRefresh answer;
  Json::Value& stock = stockOf(character);
  // The count of paid refreshes starts anew on the first request of another day, as the count of
  // team runs does.
  if (stock["refreshDay"].asInt() != today()) {
    stock["refreshDay"] = today();
    stock["refreshes"] = 0;
  }
  if (stock["refreshes"].asInt() >= ZodiacCommonCfg::manuallyRefreshTimes) {
    answer.errorCode = kNoRefreshLeft;
  } else if (character.rmb < ZodiacCommonCfg::manuallyRefreshRmb) {
    answer.errorCode = kNoDiamonds;
  }
  if (answer.errorCode != 0) return session.send(answer);
  // Paid only once both the limit and the balance have been checked.
  giveRmb(session, -ZodiacCommonCfg::manuallyRefreshRmb);
  // Count and day are read before the restock and written back after it, so the limit holds
  // whatever the restock does to the stock. The timed restock is put off too, as its period starts
  // over.
  const int refreshes = stock["refreshes"].asInt() + 1;
  const int day = stock["refreshDay"].asInt();
  restock(character);
  stock["refreshes"] = refreshes;
  stock["refreshDay"] = day;
  answer.goodsIds = idsOf(stock["goods"]);
  answer.secondsToRefresh = secondsToRestock(character);
  session.send(answer);
}

void sendPoints(Session& session, const req_zodiac_points&) {
  ack_zodiac_points answer;
  answer.points = zodiacOf(session.character())["points"].asInt();
  session.send(answer);
}

void buy(Session& session, const req_zodiac_store_buyItem& request) {
  Character& character = session.character();
  ack_zodiac_store_buyItem answer;
  answer.goodsId = request.goodsId;
  const std::vector<int> goods = idsOf(stockOf(character)["goods"]);
  const std::vector<int> bought = idsOf(stockOf(character)["bought"]);
  const ZodiacStoreCfgDef* row = ZodiacStoreCfg::getCfgDefByGoodsId(request.goodsId);
  Json::Value& points = zodiacOf(character)["points"];
  // One code for three cases: no such row, not in this character's stock, or already bought from
  // it. The branches after this one may read `row` only because this one catches null.
  if (!row || std::find(goods.begin(), goods.end(), request.goodsId) == goods.end() ||
      std::find(bought.begin(), bought.end(), request.goodsId) != bought.end()) {
    answer.errorCode = kSoldOut;
  } else if (!row->lvl.contains(character.level)) {
    answer.errorCode = kGoodsLevel;
  } else if (points.asInt() < row->points) {
    answer.errorCode = kNoPoints;
  } else if (!giveReward(session, "item " + std::to_string(row->goodsId) + "*" + std::to_string(row->goodsNum))) {
    answer.errorCode = kSoldOut;
  }
  if (answer.errorCode == 0) {
    // Charged only after the goods were given. The entry in "bought" blocks a second purchase
    // until the next restock empties that list.
    points = points.asInt() - row->points;
    stockOf(character)["bought"].append(request.goodsId);
  }
  session.send(answer);
  // The answer does not carry the new balance, so it is sent after it.
  if (answer.errorCode == 0) sendPoints(session, {});
}

// The handlers are passed without a message name, so the request type in a handler's signature is
// what ties it to its message. A new handler has to be added to this list to be reached.
const Feature kTeamCopies([](Routes& routes) {
  whenSyncSceneCleared(fightWon);
  whenSyncMonstersFelled(monstersFelled);
  routes.on(listTeamRooms);
  routes.on(listCopies);
  routes.on(createTeamRoom);
  routes.on(joinTeamRoom);
  routes.on(leaveRoom);
  routes.on(closeLobby);
  routes.on(kick);
  routes.on(setReady);
  routes.on(cancelReady);
  routes.on(backToRoom);
  routes.on(teamCopyInfo);
  routes.on(talk);
  routes.on(changeTeamScene);
  routes.on(inviteOne);
  routes.on(inviteMany);
  routes.on(answerInvitation);
  routes.on(listZodiacs);
  routes.on(listZodiacRooms);
  routes.on(createZodiacRoom);
  routes.on(joinZodiacRoom);
  routes.on(changeZodiacScene);
  routes.on(resetProgress);
  routes.on(takeAward);
  routes.on(listGoods);
  routes.on(restockByTime);
  routes.on(restockForDiamonds);
  routes.on(buy);
  routes.on(sendPoints);
  // Runs the same removal as a request to leave, so the others in the room are told and the lead
  // is handed on.
  routes.onLeave.push_back(forgetPlayer);
});

// Session id 0 is what marks a partner everywhere in this code. It starts out unready; `openRoom`
// makes it ready when it is the captain.
Member partnerNamed(PracticeServer& server, const std::string& name) {
  return {.sessionId = 0, .roleId = roomsOf(server).nextPartnerId++, .name = name, .templateId = 1, .battleForce = 900};
}

}  // namespace

// Returns 0 for a scene that is not a room copy. The room begins without any player and stays open
// like that: rooms are erased only as a member is removed.
int openPartnerRoom(PracticeServer& server, int sceneId, const std::string& name) {
  if (!isRoomCopy(sceneId)) return 0;
  Room& room = openRoom(server, sceneId, partnerNamed(server, name));
  tellLists(server, room, false, true);
  return room.id;
}

bool partnerJoins(PracticeServer& server, int roomId, const std::string& name) {
  Room* room = roomById(server, roomId);
  // False when the room is gone or its seats are taken; nobody is told then.
  if (!room || room->members.size() >= kSeats) return false;
  room->members.push_back(partnerNamed(server, name));
  notify_fighting_team_someone_join notice;
  notice.sceneId = room->sceneId;
  notice.member = recordOf(room->members.back(), static_cast<int>(room->members.size()) - 1);
  tellRoom(server, *room, notice);
  tellLists(server, *room, false, false);
  return true;
}

void partnerReady(PracticeServer& server, int roomId, const std::string& name) {
  Room* room = roomById(server, roomId);
  if (!room) return;
  for (Member& member : room->members) {
    // Skips players, so one who bears the same name as a partner is not affected. Partners who
    // share the name all become ready.
    if (member.sessionId != 0 || member.name != name) continue;
    member.ready = true;
    tellChange(server, *room, member, 0);
  }
}

void partnerTalks(PracticeServer& server, int roomId, const std::string& name, const std::string& text) {
  Room* room = roomById(server, roomId);
  if (!room) return;
  for (const Member& member : room->members) {
    // Speaks for partners only, under their own role id. The text is passed on at full length,
    // where `talk` cuts a player's.
    if (member.sessionId != 0 || member.name != name) continue;
    notify_fighting_team_teamtalking notice;
    notice.senderId = member.roleId;
    notice.sceneId = room->sceneId;
    notice.senderName = member.name;
    notice.text = text;
    tellRoom(server, *room, notice);
  }
}

void partnerInvites(PracticeServer& server, int roomId, Session& player) {
  Room* room = roomById(server, roomId);
  const Member* captain = room ? captainOf(*room) : nullptr;
  // Covers both a room that is gone and one without a captain.
  if (!captain) return;
  // Notes the invitation as `invite` does, so the player's answer takes the usual way through
  // `answerInvitation`. Whether he may sit down is checked only there.
  player.state<Place>().invitedTo = room->id;
  notify_fighting_team_invitation notice;
  notice.inviterId = captain->roleId;
  notice.inviterName = captain->name;
  notice.roomId = room->id;
  notice.sceneId = room->sceneId;
  player.send(notice);
}

int roomOf(Session& player) {
  const Room* room = roomOfSession(player);
  // 0 when the player is in no room, or when the room that he was in no longer exists.
  return room ? room->id : 0;
}

}  // namespace practice
