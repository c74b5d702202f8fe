#include <fmt/core.h>

#include <cmath>

#include "config/role/RoleTpltCfg.h"
#include "core/object/Monster.h"
#include "core/role/MainRole.h"
#include "support/game/Battlefield.h"

namespace {

using RoleSides = test::Battlefield;

constexpr int kWarrior = 1;
constexpr int kPartnerID = 9001;

// A hired partner fights beside the hero. With the hero on auto, the hero is still the player's own figure, not one of
// the side who came before the partner: the partner keeps the approach and strikes the foe that the hero's blows push
// about, instead of walking after a spot behind him that every push moves.
TEST_F(RoleSides, APartnerBesideAHeroOnAutoStrikesMoreThanItWalks) {
  Monster* slime = addMonster(kPlayerPosition + engine::Point(150, 0));  // no AI runs: it stands, and gives ground
  Role* partner = Role::create(kPartnerID, RoleTpltCfg::getCfg(kWarrior), 0, 0, false);
  ASSERT_NE(partner, nullptr);
  place(partner, kPlayerPosition + engine::Point(0, 30), eGroupType::Player);
  ASSERT_GT(partner->getClientInstID(), player()->getClientInstID()) << "the partner came after the hero";
  player()->RolesAIStart();  // auto battle
  partner->RolesAIStart();

  int walking = 0;
  int striking = 0;
  constexpr int kFrames = 360;
  for (int frame = 0; frame < kFrames; ++frame) {
    stage().step();
    if (partner->getState() == ObjState::Walk) ++walking;
    if (partner->getState() == ObjState::Attack) ++striking;
    slime->setHp(kHp);  // it stays to be fought
  }
  EXPECT_GT(striking, 3 * walking) << fmt::format("the partner walked in {} and struck in {} of {} frames", walking,
                                                  striking, kFrames);
}

// Two partners fight about one foe, one of them of a row whose blows reach no farther than the figures meet: it has no
// spot of its own to share out, and fights on from where the approach brings it. Such a row once asked for a spot
// between bounds the wrong way round, which stopped the game, or divided nothing by nothing.
TEST_F(RoleSides, AFighterOfNoReachFightsOnBesideAnother) {
  struct Row {
    const char* what;
    engine::Rect blows;
    float body;
  };
  const Row rows[] = {
      {"a reach of 3 and no body", {0, -20, 3, 40}, 0},
      {"a reach of 1 and a body 8 wide", {0, -20, 1, 40}, 8},
  };
  Monster* slime = addMonster(kPlayerPosition + engine::Point(150, 0));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Role* first = Role::create(kPartnerID, RoleTpltCfg::getCfg(kWarrior), 0, 0, false);
    Role* odd = Role::create(kPartnerID + 1, RoleTpltCfg::getCfg(kWarrior), 0, 0, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(odd, nullptr);
    place(first, slime->getPosition() - engine::Point(80, 20), eGroupType::Player);
    place(odd, slime->getPosition() - engine::Point(80, -20), eGroupType::Player);
    odd->mAtkRect = row.blows;
    odd->mBeAtkRect.size.width = row.body;
    first->RolesAIStart();
    odd->RolesAIStart();
    for (int frame = 0; frame < 240; ++frame) {
      stage().step();
      slime->setHp(kHp);  // it stays to be fought
    }
    EXPECT_TRUE(std::isfinite(odd->getPositionX()) && std::isfinite(odd->getPositionY()));
    EXPECT_LT(std::abs(odd->getPositionX() - slime->getPositionX()), 300) << "it stayed about the foe";
    first->removeFromParent();
    odd->removeFromParent();
  }
}

}  // namespace
