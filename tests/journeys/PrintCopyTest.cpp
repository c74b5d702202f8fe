// The print copies and the pet camp, from the activity hub: a pass, sweeps between resets, refusals and odd lists.

#include <fmt/core.h>

#include <climits>

#include "app/game/Game.h"
#include "common/Utils.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "features/sweep/SweepUI.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/PetCopy.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Places.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;
using test::places::kFoxDen;
using test::places::kOwlRoost;

namespace {

enum Activity { kPrintCopy = 4, kPetCamp = 7 };
constexpr int kForge = 506921;
constexpr int kSmelter = 506922;
// Added to a copy's id, the tags of its cell's parts.
constexpr int kStamp = 1000;
constexpr int kRefresh = 2000;
constexpr int kFightPoint = 5000;

constexpr int kDiamonds = 100;
constexpr int kEnergy = 60;

MakeprintMgr& printCopies() { return *MakeprintMgr::mCurrent; }
LevelChooseDialog* chooser() { return uiMgr().find<LevelChooseDialog>(); }
SweepUI* sweepDialog() { return uiMgr().find<SweepUI>(); }

/// The chooser's grid holds a node of this tag: a copy's picture, stamp or refresh button.
bool gridHas(int tag) {
  auto* copies = chooser() ? test::findByTags<engine::ScrollView>(*chooser(), {1500}) : nullptr;
  return copies && copies->getContainer()->getChildByTag(tag) != nullptr;
}

bool fightPointShows(int copy) {
  return test::findByTags<engine::ScrollView>(*chooser(), {1500})
      ->getContainer()
      ->getChildByTag(copy + kFightPoint)
      ->isVisible();
}

/// What the chooser's ribbon names it.
std::string title() { return test::findByTags<engine::Label>(*chooser(), {19000, 19001})->getString(); }

bool popupIsOpen() { return chooser() && test::findByTags(*chooser(), {1700})->getPositionX() < 3000; }

/// The lines that the sweep wrote under the results label.
std::vector<std::string> runLines() {
  std::vector<std::string> lines;
  for (engine::Node* line : test::findByTags(*sweepDialog(), {11, 117})->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(line)) lines.push_back(label->getString());
  }
  return lines;
}

std::string printState() { return test::findByTags<engine::Label>(*sweepDialog(), {11, 1002})->getString(); }

void enterTownWith(Journey& journey, const std::function<void(practice::Character&)>& prepare = {}) {
  journey.addCharacter({.level = 15}, [prepare](practice::Character& character) {
    character.rmb = kDiamonds;
    character.energy = kEnergy;
    if (prepare) prepare(character);
  });
  journey.enterTown();
}

/// From the town through the hub's cell of the activity and its go button, until the answer is in.
void goFromHub(Journey& journey, int activity) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  press(journey, "onMenuItemGoToActivityClicked");
}

/// The same, to the chooser that the answer opens.
void openFromHub(Journey& journey, int activity) {
  goFromHub(journey, activity);
  journey.waitUntil([] { return chooser() != nullptr; }, "the copy chooser");
}

void confirmDialog(Journey& journey) {
  journey.waitUntil([] { return uiMgr().find<CommonDialogUI>() != nullptr; }, "the reset dialog");
  journey.tapText("OK");
  journey.waitForAnswers();
}

int diamondsOnServer(Journey& journey) {
  int rmb = 0;
  journey.server().withSession([&](practice::Session& session) { rmb = session.character().rmb; });
  return rmb;
}

/// Answers every later request of that kind so, for the copy asked about.
template <typename Request, typename Answer>
void answerWith(Journey& journey, const Answer& answer) {
  journey.server().intercept<Request>([answer](practice::Session& session, const Request& request) {
    Answer reply = answer;
    if constexpr (requires { reply.sceneId = request.sceneId; }) reply.sceneId = request.sceneId;
    session.send(reply);
  });
}

}  // namespace

