#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "armature/GxArmature.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SceneCfg.h"
#include "core/item/BackBag.h"
#include "core/object/Monster.h"
#include "core/object/NumberEffects.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/render/Image.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/Copy.h"
#include "features/copy/CopyResults.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/copy/TreasureBoxUI.h"
#include "features/guide/Guide.h"
#include "graph/Kit.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/GameEvents.h"
#include "practice_server/Session.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/PetCopies.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Skill.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/Fights.h"
#include "support/game/GovernmentEdition.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/ShownLines.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/HitsShow.h"
#include "uilogic/hud/battle/SpecialSkill.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using engine::Key;
using test::fightUntil;
using test::Journey;
using test::takeTheAwardHome;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr int kWoods = 503001;
constexpr int kHollow = 503002;

MainRole& hero() { return *Game::mMainRole; }

/// The elite copies' chooser, filled as its openers fill it.
LevelChooseDialog& openEliteChooser(std::vector<int>& copies) {
  showLevelChooseDialog(SceneType::EliteCopy);
  LevelChooseDialog& chooser = *uiMgr().find<LevelChooseDialog>();
  SceneCfg::findSceneForType(SceneType::EliteCopy, copies);
  chooser.AddLevelDate(copies);
  chooser.setRemainingNum(hero().getEliteTimes());
  chooser.setEnergyValueShow(copies.at(0));
  return chooser;
}

void press(test::Stage& stage, Key key, int frames = 1) {
  stage.keyDown(key);
  stage.step(frames);
  stage.keyUp(key);
}

/// From the login through the town's portal, until the count-down is over.
void enterWoods(Journey& journey, int level, int templateId = 1) {
  journey.addCharacter({.templateId = templateId, .level = level});
  journey.enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  journey.waitForText("Whispering Woods");
  journey.stage().savePng("copies/chooser.png");
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  journey.stage().savePng("copies/popup.png");
  journey.tapText("Enter");
  journey.waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
}

void fall(Journey& journey) {
  hero().damage(static_cast<int>(hero().getHp()), nullptr, true);
  journey.waitForText("You have fallen");
}

bool hasWon() { return Game::getState() == GameState::Won; }

/// The foes of the hero's area still standing, none outside a scene.
std::vector<LivingObject*> foesStanding() {
  const Scene* scene = hero().getScene();
  return scene ? scene->getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false) : std::vector<LivingObject*>{};
}

/// Waits for the area to hold at least `count` foes, and gives them.
std::vector<LivingObject*> waitForFoes(Journey& journey, std::size_t count) {
  std::vector<LivingObject*> foes;
  journey.waitUntil(
      [&] {
        foes = foesStanding();
        return foes.size() >= count;
      },
      fmt::format("{} foes", count));
  return foes;
}

/// No pixel of the pet's name lies under the hero's figure, hat and weapon included, and with `shows` the name shows:
/// a name that would pass across the hero waits until its owner steps clear of him.
void expectPetNameClearOfTheHero(test::Stage& stage, const char* moment, bool shows = true) {
  SCOPED_TRACE(moment);
  engine::Node& label = *hero().getPet()->mNameLabel;
  const test::Covering name = test::covering(stage, *hero().getArmature()->getDisplay(), label);
  if (shows) {
    EXPECT_GT(name.painted, 100u) << "the name shows";
  } else {
    EXPECT_FALSE(label.isVisible()) << "the name waits";
  }
  EXPECT_EQ(name.covered, 0u) << "pixels of the pet's name under the hero";
}

auto outcomes(auto... values) { return ElementsAre(Field(&req_finishcopy::outcome, values)...); }

class FirstFight : public Journey, public testing::WithParamInterface<int> {};

