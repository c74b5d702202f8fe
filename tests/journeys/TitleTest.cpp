// Titles: the first one is worn at once and tipped over the HUD, the tip opens the hero screen on it, and the title
// list of the hero screen wears and takes off.

#include <cstddef>
#include <vector>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleCfg.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/Bag.h"
#include "features/bag/BagUI.h"
#include "features/title/TitleTip.h"
#include "features/title/TitleUI.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Titles.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Honor.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

using namespace testing;
using test::Journey;

namespace {

enum Title { kWayfarer = 101, kGoldKeeper = 102, kFestivalGuest = 103, kOgreBane = 201 };
enum TitleType { kGrowth = 1, kBattle = 2 };
enum ListTag { kRowNew = 2000, kWornMark = 5000 };  // in the title list: a row's "New", and the worn one's mark

class TitleJourney : public Journey {
 protected:
  void grant(int titleId) {
    server().withSession([&](practice::Session& session) { practice::grantTitle(session, titleId); });
    waitForAnswers();
  }

  void press(const std::string& handler, int tag = engine::kNoTag) {
    tapHandler(handler, tag);
    waitForAnswers();
  }

  /// Waits out the list's pause between two taps on a group.
  void pauseBetweenTaps() { stage().run(0.3f); }

  BagUI& bag() {
    BagUI* screen = uiMgr().find<BagUI>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  TitleUI& titles() { return dynamic_cast<TitleUI&>(*bag().titlePanel()); }

  int worn() { return Game::mMainRole->getUseTitle(); }
  /// The worn title's ribbon stands in the window over the hero's name.
  static bool ribbonOverTheHero() {
    enum HeadTag { kName = 1001, kRibbon = 1003 };
    const engine::Node& head = *Game::mMainRole->mHeadStuffNode;
    const engine::Node* ribbon = head.getChildByTag(kRibbon);
    const engine::Node* name = head.getChildByTag(kName);
    return ribbon && name && test::isOnScreen(*ribbon) && test::isOnScreen(*name) &&
           ribbon->getWorldBoundingBox().minY() >= name->getWorldBoundingBox().center().y;
  }
  int wornOnServer() {
    int titleId = 0;
    server().withSession([&](practice::Session& session) { titleId = session.character().saved["wornTitle"].asInt(); });
    return titleId;
  }
};

TEST_F(TitleJourney, WingsMountsFirstTitleIsWornAtOnceTippedAndTakenOff) {
  addCharacter({.level = 15});
  enterTown();
  grant(kWayfarer);
  EXPECT_THAT(server().received<req_honor_use>(), ElementsAre(Field(&req_honor_use::titleId, kWayfarer)));
  EXPECT_EQ(worn(), kWayfarer);
  EXPECT_EQ(wornOnServer(), kWayfarer);
  TitleTip* tip = uiMgr().find<TitleTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->shownCount(), 1);
  EXPECT_TRUE(shows(localText(13102)));
  stage().savePng("title-tip.png");

  // A second title is not put on.
  grant(kGoldKeeper);
  EXPECT_THAT(server().received<req_honor_use>(), SizeIs(1));
  EXPECT_EQ(worn(), kWayfarer);
  EXPECT_EQ(tip->shownCount(), 2);

  press("onMenuItemTipClicked", kGoldKeeper);
  ASSERT_NE(uiMgr().find<BagUI>(), nullptr);
  EXPECT_TRUE(titles().isOpen(kGrowth)) << "the conditions came, and the group opened";
  EXPECT_TRUE(titles().acceptsTouches());
  EXPECT_EQ(titles().selectedTitle(), kGoldKeeper);
  EXPECT_TRUE(shows("Festival Guest")) << "a title not got is listed";
  EXPECT_EQ(test::textAt(bag(), {8000, 1000, 1001}), "Wayfarer");
  EXPECT_FALSE(titles().canUsethisTitle(103));
  EXPECT_TRUE(titles().canUsethisTitle(kGoldKeeper));
  stage().savePng("title-list.png");

  // Wearing the selected title, then taking it off.
  press("onMenuItemUseTitleClicked");
  EXPECT_EQ(worn(), kGoldKeeper);
  EXPECT_EQ(test::textAt(bag(), {8000, 1000, 1001}), "Gold Keeper");
  press("onMenuItemCancelUseTitleClicked");
  EXPECT_THAT(server().received<req_honor_cancel>(), SizeIs(1));
  EXPECT_EQ(worn(), 0);
  EXPECT_EQ(wornOnServer(), 0);
  EXPECT_EQ(test::textAt(bag(), {8000, 1000, 1001}), " ");