TEST_F(Journey, ActivityHubPrintCopyIsPassedThenSweptThreeTimes) {
  enterTownWith(*this);
  openFromHub(*this, kPrintCopy);
  EXPECT_THAT(server().received<req_get_printcopy_data>(), ElementsAre(Field(&req_get_printcopy_data::openChooser, 1)));
  EXPECT_EQ(chooser()->mCopyKind, SceneType::BlueprintCopy);
  EXPECT_EQ(title(), "Print Copy");
  EXPECT_THAT(texts(), IsSupersetOf({"Forge Ruins", "Smelter's Deep", "From level 25"}));
  stage().savePng("printcopy/chooser.png");

  press(*this, "onGoLevelItemTouchUpInsideClicked", kForge);
  ASSERT_TRUE(popupIsOpen());
  tapText("Enter");
  waitUntil([] { return Game::mMainRole->getSceneID() == kForge && Game::getState() == GameState::Playing; },
            "the fight in the forge");
  EXPECT_THAT(server().received<req_begin_printcopy>(), ElementsAre(Field(&req_begin_printcopy::sceneId, kForge)));
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  EXPECT_TRUE(printCopies().isHasCompleteCopy(kForge)) << "the pass clears it";
  test::takeTheAwardHome(*this, "printcopy/victory.png");
  waitForTown();

  // Cleared: its cell has the stamp and the refresh button, and a tap on its picture opens nothing.
  openFromHub(*this, kPrintCopy);
  waitUntil([] { return gridHas(kForge + kRefresh); }, "the refresh button of the cleared copy");
  EXPECT_TRUE(gridHas(kForge + kStamp));
  EXPECT_FALSE(fightPointShows(kForge));
  EXPECT_TRUE(fightPointShows(kSmelter));
  EXPECT_TRUE(shows("Cleared. Reset?"));
  stage().savePng("printcopy/cleared.png");
  press(*this, "onGoLevelItemTouchUpInsideClicked", kForge);
  EXPECT_FALSE(popupIsOpen());

  // The first reset costs the first price, 10 diamonds.
  press(*this, "refreshTouchUpInsideClicked", kForge + kRefresh);
  EXPECT_TRUE(shows("Reset this copy for 10 diamonds, to play it again today?"));
  stage().savePng("printcopy/reset-dialog.png");
  confirmDialog(*this);
  waitForText("The copy is reset.");
  EXPECT_FALSE(gridHas(kForge + kStamp));
  EXPECT_FALSE(gridHas(kForge + kRefresh));
  EXPECT_TRUE(fightPointShows(kForge));
  EXPECT_EQ(diamondsOnServer(*this), kDiamonds - 10);
  EXPECT_EQ(printCopies().getPrintCopyResetTimes(kForge), 1);

  press(*this, "onGoLevelItemTouchUpInsideClicked", kForge);
  press(*this, "onMenuItemWipeoutClicked");
  waitUntil([] { return sweepDialog() != nullptr; }, "the sweep dialog");
  EXPECT_EQ(printState(), "Not swept today.");

  // Three sweeps, each once, with a reset before the second and the third: one award line each time.
  const int prices[] = {20, 40};
  for (int sweep = 0; sweep < 3; ++sweep) {
    stage().run(SweepUI::kSweepHeldSeconds);  // each a sweep of its own, not the second tap of a double tap
    press(*this, "onSweep1Clicked");
    press(*this, "onSweepClicked");
    waitUntil([] { return runLines().size() == 1; }, "the sweep's award line");
    EXPECT_THAT(runLines()[0], StartsWith("Run 1: 300 gold"));
    waitUntil([] { return printState() == "Cleared. Reset?"; }, "the cleared state");
    if (sweep == 0) stage().savePng("printcopy/swept.png");
    if (sweep == 2) break;
    press(*this, "onSweep1Clicked");
    EXPECT_TRUE(shows(Utils::makeStr("Reset this copy for %d diamonds, to play it again today?", prices[sweep])));
    confirmDialog(*this);
    waitUntil([] { return printState() == "Not swept today."; }, "the reset");
  }
  EXPECT_THAT(server().received<req_hang_up>(), Each(Field(&req_hang_up::times, 1)));
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(3));
  EXPECT_EQ(diamondsOnServer(*this), kDiamonds - 10 - 20 - 40);

  // The sweep button itself, pressed on the cleared copy, asks the server, which refuses: nothing is won or spent.
  const int energy = Game::mMainRole->getFat();
  stage().run(SweepUI::kSweepHeldSeconds);
  press(*this, "onSweepClicked");
  waitForText("No entries left in the print copy for this sweep (×1).");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(4));
  EXPECT_THAT(runLines(), IsEmpty());
  EXPECT_EQ(printState(), "Cleared. Reset?");
  EXPECT_EQ(Game::mMainRole->getFat(), energy);
  EXPECT_EQ(diamondsOnServer(*this), kDiamonds - 10 - 20 - 40);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(chooser(), nullptr);
}