TEST_P(FirstFight, LeadsFromTheCreationToTheTown) {
  launchToLogin();
  registerAccount();
  createCharacter("Robin", GetParam());
  waitUntil([] { return !uiMgr().isOpen("NewBie"); }, "the end of the opening lines");
  waitForText("Raiders at the gate");
  stage().savePng("copies/dialog.png");
  // The fox stands behind the hero's legs while the elder speaks: its name, which would stand over the hero's hat on
  // his own, waits.
  expectPetNameClearOfTheHero(stage(), "as the elder speaks", false);
  tapHandler("onMenuItemDialogClicked");
  EXPECT_TRUE(shows("They will not get past me."));
  stage().savePng("copies/dialog-reply.png");
  expectPetNameClearOfTheHero(stage(), "as the hero answers", false);
  tapHandler("onMenuItemDialogClicked");
  stage().savePng("copies/guide.png");
  expectPetNameClearOfTheHero(stage(), "under the guide", false);
  tapHandler("onMenuItemCloseClicked");
  EXPECT_TRUE(FightingUI::current()->handIsShow());
  stage().moveStick({1, 0});
  stage().moveStick({});
  EXPECT_FALSE(FightingUI::current()->handIsShow());

  {
    // Play has begun: the fox's name, as the fox passes behind the hero, neither lies across his figure nor stands on
    // his name, and comes back as the fox steps out behind him.
    LivingObject& fox = *hero().getPet();
    fox.setPosition(hero().getPosition() + engine::Point(0, 12));
    stage().step();
    stage().savePng("copies/first-fight-behind.png");
    expectPetNameClearOfTheHero(stage(), "the fox behind the hero", false);
    fox.setPosition(hero().getPosition() + engine::Point(160, 12));
    stage().step();
    expectPetNameClearOfTheHero(stage(), "the fox beside the hero, behind");

    // The fox before the hero: its name, over its own head, would lie across the hero's chest, and is left out until
    // the fox steps aside.
    fox.setPosition(hero().getPosition() + engine::Point(0, -12));
    stage().step();
    stage().savePng("copies/first-fight-in-front.png");
    const test::Covering name = test::covering(stage(), *hero().getArmature()->getDisplay(), *fox.mNameLabel);
    EXPECT_EQ(name.covered, 0u) << "pixels of the fox's name across the hero, in front of him";
    fox.setPosition(hero().getPosition() + engine::Point(160, -12));
    stage().step();
    expectPetNameClearOfTheHero(stage(), "the fox beside the hero, in front");
  }

  fightUntil(*this, [] { return hero().getHitStatistics() >= 3; });
  stage().savePng("copies/first-fight.png");
  EXPECT_TRUE(shows("Ember Fox"));
  // The win ends with the guide's word that what was lent goes back, and the town waits until it is read. Until then
  // the fox that the HUD shows still stands on the field beside the hero who says "we".
  fightUntil(*this, [this] { return shows("We held it together."); });
  ASSERT_NE(hero().getPet(), nullptr) << "the fox, as the HUD shows it, while the hero says \"we\"";
  EXPECT_EQ(hero().getPet()->getScene(), hero().getScene());
  fightUntil(*this, [this] { return shows("you are yourself again"); });
  EXPECT_EQ(Game::getState(), GameState::Won);
  stage().savePng("copies/farewell.png");
  {
    // The guide's longest line keeps clear of its box's frame.
    engine::Node& box = *test::findByTags(*uiMgr().find("BattleDialog"), {1100});
    const engine::Rect frame = box.getChildren().front()->getWorldBoundingBox();
    constexpr float kBorder = 12;
    const engine::Rect text = test::findByTags(box, {1102})->getWorldBoundingBox();
    EXPECT_GE(text.minY(), frame.minY() + kBorder);
    EXPECT_LE(text.maxY(), frame.maxY() - kBorder);
  }
  fightUntil(*this, [] { return !GameMgr::mIsNewbie; });
  waitForTown();
  waitForAnswers();
  EXPECT_FALSE(server().received<req_emit_skill>().empty());
  EXPECT_EQ(hero().getLvl(), 1) << "what was lent has gone back";
  EXPECT_EQ(hero().getPet(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Journey, FirstFight, testing::Values(1, 2, 3, 7));

namespace {

/// From a new account at `window` to the opening fight's first line, with a new hero `name` of the second profession.
void enterOpeningFight(Journey& journey, engine::Size window, const std::string& account, const std::string& name) {
  journey.setWindowSize(window);
  journey.launchToLogin();
  journey.registerAccount(account);
  journey.createCharacter(name, 2);
  journey.waitUntil([] { return !uiMgr().isOpen("NewBie"); }, "the end of the opening lines");
  journey.waitForText("Raiders at the gate");
}

/// Fails, with `moment`, on each name of the fight that stands off its owner's head or on another name.
void expectNamesOverTheirOwners(test::Stage& stage, const char* moment) {
  EXPECT_THAT(test::lastingFightNameFaults(stage), IsEmpty()) << moment;
}

}  // namespace

// Through the opening fight, by taps and keys, each name stands over its own owner's head and none on another: the fox
// that runs at the hero's heels, behind his legs, shows no name stacked over his, as if it were a second name of his,
// none a line over or under another as two lines of one label, and none across the figure of one in front or the head
// or body of one behind, where it would read as theirs.
TEST_F(Journey, OpeningFightKeepsEachNameOverItsOwnersHeadAndOffTheOthers) {
  for (const auto& [window, name] :
       {std::pair{engine::Size{960, 640}, "Morric"}, std::pair{engine::Size{1136, 640}, "Aldric"}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    enterOpeningFight(*this, window, fmt::format("morric{}", window.width), name);
    stage().savePng(fmt::format("copies/opening-names-{}.png", window.width));
    expectNamesOverTheirOwners(stage(), "as the elder speaks");
    tapHandler("onMenuItemDialogClicked");
    expectNamesOverTheirOwners(stage(), "as the hero answers");
    tapHandler("onMenuItemDialogClicked");
    expectNamesOverTheirOwners(stage(), "under the guide");
    tapHandler("onMenuItemCloseClicked");
    // Play: the fox follows the hero about, passes behind and before him and the raiders.
    std::vector<std::string> faults;
    int looks = 0;
    const auto lookingUntil = [&](const std::function<bool()>& done) {
      fightUntil(*this, [&] {
        if (faults.size() < 5) {
          for (std::string& fault : test::lastingFightNameFaults(stage())) faults.push_back(std::move(fault));
        }
        ++looks;
        return done();
      });
    };
    // The fox a step before a raider, whose face, higher than the fox's head, its name would lie across: it waits.
    const engine::Rect view({}, window);
    const auto wholeInView = [&](const LivingObject& one) {
      const engine::Rect figure = one.getFigureArea();
      return !figure.size.isEmpty() && view.contains(figure.origin) && view.contains({figure.maxX(), figure.maxY()});
    };
    const LivingObject* raider = nullptr;
    lookingUntil([&] {
      for (GameObject* monster : hero().getScene()->getObjsByType(ObjType::Monster)) {
        if (auto* one = dynamic_cast<Monster*>(monster); one && !one->isBoss() && one->isVisible() && wholeInView(*one))
          raider = one;
      }
      return raider != nullptr;
    });
    for (const float aside : {-20.f, 0.f, 20.f}) {
      hero().getPet()->setPosition(raider->getPosition() + engine::Point(aside, -12));
      stage().step();
      stage().savePng(fmt::format("copies/fox-before-a-raider-{}-{}.png", static_cast<int>(aside), window.width));
      EXPECT_THAT(test::lastingFightNameFaults(stage()), IsEmpty()) << "the fox " << aside << " aside before a raider";
    }
    // Up to the Ogre Chief, who shows no name over his head.
    const LivingObject* chief = nullptr;
    lookingUntil([&] {
      for (GameObject* monster : hero().getScene()->getObjsByType(ObjType::Monster)) {
        if (auto* boss = dynamic_cast<Monster*>(monster); boss && boss->isBoss() && boss->isVisible()) chief = boss;
      }
      return chief != nullptr && wholeInView(*chief);
    });
    while (uiMgr().isOpen("BattleDialog")) tapHandler("onMenuItemDialogClicked");
    // The fox behind him: its name, which would lie across his face, waits until the two part.
    LivingObject& fox = *hero().getPet();
    for (const float aside : {-20.f, 0.f, 20.f}) {
      fox.setPosition(chief->getPosition() + engine::Point(aside, 12));
      stage().step();
      stage().savePng(fmt::format("copies/fox-behind-the-ogre-chief-{}-{}.png", static_cast<int>(aside), window.width));
      EXPECT_THAT(test::lastingFightNameFaults(stage()), IsEmpty()) << "the fox " << aside << " aside behind the chief";
    }
    {
      // A blow on the fox behind him: its number rises over his figure, horns and all, not under it. A pixel that the
      // number plainly paints with him hidden, and leaves as it is with him shown, lies under him, unless the number's
      // colour there is near his own, where the two cannot be told apart. The faint rim of its letters, which moves a
      // colour by a few steps and may round to nothing over him, is not looked at.
      fox.setPosition(chief->getPosition() + engine::Point(0, 12));
      fox.hittedNumEffect(HitType::Normal, 224);
      stage().step(6);
      WordNumberEffect* number = test::findByType<WordNumberEffect>(fox);
      ASSERT_NE(number, nullptr);
      engine::Node& figure = *chief->getArmature()->getDisplay();
      const auto shotOf = [&](bool him, bool it) {
        figure.setVisible(him);
        number->setVisible(it);
        engine::Image shot = stage().screenshot();
        figure.setVisible(true);
        number->setVisible(true);
        return shot;
      };
      const auto plainlyApart = [](engine::Color one, engine::Color other) {
        constexpr int kFaint = 24;  // of 255, in any one channel
        return std::abs(one.r - other.r) > kFaint || std::abs(one.g - other.g) > kFaint ||
               std::abs(one.b - other.b) > kFaint;
      };
      const engine::Image both = shotOf(true, true);
      const engine::Image himAlone = shotOf(true, false);
      const engine::Image itAlone = shotOf(false, true);
      const engine::Image neither = shotOf(false, false);
      std::size_t painted = 0;
      std::size_t under = 0;
      for (int row = 0; row < both.height; ++row) {
        for (int x = 0; x < both.width; ++x) {
          const auto colour = itAlone.colorAt(x, row);
          if (!plainlyApart(colour, neither.colorAt(x, row))) continue;
          ++painted;
          under += both.colorAt(x, row) == himAlone.colorAt(x, row) && plainlyApart(colour, himAlone.colorAt(x, row));
        }
      }
      stage().savePng(fmt::format("copies/number-behind-the-ogre-chief-{}.png", window.width));
      EXPECT_GT(painted, 100u) << "the fox's number shows";
      EXPECT_EQ(under, 0u) << "pixels of the fox's number under the chief, of " << painted;
    }
    // The fox before him: its name, which would lie across his face or his chest and club, waits too, rather than read
    // as his.
    for (const float aside : {-20.f, 0.f, 20.f}) {
      fox.setPosition(chief->getPosition() + engine::Point(aside, -12));
      stage().step();
      stage().savePng(fmt::format("copies/fox-before-the-ogre-chief-{}-{}.png", static_cast<int>(aside), window.width));
      EXPECT_THAT(test::lastingFightNameFaults(stage()), IsEmpty()) << "the fox " << aside << " aside before the chief";
    }
    // A step aside of him, where its name would lie across no raider in front, nor the body of one behind, it shows.
    const engine::Rect foxName = fox.mNameLabel->getWorldBoundingBox();
    const engine::Point foxFeet = fox.getWorldPosition();
    const auto clearOfRaiders = [&](engine::Point at) {
      const engine::Point feet = fox.getParent()->convertToWorld(at);
      const engine::Rect name(foxName.origin + (feet - foxFeet), foxName.size);
      if (!view.contains(name.origin) || !view.contains({name.maxX(), name.maxY()})) return false;
      return std::ranges::none_of(hero().getScene()->getObjsByType(ObjType::Monster), [&](GameObject* monster) {
        const auto* raider = dynamic_cast<const LivingObject*>(monster);
        if (!raider || !raider->isVisible()) return false;
        const engine::Rect figure = raider->getFigureArea();
        const bool inFront = raider->getWorldPosition().y < feet.y;
        return name.intersects(inFront ? figure
                                       : engine::Rect(figure.minX() + figure.size.width / 4, figure.minY(),
                                                      figure.size.width / 2, figure.size.height));
      });
    };
    std::optional<engine::Point> aside;
    for (const float back : {12.f, -40.f, -80.f}) {
      for (const float across : {-160.f, 160.f, -220.f, 220.f, -280.f, 280.f, -340.f, 340.f}) {
        const engine::Point at = chief->getPosition() + engine::Point(across, back);
        if (!aside && clearOfRaiders(at)) aside = at;
      }
    }
    ASSERT_TRUE(aside) << "a place aside of the chief with no raider near";
    fox.setPosition(*aside);
    stage().step();
    EXPECT_TRUE(fox.mNameLabel->isVisible()) << "the fox's name, the fox a step aside of the chief";
    // The fox running beside the hero, a little ahead of him and up the street, where its name rises clear of his body
    // level with his name: the two stand far enough apart to read as two names, or the fox's a line apart or none,
    // never "Dorric Ember Fox".
    for (float ahead = 100; ahead <= 150; ahead += 10) {
      for (const float up : {40.f, 50.f, 60.f}) {
        fox.setPosition(hero().getPosition() + engine::Point(hero().isFaceLeft() ? -ahead : ahead, up));
        stage().step();
        EXPECT_THAT(test::lastingFightNameFaults(stage()), IsEmpty())
            << "the fox " << ahead << " ahead, " << up << " up";
      }
    }
    stage().savePng(fmt::format("copies/fox-level-with-the-hero-{}.png", window.width));
    lookingUntil([] { return Game::getState() == GameState::Won; });
    EXPECT_THAT(faults, IsEmpty()) << "in " << looks << " looks during the fight";
    fightUntil(*this, [] { return !GameMgr::mIsNewbie; });
    waitForTown();
  }
}

// Through the opening fight played at the keys, the fox that runs at the hero's heels and among the raiders shows its
// name in more than a fifth of the looks at it standing whole in the window, with none amiss: where another's name or
// figure takes the place over its head, its name stands a step aside over its own figure. It showed in about a ninth
// while it waited there.
TEST_F(Journey, OpeningFightShowsTheFoxsNameAsItRunsAmongTheFighters) {
  for (const auto& [window, name] :
       {std::pair{engine::Size{1136, 640}, "Aldric"}, std::pair{engine::Size{960, 640}, "Morric"}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    enterOpeningFight(*this, window, fmt::format("foxes{}", window.width), name);
    tapHandler("onMenuItemDialogClicked");
    tapHandler("onMenuItemDialogClicked");
    tapHandler("onMenuItemCloseClicked");
    const engine::Rect view({}, window);
    int looks = 0;
    int shown = 0;
    std::vector<std::string> faults;
    fightUntil(*this, [&] {
      if (faults.size() < 5) {
        for (std::string& fault : test::lastingFightNameFaults(stage())) faults.push_back(std::move(fault));
      }
      if (const LivingObject* fox = hero().getPet()) {
        const engine::Rect figure = fox->getFigureArea();
        if (!figure.size.isEmpty() && view.contains(figure.origin) && view.contains({figure.maxX(), figure.maxY()})) {
          ++looks;
          shown += fox->mNameLabel->isVisibleInTree() ? 1 : 0;
        }
      }
      return hasWon() || !GameMgr::mIsNewbie;
    });
    ASSERT_GT(looks, 100);
    EXPECT_GT(static_cast<float>(shown) / static_cast<float>(looks), 1.0f / 5) << shown << " of " << looks;
    EXPECT_THAT(faults, IsEmpty());
  }
}

// Through the opening fight, at both sizes, the numbers that rise from blows stand on no name's line within a word's
// reach of the name, where they would read as a word of it ("-37 Caelia", "Ember Fox -28"), nor over a name: the hero's
// own rise from below his name, past it, and the raiders' beside his. Nor do they rise onto the line of the hit count
// beside it ("-372 1 Hit"), nor beside each other on one line ("Crit! -412 Crit! -412"), nor far from their fighter,
// over another, whose blow they would read as.
TEST_F(Journey, OpeningFightSetsEachNumberNearItsFighterAndOnNoLineOfANameTheHitCountOrAnother) {
  for (const auto& [window, name] :
       {std::pair{engine::Size{1136, 640}, "Caelia"}, std::pair{engine::Size{960, 640}, "Aldmund"}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    enterOpeningFight(*this, window, fmt::format("caelia{}", window.width), name);
    tapHandler("onMenuItemDialogClicked");
    tapHandler("onMenuItemDialogClicked");
    tapHandler("onMenuItemCloseClicked");
    std::set<std::string> faults;
    std::size_t numbers = 0;
    int moves = 0;
    const std::string shot = fmt::format("copies/opening-numbers-{}.png", static_cast<int>(window.width));
    fightUntil(*this, [&] {
      // Blows at the hero and the raiders about him, besides those of the fight itself.
      if (moves % 6 == 0) {
        hero().hittedNumEffect(HitType::Normal, 37);
        for (LivingObject* foe : foesStanding()) foe->hittedNumEffect(HitType::Critical, 412);
      }
      for (const std::string& finding :
           test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true})) {
        if (finding.find("a number rising") == std::string::npos) continue;
        for (const char* fault : {"the name", "on the line of", "far from it"}) {
          if (finding.find(fault) == std::string::npos) continue;
          faults.insert(finding.substr(0, finding.find(", at (")));
          break;
        }
      }
      for (engine::Node* object : Game::mObjLayer->getChildren()) {
        for (engine::Node* child : object->getChildren())
          numbers += dynamic_cast<WordNumberEffect*>(child) && test::isOnScreen(*child) ? 1 : 0;
      }
      if (moves == 30) stage().savePng(shot);
      return ++moves >= 90 || hasWon();
    });
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GT(numbers, 30u) << "numbers rose";
  }
}

// In the opening fight the Ogre Chief speaks from the talk box as the Elder does before him: his portrait as large as
// the Elder's and standing where it stands, on the box, not a small head on its top edge.
TEST_F(Journey, CopyOgreChiefSpeaksWithAPortraitAsTheElderDoes) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    launchToLogin();
    registerAccount(fmt::format("robin{}", window.width));
    createCharacter(window.width == 960 ? "Robyn" : "Robin", 1);
    const auto portrait = [] {
      return test::picturesBox(*test::findByTags(*uiMgr().find("BattleDialog"), {1100, 1101}));
    };
    waitForText("Raiders at the gate");
    const engine::Rect elder = portrait();
    while (uiMgr().isOpen("BattleDialog")) tapHandler("onMenuItemDialogClicked");
    tapHandler("onMenuItemCloseClicked");
    fightUntil(*this, [this] { return uiMgr().isOpen("BattleDialog") && shows("Ogre Chief"); });
    stage().step();
    stage().savePng(fmt::format("copies/ogre-chief-speaks-{}.png", window.width));
    const engine::Rect ogre = portrait();
    ASSERT_GT(elder.size.height, 0);
    EXPECT_EQ(ogre.size.height, elder.size.height) << "as tall as the Elder's";
    EXPECT_EQ(ogre.minY(), elder.minY()) << "its foot where the Elder's stands";
  }
}

TEST_F(Journey, CopyWonByHandPaysAndIsRemembered) {
  enterWoods(*this, 1);
  const auto gold = hero().getGold();
  EXPECT_EQ(hero().getFat(), 95);
  std::vector<MonsterKilled> kills;
  std::vector<ItemGained> gains;
  const auto killing = events::subscribe<MonsterKilled>([&](const MonsterKilled& kill) { kills.push_back(kill); });
  const auto gaining = events::subscribe<ItemGained>([&](const ItemGained& gain) { gains.push_back(gain); });
  fightUntil(*this, hasWon);
  EXPECT_EQ(std::ssize(kills), hero().getMonsterDeadNum()) << "each kill is told";
  EXPECT_THAT(kills, Each(Field(&MonsterKilled::sceneId, kWoods)));
  // The first page rates the run: as many of its five stars light as the run earned, at least one for a win.
  int lit = 0;
  waitUntil(
      [&] {
        const auto* screen = uiMgr().find<BattleSuccessUI>();
        const engine::Node* values = screen ? screen->getChildByTag(1200) : nullptr;
        if (!values) return screen != nullptr;
        int now = 0;
        for (int star = 1204; star <= 1208; ++star) {
          const engine::Node* slot = values->getChildByTag(star);
          now += slot && slot->isVisibleInTree();
        }
        if (now > lit) stage().savePng("copies/victory-stars.png");
        lit = std::max(lit, now);
        return false;
      },
      "the award page");
  EXPECT_GE(hero().getStar(), 1);
  EXPECT_EQ(lit, hero().getStar()) << "stars lit on the first page";
  // The victory's figures count up to the award, frame by frame, and none that it shows is taken back.
  EXPECT_THAT(test::victoryFigureFindings(*this), IsEmpty());
  auto& screen = *uiMgr().find<BattleSuccessUI>();
  EXPECT_EQ(test::textAt(screen, {1300, 1220, 1223}), "200") << "the copy's gold, which the hero then has";
  EXPECT_EQ(test::textAt(screen, {1300, 1220, 1222}), "20") << "the copy's battle points, which the hero then has";
  EXPECT_NE(test::textAt(screen, {1300, 1220, 1221}), "0") << "some experience";
  EXPECT_THAT(texts(), IsSupersetOf({"Iron Ore", "Wolf Pelt"})) << "the loot says what it is";
  takeTheAwardHome(*this);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(2));
  EXPECT_THAT(gains, Contains(Field(&ItemGained::itemId, 101)));

  enterTown();
  EXPECT_EQ(hero().getGold(), gold + 200);
  EXPECT_EQ(hero().getBattlePoint(), 10 + 20);
  EXPECT_EQ(hero().getLastFinishCopy(), kWoods);
  EXPECT_GE(hero().mBackBag->GetItemNum(101), 1);
}

