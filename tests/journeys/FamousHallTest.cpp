#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "core/object/NumberEffects.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/famoushall/FamousHallUI.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "graph/Graph.h"
#include "graph/MapLayer.h"
#include "practice_server/Store.h"
#include "practice_server/features/Bag.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "support/game/TipRoom.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/HitsShow.h"
#include "uilogic/widgets/WritingTips.h"

using test::Journey;

namespace {

MainRole& hero() { return *Game::mMainRole; }

/// The fighters of the hall who do not stand whole in the window, with where they stand in it. A body is taken as
/// reaching half its breadth to either side of where it stands; a weapon or a cape may reach further.
std::string fightersOutOfTheWindow() {
  constexpr float kHalfBody = 40;
  const float width = engine::winSize().width;
  std::string out;
  hero().getScene()->forEachObj([&](GameObject& object) {
    const auto* fighter = dynamic_cast<const LivingObject*>(&object);
    if (!fighter || fighter->isDead() || !fighter->isVisible()) return;
    const float middle = fighter->convertToWorld({}).x;
    if (middle - kHalfBody >= 0 && middle + kHalfBody <= width) return;
    out += fmt::format("{} at x {:.0f}; ", fighter->getName(), middle);
  });
  return out;
}

/// The fighters whose shown name stands farther over the top of their figure than a fight lifts a name, a line, with
/// how far, as "Corvin 123; ".
std::string namesFarOverTheirHeads() {
  constexpr float kMostOver = 40;  // a line of the names' type and the gap under it
  std::string out;
  hero().getScene()->forEachObj([&](GameObject& object) {
    const auto* fighter = dynamic_cast<const LivingObject*>(&object);
    if (!fighter || fighter == &hero() || !fighter->mNameLabel || !fighter->mNameLabel->isVisibleInTree()) return;
    const float over = fighter->mNameLabel->getWorldBoundingBox().minY() - fighter->getFigureArea().maxY();
    if (over > kMostOver) out += fmt::format("{} {:.0f}; ", fighter->getName(), over);
  });
  return out;
}

/// Whether the wave's famous players have all come up to the hero.
bool crowdedByTheWave() {
  constexpr float kNear = 250;
  bool near = true;
  hero().getScene()->forEachObj([&](GameObject& object) {
    const auto* fighter = dynamic_cast<const LivingObject*>(&object);
    if (fighter && fighter != &hero() && !fighter->isDead() &&
        std::abs(fighter->getPositionX() - hero().getPositionX()) > kNear)
      near = false;
  });
  return near;
}

/// Enters the hall's fight at `window` with a hero of `level`, with the same blows and misses in every run, and waits
/// for its count-down with the wave's four in the hall.
void enterTheHallsFight(Journey& journey, engine::Size window, int level = 15, int wave = 1) {
  Random::pin(5);
  journey.setWindowSize(window);
  journey.addCharacter({.templateId = 3, .level = level}, [wave](practice::Character& character) {
    if (wave == 1) return;
    character.saved["famesHall"]["current"] = wave;
    character.saved["famesHall"]["top"] = wave - 1;
  });
  journey.enterTown();
  press(journey, "onMenuItemFamousHallClicked");
  journey.waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
  journey.tapHandler("onMenuItemPVPGotoClicked");
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::FamousDungeon && FightingUI::current(); },
                    "the hall's fight");
  test::waitForTheCountdown(journey, 4);
}

// The wave's four stand in the open as the fight counts down, whole in the window and clear of the skill buttons. The
// hall offers no auto battle. A hero who stands still is pressed back by them to the left end of the hall, where they
// crowd him; there he and they stay whole in the window, and their names, each over its own head (a line over it at
// most, as a fight lifts a name, at the count too), stand apart as
// names of their own, neither on one line nor as two lines of one label ("Fenmund Brenna").
void fightAtTheHallsLeftEnd(Journey& journey, engine::Size window) {
  enterTheHallsFight(journey, window);
  journey.stage().savePng(fmt::format("famous-hall/count-down-{}.png", window.width));
  EXPECT_EQ(test::foesOutOfView(), "") << "as the fight counts down";
  EXPECT_EQ(namesFarOverTheirHeads(), "") << "as the fight counts down";
  const float leftEnd = Game::mMapLayer->getCurArea().minX();
  journey.waitUntil([&] { return hero().getPositionX() <= leftEnd + 2 && crowdedByTheWave(); },
                    "the hero pressed to the hall's left end, among the wave", 80);
  journey.stage().run(2);  // the view glides after him
  journey.stage().savePng(fmt::format("famous-hall/left-end-{}.png", window.width));
  EXPECT_EQ(fightersOutOfTheWindow(), "");
  EXPECT_EQ(namesFarOverTheirHeads(), "") << "among the wave";
  std::vector<std::string> faults;
  for (int look = 0; look < 40 && faults.size() < 5; ++look) {
    for (std::string& fault : test::lastingFightNameFaults(journey.stage())) faults.push_back(std::move(fault));
    journey.stage().step(3);
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << "among the wave";
}

/// The rules between the list's cells that stand within a few pixels of the chosen wave's frame, where they read as
/// the frame's own edge, as "the rule at 174 .. 176, the frame's glow 176 .. 230; ". The glow starts 3 pixels in from
/// the frame picture's edge.
std::string rulesOnTheSelection(FamousWave& list) {
  constexpr float kGlowInset = 3, kClear = 4;
  constexpr int kSelection = 1003;
  std::optional<engine::Rect> glow;
  std::vector<engine::Rect> rules;
  for (int index = 0; index < list.table()->getCellCount(); ++index) {
    engine::TableViewCell* cell = list.table()->cellAtIndex(index);
    if (!cell) continue;
    for (engine::Node* child : cell->getChildren()) {
      if (child->getTag() == kSelection && child->isVisible()) {
        const engine::Rect frame = child->getWorldBoundingBox();
        glow =
            engine::Rect{frame.minX(), frame.minY() + kGlowInset, frame.size.width, frame.size.height - 2 * kGlowInset};
      } else if (child->getTag() == engine::kNoTag && dynamic_cast<engine::Sprite*>(child)) {
        rules.push_back(child->getWorldBoundingBox());
      }
    }
  }
  if (!glow) return "no frame on the chosen wave";
  std::string out;
  for (const engine::Rect& rule : rules) {
    if (rule.minY() >= glow->maxY() + kClear || rule.maxY() + kClear <= glow->minY()) continue;
    out += fmt::format("the rule at {} .. {}, the frame's glow {} .. {}; ", rule.minY(), rule.maxY(), glow->minY(),
                       glow->maxY());
  }
  return out;
}

}  // namespace

