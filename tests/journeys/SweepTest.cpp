// Sweeping a passed copy from its chooser: the runs, their awards, and what a refusal leaves.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "common/Utils.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/SceneCfg.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/sweep/SweepUI.h"
#include "practice_server/Session.h"
#include "practice_server/Store.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/ShownLines.h"
#include "support/game/TextFit.h"
#include "support/game/TipRoom.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/NewConfirmDialog.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWoods = 503001;
constexpr int kEnergy = 40;
constexpr int kWoodsEnergy = 5;
constexpr int kRoadClear = 104;    ///< a quest of a win in the woods, fought
constexpr int kSweepQuest = 3512;  ///< the Elder's, of a run of the woods, swept or fought

SweepUI* sweepDialog() { return uiMgr().find<SweepUI>(); }

/// The lines that the runs wrote under the results label, as read.
std::vector<std::string> runLines() {
  std::vector<std::string> lines;
  for (engine::Node* line : test::findByTags(*sweepDialog(), {11, 117})->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(line)) lines.push_back(test::asRead(label->getString()));
  }
  return lines;
}

int energyOnServer(Journey& journey) {
  int energy = 0;
  journey.server().withSession([&](practice::Session& session) { energy = session.character().energy; });
  return energy;
}

/// A hero of level 5 with energy, whose quest asks for three runs of the woods, two of them done.
void addAHeroWithTwoOfThreeRunsOfTheWoods(Journey& journey) {
  journey.overrideValue("quests.ini", "102", "conditions", "finishcopy 503001*3");
  journey.addCharacter({.level = 5}, [](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.energy = kEnergy;
    character.saved["quests"]["finished"].append(101);
    character.saved["quests"]["doing"]["102"].append(2);
  });
}

/// From the town, through the copies behind the gate, to the sweep dialog of the woods, which the hero has passed.
void walkToTheWoodsSweep(Journey& journey) {
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  journey.waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  journey.tapHandler("onMenuItemWipeoutClicked");
  journey.waitUntil([] { return sweepDialog() != nullptr; }, "the sweep dialog");
}

/// A hero of level 19, the woods passed, takes the Elder's sweep quest on and follows its path to the copies behind the
/// gate, whose woods' card he sweeps: the sweep dialog opens with its guide on the Sweep button.
void takeTheSweepQuestToTheWoodsSweep(Journey& journey) {
  journey.addCharacter({.level = 19}, [](practice::Character& character) {
    test::pastTheQuestsBefore(character, 19, kSweepQuest);
    character.saved["lastCopy"] = kWoods;
    character.energy = kEnergy;
  });
  journey.enterTown();
  test::takeTheQuest(journey, {"[Side] Swift Work (New)", "How?", "I will."});
  journey.tapHandler("onMenuItemPathFindingClicked");
  journey.waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate", 30);
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  journey.tapHandler("onMenuItemWipeoutClicked");
  journey.waitUntil([] { return sweepDialog() != nullptr; }, "the sweep dialog");
}

/// From the login to the sweep dialog of the woods, which the hero has passed.
void openWoodsSweep(Journey& journey, int energy = kEnergy, const std::function<void()>& inTown = {}) {
  journey.addCharacter({.level = 5}, [energy](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.energy = energy;
  });
  journey.enterTown();
  if (inTown) inTown();
  walkToTheWoodsSweep(journey);
}

void answerSweepsWith(Journey& journey, int errorCode, int sceneId, int count, int records) {
  journey.server().intercept<req_hang_up>([=](practice::Session& session, const req_hang_up&) {
    ack_hang_up answer;
    answer.errorCode = errorCode;
    answer.sceneId = sceneId;
    answer.count = count;
    for (int run = 0; run < records; ++run) {
      obj_copyaward award;
      award.gold = 100 + run;
      award.exp = 30;
      award.battlePoint = 2;
      answer.awards.push_back(award);
    }
    session.send(answer);
  });
}

/// How many of the figures that a level raised float over the window.
int risingFigures(engine::Node& scene) {
  int count = 0;
  for (engine::Node* node : test::allNodes(scene)) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (label && label->getString().find('+') != std::string::npos && test::isOnScreen(*label) &&
        dynamic_cast<WritingTips*>(label->getParent())) {
      ++count;
    }
  }
  return count;
}

constexpr const char* kMailNotice = "Your bag is full. The award was sent by mail.";

/// A hero of level 5 with energy, the woods passed, comes into town with every grid of his bag taken.
void enterTownWithAFullBag(Journey& journey) {
  constexpr int kFiller = 1021;  // a piece of equipment, a grid each
  journey.addCharacter({.level = 5}, [](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.energy = kEnergy;
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
  });
  journey.enterTown();
}

