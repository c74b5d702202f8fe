#pragma once

/// Asks for everything that the managers and the HUD need of the character that has just been entered.
void sendStartUpBurst();
