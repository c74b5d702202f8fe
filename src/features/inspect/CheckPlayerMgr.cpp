/*
 * Asks the server about a role or a pet and turns each answer into state the inspection screen
 * reads. A request sends its packet, then records the kind of answer awaited and raises the
 * waiting dialog. An answer fills the members first, then publishes its event for a screen already
 * on the stage, and last calls showCheckPlayerUI for the case where none is open.
 */
#include "features/inspect/CheckPlayerMgr.h"

#include "common/ItemGroup.h"
#include "core/CoreSide.h"
#include "features/inspect/Inspect.h"
#include "features/inspect/InspectEvents.h"
#include "hooks/Events.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kOfPlayer = 23;  // which answer the game waits for
constexpr int kOfPet = 24;

void waitFor(int kind) {
  coreSide().setMsgType(kind);
  uiMgr().showWritingNetWorkDialog();
}

}  // namespace

CheckPlayerMgr::CheckPlayerMgr() : mEquip(PlayerEquip::Create(PlayerEquip::kSlotCount)) {}

CheckPlayerMgr& CheckPlayerMgr::current() { return *mCurrent; }

void CheckPlayerMgr::reqPersonAttribute(int roleId, bool flag, int value) {
  req_get_role_data request;
  request.roleId = roleId;
  request.flag = flag ? 1 : 0;
  request.serverId = value;
  Tcp::send(request);
  waitFor(kOfPlayer);
}

void CheckPlayerMgr::reqPetAttribute(int petId) { reqCsPetAttribute(petId, 0); }

void CheckPlayerMgr::reqCsPetAttribute(int petId, int value) {
  req_get_pet_data request;
  request.petId = petId;
  request.serverId = value;
  Tcp::send(request);
  waitFor(kOfPet);
}

void CheckPlayerMgr::ackPersonAttribute(const ack_get_role_data& answer) {
  // Starting from a new set leaves slots the answer doesn't mention empty, instead of showing the
  // last viewed player's pieces.
  mEquip = PlayerEquip::Create(PlayerEquip::kSlotCount);
  for (const obj_equipItem& piece : answer.equips) {
    // Pieces with an index outside 0 to kSlotCount - 1 are dropped, so setItem gets valid slots
    // only.
    if (piece.equipIndex < 0 || piece.equipIndex >= PlayerEquip::kSlotCount) continue;
    mEquip->setItem(piece.equipIndex, {piece.itemId, 1, piece.flag, piece.instanceData});
  }
  mPerson = answer;
  mOwnerValue = answer.serverId;
  // Published once the members are filled, because the event carries no data and listeners read it
  // from this manager.
  events::publish(InspectedPersonArrived{});
  showCheckPlayerUI(true);  // does nothing while the screen is open
}

void CheckPlayerMgr::ackPetAttribute(const obj_check_pet_prop& pet, int ownerId, int ownerValue) {
  mPet = pet;
  mOwnerId = ownerId;
  mOwnerValue = ownerValue;
  events::publish(InspectedPetArrived{});
  showCheckPlayerUI(false);  // does nothing while the screen is open
}
