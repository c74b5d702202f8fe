#pragma once

#include "config/world/SceneType.h"

namespace engine {
class Node;
}

// What the copies' chooser asks of the kinds of copy whose managers enter, sweep or staff their copies themselves.
// The chooser knows no such manager; each kind answers its own in its feature's declaration.

/// The player asked to go into the copy chosen, with room in the bag.
/// - MakeprintMgr::readyIntoMakePrintCopy: BlueprintCopy.
/// - PetCopyMgr::readyIntoPetCopy: PetCopy.
struct ChosenCopyEntered {
  SceneType kind = SceneType::Unknown;
  int copyId = 0;
};

/// Whether the copy chosen has been passed, so that it may be swept. `passed` starts false.
/// - SweepMgr::IsCopyFinish: BlueprintCopy and PetCopy.
struct ChosenCopySweepable {
  SceneType kind = SceneType::Unknown;
  int copyId = 0;
  bool* passed = nullptr;
};

/// The chooser's sweep button, for a copy that may be swept: a normal, print or elite copy.
/// - SweepUI: the sweep dialog over the chooser, which it hides while it is open.
struct ChosenCopySwept {
  SceneType kind = SceneType::Unknown;
  int copyId = 0;
  engine::Node* chooser = nullptr;
};

/// The chooser's invite button: who goes into the copy chosen with the hero.
/// - the team-up panel: HireCopy, with the friends' list.
/// - OperatePetTableView::showOver: PetEliteCopy, the pets to choose over `chooser`.
struct ChosenCopyCompany {
  SceneType kind = SceneType::Unknown;
  int copyId = 0;
  engine::Node* chooser = nullptr;
};
