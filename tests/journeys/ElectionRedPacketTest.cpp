// The election's red packets on the town HUD: votes that reach a count hand one out, its icon pulses, and its panel
// says whose votes and how many; Open takes its award when the server gives it. A full bag refuses and loses nothing,
// an election that ends takes the packets with it, and odd lists show as they are.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/election/Election.h"
#include "features/election/ElectionMgr.h"
#include "features/election/ElectionRankUI.h"
#include "features/election/ElectionUI.h"
#include "features/election/RedPacket.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Election.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

constexpr int kTicket = 960;
constexpr int kEmberShard = 103;
constexpr int kSpareCap = 1011;
constexpr int kBagGrids = 60;
constexpr const char* kIcon = "onMenuItemRedPacketAwardClicked";
/// From the journeys' Monday noon to the end of Saturday, when the election closes.
constexpr std::chrono::seconds kElectionLeft{5 * 86400 + 12 * 3600};

Journey::Hero voter() { return {.name = "Robin", .level = 20}; }

RedPacketAwardUI* panel() { return uiMgr().find<RedPacketAwardUI>(); }
std::string panelText(std::initializer_list<int> tags) { return test::textAt(*panel(), tags); }

engine::MenuItem* icon() {
  MainUI* hud = MainUI::current();
  return hud ? dynamic_cast<engine::MenuItem*>(test::findByHandler(*hud, kIcon)) : nullptr;
}
bool iconShown() { return icon() && test::isOnScreen(*icon()) && icon()->isEnabled(); }
bool iconPulses() { return icon() && icon()->getActionCount() > 0; }

int shards() { return Game::mMainRole->mBackBag->GetItemNum(kEmberShard); }
int packetsKept(Journey& journey) {
  int kept = 0;
  journey.server().withSession(
      [&](Session& session) { kept = static_cast<int>(session.character().saved["election"]["packets"].size()); });
  return kept;
}

/// Red packets that the votes of other roles handed out, as the server keeps them.
void withPackets(practice::Character& character, const std::vector<std::pair<std::string, int>>& packets) {
  Json::Value& kept = character.saved["election"]["packets"];
  int role = 930000;
  for (const auto& [name, award] : packets) {
    Json::Value packet;
    packet["roleId"] = ++role;
    packet["name"] = name;
    packet["award"] = award;
    kept.append(packet);
  }
}

void openThePacket(Journey& journey) {
  journey.waitUntil(iconShown, "the red packet's icon");
  press(journey, kIcon);
  journey.waitUntil([] { return panel() != nullptr; }, "the red packet's panel");
}

/// The icon, at rest, has a caption under it like the HUD's other round buttons, drawn as large as theirs, and clear
/// of them.
void expectCaptionedAsTheOtherButtons(Journey& journey) {
  ASSERT_TRUE(iconShown());
  ASSERT_FLOAT_EQ(icon()->getScale(), 0.6f);
  engine::Label* caption = icon()->getCaption();
  ASSERT_NE(caption, nullptr) << "the red packet's icon has no caption";
  const std::optional<engine::Rect> ink = test::inkInWindow(*caption);
  ASSERT_TRUE(ink) << "the red packet's caption shows nothing";
  EXPECT_EQ(caption->getString(), "Red Packet");
  const auto* gifts =
      dynamic_cast<engine::MenuItem*>(test::findByHandler(*MainUI::current(), "onMenuItemVipBagClicked"));
  ASSERT_TRUE(gifts && gifts->getCaption());
  const std::optional<engine::Rect> giftsInk = test::inkInWindow(*gifts->getCaption());
  ASSERT_TRUE(giftsInk);
  EXPECT_NEAR(ink->size.height, giftsInk->size.height, 2) << "the captions' letters are of one size";
  EXPECT_NEAR(ink->minY() - icon()->getWorldBoundingBox().minY(),
              giftsInk->minY() - gifts->getWorldBoundingBox().minY(), 2)
      << "the caption stands at the foot of its icon as the others do";
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    auto* other = dynamic_cast<engine::MenuItem*>(node);
    if (!other || other == icon() || !test::isOnScreen(*other)) continue;
    EXPECT_FALSE(ink->intersects(other->getWorldBoundingBox())) << "the caption over " << other->getHandlerName();
  }
  journey.stage().savePng(fmt::format("election/redpacket-icon-{}.png", static_cast<int>(engine::winSize().width)));
}

}  // namespace

