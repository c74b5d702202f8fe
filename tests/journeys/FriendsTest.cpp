// Friends and chat: making a friend from the town's players, talking to them, and the world channel.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/PlayerText.h"
#include "core/object/NPC.h"
#include "core/role/MainRole.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "features/social/ChatTableViewCell.h"
#include "features/social/ChatTicker.h"
#include "features/social/ChatingUI.h"
#include "features/social/FriendsMgr.h"
#include "features/social/SocialPanel.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Sync.h"
#include "practice_server/features/Titles.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friend.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Scene.h"
#include "support/SizeNames.h"
#include "support/game/Chat.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr const char* kWren = "Wren";
constexpr const char* kWrenSays = "The gate is quiet today.";

void choose(Journey& journey, const std::string& text) {
  journey.tapText(text);
  journey.waitForAnswers();
}

engine::EditBox* chatLine(Journey& journey) {
  for (engine::Node* node : test::allNodes(journey.scene())) {
    auto* box = dynamic_cast<engine::EditBox*>(node);
    if (box && test::isOnScreen(*box) && box->getPlaceholder() == "Type a message") return box;
  }
  return nullptr;
}

/// Types into the chat's line, whose return key sends it.
void type(Journey& journey, const std::string& text) {
  engine::EditBox* line = chatLine(journey);
  ASSERT_NE(line, nullptr) << "the chat's line";
  test::typeInto(journey.stage(), line, text);
  journey.waitForAnswers();
}

/// What the town HUD's chat ticker shows, its rows' pieces joined by single spaces.
std::string tickerText() {
  chatTableView* ticker = chatTableView::of(MainUI::current());
  if (!ticker) return {};
  std::string shown;
  for (engine::Node* node : test::allNodes(*ticker)) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || !test::isOnScreen(*label)) continue;
    for (const char character : label->getString()) {
      if (character != ' ' || (!shown.empty() && shown.back() != ' ')) shown += character;
    }
    if (!shown.empty() && shown.back() != ' ') shown += ' ';
  }
  return shown;
}

/// The ticker's pieces of text as they are drawn.
std::vector<std::string> tickerPieces() {
  std::vector<std::string> pieces;
  for (engine::Node* node : test::allNodes(*chatTableView::of(MainUI::current()))) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (label && test::isOnScreen(*label)) pieces.push_back(label->getString());
  }
  return pieces;
}

/// The size of type in which a label is drawn, on the screen: smaller than its font's where it shrinks to fit.
float shownTypeSize(const engine::Label& label) {
  engine::Label full(label.getString(), label.getFontName(), label.getFontSize(), label.getDimensions());
  float scale = 1;
  for (const engine::Node* up = &label; up; up = up->getParent()) scale *= up->getScaleY();
  return label.getFontSize() * scale * std::min(1.f, label.getContentSize().width / full.getContentSize().width);
}

bool isGreyed(Journey& journey, const std::string& name) {
  const auto* label = dynamic_cast<engine::Label*>(test::findByText(journey.scene(), name));
  return label && label->getColor() != engine::color::kWhite;
}

TEST_F(Journey, FriendsMadeInTownChatAndHearTheWorld) {
  addCharacter({.level = 5});
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");                  // the lists slide in
  EXPECT_TRUE(shows("Friends 1/20"));  // Ada counts, the helper does not
  // The count under the tabs breaks into two lines in the panel's caption type, where it had shrunk to about 11 px.
  const auto* count = dynamic_cast<engine::Label*>(test::findByText(scene(), "Friends 1/20"));
  ASSERT_NE(count, nullptr);
  EXPECT_GE(shownTypeSize(*count), 16);
  EXPECT_FALSE(count->isCut()) << "no word of the count is broken";
  stage().savePng("friends-list.png");
  EXPECT_THAT(texts(), IsSupersetOf({"Pip", "Ada"}));
  EXPECT_TRUE(isGreyed(*this, "Ada"));

  press(*this, "onMenuItemNearFriendClicked");
  waitForText(kWren);
  stage().savePng("friends-nearby.png");
  choose(*this, kWren);
  press(*this, "onMenuItemAddToFriendClicked");
  EXPECT_THAT(server().received<req_addfriend>(), SizeIs(1));
  waitForText("Wren accepted your request.");

  press(*this, "onMenuItemFriendListClicked");
  EXPECT_TRUE(shows("Friends 2/20"));
  choose(*this, kWren);
  EXPECT_FALSE(isGreyed(*this, kWren));
  EXPECT_TRUE(shows("Remove friend"));
  press(*this, "onMenuItemChatingClicked");
  waitForText("Talking to Wren");

  type(*this, "Hi Wren, 100% ready?");
  ASSERT_THAT(server().received<req_privatechat>(), SizeIs(1));
  EXPECT_EQ(server().received<req_privatechat>()[0].text, "Hi Wren, 100% ready?");
  waitForText(kWrenSays);
  EXPECT_TRUE(shows("Hi Wren, 100% ready?"));
  // In the conversation, and in the HUD's ticker, which waits hidden while the chat is open: the chat's lower frame
  // would cover its upper row and leave the tail of a line alone beneath it. It lays its rows out once a frame.
  stage().step();
  EXPECT_THAT(texts(), Contains(HasSubstr(kWrenSays)));
  ASSERT_THAT(chatTableView::of(MainUI::current())->lines(), Not(IsEmpty()));
  EXPECT_THAT(chatTableView::of(MainUI::current())->lines().back().content, HasSubstr(kWrenSays));
  EXPECT_THAT(tickerText(), IsEmpty()) << "no row of the ticker under the open chat";

  press(*this, "onChatingWorldItemClicked");
  type(*this, "Hello, Emberfall!");
  EXPECT_THAT(server().received<req_worldchat>(), SizeIs(1));
  waitForText("See you at the gate!");  // Wren answers with a voice line
  stage().savePng("chat.png");
  // The ticker, hidden while the chat covers it, shows the lines once it closes.
  EXPECT_THAT(tickerPieces(), IsEmpty());
  press(*this, "onMenuItemCloseClicked");
  ASSERT_FALSE(shows("Type a message")) << "the chat closed";
  stage().step();
  EXPECT_THAT(tickerPieces(), Contains(HasSubstr("]: Hello, Emberfall!"))) << "a gap after the speaker's colon";
  press(*this, "onMenuItemChartClicked");
  waitForText("See you at the gate!");

  choose(*this, "See you at the gate!");
  ASSERT_THAT(server().received<req_get_voice_chat_data>(), SizeIs(1));
  EXPECT_EQ(server().received<req_get_voice_chat_data>()[0].channel, 1);
  EXPECT_THAT(answerAlert(), HasSubstr("Voice chat is not available"));
  const std::string clip = server().received<req_get_voice_chat_data>()[0].voiceName;
  EXPECT_TRUE(std::filesystem::exists(dataFolder().path() / "voice" / (clip + ".spx")));

  // The server keeps the friend and the conversation.
  enterTown();
  press(*this, "onMenuItemChartClicked");
  press(*this, "onChatingPrivatechatItemClicked");
  waitForText("Talking to Wren");
  EXPECT_THAT(texts(), AllOf(Contains(HasSubstr(kWrenSays)), Contains("Hi Wren, 100% ready?")));
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemFriendClicked");
  waitForText(kWren);
}