/// Each run's last line ends a gap above the next run's first.
void expectRunsApart(SweepUI& dialog) {
  struct Lines {
    float top;
    float bottom;
  };
  std::vector<Lines> runs;
  for (engine::Node* line : test::findByTags(dialog, {11, 117})->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(line);
    if (!label) continue;
    EXPECT_FALSE(label->isCut()) << test::asRead(label->getString());
    // The lines stand at the top of the label's area, which may be taller than they need.
    engine::Label letters(label->getString(), label->getFontName(), label->getFontSize(),
                          {label->getDimensions().width, 0});
    const float top = label->getWorldBoundingBox().maxY();
    runs.push_back({top, top - letters.getContentSize().height});
  }
  for (size_t next = 1; next < runs.size(); ++next) {
    EXPECT_GE(runs[next - 1].bottom - runs[next].top, 6) << "run " << next << "'s lines touch the next run's";
  }
}

/// Chooses how many runs, and presses Sweep, a while after any earlier press: as a player who means another sweep,
/// not the second tap of a double tap.
void sweep(Journey& journey, const std::string& option) {
  journey.stage().run(SweepUI::kSweepHeldSeconds);
  press(journey, option);
  press(journey, "onSweepClicked");
}

}  // namespace

TEST_F(Journey, SweepWithoutEnoughEnergyOffersToBuySome) {
  openWoodsSweep(*this, kWoodsEnergy);  // enough for one run
  sweep(*this, "onSweep1Clicked");
  waitForText("Sweep complete.");
  sweep(*this, "onSweep1Clicked");
  waitForText("Buy Energy");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(1));
  // What is bought shows at once, on the dialog itself, and the next press sweeps.
  tapText("OK");
  waitForAnswers();
  EXPECT_EQ(energyOnServer(*this), 50);
  EXPECT_EQ(test::findByTags<engine::Label>(*sweepDialog(), {11, 116})->getString(),
            Utils::makeStr("50/%d", Game::mMainRole->getMaxFat()));
  sweep(*this, "onSweep1Clicked");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(2));
}

// An option only chooses; the Sweep button sweeps, once, and only what the energy pays for.
TEST_F(Journey, SweepSpendsTheEnergyOnceAndSaysWhyItCannotSweep) {
  openWoodsSweep(*this, 2 * kWoodsEnergy + 2);
  press(*this, "onSweep3Clicked");
  EXPECT_THAT(server().received<req_hang_up>(), IsEmpty()) << "choosing sweeps nothing";
  press(*this, "onSweepClicked");
  waitForText("Buy Energy");
  EXPECT_FALSE(shows("Sweeping")) << "three runs cost more than the hero has";
  EXPECT_THAT(server().received<req_hang_up>(), IsEmpty());

  tapText("OK");
  waitForAnswers();
  sweep(*this, "onSweep2Clicked");
  waitForText("Sweep complete.");
  EXPECT_THAT(server().received<req_hang_up>(), ElementsAre(Field(&req_hang_up::times, 2)));
  EXPECT_EQ(energyOnServer(*this), 2 * kWoodsEnergy + 2 + 50 - 2 * kWoodsEnergy);
}

TEST_F(Journey, SweepOfACopyNeverWonSaysWhyAndKeepsTheCopyOpen) {
  addCharacter({.level = 5}, [](practice::Character& character) { character.saved["lastCopy"] = kWoods; });
  enterTown();
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  tapHandler("onGoLevelItemTouchUpInsideClicked", 503002);
  press(*this, "onMenuItemWipeoutClicked");
  EXPECT_TRUE(shows("Pass the copy before you sweep it."));
  EXPECT_TRUE(test::findByTags(*uiMgr().find<LevelChooseDialog>(), {1700})->isVisible()) << "the copy's window stays";
  EXPECT_EQ(sweepDialog(), nullptr);
  EXPECT_THAT(server().received<req_hang_up>(), IsEmpty());
}

