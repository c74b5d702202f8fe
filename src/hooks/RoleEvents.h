#pragma once

#include <vector>

// What core tells the screens that show the character, its bag and equipment, and the players around it, when the
// server's word has been taken in. Each screen reads the new state from the character; the events carry only what is
// not kept there.

/// The character's record came again, or enough of it changed that a screen shows all of it anew.
struct RoleRefreshed {};

/// The character's experience changed.
struct ExperienceChanged {};

/// The character's gold changed.
struct GoldChanged {};

/// The character's paid currency changed.
/// - chargeActivityMgr::reqInitRedSprAwardData: asks for its red dots again.
struct PaidCurrencyChanged {};

/// The character's battle points changed.
/// - GuildSkill::showBatPoint: refreshes the open screen.
struct BattlePointsChanged {};

/// The currencies of weapon enchanting changed.
struct EnchantCurrenciesChanged {};

/// The server set the level of a skill (0: of every skill); `studied` when the player's own study did it.
struct SkillLevelChanged {
  int skillId = 0;
  bool studied = false;
};

/// The server refused a study; `skillId` is the level that it keeps. The open skill screen, which knows what the next
/// level asks for, says what is short and sets `*explained`; without it the game says why as well as it can.
/// - SkillLearningUI::sayWhyNotRaised: says that the level, gold or battle points are short.
struct SkillStudyRefused {
  int skillId = 0;
  bool* explained = nullptr;
};

/// The bag came whole.
struct BagLoaded {};

/// Grids of the bag changed; an item 0 empties its grid.
/// - AutoTestUI::dealWithComposeAckMsg: tells the automation tool, when it is open and isAutoTest().
struct BagChanged {
  struct Grid {
    int index = 0;
    int itemId = 0;
    int count = 0;
  };
  std::vector<Grid> grids;
};

/// The worn equipment came whole.
struct EquipmentLoaded {};

/// A piece was put on or taken off; `position` is its slot + 1, as the screens count their places.
/// - AutoTestUI::dealWithAckMsg: tells the automation tool, when it is open and isAutoTest().
struct EquipSlotChanged {
  int position = 0;
};

/// Items were composed into another.
struct ItemComposed {};

/// The server fused two pieces, or refused to.
struct FusionDone {};

/// The server refused a baptism.
struct BaptizeRefused {};

/// Another player came into the town, left it, or all of them went with the scene.
struct TownRoleEntered {
  int roleId = 0;
};
struct TownRoleLeft {
  int roleId = 0;
};
struct TownRolesCleared {};

/// A player that the search found.
struct SearchResultAdded {
  int roleId = 0;
};

/// A player's state changed (online, in a fight, …): one around the character in town, or a friend.
struct TownRoleStateChanged {
  int roleId = 0;
};
struct FriendStateChanged {
  int roleId = 0;
};
