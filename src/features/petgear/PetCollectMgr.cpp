// The album's records, and the server's answers about them.

#include "features/petgear/PetCollectMgr.h"

#include <algorithm>

#include "common/Log.h"
#include "core/GamePacketHandlers.h"
#include "features/bag/Bag.h"
#include "features/petgear/PetGearEvents.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Pet.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

// Holds the album's records in mData and keeps them in step with the server. The handlers pass
// each answer to the current manager, which changes the record first and publishes events
// afterwards, because the listening screen reads the record back when it redraws. A claim takes a
// request lock that its answer releases. The queries at the end serve the screen's list, its tab
// marks and its progress.
enum TextId { kTextClaimFailed = 20501, kTextClaimed = 20502 };

constexpr int kFullSet = IllustraData::kRewards - 1;

// Needs mCurrent to be set before the first answer is handled.
PetCollectMgr& manager() { return *PetCollectMgr::mCurrent; }

void hander_ack_illustrations_list(const ack_illustrations_list& answer) {
  manager().ackIllustrationsList(answer.entries);
}
void hander_ack_illustrations_reward(const ack_illustrations_reward& answer) {
  manager().ackIllustrationsReward(answer.entryId, answer.rewardIndex, answer.errorCode);
}
void hander_notify_illustrations_reward(const notify_illustrations_reward& notice) {
  manager().notifyIllustrationsReward(notice.entryId, notice.quality);
}

const GamePacketHandlers<hander_ack_illustrations_list, hander_ack_illustrations_reward,
                         hander_notify_illustrations_reward>
    handlers;

// Gathers the separate fields of an entry into arrays, so that the rest of the code can index by
// quality. Columns 0 to 2 are the single qualities and column 3 is the full set, which kFullSet
// has to match.
IllustraData recordOf(const obj_illustrationsInfo& info) {
  IllustraData record;
  record.mId = info.entryId;
  record.mCollected = {info.collected0, info.collected1, info.collected2};
  for (const auto& [index, state] : {std::pair{0, info.rewardState0},
                                     {1, info.rewardState1},
                                     {2, info.rewardState2},
                                     {3, info.fullSetRewardState}}) {
    // The server's number becomes the state as it is, so the values of IllustrationsState must
    // agree with the protocol's.
    record.mAwardStates[index] = static_cast<IllustrationsState>(state);
  }
  return record;
}

/// The bag's card of a pet just collected, when the bag is open.
void showOnBag(int id, int quality) { showBagPetCollectNode(id, quality); }

}  // namespace

int IllustraData::collectedCount() const {
  return static_cast<int>(std::count_if(mCollected.begin(), mCollected.end(), [](int flag) { return flag != 0; }));
}

// Looks at the full-set entry too: a pet whose single rewards are claimed still counts while its
// set reward waits.
bool IllustraData::hasClaimable() const {
  return std::find(mAwardStates.begin(), mAwardStates.end(), IllustrationsState::Claimable) != mAwardStates.end();
}

void PetCollectMgr::reqIllustrationsList(int type) {
  req_illustrations_list request;
  request.page = type;
  Tcp::send(request);
}

void PetCollectMgr::reqIllustrationsReward(int id, int column) {
  // While one claim is unanswered, a further one is dropped without being sent. The lock covers
  // claims for any pet and column, and ackIllustrationsReward releases it.
  if (!Utils::lockTcpMsg(RequestLock::IllustrationsReward)) return;
  req_illustrations_reward request;
  request.entryId = id;
  request.rewardIndex = column;
  Tcp::send(request);
}

void PetCollectMgr::ackIllustrationsList(const std::vector<obj_illustrationsInfo>& list) {
  // Entries are added to those already held, so the lists of several types gather in mData.
  for (const obj_illustrationsInfo& info : list) mData.push_back(recordOf(info));
  RedDots::refresh("petCollect");
}

