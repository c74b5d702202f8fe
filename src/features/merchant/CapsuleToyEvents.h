#pragma once

// What the capsule toys' manager tells their screen, which listens while it is open. Main thread.

/// The machines came for the screen that asked: it builds them, with the present machine's progress if there is one.
struct CapsuleMachinesCame {
  bool hasPresent = false;
  int presentProgress = 0;
};

/// A draw was refused: the buttons take presses again.
struct CapsuleButtonsEnabled {};

/// A free egg of machine `kind` gave `count` of `itemId`; `usedUp` when none is left free, `timed` when the next one
/// comes in time.
struct CapsuleFreeTaken {
  int kind = 0;
  bool usedUp = false;
  int itemId = 0;
  int count = 0;
  bool timed = false;
};

/// A draw gave `count` of `itemId`.
struct CapsuleEggCame {
  int itemId = 0;
  int count = 0;
};

/// The progress of machine `kind` towards its present.
struct CapsulePresentProgress {
  int kind = 0;
  int count = 0;
};

/// Machine `kind` offers its present, or a buy again.
struct CapsulePresentOffered {
  int kind = 0;
  bool present = false;
};
