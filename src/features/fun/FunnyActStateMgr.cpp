/*
 * Keeps one mark for each pastime, telling whether a free play is left, and lights the HUD's
 * entertainment button from them. The setters turn counts from the server or from the other
 * managers into a mark and leave the button as it is. fun::funnyActFreePlayEffect then reads the
 * marks with the character's level, so it has to be called after a change that should show.
 */
#include "features/fun/FunnyActStateMgr.h"

#include "common/Saturating.h"
#include "config/event/ActivityCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/TreviMgr.h"
#include "features/fun/TwistEggMgr.h"
#include "protocol/messages/Award.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

/// The HUD tests the kinds in this order.
constexpr int kKindOrder[] = {1, 2, 4, 3, 5};

/// The HUD's key of the entertainment button.
constexpr const char* kHudKey = "happyAct";

int level() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

}  // namespace

FunnyActStateMgr::FunnyActStateMgr() { initMap(); }

// The keys are laid down here once, all not free. setFunnyActMapState changes existing keys only,
// so a kind left out of kKindOrder would lose its mark silently and never light the button.
void FunnyActStateMgr::initMap() {
  m_FunnyActStateMap.clear();
  for (const int kind : kKindOrder) m_FunnyActStateMap.emplace(kind, false);
}

void FunnyActStateMgr::setFunnyActMapState(int kind, bool free) {
  if (const auto found = m_FunnyActStateMap.find(kind); found != m_FunnyActStateMap.end()) found->second = free;
}

bool FunnyActStateMgr::checkFunnyActIsCanFreePlay(int kind) const {
  const auto found = m_FunnyActStateMap.find(kind);
  return found != m_FunnyActStateMap.end() && found->second;
}

// These names are the keys that FunnyActCfg::checkMinLvl is asked with, so they must match the
// configuration exactly.
std::string FunnyActStateMgr::findTypeStr(int kind) {
  switch (kind) {
    case kMoneyTree: return "tree";
    case kLottery: return "Lottery";
    case kDiceGame: return "dicegame";
    case kToyGame: return "toygame";
    case kWishingWell: return "wishingWell";
    default: return " ";
  }
}

// With 5 free shakes, 4 used leave 1 and set the mark; 5 used leave 0 and clear it. The
// subtraction is done in 64 bits, so no count can overflow it.
void FunnyActStateMgr::moneyTreeFree(int shakesUsed) {
  setFunnyActMapState(kMoneyTree, static_cast<std::int64_t>(MoneyTreeCfg::getFreeTimes(level())) - shakesUsed > 0);
}

void FunnyActStateMgr::lotteryFree(int drawsUsed, int extraFreeDraws) {
  // A VIP level without a configuration entry adds no free draws. With 1 from VIP and 2 extra, 3
  // are allowed, so 2 used still leave the mark set.
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(World::mMainRole ? World::mMainRole->getVipLvl() : 0);
  // The server's counts are added as wide numbers, which no count can overflow.
  const std::int64_t allowed = static_cast<std::int64_t>(extraFreeDraws) + (vip ? vip->freelotterytime : 0);
  setFunnyActMapState(kLottery, allowed - drawsUsed > 0);
}

void FunnyActStateMgr::diceGameFree() {
  const DiceGameMgr* dice = fun::dice();
  setFunnyActMapState(kDiceGame, dice && dice->getFreeTimes() > 0);
}

void FunnyActStateMgr::capsuleToyFree() {
  bool free = false;
  for (const auto& machine : TwistEggMgr::getTwistEggVec()) {
    // A free egg counts only once its wait is over: a machine with 2 free eggs and 30 still to
    // wait doesn't set the mark. One ready machine is enough.
    if (machine->getRemainFreeTwistEggNum() > 0 && machine->getRemainTime() == 0) {
      free = true;
      break;
    }
  }
  setFunnyActMapState(kToyGame, free);
}

void FunnyActStateMgr::treviFreeState() {
  setFunnyActMapState(kWishingWell, TreviMgr::mCurrent && TreviMgr::mCurrent->mFreeTimes > 0);
}

void FunnyActStateMgr::reqMoneyTreeState() { Tcp::send(req_moneytreestate()); }

namespace fun {

FunnyActStateMgr* states() { return FunnyActStateMgr::mCurrent; }

void funnyActFreePlayEffect() {
  MainUI* hud = MainUI::current();
  const FunnyActStateMgr* marks = states();
  if (!hud || !marks) return;
  bool lit = false;
  for (const int kind : kKindOrder) {
    // A free play in a pastime the character's level doesn't open yet must not light the button,
    // so both tests have to hold for the same kind.
    if (marks->checkFunnyActIsCanFreePlay(kind) &&
        FunnyActCfg::checkMinLvl(FunnyActStateMgr::findTypeStr(kind), level())) {
      lit = true;
      break;
    }
  }
  if (lit) {
    hud->addLightingEffect(kHudKey);
  } else {
    hud->deleteLightingEffect(kHudKey);
  }
}

}  // namespace fun
