// The pets' album, the totems, pet equipment and evolution, as a player reaches them from the town.

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "app/game/Game.h"
#include "core/item/BackBag.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/pet/PetBagItemsContainer.h"
#include "features/pet/PetEvolutionPages.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petgear/PetCollect.h"
#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetGear.h"
#include "features/petgear/PetSystemMgr.h"
#include "features/petgear/PetTotemMgr.h"
#include "features/petgear/PetTotemUI.h"
#include "graph/Graph.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Pets.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Pet.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/SetNotices.h"
#include "support/game/TextFit.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/PagedScrollViews.h"
#include "uilogic/widgets/WritingTips.h"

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

/// The screen that `handler` opens from the folding menu of a town entered in a window of `size`, settled and drawn
/// to `picture` with the width after it.
template <typename Screen>
Screen& openAtSize(Journey& journey, engine::Size size, const std::string& handler, const std::string& picture) {
  journey.setWindowSize(size);
  journey.enterTown();
  tapInFoldingMenu(journey, handler);
  Screen& open = screen<Screen>();
  journey.stage().run(0.2f);
  journey.stage().savePng(fmt::format("{}-{}.png", picture, static_cast<int>(size.width)));
  return open;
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
  tapHandler("onMenuItemGetSingAwardClicked");
  EXPECT_TRUE(shows("You have claimed this reward already.")) << "the grey Claim says why";

  // A second claim of it is refused, and nothing changes.
  PetCollectMgr::mCurrent->reqIllustrationsReward(kEmberFoxPage, 0);
  waitForAnswers();
  EXPECT_TRUE(shows("The reward could not be claimed."));
  EXPECT_EQ(PetCollectMgr::mCurrent->getPetCollectInforByID(kEmberFoxPage)->mAwardStates[0],
            IllustrationsState::Claimed);
  EXPECT_EQ(Game::mMainRole->getGold(), 50000 + 500);

  // A claim of the three grades' reward on a full bag is refused for the bag, and the reward waits.
  server().withSession([](practice::Session& session) {
    practice::Character& hero = session.character();
    hero.saved["petgear"]["album"]["1101"]["states"][3] = 1;
    practice::fillBag(hero, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  PetCollectMgr::mCurrent->reqIllustrationsReward(kEmberFoxPage, 3);
  waitForAnswers();
  EXPECT_TRUE(shows("Your bag is too full. Make some room first."));
  EXPECT_EQ(savedGear(*this)["album"]["1101"]["states"][3].asInt(), 1);

  // The elite tab shows the Storm Owl, which was had in blue.
  press(*this, "onMenuItemEliteClicked");
  EXPECT_EQ(test::textAt(album, {1300, 1302}), "Storm Owl");
  press(*this, "onMenuItemBlueQuaClicked");
  EXPECT_EQ(test::textAt(album, {1300, 1350, 1353}), "Claim it");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<PetCollect>(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point());
}

// A reward not yet earned, of a grade or of all three, has a grey Claim that says, when tapped, what is missing.
TEST_F(Journey, PetGearAlbumsGreyClaimsSayWhatIsMissing) {
  addCharacter({.level = 12}, stockUp);
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    setWindowSize(size);
    enterTown();
    tapInFoldingMenu(*this, "onMenuItemPetCollectClicked");
    PetCollect& album = screen<PetCollect>();
    ASSERT_EQ(test::textAt(album, {1300, 1350, 1362}), "Not yet");
    tapHandler("onMenuItemGetAllAwardClicked");
    EXPECT_TRUE(shows("Collect this pet in all three grades first."));
    tapHandler("onMenuItemBlueQuaClicked");
    ASSERT_EQ(test::textAt(album, {1300, 1350, 1353}), "Not yet");
    tapHandler("onMenuItemGetSingAwardClicked");
    EXPECT_TRUE(shows("Collect this pet in this grade first."));
    stage().savePng(fmt::format("petgear-album-grey-claim-{}.png", size.width));
    EXPECT_THAT(server().received<req_illustrations_reward>(), IsEmpty());
    tapHandler("onMenuItemCloseClicked");
  }
}

TEST_F(Journey, PetGearOffersToATotemAndItsStepRises) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  tapInFoldingMenu(*this, "onMenuItemPetTotemClicked");
  PetTotemUI& totems = screen<PetTotemUI>();
  ASSERT_THAT(server().received<req_totem_group>(), SizeIs(2));  // at the start, and with the button
  EXPECT_EQ(totems.groupShown(), 1);
  EXPECT_EQ(test::textAt(totems, {1000, 1200, 1221}), "Wolf Totem");
  EXPECT_EQ(test::textAt(totems, {1000, 1200, 1222}), "Bear Totem");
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
  EXPECT_EQ(PetTotemMgr::mCurrent->getTotemDataByIdx(kWolfTotem)->level, 1);
  EXPECT_EQ(savedGear(*this)["totems"]["1"].asInt(), 1);
  EXPECT_EQ(bagCount(*this, kIronOre), 18);

  // Closing the panel shows the group again, with the wolf's first step.
  press(*this, "onMenuItemCloseClicked");
  EXPECT_NE(uiMgr().find<PetTotemUI>(), nullptr);
  EXPECT_TRUE(test::findByTags(totems, {1000, 1200, 1251}) != nullptr);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<PetTotemUI>(), nullptr);
}

