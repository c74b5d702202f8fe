#pragma once

/// The error codes of the answers that mean the same whatever was asked: the client shows one text for each wherever
/// it comes (core/Tips.cpp), or opens the energy dialog for NoEnergy. An answer's other codes are its request's own,
/// and are named where that request is handled. They convert to the plain numbers of an answer's `errorCode`.
struct ErrorCode {
  enum Code : int {
    None = 0,
    Refused = 1,  ///< for a reason that the request's own texts tell, or none
    TooLittleGold = 15,
    NoEnergy = 16,
    BagFull = 17,
    LevelTooLow = 91,
    PreviousCopyOpen = 92,  ///< the copy before it is not passed yet
    NotOpen = 95,
    NoEntriesLeft = 101,  ///< for today
    NoResetsLeft = 102,   ///< for today
    TooFewDiamonds = 105,
    PlayerBusy = 112,   ///< the player asked cannot join now
    MissingItem = 130,  ///< the pass or other item that the request costs
    MailGone = 140,
    NothingToCollect = 141,
    NoPetChosen = 193,
    OpponentBusy = 194,
    RankingChanged = 195,
    Expired = 527,
    OutfitNotOwned = 610,
    OutfitExpired = 611,
    OutfitNotForYou = 612,
    RewardUnavailable = 669,
    RewardClaimed = 670,
    ConditionsUnmet = 676,
    NotNow = 677,
  };
};

/// The refusals for money of the answers that sell energy, more entries or resets. Each of those answers shows texts
/// of its own for its codes, and numbers its others itself; elsewhere 15 is `ErrorCode::TooLittleGold` and too few
/// diamonds is `ErrorCode::TooFewDiamonds`.
struct PurchaseError {
  enum Code : int {
    TooLittleGold = 14,
    TooFewDiamonds = 15,
  };
};
