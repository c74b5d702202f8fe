#pragma once

namespace practice {

class PracticeServer;
struct Character;

/// From now on, a hero made on this server starts at `level` (at most the highest) where a played hero of that level
/// stands: the normal copies below it won, the main line's quests and the side quests below it finished, and the
/// battle points that those give; with gold and diamonds to spend, and a bag stocked with what the screens of those
/// levels use: for trying a screen at once. Level 1 is the ordinary start.
void startNewHeroesAt(PracticeServer& server, int level);

/// Does that to a character just made, if the server was told to.
void prepareNewHero(PracticeServer& server, Character& character);

}  // namespace practice
