#pragma once

namespace practice {

class PracticeServer;
struct Character;

/// From now on, a hero made on this server starts at `level` (at most the highest), with the normal copies up to it
/// opened, the main line's quests below it finished, gold and diamonds to spend, and a bag stocked with what the
/// screens of those levels use: for trying a screen at once. Level 1 is the ordinary start.
void startNewHeroesAt(PracticeServer& server, int level);

/// Does that to a character just made, if the server was told to.
void prepareNewHero(PracticeServer& server, Character& character);

}  // namespace practice
