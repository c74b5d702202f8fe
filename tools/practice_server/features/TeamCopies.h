#pragma once

#include <string>

namespace practice {

class PracticeServer;
class Session;

// A practice partner of the team rooms: a player whom the server plays, who sits in a room, readies, talks and
// invites, and fights beside the players when the room goes to fight. All of these run under the server's lock.

/// Opens a room of `sceneId` with the partner as its captain, and tells the players. Returns the room's id, or 0.
int openPartnerRoom(PracticeServer& server, int sceneId, const std::string& name);
/// The partner takes a free seat of the room; false when there is none.
bool partnerJoins(PracticeServer& server, int roomId, const std::string& name);
/// The partner in that room gets ready, or says something.
void partnerReady(PracticeServer& server, int roomId, const std::string& name);
void partnerTalks(PracticeServer& server, int roomId, const std::string& name, const std::string& text);
/// The partner who leads the room invites the player.
void partnerInvites(PracticeServer& server, int roomId, Session& player);
/// The room that the player sits in; 0 for none.
int roomOf(Session& player);

}  // namespace practice
