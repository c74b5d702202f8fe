// The guilds: from the town's guild button, the directory, applying, founding a guild, and its hall.

#include <fmt/format.h>

#include "app/game/Game.h"
#include "config/guild/GuildBasicCfg.h"
#include "config/role/ObjJob.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildApplyTip.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildMember.h"
#include "features/guild/GuildNews.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildPresent.h"
#include "features/guild/GuildSkill.h"
#include "features/guild/GuildUI.h"
#include "features/guildactivity/GuildShop.h"
#include "practice_server/Store.h"
#include "protocol/messages/Guild.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr const char* kFounded = "Oakheart";

GuildList* directory() { return uiMgr().find<GuildList>(); }
GuildUI* hall() { return uiMgr().find<GuildUI>(); }

void rich(practice::Character& character) {
  character.gold = 20000;
  character.rmb = 100;
  character.saved["battlePoints"] = 500;
}

void openDirectory(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");  // the HUD's grid of feature buttons unfolds
  journey.stage().run(0.5f);
  press(journey, "onMenuItemGuildClicked");
  journey.waitUntil([] { return directory() && GuildListMgr::mCurrent->getDataSize() > 0; }, "the directory");
  journey.waitForAnswers();
}

/// The Apply of the directory's last row, in a town of `window` entered anew with the directory open.
engine::Node* openDirectoryAtItsLastApply(Journey& journey, engine::Size window) {
  journey.setWindowSize(window);
  journey.enterTown();
  openDirectory(journey);
  return test::findByHandler(*directory(), "applyGuild", 10006);
}

void type(Journey& journey, engine::Node* screen, const std::string& text) {
  ASSERT_TRUE(screen);
  test::typeInto(journey.stage(), test::findByType<engine::EditBox>(*screen), text);
  journey.waitForAnswers();
}

void found(Journey& journey, const std::string& name) {
  press(journey, "onMenuItemCreateClicked");
  ASSERT_TRUE(uiMgr().find<GuildCreate>());
  type(journey, uiMgr().find<GuildCreate>(), name);
  press(journey, "onMenuItemCreateClick");
}

std::vector<int> starts(Journey& journey) {
  std::vector<int> pages;
  for (const req_guild_list& request : journey.server().received<req_guild_list>()) pages.push_back(request.start);
  return pages;
}

TEST_F(Journey, GuildDirectoryBrowsesSearchesAppliesAndFounds) {
  addCharacter({.level = 12}, rich);
  enterTown();
  openDirectory(*this);
  EXPECT_TRUE(shows("Dawnwatch"));
  EXPECT_TRUE(shows("DragonVale"));
  EXPECT_EQ(GuildListMgr::mCurrent->getDataSize(), GuildListMgr::kPageSize);
  stage().savePng("guild-list.png");

  // The last row asks for the next page, once.
  for (int drag = 0; drag < 30 && starts(*this).size() < 2; ++drag) stage().drag({568, 150}, {568, 500});
  waitForAnswers();
  for (int drag = 0; drag < 5; ++drag) stage().drag({568, 150}, {568, 500});
  waitForAnswers();
  EXPECT_THAT(starts(*this), ElementsAre(0, 50, 60)) << "the empty page after the last is asked for once";
  EXPECT_EQ(GuildListMgr::mCurrent->getDataSize(), 60);
  // Every guild listed bears a name that a player could found: none holds a space, which founding refuses.
  for (int row = 0; row < GuildListMgr::mCurrent->getDataSize(); ++row) {
    const std::string& name = GuildListMgr::mCurrent->getGuildListDataByIndex(row)->name;
    EXPECT_TRUE(GuildCreate::checkGuildNameIsAvailable(name)) << name;
  }

  // A search shows only what it found, and asks for no pages; the full list comes back.
  type(*this, directory(), "Northwind");
  EXPECT_EQ(GuildListMgr::mCurrent->getDataSize(), 6);
  EXPECT_TRUE(directory()->mIsSearchResult);
  EXPECT_FALSE(shows("Dawnwatch"));
  type(*this, directory(), "Nobody");
  EXPECT_TRUE(shows("No guild goes by that name."));
  press(*this, "onMenuItemSearchClicked");
  EXPECT_TRUE(shows("Dawnwatch"));
  EXPECT_FALSE(directory()->mIsSearchResult);

  // Applying, withdrawing, and a full guild that is refused without asking.
  press(*this, "applyGuild", 10006);
  ASSERT_THAT(server().received<req_apply_guild>(), SizeIs(1));
  EXPECT_TRUE(GuildListMgr::mCurrent->hasApplied(server().received<req_apply_guild>()[0].guildId));
  EXPECT_TRUE(shows("Cancel"));
  stage().run(1);  // past a double tap's second tap
  press(*this, "applyGuild", 10006);
  EXPECT_THAT(server().received<req_cancel_apply_guild>(), SizeIs(1));
  EXPECT_TRUE(GuildListMgr::mCurrent->mAppliedIds.empty());

  // Founding: a name too short, one with a blank and one that hides or turns its letters are refused here; a good one
  // opens the hall.
  found(*this, "Ab");
  EXPECT_TRUE(shows("at least four letters"));
  found(*this, "Oak Ash");
  EXPECT_TRUE(shows("A guild name cannot hold a space or a reserved word."));
  for (const char* hiding : {"\u202EhsaKO", "Oak\u200BAsh"}) found(*this, hiding);
  EXPECT_THAT(server().received<req_create_guild>(), IsEmpty());
  found(*this, kFounded);
  waitUntil([] { return hall() != nullptr; }, "the hall");
  waitForAnswers();
  EXPECT_TRUE(shows(kFounded));
  EXPECT_TRUE(shows("Welcome, all!"));
  EXPECT_EQ(Game::mMainRole->mGuildPos, kGuildMaster);
  // Over the hero's head, the guild's name and his rank in it read apart.
  EXPECT_NE(test::findByText(*Game::mMainRole->mHeadStuffNode, std::string("<") + kFounded + "> Master"), nullptr);
}

