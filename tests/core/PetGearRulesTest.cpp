// What the pet equipment, the album, the totems and evolution work out on the client: the album's reward states,
// steps of a totem, the bonus of a strengthened piece, the bag's grid and fullness, and which pets can evolve.

#include <gmock/gmock.h>

#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/SkillCfg.h"
#include "core/item/BackBag.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/pet/PetBagItemsContainer.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetEquipRules.h"
#include "features/petgear/PetSystemMgr.h"
#include "features/petgear/PetTotemMgr.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/PetArena.h"
#include "support/game/Battlefield.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

using namespace testing;

namespace {

enum Template { kEmberFox = 1, kFrostFox = 2 };

class PetGearRules : public test::Battlefield {
 protected:
  PetGearRules() { PetSystemMgr::mCurrent = &gear; }
  ~PetGearRules() override { PetSystemMgr::mCurrent = nullptr; }

  /// A pet of the role's list, which knows its template's first skill at level 1, unless it is `unskilled`.
  PetMonster* pet(int id, int templateId, int level, bool unskilled = false) {
    obj_petinfo info;
    info.petId = id;
    info.templateId = templateId;
    info.level = level;
    const PetCfgDef* row = PetCfg::getCfg(templateId);
    if (!unskilled) info.skillIds = {row->skills.at(0) / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR + 1};
    PetMonster* made = PetMonster::create(info, false);
    player()->addPet(made);
    return made;
  }

  /// A bag of `grids` with the first `filled` holding a collar.
  void fillBag(int grids, int filled) {
    ack_petBag answer;
    answer.gridCount = grids;
    for (int index = 0; index < filled; ++index) answer.items.push_back(obj_bagItem{index, 4101, 1, 0, 0, 1, ""});
    gear.ackPetBag(answer);
  }

  PetSystemMgr gear;
};

TEST_F(PetGearRules, ATotemsValueReadsAsATierAndAStepOfTen) {
  struct Case {
    int value, tier, step;
    float percent;
  };
  for (const Case& expected : {Case{0, 0, 0, 0.0f},
                               {1, 1, 1, 0.1f},
                               {9, 1, 9, 0.9f},
                               {10, 1, 10, 1.0f},
                               {11, 2, 1, 0.1f},
                               {20, 2, 10, 1.0f},
                               {21, 3, 1, 0.1f},
                               {50, 5, 10, 1.0f}}) {
    EXPECT_EQ(PetTotemMgr::getRealLv(expected.value), expected.tier) << expected.value;
    EXPECT_EQ(PetTotemMgr::getStep(expected.value), expected.step) << expected.value;
    EXPECT_FLOAT_EQ(PetTotemMgr::getStepPercent(expected.step), expected.percent) << expected.value;
  }
  // The bonuses that are not zero, the floats shown times ten and cut.
  EXPECT_THAT(PetTotemMgr::getTxtOfDesc(5, 0, 0, 0.0f, 0.37f, 0.0f), ElementsAre(EndsWith(" +5\n"), EndsWith(" +3\n")));
  EXPECT_THAT(PetTotemMgr::getTxtOfDesc(0, 0, 0, 0.05f, 0, 0), ElementsAre(EndsWith(" +0\n")));
  EXPECT_THAT(PetTotemMgr::getTxtOfDesc(0, 0, 0, 0, 0, 0), IsEmpty());
  // The colour of a tier wraps at the number of quality names (five).
  EXPECT_EQ(PetTotemMgr::getRGB(5), UIMgr::getColorfromInI(0));
  EXPECT_EQ(PetTotemMgr::getTxtOfColor(0), "");
  EXPECT_EQ(PetTotemMgr::getTxtOfColor(6), "");
}

TEST_F(PetGearRules, AnAlbumNoticeMakesItsRewardsClaimableAndOnlyASuccessfulClaimTakesThem) {
  constexpr int kFox = 1101;
  const auto states = [](const IllustraData& record) {
    std::vector<int> all;
    for (const IllustrationsState state : record.mAwardStates) all.push_back(static_cast<int>(state));
    return all;
  };
  PetCollectMgr album;
  EXPECT_FALSE(album.checkHasPetCollectAward()) << "an empty album";
  album.ackIllustrationsList({obj_illustrationsInfo{kFox, 1, 0, 0, 2, 0, 0, 0}});
  EXPECT_FALSE(album.checkHasPetCollectAward()) << "only claimed and nothing";

  album.notifyIllustrationsReward(kFox, 1);
  EXPECT_THAT(states(*album.getPetCollectInforByID(kFox)), ElementsAre(2, 1, 0, 0)) << "two of three: no full set";
  album.notifyIllustrationsReward(kFox, 2);
  EXPECT_THAT(states(*album.getPetCollectInforByID(kFox)), ElementsAre(2, 1, 1, 1)) << "the third completes the set";

  ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::IllustrationsReward));
  album.ackIllustrationsReward(kFox, 3, 5);
  EXPECT_THAT(states(*album.getPetCollectInforByID(kFox)), ElementsAre(2, 1, 1, 1)) << "a refusal takes nothing";
  EXPECT_TRUE(Utils::lockTcpMsg(RequestLock::IllustrationsReward)) << "and lets the lock go";
  album.ackIllustrationsReward(kFox, 3, 0);
  album.ackIllustrationsReward(kFox, 7, 0);  // a column that no record has
  EXPECT_THAT(states(*album.getPetCollectInforByID(kFox)), ElementsAre(2, 1, 1, 2));

  // A notice of a quality had before makes it, and the full set, claimable again.
  album.notifyIllustrationsReward(kFox, 0);
  EXPECT_THAT(states(*album.getPetCollectInforByID(kFox)), ElementsAre(1, 1, 1, 1));
  // A pet the album does not hold is added with that quality alone.
  album.notifyIllustrationsReward(4242, 1);
  ASSERT_NE(album.getPetCollectInforByID(4242), nullptr);
  EXPECT_THAT(album.getPetCollectInforByID(4242)->mCollected, ElementsAre(0, 1, 0));
  EXPECT_THAT(states(*album.getPetCollectInforByID(4242)), ElementsAre(0, 1, 0, 0));
  album.ackIllustrationsReward(5555, 0, 0);  // a claim of a pet it does not hold
  EXPECT_THAT(album.getAllPetCollectData(), SizeIs(2));
  // Lists are appended, not merged.
  album.ackIllustrationsList({obj_illustrationsInfo{kFox, 0, 0, 0, 0, 0, 0, 0}});
  EXPECT_THAT(album.getAllPetCollectData(), SizeIs(3));
}