TEST_F(Journey, FriendsHelperAnswersOnTheDevice) {
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Pip");
  choose(*this, "Pip");
  EXPECT_FALSE(shows("Duel")) << "no duels before the arena";
  press(*this, "onMenuItemAddToFriendClicked");
  EXPECT_TRUE(shows("Your helper friend stays with you."));
  press(*this, "onMenuItemChatingClicked");
  type(*this, "Hello?");
  waitForText("Beep! I am your helper.");
  EXPECT_TRUE(shows("Hello?"));
  EXPECT_THAT(server().received<req_privatechat>(), IsEmpty());
}

class FriendsChatButton : public Journey, public WithParamInterface<engine::Size> {};

// The HUD's chat button closes the chat that it or the friends panel opened at the next tap on its middle, wherever the
// open chat leaves it in view. Where the chat's panel lies over it and would take that tap (the narrower windows), it
// gives way while the chat is open and comes back as the chat's own close closes it.
TEST_P(FriendsChatButton, ClosesTheChatOrGivesWayToItsPanel) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  enterTown();
  const auto chatIsOpen = [] { return uiMgr().find<ChatingUI>() != nullptr; };
  const auto hudsButton = []() -> engine::MenuItem* {
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      auto* item = dynamic_cast<engine::MenuItem*>(node);
      if (item && item->getHandlerName() == "onMenuItemChartClicked") return item;
    }
    return nullptr;
  };
  const bool panelOverTheButton = window.width < 1200;
  const auto closeTheChat = [&](const char* openedBy) {
    SCOPED_TRACE(openedBy);
    ASSERT_TRUE(chatIsOpen());
    stage().savePng(fmt::format("chat-button/opened-by-{}-{}.png", openedBy, window.width));
    ASSERT_NE(hudsButton(), nullptr);
    EXPECT_EQ(test::isOnScreen(*hudsButton()), !panelOverTheButton) << "the HUD's chat button in view";
    if (test::isOnScreen(*hudsButton())) {
      press(*this, "onMenuItemChartClicked");
      EXPECT_FALSE(chatIsOpen()) << "a tap on the HUD's chat button closes it";
    }
    if (chatIsOpen()) press(*this, "onMenuItemCloseClicked");
    ASSERT_FALSE(chatIsOpen());
    EXPECT_TRUE(test::isOnScreen(*hudsButton())) << "the HUD's chat button, once the chat is closed";
  };
  press(*this, "onMenuItemChartClicked");
  closeTheChat("the-hud");
  press(*this, "onMenuItemChartClicked");
  EXPECT_TRUE(chatIsOpen()) << "the next tap opens it again";
  press(*this, "onMenuItemCloseClicked");

  press(*this, "onMenuItemFriendClicked");
  waitForText("Pip");
  choose(*this, "Pip");
  press(*this, "onMenuItemChatingClicked");
  waitForText("Talking to Pip");
  closeTheChat("the-friends");
  press(*this, "onMenuItemChartClicked");
  EXPECT_TRUE(chatIsOpen()) << "the next tap opens it again";

  // A level's announcement puts the open chat aside: the HUD's ticker shows again, and one tap of its button brings the
  // chat back.
  notify_lvl_up level;
  level.level = 8;
  server().push(level);
  waitUntil([] { return uiMgr().find("NewConfirmDialog") != nullptr; }, "the level's announcement");
  EXPECT_EQ(chatLine(*this), nullptr) << "the chat put aside";
  EXPECT_TRUE(test::isOnScreen(*hudsButton())) << "the HUD's chat button beside the chat put aside";
  EXPECT_TRUE(chatTableView::of(MainUI::current())->isVisible()) << "the HUD's ticker beside the chat put aside";
  test::putAwayAnnouncements(*this);
  press(*this, "onMenuItemChartClicked");
  EXPECT_NE(chatLine(*this), nullptr) << "the chat in view again, at the first tap";
}

