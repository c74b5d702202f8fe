// The pet trials, from the activity hub: the chooser's pet panel, a run fought by the chosen pets alone, its pass and
// its loss, refusals that lose nothing, odd lists, and the mark of a pet that fought today.

#include <fmt/core.h>

#include <map>
#include <tuple>
#include <vector>

#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/TestTools.h"

#include "app/game/Game.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/activity/ActivityUI.h"
#include "features/autotest/AutoTestUI.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/pet/Pet.h"
#include "features/petelite/OperatePetTableView.h"
#include "features/petelite/PetEliteMgr.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Purchase.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/PetEliteSkillMgr.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kPetTrials = 19;
constexpr int kTrialsPetElite = 8;  // its row among the trials
constexpr int kThornfield = 506961;
constexpr int kCinderRing = 506962;
constexpr int kPanel = 2000;
constexpr int kFirstIcon = 2300;
constexpr int kEnergy = 60;
// The four pets that a new character starts with.
constexpr int kFox = 1;
constexpr int kFrostFox = 2;
constexpr int kOwl = 4;

PetEliteMgr& trials() { return *PetEliteMgr::mCurrent; }
LevelChooseDialog* chooser() { return uiMgr().find<LevelChooseDialog>(); }

/// `lineUp` are the pets that the server remembers as last sent in.
void enterTownWith(Journey& journey, const std::vector<int>& lineUp, int level = 15,
                   const std::function<void(practice::Character&)>& prepare = {}) {
  journey.addCharacter({.level = level}, [lineUp, prepare](practice::Character& character) {
    character.energy = kEnergy;
    for (const int id : lineUp) character.saved["petElite"]["lineUp"].append(id);
    if (prepare) prepare(character);
  });
  journey.enterTown();
}

/// The activities' row of the pet trials, chosen.
void choosePetTrialsInTheActivities(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  for (int page = 0; page < 3 && !journey.shows("Pet Trials"); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kPetTrials);
}

/// The trials' Pets tab, and its row of the pet trials chosen.
void choosePetTrialsInTheTrials(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  press(journey, "onMenuItemPetActClicked");
  journey.waitUntil([&journey] { return journey.shows("Pet Trials"); }, "the pet trials' row");
  press(journey, "onDescAwardTouchUpInsideClicked", kTrialsPetElite);
}

/// The chooser of the pet trials, from the chosen row of the activities or the trials.
void goToTheChooser(Journey& journey) {
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return chooser() != nullptr; }, "the copy chooser");
}

void openChooser(Journey& journey) {
  choosePetTrialsInTheActivities(journey);
  goToTheChooser(journey);
}

bool panelIsOut() { return chooser() && test::findByTags(*chooser(), {kPanel})->getPositionX() < 3000; }

bool iconShows(int place) { return test::findByTags(*chooser(), {kPanel, kFirstIcon + place})->isVisible(); }

void openPanel(Journey& journey, int copy) {
  press(journey, "onGoLevelItemTouchUpInsideClicked", copy);
  ASSERT_TRUE(panelIsOut());
}

/// A tap on the first pet of the open pet choice, the strongest.
void touchFirstPet(Journey& journey) {
  OperatePetTableView* choice = uiMgr().find<OperatePetTableView>();
  ASSERT_NE(choice, nullptr);
  ASSERT_NE(choice->tableView(), nullptr);
  engine::TableViewCell* first = choice->tableView()->cellAtIndex(0);
  ASSERT_NE(first, nullptr);
  journey.stage().tap(*first);
  journey.stage().step(2);
}

bool inTrial(int copy) {
  return Game::mMainRole->getSceneID() == copy && Game::getState() == GameState::Playing && FightingUI::current();
}

}  // namespace