TEST_F(Journey, ActivityHubPrintCopyRefusalsLoseNothing) {
  enterTownWith(*this, [](practice::Character& character) {
    character.rmb = 5;  // less than a reset
    character.saved["makeprint"]["cleared"].append(kForge);
    character.saved["makeprint"]["passed"].append(kForge);
  });
  openFromHub(*this, kPrintCopy);
  waitUntil([] { return gridHas(kForge + kRefresh); }, "the refresh button");

  // Too few diamonds: the confirmation says so and asks nothing.
  press(*this, "refreshTouchUpInsideClicked", kForge + kRefresh);
  confirmDialog(*this);
  EXPECT_TRUE(shows("Not enough diamonds."));
  EXPECT_THAT(server().received<req_printcopy_reset>(), IsEmpty());

  // The server refuses the reset: the copy stays cleared, with its stamp.
  server().withSession([](practice::Session& session) { session.character().rmb = kDiamonds; });
  Game::mMainRole->setRmb(kDiamonds);
  ack_printcopy_reset refusal;
  refusal.errorCode = 1;
  answerWith<req_printcopy_reset>(*this, refusal);
  press(*this, "refreshTouchUpInsideClicked", kForge + kRefresh);
  confirmDialog(*this);
  EXPECT_THAT(server().received<req_printcopy_reset>(), SizeIs(1));
  EXPECT_TRUE(printCopies().isHasCompleteCopy(kForge));
  EXPECT_TRUE(gridHas(kForge + kStamp));
  EXPECT_FALSE(shows("The copy is reset."));

  // A reset of a copy whose cell tags would pass the largest int touches no cell.
  server().withSession([](practice::Session& session) {
    ack_printcopy_reset odd;
    odd.sceneId = INT_MAX;
    session.send(odd);
  });
  waitForText("The copy is reset.");
  EXPECT_TRUE(gridHas(kForge + kStamp));

  // The entry refused for the level tells why and lets go of its lock: the next press asks again.
  ack_begin_printcopy tooLow;
  tooLow.errorCode = 91;
  answerWith<req_begin_printcopy>(*this, tooLow);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kSmelter);
  tapText("Enter");
  waitForAnswers();
  waitForText("Your level is too low for this copy.");
  EXPECT_NE(chooser(), nullptr);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kSmelter);
  tapText("Enter");
  waitForAnswers();
  EXPECT_THAT(server().received<req_begin_printcopy>(), SizeIs(2));
  EXPECT_EQ(Game::mMainRole->getSceneType(), SceneType::Town);

  // Refused for a reason that has no text of its own, the entry still says that it cannot be done.
  ack_begin_printcopy refused;
  refused.errorCode = 7;
  answerWith<req_begin_printcopy>(*this, refused);
  stage().run(2.5f);  // the level's tip goes first
  press(*this, "onGoLevelItemTouchUpInsideClicked", kSmelter);
  tapText("Enter");
  waitForAnswers();
  waitForText("That cannot be done now.");
  EXPECT_THAT(server().received<req_begin_printcopy>(), SizeIs(3));
  EXPECT_EQ(Game::mMainRole->getSceneType(), SceneType::Town);
  EXPECT_NE(chooser(), nullptr);
}

