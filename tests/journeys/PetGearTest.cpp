// The pets' album, the totems, pet equipment and evolution, as a player reaches them from the town.

#include <fmt/format.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/petgear/PetCollect.h"
#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetTotemMgr.h"
#include "features/petgear/PetTotemUI.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Pet.h"
#include "support/game/Journey.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using test::Journey;

namespace {

enum Item { kIronOre = 101, kMoonDust = 104 };
constexpr int kWolfTotem = 1;
constexpr int kEmberFoxPage = 1101;

void giveItems(practice::Character& character, std::initializer_list<std::pair<int, int>> items) {
  for (const auto& [itemId, count] : items) {
    Json::Value grid;
    grid.append(itemId);
    grid.append(count);
    character.saved["bag"].append(grid);
  }
}

void stockUp(practice::Character& character) {
  character.gold = 50000;
  giveItems(character, {{kIronOre, 20}, {kMoonDust, 5}});
}

template <typename Screen>
Screen& screen() {
  Screen* open = uiMgr().find<Screen>();
  EXPECT_NE(open, nullptr);
  return *open;
}

/// The album and the totems lie in the HUD's folding menu.
void tapInFoldingMenu(Journey& journey, const std::string& handler) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  journey.tapHandler(handler);
  journey.waitForAnswers();
}

void press(Journey& journey, const std::string& handler) {
  journey.tapHandler(handler);
  journey.waitForAnswers();
}

Json::Value savedGear(Journey& journey) {
  Json::Value gear;
  journey.server().withSession([&](practice::Session& session) { gear = session.character().saved["petgear"]; });
  return gear;
}

int bagCount(Journey& journey, int itemId) {
  int count = 0;
  journey.server().withSession([&](practice::Session& session) {
    for (const Json::Value& grid : session.character().saved["bag"]) {
      if (grid[0].asInt() == itemId) count += grid[1].asInt();
    }
  });
  return count;
}

}  // namespace

TEST_F(Journey, PetGearClaimsAnAlbumReward) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  tapInFoldingMenu(*this, "onMenuItemPetCollectClicked");
  PetCollect& album = screen<PetCollect>();
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point(3000, 3000));
  EXPECT_EQ(album.type(), IllustrationsType::Ordinary);
  // Both foxes were had in green; their rewards wait, the Ember Fox's first.
  EXPECT_EQ(album.selectedPet(), kEmberFoxPage);
  EXPECT_EQ(test::textAt(album, {1300, 1302}), "Ember Fox");
  EXPECT_EQ(test::textAt(album, {1300, 1350, 1353}), "Claim it");
  EXPECT_EQ(test::textAt(album, {1300, 1381}), "2/6");
  EXPECT_EQ(test::textAt(album, {1300, 1350, 1363}), "(1/3)");
  stage().savePng("petgear-album.png");

  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onMenuItemGetSingAwardClicked");
  ASSERT_THAT(server().received<req_illustrations_reward>(), SizeIs(1));
  EXPECT_EQ(server().received<req_illustrations_reward>()[0].rewardIndex, 0);
  waitUntil([] { return Game::mMainRole->getGold() == 50000 + 500; }, "the gold of the reward");
  (void)gold;
  EXPECT_EQ(test::textAt(album, {1300, 1350, 1353}), "Claimed");
  EXPECT_EQ(savedGear(*this)["album"]["1101"]["states"][0].asInt(), 2);

  // A second claim of it is refused, and nothing changes.
  Game::mPetCollectMgr->reqIllustrationsReward(kEmberFoxPage, 0);
  waitForAnswers();
  EXPECT_TRUE(shows("The reward could not be claimed."));
  EXPECT_EQ(Game::mPetCollectMgr->getPetCollectInforByID(kEmberFoxPage)->mAwardStates[0], IllustrationsState::Claimed);
  EXPECT_EQ(Game::mMainRole->getGold(), 50000 + 500);

  // The elite tab shows the Storm Owl, which was had in blue.
  press(*this, "onMenuItemEliteClicked");
  EXPECT_EQ(test::textAt(album, {1300, 1302}), "Storm Owl");
  press(*this, "onMenuItemBlueQuaClicked");
  EXPECT_EQ(test::textAt(album, {1300, 1350, 1353}), "Claim it");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<PetCollect>(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point());
}