// The founding dialog is modal: while it is open, a tap on a row's Apply beside it sends nothing; once it is closed,
// the same tap applies.
TEST_F(Journey, GuildDirectoryTakesNoApplicationWhileTheFoundingDialogIsOpen) {
  constexpr std::string_view kSearchHint = "Type a name, then Return";
  addCharacter({.level = 12}, rich);
  // A tap on Apply sends an application, or withdraws the one that the first window's pass sent.
  const auto answered = [this] {
    return server().received<req_apply_guild>().size() + server().received<req_cancel_apply_guild>().size();
  };
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    engine::Node* apply = openDirectoryAtItsLastApply(*this, window);
    ASSERT_NE(apply, nullptr);
    const engine::Point at = apply->convertToWorld(apply->getContentSize().center());
    const engine::Node* search = test::findByType<engine::EditBox>(*directory());
    ASSERT_NE(search, nullptr);
    const engine::Point field = search->getPosition();
    EXPECT_TRUE(shows(std::string(kSearchHint)));
    const std::size_t before = answered();
    press(*this, "onMenuItemCreateClicked");
    ASSERT_TRUE(uiMgr().find<GuildCreate>());
    stage().tap(at);
    waitForAnswers();
    EXPECT_EQ(answered(), before);
    EXPECT_FALSE(shows("Application sent."));
    // The dialog takes a drag as it takes a tap: the list under it stays where it stood.
    engine::TableView* list = test::findByType<engine::TableView>(*directory());
    ASSERT_NE(list, nullptr);
    const engine::Point offset = list->getContentOffset();
    const engine::Rect rows = list->getWorldBoundingBox();
    const engine::Point from(rows.minX() + 40, rows.center().y);  // on a row, off its button and the dialog
    const float middle = window.width / 2;
    // Beside the dialog, on its ground, on its name field and on its button.
    for (const engine::Point start : {from, engine::Point(middle - 180, 380), engine::Point(middle + 180, 220),
                                      engine::Point(middle, 340), engine::Point(middle, 210)}) {
      stage().drag(start, start + engine::Point(0, 160));
      stage().run(1);
      EXPECT_EQ(list->getContentOffset().y, offset.y)
          << "the list scrolled under the founding dialog, dragged from " << start.x << "," << start.y;
    }
    // The search field gives way to the dialog's name field, and its hint with it.
    EXPECT_FALSE(test::isOnScreen(*search));
    EXPECT_FALSE(shows(std::string(kSearchHint)));
    stage().savePng("guild-list-founding-" + std::to_string(static_cast<int>(window.width)) + ".png");

    press(*this, "onMenuItemCloseClick");
    ASSERT_FALSE(uiMgr().find<GuildCreate>());
    EXPECT_EQ(search->getPosition().y, field.y);
    EXPECT_TRUE(shows(std::string(kSearchHint)));
    // Without the dialog the same drag scrolls the list, and it is brought back before the tap.
    stage().drag(from, from + engine::Point(0, 160));
    stage().run(1);
    EXPECT_NE(list->getContentOffset().y, offset.y) << "the list scrolls once the dialog is closed";
    list->setContentOffset(offset);
    stage().run(1);  // past the hold that takes a double tap as one
    stage().tap(at);
    waitForAnswers();
    EXPECT_EQ(answered(), before + 1);
    press(*this, "onMenuItemCloseClicked");
  }
}

// A double tap on Apply applies once, and says so; its second tap does not withdraw what the first sent. "Cancel"
// keeps inside its button's rounded border in either window.
TEST_F(Journey, GuildDirectoryTakesADoubleTapOnApplyAsOneApplication) {
  addCharacter({.level = 12}, rich);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    engine::Node* apply = openDirectoryAtItsLastApply(*this, window);
    ASSERT_NE(apply, nullptr);
    const engine::Point at = apply->convertToWorld(apply->getContentSize().center());
    const std::size_t sent = server().received<req_apply_guild>().size();
    const std::size_t withdrawn = server().received<req_cancel_apply_guild>().size();
    stage().tap(at);
    stage().run(0.2f);  // a finger's second tap
    stage().tap(at);
    waitForAnswers();
    EXPECT_THAT(server().received<req_apply_guild>(), SizeIs(sent + 1));
    EXPECT_THAT(server().received<req_cancel_apply_guild>(), SizeIs(withdrawn));
    EXPECT_FALSE(GuildListMgr::mCurrent->mAppliedIds.empty());
    EXPECT_TRUE(shows("Application sent."));

    engine::Label* caption = test::findByTags<engine::Label>(*apply->getParent()->getParent(), {1007});
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Cancel");
    const std::optional<engine::Rect> ink = test::inkInWindow(*caption);
    ASSERT_TRUE(ink);
    const engine::Rect button = apply->getWorldBoundingBox();
    constexpr float kBorder = 8;  // the button's rounded rim
    EXPECT_GE(ink->minX(), button.minX() + kBorder);
    EXPECT_LE(ink->maxX(), button.maxX() - kBorder);
    stage().savePng("guild-list-applied-" + std::to_string(static_cast<int>(window.width)) + ".png");

    // A tap a moment later withdraws.
    stage().run(1);
    stage().tap(at);
    waitForAnswers();
    EXPECT_THAT(server().received<req_cancel_apply_guild>(), SizeIs(withdrawn + 1));
    EXPECT_TRUE(shows("Application withdrawn."));
    EXPECT_TRUE(GuildListMgr::mCurrent->mAppliedIds.empty());
  }
}