TEST_F(Journey, PetActivityEliteIsFoughtByTheChosenPetsAndWon) {
  enterTownWith(*this, {kOwl, kFox});
  openChooser(*this);
  EXPECT_THAT(server().received<req_get_petidlist_copy>(), SizeIs(1));
  EXPECT_EQ(chooser()->mCopyKind, SceneType::PetEliteCopy);
  EXPECT_THAT(texts(), IsSupersetOf({"Pet Trials", "Thornfield Trial", "Cinder Ring", "3"}));
  EXPECT_THAT(trials().getCurPetList(),
              ElementsAre(Field(&PetEliteInfor::PetId, kOwl), Field(&PetEliteInfor::PetId, kFox)));
  EXPECT_EQ(trials().getPetNeedNum(), 2) << "from level 10";
  // Three copies fill one page, which needs no dots; the cost is that of the copy tapped.
  for (int dot = 1601; dot <= 1606; ++dot) EXPECT_FALSE(test::isOnScreen(*test::findByTags(*chooser(), {1600, dot})));
  EXPECT_EQ(test::textAt(*chooser(), {1900, 1901}), "4");

  openPanel(*this, kCinderRing);
  EXPECT_EQ(test::textAt(*chooser(), {1900, 1901}), "6");
  EXPECT_TRUE(iconShows(0));
  EXPECT_TRUE(iconShows(1));
  EXPECT_FALSE(iconShows(2));
  EXPECT_TRUE(shows("Lv 20+")) << "the third place";
  stage().savePng("petelite/panel.png");

  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return inTrial(kCinderRing); }, "the fight in the trial");
  EXPECT_THAT(server().received<req_enter_petelite_copy>(),
              ElementsAre(AllOf(Field(&req_enter_petelite_copy::petIds, ElementsAre(kOwl, kFox)),
                                Field(&req_enter_petelite_copy::sceneId, kCinderRing),
                                Field(&req_enter_petelite_copy::again, 0))));
  EXPECT_EQ(Game::mMainRole->getPetEliteTimes(), 2) << "one of the day's three is used";

  // The pets fight alone; the camera follows the first of them, and the HUD has a panel for each.
  PetMonster* owl = Game::mMainRole->getPetByID(kOwl);
  ASSERT_NE(owl, nullptr);
  EXPECT_EQ(owl->getScene(), Game::mMainRole->getScene());
  EXPECT_EQ(Game::current()->getCameraControlObj(), owl);
  ASSERT_NE(FightingUI::current(), nullptr);
  EXPECT_NE(FightingUI::current()->getPetEliteSkillMgr(kOwl), nullptr);
  EXPECT_NE(FightingUI::current()->getPetEliteSkillMgr(kFox), nullptr);
  stage().savePng("petelite/fight.png");

  // The first ring cleared, the pets that stand run on to the second.
  waitUntil([] { return Game::getState() == GameState::MovingOn; }, "the first ring cleared", 120);
  waitUntil([] { return Game::getState() == GameState::Won; }, "the pets' win", 120);
  EXPECT_GT(owl->getPositionX(), 1200) << "in the second ring";
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory screen");
  EXPECT_THAT(server().received<req_finish_petelite_copy>(),
              ElementsAre(AllOf(Field(&req_finish_petelite_copy::cleared, 1),
                                Field(&req_finish_petelite_copy::sceneId, kCinderRing))));
  test::takeTheAwardHome(*this, "petelite/victory.png");
  EXPECT_EQ(owl->getScene(), nullptr) << "the pets left the copy with the character";
}

TEST_F(Journey, HudMarksTesterPassesAPetTrialAtOnce) {
  {
    const auto held = server().server().lock();
    practice::markTester(server().server(), Journey::kAccount);
  }
  enterTownWith(*this, {kOwl, kFox});
  openChooser(*this);
  openPanel(*this, kThornfield);
  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return inTrial(kThornfield); }, "the fight in the trial");

  press(*this, "onMenuItemOneKeyPassClicked");
  EXPECT_THAT(
      server().received<req_finish_petelite_copy>(),
      ElementsAre(AllOf(Field(&req_finish_petelite_copy::cleared, 1), Field(&req_finish_petelite_copy::stars, 2),
                        Field(&req_finish_petelite_copy::sceneId, kThornfield),
                        Field(&req_finish_petelite_copy::monstersKilled, 20))));
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory screen");
  EXPECT_EQ(Game::getState(), GameState::Won) << "the trial's monsters stand behind the victory screen";
  EXPECT_FALSE(AutoTestUI::mIsOneKeyPass) << "the trial's award settles the pass";
  test::takeTheAwardHome(*this, nullptr);
}

