// The copies fought against a clock: the mystical copies from the activity hub, with their timed monsters, the boss
// offer and the awards; and the time-limited monster copy, its accounts and its card flop.

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/world/SceneCfg.h"
#include "core/object/NumberEffects.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/limittimer/LimitTimerMgr.h"
#include "features/limittimer/TicketsAcounts.h"
#include "features/mysticalcopy/FailAwardUI.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "features/mysticalcopy/MysticalCopyTipsUI.h"
#include "features/mysticalcopy/MysticalCopyUI.h"
#include "features/sweep/SweepUI.h"
#include "hooks/Events.h"
#include "hooks/ModeEvents.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/MysticalCopy.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/Fights.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "support/game/ShownLines.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/hud/battle/HitsShow.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/WritingTips.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <regex>
#include <tuple>
#include <utility>

using namespace testing;
using test::Journey;

namespace {

constexpr int kMysticalActivity = 12;
constexpr int kGlade = 506201;
constexpr int kMarsh = 506204;
constexpr int kTimedSlime = 1001;
constexpr int kOgre = 1004;

MysticalCopyMgr& copies() { return *MysticalCopyMgr::mCurrent; }
MysticalCopyUI* copyList() { return uiMgr().find<MysticalCopyUI>(); }
MysticalCopyTipsUI* tips() { return uiMgr().find<MysticalCopyTipsUI>(); }
bool dialogIsOpen() { return copyList() && test::findByTags(*copyList(), {1700})->getPositionX() < 3000; }
bool inCopy() { return Game::getMainRoleSceneType() == SceneType::MysticalCopy; }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }

void openMysticalCopies(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  const auto cell = [] {
    ActivityUI* hub = uiMgr().find<ActivityUI>();
    return hub ? test::findByHandler(*hub, "onDescAwardTouchUpInsideClicked", kMysticalActivity) : nullptr;
  };
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  for (int page = 1; page < uiMgr().find<ActivityUI>()->pageCount() && !cell(); ++page) {
    press(journey, "onMenuItemRightClicked");
  }
  press(journey, "onDescAwardTouchUpInsideClicked", kMysticalActivity);
  const std::string entry = test::textAt(*uiMgr().find<ActivityUI>(), {1400, 1401});
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return copyList() != nullptr; }, "the mystical copies");
  EXPECT_EQ(test::screenTitle(*copyList()), entry) << "the screen bears the name of the activity that opened it";
}

/// Whether the list's arrows lead to a page before and after this one; one that does not is greyed, and neither shows
/// on a single page.
std::pair<bool, bool> arrowsLead() {
  const auto leads = [](int tag) {
    const auto* arrow = test::findByTags<engine::MenuItem>(*copyList(), {1200, 1210, tag});
    EXPECT_NE(arrow, nullptr) << tag;
    if (!arrow) return false;
    EXPECT_EQ(arrow->getNormalImage()->isGrey(), !arrow->isEnabled()) << tag;
    EXPECT_EQ(arrow->isVisibleInTree(), copyList()->pageCount() > 1) << tag;
    return arrow->isEnabled();
  };
  return {leads(1211), leads(1212)};  // before, after
}

/// Taps the column of `scene` in the list.
void tapCopy(Journey& journey, int scene) { press(journey, "onTouchUpInside", scene); }

int energy() { return Game::mMainRole->getFat(); }

/// Where the letters of the visible labels of the dialog that read `text` lie, in one box; nothing for none.
std::optional<engine::Rect> inkOf(const std::string& text) {
  std::optional<engine::Rect> box;
  for (engine::Node* node : test::allNodes(*uiMgr().find("CommonDialogUI"))) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || label->getString() != text || !label->isVisibleInTree()) continue;
    const std::optional<engine::Rect> ink = test::inkInWindow(*label);
    if (!ink) continue;
    if (!box) box = ink;
    const float left = std::min(box->minX(), ink->minX());
    const float bottom = std::min(box->minY(), ink->minY());
    box = engine::Rect(left, bottom, std::max(box->maxX(), ink->maxX()) - left,
                       std::max(box->maxY(), ink->maxY()) - bottom);
  }
  return box;
}

/// The boss's offer reads as lines centred over the line under them, each clear of the next: not as a staircase.
void expectTheOfferCentredInLines() {
  const std::vector<std::string> lines = {"Ogre Chief", "awakes!", "Tap the button to go on."};
  std::vector<engine::Rect> boxes;
  for (const std::string& line : lines) {
    const std::optional<engine::Rect> ink = inkOf(line);
    ASSERT_TRUE(ink) << line;
    boxes.push_back(*ink);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto middle = [](const engine::Rect& box) { return (box.minX() + box.maxX()) / 2; };
    EXPECT_NEAR(middle(boxes[i]), middle(boxes.back()), 4) << lines[i] << " stands off the middle";
    if (i > 0) {
      EXPECT_GE(boxes[i - 1].minY() - boxes[i].maxY(), 3) << lines[i] << " touches the line over it";
    }
  }
  EXPECT_THAT(test::textFitFindings(*uiMgr().find("CommonDialogUI"), "CommonDialogUI", {}), IsEmpty());
}

}  // namespace

// The tabs stand left of the title's ribbon, and the energy and the chance between it and the close button: none of
// them lies over the ribbon's tails, in either window.
TEST_F(Journey, TimedCopyMysticalTitleLineKeepsClearOfTheRibbon) {
  addCharacter(levelTwenty());
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openMysticalCopies(*this);
    stage().step();
    stage().savePng(fmt::format("mystical/title-line-{}.png", window.width));
    EXPECT_TRUE(shows("1/1"));
    EXPECT_EQ(arrowsLead(), std::pair(false, false)) << "a single page";
    EXPECT_THAT(test::textFitFindings(*copyList(), "MysticalCopyUI", {}, {.frames = true}), IsEmpty());
    engine::Sprite* ribbon = test::titleRibbon(*copyList());
    ASSERT_NE(ribbon, nullptr);
    for (const int tag : {3000, 3}) {  // the tabs; the energy and the chance
      const test::Covering line = test::covering(stage(), *test::findByTags(*copyList(), {tag}), *ribbon);
      EXPECT_GT(line.painted, 1000u) << tag;
      EXPECT_EQ(line.covered, 0u) << "pixels of the title's ribbon under " << tag;
    }
  }
}

// The arrows of a long drops list lie inside the list's frame, clear of its border, in either window.
TEST_F(Journey, TimedCopyMysticalDropsArrowsLieInsideTheirList) {
  addCharacter(levelTwenty());
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openMysticalCopies(*this);
    tapCopy(*this, kGlade);
    ASSERT_TRUE(dialogIsOpen());
    stage().step();
    stage().savePng(fmt::format("mystical/drops-{}.png", window.width));
    const engine::Rect list = test::findByTags(*copyList(), {1700, 5111})->getWorldBoundingBox();
    constexpr float kBorder = 6;  // the frame's rim, with the gilt line inside it
    for (const int arrow : {5201, 5202}) {
      const engine::Rect box = test::picturesBox(*test::findByTags(*copyList(), {1700, arrow}), true);
      ASSERT_GT(box.size.width, 0) << arrow;
      EXPECT_GE(box.minX(), list.minX() + kBorder) << arrow;
      EXPECT_LE(box.maxX(), list.maxX() - kBorder) << arrow;
      EXPECT_GE(box.minY(), list.minY() + kBorder) << arrow;
      EXPECT_LE(box.maxY(), list.maxY() - kBorder) << arrow;
    }
  }
}

