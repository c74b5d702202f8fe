// The pet trials' server and a client that lies: counts that no chooser would send are refused or trimmed, and the
// server goes on answering.

#include <climits>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/copy/BattleSuccessUI.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Purchase.h"
#include "support/game/Journey.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

using test::Journey;

namespace {

constexpr int kThornfield = 506961;
constexpr int kOwl = 4;  // one of the pets that a new character starts with

}  // namespace

TEST_F(Journey, PetActivityEliteServerTakesForgedCountsWithoutHarm) {
  addCharacter({.level = 15}, [](practice::Character& character) { character.energy = 60; });
  enterTown();

  // A purchase of more entries than any day allows is refused before it is priced.
  req_buy_petelitetimes greedy;
  greedy.count = INT_MAX;
  Tcp::send(greedy);
  waitForText("You may buy no more entries today.");
  EXPECT_EQ(Game::mMainRole->getPetEliteBuyTimes(), 0);

  // A run cleared with more stars than a run can earn is paid as the best run.
  req_enter_petelite_copy enter;
  enter.petIds = {kOwl};
  enter.sceneId = kThornfield;
  Tcp::send(enter);
  waitUntil([] { return Game::mMainRole->getSceneID() == kThornfield; }, "the trial");
  req_finish_petelite_copy boast;
  boast.cleared = 1;
  boast.stars = INT_MAX;
  boast.sceneId = kThornfield;
  Tcp::send(boast);
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the trial's award");
  waitForText("10");  // the pet iron of a five-star run
}
