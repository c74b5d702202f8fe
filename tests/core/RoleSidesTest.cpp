#include <fmt/core.h>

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

}  // namespace
