#pragma once

class MainUI;

/// What the buttons of the HUD's notices do. Main thread only; each does nothing outside a town.
namespace hudnotices {

/// The icon of the woken boss: the notice is read, and its panel opens.
void openWakeBossNotice();
/// The panel's challenge: it closes, and the character goes to join the fight.
void challengeWakeBoss();
void closeWakeBossNotice();

/// Draws the icons of the notices that came while there was no HUD.
void showWaitingNotices(MainUI& hud);

}  // namespace hudnotices
