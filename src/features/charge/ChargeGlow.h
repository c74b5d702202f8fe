#pragma once

// The town HUD's icons and glows of charging.

namespace charge {

/// Whether a VIP level's gift waits to be taken.
bool hasVipGift();

/// Whether a VIP level's gift or a day of the month card waits to be taken.
bool hasChargeAward();

/// Lights or puts out the glow of the HUD's charge award icon by hasChargeAward(), if there is a HUD.
void refreshChargeGlow();

/// Shows the HUD's rebate, VIP gift and month card icons, and the charge activities' as below.
void showChargeIcons();

/// Rebuilds the open charge activities and shows the HUD's icon of them while any is open, if there is a HUD.
void showChargeActivityIcon();

}  // namespace charge
