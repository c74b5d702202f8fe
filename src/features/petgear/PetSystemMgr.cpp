// Pet equipment: the bag, the refined iron, the pieces that pets wear, and the server's answers about them.

#include "features/petgear/PetSystemMgr.h"

#include <algorithm>

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Poster.h"
#include "common/Settings.h"
#include "common/StringTokenizer.h"
#include "core/GamePacketHandlers.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "hooks/Events.h"
#include "protocol/messages/Pet.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId {
  kTextTakenOff = 68405,
  kTextTakeOffFailed = 68406,
  kTextPutOn = 68407,
  kTextPutOnFailed = 68408,
  kTextSorted = 68409,
  kTextSortFailed = 68410,
  kTextStrengthened = 68411,
  kTextStrengthenFailed = 68414,
  kTextNoIron = 68403,
  kTextDecomposed = 68415,
  kTextDecomposeFailed = 68416,
  kTextAllDecomposed = 68417,
  kTextAllDecomposeFailed = 68418,
  kTextPartNames = 68419,
  kTextBagFull = 68421,
};
// The result of taking a piece off that gets the bag's own tip instead of the general failure.
constexpr int kBagFull = 17;
// The bag counts as full a little early: with 4 empty grids it is full, with 5 it is not.
constexpr int kMostEmptyGridsWhenFull = 4;
/// Far more than any bag has; a larger count is taken for a fault of the server, not allocated.
constexpr int kMostGrids = 1600;

// Needs a game under way: mCurrent is dereferenced without a test, so the packet handlers below
// may only run while it is set.
PetSystemMgr& manager() { return *PetSystemMgr::mCurrent; }

// For messages that carry just a number. Without a poster the message is dropped, but the
// manager's data has been changed by then.
void post(int message, int value) {
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->send(message, value, {});
}

void hander_ack_petEquip_refinedIron(const ack_petEquip_refinedIron& answer) {
  manager().ackPetEquipRefinedIron(answer.count);
}
void hander_ack_petBag(const ack_petBag& answer) { manager().ackPetBag(answer); }
void hander_notify_petBag(const notify_petBag& notice) { manager().notifyPetBag(notice); }
void hander_ack_petEquip(const ack_petEquip& answer) { manager().ackPetEquip(answer); }
void hander_notify_petEquip(const notify_petEquip& notice) { manager().notifyEquip(notice); }
void hander_ack_petEquip_unload(const ack_petEquip_unload& answer) { manager().ackPetEquipUnload(answer.errorCode); }
void hander_ack_petEquip_load(const ack_petEquip_load& answer) { manager().ackPetEquipLoad(answer.errorCode); }
void hander_ack_petBag_sort(const ack_petBag_sort& answer) { manager().ackPetEquipSortBag(answer.errorCode); }
void hander_ack_petEquip_intensify(const ack_petEquip_intensify& answer) {
  manager().ackPetEquipIntensify(answer.errorCode);
}
void hander_ack_petEquip_decompose(const ack_petEquip_decompose& answer) {
  manager().ackPetEquipDecompose(answer.errorCode);
}
void hander_ack_petBag_decomposeEquipByQuas(const ack_petBag_decomposeEquipByQuas& answer) {
  manager().ackPetEquipOneKeydecompose(answer.errorCode);
}

const GamePacketHandlers<hander_ack_petEquip_refinedIron, hander_ack_petBag, hander_notify_petBag, hander_ack_petEquip,
                         hander_notify_petEquip, hander_ack_petEquip_unload, hander_ack_petEquip_load,
                         hander_ack_petBag_sort, hander_ack_petEquip_intensify, hander_ack_petEquip_decompose,
                         hander_ack_petBag_decomposeEquipByQuas>
    handlers;

// Quality 3 gives "petQua_3". The marks are stored in the settings under this text, so another
// format would no longer find those already saved.
std::string markKey(int quality) { return Utils::makeStr("petQua_%d", quality); }

/// Writes one worn piece; a slot outside the pet's is skipped.
void wear(PetMonster& pet, int slot, int itemId, int flag, const std::string& text) {
  if (slot < 0 || slot >= pet.mPetEquip->getCapacity()) {
    Log::error("pet {} was told of equipment slot {}", pet.getServerInstID(), slot);
    return;
  }
  // A slot holds a single piece, so the count is fixed at 1.
  pet.mPetEquip->setItem(slot, ItemGroup(itemId, 1, flag, text));
}