// What the answer to an application says stands by the Apply that asked it, inside the list's frame and off the
// field's hint under the list, in either window: the list leaves no room off its words, and a tip that rose from the
// window's middle went off to its corner, across the frame.
TEST_F(Journey, GuildDirectoryTellsOfAnApplicationByItsRowInsideTheFrame) {
  addCharacter({.level = 12}, rich);
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    engine::Node* apply = openDirectoryAtItsLastApply(*this, window);
    ASSERT_NE(apply, nullptr);
    stage().tap(apply->convertToWorld(apply->getContentSize().center()));
    waitForText("Application sent.");
    stage().step(1);
    // The tip's plate: its own where it rises, the one beneath it where it stands.
    engine::Node& tips = *uiMgr().getWritingTips();
    const engine::Node* said = test::findByText(tips, "Application sent.");
    ASSERT_NE(said, nullptr);
    engine::Rect plate = said->getWorldBoundingBox();
    for (const engine::Node* part : said->getChildren()) plate = plate.united(part->getWorldBoundingBox());
    for (const engine::Node* part : tips.getChildren()) {
      if (dynamic_cast<const engine::NineSlice*>(part) && part->isVisible() &&
          part->getWorldBoundingBox().contains(said->getWorldBoundingBox().center()))
        plate = part->getWorldBoundingBox();
    }
    engine::Rect frame;
    for (engine::Node* node : test::allNodes(*directory())) {
      const engine::Rect box = node->getWorldBoundingBox();
      if (dynamic_cast<engine::NineSlice*>(node) && test::isOnScreen(*node) && box.size.width < window.width &&
          box.size.width * box.size.height > frame.size.width * frame.size.height)
        frame = box;
    }
    stage().savePng(fmt::format("guild-list-applied-tip-{}.png", window.width));
    constexpr float kGilt = 8;
    EXPECT_TRUE(plate.minX() >= frame.minX() + kGilt && plate.maxX() <= frame.maxX() - kGilt &&
                plate.minY() >= frame.minY() + kGilt && plate.maxY() <= frame.maxY() - kGilt)
        << "the tip at " << PrintToString(plate) << " leaves the frame at " << PrintToString(frame);
    const engine::Node* hint = test::findByText(*directory(), "Type a name, then Return");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(plate.intersects(hint->getWorldBoundingBox())) << "the tip over the field's hint";
    EXPECT_LT(plate.center().distanceTo(apply->getWorldBoundingBox().center()), 2 * plate.size.height)
        << "the tip at " << PrintToString(plate) << " far from its Apply at "
        << PrintToString(apply->getWorldBoundingBox());
    // Withdrawn, for the next window's application.
    stage().run(1);
    stage().tap(apply->convertToWorld(apply->getContentSize().center()));
    waitForText("Application withdrawn.");
  }
}

// A tap on Found while the name is still being typed ends the typing and does what the button says, in either window:
// a name too short is refused with the reason, and a good one is sent (here the server finds it taken, and says so).
TEST_F(Journey, GuildFoundingTakesTheFirstTapOnFoundWhileTheNameIsTyped) {
  addCharacter({.level = 12}, rich);
  server().intercept<req_create_guild>(
      [](practice::Session& session, const req_create_guild&) { session.answer<ack_create_guild>(3); });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    enterTown();
    openDirectory(*this);
    press(*this, "onMenuItemCreateClicked");
    GuildCreate* dialog = uiMgr().find<GuildCreate>();
    ASSERT_NE(dialog, nullptr);
    const engine::Handle<engine::EditBox> field = test::findByType<engine::EditBox>(*dialog);
    const engine::Node* found = test::findByHandler(*dialog, "onMenuItemCreateClick");
    ASSERT_TRUE(field && found);
    const struct {
      const char* name;
      const char* says;
      std::size_t sent;
    } taps[] = {{"Ab", "at least four letters", 0}, {kFounded, "That name is taken.", 1}};
    for (const auto& tap : taps) {
      SCOPED_TRACE(tap.name);
      server().forgetReceived();
      stage().tap(*field);
      ASSERT_TRUE(field->isEditing());
      for (std::size_t left = field->getText().size(); left > 0; --left) {
        stage().pressEditKey(engine::EditKey::Backspace);
      }
      stage().type(tap.name);
      stage().run(2.5f);  // the tips of the way there go
      stage().tap(*found);
      waitForAnswers();
      EXPECT_FALSE(field->isEditing());
      EXPECT_THAT(server().received<req_create_guild>(), SizeIs(tap.sent));
      EXPECT_TRUE(shows(tap.says)) << testing::PrintToString(texts());
      stage().run(2.5f);
    }
    stage().savePng("guild-founding-first-tap-" + std::to_string(static_cast<int>(window.width)) + ".png");
  }
}