// Enter refused for a full bag: the reason stands inside the copy's dialog off the drops that it lists, though a card
// of the list behind the dialog shows its lower edge below it, in either window.
TEST_F(Journey, TimedCopyMysticalEntryRefusedForAFullBagLeavesTheDropsInView) {
  constexpr int kCopperRing = 1014;
  const std::string full = "Your bag is too full. Make some room first.";
  addCharacter(levelTwenty(), [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(kCopperRing, 1)));
  });
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openMysticalCopies(*this);
    tapCopy(*this, kGlade);
    ASSERT_TRUE(dialogIsOpen());
    press(*this, "onMenuItemGotoCityClicked");
    waitForText(full);
    stage().run(0.2f);
    stage().savePng(fmt::format("mystical/full-bag-{}.png", window.width));
    EXPECT_FALSE(inCopy());
    std::optional<engine::Rect> refusal;
    for (engine::Node* node : test::allNodes(*uiMgr().getWritingTips())) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label && label->getString() == full && test::isOnScreen(*label)) refusal = test::inkInWindow(*label);
    }
    ASSERT_TRUE(refusal) << "the refusal's letters";
    engine::Rect frame;  // the dialog's, its largest panel
    for (engine::Node* node : test::allNodes(*test::findByTags(*copyList(), {1700}))) {
      const engine::Rect box = node->getWorldBoundingBox();
      if (dynamic_cast<engine::NineSlice*>(node) && test::isOnScreen(*node) &&
          box.size.width * box.size.height > frame.size.width * frame.size.height)
        frame = box;
    }
    const std::optional<engine::Rect> plate = uiMgr().getWritingTips()->failPlate();
    ASSERT_TRUE(plate);
    EXPECT_EQ(frame.intersection(*plate), *plate)
        << "the refusal at " << PrintToString(*plate) << " leaves the dialog at " << PrintToString(frame);
    engine::Node* list = test::findByTags(*copyList(), {5222});
    ASSERT_NE(list, nullptr) << "the drops' list";
    const engine::Rect listBox = list->getWorldBoundingBox();
    int drops = 0;
    for (engine::Node* node : test::allNodes(*list)) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (!label || !test::isOnScreen(*label)) continue;
      const std::optional<engine::Rect> ink = test::inkInWindow(*label);
      if (!ink || !listBox.intersects(*ink)) continue;
      ++drops;
      EXPECT_FALSE(refusal->intersects(listBox.intersection(*ink)))
          << "the refusal over the drop " << label->getString() << ": " << PrintToString(*refusal) << " over "
          << PrintToString(*ink);
    }
    EXPECT_GT(drops, 1) << "the drops' names in the list";
  }
}

TEST_F(Journey, TimedCopyMysticalIsClearedWithItsTimedMonsterAndItsBoss) {
  addCharacter(levelTwenty());
  enterTown();
  openMysticalCopies(*this);
  EXPECT_THAT(server().received<req_get_mystical_copylist>(), SizeIs(1));
  EXPECT_EQ(uiMgr().find<ActivityUI>(), nullptr) << "the list takes the hub's place";
  // The open boss first, then the one whose copies wait, on one page; every column names its first drop and cost.
  EXPECT_EQ(copyList()->pageCount(), 1);
  EXPECT_THAT(texts(), IsSupersetOf({"Ogre of the Mists", "Wraith of the Marsh", "Not yet open", "Normal", "Hard",
                                     "Nightmare", "Energy: 5", "Ember Shard", "100%", "1/1"}));
  stage().savePng("mysticalcopy/list.png");

  // The wraith's copies are not open: a tap on them opens nothing.
  tapCopy(*this, kMarsh);
  EXPECT_FALSE(dialogIsOpen());

  tapCopy(*this, kGlade);
  ASSERT_TRUE(dialogIsOpen());
  EXPECT_TRUE(shows("Misty Dell"));
  EXPECT_THAT(texts(), IsSupersetOf({"Iron Ore", "Moon Dust", "Energy Tonic"}));
  EXPECT_FALSE(
      test::findByHandler(*copyList(), "onMenuItemSweepCopyClicked")->isVisible() &&
      static_cast<engine::MenuItem*>(test::findByHandler(*copyList(), "onMenuItemSweepCopyClicked"))->isEnabled())
      << "a copy not yet passed cannot be swept";
  // A tap on the grey Sweep says why, and asks the server nothing.
  test::tapTags(stage(), *copyList(), {1700, 1710, 1001});
  waitForText("Pass the copy before you sweep it.");
  EXPECT_THAT(server().received<req_hang_up>(), IsEmpty());
  EXPECT_TRUE(dialogIsOpen());
  stage().savePng("mysticalcopy/entry.png");

  const int energyBefore = energy();
  press(*this, "onMenuItemGotoCityClicked");
  waitUntil(inCopy, "the mystical copy");
  EXPECT_EQ(copyList(), nullptr);
  EXPECT_EQ(Game::mMainRole->getSceneID(), kGlade);
  EXPECT_THAT(
      server().received<req_enter_mysticalcopy>(),
      ElementsAre(AllOf(Field(&req_enter_mysticalcopy::listId, 1), Field(&req_enter_mysticalcopy::sceneId, kGlade),
                        Field(&req_enter_mysticalcopy::again, 0))));
  waitUntil([energyBefore] { return energy() == energyBefore - 5; }, "the copy's energy");
  ASSERT_EQ(copies().mTimeMonsterList.size(), 1u);

  // The first area is fought; the timed monster waits in the second, whose countdown starts when the hero gets there.
  test::fightUntil(*this, [] { return tips() != nullptr && copies().mCurTimeMonster.get() != nullptr; });
  EXPECT_EQ(copies().getCurTimer(), 60);
  EXPECT_TRUE(shows("Runs off in"));
  stage().savePng("mysticalcopy/countdown.png");

  // Killed in time: the countdown stops and the kill is counted.
  test::fightUntil(*this, [] { return !copies().mKilledMonsterList.empty(); });
  EXPECT_THAT(copies().mKilledMonsterList, ElementsAre(kTimedSlime));
  EXPECT_TRUE(shows("x1"));

  // The copy is cleared: the pass reports the kill, and the server offers its boss.
  test::fightUntil(*this, [] { return uiMgr().isOpen("CommonDialogUI"); });
  EXPECT_THAT(server().received<req_pass_mysticalcopy>(),
              ElementsAre(AllOf(Field(&req_pass_mysticalcopy::passed, 1),
                                Field(&req_pass_mysticalcopy::killedMonsterIds, ElementsAre(kTimedSlime)))));
  EXPECT_TRUE(shows("A boss appears!"));
  const std::vector<std::string> words = texts();
  EXPECT_THAT(std::accumulate(words.begin(), words.end(), std::string()), HasSubstr("Ogre Chief awakes!"))
      << "the boss's name and the offer read as one line";
  expectTheOfferCentredInLines();
  stage().savePng("mysticalcopy/boss-offer.png");
  tapText("Challenge");
  waitForAnswers();
  EXPECT_TRUE(copies().mBossChallenged);

  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_EQ(copies().getKillBossTypeID(), kOgre);
  EXPECT_THAT(server().received<req_leave_mysticalcopy>(),
              ElementsAre(AllOf(Field(&req_leave_mysticalcopy::sceneId, kGlade),
                                Field(&req_leave_mysticalcopy::killedBossId, kOgre))));
  server().withSession(
      [](practice::Session& session) { EXPECT_EQ(session.character().saved["mysticalCopy"]["entries"].asInt(), 1); });
  EXPECT_THAT(test::victoryFigureFindings(*this), IsEmpty());
  test::takeTheAwardHome(*this, "mysticalcopy/victory.png");
  EXPECT_EQ(tips(), nullptr);
}