// A hero made at level 15 stands where one who played there stands: the copies below his level are won and may be
// swept, and Molten Forge, of his level, which his main quest sends him to win, is open and not won. Its Sweep says
// why, and nothing counts for the quest.
TEST_F(Journey, SweepOfTheCopyOfAMadeHerosOwnLevelWaitsForItsWin) {
  constexpr int kMoltenForge = 503021;
  constexpr int kForgeQuest = 124;
  test::playIntoTownAHeroMadeAt(*this, 15);
  test::putAwayAnnouncements(*this);
  test::takeTheQuest(*this, "Molten Forge", {"[Main] Molten Forge (New)", "I will go."});
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate", 60);
  tapHandler("onGoLevelItemTouchUpInsideClicked", kMoltenForge);
  EXPECT_TRUE(shows("Enter"));
  press(*this, "onMenuItemWipeoutClicked");
  EXPECT_TRUE(shows("Pass the copy before you sweep it."));
  EXPECT_EQ(sweepDialog(), nullptr);
  EXPECT_THAT(server().received<req_hang_up>(), IsEmpty());
  EXPECT_FALSE(Game::mMainRole->mRoleQuestMgr->isCanSubmit(kForgeQuest)) << "the quest waits for a win";
}

// Three runs on a full bag send their drops in three letters, and the player reads that once: the notice stands in one
// place while the letters come, and none of it waits to be shown again after it goes.
TEST_F(Journey, SweepOfThreeRunsOnAFullBagTellsOfTheMailOnce) {
  enterTownWithAFullBag(*this);
  const auto letters = [this] {
    Json::ArrayIndex count = 0;
    server().withSession(
        [&](practice::Session& session) { count = session.character().saved["mail"]["inbox"].size(); });
    return count;
  };
  const Json::ArrayIndex before = letters();
  walkToTheWoodsSweep(*this);
  sweep(*this, "onSweep3Clicked");
  waitUntil([] { return runLines().size() == 3; }, "the three runs' lines");
  waitForAnswers();
  const auto shown = [&] {
    return std::ranges::count_if(texts(), [&](const std::string& text) { return text == kMailNotice; });
  };
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(letters(), before + 3);
  // The list says where the items went, and each run's lines stand apart from the next run's.
  const std::vector<std::string> lines = runLines();
  for (const std::string& line : lines) EXPECT_THAT(line, HasSubstr("Items sent by mail:"));
  expectRunsApart(*sweepDialog());
  bool again = false;
  for (int frame = 0; frame < 300; ++frame) {  // five seconds, past the notice's own two
    stage().step(1);
    if (frame > 180) again = again || shown() > 0;
  }
  EXPECT_FALSE(again) << "a notice waited its turn";
  // Once the bag has room, the next sweep's items come into it, and its list says so: the mail is this sweep's alone.
  server().withSession([](practice::Session& session) { session.character().saved["bag"] = Json::arrayValue; });
  sweep(*this, "onSweep1Clicked");
  waitUntil([] { return runLines().size() == 1; }, "the next sweep's one run");
  waitForAnswers();
  EXPECT_THAT(runLines(), ElementsAre(AllOf(HasSubstr("Items:"), Not(HasSubstr("by mail")))));
  EXPECT_EQ(letters(), before + 3);
}

// At the narrow window, the mail notice of a run on a full bag stands off the run's line that the answer lists under
// it, as off the dialog's other words and buttons.
TEST_F(Journey, SweepOnAFullBagTellsOfTheMailOffTheRunsLine) {
  setWindowSize({960, 640});
  enterTownWithAFullBag(*this);
  walkToTheWoodsSweep(*this);
  sweep(*this, "onSweep1Clicked");
  waitUntil([] { return runLines().size() == 1; }, "the run's line");
  waitForText(kMailNotice);
  stage().run(0.2f);
  stage().savePng("sweep/full-bag-960.png");
  test::expectTheStandingTipLeavesTheScreen(*sweepDialog(), kMailNotice, test::Kept::WordsAndButtons);
}

// A sweep on a full bag that raises the level: the cards of what the level opens come up over the middle of the window,
// where the mail notice stands, so the notice waits behind them and reads whole, for its own seconds, once they go.
TEST_F(Journey, SweepThatRaisesALevelOnAFullBagShowsTheMailNoticeAfterTheCards) {
  enterTownWithAFullBag(*this);
  server().withSession([](practice::Session& session) {
    practice::Character& hero = session.character();
    hero.exp = RoleCfg::getCfg(RoleType2Job(hero.roleType), hero.level)->getExp() - 1;
  });
  walkToTheWoodsSweep(*this);
  sweep(*this, "onSweep1Clicked");
  waitUntil([] { return uiMgr().find<NewConfirmDialog>() != nullptr; }, "the cards of level 6");
  waitForAnswers();
  int framesUnderACard = 0;
  for (int frame = 0; frame < 180 && uiMgr().find<NewConfirmDialog>(); ++frame) {
    stage().step(1);
    if (uiMgr().find<NewConfirmDialog>() && shows(kMailNotice)) ++framesUnderACard;
  }
  EXPECT_EQ(framesUnderACard, 0) << "the notice stood under a card";
  test::putAwayAnnouncements(*this);
  ASSERT_EQ(uiMgr().find<NewConfirmDialog>(), nullptr);
  EXPECT_TRUE(shows(kMailNotice)) << "the notice shows as the cards go";
  stage().run(1.5f);
  EXPECT_TRUE(shows(kMailNotice)) << "for its own seconds";
  stage().run(1);
  EXPECT_FALSE(shows(kMailNotice));
}