TEST_F(Journey, ActivityHubPrintCopyTakesOddLists) {
  overrideValue("scene.ini", "506922", "name", "熔炉 100% 深处");
  enterTownWith(*this);

  // A long list, with an id twice, ids of no copy, and a copy that is no print copy.
  ack_get_printcopy_data odd;
  odd.openChooser = 1;
  for (int id = 1; id <= 200; ++id) odd.clearedSceneIds.push_back(900000 + id);
  odd.clearedSceneIds.push_back(kSmelter);
  odd.clearedSceneIds.push_back(kSmelter);
  odd.clearedSceneIds.push_back(503001);
  obj_copy_resettimes resets;
  resets.copyId = kSmelter;
  resets.resetCount = 7;  // beyond the price list, which repeats its last price
  odd.resets.push_back(resets);
  answerWith<req_get_printcopy_data>(*this, odd);
  openFromHub(*this, kPrintCopy);
  EXPECT_TRUE(shows("熔炉 100% 深处"));
  waitUntil([] { return gridHas(kSmelter + kRefresh); }, "the refresh button of the listed copy");
  EXPECT_FALSE(gridHas(kForge + kRefresh));
  EXPECT_EQ(printCopies().getPrintCopyResetTimes(kSmelter), 7);
  EXPECT_EQ(printCopies().getPrintCopyResetTimes(kForge), 0);
  // A copy passed twice is listed once.
  printCopies().insterHasCompleteCopy(kForge);
  printCopies().insterHasCompleteCopy(kForge);
  EXPECT_EQ(std::count(printCopies().clearedCopies().begin(), printCopies().clearedCopies().end(), kForge), 1);
  stage().savePng("printcopy/odd.png");
  press(*this, "refreshTouchUpInsideClicked", kSmelter + kRefresh);
  EXPECT_TRUE(shows("Reset this copy for 60 diamonds, to play it again today?"));
  tapText("Cancel");
  press(*this, "onMenuItemCloseClicked");

  // A reset count of -1 offers no reset.
  odd.resets.front().resetCount = -1;
  answerWith<req_get_printcopy_data>(*this, odd);
  goFromHub(*this, kPrintCopy);
  waitUntil([] { return gridHas(kSmelter + kRefresh); }, "the refresh button of the listed copy");
  press(*this, "refreshTouchUpInsideClicked", kSmelter + kRefresh);
  EXPECT_FALSE(shows("Reset the Copy"));
  press(*this, "onMenuItemCloseClicked");

  // A refused list leaves both lists empty and opens nothing.
  ack_get_printcopy_data refused = odd;
  refused.errorCode = 5;
  answerWith<req_get_printcopy_data>(*this, refused);
  goFromHub(*this, kPrintCopy);
  EXPECT_EQ(chooser(), nullptr);
  EXPECT_TRUE(printCopies().clearedCopies().empty());
  EXPECT_EQ(printCopies().getPrintCopyResetTimes(kSmelter), 0);

  // An empty list after a reset, which must not reopen or change the chooser.
  ack_get_printcopy_data empty;
  empty.openChooser = 0;
  answerWith<req_get_printcopy_data>(*this, empty);
  MakeprintMgr::mCurrent->reqCompleteCopy(false);
  waitForAnswers();
  EXPECT_EQ(chooser(), nullptr);
}

