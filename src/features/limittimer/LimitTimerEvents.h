#pragma once

#include <string>

// What the time-limited copy's manager tells the run's accounts while they are on the stage, and how it closes them.

/// The server refused to let the player leave: the two award buttons may be pressed again.
struct TicketsLeaveRefused {};

/// The player leaves by the card draw, which gives `award`.
struct TicketsCardDrawBegun {
  const std::string& award;
};

/// Closes the run's accounts, if they are open.
void closeTicketsAcounts();
