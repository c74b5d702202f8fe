// The pet screen: the list, the battle pet, skills, a cheering place, swallowing, stage-up and growth.

#include "features/pet/Pet.h"
#include "practice_server/features/Pets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/game/Game.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/bag/BagUI.h"
#include "features/pet/PetAssistTableView.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetMonsterUI.h"
#include "features/pet/PetTableView.h"
#include "protocol/messages/Pet.h"
#include "support/Finders.h"
#include "support/Stage.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

enum Item { kRaiseCommonBook = 400002, kLearnCommonBook = 400001, kGrowthPill = 105 };
constexpr int kFrostFox = 2;

/// The pets and the gold of a journey: the starting four (two ember foxes, a frost fox, an owl) and one more fox.
void stockUp(practice::Character& character) {
  character.gold = 50000;
  practice::addPet(character, kFrostFox, 13);
  Json::Value& bag = character.saved["bag"];
  for (const auto& [itemId, count] : {std::pair{kLearnCommonBook, 2}, {kRaiseCommonBook, 2}, {kGrowthPill, 5}}) {
    Json::Value grid;
    grid.append(itemId);
    grid.append(count);
    bag.append(grid);
  }
}

PetMonsterUI& screen() {
  PetMonsterUI* open = uiMgr().find<PetMonsterUI>();
  EXPECT_NE(open, nullptr);
  return *open;
}

std::string textOf(const std::vector<int>& path) { return test::textAt(screen(), path); }

void choose(Journey& journey, const std::string& text) {
  journey.tapText(text);
  journey.waitForAnswers();
}

/// The texts of the pet screen lie inside their frames, as the screen sweep asks of every screen, with the rules of
/// frames too: a place's cover, a card or a band inside the gilt of its panel.
void expectTextsFit(const std::string& page) {
  EXPECT_THAT(test::textFitFindings(screen(), "PetMonsterUI", {}, {.frames = true}), IsEmpty()) << page;
}

/// Each card of the pets that may cheer keeps the battle force that its pet would add inside its picture.
void expectCheerForceInsideTheCards() {
  constexpr int kForce = 1005;  // a card's line of what it adds
  int cards = 0;
  for (engine::Node* node : test::allNodes(screen().pickList())) {
    auto* card = dynamic_cast<engine::TableViewCell*>(node);
    if (!card || !test::isOnScreen(*card)) continue;
    const auto* force = dynamic_cast<const engine::Label*>(card->getChildByTag(kForce));
    const engine::Node* picture = test::findByType<engine::NineSlice>(*card);
    ASSERT_TRUE(force && picture);
    const engine::Rect box = force->getWorldBoundingBox();
    const engine::Rect frame = picture->getWorldBoundingBox();
    EXPECT_TRUE(box.minX() >= frame.minX() && box.maxX() <= frame.maxX())
        << "\"" << force->getString() << "\" from " << box.minX() << " to " << box.maxX() << ", its card from "
        << frame.minX() << " to " << frame.maxX();
    ++cards;
  }
  EXPECT_GT(cards, 0) << "the pets that may cheer";
}

/// A hint of the swallow page lies beside the six slots for the pets to be eaten, not over their frames.
void expectClearOfTheSwallowSlots(const std::string& hint) {
  engine::Node* shown = test::findByText(screen(), hint);
  ASSERT_NE(shown, nullptr) << hint;
  const engine::Rect box = shown->getWorldBoundingBox();
  for (int slot = 1421; slot <= 1426; ++slot) {
    engine::Node* frame = test::findByTags(screen(), {1400, 1420, slot});
    ASSERT_NE(frame, nullptr) << slot;
    EXPECT_FALSE(frame->getWorldBoundingBox().intersects(box)) << hint << " lies over the slot " << slot;
  }
}

/// The skill icons are buttons that the screen makes, one to a slot.
void tapSkill(Journey& journey, int slot) {
  test::tapTags(journey.stage(), screen(), {1300, 10000 + slot, 10000 + slot});
  journey.waitForAnswers();
}

Json::Value savedPets(Journey& journey) {
  Json::Value pets;
  journey.server().withSession([&](practice::Session& session) { pets = session.character().saved["pets"]; });
  return pets;
}

const Json::Value* savedPet(const Json::Value& pets, const std::string& key, int value) {
  for (const Json::Value& pet : pets["list"]) {
    if (pet[key].asInt() == value) return &pet;
  }
  return nullptr;
}

/// The pet button lies in the HUD's folding menu.
void tapPets(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  press(journey, "onMenuItemPetClicked");
}

/// On the stage-up page, an ember fox to eat a frost fox.
void chooseForStageUp(Journey& journey) {
  press(journey, "OnMenuItemEatOwnClicked");
  press(journey, "onMenuItemChooseMainPet4UpStepClicked");
  choose(journey, "Ember Fox");
  choose(journey, "OK");
  press(journey, "onMenuItemChoosePet4UpStepClicked");
  choose(journey, "Frost Fox");
  choose(journey, "OK");
}

void openPets(Journey& journey) {
  tapPets(journey);
  journey.waitForText("Storm Owl");
}