TEST_F(Journey, ActivityHubPrintPetCampIsResetAndEntered) {
  enterTownWith(*this, [](practice::Character& character) {
    character.saved["petcamp"]["cleared"].append(kFoxDen);
    character.saved["petcamp"]["cleared"].append(kOwlRoost);
  });
  openFromHub(*this, kPetCamp);
  EXPECT_EQ(chooser()->mCopyKind, SceneType::PetCopy);
  EXPECT_EQ(title(), "Pet Camp");
  EXPECT_THAT(server().received<req_get_petcamp_data>(), SizeIs(1));
  waitUntil([] { return gridHas(kFoxDen + kRefresh); }, "the refresh button of the cleared camp");
  stage().savePng("printcopy/petcamp.png");

  // Never reset, the camp counts as reset once: its price is the second, 20.
  EXPECT_EQ(PetCopyMgr::mCurrent->getPrintCopyResetTimes(kFoxDen), 1);
  press(*this, "refreshTouchUpInsideClicked", kFoxDen + kRefresh);
  EXPECT_TRUE(shows("Reset this copy for 20 diamonds, to play it again today?"));
  confirmDialog(*this);
  waitForText("The copy is reset.");
  EXPECT_FALSE(gridHas(kFoxDen + kStamp));
  EXPECT_FALSE(PetCopyMgr::mCurrent->isHasCompleteCopy(kFoxDen));
  EXPECT_EQ(diamondsOnServer(*this), kDiamonds - 20);

  press(*this, "onGoLevelItemTouchUpInsideClicked", kFoxDen);
  tapText("Enter");
  waitUntil([] { return Game::mMainRole->getSceneID() == kFoxDen; }, "the fox den");
  EXPECT_THAT(server().received<req_begin_petcamp>(), ElementsAre(Field(&req_begin_petcamp::sceneId, kFoxDen)));
  EXPECT_EQ(chooser(), nullptr);

  // A reset that is told after the chooser has closed leaves the camp listed until the next list.
  ack_petcamp_reset late;
  late.sceneId = kOwlRoost;
  server().push(late);
  waitForAnswers();
  EXPECT_TRUE(PetCopyMgr::mCurrent->isHasCompleteCopy(kOwlRoost));
}

TEST_F(Journey, ActivityHubPrintChoosersOpenOnlyWhereTheirFamilyAllows) {
  enterTownWith(*this);
  openFromHub(*this, kPrintCopy);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kForge);
  tapText("Enter");
  waitUntil([] { return Game::mMainRole->getSceneID() == kForge && Game::getState() == GameState::Playing; },
            "the fight in the forge");

  // Inside a copy the print copies' list is kept, yet their chooser stays shut.
  ack_get_printcopy_data prints;
  prints.openChooser = 1;
  prints.clearedSceneIds = {kSmelter};
  server().push(prints);
  waitForAnswers();
  EXPECT_TRUE(printCopies().isHasCompleteCopy(kSmelter));
  EXPECT_EQ(chooser(), nullptr);

  // The pet camp's chooser opens wherever its list arrives.
  ack_get_petcamp_data camps;
  camps.clearedSceneIds = {kFoxDen};
  server().push(camps);
  waitUntil([] { return chooser() != nullptr; }, "the pet camp's chooser");
  EXPECT_EQ(chooser()->mCopyKind, SceneType::PetCopy);
  EXPECT_EQ(title(), "Pet Camp");
  EXPECT_TRUE(gridHas(kFoxDen + kRefresh));
}

TEST_F(Journey, ActivityHubPrintPetCampResetAnsweredAfterTheChooserClosedWaitsForTheNextList) {
  enterTownWith(*this, [](practice::Character& character) { character.saved["petcamp"]["cleared"].append(kFoxDen); });
  // The server takes its time: the answer comes once the player has closed the chooser.
  server().intercept<req_petcamp_reset>([](practice::Session&, const req_petcamp_reset&) {});
  openFromHub(*this, kPetCamp);
  waitUntil([] { return gridHas(kFoxDen + kRefresh); }, "the refresh button of the cleared camp");
  press(*this, "refreshTouchUpInsideClicked", kFoxDen + kRefresh);
  confirmDialog(*this);
  EXPECT_THAT(server().received<req_petcamp_reset>(), ElementsAre(Field(&req_petcamp_reset::sceneId, kFoxDen)));
  press(*this, "onMenuItemCloseClicked");
  ASSERT_EQ(chooser(), nullptr);

  server().withSession([](practice::Session& session) { session.character().saved["petcamp"]["cleared"].clear(); });
  ack_petcamp_reset late;
  late.sceneId = kFoxDen;
  server().push(late);
  waitForAnswers();
  EXPECT_TRUE(PetCopyMgr::mCurrent->isHasCompleteCopy(kFoxDen)) << "no chooser, nothing done";
  EXPECT_FALSE(shows("The copy is reset."));

  // The next list, the server's, replaces it.
  openFromHub(*this, kPetCamp);
  EXPECT_FALSE(PetCopyMgr::mCurrent->isHasCompleteCopy(kFoxDen));
  EXPECT_FALSE(gridHas(kFoxDen + kRefresh));
}

