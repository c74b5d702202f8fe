// The victory screen of a fight won on a full bag: the notice that the award went by mail stands inside its award panel
// in the room of the loot, clear of its words, icons and buttons, and the loot comes once it has gone; for each kind
// of fight that ends in this screen, reached by taps from the town, at each window size.

#include <ctime>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dragontrial/DragonTrialUI.h"
#include "features/kingswar/KingsWarsChooseUI.h"
#include "features/teamcopy/LobbyWidgets.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/SyncTeamCopyUI.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "features/zodiac/ZodiacCopyUI.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/TeamCopies.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/TeamCopy.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr const char* kMailed = "Your bag is full. The award was sent by mail.";
constexpr int kWoods = 503001;
constexpr int kHollow = 504001;
constexpr int kDragonTrial = 42;
constexpr int kKingsWar = 45;
constexpr int kMysticalCopies = 12;
constexpr int kGlade = 506201;
constexpr int kTeamCopies = 11;
constexpr int kKeep = 505001;
constexpr int kZodiacs = 41;  // the trials' activity of the zodiac copies
constexpr int kRam = 1;
constexpr int kHard = 1;
constexpr int kTrialsPetElite = 8;  // the rows of the trials' pets tab
constexpr int kTrialsPetAdventure = 35;
constexpr int kCinderRing = 506962;
constexpr int kFoxRun = 506001;
constexpr int kBagGrids = 60;  // a new hero's bag
constexpr int kRoomForLoot = 5;
constexpr int kSpareCap = 1011;

bool fighting() { return FightingUI::current() && Game::getState() == GameState::Playing; }

void openTrial(Journey& journey, int activity) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil(
      [] { return uiMgr().find<OrdinaryActivityUI>() && uiMgr().find<OrdinaryActivityUI>()->container(); },
      "the trials' grid");
  if (!test::findByHandler(*uiMgr().find<OrdinaryActivityUI>(), "onDescAwardTouchUpInsideClicked", activity))
    press(journey, "onMenuItemRightClicked");  // on the second page
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  press(journey, "onMenuItemGoToActivityClicked");
}

void enterTheWoods(Journey& journey) {
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  journey.waitForText("Whispering Woods");
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  journey.tapText("Enter");
}

void enterTheHollow(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  journey.stage().step(2);
  press(journey, "onMenuItemPetActClicked");
  journey.stage().step(2);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the elite copies");
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kHollow);
  journey.tapText("Enter");
}

void enterTheRoost(Journey& journey) {
  openTrial(journey, kDragonTrial);
  journey.waitUntil([] { return uiMgr().find<DragonTrialUI>() != nullptr; }, "the dragon trial");
  press(journey, "onMenuItemEnterCopyClicked");
}

void breakOut(Journey& journey) {
  openTrial(journey, kKingsWar);
  journey.waitUntil([] { return uiMgr().find<KingsWarsChooseUI>() != nullptr; }, "the chain of levels");
  press(journey, "onKingsWarChooseClicked", 2);
  press(journey, "onMenuItemGotoCityClicked");
}

/// A war under way on the skirmish's list, its first level taken.
void skirmishUnderWay(practice::Character& character) {
  Json::Value& saved = character.saved["kingsWar"];
  saved["war"] = 1;
  saved["list"] = 1;
  saved["taken"] = 1;
  saved["entered"] = 1;
  saved["cards"] = 3;
  character.gold = 5000;
}

/// A mystical copy without its boss, whose pass ends the run.
void enterTheGlade(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().isOpen("ActivityUI"); }, "the activity hub");
  for (int page = 0; page < 3 && !journey.shows("Mystical Copies"); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kMysticalCopies);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return uiMgr().isOpen("MysticalCopyUI"); }, "the mystical copies");
  press(journey, "onTouchUpInside", kGlade);
  press(journey, "onMenuItemGotoCityClicked");
}

void withoutTheGladesBoss(Journey& journey) {
  journey.overrideValue("mysticalcopy.ini", "506201", "appearprops1", "0");
  journey.overrideValue("mysticalcopy.ini", "506201", "bossappearprops", "0");
}