TEST_F(Journey, PetGearOffersToATotemAndItsStepRises) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  tapInFoldingMenu(*this, "onMenuItemPetTotemClicked");
  PetTotemUI& totems = screen<PetTotemUI>();
  ASSERT_THAT(server().received<req_totem_group>(), SizeIs(2));  // at the start, and with the button
  EXPECT_EQ(totems.groupShown(), 1);
  EXPECT_EQ(test::textAt(totems, {1000, 1200, 1221}), "Totem of the Wolf");
  EXPECT_EQ(test::textAt(totems, {1000, 1200, 1222}), "Totem of the Bear");
  EXPECT_EQ(test::textAt(totems, {1000, 1200, 1223}), " ");  // the group has two
  stage().savePng("petgear-totems.png");

  test::tapTags(stage(), totems, {1000, 1200, 1280});
  stage().run(0.2f);
  EXPECT_EQ(test::textAt(totems, {2000, 2100, 2101}), "No level yet");
  stage().savePng("petgear-offering.png");
  press(*this, "onMenuItemOfferClicked");
  ASSERT_THAT(server().received<req_totem_immolation>(), SizeIs(1));
  EXPECT_EQ(server().received<req_totem_immolation>()[0].totemId, kWolfTotem);
  EXPECT_TRUE(shows("The totem rose a step!"));
  EXPECT_EQ(test::textAt(totems, {2000, 2100, 2101}), "Green, step 1");
  EXPECT_EQ(Game::mPetTotemMgr->getTotemDataByIdx(kWolfTotem)->level, 1);
  EXPECT_EQ(savedGear(*this)["totems"]["1"].asInt(), 1);
  EXPECT_EQ(bagCount(*this, kIronOre), 18);

  // Closing the panel shows the group again, with the wolf's first step.
  press(*this, "onMenuItemCloseClicked");
  EXPECT_NE(uiMgr().find<PetTotemUI>(), nullptr);
  EXPECT_TRUE(test::findByTags(totems, {1000, 1200, 1251}) != nullptr);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<PetTotemUI>(), nullptr);
}

TEST_F(Journey, PetGearLosesNothingWhenAnOfferingIsRefused) {
  addCharacter({.level = 12}, [](practice::Character& character) { giveItems(character, {{kIronOre, 1}}); });
  enterTown();
  tapInFoldingMenu(*this, "onMenuItemPetTotemClicked");
  PetTotemUI& totems = screen<PetTotemUI>();
  test::tapTags(stage(), totems, {1000, 1200, 1280});
  stage().run(0.2f);
  press(*this, "onMenuItemOfferClicked");
  EXPECT_TRUE(shows("You lack the materials for this step."));
  EXPECT_FALSE(Game::mPetTotemMgr->getTotemDataByIdx(kWolfTotem)->level);
  EXPECT_EQ(bagCount(*this, kIronOre), 1);
  EXPECT_EQ(test::textAt(totems, {2000, 2100, 2101}), "No level yet");
  // The lock was let go: a second offering is sent.
  press(*this, "onMenuItemOfferClicked");
  EXPECT_THAT(server().received<req_totem_immolation>(), SizeIs(2));
}

TEST_F(Journey, PetGearBearsOddAlbumsAndTotems) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  // A pet of no album row, a quality out of range, and a totem list that names one totem twice and one unknown.
  obj_illustrationsInfo unknown;
  unknown.entryId = 9999;
  unknown.rewardState0 = 1;
  ack_illustrations_list list;
  list.entries = {unknown};
  server().push(list);
  notify_illustrations_reward odd;
  odd.entryId = kEmberFoxPage;
  odd.quality = 7;
  server().push(odd);
  ack_totem_group group;
  group.totems = {obj_totem_info{kWolfTotem, 11, 0}, obj_totem_info{kWolfTotem, 3, 0}, obj_totem_info{77, 5, 0}};
  server().push(group);
  waitForAnswers();
  stage().run(0.2f);
  EXPECT_EQ(Game::mPetTotemMgr->getTotemDataByIdx(kWolfTotem)->level, 11);  // the first of an id stays

  tapInFoldingMenu(*this, "onMenuItemPetCollectClicked");
  PetCollect& album = screen<PetCollect>();
  EXPECT_EQ(album.listSize(), 2);  // the pet without a row is not listed
  press(*this, "onMenuItemCloseClicked");

  press(*this, "onMenuItemPetTotemClicked");  // the folding menu stays open
  PetTotemUI& totems = screen<PetTotemUI>();
  // The server's own list replaced the odd one; the group asks for the second step of green.
  EXPECT_EQ(test::textAt(totems, {1000, 1100, 1101}), "Green, step 2");
  press(*this, "onMenuItemCloseClicked");
}