namespace {

/// A hero who has been in the mystical copies once today already: from the second entry on, the timed monsters and
/// the boss come out by the table's chances.
void enteredOnceToday(practice::Character& character) {
  constexpr std::time_t kDay = std::time_t{24} * 60 * 60;
  character.saved["mysticalCopy"]["day"] = static_cast<int>(Clock::now() / kDay);
  character.saved["mysticalCopy"]["entries"] = 1;
}

void enterTheGlade(Journey& journey) {
  openMysticalCopies(journey);
  tapCopy(journey, kGlade);
  press(journey, "onMenuItemGotoCityClicked");
  journey.waitUntil(inCopy, "the mystical copy");
}

}  // namespace

// The copies that the trials call elite offer auto battle as the other copies do: the hero fights on by himself.
TEST_F(Journey, TimedCopyMysticalIsFoughtByAutoBattle) {
  addCharacter(levelTwenty());
  enterTown();
  enterTheGlade(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  tapHandler("onMenuIteMoutboarmotorClicked");
  EXPECT_TRUE(Game::getAutoBatIsOPen());
  waitUntil([] { return Game::mMainRole->getHitStatistics() >= 2; }, "the first hits", 60);
  stage().savePng("mysticalcopy/auto-battle.png");
}

// The board of kills stands over the fight at the left, under the hero's panel: a hero who walks there has his name
// left out while it would lie under the board's words, as the HUD's own captions leave it out.
TEST_F(Journey, TimedCopyMysticalBoardLeavesNoNameUnderItsWords) {
  addCharacter(levelTwenty());
  enterTown();
  enterTheGlade(*this);
  test::fightUntil(*this, [] { return tips() != nullptr && copies().mCurTimeMonster.get() != nullptr; });
  test::fightUntil(*this, [] { return !copies().mKilledMonsterList.empty(); });
  test::walkToAreaEnd(*this, false);
  engine::Node* head = overheadOf(*Game::mMainRole);
  ASSERT_NE(head, nullptr);
  engine::Label* name = nullptr;
  for (engine::Node* node : test::allNodes(*head)) {
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == "Robin") name = label;
  }
  ASSERT_NE(name, nullptr);
  stage().savePng("mysticalcopy/board-and-name.png");
  const std::optional<engine::Rect> letters = test::isOnScreen(*name) ? test::inkInWindow(*name) : std::nullopt;
  for (engine::Node* node : test::allNodes(*tips())) {
    auto* word = dynamic_cast<engine::Label*>(node);
    const std::optional<engine::Rect> ink = word && test::isOnScreen(*word) ? test::inkInWindow(*word) : std::nullopt;
    if (letters && ink) {
      EXPECT_FALSE(letters->intersects(*ink)) << "the hero's name under " << word->getString();
    }
  }
}

TEST_F(Journey, TimedCopyMysticalRunWhoseTimedMonsterStayedAwayIsStillCleared) {
  overrideValue("mysticalcopy.ini", "506201", "appearprops1", "0");
  overrideValue("mysticalcopy.ini", "506201", "bossappearprops", "0");
  addCharacter(levelTwenty(), enteredOnceToday);
  enterTown();
  enterTheGlade(*this);
  EXPECT_TRUE(copies().mTimeMonsterList.empty()) << "no timed monster came out";
  // The second area still has its own monster, so the run ends instead of standing in an empty area.
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_THAT(server().received<req_pass_mysticalcopy>(),
              ElementsAre(AllOf(Field(&req_pass_mysticalcopy::passed, 1),
                                Field(&req_pass_mysticalcopy::killedMonsterIds, IsEmpty()))));
  EXPECT_THAT(server().received<req_leave_mysticalcopy>(), SizeIs(1)) << "no boss: the pass ends the copy";
  test::takeTheAwardHome(*this, nullptr);
}

// A copy passed stays passed at the next login: the server lists it among the copies that may be swept, so the entry
// dialog's Sweep is there, and the sweep runs it for its energy.
TEST_F(Journey, TimedCopyMysticalPassedBeforeALoginIsSweptAfterIt) {
  overrideValue("mysticalcopy.ini", "506201", "appearprops1", "0");
  overrideValue("mysticalcopy.ini", "506201", "bossappearprops", "0");
  addCharacter(levelTwenty(), enteredOnceToday);
  enterTown();
  enterTheGlade(*this);
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  test::takeTheAwardHome(*this, nullptr);

  enterTown();  // the client again, and a new login
  openMysticalCopies(*this);
  tapCopy(*this, kGlade);
  ASSERT_TRUE(dialogIsOpen());
  const auto* sweep = dynamic_cast<engine::MenuItem*>(test::findByHandler(*copyList(), "onMenuItemSweepCopyClicked"));
  ASSERT_NE(sweep, nullptr);
  ASSERT_TRUE(sweep->isVisible() && sweep->isEnabled()) << "the copy passed before this login may be swept";
  const int energyBefore = energy();
  press(*this, "onMenuItemSweepCopyClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
  press(*this, "onSweep1Clicked");
  press(*this, "onSweepClicked");
  waitForText("Sweep complete.");
  EXPECT_THAT(server().received<req_hang_up>(),
              ElementsAre(AllOf(Field(&req_hang_up::sceneId, kGlade), Field(&req_hang_up::times, 1))));
  EXPECT_EQ(energy(), energyBefore - 5);
  stage().savePng("mysticalcopy/swept-after-login.png");
}

namespace {

/// A hero who passed the glade on an earlier day, and has not been in the mystical copies today.
void passedTheGladeBefore(practice::Character& character) {
  character.saved["mysticalCopies"][std::to_string(kGlade)] = kGlade;
}

/// Sweeps the glade `times` over from the list, by its entry dialog; the sweep dialog stays open with its answer.
void sweepTheGlade(Journey& journey, int times) {
  tapCopy(journey, kGlade);
  ASSERT_TRUE(dialogIsOpen());
  press(journey, "onMenuItemSweepCopyClicked");
  journey.waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
  press(journey, fmt::format("onSweep{}Clicked", times));
  press(journey, "onSweepClicked");
}

int entriesToday(Journey& journey) {
  int entries = 0;
  journey.server().withSession([&entries](practice::Session& session) {
    entries = session.character().saved["mysticalCopy"]["entries"].asInt();
  });
  return entries;
}

/// Where the tips that float over the window lie, each with its plate.
std::vector<engine::Rect> tipPlates() {
  std::vector<engine::Rect> plates;
  for (engine::Node* node : uiMgr().getWritingTips()->getChildren()) {
    auto* tip = dynamic_cast<engine::Label*>(node);
    if (!tip || !tip->isVisible() || tip->getString().empty()) continue;
    engine::Rect plate = tip->getWorldBoundingBox();
    for (engine::Node* part : tip->getChildren()) plate = plate.united(part->getWorldBoundingBox());
    plates.push_back(plate);
  }
  return plates;
}

/// The lines that the runs of a sweep wrote under the results label, as the player reads them: the no-break spaces that
/// hold an item's name together read as spaces.
std::vector<std::string> sweepLines() {
  std::vector<std::string> lines;
  for (engine::Node* line : test::findByTags(*uiMgr().find<SweepUI>(), {11, 117})->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(line)) lines.push_back(test::asRead(label->getString()));
  }
  return lines;
}

}  // namespace