TEST_F(Journey, PetScreenRaisesAPetFromItsListToItsStage) {
  addCharacter({.level = 5}, stockUp);  // one cheering place is open
  enterTown();
  const engine::Point hudPlace = MainUI::current()->getPosition();
  openPets(*this);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point(3000, 3000));
  EXPECT_THAT(texts(), IsSupersetOf({"Storm Owl", "Ember Fox", "Frost Fox", "Fine"}));
  EXPECT_THAT(texts(), AllOf(IsSupersetOf({"Life", "Crit resist"}), Not(Contains("Health"))))
      << "the properties by the names that the mount's use";
  EXPECT_EQ(textOf({1300, 1350, 1351}), "Storm Owl");  // the finest comes first
  stage().savePng("pets.png");

  // The second frost fox fights.
  choose(*this, "Frost Fox");
  EXPECT_EQ(textOf({1300, 1350, 1351}), "Frost Fox");
  press(*this, "onMenuItemGoToFightingClicked");
  ASSERT_THAT(server().received<req_use_pet>(), SizeIs(1));
  const int fighter = server().received<req_use_pet>()[0].petId;
  EXPECT_EQ(textOf({1300, 1351}), "Recall");
  EXPECT_TRUE((*savedPet(savedPets(*this), "id", fighter))["battle"].asBool());
  EXPECT_EQ(Game::mMainRole->getPet()->getServerInstID(), fighter);

  // It is locked against being eaten: its button says how to undo it.
  press(*this, "onMenuItemSwallowlockClicked");
  EXPECT_EQ(textOf({1300, 13511}), "Unlock");
  EXPECT_TRUE(Game::mMainRole->getPetByID(fighter)->getIsSwallowLock());
  EXPECT_TRUE((*savedPet(savedPets(*this), "id", fighter))["locked"].asBool());

  // It learns its common skill, and raises it with the book that makes sure of it.
  tapSkill(*this, 2);
  EXPECT_EQ(textOf({1300, 1800, 1830}), "Learn");
  press(*this, "onMenuItemUpdateSkillsClicked");
  EXPECT_THAT(server().received<req_pet_unlock_skill>(), SizeIs(1));
  EXPECT_EQ(textOf({1300, 1382}), "1");
  press(*this, "onMenuItemCloseUpdateSkillsClicked");
  tapSkill(*this, 2);
  EXPECT_THAT(server().received<req_pet_studyskill_prob>(), SizeIs(1));
  EXPECT_EQ(textOf({1300, 1800, 1809}), "Success 100%");
  press(*this, "onMenuItemUpdateSkillsClicked");
  EXPECT_EQ(textOf({1300, 1382}), "2");
  EXPECT_EQ((*savedPet(savedPets(*this), "id", fighter))["skills"][1].asInt(), 604002);
  press(*this, "onMenuItemCloseUpdateSkillsClicked");

  // The owl cheers in the first place. The places still locked say once at what level they open.
  press(*this, "onMenuItemCheerPetsClicked");
  EXPECT_TRUE(shows("Level 10"));
  EXPECT_TRUE(shows("Level 20"));
  EXPECT_FALSE(shows("Opens at")) << "the caption \"Opens:\" says it already";
  choose(*this, "Empty");
  // The chooser has its own close on its frame: the screen's waits out of sight under it, and comes back after it.
  const engine::Node& screensClose = *test::findByTags(screen(), {1800, 1801});
  EXPECT_FALSE(test::isOnScreen(screensClose)) << "two closes side by side";
  // The chooser's card says what the owl adds to the hero's battle force, and the hero's figure, which the HUD shows,
  // rises by that once it cheers.
  const int forceBefore = Game::mMainRole->getBattleForce();
  engine::Node* owl = test::findByText(stage().scene(), "Storm Owl");
  ASSERT_NE(owl, nullptr);
  std::string promised;
  for (engine::Node* part : test::allNodes(*owl->getParent())) {
    const auto* label = dynamic_cast<engine::Label*>(part);
    if (label && label->getString().starts_with("Battle force +")) promised = label->getString();
  }
  ASSERT_FALSE(promised.empty());
  choose(*this, "Storm Owl");
  choose(*this, "OK");
  waitForAnswers();
  EXPECT_EQ(Game::mMainRole->getBattleForce(), forceBefore + std::stoi(promised.substr(promised.find('+') + 1)))
      << promised;
  ASSERT_THAT(server().received<req_set_assist_pet>(), SizeIs(1));
  EXPECT_EQ(server().received<req_set_assist_pet>()[0].position, 1);
  EXPECT_TRUE(shows("The pet cheers you on."));
  EXPECT_TRUE(test::isOnScreen(screensClose));
  EXPECT_EQ(Game::mMainRole->getCheerPetByIndex(0), server().received<req_set_assist_pet>()[0].petId);

  // One ember fox eats the other.
  press(*this, "onMenuItemPetSwallowClicked");
  press(*this, "onMenuItemChooseMainPetClicked");
  choose(*this, "Ember Fox");
  choose(*this, "OK");
  press(*this, "onMenuItemChooseBeabsortedPetClicked", 1421);
  choose(*this, "Ember Fox");
  choose(*this, "OK");
  EXPECT_EQ(textOf({1600, 1601}), "50");     // its experience
  EXPECT_EQ(textOf({1600, 1602}), "50.0%");  // its stage value is half the first stage
  EXPECT_EQ(textOf({1400, 1442}), "100");
  stage().savePng("pets-swallow.png");
  press(*this, "onMenuItemGoToSwallowClicked");
  ASSERT_THAT(server().received<req_absorb_pet>(), SizeIs(1));
  EXPECT_THAT(server().received<req_absorb_pet>()[0].eatenPetIds, SizeIs(1));
  waitForText("The pet has swallowed its meal.");
  EXPECT_EQ(Game::mMainRole->getPetList().size(), 4u);
  const int eater = server().received<req_absorb_pet>()[0].petId;
  EXPECT_EQ(Game::mMainRole->getPetByID(eater)->getLvl(), 2);
  EXPECT_EQ(Game::mMainRole->getPetByID(eater)->getStagelvl(), 1);

  // The fox eats the first frost fox, of its kind, and rises a merge level.
  chooseForStageUp(*this);
  EXPECT_EQ(textOf({2000, 1600, 1700, 1706}), "+10%");
  EXPECT_EQ(textOf({2000, 1202}), "500");
  press(*this, "onMenuItemUpStepClicked");
  ASSERT_THAT(server().received<req_pet_merge>(), SizeIs(1));
  waitForText("The stage-up is done.");
  EXPECT_EQ(Game::mMainRole->getPetByID(eater)->getMergelvl(), 1);
  EXPECT_EQ(textOf({2000, 1600, 1609}), "Stage 1");
  EXPECT_EQ(Game::mMainRole->getPetList().size(), 3u);

  // The fighter, first in the list now, has its growth refined once.
  press(*this, "onMenuItemPetPropertyClicked");
  press(*this, "onMenuItemUpdateGrowthClicked");
  EXPECT_EQ(textOf({1900, 1903}), "Pills held: 5");
  const std::string before = textOf({1900, 1901});
  EXPECT_NE(before, " ");
  press(*this, "onMenuItemStartUpdateGrowthClicked");
  ASSERT_THAT(server().received<req_pet_refine_growth>(), SizeIs(1));
  EXPECT_EQ(textOf({1900, 1906}), "OK");
  const int growth =
      (*savedPet(savedPets(*this), "id", server().received<req_pet_refine_growth>()[0].petId))["growth"].asInt();
  EXPECT_EQ(textOf({1900, 1902}), std::to_string(growth));
  EXPECT_EQ(textOf({1900, 1901}), before) << "the growth before the refining beside the growth after it";
  press(*this, "onMenuItemStartUpdateGrowthClicked");

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<PetMonsterUI>(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), hudPlace);
}

