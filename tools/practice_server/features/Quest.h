#pragma once

namespace practice {

struct Character;

/// Counts a won run of a copy towards the character's quests, as its client does, so that the next login finds the
/// same progress.
void recordQuestRun(Character& character, int sceneId, int stars, int maxCombo);

/// Counts a sweep of a copy as its client does: a run to finish, with no stars or combo to rate.
void recordQuestSweep(Character& character, int sceneId);

/// Counts an entry into a dungeon as its client does: for the quests that wait for any dungeon.
void recordQuestDungeonEntry(Character& character);

/// Counts the guided first bout of the arena, begun, as its client does.
void recordQuestArenaBout(Character& character);

}  // namespace practice