// The blows of a quick combo land faster than one number rises clear of the next: the numbers over the struck foe
// stand beside each other by turns, so that each can be read.
namespace {

class CopyVictoryAtSize : public Journey, public testing::WithParamInterface<engine::Size> {};

}  // namespace

// A loot of six items pages by the victory's arrows, and each arrow shows only where a page lies.
TEST_P(CopyVictoryAtSize, CopyVictoryPagesALongLootOnlyWhereThereArePages) {
  setWindowSize(GetParam());
  enterWoods(*this, 1);
  server().withSession([](practice::Session& session) {
    session.filterOutgoing([](INetPacket& message) {
      if (message.key() == notify_flopcard::kKey) {
        static_cast<notify_flopcard&>(message).award.awardText =
            "item 101*1;item 102*1;item 103*1;item 104*1;item 105*1;item 106*1";
      }
      return true;
    });
  });
  fightUntil(*this, hasWon);
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory");
  auto& screen = *uiMgr().find<BattleSuccessUI>();
  waitUntil([&] { return screen.menuItem(1300, 1305, 1306).isEnabled(); }, "the end of the count-up");
  const auto arrow = [&](const char* handler) { return test::findByHandler(screen, handler); };
  EXPECT_EQ(arrow("onMenuItemLeftClicked"), nullptr) << "no page before the first";
  ASSERT_NE(arrow("onMenuItemRightClicked"), nullptr);
  stage().tap(*arrow("onMenuItemRightClicked"));
  stage().run(0.5f);
  EXPECT_EQ(arrow("onMenuItemRightClicked"), nullptr) << "no page after the second";
  ASSERT_NE(arrow("onMenuItemLeftClicked"), nullptr);
  stage().savePng(fmt::format("copies/victory-loot-page-2-{}.png", static_cast<int>(GetParam().width)));
  stage().tap(*arrow("onMenuItemLeftClicked"));
  stage().run(0.5f);
  EXPECT_EQ(arrow("onMenuItemLeftClicked"), nullptr);
  EXPECT_NE(arrow("onMenuItemRightClicked"), nullptr);
  takeTheAwardHome(*this);
}

// The loot's names read as one set: a long name sets the type of the names beside it, not only its own.
TEST_P(CopyVictoryAtSize, CopyVictorySetsTheLootsNamesInOneType) {
  setWindowSize(GetParam());
  enterWoods(*this, 1);
  server().withSession([](practice::Session& session) {
    session.filterOutgoing([](INetPacket& message) {
      if (message.key() == notify_flopcard::kKey) {
        static_cast<notify_flopcard&>(message).award.awardText =
            "item 113*1;item 400001*1";  // Baptism Stone, Pet Primer
      }
      return true;
    });
  });
  fightUntil(*this, hasWon);
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory");
  auto& screen = *uiMgr().find<BattleSuccessUI>();
  waitUntil([&] { return screen.menuItem(1300, 1305, 1306).isEnabled(); }, "the end of the count-up");
  stage().savePng(fmt::format("copies/victory-loot-names-{}.png", static_cast<int>(GetParam().width)));
  const auto* stone = dynamic_cast<engine::Label*>(test::findByText(screen, "Baptism Stone"));
  const auto* primer = dynamic_cast<engine::Label*>(test::findByText(screen, "Pet Primer"));
  ASSERT_TRUE(stone && primer);
  EXPECT_FALSE(stone->isCut());
  EXPECT_EQ(test::setSizeOf(*stone), test::setSizeOf(*primer));
  EXPECT_THAT(test::textFitFindings(screen, "BattleSuccessUI", {}), IsEmpty());
  takeTheAwardHome(*this);
}

// Keys pressed under the victory walk the hero no more, as taps there cannot.
TEST_P(CopyVictoryAtSize, CopyVictoryTakesNoMoreStepsUnderItsCard) {
  setWindowSize(GetParam());
  enterWoods(*this, 1);
  fightUntil(*this, hasWon);
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory");
  stage().run(1);
  const engine::Point place = hero().getPosition();
  test::goOnAtTheKeys(*this);
  EXPECT_EQ(hero().getPosition(), place) << "the hero walked on under the victory";
  takeTheAwardHome(*this, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CopyVictoryAtSize, testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

TEST_F(Journey, CopyNumbersOfQuickBlowsStandApart) {
  enterWoods(*this, 3);
  LivingObject* foe = nullptr;
  waitUntil(
      [&] {
        const Scene* scene = hero().getScene();
        foe =
            scene ? hero().getNearestObj(scene->getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false)) : nullptr;
        return foe != nullptr;
      },
      "a foe to strike");
  for (const int damage : {37, 41, 39, 44}) {
    foe->hittedNumEffect(HitType::Normal, damage);
    stage().step(2);
  }
  std::size_t together = 0;
  for (int frame = 0; frame < 90; ++frame) {
    stage().step();
    std::vector<engine::Rect> numbers;
    for (engine::Node* child : foe->getChildren()) {
      if (!dynamic_cast<WordNumberEffect*>(child) || !test::isOnScreen(*child)) continue;
      if (const engine::Rect box = test::picturesBox(*child); box.size.width > 0) numbers.push_back(box);
    }
    if (numbers.size() > together && numbers.size() >= 3) stage().savePng("copies/numbers.png");
    together = std::max(together, numbers.size());
    for (std::size_t one = 0; one < numbers.size(); ++one) {
      for (std::size_t other = one + 1; other < numbers.size(); ++other) {
        ASSERT_FALSE(numbers[one].intersects(numbers[other])) << "two numbers over each other, at frame " << frame;
      }
    }
  }
  EXPECT_GE(together, 3u) << "the numbers rose together";
}

TEST_F(Journey, CopyChooserSaysWhyALockedCopyIsClosed) {
  addCharacter({.level = 3}, [](practice::Character& character) { character.saved["lastCopy"] = kWoods; });
  enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  // Ogre Hollow is open; Mossy Ford waits for it to be won, and the Goblin Warren for level 4 too.
  tapHandler("onLockedLevelItemClicked", 503003);
  waitForText("Win the copy before it first.");
  tapHandler("onLockedLevelItemClicked", 503005);
  waitForText("This copy opens at level 4.");
  EXPECT_NE(uiMgr().find<LevelChooseDialog>(), nullptr) << "the chooser stays";
}

// A copy's popup takes every tap inside its frame: a player who just misses one of its buttons keeps the popup, and is
// told nothing about the copies under it.
TEST_F(Journey, CopyPopupKeepsTheTapsInsideItsFrameFromTheCopiesBehind) {
  addCharacter({.level = 3});
  enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  ASSERT_TRUE(shows("Enter"));
  auto* chooser = uiMgr().find<LevelChooseDialog>();
  ASSERT_NE(chooser, nullptr);
  engine::Node& popup = *chooser->getChildByTag(1700);
  const engine::Point middle = popup.getWorldPosition();
  // Beside the title, over the loot's list, right of Enter and under Sweep: where a player's taps go astray.
  for (const engine::Point offset :
       {engine::Point{-150, 130}, engine::Point{110, 20}, engine::Point{140, -122}, engine::Point{-170, -162}}) {
    stage().tap(middle + offset);
    stage().step(2);
    EXPECT_FALSE(isParked(popup)) << "a tap at " << offset.x << "," << offset.y << " closed the popup";
    EXPECT_FALSE(shows("Win the copy before it first.") || shows("This copy opens at level 4."))
        << "a tap at " << offset.x << "," << offset.y << " reached a locked copy";
    if (isParked(popup)) tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  }
  // Its close button still closes it.
  tapHandler("onMenuItemDialogCloseClicked");
  EXPECT_TRUE(isParked(popup));
}

// The open copies' names of one page of the chooser, both its rows, are set in one type, the one in which the longest
// fits its cell, in the wide window and the narrow one.
void expectTheCopiesOfAPageNamedAlike(Journey& journey, engine::Size window) {
  constexpr int kWarlordsHall = 503040;  // the last copy: every one before it is open
  journey.setWindowSize(window);
  journey.addCharacter({.level = 30},
                       [](practice::Character& character) { character.saved["lastCopy"] = kWarlordsHall; });
  journey.enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  journey.waitForText("Whispering Woods");
  auto* chooser = uiMgr().find<LevelChooseDialog>();
  ASSERT_NE(chooser, nullptr);
  std::vector<const engine::Label*> page;
  for (const char* name : {"Whispering Woods", "Ogre Hollow", "Mossy Ford", "Wolfden Ridge", "Goblin Warren",
                           "Old Mill Road", "Thornbriar Gate", "Raider Camp"}) {
    page.push_back(dynamic_cast<const engine::Label*>(test::findByText(*chooser, name)));
    ASSERT_NE(page.back(), nullptr) << name;
  }
  journey.stage().savePng(fmt::format("copies/chooser-page_{}x{}.png", window.width, window.height));
  EXPECT_NEAR(page[0]->getWorldPosition().y, page[1]->getWorldPosition().y, 1) << "one row";
  EXPECT_GT(page[0]->getWorldPosition().y, page[4]->getWorldPosition().y + 100) << "and the row under it";
  for (const engine::Label* name : page)
    EXPECT_EQ(name->getFontSize(), page.front()->getFontSize()) << name->getString() << ": one type for the page";
  EXPECT_THAT(test::textFitFindings(*chooser, "LevelChooseDialog", {}), IsEmpty());
}

TEST_F(Journey, CopyChooserNamesTheCopiesOfAPageInOneType) { expectTheCopiesOfAPageNamedAlike(*this, {1136, 640}); }

TEST_F(Journey, CopyChooserNamesTheCopiesOfAPageInOneTypeInANarrowWindow) {
  expectTheCopiesOfAPageNamedAlike(*this, {960, 640});
}

TEST_F(Journey, CopyLostLeadsHomeEmptyHanded) {
  std::vector<int> entered;  // scene types, as the game tells them
  const auto entering =
      events::subscribe<SceneEntered>([&](const SceneEntered& scene) { entered.push_back(scene.sceneType); });
  enterWoods(*this, 1);
  fall(*this);
  stage().savePng("copies/defeat.png");
  tapHandler("onMenuItemGoCityClicked");
  waitForTown();
  constexpr int kTown = static_cast<int>(SceneType::Town);
  EXPECT_THAT(entered, ElementsAre(kTown, static_cast<int>(SceneType::NormalCopy), kTown));
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(1));
  EXPECT_FALSE(hero().isDead());
  EXPECT_EQ(hero().getLastFinishCopy(), 0);
}

