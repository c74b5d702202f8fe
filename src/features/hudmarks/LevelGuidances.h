#pragma once

class MainUI;

/// The forced guidances that reaching a level opens, by the guidance rows of that level, and those that a new town
/// HUD replays while their flags are set. Main thread only.
namespace levelguidances {

/// Sets the flags of the guidances that the rows of `level` open, whether a HUD is up or not.
void raiseFlags(int level);
/// Shows on the HUD the guidances that the rows of `level` open.
void show(MainUI& hud, int level);
/// Shows on a new HUD each guidance whose flag is still set.
void replay(MainUI& hud);

}  // namespace levelguidances