/// The copies' second entry of the day, which the table's chances rule.
void enteredOnceToday(practice::Character& character) {
  constexpr std::time_t kDay = std::time_t{24} * 60 * 60;
  character.saved["mysticalCopy"]["day"] = static_cast<int>(Clock::now() / kDay);
  character.saved["mysticalCopy"]["entries"] = 1;
}

/// A team copy made by the hero, whom a partner joins.
void fightInTheKeep(Journey& journey) {
  const auto lobby = [] { return uiMgr().find<SyncTeamCopyUI>(); };
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  journey.stage().step(2);
  press(journey, "onDescAwardTouchUpInsideClicked", kTeamCopies);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([&] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the lobby");
  journey.waitForAnswers();
  journey.tapHandler("onMenuItemCreateRoomClick");
  journey.waitForAnswers();
  journey.waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the copies");
  journey.tapHandler("onEventTouchUpInside", kKeep);
  journey.waitForAnswers();
  journey.waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the new room");
  {
    const auto held = journey.server().server().lock();
    ASSERT_TRUE(practice::partnerJoins(journey.server().server(), SyncTeamCopyMgr::mCurrent->getRoomId(), "Marian"));
    practice::partnerReady(journey.server().server(), SyncTeamCopyMgr::mCurrent->getRoomId(), "Marian");
  }
  journey.waitForAnswers();
  journey.tapHandler("onMenuItemStartClick");
}

/// The ram's house at its hard degree, from the zodiac copies' lobby, in a room of the hero's own.
void enterTheHouseOfTheRam(Journey& journey) {
  const auto lobby = [] { return uiMgr().find<ZodiacCopyUI>(); };
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  journey.stage().step(2);
  press(journey, "onMenuItemRightClicked");  // the zodiacs stand on the second page
  journey.stage().run(0.5f);
  press(journey, "onDescAwardTouchUpInsideClicked", kZodiacs);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([&] { return lobby() && lobby()->getOperateMdle() == RoomLobby::kRoomList; }, "the zodiac lobby");
  journey.waitForAnswers();
  journey.tapHandler("onMenuItemCreateRoomClick");
  journey.waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kCopyChoice; }, "the zodiacs");
  journey.stage().step(2);
  press(journey, "onEventTouchUpInside", kRam);
  press(journey, "onMenuItemDiffDegreeClicked", 1000 + kHard);
  press(journey, "onMenuItemSureClicked");
  journey.waitUntil([&] { return lobby()->getOperateMdle() == RoomLobby::kRoom; }, "the zodiac room");
  journey.tapHandler("onMenuItemStartClick");
}

/// The pets that the server remembers as last sent into the pet trials: the owl and an ember fox, of a new hero's.
void petsLinedUp(practice::Character& character) {
  for (const int pet : {4, 1}) character.saved["petElite"]["lineUp"].append(pet);
}

/// From the town to the trials' pets tab, and on to the activity of its row `activity`, named `name` there.
void openPetsTrial(Journey& journey, int activity, const char* name) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  press(journey, "onMenuItemPetActClicked");
  journey.waitUntil([&journey, name] { return journey.shows(name); }, name);
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  press(journey, "onMenuItemGoToActivityClicked");
}

void enterThePetTrial(Journey& journey) {
  openPetsTrial(journey, kTrialsPetElite, "Pet Trials");
  journey.waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the pet trials");
  press(journey, "onGoLevelItemTouchUpInsideClicked", kCinderRing);
  press(journey, "onMenuPetEliteEntryClicked");
}

void enterThePetAdventure(Journey& journey) {
  openPetsTrial(journey, kTrialsPetAdventure, "Pet Adventure");
  journey.waitUntil([] { return uiMgr().isOpen("PetAdventureUI"); }, "the pet adventure");
  journey.waitForAnswers();
  press(journey, "onDescAwardTouchUpInsideClicked", kFoxRun);
  press(journey, "onMenuPetAdventureEntryClicked");
}

