// The award centre: a login day, a role award page and gift codes, with what the server refuses and odd answers.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "config/role/ItemCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/LoginAwardUI.h"
#include "features/welfare/RoleAwardMgr.h"
#include "graph/Graph.h"
#include "practice_server/features/Days.h"
#include "protocol/messages/Award.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/HudBeneath.h"
#include "support/game/Journey.h"
#include "support/game/ShownLines.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kDayOneButton = 1212;

LoginAwardUI* screen() { return uiMgr().find<LoginAwardUI>(); }

engine::MenuItem& item(const test::TagPath& path) { return *test::findByTags<engine::MenuItem>(*screen(), path); }
std::string labelText(const test::TagPath& path) {
  return test::findByTags<engine::Label>(*screen(), path)->getString();
}

std::string dayState(int day) {
  const int slot = 1200 + 10 * day;
  return labelText({1200, slot, slot + 3});
}
bool dayIsTakeable(int day) {
  const int slot = 1200 + 10 * day;
  return item({1200, slot, slot + 1, slot + 2}).isEnabled();
}

std::int64_t goldOnServer(Journey& journey) {
  std::int64_t gold = 0;
  journey.server().withSession([&](practice::Session& session) { gold = session.character().gold; });
  return gold;
}

std::string awardName(int day) { return ItemCfg::getCfg(LoginAward::mCurrent->getAwardId(day))->ReadStr("name"); }

/// The colours of the tips that read `text`: red for a refusal, yellow for what went well or is only told.
std::vector<engine::Color> tipColours(const std::string& text) {
  std::vector<engine::Color> colours;
  for (engine::Node* node : test::allNodes(*uiMgr().getWritingTips())) {
    const auto* tip = dynamic_cast<const engine::Label*>(node);
    if (tip && tip->isVisibleInTree() && tip->getString() == text) colours.push_back(tip->getColor());
  }
  return colours;
}

void openAwards(Journey& journey) {
  press(journey, "onMenuItemAwardClicked");
  journey.waitUntil([] { return screen() != nullptr; }, "the award centre");
  journey.waitForAnswers();
}

void typeCode(Journey& journey, const std::string& code) {
  test::typeInto(journey.stage(), test::findByType<engine::EditBox>(*screen()), code);
}