TEST_F(Journey, PetActivityEliteLostWithEveryPetShowsTheFailurePanel) {
  enterTownWith(*this, {});
  openChooser(*this);
  openPanel(*this, kThornfield);

  // The pet button opens the choice of pets; the strongest, the owl, is touched and confirmed.
  press(*this, "onMenuPetEliteSelClicked");
  ASSERT_NO_FATAL_FAILURE(touchFirstPet(*this));
  EXPECT_THAT(trials().getCurPetList(), ElementsAre(Field(&PetEliteInfor::PetId, kOwl)));
  EXPECT_TRUE(iconShows(0));
  press(*this, "onMenuConfirmClicked");
  EXPECT_EQ(uiMgr().find<OperatePetTableView>(), nullptr);
  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return inTrial(kThornfield); }, "the fight in the trial");

  PetMonster* owl = Game::mMainRole->getPetByID(kOwl);
  ASSERT_NE(owl, nullptr);
  owl->setHp(1);  // a worn-out pet, which the first bite fells
  waitUntil([] { return uiMgr().find<BattleFaileUI>() != nullptr; }, "the failure panel", 60);
  EXPECT_EQ(Game::getState(), GameState::Lost);
  EXPECT_TRUE(trials().petIsDead(kOwl));
  EXPECT_TRUE(trials().petEliteActivityIsFail());
  EXPECT_TRUE(shows("Your pets have been beaten."));
  EXPECT_EQ(Game::current()->getCameraControlObj(), nullptr);
  stage().savePng("petelite/failure.png");

  // Again: the lost run is told, the fallen pet stands up for a new run of the same trial.
  press(*this, "onMenuItemComeAgainClicked");
  waitUntil([] { return inTrial(kThornfield) && !uiMgr().find<BattleFaileUI>(); }, "the second run");
  EXPECT_THAT(server().received<req_enter_petelite_copy>(),
              ElementsAre(Field(&req_enter_petelite_copy::again, 0), Field(&req_enter_petelite_copy::again, 1)));
  EXPECT_FALSE(trials().petIsDead(kOwl));
  EXPECT_FALSE(owl->isDead());
  EXPECT_GT(owl->getHp(), 0);
  EXPECT_EQ(owl->getScene(), Game::mMainRole->getScene());
  EXPECT_EQ(Game::mMainRole->getPetEliteTimes(), 1);
  // and goes for the wolves, as in the first run.
  const float start = owl->getPositionX();
  waitUntil([&] { return owl->getPositionX() > start + 100; }, "the owl setting off in the second run");

  // The leave dialog gives the second run up; neither run asked the plain copies' end.
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitForTown();
  EXPECT_THAT(server().received<req_finish_petelite_copy>(),
              Each(AllOf(Field(&req_finish_petelite_copy::cleared, 0),
                         Field(&req_finish_petelite_copy::sceneId, kThornfield))));
  EXPECT_THAT(server().received<req_finish_petelite_copy>(), SizeIs(2));
  EXPECT_THAT(server().received<req_finishcopy>(), IsEmpty());
  EXPECT_EQ(owl->getScene(), nullptr);
}

