#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"

struct SceneCfgDef;

namespace practice {

struct Character;
class Session;

/// Takes the character out of its town into the copy, for its energy; the copy's end (req_finishcopy) then judges the
/// run and pays it.
void startCopyRun(Session& session, const SceneCfgDef& copy);

/// Keeps that the character passed the copy, which from then on may be swept, at every later login too.
void rememberPassed(Character& character, const SceneCfgDef& copy);

/// The drops of one won run: one of each of the copy's "fall_item" but its chance drops, which fall by their share,
/// and one more for a run of five stars. Empty for a copy that drops nothing.
std::vector<ItemGroup> dropsOf(const SceneCfgDef& copy, int stars);

/// The reward command of those drops.
std::string lootOf(const SceneCfgDef& copy, int stars);

/// All that one won run drops, as one reward command: those drops and the chance drops of this run.
std::string runDropsOf(Character& character, const SceneCfgDef& copy, int stars);

/// Gives a run's drops, a reward command; where the bag has no room for them they go by mail, and the client is told
/// so. Nothing for an empty command.
void giveDrops(Session& session, const std::string& drops);

}  // namespace practice
