// The pet elite copy's line-up: how many pets the level asks for, which are chosen, which have fallen, and which one
// the camera follows.

#include <gmock/gmock.h>

#include "config/system/SeparateValues.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/petelite/PetEliteMgr.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/records/Pet.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

class PetElite : public test::Battlefield {
 protected:
  // The limits are static and shared by the whole test program. The initialiser saves them before
  // the body replaces them, and the destructor puts them back so that later tests see the original
  // values.
  PetElite() : mLimits(SeparateValues::sPetEliteLimitLv) { SeparateValues::sPetEliteLimitLv = {30, 45}; }
  ~PetElite() override { SeparateValues::sPetEliteLimitLv = mLimits; }

  PetMonster* givePet(int id) {
    obj_petinfo info;
    info.petId = id;
    info.templateId = 1;
    PetMonster* pet = PetMonster::create(info, false);
    player()->addPet(pet);
    return pet;
  }

  /// The server's list of the pets last chosen.
  void choose(std::vector<int> ids) {
    // Goes through the handler for the server's answer, so each call replaces the previous list.
    ack_get_petidlist_copy answer;
    answer.petIds = std::move(ids);
    mgr.ackShowPetEliteUI(answer);
  }

  PetEliteMgr mgr;

 private:
  std::array<int, 2> mLimits;
};

TEST_F(PetElite, TheLevelDecidesHowManyPetsGoIn) {
  struct Case {
    int level, needed;
  };
  // A limit belongs to the higher step: level 29 needs one pet and level 30 already two, level 44
  // two and level 45 three.
  for (const Case c : {Case{1, 1}, {29, 1}, {30, 2}, {44, 2}, {45, 3}, {90, 3}}) {
    EXPECT_EQ(PetEliteMgr::petsNeededAt(c.level), c.needed) << "level " << c.level;
  }

  EXPECT_EQ(mgr.getPetNeedNum(), 1) << "before any list";
  player()->setLvl(30);
  choose({11});
  EXPECT_EQ(mgr.getPetNeedNum(), 2);
  EXPECT_FALSE(mgr.choosePetIsMore()) << "one of two";
  choose({11, 12});
  // Two out of two is enough for a true result; the list need not exceed the number asked for.
  EXPECT_TRUE(mgr.choosePetIsMore());
  player()->setLvl(45);
  EXPECT_FALSE(mgr.choosePetIsMore()) << "the count follows the level at each call";
  EXPECT_EQ(mgr.getPetNeedNum(), 3);
}

TEST_F(PetElite, TheListKeepsTheServersOrderAndEveryPetStartsAlive) {
  PetMonster* fox = givePet(11);
  PetMonster* owl = givePet(12);
  choose({12, 11});
  // Marks pet 12 as fallen before the same list arrives again, so that the check below shows the
  // new list clearing the mark.
  mgr.setPetDeadedState(12);
  choose({12, 11});
  ASSERT_EQ(mgr.getCurPetListSize(), 2);
  EXPECT_EQ(mgr.getPetBeFight(0), owl);
  EXPECT_EQ(mgr.getPetBeFight(1), fox);
  EXPECT_EQ(mgr.getPetBeFight(2), nullptr);
  EXPECT_EQ(mgr.getPetBeFight(-1), nullptr);
  EXPECT_FALSE(mgr.petIsDead(12)) << "a new list revives";
  EXPECT_TRUE(mgr.bHaveThisPet(11));
  EXPECT_FALSE(mgr.bHaveThisPet(13));

  // The pets that have fought are kept apart from the chosen ones: 40 is known here without being
  // on the list, and 12 is on the list without having fought.
  mgr.fillHasFightedPet({11, 40});
  EXPECT_TRUE(mgr.petHasFighted(40));
  EXPECT_FALSE(mgr.petHasFighted(12));
}

TEST_F(PetElite, TheRunFailsWhenTheLastChosenPetFallsAndTheCameraFollowsTheFirstAlive) {
  givePet(11);
  PetMonster* owl = givePet(12);
  PetMonster* boar = givePet(13);
  // With no list there is nobody left alive, which counts as a failed run, and the camera has
  // nothing to follow.
  EXPECT_TRUE(mgr.petEliteActivityIsFail()) << "nobody is chosen";
  EXPECT_EQ(mgr.getCameraControlObj(), nullptr);

  choose({11, 12, 13});
  EXPECT_FALSE(mgr.petEliteActivityIsFail());
  mgr.setPetDeadedState(11);
  mgr.setPetDeadedState(99);  // not chosen: nothing
  EXPECT_TRUE(mgr.petIsDead(11));
  EXPECT_TRUE(mgr.petIsDead(99)) << "a pet that is not chosen counts as dead";
  EXPECT_EQ(mgr.getCameraControlObj(), owl);
  // The camera moves down the list as pets fall: owl after 11, boar after 12, and nothing after
  // 13, when the run fails as well.
  mgr.setPetDeadedState(12);
  EXPECT_EQ(mgr.getCameraControlObj(), boar);
  EXPECT_FALSE(mgr.petEliteActivityIsFail());
  mgr.setPetDeadedState(13);
  EXPECT_TRUE(mgr.petEliteActivityIsFail());
  EXPECT_EQ(mgr.getCameraControlObj(), nullptr);

  // Clearing the marks revives the whole list without a new answer from the server, so the camera
  // returns to the pet in the first place.
  mgr.clearPetDeadState();
  EXPECT_FALSE(mgr.petEliteActivityIsFail());
  EXPECT_EQ(mgr.getCameraControlObj(), mgr.getPetBeFight(0));
}

TEST_F(PetElite, APetTheCharacterNoLongerHasFieldsNothingAndTheCameraPassesItBy) {
  PetMonster* owl = givePet(12);
  choose({11, 12});  // 11 was released since the list was kept
  // The list still holds id 11, but the player has no such pet, so its place yields null. Callers
  // must expect that even for an index within the list.
  EXPECT_EQ(mgr.getPetBeFight(0), nullptr);
  EXPECT_EQ(mgr.getCameraControlObj(), owl);
  EXPECT_FALSE(mgr.petEliteActivityIsFail()) << "its place still counts until it falls";
}

TEST_F(PetElite, TouchesOutsideTheChooserChooseNothing) {
  choose({11});
  // Tries a pet already on the list and one that is not. The list must end with 11 exactly once:
  // no second entry, no 12, and 11 not taken off.
  mgr.holdPetBeFight(11);
  mgr.holdPetBeFight(12);
  EXPECT_THAT(mgr.getCurPetList(), ElementsAre(Field(&PetEliteInfor::PetId, 11)));
}

}  // namespace
