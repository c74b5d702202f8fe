#pragma once

#include <string_view>

// How Sweep.Screens opens a screen that shows little when opened bare: as a player would meet it, with its data. A
// feature puts its own into a file of tests/sweep/openers/, so that the sweep itself needs no edit:
//
//     ZORQ_SWEEP_OPENER(BattleSuccessUI) { showPass(kWoods, 75, 12, 3, true, true); }

namespace sweep {

using Opener = void (*)();

/// For the macro. A second opener for one screen fails the sweep of that screen.
bool addOpener(const char* screen, Opener open);
/// Null for a screen that has none.
Opener openerOf(std::string_view screen);
/// True when two openers were added for this screen.
bool hasTwoOpeners(std::string_view screen);

}  // namespace sweep

#define ZORQ_SWEEP_OPENER(Screen)                                                                              \
  static void zorqSweepOpen##Screen();                                                                         \
  [[maybe_unused]] static const bool kSweepOpener##Screen = sweep::addOpener(#Screen, &zorqSweepOpen##Screen); \
  static void zorqSweepOpen##Screen()