// Each pet of the album's list has its name under its own icon, nearer to it than to the next pet's icon below, and
// clear of that one, at each width.
TEST_F(Journey, PetGearAlbumNamesEachPetUnderItsOwnIcon) {
  addCharacter({.level = 12}, stockUp);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    PetCollect& album = openAtSize<PetCollect>(*this, size, "onMenuItemPetCollectClicked", "petgear-album-names");
    std::vector<engine::TableViewCell*> cells;
    for (engine::Node* node : test::allNodes(album)) {
      if (auto* cell = dynamic_cast<engine::TableViewCell*>(node); cell && test::isOnScreen(*cell))
        cells.push_back(cell);
    }
    std::ranges::sort(cells,
                      [](auto* one, auto* other) { return one->getWorldPosition().y > other->getWorldPosition().y; });
    ASSERT_GE(cells.size(), 2U) << "the two foxes";
    // A pet's icon: its head in its grade's frame.
    const auto iconOf = [](engine::TableViewCell& cell) {
      return test::picturesBox(*test::findByTags(cell, {1001}))
          .united(test::picturesBox(*test::findByTags(cell, {1009})));
    };
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
      auto* name = test::findByTags<engine::Label>(*cells[i], {1002});
      ASSERT_NE(name, nullptr);
      SCOPED_TRACE(name->getString());
      const std::optional<engine::Rect> letters = test::inkInWindow(*name);
      ASSERT_TRUE(letters.has_value());
      const float above = iconOf(*cells[i]).minY() - letters->maxY();
      const float below = letters->minY() - iconOf(*cells[i + 1]).maxY();
      EXPECT_GT(below, 0) << "the name on the next pet's icon";
      EXPECT_LE(above, below) << "nearer the next pet's icon than its own";
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

// Before any totem has a step, the panel of what the group's totems give says that they give nothing yet, and every
// panel of the screen lies inside the window's frame, at each width.
TEST_F(Journey, PetGearTotemsSayTheyGiveNothingYetInsideTheFrame) {
  addCharacter({.level = 12}, stockUp);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    PetTotemUI& totems = openAtSize<PetTotemUI>(*this, size, "onMenuItemPetTotemClicked", "petgear-totems-nothing-yet");
    EXPECT_TRUE(shows("Nothing yet"));
    EXPECT_THAT(test::textFitFindings(totems, "PetTotemUI", {}), IsEmpty());
    std::vector<const engine::Node*> panels;
    for (engine::Node* node : test::allNodes(totems)) {
      const engine::Rect box = node->getWorldBoundingBox();
      if (dynamic_cast<engine::NineSlice*>(node) && node->isVisibleInTree() && box.maxX() > 0 &&
          box.origin.x < size.width && box.maxY() > 0 && box.origin.y < size.height) {
        panels.push_back(node);
      }
    }
    const auto area = [](const engine::Node* panel) {
      const engine::Rect box = panel->getWorldBoundingBox();
      return box.size.width * box.size.height;
    };
    ASSERT_FALSE(panels.empty());
    const engine::Rect frame = (*std::max_element(panels.begin(), panels.end(), [&](auto* one, auto* other) {
                                 return area(one) < area(other);
                               }))->getWorldBoundingBox();
    for (const engine::Node* panel : panels) {
      const engine::Rect box = panel->getWorldBoundingBox();
      EXPECT_TRUE(frame.contains(box.origin) && frame.contains({box.maxX(), box.maxY()}))
          << "a panel from x " << box.origin.x << " to " << box.maxX() << " in a frame to " << frame.maxX();
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

// Every line of what a totem gives, at its step and the next, and of the group's bonuses, lies whole inside its list's
// box: the last line of three ("Life +40") was cut through by the box's foot, at each width.
TEST_F(Journey, PetGearTotemsListTheirGiftsInsideTheirBoxes) {
  addCharacter({.level = 12}, stockUp);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(test::sizeName(size));
    PetTotemUI& totems = openAtSize<PetTotemUI>(*this, size, "onMenuItemPetTotemClicked", "petgear-totems-lines");
    test::tapTags(stage(), totems, {1000, 1200, 1280});  // the wolf
    stage().run(0.2f);
    stage().savePng(fmt::format("petgear-totem-lines-{}.png", test::sizeName(size)));
    int lines = 0;
    for (engine::Node* node : test::allNodes(totems)) {
      auto* list = dynamic_cast<engine::TableView*>(node);
      if (!list || !dynamic_cast<TotemDesTableView*>(list->getParent()) || !list->isVisibleInTree()) continue;
      const engine::Rect box = list->getWorldBoundingBox();
      for (engine::Node* part : test::allNodes(*list)) {
        auto* line = dynamic_cast<engine::Label*>(part);
        if (!line || line->getString().find_first_not_of(' ') == std::string::npos || !line->isVisibleInTree())
          continue;
        ++lines;
        const engine::Rect letters = line->getWorldBoundingBox();
        EXPECT_TRUE(box.contains(letters.origin) && box.contains({letters.maxX(), letters.maxY()}))
            << '"' << line->getString() << "\" from y " << letters.minY() << " in a list from y " << box.minY();
      }
    }
    EXPECT_GE(lines, 3) << "the next step's gifts";
    press(*this, "onMenuItemCloseClicked");
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, PetGearFitsAMaterialsLongCountInItsCell) {
  // A bag that holds thousands of the material: the widest count short of "1k".
  addCharacter({.level = 12}, [](practice::Character& character) { giveItems(character, {{kIronOre, 9999}}); });
  enterTown();
  tapInFoldingMenu(*this, "onMenuItemPetTotemClicked");
  PetTotemUI& totems = screen<PetTotemUI>();
  test::tapTags(stage(), totems, {1000, 1200, 1280});
  stage().run(0.2f);
  engine::Label* count = nullptr;
  for (engine::Node* node : test::allNodes(totems)) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && label->getString().starts_with("9999/")) count = label;
  }
  ASSERT_NE(count, nullptr);
  const std::optional<engine::Rect> ink = test::inkInWindow(*count);
  ASSERT_TRUE(ink);
  const engine::Rect cell = count->getParent()->getParent()->getWorldBoundingBox();  // the grid's frame
  EXPECT_GE(ink->minX(), cell.minX());
  EXPECT_LE(ink->maxX(), cell.maxX()) << count->getString() << " runs " << ink->maxX() - cell.maxX() << " px past";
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
  EXPECT_FALSE(PetTotemMgr::mCurrent->getTotemDataByIdx(kWolfTotem)->level);
  EXPECT_EQ(bagCount(*this, kIronOre), 1);
  EXPECT_EQ(test::textAt(totems, {2000, 2100, 2101}), "No level yet");
  // The lock was let go: a second offering is sent.
  press(*this, "onMenuItemOfferClicked");
  EXPECT_THAT(server().received<req_totem_immolation>(), SizeIs(2));
}

TEST_F(Journey, PetGearKeepsOneMaterialListWhenAnOfferingIsAnsweredAfterThePanelCloses) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  server().intercept<req_totem_immolation>([](practice::Session&, const req_totem_immolation&) {});
  tapInFoldingMenu(*this, "onMenuItemPetTotemClicked");
  PetTotemUI& totems = screen<PetTotemUI>();
  test::tapTags(stage(), totems, {1000, 1200, 1280});
  stage().run(0.2f);
  press(*this, "onMenuItemOfferClicked");
  press(*this, "onMenuItemCloseClicked");  // back to the group before the answer
  ack_totem_immolation answer;
  answer.totem = obj_totem_info{kWolfTotem, 1, 0};
  server().push(answer);
  waitForAnswers();
  EXPECT_EQ(PetTotemMgr::mCurrent->getTotemDataByIdx(kWolfTotem)->level, 1);

  test::tapTags(stage(), totems, {1000, 1200, 1280});
  stage().run(0.2f);
  EXPECT_EQ(test::textAt(totems, {2000, 2100, 2101}), "Green, step 1");
  const std::vector<engine::Node*> nodes = test::allNodes(totems);
  EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(),
                          [](engine::Node* node) { return dynamic_cast<HorizontalScrollView*>(node) != nullptr; }),
            1)
      << "the list of the step asked for, and no other";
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
  EXPECT_EQ(PetTotemMgr::mCurrent->getTotemDataByIdx(kWolfTotem)->level, 11);  // the first of an id stays

  tapInFoldingMenu(*this, "onMenuItemPetCollectClicked");
  PetCollect& album = screen<PetCollect>();
  EXPECT_EQ(album.listSize(), 2);  // the pet without a row is not listed
  press(*this, "onMenuItemCloseClicked");

  press(*this, "onMenuItemPetTotemClicked");  // the folding menu stays open
  PetTotemUI& totems = screen<PetTotemUI>();
  // The server's own list replaced the odd one; the group asks for the second step of green.
  EXPECT_EQ(test::textAt(totems, {1000, 1100, 1101}), "Green, step 2");
  // An empty list: each totem of the group stands at no level, with no bar.
  server().push(ack_totem_group());
  waitForAnswers();
  EXPECT_FALSE(PetTotemMgr::mCurrent->getTotemDataByIdx(kWolfTotem));
  EXPECT_EQ(test::textAt(totems, {1000, 1200, 1221}), "Wolf Totem");
  EXPECT_EQ(test::findByTags(totems, {1000, 1200, 1251}), nullptr);
  press(*this, "onMenuItemCloseClicked");
}

TEST_F(Journey, PetGearOpensTheAlbumOnAPetOfNoTab) {
  overrideValue("PetCollect.ini", "1101", "type", "0");
  addCharacter({.level = 12}, stockUp);
  enterTown();
  notify_illustrations_reward notice;
  notice.entryId = kEmberFoxPage;
  notice.quality = 1;
  server().push(notice);
  waitForAnswers();
  // As the bag's card of a pet just had opens it: on that pet and quality.
  showPetCollectUI(kEmberFoxPage, 1);
  stage().run(0.2f);
  PetCollect& album = screen<PetCollect>();
  EXPECT_EQ(album.selectedPet(), kEmberFoxPage);
  EXPECT_EQ(album.quality(), IllustrationsQuality::Blue);
  EXPECT_EQ(test::textAt(album, {1300, 1302}), "Ember Fox");
  EXPECT_EQ(test::textAt(album, {1300, 1350, 1353}), "Claim it");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<PetCollect>(), nullptr);
}

namespace {

enum Piece { kLeatherCollar = 4101, kFrayedCollar = 4111, kMoonCharm = 4104, kSilverBell = 4105 };

/// Pets of level 5, which meet the evolution's needs.
void raisePets(practice::Character& character) {
  stockUp(character);
  for (Json::Value& pet : character.saved["pets"]["list"]) pet["level"] = 5;
}

PetMonsterUI& petScreen() { return screen<PetMonsterUI>(); }

void openPets(Journey& journey) {
  tapInFoldingMenu(journey, "onMenuItemPetClicked");
  journey.waitForText("Storm Owl");
}

/// The evolution page of a hero of two foxes, the first fox's partner chosen by its head.
PetMonsterUI& openTheEvolutionOfTwoFoxes(Journey& journey) {
  journey.addCharacter({.level = 12}, raisePets);
  journey.enterTown();
  openPets(journey);
  press(journey, "onMenuItemPetEvolveClicked");
  journey.tapHandler("onMenuItemTargetPetHeadClicked", 0);
  journey.stage().run(0.2f);
  return petScreen();
}

PetBagItemsContainer& petBag() {
  auto* bag = test::findByType<PetBagItemsContainer>(petScreen());
  EXPECT_NE(bag, nullptr);
  return *bag;
}

void tapGrid(Journey& journey, int grid) {
  test::tapTags(journey.stage(), petBag(), {30000 + grid});
  journey.stage().run(0.3f);
}

int gridItem(Journey& journey, int grid) { return savedGear(journey)["bag"][grid]["item"].asInt(); }

}  // namespace

