#pragma once

#include <vector>

namespace practice {

class PracticeServer;
class Session;

/// Takes these players out of their towns into a new synchronised scene of `sceneId`, on one side, with the monsters
/// that the server places there, and tells each client. Returns the scene's instance id, or 0 for a scene without a
/// row. Under the server's lock.
int startSyncScene(PracticeServer& server, const std::vector<Session*>& players, int sceneId);

/// Called under the server's lock when the last monster of a synchronised scene falls, before its players are told,
/// with the players there and the scene's id. A function given twice is called once.
using SyncSceneCleared = void (*)(PracticeServer& server, const std::vector<Session*>& players, int sceneId);
void whenSyncSceneCleared(SyncSceneCleared listener);

/// What the server holds of one fighter: -1 for a sync id that is not in a scene. Under the server's lock.
int syncFighterHp(PracticeServer& server, int syncId);

}  // namespace practice
