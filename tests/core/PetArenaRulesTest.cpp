// The rules of the pet arena's screen and picker, and the pet match's records and clock.

#include <gmock/gmock.h>

#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/petarena/PetArenaUI.h"
#include "features/petmatch/PetMatchMgr.h"
#include "features/petmatch/PetMatchUI.h"
#include "protocol/records/Pet.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

class PetArenaRules : public test::Battlefield {
 protected:
  // Creates a pet and hands it to the player. All pets made here share template 1, so the id is
  // what tells them apart.
  PetMonster* givePet(int id) {
    obj_petinfo info;
    info.petId = id;
    info.templateId = 1;
    PetMonster* pet = PetMonster::create(info, false);
    player()->addPet(pet);
    return pet;
  }

  /// Pets 1 to `count`, each marked as `marks` says (0 for none).
  std::vector<PetChooseData> listOf(const std::vector<int>& marks) {
    std::vector<PetChooseData> list;
    for (int i = 0; i < std::ssize(marks); ++i) list.push_back({givePet(i + 1), marks[i]});
    return list;
  }
};

TEST(PetArenaStanding, TheWinRateIsTruncatedInSinglePrecision) {
  struct Case {
    int wins, losses, rate;
  };
  // No matches at all count as 100. Two wins in three are 66.67, cut to 66. For 29 in 100, double
  // precision gives 28.999… and would be cut to 28, while single precision rounds the product to
  // 29.
  for (const Case c : {Case{0, 0, 100}, {3, 1, 75}, {2, 1, 66}, {29, 71, 29}, {0, 5, 0}, {7, 0, 100}}) {
    EXPECT_EQ(PetArenaUI::winRate(c.wins, c.losses), c.rate) << c.wins << " wins, " << c.losses << " losses";
  }
}

TEST_F(PetArenaRules, TheWholeFormationTakesTheFirstFreePlace) {
  struct Case {
    std::vector<int> marks;
    int size, next;
  };
  // A place is free when no mark names it, wherever the marks stand in the list: 3 and 1 leave 2.
  // The answer is 0 when the formation is full, when it has no places, and for two pets facing six
  // places.
  const std::vector<Case> cases = {
      {{0, 0, 0}, 3, 1},    {{1, 2, 0, 4, 0}, 5, 3}, {{2, 3, 0}, 3, 1}, {{1, 2, 3, 0}, 3, 0},
      {{3, 1, 0, 0}, 4, 2}, {{0, 0}, 6, 0},          {{1, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PetArenaUI::nextFreeSlot(listOf(c.marks), c.size), c.next)
        << ::testing::PrintToString(c.marks) << " of " << c.size;
  }
}

TEST_F(PetArenaRules, ConfirmingSendsOnlyAChangedFormation) {
  std::vector<PetChooseData> list = listOf({0, 0, 0});  // pets 1, 2, 3
  // One place: the marked pet goes into it, the rest stay.
  list[1].chosen = 2;
  // The second argument is the place, counted from 1, so pet 2 replaces the 9 and its neighbours
  // keep their pets. An empty result means there is nothing to send.
  EXPECT_THAT(PetArenaUI::confirmedFormation(list, 2, {7, 9, 0}), ElementsAre(7, 2, 0));
  // Nothing marked empties the place; an empty place left empty sends nothing.
  list[1].chosen = 0;
  EXPECT_THAT(PetArenaUI::confirmedFormation(list, 2, {7, 9, 0}), ElementsAre(7, 0, 0));
  EXPECT_THAT(PetArenaUI::confirmedFormation(list, 3, {7, 9, 0}), IsEmpty());
  // A place past the formation sends nothing.
  list[0].chosen = 4;
  EXPECT_THAT(PetArenaUI::confirmedFormation(list, 4, {7, 9, 0}), IsEmpty());
  // The whole formation: marks name the places; none marked clears a formation that held pets.
  list[0].chosen = 2;
  // Pet 1 carries mark 2 and pet 3 carries mark 1, so the formation reads 3, 1, 0: the order
  // follows the marks and not the list, and a place without a mark becomes 0.
  list[2].chosen = 1;
  EXPECT_THAT(PetArenaUI::confirmedFormation(list, 0, {7, 9, 0}), ElementsAre(3, 1, 0));
  EXPECT_THAT(PetArenaUI::confirmedFormation(list, 0, {3, 1, 0}), IsEmpty()) << "the same pets in the same places";
  for (PetChooseData& entry : list) entry.chosen = 0;
  EXPECT_THAT(PetArenaUI::confirmedFormation(list, 0, {7, 9, 0}), ElementsAre(0, 0, 0));
}

TEST(PetMatchRecords, LookupsFindTheFirstPlaceAndTheLastRecord) {
  PetMatchMgr match;
  obj_casino_pet seven;
  seven.petId = 7;
  seven.caption = "first";
  obj_casino_pet three;
  three.petId = 3;
  match.ackPetDatas(0, {seven, three}, {}, 0, 0, {}, 0);
  seven.caption = "second";
  // The records are now pet 7, pet 3 and pet 7 again. Looking up the index of pet 7 gives the
  // first of them, 0, while looking up its record gives the last, so the two calls do not lead to
  // the same entry.
  match.ackPetDatas(0, {seven}, {}, 0, 0, {}, 0);
  ASSERT_EQ(match.getPetMatchDataSize(), 3) << "a second answer appends";
  EXPECT_EQ(match.getPetMatchDataIndex(7), 0);
  EXPECT_EQ(match.getPetMatchDataByPetId(7)->mCaption, "second");
  EXPECT_EQ(match.getPetMatchDataByIndex(-1), nullptr);
  EXPECT_EQ(match.getPetMatchDataByIndex(3), nullptr);
  EXPECT_EQ(match.getPetMatchDataIndex(9), -1);

  // The leading 1 marks an answer whose pets must be ignored. With 0, as above, they are appended.
  match.ackPetDatas(1, {three}, {}, 0, 0, {}, 0);
  EXPECT_EQ(match.getPetMatchDataSize(), 3) << "a match not begun adds nothing";

  // Entries are an id and a count, parted by semicolons. Pet 9 has no record and "bad" has no
  // count; both are passed over without spoiling the entries before them.
  match.ackCurrentHistory("3:15;7:2;9:4;bad;");
  EXPECT_EQ(match.getPetMatchDataByPetId(3)->mWagerCount, 15);
  EXPECT_EQ(match.getPetMatchDataByPetId(7)->mWagerCount, 2);
  EXPECT_EQ(match.getPetMatchDataByIndex(0)->mWagerCount, 0) << "the older record of pet 7";
  // An empty history leaves the counts as they were and does not reset them to zero.
  match.ackCurrentHistory("");
  EXPECT_EQ(match.getPetMatchDataByPetId(3)->mWagerCount, 15);
  match.clearData();
  EXPECT_EQ(match.getPetMatchDataSize(), 0);
}

TEST(PetMatchClock, StagesReadAsMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes are not carried into hours, so 3661 seconds read 61:01. A negative time shows as zero.
  for (const Case c :
       {Case{3661, "61:01"}, {600, "10:00"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}, {65, "01:05"}}) {
    EXPECT_EQ(PetMatchUI::clockText(c.seconds), c.text) << c.seconds;
  }
}

}  // namespace