// A second tap on Stage up, after the first was answered and while its effect plays, gives no reason: the eaten pet
// leaves its slot with the answer, and the page asks for another only when the effect ends.
TEST_F(Journey, PetScreenStageUpTappedTwiceSaysNoFalseReasonAndEmptiesTheEatenSlotAtTheAnswer) {
  addCharacter({.level = 5}, stockUp);
  setWindowSize({960, 640});
  enterTown();
  openPets(*this);
  chooseForStageUp(*this);
  const char* const kChooseEaten = "Choose a pet of the same family to eat";
  const auto eatenShown = [] {
    return !test::findByTags(screen(), {2000, 1700, 1000})->getChildren().empty() ||
           test::findByTags(screen(), {2000, 1700, 1702})->isVisible();
  };
  ASSERT_TRUE(eatenShown());
  press(*this, "onMenuItemUpStepClicked");
  ASSERT_THAT(server().received<req_pet_merge>(), SizeIs(1));
  EXPECT_FALSE(eatenShown()) << "the eaten pet is gone";
  press(*this, "onMenuItemUpStepClicked");  // the player's second tap
  EXPECT_EQ(std::ranges::count(texts(), kChooseEaten), 0) << PrintToString(texts());
  stage().savePng("pets-stage-up-twice.png");
  waitForText("The stage-up is done.");
  // In the narrow window too, the tip stands clear of the page's words and buttons, its Stage up among them.
  engine::Node* tip = test::findByText(*uiMgr().getWritingTips(), "The stage-up is done.");
  ASSERT_NE(tip, nullptr);
  const engine::Rect plate = test::picturesBox(*tip, true);
  for (engine::Node* node : test::allNodes(screen())) {
    const auto* words = dynamic_cast<const engine::Label*>(node);
    const bool button = dynamic_cast<const engine::MenuItem*>(node) != nullptr;
    if ((!button && (!words || words->getString().find_first_not_of(' ') == std::string::npos)) ||
        !test::isOnScreen(*node))
      continue;
    EXPECT_FALSE(node->getWorldBoundingBox().intersects(plate))
        << "the tip at " << PrintToString(plate) << " over " << (words ? words->getString() : "a button") << " at "
        << PrintToString(node->getWorldBoundingBox());
  }
  EXPECT_THAT(test::textFitFindings(screen(), "PetMonsterUI", {}, {.frames = true}),
              Each(Not(HasSubstr("The stage-up is done."))));
  EXPECT_THAT(server().received<req_pet_merge>(), SizeIs(1));
  EXPECT_TRUE(shows(kChooseEaten)) << "the page's own hint, once the effect ends";
}

// A pet with no other of its kind to eat, and one with no other pet free to be eaten: the choosers of the pet to eat
// say why rather than open empty, and the page stays as it was.
TEST_F(Journey, PetScreenEatChoosersWithNothingToEatSayWhy) {
  addCharacter({.level = 5}, [](practice::Character& character) {
    practice::removeAllPets(character);
    const int fox = practice::addPet(character, 1);  // it fights, so it cannot be eaten
    practice::addPet(character, 3);                  // the only owl
    for (Json::Value& pet : character.saved["pets"]["list"]) pet["battle"] = pet["id"].asInt() == fox;
  });
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openPets(*this);
    const auto chooserShown = [] { return !isParked(*test::findByType<PetChooseTableView>(screen())); };

    press(*this, "OnMenuItemEatOwnClicked");
    press(*this, "onMenuItemChooseMainPet4UpStepClicked");
    choose(*this, "Storm Owl");
    choose(*this, "OK");
    press(*this, "onMenuItemChoosePet4UpStepClicked");
    EXPECT_FALSE(chooserShown()) << "an empty chooser of the pet to eat";
    EXPECT_TRUE(shows("No other pet of this family is free to be eaten.")) << PrintToString(texts());
    stage().savePng(fmt::format("pets/stage-nothing-to-eat-{}.png", size.width));
    EXPECT_TRUE(shows("Choose a pet of the same family to eat")) << "the page's hint stays";

    // The fox fights: nothing is left for the owl to swallow either.
    press(*this, "onMenuItemPetSwallowClicked");
    press(*this, "onMenuItemChooseMainPetClicked");
    choose(*this, "Storm Owl");
    choose(*this, "OK");
    press(*this, "onMenuItemChooseBeabsortedPetClicked", 1421);
    EXPECT_FALSE(chooserShown()) << "an empty chooser of the pets to eat";
    EXPECT_TRUE(shows("No other pet is free to be eaten.")) << PrintToString(texts());
    press(*this, "onMenuItemCloseClicked");
  }
}

/// Whether `label` stands on the orb by which the pets' cards show a pet's additional value, among its neighbours.
bool onTheOrb(const engine::Node* label) {
  if (!label || !label->getParent() || !test::isOnScreen(*label)) return false;
  return std::ranges::any_of(label->getParent()->getChildren(), [&](const engine::Node* sibling) {
    const auto* orb = dynamic_cast<const engine::Sprite*>(sibling);
    return orb && orb->getImageName() == "PetUI_attriBG.png" && test::isOnScreen(*orb) &&
           orb->getWorldBoundingBox().contains(label->getWorldBoundingBox().center());
  });
}

/// What the cards of the open pick list show: each pet's name with its line under it and the stars of its badge.
struct Card {
  std::string name;
  std::string line;
  std::string stars;
  std::string additional;  ///< the figure on its orb, "(none)" for one off it
};
std::vector<Card> pickListCards() {
  enum CardTag { kName = 1003, kAdditional = 1004, kLine = 1005, kBadge = 70000, kBadgeStars = 2000 };
  std::vector<Card> cards;
  for (engine::Node* node : test::allNodes(screen().pickList())) {
    auto* cell = dynamic_cast<engine::TableViewCell*>(node);
    if (!cell || !test::isOnScreen(*cell)) continue;
    const auto text = [](const engine::Node* label) {
      const auto* shown = dynamic_cast<const engine::Label*>(label);
      return shown && shown->isVisible() ? shown->getString() : std::string("(none)");
    };
    const engine::Node* badge = cell->getChildByTag(kBadge);
    const engine::Node* additional = cell->getChildByTag(kAdditional);
    cards.push_back({text(cell->getChildByTag(kName)), text(cell->getChildByTag(kLine)),
                     text(badge ? badge->getChildByTag(kBadgeStars) : nullptr),
                     onTheOrb(additional) ? text(additional) : std::string("(none)")});
  }
  return cards;
}