// The bag took the first run's items and had no room for the other two's: the list says how many went by mail.
TEST_F(Journey, SweepListTellsHowManyRunsItemsWentByMailWhereTheBagFilledUp) {
  openWoodsSweep(*this);
  server().intercept<req_hang_up>([](practice::Session& session, const req_hang_up& request) {
    ack_hang_up answer;
    answer.sceneId = request.sceneId;
    answer.count = 3;
    for (int run = 0; run < 3; ++run) {
      if (run > 0) session.send(notify_bagfull_and_send_mail{});
      obj_copyaward award;
      award.gold = 100;
      award.exp = 30;
      award.awardText = "item 1021*1";
      answer.awards.push_back(award);
    }
    session.send(answer);
  });
  sweep(*this, "onSweep3Clicked");
  waitUntil([] { return runLines().size() == 4; }, "the three runs' lines and the mail's");
  const std::vector<std::string> lines = runLines();
  for (int run = 0; run < 3; ++run) EXPECT_THAT(lines[run], Not(HasSubstr("by mail"))) << "no run is known as mailed";
  EXPECT_EQ(lines[3], "The bag was full: the items of 2 of these runs were sent by mail.");
  expectRunsApart(*sweepDialog());
}

TEST_F(Journey, SweepRunsAPassedCopyThreeTimes) {
  openWoodsSweep(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Whispering Woods", "5 energy", "10 energy", "15 energy"}));
  EXPECT_TRUE(shows(Utils::makeStr("%d/%d", kEnergy, Game::mMainRole->getMaxFat())));
  stage().savePng("sweep-open.png");

  sweep(*this, "onSweep3Clicked");
  ASSERT_THAT(server().received<req_hang_up>(),
              ElementsAre(AllOf(Field(&req_hang_up::sceneId, kWoods), Field(&req_hang_up::times, 3),
                                Field(&req_hang_up::friendId, 0))));
  waitForText("Sweep complete.");
  const std::vector<std::string> lines = runLines();
  ASSERT_THAT(lines, SizeIs(3));
  EXPECT_THAT(lines[0], StartsWith("Run 1:"));
  EXPECT_THAT(lines[2], StartsWith("Run 3:"));
  EXPECT_THAT(lines[0], Not(HasSubstr("pet experience"))) << "no pet fights beside the hero";
  EXPECT_EQ(energyOnServer(*this), kEnergy - 3 * kWoodsEnergy);
  stage().savePng("sweep-three-runs.png");

  // Another sweep clears the earlier lines first.
  sweep(*this, "onSweep1Clicked");
  waitUntil([] { return runLines().size() == 1; }, "one run's line");

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(sweepDialog(), nullptr);
  EXPECT_EQ(uiMgr().find<LevelChooseDialog>(), nullptr);
}

// A sweep finishes a copy but wins no fight in it: a quest that asks for a win in the woods stays as it was, and its
// goal in the quest log tells the player so.
TEST_F(Journey, SweepLeavesAQuestOfAFightAsItWasAndItsGoalSaysSo) {
  addCharacter({.level = 5}, [](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.energy = kEnergy;
    for (const int done : {101, 102, 103}) character.saved["quests"]["finished"].append(done);
    character.saved["quests"]["doing"][std::to_string(kRoadClear)].append(0);
  });
  enterTown();
  walkToTheWoodsSweep(*this);
  sweep(*this, "onSweep1Clicked");
  waitForText("Sweep complete.");
  waitForAnswers();
  int done = -1;
  int needed = -1;
  ASSERT_TRUE(Game::mMainRole->mRoleQuestMgr->getDoingQuestProgress(kRoadClear, done, needed));
  EXPECT_EQ(done, 0) << "the sweep counted as a win";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() == nullptr; }, "the town");
  tapHandler("onMenuItemTaskClicked");
  EXPECT_TRUE(shows("a sweep does not count")) << "the goal keeps the player from sweeping for it";
}