// A sweep runs the copy as an entry does: each of its runs is one of the day's entries, so the list shows the chance
// of the entries made, the sweeps' among them.
TEST_F(Journey, TimedCopyMysticalSweepTakesTheDaysEntriesAsRunsDo) {
  addCharacter(levelTwenty(), passedTheGladeBefore);
  enterTown();
  openMysticalCopies(*this);
  EXPECT_TRUE(shows("100%")) << "no entry yet today";
  sweepTheGlade(*this, 1);
  waitForText("Sweep complete.");
  EXPECT_EQ(entriesToday(*this), 1);
  EXPECT_EQ(test::textAt(*uiMgr().find<SweepUI>(), {11, 114}), std::to_string(MysticalCopyCfg::getcfg(kGlade)->minLv))
      << "the level that an entry to the copy asks for";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() == nullptr; }, "the sweep dialog to close");

  openMysticalCopies(*this);
  EXPECT_TRUE(shows("50%")) << "the chance after one entry";
  const int energyBefore = energy();
  sweepTheGlade(*this, 2);
  waitForText("Sweep complete.");
  EXPECT_EQ(entriesToday(*this), 3) << "each run of the sweep is an entry";
  EXPECT_EQ(energy(), energyBefore - 10);
  press(*this, "onMenuItemCloseClicked");
  openMysticalCopies(*this);
  EXPECT_TRUE(shows("20%")) << "the chance after three entries";
}

// A sweep gives what the copy played gives, and says so: its line reads the gold and the experience that the HUD then
// shows added, in either window.
TEST_F(Journey, TimedCopyMysticalSweepGivesAndShowsWhatARunGives) {
  addCharacter(levelTwenty(), passedTheGladeBefore);
  for (const engine::Size window : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openMysticalCopies(*this);
    const std::int64_t goldBefore = Game::mMainRole->getGold();
    const std::int64_t expBefore = Game::mMainRole->getExp();
    sweepTheGlade(*this, 1);
    waitForText("Sweep complete.");
    EXPECT_FALSE(shows("Sweeping…")) << "the answer's tip takes the place of the wait's";
    // The tip rises in the awards' panel, over none of the options, their costs or the figures beside them.
    const engine::Rect panel =
        test::findByTags(*uiMgr().find<SweepUI>(), {11, 121})->getChildren().front()->getWorldBoundingBox();
    for (int frame = 0; frame < 4 && !tipPlates().empty(); ++frame) {
      if (frame == 1) stage().savePng(fmt::format("mysticalcopy/swept-{}.png", window.width));
      for (const engine::Rect& plate : tipPlates()) {
        EXPECT_TRUE(panel.contains(plate.origin) && panel.contains({plate.maxX(), plate.maxY()}))
            << "a tip's plate from " << plate.minX() << "," << plate.minY() << " to " << plate.maxX() << ","
            << plate.maxY() << " leaves the awards' panel";
      }
      stage().run(0.3f);
    }
    const std::vector<std::string> lines = sweepLines();
    ASSERT_THAT(lines, SizeIs(1));
    std::smatch figures;
    ASSERT_TRUE(std::regex_search(lines[0], figures,
                                  std::regex("Run 1: ([0-9]+) gold, ([0-9]+) battle points, ([0-9]+) experience")))
        << lines[0];
    const SceneCfgDef& glade = *SceneCfg::getCfg(kGlade);
    EXPECT_EQ(std::stoi(figures[1]), glade.copyGold);
    EXPECT_EQ(std::stoi(figures[3]), glade.copyExp);
    EXPECT_GT(glade.copyGold, 0);
    EXPECT_GT(glade.copyExp, 0);
    // Its items are the copy's award, as a played run's victory lists them, not each drop that the copy may bring.
    EXPECT_THAT(lines[0], EndsWith(". Items: Ember Shard x1"));
    waitUntil([&] { return Game::mMainRole->getGold() == goldBefore + glade.copyGold; }, "the run's gold on the HUD");
    waitUntil([&] { return Game::mMainRole->getExp() == expBefore + glade.copyExp; }, "the run's experience");
    press(*this, "onMenuItemCloseClicked");
  }
}

// The copies take no one on a day that is not theirs, by a sweep no more than by an entry: a sweep asked for after
// midnight on the dialog opened before it is refused, and says why.
TEST_F(Journey, TimedCopyMysticalSweepIsRefusedOnADayOfClosedCopies) {
  addCharacter(levelTwenty(), passedTheGladeBefore);
  enterTown();
  Clock::set(test::onTheFirstDayAt(23, 59) + 30);  // the copies are open on Mondays, not on Tuesdays
  waitForAnswers();
  openMysticalCopies(*this);
  tapCopy(*this, kGlade);
  press(*this, "onMenuItemSweepCopyClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
  waitUntil([] { return Clock::now() > test::inTheFirstWeekAt(test::Weekday::Tuesday, 0, 0) + 2; }, "midnight", 40);
  waitForAnswers();

  const int energyBefore = energy();
  press(*this, "onSweep1Clicked");
  press(*this, "onSweepClicked");
  waitForText("That copy is not open.");
  EXPECT_FALSE(shows("Sweep complete."));
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(1));
  EXPECT_EQ(energy(), energyBefore);
  EXPECT_EQ(entriesToday(*this), 0);
  stage().savePng("mysticalcopy/sweep-closed-day.png");
}

// A cut scene in the area shows the countdown again: it goes on from where it stood, not from the monster's whole time.
TEST_F(Journey, TimedCopyMysticalCountdownShownAgainGoesOnFromWhereItStood) {
  addCharacter(levelTwenty());
  enterTown();
  enterTheGlade(*this);
  test::fightUntil(*this, [] { return tips() != nullptr && copies().mCurTimeMonster.get() != nullptr; });
  ASSERT_EQ(copies().getCurTimer(), 60);
  stage().run(10.5f);
  const int shown = std::stoi(test::textAt(*tips(), {1, 10, 11}));
  EXPECT_LE(shown, 50);
  events::publish(CutSceneEnded{SceneType::MysticalCopy});  // as the game does at a cut scene's end
  stage().step();
  EXPECT_LE(std::stoi(test::textAt(*tips(), {1, 10, 11})), shown) << "Runs off in, shown again";
  EXPECT_LE(copies().getCurTimer(), shown);
}

TEST_F(Journey, TimedCopyMysticalTimedMonsterRunsOffWhenItsCountdownEnds) {
  overrideValue("mysticalcopy.ini", "506201", "existtime1", "4");
  addCharacter(levelTwenty());
  enterTown();
  enterTheGlade(*this);
  test::fightUntil(*this, [] { return copies().mCurTimeMonster.get() != nullptr; });
  EXPECT_EQ(copies().getCurTimer(), 4);
  // The hero stands still: the count reaches 0, the time-up mark shows, and the monster is gone.
  waitUntil([] { return copies().mTimeMonsterList.empty(); }, "the timed monster's escape");
  EXPECT_EQ(copies().mCurTimeMonster.get(), nullptr);
  EXPECT_TRUE(test::findByTags<engine::Node>(*tips(), {1, 10, 14})->isVisible()) << "the time-up mark";
  stage().savePng("mysticalcopy/time-up.png");
  waitUntil([] { return !test::findByTags<engine::Node>(*tips(), {1})->isVisible(); }, "the countdown's end");

  // It was not killed: the clear reports no kill, so no boss comes, and the plain victory follows.
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_THAT(copies().mKilledMonsterList, IsEmpty());
  EXPECT_THAT(server().received<req_pass_mysticalcopy>(),
              ElementsAre(Field(&req_pass_mysticalcopy::killedMonsterIds, IsEmpty())));
  test::takeTheAwardHome(*this, nullptr);
}