TEST_F(Journey, FamousHallKeepsItsFightInTheWindowAtTheHallsEnd) { fightAtTheHallsLeftEnd(*this, {1136, 640}); }

TEST_F(Journey, FamousHallKeepsItsFightInTheWindowAtTheHallsEndIn960x640) { fightAtTheHallsLeftEnd(*this, {960, 640}); }

// With the first wave won, the list selects the second, whose name is the longest of the first waves: it keeps inside
// the gold line of its selection, at both sizes, and the first's name beside its tick reads as the others do. The
// first, chosen again, says why it is not fought.
TEST_F(Journey, FamousHallKeepsTheSelectedWavesNameInsideItsGoldLine) {
  // The selection's gold line runs 5 pixels in from the cell's sides, with its glow two more on each side of it.
  constexpr float kGilt = 8;
  constexpr int kName = 1001, kSelection = 1003;
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    addCharacter({.templateId = 3, .level = 15}, [](practice::Character& character) {
      character.saved["famesHall"]["current"] = 2;
      character.saved["famesHall"]["top"] = 1;
    });
    enterTown();
    press(*this, "onMenuItemFamousHallClicked");
    waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
    stage().step();
    auto* list = test::findByType<FamousWave>(*uiMgr().find<FamousHallUI>());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->selectedWave(), 2);
    engine::TableViewCell* cell = nullptr;
    for (int index = 0; index < list->table()->getCellCount() && !cell; ++index) {
      engine::TableViewCell* at = list->table()->cellAtIndex(index);
      if (at && at->getTag() == 2) cell = at;
    }
    ASSERT_NE(cell, nullptr);
    stage().savePng(fmt::format("famous-hall/second-wave-selected-{}.png", window.width));
    const std::optional<engine::Rect> ink = test::inkInWindow(*cell->getChildByTag<engine::Label>(kName));
    ASSERT_TRUE(ink);
    const engine::Rect frame = cell->getChildByTag(kSelection)->getWorldBoundingBox();
    EXPECT_GE(ink->minX(), frame.minX() + kGilt) << "the name's left on the gold line";
    EXPECT_LE(ink->maxX(), frame.maxX() - kGilt) << "the name's right on the gold line";
    // The won wave's name beside its tick reads in the type of the others, clear of the tick.
    EXPECT_THAT(test::textFitFindings(*uiMgr().find<FamousHallUI>(), "FamousHallUI", {}), testing::IsEmpty());
    // The wave won already cannot be fought again, and the screen says so.
    tapText("Hall of Aldric");
    stage().step();
    EXPECT_EQ(list->selectedWave(), 1);
    stage().savePng(fmt::format("famous-hall/won-wave-selected-{}.png", window.width));
    EXPECT_THAT(test::textFitFindings(*uiMgr().find<FamousHallUI>(), "FamousHallUI", {}), testing::IsEmpty());
    EXPECT_FALSE(test::findByTags<engine::MenuItem>(*uiMgr().find<FamousHallUI>(), {10002, 1001, 1002})->isEnabled());
    EXPECT_TRUE(shows(localText(67707)));
    EXPECT_FALSE(shows(localText(67706)));
    // With either wave chosen, the rules over and under its frame stand clear of the frame's glow.
    for (const char* wave : {"Hall of Aldric", "Hall of Brenna"}) {
      tapText(wave);
      stage().step();
      EXPECT_EQ(rulesOnTheSelection(*list), "") << wave << " chosen";
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

namespace {

class FamousHallWaves : public Journey, public testing::WithParamInterface<engine::Size> {};

/// The names over the figures on the stage of the hall's screen.
std::vector<engine::Label*> figureNames(FamousHallUI& hall) {
  std::vector<engine::Label*> names;
  for (engine::Node* holder : test::findByTags<engine::Node>(hall, {10002})->getChildren()) {
    if (holder->getTag() != engine::kNoTag) continue;
    for (engine::Node* child : holder->getChildren()) {
      if (auto* name = dynamic_cast<engine::Label*>(child)) names.push_back(name);
    }
  }
  return names;
}

}  // namespace

// With no wave won, a wave above the first shows its figures with its name in the header's place, clear of the line of
// theirs, and says why Fight is grey: it is locked until the waves before it are won. Each hall's name, open or locked,
// stands over what the hall asks of the player.
TEST_P(FamousHallWaves, NameTheChosenWaveInTheHeadersPlaceAndSayWhyItCannotBeFought) {
  constexpr int kStage = 10002, kHeaderName = 1003, kAsked = 1004, kWaveName = 1402, kFightMenu = 1001, kFight = 1002;
  setWindowSize(GetParam());
  addCharacter({.templateId = 3, .level = 15});
  enterTown();
  press(*this, "onMenuItemFamousHallClicked");
  waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
  stage().step();
  FamousHallUI& hall = *uiMgr().find<FamousHallUI>();
  const std::string lockedWhy = localText(67706);
  const auto fight = [&hall] { return test::findByTags<engine::MenuItem>(hall, {kStage, kFightMenu, kFight}); };
  const struct {
    int number;
    const char* wave;
    bool locked;
  } choices[] = {{3, "Hall of Corvin", true}, {2, "Hall of Brenna", true}, {1, "Hall of Aldric", false}};
  for (const auto& [number, wave, locked] : choices) {
    SCOPED_TRACE(wave);
    tapText(wave);
    stage().step();
    stage().savePng(fmt::format("famous-hall/wave-{}-chosen-{}.png", number, GetParam().width));
    EXPECT_EQ(fight()->isEnabled(), !locked);
    EXPECT_EQ(shows(lockedWhy), locked);
    // One hall is named at a time: the chosen one, by the header where it names that wave, or on its own line.
    std::vector<std::string> hallsNamed;
    const std::optional<engine::Rect> asked =
        test::inkInWindow(*test::findByTags<engine::Label>(hall, {kStage, kAsked}));
    ASSERT_TRUE(asked);
    for (const int tag : {kHeaderName, kWaveName}) {
      auto* named = test::findByTags<engine::Label>(hall, {kStage, tag});
      if (!named || !test::isOnScreen(*named) || named->getString().empty()) continue;
      hallsNamed.push_back(named->getString());
      const std::optional<engine::Rect> ink = test::inkInWindow(*named);
      ASSERT_TRUE(ink);
      EXPECT_GE(ink->minY(), asked->maxY()) << "the hall's name over what it asks";
    }
    EXPECT_THAT(hallsNamed, testing::ElementsAre(wave));
    auto& name = *test::findByTags<engine::Label>(hall, {kStage, kWaveName});
    if (locked) {
      EXPECT_TRUE(name.isVisible());
      EXPECT_EQ(name.getString(), wave);
      const std::optional<engine::Rect> ink = test::inkInWindow(name);
      ASSERT_TRUE(ink);
      for (engine::Label* figure : figureNames(hall)) {
        const std::optional<engine::Rect> other = test::inkInWindow(*figure);
        ASSERT_TRUE(other);
        constexpr float kLineGap = 6;
        EXPECT_TRUE(ink->minY() >= other->maxY() + kLineGap || ink->maxY() + kLineGap <= other->minY())
            << "\"" << figure->getString() << "\" on the line of the wave's name";
      }
    }
    EXPECT_THAT(test::textFitFindings(hall, "FamousHallUI", {}), testing::IsEmpty());
  }
}

// Each wave shows its own heroes, as the hall's table sets them on its positions: the one of the player's job in front,
// the others beside and behind it in the order of their positions, and no two waves alike for a player of any job.
// Of two of the player's job only the later shows, in front: the waves' two assassins leave an assassin three figures
// of four, as a mage who holds the first wave's first position gives way there to its own mage; and a figure that
// finds the three other places taken is not shown, which leaves a lancer three.
TEST_P(FamousHallWaves, ShowEachWavesOwnHeroesInTheirPlaces) {
  const auto placeOf = [](const engine::Node& holder) {
    const engine::Point at = holder.getPosition();
    return at.y > -400 ? (at.x < 0 ? "back left" : "back right") : (at.x < 100 ? "in front" : "front right");
  };
  const struct {
    int templateId;
    bool holdsTheFirstWave;
    const char* wave;
    const char* heroes;
  } looks[] = {
      {1, false, "Hall of Aldric", "Aldric in front, Brenna back left, Corvin back right, Dagny front right"},
      {1, false, "Hall of Brenna", "Aldric in front, Brenna back left, Corvin front right, Dagny back right"},
      {1, false, "Hall of Corvin", "Aldric in front, Brenna back right, Corvin back left, Dagny front right"},
      {5, false, "Hall of Aldric", "Aldric back left, Brenna in front, Corvin back right, Dagny front right"},
      {5, false, "Hall of Brenna", "Aldric back right, Brenna in front, Corvin front right, Dagny back left"},
      {5, false, "Hall of Corvin", "Aldric front right, Brenna in front, Corvin back left, Dagny back right"},
      {3, false, "Hall of Aldric", "Aldric back left, Brenna back right, Dagny in front"},
      {3, false, "Hall of Brenna", "Aldric back right, Brenna back left, Corvin in front"},
      {3, false, "Hall of Corvin", "Aldric back right, Brenna back left, Dagny in front"},
      {7, false, "Hall of Aldric", "Aldric back left, Brenna back right, Corvin front right"},
      {7, false, "Hall of Brenna", "Aldric front right, Brenna back left, Dagny back right"},
      {7, false, "Hall of Corvin", "Brenna back right, Corvin back left, Dagny front right"},
      {2, true, "Hall of Aldric", "Brenna in front, Corvin back left, Dagny back right"},
  };
  setWindowSize(GetParam());
  int hero = 0;
  std::set<std::string> stages;
  for (const auto& [templateId, holdsTheFirstWave, wave, heroes] : looks) {
    SCOPED_TRACE(fmt::format("hero {}, {}", templateId, wave));
    if (templateId != hero) {
      hero = templateId;
      stages.clear();
      if (uiMgr().isOpen("FamousHallUI")) press(*this, "onMenuItemCloseClicked");
      addCharacter({.templateId = templateId, .level = 15}, [&](practice::Character& character) {
        if (!holdsTheFirstWave) return;
        character.saved["famesHall"]["current"] = 2;
        character.saved["famesHall"]["top"] = 1;
        character.saved["famesHall"]["held"].append(1);
      });
      enterTown();
      press(*this, "onMenuItemFamousHallClicked");
      waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
      stage().step();
    }
    FamousHallUI& hall = *uiMgr().find<FamousHallUI>();
    tapText(wave);
    stage().step();
    std::vector<std::string> seen;
    for (engine::Label* name : figureNames(hall)) {
      EXPECT_TRUE(test::inkInWindow(*name)) << name->getString();
      seen.push_back(fmt::format("{} {}", name->getString(), placeOf(*name->getParent())));
    }
    std::ranges::sort(seen);
    const std::string stage = fmt::format("{}", fmt::join(seen, ", "));
    EXPECT_EQ(stage, heroes);
    EXPECT_TRUE(stages.insert(stage).second) << "the stage of another wave";
    EXPECT_THAT(test::textFitFindings(hall, "FamousHallUI", {}), testing::IsEmpty());
  }
}

// A server that names no current wave (0) gets the first wave selected with Fight grey; no wave comes before it, so
// the screen says that none is open rather than that the waves before it must be won.
TEST_P(FamousHallWaves, SayNoneIsOpenWhenTheServerNamesNoCurrentWave) {
  setWindowSize(GetParam());
  addCharacter({.templateId = 3, .level = 15},
               [](practice::Character& character) { character.saved["famesHall"]["current"] = 0; });
  enterTown();
  press(*this, "onMenuItemFamousHallClicked");
  waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
  stage().step();
  FamousHallUI& hall = *uiMgr().find<FamousHallUI>();
  EXPECT_EQ(test::findByType<FamousWave>(hall)->selectedWave(), 1);
  stage().savePng(fmt::format("famous-hall/no-current-wave-{}.png", GetParam().width));
  EXPECT_FALSE(test::findByTags<engine::MenuItem>(hall, {10002, 1001, 1002})->isEnabled());
  EXPECT_TRUE(shows(localText(67988)));
  EXPECT_FALSE(shows(localText(67706)));
  EXPECT_THAT(test::textFitFindings(hall, "FamousHallUI", {}), testing::IsEmpty());
}

// Fight on a full bag: the reason stands over the stage's floor above Fight, off the heads of the wave's figures, the
// screen's words and its buttons.
TEST_P(FamousHallWaves, SayOverTheFloorWhyAFullBagCannotFight) {
  constexpr int kCopperRing = 1014;
  const std::string full = "Your bag is too full. Make some room first.";
  setWindowSize(GetParam());
  addCharacter({.level = 20}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kCopperRing, 1)));
  });
  enterTown();
  press(*this, "onMenuItemFamousHallClicked");
  waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
  stage().step();
  FamousHallUI& hall = *uiMgr().find<FamousHallUI>();
  tapHandler("onMenuItemPVPGotoClicked");
  waitForText(full);
  stage().step();
  stage().savePng(fmt::format("famous-hall/full-bag-{}.png", GetParam().width));
  const std::optional<engine::Rect> plate = uiMgr().getWritingTips()->failPlate();
  ASSERT_TRUE(plate);
  int heads = 0;
  std::vector<const engine::Node*> figures;
  for (engine::Node* node : test::allNodes(hall)) {
    const auto* figure = dynamic_cast<const Graph*>(node);
    if (!figure || figure->getHeadArea().size.isEmpty()) continue;
    figures.push_back(figure);
    ++heads;
    EXPECT_FALSE(plate->intersects(figure->getHeadArea()))
        << "the refusal at " << testing::PrintToString(*plate) << " over a head at "
        << testing::PrintToString(figure->getHeadArea());
  }
  EXPECT_GE(heads, 3) << "the wave's figures";
  // The figures' feet and their shadows it may cover.
  EXPECT_THAT(test::whatThePlateCovers(hall, *plate, test::Kept::WordsAndButtons, figures), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, FamousHallWaves, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

namespace {

/// The wave's fighters, once the fight is under way.
std::vector<LivingObject*> theWaveUnderWay(Journey& journey) {
  journey.waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight under way");
  std::vector<LivingObject*> wave;
  hero().getScene()->forEachObj([&](GameObject& object) {
    auto* fighter = dynamic_cast<LivingObject*>(&object);
    if (fighter && fighter != &hero() && !fighter->isDead()) wave.push_back(fighter);
  });
  return wave;
}

/// The middle of the top of the head of `one` as drawn, hair, hat or horns, or of its figure where its bones draw no
/// head: what a name over it reads as standing over, which a spear raised or swung beside the head leaves where it is.
engine::Point headTopOf(const LivingObject& one) {
  const engine::Rect head = test::drawnHeadOf(one).value_or(one.getFigureArea());
  return {head.center().x, head.maxY()};
}

/// Calls `look(one, name, other)` for each fighter `one` of `wave` whose name shows, in `name`, and each other fighter
/// of the fight that lives, the hero among them; with `view`, only for those of `wave` who stand whole in it.
template <typename Look>
void forEachShownNameAndFighter(const std::vector<LivingObject*>& wave, std::optional<engine::Rect> view, Look look) {
  std::vector<const LivingObject*> figures{&hero()};
  figures.insert(figures.end(), wave.begin(), wave.end());
  for (const LivingObject* one : wave) {
    const engine::Rect figure = one->getFigureArea();
    if (one->isDead() || !one->mNameLabel->isVisibleInTree()) continue;
    if (view && !(view->contains(figure.origin) && view->contains({figure.maxX(), figure.maxY()}))) continue;
    const engine::Rect name = one->mNameLabel->getWorldBoundingBox();
    for (const LivingObject* other : figures) {
      if (other != one && !other->isDead()) look(*one, name, *other);
    }
  }
}

/// The fighters of `wave` whose shown name stands nearer the head of another fighter than their own, from the middle
/// of the name's foot to the middle of the top of each head, as "Dagny nearer Brenna"; with `view`, only of those who
/// stand whole in it.
std::vector<std::string> namesNearerAnothersHead(const std::vector<LivingObject*>& wave,
                                                 std::optional<engine::Rect> view = std::nullopt) {
  std::vector<std::string> out;
  forEachShownNameAndFighter(wave, view,
                             [&](const LivingObject& one, const engine::Rect& name, const LivingObject& other) {
                               const engine::Point foot(name.center().x, name.minY());
                               if ((foot - headTopOf(other)).length() < (foot - headTopOf(one)).length())
                                 out.push_back(fmt::format("{} nearer {}", one.getName(), other.getName()));
                             });
  return out;
}

/// The fighters of `wave` whose shown name stands over the face of one drawn in front of them that hides theirs, as
/// "Dagny over Corvin's face": the middle of their head, as drawn, under his head, and less of it than the name is
/// tall showing over his head's top, a tuft of hair or a crown; the name's letters over the middle half of his face
/// and its foot over it, where a player reads it as the name of the face that he sees under it; not of the hero's
/// face, under his own label. With `view`, only of those who stand whole in it. Its measures are a few points
/// narrower than the placer's, for the head that the placer holds while a figure breathes is a little wider.
std::vector<std::string> namesOverAFaceInFront(const std::vector<LivingObject*>& wave,
                                               std::optional<engine::Rect> view = std::nullopt) {
  std::vector<std::string> out;
  forEachShownNameAndFighter(
      wave, view, [&](const LivingObject& one, const engine::Rect& name, const LivingObject& other) {
        const std::optional<engine::Rect> head = test::drawnHeadOf(one);
        const std::optional<engine::Rect> face = test::drawnHeadOf(other);
        if (&other == &hero() || !head || !face || other.getWorldPosition().y >= one.getWorldPosition().y) return;
        constexpr float kBreath = 4;
        const float middleLeft = face->minX() + face->size.width / 4;
        const float middleRight = face->maxX() - face->size.width / 4;
        const bool hidden = face->minX() + kBreath <= head->center().x && head->center().x <= face->maxX() - kBreath &&
                            head->maxY() - face->maxY() < name.size.height;
        const bool overTheMiddle = name.minX() + kBreath < middleRight && middleLeft < name.maxX() - kBreath;
        if (hidden && overTheMiddle && name.minY() >= face->center().y)
          out.push_back(fmt::format("{} over {}'s face", one.getName(), other.getName()));
      });
  return out;
}

}  // namespace

// The wave's four crowding one spot, a little apart across and one behind the other, as they come up to the hero: a
// name that would wait over its owner's head for a neighbour's stands a step aside, over its own figure and nearer its
// owner's head than any other, so that more than one of the four shows, and none of them reads as another's or meets
// another name.
class FamousHallCrowd : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(FamousHallCrowd, ShowsMoreThanOneNameEachNearestItsOwnHead) {
  const engine::Size window = GetParam();
  enterTheHallsFight(*this, window);
  const std::vector<LivingObject*> wave = theWaveUnderWay(*this);
  ASSERT_EQ(wave.size(), 4u);
  // Where the four stand, in the open before the hero: so far apart across, and every second so far behind.
  struct Crowd {
    float apart;
    float behind;
    std::size_t shown;  // at least
  };
  const engine::Point middle = hero().getPosition() + engine::Point(window.width / 4, 0);
  for (const Crowd crowd :
       {Crowd{30, 0, 3}, Crowd{30, 12, 3}, Crowd{30, 25, 3}, Crowd{45, 0, 3}, Crowd{45, 12, 2}, Crowd{45, 25, 3}}) {
    SCOPED_TRACE(fmt::format("{} apart, {} behind", crowd.apart, crowd.behind));
    for (int frame = 0; frame < 4; ++frame) {
      for (std::size_t at = 0; at < wave.size(); ++at) {
        const float across = (static_cast<float>(at) - 1.5f) * crowd.apart;
        wave[at]->setPosition(middle + engine::Point(across, at % 2 == 1 ? crowd.behind : 0));
      }
      stage().step();
    }
    const auto shown = std::count_if(wave.begin(), wave.end(),
                                     [](const LivingObject* one) { return one->mNameLabel->isVisibleInTree(); });
    EXPECT_GE(static_cast<std::size_t>(shown), crowd.shown);
    EXPECT_THAT(namesNearerAnothersHead(wave), testing::IsEmpty());
    EXPECT_THAT(test::lastingFightNameFaults(stage()), testing::IsEmpty());
  }
  stage().savePng(fmt::format("famous-hall/crowd-{}.png", window.width));
}

// One of the wave behind another, a step or a few, straight or a little aside, whose head hides his face, as far aside
// as only his hair shows beside it: a name that stands over the face that a player sees reads as that one's, so the
// hidden one's name never stands there nor a step aside onto it.
TEST_P(FamousHallCrowd, ShowsNoNameOverTheFaceOfOneInFront) {
  const engine::Size window = GetParam();
  enterTheHallsFight(*this, window);
  const std::vector<LivingObject*> wave = theWaveUnderWay(*this);
  ASSERT_EQ(wave.size(), 4u);
  const engine::Point middle = hero().getPosition() + engine::Point(window.width / 4, 0);
  std::vector<std::string> over;
  for (std::size_t front = 0; front < wave.size(); ++front) {
    for (std::size_t behind = 0; behind < wave.size(); ++behind) {
      if (behind == front) continue;
      for (const float back : {8.0f, 16.0f, 24.0f}) {
        for (const float aside : {-20.0f, -12.0f, 0.0f, 12.0f, 20.0f}) {
          std::vector<std::string> looks[2];
          for (int frame = 0; frame < 5; ++frame) {
            float away = -200;
            for (std::size_t at = 0; at < wave.size(); ++at) {
              engine::Point spot = middle;
              if (at == behind) spot += engine::Point(aside, back);
              if (at != front && at != behind) spot += engine::Point(away += 400, 0);
              wave[at]->setPosition(spot);
            }
            stage().step();
            if (frame >= 3) looks[frame - 3] = namesOverAFaceInFront(wave);
          }
          // In two looks running: the names are laid out before the fighters take their step.
          for (const std::string& one : looks[1]) {
            if (std::ranges::find(looks[0], one) != looks[0].end())
              over.push_back(fmt::format("{} {} behind, {} aside", one, back, aside));
          }
        }
      }
    }
  }
  EXPECT_THAT(over, testing::IsEmpty());
}

// Over the hall's fight, as the wave comes up to a hero who stands still and presses him to the hall's end, more than
// a quarter of the looks at its four fighters standing in the window find their names shown, and none amiss, nor any
// nearer another's head than its own, as one stepped aside towards a sword or spear swung beside its owner's head
// was, nor over the face of one in front who hides its owner's; where a crowd's names waited over their own heads for
// each other, a twelfth showed, and where a name in front gave its room to one behind only by the places nearest its
// own head, and a name stood nowhere two capitals clear over a name under it in its columns, a seventh. Few of the
// names shown stand far aside of their owner's head, across from the middle of its top: where the places aside were
// tried in turn from a name's own place rather than nearest the head, and a name at its own place over a figure widened
// by a spear looked for none nearer, 193 of 342 stood more than 45 px aside and 228 more than 32 px; where the hero's
// label held its place over his head while the mage's head stood behind his and her name, kept off his label, stood
// over the far end of her staff at the window's edge, 179 of 330 and 200; where a name stepped aside as far from the
// middle of its owner's figure as from his head, a staff or spear widening the figure to one side, 52 of 609 and 135;
// where the wave's lunges carried its fighters onto the spot of the hero whom the hall's end held, and on through him,
// so that the five stood as one figure, 43 of 608 and 118.
TEST_P(FamousHallCrowd, ShowsItsNamesOverTheFight) {
  enterTheHallsFight(*this, GetParam());
  const std::vector<LivingObject*> wave = theWaveUnderWay(*this);
  const engine::Rect view({}, GetParam());
  int looks = 0;
  int shown = 0;
  std::vector<std::string> faults;
  std::vector<std::string> nearer;
  std::vector<std::string> nearerBefore;
  std::vector<std::string> overAFace;
  std::vector<std::string> overBefore;
  int farAside = 0;
  int aside = 0;
  for (int frame = 0; frame < 1200 && Game::getState() == GameState::Playing && !hero().isDead(); frame += 2) {
    if (faults.size() < 5) {
      for (std::string& fault : test::lastingFightNameFaults(stage())) faults.push_back(std::move(fault));
    }
    // In two looks running, as a player reads it: the names are laid out before the fighters take their step, and
    // one who walks by under a name may stand nearer it for a frame.
    std::vector<std::string> nearerNow = namesNearerAnothersHead(wave, view);
    for (const std::string& one : nearerNow) {
      if (nearer.size() < 5 && std::ranges::find(nearerBefore, one) != nearerBefore.end())
        nearer.push_back(fmt::format("{} at frame {}", one, frame));
    }
    nearerBefore = std::move(nearerNow);
    std::vector<std::string> overNow = namesOverAFaceInFront(wave, view);
    for (const std::string& one : overNow) {
      if (overAFace.size() < 5 && std::ranges::find(overBefore, one) != overBefore.end())
        overAFace.push_back(fmt::format("{} at frame {}", one, frame));
    }
    overBefore = std::move(overNow);
    for (const LivingObject* one : wave) {
      const engine::Rect figure = one->getFigureArea();
      if (one->isDead() || figure.size.isEmpty() || !view.contains(figure.origin) ||
          !view.contains({figure.maxX(), figure.maxY()}))
        continue;
      ++looks;
      if (!one->mNameLabel->isVisibleInTree()) continue;
      ++shown;
      const float off = std::abs(one->mNameLabel->getWorldBoundingBox().center().x - headTopOf(*one).x);
      farAside += off > 45 ? 1 : 0;
      aside += off > 32 ? 1 : 0;
    }
    stage().step(2);
  }
  ASSERT_GT(looks, 1000);
  EXPECT_GT(static_cast<float>(shown) / static_cast<float>(looks), 1.0f / 4) << shown << " of " << looks;
  // Shares of the names shown, which grow as the wave stands apart: where it stood as one heap a name showed in 670 of
  // 2400 looks, 44 of them more than 45 px aside and 80 more than 32 px; where each of its four stands a spot of its
  // own, in 1260, 37 and 96. Counted, the limits were 45 and 90, set against about 600 names shown.
  EXPECT_LE(static_cast<float>(farAside) / static_cast<float>(shown), 0.075f)
      << farAside << " names more than 45 px aside of their heads, of " << shown;
  EXPECT_LE(static_cast<float>(aside) / static_cast<float>(shown), 0.15f)
      << aside << " names more than 32 px aside of their heads, of " << shown;
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_THAT(nearer, testing::IsEmpty());
  EXPECT_THAT(overAFace, testing::IsEmpty());
}

// A fighter who falls lies on the floor, where his head stood a body's height higher: his name goes with him rather
// than stand over the empty wall where his head was, as "Aldric" did, about 100 px over his body.
TEST_P(FamousHallCrowd, LeavesOutTheNameOfAFighterWhoLiesFallen) {
  enterTheHallsFight(*this, GetParam(), 30);
  std::vector<std::string> shown;
  int fallen = 0;
  test::fightUntil(*this, [&] {
    hero().getScene()->forEachObj([&](GameObject& object) {
      const auto* fighter = dynamic_cast<const LivingObject*>(&object);
      if (!fighter || fighter == &hero() || !fighter->isDead() || !fighter->isVisible() || !fighter->mNameLabel) return;
      ++fallen;
      if (!fighter->mNameLabel->isVisibleInTree() || shown.size() >= 5) return;
      shown.push_back(fmt::format("{} {:.0f} px over the top of the fallen figure", fighter->getName(),
                                  fighter->mNameLabel->getWorldBoundingBox().minY() - fighter->getFigureArea().maxY()));
    });
    return uiMgr().isOpen("WorldBossResultUI");
  });
  EXPECT_GT(fallen, 10) << "looks at a fighter lying fallen";
  EXPECT_THAT(shown, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, FamousHallCrowd, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The wave's four crowd the hero at the hall's left end, under the hall's timer, and every blow at each of the five
// rises as a number: each stands near its own fighter, apart from the others on its line, and off the names over heads,
// the hall's timer and the HUD's other words, though the window's side leaves them room on one side only.
class FamousHallNumbers : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(FamousHallNumbers, StandNearTheirFightersAmongTheCrowdingWave) {
  const engine::Size window = GetParam();
  enterTheHallsFight(*this, window, 30);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight under way");
  std::set<std::string> faults;
  std::size_t numbers = 0;
  for (int frame = 0; frame < 300; frame += 2) {
    if (frame % 12 == 0) {
      hero().hittedNumEffect(HitType::Normal, 37);
      hero().getScene()->forEachObj([&](GameObject& object) {
        auto* fighter = dynamic_cast<LivingObject*>(&object);
        if (fighter && fighter != &hero() && !fighter->isDead()) fighter->hittedNumEffect(HitType::Critical, 412);
      });
    }
    stage().step(2);
    for (const std::string& finding :
         test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true})) {
      if (finding.find("a number rising") != std::string::npos)
        faults.insert(finding.substr(0, finding.find(", at (")));
    }
    hero().getScene()->forEachObj([&](GameObject& object) {
      for (engine::Node* child : object.getChildren())
        numbers += dynamic_cast<WordNumberEffect*>(child) && test::isOnScreen(*child) ? 1 : 0;
    });
    if (frame == 200) stage().savePng(fmt::format("famous-hall/numbers-{}.png", window.width));
  }
  EXPECT_TRUE(crowdedByTheWave()) << "the wave came up to the hero";
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_GT(numbers, 300u) << "numbers rose";
}

INSTANTIATE_TEST_SUITE_P(Journey, FamousHallNumbers, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A wave won: the run of blows that won it leaves its count going as the victory panel opens. The fight is over under
// the panel, and its count beside it would read as one of the panel's figures ("Victory! Hit"), so it goes with the
// fight, and a blow that lands late brings it back no more.
class FamousHallVictory : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(FamousHallVictory, ShowsNoComboCountBesideItsPanel) {
  enterTheHallsFight(*this, GetParam(), 30);
  const auto comboShown = [] {
    const HitsShow* combo = HitsShow::current();
    return combo && combo->isVisibleInTree();
  };
  bool counted = false;
  test::fightUntil(*this, [&] {
    counted = counted || comboShown();
    return uiMgr().isOpen("WorldBossResultUI");
  });
  ASSERT_TRUE(counted) << "the blows made a run";
  std::vector<int> shownAt;
  for (int frame = 0; frame < 90; ++frame) {
    if (comboShown()) shownAt.push_back(frame);
    if (frame == 0) stage().savePng(fmt::format("famous-hall/victory-{}.png", GetParam().width));
    // A blow of the hero's that lands as the panel opens, as a thrown one would.
    if (frame == 30) hero().addHitStat();
    stage().step();
  }
  EXPECT_THAT(shownAt, testing::IsEmpty()) << "frames after the panel opened with the count shown";
}

// The second wave's 1000 gold, the widest figure of the hall's awards, stands inside its cell.
TEST_P(FamousHallVictory, KeepsEachAwardsFigureInsideItsCell) {
  enterTheHallsFight(*this, GetParam(), 30, 2);
  test::fightUntil(*this, [] { return uiMgr().isOpen("WorldBossResultUI"); });
  stage().step();
  stage().savePng(fmt::format("famous-hall/victory-second-wave-{}.png", GetParam().width));
  WorldBossResultUI& panel = *uiMgr().find<WorldBossResultUI>();
  EXPECT_THAT(test::textFitFindings(panel, "WorldBossResultUI", {}), testing::IsEmpty());
  // Clear of the cell's rim too, which its last pixels would touch.
  constexpr float kRim = 4;
  const std::vector<engine::Node*> nodes = test::allNodes(panel);
  const auto figure = std::ranges::find_if(nodes, [](const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    return label && label->getString() == "1000";
  });
  ASSERT_NE(figure, nodes.end()) << "the second wave's gold";
  const engine::Rect words = (*figure)->getWorldBoundingBox();
  std::optional<engine::Rect> cell;
  for (const engine::Node* node : nodes) {
    if (!dynamic_cast<const engine::NineSlice*>(node)) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (box.contains(words.center()) && (!cell || box.size.width < cell->size.width)) cell = box;
  }
  ASSERT_TRUE(cell.has_value());
  EXPECT_TRUE(words.minX() >= cell->minX() + kRim && words.maxX() <= cell->maxX() - kRim)
      << "\"1000\" at " << testing::PrintToString(words) << " in its cell at " << testing::PrintToString(*cell);
}

INSTANTIATE_TEST_SUITE_P(Journey, FamousHallVictory, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A dash carries its fighter ahead as far as it goes, and a wave's fighter who dashed at a hero standing still ended
// on his very spot; a blow sets him back from there only when it lands, so he stood there, the hero's label over his
// face. He steps back off the hero after his dash, and none of the wave stands on the hero's spot for long.
class FamousHallDash : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(FamousHallDash, LeavesNoFighterOnTheSpotOfAHeroWhoStandsStill) {
  enterTheHallsFight(*this, GetParam(), 14);
  const std::vector<LivingObject*> wave = theWaveUnderWay(*this);
  constexpr float kOnHisSpot = 30;  // across, nearer than the width of a body
  constexpr float kLongest = 3;     // seconds on it, which a blow's push or a step ends
  constexpr float kFrame = 1.0f / 30;
  std::map<const LivingObject*, float> onIt;
  std::string fault;
  float at = 0;
  for (; at < 60 && fault.empty() && Game::getState() == GameState::Playing; at += kFrame) {
    stage().run(kFrame);
    for (const LivingObject* one : wave) {
      const bool on = !one->isDead() && std::abs(one->getPositionX() - hero().getPositionX()) < kOnHisSpot &&
                      std::abs(one->getPositionY() - hero().getPositionY()) < kOnHisSpot;
      onIt[one] = on ? onIt[one] + kFrame : 0;
      if (onIt[one] > kLongest)
        fault =
            fmt::format("{} on the hero's spot for {:.0f} s, {:.1f} s into the fight", one->getName(), kLongest, at);
    }
  }
  stage().savePng(fmt::format("famous-hall/standing-still-{}.png", GetParam().width));
  EXPECT_EQ(fault, "");
  EXPECT_GT(at, 30) << "seconds of the fight looked at";
}

INSTANTIATE_TEST_SUITE_P(Journey, FamousHallDash, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The hall's time runs out on a hero among the wave: "Defeat" decides the run, and the fight under it ends there. Where
// the wave's blows under way went on, "Miss" and "Crit!" kept rising over him behind the panel.
TEST_F(Journey, FamousHallStrikesNoBlowOnceTheTimeIsOut) {
  overrideValue("famousdunge.ini", "10001", "limit_time", "12");
  enterTheHallsFight(*this, {960, 640}, 14);
  std::set<const engine::Node*> risen;
  std::vector<std::string> late;
  const auto look = [&](bool decided) {
    hero().getScene()->forEachObj([&](GameObject& object) {
      for (engine::Node* child : object.getChildren()) {
        if (dynamic_cast<WordNumberEffect*>(child) && risen.insert(child).second && decided && late.size() < 5)
          late.push_back(fmt::format("a number over {}", object.getName()));
      }
    });
  };
  waitUntil(
      [&] {
        look(false);
        return Game::getState() == GameState::Lost;
      },
      "the hall's time out", 30);
  ASSERT_TRUE(crowdedByTheWave()) << "the wave came up to the hero";
  stage().step();  // a blow that lands in the frame that decides it
  look(false);
  for (int frame = 0; frame < 120; ++frame) {
    stage().step();
    look(true);
  }
  EXPECT_TRUE(uiMgr().isOpen("WorldBossResultUI"));
  EXPECT_THAT(late, testing::IsEmpty()) << "over three seconds under the result";
}

namespace {

/// Over `seconds` of the fight, with the hero standing still: the looks at the wave's living fighters whose name
/// showed clear of every other name, of all the looks at them; and the looks at the hero whose head no head of the
/// wave drawn over him, level with him or in front, covered.
struct Spread {
  int looks = 0;
  int readable = 0;
  int heroLooks = 0;
  int heroSeen = 0;
};

Spread watchTheWaveSpread(Journey& journey, const std::vector<LivingObject*>& wave, float seconds) {
  Spread spread;
  for (float at = 0; at < seconds && Game::getState() == GameState::Playing; at += 0.1f) {
    journey.stage().run(0.1f);
    std::vector<engine::Rect> names;
    for (const LivingObject* one : wave) {
      if (!one->isDead() && one->mNameLabel->isVisibleInTree()) names.push_back(one->mNameLabel->getWorldBoundingBox());
    }
    const std::optional<engine::Rect> heroHead = test::drawnHeadOf(hero());
    bool heroHidden = false;
    for (const LivingObject* one : wave) {
      if (one->isDead()) continue;
      ++spread.looks;
      const std::optional<engine::Rect> head = test::drawnHeadOf(*one);
      const bool drawnOverHim = one->getPositionY() <= hero().getPositionY();
      if (heroHead && head && drawnOverHim && head->intersects(*heroHead)) heroHidden = true;
      if (!one->mNameLabel->isVisibleInTree()) continue;
      const engine::Rect name = one->mNameLabel->getWorldBoundingBox();
      const auto others =
          std::ranges::count_if(names, [&](const engine::Rect& other) { return other.intersects(name); });
      spread.readable += others == 1 ? 1 : 0;
    }
    ++spread.heroLooks;
    spread.heroSeen += heroHidden ? 0 : 1;
  }
  return spread;
}

}  // namespace

// A hero who stands still, pressed to the hall's end: the approach had the wave's four strike him from one spot, and
// their lunges carried them all to one distance from him, where they stood as one heap on him, his head under theirs
// and three of their names hidden; a fighter's name stood clear of the others in 282 of 1200 looks, and the hero's head
// clear of theirs in 128 of 300. Each after the first takes a spot of its own behind him, so that most of the time each
// name stands clear of the others and he is seen.
class FamousHallSpread : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(FamousHallSpread, KeepsTheWavesNamesApartRoundAHeroWhoStandsStill) {
  enterTheHallsFight(*this, GetParam(), 14);
  const std::vector<LivingObject*> wave = theWaveUnderWay(*this);
  stage().run(10);  // the wave comes up to him
  const Spread spread = watchTheWaveSpread(*this, wave, 30);
  stage().savePng(fmt::format("famous-hall/spread-{}.png", GetParam().width));
  ASSERT_GT(spread.looks, 1000);
  EXPECT_GT(static_cast<float>(spread.readable) / static_cast<float>(spread.looks), 0.5f)
      << spread.readable << " of " << spread.looks << " looks at the wave with the name clear of the others";
  EXPECT_GT(static_cast<float>(spread.heroSeen) / static_cast<float>(spread.heroLooks), 0.5f)
      << spread.heroSeen << " of " << spread.heroLooks << " looks at the hero with no head of theirs over his";
}

// A level-20 hero who stands still where he came in, at the hall's left end, where the blows' push holds him and the
// wave's lunges leave room beside him for no more than three names side by side: his head shows in most looks, three
// of the four have their names shown clear of every other name in most looks at them, and no name shown ever stands
// aside of its owner, over another name or across another's figure. Where the second to fourth took spots from one
// table tuned to these four, and the lunges and the floor's end carried them all to 100 px off him, the first's name
// stood clear in 11 of 300 looks and the fourth's in 24, and a figure was drawn over his head in 253.
TEST_P(FamousHallSpread, ShowsThreeOfTheWavesNamesAndKeepsOffTheHerosHead) {
  enterTheHallsFight(*this, GetParam(), 20);
  const std::vector<LivingObject*> wave = theWaveUnderWay(*this);
  ASSERT_EQ(wave.size(), 4u);
  stage().run(10);                                              // the wave comes up to him
  std::map<const LivingObject*, std::pair<int, int>> readable;  // of the looks at each, those with his name clear
  int looks = 0;
  int overHisHead = 0;
  std::vector<std::string> faults;  // names shown amiss, in two frames running
  for (float at = 0; at < 30 && Game::getState() == GameState::Playing; at += 0.1f) {
    stage().run(0.1f);
    ++looks;
    const std::optional<engine::Rect> heroHead = test::drawnHeadOf(hero());
    bool over = false;
    for (const LivingObject* one : wave) {
      if (one->isDead()) continue;
      const engine::Rect figure = one->getFigureArea();
      if (one->getPositionY() <= hero().getPositionY() && heroHead && figure.intersects(*heroHead)) over = true;
      ++readable[one].second;
      if (!one->mNameLabel->isVisibleInTree()) continue;
      const engine::Rect name = one->mNameLabel->getWorldBoundingBox();
      const bool clear = std::ranges::none_of(wave, [&](const LivingObject* other) {
        return other != one && !other->isDead() && other->mNameLabel->isVisibleInTree() &&
               other->mNameLabel->getWorldBoundingBox().intersects(name);
      });
      readable[one].first += clear ? 1 : 0;
    }
    overHisHead += over ? 1 : 0;
    if (faults.size() < 5) {
      for (std::string& fault : test::lastingFightNameFaults(stage()))
        faults.push_back(fmt::format("{} at {:.1f} s", fault, at));
    }
  }
  stage().savePng(fmt::format("famous-hall/three-names-{}.png", GetParam().width));
  ASSERT_GT(looks, 250);
  int readOften = 0;
  std::vector<std::string> figures;
  for (const LivingObject* one : wave) {
    const auto [clear, of] = readable[one];
    readOften += static_cast<float>(clear) > 0.5f * static_cast<float>(of) ? 1 : 0;
    figures.push_back(fmt::format("{} {} of {}", one->getName(), clear, of));
  }
  EXPECT_GE(readOften, 3) << "looks with the name clear: " << fmt::format("{}", fmt::join(figures, ", "));
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_LT(static_cast<float>(overHisHead), 0.2f * static_cast<float>(looks))
      << overHisHead << " of " << looks << " looks with a figure drawn over the hero's head";
}

INSTANTIATE_TEST_SUITE_P(Journey, FamousHallSpread, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