TEST_F(Journey, PetActivityEliteRefusalsLoseNothing) {
  setWindowSize({960, 640});  // the narrow window: every button of the panel is still tapped where it is drawn
  // A hero below VIP 1, who may buy no entries.
  enterTownWith(*this, {}, 15, [](practice::Character& character) { character.saved["vip"]["level"] = 0; });
  openChooser(*this);
  openPanel(*this, kThornfield);
  stage().savePng("petelite/panel-960.png");
  EXPECT_FALSE(iconShows(0));
  EXPECT_TRUE(shows("Tap to\nchoose"));
  EXPECT_TRUE(shows("Lv 20+"));

  // No pet chosen: a tip, and nothing asked.
  press(*this, "onMenuPetEliteEntryClicked");
  EXPECT_TRUE(shows("Choose at least one pet first."));
  EXPECT_THAT(server().received<req_enter_petelite_copy>(), IsEmpty());

  // In the pet choice, the chosen pet touched again leaves the list empty, with its tip.
  press(*this, "onMenuPetEliteSelClicked");
  ASSERT_NO_FATAL_FAILURE(touchFirstPet(*this));
  EXPECT_TRUE(iconShows(0));
  touchFirstPet(*this);
  EXPECT_FALSE(iconShows(0));
  EXPECT_TRUE(shows("No pet is chosen now."));
  touchFirstPet(*this);
  press(*this, "onMenuConfirmClicked");
  EXPECT_THAT(trials().getCurPetList(), ElementsAre(Field(&PetEliteInfor::PetId, kOwl)));

  // The server refuses: the chooser stays, the energy and the entries with it, and the lock is let go.
  server().intercept<req_enter_petelite_copy>([](practice::Session& session, const req_enter_petelite_copy& asked) {
    ack_enter_petelite_copy refusal;
    refusal.errorCode = 44;
    refusal.sceneId = asked.sceneId;
    session.send(refusal);
  });
  press(*this, "onMenuPetEliteEntryClicked");
  EXPECT_TRUE(shows("No pet trials are left today.")) << "the player is told why";
  EXPECT_NE(chooser(), nullptr);
  EXPECT_EQ(Game::mMainRole->getSceneType(), SceneType::Town);
  EXPECT_EQ(Game::mMainRole->getPetEliteTimes(), 3);
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::EnterPetEliteCopy));
  press(*this, "onMenuPetEliteEntryClicked");
  EXPECT_THAT(server().received<req_enter_petelite_copy>(), SizeIs(2));

  // A second press while the first is unanswered sends nothing.
  server().intercept<req_enter_petelite_copy>([](practice::Session&, const req_enter_petelite_copy&) {});
  press(*this, "onMenuPetEliteEntryClicked");
  press(*this, "onMenuPetEliteEntryClicked");
  EXPECT_THAT(server().received<req_enter_petelite_copy>(), SizeIs(3));
  press(*this, "onMenuClosePetEliteEntryClicked");

  // Buying an entry: the server, which holds the hero below VIP 1, refuses what a client at VIP 1 allows.
  Game::mMainRole->setVipLvl(1);
  press(*this, "onMenuItemBuyNUmClicked");
  press(*this, "onMenuItemBuyTimesClicked");
  EXPECT_THAT(server().received<req_buy_petelitetimes>(), ElementsAre(Field(&req_buy_petelitetimes::count, 1)));
  EXPECT_TRUE(shows("You may buy no more entries today."));
  EXPECT_EQ(Game::mMainRole->getPetEliteBuyTimes(), 0);
  // A refusal that the client has no text of is no sale either.
  server().intercept<req_buy_petelitetimes>([](practice::Session& session, const req_buy_petelitetimes&) {
    ack_buy_petelitetimes odd;
    odd.errorCode = 99;
    odd.boughtTimes = 1;
    odd.cost = 10;
    odd.costType = 1;
    session.send(odd);
  });
  press(*this, "onMenuItemBuyNUmClicked");
  press(*this, "onMenuItemBuyTimesClicked");
  EXPECT_FALSE(shows("Entries bought for Diamonds 10"));
  EXPECT_EQ(Game::mMainRole->getPetEliteBuyTimes(), 0);
  // A server that sells it tells the purchases made today, and the price.
  server().intercept<req_buy_petelitetimes>([](practice::Session& session, const req_buy_petelitetimes&) {
    ack_buy_petelitetimes sold;
    sold.cost = 10;
    sold.boughtTimes = 1;
    sold.costType = 1;
    session.send(sold);
  });
  press(*this, "onMenuItemBuyNUmClicked");
  press(*this, "onMenuItemBuyTimesClicked");
  EXPECT_TRUE(shows("Entries bought for Diamonds 10"));
  EXPECT_EQ(Game::mMainRole->getPetEliteBuyTimes(), 1);
}