class CopyAtTheLeftEnd : public Journey, public testing::WithParamInterface<int> {};

// At the first area's left end, where the map ends as well, the view shows the hero whole as he turns and swings
// there: the warrior's sword, the mage's staff and the assassin's blades reached 51, 63 and 27 past the window's edge.
TEST_P(CopyAtTheLeftEnd, ShowsTheHeroWholeAsHeSwings) {
  enterWoods(*this, 1, GetParam());
  EXPECT_TRUE(test::walkToAreaEnd(*this, false)) << "his body";
  press(stage(), engine::kKeyLeft);
  press(stage(), engine::kKeyAction);
  float left = engine::winSize().width;
  for (int frame = 0; frame < 30; ++frame) {
    stage().step();
    if (const engine::Rect figure = hero().getFigureArea(); !figure.size.isEmpty())
      left = std::min(left, figure.minX());
  }
  EXPECT_GE(left, 0) << "his figure as he swings";
  stage().savePng(fmt::format("copies/left-end-{}.png", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Journey, CopyAtTheLeftEnd, testing::Values(1, 2, 3));  // the warrior, the mage, the assassin

TEST_F(Journey, CopyGoesOnAfterARevival) {
  enterWoods(*this, 10);
  stage().keyDown(engine::kKeyButton1);
  fall(*this);
  stage().keyUp(engine::kKeyButton1);
  EXPECT_FALSE(SpecialSkill::current()->hasTouch());
  tapText("Revive");
  fightUntil(*this, hasWon);
  takeTheAwardHome(*this);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(2));
}

TEST_F(Journey, CopyHoldsItsAreaWhileTheHeroIsDown) {
  enterWoods(*this, 10);
  fall(*this);
  // The pet, say, fells the rest of the first area.
  const Scene& scene = *hero().getScene();
  for (LivingObject* enemy : scene.getAreaCanAttackObjs(&hero(), hero().getGroupInfor(), false))
    enemy->damage(static_cast<int>(enemy->getHp()), nullptr, true);
  stage().run(4);  // they fall and fade
  EXPECT_EQ(Game::getState(), GameState::Lost);
  EXPECT_TRUE(shows("Revive"));

  tapText("Revive");
  EXPECT_EQ(Game::getState(), GameState::MovingOn) << "the party walks on to the second area";
  fightUntil(*this, hasWon);
  takeTheAwardHome(*this);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(2));
}

TEST_F(Journey, CopyIsWonByAutoBattle) {
  enterWoods(*this, 10);
  tapHandler("onMenuIteMoutboarmotorClicked");
  waitUntil([] { return hero().getHitStatistics() >= 2; }, "the first hits", 60);
  stage().savePng("copies/auto-battle.png");
  waitUntil(hasWon, "the victory", 240);
  takeTheAwardHome(*this);
}

// The numbers of an auto battle rise under the HUD's own words over the fight, the hit count and the band that says
// "Auto battle", also those over the hero, who stands taller than the foes.
TEST_F(Journey, CopyNumbersRiseUnderTheHitCountAndTheAutoBattleBand) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterWoods(*this, 10);
    tapHandler("onMenuIteMoutboarmotorClicked");
    FightingUI& hud = *FightingUI::current();
    engine::Node& band = *test::findByTags(hud, {1800});
    std::size_t numbers = 0;
    bool counted = false;
    for (int frame = 0; frame < 400 && !hasWon(); ++frame) {
      if (frame % 20 == 0) hero().hittedNumEffect(HitType::Normal, 48);
      stage().step();
      std::vector<std::pair<const char*, engine::Rect>> words;
      if (test::isOnScreen(band)) {
        words.emplace_back("the auto battle band", band.getChildren().front()->getWorldBoundingBox());
        words.emplace_back("the words on the band", test::picturesBox(band));
      }
      if (HitsShow* hits = HitsShow::current(); hits && hits->isVisible() && !hits->getChildren().empty()) {
        words.emplace_back("the hit count", test::picturesBox(*hits));
        counted = true;
      }
      for (engine::Node* object : Game::mObjLayer->getChildren()) {
        for (engine::Node* child : object->getChildren()) {
          if (!dynamic_cast<WordNumberEffect*>(child) || !test::isOnScreen(*child)) continue;
          const engine::Rect number = test::picturesBox(*child);
          if (number.size.width <= 0) continue;
          ++numbers;
          for (const auto& [what, area] : words) {
            ASSERT_FALSE(number.intersects(area)) << "a number over " << what << " at frame " << frame;
          }
        }
      }
      if (frame == 120) stage().savePng(fmt::format("copies/numbers-auto-{}.png", window.width));
    }
    EXPECT_GT(numbers, 100u) << "numbers rose";
    EXPECT_TRUE(counted) << "the hits were counted";
    tapHandler("onMenuItemGotoCityClicked");
    tapText(localText(10002));
    waitForTown();
  }
}

// A number over a fighter at the window's edge rises whole inside the window, and under the panel of the hero's pet
// that stands below the hero's own on the left, as it does under the HUD's other panels; high in the view it rises
// under the window's top, and beside the hit count it keeps off the count's digits.
class NumbersAtTheEdge : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(NumbersAtTheEdge, RiseInsideTheWindowAndUnderThePetsPanel) {
  {
    const engine::Size window = GetParam();
    setWindowSize(window);
    // The opening fight, where the fox fights beside the hero.
    launchToLogin();
    registerAccount();
    createCharacter("Robin", 1);
    waitUntil([] { return !uiMgr().isOpen("NewBie"); }, "the end of the opening lines");
    waitForText("Raiders at the gate");
    tapHandler("onMenuItemDialogClicked");
    tapHandler("onMenuItemDialogClicked");
    tapHandler("onMenuItemCloseClicked");
    engine::Node& pet = *test::findByTags(*FightingUI::current(), {1500});
    ASSERT_TRUE(test::isOnScreen(pet)) << "the pet's panel";
    const engine::Rect panel = test::picturesBox(pet);
    hero().setPosition({0, hero().getPositionY()});  // at the map's left end, the view's left edge
    std::size_t numbers = 0;
    for (int frame = 0; frame < 120; ++frame) {
      if (frame % 10 == 0) hero().hittedNumEffect(HitType::Normal, 89);
      stage().step();
      for (engine::Node* child : hero().getChildren()) {
        if (!dynamic_cast<WordNumberEffect*>(child) || !child->isVisibleInTree()) continue;
        const engine::Rect number = test::picturesBox(*child, true);  // also where it leaves the window
        if (number.size.width <= 0) continue;
        ++numbers;
        ASSERT_GE(number.minX(), 0) << "a number cut at the window's left edge at frame " << frame;
        ASSERT_FALSE(number.intersects(panel)) << "a number under the pet's panel at frame " << frame;
      }
      if (frame == 30) stage().savePng(fmt::format("copies/numbers-edge-{}.png", window.width));
    }
    EXPECT_GT(numbers, 20u) << "numbers rose";