// The stamp of a cleared camp lies on its picture, clear of its name; in either window, with the print copies' cards
// of the same chooser beside it.
TEST_F(Journey, ActivityHubPrintPetCampStampsItsClearedCopiesClearOfTheirNames) {
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTownWith(*this, [](practice::Character& character) {
      character.saved["petcamp"]["cleared"] = Json::arrayValue;
      character.saved["petcamp"]["cleared"].append(kFoxDen);
    });
    openFromHub(*this, kPetCamp);
    waitUntil([] { return gridHas(kFoxDen + kStamp); }, "the stamp of the cleared camp");
    stage().run(0.5f);
    stage().savePng(fmt::format("printcopy/petcamp-stamp_{}x{}.png", window.width, window.height));
    // A stamp set aslant that runs into the line of the camp's name cuts it.
    EXPECT_THAT(test::textFitFindings(*chooser(), "LevelChooseDialog", {}), IsEmpty());
    press(*this, "onMenuItemCloseClicked");
  }
}

// In the camp's fight, in either window, the names over the heads of the pets and the monsters read clear of the HUD
// over them.
TEST_F(Journey, ActivityHubPrintPetCampFightsWithTheNamesClearOfItsHud) {
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTownWith(*this);
    openFromHub(*this, kPetCamp);
    press(*this, "onGoLevelItemTouchUpInsideClicked", kFoxDen);
    tapText("Enter");
    waitUntil([] { return Game::mMainRole->getSceneID() == kFoxDen && Game::getState() == GameState::Playing; },
              "the fight in the fox den");
    waitForAnswers();
    stage().run(0.5f);
    stage().savePng(fmt::format("printcopy/petcamp-fight_{}x{}.png", window.width, window.height));
    ASSERT_NE(FightingUI::current(), nullptr);
    EXPECT_THAT(test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true}), IsEmpty());
  }
}

// The copies' names of a page of the chooser, and the line that says when a locked one opens, are set in one type, the
// one in which the longest fits its cell, in either window.
TEST_F(Journey, ActivityHubPrintCopyNamesItsOpenAndLockedCopiesInOneType) {
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTownWith(*this);
    openFromHub(*this, kPrintCopy);
    std::vector<const engine::Label*> row;
    for (const char* text : {"Forge Ruins", "Smelter's Deep", "From level 25"}) {
      row.push_back(dynamic_cast<const engine::Label*>(test::findByText(*chooser(), text)));
      ASSERT_NE(row.back(), nullptr) << text;
    }
    stage().savePng(fmt::format("printcopy/chooser_{}x{}.png", window.width, window.height));
    for (const engine::Label* cell : row) {
      EXPECT_NEAR(cell->getWorldPosition().y, row.front()->getWorldPosition().y, 1) << cell->getString() << ": one row";
      EXPECT_EQ(cell->getFontSize(), row.front()->getFontSize()) << cell->getString() << ": one type for the row";
    }
    EXPECT_THAT(test::textFitFindings(*chooser(), "LevelChooseDialog", {}), IsEmpty());
    press(*this, "onMenuItemCloseClicked");
  }
}