TEST_F(Journey, PetActivityEliteTakesOddLists) {
  overrideValue("scene.ini", "506962", "name", "试炼 100% 火环");
  enterTownWith(*this, {}, 20);

  // More pets than places, a pet the character lacks and one twice: the panel shows what it can.
  server().intercept<req_get_petidlist_copy>([](practice::Session& session, const req_get_petidlist_copy&) {
    ack_get_petidlist_copy odd;
    odd.petIds = {999, kFox, kOwl, kFrostFox, kFox};
    session.send(odd);
    session.send(ack_petelite_fightpetlist{});
  });
  openChooser(*this);
  EXPECT_TRUE(shows("试炼 100% 火环"));
  EXPECT_EQ(trials().getPetNeedNum(), 3) << "from level 20";
  openPanel(*this, kCinderRing);
  EXPECT_FALSE(iconShows(0)) << "pet 999 is not the character's";
  EXPECT_TRUE(iconShows(1));
  EXPECT_TRUE(iconShows(2));
  stage().savePng("petelite/odd.png");
  press(*this, "onMenuClosePetEliteEntryClicked");
  EXPECT_FALSE(panelIsOut());

  // A second list, empty, while the chooser is open replaces the first and opens nothing more.
  server().intercept<req_get_petidlist_copy>(
      [](practice::Session& session, const req_get_petidlist_copy&) { session.send(ack_get_petidlist_copy{}); });
  trials().reqShowPetEliteUI();
  waitForAnswers();
  EXPECT_EQ(trials().getCurPetListSize(), 0);
  EXPECT_TRUE(trials().petEliteActivityIsFail());
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(chooser(), nullptr);
}

// A pet that fought today wears its corner and takes no touch, so it is not handed back among the chosen, where it
// could not be taken out; the others of the last line-up are. A line-up with it is refused but for the "again" of the
// run it fought.
TEST_F(Journey, PetActivityEliteLeavesAPetThatFoughtTodayOutOfTheChosen) {
  enterTownWith(*this, {kOwl, kFox}, 15, [](practice::Character& character) {
    Json::Value& fought = character.saved["petElite"]["fought"];
    fought["day"] = practice::today();
    fought["ids"].append(kOwl);
  });
  openChooser(*this);
  waitForAnswers();
  EXPECT_THAT(trials().getCurPetList(), ElementsAre(Field(&PetEliteInfor::PetId, kFox)));
  EXPECT_TRUE(trials().petHasFighted(kOwl));

  req_enter_petelite_copy withTheOwl;
  withTheOwl.petIds = {kOwl, kFox};
  withTheOwl.sceneId = kThornfield;
  Tcp::send(withTheOwl);
  waitForText("This copy cannot be entered now.");
  waitForAnswers();
  EXPECT_FALSE(inTrial(kThornfield));
  EXPECT_EQ(Game::mMainRole->getPetEliteTimes(), 3) << "nothing spent";
}

TEST_F(Journey, PetActivityEliteAlsoOpensFromTheTrials) {
  enterTownWith(*this, {kFox});
  choosePetTrialsInTheTrials(*this);
  goToTheChooser(*this);
  EXPECT_EQ(chooser()->mCopyKind, SceneType::PetEliteCopy);
  EXPECT_THAT(trials().getCurPetList(), ElementsAre(Field(&PetEliteInfor::PetId, kFox)));
}

// The trials' Pets tab and the activities say one thing of what the pet trials give, and it is what each trial's
// loot list and its win give: Pet Biscuits and materials, and no pet books.
TEST_F(Journey, PetTrialsClaimTheAwardsThatTheirLootListsShow) {
  enterTownWith(*this, {kFox});
  choosePetTrialsInTheTrials(*this);
  const std::string trialsClaim = test::textAt(*uiMgr().find<OrdinaryActivityUI>(), {1400, 1405});
  stage().savePng("petelite/trials-claim.png");
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<OrdinaryActivityUI>(), "OrdinaryActivityUI", {}), IsEmpty());
  press(*this, "onMenuItemCloseClicked");

  choosePetTrialsInTheActivities(*this);
  EXPECT_EQ(test::textAt(*uiMgr().find<ActivityUI>(), {1400, 1405}), trialsClaim) << "one claim for one activity";
  goToTheChooser(*this);
  for (const int copy : {kThornfield, kCinderRing}) {
    openPanel(*this, copy);
    EXPECT_TRUE(shows("Pet Biscuit")) << copy << "'s loot";
  }
  EXPECT_THAT(trialsClaim, HasSubstr("Pet Biscuits"));
  EXPECT_THAT(trialsClaim, Not(HasSubstr("books"))) << "no trial gives a book";
}