TEST_F(Journey, PetGearPutsOnStrengthensAndBreaksDownEquipment) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  openPets(*this);
  press(*this, "onMenuItemPetEquipClicked");
  PetMonsterUI& pets = petScreen();
  EXPECT_EQ(pets.currentPage(), kTitleEquipment);
  ASSERT_THAT(server().received<req_petEquip>(), SizeIs(1));
  const int petId = server().received<req_petEquip>()[0].petId;
  EXPECT_EQ(test::textAt(pets, {2600, 1600, 1912}), "3000");
  stage().savePng("petgear-equipment.png");

  // The collar goes from the bag onto the pet's first slot.
  tapGrid(*this, 0);
  EXPECT_EQ(test::textAt(pets, {2700, 1000, 1100}), "Leather Collar");
  stage().savePng("petgear-equipment-tip.png");
  press(*this, "onMenuItemPutOnClicked");
  ASSERT_THAT(server().received<req_petEquip_load>(), SizeIs(1));
  EXPECT_EQ(server().received<req_petEquip_load>()[0].bagIndex, 0);
  EXPECT_EQ(server().received<req_petEquip_load>()[0].petId, petId);
  EXPECT_TRUE(shows("Put on."));
  EXPECT_NE(test::findByTags(pets, {2600, 1200, 30001, 30001}), nullptr);
  EXPECT_EQ(gridItem(*this, 0), 0);
  EXPECT_EQ(savedGear(*this)["worn"][std::to_string(petId)][0]["item"].asInt(), kLeatherCollar);

  // Strengthened once, then ten times: the collar's quality stops at level 6.
  test::tapTags(stage(), pets, {2600, 1200, 30001, 30001});
  stage().run(0.2f);
  press(*this, "onMenuItemIntensifyClicked");
  EXPECT_EQ(test::textAt(pets, {3000, 1200}), "Leather Collar");
  press(*this, "onMenuItemSigleIntensifyClicked");
  EXPECT_EQ(server().received<req_petEquip_intensify>().back().times, 1);
  EXPECT_EQ(server().received<req_petEquip_intensify>().back().petId, petId);
  waitUntil([&] { return test::textAt(pets, {3000, 1200}) == "Leather Collar + 1"; }, "the first level");
  press(*this, "onMenuItemTenIntensifyClicked");
  EXPECT_EQ(server().received<req_petEquip_intensify>().back().times, 10);
  waitUntil([&] { return test::textAt(pets, {3000, 1200}) == "Leather Collar + 6"; }, "the highest level");
  EXPECT_EQ(test::textAt(pets, {3000, 1600}), "At its highest level");
  EXPECT_LT(PetSystemMgr::mCurrent->getRefinedIronNum(), 3000);
  press(*this, "onMenuItemCloseTipsClicked");

  // The frayed collar is broken down alone, and then every piece of quality 4.
  tapGrid(*this, 6);
  EXPECT_EQ(test::textAt(pets, {2700, 1000, 1100}), "Frayed Collar");
  const int iron = PetSystemMgr::mCurrent->getRefinedIronNum();
  press(*this, "onMenuItemDecomposeClicked");
  EXPECT_EQ(test::textAt(pets, {2800, 1902}), "15");
  press(*this, "onMenuItemSureDecomposeClicked");
  EXPECT_EQ(server().received<req_petEquip_decompose>().at(0).bagIndex, 6);
  waitUntil([&] { return PetSystemMgr::mCurrent->getRefinedIronNum() == iron + 15; }, "the iron of the collar");
  EXPECT_EQ(test::findByTags(petBag(), {30006}), nullptr);

  press(*this, "onMenuItemOneKeyClicked");
  press(*this, "onMenuItemSureOneKeyClicked");
  EXPECT_TRUE(shows("Tick at least one quality first."));
  EXPECT_THAT(server().received<req_petBag_decomposeEquipByQuas>(), IsEmpty());
  test::tapTags(stage(), pets, {2900, 1100, 1204});
  EXPECT_TRUE(PetSystemMgr::mCurrent->getPetEquipStateByIndex(4));
  press(*this, "onMenuItemSureOneKeyClicked");
  ASSERT_THAT(server().received<req_petBag_decomposeEquipByQuas>(), SizeIs(1));
  EXPECT_THAT(server().received<req_petBag_decomposeEquipByQuas>()[0].qualities, ElementsAre(4));
  waitUntil([&] { return gridItem(*this, 3) == 0 && gridItem(*this, 4) == 0; }, "the charm and the bell broken down");
  EXPECT_EQ(gridItem(*this, 1), 4102);  // quality 3 stays
  stage().savePng("petgear-equipment-after.png");
}

namespace {

/// What the details page reads of the pet that it shows: its name, Life, Attack and battle force.
std::vector<std::string> detailsFigures(Journey& journey) {
  press(journey, "onMenuItemPetPropertyClicked");
  PetMonsterUI& pets = petScreen();
  return {test::textAt(pets, {1300, 1350, 1351}), test::textAt(pets, {1300, 1305}), test::textAt(pets, {1300, 1306}),
          test::textAt(pets, {1300, 3000, 3001})};
}

int figure(const std::string& text) { return std::stoi(text); }

}  // namespace

// What a pet wears counts in its figures: the Leather Collar (Attack+12, Life+40) put on raises the pet's Life and
// Attack on the details page by as much, and its battle force with them, both there and over the equipment page; a
// level of strengthening raises them by what its percent adds; taken off, the collar takes it all away again.
TEST_F(Journey, PetGearCountsWhatAPetWearsInItsFigures) {
  struct Pass {
    engine::Size size;
    int level;                         // the collar's, once strengthened
    int attack, life;                  // what the collar adds as it is put on
    int strongerAttack, strongerLife;  // and a level later: 5 % at +1, 10 % at +2, plus 0.9, cut
  };
  const Pass passes[] = {{{960, 640}, 1, 12, 40, 13, 42}, {{1136, 640}, 2, 13, 42, 14, 44}};
  addCharacter({.level = 12}, stockUp);
  for (const Pass& pass : passes) {
    SCOPED_TRACE(fmt::format("{}x{}", pass.size.width, pass.size.height));
    setWindowSize(pass.size);
    enterTown();
    openPets(*this);
    const std::vector<std::string> bare = detailsFigures(*this);
    press(*this, "onMenuItemPetEquipClicked");
    PetMonsterUI& pets = petScreen();
    ASSERT_EQ(test::textAt(pets, {2600, 1300, 1351}), bare[0]) << "both pages show one pet";
    EXPECT_EQ(test::textAt(pets, {2600, 1400, 3001}), bare[3]);

    tapGrid(*this, 0);
    ASSERT_THAT(test::textAt(pets, {2700, 1000, 1100}), StartsWith("Leather Collar"));
    press(*this, "onMenuItemPutOnClicked");
    waitUntil([&] { return test::textAt(pets, {2600, 1400, 3001}) != bare[3]; }, "the force over the equipment page");
    const std::string force = test::textAt(pets, {2600, 1400, 3001});
    EXPECT_GT(figure(force), figure(bare[3]));
    stage().savePng(fmt::format("petgear-collar-worn-{}.png", static_cast<int>(pass.size.width)));
    const std::vector<std::string> worn = detailsFigures(*this);
    EXPECT_EQ(worn[0], bare[0]);
    EXPECT_EQ(figure(worn[1]), figure(bare[1]) + pass.life);
    EXPECT_EQ(figure(worn[2]), figure(bare[2]) + pass.attack);
    EXPECT_EQ(worn[3], force);
    stage().savePng(fmt::format("petgear-collar-worn-details-{}.png", static_cast<int>(pass.size.width)));

    press(*this, "onMenuItemPetEquipClicked");
    test::tapTags(stage(), pets, {2600, 1200, 30001, 30001});
    stage().run(0.2f);
    press(*this, "onMenuItemIntensifyClicked");
    press(*this, "onMenuItemSigleIntensifyClicked");
    const std::string stronger = fmt::format("Leather Collar + {}", pass.level);
    waitUntil([&] { return test::textAt(pets, {3000, 1200}) == stronger; }, stronger);
    press(*this, "onMenuItemCloseTipsClicked");
    const std::vector<std::string> strengthened = detailsFigures(*this);
    EXPECT_EQ(figure(strengthened[1]), figure(bare[1]) + pass.strongerLife);
    EXPECT_EQ(figure(strengthened[2]), figure(bare[2]) + pass.strongerAttack);

    press(*this, "onMenuItemPetEquipClicked");
    test::tapTags(stage(), pets, {2600, 1200, 30001, 30001});
    stage().run(0.2f);
    press(*this, "onMenuItemTakeOffClicked");
    waitUntil([&] { return test::textAt(pets, {2600, 1400, 3001}) == bare[3]; }, "the force without the collar");
    EXPECT_EQ(detailsFigures(*this), bare);
    press(*this, "onMenuItemCloseClicked");
  }
}

