#pragma once

// The town HUD's icons of the alliances: a request that waits for the player's answer, and a red gift to open.

namespace alliancehud {

void showAllianceTipIcon(bool shown);
void showAllianceRedGiftIcon(bool shown);

}  // namespace alliancehud