TEST_F(PetGearRules, ATotemListKeepsTheFirstOfAnIdAndAnOfferingAnswerAlwaysLetsTheLockGo) {
  PetTotemMgr totems;
  ack_totem_group list;
  list.totems = {obj_totem_info{3, 7, 0}, obj_totem_info{3, 9, 0}, obj_totem_info{1, 2, 0}};
  totems.ackTotemArrayData(list);
  EXPECT_EQ(totems.getTotemDataByIdx(3)->level, 7);
  EXPECT_FALSE(totems.getTotemDataByIdx(5));
  std::map<int, int> levels{{9, 9}};
  totems.getTotemLvlDatas(levels);
  EXPECT_THAT(levels, ElementsAre(Pair(1, 2), Pair(3, 7)));

  for (const int result : {0, 3, 7}) {
    ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::TotemImmolation));
    ack_totem_immolation answer;
    answer.errorCode = result;
    answer.totem = obj_totem_info{1, 5, 0};
    totems.ackTotemOfferUp(answer);
    EXPECT_TRUE(Utils::lockTcpMsg(RequestLock::TotemImmolation)) << "the answer with code " << result;
    Utils::unLockTcpMsg(RequestLock::TotemImmolation);
    EXPECT_EQ(totems.getTotemDataByIdx(1)->level, 5) << "a refusal keeps what the first answer set";
  }
}

TEST_F(PetGearRules, AStrengtheningBonusKeepsItsSinglePrecision) {
  struct Case {
    int shown, percent, bonus;
  };
  for (const Case& expected : {Case{5, 10, 1}, {5, 0, 0}, {10, 1, 0}, {3, 33, 1}, {100, 15, 15}}) {
    EXPECT_EQ(petequip::strengtheningBonus(expected.shown, expected.percent), expected.bonus)
        << expected.shown << " at " << expected.percent << "%";
  }
  EXPECT_EQ(petequip::strengthenedValue(100, 15), 115);
  EXPECT_EQ(petequip::strengthenedValue(100, 0), 100);
  EXPECT_EQ(PetSystemMgr::setAttrivalueForShow(7, "hit"), 70);
  EXPECT_EQ(PetSystemMgr::setAttrivalueForShow(7, "atk"), 7);
  // A piece reads hit and dodge as decimals, as the pet's figures do: its tip shows what the pet gains.
  ItemCfgDef piece;
  piece.values = {{"hit", "0.5"}, {"dodge", "1.25"}, {"atk", "12"}, {"def", "0"}};
  EXPECT_THAT(petequip::strengthenedRows(piece, 0),
              testing::ElementsAre(localText(11007) + "+12", localText(11010) + "+5", localText(11011) + "+13"));
  EXPECT_EQ(gear.getPartName(-1), "");
  EXPECT_EQ(gear.getPartName(6), "") << "six part names";
  EXPECT_NE(gear.getPartName(5), "");
}

