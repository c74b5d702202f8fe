/*
 * Carries out what the player chooses in the common confirmation dialog, mostly by sending a
 * request to the server or publishing an event for the feature concerned, and closing the dialog.
 * Leaving a copy branches on the scene's type: some kinds return to town at once, while others
 * only send or publish something here. Defeats in the three dungeon kinds arrive as an event and
 * lead to the same award functions that the dialog uses. The last function is the offer to buy
 * energy, whose confirmation comes back to this class.
 */
#include "uilogic/dialogs/CommonDialogPerform.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/GameCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/DialogEvents.h"
#include "hooks/Events.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Quest.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/SpecialSkill.h"

namespace {

enum Text {
  kTextLacksRmb = 10856,
  kTextLacksGold = 10857,
  kTextNoEnergyLeftToBuy = 13258,
  kTextRmb = 13259,
  kTextGold = 13260,
  kTextEnergyOffer = 13261,
  kTextShortOfEnergyOffer = 76011,
  kTextShortOfEnergyNoneToBuy = 76012,
  kTextBuyEnergy = 13262,
};

enum DungeonResult { kDied = 1, kGaveUp = 3 };

// Works for any request with these three fields, which lets the plain, friend and pet dungeons
// share it. The role must still be in the dungeon, as its scene and kill count are read here.
template <typename Request>
void finishDungeon(const MainRole& role, DungeonResult result) {
  Request request;
  request.result = result;
  request.sceneId = role.getSceneID();
  request.monstersKilled = role.getMonsterDeadNum();
  Tcp::send(request);
}

template <typename Request>
void collectAfterDeath() {
  // Without a main role nothing is reported, but the dialog still closes.
  if (MainRole* role = World::mMainRole) {
    finishDungeon<Request>(*role, kDied);
    role->RolesAIStop();
  }
  uiMgr().closeCommonDialog();
}

// For requests that need no data: a default-constructed one is sent.
template <typename Request>
void sendAndClose() {
  Tcp::send(Request());
  uiMgr().closeCommonDialog();
}

void giveUpPlainCopy(const MainRole& role) {
  constexpr int kLeft = 1;
  req_finishcopy request;
  request.sceneId = role.getSceneID();
  request.monstersKilled = role.getMonsterDeadNum();
  request.outcome = kLeft;
  Tcp::send(request);
}

/// Tells the server. Most kinds of copy are left when it answers.
void giveUpCopy(const MainRole& role, bool won) {
  using enum SceneType;
  const SceneType type = coreSide().getMainRoleSceneType();
  switch (type) {
    case Dungeon: finishDungeon<req_finish_dungecopy>(role, kGaveUp); break;
    case FriendDungeon: finishDungeon<req_finish_friend_dunge>(role, kGaveUp); break;
    case PetDungeon: finishDungeon<req_finish_pet_dunge>(role, kGaveUp); break;
    case NormalCopy:
    case EliteCopy:
    case HireCopy:
    case BlueprintCopy:
      giveUpPlainCopy(role);
      // These kinds go back to town straight after the request, without waiting for an answer.
      coreSide().copyBackToTown();
      break;
    case PetEliteCopy:
    case PetAdventure:
      events::publish(CopyGivenUp{static_cast<int>(type), won});
      coreSide().copyBackToTown();
      break;
    case WorldBoss: events::publish(BossSceneGivenUp{}); break;
    case SyncPvp:
    case SyncArena:
    case DailyPvp:
      events::publish(CopyGivenUp{static_cast<int>(type), won});
      // The fight is played in step with others, so the fighting manager is told as well as the
      // event's subscribers.
      World::mSyncFightingMgr->syncFightingGiveUp();
      break;
    default: events::publish(CopyGivenUp{static_cast<int>(type), won}); break;
  }
}

// Closing comes before publishing, so a common dialog that a subscriber opens in response is not
// shut again.
void settleZodiacAward(bool take) {
  uiMgr().closeCommonDialog();
  events::publish(ZodiacAwardChosen{take});
}

/// A death in a dungeon ends it: the award of the floors that were passed is collected.
const events::Subscription kDungeonDeaths = events::subscribe<MainRoleDefeated>([](const MainRoleDefeated& defeat) {
  switch (defeat.type) {
    case SceneType::Dungeon: return CommonDialogPerform::getAwardOfUndergroundCity();
    case SceneType::FriendDungeon: return CommonDialogPerform::getAwardOfUnderWothFriend();
    case SceneType::PetDungeon: return CommonDialogPerform::getAwardWithPet();
    default: return;
  }
});

}  // namespace

void CommonDialogPerform::cancelOption() { uiMgr().closeCommonDialog(); }

void CommonDialogPerform::getAwardOfUndergroundCity() { collectAfterDeath<req_finish_dungecopy>(); }

void CommonDialogPerform::getAwardOfUnderWothFriend() { collectAfterDeath<req_finish_friend_dunge>(); }

void CommonDialogPerform::getAwardWithPet() { collectAfterDeath<req_finish_pet_dunge>(); }

