#pragma once

// What the rest of the game may name of the trials; the other headers of this folder are their own.

#include <functional>

/// Opens the trials screen, unless it is open already.
void showOrdinaryActivityUI();

/// The trials of the table that the features above run, by their ids there. A ticket trial of any id is joined as
/// kTrialTicket.
enum Trial : int {
  kTrialTicket = 4,
  kTrialPetElite = 8,
  kTrialPetArena = 9,
  kTrialFamousHall = 10,
  kTrialSyncTeamCopy = 11,
  kTrialPetAdventure = 35,
  kTrialTortureCopy = 40,
  kTrialZodiacCopy = 41,
  kTrialDragonTrial = 42,
  kTrialKingsWar = 45,
};

/// What the trials' go button does for one trial; it is given the id of the selected trial.
using TrialEntry = std::function<void(int selected)>;

/// Joins the trial `id` to the trials' go button: the feature that runs the trial adds its entry in its declaration.
/// The go button of a trial without an entry does nothing.
void addTrialEntry(int id, TrialEntry go);

/// Lets the trials' go button be pressed again at once, when the selected trial opened nothing (its data has not come).
void letTrialGoAgain();

/// Moves the trials out of sight, still open underneath, while a trial's screen opens above them.
void parkOrdinaryActivityUI();