TEST_F(PetGearRules, TheBagIsFullWithFourEmptyGridsAndTakesNoOddSize) {
  fillBag(0, 0);
  EXPECT_TRUE(gear.petBagIsFull());
  fillBag(16, 11);
  EXPECT_FALSE(gear.petBagIsFull()) << "five empty";
  fillBag(16, 12);
  EXPECT_TRUE(gear.petBagIsFull()) << "four empty";
  fillBag(-3, 0);
  EXPECT_EQ(gear.bag().getCapacity(), 0);

  // A change outside the bag changes nothing.
  fillBag(16, 0);
  notify_petBag notice;
  notice.changes = {obj_addordelItem{1, 16, 4102, 1, 0, 0, 1, ""}, obj_addordelItem{1, -1, 4102, 1, 0, 0, 1, ""}};
  gear.notifyPetBag(notice);
  EXPECT_EQ(gear.bag().GetItemNum(4102), 0);

  // The grid of a page of sixteen.
  EXPECT_EQ(PetBagItemsContainer::cellCentre(21), engine::Point(370 + 138.75f, 485 - 138.75f));
  EXPECT_EQ(PetBagItemsContainer::cellCentre(0), engine::Point(46.25f, 438.75f));
}

TEST_F(PetGearRules, APetIsReadyToEvolveOnlyWithASecondPetThatMeetsItsNeeds) {
  // The foxes' needs: the first skill of their kind learned.
  PetMonster* untaught = pet(1, kEmberFox, 5, true);
  EXPECT_EQ(PetMonsterUI::getPetCanEvolutionState(untaught), 0) << "it does not meet its own needs";
  PetMonster* ember = pet(2, kEmberFox, 1);
  EXPECT_EQ(PetMonsterUI::getPetCanEvolutionState(ember), 1) << "no frost fox";
  PetMonster* weakFrost = pet(3, kFrostFox, 5, true);
  bool found = true;
  EXPECT_EQ(PetMonsterUI::getPetMonsterByPetEvolutionMaterial(
                PetEvolutionCfgMgr::getNode(ember->getMonterTpltID() * 10 + ember->mQuality)
                    ->getAllEvolutionRelation()
                    .at(0)
                    .second.second,
                ember, found),
            weakFrost);
  EXPECT_FALSE(found) << "the first of the kind, which fails";
  EXPECT_EQ(PetMonsterUI::getPetCanEvolutionState(ember), 1);
  PetMonster* frost = pet(4, kFrostFox, 1);
  EXPECT_EQ(PetMonsterUI::getPetCanEvolutionState(ember), 2);
  EXPECT_THAT(PetMonsterUI::requiredSkills(ember, *PetEvolutionCfgMgr::getMaterial(1)), SizeIs(1));
  (void)frost;
}

}  // namespace

namespace {

TEST_F(PetGearRules, TheArenasStartLetsGoOfBothLocksWhateverItsCode) {
  for (const int code : {0, 4}) {
    ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::SearchPetPvpEnemy));
    ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::BeginPetPvp));
    EXPECT_FALSE(Utils::lockTcpMsg(RequestLock::SearchPetPvpEnemy)) << "a second search waits";
    ack_begin_petpvp answer;
    answer.errorCode = code;
    Tcp::dispatch(answer);
    EXPECT_TRUE(Utils::lockTcpMsg(RequestLock::BeginPetPvp)) << code;
    EXPECT_TRUE(Utils::lockTcpMsg(RequestLock::SearchPetPvpEnemy)) << code;
    Utils::unLockTcpMsg(RequestLock::BeginPetPvp);
    Utils::unLockTcpMsg(RequestLock::SearchPetPvpEnemy);
  }
}

}  // namespace
