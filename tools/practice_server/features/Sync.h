#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace practice {

class PracticeServer;
class Session;

/// Takes these players out of their towns into a new synchronised scene of `sceneId`, on one side, with the monsters
/// that the server places there unless `withMonsters` is false, and tells each client. Returns the scene's instance
/// id, or 0 for a scene without a row. Under the server's lock.
int startSyncScene(PracticeServer& server, const std::vector<Session*>& players, int sceneId, bool withMonsters = true);

/// Called under the server's lock when the last monster of a synchronised scene falls, before its players are told,
/// with the players there and the scene's id. A function given twice is called once.
using SyncSceneCleared = void (*)(PracticeServer& server, const std::vector<Session*>& players, int sceneId);
void whenSyncSceneCleared(SyncSceneCleared listener);

/// A fighter whom the server plays beside the players of a scene: it walks up to the nearest monster and strikes it
/// until none is left.
struct PracticeFighter {
  int roleId = 0;
  std::string name;
  int level = 1;
  int templateId = 1;
  int hp = 1;
};

/// Puts the fighter into the scene `instanceId` beside its players, before they ask what the scene holds. Returns its
/// sync id, or 0 when the scene is gone. Under the server's lock.
int addPracticeFighter(PracticeServer& server, int instanceId, const PracticeFighter& fighter);

/// Called under the server's lock when monsters of a synchronised scene fall, before its players are told, with the
/// players there, the scene's id, and how many of its monsters have fallen so far and how many are left.
using SyncMonstersFelled = void (*)(PracticeServer& server, const std::vector<Session*>& players, int sceneId,
                                    int felled, int left);
void whenSyncMonstersFelled(SyncMonstersFelled listener);

/// Called under the server's lock for each monster of a synchronised scene that falls, after the listeners above,
/// with the players there, the scene's id, the monster's id and the character that woke it (0 for one of the scene's
/// own).
using SyncMonsterFelled = void (*)(PracticeServer& server, const std::vector<Session*>& players, int sceneId,
                                   int monsterId, int wokenBy);
void whenSyncMonsterFelled(SyncMonsterFelled listener);

/// Wakes `count` monsters of `monsterId` in the player's synchronised scene, in a row from `distance` before the
/// player on the side he faces (his other side where the floor under him ends before that), on that floor, and tells
/// its players unless `tell` is false (for a scene whose players have not asked what it holds yet). Returns how many
/// woke: none outside a scene or for a monster without a row. Under the server's lock.
int wakeSyncMonsters(Session& player, int monsterId, int count, float distance, bool tell = true);

/// Brings one more monster of `monsterId` into the player's synchronised scene, where the server places that monster
/// as a scene starts, and tells its players; it hunts as the scene's own do. Returns its sync id: 0 outside a scene,
/// or for a monster without a row or that the server places nowhere. Under the server's lock.
int placeSyncMonster(Session& player, int monsterId);

/// The monsters of `monsterId` (of every kind for 0) that stand in the player's synchronised scene; none outside one.
/// Under the server's lock.
int syncMonsterCount(Session& player, int monsterId = 0);

/// The monsters of `monsterId` (of every kind for 0) that the server places in a synchronised scene with monsters as
/// it starts. Any thread.
int syncSpawnCount(int monsterId = 0);

/// Puts the fighter into the scene `instanceId` as the players' opponent, `distance` ahead of their seats, facing
/// them: once the fight has begun it runs at the nearest player and strikes, more slowly than a player does, and it
/// is struck as a monster is. Returns its sync id, or 0 when the scene is gone. Under the server's lock.
int addPracticeOpponent(PracticeServer& server, int instanceId, const PracticeFighter& fighter, float distance);

/// Called under the server's lock when an opponent of a synchronised scene falls, after its players were told of the
/// blow, with the players there, the scene's id and who fell.
using SyncOpponentFelled = void (*)(PracticeServer& server, const std::vector<Session*>& players, int sceneId,
                                    const PracticeFighter& opponent);
void whenSyncOpponentFelled(SyncOpponentFelled listener);

/// Called under the server's lock when an opponent or a monster has felled a player of a synchronised scene, after the
/// scene was told of the blow, with the scene's id and the player who fell.
using SyncPlayerFelled = void (*)(PracticeServer& server, Session& player, int sceneId);
void whenSyncPlayerFelled(SyncPlayerFelled listener);

/// Whether the player stands in a synchronised scene. Under the server's lock.
bool isInSyncScene(Session& session);

/// The instance of the synchronised scene that the player stands in, as `startSyncScene` gave it; 0 outside one.
/// Under the server's lock.
int syncInstanceOf(Session& session);

/// Takes the player out of its synchronised scene, as its own request to leave would: the others are told, the player
/// is answered and goes back to town. Nothing outside a scene. Under the server's lock.
void sendOutOfSyncScene(Session& session);

/// The monsters of the scene go for the nearest player once the fight has begun (without a count-down, as the first
/// player asks what the scene holds), at their rows' pace, and strike him
/// with their rows' attack, where they otherwise stand where they were placed. Under the server's lock.
void letSyncMonstersHunt(PracticeServer& server, int instanceId);

/// When the player's fight began (the first count-down's end), by the monotonic clock in milliseconds; 0 before that
/// and outside a scene. Under the server's lock.
std::int64_t syncSceneBegunAt(Session& session);

/// The player's sync id in its synchronised scene; 0 outside one. Under the server's lock.
int syncIdOf(Session& session);

/// What the server holds of one fighter: -1 for a sync id that is not in a scene. Under the server's lock.
int syncFighterHp(PracticeServer& server, int syncId);

}  // namespace practice