  // The groups fold and unfold; a group whose conditions are in opens without asking again.
  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kGrowth);
  EXPECT_FALSE(titles().isOpen(kGrowth));
  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kBattle);
  EXPECT_TRUE(titles().isOpen(kBattle));
  EXPECT_THAT(server().received<req_honor_cond_info>(), SizeIs(2));
  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kGrowth);
  EXPECT_TRUE(titles().isOpen(kGrowth));
  EXPECT_THAT(server().received<req_honor_cond_info>(), SizeIs(2));

  // Choosing the tab again asks for the open group's conditions once more; the panel takes taps again after it.
  press("onMenuItemEquipmentClicked");
  press("onMenuItemTitleClicked");
  EXPECT_THAT(server().received<req_honor_cond_info>(), SizeIs(3));
  EXPECT_TRUE(titles().acceptsTouches());
  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kGoldKeeper);
  EXPECT_EQ(titles().selectedTitle(), kGoldKeeper);
  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kGrowth);
  press("onReceiveTouchUpInsideClicked", kOgreBane);
  EXPECT_EQ(titles().selectedTitle(), kGoldKeeper) << "a tap right after a group folds is not taken";
  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kOgreBane);
  EXPECT_EQ(titles().selectedTitle(), kOgreBane);
  EXPECT_FALSE(titles().canUsethisTitle(kOgreBane));
  EXPECT_FALSE(test::findByTags<engine::MenuItem>(bag(), {8000, 2000, 1020, 1021})->isEnabled());
}

TEST_F(TitleJourney, WingsMountsReachingItsLevelEarnsTheFirstTitle) {
  addCharacter({.level = 4});
  enterTown();
  server().withSession([](practice::Session& session) { practice::giveExp(session, RoleCfg::getCfg(0, 4)->getExp()); });
  waitForAnswers();
  ASSERT_EQ(Game::mMainRole->getLvl(), 5);
  EXPECT_EQ(worn(), kWayfarer) << "worn at once";
  EXPECT_EQ(wornOnServer(), kWayfarer);
  // What the level opens is told first, and the title's tip comes after it.
  test::putAwayAnnouncements(*this);
  waitForText(localText(13102));
}

class TitleTipBesideTheChat : public TitleJourney, public WithParamInterface<engine::Size> {
 protected:
  /// Morwyn reaches level 5: its title comes with the world's line that tells of the level.
  void reachTheLevelsTitle() {
    setWindowSize(GetParam());
    addCharacter({.name = "Morwyn", .level = 4});
    enterTown();
    server().withSession(
        [](practice::Session& session) { practice::giveExp(session, RoleCfg::getCfg(0, 4)->getExp()); });
    waitForAnswers();
    test::putAwayAnnouncements(*this);
    waitForText(localText(13102));
    waitForText("Morwyn has reached level 5!");
  }

  /// The words of the chat's lines on screen.
  static std::vector<engine::Rect> chatWords() {
    std::vector<engine::Rect> words;
    engine::Node* chat = test::findByTags(*MainUI::current(), {townhud::kSocialPanel, townhud::kChatView});
    EXPECT_NE(chat, nullptr);
    if (!chat) return words;
    for (engine::Node* node : test::allNodes(*chat)) {
      const auto* label = dynamic_cast<engine::Label*>(node);
      if (label && !label->getString().empty() && test::isOnScreen(*label))
        words.push_back(label->getWorldBoundingBox());
    }
    return words;
  }