    // High in the view, a critical hit's number stays whole under the window's top, and one that rises beside the hit
    // count keeps off its digits, also as a new count pops: the hero steps along the area's top edge under the count.
    // A critical hit's number is too wide to rise between his name's line and the count; a foe's blow with each new
    // count gives a narrower one that does, where it would otherwise fall only as the fight's chance has it.
    HitsShow& hits = *HitsShow::current();
    const engine::Rect area = Game::mMapLayer->getCurArea();
    const auto risingNumbers = [] {
      std::vector<engine::Rect> boxes;
      for (engine::Node* child : hero().getChildren()) {
        if (!dynamic_cast<WordNumberEffect*>(child) || !child->isVisibleInTree()) continue;
        if (const engine::Rect box = test::picturesBox(*child, true); box.size.width > 0) boxes.push_back(box);
      }
      return boxes;
    };
    std::size_t high = 0;
    std::size_t beside = 0;
    int count = 0;
    constexpr float kFirstStep = 200;
    for (float x = area.minX() + kFirstStep; x <= area.maxX(); x += 30) {
      hero().setPosition({x, area.maxY()});
      for (int frame = 0; frame < 40; ++frame) {
        if (frame % 12 == 0) hits.setHitsNum(++count);
        if (frame % 12 == 0) hero().hittedNumEffect(HitType::Normal, 28);
        if (frame % 12 == 6) hero().hittedNumEffect(HitType::Critical, 319);
        stage().step();
        const engine::Rect counter = test::picturesBox(hits);
        for (const engine::Rect& number : risingNumbers()) {
          ASSERT_LE(number.maxY(), window.height) << "a number cut by the window's top, over the hero at " << x;
          ASSERT_FALSE(number.intersects(counter))
              << "a number " << testing::PrintToString(number) << " on the hit count "
              << testing::PrintToString(counter) << ", over the hero at " << x;
          high += number.maxY() > window.height - 60 ? 1 : 0;
          beside += std::abs(number.center().y - counter.center().y) < 60 &&
                            std::abs(number.center().x - counter.center().x) < 300
                        ? 1
                        : 0;
        }
        if (frame % 10 == 0) {
          // Under the window's top a number lowered beside the count has no room left to keep off the hero's name and
          // the numbers beside it: only the top and the HUD's words are looked at here.
          for (const std::string& finding :
               test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true})) {
            EXPECT_THAT(finding, Not(AllOf(HasSubstr("a number rising"), Not(HasSubstr("lies over")))))
                << "over the hero at " << x;
          }
        }
      }
      if (x == area.minX() + kFirstStep + 90) stage().savePng(fmt::format("copies/numbers-top-{}.png", window.width));
    }
    // In the narrower window the hero's, the pet's and the count's places leave no room for a number to rise so high.
    if (window.width > 960) {
      EXPECT_GT(high, 20u) << "numbers rose to the window's top";
    }
    EXPECT_GT(beside, 20u) << "numbers rose beside the hit count";
  }
}

// A critical hit's number over a foe at the window's right side rises whole inside the window, also as the hero runs
// off and the view glides after him, carrying the foe past the side, as long as it stands near enough to the foe to
// read as his; over a foe out of sight beyond the side, no number shows in the window.
TEST_P(NumbersAtTheEdge, StayWholeInsideTheWindowAsTheViewGlidesAndOutOfItOverAFoeOutOfSight) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  enterWoods(*this, 10);
  std::vector<LivingObject*> foes = waitForFoes(*this, 2);
  Monster& near = dynamic_cast<Monster&>(*foes[0]);
  Monster& far = dynamic_cast<Monster&>(*foes[1]);
  near.MonsterAIStop();
  far.MonsterAIStop();
  // The hero at the area's right end, from where he runs left and the view glides after him.
  const engine::Rect area = Game::mMapLayer->getCurArea();
  hero().setPosition({area.maxX() - 40, hero().getPositionY()});
  stage().run(2);
  // The foes stand where the test puts them, as the view glides on: one at the window's right side, the other out of
  // sight beyond it, each set out again before its numbers of the last blows have risen.
  const float y = hero().convertToWorld({}).y;
  const auto setOut = [&] {
    near.setPosition(Game::screenToWorldPos({window.width - 30, y}));
    far.setPosition(Game::screenToWorldPos({window.width + 300, y}));
  };
  setOut();
  stage().run(1);  // what rose over them where they stood before has gone
  // What a number draws, in the window, also where the window's side cuts it.
  const auto drawn = [](engine::Node& number) {
    engine::Rect box;
    for (engine::Node* part : test::allNodes(number)) {
      if (!dynamic_cast<engine::Sprite*>(part) || !part->isVisibleInTree()) continue;
      box = box.size.width > 0 ? box.united(part->getWorldBoundingBox()) : part->getWorldBoundingBox();
    }
    return box;
  };
  const float viewFrom = Game::mView.x;
  std::size_t seen = 0;
  constexpr float kReach = 3.05f;  // of its heights, from its foe's middle to its nearer end
  float farOut = 0;                // how far past the window's side a foe stood whose number showed
  stage().keyDown(engine::kKeyLeft);
  for (int frame = 0; frame < 160; ++frame) {
    if (frame % 40 == 39) setOut();
    if (frame % 10 == 0) {
      near.hittedNumEffect(HitType::Critical, 310);
      far.hittedNumEffect(HitType::Critical, 310);
    }
    stage().step();
    for (Monster* foe : {&near, &far}) {
      for (engine::Node* child : foe->getChildren()) {
        if (!dynamic_cast<WordNumberEffect*>(child) || !child->isVisibleInTree()) continue;
        const engine::Rect number = drawn(*child);
        if (number.size.width <= 0 || number.maxX() <= 0 || number.minX() >= window.width) continue;
        ASSERT_EQ(foe, &near) << "a number of a foe out of sight at " << testing::PrintToString(number) << ", at frame "
                              << frame;
        ++seen;
        ASSERT_LE(number.maxX(), window.width)
            << "a number cut by the window's right side at frame " << frame << ": " << testing::PrintToString(number);
        ASSERT_GE(number.minX(), 0) << "at frame " << frame;
        const float middle = foe->convertToWorld({}).x;
        ASSERT_LE(std::max(number.minX() - middle, middle - number.maxX()), kReach * number.size.height)
            << "a number kept at the window's side far from its foe, at " << middle << ", at frame " << frame;
        farOut = std::max(farOut, middle - window.width);
      }
    }
    if (frame == 25) stage().savePng(fmt::format("copies/numbers-right-{}.png", window.width));
  }
  stage().keyUp(engine::kKeyLeft);
  EXPECT_GT(seen, 40u) << "numbers rose";
  EXPECT_GT(Game::mView.x - viewFrom, 100) << "the view glided after the hero";
  EXPECT_GT(farOut, 30) << "a foe whose number showed passed out of the window's side";
}

// High in the view, where a number is lowered as it starts so that it rises under the hero's panel, the numbers of
// blows in a row rise one after another as the hero's queue starts them: one lowered so rises as fast as the next and
// keeps no room above the next one's start, so none waits for room.
TEST_P(NumbersAtTheEdge, HighInTheViewRiseAsTheyStartOneAfterAnother) {
  setWindowSize(GetParam());
  enterWoods(*this, 10);
  for (LivingObject* foe : waitForFoes(*this, 1)) dynamic_cast<Monster&>(*foe).MonsterAIStop();
  // The hero stands at the area's top edge under the middle of his panel, which the view, at the map's end, keeps in
  // the window's corner.
  const engine::Rect panel = test::picturesBox(*test::findByTags(*FightingUI::current(), {1100}));
  const engine::Rect area = Game::mMapLayer->getCurArea();
  hero().setPosition({Game::screenToWorldPos({panel.center().x, 0}).x, area.maxY()});
  stage().run(1);
  std::size_t started = 0;
  std::size_t waiting = 0;
  std::size_t underThePanel = 0;
  for (int frame = 0; frame < 240; ++frame) {
    if (frame % 60 == 0) {
      for (const int damage : {48, 52, 57, 61}) hero().hittedNumEffect(HitType::Normal, damage);
    }
    stage().step();
    for (engine::Node* child : hero().getChildren()) {
      auto* number = dynamic_cast<WordNumberEffect*>(child);
      if (!number || !number->isStarted() || !number->isRunning()) continue;
      ++started;
      waiting += number->isVisible() ? 0 : 1;
      const engine::Rect box = test::picturesBox(*child);
      underThePanel += box.minX() < panel.maxX() && box.maxY() > panel.minY() - 12 ? 1 : 0;
    }
    if (frame == 40) stage().savePng(fmt::format("copies/numbers-in-a-row-{}.png", static_cast<int>(GetParam().width)));
  }
  EXPECT_GT(underThePanel, 20u) << "frames of numbers risen to the foot of the hero's panel";
  EXPECT_GT(started, 100u) << "numbers rose";
  EXPECT_EQ(waiting, 0u) << "frames in which a started number waited for room, of " << started;
}

INSTANTIATE_TEST_SUITE_P(Journey, NumbersAtTheEdge, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The numbers over two foes that stand on one spot, struck at once, and over the hero whom they come to fight, keep
// apart from each other and off the names over the fighters' heads, the hero's own among them.
class NumbersOfManyFighters : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(NumbersOfManyFighters, KeepApartAndOffTheNamesOverHeads) {
  setWindowSize(GetParam());
  enterWoods(*this, 3);
  std::vector<LivingObject*> foes = waitForFoes(*this, 2);
  foes.resize(2);
  foes[1]->setPosition(foes[0]->getPosition());
  const auto names = [] {
    std::vector<std::pair<std::string, engine::Rect>> found;
    for (engine::Node* node : Game::mObjLayer->getChildren()) {
      const auto* fighter = dynamic_cast<LivingObject*>(node);
      if (!fighter) continue;
      for (engine::Node* holder : {fighter->mNameLabel.get(), fighter->mHeadStuffNode.get()}) {
        if (!holder || !holder->isVisibleInTree()) continue;
        for (engine::Node* part : test::allNodes(*holder)) {
          auto* label = dynamic_cast<engine::Label*>(part);
          if (!label || !label->isVisibleInTree() || label->getString().empty()) continue;
          if (const std::optional<engine::Rect> ink = test::inkInWindow(*label))
            found.emplace_back(label->getString(), *ink);
        }
      }
    }
    return found;
  };
  std::size_t together = 0;
  for (int frame = 0; frame < 180 && !hasWon(); ++frame) {
    if (frame % 20 == 0) {
      foes[0]->hittedNumEffect(HitType::Normal, 400);
      foes[1]->hittedNumEffect(HitType::Critical, 4375);
      hero().hittedNumEffect(HitType::Normal, 52);
    }
    stage().step();
    std::vector<std::pair<const engine::Node*, engine::Rect>> numbers;
    for (engine::Node* object : Game::mObjLayer->getChildren()) {
      for (engine::Node* child : object->getChildren()) {
        if (!dynamic_cast<WordNumberEffect*>(child) || !test::isOnScreen(*child)) continue;
        // The digits' pictures have clear margins of 4 or 5 pixels: what is drawn of them lies inside by 3.
        constexpr float kMargin = 3;
        if (const engine::Rect box = test::picturesBox(*child); box.size.width > 0) {
          numbers.emplace_back(object, engine::Rect(box.minX() + kMargin, box.minY() + kMargin,
                                                    box.size.width - 2 * kMargin, box.size.height - 2 * kMargin));
        }
      }
    }
    std::size_t fighters = 0;
    for (std::size_t one = 0; one < numbers.size(); ++one) {
      fighters += std::none_of(numbers.begin(), numbers.begin() + one,
                               [&](const auto& before) { return before.first == numbers[one].first; });
      for (std::size_t other = one + 1; other < numbers.size(); ++other) {
        ASSERT_TRUE(numbers[one].second.intersection(numbers[other].second).size.isEmpty())
            << "two numbers over each other, " << testing::PrintToString(numbers[one].second) << " and "
            << testing::PrintToString(numbers[other].second) << ", at frame " << frame;
      }
      for (const auto& [name, letters] : names()) {
        const engine::Rect both = numbers[one].second.intersection(letters);
        ASSERT_FALSE(both.size.width > 1 && both.size.height > 1)
            << "a number " << testing::PrintToString(numbers[one].second) << " over the name \"" << name << "\" at "
            << testing::PrintToString(letters) << ", at frame " << frame;
      }
    }
    together = std::max(together, fighters);
    if (frame == 20) stage().savePng(fmt::format("copies/numbers-many-{}.png", static_cast<int>(GetParam().width)));
    if (frame % 10 == 5) {
      for (const std::string& finding :
           test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true})) {
        EXPECT_THAT(finding, Not(HasSubstr("a number rising"))) << "at frame " << frame;
      }
    }
  }
  EXPECT_GE(together, 3u) << "numbers rose over the two foes and the hero at once";
}