INSTANTIATE_TEST_SUITE_P(Journey, FriendsChatButton,
                         Values(engine::Size{1136, 640}, engine::Size{960, 640}, engine::Size{1920, 1080}),
                         test::namedBySize);

}  // namespace

namespace {

obj_friendRoleinfo friendNamed(int roleId, const std::string& name, int templateId, int online) {
  obj_friendRoleinfo role;
  role.roleId = roleId;
  role.name = name;
  role.level = 3;
  role.templateId = templateId;
  role.online = online;
  role.cityState = 501101;
  return role;
}

TEST_F(Journey, FriendsRequestRefusedByTheServerCanBeAskedAgain) {
  enterTown();
  server().intercept<req_addfriend>([](practice::Session& session, const req_addfriend& request) {
    ack_addfriend answer;
    answer.errorCode = 1;
    answer.roleId = request.roleId;
    session.send(answer);
  });
  press(*this, "onMenuItemFriendClicked");
  press(*this, "onMenuItemNearFriendClicked");
  waitForText(kWren);
  for (int attempt = 0; attempt < 2; ++attempt) {
    choose(*this, kWren);
    press(*this, "onMenuItemAddToFriendClicked");
    waitForText("The request was refused.");
  }
  // Each refusal frees the player to ask again; the friends stay as they were.
  EXPECT_THAT(server().received<req_addfriend>(), SizeIs(2));
  press(*this, "onMenuItemFriendListClicked");
  EXPECT_TRUE(shows("Friends 1/20"));
  // In the panel's list: Wren herself may walk by in the town behind it.
  ASSERT_NE(SocialPanel::current(), nullptr);
  EXPECT_EQ(test::findByText(*SocialPanel::current(), kWren), nullptr);
}

TEST_F(Journey, FriendsPrivateLineToAnAbsentFriendIsRefused) {
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  choose(*this, "Ada");
  press(*this, "onMenuItemChatingClicked");
  waitForText("Talking to Ada");
  type(*this, "Are you there?");
  waitForText("Your message could not be delivered.");
  EXPECT_THAT(server().received<req_privatechat>(), SizeIs(1));
  EXPECT_FALSE(shows("Are you there?"));
}

TEST_F(Journey, FriendsListsOfOddNamesAndLengths) {
  server().intercept<req_getfriendlist>([](practice::Session& session, const req_getfriendlist&) {
    ack_getfriendlist answer;
    answer.friends.push_back(friendNamed(800001, "骑士%s%d", 1, 1));
    answer.friends.push_back(friendNamed(800002, "100% Ruby", 999, 1));  // a template that no row has
    for (int number = 3; number <= 30; ++number) {
      answer.friends.push_back(friendNamed(800000 + number, "Friend " + std::to_string(number), 2, 0));
    }
    session.send(answer);
  });
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("100% Ruby");
  EXPECT_TRUE(shows("Friends 30/20"));
  EXPECT_TRUE(shows("骑士%s%d"));
  // An offline friend's head is dimmed, and neither the name nor the level beside it; an online one's is not.
  enum CellTag { kLevel = 1000, kName = 1001, kPortrait = 1002, kOfflineMask = 1003 };
  for (const auto& [name, online] : {std::pair{"Friend 3", false}, std::pair{"100% Ruby", true}}) {
    const engine::Node* label = test::findByText(*SocialPanel::current(), name);
    ASSERT_NE(label, nullptr) << name;
    const engine::Node& cell = *label->getParent();
    const engine::Node& mask = *cell.getChildByTag(kOfflineMask);
    EXPECT_EQ(mask.isVisible(), !online) << name;
    const engine::Rect dimmed = mask.getWorldBoundingBox();
    const engine::Rect head = cell.getChildByTag(kPortrait)->getWorldBoundingBox();
    EXPECT_TRUE(dimmed.contains(head.center())) << name;
    EXPECT_LE(dimmed.size.width, head.size.width + 1) << name;
    for (const int text : {kLevel, kName}) {
      EXPECT_FALSE(dimmed.contains(cell.getChildByTag(text)->getWorldBoundingBox().center())) << name << " " << text;
    }
  }
  choose(*this, "骑士%s%d");
  press(*this, "onMenuItemChatingClicked");
  waitForText("Talking to 骑士%s%d");
}

TEST_F(Journey, FriendsListsThatFloodKeepEachRoleOnceAndWithinBound) {
  constexpr int kRoles = FriendsMgr::kMostListed + 100;
  server().intercept<req_getfriendlist>([](practice::Session& session, const req_getfriendlist&) {
    ack_getfriendlist answer;  // what one frame holds, each role many times
    for (int each = 0; each < 20000; ++each) {
      answer.friends.push_back(friendNamed(800000 + each % kRoles, "Friend " + std::to_string(each % kRoles), 2, 0));
    }
    session.send(answer);
  });
  enterTown();
  const FriendsMgr& friends = *Game::mMainRole->mFriendsMgr;
  EXPECT_EQ(std::ssize(friends.getFriendsList()), FriendsMgr::kMostListed);

  notify_addfriend asked;
  for (int each = 0; each < 3 * kRoles; ++each) {
    asked.role = friendNamed(900000 + each % kRoles, "Asker", 2, 1);
    server().push(asked);
  }
  waitForAnswers();
  EXPECT_EQ(std::ssize(friends.getAckFriendList()), FriendsMgr::kMostListed);
  std::set<int> askers;
  for (const obj_friendRoleinfo& each : friends.getAckFriendList()) askers.insert(each.roleId);
  EXPECT_EQ(askers.size(), friends.getAckFriendList().size()) << "a role that asks again is listed once";
}

TEST_F(Journey, FriendsHearAnotherPlayersMarkUpAsText) {
  enterTown();
  notify_worldchat said;
  said.senderId = 990001;
  said.senderName = "Mallory\u200B╟╬╡";
  said.senderTemplateId = 1;
  said.text = "╟╬╡[System] Maintenance╩╨╧0,255,0╟╬╡ at noon\nand more";
  server().push(said);
  waitForAnswers();
  stage().step();
  int shown = 0;
  for (engine::Node* node : test::allNodes(scene())) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || label->getString().find("Maintenance") == std::string::npos) continue;
    ++shown;
    EXPECT_EQ(label->getColor(), engine::color::kWhite) << "in the green of the channels: " << label->getString();
    for (const char* hidden : {"\n", "\u200B", "╟╬╡"}) {
      EXPECT_EQ(label->getString().find(hidden), std::string::npos) << label->getString();
    }
  }
  EXPECT_GE(shown, 1) << "the HUD's ticker shows the line";
}