TEST_F(Journey, GuildFoundingThatTheServerRefusesLosesNothing) {
  addCharacter({.level = 12}, rich);
  enterTown();
  server().intercept<req_create_guild>(
      [](practice::Session& session, const req_create_guild&) { session.answer<ack_create_guild>(3); });
  openDirectory(*this);
  found(*this, kFounded);
  EXPECT_TRUE(shows("That name is taken."));
  EXPECT_TRUE(directory());
  EXPECT_FALSE(hall());
  EXPECT_EQ(Game::mMainRole->mGuildID, 0);
  press(*this, "onMenuItemCloseClick");

  // A repeated first page and a page that starts elsewhere change nothing; odd names are shown as they are.
  ack_guild_list repeated;
  repeated.start = 0;
  repeated.guilds.resize(3);
  server().push(repeated);
  ack_guild_list later;
  later.start = 70;
  later.guilds.resize(2);
  server().push(later);
  waitForAnswers();
  EXPECT_EQ(GuildListMgr::mCurrent->getDataSize(), GuildListMgr::kPageSize);
  EXPECT_TRUE(shows("100%Heroes"));
  server().intercept<req_search_guild>([](practice::Session& session, const req_search_guild&) {
    ack_search_guild found;
    found.guilds.push_back({0, 77, "龙之谷 %s 100%", 2, 7, 12.5f, "北风"});
    found.guilds.push_back({1, 78, "%s%d%n", 1, 3, 9.0f, "%d"});
    session.send(found);
  });
  type(*this, directory(), "龙");
  EXPECT_TRUE(directory()->mIsSearchResult);
  EXPECT_TRUE(shows("龙之谷 %s 100%"));
  EXPECT_TRUE(shows("%s%d%n"));
  EXPECT_TRUE(shows("北风"));

  // A motto far too long for its column is cut there with an ellipsis, and leaves the wealth beside it to be read.
  server().intercept<req_search_guild>([](practice::Session& session, const req_search_guild&) {
    ack_search_guild found;
    found.guilds.push_back({0, 78, std::string(400, 'N'), 2, 7, 98765.f, std::string(400, 'W')});
    session.send(found);
  });
  type(*this, directory(), "Long");
  engine::Label* motto = nullptr;
  for (engine::Node* node : test::allNodes(scene())) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label && test::isOnScreen(*label) && label->getString().starts_with("WWW")) motto = label;
  }
  ASSERT_TRUE(motto);
  EXPECT_TRUE(motto->getString().ends_with("\u2026"));
  EXPECT_LE(motto->getContentSize().width, 150);
  auto* wealth = dynamic_cast<engine::Label*>(motto->getParent()->getChildByTag(1008));
  ASSERT_TRUE(wealth);
  const auto mottoInk = test::inkInWindow(*motto);
  const auto wealthInk = test::inkInWindow(*wealth);
  ASSERT_TRUE(mottoInk && wealthInk);
  EXPECT_GE(mottoInk->minX(), wealthInk->maxX()) << "the motto runs over the wealth";
  // So is a name, which leaves the level beside it to be read.
  auto* name = dynamic_cast<engine::Label*>(motto->getParent()->getChildByTag(1002));
  auto* level = dynamic_cast<engine::Label*>(motto->getParent()->getChildByTag(1003));
  ASSERT_TRUE(name && level);
  EXPECT_TRUE(name->getString().starts_with("NNN") && name->getString().ends_with("\u2026")) << name->getString();
  const auto nameInk = test::inkInWindow(*name);
  const auto levelInk = test::inkInWindow(*level);
  ASSERT_TRUE(nameInk && levelInk);
  EXPECT_LE(nameInk->maxX(), levelInk->minX()) << "the name runs over the level";
}

/// Founds the guild "Oakheart" from the town, and waits in its hall.
void foundFromTown(Journey& journey) {
  openDirectory(journey);
  found(journey, kFounded);
  journey.waitUntil([] { return hall() != nullptr && GuildRoomMgr::mCurrent->mData.guildId != 0; }, "the hall");
  journey.waitForAnswers();
}

/// Taps the button of that handler on `screen`, where other screens have buttons of the same handler.
void pressOn(Journey& journey, engine::Node* screen, const std::string& handler) {
  ASSERT_TRUE(screen) << handler;
  engine::Node* button = test::findByHandler(*screen, handler);
  ASSERT_TRUE(button) << handler;
  journey.stage().tap(*button);
  journey.waitForAnswers();
}

template <typename Request>
std::vector<Request> sent(Journey& journey) {
  return journey.server().received<Request>();
}

// A member's directory, opened from the hall, has a way back there in the place of its close: Escape takes it.
TEST_F(Journey, GuildDirectoryOfAMemberGoesBackToTheHallOnEscape) {
  addCharacter({.level = 12}, rich);
  enterTown();
  foundFromTown(*this);
  press(*this, "onMenuItemOtherGuildClick");
  waitUntil([] { return directory() != nullptr; }, "the directory");
  waitForAnswers();
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  EXPECT_EQ(directory(), nullptr) << "Escape left the directory open";
  EXPECT_NE(hall(), nullptr) << "the hall, as the directory's way back leads";
}