// The two taps of a double tap on Sweep sweep once: the runs are paid for once and their lines stay.
TEST_F(Journey, SweepTakesADoubleTapAsOneSweep) {
  openWoodsSweep(*this);
  press(*this, "onSweep3Clicked");
  tapHandler("onSweepClicked");
  stage().run(0.1f);  // the first answer is in by now
  tapHandler("onSweepClicked");
  waitForAnswers();
  waitForText("Sweep complete.");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(1));
  EXPECT_EQ(energyOnServer(*this), kEnergy - 3 * kWoodsEnergy);
  EXPECT_THAT(runLines(), SizeIs(3));

  // A later tap sweeps again.
  stage().run(SweepUI::kSweepHeldSeconds);
  press(*this, "onSweepClicked");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(2));
}

// The pet at the hero's side learns from each run, as much as the copy's table says.
TEST_F(Journey, SweepGivesThePetAtTheHerosSideItsExperience) {
  addCharacter({.level = 5}, [](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.energy = kEnergy;
    character.saved["pets"]["list"][0]["battle"] = true;
  });
  enterTown();
  const PetMonster* pet = Game::mMainRole->getActivedPet();
  ASSERT_NE(pet, nullptr);
  const int level = pet->getLvl();
  const int exp = pet->getExp();
  walkToTheWoodsSweep(*this);

  sweep(*this, "onSweep1Clicked");
  waitForText("Sweep complete.");
  ASSERT_THAT(runLines(), SizeIs(1));
  EXPECT_THAT(runLines()[0], HasSubstr(" 20 pet experience"));
  waitUntil([&] { return pet->getLvl() > level || pet->getExp() == exp + 20; }, "the pet's experience");
}

TEST_F(Journey, SweepRefusedLosesNothing) {
  openWoodsSweep(*this);
  answerSweepsWith(*this, 16, kWoods, 3, 3);
  sweep(*this, "onSweep3Clicked");
  EXPECT_TRUE(shows("Not enough energy for this sweep (×3)."));
  EXPECT_FALSE(shows("Sweep complete."));
  EXPECT_THAT(runLines(), IsEmpty());
  // The lock was let go: the next press asks again.
  answerSweepsWith(*this, 0, kWoods, 2, 2);
  sweep(*this, "onSweep2Clicked");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(2));
  waitUntil([] { return runLines().size() == 2; }, "two runs' lines");
}

// A run's items that go on over the line's end break between two items, never inside a name: a player reads "Wolf" at
// one line's end and "Pelt" at the next one's start as two things.
TEST_F(Journey, SweepBreaksARunsItemsBetweenItems) {
  openWoodsSweep(*this);
  server().intercept<req_hang_up>([](practice::Session& session, const req_hang_up& request) {
    ack_hang_up answer;
    answer.sceneId = request.sceneId;
    answer.count = 1;
    obj_copyaward award;
    award.gold = 150;
    award.awardText = "item 101*1;item 102*1;item 103*2;item 104*1";
    answer.awards = {award};
    session.send(answer);
  });
  sweep(*this, "onSweep1Clicked");
  waitUntil([] { return runLines().size() == 1; }, "the run's line");
  const auto& label = dynamic_cast<engine::Label&>(*test::findByTags(*sweepDialog(), {11, 117})->getChildren().at(0));
  const std::vector<std::string> lines = test::shownLinesOf(label);
  stage().savePng("sweep-items-on-lines.png");
  ASSERT_GT(lines.size(), 2U) << "the items go on over a line's end";
  for (const char* item : {"Iron Ore x1", "Wolf Pelt x1", "Ember Shard x2", "Moon Dust x1"}) {
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(item) != std::string::npos; }))
        << item << " is broken over a line's end in " << testing::PrintToString(lines);
  }
  EXPECT_FALSE(label.isCut()) << "every line inside the run's box";
}