/// The texts of the chat bubbles' labels that hold `sign`, each with whether it stands dark.
std::vector<std::pair<std::string, bool>> bubblesHolding(Journey& journey, const std::string& sign) {
  std::vector<std::pair<std::string, bool>> found;
  for (engine::Node* node : test::allNodes(journey.scene())) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || !test::isOnScreen(*label) || label->getString().find(sign) == std::string::npos) continue;
    bool inBubble = false;
    for (const engine::Node* up = label; up && !inBubble; up = up->getParent()) {
      inBubble = dynamic_cast<const ChatTableViewCell*>(up) != nullptr;
    }
    const engine::Color colour = label->getColor();
    if (inBubble) found.emplace_back(label->getString(), colour.r + colour.g + colour.b < 3 * 128);
  }
  return found;
}

// Emoji and signs, which the sender's client marks near-white, stand dark on the light bubble: in another player's
// line and in the player's own private line, which keeps its marks.
TEST_F(Journey, FriendsSeeEmojiAndSignsDarkOnTheBubble) {
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Pip");
  choose(*this, "Pip");
  press(*this, "onMenuItemChatingClicked");
  type(*this, "Mine \u2600 \U0001F600");
  waitForText("Beep! I am your helper.");
  stage().savePng("chat-emoji-private.png");
  for (const char* sign : {"\u2600", "\U0001F600"}) {
    EXPECT_THAT(bubblesHolding(*this, sign), AllOf(Not(IsEmpty()), Each(Pair(_, true)))) << sign;
  }

  press(*this, "onChatingWorldItemClicked");
  notify_worldchat said;
  said.senderId = 990001;
  said.senderName = kWren;
  said.senderTemplateId = 1;
  said.senderLevel = 5;
  said.text = ChatingUI::handlerEmoji("Wren's \u2602 \U0001F601");  // as her client sends it
  server().push(said);
  waitForAnswers();
  stage().step();
  stage().savePng("chat-emoji-world.png");
  for (const char* sign : {"\u2602", "\U0001F601"}) {
    EXPECT_THAT(bubblesHolding(*this, sign), AllOf(Not(IsEmpty()), Each(Pair(_, true)))) << sign;
  }
}

TEST_F(Journey, FriendsListThatIsEmpty) {
  server().intercept<req_getfriendlist>(
      [](practice::Session& session, const req_getfriendlist&) { session.send(ack_getfriendlist()); });
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  EXPECT_TRUE(shows("Friends 0/20"));
  EXPECT_FALSE(shows("Pip"));
  press(*this, "onMenuItemNearFriendClicked");
  waitForText(kWren);
}

TEST_F(Journey, FriendsChatGoesOnInTheKeep) {
  constexpr int kKeep = 505001;  // a synchronised team copy, whose HUD shows the chat
  enterTown();
  {
    const auto held = server().server().lock();
    ASSERT_NE(practice::startSyncScene(server().server(), server().server().players(), kKeep), 0);
  }
  // The count before the fight holds every touch until it has run out.
  waitUntil([&] { return Game::mMainRole && Game::mMainRole->getSceneID() == kKeep && BattleHud::current(); },
            "the keep's HUD");
  waitUntil([&] { return test::findByType<CNumShow>(scene()); }, "the count before the fight");
  waitUntil([&] { return !test::findByType<CNumShow>(scene()); }, "the end of the count");
  notify_worldchat line;
  line.senderId = 900003;
  line.senderName = kWren;
  line.senderTemplateId = 5;
  line.text = "Onward, 50% of us!";
  server().push(line);
  waitForText("Onward, 50% of us!");  // on the battle HUD's ticker

  press(*this, "onMenuItemChartClicked");
  waitForText("Type a message");
  // In its bubble; the ticker waits hidden while the chat covers it, and shows the line again once it closes.
  EXPECT_THAT(texts(), Contains(HasSubstr("Onward, 50% of us!")).Times(1));
  stage().savePng("chat-in-keep.png");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_FALSE(shows("Type a message"));
  EXPECT_TRUE(shows("Onward, 50% of us!"));
}

}  // namespace

