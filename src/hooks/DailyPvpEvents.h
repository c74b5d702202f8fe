#pragma once

// What the game tells the daily PvP copy's manager.

/// The main character left the daily PvP copy for the town.
/// - DailyPvpMgr::leftTheCopy: the tip that the reason for leaving gives, and the reason is spent.
struct DailyPvpCopyLeft {};