// Grid indices come from the server and count from 0, so an index equal to the capacity is already
// outside.
bool inBag(const BackBag& bag, int index) { return index >= 0 && index < bag.getCapacity(); }

}  // namespace

// Starts without grids; ackPetBag gives the bag its size. A notifyPetBag that came earlier would
// find each index outside and change no grid.
PetSystemMgr::PetSystemMgr() : mBag(BackBag::Create(0)) {}
// Defined here, where BackBag is a complete type: the header only declares it, and the unique_ptr
// needs the full class to delete it.
PetSystemMgr::~PetSystemMgr() = default;

// Requests

void PetSystemMgr::reqPetEquipRefinedIron() { Tcp::send(req_petEquip_refinedIron()); }
void PetSystemMgr::reqPetBag() { Tcp::send(req_petBag()); }

// Takes no lock, unlike the requests that change something, and so ackPetEquip releases none.
void PetSystemMgr::reqPetEquip(int petId) {
  req_petEquip request;
  request.petId = petId;
  Tcp::send(request);
}

void PetSystemMgr::reqPetEquipUnload(int petId, int slot) {
  // The lock is taken before anything is sent and stays until the matching answer, here
  // ackPetEquipUnload, releases it. A new request of this kind needs its own RequestLock and a
  // release in its answer, or it could be sent only once.
  if (!Utils::lockTcpMsg(RequestLock::PetEquipUnload)) return;
  req_petEquip_unload request;
  request.petId = petId;
  request.equipIndex = slot;
  Tcp::send(request);
}

void PetSystemMgr::reqPetEquipLoad(int petId, int bagCell) {
  if (!Utils::lockTcpMsg(RequestLock::PetEquipLoad)) return;
  req_petEquip_load request;
  request.bagIndex = bagCell;
  request.petId = petId;
  Tcp::send(request);
}

void PetSystemMgr::reqPetEquipSortBag() {
  if (!Utils::lockTcpMsg(RequestLock::SortPetBag)) return;
  Tcp::send(req_petBag_sort());
}

void PetSystemMgr::reqPetEquipIntensify(int petId, int index, int times) {
  if (!Utils::lockTcpMsg(RequestLock::PetEquipIntensify)) return;
  req_petEquip_intensify request;
  request.petId = petId;
  request.index = index;
  request.times = times;
  Tcp::send(request);
}

void PetSystemMgr::reqPetEquipDecompose(int bagCell) {
  if (!Utils::lockTcpMsg(RequestLock::PetEquipDecompose)) return;
  req_petEquip_decompose request;
  request.bagIndex = bagCell;
  Tcp::send(request);
}

void PetSystemMgr::reqPetEquipOneKeydecompose() {
  if (!Utils::lockTcpMsg(RequestLock::PetEquipDecomposeByQuality)) return;
  req_petBag_decomposeEquipByQuas request;
  // With qualities 1 and 3 marked the request carries 1, 3. The marks are read from the settings
  // at this moment, so a mark must be saved before the call.
  for (int quality = 1; quality <= kQualities; ++quality) {
    if (getPetEquipStateByIndex(quality)) request.qualities.push_back(quality);
  }
  Tcp::send(request);
}

// Answers

void PetSystemMgr::ackPetEquipRefinedIron(int count) {
  // Stored before the message goes out, so that a screen that reads getRefinedIronNum on it gets
  // the new count.
  mRefinedIron = count;
  post(UiMessage::RefinedIron, 0);
}