/// Every pet, of the second star, which opens all six slots, wears a whole set, each piece strengthened to +3: the
/// lowest quality of the set is 3.
void wearAWholeSet(practice::Character& character) {
  stockUp(character);
  for (Json::Value& pet : character.saved["pets"]["list"]) {
    pet["stage"] = 2;
    Json::Value& worn = character.saved["petgear"]["worn"][std::to_string(pet["id"].asInt())];
    for (const int piece : {4101, 4102, 4103, 4104, 4105, 4106}) {  // a piece of each part, of qualities 3 to 5
      Json::Value slot(Json::objectValue);
      slot["item"] = piece;
      slot["count"] = 1;
      slot["text"] = R"({"intensifylvl":3})";
      worn.append(slot);
    }
  }
}

// A cheering pet lends its owner a share of what it wears too: the owl in the first place lends 7 % of its Attack, 3
// of its 49 and, with the collar's 12 on, 4 of 61.
TEST_F(Journey, PetGearLendsWhatACheeringPetWearsToItsOwner) {
  addCharacter({.level = 12}, [](practice::Character& character) {
    stockUp(character);
    for (const Json::Value& pet : character.saved["pets"]["list"]) {
      if (pet["template"].asInt() == 3) character.saved["pets"]["assist"].append(pet["id"]);  // the owl
    }
  });
  enterTown();
  openPets(*this);
  press(*this, "onMenuItemPetEquipClicked");
  ASSERT_EQ(test::textAt(petScreen(), {2600, 1300, 1351}), "Storm Owl");
  const int attack = Game::mMainRole->getAtk();
  tapGrid(*this, 0);
  press(*this, "onMenuItemPutOnClicked");
  waitUntil([&] { return Game::mMainRole->getAtk() != attack; }, "the hero's Attack with what the owl lends");
  EXPECT_EQ(Game::mMainRole->getAtk(), attack + 1);
}

// A whole set adds the steps that it has reached: a set of quality 3 at +3 lends Attack +30 and Life +120 on top of
// its pieces. Without the collar (Attack 12 and Life 40, each 15 % more at +3: 14 and 46) the set and its steps go.
TEST_F(Journey, PetGearCountsTheStepsOfAWholeSetInItsFigures) {
  setWindowSize({960, 640});
  addCharacter({.level = 12}, wearAWholeSet);
  enterTown();
  openPets(*this);
  const std::vector<std::string> whole = detailsFigures(*this);
  press(*this, "onMenuItemPetEquipClicked");
  PetMonsterUI& pets = petScreen();
  ASSERT_EQ(test::textAt(pets, {2600, 1300, 1351}), whole[0]);
  test::tapTags(stage(), pets, {2600, 1200, 30001, 30001});
  stage().run(0.2f);
  press(*this, "onMenuItemTakeOffClicked");
  waitUntil([&] { return test::textAt(pets, {2600, 1400, 3001}) != whole[3]; }, "the force without the collar");
  const std::vector<std::string> broken = detailsFigures(*this);
  EXPECT_EQ(figure(broken[1]), figure(whole[1]) - 46 - 120);
  EXPECT_EQ(figure(broken[2]), figure(whole[2]) - 14 - 30);
  EXPECT_LT(figure(broken[3]), figure(whole[3]));
}

// The set's two notices of a pet's equipment list every step of a ladder, the steps that its set has reached lit and
// the others dimmed: the title stands clear of the two frames before it, each step's bonus a space after its goal, and
// a tap anywhere, even at the window's top, closes the notice, at either size. The page under them, its six slots
// filled, keeps its captions, pieces and buttons inside their frames.
TEST_F(Journey, PetGearSetNoticesKeepTheirTitleClearOfItsFramesAndAStepsBonusApartFromItsGoal) {
  constexpr engine::Color kDimmed{50, 50, 50};
  struct Notice {
    const char* button;
    int tag;
    const char* title;
    std::vector<std::pair<std::string, std::string>> steps;
    std::size_t reached;  // the first steps, which the set has
  };
  const std::vector<Notice> notices = {
      {"onMenuItemStrengthVolleyClicked",
       5000,
       "Strength of the whole set",
       {{"Every piece at +3", "Life +120"}, {"Every piece at +6", "Life +240"}, {"Every piece at +10", "Life +400"}},
       1},
      {"onMenuItemQualityVolleyClicked",
       4000,
       "Quality of the whole set",
       {{"A full set of quality 3", "Attack +30"}, {"A full set of quality 4", "Attack +40"}},
       1}};
  addCharacter({.level = 12}, wearAWholeSet);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    setWindowSize(window);
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemPetEquipClicked");
    stage().savePng(fmt::format("petgear-whole-set-{}.png", static_cast<int>(window.width)));
    EXPECT_THAT(
        test::textFitFindings(petScreen(), "PetMonsterUI's equipment with a whole set worn", {}, {.contrast = true}),
        IsEmpty())
        << window.width;
    for (const Notice& notice : notices) {
      SCOPED_TRACE(fmt::format("{} at {}", notice.button, window.width));
      press(*this, notice.button);
      engine::Node* panel = test::findByTags(petScreen(), {notice.tag});
      ASSERT_NE(panel, nullptr);
      stage().savePng(fmt::format("petgear-set-notice-{}-{}.png", notice.tag, static_cast<int>(window.width)));
      const auto steps = test::expectASetNoticeReads(*panel, notice.title, notice.steps);
      for (std::size_t index = 0; index < steps.size(); ++index)
        EXPECT_EQ(steps[index].first->getColor() == kDimmed, index >= notice.reached) << notice.steps[index].first;
      EXPECT_THAT(test::textFitFindings(*panel, "PetMonsterUI's set notice", {}, {.contrast = true}), IsEmpty());
      stage().tap(engine::Point{window.width / 2, 20});  // a tap anywhere closes it
      stage().step();
      EXPECT_EQ(test::findByTags(petScreen(), {notice.tag}), nullptr);
      press(*this, notice.button);  // and so does Escape, which leaves the pets' screen
      stage().pressEditKey(engine::EditKey::Escape);
      stage().step();
      ASSERT_NE(uiMgr().find<PetMonsterUI>(), nullptr) << "Escape on the notice closed the pets' screen";
      EXPECT_EQ(test::findByTags(petScreen(), {notice.tag}), nullptr);
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, PetGearEvolvesTwoFoxesIntoAnOwl) {
  addCharacter({.level = 12}, raisePets);
  enterTown();
  openPets(*this);
  press(*this, "onMenuItemPetEvolveClicked");
  PetMonsterUI& pets = petScreen();
  EXPECT_EQ(pets.currentPage(), kTitleEvolution);
  ASSERT_NE(pets.selectedPet(), nullptr);
  const int foxes = static_cast<int>(Game::mMainRole->getPetList().size());
  EXPECT_EQ(PetMonsterUI::getPetCanEvolutionState(pets.selectedPet()), 2);  // the ready come first
  stage().savePng("petgear-evolution-route.png");

  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.2f);
  ASSERT_NE(pets.materialPet(), nullptr);
  EXPECT_NE(pets.materialPet()->getServerInstID(), pets.selectedPet()->getServerInstID());
  stage().savePng("petgear-evolution-pages.png");
  auto* targets = test::findByType<EvolutionTargetContainer>(pets);
  ASSERT_NE(targets, nullptr);
  test::tapTags(stage(), *targets, {0, 0});
  stage().run(0.2f);
  // Escape puts the target's pop-up away and leaves the page; it opens again for a tap.
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step();
  ASSERT_NE(uiMgr().find<PetMonsterUI>(), nullptr) << "Escape on the target closed the pets' screen";
  EXPECT_EQ(test::findByTags(pets, {2200})->getPosition(), engine::Point(6000, 6000));
  test::tapTags(stage(), *targets, {0, 0});
  stage().run(0.2f);
  stage().savePng("petgear-evolution-target.png");
  const int evolving = pets.selectedPet()->getServerInstID();
  const int partner = pets.materialPet()->getServerInstID();
  press(*this, "onMenuItemEvolutionClicked");
  ASSERT_THAT(server().received<req_petevolution_begin_evolution>(), SizeIs(1));
  const req_petevolution_begin_evolution sent = server().received<req_petevolution_begin_evolution>()[0];
  EXPECT_EQ(sent.petId, evolving);
  EXPECT_EQ(sent.materialPetId, partner);
  EXPECT_EQ(sent.targetTemplateId, 3);
  EXPECT_TRUE(shows("The pet has evolved!"));
  EXPECT_EQ(static_cast<int>(Game::mMainRole->getPetList().size()), foxes - 1);
  EXPECT_EQ(Game::mMainRole->getPetByID(evolving), nullptr);
  EXPECT_EQ(test::findByTags(pets, {2400})->getPosition(), screenCenter());
  stage().savePng("petgear-evolved.png");

  // The new pet, seen on the details page.
  press(*this, "onMenuItemCheckPetClicked");
  EXPECT_EQ(pets.currentPage(), kTitleDetails);
  EXPECT_EQ(test::textAt(pets, {1300, 1350, 1351}), "Storm Owl");
}