  /// Expects each title tip standing inside the window, clear of the chat's words and of the other tips.
  static void expectTipsClearOfTheChatAndEachOther(const std::vector<engine::Rect>& words) {
    TitleTip* tips = uiMgr().find<TitleTip>();
    ASSERT_NE(tips, nullptr);
    ASSERT_FALSE(tips->getChildren().empty());
    std::vector<engine::Rect> plates;
    for (engine::Node* tip : tips->getChildren()) {
      for (engine::Node* part : test::allNodes(*tip)) {
        if (dynamic_cast<engine::NineSlice*>(part)) plates.push_back(part->getWorldBoundingBox());
      }
    }
    const engine::Rect window({}, engine::winSize());
    for (std::size_t i = 0; i < plates.size(); ++i) {
      const engine::Rect& plate = plates[i];
      EXPECT_TRUE(window.contains(plate.origin) && window.contains({plate.maxX(), plate.maxY()})) << "inside";
      for (const engine::Rect& line : words) {
        EXPECT_FALSE(plate.intersects(line)) << "the tip at y " << plate.minY() << "-" << plate.maxY()
                                             << " over the chat's words at y " << line.minY() << "-" << line.maxY();
      }
      for (std::size_t j = i + 1; j < plates.size(); ++j) {
        // Tips stand one on another, edge to edge.
        const engine::Rect& other = plates[j];
        const bool overlap = plate.minX() < other.maxX() && other.minX() < plate.maxX() &&
                             plate.minY() < other.maxY() && other.minY() < plate.maxY();
        EXPECT_FALSE(overlap) << "a tip at y " << plate.minY() << "-" << plate.maxY() << " over another at y "
                              << plates[j].minY() << "-" << plates[j].maxY();
      }
    }
  }
};

// The level's title comes with the world's line that tells of the level: its tip stands over that line, clear of its
// words, at either width.
TEST_P(TitleTipBesideTheChat, WingsMountsLevelsTitleTipLeavesTheChatsLineToRead) {
  reachTheLevelsTitle();
  const std::vector<engine::Rect> words = chatWords();
  ASSERT_FALSE(words.empty()) << "the chat's line of the level";
  stage().savePng("title/level-tip-and-chat-" + test::sizeName(GetParam()) + ".png");
  expectTipsClearOfTheChatAndEachOther(words);
}

// Titles gained one after another while the level's line stands: each later tip stands clear of those still shown and
// of the line, also once the first has gone and left its place free.
TEST_P(TitleTipBesideTheChat, WingsMountsLaterTitlesTipsStandClearOfTheTipsShownAndTheChat) {
  reachTheLevelsTitle();
  TitleTip& tips = *uiMgr().find<TitleTip>();
  ASSERT_EQ(tips.shownCount(), 1);
  stage().run(2);
  grant(kGoldKeeper);
  ASSERT_EQ(tips.shownCount(), 2);
  {
    SCOPED_TRACE("two batches");
    expectTipsClearOfTheChatAndEachOther(chatWords());
  }
  waitUntil([&tips] { return tips.shownCount() == 1; }, "the first tip to go");
  grant(kFestivalGuest);
  ASSERT_EQ(tips.shownCount(), 2);
  stage().savePng("title/later-tips-and-chat-" + test::sizeName(GetParam()) + ".png");
  SCOPED_TRACE("a third batch after the first tip went");
  expectTipsClearOfTheChatAndEachOther(chatWords());
}

// A chat line that comes while a tip stands, where the tip was laid with no line to keep clear of: the tip moves off
// it as it comes, so that both read.
TEST_P(TitleTipBesideTheChat, WingsMountsTitleTipMovesOffAChatLineThatComesUnderIt) {
  setWindowSize(GetParam());
  addCharacter({.name = "Morwyn", .level = 4});
  enterTown();
  ASSERT_THAT(chatWords(), IsEmpty()) << "a chat line before the tip";
  grant(kGoldKeeper);
  ASSERT_EQ(uiMgr().find<TitleTip>()->shownCount(), 1);
  server().withSession([](practice::Session& session) {
    notify_broadcast line;
    line.text = "Brenna has reached level 30!";
    line.sendTime = static_cast<int>(Clock::now());
    session.send(line);
  });
  waitForText("Brenna has reached level 30!");
  stage().step(2);
  stage().savePng("title/tip-and-later-chat-" + test::sizeName(GetParam()) + ".png");
  expectTipsClearOfTheChatAndEachOther(chatWords());
}