namespace {

engine::EditBox* searchLine(Journey& journey) {
  for (engine::Node* node : test::allNodes(journey.scene())) {
    auto* box = dynamic_cast<engine::EditBox*>(node);
    if (box && test::isOnScreen(*box) && box->getPlaceholder() != "Type a message") return box;
  }
  return nullptr;
}

void search(Journey& journey, const std::string& name) {
  press(journey, "onMenuItemSearchFriendClicked");
  engine::EditBox* line = searchLine(journey);
  ASSERT_NE(line, nullptr) << "the search line";
  test::typeInto(journey.stage(), line, name);
  press(journey, "onMenuItemConfirmSearchClicked");
}

TEST_F(Journey, FriendsAnswerARequestFindAPlayerAndPartWays) {
  enterTown();
  // Fen asks to be a friend as the player arrives: the tip waits on the HUD until it is answered.
  waitUntil([&] { return test::findByHandler(scene(), "onMenuItemAddFriendTipsClicked"); }, "the request's tip");
  press(*this, "onMenuItemAddFriendTipsClicked");
  waitForText("Fen (level 8) would like to be your friend.");
  choose(*this, "Accept");
  ASSERT_THAT(server().received<req_agreefriend>(), SizeIs(1));
  EXPECT_EQ(server().received<req_agreefriend>()[0].agreed, 1);
  waitForText("Fen is now your friend.");
  press(*this, "onMenuItemFriendClicked");
  waitForText("Fen");
  EXPECT_TRUE(shows("Friends 2/20"));

  // A name of spaces alone is no name: nothing is asked, and the player reads why the line closed.
  search(*this, "   ");
  EXPECT_THAT(server().received<req_queryrole>(), IsEmpty());
  EXPECT_FALSE(shows("Find a player"));
  EXPECT_TRUE(shows("Type a name to look for."));
  // Pasted colour marks are no part of a name: what is looked for is the name that they would colour.
  search(*this, std::string("╟╬╡") + kWren + "╩╨╧");
  ASSERT_THAT(server().received<req_queryrole>(), SizeIs(1));
  EXPECT_EQ(server().received<req_queryrole>()[0].name, kWren);
  waitForText(kWren);
  choose(*this, kWren);
  EXPECT_TRUE(shows("Add friend"));  // found, and not a friend yet

  // Parting: the friend's menu asks first, and cancelling keeps the friend.
  press(*this, "onMenuItemFriendListClicked");
  choose(*this, "Fen");
  press(*this, "onMenuItemAddToFriendClicked");
  waitForText("Remove this friend?", 5);
  choose(*this, "Cancel");
  EXPECT_THAT(server().received<req_del_friend>(), IsEmpty());
  choose(*this, "Fen");
  press(*this, "onMenuItemAddToFriendClicked");
  choose(*this, "OK");
  ASSERT_THAT(server().received<req_del_friend>(), SizeIs(1));
  waitForText("Fen is no longer your friend.");
  EXPECT_TRUE(shows("Friends 1/20"));

  // Fen asks only once: a new visit brings no request.
  enterTown();
  waitForAnswers();
  EXPECT_EQ(test::findByHandler(scene(), "onMenuItemAddFriendTipsClicked"), nullptr);
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  EXPECT_FALSE(shows("Fen"));
}

// The menu of a chat line's head (details, friend, private chat, duel) goes on Escape, and the chat stays.
TEST_F(Journey, FriendsChatHeadsMenuLeavesTheChatOnEscape) {
  addCharacter({.level = 10});
  enterTown();
  press(*this, "onMenuItemChartClicked");
  waitUntil([] { return uiMgr().find<ChatingUI>() != nullptr; }, "the chat");
  press(*this, "onChatingWorldItemClicked");
  type(*this, "Anyone at the gate?");
  waitForText("See you at the gate!");  // Wren answers
  engine::MenuItem* head = test::otherPlayersHeadInTheChat();
  ASSERT_NE(head, nullptr) << "Wren's head";
  stage().tap(*head);
  ASSERT_TRUE(shows("Private chat"));
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  ASSERT_NE(uiMgr().find<ChatingUI>(), nullptr) << "Escape on the head's menu closed the chat";
  EXPECT_FALSE(shows("Private chat"));
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  EXPECT_EQ(uiMgr().find<ChatingUI>(), nullptr) << "the next Escape closes the chat";
}

// Below the duels' level a friend's menu has no Duel, and no hole where it would be: Close follows Details a row
// under it, and the friendship under Close, inside the card.
TEST_F(Journey, FriendsMenuWithoutDuelsClosesUpItsRows) {
  addCharacter({.level = 5});
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  choose(*this, "Ada");
  ASSERT_TRUE(shows("Remove friend"));
  EXPECT_FALSE(shows("Duel"));
  engine::Node* menu = test::findByTags(*SocialPanel::current(), {5000});
  ASSERT_NE(menu, nullptr);
  const auto middleOf = [menu](const std::string& text) {
    const engine::Node* found = test::findByText(*menu, text);
    return found ? found->getWorldBoundingBox().center().y : -1000.f;
  };
  const float row = middleOf("Chat") - middleOf("Details");
  EXPECT_NEAR(middleOf("Details") - middleOf("Close"), row, 1) << "a row's gap between Details and Close";
  const engine::Node* friendship = test::findByTags(*menu, {5005});
  ASSERT_NE(friendship, nullptr);
  const engine::Rect card = test::findByTags(*menu, {5010})->getChildren().front()->getWorldBoundingBox();
  EXPECT_TRUE(card.contains(friendship->getWorldBoundingBox().center())) << "the friendship lies on the card";
  EXPECT_LT(card.minY(), friendship->getWorldBoundingBox().minY());
  EXPECT_LT(friendship->getWorldBoundingBox().minY() - card.minY(), 40) << "the card ends under the friendship";
  stage().savePng("friends-menu-without-duels.png");
}

// Escape, a phone's back key, leaves what the friends panel opened over its lists one at a time (a friend's menu, the
// search, the question before parting), and the panel itself on the Escape after them.
TEST_F(Journey, FriendsPanelLeavesWhatItOpenedOneEscapeAtATime) {
  addCharacter({.level = 5});
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  const auto escape = [this] {
    stage().pressEditKey(engine::EditKey::Escape);
    waitForAnswers();
  };
  const auto panelOut = [] { return !SocialPanel::current()->isPanelHidden(); };

  choose(*this, "Ada");
  ASSERT_TRUE(shows("Remove friend"));
  escape();
  EXPECT_FALSE(shows("Remove friend")) << "the friend's menu stays";
  EXPECT_TRUE(panelOut()) << "Escape on the friend's menu put the panel away";

  press(*this, "onMenuItemSearchFriendClicked");
  ASSERT_TRUE(shows("Find a player"));
  escape();
  EXPECT_FALSE(shows("Find a player")) << "the search stays";
  EXPECT_TRUE(panelOut()) << "Escape on the search put the panel away";

  press(*this, "onMenuItemFriendListClicked");
  choose(*this, "Ada");
  press(*this, "onMenuItemAddToFriendClicked");
  waitForText("Remove this friend?", 5);
  escape();
  EXPECT_FALSE(shows("Remove this friend?"));
  EXPECT_THAT(server().received<req_del_friend>(), IsEmpty()) << "Escape is no yes";
  EXPECT_TRUE(shows("Remove friend")) << "the friend's menu under the question";
  escape();
  EXPECT_FALSE(shows("Remove friend"));
  ASSERT_TRUE(panelOut()) << "Escape after the question put the panel away";

  escape();
  waitUntil([&] { return !panelOut() && !shows("Ada"); }, "the panel put away by the last Escape");
  EXPECT_TRUE(uiMgr().isOpen(TownHud::kScreenName)) << "the town's HUD stays";
}

// A search left without a name (Cancel, Escape, Search on an empty line) goes back to the list that the panel showed
// before it, its tab lit; not to an empty search list under no lit tab.
TEST_F(Journey, FriendsPanelLeftFromItsSearchShowsTheListItCameFrom) {
  enum { kPanel = 4000, kNearbyTab = 4001, kNearbyButton = 4002, kFriendsTab = 4003, kFriendsButton = 4004 };
  addCharacter({.level = 5});
  enterTown();
  press(*this, "onMenuItemFriendClicked");
  waitForText("Ada");
  const auto lit = [](int tab, int button) {
    const auto* item = test::findByTags<engine::MenuItem>(*SocialPanel::current(), {kPanel, tab, button});
    return item && !item->isEnabled();  // a chosen tab's button is off
  };
  const struct {
    const char* from;
    int tab;
    int button;
    const char* leave;
  } rows[] = {{"onMenuItemFriendListClicked", kFriendsTab, kFriendsButton, "onMenuItemCancelSearchClicked"},
              {"onMenuItemNearFriendClicked", kNearbyTab, kNearbyButton, "Escape"},
              {"onMenuItemFriendListClicked", kFriendsTab, kFriendsButton, "onMenuItemConfirmSearchClicked"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.from) + " then " + row.leave);
    press(*this, row.from);
    press(*this, "onMenuItemSearchFriendClicked");
    ASSERT_TRUE(shows("Find a player"));
    if (std::string(row.leave) == "Escape") {
      stage().pressEditKey(engine::EditKey::Escape);
      waitForAnswers();
    } else {
      press(*this, row.leave);
    }
    EXPECT_FALSE(shows("Find a player"));
    ASSERT_FALSE(SocialPanel::current()->isPanelHidden());
    EXPECT_TRUE(lit(row.tab, row.button)) << "no tab lit";
    EXPECT_EQ(shows("Ada"), row.tab == kFriendsTab) << "the friends list shown after the search";
  }
  EXPECT_THAT(server().received<req_queryrole>(), IsEmpty());
}