TEST_F(Journey, GuildHallRunsItsMembersNewsDonationsAndSkills) {
  constexpr const char* kHero = "Robin %s%n";
  addCharacter({.name = kHero, .templateId = 6, .level = 12}, [](practice::Character& character) {  // a girl assassin
    rich(character);
    character.saved["vip"]["level"] = 0;  // too low for diamond donations
  });
  enterTown();
  foundFromTown(*this);
  stage().savePng("guild-hall.png");
  {
    // The hall's two tabs stand clear of the tails of the title's ribbon.
    const engine::Node* ribbon = test::findByTags(*hall(), {2000})->getChildren().front();
    for (const char* tab : {"onGuildRoomEnterClicked", "onGuildActivityClicked"}) {
      const engine::Node* button = test::findByHandler(*hall(), tab);
      ASSERT_NE(button, nullptr) << tab;
      EXPECT_FALSE(button->getWorldBoundingBox().intersects(ribbon->getWorldBoundingBox()))
          << tab << " at " << testing::PrintToString(button->getWorldBoundingBox()) << " over the ribbon at "
          << testing::PrintToString(ribbon->getWorldBoundingBox());
    }
  }

  // The master writes the notice, in the field that stands inside the notice's panel.
  {
    engine::Rect panel;  // the panel's picture, the largest of its own
    for (engine::Node* node : test::allNodes(*test::findByTags(*hall(), {10000, 2010}))) {
      const engine::Rect box = node->getWorldBoundingBox();
      if (dynamic_cast<engine::NineSlice*>(node) && box.size.width > panel.size.width) panel = box;
    }
    for (const engine::Node* field : {test::findByTags(*hall(), {10000, 2010, 2021}),
                                      static_cast<engine::Node*>(test::findByType<engine::EditBox>(*hall()))}) {
      ASSERT_NE(field, nullptr);
      const engine::Rect box = field->getWorldBoundingBox();
      EXPECT_TRUE(panel.contains(box.origin) && panel.contains({box.maxX(), box.maxY()}))
          << testing::PrintToString(box) << " outside the notice's panel " << testing::PrintToString(panel);
    }
  }
  type(*this, hall(), "Meet at dusk, 50% off");
  ASSERT_THAT(sent<req_modify_guild_notice>(*this), SizeIs(1));
  EXPECT_EQ(sent<req_modify_guild_notice>(*this)[0].notice, "Meet at dusk, 50% off");
  EXPECT_TRUE(shows("Meet at dusk, 50% off"));

  // A guild founded a moment ago holds its founder alone, with the contribution that the hall and the shop tell.
  EXPECT_EQ(test::textAt(*hall(), {10000, 1000, 1004}), "1");
  EXPECT_EQ(test::textAt(*hall(), {10000, 1000, 1006}), "0");
  press(*this, "onMenuItemMemberClick");
  waitUntil([] { return uiMgr().find<GuildMember>() && GuildMemberMgr::mCurrent->getMemberSize() == 1; }, "members");
  waitForAnswers();
  EXPECT_EQ(GuildMemberMgr::mCurrent->getMemberSize(), 1);
  EXPECT_TRUE(shows("1/20"));
  const GuildMemberData founder = GuildMemberMgr::mCurrent->getMemberByRoleID(Game::mMainRole->getServerInstID());
  EXPECT_EQ(founder.job, static_cast<int>(ObjJob::Assassin)) << "the founder's class is listed by their job";
  EXPECT_EQ(founder.templateId, 6);
  EXPECT_EQ(founder.contribution, 0);
  EXPECT_TRUE(shows(kHero)) << "a name that holds a format's marks shows as typed";

  // Applications are accepted, and the new members are listed, their names as typed.
  server().withSession([](practice::Session& session) {
    Json::Value odd = session.character().saved["guild"]["applicants"][0];
    odd["roleId"] = 900099;
    odd["name"] = "Mira %s%n";
    session.character().saved["guild"]["applicants"].append(odd);
  });
  press(*this, "onMenuItemHandleClick");
  waitUntil([] { return GuildApplyMgr::mCurrent->getApplySize() == 7; }, "the applicants");
  waitForAnswers();
  EXPECT_TRUE(shows("Li Bai 100%"));
  EXPECT_TRUE(shows("Mira %s%n"));
  stage().savePng("guild-applicants.png");
  // Accepted one by one, from the last application, which holds the odd name, back to the town's players.
  for (const char* name : {"Mira %s%n", "Mira", "Ysolde", "Brannoc"}) {
    const std::size_t answered = sent<req_accept_apply_guild>(*this).size();
    press(*this, "agreeGuild", 3005);
    ASSERT_THAT(sent<req_accept_apply_guild>(*this), SizeIs(answered + 1));
    const req_accept_apply_guild accepted = sent<req_accept_apply_guild>(*this).back();
    EXPECT_EQ(accepted.name, name);
    waitUntil([&] { return GuildMemberMgr::mCurrent->getIndexByRoleID(accepted.roleId) >= 0; }, "the new member");
  }
  EXPECT_EQ(GuildApplyMgr::mCurrent->getApplySize(), 3);
  pressOn(*this, uiMgr().find("GuildApply"), "onMenuItemCloseClicked");
  EXPECT_FALSE(uiMgr().isOpen("GuildApply"));
  waitForAnswers();
  EXPECT_EQ(GuildMemberMgr::mCurrent->getMemberSize(), 5);
  EXPECT_TRUE(shows("5/20"));
  EXPECT_TRUE(shows("Mira %s%n"));
  stage().savePng("guild-members.png");

  // Members: appoint a vice master, then remove a member.
  tapText("Brannoc");
  stage().run(0.2f);
  press(*this, "onMenuItemResetClicked");
  tapText("Vice master");
  waitForAnswers();
  ASSERT_THAT(sent<req_guild_appoint_position>(*this), SizeIs(1));
  EXPECT_EQ(sent<req_guild_appoint_position>(*this)[0].position, kGuildViceMaster);
  EXPECT_EQ(GuildMemberMgr::mCurrent->getMemberByRoleID(900001).position, kGuildViceMaster);
  press(*this, "onMenuItemKickOutClick");
  EXPECT_TRUE(shows("Choose a member to remove."));
  tapText("Mira %s%n");
  stage().run(0.2f);
  press(*this, "onMenuItemKickOutClick");
  tapText("OK");
  waitForAnswers();
  ASSERT_THAT(sent<req_guild_kick>(*this), SizeIs(1));
  EXPECT_EQ(GuildMemberMgr::mCurrent->getMemberSize(), 4);
  EXPECT_FALSE(shows("Mira %s%n"));
  press(*this, "onMenuItemGobackClick");
  waitUntil([] { return hall() != nullptr; }, "the hall again");

  // The news tells all of it, newest first.
  press(*this, "onMenuItemMessageClick");
  waitUntil([] { return GuildNewsMgr::mCurrent->getNewsSize() >= 4; }, "the news");
  waitForAnswers();
  EXPECT_TRUE(shows("Brannoc joined the guild."));
  EXPECT_TRUE(shows("Mira %s%n joined the guild."));
  EXPECT_TRUE(shows("Mira %s%n was removed from the guild."));
  EXPECT_TRUE(shows(std::string(kHero) + " founded the guild."));
  stage().savePng("guild-news.png");
  pressOn(*this, uiMgr().find("GuildNews"), "onMenuItemCloseClicked");
  EXPECT_FALSE(uiMgr().isOpen("GuildNews"));

  // Donations: the first one, then gold; diamonds for the guild need a VIP level that the hero lacks.
  press(*this, "onMenuItemDevoteClick");
  waitUntil([] { return GuildPresent::openPanel() != nullptr; }, "the donation panel");
  EXPECT_TRUE(shows("Your first donation"));
  stage().savePng("guild-donation.png");
  press(*this, "onMenuItemFirstPresentClick");
  waitForAnswers();
  EXPECT_TRUE(shows("Wealth +10, contribution +10, feats +5, construction +5"));
  {
    // The tip of the gains rises over the panel, no wider than it, plate and all.
    engine::Node* gains = test::findByText(scene(), "Wealth +10, contribution +10, feats +5, construction +5");
    ASSERT_NE(gains, nullptr);
    const engine::Rect tip = test::findByType<engine::NineSlice>(*gains)->getWorldBoundingBox();
    stage().savePng("guild-donation-gains.png");
    EXPECT_LE(tip.size.width, 640) << "the width of the donation's dialog";
  }
  press(*this, "onMenuItemPresentGoldClick");
  waitForAnswers();
  EXPECT_TRUE(shows("Contribution +10, feats +4"));
  press(*this, "onMenuItemPresentDiamondClick");
  EXPECT_TRUE(shows("Diamond donations need VIP level 1."));
  std::vector<int> kinds;
  for (const req_guild_donate& request : sent<req_guild_donate>(*this)) kinds.push_back(request.kind);
  EXPECT_THAT(kinds, ElementsAre(4, 2));
  EXPECT_EQ(GuildPlayerMgr::mCurrent->mData.contribution, 20);
  press(*this, "onMenuItemCloseClick");

  // A guild skill is raised.
  press(*this, "onMenuItemSkillClick");
  waitUntil([] { return uiMgr().find<GuildSkill>() != nullptr; }, "the guild skills");
  stage().savePng("guild-skills.png");
  press(*this, "onSkillupgradeImageClicked");
  waitForAnswers();
  ASSERT_THAT(sent<req_upgrade_guild_skill>(*this), SizeIs(1));
  EXPECT_EQ(sent<req_upgrade_guild_skill>(*this)[0].baseSkillId, 851000);
  EXPECT_THAT(Game::mMainRole->mGuildSkillList, Contains(851001));
  EXPECT_TRUE(shows("Guild skill raised!"));
  EXPECT_EQ(test::textAt(*uiMgr().find<GuildSkill>(), {12800, 12802}), "490") << "the battle points it cost are gone";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() != nullptr; }, "the hall after the skills");

  // The master cannot leave a guild of others, and Leave says so at once rather than asking first and refusing
  // after Yes; dismissing counts down, and the master keeps the guild after all.
  press(*this, "onMenuItemQuitClick");
  EXPECT_FALSE(uiMgr().isOpen("CommonDialogUI")) << "no question that can only be refused";
  EXPECT_TRUE(shows("Hand the master's office on before you leave."));
  stage().savePng("guild-leave-refused.png");
  waitForAnswers();
  EXPECT_THAT(sent<req_guild_leave>(*this), IsEmpty());
  press(*this, "onMenuItemDismissClick");
  waitForText("Dismissed in 23:59:5");
  EXPECT_TRUE(shows("Keep guild"));
  press(*this, "onMenuItemDismissClick");
  EXPECT_THAT(sent<req_cancle_dismiss_guild>(*this), SizeIs(1));
  EXPECT_TRUE(shows("The guild stays."));
  EXPECT_FALSE(shows("Dismissed in"));
  EXPECT_EQ(GuildRoomMgr::mCurrent->mDismissTime, 0);
}