TEST_F(Journey, TimedCopyMysticalGivenUpAfterAKillBringsTheFailureAward) {
  addCharacter(levelTwenty());
  enterTown();
  enterTheGlade(*this);
  test::fightUntil(*this, [] { return !copies().mKilledMonsterList.empty(); });
  ASSERT_FALSE(uiMgr().isOpen("CommonDialogUI")) << "the copy is not cleared yet";

  press(*this, "onMenuItemGotoCityClicked");
  tapText("OK");
  waitUntil([] { return uiMgr().find<FailAwardUI>() != nullptr; }, "the failure award");
  EXPECT_TRUE(inCopy()) << "the award panel, not the town, follows a give-up after a kill";
  EXPECT_THAT(server().received<req_pass_mysticalcopy>(),
              ElementsAre(AllOf(Field(&req_pass_mysticalcopy::passed, 0),
                                Field(&req_pass_mysticalcopy::killedMonsterIds, ElementsAre(kTimedSlime)))));
  auto* town = test::findByTags<engine::MenuItem>(*uiMgr().find<FailAwardUI>(), {1100, 1300, 1305, 1306});
  ASSERT_NE(town, nullptr);
  waitUntil([town] { return town->isVisible() && town->isEnabled(); }, "the chest to open");
  EXPECT_THAT(texts(), IsSupersetOf({"x1", "Ember Shard*1"}));
  stage().savePng("mysticalcopy/fail-award.png");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  EXPECT_EQ(tips(), nullptr);
  EXPECT_EQ(uiMgr().find<FailAwardUI>(), nullptr);
}

// A boss stage given up leaves by the victory panel, as every end of that stage does; but the boss walked away from
// stands unbeaten: the hero fights no more, the leave names no boss killed, and the counter and the boss's bar keep
// what the fight left them.
TEST_F(Journey, TimedCopyMysticalBossGivenUpIsNoKill) {
  addCharacter(levelTwenty());
  enterTown();
  enterTheGlade(*this);
  test::fightUntil(*this, [] { return uiMgr().isOpen("CommonDialogUI"); });
  tapText("Challenge");
  waitForAnswers();
  // The hero fights the boss by himself, and leaves him with more than half his health.
  const auto boss = [] { return dynamic_cast<TimeMonster*>(copies().mCurTimeMonster.get()); };
  waitUntil([&] { return boss() != nullptr; }, "the boss");
  const int bossLife = boss()->getMaxHp();
  tapHandler("onMenuIteMoutboarmotorClicked");
  ASSERT_TRUE(Game::getAutoBatIsOPen());
  waitUntil([&] { return boss()->getHp() < bossLife; }, "the boss struck", 60);
  ASSERT_GT(boss()->getHp(), bossLife / 2);
  ASSERT_EQ(copies().getKillBossTypeID(), 0);
  press(*this, "onMenuItemGotoCityClicked");
  tapText("OK");
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory panel");
  // The panel counts its figures up over the fight, which has ended: no blow falls behind it.
  const std::int64_t lifeLeft = boss()->getHp();
  stage().run(10);
  ASSERT_NE(boss(), nullptr) << "the boss was killed behind the panel";
  EXPECT_EQ(boss()->getHp(), lifeLeft) << "the boss was struck behind the panel";
  EXPECT_THAT(server().received<req_leave_mysticalcopy>(),
              ElementsAre(Field(&req_leave_mysticalcopy::killedBossId, 0)));
  EXPECT_EQ(copies().getKillBossTypeID(), 0) << "a boss walked away from counted as killed";
  ASSERT_NE(tips(), nullptr);
  EXPECT_EQ(test::textAt(*tips(), {3, 32}), "x0") << "the counter reads a boss killed";
  stage().savePng("mysticalcopy/boss-given-up.png");
}

namespace {

obj_mysticalcopy listRow(int listId, bool open, int seconds) {
  obj_mysticalcopy row;
  row.listId = listId;
  row.isOpen = open ? 1 : 0;
  (open ? row.secondsUntilClose : row.secondsUntilOpen) = seconds;
  return row;
}

}  // namespace

TEST_F(Journey, TimedCopyMysticalRefreshCountdownStartsFromTheServersFigure) {
  addCharacter(levelTwenty());
  enterTown();
  server().intercept<req_get_mystical_copylist>([](practice::Session& session, const req_get_mystical_copylist&) {
    ack_get_mystical_copylist answer;
    answer.normalCopies = {listRow(1, true, 4000)};
    answer.refreshSeconds = 90061;  // a day, an hour, a minute and a second
    session.send(answer);
  });
  openMysticalCopies(*this);
  EXPECT_EQ(test::textAt(*copyList(), {1100, 1111}), "1 d 1 h 1 min 1 s");
  waitUntil([] { return test::textAt(*copyList(), {1100, 1111}) == "1 d 1 h 1 min 0 s"; }, "a second later");
  // The caption and its time fade in turn: each stands in its own place on the line, the time after the caption, so
  // that the one in sight is read where it stands in "The copies change in 1 d 1 h 1 min 0 s".
  const engine::Node* caption = test::findByTags(*copyList(), {1100, 1110});
  const engine::Node* time = test::findByTags(*copyList(), {1100, 1111});
  ASSERT_TRUE(caption && time);
  const engine::Rect words = caption->getWorldBoundingBox();
  const engine::Rect figure = time->getWorldBoundingBox();
  EXPECT_LE(words.maxX(), figure.minX()) << "the time after the caption, not over it";
  EXPECT_LE(figure.minX() - words.maxX(), 16) << "a space between them";
  EXPECT_NEAR(words.center().y, figure.center().y, 1) << "on one line";
}

// The header counts down to the midnight at which the list changes, the server's own, here nine hours ahead of UTC;
// at 0 it asks for the new list and counts on to the refresh after it, a day away.
TEST_F(Journey, TimedCopyMysticalRefreshCountdownCountsOnToTheNextMidnight) {
  const test::InTimeZone tokyo("JST-9");
  addCharacter(levelTwenty());
  enterTown();
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Monday, 23, 59) + 30);
  waitForAnswers();
  openMysticalCopies(*this);
  const auto shown = [] { return test::textAt(*copyList(), {1100, 1111}); };
  const std::regex seconds("([0-9]+) s");
  std::smatch match;
  const std::string first = shown();
  ASSERT_TRUE(std::regex_match(first, match, seconds)) << first << ": half a minute to midnight";
  EXPECT_LE(std::stoi(match[1]), 30);
  EXPECT_GE(std::stoi(match[1]), 20);

  waitUntil([] { return Clock::now() > test::inTheFirstWeekAt(test::Weekday::Tuesday, 0, 0); }, "midnight", 40);
  waitUntil([&] { return std::regex_match(shown(), std::regex("23 h 59 min [0-9]+ s")); }, "the next day's count");
  const std::string then = shown();
  waitUntil([&] { return shown() != then; }, "the count to go on");
  EXPECT_THAT(server().received<req_get_mystical_copylist>(), SizeIs(2)) << "one list at the opening, one at 0";
  EXPECT_THAT(texts(), Contains("Not yet open").Times(2)) << "Tuesday's lists";
}