/// A mystical copy's boss stage, which every end leaves by the victory screen: the copy cleared, its boss taken on and
/// the fight given up a moment later.
void challengeTheBossAndGiveUp(Journey& journey) {
  test::fightUntil(journey, [] { return uiMgr().isOpen("CommonDialogUI"); });
  journey.tapText("Challenge");
  journey.waitForAnswers();
  journey.stage().run(1);
  journey.tapHandler("onMenuItemGotoCityClicked");
  journey.tapText("OK");
}

struct Fight {
  const char* name;
  int level;
  std::function<void(practice::Character&)> before;
  std::function<void(Journey&)> enter;  ///< from the town into the fight, by taps
  void (*tables)(Journey&) = nullptr;
  bool petsFight = false;           ///< the hero looks on
  void (*end)(Journey&) = nullptr;  ///< how the fight comes to its victory screen, where not by winning it
};

const Fight kFights[] = {
    {"OrdinaryCopy", 1, {}, enterTheWoods},
    {"EliteCopy", 12, {}, enterTheHollow},
    {"DragonTrial", 20, [](practice::Character& character) { character.saved["wings"]["owned"]["1"]["star"] = 0; },
     enterTheRoost},
    {"KingsWar", 20, skirmishUnderWay, breakOut},
    {"MysticalCopy", 20, enteredOnceToday, enterTheGlade, withoutTheGladesBoss},
    {"MysticalBossGivenUp", 20, {}, enterTheGlade, nullptr, false, challengeTheBossAndGiveUp},
    {"TeamCopy", 20, {}, fightInTheKeep},
    {"PetTrial", 15, petsLinedUp, enterThePetTrial, nullptr, true},
    {"PetAdventure", 15, {}, enterThePetAdventure},
};

/// Where the notice's plate, as it stands now over the open result screen `screen`, leaves `frame`, the panel's, or
/// covers what the screen shows: its words, pictures and buttons. Empty while it lies clear of them, or shows no more.
std::vector<std::string> noticeFindings(engine::Node& screen, const engine::Node& frame) {
  const std::optional<engine::Rect> shown = uiMgr().getWritingTips()->failPlate();
  if (!shown) return {};
  const engine::Rect plate = *shown;
  const std::string at = fmt::format("the notice at ({:.0f}, {:.0f})-({:.0f}, {:.0f})", plate.minX(), plate.minY(),
                                     plate.maxX(), plate.maxY());
  const engine::Rect box = frame.getWorldBoundingBox();
  std::vector<std::string> findings;
  if (plate.minX() < box.minX() || plate.maxX() > box.maxX() || plate.minY() < box.minY() || plate.maxY() > box.maxY())
    findings.push_back(at + " leaves the panel");
  for (engine::Node* node : test::allNodes(screen)) {
    if (dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
    const auto* words = dynamic_cast<engine::Label*>(node);
    const bool drawn = words ? !words->getString().empty()
                             : dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::MenuItem*>(node);
    if (!drawn || node->getContentSize().width <= 0) continue;
    // The rays of light behind the outcome are no part of what the panel says.
    const auto* picture = dynamic_cast<engine::Sprite*>(node);
    if (!words && picture && picture->getImageName() == "ui_rays.png") continue;
    const engine::Rect part = plate.intersection(node->getWorldBoundingBox());
    if (part.size.width <= 1 || part.size.height <= 1) continue;
    findings.push_back(words ? fmt::format("{} over \"{}\"", at, words->getString())
                             : fmt::format("{} over a picture or button of tag {} ({})", at, node->getTag(),
                                           picture ? picture->getImageName() : std::string()));
  }
  return findings;
}

/// The same over the victory screen, where the notice waits for its award panel.
std::vector<std::string> noticeFindings(BattleSuccessUI& screen) {
  if (!uiMgr().getWritingTips()->failPlate()) return {};
  const engine::Node* awards = test::findByTags<engine::Node>(screen, {1300});
  if (!awards || !test::isOnScreen(*awards)) {
    const engine::Rect plate = *uiMgr().getWritingTips()->failPlate();
    return {fmt::format("the notice at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) before the award panel", plate.minX(),
                        plate.minY(), plate.maxX(), plate.maxY())};
  }
  return noticeFindings(screen, *test::findByTags<engine::Node>(screen, {1100, 1101}));
}

void PrintTo(const Fight& fight, std::ostream* out) { *out << fight.name; }

}  // namespace