// A fox that has swallowed one and risen a stage shows its stars on the card of every pick list, the same as the
// details, and each list's cards say what that list chooses by, whichever list was open before. The orb beside a
// card's level is the pet's additional value, which the details name and show on the same orb.
TEST_F(Journey, PetScreenPickListsShowEachPetsStarsAndTheirOwnLine) {
  addCharacter({.level = 5}, stockUp);
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openPets(*this);
    const engine::Node* additional = screen().find(1300, 2000);
    EXPECT_TRUE(onTheOrb(additional)) << "the details' additional value on the cards' orb";
    if (size.width == 1136) {  // the fox swallows one of its kind and stages up once, for good
      press(*this, "onMenuItemPetSwallowClicked");
      press(*this, "onMenuItemChooseMainPetClicked");
      choose(*this, "Ember Fox");
      choose(*this, "OK");
      press(*this, "onMenuItemChooseBeabsortedPetClicked", 1421);
      choose(*this, "Ember Fox");
      choose(*this, "OK");
      press(*this, "onMenuItemGoToSwallowClicked");
      waitForText("The pet has swallowed its meal.");
      chooseForStageUp(*this);
      press(*this, "onMenuItemUpStepClicked");
      waitForText("The stage-up is done.");
    }
    const auto additionalOf = [](const std::string& name) {
      for (const PetMonster* pet : Game::mMainRole->getPetList()) {
        if (pet->getName() == name) return std::to_string(pet->getAdditionalValue());
      }
      return std::string("no such pet");
    };
    const auto stars = [](const std::string& name) {
      for (const PetMonster* pet : Game::mMainRole->getPetList()) {
        if (pet->getName() == name) return std::to_string(pet->getStagelvl());
      }
      return std::string("no such pet");
    };
    ASSERT_EQ(stars("Ember Fox"), "1");

    press(*this, "onMenuItemCheerPetsClicked");
    choose(*this, "Open");
    stage().savePng(fmt::format("pets/cheer-pick-staged-{}.png", size.width));
    std::vector<Card> cards = pickListCards();
    ASSERT_THAT(cards, SizeIs(3));
    for (const Card& card : cards) {
      EXPECT_EQ(card.stars, stars(card.name)) << card.name;
      EXPECT_THAT(card.line, StartsWith("Battle force +")) << card.name;
      EXPECT_EQ(card.additional, additionalOf(card.name)) << card.name;
    }
    test::tapTags(stage(), screen().pickList(), {70000, 70001});  // the list's own close button
    waitForAnswers();

    press(*this, "OnMenuItemEatOwnClicked");
    press(*this, "onMenuItemChooseMainPet4UpStepClicked");
    stage().savePng(fmt::format("pets/stage-pick-after-cheer-{}.png", size.width));
    cards = pickListCards();
    ASSERT_THAT(cards, SizeIs(3));
    for (const Card& card : cards) {
      EXPECT_EQ(card.stars, stars(card.name)) << card.name;
      EXPECT_THAT(card.line, StartsWith("Stage ")) << card.name << " in the stage-up's list";
    }
    EXPECT_THAT(test::textFitFindings(screen(), "PetMonsterUI", {}, {.frames = true}), IsEmpty());
    // The stage-up's list and the swallow's have one close each, their own, as the cheer's has, and Escape puts the
    // list away alone.
    const engine::Node& screensClose = *test::findByTags(screen(), {1800, 1801});
    for (const char* list : {"onMenuItemChooseMainPet4UpStepClicked", "onMenuItemPetSwallowClicked"}) {
      SCOPED_TRACE(list);
      if (std::string(list) == "onMenuItemPetSwallowClicked") {
        press(*this, list);
        list = "onMenuItemChooseMainPetClicked";
      }
      press(*this, list);
      ASSERT_FALSE(isParked(screen().pickList()));
      EXPECT_FALSE(test::isOnScreen(screensClose)) << "two closes side by side";
      stage().pressEditKey(engine::EditKey::Escape);
      waitForAnswers();
      EXPECT_TRUE(isParked(screen().pickList())) << "Escape left the list out";
      ASSERT_NE(uiMgr().find<PetMonsterUI>(), nullptr) << "Escape closed the pets' screen";
      EXPECT_TRUE(test::isOnScreen(screensClose)) << "the screen's close back with the list gone";
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

/// The relative luminance of a colour on a screen, 0 for black to 1 for white.
double luminance(engine::Color colour) {
  const auto linear = [](std::uint8_t part) {
    const double c = part / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

/// How far the letters of `text` stand out from what lies under them, as it is drawn now: the largest ratio of the
/// luminances, the lighter plus 0.05 over the darker plus 0.05, between a pixel with the text and without it. 1 is
/// no difference; 3 is the least that large letters are read by.
double contrastOf(test::Stage& stage, engine::Node& text) {
  const engine::Image with = stage.screenshot();
  text.setVisible(false);
  const engine::Image without = stage.screenshot();
  text.setVisible(true);
  const engine::Rect box = text.getWorldBoundingBox();
  double most = 1;
  for (float y = std::floor(box.minY()); y < box.maxY(); ++y) {
    for (float x = std::floor(box.minX()); x < box.maxX(); ++x) {
      const double one = luminance(test::colorAt(with, {x, y}));
      const double other = luminance(test::colorAt(without, {x, y}));
      most = std::max(most, (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05));
    }
  }
  return most;
}

/// The lines of a cheering place's row beside its slot, top to bottom, each its words left to right: a caption and what
/// follows it on its line read as one.
std::vector<std::string> cheeringLines(int index) {
  auto* places = test::findByType<PetAssistTableView>(screen());
  if (!places) return {"no cheering places"};
  for (engine::Node* node : test::allNodes(*places)) {
    auto* cell = dynamic_cast<engine::TableViewCell*>(node);
    if (!cell || !test::isOnScreen(*cell) || cell->getIndex() != index) continue;
    constexpr float kSlotsRight = 150;  // the slot's own word, "Empty" or "Locked", stands left of this
    constexpr float kSameLine = 6;
    std::vector<const engine::Label*> shown;
    for (engine::Node* child : cell->getChildren()) {
      const auto* label = dynamic_cast<const engine::Label*>(child);
      if (label && label->isVisible() && !label->getString().empty() && label->getPositionX() > kSlotsRight)
        shown.push_back(label);
    }
    std::sort(shown.begin(), shown.end(), [](const engine::Label* one, const engine::Label* other) {
      return one->getPositionY() > other->getPositionY() + kSameLine ||
             (std::abs(one->getPositionY() - other->getPositionY()) <= kSameLine &&
              one->getWorldBoundingBox().minX() < other->getWorldBoundingBox().minX());
    });
    std::vector<std::string> lines;
    float lineY = 0;
    for (const engine::Label* label : shown) {
      if (lines.empty() || std::abs(label->getPositionY() - lineY) > kSameLine) {
        lines.push_back(label->getString());
        lineY = label->getPositionY();
      } else {
        lines.back() += " " + label->getString();
      }
    }
    return lines;
  }
  return {"no such place"};
}

// The cheering place that is open and empty says so in words that can be read all through their blink, and its row
// reads as the locked places' rows do: first its state, then "Lends:" with what it lends beside it.
TEST_F(Journey, PetScreenCheeringPlacesReadAsTheirRowsSay) {
  addCharacter({.level = 5}, stockUp);  // the first place is open, the other two locked
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemCheerPetsClicked");
    engine::Node* empty = test::findByText(screen(), "Empty");
    ASSERT_NE(empty, nullptr);
    double faintest = 100;
    double brightest = 0;
    for (int frame = 0; frame <= 10; ++frame) {  // a whole blink, faintest at its middle
      const double contrast = contrastOf(stage(), *empty);
      if (contrast < faintest) stage().savePng(fmt::format("pets/cheer-empty-faintest-{}.png", size.width));
      faintest = std::min(faintest, contrast);
      brightest = std::max(brightest, contrast);
      stage().run(0.2f);
    }
    EXPECT_GE(faintest, 3.0) << "\"Empty\" at its faintest; at its brightest " << brightest;
    EXPECT_GT(brightest, faintest + 1) << "\"Empty\" blinks";

    // The word of each place stands inside its slot's frame, clear of its border.
    for (const char* word : {"Empty", "Locked"}) {
      auto* label = dynamic_cast<engine::Label*>(test::findByText(screen(), word));
      ASSERT_NE(label, nullptr) << word;
      const engine::Node* frame = label->getParent()->getChildByTag(1000);
      ASSERT_NE(frame, nullptr);
      const auto ink = test::inkInWindow(*label);
      ASSERT_TRUE(ink) << word;
      const engine::Rect box = frame->getWorldBoundingBox();
      constexpr float kBorderAndMargin = 8.5f;  // the frame's border ends 4.6 points in
      EXPECT_GE(ink->minX() - box.minX(), kBorderAndMargin) << word << " on its frame's left border";
      EXPECT_GE(box.maxX() - ink->maxX(), kBorderAndMargin) << word << " on its frame's right border";
    }
    EXPECT_THAT(cheeringLines(0), ElementsAre("Open", "Lends: Attack  Hit"));
    EXPECT_THAT(cheeringLines(1), ElementsAre("Opens: Level 10", "Lends: Defence  Dodge"));
    EXPECT_THAT(cheeringLines(2), ElementsAre("Opens: Level 20", "Lends: Life"));
    expectTextsFit("cheer");
    press(*this, "onMenuItemCloseClicked");
  }
}

/// What the figures lent in the cheering place `index` lie over, of one another: each two of a line must stand apart by
/// more than a space or two of their type.
std::vector<std::string> lentFiguresRunTogether(int index) {
  constexpr float kApart = 14;
  constexpr float kSameLine = 6;
  std::vector<std::string> found;
  auto* places = test::findByType<PetAssistTableView>(screen());
  if (!places) return {"no cheering places"};
  for (engine::Node* node : test::allNodes(*places)) {
    auto* cell = dynamic_cast<engine::TableViewCell*>(node);
    if (!cell || !test::isOnScreen(*cell) || cell->getIndex() != index) continue;
    std::vector<const engine::Label*> figures;
    for (int tag = 6001; tag <= 6006; ++tag) {
      const auto* figure = dynamic_cast<const engine::Label*>(cell->getChildByTag(tag));
      if (figure && figure->isVisible() && !figure->getString().empty()) figures.push_back(figure);
    }
    if (figures.empty()) found.push_back("no figure lent");
    for (const engine::Label* one : figures) {
      for (const engine::Label* other : figures) {
        const engine::Rect left = one->getWorldBoundingBox();
        const engine::Rect right = other->getWorldBoundingBox();
        if (one == other || std::abs(left.center().y - right.center().y) > kSameLine || left.minX() > right.minX())
          continue;
        if (right.minX() - left.maxX() < kApart)
          found.push_back(fmt::format("\"{}\" and \"{}\" {} apart", one->getString(), other->getString(),
                                      right.minX() - left.maxX()));
      }
    }
    return found;
  }
  return {"no such place"};
}

// Each figure that a cheering pet lends stands apart from the one beside it, in either window: the second place's
// defence and dodge as the first place's attack and hit, however wide the first of a line is.
TEST_F(Journey, PetScreenCheeringPlacesSetTheirLentFiguresApart) {
  addCharacter({.level = 10});  // two cheering places are open
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    setWindowSize(size);
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemCheerPetsClicked");
    for (const char* pet : {"Storm Owl", "Ember Fox"}) {
      if (!shows("Empty")) break;  // cheering from the first window on
      choose(*this, "Empty");
      choose(*this, pet);
      choose(*this, "OK");
    }
    stage().savePng(fmt::format("pets/cheer-lent-{}.png", size.width));
    EXPECT_THAT(cheeringLines(1), ElementsAre("Open", MatchesRegex("Lends: Defence\\+[0-9]+ Dodge\\+[0-9]+")));
    for (int place : {0, 1}) EXPECT_THAT(lentFiguresRunTogether(place), IsEmpty()) << "place " << place + 1;
    expectTextsFit("cheer, two places taken");
    press(*this, "onMenuItemCloseClicked");
  }
}

// In the cheering pets' chooser the chosen card's tick leaves its star badge in view, and what the pet would lend
// reads as a list, in the wide window and the narrow one.
TEST_F(Journey, PetScreenCheerChooserShowsTheChosenCardsStarsAndTheLentFiguresApart) {
  addCharacter({.level = 5}, stockUp);
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openPets(*this);
    press(*this, "onMenuItemCheerPetsClicked");
    choose(*this, "Empty");
    choose(*this, "Storm Owl");
    EXPECT_THAT(texts(), Contains(AllOf(HasSubstr("Attack+"), HasSubstr(", Hit+"))));
    auto* chooser = test::findByType<PetChooseTableView>(screen());
    ASSERT_NE(chooser, nullptr);
    const engine::Node* owl = test::findByText(*chooser, "Storm Owl");
    ASSERT_NE(owl, nullptr);
    const engine::Node& card = *owl->getParent();
    const engine::Node* tick = card.getChildByTag(1008);
    const engine::Node* stars = card.getChildByTag(70000);
    ASSERT_TRUE(tick && stars && tick->isVisible());
    const engine::Rect tickBox = tick->getWorldBoundingBox();
    for (const engine::Node* part : stars->getChildren()) {
      if (!part->isVisible()) continue;
      const engine::Rect both = tickBox.intersection(part->getWorldBoundingBox());
      EXPECT_FALSE(both.size.width > 1 && both.size.height > 1) << "the tick covers the star badge";
    }
    EXPECT_FALSE(tickBox.intersects(owl->getWorldBoundingBox())) << "the tick covers the name";
    stage().savePng(fmt::format("pets/cheer-chosen-{}.png", size.width));
  }
}

// The figures that a pet lends as it goes into a cheering place, and the hero's new battle force after them, rise clear
// of the rows of the places beside them and inside the panels' borders, all the way up, in the wide window and the
// narrow one.
namespace {

void expectTheCheeringFiguresClearOfTheRows(Journey& journey, engine::Size window) {
  journey.setWindowSize(window);
  journey.addCharacter({.level = 5}, stockUp);  // the first place is open, the other two locked
  journey.enterTown();
  openPets(journey);
  press(journey, "onMenuItemCheerPetsClicked");
  choose(journey, "Empty");
  choose(journey, "Storm Owl");
  choose(journey, "OK");
  // The lent figures rise first, and the hero's new battle force after them.
  const auto risingShows = [&journey](const std::string& start) {
    return std::ranges::any_of(test::allNodes(journey.stage().scene()), [&](engine::Node* node) {
      const auto* label = dynamic_cast<engine::Label*>(node);
      if (!label || !label->getString().starts_with(start) || !test::isOnScreen(*label)) return false;
      // A rising line, not the place's own row, which reads the same.
      for (const engine::Node* layer = label->getParent(); layer; layer = layer->getParent())
        if (dynamic_cast<const WritingTips*>(layer)) return true;
      return false;
    });
  };
  journey.waitUntil([&] { return risingShows("Attack+"); }, "the lent figures");
  bool forceSeen = false;
  for (int frames = 0; frames < 600; frames += 10) {
    const bool force = risingShows("Battle force+");
    forceSeen = forceSeen || force;
    if (forceSeen && !force) break;
    SCOPED_TRACE(fmt::format("{} frames into their rise", frames));
    EXPECT_THAT(test::textFitFindings(screen(), "PetMonsterUI", {}), IsEmpty());
    if (frames == 20) journey.stage().savePng(fmt::format("pets/cheer-figures-{}.png", window.width));
    if (frames == 100) journey.stage().savePng(fmt::format("pets/cheer-force-{}.png", window.width));
    journey.stage().step(10);
  }
  EXPECT_TRUE(forceSeen) << "the new battle force rose";
}

}  // namespace

TEST_F(Journey, PetScreenCheeringFiguresRiseClearOfThePlacesRows) {
  expectTheCheeringFiguresClearOfTheRows(*this, {1136, 640});
}

TEST_F(Journey, PetScreenCheeringFiguresRiseClearOfThePlacesRowsInANarrowWindow) {
  expectTheCheeringFiguresClearOfTheRows(*this, {960, 640});
}

// A fox that has only staged up has risen a stage and has no star: the details, the tip held on its stars and the
// swallow page name the two figures apart, the stage as "Stage 1" and the star count as stars.
TEST_F(Journey, PetScreenTellsAStagedUpFoxsStageFromItsStars) {
  addCharacter({.level = 5}, stockUp);
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openPets(*this);
    if (size.width == 1136) {  // for good
      chooseForStageUp(*this);
      press(*this, "onMenuItemUpStepClicked");
      waitForText("The stage-up is done.");
    }
    press(*this, "onMenuItemPetPropertyClicked");
    const auto list = test::findByType<PetTableView>(screen());
    ASSERT_NE(list, nullptr);
    std::vector<engine::Point> foxes;  // the two ember foxes of the list, one of which has staged up
    for (engine::Node* node : test::allNodes(*list)) {
      const auto* name = dynamic_cast<const engine::Label*>(node);
      if (name && name->getString() == "Ember Fox" && test::isOnScreen(*name))
        foxes.push_back(name->getWorldBoundingBox().center());
    }
    for (const engine::Point fox : foxes) {
      stage().tap(fox);
      waitForAnswers();
      if (textOf({1300, 11100}) == "Stage 1") break;
    }
    ASSERT_EQ(textOf({1300, 11100}), "Stage 1");
    EXPECT_EQ(textOf({1300, 1900, 1912}), "0");
    EXPECT_EQ(textOf({1300, 1900, 1920}), "Stars");
    stage().savePng(fmt::format("pets/details-staged-{}.png", size.width));
    expectTextsFit("details of a staged-up fox");

    engine::Node* stars = test::findByHandler(screen(), "onControlStarUpDescClicked");
    ASSERT_NE(stars, nullptr);
    const engine::Point held = stars->getWorldBoundingBox().center();
    stage().touchDown(held);
    stage().run(0.3f);
    stage().savePng(fmt::format("pets/details-stars-tip-{}.png", size.width));
    EXPECT_THAT(texts(), IsSupersetOf({"Stars", "The next star gives"}));
    expectTextsFit("the tip of the stars");
    stage().touchUp(held);

    press(*this, "onMenuItemPetSwallowClicked");
    press(*this, "onMenuItemChooseMainPetClicked");
    choose(*this, "Storm Owl");
    choose(*this, "OK");
    press(*this, "onMenuItemChooseBeabsortedPetClicked", 1421);
    choose(*this, "Frost Fox");
    choose(*this, "OK");
    EXPECT_TRUE(shows("Star chance")) << PrintToString(texts());
    stage().savePng(fmt::format("pets/swallow-star-chance-{}.png", size.width));
    expectTextsFit("the swallow's preview");
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(Journey, PetScreenLosesNothingWhenTheServerRefuses) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  server().intercept<req_use_pet>(
      [](practice::Session& session, const req_use_pet&) { session.answer<ack_use_pet>(1); });
  server().intercept<req_pet_merge>(
      [](practice::Session& session, const req_pet_merge&) { session.answer<ack_pet_merge>(8); });
  server().intercept<req_pet_unlock_skill>([](practice::Session& session, const req_pet_unlock_skill& request) {
    ack_pet_unlock_skill missed;  // the learning missed: it names the level that was asked for
    missed.errorCode = 1;
    missed.petId = request.petId;
    missed.skillId = request.skillId;
    session.send(missed);
  });
  openPets(*this);
  press(*this, "onMenuItemGoToFightingClicked");
  EXPECT_TRUE(shows("This pet cannot fight now."));
  EXPECT_EQ(textOf({1300, 1351}), "Fight");
  EXPECT_EQ(Game::mMainRole->getPet(), nullptr);

  // A missed learning leaves the skill unlearned on the page too.
  choose(*this, "Frost Fox");
  tapSkill(*this, 2);
  press(*this, "onMenuItemUpdateSkillsClicked");
  ASSERT_THAT(server().received<req_pet_unlock_skill>(), SizeIs(1));
  EXPECT_TRUE(shows("The study failed."));
  EXPECT_TRUE(test::findByTags(screen(), {1300, 1322})->isVisible()) << "the mark of a skill not learned";
  EXPECT_FALSE(test::findByTags(screen(), {1300, 1382})->isVisible()) << "no level";
  EXPECT_EQ(textOf({1300, 1800, 1830}), "Learn");
  press(*this, "onMenuItemCloseUpdateSkillsClicked");

  chooseForStageUp(*this);
  press(*this, "onMenuItemUpStepClicked");
  EXPECT_TRUE(shows("You do not have enough gold."));
  EXPECT_EQ(Game::mMainRole->getPetList().size(), 5u);
  EXPECT_EQ(savedPets(*this)["list"].size(), 5u);
}

TEST_F(Journey, PetScreenBearsAnEmptyListALongOneAndOddNames) {
  overrideValue("pet.ini", "3", "name", "风暴猫头鹰 100%s%d");
  addCharacter({.level = 12}, [](practice::Character& character) { practice::removeAllPets(character); });
  enterTown();
  tapPets(*this);
  ASSERT_NE(uiMgr().find<PetMonsterUI>(), nullptr);
  stage().savePng("pets/empty.png");
  press(*this, "onMenuItemPetSwallowClicked");

  // A first pet comes; then the server deletes one that the role never had, and the list stays.
  notify_get_pet first;
  first.pets.resize(1);
  first.pets[0].petId = 950;
  first.pets[0].templateId = 1;
  first.battleProps.resize(1);
  server().push(first);
  waitUntil([] { return Game::mMainRole->getPetByID(950) != nullptr; }, "the first pet");
  notify_delete_pet stranger;
  stranger.petIds = {4242};
  server().push(stranger);
  waitForAnswers();
  EXPECT_NE(screen().petList().table(), nullptr);
  EXPECT_EQ(Game::mMainRole->getPetList().size(), 1u);
  press(*this, "onMenuItemCloseClicked");

  server().withSession([](practice::Session& session) {
    for (int count = 0; count < 30; ++count) practice::addPet(session.character(), 3, 20 + count);
    practice::addPet(session.character(), 99);  // a template that the client's tables lack
  });
  enterTown();
  tapPets(*this);
  waitForText("风暴猫头鹰 100%s%d");
  EXPECT_EQ(Game::mMainRole->getPetList().size(), 30u);
  for (int drag = 0; drag < 12; ++drag) stage().drag({300, 140}, {300, 500});
  waitForAnswers();
  stage().run(1.0f);  // the list springs back
  stage().savePng("pets/long.png");
  engine::Node* cellName = test::findByText(*screen().petList().table(), "风暴猫头鹰 100%s%d");
  ASSERT_NE(cellName, nullptr);
  EXPECT_LE(cellName->getBoundingBox().size.width, 210) << "a long name is set smaller to stay in its cell";

  // Two pets with one set of battle properties: the pair is taken, the lone record is not.
  ack_list_pet uneven;
  uneven.pets.resize(2);
  for (obj_petinfo& pet : uneven.pets) pet.templateId = 1;
  uneven.pets[0].petId = 901;
  uneven.pets[1].petId = 902;
  uneven.battleProps.resize(1);
  server().push(uneven);
  waitForAnswers();
  EXPECT_EQ(Game::mMainRole->getPetList().size(), 31u);
  EXPECT_NE(Game::mMainRole->getPetByID(901), nullptr);
  EXPECT_EQ(Game::mMainRole->getPetByID(902), nullptr);
  press(*this, "onMenuItemCloseClicked");
}

/// What an egg gives shows on the open bag: two foxes of one kind, with the range of their growth. The quest's guide
/// has asked for the first to be put to use at once.
TEST_F(Journey, PetScreenNewPetsShowOnTheOpenBag) {
  addCharacter({.level = 5});
  enterTown();
  tapHandler("onMenuItemPeopleClicked");
  waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
  int first = 0;
  int second = 0;
  server().withSession([&](practice::Session& session) {
    first = practice::addPet(session.character(), 1, 30);
    second = practice::addPet(session.character(), 1, 45);
  });
  PetNews::mCurrent->mPetEggGuidance = true;
  notify_get_pet hatched;
  for (const auto& [petId, growth] : {std::pair{first, 30}, {second, 45}}) {
    obj_petinfo pet;
    pet.petId = petId;
    pet.templateId = 1;
    pet.growth = growth;
    pet.level = 1;
    hatched.pets.push_back(pet);
    obj_petBattleProp props;
    props.petId = petId;
    props.templateId = 1;
    hatched.battleProps.push_back(props);
  }
  server().push(hatched);
  waitUntil([&] { return Game::mMainRole->getPetByID(second) != nullptr; }, "the new pets");
  waitForAnswers();
  BagUI& bag = *uiMgr().find<BagUI>();
  EXPECT_FALSE(isParked(*test::findByTags(bag, {1900})));
  EXPECT_EQ(test::textAt(bag, {1900, 1902}), "Ember Fox x2");
  EXPECT_EQ(test::textAt(bag, {1900, 1904}), "30~45");

  ASSERT_THAT(server().received<req_use_pet>(), SizeIs(1));
  EXPECT_EQ(server().received<req_use_pet>()[0].petId, first);
  EXPECT_FALSE(PetNews::mCurrent->mPetEggGuidance);
  ASSERT_NE(Game::mMainRole->getPet(), nullptr);
  EXPECT_EQ(Game::mMainRole->getPet()->getServerInstID(), first);
}

/// In the guide, the pick list lays a clear button over its first pet.
void tapGuidedPet(Journey& journey) {
  auto* list = test::findByType<PetChooseTableView>(screen());
  ASSERT_NE(list, nullptr);
  engine::Node* guided = test::findByTags(*list, {4500, 4502});
  ASSERT_TRUE(guided && !guided->getChildren().empty());
  journey.stage().tap(*guided->getChildren().front());
  journey.waitForAnswers();
}

TEST_F(Journey, PetScreenGuidesAFirstSwallowStepByStep) {
  addCharacter({.level = 5}, stockUp);
  enterTown();
  showPetMonsterUI(true, 0);  // as the bag's swallowing item opens it
  waitForText("Tap this pet");
  press(*this, "onMenuItemPetPropertyClicked");
  EXPECT_TRUE(isParked(*test::findByTags(screen(), {1300}))) << "the page buttons wait for the guide";

  press(*this, "onMenuItemChooseMainPetClicked");
  choose(*this, "OK");
  EXPECT_FALSE(isParked(*test::findByType<PetChooseTableView>(screen()))) << "it waits for the guide's pet";
  tapGuidedPet(*this);
  choose(*this, "OK");
  waitForText("The pets to eat go here");
  stage().savePng("pets/guide.png");
  press(*this, "onMenuItemChooseBeabsortedPetClicked", 1421);
  tapGuidedPet(*this);
  choose(*this, "OK");
  waitForText("Tap to swallow");
  press(*this, "onMenuItemGoToSwallowClicked");
  ASSERT_THAT(server().received<req_absorb_pet>(), SizeIs(1));
  EXPECT_THAT(server().received<req_absorb_pet>()[0].eatenPetIds, SizeIs(1));
  waitForText("Well done! Close the pets now.");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<PetMonsterUI>(), nullptr);
}