// Ten votes reach the first count: its packet comes at once, pulsing. Closed, it stays; opened, its award goes into
// the bag, the icon goes, and the server keeps nothing more for the next visit.
TEST_F(Journey, CrossServerElectionRedPacketComesWithTheVotesAndIsOpened) {
  addCharacter(voter(), [](practice::Character& character) { practice::fillBag(character, {ItemGroup(kTicket, 10)}); });
  enterTown();
  EXPECT_FALSE(iconShown()) << "no packet yet";

  // Ten votes for the leading candidate of the first office, from the rank screen.
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemElectionSysClicked");
  waitUntil([] { return uiMgr().find<ElectionUI>() != nullptr; }, "the election's overview");
  waitForAnswers();
  press(*this, "onHoldElectionRankClicked");
  press(*this, "onGotoElectClicked");
  waitUntil([] { return uiMgr().find<ElectionRankUI>() != nullptr; }, "the rank screen");
  waitForAnswers();
  press(*this, "onMenuItemVoteDataClicked", 7201);
  press(*this, "onMenuItemVoteTenClicked");
  waitForAnswers();
  ASSERT_THAT(ElectionMgr::mCurrent->mVoteNumNotices, SizeIs(1)) << "ten votes cast reach the first count";
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<ElectionUI>() == nullptr && iconShown(); }, "the town with the packet");
  EXPECT_TRUE(iconPulses()) << "a new packet pulses";
  stage().savePng("election/redpacket-icon.png");

  // Looked at and closed: it waits, still, at its size of rest.
  openThePacket(*this);
  EXPECT_EQ(panelText({987000, 100, 1}), "Robin") << "the hero's own votes handed it out";
  EXPECT_EQ(panelText({987000, 100, 2}), "10");
  stage().savePng("election/redpacket.png");
  press(*this, "onMenuItemRedPacketCloseClicked");
  EXPECT_EQ(panel(), nullptr);
  EXPECT_TRUE(iconShown());
  EXPECT_FALSE(iconPulses());
  EXPECT_FLOAT_EQ(icon()->getScale(), 0.6f);
  expectCaptionedAsTheOtherButtons(*this);

  // Opened: two Ember Shards, and nothing left to offer.
  const int before = shards();
  openThePacket(*this);
  server().forgetReceived();
  press(*this, "onMenuItemGetRedPacketAwardClicked");
  const auto asked = server().received<req_cross_server_election_get_role_vote_num_award>();
  ASSERT_THAT(asked, SizeIs(1));
  EXPECT_EQ(asked[0].roleId, Game::mMainRole->getServerInstID());
  EXPECT_EQ(asked[0].awardNumber, 1);
  EXPECT_EQ(panel(), nullptr);
  waitForText("Ember Shard * 2");
  EXPECT_EQ(shards(), before + 2);
  EXPECT_FALSE(iconShown());
  EXPECT_TRUE(ElectionMgr::mCurrent->mVoteNumNotices.empty());
  EXPECT_EQ(packetsKept(*this), 0);
  enterTown();
  EXPECT_FALSE(iconShown()) << "the server keeps no opened packet";
}