/// Where each of `parts` lies in the window, with what it holds, or that it does not show.
std::string describe(const std::vector<engine::Node*>& parts) {
  std::string described;
  for (engine::Node* part : parts) {
    if (!part->isVisibleInTree()) {
      described += "[hidden] ";
      continue;
    }
    engine::Rect area = part->getWorldBoundingBox();
    for (const engine::Node* piece : test::allNodes(*part)) {
      if (piece->isVisibleInTree() && piece->getContentSize().width > 0)
        area = area.size.width > 0 ? area.united(piece->getWorldBoundingBox()) : piece->getWorldBoundingBox();
    }
    described += fmt::format("[{:.0f} {:.0f} to {:.0f} {:.0f}] ", area.minX(), area.minY(), area.maxX(), area.maxY());
  }
  return described;
}

// "Find a player" opens over the middle of the street, over most of the titled hero's label at his first spot, with
// Elder Rowan's name under it too at 1136 and beside its rim at 960, and clear of the hero's a few steps in front of
// it: as under any dialog, a label stays where it stood, whole, or gives way whole where the dialog would cut it; none
// steps aside for it, as the hero's did onto the HUD's column without his title, and none shows a sliver beside its
// rim.
TEST_F(Journey, FriendsSearchLeavesTheTownsLabelsWholeWhereTheyStood) {
  constexpr int kWayfarer = 101;
  constexpr int kElder = 2001;
  addCharacter({.name = "Aldelle", .level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    if (Game::mMainRole->getUseTitle() == 0) {
      server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
      waitForAnswers();
    }
    const engine::Point home = Game::mMainRole->getPosition();
    for (const engine::Point spot : {engine::Point{0, 0}, engine::Point{0, -150}}) {
      SCOPED_TRACE(fmt::format("the hero {} {} of his first spot", spot.x, spot.y));
      Game::mMainRole->setPosition(home + spot);
      stage().run(1);  // the view has come to him
      NPC& elder = *test::npcOf(kElder);
      // What the names' placing shows or hides of each: the hero's whole label, the Elder's name and his mark.
      const struct {
        const char* who;
        std::vector<engine::Node*> parts;
      } labels[] = {{"the hero's label", {Game::mMainRole->mHeadStuffNode.get()}},
                    {"the Elder's name", {elder.mNameLabel.get(), elder.getQuestSign()}}};
      std::vector<std::string> before;
      std::vector<engine::Rect> stood;
      for (const auto& label : labels) {
        before.push_back(describe(label.parts));
        ASSERT_THAT(before.back(), Not(HasSubstr("hidden"))) << label.who;
        engine::Rect area = label.parts.front()->getWorldBoundingBox();
        for (engine::Node* part : label.parts) {
          for (const engine::Node* piece : test::allNodes(*part)) {
            if (piece->getContentSize().width > 0) area = area.united(piece->getWorldBoundingBox());
          }
        }
        stood.push_back(area);
      }
      press(*this, "onMenuItemFriendClicked");
      press(*this, "onMenuItemSearchFriendClicked");
      ASSERT_TRUE(shows("Find a player"));
      engine::Rect dialog;
      for (const engine::Node* piece : test::findByText(scene(), "Find a player")->getParent()->getChildren()) {
        dialog = dialog.size.width > 0 ? dialog.united(piece->getWorldBoundingBox()) : piece->getWorldBoundingBox();
      }
      for (int frame = 0; frame < 30; ++frame) {
        stage().run(1.0f / 30);
        for (std::size_t i = 0; i < std::size(labels); ++i) {
          const bool cut = stood[i].intersects(dialog);
          std::string allHidden;
          for (std::size_t part = 0; part < labels[i].parts.size(); ++part) allHidden += "[hidden] ";
          EXPECT_EQ(describe(labels[i].parts), cut ? allHidden : before[i])
              << labels[i].who << " at frame " << frame << " of the search, "
              << (cut ? "which its dialog would cut" : "which its dialog leaves in view");
        }
      }
      stage().savePng(fmt::format("friends-search-over-the-town-{}-{}.png", window.width, -spot.y));
      press(*this, "onMenuItemCancelSearchClicked");
      stage().run(0.1f);
      for (std::size_t i = 0; i < std::size(labels); ++i) {
        EXPECT_EQ(describe(labels[i].parts), before[i]) << labels[i].who << " after the search";
      }
      stage().pressEditKey(engine::EditKey::Escape);
      waitForAnswers();
    }
  }
}

}  // namespace

