#pragma once

// What the features below the team rooms ask of the rooms' lobbies, which they cannot name.

/// Whether a lobby of the team rooms is open, the team copies' or the zodiac copies': the chat offers no duel there.
/// The asker sets false first.
/// - TeamCopy: SyncTeamCopyUI and ZodiacCopyUI, through their base RoomLobby.
struct TeamLobbyOpenAsked {
  bool* open = nullptr;
};
