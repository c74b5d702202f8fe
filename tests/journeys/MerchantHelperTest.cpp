// The helper: its news, a topic's rows, the daily quiz that a row leads to with its result and accumulated awards,
// the limited copies of a ticket, and what the server refuses there.

#include <fmt/core.h>

#include <climits>

#include "app/game/Game.h"
#include "config/event/ActivityCfg.h"
#include "config/event/AnswerActivityCfg.h"
#include "config/world/SceneCfg.h"
#include "core/item/BackBag.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/limittimer/LimitTimerMgr.h"
#include "features/merchant/DailyAnswerMgr.h"
#include "features/merchant/DailyAnswerUI.h"
#include "features/merchant/HelperUI.h"
#include "features/merchant/TicketActivityUI.h"
#include "features/merchant/WebNotices.h"
#include "features/sweep/SweepUI.h"
#include "graph/MapLayer.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Quiz.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/ShownLines.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

enum Topic { kDaily = 4, kShops = 5 };

const Journey::Hero kHelped{.name = "Robin", .level = 12};
constexpr int kWoodsPass = 907;
constexpr int kSlimeRush = 506601;

HelperUI* helper() { return uiMgr().find<HelperUI>(); }
DailyAnswer* quiz() { return uiMgr().find<DailyAnswer>(); }
AccumulateAward* awards() { return uiMgr().find<AccumulateAward>(); }

void openHelper(Journey& journey) {
  press(journey, "onMenuItemHelperClicked");
  journey.waitUntil([] { return helper() != nullptr; }, "the helper");
}

void openTopic(Journey& journey, int topic) {
  press(journey, "onReceiveTouchUpInsideClicked", 2000 + topic);
  journey.waitUntil([] { return helper()->contentCount() > 0; }, "the topic's rows");
}

std::string quizText(const test::TagPath& path) { return test::textAt(*quiz(), path); }

/// Taps the right choice of the question shown, and commits it.
void answerRightly(Journey& journey) {
  const int question = DailyAnswerMgr::mCurrent->mQuestionId;
  const Question row = AnswerActivityCfg::getQuestion(question);
  journey.tapText(row.selections.at(static_cast<std::size_t>(row.answer - 1)));
  EXPECT_EQ(quiz()->selectedAnswer(), row.answer);
  press(journey, "onMenuItemCommitClicked");
}

