#pragma once

// What the guild's handlers tell the folder's open screens, which listen while they are open. Main thread.

// The hall

/// The members changed: the hall shows again whether the character may leave.
struct GuildQuitMenuDue {};

/// The dissolution was asked for or called off (`cancelled`): the hall shows its state, and drops the count down.
struct GuildDissolutionChanged {
  bool cancelled = false;
};

// The skills

/// The guild's records came: the skill screen evaluates every skill again.
struct GuildSkillsDue {};

/// The character's contribution changed: the skill screen shows it, and the battle points too when `battlePoints`.
struct GuildContributionChanged {
  bool battlePoints = false;
};

// The members

/// The character's rank in the guild changed.
struct GuildMemberRankChanged {};

/// The character's position changed: the member screen shows what it may do.
struct GuildPermissionsChanged {};
