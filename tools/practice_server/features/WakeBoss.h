#pragma once

namespace practice {

class Session;

/// A practice hero of another server wakes this player's boss, which the player hears of as of any wake. False, and
/// nothing sent, while the boss is awake or fought, or below the boss's level.
bool wakeBossByAnother(Session& session);

}  // namespace practice