TEST_F(Journey, MerchantHelperLeadsToTheQuizAndItsAwards) {
  addCharacter(kHelped, [](practice::Character& character) { character.saved["quiz"]["days"] = 2; });
  enterTown();
  openHelper(*this);
  waitForText("Welcome to the practice server.");
  stage().savePng("merchant/helper-news.png");

  openTopic(*this, kDaily);
  EXPECT_TRUE(shows("Daily Quiz"));
  EXPECT_TRUE(shows("Daily tasks"));
  stage().savePng("merchant/helper-topic.png");
  tapText("Daily Quiz");
  waitForAnswers();
  waitUntil([] { return quiz() != nullptr; }, "the daily quiz");
  EXPECT_THAT(server().received<req_answerinfo_get>(), SizeIs(1));
  EXPECT_EQ(quizText({1100, 1102}), "2");
  stage().savePng("merchant/quiz.png");

  // A second press of one choice takes it back, and nothing is sent without one.
  const Question first = AnswerActivityCfg::getQuestion(DailyAnswerMgr::mCurrent->mQuestionId);
  tapText(first.selections.front());
  tapText(first.selections.front());
  EXPECT_EQ(quiz()->selectedAnswer(), 0);
  tapHandler("onMenuItemCommitClicked");
  waitForText("Choose an answer first.");
  EXPECT_THAT(server().received<req_answer_select>(), IsEmpty());

  // While a change is on its way, a second tap on the button changes nothing more.
  server().intercept<req_answer_questionchange>([](Session&, const req_answer_questionchange&) {});
  press(*this, "onMenuItemChangeClicked");
  press(*this, "onMenuItemChangeClicked");
  waitForAnswers();
  EXPECT_THAT(server().received<req_answer_questionchange>(), SizeIs(1));
  ack_answer_questionchange changed;
  changed.questionId = DailyAnswerMgr::mCurrent->mQuestionId;
  changed.secondsLeft = 20;
  changed.changesUsed = 1;
  server().push(changed);
  waitUntil([] { return DailyAnswerMgr::mCurrent->mChangesUsed == 1; }, "the change");
  // A count of changes at the end of the range leaves no change less than none.
  changed.changesUsed = INT_MIN;
  server().push(changed);
  waitUntil([] { return DailyAnswerMgr::mCurrent->mChangesUsed == INT_MIN; }, "the odd change");
  EXPECT_EQ(quizText({1100, 1105}), "2147483647");
  changed.changesUsed = 1;
  server().push(changed);
  waitUntil([] { return DailyAnswerMgr::mCurrent->mChangesUsed == 1; }, "the change again");
  press(*this, "onMenuItemChangeClicked");
  waitForAnswers();
  EXPECT_THAT(server().received<req_answer_questionchange>(), SizeIs(2));

  for (int question = 1; question <= 3; ++question) answerRightly(*this);
  waitForAnswers();
  EXPECT_THAT(server().received<req_answer_select>(), SizeIs(3));
  EXPECT_EQ(DailyAnswerMgr::mCurrent->mScore, 40);
  waitForText("Quiz results");
  EXPECT_EQ(quizText({1100, 1104}), "40");
  EXPECT_EQ(quizText({1200, 1202}), "00:00:30");
  EXPECT_FALSE(test::findByTags<engine::MenuItem>(*quiz(), {1000, 1020, 1021})->isEnabled());
  stage().savePng("merchant/quiz-result.png");

  press(*this, "onMenuItemAwardClicked");
  waitUntil([] { return awards() != nullptr; }, "the accumulated awards");
  waitForAnswers();
  EXPECT_EQ(test::textAt(*awards(), {1000, 1004}), "(3/3)");
  EXPECT_EQ(test::textAt(*awards(), {1000, 1005}), "(3/5)");
  auto claim = [](int award) { return test::findByTags<engine::MenuItem>(*awards(), {1000, 1010, 1100 + award}); };
  EXPECT_TRUE(claim(1)->isEnabled());
  EXPECT_FALSE(claim(2)->isEnabled());
  stage().savePng("merchant/quiz-awards.png");

  // A refusal leaves the award to be claimed; the next claim takes it.
  server().intercept<req_answer_getrewards>(
      [](Session& session, const req_answer_getrewards&) { session.answer<ack_answer_getrewards>(3); });
  press(*this, "onMenuItem3DayAward");
  waitForText("Your bag is full.");
  waitForAnswers();
  EXPECT_TRUE(claim(1)->isEnabled());
  EXPECT_EQ(test::textAt(*awards(), {1000, 1301}), "");
  server().intercept<req_answer_getrewards>([](Session& session, const req_answer_getrewards& request) {
    session.character().saved["quiz"]["taken"][request.prize - 1] = 1;
    session.answer<ack_answer_getrewards>(0);
  });
  press(*this, "onMenuItem3DayAward");
  waitForText("Award claimed!");
  waitForAnswers();
  EXPECT_FALSE(claim(1)->isEnabled());
  EXPECT_EQ(test::textAt(*awards(), {1000, 1301}), "Taken");
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["quiz"]["taken"][0].asInt(), 1); });

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(awards(), nullptr);
}

TEST_F(Journey, MerchantHelperHasTheNewsForANewAccountToo) {
  PlatformNoticeDelegate::setPlatformNotice("");
  launchToLogin();
  registerAccount();
  createCharacter("Wilma");
  waitUntil([] { return PlatformNoticeDelegate::mPlatformNotice == "Welcome to the practice server."; },
            "the news of the helper");
}