// In a crowded auto battle, the foes of the area gathered round the hero and all struck at every turn, as the hero is,
// no number rises over a name: where every place beside the names is taken, a number waits for room.
TEST_P(NumbersOfManyFighters, OfACrowdedAutoBattleRiseOverNoName) {
  setWindowSize(GetParam());
  enterWoods(*this, 10);
  tapHandler("onMenuIteMoutboarmotorClicked");
  // Those of the area still standing: the auto battle fells them as it goes.
  waitForFoes(*this, 3);
  std::size_t numbers = 0;
  std::set<std::string> over;
  for (int frame = 0; frame < 240 && !hasWon(); ++frame) {
    const std::vector<LivingObject*> foes = foesStanding();
    if (frame == 0) {
      // The foes crowd round the hero, a step apart.
      for (std::size_t foe = 0; foe < foes.size(); ++foe) {
        const float aside = (static_cast<float>(foe % 2) * 2 - 1) * (30 + 25 * static_cast<float>(foe / 2));
        foes[foe]->setPosition(hero().getPosition() + engine::Point(aside, 0));
      }
    }
    if (frame % 6 == 0) {
      for (LivingObject* foe : foes) {
        if (!foe->isDead()) foe->hittedNumEffect(frame % 12 == 0 ? HitType::Critical : HitType::Normal, 4375 + frame);
      }
      hero().hittedNumEffect(HitType::Normal, 52);
    }
    stage().step();
    if (frame % 5 != 0) continue;
    for (const std::string& finding :
         test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true})) {
      if (finding.find("a number rising") != std::string::npos && finding.find("the name") != std::string::npos)
        over.insert(fmt::format("{} at frame {}", finding.substr(0, finding.find(", at (")), frame));
    }
    for (engine::Node* object : Game::mObjLayer->getChildren()) {
      for (engine::Node* child : object->getChildren()) {
        numbers += dynamic_cast<WordNumberEffect*>(child) && test::isOnScreen(*child) ? 1 : 0;
      }
    }
    if (frame == 60) stage().savePng(fmt::format("copies/numbers-crowd-{}.png", static_cast<int>(GetParam().width)));
  }
  EXPECT_THAT(over, IsEmpty());
  EXPECT_GT(numbers, 100u) << "numbers rose";
}

INSTANTIATE_TEST_SUITE_P(Journey, NumbersOfManyFighters,
                         testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}), test::namedBySize);

// In an auto battle of Ogre Hollow the Ogre Chief, a head taller than the hero, walks over him from one side to the
// other, a step in front: the hero's name stays whole above his head all the way, drawn over the foe's figure.
class NamesOverFoes : public Journey, public testing::WithParamInterface<engine::Size> {};

TEST_P(NamesOverFoes, TheHerosNameStaysWholeWhileABigFoeWalksOverHim) {
  constexpr int kHollow = 503002;
  constexpr int kOgreChief = 1004;
  setWindowSize(GetParam());
  addCharacter({.name = "Morick", .level = 12},
               [](practice::Character& character) { character.saved["lastCopy"] = kWoods; });
  enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  waitForText("Ogre Hollow");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kHollow);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
  tapHandler("onMenuIteMoutboarmotorClicked");
  hero().setIsUnhurtState(true);
  Monster* chief = nullptr;
  waitUntil(
      [&] {
        for (engine::Node* node : Game::mObjLayer->getChildren()) {
          auto* monster = dynamic_cast<Monster*>(node);
          if (monster && monster->getMonsterTpltID() == kOgreChief && !monster->isDead() && test::isOnScreen(*monster))
            chief = monster;
        }
        return chief != nullptr;
      },
      "the Ogre Chief, in the second area", 60);
  engine::Node* name = hero().mHeadStuffNode && !hero().mHeadStuffNode->getChildren().empty()
                           ? hero().mHeadStuffNode.get()
                           : hero().mNameLabel.get();
  ASSERT_NE(name, nullptr) << "the hero's name";
  constexpr float kAcross = 90;  // from one side of the hero to the other
  constexpr int kSteps = 12;
  std::size_t met = 0;
  for (int step = 0; step <= kSteps; ++step) {
    const float aside = -kAcross + 2 * kAcross * static_cast<float>(step) / kSteps;
    chief->setPosition(hero().getPosition() + engine::Point(aside, -6));
    stage().step(2);
    SCOPED_TRACE(fmt::format("the Ogre Chief {} px aside", aside));
    // The pixels that the name paints with the Ogre Chief away, and those of them that it no longer paints with him
    // there and that show something else than the name: those that his figure hides. A letter's pixel over the white
    // spark of the hero's blow on the chief's head looks the same with the name or without it, and is not hidden.
    chief->setVisible(false);
    const engine::Image shownAlone = stage().screenshot();
    const std::vector<bool> alone = test::paintedBy(stage(), *name);
    chief->setVisible(true);
    const engine::Image shownWithHim = stage().screenshot();
    const std::vector<bool> withHim = test::paintedBy(stage(), *name);
    std::size_t painted = 0;
    std::size_t hidden = 0;
    for (std::size_t pixel = 0; pixel < alone.size(); ++pixel) {
      painted += alone[pixel] ? 1 : 0;
      const int x = static_cast<int>(pixel % static_cast<std::size_t>(shownAlone.width));
      const int row = static_cast<int>(pixel / static_cast<std::size_t>(shownAlone.width));
      const bool asAlone = shownWithHim.colorAt(x, row) == shownAlone.colorAt(x, row);
      hidden += alone[pixel] && !withHim[pixel] && !asAlone ? 1 : 0;
    }
    EXPECT_GT(painted, 100u) << "the hero's name shows";
    // A faint pixel at a letter's edge may blend into the figure beneath to the same colour.
    EXPECT_LE(hidden, painted / 100) << "pixels of the hero's name hidden by the Ogre Chief";
    met += chief->getFigureArea().intersects(name->getWorldBoundingBox()) ? 1 : 0;
    if (step == kSteps / 2)
      stage().savePng(fmt::format("copies/name-over-ogre-{}.png", static_cast<int>(GetParam().width)));
  }
  EXPECT_GT(met, 0u) << "the Ogre Chief's figure met the name";
}

