#pragma once

#include <memory>
#include <vector>

#include "core/item/Equipment.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Session.h"

/// Looking at another player or at another player's pet: it asks, keeps what the answer brings, and opens the
/// inspection screen or refreshes it. The chat, the social panel, the rankings and the HUD start it. Main thread only.
class CheckPlayerMgr {
 public:
  /// The inspection of the game under way; null while there is none.
  static inline CheckPlayerMgr* mCurrent = nullptr;

  CheckPlayerMgr();

  static CheckPlayerMgr& current();

  /// Each waits for its answer behind the network's waiting dialog.
  void reqPersonAttribute(int roleId, bool flag, int value);
  void reqPetAttribute(int petId);
  void reqCsPetAttribute(int petId, int value);

  /// The viewed player's equipment is refilled from the answer's pieces.
  void ackPersonAttribute(const ack_get_role_data& answer);
  void ackPetAttribute(const obj_check_pet_prop& pet, int ownerId, int ownerValue);

  const ack_get_role_data& person() const { return mPerson; }
  const PlayerEquip& equipment() const { return *mEquip; }
  std::vector<int> getPlayerFashions() const { return mPerson.fashionIds; }
  const obj_check_pet_prop& pet() const { return mPet; }
  int ownerId() const { return mOwnerId; }
  /// Handed back as the third value when the owner's data is asked for.
  int ownerValue() const { return mOwnerValue; }

 private:
  std::unique_ptr<PlayerEquip> mEquip;
  ack_get_role_data mPerson;
  obj_check_pet_prop mPet;
  int mOwnerId = 0;
  int mOwnerValue = 0;
};