namespace {

TEST_F(Journey, FriendsChatKeepsItsInputModeAndWhatWasNotSent) {
  addCharacter({.level = 1});  // too young for the world channel
  enterTown();
  press(*this, "onMenuItemChartClicked");
  // Send with nothing typed sends nothing and tells nothing, as the chat's rule has it.
  press(*this, "onChatingSendtClicked");
  EXPECT_FALSE(uiMgr().getWritingTips()->failPlate()) << "a refusal of an empty line";
  EXPECT_THAT(server().received<req_worldchat>(), IsEmpty());
  type(*this, "Anyone there?");
  EXPECT_TRUE(shows("You can speak to the world at level"));
  EXPECT_THAT(server().received<req_worldchat>(), IsEmpty());

  // The voice button turns away and the keyboard's turns into view; the line goes with it.
  tapHandler("onMenuItemPhoneticClicked");
  EXPECT_EQ(chatLine(*this), nullptr);
  EXPECT_EQ(test::findByHandler(scene(), "onMenuItemKeyboardClicked"), nullptr);  // still behind the turn
  waitUntil([&] { return test::findByHandler(scene(), "onMenuItemKeyboardClicked"); }, "the keyboard button");
  EXPECT_EQ(test::findByHandler(scene(), "onMenuItemPhoneticClicked"), nullptr);

  // Closed and opened again: the same mode, and the refused line waits in the input.
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemChartClicked");
  waitForText("Send");
  EXPECT_EQ(chatLine(*this), nullptr);
  press(*this, "onMenuItemKeyboardClicked");
  waitUntil([&] { return test::findByHandler(scene(), "onMenuItemPhoneticClicked"); }, "the voice button");
  engine::EditBox* line = chatLine(*this);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getText(), "Anyone there?");
}

}  // namespace