TEST_F(Journey, MerchantQuizHoldsOddQuestions) {
  addCharacter(kHelped);
  enterTown();
  openHelper(*this);
  openTopic(*this, kDaily);
  tapText("Daily Quiz");
  waitForAnswers();
  waitUntil([] { return quiz() != nullptr; }, "the daily quiz");

  // A question that the table lacks shows empty choices; a choice of it sends 0.
  ack_answer_select odd;
  odd.questionId = 999;
  odd.correct = 1;
  odd.score = 10;
  odd.secondsLeft = 5;
  odd.questionsLeft = 1;
  server().push(odd);
  waitForText("Right!");
  EXPECT_EQ(DailyAnswerMgr::mCurrent->mQuestionId, 999);
  EXPECT_EQ(quizText({1000, 1002}), "");
  // An error changes nothing; a refused change says why.
  odd.errorCode = 7;
  odd.questionId = 1;
  server().push(odd);
  ack_answer_questionchange refused;
  refused.errorCode = 1;
  server().push(refused);
  waitForText("You have no changes left today.");
  EXPECT_EQ(DailyAnswerMgr::mCurrent->mQuestionId, 999);
  // Its time runs out: one answer of 0 is sent, and the countdown stops.
  waitUntil([&] { return !server().received<req_answer_select>().empty(); }, "the answer of the time-out", 30);
  EXPECT_THAT(server().received<req_answer_select>(), ElementsAre(Field(&req_answer_select::choice, 0)));
  // A time at the end of the range has run out, and counts down no further.
  ack_answer_questionchange late;
  late.questionId = 999;
  late.secondsLeft = INT_MIN;
  server().push(late);
  waitUntil([] { return DailyAnswerMgr::mCurrent->mSecondsLeft == INT_MIN; }, "the time that ran out");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(quiz(), nullptr);
}

/// Opens the limited copies of the ticket from the helper's shops.
void openTheLimitedCopies(Journey& journey) {
  openHelper(journey);
  press(journey, "onMenuItemNextClicked");  // the shops are on the topics' second page
  openTopic(journey, kShops);
  journey.tapText("The Sealed Woods");
  journey.waitUntil([] { return uiMgr().find<TicketActivityUI>() != nullptr; }, "the limited copies");
  journey.waitForAnswers();
}

/// The same in a town of `window`.
TicketActivityUI& openTheLimitedCopiesIn(Journey& journey, engine::Size window) {
  journey.setWindowSize(window);
  journey.enterTown();
  openTheLimitedCopies(journey);
  return *uiMgr().find<TicketActivityUI>();
}

TEST_F(Journey, MerchantHelperOpensTheLimitedCopiesOfATicket) {
  addCharacter(kHelped, [](practice::Character& character) { practice::fillBag(character, {{kWoodsPass, 1}}); });
  enterTown();
  openTheLimitedCopies(*this);
  EXPECT_TRUE(shows("Only a pass opens the way."));
  EXPECT_TRUE(shows("Held"));
  stage().savePng("merchant/tickets-activity.png");

  // The copy of level 40 is refused at once; the one for a pass shows its awards and is entered.
  press(*this, "onCopyTouchUpInside", 506602);
  waitForText("Your level is too low for this level list.");
  press(*this, "onCopyTouchUpInside", 506601);
  EXPECT_TRUE(shows("Enter"));
  stage().savePng("merchant/tickets-preview.png");
  server().intercept<req_enter_tlk_copy>([](Session& session, const req_enter_tlk_copy& request) {
    ack_enter_tlk_copy answer;
    answer.errorCode = 95;
    answer.sceneId = request.sceneId;
    session.send(answer);
  });
  press(*this, "onMenuItemGotoCopyClicked");
  EXPECT_THAT(server().received<req_enter_tlk_copy>(), SizeIs(1));
  press(*this, "onMenuItemDialogCloseClicked");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<TicketActivityUI>(), nullptr);
}

// Each copy of the Sealed Woods is a time-limited copy of its own, which its card names as no other copy is named, and
// a hero of its level enters it from its card: the copy of level 40 too.
TEST_F(Journey, MerchantSealedWoodsCopiesAreTheirOwnAndTheOneOfLevel40IsEnteredAtThatLevel) {
  constexpr int kSealedWoods = 51;
  addCharacter({.name = "Robin", .level = 40});
  enterTown();
  const std::vector<const LimitActivityDef*> copies = LimitActivityCfg::getAllLimitActivityDatas(kSealedWoods);
  ASSERT_EQ(copies.size(), 2u);
  for (const LimitActivityDef* copy : copies) {
    SCOPED_TRACE(copy->name);
    const SceneCfgDef* scene = SceneCfg::getCfg(copy->mapId);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSceneType(), SceneType::TimeLimitCopy);
    EXPECT_EQ(scene->name, copy->name);
    EXPECT_THAT(SceneCfg::cfg.select([&](const SceneCfgDef& other) { return other.name == copy->name; }), SizeIs(1))
        << "one copy of that name";
  }
  const LimitActivityDef& high = *copies.back();
  EXPECT_EQ(high.minlvl, 40);
  openTheLimitedCopies(*this);
  press(*this, "onCopyTouchUpInside", high.mapId);
  EXPECT_TRUE(shows("Enter"));
  press(*this, "onMenuItemGotoCopyClicked");
  waitUntil([&] { return Game::mMainRole->getSceneID() == high.mapId && !Game::mIsSwitchingScene; }, high.name);
}