TEST_F(Journey, WelfareAwardsGiveADayARolePageAndAGiftCode) {
  // Below the VIP level that the VIPs' own day asks for.
  addCharacter({}, [](practice::Character& character) { character.saved["vip"]["level"] = 0; });
  enterTown();
  openAwards(*this);
  EXPECT_EQ(dayState(1), "Take");
  EXPECT_TRUE(dayIsTakeable(1));
  EXPECT_FALSE(dayIsTakeable(2));
  EXPECT_EQ(labelText({1200, 1280, 1283}), "For VIPs only");
  // Each card names what its day gives, the days to come too.
  for (const int day : {1, 7}) {
    const int slot = 1200 + 10 * day;
    EXPECT_EQ(test::textAt(*screen(), {1200, slot, slot + 6}), awardName(day)) << "day " << day;
    EXPECT_THAT(test::visibleImages(*screen()), Contains(CItemButton::iconOf(LoginAward::mCurrent->getAwardId(day))));
  }
  stage().savePng("awards-login.png");
  // One word on one button: a day's state is its take button's caption, which says nothing else.
  for (const int day : {1, 2, 8}) {
    const int slot = 1200 + 10 * day;
    const engine::MenuItem& button = item({1200, slot, slot + 1, slot + 2});
    const auto* state = test::findByTags<engine::Label>(*screen(), {1200, slot, slot + 3});
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(button.containsWorldPoint(state->getWorldPosition())) << "day " << day;
    const engine::Label* caption = button.getCaption();
    EXPECT_TRUE(!caption || caption->getString().find_first_not_of(' ') == std::string::npos)
        << "day " << day << ": " << caption->getString();
  }

  press(*this, "onMenuItemRewardClicked", kDayOneButton);
  waitForAnswers();
  // The take says what it gave, and its picture flies to the hero.
  const std::string gave = "You took this day's award: " + awardName(1) + ".";
  EXPECT_THAT(tipColours(gave), ElementsAre(engine::color::kYellow));
  EXPECT_THAT(test::visibleImages(*screen()), Contains("340001.png"));
  EXPECT_EQ(dayState(1), "Taken");
  EXPECT_FALSE(dayIsTakeable(1));
  EXPECT_FALSE(dayIsTakeable(2));
  EXPECT_EQ(LoginAward::mCurrent->mLoginDays, 1);
  EXPECT_TRUE(LoginAward::mCurrent->mLoginAwardTaken);
  // A tap on the day taken tells again what it gave: no refusal.
  tapHandler("onMenuItemRewardClicked", kDayOneButton);
  EXPECT_THAT(tipColours(gave), AllOf(Not(IsEmpty()), Each(engine::color::kYellow)));

  press(*this, "onMenuItemRoleAwardClicked");
  EXPECT_THAT(texts(), IsSupersetOf({"Awards of day 1", "1/3", "VIP 1", "Take"}));
  EXPECT_TRUE(item({1300, 1330, 1332}).isEnabled());
  stage().savePng("awards-role.png");
  const std::int64_t gold = goldOnServer(*this);
  press(*this, "onMenuItemGetRoleAwardClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("Reward claimed!"));
  EXPECT_EQ(goldOnServer(*this), gold + 1000);
  EXPECT_FALSE(item({1300, 1330, 1332}).isEnabled());  // the VIP's award stays
  EXPECT_THAT(texts(), Contains("Taken"));
  press(*this, "onMenuItemNextClicked");
  EXPECT_THAT(texts(), Contains("2/3"));

  press(*this, "onMenuItemInvitationCodeUiClicked");
  press(*this, "onMenuItemInvitationCodeClicked");
  EXPECT_TRUE(shows("Type a gift code first."));
  typeCode(*this, "NOSUCHCODE");
  press(*this, "onMenuItemInvitationCodeClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("That gift code does not exist."));
  typeCode(*this, "WELCOME2026");
  stage().savePng("awards-code.png");
  press(*this, "onMenuItemInvitationCodeClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("The gift code was redeemed. Look in your bag!"));
  EXPECT_EQ(goldOnServer(*this), gold + 2000);
  press(*this, "onMenuItemInvitationCodeClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("That gift code has been used already."));
  EXPECT_EQ(goldOnServer(*this), gold + 2000);

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(screen(), nullptr);
}

// The gift code's page says what it is for in lines that end on more than a lone word, in either window.
TEST_F(Journey, WelfareGiftCodesWordsEndOnMoreThanAWord) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    openAwards(*this);
    press(*this, "onMenuItemInvitationCodeUiClicked");
    const auto* words = test::findByTags<engine::Label>(*screen(), {1600, 1610});
    ASSERT_NE(words, nullptr);
    const std::vector<std::string> lines = test::shownLinesOf(*words);
    ASSERT_EQ(lines.size(), 2u) << "in as many lines as the page gives it";
    EXPECT_NE(lines.back().find(' '), std::string::npos) << "a lone last word: " << PrintToString(lines);
    EXPECT_FALSE(words->isCut());
    stage().savePng(fmt::format("awards-code-words-{}.png", test::sizeName(window)));
    press(*this, "onMenuItemCloseClicked");
    waitUntil([] { return screen() == nullptr; }, "the award centre closed");
  }
}

TEST_F(Journey, WelfareAwardsLoseNothingWhenTheServerRefuses) {
  enterTown();
  server().intercept<req_loginaward>(
      [](practice::Session& session, const req_loginaward&) { session.answer<ack_loginaward>(17); });
  openAwards(*this);
  tapHandler("onMenuItemRewardClicked", kDayOneButton);
  waitForAnswers();
  EXPECT_TRUE(shows("Your bag is too full"));
  EXPECT_EQ(dayState(1), "Take");
  EXPECT_TRUE(dayIsTakeable(1));
  EXPECT_THAT(server().received<req_loginaward>(), SizeIs(1));
  server().withSession(
      [](practice::Session& session) { EXPECT_EQ(session.character().saved["welfare"]["loginDays"].asInt(), 0); });
}

/// Whether the HUD's award icon glows with its highlight.
bool awardIconLit() {
  MainUI* hud = MainUI::current();
  engine::Node* icon = hud ? test::findByHandler(*hud, "onMenuItemAwardClicked") : nullptr;
  if (!icon) return false;
  const engine::Point centre = icon->getWorldBoundingBox().center();
  const auto nodes = test::allNodes(*hud);
  return std::any_of(nodes.begin(), nodes.end(), [&](engine::Node* node) {
    const auto* glow = dynamic_cast<Graph*>(node);
    if (!glow || glow->getResID() != SeparateResIDs::sMainUIcircle || !glow->isVisible()) return false;
    const engine::Point at = glow->getWorldPosition();
    return std::hypot(at.x - centre.x, at.y - centre.y) < 40;
  });
}

TEST_F(Journey, WelfareAwardsVipDayIsAVipsAndLightsTheIconOnlyForOne) {
  enterTown();
  ASSERT_GT(Game::mMainRole->getVipLvl(), 0);
  openAwards(*this);
  EXPECT_TRUE(dayIsTakeable(8)) << "a VIP's own award of the day";
  press(*this, "onMenuItemRewardClicked", 1282);
  waitForAnswers();
  EXPECT_FALSE(dayIsTakeable(8));
  EXPECT_EQ(labelText({1200, 1280, 1283}), "Taken");
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().saved["welfare"]["vipTakenOn"].asInt(), practice::today());
  });
  // The first role award page gives a VIP its VIP's award too.
  const std::int64_t gold = goldOnServer(*this);
  press(*this, "onMenuItemRoleAwardClicked");
  press(*this, "onMenuItemGetRoleAwardClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("Reward claimed!"));
  EXPECT_EQ(goldOnServer(*this), gold + 1000);
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().saved["welfare"]["roleAwardsTaken"].size(), 2u) << "the gold and the VIP's award";
  });

  // A hero below VIP 1 whose award state says that the VIPs' day waits: nothing waits for it.
  addCharacter({}, [](practice::Character& character) {
    character.saved["vip"]["level"] = 0;
    character.saved["welfare"]["loginDays"] = 1;
    character.saved["welfare"]["loginTakenOn"] = practice::today();
  });
  server().intercept<req_loginawardstate>([](practice::Session& session, const req_loginawardstate&) {
    ack_loginawardstate answer;
    answer.login_days = 1;
    answer.login_taken = 1;
    answer.vip_available = 1;
    answer.award_ids = {101, 103, 105, 107, 108, 111, 2001};
    session.send(answer);
  });
  server().intercept<req_role_award_state>([](practice::Session& session, const req_role_award_state&) {
    session.send(ack_role_award_state{});  // no role award page to take either
  });
  enterTown();
  openAwards(*this);
  EXPECT_EQ(labelText({1200, 1280, 1283}), "For VIPs only");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_FALSE(awardIconLit()) << "nothing waits for a hero below VIP 1";
}

