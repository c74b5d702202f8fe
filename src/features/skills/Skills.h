#pragma once

// What the rest of the game may name of the skill screen; the other headers of this folder are its own.

#include <vector>

/// Opens the skill screen: the role's skills to learn and raise, and its equip slots.
void showSkillLearningUI();

/// The skill screen sends the player to the guild's skills, having stepped aside.
/// - GuildSkill: opens (showGuildSkill).
struct GuildSkillsAsked {};

/// The active skills in the screen's order, then the last anger skill once the role may have it.
std::vector<int> activeSkillList();

/// The passive skills in the screen's order.
std::vector<int> passiveSkillList();