// A member who is not the master is asked first, on the dialog's panel alone, and leaves after Yes.
TEST_F(Journey, GuildMemberLeavesAfterTheQuestion) {
  addCharacter({.level = 12}, rich);
  enterTown();
  foundFromTown(*this);
  test::acceptApplicants(*this, 3);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() == nullptr; }, "the town");
  server().withSession([](practice::Session& session) {  // the office passed on, a day after it was handed over
    session.character().saved["guild"]["masterId"] = 900001;
  });
  press(*this, "onMenuItemGuildClicked");
  waitUntil([] { return hall() != nullptr && GuildRoomMgr::mCurrent->mData.masterId == 900001; }, "the hall");
  waitForAnswers();

  press(*this, "onMenuItemQuitClick");
  ASSERT_TRUE(uiMgr().isOpen("CommonDialogUI"));
  EXPECT_TRUE(shows("Leave your guild?"));
  EXPECT_FALSE(test::findByTags(*uiMgr().find<CommonDialogUI>(), {1200, 1231})->isVisible())
      << "the question has no title to hang on a ribbon";
  stage().savePng("guild-leave-question.png");
  tapText("OK");
  waitForAnswers();
  EXPECT_THAT(sent<req_guild_leave>(*this), SizeIs(1));
  EXPECT_FALSE(shows("Hand the master's office on"));
  EXPECT_EQ(GuildRoomMgr::mCurrent->mData.guildId, 0);
}

