/*
 * Checks how declared features are put to work: their managers, start-up requests, buttons, red
 * dots, event listeners and town content. Alpha, Beta and Gamma are declared while the program's
 * statics are set up, before any test runs, and stay declared for all of them. Their callbacks
 * write to one shared log, which the tests compare with the expected order of calls. The fixture
 * gives each test an empty log and a new Holder, and ends the game afterwards.
 */
#include "hooks/Feature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hooks/GameEvents.h"
#include "hooks/RedDots.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by the managers, the features' callbacks and the tests. Its place above the declarations
// matters, as statics in one source file are initialised from top to bottom.
std::vector<std::string> gLog;

/// Says when it is made and deleted, and what it heard.
template <int kNumber>
struct Manager {
  Manager() { gLog.push_back("make " + std::to_string(kNumber)); }
  ~Manager() { gLog.push_back("delete " + std::to_string(kNumber)); }
};

// Stands for an object that owns a manager's slot, so that a manager can be kept somewhere other
// than in a global pointer.
struct Holder {
  Manager<3>* mInner = nullptr;
};

Manager<1>* gLow = nullptr;
Manager<2>* gHigh = nullptr;
Holder* gHolder = nullptr;
// Switches the red dot and part of the town content. The fixture does not reset it, so a test that
// sets it has to put it back to false.
bool gLit = false;

// Finds the slot at the time of the call. gHolder is still null when Beta is declared, so Beta
// passes this function and not a reference to the slot itself.
Manager<3>*& innerSlot() { return gHolder->mInner; }

}  // namespace

// Two features, declared in the order opposite to their ranks.
ZORQ_FEATURE(Beta) {
  feature.manager(gHigh, ManagerRank::Wardrobe);
  feature.manager(&innerSlot, ManagerRank::PetElite);
  feature.startUp(BurstRank::Titles, [] { gLog.emplace_back("titles"); });
  feature.button({.handler = "onBetaClicked", .action = [] { gLog.emplace_back("beta"); }, .steps = kHideHud});
  feature.redDot("beta", [] { return gLit; });
  feature.on<LevelReached>([](const LevelReached& e) { gLog.push_back("level " + std::to_string(e.level)); });
  feature.townPictures([] { return std::vector<std::string>{"beta.png"}; });
  feature.townFigures([] { return gLit ? std::vector<int>{7} : std::vector<int>(); });
}

ZORQ_FEATURE(Alpha) {
  // The Mail rank puts this manager before both of Beta's, although Beta is declared first.
  feature.manager(gLow, ManagerRank::Mail);
  feature.startUp(BurstRank::Guild, [] { gLog.emplace_back("guild"); });
  feature.startUp(BurstRank::FashionCollect, [] { gLog.emplace_back("fashion"); });
  feature.everySecond([] { gLog.emplace_back("tick"); });
  feature.townPictures([] {
    return gLit ? std::vector<std::string>{"lit.png", "alpha.png"} : std::vector<std::string>();
  });
  feature.townFigures([] { return std::vector<int>{3, 1}; });
}

namespace {

// Wants what Beta has. Its clashes are faults, which before main would only reach stderr; they are collected here,
// after Beta's declaration, for the test that expects them.
void declareGamma(Feature& feature) {
  feature.button({.handler = "onBetaClicked", .action = [] { gLog.emplace_back("gamma"); }});
  feature.redDot("beta", [] { return true; });
}

// The collector lives just as long as this initialiser, so its text is kept in a constant that a
// test can read later.
const std::string gGammaFaults = [] {
  test::Faults faults;
  Feature::declare("Gamma", &declareGamma);
  return faults.take();
}();

class FeatureTest : public testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    // Must exist before beginGame(), as the third manager's slot is inside it.
    gHolder = new Holder;
  }
  void TearDown() override {
    // Comes before the holder is deleted, since ending the game deletes the third manager and
    // clears its slot there. For a test that ended the game itself, or never began one, this call
    // does nothing.
    Feature::endGame();
    delete gHolder;
  }
};

TEST_F(FeatureTest, TheManagersAreMadeByRankAsAGameBeginsAndDeletedInReverseAsItEnds) {
  Feature::beginGame();
  EXPECT_THAT(gLog, ElementsAre("make 1", "make 2", "make 3"));
  EXPECT_NE(gLow, nullptr);
  EXPECT_NE(gHolder->mInner, nullptr);

  gLog.clear();
  Feature::endGame();
  EXPECT_THAT(gLog, ElementsAre("delete 3", "delete 2", "delete 1"));
  EXPECT_EQ(gLow, nullptr);
  EXPECT_EQ(gHigh, nullptr);
  EXPECT_EQ(gHolder->mInner, nullptr);
  Feature::endGame();  // a second end does nothing
  EXPECT_EQ(gLog.size(), 3U);
}