TEST_F(Journey, TimedCopyMysticalListsTakeOddDataAndARefusalLosesNothing) {
  overrideValue("gameFunction.ini", "MysticalCopy", "state", "noChangeMysticalCopy");
  overrideValue("mysticalcopylist.ini", "1", "listname", "迷雾中的食人魔 100%");
  addCharacter(levelTwenty());
  enterTown();
  openMysticalCopies(*this);
  EXPECT_TRUE(shows("迷雾中的食人魔 100%"));
  EXPECT_EQ(copyList()->pageCount(), 1);
  EXPECT_EQ(arrowsLead(), std::pair(false, false)) << "one page";
  EXPECT_TRUE(shows("Needs"));

  // The cycle tab: the open list first, then the closed one, each with its time.
  press(*this, "onMenuItemCycleCopyClicked");
  EXPECT_EQ(copyList()->tab(), MysticalCopyUI::kCycleTab);
  ASSERT_THAT(copies().mCycleCopyList, SizeIs(2));
  EXPECT_EQ(copies().mCycleCopyList[0].listId, 1);
  EXPECT_EQ(copies().mCycleCopyList[1].listId, 2);
  waitUntil(
      [this] {
        return std::ranges::any_of(texts(), [](const std::string& text) {
          return std::regex_match(text, std::regex("00:11:[0-5][0-9]:[0-5][0-9] left"));
        });
      },
      "the cycle countdown");
  EXPECT_TRUE(shows("Wraith of the Marsh"));
  stage().savePng("mysticalcopy/cycle.png");

  // A long list, in which one row names a list that the tables lack: the rest is shown, on four pages.
  {
    test::Faults faults;
    ack_get_mystical_copylist many;
    for (const int listId : {1, 2, 1, 2, 1, 77, 2}) many.cycleCopies.push_back(listRow(listId, listId == 1, 4000));
    server().push(many);
    waitUntil([] { return copyList()->pageCount() == 4; }, "the long list");
    EXPECT_THAT(faults.take(), HasSubstr("mysticalcopylist.ini has no row 77"));
  }
  EXPECT_EQ(arrowsLead(), std::pair(false, true));
  press(*this, "onMenuItemNextClicked");
  EXPECT_EQ(copyList()->currentPage(), 2);
  EXPECT_TRUE(shows("2/4"));
  EXPECT_EQ(arrowsLead(), std::pair(true, true));

  // An empty one: no page at all.
  server().push(ack_get_mystical_copylist());
  waitUntil([] { return copyList()->pageCount() == 0; }, "the empty list");
  EXPECT_TRUE(shows("1/0"));
  EXPECT_EQ(arrowsLead(), std::pair(false, false)) << "nowhere to go";
  EXPECT_EQ(copyList()->currentPage(), 1);

  // The client thinks the wraith open, the server does not: it refuses, and the energy and the screen stay.
  ack_get_mystical_copylist wrong;
  wrong.normalCopies = {listRow(2, true, 4000)};
  server().push(wrong);
  press(*this, "onMenuItemNormalCopyClicked");
  waitUntil([] { return copyList()->bossCount() == 1; }, "the wrong list");
  const int energyBefore = energy();
  tapCopy(*this, kMarsh);
  press(*this, "onMenuItemGotoCityClicked");
  EXPECT_TRUE(shows("That copy is not open."));
  EXPECT_EQ(energy(), energyBefore);
  EXPECT_NE(copyList(), nullptr);
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  press(*this, "onMenuItemGotoCityClicked");
  EXPECT_THAT(server().received<req_enter_mysticalcopy>(), SizeIs(2)) << "the refusal let go of the lock";
}

namespace {

constexpr int kHuntingGrounds = 506601;
constexpr int kTicketActivity = 51;
constexpr int kWoodsPass = 907;  // what the hunting grounds cost to enter
enum LimitLines { kKills = 777, kKillLine = 300, kAwards = 555 };

LimitTimerMgr& hunt() { return *LimitTimerMgr::mCurrent; }
TicketsAcounts* accounts() { return uiMgr().find<TicketsAcounts>(); }
bool hunting() { return Game::getMainRoleSceneType() == SceneType::TimeLimitCopy && FightingUI::current(); }

bool isEnabled(Journey& journey, const std::string& handler) {
  auto* item = dynamic_cast<engine::MenuItem*>(test::findByHandler(*accounts(), handler));
  static_cast<void>(journey);
  return item && item->isEnabled();
}

/// The cards, numbered from 1, whose turned face shows the mark of the one the player was given, which lies inside the
/// card's gilt.
std::vector<int> cardsReadingYours() {
  enum { kCards = 1200, kFirstCard = 1211, kFace = 1000, kChosenMark = 1003 };
  std::vector<int> cards;
  for (int card = 1; card <= 4; ++card) {
    engine::Node* face = test::findByTags(*accounts(), {kCards, kFirstCard + card - 1, kFace});
    const engine::Node* mark = face ? face->getChildByTag(kChosenMark) : nullptr;
    if (!mark || !test::isOnScreen(*mark)) continue;
    cards.push_back(card);
    constexpr float kGilt = 8;  // the card's gilt border, inside its picture's edge
    const engine::Rect picture = face->getChildren().front()->getWorldBoundingBox();
    const engine::Rect rim(picture.minX() + kGilt, picture.minY() + kGilt, picture.size.width - 2 * kGilt,
                           picture.size.height - 2 * kGilt);
    const engine::Rect word = mark->getWorldBoundingBox();
    EXPECT_TRUE(rim.contains(word.origin) && rim.contains({word.maxX(), word.maxY()}))
        << "card " << card << "'s Yours at " << testing::PrintToString(word) << " past its rim at "
        << testing::PrintToString(rim);
  }
  return cards;
}

/// A hero of level 20 with the pass that the hunting grounds ask for, and `diamonds`.
auto withThePass(int diamonds) {
  return [diamonds](practice::Character& character) {
    character.rmb = diamonds;
    practice::fillBag(character, {{kWoodsPass, 1}});
  };
}

/// Enters the hunting grounds through the manager, as the ticket activities' screen will, and hunts until the time
/// runs out.
void huntUntilTheTimeIsUp(Journey& journey, int score) {
  hunt().reqEnterLimitTimerCopy(kHuntingGrounds, kTicketActivity);
  journey.waitUntil(hunting, "the hunting grounds");
  test::fightUntil(journey, [score] { return hunt().getScore() >= score || accounts() != nullptr; });
  journey.waitUntil([] { return accounts() != nullptr; }, "the end of the time", 120);
}

}  // namespace

