#pragma once

// Where the quests' guidance leads the player to a feature above the quests: that feature opens its screen.

/// A quest leads the player to inspire in the cross-server war. CrossServiceWarMgr's feature opens the war's screen.
struct QuestInspireGuided {};
