#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"

namespace practice {

struct Character;
class Session;

/// Counts a won run of a copy towards the character's quests, as its client does, so that the next login finds the
/// same progress.
void recordQuestRun(Character& character, int sceneId, int stars, int maxCombo);

/// Counts a sweep of a copy as its client does: a run to finish, with no stars or combo to rate.
void recordQuestSweep(Character& character, int sceneId);

/// The Elder hands out the daily quests, one at a time: when the character has none under way, has taken fewer than
/// the day's ten and is of the level of one, it is added to the quest book and the client told. Called when the
/// quest list is asked, at a return to town, when one is handed in or given up, at a reset of the day's quests, at a
/// level up and at a new day.
void offerDailyQuest(Session& session);

/// Counts an entry into a dungeon as its client does: for the quests that wait for any dungeon.
void recordQuestDungeonEntry(Character& character);

/// Counts an entry into a copy of the hired allies as its client does: for the quests that wait for it or for any.
void recordQuestFriendCopyEntry(Character& character, int sceneId);

/// Finishes, for a hero made at `level`, the main line's quests below that level, as a player who reached it has: the
/// main line goes on at the first quest of the hero's level, and the side quests that the finished ones lead to are on
/// offer. Quests that the character has finished stay so.
void finishTheMainLineBelow(Character& character, int level);

/// Finishes, for a hero made at `level`, the side quests below that level whose first quest is finished, as a player
/// who reached it has done them: a chain goes on at its first quest of the hero's level. Run after the main line's.
void finishTheSideQuestsBelow(Character& character, int level);

/// The rewards of the quests that the character has finished, in the order he finished them, each a reward text.
std::vector<std::string> rewardsOfFinishedQuests(const Character& character);

/// The tickets among the rewards of the quests that the character has finished, in the order he finished them: the
/// passes and nets that a hero made at a level would have been handed on his way.
std::vector<ItemGroup> ticketsOfFinishedQuests(const Character& character);

/// Counts the guided first bout of the arena, begun, as its client does.
void recordQuestArenaBout(Character& character);

/// Counts a won wave of the hall of fame as its client does: for the quests that wait for that wave or for any.
void recordQuestHallWave(Character& character, int wave);

}  // namespace practice