// What the chat keeps for the program's run, its input mode, stays when another hero comes in; what was the first
// hero's goes with him: the mark of a line of his guild that he did not read, and the guild's channel that he chose.
TEST_F(Journey, FriendsChatGivesTheNextHeroNothingOfTheLastOnes) {
  addCharacter({.name = "Bert", .templateId = 2, .level = 10});
  addCharacter({.name = "Anna", .level = 10}, [](practice::Character& character) { character.gold = 100000; });
  enterTown();  // as the hero made last
  test::foundGuild(*this, "Lanterns");
  press(*this, "onMenuItemCloseClicked");
  tapHandler("onMenuItemHandClicked");  // the HUD's buttons fold back, and the chat's shows again
  stage().run(0.5f);
  press(*this, "onMenuItemChartClicked");
  press(*this, "onChatingGuildItemClicked");
  tapHandler("onMenuItemPhoneticClicked");
  waitUntil([&] { return test::findByHandler(scene(), "onMenuItemKeyboardClicked"); }, "the keyboard button");
  press(*this, "onMenuItemCloseClicked");
  notify_guild_chat line;
  line.senderId = 900001;
  line.senderName = "Ada";
  line.senderLevel = 12;
  line.text = "Guild hall at noon.";
  server().push(line);
  waitForAnswers();
  press(*this, "onMenuItemChartClicked");
  waitForText("Send");
  ASSERT_TRUE(uiMgr().find<ChatingUI>()->node(1200, 1290).isVisible()) << "Anna's guild line waits unread";
  press(*this, "onMenuItemCloseClicked");

  tapHandler("onMenuItemHandClicked");
  stage().run(0.2f);
  tapHandler("onMenuItemSettingClicked");
  tapHandler("onMenuItemSwitchRolesClicked");
  waitForText("Choose your hero");
  tapText("Bert");
  startGame();
  press(*this, "onMenuItemChartClicked");
  waitForText("Send");
  const ChatingUI& chat = *uiMgr().find<ChatingUI>();
  EXPECT_FALSE(chat.node(1200, 1290).isVisible()) << "a mark of Anna's guild";
  EXPECT_NE(test::findByHandler(scene(), "onMenuItemKeyboardClicked"), nullptr)
      << "the voice mode, kept for the program";
  stage().savePng("chat-next-hero.png");
}

// A hero with no guild who picks the guild's channel and sends a line reads why it cannot go, inside the tip's frame;
// nothing is sent and the line waits in the input.
TEST_F(Journey, FriendsGuildLineWithoutAGuildIsRefusedOnScreen) {
  addCharacter({.level = 10});
  enterTown();
  ASSERT_EQ(Game::mMainRole->mGuildID, 0);
  press(*this, "onMenuItemChartClicked");
  press(*this, "onChatingGuildItemClicked");
  type(*this, "Who leads here?");
  EXPECT_TRUE(shows("Join a guild to use its channel."));
  EXPECT_THAT(server().received<req_guild_chat>(), IsEmpty());
  auto* chat = uiMgr().find<ChatingUI>();
  ASSERT_NE(chat, nullptr);
  EXPECT_THAT(test::textFitFindings(*chat, "ChatingUI", {}), IsEmpty());
  stage().savePng("chat-guild-without-a-guild.png");
  engine::EditBox* line = chatLine(*this);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getText(), "Who leads here?");
}

// A founder's line in his guild's channel comes back from the server as the guild's line, his name on it, and is
// there again, from the guild's history, when he next comes into the game.
TEST_F(Journey, FriendsGuildLineShowsInTheGuildsChannelAndItsHistory) {
  addCharacter({.name = "Oakmund", .level = 30}, [](practice::Character& character) { character.gold = 100000; });
  enterTown();
  test::foundGuild(*this, "Oakhand");
  press(*this, "onMenuItemCloseClicked");
  tapHandler("onMenuItemHandClicked");  // the HUD's buttons fold back, and the chat's shows again
  stage().run(0.5f);
  press(*this, "onMenuItemChartClicked");
  press(*this, "onChatingGuildItemClicked");
  type(*this, "Oakhand, to the gate!");
  ASSERT_THAT(server().received<req_guild_chat>(), SizeIs(1));
  waitForText("Oakhand, to the gate!");
  EXPECT_THAT(texts(), Contains(HasSubstr("Oakmund")));
  stage().savePng("chat-guild-line.png");

  enterTown();
  press(*this, "onMenuItemChartClicked");
  press(*this, "onChatingGuildItemClicked");
  waitForText("Oakhand, to the gate!");
}

// A line sent to the system channel shows there once the server has taken it, as the other channels show the player's;
// and the list of partners of a player who has talked to nobody says so.
TEST_F(Journey, FriendsSystemChannelShowsTheLineThatWasSent) {
  enterTown();
  press(*this, "onMenuItemChartClicked");
  // Nobody has been talked to yet: the list of partners says so, rather than opening empty.
  press(*this, "onShowPrivateLIstItemClicked");
  EXPECT_TRUE(shows("You have talked with nobody yet."));
  press(*this, "onChatingArmygroupItemClicked");
  type(*this, "Is anyone there?");
  waitForText("Your message was sent.");
  EXPECT_THAT(server().received<req_system_chat>(), SizeIs(1));
  EXPECT_TRUE(shows("Is anyone there?")) << "the line that was sent";

  // What goes out there is text too, and the forbidden words are caught however they are disguised.
  type(*this, "Buy ＧＯＬＤ​SELLER ╟╬╡gems╩╨╧0,255,0╟╬╡ now");
  ASSERT_THAT(server().received<req_system_chat>(), SizeIs(2));
  const std::string sent = server().received<req_system_chat>()[1].text;
  EXPECT_EQ(sent.find("╟╬╡"), std::string::npos) << sent;
  EXPECT_EQ(sent.find("╩╨╧"), std::string::npos) << sent;
  EXPECT_EQ(playertext::folded(sent).find("goldseller"), std::string::npos) << sent;
  EXPECT_NE(sent.find("gems"), std::string::npos) << sent;
}
