#pragma once

// What the shared dialogs tell the features whose choices they offer, when the player confirms one.

/// The player agreed to buy more attempts at the dragon trial.
/// - DragonTrialMgr::reqBuyDragonTrialTimes: buys them.
struct DragonTrialTimesConfirmed {};

/// The player chose whether to take the zodiac copy's pending award.
/// - ZodiacCopyMgr::reqZoidacCopyGetAward, SyncTeamCopyMgr::syncTeamCopyGiveUP: the pending award is cleared and
///   asked for with `take`, and the copy is given up when the scene is a ZodiacCopy.
struct ZodiacAwardChosen {
  bool take = false;
};

/// The player agreed to reset the zodiac copy's progress.
/// - ZodiacCopyMgr::reqResetzodiaccopyProcess: with the copy that it holds for the reset.
struct ZodiacResetConfirmed {};