class VictoryOnAFullBag : public Journey, public WithParamInterface<std::tuple<Fight, engine::Size>> {};

TEST_P(VictoryOnAFullBag, TellsTheMailInsideTheAwardPanelBeforeTheLoot) {
  const auto& [fight, size] = GetParam();
  setWindowSize(size);
  if (fight.tables) fight.tables(*this);
  // A copy takes a hero with room for its loot: the bag has just that, and the server finds it full by the fight's end.
  addCharacter({.name = "Robin", .level = fight.level}, [&fight](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(kBagGrids - kRoomForLoot, ItemGroup(kSpareCap, 1)));
    if (fight.before) fight.before(character);
  });
  enterTown();
  fight.enter(*this);
  waitUntil(fighting, "the fight");
  server().withSession([](practice::Session& session) {
    practice::fillBag(session.character(), std::vector<ItemGroup>(kBagGrids, ItemGroup(kSpareCap, 1)));
  });
  if (fight.end) {
    fight.end(*this);
    waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory screen");
  } else if (fight.petsFight) {
    waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the pets' win", 150);
  } else {
    test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  }
  ASSERT_NE(uiMgr().find<BattleSuccessUI>(), nullptr);
  BattleSuccessUI& screen = *uiMgr().find<BattleSuccessUI>();
  const std::string picture = fmt::format("copies/mail-{}-{}.png", fight.name, size.width);
  bool told = false;
  bool lootWithTheNotice = false;
  std::vector<std::string> findings;
  waitUntil(
      [&] {
        const bool standing = shows(kMailed);
        if (standing && !told) stage().savePng(picture);
        told |= standing;
        if (findings.empty()) findings = noticeFindings(screen);
        lootWithTheNotice |= standing && shows("To town") && screen.menuItem(1300, 1305, 1306).isEnabled();
        return !standing && screen.menuItem(1300, 1305, 1306).isEnabled();
      },
      "the end of the count-up");
  EXPECT_TRUE(told) << "the notice";
  EXPECT_THAT(findings, IsEmpty());
  EXPECT_FALSE(lootWithTheNotice) << "the loot and the way home before the notice had gone";
  test::takeTheAwardHome(*this, nullptr);
}

