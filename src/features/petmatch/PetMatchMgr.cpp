/*
 * Sends the pet match's requests to the server and turns its answers into events for the open
 * screen. A running status is the one answer that fills the list of pets, and the history answer
 * then updates wager counts of records already in it, so a history that comes first changes
 * nothing. The wager and thief answers go out as events without touching the list. The packet
 * handlers at the end unpack each message and pass its fields on.
 */
#include "features/petmatch/PetMatchMgr.h"

#include <cstdlib>

#include "common/StringTokenizer.h"
#include "core/GamePacketHandlers.h"
#include "features/petmatch/PetMatchEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/PetArena.h"
#include "tcp/Tcp.h"

namespace {

enum Status { kRunning = 0, kNotStarted = 1, kNoMatch = 2 };

}  // namespace

void PetMatchMgr::reqPetMatchDatas() { Tcp::send(req_activity_pet_casino_status{}); }

void PetMatchMgr::reqPetMatchCasinoWager(int petId, int amount, int currency) {
  req_activity_pet_casino_wager request;
  request.petId = petId;
  request.amount = amount;
  request.currency = currency;
  Tcp::send(request);
}

void PetMatchMgr::reqPetMatchCasinoThief() { Tcp::send(req_activity_pet_casino_thief{}); }

void PetMatchMgr::reqCurrentHistory() { Tcp::send(req_activity_pet_casino_current_history{}); }

void PetMatchMgr::ackPetDatas(int status, const std::vector<obj_casino_pet>& pets,
                              const std::vector<std::string>& rounds, int myPet, int myAmount,
                              const std::vector<int>& times, int flag) {
  switch (status) {
    case kRunning:
      // The records are stored before the event is published, because the screen looks pets up by
      // id while it handles that event.
      for (const obj_casino_pet& pet : pets) {
        mPets.push_back({.mPetId = pet.petId,
                         .mTemplateId = pet.templateId,
                         .mCaption = pet.caption,
                         .mName = pet.name,
                         .mExtra = pet.unused5});
      }
      // The event carries pointers to the caller's vectors, so a listener has to copy whatever it
      // keeps.
      events::publish(PetMatchRuns{&rounds, &times, myPet, myAmount, flag != 0});
      break;
    case kNotStarted: events::publish(PetMatchNotStarted{}); break;
    case kNoMatch: events::publish(PetMatchNone{}); break;
    default: break;
  }
}

void PetMatchMgr::ackPetMatchCasinoWager(int result, int petId, int amount) {
  events::publish(PetMatchWagered{result, petId, amount});
}

void PetMatchMgr::ackPetMatchCasinoThief(int result) { events::publish(PetMatchThieved{result}); }

void PetMatchMgr::ackCurrentHistory(const std::string& text) {
  if (text.empty()) return;
  // For example "7:12;9:3" gives pet 7 a count of 12 and pet 9 a count of 3; a piece without a
  // colon is passed over.
  for (const std::string& entry : StringTokenizer(text, ";")) {
    const StringTokenizer parts(entry, ":");
    if (parts.count() < 2) continue;
    if (CasinoPet* pet = getPetMatchDataByPetId(std::atoi(parts[0].c_str())))
      pet->mWagerCount = std::atoi(parts[1].c_str());
  }
}

CasinoPet* PetMatchMgr::getPetMatchDataByIndex(int index) {
  return index >= 0 && index < std::ssize(mPets) ? &mPets[static_cast<size_t>(index)] : nullptr;
}

CasinoPet* PetMatchMgr::getPetMatchDataByPetId(int petId) {
  // Searches from the back, so that after a repeated status the newest record wins. The pointer
  // leads into mPets and must not be kept across a later status or clearData.
  for (auto pet = mPets.rbegin(); pet != mPets.rend(); ++pet) {
    if (pet->mPetId == petId) return &*pet;
  }
  return nullptr;
}

int PetMatchMgr::getPetMatchDataIndex(int petId) const {
  for (int i = 0; i < std::ssize(mPets); ++i) {
    if (mPets[static_cast<size_t>(i)].mPetId == petId) return i;
  }
  return -1;
}

namespace {

PetMatchMgr& match() { return *PetMatchMgr::mCurrent; }

// The flag comes first on the wire among the three single numbers, and is passed last.
void hander_ack_activity_pet_casino_status(const ack_activity_pet_casino_status& answer) {
  // The error code serves as the match status here: 0, 1 and 2 are the Status values, and any
  // other ends without an event.
  match().ackPetDatas(answer.errorCode, answer.pets, answer.tierTexts, answer.wagerPetId, answer.wagerAmount,
                      answer.stageSeconds, answer.thiefOffered);
}

void hander_ack_activity_pet_casino_wager(const ack_activity_pet_casino_wager& answer) {
  PetMatchMgr::ackPetMatchCasinoWager(answer.errorCode, answer.petId, answer.amount);
}

void hander_ack_activity_pet_casino_thief(const ack_activity_pet_casino_thief& answer) {
  PetMatchMgr::ackPetMatchCasinoThief(answer.errorCode);
}

void hander_ack_activity_pet_casino_current_history(const ack_activity_pet_casino_current_history& answer) {
  match().ackCurrentHistory(answer.history);
}

const GamePacketHandlers<hander_ack_activity_pet_casino_status, hander_ack_activity_pet_casino_wager,
                         hander_ack_activity_pet_casino_thief, hander_ack_activity_pet_casino_current_history>
    handlers;

}  // namespace
