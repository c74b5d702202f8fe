#pragma once

// What the game tells the inspection of another player when the server describes the player or the pet asked for.

struct ack_get_role_data;
struct ack_get_pet_data;

/// The server described the player that the inspection asked for; the waiting dialog is closed.
/// - CheckPlayerMgr::ackPersonAttribute: refills its viewed equipment and keeps the answer.
struct ViewedRoleArrived {
  const ack_get_role_data* answer = nullptr;
};

/// The server described the pet that the inspection asked for; the waiting dialog is closed.
/// - CheckPlayerMgr::ackPetAttribute: keeps the pet, its owner's id and the owner's value.
struct ViewedPetArrived {
  const ack_get_pet_data* answer = nullptr;
};
