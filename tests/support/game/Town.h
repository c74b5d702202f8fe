#pragma once

#include <string>
#include <vector>

class NPC;
class Role;

namespace practice {
struct Character;
}

namespace test {

class Journey;

/// The NPC of that template in the hero's town; null when it is not there.
NPC* npcOf(int templateId);

/// The player of that name in the hero's town, come and standing still wherever he is put: the town's people stroll
/// about now and then, at a time that depends on how many frames the waits before took.
Role& standingStill(Journey& journey, const std::string& name);

/// Taps the NPC, walking the hero into its sight first if need be, and waits until the hero has walked up to it and
/// it speaks.
void talkTo(Journey& journey, int templateId);

/// Waits for the NPC's dialog and picks each row of it in turn.
void pickRows(Journey& journey, const std::vector<const char*>& rows);

/// Takes the first quest that the quest log offers, from its giver, whose dialog `rows` then follow.
void takeTheQuest(Journey& journey, const std::vector<const char*>& rows);

/// Takes the quest called `name` of those that the quest log offers, from its giver, whose dialog `rows` then follow.
void takeTheQuest(Journey& journey, const std::string& name, const std::vector<const char*>& rows);

/// Hands in the main line as far as a hero of `level` (17 or more) may go, with every side quest of the town before
/// `next` and the pet adventure's quest.
void pastTheQuestsBefore(practice::Character& character, int level, int next);

/// Walks where the quest's path leads, to the NPC who takes the quest back, whose dialog `rows` then follow.
void handIn(Journey& journey, const std::vector<const char*>& rows);

/// Opens the daily schedule from the town's HUD, with its answers arrived, and pages on to the card called `title`.
void openScheduleAtCard(Journey& journey, const std::string& title);

}  // namespace test