TEST_F(Journey, SweepTakesOddAnswers) {
  openWoodsSweep(*this);
  // Before any option is pressed, the sweep button sweeps the marked one: once.
  press(*this, "onSweepClicked");
  EXPECT_THAT(server().received<req_hang_up>(), ElementsAre(Field(&req_hang_up::times, 1)));
  waitUntil([] { return runLines().size() == 1; }, "the one run's line");
  // More runs told than award records sent: only the records are listed.
  answerSweepsWith(*this, 0, kWoods, 3, 1);
  sweep(*this, "onSweep3Clicked");
  waitUntil([] { return runLines().size() == 1; }, "the one record's line");
  // A run with an extra figure takes a taller line; the award's commands add their gold and list their items.
  server().intercept<req_hang_up>([](practice::Session& session, const req_hang_up& request) {
    ack_hang_up answer;
    answer.sceneId = request.sceneId;
    answer.count = 2;
    obj_copyaward first;
    first.gold = 100;
    first.copyFigure = 7;
    first.awardText = "gold 50*1;item 101*2;item 102*1";
    answer.awards = {first, obj_copyaward{}};
    session.send(answer);
  });
  sweep(*this, "onSweep2Clicked");
  waitUntil([] { return runLines().size() == 2; }, "the two runs' lines");
  EXPECT_EQ(runLines()[0], "Run 1: 150 gold, 0 battle points, 0 experience, 7 extra. Items: Iron Ore x2, Wolf Pelt x1");
  EXPECT_EQ(runLines()[1], "Run 2: 0 gold, 0 battle points, 0 experience");
  const std::vector<engine::Node*> lines = test::findByTags(*sweepDialog(), {11, 117})->getChildren();
  EXPECT_EQ(dynamic_cast<engine::Label&>(*lines[0]).getDimensions(), engine::Size(400, 200));
  EXPECT_EQ(dynamic_cast<engine::Label&>(*lines[1]).getDimensions(), engine::Size(400, 100));
  EXPECT_FLOAT_EQ(lines[0]->getPositionY() - lines[1]->getPositionY(), 90);
  // An answer for a copy without a row.
  answerSweepsWith(*this, 0, 999999, 1, 1);
  sweep(*this, "onSweep1Clicked");
  EXPECT_TRUE(shows("That copy does not exist."));
  EXPECT_THAT(runLines(), IsEmpty());
}

TEST_F(Journey, SweepClosedWithItsChooserPointsAtNewEquipment) {
  overrideValue("gameFunction.ini", "equip", "state", "multipleEquipDrop");
  openWoodsSweep(*this);
  // Equipment that beats the worn piece dropped while the chooser was open.
  MainUI::mHasNewDropEquip = true;
  MainUI::mNewDropEquipIds = {1};
  engine::Node* tip = test::findByTags(*MainUI::current(), {50000});
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->getActionCount(), 0);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<LevelChooseDialog>(), nullptr);
  EXPECT_EQ(tip->getActionCount(), 1);
}

TEST_F(Journey, SweepPointsAtItsButtonWhileAQuestAsksForASweep) {
  const auto guideArrows = [] { return test::findByTags(*sweepDialog(), {11, 1000})->getChildren().size(); };
  takeTheSweepQuestToTheWoodsSweep(*this);
  EXPECT_EQ(guideArrows(), 1U);
  EXPECT_TRUE(shows("Sweep the copy here to finish the quest at once."));
  // Choosing an option ends the guide.
  press(*this, "onSweep1Clicked");
  EXPECT_FALSE(Game::mMainRole->mRoleQuestMgr->mIsSweepTip);
  EXPECT_EQ(guideArrows(), 0U);
}

TEST_F(Journey, SweepCountsTowardsTheQuestNoFurtherThanItAsks) {
  addAHeroWithTwoOfThreeRunsOfTheWoods(*this);
  enterTown();
  // The HUD's path button leads the hero to the gate of the quest's copy.
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate", 30);
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapHandler("onMenuItemWipeoutClicked");
  waitUntil([] { return sweepDialog() != nullptr; }, "the sweep dialog");
  const auto progress = [] { return test::findByTags<engine::Label>(*sweepDialog(), {11, 115}); };
  ASSERT_TRUE(progress()->isVisible());
  EXPECT_EQ(progress()->getString(), "2/3");

  sweep(*this, "onSweep3Clicked");
  waitUntil([] { return runLines().size() == 3; }, "the three runs' lines");
  EXPECT_EQ(progress()->getString(), "3/3") << "three runs count no further than the quest asks";
}