void PetSystemMgr::ackPetBag(const ack_petBag& answer) {
  // Must come before the bag is touched: the screen may still hold pieces that the resizing and
  // refilling below replace.
  events::publish(PetBagArriving{});
  // -3 becomes 0 and 5000 becomes 1600, each with a log line. Items whose grid lies beyond the
  // clamped size are then skipped without one.
  const int capacity = std::clamp(answer.gridCount, 0, kMostGrids);
  if (capacity != answer.gridCount) Log::error("the pet bag came with {} grids", answer.gridCount);
  mBag->resizeItemContainer(capacity, true);
  // Each grid is emptied first, since the answer's items need not cover them all and an unlisted
  // grid must not keep an old piece. Item id 0 is what petBagIsFull counts as empty.
  for (int index = 0; index < mBag->getCapacity(); ++index) mBag->setItem(index, ItemGroup(0, 0, 1));
  for (const obj_bagItem& item : answer.items) {
    if (inBag(*mBag, item.gridIndex)) {
      mBag->setItem(item.gridIndex, ItemGroup(item.itemId, item.count, item.flag, item.instanceData));
    }
  }
  // Sent once the bag is filled. The message carries the address of the caller's answer and not a
  // copy, so a receiver should not keep the pointer; the cast only fits the poster's parameter and
  // gives no leave to change the answer.
  if (GameManagers::mUpdateUIPoster)
    GameManagers::mUpdateUIPoster->send(UiMessage::PetEquipBagLoaded, const_cast<ack_petBag*>(&answer));
}

// Each change states the new content of its grid: the count replaces the old one and is not added
// to it. A grid of 5 that is told 3 holds 3. A grid outside the bag is skipped and the rest still
// apply.
void PetSystemMgr::notifyPetBag(const notify_petBag& notice) {
  for (const obj_addordelItem& change : notice.changes) {
    if (!inBag(*mBag, change.gridIndex)) continue;
    mBag->setItem(change.gridIndex, ItemGroup(change.itemId, change.count, change.flag, change.instanceData));
  }
  if (GameManagers::mUpdateUIPoster)
    GameManagers::mUpdateUIPoster->send(UiMessage::PetEquipBagChanged, const_cast<notify_petBag*>(&notice));
}

// Fills in what one pet wears. Only the slots that the answer lists are written; the others keep
// what they hold. An answer for a pet that the role does not have is dropped without a message.
void PetSystemMgr::ackPetEquip(const ack_petEquip& answer) {
  PetMonster* pet = World::mMainRole->getPetByID(answer.petId);
  if (!pet) return;
  // Set even when the answer lists no pieces: a pet that wears nothing has been asked about too.
  pet->setIsHasReqPetEquipInfo(true);
  for (const obj_equipItem& piece : answer.equips) {
    wear(*pet, piece.equipIndex, piece.itemId, piece.flag, piece.instanceData);
  }
  // Reckoned once after all pieces are in place, as a result taken halfway would mix old and new
  // ones.
  pet->mPetEquip->calculateEquipResonance();
  post(UiMessage::PetEquipLoaded, 0);
}

void PetSystemMgr::notifyEquip(const notify_petEquip& notice) {
  PetMonster* pet = World::mMainRole->getPetByID(notice.petId);
  if (!pet) return;
  for (const obj_updateEquip& piece : notice.changes) {
    wear(*pet, piece.equipIndex, piece.itemId, piece.flag, piece.instanceData);
  }
  pet->mPetEquip->calculateEquipResonance();
  // A second loop, so that the first message already finds every piece written and the resonance
  // reckoned; a redraw from within the first loop would see half of the change.
  for (const obj_updateEquip& piece : notice.changes) {
    // A slot that the pet lacks changed nothing, and has no place to redraw.
    if (piece.equipIndex >= 0 && piece.equipIndex < pet->mPetEquip->getCapacity()) {
      // The message counts slots from 1: slot 0 goes out as 1.
      post(UiMessage::PetEquipSlotChanged, piece.equipIndex + 1);
    }
  }
}

void PetSystemMgr::ackPetEquipUnload(int result) {
  // Released before the result is looked at, so that a refusal also frees the button for another
  // try. The other answers that hold a lock keep the same order.
  Utils::unLockTcpMsg(RequestLock::PetEquipUnload);
  if (result == 0) return successTip(kTextTakenOff);
  failTip(result == kBagFull ? kTextBagFull : kTextTakeOffFailed);
}

void PetSystemMgr::ackPetEquipLoad(int result) {
  Utils::unLockTcpMsg(RequestLock::PetEquipLoad);
  if (result == 0) return successTip(kTextPutOn);
  failTip(kTextPutOnFailed);
}

void PetSystemMgr::ackPetEquipSortBag(int result) {
  Utils::unLockTcpMsg(RequestLock::SortPetBag);
  if (result == 0) return successTip(kTextSorted);
  failTip(kTextSortFailed);
}

