#pragma once

// What the screen stack and the town HUD tell and ask the features' screens that live over the HUD or come back to it.

/// The town HUD is closing for a fight: the screens that live over it close first.
/// - TitleTip: closes.
struct TownHudClosing {};

/// The town HUD places its tip of new equipment above the title tips on screen: the titles add to `shown` the tips
/// that they show.
/// - TitleTip: its tips.
struct TitleTipsCounted {
  int* shown = nullptr;
};

/// The player tapped the town HUD's tip of new equipment.
/// - BagUI: opens.
struct NewEquipTipTapped {};

/// A screen joins the open ones, and the friends panel hides, unless a screen that the panel opened sets `kept`: the
/// panel is to be there again after it.
/// - CheckPlayer: while it is open.
struct FriendsPanelKept {
  bool* kept = nullptr;
};
