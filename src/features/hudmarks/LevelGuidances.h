#pragma once

class MainUI;

/// The forced guidances that reaching a level opens, by the guidance rows of that level, and those that a new town
/// HUD replays while their flags are set. Main thread only.
namespace levelguidances {

/// Sets the flags of the guidances that the rows of `level` open, whether a HUD is up or not. A level reached with no
/// town HUD, as in a copy, is kept for the next HUD, which shows its guidances as the level's own.
void raiseFlags(int level);
/// Shows on the HUD the guidances that the rows of `level` open. While a screen that the player opened stands over the
/// town (the HUD parked, as a sweep's result whose experience raised the level leaves it), they wait for the town to
/// show again: a guidance closes every screen, and the player would lose what that screen shows.
void show(MainUI& hud, int level);
/// The arrows of the functions that `level` opened, as `show` shows the guidances: at once, or once the town shows.
void showFunctionOpen(MainUI& hud, int level);
/// Shows on a new HUD each guidance whose flag is still set, and every guidance of a level reached since the last HUD.
/// What waited for an earlier HUD is forgotten: its flags bring the guidances back here.
void replay(MainUI& hud);

}  // namespace levelguidances
