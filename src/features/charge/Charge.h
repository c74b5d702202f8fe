#pragma once

// What the rest of the game may name of recharging: its screens. The managers answer the server and tell their
// screens and the town HUD themselves; the other headers of this folder are the feature's own.

/// Opens the recharge activities, a tab for each open one.
void showChargeActivity();

/// Opens the charge award hub: the VIP level gifts and the month card.
void showmChargeAwardUI();

/// Opens the charge rebate's wheel, with the turn that the manager holds.
void showChargeRebateUI();

/// Opens the top-up screen with the charge products of the client's channel.
void showChargeUI();

/// Opens the welcome gift of the first recharge.
void showFirstChargeAwardUI();

/// Opens the VIP gift screen, a page for each VIP level.
void showFirstChargeUI();

/// Opens the month card on the page of `choice`; nothing happens while it is open already.
void showMonthCardUI(int choice);

/// Opens the VIP screen, with its privileges and gifts by level.
void showVipUI();

/// A recharge went through: the top-up screen, if open, shows the new money, and the recharge activities' red envelope
/// awards are asked for again.
void tellRechargeSucceeded();