// A tap beside the entry of a trial, level with Enter or below it, leaves the entry open with its loot list, also
// once the pets are chosen.
TEST_F(Journey, PetTrialEntryKeepsItsLootAtATapBesideIt) {
  enterTownWith(*this, {kFox});
  openChooser(*this);
  openPanel(*this, kCinderRing);
  ASSERT_TRUE(shows("Pet Biscuit"));
  const engine::Point middle = test::findByTags(*chooser(), {kPanel})->getWorldPosition();
  for (const engine::Point beside : {middle + engine::Point{335, -70}, middle + engine::Point{382, -130}}) {
    stage().tap(beside);
    stage().run(0.5f);
    EXPECT_TRUE(panelIsOut());
    EXPECT_TRUE(shows("Pet Biscuit")) << "the loot after a tap at " << PrintToString(beside);
  }
  press(*this, "onMenuPetEliteSelClicked");
  ASSERT_NO_FATAL_FAILURE(touchFirstPet(*this));
  press(*this, "onMenuConfirmClicked");
  ASSERT_EQ(uiMgr().find<OperatePetTableView>(), nullptr);
  EXPECT_TRUE(shows("Pet Biscuit")) << "the loot, back in the entry";
}

class PetEliteFoughtToday : public Journey, public WithParamInterface<engine::Size> {
 protected:
  /// The choice of pets for Thornfield, opened by taps at the window's size for a level-15 hero, with what `stock`
  /// gives him, its cards drawn.
  OperatePetTableView* openTheChoice(const std::function<void(practice::Character&)>& stock = {}) {
    setWindowSize(GetParam());
    enterTownWith(*this, {}, 15, stock);
    openChooser(*this);
    openPanel(*this, kThornfield);
    press(*this, "onMenuPetEliteSelClicked");
    stage().step(2);
    return uiMgr().find<OperatePetTableView>();
  }
  /// The same, the owl having fought today.
  OperatePetTableView* openTheChoiceWithTheOwlFought() {
    return openTheChoice([](practice::Character& character) {
      Json::Value& fought = character.saved["petElite"]["fought"];
      fought["day"] = practice::today();
      fought["ids"].append(kOwl);
    });
  }
};

// A pet that fought today wears the fought corner in the choice of pets: its triangle and its word in a corner of the
// card, both off the pet's face, the whole word inside the triangle and off the growth type's mark, which keeps inside
// the card.
TEST_P(PetEliteFoughtToday, WearsTheFoughtCornerOffItsFace) {
  OperatePetTableView* choice = openTheChoiceWithTheOwlFought();
  ASSERT_NE(choice, nullptr);
  stage().savePng(fmt::format("petelite/fought-{}.png", GetParam().width));
  EXPECT_THAT(test::textFitFindings(*choice, "OperatePetTableView", {}), IsEmpty());
  engine::TableViewCell* owl = nullptr;
  engine::Node* corner = nullptr;
  for (engine::Node* node : test::allNodes(*choice->tableView())) {
    if (const auto* badge = dynamic_cast<engine::Sprite*>(node);
        badge && badge->getImageName() == "ChargeUI_CornerIcon.png" && test::isOnScreen(*badge)) {
      EXPECT_EQ(corner, nullptr) << "one pet fought today";
      corner = node;
      owl = dynamic_cast<engine::TableViewCell*>(node->getParent());
    }
  }
  ASSERT_TRUE(corner && owl) << "the owl's fought corner on its card";
  // Its face is its picture's middle, inside the ring round it.
  constexpr float kFaceShare = 0.75f;
  const engine::Rect head = owl->getChildByTag(1001)->getWorldBoundingBox();
  const float face = head.size.width / 2 * kFaceShare;
  EXPECT_EQ(test::paintedWithin(stage(), *corner, head.center(), face), 0U)
      << "pixels of the fought corner over the owl's face, its picture at " << testing::PrintToString(head);
  engine::Node* word = owl->getChildByTag(1022);
  ASSERT_NE(word, nullptr) << "the fought corner's word";
  EXPECT_EQ(test::paintedWithin(stage(), *word, head.center(), face), 0U)
      << "pixels of the corner's word over the owl's face, its picture at " << testing::PrintToString(head);
  EXPECT_EQ(test::paintedOff(stage(), *word, *corner), 0U) << "pixels of the word off its red corner";
  // The growth type's mark and its diamond keep inside the card's sides.
  const engine::Rect card = owl->getChildByTag(1006)->getWorldBoundingBox();
  for (engine::Node* node : test::allNodes(*owl)) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || (sprite->getTag() != 1004 && sprite->getImageName() != "ArenaUI_TextFrame.png")) continue;
    const engine::Rect mark = sprite->getWorldBoundingBox();
    EXPECT_TRUE(card.minX() <= mark.minX() && mark.maxX() <= card.maxX())
        << sprite->getImageName() << " at " << testing::PrintToString(mark) << " on a card at "
        << testing::PrintToString(card);
  }
}

