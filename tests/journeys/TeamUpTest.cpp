// Taking a friend along: the panel opened from a team copy's popup, its cards, and sweeping the copy together.

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/teamup/TeamTableView.h"
#include "features/teamup/TeamWithFriends.h"
#include "practice_server/Session.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Friend.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "support/game/Places.h"
#include "support/game/TeamCopies.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;
using namespace test::places;  // the hired allies, their camp and friends
using test::openTeamCopies;

namespace {

constexpr int kStranger = 900004;  // Fen, a bot who is not on the list

TeamWithFriends* panel() { return uiMgr().find<TeamWithFriends>(); }

std::vector<std::string> cardNames() {
  std::vector<std::string> names;
  for (const teamInfor& card : panel()->table().cards()) names.push_back(card.name);
  return names;
}

/// The server counts the camp as passed (unless `passed` is false), and answers its sweeps with `errorCode`; the
/// friends in `fought` have gone into a team copy with the hero today.
void prepare(Journey& journey, const std::vector<int>& friends, int errorCode = 0, bool passed = true,
             const std::vector<int>& fought = {}) {
  journey.addCharacter({.level = 16}, [friends, fought](practice::Character& character) {
    Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
    for (const int id : friends) list.append(id);
    for (const int id : fought) character.saved["friendCopies"]["teamCopies"]["fought"].append(id);
  });
  journey.server().intercept<req_get_can_hangup_copys>(
      [passed](practice::Session& session, const req_get_can_hangup_copys&) {
        ack_get_can_hangup_copys answer;
        if (passed) answer.sceneIds.push_back(kBanditCamp);
        session.send(answer);
      });
  journey.server().intercept<req_hang_up>([errorCode](practice::Session& session, const req_hang_up& request) {
    ack_hang_up answer;
    answer.errorCode = errorCode;
    answer.sceneId = request.sceneId;
    answer.count = request.times;
    if (errorCode == 0) {
      obj_copyaward award;
      award.gold = 400;
      answer.awards.push_back(award);
    }
    session.send(answer);
  });
  journey.enterTown();
}

/// From the camp's popup, open in the team copies, to the panel.
void inviteToTheCamp(Journey& journey) {
  press(journey, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  EXPECT_TRUE(journey.shows("Invite a friend to go with you."));
  press(journey, "onMenuItemInviteFriends");
  journey.waitUntil([] { return panel() != nullptr; }, "the team-up panel");
  journey.stage().step(2);
}

/// From the hub's hired allies through the camp's popup to the panel.
void openPanel(Journey& journey) {
  openTeamCopies(journey);
  inviteToTheCamp(journey);
}

}  // namespace

TEST_F(Journey, TeamUpSweepsACopyWithTheChosenFriend) {
  prepare(*this, {kPip, kAda, kWren});
  openPanel(*this);
  EXPECT_EQ(panel()->mKind, TeamWithFriends::kFriendTeamCopy);
  // The strongest first, and the first friend who has not fought today is chosen at once.
  EXPECT_THAT(cardNames(), ElementsAre("Ada", "Wren", "Pip"));
  EXPECT_EQ(TeamTableView::mFriendID, kAda);
  EXPECT_TRUE(shows("Open"));
  EXPECT_THAT(texts(), IsSupersetOf({"2640", "2210", "1850", "Intimacy 30"}));
  stage().savePng("teamup/friends.png");

  // Another card is chosen by a touch.
  engine::TableViewCell* wren = panel()->table().table()->cellAtIndex(1);
  ASSERT_NE(wren, nullptr);
  stage().tap(*wren);
  stage().step(2);
  EXPECT_EQ(TeamTableView::mFriendID, kWren);
  EXPECT_EQ(TeamTableView::mCellClickedIndex, 1);

  // A friend's intimacy told by the server changes that card alone, and the choice stays; a stranger's, nothing.
  for (const auto& [roleId, intimacy] : {std::pair{kPip, 77}, std::pair{kStranger, 99}}) {
    notify_edit_intimacy notice;
    notice.roleId = roleId;
    notice.intimacy = intimacy;
    server().push(notice);
  }
  waitForText("Intimacy 77");
  EXPECT_THAT(panel()->table().cards(), ElementsAre(Field(&teamInfor::intimacy, 30), Field(&teamInfor::intimacy, 5),
                                                    Field(&teamInfor::intimacy, 77)));
  EXPECT_FALSE(shows("Intimacy 99"));
  EXPECT_EQ(TeamTableView::mCellClickedIndex, 1);

  press(*this, "onMenuItemSweepCopyClicked");
  ASSERT_THAT(server().received<req_hang_up>(),
              ElementsAre(AllOf(Field(&req_hang_up::sceneId, kBanditCamp), Field(&req_hang_up::friendId, kWren),
                                Field(&req_hang_up::times, 1))));
  waitUntil(
      [this] {
        const std::vector<std::string> shown = texts();
        return std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
          return text.starts_with("You got ") && text.find("400 Gold") != std::string::npos;
        });
      },
      "the award of the sweep");
  EXPECT_FALSE(shows("Sweep complete.")) << "a sweep with a friend tells only its awards";
  // The answer lists the friends again, the first one chosen.
  EXPECT_EQ(TeamTableView::mCellClickedIndex, 0);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(panel(), nullptr);
}