// The pop-ups of the evolution page go on Escape one at a time and leave the page: a material's route, the two
// materials of a target, and the pet just evolved.
TEST_F(Journey, PetGearEvolutionPopUpsGoOnEscape) {
  PetMonsterUI& pets = openTheEvolutionOfTwoFoxes(*this);
  const auto escape = [this] {
    stage().pressEditKey(engine::EditKey::Escape);
    stage().step();
    ASSERT_NE(uiMgr().find<PetMonsterUI>(), nullptr) << "Escape closed the pets' screen";
  };
  auto* materials = test::findByType<EvolutionOtherMaterialContainer>(pets);
  ASSERT_NE(materials, nullptr);
  test::tapTags(stage(), *materials, {0, 0});
  stage().run(0.2f);
  ASSERT_EQ(test::findByTags(pets, {2300})->getPosition(), screenCenter()) << "the material's route";
  ASSERT_NO_FATAL_FAILURE(escape());
  EXPECT_NE(test::findByTags(pets, {2300})->getPosition(), screenCenter());
  // The two materials of the chosen target give way to the pet's route, and a tap on the target brings them back.
  ASSERT_EQ(test::findByTags(pets, {2100, 2100})->getPosition(), engine::Point()) << "the two materials";
  ASSERT_NO_FATAL_FAILURE(escape());
  EXPECT_NE(test::findByTags(pets, {2100, 2100})->getPosition(), engine::Point());
  EXPECT_EQ(test::findByTags(pets, {2100, 2200})->getPosition(), engine::Point(50, -280)) << "the route";
  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.2f);

  test::tapTags(stage(), *test::findByType<EvolutionTargetContainer>(pets), {0, 0});
  stage().run(0.2f);
  press(*this, "onMenuItemEvolutionClicked");
  ASSERT_EQ(test::findByTags(pets, {2400})->getPosition(), screenCenter()) << "the pet just evolved";
  ASSERT_NO_FATAL_FAILURE(escape());
  EXPECT_NE(test::findByTags(pets, {2400})->getPosition(), screenCenter());
  EXPECT_EQ(pets.currentPage(), kTitleEvolution);
}

/// The captions of the evolution's cards, each with the size that it is set in, on every card that shows it.
std::vector<std::pair<std::string, float>> cardCaptions(PetMonsterUI& pets) {
  std::vector<std::pair<std::string, float>> captions;
  for (engine::Node* node : test::allNodes(pets)) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || !test::isOnScreen(*label)) continue;
    for (const char* caption : {"Level", "Stars", "Power", "Stage", "Skills needed", "Growth"}) {
      if (label->getString() == caption) captions.emplace_back(caption, test::setSizeOf(*label));
    }
  }
  return captions;
}

/// The captions of the cards whose letters run under the box of a value beside them.
std::vector<std::string> captionsUnderBoxes(PetMonsterUI& pets) {
  std::vector<engine::Rect> boxes;
  std::vector<engine::Label*> captions;
  for (engine::Node* node : test::allNodes(pets)) {
    if (!test::isOnScreen(*node)) continue;
    if (auto* box = dynamic_cast<engine::NineSlice*>(node); box && box->getContentSize().height <= 40) {
      boxes.push_back(box->getWorldBoundingBox());
    }
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && std::ranges::count(std::vector<std::string>{"Level", "Stars", "Power", "Stage", "Growth"},
                                    label->getString())) {
      captions.push_back(label);
    }
  }
  std::vector<std::string> under;
  for (engine::Label* caption : captions) {
    const std::optional<engine::Rect> ink = test::inkInWindow(*caption);
    if (ink && std::ranges::any_of(boxes, [&](const engine::Rect& box) { return box.intersects(*ink); })) {
      under.push_back(caption->getString());
    }
  }
  return under;
}

constexpr int kTargetPopUp = 2200;
constexpr int kNewPetPopUp = 2400;

/// The texts of the screen that one of the evolution's pop-ups covers in part, a piece of them showing beside its edge.
std::vector<std::string> textsCutByThePopUp(PetMonsterUI& pets, int popUpTag) {
  engine::Node* popUp = test::findByTags(pets, {popUpTag});
  if (!popUp) return {"no pop-up"};
  auto* panel = test::findByType<engine::NineSlice>(*popUp);  // the dialog's frame, its first picture
  if (!panel) return {"no frame"};
  const engine::Rect body = panel->getWorldBoundingBox();
  std::vector<std::string> cut;
  for (engine::Node* node : test::allNodes(pets)) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || !test::isOnScreen(*label)) continue;
    bool onThePopUp = false;
    for (const engine::Node* up = label; up && !onThePopUp; up = up->getParent()) onThePopUp = up == popUp;
    const std::optional<engine::Rect> ink = onThePopUp ? std::nullopt : test::inkInWindow(*label);
    if (!ink || !ink->intersects(body)) continue;
    if (!body.contains(ink->origin) || !body.contains({ink->maxX(), ink->maxY()})) cut.push_back(label->getString());
  }
  return cut;
}

class PetGearEvolution : public Journey, public WithParamInterface<int> {
 protected:
  /// The evolution page of a hero of level 12 and his first pets, in a window of the test's width.
  PetMonsterUI& openTheEvolutionPage() {
    addCharacter({.level = 12});
    setWindowSize({static_cast<float>(GetParam()), 640});
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemPetEvolveClicked");
    return petScreen();
  }
};

// A player whose two foxes meet every need evolves them by taps, in either window: the owl that they may become glows
// on the route and on its card, which opens the owl with its Evolve button. On the cards of the two foxes and of the
// owl each caption keeps off its value's box, and is set in one type on every card.
TEST_P(PetGearEvolution, EvolvesFoxesOfTheFirstLevelByTaps) {
  const int width = GetParam();
  PetMonsterUI& pets = openTheEvolutionPage();
  ASSERT_EQ(PetMonsterUI::getPetCanEvolutionState(pets.selectedPet()), 2);
  stage().run(0.2f);
  stage().savePng(fmt::format("petgear-evolution-route-{}.png", width));
  EXPECT_NE(test::findByType<Graph>(*test::findByTags(pets, {2100, 2200, 2202, 1000})), nullptr)
      << "the ready owl glows on the route";
  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.3f);
  stage().savePng(fmt::format("petgear-evolution-cards-{}.png", width));
  EXPECT_THAT(test::textFitFindings(pets, "PetMonsterUI", {}, {.frames = true, .contrast = true}), IsEmpty());
  const auto captions = cardCaptions(pets);
  EXPECT_EQ(std::ranges::count(captions, std::string("Power"), &std::pair<std::string, float>::first), 2);
  EXPECT_THAT(captionsUnderBoxes(pets), IsEmpty());
  for (const auto& [caption, size] : captions) {
    EXPECT_EQ(size, captions.front().second) << caption << " beside " << captions.front().first;
  }
  auto* targets = test::findByType<EvolutionTargetContainer>(pets);
  ASSERT_NE(targets, nullptr);
  EXPECT_NE(test::findByType<Graph>(*targets), nullptr) << "the ready owl glows on its card";

  test::tapTags(stage(), *targets, {0, 0});
  stage().run(0.2f);
  stage().savePng(fmt::format("petgear-evolution-owl-{}.png", width));
  EXPECT_THAT(textsCutByThePopUp(pets, kTargetPopUp), IsEmpty());
  EXPECT_THAT(test::textFitFindings(pets, "PetMonsterUI", {}), IsEmpty());
  auto* evolve = static_cast<engine::MenuItem*>(test::findByHandler(pets, "onMenuItemEvolutionClicked"));
  ASSERT_NE(evolve, nullptr);
  EXPECT_TRUE(evolve->isEnabled() && test::isOnScreen(*evolve));
  press(*this, "onMenuItemEvolutionClicked");
  EXPECT_TRUE(shows("The pet has evolved!"));
  EXPECT_THAT(server().received<req_petevolution_begin_evolution>(), SizeIs(1));
  // The new pet's pop-up leaves no piece of the page that it covers showing beside it; closed, the page is whole.
  stage().run(0.2f);
  stage().savePng(fmt::format("petgear-evolution-new-pet-{}.png", width));
  EXPECT_THAT(textsCutByThePopUp(pets, kNewPetPopUp), IsEmpty());
  press(*this, "onMenuItemCloseCheckPetClicked");
  EXPECT_TRUE(shows("It evolves no further."));
}

