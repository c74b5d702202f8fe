#pragma once

// What the rest of the game may name of the award centre and the energy gifts; the other headers of this folder are
// their own. The managers answer the server and tell their screens and the town HUD themselves.

/// Opens the award centre on a tab (LoginAwardUI's tabs, from 0: login, role, code, level, invite, phone) with the
/// login days as the server last told them; nothing happens while it is open already.
void showLoginAwardUI(int day, bool firstFlag, bool secondFlag, int tab);

/// Opens the daily gifts of energy.
void showQueenBlessingUI();