// A tap on the card of a pet that fought today chooses nothing, and says why.
TEST_P(PetEliteFoughtToday, SaysWhyATapOnAPetThatFoughtChoosesNothing) {
  OperatePetTableView* choice = openTheChoiceWithTheOwlFought();
  ASSERT_NE(choice, nullptr);
  const auto chosenIds = [] {
    std::vector<int> ids;
    for (const PetEliteInfor& pet : trials().getCurPetList()) ids.push_back(pet.PetId);
    return ids;
  };
  const std::vector<int> chosen = chosenIds();
  engine::TableViewCell* owl = nullptr;
  for (engine::Node* node : test::allNodes(*choice->tableView())) {
    if (const auto* badge = dynamic_cast<engine::Sprite*>(node);
        badge && badge->getImageName() == "ChargeUI_CornerIcon.png" && test::isOnScreen(*badge))
      owl = dynamic_cast<engine::TableViewCell*>(node->getParent());
  }
  ASSERT_NE(owl, nullptr) << "the owl's card";
  stage().tap(*owl->getChildByTag(1009));
  EXPECT_TRUE(shows("This pet has fought today. It may fight again tomorrow."));
  EXPECT_EQ(chosenIds(), chosen) << "the owl is not chosen";
  EXPECT_FALSE(owl->getChildByTag(1007)->isVisible()) << "no tick on the owl";
}

// The growth type's mark of each pet's card, its diamond and its picture, lies inside the card's rim.
TEST_P(PetEliteFoughtToday, KeepsEachCardsGrowthTypeInsideItsRim) {
  OperatePetTableView* choice = openTheChoice();
  ASSERT_NE(choice, nullptr);
  // The card's light rim is 2 points wide.
  constexpr float kRim = 2;
  const engine::Size window = stage().director().getFrameSize();
  const auto width = static_cast<std::size_t>(window.width);
  int cards = 0;
  for (engine::Node* node : test::allNodes(*choice->tableView())) {
    auto* cell = dynamic_cast<engine::TableViewCell*>(node);
    if (!cell || !test::isOnScreen(*cell)) continue;
    engine::Node* back = nullptr;
    std::vector<engine::Node*> marks{cell->getChildByTag(petcard::kChoiceGrowthType)};
    for (engine::Node* part : cell->getChildren()) {
      if (const auto* slice = dynamic_cast<engine::NineSlice*>(part);
          slice && slice->getFrame() && slice->getFrame()->getName() == "TaskOptionBG.png")
        back = part;
      if (const auto* sprite = dynamic_cast<engine::Sprite*>(part);
          sprite && sprite->getImageName() == "ArenaUI_TextFrame.png")
        marks.push_back(part);
    }
    ASSERT_TRUE(back && marks.size() == 2 && marks[0]) << "a card's back, growth type and its diamond";
    ++cards;
    const engine::Rect box = back->getWorldBoundingBox();
    for (engine::Node* mark : marks) {
      const std::vector<bool> painted = test::paintedBy(stage(), *mark);
      std::size_t outside = 0;
      for (std::size_t pixel = 0; pixel < painted.size(); ++pixel) {
        const engine::Point at{static_cast<float>(pixel % width) + 0.5f,
                               window.height - static_cast<float>(pixel / width) - 0.5f};
        if (painted[pixel] && (at.x < box.minX() + kRim || at.x > box.maxX() - kRim || at.y < box.minY() + kRim ||
                               at.y > box.maxY() - kRim))
          ++outside;
      }
      EXPECT_EQ(outside, 0U) << "pixels of the growth type's mark on or past the rim of the card at "
                             << testing::PrintToString(box);
    }
  }
  EXPECT_EQ(cards, 4);
}