// With a full bag the server refuses: the tip says why, the packet stays on both sides, and once there is room it
// opens. When the election ends with the panel open, the packets go with it and Open says so.
TEST_F(Journey, CrossServerElectionRedPacketRefusedKeepsItAndGoesWithTheElection) {
  addCharacter(voter(), [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(kBagGrids, ItemGroup(kSpareCap, 1)));
    withPackets(character, {{"Ysolde", 1}, {"Tessaly", 2}});
  });
  enterTown();
  EXPECT_FALSE(iconPulses()) << "packets kept from before come still";

  openThePacket(*this);
  EXPECT_EQ(panelText({987000, 100, 1}), "Ysolde") << "the oldest first";
  press(*this, "onMenuItemGetRedPacketAwardClicked");
  EXPECT_TRUE(shows("Your bag is too full. Make some room first."));
  EXPECT_TRUE(iconShown());
  EXPECT_THAT(ElectionMgr::mCurrent->mVoteNumNotices, SizeIs(2));
  EXPECT_EQ(packetsKept(*this), 2);

  // Room for it: the same packet opens.
  server().withSession([](Session& session) { practice::takeItems(session, {ItemGroup(kSpareCap, 1)}); });
  waitForAnswers();
  openThePacket(*this);
  EXPECT_EQ(panelText({987000, 100, 1}), "Ysolde");
  press(*this, "onMenuItemGetRedPacketAwardClicked");
  waitForText("Ember Shard * 2");
  EXPECT_EQ(packetsKept(*this), 1);

  // The last seconds of the election: Tessaly's packet is on show as it closes.
  Clock::set(kStartTime + kElectionLeft.count() - 10);
  enterTown();
  openThePacket(*this);
  EXPECT_EQ(panelText({987000, 100, 1}), "Tessaly");
  EXPECT_EQ(panelText({987000, 100, 2}), "100");
  waitUntil([] { return !iconShown(); }, "the packets to go with the election");
  server().forgetReceived();
  press(*this, "onMenuItemGetRedPacketAwardClicked");
  EXPECT_TRUE(shows("The election is over: its red packets can no longer be opened."));
  EXPECT_THAT(server().received<req_cross_server_election_get_role_vote_num_award>(), IsEmpty());
}

// Many packets, names in Chinese and with % signs, one of an award that the tables lack, and one that the server no
// longer has: each shows as it is, oldest first, and the icon stays until the last. The window is the narrower one.
TEST_F(Journey, CrossServerElectionRedPacketShowsManyAndStrangePackets) {
  std::vector<std::pair<std::string, int>> packets = {{"王小明", 2}, {"100%s Sure %d", 1}, {"Nobody's", 9}};
  for (int i = 0; i < 9; ++i) packets.emplace_back("Voter " + std::to_string(i), 1 + i % 2);
  addCharacter(voter(), [&](practice::Character& character) { withPackets(character, packets); });
  setWindowSize({960, 640});
  enterTown();
  ASSERT_THAT(ElectionMgr::mCurrent->mVoteNumNotices, SizeIs(12));

  openThePacket(*this);
  EXPECT_EQ(panelText({987000, 100, 1}), "王小明");
  EXPECT_EQ(panelText({987000, 100, 2}), "100");
  stage().savePng("election/redpacket-cjk.png");
  press(*this, "onMenuItemGetRedPacketAwardClicked");
  waitForText("Ember Shard * 4");
  expectCaptionedAsTheOtherButtons(*this);

  openThePacket(*this);
  EXPECT_EQ(panelText({987000, 100, 1}), "100%s Sure %d");
  EXPECT_EQ(panelText({987000, 100, 2}), "10");
  press(*this, "onMenuItemGetRedPacketAwardClicked");
  waitForAnswers();

  // An award without a row: its count stays blank, and the server has nothing to give for it.
  {
    test::Faults missingRow;
    openThePacket(*this);
    EXPECT_EQ(panelText({987000, 100, 1}), "Nobody's");
    EXPECT_THAT(missingRow.take(), HasSubstr("no award 9"));
  }
  press(*this, "onMenuItemGetRedPacketAwardClicked");
  EXPECT_TRUE(shows("This red packet was opened already."));
  EXPECT_THAT(ElectionMgr::mCurrent->mVoteNumNotices, SizeIs(9)) << "the server has none such: it goes";

  for (int i = 0; i < 9; ++i) {
    openThePacket(*this);
    EXPECT_EQ(panelText({987000, 100, 1}), "Voter " + std::to_string(i));
    press(*this, "onMenuItemGetRedPacketAwardClicked");
    waitForAnswers();
  }
  EXPECT_FALSE(iconShown());
  EXPECT_EQ(packetsKept(*this), 0);
}