/// Where the letters of the text `text` that `screen` shows are drawn, in the window.
engine::Rect inkOf(engine::Node& screen, const std::string& text) {
  auto* label = dynamic_cast<engine::Label*>(test::findByText(screen, text));
  const std::optional<engine::Rect> ink = label ? test::inkInWindow(*label) : std::nullopt;
  EXPECT_TRUE(ink.has_value()) << text;
  return ink.value_or(engine::Rect{});
}

/// The box of the widest panel that `screen` shows, its window.
engine::Rect windowOf(engine::Node& screen) {
  engine::Rect widest;
  for (engine::Node* node : test::allNodes(screen)) {
    if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (box.size.width > widest.size.width) widest = box;
  }
  return widest;
}

// The activity's name and its line stand between the window's top gilt and the cards, with room between each, and the
// name over the preview; the preview's rewards stand under their heading.
TEST_F(Journey, MerchantLimitedCopiesKeepTheirHeadingsOffTheGiltAndTheRewardsUnderTheirs) {
  constexpr float kGilt = 12;  // the window's top edge to the foot of its gilt's inner line
  constexpr float kRoomUnderTheGilt = 5;
  constexpr float kRoom = 3;
  addCharacter(kHelped, [](practice::Character& character) { practice::fillBag(character, {{kWoodsPass, 1}}); });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    TicketActivityUI& copies = openTheLimitedCopiesIn(*this, window);
    const engine::Rect heading = inkOf(copies, "The Sealed Woods");
    const engine::Rect line = inkOf(copies, "Only a pass opens the way.");
    const engine::Rect card =
        test::picturesBox(*test::findByHandler(copies, "onCopyTouchUpInside", 506601)->getParent());
    EXPECT_LE(heading.maxY(), windowOf(copies).maxY() - kGilt - kRoomUnderTheGilt);
    EXPECT_LE(line.maxY(), heading.minY() - kRoom);
    EXPECT_GE(line.minY(), card.maxY() + kRoom);
    stage().savePng(fmt::format("merchant/tickets-activity-{}.png", window.width));

    press(*this, "onCopyTouchUpInside", 506601);
    stage().step();
    EXPECT_GE(inkOf(copies, "The Sealed Woods").minY(), test::findByTags(copies, {1700})->getWorldBoundingBox().maxY())
        << "the name over the preview";
    const auto middle = [&copies](const char* text) {
      const engine::Rect ink = inkOf(copies, text);
      return (ink.minX() + ink.maxX()) / 2;
    };
    for (const char* reward : {"Golden Hunt Chest", "Silver Hunt Chest", "Bronze Hunt Chest"}) {
      EXPECT_NEAR(middle(reward), middle("Possible rewards"), 2) << reward;
    }
    stage().savePng(fmt::format("merchant/tickets-rewards-{}.png", window.width));
    press(*this, "onMenuItemDialogCloseClicked");
    press(*this, "onMenuItemCloseClicked");
  }
}

// A copy's preview is narrower than the row of cards: no piece of a card's name shows beside it ("Slime Ru"), and
// closed, it gives the cards and the activity's line back, in either window.
TEST_F(Journey, MerchantLimitedCopiesPreviewLeavesNoPieceOfACardBesideIt) {
  addCharacter(kHelped, [](practice::Character& character) { practice::fillBag(character, {{kWoodsPass, 1}}); });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    TicketActivityUI& copies = openTheLimitedCopiesIn(*this, window);
    press(*this, "onCopyTouchUpInside", 506601);
    stage().step();
    stage().savePng(fmt::format("merchant/tickets-preview-{}.png", window.width));
    EXPECT_THAT(test::textFitFindings(copies, "TicketActivityUI", {}), IsEmpty());
    press(*this, "onMenuItemDialogCloseClicked");
    stage().step();
    for (const char* text : {"Slime Rush", "Moonlit Wolf Hunt", "Only a pass opens the way."}) {
      EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_THAT(test::textFitFindings(copies, "TicketActivityUI", {}), IsEmpty());
    press(*this, "onMenuItemCloseClicked");
  }
}