INSTANTIATE_TEST_SUITE_P(Journey, PetEliteFoughtToday, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// Each of the player's pets is named over its head while the two stand at their places through the count before a
// trial's fight, whichever goes in front, in either window: the owl, a step in front of the fox, reads its name a
// little aside over its own head and wing, rather than wait for the figure behind it. Every pet's name has the colour
// of its quality, the fox's (common) as the owl's (green), as they have in town.
struct LineUp {
  const char* name;
  std::vector<int> pets;
};

void PrintTo(const LineUp& lineUp, std::ostream* out) { *out << lineUp.name; }

class PetEliteNames : public Journey, public WithParamInterface<std::tuple<LineUp, engine::Size>> {};

TEST_P(PetEliteNames, NameEachPetThroughTheCount) {
  const auto& [lineUp, window] = GetParam();
  setWindowSize(window);
  enterTownWith(*this, lineUp.pets);
  openChooser(*this);
  openPanel(*this, kThornfield);
  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kThornfield && Game::getState() == GameState::Starting; },
            "the count before the fight");
  std::map<int, int> named;
  int looks = 0;
  for (; Game::getState() == GameState::Starting; ++looks) {
    stage().run(0.25f);
    for (const int id : {kOwl, kFox}) {
      const PetMonster* pet = Game::mMainRole->getPetByID(id);
      if (!pet || !pet->mNameLabel || !test::isOnScreen(*pet->mNameLabel)) continue;
      ++named[id];
      EXPECT_EQ(pet->mNameLabel->getColor(), UIMgr::getColorfromInI(pet->mQuality)) << pet->getName();
    }
    if (looks == 4) stage().savePng(fmt::format("petelite/names-{}-{}.png", lineUp.name, window.width));
  }
  ASSERT_GT(looks, 4) << "the count";
  EXPECT_EQ(named[kFox], looks) << "the fox's name";
  EXPECT_EQ(named[kOwl], looks) << "the owl's name";
}

INSTANTIATE_TEST_SUITE_P(Journey, PetEliteNames,
                         Combine(Values(LineUp{"OwlInFront", {kOwl, kFox}}, LineUp{"FoxInFront", {kFox, kOwl}}),
                                 Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<LineUp, engine::Size>>& param) {
                           return test::sizeName(std::get<0>(param.param).name, std::get<1>(param.param));
                         });

class PetEliteWonOnABag : public Journey, public WithParamInterface<bool> {};

// A trial won on a full bag, whose drops go by mail, and on a bag with room: the victory panel comes in with its
// rows and no figures, and each figure then counts up to the award; none reads 0 on its way to 120.
TEST_P(PetEliteWonOnABag, ShowsTheVictorysFiguresAsTheyCountUp) {
  const bool full = GetParam();
  enterTownWith(*this, {kOwl, kFox}, 15, [full](practice::Character& character) {
    constexpr int kSpareCap = 1011;
    if (full) practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kSpareCap, 1)));
  });
  openChooser(*this);
  openPanel(*this, kThornfield);
  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return inTrial(kThornfield); }, "the fight in the trial");
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory screen", 120);
  bool mailed = false;  // told in the award panel as its figures count up
  EXPECT_THAT(test::victoryFigureFindings(
                  *this, [&] { mailed = mailed || shows("Your bag is full. The award was sent by mail."); }),
              IsEmpty());
  EXPECT_EQ(mailed, full);
  auto& screen = *uiMgr().find<BattleSuccessUI>();
  EXPECT_EQ(test::textAt(screen, {1300, 1220, 1221}), "120") << "the trial's experience";
  EXPECT_EQ(test::textAt(screen, {1300, 1220, 1223}), "250") << "and its gold";
  EXPECT_EQ(test::textAt(screen, {1300, 1220, 1226}), "8") << "and its refined iron, for two stars";
  test::takeTheAwardHome(*this, nullptr);
}

INSTANTIATE_TEST_SUITE_P(FullAndNot, PetEliteWonOnABag, Values(true, false),
                         [](const TestParamInfo<bool>& info) { return info.param ? "Full" : "WithRoom"; });