void PetCollectMgr::notifyIllustrationsReward(int id, int quality) {
  // The quality comes from the server and indexes both arrays below, so it is checked before
  // anything is changed.
  if (quality < 0 || quality >= IllustraData::kQualities) {
    Log::error("the album's pet {} came with quality {}", id, quality);
    return;
  }
  RedDots::refresh("petCollect");
  const auto grade = static_cast<IllustrationsQuality>(quality);
  if (IllustraData* record = getPetCollectInforByID(id)) {
    record->mCollected[quality] = 1;
    record->mAwardStates[quality] = IllustrationsState::Claimable;
    events::publish(PetAlbumAwardChanged{.id = id, .quality = grade});
    // The notice names one quality, so the full set is worked out here. With qualities 0 and 2
    // already had, a notice for 1 brings the count to 3 and opens the set reward.
    if (record->collectedCount() == IllustraData::kQualities) {
      record->mAwardStates[kFullSet] = IllustrationsState::Claimable;
      events::publish(PetAlbumSetAwardChanged{id});
    }
  } else {
    // The pet's first quality creates its record. One of three cannot complete the set, so no set
    // event is needed, but the pet's cell in the list has to lose its cover.
    IllustraData& added = mData.emplace_back();
    added.mId = id;
    added.mCollected[quality] = 1;
    added.mAwardStates[quality] = IllustrationsState::Claimable;
    events::publish(PetAlbumAwardChanged{.id = id, .quality = grade});
    events::publish(PetAlbumPetChanged{id});
  }
  // Comes after the record is changed, since the tab marks are worked out from the records.
  events::publish(PetAlbumAwardWaits{});
  showOnBag(id, quality);
  RedDots::refresh("petCollect");
}

void PetCollectMgr::ackIllustrationsReward(int id, int column, int result) {
  // Released before any return below, so that a failed claim does not block the next one.
  Utils::unLockTcpMsg(RequestLock::IllustrationsReward);
  if (tipIfError(result, {}, kTextClaimFailed)) return;
  successTip(kTextClaimed);
  // The success tip has been shown by now; the column is checked because it indexes mAwardStates.
  if (column < 0 || column >= IllustraData::kRewards) {
    Log::error("a claim of the album's pet {} answered for column {}", id, column);
    return;
  }
  IllustraData* record = getPetCollectInforByID(id);
  if (!record) return;
  record->mAwardStates[column] = IllustrationsState::Claimed;
  RedDots::refresh("petCollect");
  // The single rewards and the set reward are drawn by different parts of the screen, so each has
  // its own event. The one after them redraws the pet's cell, whose award mark may now go.
  if (column == kFullSet) {
    events::publish(PetAlbumSetAwardChanged{id});
  } else {
    events::publish(PetAlbumAwardChanged{.id = id, .quality = static_cast<IllustrationsQuality>(column)});
  }
  events::publish(PetAlbumPetChanged{id});
}

// Returns a pointer into mData, so writing through it changes the stored record. Null means that
// no record exists for the pet.
IllustraData* PetCollectMgr::getPetCollectInforByID(int id) {
  const auto found =
      std::find_if(mData.begin(), mData.end(), [&](const IllustraData& record) { return record.mId == id; });
  return found == mData.end() ? nullptr : &*found;
}

std::vector<IllustraData*> PetCollectMgr::getPetCollectDatasByType(IllustrationsType type) {
  std::vector<IllustraData*> records;
  for (IllustraData& record : mData) {
    const IllustrationsDef* row = IllustrationsCfg::getIllustrationsDef(record.mId);
    // The type is known from the config table alone, so a record without a row there belongs to no
    // type and is left out of the marks and the progress.
    if (row && row->type == type) records.push_back(&record);
  }
  return records;
}

bool PetCollectMgr::checkHasPetCollectAwardByType(IllustrationsType type) {
  const std::vector<IllustraData*> records = getPetCollectDatasByType(type);
  return std::any_of(records.begin(), records.end(), [](const IllustraData* record) { return record->hasClaimable(); });
}

// Asks the records directly, without regard to type, so one whose pet has no config row counts
// here as well.
bool PetCollectMgr::checkHasPetCollectAward() const {
  return std::any_of(mData.begin(), mData.end(), [](const IllustraData& record) { return record.hasClaimable(); });
}
