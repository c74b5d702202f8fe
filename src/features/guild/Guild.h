#pragma once

// What the rest of the game may name of the guild; the other headers of this folder are the guild's own. Its managers
// (GuildRoomMgr::mCurrent for the hall, GuildPlayerMgr::mCurrent for the character's standing, and the others) are
// asked by the guild's activities, the team-up and the schedule whether the character has a guild and what it holds.

#include <functional>
#include <map>

#include "features/guild/GuildData.h"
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

class UILayer;

/// A screen that hosts the donation panel while it is open there (the guild's shop, beside the hall and the skills).
struct GuildPresentHost {
  UILayer* mPresentLayer = nullptr;
};

/// The ways from the guild's hall into the guild's activities, which stand above the guild and fill these in their
/// declaration; the hall calls them and names none of those activities. One left empty does nothing.
struct GuildHallWays {
  std::map<int, std::function<void()>> play;  ///< by the activity's id: enters the one chosen in the hall's list
  std::function<void()> shop;                 ///< opens the guild's shop
  std::function<void()> manors;               ///< asks for the treasure fight's manors
};
GuildHallWays& guildHallWays();

// What the guild tells the folders above it.

/// The server took the character's feeding of the guild boss. The boss's hall, when open, redraws the boss and its
/// feeding and sets `*shown`.
struct GuildBossFed {
  bool* shown = nullptr;
};

/// The guild boss's experience, told while any guild screen may show it.
struct GuildBossExpArrived {
  int exp = 0;
};

/// A donation went through from the panel over the screen that `host` names (GuildPlayerMgr::kHall, kSkills or
/// kShop); the shop redraws its figures.
struct GuildDonated {
  int host = 0;
};

/// Asks for the guild's shop while it is open: it hosts the donation panel as the hall and the skills do, and the
/// shop's news reach it only then. Its feature sets `*shop`; closed, it stays null.
/// - GuildShop (the guild shop's declaration).
struct GuildShopAsked {
  UILayer** shop = nullptr;
};

/// The character blessed a member; the team-up's list of members to bless redraws.
struct GuildMemberBlessed {};

/// The character's guild is being dismissed, or (`left`) the character left it: the boss scene is left, and on
/// leaving the guild boss's hall closes.
struct GuildLeft {
  bool left = false;
};
