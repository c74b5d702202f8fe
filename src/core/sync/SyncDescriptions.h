#pragma once

#include "protocol/records/Role.h"

// What the server says of the fighters of a synchronised scene, as it waits in the game's creation queue.

struct SyncRoleInfor {
  obj_worldrole_info role;
  obj_pos_info position;
};

struct SyncPetInfor {
  obj_worldpet_info pet;
  obj_pos_info position;
  int sceneValue = 0;  ///< the extra value of the scene's answer, which the player's own pet needs
};

struct SyncMonsterInfor {
  obj_worldnpc_info monster;
  obj_pos_info position;
};

struct SyncRetinueInfor {
  obj_worldretinue_info retinue;
  obj_pos_info position;
};

struct SyncCutePetInfor {
  obj_worldcutepet_info cutePet;
  obj_pos_info position;
};