TEST_F(Journey, PetScreenPagesFitBothWindows) {
  addCharacter({.level = 5}, stockUp);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    const std::string suffix = fmt::format("{}x{}.png", size.width, size.height);
    SCOPED_TRACE(suffix);
    setWindowSize(size);
    enterTown();
    openPets(*this);
    for (const char* handler : {"onMenuItemPetPropertyClicked", "onMenuItemGoToFightingClicked",
                                "onMenuItemUpdateGrowthClicked", "onMenuItemCloseUpdateGrowthClicked"}) {
      press(*this, handler);
    }
    waitForAnswers();  // what the server answers to these settles which pets the cheering places may take
    tapSkill(*this, 1);
    stage().run(0.3f);  // the tip grows to its size
    stage().savePng("pets/details-skill-" + suffix);
    expectTextsFit("a skill");
    press(*this, "onMenuItemCloseUpdateSkillsClicked");
    press(*this, "onMenuItemPetSwallowClicked");
    stage().savePng("pets/swallow-" + suffix);
    expectTextsFit("swallow");
    expectClearOfTheSwallowSlots("Choose the main pet");
    press(*this, "onMenuItemCheerPetsClicked");
    stage().savePng("pets/cheer-" + suffix);
    expectTextsFit("cheer");
    choose(*this, "Open");  // the first place, empty or not
    stage().savePng("pets/cheer-pick-" + suffix);
    expectTextsFit("cheer pick");
    expectCheerForceInsideTheCards();
    choose(*this, "Storm Owl");
    choose(*this, "OK");
    waitForAnswers();
    // What the owl lends stands beside "Lends:", apart from the place's state.
    EXPECT_THAT(cheeringLines(0), ElementsAre("Open", MatchesRegex("Lends: Attack\\+[0-9]+ Hit\\+[0-9]+")));
    expectTextsFit("cheer, the owl in");
    press(*this, "OnMenuItemEatOwnClicked");
    stage().savePng("pets/stage-none-" + suffix);
    expectTextsFit("stage, none chosen");
    press(*this, "onMenuItemChooseMainPet4UpStepClicked");
    stage().savePng("pets/stage-pick-" + suffix);
    expectTextsFit("stage, the main pets");
    test::tapTags(stage(), screen().pickList(), {70000, 70001});  // the list's own close button
    chooseForStageUp(*this);
    stage().savePng("pets/stage-" + suffix);
    expectTextsFit("stage");
    for (const char* handler : {"onMenuItemUpStepClicked", "OnMenuItemEatOwnClicked", "onMenuItemCloseClicked"}) {
      EXPECT_NE(test::findByHandler(screen(), handler), nullptr) << handler << " lies outside the window";
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

// The name of each quality, the longest too, keeps to its cell of the details, clear of the next column's, in either
// window: the first pet is made of each quality in turn.
TEST_F(Journey, PetScreenQualityNamesKeepToTheirCell) {
  addCharacter({.level = 5});
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    for (const char* quality : {"1", "2", "3", "4", "5"}) {
      SCOPED_TRACE(fmt::format("quality {} at {}x{}", quality, size.width, size.height));
      overrideValue("pet.ini", "3", "qua", quality);
      setWindowSize(size);
      enterTown();
      openPets(*this);
      stage().savePng(fmt::format("pets/quality-{}-{}x{}.png", quality, size.width, size.height));
      expectTextsFit("the details");
    }
  }
}

}  // namespace