INSTANTIATE_TEST_SUITE_P(Journey, NamesOverFoes, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The time that the server takes to answer reads in the game's own words, the government edition's first figure too.
TEST_F(Journey, CopyPingReadsInTheGamesWords) {
  enterWoods(*this, 1);
  const test::GovernmentEdition edition;
  events::publish(PingShown{12.5f});
  EXPECT_EQ(test::textAt(*FightingUI::current(), {2000}), "latency : 12.50");
  events::publish(PingShown{.milliseconds = 20, .refresh = true});
  EXPECT_EQ(test::textAt(*FightingUI::current(), {2000}), "ping : 20.00");
}

// The count-down before the fight holds every touch but one on Auto, which then fights from the first moment.
TEST_F(Journey, CopyAutoTappedDuringTheCountDownFightsAsTheFightStarts) {
  addCharacter({.level = 10});
  enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  const auto counting = [] { return FightingUI::current() && FightingUI::current()->getChildByTag(CNumShow::kTag); };
  waitUntil(counting, "the count-down");
  const engine::Node* button = FightingUI::current()->autoBattleButton();
  ASSERT_NE(button, nullptr) << "the copy offers auto battle at level 10";
  stage().tap(button->getWorldPosition());
  ASSERT_TRUE(counting()) << "the count still runs";
  EXPECT_TRUE(Game::getAutoBatIsOPen());
  EXPECT_TRUE(shows("Cancel")) << "the button says that auto battle is chosen";
  EXPECT_EQ(hero().getHitStatistics(), 0);

  // A tap elsewhere is still held: the stick does not move the hero while the count runs.
  const engine::Point before = hero().getPosition();
  stage().tap(FightingUI::current()->GetJoyStickPointer()->getWorldPosition());
  EXPECT_EQ(hero().getPosition(), before);

  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  waitUntil([] { return hero().getHitStatistics() >= 2; }, "the first hits by themselves", 60);
}

TEST_F(Journey, CopyButtonsCoolDownOnlyAfterACast) {
  enterWoods(*this, 1);
  SpecialSkill& bar = *SpecialSkill::current();
  const auto casts = [this] { return server().received<req_emit_skill>().size(); };
  ASSERT_TRUE(bar.getButtonSate(0)) << "the first skill is learned by itself";
  hero().setIsUnhurtState(true);

  // A skill without a row passes the button's own tests, and is then refused by the creature.
  const int skillId = bar.getCDBtton(0)->getSkillid();
  bar.getCDBtton(0)->setSkillid(1);
  press(stage(), engine::kKeyButton1);
  EXPECT_FALSE(bar.skillIsCoolding(0));

  bar.getCDBtton(0)->setSkillid(skillId);
  stage().tap(bar.getCDBtton(0)->getWorldPosition());
  stage().run(2);
  press(stage(), engine::kKeyButton1);
  stage().run(2.2f);
  EXPECT_EQ(casts(), 1);
  EXPECT_FALSE(bar.skillIsCoolding(0));

  hero().addAnger(hero().getMaxAnger() - 1);
  press(stage(), engine::kKeySpecial);
  hero().addAnger(1);
  stage().savePng("copies/buttons.png");
  press(stage(), engine::kKeySpecial);
  waitForAnswers();
  EXPECT_EQ(casts(), 2);
  EXPECT_EQ(hero().getCurAnger(), 0);
}

/// Into the woods on quest 102, whose story comes first and whose end the sample's anger lesson names.
const Newguidance& reachTheAngerLesson(Journey& journey) {
  journey.addCharacter({.level = 1}, [](practice::Character& character) {
    character.saved["quests"]["finished"].append(101);
    character.saved["quests"]["doing"]["102"].append(0);
  });
  journey.enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  journey.waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  journey.tapText("Enter");
  journey.waitForText("Keep your back to the trees. They come from every side.");
  {
    // Wrapped, the line ends on more than its last word.
    const auto* line =
        dynamic_cast<const engine::Label*>(test::findByTags(*uiMgr().find("BattleDialog"), {1100, 1102}));
    const std::vector<std::string> lines = line ? test::shownLinesOf(*line) : std::vector<std::string>{};
    EXPECT_GT(lines.size(), 1u) << "the line wraps, as in the sample";
    EXPECT_FALSE(!lines.empty() && lines.back().find(' ') == std::string::npos)
        << "a last line of one word: " << testing::PrintToString(lines);
  }
  while (uiMgr().isOpen("BattleDialog")) journey.tapHandler("onMenuItemDialogClicked");
  const Newguidance* lesson = NewguidanceCfg::getCfgByName("anger");
  if (!lesson) throw std::logic_error("the sample has no anger lesson");
  journey.waitForText(lesson->content);
  EXPECT_EQ(Game::getState(), GameState::Starting) << "the lesson stands in for the count-down";
  return *lesson;
}

class AngerLesson : public Journey, public testing::WithParamInterface<engine::Size> {};

// The lesson's bubble points at the anger button from beside it, so that the button it names shows whole while the
// bubble swings, and a tap on its middle casts.
TEST_P(AngerLesson, PointsAtTheAngerButtonAndStartsTheFight) {
  setWindowSize(GetParam());
  const Newguidance* lesson = &reachTheAngerLesson(*this);

  FightingUI* hud = FightingUI::current();
  ASSERT_NE(hud, nullptr) << "the tip leaves the battle HUD in place";
  EXPECT_EQ(hero().getCurAnger(), hero().getMaxAnger());
  auto* tip = test::findByType<ForceGuidanceTips>(*hud);
  ASSERT_NE(tip, nullptr);
  const engine::Rect button = hud->node(1400, 1402, 1403).getWorldBoundingBox();
  ASSERT_GT(button.size.width, 0);
  stage().step();
  stage().savePng(fmt::format("copies/anger-tutorial-{}.png", GetParam().width));
  // Nor does it lie on the stick's ring or the skill buttons beside it.
  const engine::Rect ring = hud->GetJoyStickPointer()->ring()->getWorldBoundingBox();
  std::vector<engine::Rect> skills;
  for (engine::Node* node : test::allNodes(*hud)) {
    if (dynamic_cast<CDButton*>(node) && test::isOnScreen(*node)) skills.push_back(test::picturesBox(*node));
  }
  constexpr int kOneSwing = 90;  // frames
  for (int frame = 0; frame < kOneSwing; ++frame) {
    const engine::Rect bubble = test::bubbleOf(*tip);
    ASSERT_GT(bubble.size.width, 0) << "a bubble at frame " << frame;
    const engine::Rect under = bubble.intersection(button);
    ASSERT_TRUE(under.size.width <= 1 || under.size.height <= 1)
        << "the bubble " << testing::PrintToString(bubble) << " covers the anger button "
        << testing::PrintToString(button) << " at frame " << frame;
    const engine::Point middle = ring.center();
    const engine::Point nearest(std::clamp(middle.x, bubble.minX(), bubble.maxX()),
                                std::clamp(middle.y, bubble.minY(), bubble.maxY()));
    ASSERT_GE(nearest.distanceTo(middle), ring.size.width / 2 - 1)
        << "the bubble " << testing::PrintToString(bubble) << " lies on the stick's ring at frame " << frame;
    for (const engine::Rect& skill : skills) {
      const engine::Rect onSkill = bubble.intersection(skill);
      ASSERT_TRUE(onSkill.size.width <= 1 || onSkill.size.height <= 1)
          << "the bubble " << testing::PrintToString(bubble) << " covers a skill button at frame " << frame;
    }
    stage().step();
  }
  test::expectTheStepsTextsFit(*tip, 1);

  // The exit door still shows under the lesson's shade: a tap on it says why it does not answer, and the lesson stays.
  tapHandler("onMenuItemGotoCityClicked");
  EXPECT_TRUE(shows(localText(71795)));
  EXPECT_FALSE(shows(localText(11716))) << "no question whether to leave";
  EXPECT_TRUE(shows(lesson->content));

  Game::mUsedTime = 0;
  test::tapWhatTheGuidanceNames(*this, *hud, "the anger button");
  EXPECT_GT(Game::mUsedTime, 0) << "the cast starts the copy's clock, as the count-down would";
  const int full = hero().getMaxAnger();
  EXPECT_THAT(server().received<req_add_anger>(),
              ElementsAre(Field(&req_add_anger::change, full), Field(&req_add_anger::change, -full)))
      << "filled for the tutorial, then spent";
  EXPECT_EQ(Game::getState(), GameState::Playing);
  EXPECT_FALSE(shows(lesson->content));
  EXPECT_EQ(hero().getCurAnger(), 0);
}

INSTANTIATE_TEST_SUITE_P(Journey, AngerLesson, testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The foe's panel reads the last foe struck. Once a foe falls and nobody strikes again, it goes within the time that
// a panel stays after a blow, while the other foes fight on; a blow at another foe shows that one instead.
TEST_P(AngerLesson, TargetPanelLeavesAFallenFoe) {
  setWindowSize(GetParam());
  enterWoods(*this, 2);
  FightingUI& hud = *FightingUI::current();
  const auto panelReads = [&hud]() -> std::string {
    const engine::Node& panel = hud.node(1200);
    return panel.isVisibleInTree() ? test::textAt(hud, {1200, 1202}) : std::string();
  };
  test::fightUntil(*this, [&] { return panelReads().starts_with("0/"); });
  // The hero stands and lets the others come at him.
  float fallenFor = 0;
  while (panelReads().starts_with("0/") && fallenFor < 8) {
    stage().run(0.1f);
    fallenFor += 0.1f;
  }
  stage().savePng(fmt::format("copies/target-after-a-fall-{}.png", GetParam().width));
  EXPECT_LE(fallenFor, 5.5f) << "the panel still reads " << panelReads();
}

TEST_F(Journey, CopyAngerTutorialAnswersTheAngerKey) {
  const Newguidance& lesson = reachTheAngerLesson(*this);
  press(stage(), engine::kKeySpecial);
  waitForAnswers();
  EXPECT_EQ(Game::getState(), GameState::Playing);
  EXPECT_FALSE(shows(lesson.content));
  EXPECT_EQ(hero().getCurAnger(), 0);
  EXPECT_THAT(server().received<req_add_anger>(), testing::SizeIs(2)) << "filled for the lesson, then spent";
}

TEST_F(Journey, CopyDefeatPanelAlsoTellsADuelWonAndWhoFelledTheHero) {
  enterWoods(*this, 1);
  showSynPvpResult(true);
  waitForText(localText(66174));
  EXPECT_FALSE(shows("You have fallen.")) << "a won duel hides the defeat text";
  EXPECT_THAT(test::visibleImages(scene()), testing::Contains("BattleAcounts_Win.png"));
  stage().savePng("copies/duel-won.png");
  uiMgr().closeScreen(uiMgr().find<BattleFaileUI>());

  showTreasureFightDeadDetailUI("Grimgar");
  waitForText("Grimgar");
  const engine::Node* opening = test::findByText(scene(), localText(66345));
  ASSERT_NE(opening, nullptr);
  const engine::Rect name = test::findByText(scene(), "Grimgar")->getWorldBoundingBox();
  const engine::Rect home = test::findByHandler(scene(), "onMenuItemGoCityClicked")->getWorldBoundingBox();
  EXPECT_GT(name.minY(), home.maxY()) << "the notice stands above the button";
  EXPECT_GT(name.minX(), opening->getWorldBoundingBox().maxX() - 1) << "on one line";
  EXPECT_FALSE(shows("You have fallen."));
  EXPECT_FALSE(shows("Levels, skills and equipment make you stronger."));
  stage().savePng("copies/treasure-fight-death.png");
}

TEST_F(Journey, CopyDefeatPanelShowsTheKillersNameAsText) {
  enterWoods(*this, 1);
  showTreasureFightDeadDetailUI("╟╬╡Grim╩╨╧0,255,0╟╬╡gar" + std::string(2000, 'x'));
  waitForText(localText(66345));
  std::string name;  // however the panel wraps it
  for (engine::Node* node : test::allNodes(*uiMgr().find<BattleFaileUI>())) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || label->getString().empty() || label->getString().find_first_not_of("Grimgax") != std::string::npos) {
      continue;
    }
    name += label->getString();
    EXPECT_EQ(label->getColor(), engine::Color(255, 127, 0)) << "in the killer's orange: " << label->getString();
  }
  EXPECT_EQ(name, "Grimgar" + std::string(25, 'x')) << "a name's 32 characters, without the marks";
}

TEST_F(Journey, CopyResultsAlwaysEndInALiveButton) {
  enterWoods(*this, 1);
  Game::setState(GameState::Won);
  obj_dungeawawrd first;
  first.gold = 10;
  first.awardText = "gold 5*1;item 101*1";
  obj_dungeawawrd last;
  last.firstNumber = 1205;
  last.gold = 20;
  last.awardText = "item 101*2;item 999999*1";
  allDungecopyWard(2, {first, last}, false);
  stage().run(3);
  stage().savePng("copies/dungeon-award.png");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"5", "35", "x3 "}));
  tapHandler("onMenuItemConfirmClicked");

  uiMgr()
      .show<TreasureBoxUI>([](TreasureBoxUI& boxes) {
        boxes.mChoiceSeconds = 2;
        boxes.mStaySeconds = 4;
      })
      ->setAward(2, 50);
  stage().savePng("copies/boxes.png");
  EXPECT_TRUE(uiMgr().find<TreasureBoxUI>()->node(1610).isVisible()) << "the countdown's ribbon";
  stage().run(3.1f);
  EXPECT_FALSE(uiMgr().find<TreasureBoxUI>()->node(1610).isVisible()) << "no empty ribbon once the choice is over";
  stage().run(1.1f);
  EXPECT_THAT(server().received<req_treasurebox>(), ElementsAre(Field(&req_treasurebox::mode, 1)));

  hero().setStar(0);
  hero().setPassTime(-3);
  obj_copyaward award;
  award.cardId = 1;
  award.gold = -7;
  award.awardText = "item 101*1;item 102*1;item 103*1;item 104*1;item 105*1";
  showFlopcardAward(kWoods, award);
  takeTheAwardHome(*this);
}

// Handing in Thornbriar Gate starts the trials' lesson, which leads to the elite copies: their chooser points at its
// first copy, whose popup leads the hero in, with no sweep to take instead, and the lesson is over.
TEST_F(Journey, CopyGuidanceLeadsANewcomerIntoTheFirstEliteCopy) {
  addCharacter({.level = 6}, [](practice::Character& character) {
    for (int quest = 101; quest <= 109; ++quest) character.saved["quests"]["finished"].append(quest);
    character.saved["quests"]["doing"]["110"].append(1);
  });
  enterTown();
  test::handIn(*this, {"[Main] Thornbriar Gate (Complete)", "It was nothing."});
  ASSERT_TRUE(NewGuildMgr::mCurrent->mTrialCopyGuide);
  test::followTips(*this, {"The trials are open: try one!", "Elite copies", "Tap to go in.", localText(68235)},
                   "copies/elite-guidance");
  if (HasFatalFailure()) return;

  auto* chooser = uiMgr().find<LevelChooseDialog>();
  ASSERT_NE(chooser, nullptr);
  waitForText(localText(68239));
  EXPECT_FALSE(NewGuildMgr::mCurrent->mTrialCopyGuide) << "the last step of the lesson is up";
  EXPECT_FALSE(chooser->menuItem(1700, 1750, 1710, 1711).isEnabled()) << "the guided go in";
  stage().savePng("copies/elite-popup.png");
  test::tapWhatTheGuidanceNames(*this, scene(), "the way in");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the elite fight");
  std::vector<int> copies;
  SceneCfg::findSceneForType(SceneType::EliteCopy, copies);
  ASSERT_FALSE(copies.empty());
  EXPECT_THAT(server().received<req_enter_elitecopy>(), ElementsAre(Field(&req_enter_elitecopy::sceneId, copies[0])));
}

