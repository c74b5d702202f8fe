// The answers to work on equipment: strengthening, promoting, inlaying, composing, fusing and baptizing.

#include "config/system/GameFunctionCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "hooks/EnhanceEvents.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Bag.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"

namespace {

enum Text {
  kTextNotEnoughGold = 20305,
  kTextStoneInlaid = 40701,
  kTextStoneNotInlaid = 40702,
  kTextStoneRemoved = 40703,
  kTextStoneNotRemoved = 40704,
  kTextFused = 66198,
  kTextPromoted = 66283,
  kTextPromotionExtra = 66284,
  kTextTooFewMaterials = 68018,
  kTextNoBaptizeStone = 68162,
  kTextNotBaptized = 68163,
  kTextNotRecovered = 68164,
  kTextStarsAboveLevel = 68166,
  kTextStarsAtMaximum = 68167,
  kTextNotStrengthened = 68168,
  kTextNotPromoted = 68918,
};

// The lock is released before the result is looked at, so a refusal frees the request as well. The
// pairs give some error codes a text of their own, and the last argument serves the others.
void hander_ack_upgEquip(const ack_upgEquip& answer) {
  Utils::unLockTcpMsg(RequestLock::UpgradeEquip);
  if (tipIfError(answer.errorCode,
                 {{382, kTextStarsAboveLevel},
                  {381, kTextStarsAtMaximum},
                  {15, kTextNotEnoughGold},
                  {18, kTextTooFewMaterials}},
                 kTextNotStrengthened)) {
    Tcp::send(req_PlayerEquip());  // the screen has shown the new level ahead of the answer
    events::publish(StrengthenRefused{});
    return;
  }
  // The answer names only the slot, so the item id comes from the worn set. An index outside it
  // reads as an empty grid.
  events::publish(EquipStrengthened{World::mMainRole->mPlayerEquip->getItem(answer.equipIndex).itemId, answer.level});
  events::publish(StrengthExpGained{answer.expGained});
}

void hander_ack_promoteEquip(const ack_promoteEquip& answer) {
  // Published ahead of the error check, so listeners hear of both outcomes and must look at
  // `refused`.
  events::publish(PromotionAnswered{.refused = answer.errorCode != 0});
  if (tipIfError(answer.errorCode, {}, kTextNotPromoted)) return;
  // The extra text is appended only for a value other than 0.
  const std::string extra = answer.extraValue != 0 ? localText(kTextPromotionExtra, answer.extraValue) : "";
  successTip(localText(kTextPromoted) + extra);
}

void hander_ack_attachEquip(const ack_attachEquip& answer) {
  if (!tipIfError(answer.errorCode, {}, kTextStoneNotInlaid)) successTip(kTextStoneInlaid);
}

void hander_ack_deattachEquip(const ack_deattachEquip& answer) {
  if (!tipIfError(answer.errorCode, {}, kTextStoneNotRemoved)) successTip(kTextStoneRemoved);
}

void hander_ack_composeItem(const ack_composeItem& answer) {
  // After a refusal ItemComposed is not published, unlike FusionDone below.
  if (answer.errorCode != 0) return coreSide().showError(answer.errorCode);
  events::publish(ItemComposed{});
}

void hander_ack_fusionEquip(const ack_fusionEquip& answer) {
  if (answer.errorCode != 0) {
    coreSide().showError(answer.errorCode);
  } else {
    successTip(kTextFused);
  }
  // Sent after a refusal too, so it means that the answer has come, not that the fusion succeeded.
  events::publish(FusionDone{});
}

void hander_ack_equip_baptize(const ack_equip_baptize& answer) {
  Utils::unLockTcpMsg(RequestLock::EquipBaptize);
  // Listeners learn of the refusal before the tip appears; the handler then ends at the next line,
  // so the two events below stand for success only.
  if (answer.errorCode != 0) events::publish(BaptizeRefused{});
  if (tipIfError(answer.errorCode, {{372, kTextNoBaptizeStone}}, kTextNotBaptized)) return;
  events::publish(EquipBaptized{});
  events::publish(BaptizeAnswered{answer.equipIndex, answer.slotQuality, answer.slotIndex, false});
}

// No lock is released here. The event is the same as for a new baptism, and its last value, true,
// tells the two apart.
void hander_ack_equip_baptize_recover(const ack_equip_baptize_recover& answer) {
  if (tipIfError(answer.errorCode, {}, kTextNotRecovered)) return;
  events::publish(BaptizeAnswered{answer.equipIndex, answer.slotQuality, answer.slotIndex, true});
}

// The handlers are local to this file and nothing else in it refers to them, so one that is left
// out of this list cannot be reached.
const GamePacketHandlers<hander_ack_upgEquip, hander_ack_promoteEquip, hander_ack_attachEquip, hander_ack_deattachEquip,
                         hander_ack_composeItem, hander_ack_fusionEquip, hander_ack_equip_baptize,
                         hander_ack_equip_baptize_recover>
    handlers;

}  // namespace