namespace {

std::string nameOf(const TestParamInfo<std::tuple<Fight, engine::Size>>& info) {
  const engine::Size size = std::get<1>(info.param);
  return fmt::format("{}_{}x{}", std::get<0>(info.param).name, size.width, size.height);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Journey, VictoryOnAFullBag,
                         Combine(ValuesIn(kFights), Values(engine::Size{1136, 640}, engine::Size{960, 640})), nameOf);

// A team or zodiac copy holds its notice for the victory screen, which comes after its last foe: when the fight ends
// without it, the notice is told where the player comes back to, not over the defeat screen: in his room's lobby,
// which opens over the town as he arrives, for its whole time. The practice world mails only a win's award, so the
// server here tells of the mail mid-fight, and the fight is lost or given up.
namespace {

struct TeamCopyEnd {
  const char* name;
  void (*enter)(Journey&);  ///< from the town into the fight, by taps
  void (*end)(Journey&);    ///< from the fight to the town, by taps
  bool slowLink = false;    ///< the room's lobby comes back late, after the notice stands over the town
};

void loseInTheKeep(Journey& journey) {
  journey.server().withSession([](practice::Session& session) {
    notify_sync_teamcopy_award lost;
    lost.success = 0;
    session.send(lost);
  });
  journey.waitUntil([] { return uiMgr().isOpen("BattleFaileUI"); }, "the defeat screen");
  journey.stage().run(0.5);
  EXPECT_FALSE(journey.shows(kMailed)) << "over the defeat screen";
  journey.tapText("To town");
}

void giveUpInTheKeep(Journey& journey) {
  journey.tapHandler("onMenuItemGotoCityClicked");
  journey.tapText("OK");
}

const TeamCopyEnd kTeamCopyEnds[] = {{"Lost", fightInTheKeep, loseInTheKeep},
                                     {"GivenUp", fightInTheKeep, giveUpInTheKeep},
                                     {"GivenUpOnASlowLink", fightInTheKeep, giveUpInTheKeep, true},
                                     {"ZodiacGivenUp", enterTheHouseOfTheRam, giveUpInTheKeep}};

/// The lobby of the team or zodiac copies, where the player comes back to his room.
engine::Node* roomLobby() {
  if (engine::Node* zodiacs = uiMgr().find<ZodiacCopyUI>()) return zodiacs;
  return uiMgr().find<SyncTeamCopyUI>();
}

void PrintTo(const TeamCopyEnd& end, std::ostream* out) { *out << end.name; }

/// Where the notice's plate, as it stands now over the lobby, leaves the lobby's window (its largest frame) or covers
/// the words or buttons that the lobby shows. Empty while it lies clear of them, or shows no more.
std::vector<std::string> lobbyNoticeFindings() {
  const std::optional<engine::Rect> shown = uiMgr().getWritingTips()->failPlate();
  if (!shown) return {};
  const engine::Rect plate = *shown;
  const std::string at = fmt::format("the notice at ({:.0f}, {:.0f})-({:.0f}, {:.0f})", plate.minX(), plate.minY(),
                                     plate.maxX(), plate.maxY());
  std::vector<std::string> findings;
  const engine::Node* frame = nullptr;
  const auto area = [](const engine::Node& node) { return node.getContentSize().width * node.getContentSize().height; };
  for (engine::Node* node : test::allNodes(*roomLobby())) {
    if (!test::isOnScreen(*node)) continue;
    if (dynamic_cast<engine::NineSlice*>(node)) {
      if (node->getContentSize().width < engine::winSize().width && (!frame || area(*node) > area(*frame)))
        frame = node;
      continue;
    }
    const auto* words = dynamic_cast<engine::Label*>(node);
    const auto* button = dynamic_cast<engine::MenuItem*>(node);
    // A bare cover that holds taps over the room's buttons is no button to read.
    const auto* face = button ? dynamic_cast<const engine::NineSlice*>(button->getNormalImage()) : nullptr;
    if (face && face->getFrame() && face->getFrame()->getName() == "Transparent.png") continue;
    if (!(words && !words->getString().empty()) && !button) continue;
    const engine::Rect part = plate.intersection(node->getWorldBoundingBox());
    if (part.size.width <= 1 || part.size.height <= 1) continue;
    findings.push_back(words ? fmt::format("{} over \"{}\"", at, words->getString())
                             : fmt::format("{} over a button of tag {}", at, node->getTag()));
  }
  if (!frame) return findings;
  const engine::Rect box = frame->getWorldBoundingBox();
  if (plate.minX() < box.minX() || plate.maxX() > box.maxX() || plate.minY() < box.minY() || plate.maxY() > box.maxY())
    findings.push_back(at + " leaves the lobby's window");
  return findings;
}

}  // namespace

class TeamCopyEndedOnAFullBag : public Journey, public WithParamInterface<std::tuple<TeamCopyEnd, engine::Size>> {};

TEST_P(TeamCopyEndedOnAFullBag, TellsTheMailWhereThePlayerIs) {
  const auto& [end, size] = GetParam();
  setWindowSize(size);
  addCharacter({.name = "Robin", .level = 20});
  enterTown();
  end.enter(*this);
  waitUntil(fighting, "the fight");
  server().withSession([](practice::Session& session) { session.send(notify_bagfull_and_send_mail{}); });
  waitForAnswers();
  stage().step(2);
  EXPECT_FALSE(shows(kMailed)) << "held for the victory screen";
  const auto inTheLobby = [] { return World::mainRoleIsInTown() && roomLobby() != nullptr; };
  if (end.slowLink) server().holdBack<ack_fighting_team_get_teamInfo>();
  // Watched on every frame from the end's first tap: through the leave dialog that a give-up opens, into the town and
  // the room's lobby, the notice is told once (twice on a slow link: over the town, then in the lobby), and never over
  // the dialog.
  int tellings = 0;
  bool standing = false;
  bool overTheDialog = false;
  const std::string leave = localText(11716);
  const std::function<void(float)> journeysHook = stage().getFrameHook();
  struct HookBack {
    test::Stage& stage;
    const std::function<void(float)>& hook;
    ~HookBack() { stage.setFrameHook(hook); }
  } hookBack{stage(), journeysHook};
  stage().setFrameHook([&](float seconds) {
    if (journeysHook) journeysHook(seconds);
    const bool now = shows(kMailed);
    tellings += now && !standing;
    standing = now;
    overTheDialog |= now && shows(leave);
  });
  end.end(*this);
  if (end.slowLink) {
    waitUntil([&] { return shows(kMailed) && World::mainRoleIsInTown(); }, "the notice over the town");
    EXPECT_FALSE(inTheLobby());
    stage().run(0.5f);
    server().sendHeldBack();
  }
  // The room's lobby opens over the town as the player comes back: the notice stands its whole time there, told once
  // as the lobby opens, inside it off its words and buttons.
  int framesInTheLobby = 0;
  std::vector<std::string> findings;
  waitUntil(
      [&] {
        const bool shown = shows(kMailed);
        if (shown && inTheLobby() && framesInTheLobby++ == 0) {
          stage().savePng(fmt::format("copies/mail-TeamCopy{}-{}.png", end.name, size.width));
          findings = lobbyNoticeFindings();
        }
        return framesInTheLobby > 0 && !shown && inTheLobby();
      },
      fmt::format("the notice told in the room's lobby ({})", end.name), 10);
  EXPECT_GE(static_cast<float>(framesInTheLobby) * test::Stage::kFrame, 1.9f) << "the notice ended before it was read";
  stage().run(3);
  EXPECT_LE(tellings, end.slowLink ? 2 : 1) << "the notice told more than once";
  EXPECT_GE(tellings, 1);
  EXPECT_FALSE(overTheDialog) << "the notice over the leave dialog";
  EXPECT_THAT(findings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, TeamCopyEndedOnAFullBag,
                         Combine(ValuesIn(kTeamCopyEnds), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<TeamCopyEnd, engine::Size>>& info) {
                           return test::sizeName(std::string(std::get<0>(info.param).name), std::get<1>(info.param));
                         });

// The fights that end in the boss's result panel: the notice stands off the fight while it goes on, and inside the
// panel, off its words, pictures and buttons, once it shows.
namespace {

struct BossFight {
  const char* name;
  std::function<void(Journey&)> enter;  ///< from the town into the fight, by taps
};

void enterTheBossHall(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().isOpen("ActivityUI"); }, "the activity hub");
  press(journey, "onMenuItemGoToActivityClicked");
}

void enterTheHallOfFame(Journey& journey) {
  press(journey, "onMenuItemFamousHallClicked");
  journey.waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
  journey.tapHandler("onMenuItemPVPGotoClicked");
}

const BossFight kBossFights[] = {{"WorldBoss", enterTheBossHall}, {"HallOfFame", enterTheHallOfFame}};

void PrintTo(const BossFight& fight, std::ostream* out) { *out << fight.name; }

std::string bossNameOf(const TestParamInfo<std::tuple<BossFight, engine::Size>>& info) {
  const engine::Size size = std::get<1>(info.param);
  return fmt::format("{}_{}x{}", std::get<0>(info.param).name, size.width, size.height);
}

}  // namespace