/// The bag's grid that holds a Woods Pass, or -1.
int gridOfThePass() {
  const BackBag& bag = *Game::mMainRole->mBackBag;
  for (int index = 0; index < bag.getCapacity(); ++index) {
    if (bag.getItem(index).itemId == kWoodsPass) return index;
  }
  return -1;
}

/// From the town's HUD to the bag, and through the pass in it to the copies that it opens.
void openThePassInTheBag(Journey& journey) {
  press(journey, "onMenuItemPeopleClicked");
  journey.waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
  journey.stage().step();
  const int grid = gridOfThePass();
  ASSERT_GE(grid, 0);
  // A pass past the first page is found as a player finds it: the grid dragged left a page at a time.
  const BagUI& bag = *uiMgr().find<BagUI>();
  const engine::Point middle = bag.scrollView()->convertToWorld({322, 300});
  for (int page = 0; page < grid / BagItemsUI::kGridsPerPage; ++page) {
    journey.stage().drag(middle, middle + engine::Point(-200, 0));
    journey.stage().step(30);
  }
  test::tapTags(journey.stage(), bag.grid(), {BagItemsUI::kButtonTag + grid});
  journey.waitForAnswers();
  press(journey, "onMenuItemsyntheticClicked");
  journey.waitUntil([] { return uiMgr().find<TicketActivityUI>() != nullptr; }, "the pass's copies");
  EXPECT_EQ(uiMgr().find<TicketActivityUI>()->getActivityID(), 51);
}

/// From the town through the pass in the bag into Slime Rush, the pass spent on the way in.
void enterSlimeRushByThePass(Journey& journey) {
  openThePassInTheBag(journey);
  if (testing::Test::HasFatalFailure()) return;
  const int energy = Game::mMainRole->getFat();
  press(journey, "onCopyTouchUpInside", kSlimeRush);
  press(journey, "onMenuItemGotoCopyClicked");
  journey.waitUntil([] { return Game::mMainRole->getSceneID() == kSlimeRush && !Game::mIsSwitchingScene; },
                    "Slime Rush");
  journey.waitForAnswers();
  EXPECT_EQ(gridOfThePass(), -1) << "the pass is spent on the way in";
  EXPECT_EQ(Game::mMainRole->getFat(), energy) << "the card names the pass alone, and nothing else is taken";
}

TEST_F(Journey, MerchantTicketInTheBagOpensItsCopiesAndLeadsBack) {
  addCharacter(kHelped, [](practice::Character& character) { practice::fillBag(character, {{kWoodsPass, 2}}); });
  enterTown();
  openThePassInTheBag(*this);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(uiMgr().find<BagUI>(), nullptr);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag again");
}