TEST_F(Journey, TeamUpRefusalsAndAnEmptyListLoseNothing) {
  prepare(*this, {kWren}, 16);
  openPanel(*this);
  press(*this, "onMenuItemSweepCopyClicked");
  waitForText("Not enough energy for this sweep (×1).");
  EXPECT_THAT(cardNames(), ElementsAre("Wren"));
  EXPECT_EQ(TeamTableView::mFriendID, kWren);

  // The guild's tab lists nobody, as the hero is in no guild, and says so; nothing is chosen there.
  press(*this, "onMenuItemGuildListClicked");
  EXPECT_THAT(cardNames(), IsEmpty());
  EXPECT_TRUE(shows("Join a guild to take its members along."));
  EXPECT_EQ(TeamTableView::mFriendID, TeamTableView::kNone);
  press(*this, "onMenuItemSweepCopyClicked");
  waitForText("Choose a friend first.");
  press(*this, "onMenuItemGoToItemCopyClicked");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(1));
  press(*this, "onMenuItemFriendListClicked");
  EXPECT_THAT(cardNames(), ElementsAre("Wren"));
  EXPECT_FALSE(shows("Join a guild to take its members along.")) << "the friends' tab has its cards";
}

// Every friend on the panel has gone in with the hero today, so nobody can be chosen: Sweep Together and Open say
// that, not "choose a friend", and ask nothing of the server.
TEST_F(Journey, TeamUpWithEveryFriendFoughtSaysWhyNobodyIsChosen) {
  prepare(*this, {kWren}, 0, true, {kWren});
  openPanel(*this);
  ASSERT_THAT(cardNames(), ElementsAre("Wren"));
  ASSERT_TRUE(panel()->table().cards().front().fought);
  EXPECT_EQ(TeamTableView::mFriendID, TeamTableView::kNone);
  for (const char* handler : {"onMenuItemSweepCopyClicked", "onMenuItemGoToItemCopyClicked"}) {
    SCOPED_TRACE(handler);
    stage().run(3);  // the tip of before goes
    press(*this, handler);
    EXPECT_TRUE(shows("Everyone on this list has already gone in with you today."));
    EXPECT_FALSE(shows("You have already gone in with this friend today.")) << "no friend was chosen";
    EXPECT_FALSE(shows("Choose a friend first."));
  }
  EXPECT_THAT(server().received<req_hang_up>(), IsEmpty());
}

// Wren, listed on the panel, left the hero's friends meanwhile: the server refuses the sweep beside her, and the
// player reads why.
TEST_F(Journey, TeamUpSweepBesideAFriendWhoLeftTheListSaysSheCannotJoin) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    (character.saved["social"]["friends"] = Json::arrayValue).append(kWren);
    character.saved["hireCopies"][std::to_string(kBanditCamp)] = kBanditCamp;
  });
  enterTown();
  openPanel(*this);
  ASSERT_EQ(TeamTableView::mFriendID, kWren);
  server().withSession(
      [](practice::Session& session) { session.character().saved["social"]["friends"] = Json::arrayValue; });
  test::tapTags(stage(), *panel(), {1700, 1790, 1793});
  waitForText("That partner cannot join you.");
}