class BossResultOnAFullBag : public Journey, public WithParamInterface<std::tuple<BossFight, engine::Size>> {};

TEST_P(BossResultOnAFullBag, TellsTheMailOffTheFightAndInsideThePanel) {
  const auto& [fight, size] = GetParam();
  setWindowSize(size);
  addCharacter({.name = "Robin", .templateId = 3, .level = 30}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(kBagGrids - kRoomForLoot, ItemGroup(kSpareCap, 1)));
  });
  Clock::set(test::onTheFirstDayAt(20, 5));  // in the boss's hours
  enterTown();
  fight.enter(*this);
  waitUntil(fighting, "the fight");
  server().withSession([](practice::Session& session) {
    practice::fillBag(session.character(), std::vector<ItemGroup>(kBagGrids, ItemGroup(kSpareCap, 1)));
  });
  test::fightUntil(*this, [this] { return shows(kMailed) || uiMgr().isOpen("WorldBossResultUI"); });
  const std::string picture = fmt::format("copies/mail-{}-{}.png", fight.name, size.width);
  bool told = false;
  std::vector<std::string> findings;
  waitUntil(
      [&] {
        const bool standing = shows(kMailed);
        if (standing && !told) stage().savePng(picture);
        told |= standing;
        auto* panel = uiMgr().find<WorldBossResultUI>();
        if (findings.empty() && panel) {
          findings = noticeFindings(
              *panel, *test::findByType<engine::NineSlice>(*test::findByTags<engine::Node>(*panel, {1200})));
        } else if (findings.empty()) {
          findings = test::whatTheNoticeCoversInTheFight();
        }
        return !standing && panel;
      },
      "the notice gone over the result", 10);
  EXPECT_TRUE(told) << "the notice";
  EXPECT_THAT(findings, IsEmpty());
  WorldBossResultUI& panel = *uiMgr().find<WorldBossResultUI>();
  if (!panel.awards().empty()) {
    stage().step();
    EXPECT_TRUE(test::isOnScreen(*test::findByTags<engine::Node>(panel, {1200, 1300})))
        << "the awards after the notice";
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, BossResultOnAFullBag,
                         Combine(ValuesIn(kBossFights), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         bossNameOf);

// The hall's awards wait for the last notice over the result: one told again before the first has gone, and awards
// that come to the open panel while it stands, show only once it has gone.
TEST_F(Journey, HallOfFameAwardsWaitForTheLastMailNotice) {
  addCharacter({.name = "Robin", .templateId = 3, .level = 30}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(kBagGrids - kRoomForLoot, ItemGroup(kSpareCap, 1)));
  });
  enterTown();
  enterTheHallOfFame(*this);
  waitUntil(fighting, "the fight");
  server().withSession([](practice::Session& session) {
    practice::fillBag(session.character(), std::vector<ItemGroup>(kBagGrids, ItemGroup(kSpareCap, 1)));
  });
  test::fightUntil(*this, [this] { return uiMgr().isOpen("WorldBossResultUI") && shows(kMailed); });
  WorldBossResultUI& panel = *uiMgr().find<WorldBossResultUI>();
  ASSERT_FALSE(panel.awards().empty());
  const auto awardsShow = [&panel] { return test::isOnScreen(*test::findByTags<engine::Node>(panel, {1200, 1300})); };
  std::vector<std::string> findings;
  const auto awardsWaitWhileItStands = [&](const std::string& when) {
    if (shows(kMailed) && awardsShow()) findings.push_back(fmt::format("the awards {}", when));
    return !findings.empty();
  };
  stage().run(1);
  server().withSession([](practice::Session& session) { session.send(notify_bagfull_and_send_mail{}); });
  waitForAnswers();
  // Past the first notice's time, while the one told again stands.
  for (int frame = 0; frame * test::Stage::kFrame < 1.2f && !awardsWaitWhileItStands("under the notice told again");
       ++frame)
    stage().step();
  ASSERT_TRUE(shows(kMailed)) << "the notice told again";
  panel.setShowFamousResult(true, "gold 1000*1;item 103*2");  // a later result, to the open panel
  awardsWaitWhileItStands("of a later result under the notice");
  waitUntil([&] { return awardsWaitWhileItStands("under the notice") || !shows(kMailed); }, "the notice gone", 5);
  EXPECT_THAT(findings, IsEmpty());
  stage().step();
  EXPECT_TRUE(awardsShow()) << "the awards once the notice has gone";
  EXPECT_EQ(panel.awards().size(), 2U) << "the later result's awards";
}