TEST_F(Journey, TimedCopyLimitedIsHuntedUntilTheTimeIsUpAndACardIsDrawn) {
  addCharacter(levelTwenty(), withThePass(50));
  enterTown();
  huntUntilTheTimeIsUp(*this, 160);
  EXPECT_THAT(server().received<req_enter_tlk_copy>(),
              ElementsAre(AllOf(Field(&req_enter_tlk_copy::sceneId, kHuntingGrounds),
                                Field(&req_enter_tlk_copy::activityId, kTicketActivity))));
  EXPECT_EQ(hunt().getGameTimer(), 90);
  const int kills = hunt().getKillsCount();
  const int score = hunt().getScore();
  EXPECT_GE(score, 150);
  EXPECT_EQ(static_cast<int>(server().received<req_kill_tlk_monster>().size()), kills);
  EXPECT_EQ(Game::getState(), GameState::Won);
  EXPECT_TRUE(shows("Your score earned a chest!"));
  EXPECT_THAT(texts(), Contains(HasSubstr("A draw costs 10 diamonds."))) << "the draw's price, before it is paid";
  EXPECT_FALSE(isEnabled(*this, "onMenuItemCancelGotoCityClicked")) << "no fighting on once the time is up";
  stage().savePng("limittimer/accounts.png");

  press(*this, "onMenuItemGetChargeClicked");
  waitUntil([kills, score] { return accounts()->shownKills() == kills && accounts()->shownScore() == score; },
            "the count-up");
  EXPECT_TRUE(shows("Score bracket: 150-300"));
  press(*this, "onMenuItemFlop2Clicked");
  waitUntil([this] { return isEnabled(*this, "onMenuItemGotoCityClicked"); }, "the cards to turn");
  EXPECT_EQ(accounts()->chosenCard(), 2);
  EXPECT_THAT(accounts()->decoys(), SizeIs(3));
  EXPECT_THAT(cardsReadingYours(), ElementsAre(2));
  stage().savePng("limittimer/cards.png");
  server().withSession([](practice::Session& session) { EXPECT_EQ(session.character().rmb, 40); });

  press(*this, "onMenuItemGotoCityClicked");
  waitForTown();
  EXPECT_EQ(accounts(), nullptr);
  EXPECT_THAT(server().received<req_leave_tlk_copy>(), ElementsAre(Field(&req_leave_tlk_copy::leaveType, 1)));
}

// A player who lets the count run out is given the first card: it alone reads "Yours" once every card has turned.
TEST_F(Journey, TimedCopyLimitedGivesTheFirstCardWhenTheCountRunsOut) {
  addCharacter(levelTwenty(), withThePass(50));
  enterTown();
  huntUntilTheTimeIsUp(*this, 60);
  press(*this, "onMenuItemGetChargeClicked");
  waitUntil([this] { return isEnabled(*this, "onMenuItemGotoCityClicked"); },
            "the count to run out and the cards to turn", 30);
  EXPECT_EQ(accounts()->chosenCard(), 1);
  EXPECT_THAT(accounts()->decoys(), SizeIs(3));
  stage().savePng("limittimer/cards-count-ran-out.png");
  EXPECT_THAT(cardsReadingYours(), ElementsAre(1));
}

// Without a chest the accounts offer only what can be done: a player who leaves of his own accord may fight on; once
// the time is up (or the hero has fallen) the way out leads to town, with no word of fighting on or of a pass given
// back, which is spent.
TEST_F(Journey, TimedCopyLimitedWithoutAChestOffersOnlyWhatCanBeDone) {
  addCharacter(levelTwenty(), withThePass(0));
  enterTown();
  hunt().reqEnterLimitTimerCopy(kHuntingGrounds, kTicketActivity);
  waitUntil(hunting, "the hunting grounds");
  tapHandler("onMenuItemGotoCityClicked");  // the battle HUD's door, before any kill
  waitUntil([] { return accounts() != nullptr; }, "the accounts");
  EXPECT_TRUE(shows("Your score earned no chest this time."));
  EXPECT_TRUE(shows("Fight on"));
  press(*this, "onMenuItemCancelGotoCityClicked");
  EXPECT_EQ(accounts(), nullptr);
  EXPECT_TRUE(hunting());

  waitUntil([] { return accounts() != nullptr; }, "the end of the time", 120);
  stage().step(2);
  EXPECT_TRUE(shows("Your score earned no chest this time."));
  EXPECT_FALSE(shows("Fight on"));
  const std::vector<std::string> shown = texts();
  EXPECT_THAT(shown, Not(Contains(HasSubstr("fight on"))));
  EXPECT_THAT(shown, Not(Contains(HasSubstr("ticket"))));
  EXPECT_FALSE(isEnabled(*this, "onMenuItemGetChargeClicked"));
  EXPECT_TRUE(shows("To town"));
  stage().savePng("limittimer/accounts-no-chest.png");
  press(*this, "onMenuItemGetTicketClicked");
  waitForTown();
  EXPECT_THAT(server().received<req_leave_tlk_copy>(), ElementsAre(Field(&req_leave_tlk_copy::leaveType, 0)));
}

TEST_F(Journey, TimedCopyLimitedKeepsItsChestWhenTheDrawIsRefused) {
  addCharacter(levelTwenty(), withThePass(0));
  enterTown();
  huntUntilTheTimeIsUp(*this, 60);
  // Without diamonds the draw is refused: the tip says why, and both ways out stay open.
  press(*this, "onMenuItemGetChargeClicked");
  EXPECT_TRUE(shows("You do not have enough diamonds."));
  EXPECT_TRUE(isEnabled(*this, "onMenuItemGetTicketClicked"));
  EXPECT_EQ(hunt().getScore() >= 50, isEnabled(*this, "onMenuItemGetChargeClicked"));
  press(*this, "onMenuItemGetTicketClicked");
  waitForTown();
  EXPECT_THAT(server().received<req_leave_tlk_copy>(),
              ElementsAre(Field(&req_leave_tlk_copy::leaveType, 1), Field(&req_leave_tlk_copy::leaveType, 0)));
}

TEST_F(Journey, TimedCopyLimitedDrawFromAChestWithoutOtherAwardsStillLeadsToTown) {
  // The chests are purses that list no awards: the draw gives the purse, no other card can turn, and the way to town
  // opens all the same.
  for (const char* award : {"awards1", "awards2", "awards3"})
    overrideValue("time_limit_activity.ini", "506601", award, "108");
  addCharacter(levelTwenty(), withThePass(50));
  enterTown();
  huntUntilTheTimeIsUp(*this, 60);
  press(*this, "onMenuItemGetChargeClicked");
  press(*this, "onMenuItemFlop1Clicked");
  waitUntil([this] { return isEnabled(*this, "onMenuItemGotoCityClicked"); }, "the way to town");
  EXPECT_THAT(accounts()->decoys(), IsEmpty());
  EXPECT_TRUE(shows("Gold Pouch"));
  press(*this, "onMenuItemGotoCityClicked");
  waitForTown();
}

class LimitedCopyNumbers : public Journey, public WithParamInterface<engine::Size> {};

