#pragma once

// What the server's notices of the character's standing tell the features that keep counts of their own.

struct ack_freshprop_byday;
struct ack_get_dungeon_state;
struct notify_dungeon_state;

/// A new day began on the server: the day's counts start again. The character's own counts are set already.
/// - DungeonMgr::initDungeonStates: rebuilds them from day.dungeonStates.
/// - FunnyActStateMgr::moneyTreeFree: moneyTreeFree(day.moneyTreeTimes), lotteryFree(day.lotteryTimes, 0).
/// - TortureCopyMgr::reqTortureCopyInfo: asks again.
/// - DragonTrialMgr::refreshProgressAward: then reqDragonTrialData and reqDragonProgressAwardState.
/// - KingsWarsMgr::resetKingsWarsData: resets the day's counters.
/// - ArenaUI: the open ladder asks again for the day's award.
struct DayRefreshed {
  const ack_freshprop_byday* day = nullptr;
};

/// The server sent the states of the dungeons, all of them or some.
/// - DungeonMgr::initDungeonStates: rebuilds them from `all`; the open dungeons screen redraws each while type 4 is
///   shown.
/// - DungeonMgr::setDungeonStateByIndex: replaces each one of `some`, and the open dungeons screen redraws it.
struct DungeonStatesArrived {
  const ack_get_dungeon_state* all = nullptr;
  const notify_dungeon_state* some = nullptr;
};

/// The character's VIP standing changed: its experience, level or the awards of its level.
/// - VipUI::showVipExp, VipUI::showAllVipShow, VipUI::setAwardImagesState: refresh the open screen.
/// - MainUI::showChargeBigGifEffect: lit if checkHasVipLvlAward().
struct VipStandingChanged {};

/// The arena's entries of today changed.
/// - ArenaUI::setArenaNum: shows `times` on the open screen.
struct ArenaEntriesChanged {
  int times = 0;
};