TEST_F(Journey, WelfareAwardsInvitationItemSaysWhatItIsWhilePressed) {
  enterTown();
  openAwards(*this);
  press(*this, "onMenuItemFriendInviteCodeClicked");
  constexpr int kTonicOfFiveFriends = 103;
  engine::Node* item = test::findByTags(*screen(), {2000, 2100, 2110});
  ASSERT_NE(item, nullptr);
  engine::Node* button = nullptr;
  for (engine::Node* node : test::allNodes(*item)) {
    if (node->getTag() == kTonicOfFiveFriends * 100) button = node;
  }
  ASSERT_NE(button, nullptr) << "the award of five friends holds an item";
  engine::Node& tip = *test::findByTags(*screen(), {2000, 10005});
  const engine::Point at = button->getWorldBoundingBox().center();
  stage().touchDown(at);
  stage().step();
  EXPECT_TRUE(test::isOnScreen(tip));
  EXPECT_EQ(test::textAt(*screen(), {2000, 10005, 1001}), ItemCfg::getCfg(kTonicOfFiveFriends)->ReadStr("name"));
  stage().savePng("awards-invite-tip.png");
  stage().touchUp(at);
  stage().step();
  EXPECT_FALSE(test::isOnScreen(tip));
}

TEST_F(Journey, WelfareAwardsBearOddAnswers) {
  enterTown();
  openAwards(*this);

  // Days past the seventh change nothing; unknown and empty ids are passed over.
  ack_loginawardstate beyond;
  beyond.login_days = 9;
  server().push(beyond);
  ack_role_award_state states;
  states.current_page_id = 404;
  states.taken_ids = "x,,99999,%s";
  states.takeable_ids = "";
  server().push(states);
  waitForAnswers();
  EXPECT_EQ(dayState(1), "Take");
  // A day's description whose award the item table lacks names nothing, and still opens.
  ack_loginawardstate unknown;
  unknown.award_ids = {999999};
  server().push(unknown);
  waitForAnswers();
  press(*this, "onMenuItemAwardDescClicked", 1214);
  EXPECT_TRUE(test::isOnScreen(*test::findByTags(*screen(), {1200, 1290, 1000})));
  press(*this, "onMenuItemRoleAwardClicked");
  EXPECT_THAT(texts(), Contains("1/3"));
  EXPECT_FALSE(item({1300, 1330, 1332}).isEnabled());

  EXPECT_FALSE(RoleAwardMgr::mCurrent->checkRoleAwardState());

  // A code of another batch names the one redeemed before, as the server wrote it.
  press(*this, "onMenuItemInvitationCodeUiClicked");
  ack_activation batch;
  batch.errorCode = 8;
  batch.firstText = "新年礼包%s";
  batch.secondText = "100%";
  server().push(batch);
  waitForAnswers();
  EXPECT_TRUE(shows("The code belongs to another batch."));
  EXPECT_TRUE(shows("Already redeemed:新年礼包%s--100%"));
}

