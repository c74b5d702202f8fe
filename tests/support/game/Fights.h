#pragma once

#include <functional>

namespace test {

class Journey;

/// One move of a player at the keys in a copy: read on through a story dialog, walk up to the nearest enemy, or strike.
void playOneMove(Journey& journey);

/// Plays until `done` holds, and fails the test when the fight stands still.
void fightUntil(Journey& journey, const std::function<bool()>& done);

/// Walks to the right and strikes at the keys for a while, as a player would who goes on after the fight's end.
void goOnAtTheKeys(Journey& journey);

/// Once the fight is under way, walks the hero to the right (`toRight`) or left end of the area it stands in, lets the
/// view glide after it, and tells whether the hero's body then stands whole in the window.
bool walkToAreaEnd(Journey& journey, bool toRight);

/// Waits for the count-up of a won copy to end, saves the victory screen as `picture` unless that is null, and leaves
/// for the town.
void takeTheAwardHome(Journey& journey, const char* picture = "copies/victory.png");

}  // namespace test