/// The level at which the evolution opens.
int evolutionOpens() {
  int level = 0;
  PetMonsterUI::petEvolutionFuntionIsOpen(&level);
  return level;
}

class PetScreenEvolutionMark : public Journey, public WithParamInterface<int> {};

// The starting foxes are ready to evolve into the owl; the evolution's tab is marked for it once the evolution opens,
// and not the level before, while the tab says at which level it opens.
TEST_P(PetScreenEvolutionMark, MarksTheTabOnlyOnceTheEvolutionOpens) {
  int level = 0;
  addCharacter({}, [&](practice::Character& character) { character.level = level = evolutionOpens() + GetParam(); });
  // The mark lies on the tab that it speaks of, in either window, not in a corner of the window.
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    ASSERT_GT(level, 2);
    openPets(*this);
    stage().run(0.5f);
    stage().savePng(fmt::format("pets/evolution-mark-{}-{}x{}.png", level, size.width, size.height));
    const engine::Node* mark = test::findByTags(screen(), {1200, 7777});
    ASSERT_EQ(mark != nullptr, GetParam() >= 0) << "the mark at level " << level;
    if (!mark) continue;
    const engine::Node* tab = test::findByHandler(screen(), "onMenuItemPetEvolveClicked");
    ASSERT_NE(tab, nullptr);
    const engine::Point middle = mark->getWorldBoundingBox().center();
    EXPECT_TRUE(tab->getWorldBoundingBox().contains(middle)) << "the mark at " << middle.x << "," << middle.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, PetScreenEvolutionMark, Values(-1, 0),
                         [](const TestParamInfo<int>& at) { return at.param < 0 ? "LevelBefore" : "OpeningLevel"; });
