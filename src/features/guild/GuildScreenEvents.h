#pragma once

// What the guild's handlers tell the folder's open screens, which listen while they are open. Main thread.

#include <string>

class UILayer;

/// The guild's shop while it is open, as GuildShopAsked finds it; else null.
UILayer* openGuildShop();

// The hall

/// The members changed: the hall shows again whether the character may leave.
struct GuildQuitMenuDue {};

/// The dissolution was asked for or called off (`cancelled`): the hall shows its state, and drops the count down.
struct GuildDissolutionChanged {
  bool cancelled = false;
};

/// The character was blessed: the hall shows the blessings again.
struct GuildBlessingsChanged {};

/// The guild was inspired: the hall shows the inspirations again.
struct GuildInspirationsChanged {};

// The skills

/// The guild's records came: the skill screen evaluates every skill again.
struct GuildSkillsDue {};

/// The character's contribution changed: the skill screen shows it, and the battle points too when `battlePoints`.
struct GuildContributionChanged {
  bool battlePoints = false;
};

/// A skill was raised: the skill screen shows it.
struct GuildSkillRaised {
  int baseSkillId = 0;
};

// The members

/// The character's rank in the guild changed.
struct GuildMemberRankChanged {};

/// The character's position changed: the member screen shows what it may do.
struct GuildPermissionsChanged {};

/// The master's office is being handed on, or no longer: the member screen's button says so.
struct GuildTransferCaption {
  std::string caption;
};

/// An impeachment's state came for the member screen: `state` 1 to 3, and for 3 the count and the impeacher.
struct GuildImpeachShown {
  int state = 0;
  int count = 0;
  std::string name;
};

/// The impeachment's tips are to be hidden, as the applicants' panel of the town's tip stands over the member screen.
struct GuildImpeachTipsHidden {};

// The applicants

/// Rows [from, to) of the applicants came for the open panel.
struct GuildApplicantsAdded {
  int from = 0;
  int to = 0;
};

/// The applicant at `index` (-1 for none held) left the open panel's list.
struct GuildApplicantRemoved {
  int index = -1;
};

/// The open panel's applicants are to be emptied.
struct GuildApplicantsCleared {};
