#pragma once

#include <optional>

// What the mounts' manager tells the mount screen while it is on the stage, and what it asks of it. The count of the
// crystals that the character lacks is told by DeficientCrystalsChanged, of the folder's public header.

/// The mount, its riding or its looks changed (MountMgr holds it).
struct MountChanged {};

/// Feeding while the button is held began: the button waits for the answer.
struct MountHeldFeedingBegun {};

/// A feed gave a bonus, drawn by the effect `resource` on the screen's `page`.
struct MountFeedBonus {
  int resource = 0;
  int page = 0;
};

/// A feed raised only the experience.
struct MountExperienceGained {};

/// A feed raised the mount; `heldFeeding` says that it came of feeding while the button was held, which may be held
/// again.
struct MountGrown {
  bool heldFeeding = false;
};

/// The mount rose a stage, drawn by the effect `resource` on the screen's `page`.
struct MountStagedUp {
  int resource = 0;
  int page = 0;
};

/// A mount's model was taken into use.
struct MountModelUsed {};

/// The holes of the chosen field came (MountMgr holds them).
struct MountFieldChanged {};

/// A crystal soul was set into a hole.
struct MountCrystalSoulSet {};

/// A hole was opened.
struct MountHoleOpened {};

/// The battle forces of the crystal souls' systems changed (MountMgr holds them).
struct MountBattleForceChanged {};

/// The footprint in use is now one (`worn`) or none.
struct MountFootprintWorn {
  bool worn = false;
};

/// The footprint in use, or the footprints, changed (MountMgr holds them).
struct MountFootprintsChanged {};

/// The crystal souls' system and field that the open mount screen has chosen.
struct MountFieldChoice {
  int systemId = 0;
  int fieldId = 0;
};

/// What the open mount screen has chosen; none while it is closed.
std::optional<MountFieldChoice> mountFieldChosen();

/// Whether the mount screen is open.
bool isMountUIOpen();