TEST_F(Journey, TeamUpGreySweepSaysTheCopyIsNotWonYet) {
  prepare(*this, {kWren}, 0, false);
  openPanel(*this);
  // Grey, as the camp has not been won; a tap on it says so and asks the server nothing.
  auto* sweep = test::findByTags<engine::MenuItem>(*panel(), {1700, 1790, 1793});
  ASSERT_NE(sweep, nullptr);
  EXPECT_FALSE(sweep->isEnabled());
  test::tapTags(stage(), *panel(), {1700, 1790, 1793});
  waitForText("Pass the copy before you sweep it.");
  EXPECT_THAT(server().received<req_hang_up>(), IsEmpty());
  stage().savePng("teamup/not-won.png");
}

// The master of a guild of one finds its tab empty too, and the panel says why, not that he should join a guild.
TEST_F(Journey, TeamUpGuildOfOneSaysItHasNoOneElseToTakeAlong) {
  prepare(*this, {kWren});
  server().withSession([](practice::Session& session) { session.character().gold = 50000; });
  test::foundGuild(*this, "Oakhand");
  press(*this, "onMenuItemCloseClicked");
  openPanel(*this);
  press(*this, "onMenuItemGuildListClicked");
  EXPECT_THAT(cardNames(), IsEmpty());
  EXPECT_TRUE(shows("Your guild has no one else to take along."));
  EXPECT_FALSE(shows("Join a guild to take its members along."));
  stage().savePng("teamup/guild-of-one.png");
  press(*this, "onMenuItemFriendListClicked");
  EXPECT_FALSE(shows("Your guild has no one else to take along.")) << "the friends' tab has its cards";
}

// Won beside a friend and played again from the victory panel: the panel that opens in town sweeps the camp.
TEST_F(Journey, TeamUpPlayedAgainAfterAWinSweepsTheCampTogether) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
    for (const int id : {kPip, kAda, kWren}) list.append(id);
  });
  enterTown();
  openPanel(*this);
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kBanditCamp && !Game::mainRoleIsInTown(); }, "the camp");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory panel");
  stage().run(6);
  press(*this, "onMenuItemComeAgainClicked");
  waitUntil([] { return panel() != nullptr && Game::mainRoleIsInTown(); }, "the team-up panel in town");
  stage().run(3);
  auto* sweep = test::findByTags<engine::MenuItem>(*panel(), {1700, 1790, 1793});
  ASSERT_NE(sweep, nullptr);
  EXPECT_TRUE(sweep->isEnabled()) << "the camp is won";
  test::tapTags(stage(), *panel(), {1700, 1790, 1793});
  waitUntil([this] { return !server().received<req_hang_up>().empty(); }, "the sweep asked of the server");
  EXPECT_THAT(server().received<req_hang_up>(),
              ElementsAre(AllOf(Field(&req_hang_up::sceneId, kBanditCamp), Field(&req_hang_up::friendId, kWren))));
  waitUntil(
      [this] {
        const std::vector<std::string> shown = texts();
        return std::ranges::any_of(shown, [](const std::string& text) { return text.starts_with("You got "); });
      },
      "the award of the sweep");
  EXPECT_FALSE(shows("Pass the copy before you sweep it.")) << "the camp was won a moment ago";

  // Logged in again, the camp is done for the day and opened again for diamonds. On the panel the friends of the day's
  // run and of its sweep have both fought, and the one left is chosen.
  server().withSession([](practice::Session& session) {
    session.character().rmb = 100;
    session.character().saved["vip"]["level"] = 2;  // the first level that allows a reset
  });
  enterTown();
  openTeamCopies(*this);
  press(*this, "onGoLevelItemTouchUpInsideClicked", kBanditCamp);
  tapText("OK");
  waitForText("The copy is open again: fight it once more today.");
  inviteToTheCamp(*this);
  std::vector<std::string> fought;
  for (const teamInfor& card : panel()->table().cards()) {
    if (card.fought) fought.push_back(card.name);
  }
  EXPECT_THAT(fought, UnorderedElementsAre("Ada", "Wren"));
  EXPECT_EQ(TeamTableView::mFriendID, kPip);

  // Pip helped elsewhere meanwhile, which this panel has not heard: the server refuses, and the player reads why.
  server().withSession([](practice::Session& session) {
    session.character().saved["friendCopies"]["teamCopies"]["fought"].append(kPip);
  });
  test::tapTags(stage(), *panel(), {1700, 1790, 1793});
  waitForText("That partner has already helped you today.");
  EXPECT_THAT(server().received<req_hang_up>(), SizeIs(2));
}