TEST_F(Journey, SweepChooserPointsAtTheSweepButtonForASweepQuest) {
  // An ordinary quest whose step asks for a sweep of the woods.
  overrideValue("quests.ini", "102", "getQuestStep", "212");
  overrideValue("quests.ini", "102", "type", "2");
  addCharacter({.level = 5}, [](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.saved["quests"]["finished"].append(101);
    character.saved["quests"]["doing"]["102"].append(0);
  });
  enterTown();
  Game::mMainRole->mRoleQuestMgr->mPathQuestId = 102;
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  waitForAnswers();
  LevelChooseDialog& chooser = *uiMgr().find<LevelChooseDialog>();
  EXPECT_EQ(test::findByTags(chooser, {1700, 1760})->getChildren().size(), 1U);
  EXPECT_TRUE(shows("Sweep it to finish the quest at once."));
  stage().savePng("sweep-chooser-prompt.png");
  // The sweep dialog takes the guide over.
  tapHandler("onMenuItemWipeoutClicked");
  waitUntil([] { return sweepDialog() != nullptr; }, "the sweep dialog");
  EXPECT_EQ(test::findByTags(*sweepDialog(), {11, 1000})->getChildren().size(), 1U);

  // Another copy of the chooser is not pointed at.
  Game::mMainRole->mRoleQuestMgr->mPathQuestId = 0;
  chooser.setDialogContent(kWoods);
  EXPECT_TRUE(test::findByTags(chooser, {1700, 1760})->getChildren().empty());
}

class SweepRaisingALevel : public Journey, public WithParamInterface<engine::Size> {};

// A sweep whose experience raises the hero to the level of the pet arena's lesson: its result stays, with the run's
// figures, and neither the lesson nor the figures of the level come over it. Both come once the player has closed it,
// in the town, where the lesson's tip leads into the trials.
TEST_P(SweepRaisingALevel, ShowsItsResultAndThenTheLevelsLesson) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) {
    test::finishTheQuestsUpTo(character, 3508);
    character.saved["lastCopy"] = kWoods;
    character.energy = kEnergy;
  });
  enterTown();
  server().withSession([](practice::Session& session) {
    practice::Character& hero = session.character();
    hero.exp = RoleCfg::getCfg(RoleType2Job(hero.roleType), hero.level)->getExp() - 1;
  });
  walkToTheWoodsSweep(*this);
  EXPECT_TRUE(shows("Each run's awards are listed here.")) << "the empty list of runs says what it is for";
  EXPECT_THAT(test::textFitFindings(*sweepDialog(), "SweepUI", {}), IsEmpty());

  sweep(*this, "onSweep1Clicked");
  EXPECT_FALSE(shows("Each run's awards are listed here.")) << "over the run's line";
  waitUntil([] { return Game::mMainRole->getLvl() == 17; }, "the level that the run's experience raised");
  for (int step = 0; step < 30; ++step) {
    stage().run(0.1f);
    EXPECT_EQ(risingFigures(scene()), 0) << "the level's figures over the sweep's result at step " << step;
  }
  const std::string size = std::to_string(static_cast<int>(GetParam().width));
  stage().savePng("sweep/raised-a-level-" + size + ".png");
  ASSERT_NE(sweepDialog(), nullptr) << "the result is left open";
  const SceneCfgDef& woods = *SceneCfg::getCfg(kWoods);
  EXPECT_THAT(runLines(),
              ElementsAre(StartsWith(Utils::makeStr("Run 1: %d gold, %d battle points, %d experience", woods.copyGold,
                                                    woods.copyBattlePoint, woods.copyExp))));
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "no lesson over the result";
  // The run's line keeps a margin inside the awards' panel, off its top and left edges.
  engine::Rect awards;  // the panel's drawing, in its node
  for (engine::Node* part : test::allNodes(*test::findByTags(*sweepDialog(), {11, 121}))) {
    if (part->getWorldBoundingBox().size.width > awards.size.width) awards = part->getWorldBoundingBox();
  }
  const engine::Rect firstRun =
      test::findByTags(*sweepDialog(), {11, 117})->getChildren().front()->getWorldBoundingBox();
  constexpr float kMargin = 12;
  EXPECT_GE(firstRun.minX() - awards.minX(), kMargin);
  EXPECT_GE(awards.maxY() - firstRun.maxY(), kMargin);

  press(*this, "onMenuItemCloseClicked");
  waitUntil([this] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr; }, "the level's lesson");
  waitUntil([this] { return risingFigures(scene()) > 0; }, "the level's figures in the town");
  stage().savePng("sweep/raised-a-level-lesson-" + size + ".png");
  test::tapWhatTheGuidanceNames(*this, scene(), "the trials");
  EXPECT_TRUE(uiMgr().isOpen("OrdinaryActivityUI")) << "the lesson's tip leads into the trials";
  for (int step = 0; step < 30; ++step) {
    stage().run(0.1f);
    EXPECT_EQ(risingFigures(scene()), 0) << "the level's figures over the trials at step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, SweepRaisingALevel, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

namespace {

/// The caption on the panel's line of `value`, the nearest left of it.
engine::Label* captionOf(const engine::Label& value) {
  const engine::Rect at = value.getWorldBoundingBox();
  engine::Label* caption = nullptr;
  for (engine::Node* node : test::allNodes(*test::findByTags(*sweepDialog(), {11}))) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || label == &value || !test::isOnScreen(*label)) continue;
    const engine::Rect box = label->getWorldBoundingBox();
    if (std::abs(box.center().y - at.center().y) > 4 || box.maxX() > at.minX()) continue;
    if (!caption || box.maxX() > caption->getWorldBoundingBox().maxX()) caption = label;
  }
  return caption;
}

}  // namespace