// The kills and the awards earned stand in the middle of the window's height at its left side: the hero's numbers
// under them rise beside them, or are not drawn there, rather than over them or lowered onto him; most still show.
TEST_P(LimitedCopyNumbers, RiseClearOfTheKillsAndTheAwards) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  addCharacter(levelTwenty(), [](practice::Character& character) { practice::fillBag(character, {{kWoodsPass, 1}}); });
  enterTown();
  hunt().reqEnterLimitTimerCopy(kHuntingGrounds, kTicketActivity);
  waitUntil(hunting, "the hunting grounds");
  FightingUI& hud = *FightingUI::current();
  // The run's timer reads clear of the target's panel, the numbers' ceiling under it.
  test::fightUntil(*this, [&hud] { return hud.hasModeTimer() && hud.node(fighting_ui::kTarget).isVisible(); });
  EXPECT_THAT(test::modeTimerFindings(*this, fmt::format("limittimer/timer-{}.png", window.width)), IsEmpty());
  const auto lines = [&hud](std::vector<int> tags) {
    return [&hud, tags] {
      engine::Rect box;
      for (const int tag : tags) {
        auto* line = test::findByTags<engine::Label>(hud, {tag == kKillLine ? kKills : kAwards, tag});
        const std::optional<engine::Rect> ink =
            line && test::isOnScreen(*line) ? test::inkInWindow(*line) : std::nullopt;
        if (ink) box = box.size.isEmpty() ? *ink : box.united(*ink);
      }
      return box;
    };
  };
  // The kills alone, before an award is earned; then the award earned and the next, under them.
  for (const auto& [what, tags, score] :
       {std::tuple{"kills", std::vector<int>{kKillLine}, 0}, std::tuple{"awards", std::vector<int>{610, 710}, 60}}) {
    SCOPED_TRACE(what);
    test::fightUntil(*this, [score] { return hunt().getScore() >= score; });
    ASSERT_FALSE(lines(tags)().size.isEmpty()) << "the " << what << " show";
    const test::NumbersUnderWords seen = test::strikeTheHeroUnder(
        *this, lines(tags), fmt::format("limittimer/numbers-by-the-{}-{}.png", what, window.width));
    EXPECT_EQ(seen.firstOver, "");
    EXPECT_GT(seen.shown, 100u) << "numbers rose";
    EXPECT_GT(seen.besides, 20u) << "frames of numbers beside the lines or over them";
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, LimitedCopyNumbers, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// In an auto battle the timed monster's countdown, the hit count and the auto battle's band read apart, and the
// numbers that rise over the fighters, the boss's among them, stay under the HUD's words and panels, at both sizes:
// the whole text-fit check of the fight, with the scene's names and numbers, finds nothing from the countdown to the
// victory.
TEST_F(Journey, TimedCopyMysticalHudTextsAndNumbersLieApartInAnAutoBattle) {
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    addCharacter({.name = fmt::format("Robin{}", window.width), .level = 20});
    enterTown();
    enterTheGlade(*this);
    waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
    tapHandler("onMenuIteMoutboarmotorClicked");
    bool countdownChecked = false;
    float largestPop = 0;
    constexpr int kEveryFrames = 5;
    const auto check = [&](int frame) {
      // The countdown, at every size of its pop, lies clear of all that the hit count covers as it pops: the count
      // pops with each hit, whenever the countdown shows and pops in.
      engine::Node* board = tips() ? test::findByTags(*tips(), {1}) : nullptr;
      if (board && board->isVisibleInTree() && FightingUI::current()) {
        engine::Rect line = test::picturesBox(*board);
        for (const int tag : {11, 12, 13}) {
          const engine::Node& part = *test::findByTags(*board, {10, tag});
          if (part.isVisibleInTree()) line = line.united(part.getWorldBoundingBox());
        }
        const engine::Rect count = FightingUI::current()->getHitsShow()->wordsArea();
        ASSERT_FALSE(line.intersects(count))
            << "the countdown from " << line.minX() << " to " << line.maxX() << " and the hit count's pop from "
            << count.minX() << " to " << count.maxX() << " at frame " << frame;
        largestPop = std::max(largestPop, test::findByTags(*board, {10})->getScale());
      }
      // The "GO!" that sends the hero on lies over the fight for a moment, names and numbers and all.
      if (frame % kEveryFrames != 0 || !FightingUI::current() || FightingUI::current()->getChildByTag(CGoShow::kTag))
        return;
      const bool countdown = tips() && copies().mCurTimeMonster.get() && Game::mMainRole->getHitStatistics() > 0;
      if (countdown && !countdownChecked) {
        stage().savePng(fmt::format("mysticalcopy/countdown-and-hits-{}.png", window.width));
        countdownChecked = true;
      }
      const std::vector<std::string> findings =
          test::textFitFindings(*FightingUI::current(), "FightingUI", {}, {.scene = true});
      if (!findings.empty()) stage().savePng(fmt::format("mysticalcopy/hud-finding-{}.png", window.width));
      ASSERT_THAT(findings, IsEmpty()) << "at frame " << frame;
    };
    int frame = 0;
    for (; frame < 6000 && !uiMgr().isOpen("CommonDialogUI"); ++frame) {
      stage().step();
      ASSERT_NO_FATAL_FAILURE(check(frame));
    }
    ASSERT_TRUE(uiMgr().isOpen("CommonDialogUI")) << "the boss's offer";
    EXPECT_TRUE(countdownChecked) << "the countdown stood beside the hit count";
    EXPECT_GT(largestPop, 1.1f) << "the countdown popped in";
    tapText("Challenge");
    for (; frame < 14000 && !uiMgr().find<BattleSuccessUI>(); ++frame) {
      stage().step();
      ASSERT_NO_FATAL_FAILURE(check(frame));
    }
    ASSERT_NE(uiMgr().find<BattleSuccessUI>(), nullptr) << "the boss fell";
    test::takeTheAwardHome(*this, nullptr);
  }
}

// A number that rises over a fighter standing under the timed monster's countdown passes below the countdown's words,
// as it passes below the HUD's panels, at both sizes.
TEST_F(Journey, TimedCopyMysticalNumbersRiseUnderTheCountdown) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    addCharacter({.name = fmt::format("Robin{}", window.width), .level = 20});
    enterTown();
    enterTheGlade(*this);
    test::fightUntil(*this, [] { return tips() != nullptr && copies().mCurTimeMonster.get() != nullptr; });
    stage().run(0.6f);  // the countdown grows to its size
    engine::Node& countdown = *test::findByTags(*tips(), {1, 10});
    const engine::Rect words = test::picturesBox(countdown).united(
        test::inkInWindow(*test::findByTags<engine::Label>(countdown, {12})).value_or(test::picturesBox(countdown)));
    // What the countdown draws, each line's letters and its clock: under the line beside the taller clock the sky is
    // open, and a number that rises there covers none of it.
    std::vector<engine::Rect> drawn;
    for (engine::Node* part : test::allNodes(countdown)) {
      if (!part->isVisibleInTree()) continue;
      if (auto* line = dynamic_cast<engine::Label*>(part)) {
        if (const std::optional<engine::Rect> ink = test::inkInWindow(*line)) drawn.push_back(*ink);
      } else if (dynamic_cast<engine::Sprite*>(part) && !dynamic_cast<engine::Label*>(part->getParent())) {
        drawn.push_back(part->getWorldBoundingBox());
      }
    }
    ASSERT_GE(drawn.size(), 2u) << "the countdown's clock and words";
    TimeMonster& monster = *copies().mCurTimeMonster;
    std::size_t numbers = 0;
    for (int frame = 0; frame < 90; ++frame) {
      // The monster stands a little below the countdown's middle, in the window.
      const engine::Point under(words.center().x, words.minY() - 150);
      const engine::Point at = monster.getWorldPosition();
      monster.setPosition(monster.getPosition() + (under - at));
      if (frame % 10 == 0) monster.hittedNumEffect(HitType::Normal, 85);
      stage().step();
      for (engine::Node* child : monster.getChildren()) {
        if (!dynamic_cast<WordNumberEffect*>(child) || !test::isOnScreen(*child)) continue;
        const engine::Rect number = test::picturesBox(*child);
        if (number.size.width <= 0) continue;
        ++numbers;
        for (const engine::Rect& word : drawn) {
          ASSERT_FALSE(number.intersects(word))
              << "a number over the countdown at frame " << frame << ", from " << number.minY() << " to "
              << number.maxY() << ", the countdown's " << word.minX() << "-" << word.maxX() << " from " << word.minY()
              << " to " << word.maxY();
        }
      }
      if (frame == 30) stage().savePng(fmt::format("mysticalcopy/numbers-under-countdown-{}.png", window.width));
    }
    EXPECT_GT(numbers, 20u) << "numbers rose";
  }
}
