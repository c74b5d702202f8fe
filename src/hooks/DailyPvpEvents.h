#pragma once

// What the game tells the daily PvP copy's manager.

/// The main character fell in the daily PvP copy, which gives the fight up; before the leave's answer.
/// - the daily PvP feature: the reason for leaving is the fall, unless the server gave one already.
struct DailyPvpHeroFell {};

/// The main character left the daily PvP copy for the town.
/// - DailyPvpMgr::leftTheCopy: the tip that the reason for leaving gives, and the reason is spent.
struct DailyPvpCopyLeft {};