// The town's HUD stays under the award centre, its buttons spread: a tap on the centre where it has no control of its
// own reaches none of them (a tap just under a grey day's button opened the pet album through it, which closed the
// centre), on the login days and on the role award pages, whose drag still turns a page from anywhere on them.
class WelfareAwardsOverTheHud : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(WelfareAwardsOverTheHud, KeepTheirTapsFromTheHudUnderThem) {
  setWindowSize(GetParam());
  enterTown();
  tapHandler("onMenuItemHandClicked");  // the HUD's grid of feature buttons unfolds under the centre
  stage().run(0.5f);
  openAwards(*this);
  EXPECT_THAT(test::hudButtonsReachedThrough(*this, [] { return screen(); }), IsEmpty());
  ASSERT_NE(screen(), nullptr);
  EXPECT_THAT(test::textFitFindings(*screen(), "LoginAwardUI", {}), IsEmpty())
      << "the days' awards named on their cards";
  stage().savePng("awards-login-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");

  press(*this, "onMenuItemRoleAwardClicked");
  EXPECT_THAT(test::hudButtonsReachedThrough(*this, [] { return screen(); }), IsEmpty());
  ASSERT_NE(screen(), nullptr);
  const engine::Rect pages = screen()->roleAwardView()->getWorldBoundingBox();
  engine::Node* award = nullptr;
  for (engine::Node* node : test::allNodes(*screen()->roleAwardView())) {
    if (dynamic_cast<engine::Control*>(node) && test::isOnScreen(*node)) award = node;
  }
  ASSERT_NE(award, nullptr) << "an award of the first page";
  const engine::Point empty(pages.maxX() - 20, pages.center().y);
  // Across the page's empty ground, and from an award: each turns one page, and the count follows.
  for (const engine::Point from : {empty, award->getWorldBoundingBox().center()}) {
    const std::string before = labelText({1300, 1302});
    stage().drag(from, from - engine::Point(300, 0));
    stage().run(1);
    EXPECT_NE(labelText({1300, 1302}), before) << "dragged from " << from.x << "," << from.y;
  }
  EXPECT_EQ(labelText({1300, 1302}), "3/3");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WelfareAwardsOverTheHud, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

}  // namespace