// A copy's popup cuts through the cells beside it: the chooser is shaded behind it, so that the cut words read as
// what lies behind, and it is bright again once the popup is closed.
TEST_F(Journey, CopyPopupShadesTheChooserBehindIt) {
  addCharacter({.level = 10});
  enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  auto* name = dynamic_cast<engine::Label*>(test::findByText(*uiMgr().find<LevelChooseDialog>(), "Whispering Woods"));
  ASSERT_NE(name, nullptr);
  const std::optional<engine::Rect> ink = test::inkInWindow(*name);
  ASSERT_TRUE(ink);
  // The part of the name left of the popup, which is 560 wide in the middle of the window.
  const float popupLeft = screenCenter().x - 280;
  ASSERT_LT(ink->minX() + 20, popupLeft);
  const auto brightness = [&] {
    const engine::Image picture = stage().screenshot();
    int sum = 0;
    for (float x = ink->minX(); x < std::min(ink->maxX(), popupLeft - 4); x += 1) {
      for (float y = ink->minY(); y < ink->maxY(); y += 1) {
        const engine::Color colour = test::colorAt(picture, {x, y});
        sum += colour.r + colour.g + colour.b;
      }
    }
    return sum;
  };
  const int open = brightness();
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  ASSERT_TRUE(shows("Enter"));
  EXPECT_LT(brightness(), open * 2 / 3) << "the name beside the popup is shaded";
  stage().savePng("copies/popup-shade.png");
  tapHandler("onMenuItemDialogCloseClicked");
  EXPECT_EQ(brightness(), open) << "the chooser is bright again";
}

// The elite copy's victory counts in its own row the gems that the run dropped, which the bag then holds.
TEST_F(Journey, CopyEliteVictoryCountsTheGemsItDropped) {
  constexpr int kHollow = 504001;
  constexpr int kFlawlessRuby = 2002;  // a gem among the copy's drops
  addCharacter({.level = 12});
  enterTown();
  const int rubies = hero().mBackBag->GetItemNum(kFlawlessRuby);
  // The trials' pet centre, first on its tab, leads to the elite copies.
  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  stage().step(2);
  press(*this, "onMenuItemPetActClicked");
  stage().step(2);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the elite copies");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kHollow);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the elite fight");
  ASSERT_EQ(Game::mMainRole->getSceneID(), kHollow);
  test::fightUntil(*this, [] { return uiMgr().isOpen("BattleSuccessUI"); });
  const auto* screen = uiMgr().find<BattleSuccessUI>();
  ASSERT_NE(screen, nullptr);
  waitUntil([&] { return screen->menuItem(1300, 1305, 1306).isEnabled(); }, "the end of the count-up");
  const int found = hero().mBackBag->GetItemNum(kFlawlessRuby) - rubies;
  EXPECT_GE(found, 1);
  EXPECT_EQ(screen->label(1300, 1220, 1225).getString(), "Gems");
  EXPECT_EQ(screen->label(1300, 1220, 1226).getString(), std::to_string(found));
  test::takeTheAwardHome(*this, "copies/elite-victory.png");

  // The run counts on the daily schedule's card of the elite copies.
  press(*this, "onMenuItemDailyScheduleClicked");
  waitUntil([] { return uiMgr().isOpen("DailyScheduleUI"); }, "the daily schedule");
  waitForAnswers();
  EXPECT_THAT(texts(), Contains("1/2")) << "the elite copies' card";
}

TEST_F(Journey, CopyEntriesAreBoughtWithinTheVipLimitAtTheTablesCosts) {
  addCharacter({.level = 10});
  enterTown();
  hero().setVipLvl(3);  // five purchases a day
  hero().setEliteBuyTimes(2);
  std::vector<int> copies;
  LevelChooseDialog& chooser = openEliteChooser(copies);

  tapHandler("onMenuItemBuyNUmClicked");
  for (int tap = 0; tap < 4; ++tap) tapHandler("onMenuItemRightClicked");
  stage().savePng("copies/purchase.png");
  // Purchases 2, 3 and 4 of the day; the table's last cost stands for those beyond its list.
  EXPECT_EQ(chooser.label(1800, 1801).getString(), "x3") << "no more than the three left";
  EXPECT_EQ(chooser.label(1800, 1802).getString(), "120");
  EXPECT_TRUE(shows(localText(66086)));
  const engine::Rect cost = chooser.node(1800, 1802).getWorldBoundingBox();
  EXPECT_GE(chooser.node(1800, 1803).getWorldBoundingBox().minX(), cost.maxX() + 15) << "the diamond follows the cost";
  for (int tap = 0; tap < 4; ++tap) tapHandler("onMenuItemLeftClicked");
  EXPECT_EQ(chooser.label(1800, 1801).getString(), "x1");
  tapHandler("onMenuItemRightClicked");
  tapText("Buy");
  waitForAnswers();
  EXPECT_THAT(server().received<req_buy_elitetimes>(), ElementsAre(Field(&req_buy_elitetimes::count, 2)));
  EXPECT_FALSE(shows(localText(66086))) << "the panel is put away";

  hero().setEliteBuyTimes(5);
  tapHandler("onMenuItemBuyNUmClicked");
  EXPECT_TRUE(shows(localText(12153)));
  EXPECT_FALSE(shows(localText(66086)));
}

// What the server says of a purchase of elite runs: the runs, today's purchases and their price, or why not.
TEST_F(Journey, CopyEliteRunsBoughtAreTheServersAndSaySo) {
  addCharacter({.level = 10}, [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  enterTown();
  const int runs = hero().getEliteTimes();
  const int rmb = hero().getRmb();
  std::vector<int> copies;
  LevelChooseDialog& chooser = openEliteChooser(copies);

  tapHandler("onMenuItemBuyNUmClicked");
  tapText("Buy");
  waitForAnswers();
  EXPECT_EQ(hero().getEliteBuyTimes(), 1) << "the one purchase that VIP 1 allows";
  EXPECT_EQ(hero().getEliteTimes(), runs + 1);
  EXPECT_LT(hero().getRmb(), rmb);
  EXPECT_THAT(texts(), Contains(testing::StartsWith(localText(40810)))) << "the price, as the server asked it";
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(practice::todaysCount(session.character().saved["elitePurchases"], "bought"), 1);
  });

  // A second is beyond VIP 1: the server says so, and nothing changes.
  hero().setEliteBuyTimes(0);  // as if the client had lost count
  tapHandler("onMenuItemBuyNUmClicked");
  tapText("Buy");
  waitForAnswers();
  EXPECT_TRUE(shows(localText(40806)));
  EXPECT_EQ(hero().getEliteTimes(), runs + 1);
  uiMgr().closeScreen(&chooser);

  // The pet trials' entries follow the same VIP level: VIP 1 buys one.
  showLevelChooseDialog(SceneType::PetEliteCopy);
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the pet trials' chooser");
  tapHandler("onMenuItemBuyNUmClicked");
  tapText("Buy");
  waitForAnswers();
  EXPECT_EQ(hero().getPetEliteBuyTimes(), 1);
}

TEST_F(Journey, CopyIsLeftInMidFight) {
  enterWoods(*this, 1);
  fightUntil(*this, [] { return hero().getHitStatistics() >= 1; });
  tapHandler("onMenuItemGotoCityClicked");
  tapText(localText(10002));
  waitForTown();
  stage().run(3);
  EXPECT_THAT(server().received<req_finishcopy>(), outcomes(1));
  EXPECT_EQ(FightingUI::current(), nullptr);
}

}  // namespace

// Pressed against the right end of the first area, the hero stays whole in the window.
TEST_F(Journey, CopyKeepsTheHeroWholeInTheWindowAtTheEndsOfItsAreas) {
  constexpr float kHalfBody = 40;
  enterWoods(*this, 20);  // with all four skills
  // At the bottom of the band, level with the skill buttons in the window's corner.
  stage().keyDown(engine::kKeyDown);
  stage().run(1);
  stage().keyUp(engine::kKeyDown);
  stage().keyDown(engine::kKeyRight);
  const engine::Rect area = Game::mMapLayer->getCurArea();
  waitUntil([&] { return hero().getPositionX() >= area.maxX() - 2; }, "the hero at the area's end", 30);
  stage().run(2);  // the view glides after it
  stage().keyUp(engine::kKeyRight);
  const float middle = hero().convertToWorld({}).x;
  EXPECT_LE(middle + kHalfBody, engine::winSize().width);
  stage().savePng("copies/area-end.png");
  // Nor does it stand under the fight's buttons.
  const engine::Point feet = hero().convertToWorld({});
  const engine::Rect body(feet.x - kHalfBody, feet.y, 2 * kHalfBody, hero().getBoundingBox().size.height);
  for (engine::Node* node : test::allNodes(*FightingUI::current())) {
    // The attack button has no size of its own; its picture has.
    const bool button = dynamic_cast<CDButton*>(node) || dynamic_cast<AttackButton*>(node->getParent());
    if (button && test::isOnScreen(*node)) {
      EXPECT_FALSE(node->getWorldBoundingBox().intersects(body)) << "the hero under a button at " << middle;
    }
  }
}

class OgreHollowOnAuto : public Journey, public testing::WithParamInterface<int> {};

// A new hero of each job, at the level that the second copy opens, wins it on auto battle from his whole health: the
// chief's blows and his club take much of it, but more than a third is left, and the card's force is no more than
// his.
TEST_P(OgreHollowOnAuto, IsWonByANewHeroOfItsLevel) {
  addCharacter({.templateId = GetParam(), .level = 2},
               [](practice::Character& hero) { hero.saved["lastCopy"] = kWoods; });
  enterTown();
  hero().walkTo({1832, 215}, 0, "run");
  waitForText("Ogre Hollow");
  int force = 0;
  server().withSession([&force](practice::Session& session) { force = practice::battleForceOf(session.character()); });
  EXPECT_GE(force, SceneCfg::getCfg(kHollow)->fightPoint) << "the card's force";
  tapHandler("onGoLevelItemTouchUpInsideClicked", kHollow);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
  tapHandler("onMenuIteMoutboarmotorClicked");
  waitUntil([] { return hasWon() || Game::getState() == GameState::Lost; }, "the fight's end", 240);
  EXPECT_TRUE(hasWon());
  EXPECT_GT(hero().getHp(), hero().getMaxHp() / 3);
}

INSTANTIATE_TEST_SUITE_P(Journey, OgreHollowOnAuto, testing::Values(1, 2, 3, 7));  // a hero of each job