// A fox without a partner of the kind that the owl asks for: the owl does not glow, the second card says that no pet
// of that kind is there, inside the card, and the owl's Evolve button stays grey, with the reason beside it.
TEST_P(PetGearEvolution, SaysWhyAFoxWithoutAPartnerCannotEvolve) {
  const int width = GetParam();
  addCharacter({.level = 12}, [](practice::Character& character) {
    practice::removeAllPets(character);
    practice::addPet(character, 1);  // an ember fox, whose partner is a frost fox
  });
  setWindowSize({static_cast<float>(width), 640});
  enterTown();
  tapInFoldingMenu(*this, "onMenuItemPetClicked");
  waitForText("Ember Fox");
  press(*this, "onMenuItemPetEvolveClicked");
  PetMonsterUI& pets = petScreen();
  ASSERT_EQ(PetMonsterUI::getPetCanEvolutionState(pets.selectedPet()), 1);
  // Its mark in the list says that it is one of the two pets that an evolution takes, inside the mark's plate.
  auto* half = dynamic_cast<engine::Label*>(test::findByText(pets, "1/2"));
  ASSERT_NE(half, nullptr) << "the lone fox's mark says nothing";
  const std::optional<engine::Rect> words = test::inkInWindow(*half);
  ASSERT_TRUE(words);
  const engine::Rect plate = half->getParent()->getWorldBoundingBox();
  EXPECT_TRUE(plate.contains(words->origin) && plate.contains({words->maxX(), words->maxY()})) << "out of its plate";
  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.3f);
  stage().savePng(fmt::format("petgear-evolution-no-partner-{}.png", width));
  EXPECT_TRUE(shows("No pet of this kind"));
  EXPECT_EQ(pets.materialPet(), nullptr);
  EXPECT_THAT(test::textFitFindings(pets, "PetMonsterUI", {}, {.frames = true, .contrast = true}), IsEmpty());
  auto* targets = test::findByType<EvolutionTargetContainer>(pets);
  ASSERT_NE(targets, nullptr);
  EXPECT_EQ(test::findByType<Graph>(*targets), nullptr) << "an owl out of reach glows";
  test::tapTags(stage(), *targets, {0, 0});
  stage().run(0.2f);
  auto* evolve = static_cast<engine::MenuItem*>(test::findByHandler(pets, "onMenuItemEvolutionClicked"));
  ASSERT_NE(evolve, nullptr);
  EXPECT_FALSE(evolve->isEnabled());
  EXPECT_TRUE(shows("Both pets must meet every need."));
  EXPECT_THAT(textsCutByThePopUp(pets, kTargetPopUp), IsEmpty());
  // Closed, it gives back the tabs, the list and the page's cards whole.
  tapHandler("onMenuItemEvolutionCloseClicked");
  stage().step();
  for (const char* text : {"Details", "Ember Fox", "No pet of this kind"}) EXPECT_TRUE(shows(text)) << text;
}

/// The faults of a kind's tree as drawn: words outside the frame, or over a ring or an arrow; a ring across the frame;
/// an arrow whose head or tail runs into a ring rather than end at it.
std::vector<std::string> treeFaults(PetMonsterUI& pets, const std::string& words) {
  engine::Node* tree = test::findByTags(pets, {2300});
  auto* frame = tree ? test::findByType<engine::NineSlice>(*tree) : nullptr;
  auto* label = dynamic_cast<engine::Label*>(test::findByText(pets, words));
  if (!frame || !label) return {"no tree, or no \"" + words + "\""};
  const engine::Rect inside = frame->getWorldBoundingBox();
  const auto within = [&](const engine::Rect& box) {
    return inside.contains(box.origin) && inside.contains({box.maxX(), box.maxY()});
  };
  std::vector<std::string> faults;
  const std::optional<engine::Rect> ink = test::inkInWindow(*label);
  if (!ink || !within(*ink)) faults.push_back(words + " outside the frame");
  std::vector<engine::Rect> rings;
  std::vector<engine::Rect> arrows;
  for (engine::Node* node : test::allNodes(*tree)) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !test::isOnScreen(*sprite)) continue;
    const std::string image = sprite->getImageName();
    if (image != "Pet_qualityFrame.png" && image != "PetEvolve_arrow.png") continue;
    const engine::Rect box = sprite->getWorldBoundingBox();
    if (ink && box.intersects(*ink)) faults.push_back(words + " over " + image);
    if (!within(box)) faults.push_back(image + " across the frame");
    (image == "PetEvolve_arrow.png" ? arrows : rings).push_back(box);
  }
  // The arrows point across the middle of the rings' row, where a ring's box is as wide as its ring.
  for (const engine::Rect& arrow : arrows) {
    for (const engine::Rect& ring : rings) {
      const float into = std::min(arrow.maxX(), ring.maxX()) - std::max(arrow.minX(), ring.minX());
      if (arrow.intersects(ring) && into > 1)
        faults.push_back(fmt::format("an arrow at {:.0f} to {:.0f} runs {:.0f} px into the ring at {:.0f} to {:.0f}",
                                     arrow.minX(), arrow.maxX(), into, ring.minX(), ring.maxX()));
    }
  }
  return faults;
}

// A kind's tree, opened from a fox's card: where the fox is found stands beside the arrow into it, and "evolves no
// further" beside the arrow out of the owl, each inside the frame and off every ring. Over the tree and over the owl's
// pop-up only the pop-up's own close shows; the screen's comes back with the page.
TEST_P(PetGearEvolution, TreesWordsStandBesideTheirArrowsUnderOneClose) {
  const int width = GetParam();
  PetMonsterUI& pets = openTheEvolutionPage();
  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.3f);
  const auto closes = [&] {
    std::vector<std::string> shown;
    for (const char* handler :
         {"onMenuItemCloseClicked", "onMenuItemCloseSingNodeRoute", "onMenuItemEvolutionCloseClicked"}) {
      engine::Node* close = test::findByHandler(pets, handler);
      if (close && test::isOnScreen(*close)) shown.emplace_back(handler);
    }
    return shown;
  };
  EXPECT_THAT(closes(), ElementsAre("onMenuItemCloseClicked"));

  // The first fox's card opens its kind's tree; the owl in it, the owl's.
  const auto tapItem = [&](engine::Node& root, int tag) {
    for (engine::Node* node : test::allNodes(root)) {
      if (dynamic_cast<engine::MenuItem*>(node) && node->getTag() == tag && test::isOnScreen(*node)) {
        stage().tap(*node);
        return;
      }
    }
    ADD_FAILURE() << "no button " << tag;
  };
  enum { kEmberFox = 11011, kStormOwlAsTarget = 110322 };
  tapItem(*test::findByTags(pets, {2100, 2100, 1000}), kEmberFox);
  stage().run(0.5f);
  stage().savePng(fmt::format("pets/evolution-tree-fox-{}.png", width));
  EXPECT_THAT(treeFaults(pets, "Found in Whispering Woods."), IsEmpty());
  EXPECT_THAT(test::textFitFindings(pets, "PetMonsterUI", {}), IsEmpty());
  EXPECT_THAT(closes(), ElementsAre("onMenuItemCloseSingNodeRoute"));
  tapItem(*test::findByTags(pets, {2300}), kStormOwlAsTarget);
  stage().run(0.5f);
  stage().savePng(fmt::format("pets/evolution-tree-owl-{}.png", width));
  EXPECT_THAT(treeFaults(pets, "It evolves no further."), IsEmpty());
  EXPECT_THAT(test::textFitFindings(pets, "PetMonsterUI", {}), IsEmpty());
  press(*this, "onMenuItemCloseSingNodeRoute");
  EXPECT_THAT(closes(), ElementsAre("onMenuItemCloseClicked"));

  test::tapTags(stage(), *test::findByType<EvolutionTargetContainer>(pets), {0, 0});
  stage().run(0.2f);
  EXPECT_THAT(closes(), ElementsAre("onMenuItemEvolutionCloseClicked"));
  press(*this, "onMenuItemEvolutionCloseClicked");
  EXPECT_THAT(closes(), ElementsAre("onMenuItemCloseClicked"));
}