void PetSystemMgr::ackPetEquipIntensify(int result) {
  Utils::unLockTcpMsg(RequestLock::PetEquipIntensify);
  // The strengthening panel stands over the middle of the pet screen, whose pages beside and beneath it leave a rising
  // tip no clear way up: the success stands, in the rising tips' yellow, in the panel's band between its figures and
  // its costs, where it covers none of them.
  if (result == 0) return uiMgr().showSuccessPromptTips(localText(kTextStrengthened), engine::color::kYellow);
  // Results 482, 483 and 485 have texts of their own; the last argument is the text for other
  // errors.
  tipIfError(result, {{482, 68412}, {483, 68413}, {485, kTextNoIron}}, kTextStrengthenFailed);
}

void PetSystemMgr::ackPetEquipDecompose(int result) {
  Utils::unLockTcpMsg(RequestLock::PetEquipDecompose);
  if (result == 0) return successTip(kTextDecomposed);
  failTip(kTextDecomposeFailed);
}

void PetSystemMgr::ackPetEquipOneKeydecompose(int result) {
  Utils::unLockTcpMsg(RequestLock::PetEquipDecomposeByQuality);
  if (result == 0) return successTip(kTextAllDecomposed);
  failTip(kTextAllDecomposeFailed);
}

// The marks of qualities

bool PetSystemMgr::getPetEquipStateByIndex(int quality) const {
  // Read from the settings on each call and not kept here, so a saved mark counts at once.
  return Settings::getPetEquipQuaState(markKey(quality));
}

void PetSystemMgr::savePetEquipStateByIndex(int quality, bool marked) {
  Settings::savePetEquipQuaState(markKey(quality), marked);
}

// Element 0 is quality 1, so the mark of quality q stands at q - 1.
std::vector<bool> PetSystemMgr::getPetEquipStateVec() const {
  std::vector<bool> marks;
  for (int quality = 1; quality <= kQualities; ++quality) marks.push_back(getPetEquipStateByIndex(quality));
  return marks;
}

// reqPetEquipOneKeydecompose does not ask this itself; a caller that wants no empty request has to
// ask first.
bool PetSystemMgr::hasCheckedQua() const {
  const std::vector<bool> marks = getPetEquipStateVec();
  return std::find(marks.begin(), marks.end(), true) != marks.end();
}

// Not a plain question: each call that returns true also shows a tip, so it belongs in the answer
// to a click and not in a redraw. A bag without grids has no empty ones and counts as full.
bool PetSystemMgr::petBagIsFull() const {
  const auto empty = std::count_if(mBag->getGrids().begin(), mBag->getGrids().end(),
                                   [](const ItemGroup& grid) { return grid.itemId < 1; });
  if (empty > kMostEmptyGridsWhenFull) return false;
  failTip(kTextBagFull);
  return true;
}

// Names

void PetSystemMgr::getAttributeNameVec(std::vector<std::string>& keys, std::vector<std::string>& texts) {
  if (mAttributeKeys.empty()) {
    static constexpr std::pair<const char*, int> kAttributes[] = {
        {"atk", 11007},      {"def", 11008},      {"hp", 11009},      {"hit", 11010},
        {"dodge", 11011},    {"cri", 12808},      {"beatCri", 68376}, {"criHurt", 68377},
        {"tenacity", 68378}, {"holyHurt", 68379}, {"holyDef", 68380},
    };
    for (const auto& [key, textId] : kAttributes) {
      mAttributeKeys.emplace_back(key);
      mAttributeTexts.push_back(localText(textId));
    }
  }
  // Replaces what the caller's lists held, so they need not be empty.
  keys = mAttributeKeys;
  texts = mAttributeTexts;
}

int PetSystemMgr::setAttrivalueForShow(int value, const std::string& key) {
  // A hit of 7 becomes 70, an atk of 7 stays 7. The attribute rows call this with 1 to learn which
  // keys are stored as decimals, so a key added here is also read with ReadFloat there.
  return key == "hit" || key == "dodge" || key == "cri" ? value * 10 : value;
}

std::string PetSystemMgr::getPartName(int index) {
  if (index < 0) return {};
  // One text holds all the names, split at each "*": from "a*b*c" index 1 gives "b". The split is
  // done on first use and kept.
  if (mPartNames.empty()) mPartNames = StrSpilt(localText(kTextPartNames), "*");
  return index < std::ssize(mPartNames) ? mPartNames[index] : std::string();
}
