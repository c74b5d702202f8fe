#pragma once

#include "config/pet/IllustrationsCfg.h"
#include "features/petgear/PetTotemMgr.h"

// What the pet album's and the totems' managers tell their screens while they are on the stage.

/// The award of a quality of the album's pet `id` became claimable, or was claimed.
struct PetAlbumAwardChanged {
  int id = 0;
  IllustrationsQuality quality = IllustrationsQuality::Green;
};

/// The award of the album's pet `id` for the whole set became claimable, or was claimed.
struct PetAlbumSetAwardChanged {
  int id = 0;
};

/// The album's record of pet `id` changed, or is new.
struct PetAlbumPetChanged {
  int id = 0;
};

/// A pet came into the album with an award to claim.
struct PetAlbumAwardWaits {};

/// The totems of the group came (PetTotemMgr holds them).
struct PetTotemsArrived {};

/// The server answered an offering, taken or refused.
struct PetTotemOfferingAnswered {};

/// The totem `totemId` now stands at `data`.
struct PetTotemChanged {
  int totemId = 0;
  TotemData data;
};
