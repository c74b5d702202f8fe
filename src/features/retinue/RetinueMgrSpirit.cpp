// The spirit speak: a pet and retinues bound to each step, and what the binding gives.

#include <algorithm>

#include "common/Log.h"
#include "config/pet/PetCfg.h"
#include "config/role/RetinueCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/retinue/RetinueEvents.h"
#include "features/retinue/RetinueMgr.h"
#include "hooks/Events.h"
#include "protocol/messages/Retinue.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"

namespace {

// The positions of a step that the red mark looks at, numbered 0 to 3.
constexpr int kPositions = 4;

// A pet without a config row counts as 0 and so sorts behind those with a positive coefficient.
float spiritCoefOf(const PetMonster& pet) {
  const PetCfgDef* row = PetCfg::getCfg(pet.mPetTpltID);
  return row ? row->getSpiritSpeakCoef() : 0;
}

}  // namespace

void RetinueMgr::reqGetSpiritspeakInfo() {
  req_get_spiritspeak_info request;
  Tcp::send(request);
}

void RetinueMgr::reqDoSpiritSpeak(int petId, int spiritSpeakId, int pos, int retinueId) {
  req_do_spiritspeak request;
  request.petId = petId;
  request.spiritSpeakId = spiritSpeakId;
  request.position = pos;
  request.retinueId = retinueId;
  Tcp::send(request);
}

// Turns a server record into the entry kept here. The step is not in the record: it comes from the
// config row. Without that row the error is logged and the step becomes 0, which
// checkHasNewPsychic never visits, as it counts from 1.
RetinueMosterInfo RetinueMgr::entryOf(const obj_spiritspeak_info& record) const {
  RetinueMosterInfo entry;
  entry.spiritSpeakId = record.spiritSpeakId;
  const SpiritSpeakDef* row = RetinueCfg::getSpiritSpeakCfg(record.spiritSpeakId);
  if (!row) Log::error("No spirit-speak row {}", record.spiritSpeakId);
  entry.step = row ? row->retinue_step : 0;
  entry.petId = record.petId;
  entry.slots = record.retinueIds;
  entry.Atk = record.attack;
  entry.Def = record.defence;
  entry.Hp = record.hp;
  entry.Hit = record.hit;
  entry.Dodge = record.dodge;
  entry.Cri = record.crit;
  return entry;
}

void RetinueMgr::ackGetSpiritspeakInfo(const ack_get_spiritspeak_info& answer) {
  for (const obj_spiritspeak_info& record : answer.steps) addRetinueMosterData(entryOf(record));
  checkHasNewPsychic();
}

// Entries are matched by spiritSpeakId: a known one is overwritten in place and a new one
// appended, so repeating the same binding adds no duplicate. A refusal shows its tip and leaves
// the entries as they were.
void RetinueMgr::ackDoSpiritSpeak(const ack_do_spiritspeak& answer) {
  constexpr int kTextSpiritFailed = 68914;
  if (answer.errorCode != 0) return failTip(kTextSpiritFailed);
  const RetinueMosterInfo entry = entryOf(answer.step);
  const auto same = std::ranges::find(mSpiritSpeak, entry.spiritSpeakId, &RetinueMosterInfo::spiritSpeakId);
  if (same != mSpiritSpeak.end()) {
    *same = entry;
  } else {
    mSpiritSpeak.push_back(entry);
  }
  // The event carries a pointer to a local, which is dead once this method returns; a handler that
  // needs the entry later must copy it.
  events::publish(RetinueSpiritSpoken{&entry});
  checkHasNewPsychic();
}

// The pointer leads into mSpiritSpeak, and a later push_back can move the elements. Use it at once
// and do not keep it.
const RetinueMosterInfo* RetinueMgr::getRetinueMosterInfoByStep(int step) const {
  const auto found = std::ranges::find(mSpiritSpeak, step, &RetinueMosterInfo::step);
  return found == mSpiritSpeak.end() ? nullptr : &*found;
}

// 0 stands for no retinue, whether the step has no entry, the position is out of range or the slot
// is empty.
int RetinueMgr::getRetinueIDByStepAndPos(int step, int pos) const {
  const RetinueMosterInfo* entry = getRetinueMosterInfoByStep(step);
  if (!entry || pos < 0 || pos >= static_cast<int>(entry->slots.size())) return 0;
  return entry->slots[static_cast<std::size_t>(pos)];
}

std::vector<int> RetinueMgr::getAllPetByRetinueMoster() const {
  std::vector<int> pets;
  for (const RetinueMosterInfo& entry : mSpiritSpeak) {
    if (entry.petId != 0) pets.push_back(entry.petId);
  }
  return pets;
}

// Appends the main role's pets to the list, each with the step that holds it, or 0 when it is
// free. The sort then covers the whole list, entries the caller had already put there included.
void RetinueMgr::getAllPetMonsterSortByRetinueProp(std::vector<RetinuePetInfor>& list) const {
  if (!World::mMainRole) return;
  for (const auto& pet : World::mMainRole->getPetList()) {
    const auto holder = std::ranges::find(mSpiritSpeak, pet->getServerInstID(), &RetinueMosterInfo::petId);
    list.push_back({holder == mSpiritSpeak.end() ? 0 : holder->step, pet.get()});
  }
  // Highest coefficient first. The stable sort leaves pets with equal coefficients in the order of
  // the pet list, so they don't change places between calls.
  std::ranges::stable_sort(list, [](const RetinuePetInfor& a, const RetinuePetInfor& b) {
    return spiritCoefOf(*a.pet) > spiritCoefOf(*b.pet);
  });
}

// The candidates for one place, strongest first, with 1 marking the retinue that already stands
// there and 0 the others.
void RetinueMgr::getAllRetinueBiologySortByRetinueProp(std::vector<RetinueBiologyInfor>& list, int step,
                                                       int pos) const {
  const int placed = getRetinueIDByStepAndPos(step, pos);
  for (RetinueBiology* retinue : getAllRetinueBiologysByStepAndPos(step, pos)) {
    list.push_back({retinue->getRetinueBiologyID() == placed ? 1 : 0, retinue});
  }
  std::ranges::stable_sort(list, [](const RetinueBiologyInfor& a, const RetinueBiologyInfor& b) {
    return a.retinue->getRetinueProp() > b.retinue->getRetinueProp();
  });
}

// Sets the red mark when a bound step has an empty position that some retinue could fill, and
// stops at the first one found. It has to run again after the entries change, as both spirit
// answers do.
void RetinueMgr::checkHasNewPsychic() {
  std::vector<const SpiritSpeakDef*> rows;
  RetinueCfg::getAllSpiritSpeakCfg(rows);
  const int steps = static_cast<int>(rows.size());
  // The steps are taken to run from 1 to the number of config rows: with 5 rows, steps 1 to 5 are
  // looked at. A step without an entry is skipped and raises no mark.
  for (int step = 1; step <= steps; ++step) {
    const RetinueMosterInfo* entry = getRetinueMosterInfoByStep(step);
    if (!entry) continue;
    for (int pos = 0; pos < kPositions; ++pos) {
      // The slot list can be shorter than four. With two slots, positions 2 and 3 count as empty,
      // and the size test comes first so that they are not read.
      const bool empty =
          pos >= static_cast<int>(entry->slots.size()) || entry->slots[static_cast<std::size_t>(pos)] == 0;
      if (empty && hasRetinueBiologyByStepAndPos(step, pos)) {
        mShowPsychicRedNode = true;
        return;
      }
    }
  }
  mShowPsychicRedNode = false;
}
