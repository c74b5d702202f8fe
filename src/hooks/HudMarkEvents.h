#pragma once

// What core and the town HUD tell the HUD's marks and guidances, whose feature lives above them.

/// What the main character has now may light or put out the red dots that stand for several features at once: the
/// expand button's and the pets'. Told after a level, a constellation value or an enchanting dust changed.
/// - HudMarks: asks their features again (RedDots::refresh).
struct RoleMarksDue {};

/// The town HUD announced a level as the character reached it. A level reached while there was no HUD is not told:
/// the next HUD replays the guidances whose flags are still set.
/// - HudMarks: raises the forced guidances that the level opened (MainUI::openGuild and its neighbours).
struct LevelGuidanceDue {
  int level = 0;
};

/// The town HUD's red packet, the election's vote awards, is due again: the HUD was built, or the character reached a
/// level.
/// - ElectionMgr: MainUI::setRedPacketImageState, with the awards that wait.
struct RedPacketDue {};