TEST_F(Journey, GuildDonationThatTheServerRefusesLosesNothing) {
  addCharacter({.level = 12}, rich);
  enterTown();
  foundFromTown(*this);
  server().intercept<req_guild_donate>([](practice::Session& session, const req_guild_donate& request) {
    ack_guild_donate answer;
    answer.errorCode = 2;
    answer.kind = request.kind;
    session.send(answer);
  });
  press(*this, "onMenuItemDevoteClick");
  waitUntil([] { return GuildPresent::openPanel() != nullptr; }, "the donation panel");
  press(*this, "onMenuItemFirstPresentClick");
  press(*this, "onMenuItemPresentGoldClick");
  EXPECT_TRUE(shows("You cannot pay for that."));
  press(*this, "onMenuItemPresentGoldClick");  // the refusal released the lock
  EXPECT_THAT(sent<req_guild_donate>(*this), SizeIs(3));
  EXPECT_EQ(GuildPlayerMgr::mCurrent->mData.contribution, 0);

  // A news page that repeats a line, and lines of odd text, as they come.
  press(*this, "onMenuItemCloseClick");
  press(*this, "onMenuItemMessageClick");
  waitUntil([] { return GuildNewsMgr::mCurrent->getNewsSize() >= 1; }, "the news");
  const int held = GuildNewsMgr::mCurrent->getNewsSize();
  ack_guild_log page;
  page.start = held;
  page.entries.push_back({GuildNewsMgr::mCurrent->getGuildNewsDataByIndex(0)->time, "a repeat", 0});
  page.entries.push_back({1767300000, "北风 %s%d%n 100%", 0});
  server().push(page);
  waitForAnswers();
  EXPECT_EQ(GuildNewsMgr::mCurrent->getNewsSize(), held + 1);
  EXPECT_TRUE(shows("北风 %s%d%n 100%"));
  EXPECT_FALSE(shows("a repeat"));
}

TEST_F(Journey, GuildApplicantsAreAnsweredFromTheTownsTip) {
  addCharacter({.level = 12}, rich);
  enterTown();
  foundFromTown(*this);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hall() == nullptr; }, "the town");

  bool anyone = false;
  server().intercept<req_guild_applicant_list>(
      [&anyone](practice::Session& session, const req_guild_applicant_list& request) {
        ack_guild_applicant_list answer;
        answer.start = request.start;
        if (anyone && request.start == 0) {
          answer.applicants = {{900011, "Tamsin", 0, 1, 12, 1356, 0}, {900012, "李白 100%", 0, 2, 14, 1582, 0}};
        }
        session.send(answer);
      });

  const auto tipShown = [] {
    const engine::Node* tip = MainUI::current()->getChildByTag(GuildApplyTip::kTag);
    return tip && tip->isVisibleInTree();
  };
  // Fen's friend request waits behind its tip, which gives way to the guild's.
  const auto friendTipShown = [this] {
    const engine::Node* tip = test::findByHandler(scene(), "onMenuItemAddFriendTipsClicked");
    return tip && tip->isVisibleInTree();
  };
  waitUntil(friendTipShown, "Fen's request");

  // No one waits: the tip says so, nothing opens, and the tip goes.
  server().push(notify_new_applicant());
  waitForAnswers();
  EXPECT_TRUE(MainUI::mHasGuildApplyMessage);
  EXPECT_TRUE(tipShown());
  EXPECT_FALSE(friendTipShown()) << "the guild's applications take its place";
  press(*this, "onMenuItemGuildApplyTipsClicked");
  EXPECT_TRUE(shows("No one is waiting to join."));
  EXPECT_FALSE(uiMgr().isOpen("GuildApply"));
  EXPECT_FALSE(GuildApplyMgr::mOpenedFromTip);
  EXPECT_FALSE(tipShown());

  // Someone waits: the tip opens the applicants on their own, and a rejection drops the row.
  anyone = true;
  server().push(notify_new_applicant());
  waitForAnswers();
  ASSERT_TRUE(tipShown());
  press(*this, "onMenuItemGuildApplyTipsClicked");
  waitUntil([] { return uiMgr().isOpen("GuildApply") && GuildApplyMgr::mCurrent->getApplySize() == 2; }, "applicants");
  waitForAnswers();
  EXPECT_TRUE(shows("李白 100%"));
  stage().savePng("guild-applicants-from-town.png");
  press(*this, "rejectGuild", 3006);
  ASSERT_THAT(sent<req_reject_apply_guild>(*this), SizeIs(1));
  EXPECT_EQ(GuildApplyMgr::mCurrent->getApplySize(), 1);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_FALSE(uiMgr().isOpen("GuildApply"));
  EXPECT_FALSE(GuildApplyMgr::mOpenedFromTip);
  EXPECT_FALSE(MainUI::mHasGuildApplyMessage) << "the applications were seen";
  EXPECT_FALSE(tipShown());

  // The next application brings the tip back, and its close puts it away unseen.
  server().push(notify_new_applicant());
  waitForAnswers();
  EXPECT_TRUE(tipShown());
  press(*this, "onMenuItemGuildApplyTipsClose");
  EXPECT_FALSE(MainUI::mHasGuildApplyMessage);
  EXPECT_FALSE(tipShown());
}

class GuildHallAtSize : public Journey, public WithParamInterface<engine::Size> {};

