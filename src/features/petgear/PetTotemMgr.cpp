// The player's totems, the server's answers about them, and what their progress values mean.

#include "features/petgear/PetTotemMgr.h"

#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "core/GamePacketHandlers.h"
#include "features/petgear/PetGearEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Growth.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId {
  kTextOffered = 66273,
  kTextColourNames = 66274,
  kTextQualityNames = 12612,
  kTextAttack = 66214,
  kTextDefence = 66215,
  kTextMaxHp = 66216,
  kTextHit = 66217,
  kTextDodge = 66218,
  kTextCritical = 66219,
};
// Shared by the tier, the step and the percent below, which only fit together while they use the
// same number.
constexpr int kStepsPerTier = 10;
constexpr float kShownFactor = 10;

void hander_ack_totem_group(const ack_totem_group& answer) { PetTotemMgr::mCurrent->ackTotemArrayData(answer); }
void hander_ack_totem_immolation(const ack_totem_immolation& answer) { PetTotemMgr::mCurrent->ackTotemOfferUp(answer); }

const GamePacketHandlers<hander_ack_totem_group, hander_ack_totem_immolation> handlers;

std::vector<std::string> piecesOf(int textId) { return StrSpilt(localText(textId), "*"); }

}  // namespace

void PetTotemMgr::reqTotemArrayData() { Tcp::send(req_totem_group()); }

void PetTotemMgr::reqTotemOfferUp(int totemIndex) {
  // Freed by ackTotemOfferUp, whatever the result.
  if (!Utils::lockTcpMsg(RequestLock::TotemImmolation)) return;
  req_totem_immolation request;
  request.totemId = totemIndex;
  Tcp::send(request);
}

void PetTotemMgr::ackTotemArrayData(const ack_totem_group& answer) {
  // The answer is the whole set: a totem that it leaves out is gone afterwards.
  mTotems.clear();
  for (const obj_totem_info& totem : answer.totems) {
    mTotems.try_emplace(totem.totemId, TotemData{totem.progress, totem.secondValue});  // the first of an id stays
  }
  events::publish(PetTotemsArrived{});
}

void PetTotemMgr::ackTotemOfferUp(const ack_totem_immolation& answer) {
  Utils::unLockTcpMsg(RequestLock::TotemImmolation);
  // Told for a refusal too, and before PetTotemChanged when the offering was taken. A listener
  // must not expect the new value in the manager yet.
  events::publish(PetTotemOfferingAnswered{});
  switch (answer.errorCode) {
    case 0:
      setTotemData(answer.totem.totemId, TotemData{answer.totem.progress, answer.totem.secondValue});
      successTip(kTextOffered);
      break;
    case 1: failTip(66246); break;
    case 2: failTip(66247); break;
    case 3: failTip(68289); break;
    case 4: failTip(66248); break;
    case 5: failTip(68288); break;
    default: tipIfError(answer.errorCode); break;
  }
}

void PetTotemMgr::setTotemData(int totemIndex, const TotemData& data) {
  // Adds the totem if it was not known. Stored before the event goes out, so that a listener who
  // asks the manager gets the new value.
  mTotems[totemIndex] = data;
  events::publish(PetTotemChanged{.totemId = totemIndex, .data = data});
}

// An empty result means that the server named no such totem, which differs from a totem at 0.
std::optional<TotemData> PetTotemMgr::getTotemDataByIdx(int totemIndex) const {
  const auto found = mTotems.find(totemIndex);
  if (found == mTotems.end()) return std::nullopt;
  return found->second;
}

void PetTotemMgr::getTotemLvlDatas(std::map<int, int>& out) const {
  out.clear();
  for (const auto& [id, data] : mTotems) out[id] = data.level;
}

int PetTotemMgr::getRealLv(int value) {
  if (value == 0) return 0;
  // 1 and 10 are both tier 1, and 11 is tier 2: the last step of a tier still belongs to it.
  return value / kStepsPerTier + (value % kStepsPerTier != 0 ? 1 : 0);
}

int PetTotemMgr::getStep(int value) {
  if (value == 0) return 0;
  const int step = value % kStepsPerTier;
  // A full tier reads 10 and not 0, in keeping with getRealLv. Above 0 the two give the value back
  // as (tier - 1) × 10 + step: 23 is tier 3, step 3.
  return step == 0 ? kStepsPerTier : step;
}

float PetTotemMgr::getStepPercent(int step) {
  // Step 3 gives 0.3; step 10 and anything above give 1, so the share never passes the whole.
  return step > kStepsPerTier - 1 ? 1.0f : static_cast<float>(step) / static_cast<float>(kStepsPerTier);
}

std::string PetTotemMgr::getTxtOfColor(int tier) {
  const std::vector<std::string> names = piecesOf(kTextColourNames);
  // Tiers count from 1 and the names from 0; tier 0, a totem not yet raised, has no name.
  return tier >= 1 && tier <= std::ssize(names) ? names[tier - 1] : std::string();
}

engine::Color PetTotemMgr::getRGB(int tier) {
  const auto count = static_cast<int>(piecesOf(kTextQualityNames).size());
  if (count == 0) return UIMgr::getColorfromInI(0);  // no pieces: no modulus to take
  // Tiers beyond the names start over: with 5 pieces tier 7 takes colour 2. The unsigned modulus
  // keeps the index at 0 or above even for a negative tier.
  const auto index = static_cast<unsigned>(tier) % static_cast<unsigned>(count);
  return UIMgr::getColorfromInI(static_cast<int>(index));
}

std::vector<std::string> PetTotemMgr::getTxtOfDesc(int atk, int def, int maxHp, float dodge, float hit, float cri) {
  std::vector<std::string> lines;
  // A value that is not zero has its line, even one that shows as 0.
  const auto add = [&](bool present, int textId, int number) {
    if (present) lines.push_back(Utils::makeStr("%s +%d\n", localText(textId), number));
  };
  // Cut toward zero and not rounded: 0.05 makes 0.5 and is shown as 0.
  const auto shown = [](float value) { return static_cast<int>(value * kShownFactor); };
  add(atk != 0, kTextAttack, atk);
  add(def != 0, kTextDefence, def);
  add(maxHp != 0, kTextMaxHp, maxHp);
  add(dodge != 0, kTextDodge, shown(dodge));
  add(hit != 0, kTextHit, shown(hit));
  add(cri != 0, kTextCritical, shown(cri));
  return lines;
}