INSTANTIATE_TEST_SUITE_P(Journey, PetGearEvolution, Values(1136, 960), [](const TestParamInfo<int>& width) {
  return test::sizeName({width.param, 640});
});

TEST_F(Journey, PetGearKeepsBothPetsWhenAnEvolutionIsRefused) {
  addCharacter({.level = 12}, raisePets);
  enterTown();
  server().intercept<req_petevolution_begin_evolution>(
      [](practice::Session& session, const req_petevolution_begin_evolution& request) {
        ack_petevolution_begin_evolution answer;
        answer.errorCode = 5;
        answer.petId = request.petId;
        session.send(answer);
      });
  openPets(*this);
  press(*this, "onMenuItemPetEvolveClicked");
  PetMonsterUI& pets = petScreen();
  const int count = static_cast<int>(Game::mMainRole->getPetList().size());
  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.2f);
  test::tapTags(stage(), *test::findByType<EvolutionTargetContainer>(pets), {0, 0});
  stage().run(0.2f);
  press(*this, "onMenuItemEvolutionClicked");
  EXPECT_TRUE(shows("The evolution failed."));
  EXPECT_EQ(static_cast<int>(Game::mMainRole->getPetList().size()), count);
  auto* button = test::findByHandler(pets, "onMenuItemEvolutionClicked");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(static_cast<engine::MenuItem*>(button)->isEnabled());
}

TEST_F(Journey, PetGearForgetsTheMaterialsOfATargetPageLeftBeforeItSettles) {
  // A second pair for the owl: the Ember Fox reaches it with a Frost Fox or with another Ember Fox.
  overrideValue("PetEvolutionNode.ini", "stormOwl", "need_material", "1+2;1+1");
  addCharacter({.level = 12}, raisePets);
  enterTown();
  openPets(*this);
  press(*this, "onMenuItemPetEvolveClicked");
  PetMonsterUI& pets = petScreen();
  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.2f);
  ASSERT_EQ(pets.targetCount(), 2);
  auto* targets = test::findByType<EvolutionTargetContainer>(pets);
  ASSERT_NE(targets, nullptr);
  // Up to the second target's page, and off to the equipment before the material side follows it.
  const engine::Point from = test::findByTags(*targets, {0, 0})->getWorldPosition();
  stage().drag(from, from + engine::Point{0, 300});
  tapHandler("onMenuItemPetEquipClicked");
  stage().run(1);
  EXPECT_EQ(pets.currentPage(), kTitleEquipment);
  EXPECT_EQ(test::findByType<EvolutionOtherMaterialContainer>(pets), nullptr);
}

TEST_F(Journey, PetGearLetsGoOfTheMaterialPagesOfAPetThatLeaves) {
  PetMonsterUI& pets = openTheEvolutionOfTwoFoxes(*this);
  ASSERT_NE(pets.materialPet(), nullptr);
  ASSERT_NE(test::findByType<EvolutionOtherMaterialContainer>(pets), nullptr);
  // The server takes the proposed partner away while its page is shown.
  notify_delete_pet gone;
  gone.petIds = {pets.materialPet()->getServerInstID()};
  server().push(gone);
  waitForAnswers();
  stage().run(0.2f);
  EXPECT_EQ(pets.materialPet(), nullptr);
  EXPECT_EQ(test::findByType<EvolutionOtherMaterialContainer>(pets), nullptr) << "no page shows the pet that left";
  EXPECT_NE(test::findByHandler(pets, "onMenuItemTargetPetHeadClicked"), nullptr) << "the route is shown again";
}

TEST_F(Journey, PetGearPagesFitANarrowWindow) {
  setWindowSize({960, 640});
  addCharacter({.level = 12}, raisePets);
  enterTown();
  openPets(*this);
  press(*this, "onMenuItemPetEquipClicked");
  // The close button stands whole in the window, clear of the last page button.
  const engine::Node& close = *test::findByTags(petScreen(), {1800, 1801});
  const engine::Node& lastTab = *test::findByTags(petScreen(), {1200, 1210, 1216});
  EXPECT_LE(close.convertToWorld({close.getContentSize().width, 0}).x, 960);
  EXPECT_LE(lastTab.convertToWorld({lastTab.getContentSize().width, 0}).x, close.convertToWorld({}).x);
  tapGrid(*this, 1);
  EXPECT_TRUE(test::isOnScreen(*test::findByHandler(petScreen(), "onMenuItemPutOnClicked")));
  stage().savePng("petgear-equipment-960.png");
  press(*this, "onMenuItemPetEvolveClicked");
  tapHandler("onMenuItemTargetPetHeadClicked", 0);
  stage().run(0.2f);
  EXPECT_TRUE(test::isOnScreen(*test::findByType<EvolutionTargetContainer>(petScreen())));
  stage().savePng("petgear-evolution-960.png");
}

