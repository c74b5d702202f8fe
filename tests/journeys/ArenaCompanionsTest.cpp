// The companions of the ranked arena's opponent: a cute pet that the opponent's snapshot holds stands beside it as a
// bystander of its side, and one that names no model leaves the opponent alone.

#include <string>

#include "app/game/Game.h"
#include "core/object/CutePetObjInScene.h"
#include "core/object/GroupInfor.h"
#include "core/role/MainRole.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/ArenaUI.h"
#include "practice_server/Session.h"
#include "protocol/messages/Arena.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using practice::Session;
using test::Journey;

namespace {

constexpr int kArenaScene = 507201;
constexpr int kCinder = 1;  // a model of the cute pets' table
constexpr int kNoSuchModel = 99;

bool inArena() { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); }

/// Challenges the ladder's second opponent, whose snapshot the server gives with a cute pet of `cutePetStage`.
void challengeWithCutePet(Journey& journey, int cutePetStage) {
  journey.addCharacter({.name = "Robin", .level = 10});
  journey.enterTown();
  press(journey, "onMenuItemTreasureClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  press(journey, "onMenuItemArenaPKClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaUI>() != nullptr; }, "the arena");
  journey.server().intercept<req_begin_pvp>([cutePetStage](Session& session, const req_begin_pvp&) {
    ack_begin_pvp answer;
    answer.sceneId = kArenaScene;
    answer.opponent.maxHp = answer.maxHp = 500;
    answer.opponent.attack = answer.attack = 5;
    answer.cutePet.stage = cutePetStage;
    session.send(answer);
  });
  press(journey, "onMenuItemRoleClicked", 1);
  journey.waitUntil(inArena, "the arena's fight");
}

}  // namespace

TEST_F(Journey, ArenaOpponentsCutePetStandsBesideItOutOfTheFight) {
  challengeWithCutePet(*this, CutePetObjInScene::pack(kCinder, 1));
  Role* opponent = Game::mFriendRole.get();
  ASSERT_NE(opponent, nullptr);
  auto* cutePet = dynamic_cast<CutePetObjInScene*>(opponent->getCutePet());
  ASSERT_NE(cutePet, nullptr) << "the snapshot's cute pet follows the opponent";
  EXPECT_EQ(Game::mFriendCutepetObj.get(), cutePet);
  EXPECT_NE(cutePet->getParent(), nullptr) << "it stands in the arena";
  EXPECT_EQ(cutePet->getGroupInfor(), (GroupInfor{eGroupType::Enemy, eTeamMateAffect::No, eEnemyBeAtk::No}))
      << "on the opponent's side, and nobody's target";
}

TEST_F(Journey, ArenaOpponentWithAnUnknownCutePetFightsAlone) {
  challengeWithCutePet(*this, CutePetObjInScene::pack(kNoSuchModel, 1));
  ASSERT_NE(Game::mFriendRole.get(), nullptr) << "the opponent stands in the arena all the same";
  EXPECT_EQ(Game::mFriendRole->getCutePet(), nullptr);
  EXPECT_EQ(Game::mFriendCutepetObj.get(), nullptr);
}