namespace {

struct TeamUpAtSize : Journey, WithParamInterface<engine::Size> {};

/// The award of a sweep that rises now, or null.
const engine::Label* awardLabel() {
  for (engine::Node* child : uiMgr().getWritingTips()->getChildren()) {
    const auto* tip = dynamic_cast<const engine::Label*>(child);
    if (tip && tip->isVisible() && tip->getString().starts_with("You got ")) return tip;
  }
  return nullptr;
}

/// The lines of `label` as it lays them out.
std::vector<std::u32string> linesOf(const engine::Label& label) {
  engine::SystemFont& font = engine::SystemFont::get(label.getFontName(), label.getFontSize());
  std::vector<std::u32string> lines;
  for (const engine::TextLine& line : engine::breakLines(
           label.getString(), label.getDimensions().width,
           [&font](char32_t previous, char32_t next) { return static_cast<float>(font.advance(previous, next)); }))
    lines.push_back(line.characters);
  return lines;
}

/// Where the award of a sweep rises now, its plate and letters: nothing once it has gone.
std::optional<engine::Rect> awardTip() {
  for (engine::Node* child : uiMgr().getWritingTips()->getChildren()) {
    const auto* tip = dynamic_cast<const engine::Label*>(child);
    if (!tip || !tip->isVisible() || !tip->getString().starts_with("You got ")) continue;
    engine::Rect plate = tip->getWorldBoundingBox();
    for (const engine::Node* part : tip->getChildren()) plate = plate.united(part->getWorldBoundingBox());
    return plate;
  }
  return std::nullopt;
}

}  // namespace

// The award of a sweep together is a tip wider than the space beside the cards, and the panel leaves it no clear way:
// it rises inside the panel, over what it must, rather than across the panel's border and the Copies' frame behind it,
// where it reads as belonging to neither.
TEST_P(TeamUpAtSize, SweepTogethersAwardRisesInsideThePanel) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) {
    Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
    for (const int id : {kPip, kAda}) list.append(id);  // two cards, and the room beside them too narrow for it
    character.saved["hireCopies"][std::to_string(kBanditCamp)] = kBanditCamp;
  });
  enterTown();
  openPanel(*this);
  test::tapTags(stage(), *panel(), {1700, 1790, 1793});
  waitUntil([] { return awardTip().has_value(); }, "the award of the sweep");
  stage().savePng(fmt::format("teamup/sweep-award-{}.png", GetParam().width));
  // Its lines break between the awards, never between a figure and its word.
  const std::vector<std::u32string> lines = linesOf(*awardLabel());
  EXPECT_GT(lines.size(), 1U) << "the award is wider than a line";
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_FALSE(!lines[i].empty() && std::isdigit(static_cast<int>(lines[i].back())))
        << "line " << i << " of \"" << awardLabel()->getString() << "\" ends on a figure";
  }
  // The panel's frame: the largest of its pictures but the veil over the window.
  engine::Rect inside;
  for (const engine::Node* part : test::findByTags(*panel(), {1700})->getChildren()) {
    const engine::Rect box = part->getWorldBoundingBox();
    if (dynamic_cast<const engine::NineSlice*>(part) && box.size.width < GetParam().width &&
        box.size.width > inside.size.width)
      inside = box;
  }
  int frames = 0;
  for (std::optional<engine::Rect> tip = awardTip(); tip; tip = awardTip(), ++frames) {
    ASSERT_TRUE(inside.contains(tip->origin) && inside.contains({tip->maxX(), tip->maxY()}))
        << "frame " << frames << ": the award at " << PrintToString(*tip) << " leaves the panel at "
        << PrintToString(inside);
    stage().step(1);
  }
  EXPECT_GT(frames, 10) << "the award rose";
}

INSTANTIATE_TEST_SUITE_P(Journey, TeamUpAtSize, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