// The hall's hint names what a finger holds to learn what the next level needs, and holding that shows it.
TEST_P(GuildHallAtSize, GuildHallHintNamesWhatToHold) {
  setWindowSize(GetParam());
  addCharacter({.level = 12}, rich);
  enterTown();
  foundFromTown(*this);
  std::string held;  // what the hint says to hold
  for (const std::string& text : texts()) {
    if (text.starts_with("Hold ")) held = text.substr(5, text.find(' ', 5) - 5);
  }
  ASSERT_FALSE(held.empty()) << "the hint";
  const engine::Node* shown = test::findByText(*hall(), held);
  ASSERT_NE(shown, nullptr) << "the hint names " << held << ", which the hall does not show";
  const engine::Point at = shown->getWorldBoundingBox().center();
  stage().touchDown(at);
  stage().run(0.5f);
  EXPECT_TRUE(shows("Needed for level 2:"));
  stage().savePng("guild-hall-held-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  stage().touchUp(at);
  stage().run(0.1f);
  EXPECT_FALSE(shows("Needed for level 2:"));
}

// A guild founded a moment ago holds its founder alone, and the founder's contribution, after a first donation, is one
// figure in the hall, on the members' list and in the shop.
TEST_P(GuildHallAtSize, GuildFoundedHoldsItsFounderAloneWithOneContribution) {
  setWindowSize(GetParam());
  addCharacter({.level = 12}, rich);
  enterTown();
  foundFromTown(*this);
  EXPECT_EQ(test::textAt(*hall(), {10000, 1000, 1004}), "1") << "members";
  EXPECT_EQ(test::textAt(*hall(), {10000, 1000, 1006}), "0") << "contribution";
  press(*this, "onMenuItemDevoteClick");
  waitUntil([] { return GuildPresent::openPanel() != nullptr; }, "the donation panel");
  press(*this, "onMenuItemFirstPresentClick");
  waitForAnswers();
  press(*this, "onMenuItemCloseClick");
  waitForAnswers();
  EXPECT_EQ(test::textAt(*hall(), {10000, 1000, 1006}), "10");

  press(*this, "onMenuItemMemberClick");
  waitUntil([] { return uiMgr().find<GuildMember>() && GuildMemberMgr::mCurrent->getMemberSize() > 0; }, "members");
  waitForAnswers();
  EXPECT_EQ(GuildMemberMgr::mCurrent->getMemberSize(), 1);
  EXPECT_TRUE(shows("1/20"));
  {
    // The count says what it counts, left of it on its line.
    const engine::Rect count = test::findByText(*uiMgr().find<GuildMember>(), "1/20")->getWorldBoundingBox();
    bool named = false;
    for (engine::Node* node : test::allNodes(*uiMgr().find<GuildMember>())) {
      const auto* label = dynamic_cast<engine::Label*>(node);
      if (!label || label->getString() != "Members" || !test::isOnScreen(*label)) continue;
      const engine::Rect box = label->getWorldBoundingBox();
      named |= std::abs(box.center().y - count.center().y) < 2 && box.maxX() < count.origin.x;
    }
    EXPECT_TRUE(named) << "the member count without its caption";
  }
  EXPECT_EQ(GuildMemberMgr::mCurrent->getMemberByRoleID(Game::mMainRole->getServerInstID()).contribution, 10);
  EXPECT_TRUE(shows("10")) << "the founder's row";
  stage().savePng("guild-founded-members-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  press(*this, "onMenuItemGobackClick");
  waitUntil([] { return hall() != nullptr; }, "the hall again");

  press(*this, "onMenuItemShopClick");
  waitUntil([] { return uiMgr().find<GuildShop>() != nullptr; }, "the shop");
  waitForAnswers();
  EXPECT_EQ(test::textAt(*uiMgr().find<GuildShop>(), {1000, 1001}), "10");
}

// The skills' box and the chosen skill's panel stand side by side, apart, and inside the window's border.
TEST_P(GuildHallAtSize, GuildSkillsPanelsStandApartInsideTheWindow) {
  setWindowSize(GetParam());
  addCharacter({.level = 12}, rich);
  enterTown();
  foundFromTown(*this);
  press(*this, "onMenuItemSkillClick");
  waitUntil([] { return uiMgr().find<GuildSkill>() != nullptr; }, "the guild skills");
  EXPECT_THAT(test::panelFaults(*uiMgr().find<GuildSkill>()), IsEmpty());
  stage().savePng("guild-skills-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
}

// A skill out of reach has a grey Raise that says, when tapped, which need is not met, and its panel draws that need in
// red: in a guild founded a moment ago, the banner's contribution of 10 and the third skill's guild level of 2. A
// donation that meets the need turns the figure back and the button orange.
TEST_P(GuildHallAtSize, GuildSkillsSayWhyTheyCannotBeRaisedAndMarkTheShortNeedsRed) {
  constexpr engine::Color kRed{255, 0, 0};
  setWindowSize(GetParam());
  addCharacter({.level = 12}, rich);  // 500 battle points, enough for every first level
  enterTown();
  foundFromTown(*this);
  press(*this, "onMenuItemSkillClick");
  waitUntil([] { return uiMgr().find<GuildSkill>() != nullptr; }, "the guild skills");
  GuildSkill& skills = *uiMgr().find<GuildSkill>();
  const auto colourOf = [&](int tag) { return test::findByTags<engine::Label>(skills, {2000, 1900, tag})->getColor(); };
  const auto raise = [&] { return test::findByTags<engine::MenuItem>(skills, {1300, 1310, 1311}); };
  const engine::Color met = colourOf(1904);
  EXPECT_NE(met, kRed);

  ASSERT_EQ(test::textAt(skills, {2000, 1900, 1905}), "10");
  EXPECT_FALSE(raise()->isEnabled());
  EXPECT_EQ(colourOf(1905), kRed) << "the contribution of 10, with 0";
  EXPECT_EQ(colourOf(1903), met) << "guild level 1";
  tapHandler("onSkillupgradeImageClicked");
  EXPECT_TRUE(shows("Not enough guild contribution."));
  stage().savePng(fmt::format("guild-skills-grey-raise-{}.png", static_cast<int>(GetParam().width)));

  press(*this, "onIconTouchUpInside", 3);
  EXPECT_EQ(colourOf(1903), kRed) << "guild level 2";
  tapHandler("onSkillupgradeImageClicked");
  EXPECT_TRUE(shows("Needs guild level 2"));

  press(*this, "onIconTouchUpInside", 1);
  press(*this, "onMenuItemDevoteClick");
  waitUntil([] { return GuildPresent::openPanel() != nullptr; }, "the donation panel");
  press(*this, "onMenuItemFirstPresentClick");
  press(*this, "onMenuItemCloseClick");
  waitUntil([&] { return raise()->isEnabled(); }, "the banner within reach");
  EXPECT_EQ(colourOf(1905), met);
  waitForAnswers();
  EXPECT_THAT(sent<req_upgrade_guild_skill>(*this), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildHallAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

}  // namespace