// Level 2 is published before the game and level 4 after it, so level 3 alone is logged, between
// the making and the deleting of the managers.
TEST_F(FeatureTest, AListenerHearsTheGameEventsOnlyWhileAGameLasts) {
  events::publish(LevelReached{2});
  Feature::beginGame();
  events::publish(LevelReached{3});
  Feature::endGame();
  events::publish(LevelReached{4});
  EXPECT_THAT(gLog, ElementsAre("make 1", "make 2", "make 3", "level 3", "delete 3", "delete 2", "delete 1"));
}

// Beta's titles request is declared first and yet comes last. Within Alpha, fashion overtakes
// guild in the same way. No game has to be running for this.
TEST_F(FeatureTest, TheStartUpRequestsComeByRankWhateverTheOrderOfTheirDeclarations) {
  for (const auto& [rank, send] : Feature::startUps()) send();
  EXPECT_THAT(gLog, ElementsAre("fashion", "guild", "titles"));
}

TEST_F(FeatureTest, AButtonIsFoundByItsHandler) {
  const HudButton* button = Feature::buttonFor("onBetaClicked");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->steps, kHideHud);
  button->action();
  EXPECT_THAT(gLog, ElementsAre("beta"));
  EXPECT_EQ(Feature::buttonFor("onGammaClicked"), nullptr);
}

TEST_F(FeatureTest, ARefreshPaintsTheDotFromItsPredicateAndAnUnknownDotIsAFault) {
  // Static, so that the painter can write to it without capturing anything.
  static std::vector<std::string> painted;
  RedDots::setPainter([](const std::string& name, bool lit) { painted.push_back(name + (lit ? " on" : " off")); });
  RedDots::refresh("beta");
  gLit = true;
  RedDots::refresh("beta");
  {
    test::Faults faults;
    RedDots::refresh("gamma");
    EXPECT_THAT(faults.take(), HasSubstr("no feature declares the red dot \"gamma\""));
  }
  // Takes the painter away again, since it would otherwise stay set for the tests that follow.
  RedDots::setPainter(nullptr);
  RedDots::refresh("beta");  // with no HUD, nothing to paint
  EXPECT_THAT(painted, ElementsAre("beta off", "beta on"));
  gLit = false;
}

// Gamma asks for the handler and the dot that Beta has. Each clash is both reported as a fault at
// the declaration and kept in clashes(). The button still runs Beta's action, so the log says
// "beta" and not "gamma".
TEST_F(FeatureTest, TwoFeaturesThatAnswerOneButtonOrLightOneDotAreKeptAsClashesAndTheFirstByNameHolds) {
  EXPECT_THAT(Feature::clashes(), testing::UnorderedElementsAre(HasSubstr("both answer onBetaClicked"),
                                                                HasSubstr("both light the red dot \"beta\"")));
  EXPECT_THAT(gGammaFaults, HasSubstr("Beta and Gamma both answer onBetaClicked"));
  EXPECT_THAT(gGammaFaults, HasSubstr("Beta and Gamma both light the red dot \"beta\""));
  Feature::buttonFor("onBetaClicked")->action();
  EXPECT_THAT(gLog, ElementsAre("beta"));
}

// Turning gLit on between the calls changes the answers, so nothing may be cached. Alpha's content
// comes before Beta's, and each feature's own order is kept: 3 stays before 1, and "lit.png"
// before "alpha.png".
TEST_F(FeatureTest, TheTownPicturesAndFiguresAreAskedOfEachFeatureEachTimeByName) {
  gLit = false;
  EXPECT_THAT(Feature::picturesForTown(), ElementsAre("beta.png"));
  EXPECT_THAT(Feature::figuresForTown(), ElementsAre(3, 1));
  gLit = true;
  EXPECT_THAT(Feature::picturesForTown(), ElementsAre("lit.png", "alpha.png", "beta.png"));
  EXPECT_THAT(Feature::figuresForTown(), ElementsAre(3, 1, 7));
  gLit = false;
}

// Gamma is listed even though it lost both of its clashes. Alpha is the one feature with work for
// each second, hence a single "tick".
TEST_F(FeatureTest, TheFeaturesAreListedByNameAndTheirSecondWorkRunsOnEachTick) {
  std::vector<std::string> names;
  for (const Feature* feature : Feature::all()) names.push_back(feature->mName);
  EXPECT_THAT(names, ElementsAre("Alpha", "Beta", "Gamma"));
  Feature::tickEverySecond();
  EXPECT_THAT(gLog, ElementsAre("tick"));
}

}  // namespace
