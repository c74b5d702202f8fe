#pragma once

#include <optional>

#include "engine/base/Geometry.h"

// What the charge managers tell their own screens while they are on the stage, and what they ask of them.

/// The month cards' state came (monthCardMgr holds it): the charge award hub shows its glow anew.
struct MonthCardsChanged {};

/// What the player recharged this month changed (monthCardMgr holds it).
struct MonthCardRechargeChanged {};

/// A day's award of the month card was collected.
struct MonthCardAwardCollected {};

/// The rebate wheel turns from the ratio `from` to `to`.
struct ChargeRebateSpun {
  float from = 0;
  float to = 0;
};

/// The rebate wheel's turns left.
struct ChargeRebateTurnsLeft {
  int turns = 0;
};

/// The charge activity that the player chose is of award type `kind`.
struct ChargeActivityKindChosen {
  int kind = 0;
};

/// The chosen charge activity's tiers or group buys came anew (chargeActivityMgr holds them).
struct ChargeActivityContentChanged {};

/// The tier of `claimKey` of the chosen activity was claimed.
struct ChargeActivityTierClaimed {
  int claimKey = 0;
};

/// A group buy was made; the list shows the page of it, from 1.
struct ChargeActivityGroupBought {
  int page = 0;
};

/// The answer to a claim of a VIP level's gift came: the VIP gift screen's claim button is `enabled` again when it
/// was refused.
struct VipLevelAwardAnswered {
  bool enabled = false;
};

/// Where the open VIP screen answers a claim: the middle of the shown page's Claim, in the window; none while the
/// screen is closed.
std::optional<engine::Point> vipClaimShown();

/// The key of the activity that the open charge activities' screen shows; none while it is closed.
std::optional<int> chargeActivityShown();

/// Closes the first charge's award screen, if it is open, and asks for the daily schedule anew.
void closeFirstChargeAwardUI();
