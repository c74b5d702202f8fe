#pragma once

// What the inspection of another player asks, as it closes, of the screens from which it was opened, which stand
// above it. Each asker sets false first, and a feature whose screen is open sets true.

/// The inspection left the stage: whether a screen under it keeps the town HUD parked, as it was while the
/// inspection stood over it.
/// - Arena: SynPvpUI. CrossServiceWar: CrossServiceWarUI. DragonTrial: DragonTrialUI. Rank: RankUI.
struct HudParkedUnderInspectionAsked {
  bool* parked = nullptr;
};

/// The player closed the inspection by its button: whether a screen under it keeps the town HUD out of the window.
/// - TeamCopy: SyncTeamCopyUI and ZodiacCopyUI, through their base RoomLobby.
struct HudHiddenUnderInspectionAsked {
  bool* hidden = nullptr;
};