INSTANTIATE_TEST_SUITE_P(TitleJourney, TitleTipBesideTheChat, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// A hero made above a title's level, who never rose through it, has earned it all the same: so has one with the gold
// that a title asks, and the list shows both as owned. Without a worn title there is no "Worn" line to mistake for
// the heading of the selected one.
TEST_F(TitleJourney, WingsMountsTitlesWhoseConditionsAreMetAreEarnedWhenShown) {
  addCharacter({.level = 30}, [](practice::Character& character) { character.gold = 10'000; });
  enterTown();
  press("onMenuItemPeopleClicked");
  press("onMenuItemTitleClicked");
  ASSERT_TRUE(titles().isOpen(kGrowth));
  EXPECT_THAT(server().received<req_honor_use>(), ElementsAre(Field(&req_honor_use::titleId, kWayfarer)))
      << "the first title is worn at once";
  EXPECT_EQ(worn(), kWayfarer);
  EXPECT_TRUE(titles().canUsethisTitle(kWayfarer));
  EXPECT_TRUE(titles().canUsethisTitle(kGoldKeeper));
  EXPECT_FALSE(titles().canUsethisTitle(kFestivalGuest));
  EXPECT_FALSE(shows(localText(11083, 30, 5)));
  EXPECT_TRUE(shows("2/3")) << "the count of the group";
  EXPECT_EQ(test::textAt(bag(), {8000, 1000, 1001}), "Wayfarer");
  EXPECT_TRUE(test::findByTags(bag(), {8000, 1000})->isVisible());
  // The first title, worn as it came, counts as seen. A row's "New" and the worn one's mark stand side by side, within
  // the row.
  EXPECT_EQ(test::textAt(titles(), {kWayfarer, kRowNew}), " ");
  EXPECT_EQ(test::textAt(titles(), {kGoldKeeper, kRowNew}), localText(13101));
  EXPECT_EQ(titles().getNewTitleOfAll(), 1);
  const engine::Rect fresh = test::findByTags(titles(), {kGoldKeeper, kRowNew})->getWorldBoundingBox();
  const engine::Rect wornMark = test::findByTags(titles(), {kWornMark})->getWorldBoundingBox();
  const engine::Rect row = test::findByTags(titles(), {kWayfarer, kWayfarer})->getWorldBoundingBox();
  EXPECT_TRUE(fresh.maxX() < wornMark.minX() || wornMark.maxX() < fresh.minX()) << "\"New\" runs into \"Worn\"";
  EXPECT_LE(wornMark.maxX(), row.maxX());

  press("onMenuItemCancelUseTitleClicked");
  EXPECT_EQ(worn(), 0);
  EXPECT_FALSE(test::findByTags(bag(), {8000, 1000})->isVisible()) << "the \"Worn\" line, with no title worn";
  stage().savePng("title-none-worn.png");
  EXPECT_EQ(test::textAt(titles(), {kWayfarer, kRowNew}), " ") << "taken off, it is not new again";
  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kGoldKeeper);
  EXPECT_TRUE(test::findByTags<engine::MenuItem>(bag(), {8000, 2000, 1020, 1021})->isEnabled()) << "Wear";
  server().withSession([](practice::Session& session) {
    EXPECT_TRUE(session.character().saved["titles"].isMember("102")) << "the gold's title is kept";
  });
}

// A hero made at level 30, as the practice world makes one to try the later levels at once, arrives in town with the
// titles of the levels below it, as one who rose through them would: the first is worn at once, its tip tells of it,
// and its ribbon stands over the hero's name in the street, at this login and the next.
TEST_F(TitleJourney, WingsMountsHeroMadeAtALevelWearsTheFirstTitleOverHisName) {
  test::playIntoTownAHeroMadeAt(*this, 30);
  EXPECT_EQ(worn(), kWayfarer);
  EXPECT_EQ(wornOnServer(), kWayfarer);
  EXPECT_TRUE(shows(localText(13102))) << "the new title's tip";
  test::putAwayAnnouncements(*this);
  stage().savePng("title-made-at-level.png");
  EXPECT_TRUE(ribbonOverTheHero());

  enterTown();
  waitForAnswers();
  EXPECT_EQ(worn(), kWayfarer);
  EXPECT_TRUE(ribbonOverTheHero()) << "at the next login";
}

TEST_F(TitleJourney, WingsMountsTitleRefusedByTheServerStaysOff) {
  addCharacter({.level = 15});
  enterTown();
  server().intercept<req_honor_use>([](practice::Session& session, const req_honor_use& request) {
    ack_honor_use answer;
    answer.titleId = request.titleId;
    answer.errorCode = 3;
    session.send(answer);
  });
  grant(kWayfarer);
  EXPECT_EQ(worn(), 0);
  EXPECT_TRUE(shows(localText(10410)));

  // An expired title that is not worn is tipped and asks for nothing.
  notify_honor_expiration expired;
  expired.titleId = kWayfarer;
  server().push(expired);
  waitForAnswers();
  EXPECT_THAT(server().received<req_honor_cancel>(), IsEmpty());
  EXPECT_TRUE(shows(localText(66641)));
}

TEST_F(TitleJourney, WingsMountsWornTitleRunsOutAndComesOff) {
  overrideValue("honor.ini", "103", "effectiveTime", "2");
  addCharacter({.level = 15});
  enterTown();
  grant(kFestivalGuest);
  ASSERT_EQ(worn(), kFestivalGuest) << "the first title is worn at once";
  waitUntil([&] { return worn() == 0; }, "the worn title to run out", 10);
  EXPECT_THAT(server().received<req_honor_cancel>(), SizeIs(1));
  EXPECT_EQ(wornOnServer(), 0);
  EXPECT_TRUE(shows(localText(66641)));
  const auto expired = [] {
    std::vector<obj_honorInfo> titles;
    Game::mMainRole->getTitlesByType(kGrowth, titles);
    return titles.size() == 1 && titles[0].expired == 1;
  };
  waitUntil(expired, "the title list to say so", 5);
  stage().run(3);
  EXPECT_THAT(server().received<req_honor_cancel>(), SizeIs(1)) << "the end is told once";
}

TEST_F(TitleJourney, WingsMountsTitlesTakeOddData) {
  overrideValue("honor.ini", "102", "name", "龙%s骑士 100%");
  addCharacter({.level = 15});
  enterTown();
  // A title that the table lacks, and five tips at once: three are shown, the rest dropped.
  notify_honor_get unknown;
  unknown.titleId = 999;
  server().push(unknown);
  for (const int titleId : {int{kWayfarer}, int{kGoldKeeper}, int{kOgreBane}, 103}) grant(titleId);
  TitleTip* tip = uiMgr().find<TitleTip>();
  ASSERT_NE(tip, nullptr);
  EXPECT_LE(tip->shownCount(), TitleTip::kMostShown);
  EXPECT_THAT(server().received<req_honor_use>(), ElementsAre(Field(&req_honor_use::titleId, kWayfarer)));

  showBagUI();
  waitForAnswers();
  press("onMenuItemTitleClicked");
  EXPECT_TRUE(shows("龙%s骑士 100%"));
  EXPECT_EQ(titles().getNewTitleOfAll(), 3) << "the worn title was looked at";
}

}  // namespace

// A hero with the gold of a title opens the list on the first row: the title comes and is worn as the list shows
// another, which keeps its own button. Chosen and worn in the list, the title is no news when the town comes back.
TEST_F(TitleJourney, WingsMountsTitleWornAsItComesLeavesTheShownTitleItsButton) {
  addCharacter({.level = 3}, [](practice::Character& character) { character.gold = 11'000; });
  enterTown();
  press("onMenuItemPeopleClicked");
  press("onMenuItemTitleClicked");
  ASSERT_EQ(worn(), kGoldKeeper) << "the first title is worn at once";
  ASSERT_EQ(titles().selectedTitle(), kWayfarer);
  const auto button = [&](int tag) { return test::findByTags<engine::MenuItem>(bag(), {8000, 2000, 1020, tag}); };
  enum Button { kWear = 1021, kTakeOff = 1022 };
  EXPECT_TRUE(shows(localText(11083, 3, 5))) << "Wayfarer's progress";
  EXPECT_FALSE(button(kTakeOff)->isVisible()) << "Take off under a title not worn";
  EXPECT_TRUE(button(kWear)->isVisible());
  EXPECT_FALSE(button(kWear)->isEnabled()) << "Wear for a title not got";

  pauseBetweenTaps();
  press("onReceiveTouchUpInsideClicked", kGoldKeeper);
  EXPECT_TRUE(button(kTakeOff)->isVisible());
  press("onMenuItemCancelUseTitleClicked");
  EXPECT_EQ(worn(), 0);
  EXPECT_TRUE(button(kWear)->isEnabled());
  press("onMenuItemUseTitleClicked");
  EXPECT_EQ(worn(), kGoldKeeper);
  EXPECT_TRUE(button(kTakeOff)->isVisible());

  press("onMenuItemCloseClicked");
  ASSERT_EQ(uiMgr().find<BagUI>(), nullptr);
  stage().run(0.5f);
  EXPECT_FALSE(shows(localText(13102))) << "\"A new title!\" for the title worn again";
}
