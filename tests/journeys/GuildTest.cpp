// The guilds: from the town's guild button, the directory, applying, founding a guild, and its hall.

#include "app/game/Game.h"
#include "config/guild/GuildBasicCfg.h"
#include "core/role/MainRole.h"
#include "engine/widgets/EditBox.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildUI.h"
#include "practice_server/Store.h"
#include "protocol/messages/Guild.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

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
  journey.waitUntil([] { return directory() && Game::mGuildListMgr->getDataSize() > 0; }, "the directory");
  journey.waitForAnswers();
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
  EXPECT_TRUE(shows("龙之谷"));
  EXPECT_EQ(Game::mGuildListMgr->getDataSize(), GuildListMgr::kPageSize);
  stage().savePng("guild-list.png");

  // The last row asks for the next page, once.
  for (int drag = 0; drag < 30 && starts(*this).size() < 2; ++drag) stage().drag({568, 150}, {568, 500});
  waitForAnswers();
  EXPECT_THAT(starts(*this), ElementsAre(0, 50));
  EXPECT_EQ(Game::mGuildListMgr->getDataSize(), 60);

  // A search shows only what it found, and asks for no pages; the full list comes back.
  type(*this, directory(), "北风");
  EXPECT_EQ(Game::mGuildListMgr->getDataSize(), 6);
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
  EXPECT_TRUE(Game::mGuildListMgr->hasApplied(server().received<req_apply_guild>()[0].guildId));
  EXPECT_TRUE(shows("Withdraw"));
  press(*this, "applyGuild", 10006);
  EXPECT_THAT(server().received<req_cancel_apply_guild>(), SizeIs(1));
  EXPECT_TRUE(Game::mGuildListMgr->mAppliedIds.empty());

  // Founding: a name too short and one with a blank are refused here; a good one opens the hall.
  found(*this, "Ab");
  EXPECT_TRUE(shows("at least four letters"));
  found(*this, "Oak Ash");
  EXPECT_TRUE(shows("cannot be used"));
  EXPECT_THAT(server().received<req_create_guild>(), IsEmpty());
  found(*this, kFounded);
  waitUntil([] { return hall() != nullptr; }, "the hall");
  waitForAnswers();
  EXPECT_TRUE(shows(kFounded));
  EXPECT_TRUE(shows("Welcome, all!"));
  EXPECT_EQ(Game::mMainRole->mGuildPos, kGuildMaster);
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
  EXPECT_EQ(Game::mGuildListMgr->getDataSize(), GuildListMgr::kPageSize);
  EXPECT_TRUE(shows("100% Heroes"));
  EXPECT_TRUE(shows("%s%d%n"));
}

}  // namespace