// A piece's tip stands out from the middle of its grid, on the side that keeps it inside the window's gilt: in every
// column of the bag, at either size.
TEST_F(Journey, PetGearTipsOfTheBagKeepInsideTheWindow) {
  constexpr float kGilt = 12;
  addCharacter({.level = 12}, raisePets);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    setWindowSize(size);
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemPetEquipClicked");
    const engine::Rect window = test::findByTags(petScreen(), {1010})->getChildren().front()->getWorldBoundingBox();
    for (const int grid : {0, 1, 2, 3}) {
      SCOPED_TRACE(fmt::format("grid {}", grid));
      tapGrid(*this, grid);
      const engine::Rect tip = test::findByTags(petScreen(), {2700, 1000, 1990})->getWorldBoundingBox();
      const engine::Rect piece = test::findByTags(petBag(), {30000 + grid})->getWorldBoundingBox();
      if (grid == 1) stage().savePng(fmt::format("petgear-bag-tip-{}.png", static_cast<int>(size.width)));
      EXPECT_GE(tip.minX(), window.minX() + kGilt);
      EXPECT_LE(tip.maxX(), window.maxX() - kGilt);
      const float middle = piece.origin.x + piece.size.width / 2;
      EXPECT_TRUE(tip.minX() >= middle - 1 || tip.maxX() <= middle + 1) << "the tip stands over the piece";
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, PetGearCardsButtonsHoldTheirCaptionsInOneType) {
  addCharacter({.level = 12}, stockUp);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    setWindowSize(window);
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemPetEquipClicked");
    tapGrid(*this, 0);
    ASSERT_EQ(test::textAt(petScreen(), {2700, 1000, 1100}), "Leather Collar");
    stage().savePng(fmt::format("petgear-card-buttons-{}.png", static_cast<int>(window.width)));
    // Strengthen, Put on and Break down: each caption inside its own button, none smaller than the others.
    EXPECT_THAT(test::textFitFindings(petScreen(), "PetMonsterUI's equipment card", {}), IsEmpty()) << window.width;
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, PetGearBearsOddPieces) {
  overrideValue("petgoods.ini", "4101", "name", "项圈 %d 100%");
  addCharacter({.level = 12}, stockUp);
  enterTown();
  openPets(*this);
  press(*this, "onMenuItemPetEquipClicked");
  // Three pages, a piece without a row, and one beyond the grids.
  ack_petBag bag;
  bag.gridCount = 48;
  bag.items = {obj_bagItem{0, kLeatherCollar, 1, 0, 0, 1, ""}, obj_bagItem{1, 9999, 1, 0, 0, 1, ""},
               obj_bagItem{40, kMoonCharm, 1, 0, 0, 1, ""}, obj_bagItem{48, kSilverBell, 1, 0, 0, 1, ""}};
  server().push(bag);
  waitUntil([] { return PetSystemMgr::mCurrent->bag().getCapacity() == 48; }, "the larger bag");
  stage().run(0.2f);
  EXPECT_NE(test::findByTags(petScreen(), {2600, 1500, 1301, 3}), nullptr) << "a dot for each page";
  EXPECT_EQ(test::findByTags(petBag(), {30048}), nullptr);
  // Changes of grids that no bag has: they draw nothing and tag nothing.
  notify_petBag far;
  far.changes = {obj_addordelItem{1, std::numeric_limits<int>::max(), kMoonCharm, 1, 0, 0, 1, ""},
                 obj_addordelItem{1, -1, kMoonCharm, 1, 0, 0, 1, ""}};
  server().push(far);
  waitForAnswers();
  EXPECT_EQ(test::findByTags(petBag(), {29999}), nullptr);
  tapGrid(*this, 0);
  EXPECT_EQ(test::textAt(petScreen(), {2700, 1000, 1100}), "项圈 %d 100%");
  tapGrid(*this, 1);
  EXPECT_TRUE(shows("This item is unknown."));
  EXPECT_EQ(PetSystemMgr::mCurrent->mSelectedBagIndex, 0) << "the unknown piece is not selected";
  stage().savePng("petgear-odd-pieces.png");

  // And an empty bag: no grids, no buttons, and it counts as full.
  ack_petBag empty;
  server().push(empty);
  waitUntil([] { return PetSystemMgr::mCurrent->bag().getCapacity() == 0; }, "the empty bag");
  stage().run(0.2f);
  EXPECT_EQ(test::findByTags(petBag(), {30000}), nullptr);
  EXPECT_TRUE(PetSystemMgr::mCurrent->petBagIsFull());
}

// The equipment page's controls and figures under the slots lie apart (the help, the two round buttons, the force and
// the refined iron, Sort and Break down), and the bag's page dots stand inside its panel, clear of its foot.
TEST_F(Journey, PetGearEquipmentControlsLieApartAndTheDotsInsideTheBag) {
  constexpr float kFromTheFoot = 12;
  addCharacter({.level = 12}, raisePets);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemPetEquipClicked");
    PetMonsterUI& pets = petScreen();
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const char* handler :
         {"onMenuItemQualityVolleyClicked", "onMenuItemStrengthVolleyClicked",
          "onMenuItemOpenPetEquipIntroducesClicked", "onMenuItemSortBagClicked", "onMenuItemOneKeyClicked"}) {
      boxes.emplace_back(handler, test::findByHandler(pets, handler)->getWorldBoundingBox());
    }
    for (const int figure : {1400, 1600}) {
      boxes.emplace_back(fmt::format("figure {}", figure), test::picturesBox(*test::findByTags(pets, {2600, figure})));
    }
    for (std::size_t one = 0; one < boxes.size(); ++one) {
      for (std::size_t other = one + 1; other < boxes.size(); ++other) {
        EXPECT_FALSE(boxes[one].second.intersects(boxes[other].second))
            << boxes[one].first << " over " << boxes[other].first;
      }
    }
    const engine::Node& page = *test::findByTags(pets, {2600});
    engine::Rect bag;  // the bag's panel, the widest of the page's
    for (engine::Node* panel : page.getChildren()) {
      for (engine::Node* plate : panel->getChildren()) {
        const engine::Rect box = plate->getWorldBoundingBox();
        if (dynamic_cast<engine::NineSlice*>(plate) && box.size.width > bag.size.width) bag = box;
      }
    }
    const engine::Rect dots = test::picturesBox(*test::findByTags(pets, {2600, 1500, 1301}));
    EXPECT_GE(dots.minY(), bag.minY() + kFromTheFoot) << "the page dots on the bag panel's foot";
    EXPECT_LE(dots.maxX(), bag.maxX());
    EXPECT_GE(dots.minX(), bag.minX());
    stage().savePng(fmt::format("petgear-equipment-controls-{}.png", test::sizeName(window)));
    press(*this, "onMenuItemOpenPetEquipIntroducesClicked");
    EXPECT_TRUE(test::isOnScreen(*test::findByTags(pets, {3100}))) << "a tap on the help opens the rules";
    press(*this, "onMenuItemClosePetEquipIntroducesClicked");
    press(*this, "onMenuItemCloseClicked");
  }
}

namespace {

/// The plate of the tip that reads `text`, in the window; empty while none shows.
engine::Rect plateOfTip(const std::string& text) {
  WritingTips* tips = uiMgr().getWritingTips();
  for (engine::Node* node : tips ? test::allNodes(*tips) : std::vector<engine::Node*>{}) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || label->getString() != text || !test::isOnScreen(*label)) continue;
    engine::Rect plate = label->getWorldBoundingBox();
    for (engine::Node* part : label->getChildren()) {
      if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible())
        plate = plate.united(part->getWorldBoundingBox());
    }
    return plate;
  }
  return {};
}

}  // namespace

// A hero strengthens the collar that his pet wears, once and then ten times: "Strengthened!" rises where it covers none
// of the strengthening panel's words and buttons and crosses none of the borders of the panels beneath, at every frame
// while it shows, in both windows. The panel leaves it a band between the figures and the costs.
class PetGearInWindow : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(PetGearInWindow, PetGearTellsAStrengtheningOffThePanelsWordsAndBorders) {
  constexpr float kBand = 8;  // the depth of a panel's frame, which a plate inside it keeps off
  setWindowSize(GetParam());
  addCharacter({.level = 12}, stockUp);
  enterTown();
  openPets(*this);
  press(*this, "onMenuItemPetEquipClicked");
  PetMonsterUI& pets = petScreen();
  tapGrid(*this, 0);
  press(*this, "onMenuItemPutOnClicked");
  waitUntil([this] { return !shows("Put on."); }, "the tip of the collar put on, gone");
  test::tapTags(stage(), pets, {2600, 1200, 30001, 30001});
  stage().run(0.2f);
  press(*this, "onMenuItemIntensifyClicked");
  for (const char* handler : {"onMenuItemSigleIntensifyClicked", "onMenuItemTenIntensifyClicked"}) {
    SCOPED_TRACE(handler);
    press(*this, handler);
    waitUntil([] { return !plateOfTip("Strengthened!").size.isEmpty(); }, "the tip of the strengthening");
    engine::Node& panel = *test::findByTags(pets, {3000});
    engine::Rect panelBox;
    for (engine::Node* part : panel.getChildren()) {
      if (dynamic_cast<engine::NineSlice*>(part)) panelBox = part->getWorldBoundingBox();
    }
    const auto inPanel = [&panel](const engine::Node* node) {
      for (; node; node = node->getParent()) {
        if (node == &panel) return true;
      }
      return false;
    };
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
      return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
    };
    std::vector<std::string> findings;
    for (int frame = 0; !plateOfTip("Strengthened!").size.isEmpty() && findings.size() < 4; ++frame) {
      const engine::Rect plate = plateOfTip("Strengthened!");
      // What the plate covers of `node` at `box`, unless the strengthening panel hides it there.
      const auto covers = [&](const engine::Node* node, const engine::Rect& box) {
        const engine::Rect both = plate.intersection(box);
        return !both.size.isEmpty() && (inPanel(node) || !inside(panelBox, both));
      };
      for (engine::Node* node : test::allNodes(pets)) {
        if (!test::isOnScreen(*node)) continue;
        const engine::Rect box = node->getWorldBoundingBox();
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if ((label && !label->getString().empty()) || dynamic_cast<const engine::MenuItem*>(node)) {
          if (covers(node, box))
            findings.push_back(fmt::format("frame {}: over \"{}\"", frame, label ? label->getString() : "a button"));
        } else if (dynamic_cast<const engine::NineSlice*>(node) && box.size.width > 280 && box.size.height > 180) {
          const float x = box.origin.x;
          const float y = box.origin.y;
          const float w = box.size.width;
          const float h = box.size.height;
          for (const engine::Rect& edge : {engine::Rect(x, y, kBand, h), engine::Rect(x + w - kBand, y, kBand, h),
                                           engine::Rect(x, y, w, kBand), engine::Rect(x, y + h - kBand, w, kBand)}) {
            if (covers(node, edge)) {
              findings.push_back(
                  fmt::format("frame {}: the plate at {} {} {}x{} across the border of the panel at {} {} {}x{}", frame,
                              plate.origin.x, plate.origin.y, plate.size.width, plate.size.height, x, y, w, h));
              break;
            }
          }
        }
      }
      if (frame == 0) {
        stage().savePng(fmt::format("petgear-strengthened-{}-{}.png", handler, test::sizeName(GetParam())));
        EXPECT_THAT(test::textFitFindings(pets, "PetMonsterUI", {}), IsEmpty());
      }
      stage().step();
    }
    EXPECT_THAT(findings, IsEmpty());
  }
}
INSTANTIATE_TEST_SUITE_P(Journey, PetGearInWindow, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);