// deleteRoleConfirm asks the list of characters, so it is defined with it, in app/login/.

void CommonDialogPerform::deleteRoelCancel() { uiMgr().closeDeleteRoleDialog(); }

void CommonDialogPerform::addEnergyConfirm() { sendAndClose<req_buy_fat>(); }

void CommonDialogPerform::addPvpTimes() { sendAndClose<req_buy_pvptimes>(); }

void CommonDialogPerform::refreshCollingTime() { sendAndClose<req_fresh_pvp_immediately>(); }

void CommonDialogPerform::refreshCsPvpCollingTime() { sendAndClose<req_fresh_cspvp_immediately>(); }

void CommonDialogPerform::sureBuyDragonTrialTimes() {
  uiMgr().closeCommonDialog();
  events::publish(DragonTrialTimesConfirmed{});
}

// Leaves the current scene for the town. The dialog closes in any case; the rest needs a running
// game and a main role.
void CommonDialogPerform::goToCity() {
  uiMgr().closeCommonDialog();
  MainRole* role = World::mMainRole;
  if (!coreSide().isPlaying() || !role) return;

  // Read before the state is changed to Lost below, after which a victory could no longer be told
  // from a defeat. giveUpCopy passes it on with its events.
  const bool won = World::getState() == GameState::Won;
  if (won) role->standStrongly("stand");
  World::chgState(GameState::Lost);
  // Offline there is no server to tell, so the role is stopped and sent back directly.
  if (GameCfg::isOffline()) {
    role->RolesAIStop();
    coreSide().copyBackToTown();
  } else {
    giveUpCopy(*role, won);
  }
}

void CommonDialogPerform::cancelGotoCity() {
  uiMgr().closeCommonDialog();
  // Outside a battle there may be no skill bar, and then closing the dialog is all that happens.
  if (SpecialSkill* bar = SpecialSkill::current()) bar->restoreSkillButton();
}

// addFriendCopyTimes asks the copies' chooser, so it is defined with them, in features/copy/.

// refreshMakeprintCopy and refreshPetCopy belong to the print copies' feature, whose managers they call.

void CommonDialogPerform::resetDialyTask() {
  const MainRole* role = World::mMainRole;
  if (!role || !coreSide().isPlaying()) return uiMgr().closeCommonDialog();

  int moneyKind = kCostNone;
  // The price depends on how many resets were already made, and getCost also fills in the
  // currency. A kind that is neither rmb nor gold skips the check of money.
  const int cost = BuyCfg::getCost(BuyType::DailyQuestReset, coreSide().getDailyQuestRefreshTimes(), moneyKind);
  const bool lacksRmb = moneyKind == kCostRmb && role->getRmb() < cost;
  if (lacksRmb || (moneyKind == kCostGold && role->getGold() < cost)) {
    failTip(lacksRmb ? kTextLacksRmb : kTextLacksGold);
    return uiMgr().closeCommonDialog();
  }
  // If the lock is not granted, nothing is sent and the dialog stays open.
  if (Utils::lockTcpMsg(RequestLock::RefreshDailyQuest)) sendAndClose<req_refresh_daily_quest>();
}

void CommonDialogPerform::getZodiacCopyAward() { settleZodiacAward(true); }

void CommonDialogPerform::giveUpZodiacCopyAward() { settleZodiacAward(false); }

void CommonDialogPerform::sureResetZodiacProgress() {
  uiMgr().closeCommonDialog();
  events::publish(ZodiacResetConfirmed{});
}

// Offers one purchase of energy, or shows a tip instead when none are left. A shortage of energy,
// as opposed to a plain wish to buy, changes the wording only.
void UIMgr::showAddEnergyDialog(bool shortOfEnergy) {
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const VipPrivilegeCfgDef* privileges = VipPrivilegeCfg::getCfg(role->getVipLvl());
  const int bought = role->getFatBuyTimes();
  // What the VIP level allows less what was already bought: 5 allowed and 2 bought leave 3. A
  // level without an entry allows none. The subtraction is done in double and then clamped, so
  // extreme values cannot overflow an int.
  const int left = saturatedInt((privileges ? privileges->fatbuytimes : 0) - static_cast<double>(bought));
  if (left <= 0) return failTip(shortOfEnergy ? kTextShortOfEnergyNoneToBuy : kTextNoEnergyLeftToBuy);

  int moneyKind = kCostNone;
  // The number already bought selects the price, so it can differ from one purchase to the next.
  const int cost = BuyCfg::getCost(BuyType::Energy, bought, moneyKind);
  const std::string money = localText(moneyKind == kCostRmb ? kTextRmb : kTextGold);
  showCommonDialog(localText(kTextBuyEnergy),
                   localText(shortOfEnergy ? kTextShortOfEnergyOffer : kTextEnergyOffer, cost, money,
                             BuyCfg::getAddpoint(BuyType::Energy), left),
                   CommonDialogPerform::addEnergyConfirm, CommonDialogPerform::cancelAddEnergy);
}
