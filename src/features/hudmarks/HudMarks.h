#pragma once

// What the rest of the game may name of the town HUD's marks, forced guidances and notices: nothing yet. The folder
// hears the game and the HUD by events (hooks/HudMarkEvents.h, hooks/HudEvents.h, hooks/GameEvents.h) and answers the
// HUD's buttons that its declaration names, so its other headers are its own.
