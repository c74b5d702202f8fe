#pragma once

// What the rest of the game may name of the guild; the other headers of this folder are the guild's own. Its managers
// (GuildRoomMgr::mCurrent for the hall, GuildPlayerMgr::mCurrent for the character's standing, and the others) are
// asked by the guild's activities, the team-up and the schedule whether the character has a guild and what it holds.

#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildPeopleMgrs.h"

/// Opens the guild's hall.
void showGuildUI();

/// Opens the directory of guilds; `flag` marks it as a search's result.
void showGuildList(bool flag);

/// Opens the guild's skills.
void showGuildSkill();

/// Opens the guild's members.
void showGuildMember();

/// The applicants' panel over the members' screen, unless it is there already.
void showGuildApply();

/// The applicants' panel on its own, as the town's tip opens it, unless it is open already.
void showGuildApplyInMainUI();

/// The panel that founds a guild, over the directory, unless it is there already.
void showGuildCreate();

/// The news panel over the hall, unless it is there already.
void showGuildNews();

/// The donation panel over the screen that `state` names (GuildPlayerMgr::kHall, kSkills or kShop), unless it is
/// there already.
void showPresentByStata(int state);