// A new hero meets the Sealed Woods by play: the raiders' papers, handed in with Raider Camp a level after Slime Rush
// opens, hold a Woods Pass, which the bag leads to the woods, and Slime Rush is entered with it.
TEST_F(Journey, MerchantTicketFoundInTheRaidersPapersEntersSlimeRush) {
  constexpr int kRaiderCamp = 111;
  addCharacter({.level = 6}, [](practice::Character& character) {
    for (int quest = 101; quest < kRaiderCamp; ++quest) character.saved["quests"]["finished"].append(quest);
    character.saved["quests"]["doing"][std::to_string(kRaiderCamp)].append(1);  // the camp is won
  });
  enterTown();
  ASSERT_EQ(gridOfThePass(), -1);
  test::handIn(*this, {"[Main] Raider Camp (Complete)", "What is next?"});
  waitUntil([] { return gridOfThePass() >= 0; }, "the pass in the bag");
  waitForAnswers();
  openThePassInTheBag(*this);
  ASSERT_FALSE(HasFatalFailure());
  press(*this, "onCopyTouchUpInside", kSlimeRush);
  EXPECT_TRUE(shows("Enter"));
  press(*this, "onMenuItemGotoCopyClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kSlimeRush && !Game::mIsSwitchingScene; }, "Slime Rush");
  EXPECT_EQ(gridOfThePass(), -1) << "the pass is spent on the way in";
}

// The Sealed Woods can be come back to: a Woods Pass falls on one run in four of Thornbriar Gate, swept as well as
// fought, and a hero who spent the raiders' pass goes into Slime Rush again with it.
TEST_F(Journey, MerchantTicketFallsAgainAtThornbriarGateAndEntersSlimeRushAgain) {
  constexpr int kThornbriarGate = 503007;
  addCharacter({.level = 6}, [](practice::Character& character) {
    for (int quest = 101; quest <= 111; ++quest) character.saved["quests"]["finished"].append(quest);
    character.saved["lastCopy"] = kThornbriarGate;
    character.energy = 100;
  });
  enterTown();
  ASSERT_EQ(gridOfThePass(), -1) << "the raiders' pass is spent";
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kThornbriarGate);
  EXPECT_TRUE(shows("Woods Pass")) << "the copy's possible loot names the pass that it drops";
  stage().savePng("merchant/thornbriar-loot.png");
  tapHandler("onMenuItemWipeoutClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
  press(*this, "onSweep3Clicked");
  press(*this, "onSweepClicked");
  waitForText("Sweep complete.");
  waitForAnswers();
  EXPECT_EQ(gridOfThePass(), -1) << "three runs, and no pass yet";
  stage().run(SweepUI::kSweepHeldSeconds);
  press(*this, "onSweep1Clicked");
  press(*this, "onSweepClicked");
  waitUntil([] { return gridOfThePass() >= 0; }, "the pass of the fourth run in the bag");
  EXPECT_THAT(texts(), Contains(ResultOf(test::asRead, HasSubstr("Woods Pass x1")))) << "the run's line names it";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() == nullptr; }, "the town");

  // The hero last stood by the gate, far right of where Slime Rush's field ends: its slimes still come onto the
  // field, where he can reach them, and fall to him.
  enterSlimeRushByThePass(*this);
  const Scene& rush = *Game::mMainRole->getScene();
  waitUntil([&rush] { return !rush.getObjsByType(ObjType::Monster).empty(); }, "the slimes");
  stage().run(1);
  stage().savePng("merchant/slime-rush-from-the-gate.png");
  const engine::Rect field = Game::mMapLayer->getCurArea();
  for (const GameObject* slime : rush.getObjsByType(ObjType::Monster)) {
    EXPECT_TRUE(field.contains(slime->getPosition()))
        << "a slime at " << slime->getPositionX() << "," << slime->getPositionY() << ", off the field " << field.minX()
        << "-" << field.maxX() << " x " << field.minY() << "-" << field.maxY();
  }
  test::fightUntil(*this, [] { return LimitTimerMgr::mCurrent->getKillsCount() > 0; });
}

// A full bag loses no pass: the run on which it falls sends it by mail, and says so.
TEST_F(Journey, MerchantTicketOfARunOnAFullBagComesByMail) {
  constexpr int kThornbriarGate = 503007;
  constexpr int kFiller = 1021;
  addCharacter({.level = 6}, [](practice::Character& character) {
    for (int quest = 101; quest <= 111; ++quest) character.saved["quests"]["finished"].append(quest);
    character.saved["lastCopy"] = kThornbriarGate;
    character.energy = 100;
    character.saved["copyDrops"][std::to_string(kThornbriarGate)][0] = 3;  // three runs without it
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kFiller, 1)));
  });
  enterTown();
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kThornbriarGate);
  tapHandler("onMenuItemWipeoutClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
  press(*this, "onSweep1Clicked");
  press(*this, "onSweepClicked");
  waitForText("Your bag is full. The award was sent by mail.");
  EXPECT_EQ(gridOfThePass(), -1);
  server().withSession([](Session& session) {
    const Json::Value& inbox = session.character().saved["mail"]["inbox"];
    ASSERT_FALSE(inbox.empty());
    EXPECT_THAT(inbox[0]["attachment"].asString(), HasSubstr("item 907*1"));
  });
}

// A hero made at a level past Raider Camp by the server's start option holds the pass that its papers gave, and goes
// from his bag into Slime Rush as one who played there does.
TEST_F(Journey, MerchantTicketOfAHeroMadeAtALevelEntersSlimeRush) {
  test::playIntoTownAHeroMadeAt(*this, 12);
  test::putAwayAnnouncements(*this);
  enterSlimeRushByThePass(*this);
}

}  // namespace