class SweepOfALowerCopy : public Journey, public WithParamInterface<engine::Size> {};

// A hero above the copy's level, with a quest that asks for runs of it, reads its level as the copy's, the level from
// which it opens, and not as his own; each of the panel's figures stands clear of its caption, of the options and of
// the guide that points at the Sweep button.
TEST_P(SweepOfALowerCopy, SaysTheLevelItOpensFromAndTheQuestsRuns) {
  setWindowSize(GetParam());
  takeTheSweepQuestToTheWoodsSweep(*this);
  stage().run(1);
  stage().savePng("sweep/copy-level-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  auto* level = test::findByTags<engine::Label>(*sweepDialog(), {11, 114});
  ASSERT_TRUE(level && test::isOnScreen(*level));
  ASSERT_EQ(level->getString(), std::to_string(SceneCfg::getCfg(kWoods)->getMinLevel()));
  ASSERT_LT(SceneCfg::getCfg(kWoods)->getMinLevel(), Game::mMainRole->getLvl());
  const engine::Label* caption = captionOf(*level);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getString(), "From level");

  // The options, and the pieces of the guide's bubble over the Sweep button.
  std::vector<engine::Rect> above;
  for (const int menu : {1001, 1101, 1201})
    above.push_back(test::findByTags(*sweepDialog(), {11, menu, 1000})->getWorldBoundingBox());
  const std::vector<engine::Node*> guide = test::allNodes(*test::findByTags(*sweepDialog(), {11, 1000}));
  ASSERT_GT(guide.size(), 1U) << "the guide's bubble";
  for (engine::Node* piece : guide) {
    if (test::isOnScreen(*piece) && !piece->getWorldBoundingBox().size.isEmpty())
      above.push_back(piece->getWorldBoundingBox());
  }
  const std::string energy = Utils::makeStr("%d/%d", kEnergy, Game::mMainRole->getMaxFat());
  for (const auto& [tag, reads] : {std::pair{114, std::string("1")}, {116, energy}, {115, std::string("0/1")}}) {
    auto* value = test::findByTags<engine::Label>(*sweepDialog(), {11, tag});
    engine::Label* key = captionOf(*value);
    const auto valueInk = test::inkInWindow(*value);
    const auto keyInk = key ? test::inkInWindow(*key) : std::nullopt;
    ASSERT_TRUE(valueInk && keyInk) << reads;
    EXPECT_EQ(value->getString(), reads);
    EXPECT_GE(valueInk->minX() - keyInk->maxX(), 8) << key->getString() << " against " << reads;
    for (const engine::Rect& piece : above) {
      EXPECT_FALSE(piece.intersects(*valueInk) || piece.intersects(*keyInk))
          << key->getString() << " " << reads << " under an option or the guide";
    }
  }
  EXPECT_THAT(test::textFitFindings(*sweepDialog(), "SweepUI", {}), IsEmpty());
}

// The sweep dialog stands alone over the chooser: the chooser's own close button, which would show 25 px from the
// dialog's, is out of sight while the dialog is open, and the dialog's close closes both.
TEST_P(SweepOfALowerCopy, ShowsOneCloseButtonOverTheChooser) {
  setWindowSize(GetParam());
  addAHeroWithTwoOfThreeRunsOfTheWoods(*this);
  enterTown();
  walkToTheWoodsSweep(*this);
  stage().step();
  auto* chooser = uiMgr().find<LevelChooseDialog>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(test::findByHandler(*chooser, "onMenuItemCloseClicked"), nullptr) << "the chooser's close beneath";
  ASSERT_NE(test::findByHandler(*sweepDialog(), "onMenuItemCloseClicked"), nullptr);
  stage().tap(*test::findByHandler(*sweepDialog(), "onMenuItemCloseClicked"));
  waitUntil([] { return sweepDialog() == nullptr; }, "the sweep dialog closed");
  EXPECT_EQ(uiMgr().find<LevelChooseDialog>(), nullptr) << "its close closes the chooser too, as before";
}

INSTANTIATE_TEST_SUITE_P(Journey, SweepOfALowerCopy, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
