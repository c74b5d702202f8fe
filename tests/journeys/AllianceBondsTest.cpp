// The alliances, played: a request that waits in town and a red gift, the allies with their blessings and flowers,
// the boards and the search, an alliance asked of a player found by name, the oath's mosaic, the log, a refusal that
// costs nothing, and odd names.

#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "app/game/Game.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/alliance/AllianceMgr.h"
#include "features/alliance/AllianceUI.h"
#include "graph/Graph.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Alliance.h"
#include "protocol/messages/Ranking.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/Contrast.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using test::Journey;

namespace {

// The practice players: Brann asks for an alliance, Sigrun hands out a red gift, Ysolde is on another server.
enum Player { kBrann = 910001, kYsolde = 920001, kStars = 930001 };
enum Item { kRedRose = 190, kPinkPeony = 191, kShareGift = 193, kEmberShard = 103 };

AllianceUI* screen() { return uiMgr().find<AllianceUI>(); }
AllianceMgr& alliances() { return *AllianceMgr::mCurrent; }
int bagCount(int item) { return Game::mMainRole->mBackBag->GetItemNum(item); }

/// The HUD's icon of that handler is there to be tapped.
bool iconShown(const std::string& handler) {
  MainUI* hud = MainUI::current();
  const auto* icon = hud ? dynamic_cast<engine::MenuItem*>(test::findByHandler(*hud, handler)) : nullptr;
  return icon && test::isOnScreen(*icon) && icon->isEnabled();
}

enum Panel { kBondDetail = 3001, kRankDetail = 5001 };

/// A role's model stands in the detail panel of the bonds' page or of the boards' one, its skeleton loaded.
bool modelIn(Panel panel) {
  engine::Node* holder = test::findByTags(*screen(), {panel == kBondDetail ? 3000 : 5000, panel, 100});
  return holder && std::ranges::any_of(holder->getChildren(), [](engine::Node* child) {
           const auto* model = dynamic_cast<Graph*>(child);
           return model && model->getArmature() != nullptr;
         });
}

void openAlliance(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  press(journey, "onMenuItemAllianceSysClicked");
  journey.waitUntil([] { return screen() != nullptr; }, "the alliance's screen");
}

/// Brann's request, which comes as the hero enters the town, is opened from its icon and refused.
void refuseBrannsRequest(Journey& journey) {
  journey.waitUntil([] { return iconShown("onShowAllianceTipClicked"); }, "the request's icon");
  journey.tapHandler("onShowAllianceTipClicked");
  journey.tapText("Refuse");
  journey.waitUntil([] { return !alliances().isShowAllianceTipUI(); }, "the request answered");
}

}  // namespace

TEST_F(Journey, AllianceBondsAreAskedBlessedGivenFlowersAndEnded) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    practice::fillBag(character, {ItemGroup(kRedRose, 3), ItemGroup(kPinkPeony, 1), ItemGroup(kShareGift, 1),
                                  ItemGroup(kEmberShard, 2)});
  });
  enterTown();
  EXPECT_THAT(server().received<req_alliance_coalitionItems_list>(), SizeIs(1));

  // Brann's request waits behind a HUD icon, whose panel says who asks and what an alliance takes; the player
  // accepts, reads that Brann is an ally once the server agrees, and the icon goes with the request.
  waitUntil([] { return iconShown("onShowAllianceTipClicked"); }, "the request's icon");
  EXPECT_FALSE(shows("asks you for an alliance.")) << "the panel waits for the icon";
  stage().savePng("alliance/request-icon.png");
  tapHandler("onShowAllianceTipClicked");
  EXPECT_TRUE(shows("Brann"));
  EXPECT_TRUE(shows("asks you for an alliance."));
  EXPECT_TRUE(shows("Ember Shard"));
  stage().savePng("alliance/request.png");
  tapText("Accept");
  EXPECT_FALSE(shows("asks you for an alliance."));
  waitUntil([this] { return !server().received<req_alliance_be_coalition_confirm>().empty(); }, "the answer");
  waitUntil([] { return !alliances().isShowAllianceTipUI(); }, "the request answered");
  EXPECT_EQ(server().received<req_alliance_be_coalition_confirm>().front().accepted, 1);
  waitForText("Brann is now your ally.");
  stage().savePng("alliance/request-accepted.png");
  EXPECT_FALSE(iconShown("onShowAllianceTipClicked"));

  // Sigrun's red gift: its icon opens a panel with her words and what it holds, and the panel opens the gift.
  ASSERT_TRUE(iconShown("onMenuItemAllianceRedGiftClicked"));
  tapHandler("onMenuItemAllianceRedGiftClicked");
  EXPECT_TRUE(shows("Sigrun"));
  EXPECT_TRUE(shows("A red gift for my allies!"));
  EXPECT_TRUE(shows("Energy Tonic"));
  EXPECT_FALSE(iconShown("onMenuItemAllianceRedGiftClicked")) << "the only gift is on show";
  stage().savePng("alliance/red-gift.png");
  tapText("Open");
  waitUntil([this] { return !server().received<req_alliance_get_red_gift>().empty(); }, "the red gift opened");
  waitUntil([this] { return shows("The red gift held Energy Tonic*1."); }, "what it held");

  // The bonds: Brann, chosen at once, with the counts of the gifts.
  openAlliance(*this);
  waitUntil([] { return alliances().rows().size() == 1; }, "the allies");
  EXPECT_TRUE(shows("Brann"));
  EXPECT_EQ(screen()->selectedRow(), 1);
  EXPECT_THAT(server().received<req_crossServiceRankListTopThreeFashion>(), SizeIs(1)) << "Brann's looks";
  // The model waits for the looks: Brann, a warrior, stands in the detail panel once they come, posed a frame later.
  waitUntil([] { return modelIn(kBondDetail); }, "Brann's model");
  stage().step();
  EXPECT_TRUE(shows("3")) << "three red roses";
  stage().savePng("alliance/bonds.png");

  press(*this, "onDailyBlessingClicked");
  waitForText("Your blessing is on its way.");
  // A second blessing is refused by the server: its tip, and the rose count and the list stay.
  stage().run(2.5f);
  press(*this, "onDailyBlessingClicked");
  waitForText("You have blessed this ally today already.");
  EXPECT_THAT(server().received<req_alliance_daily_bless>(), SizeIs(2));

  press(*this, "onSendRedFlowerClicked");
  waitUntil([] { return bagCount(kRedRose) == 2; }, "a rose given");
  waitForText("Your gift is on its way.");
  EXPECT_THAT(server().received<req_alliance_give_present>(),
              ElementsAre(AllOf(Field(&req_alliance_give_present::itemId, kRedRose),
                                Field(&req_alliance_give_present::roleId, kBrann))));
  EXPECT_FALSE(alliances().fireworks().empty()) << "the present's fireworks, still going off";

  // The log tells of the alliance and the rose.
  press(*this, "onMessageRecordClicked");
  waitUntil([] { return screen()->newsView() != nullptr; }, "the log");
  EXPECT_THAT(screen()->recordHeights(), SizeIs(2));
  EXPECT_TRUE(shows("proposed an alliance.")) << "Brann's proposal, which the player took";
  EXPECT_FALSE(shows("accepted your alliance."));
  stage().savePng("alliance/log.png");
  press(*this, "onMessageRecordCloseClicked");
  EXPECT_EQ(screen()->newsView(), nullptr);
  // Left open, the log goes with the bonds' page when another tab is chosen.
  press(*this, "onMessageRecordClicked");
  waitUntil([] { return screen()->newsView() != nullptr; }, "the log again");
  press(*this, "onMenuItemOathOfAllianceClicked");
  EXPECT_EQ(screen()->newsView(), nullptr);
  EXPECT_THAT(screen()->recordHeights(), IsEmpty());
  press(*this, "onMenuItemAllianceClicked");
  waitForAnswers();
  EXPECT_EQ(screen()->newsView(), nullptr) << "the log stays closed on the way back";

  // The ranks, and a search: too short a name is refused here, a CJK name is found.
  press(*this, "onMenuItemAllianceRankClicked");
  waitUntil([] { return screen()->listKind() == 1 && alliances().rows().size() >= 7; }, "the first board");
  EXPECT_TRUE(shows("Flowers"));
  EXPECT_TRUE(shows("Mira%s"));
  waitUntil([] { return modelIn(kRankDetail); }, "the first row's model");
  stage().step();
  stage().savePng("alliance/ranks.png");
  press(*this, "onMenuItemAllianceRankClicked");
  press(*this, "onMenuItemSearchClicked");
  ASSERT_NE(screen()->searchEdit(), nullptr);
  test::typeInto(stage(), screen()->searchEdit(), "  xy");
  press(*this, "onMenuItemSearchResultClicked");
  EXPECT_TRUE(shows("Type a name of at least three letters."));
  EXPECT_THAT(server().received<req_alliance_get_rank_list>(),
              Each(Field(&req_alliance_get_rank_list::rankKind, Ne(AllianceMgr::kSearch))));
  test::typeInto(stage(), screen()->searchEdit(), "星辰");
  press(*this, "onMenuItemSearchResultClicked");
  waitUntil([] { return alliances().searchResults().size() == 1; }, "the one found");
  ASSERT_NE(screen()->searchView(), nullptr);
  stage().savePng("alliance/search.png");
  engine::Node* found = screen()->searchView()->getContainerRootNodeByIndex(0);
  ASSERT_NE(found, nullptr);
  stage().tap(*found);
  stage().step();
  EXPECT_EQ(screen()->listKind(), AllianceMgr::kSearch);
  EXPECT_TRUE(shows("星辰之光"));
  EXPECT_TRUE(shows("-"));

  // A pink peony for the player found, and then the oath's request from the bonds.
  press(*this, "onSendPinkFlowerClicked");
  waitUntil([] { return bagCount(kPinkPeony) == 0; }, "the peony given");

  // A page and a count of rows at the ends of the range find nothing, and the server counts them without overflowing.
  const std::size_t asked = server().received<req_alliance_get_rank_list>().size();
  req_alliance_get_rank_list far;
  far.rankKind = AllianceMgr::kSearch;
  far.page = INT_MAX;
  far.rowCount = INT_MAX;
  far.name = "星辰";
  Tcp::send(far);
  waitUntil([&] { return server().received<req_alliance_get_rank_list>().size() > asked; }, "the far page asked");
  waitForAnswers();
  EXPECT_THAT(alliances().searchResults(), IsEmpty());
}

// A request refused goes with its icon, and nothing says that Brann became an ally.
TEST_F(Journey, AllianceBondsRequestRefusedMakesNoAlly) {
  addCharacter({.level = 16});
  enterTown();
  refuseBrannsRequest(*this);
  EXPECT_EQ(server().received<req_alliance_be_coalition_confirm>().front().accepted, 0);
  stage().run(0.5f);
  EXPECT_FALSE(shows("Brann is now your ally."));
  EXPECT_FALSE(iconShown("onShowAllianceTipClicked"));
}

class AllianceBondsWithNoAlly : public Journey, public WithParamInterface<engine::Size> {
 protected:
  /// A hero of level 16 with no ally, who has turned Brann's request down, on the alliance's bonds.
  void openWithNoAlly() {
    setWindowSize(GetParam());
    addCharacter({.level = 16});
    enterTown();
    refuseBrannsRequest(*this);
    openAlliance(*this);
    waitForAnswers();
    waitForText("Choose an ally.");
  }
};

// With no ally the bonds' panel asks the player to choose one: the figure there is a shade, the place of an ally to
// come, and not somebody whom the player would take for an ally or for the hero.
TEST_P(AllianceBondsWithNoAlly, ShowTheAllysPlaceAsAShade) {
  openWithNoAlly();
  waitUntil([] { return modelIn(kBondDetail); }, "the figure in the panel");
  stage().step();
  stage().savePng("alliance/no-ally-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  for (engine::Node* child : test::findByTags(*screen(), {3000, kBondDetail, 100})->getChildren()) {
    const engine::Color color = child->getColor();
    EXPECT_TRUE(color.r < 100 && color.g < 100 && color.b < 100) << "the figure of nobody is drawn as somebody";
  }
}

// With no ally the log has no line, and says so inside its frame rather than open blank; closed, it says nothing.
TEST_P(AllianceBondsWithNoAlly, LogWithNoLineSaysSo) {
  openWithNoAlly();
  press(*this, "onMessageRecordClicked");
  waitForText("Nothing has been done between you and your allies yet.");
  EXPECT_EQ(screen()->newsView(), nullptr);
  EXPECT_THAT(test::textFitFindings(*screen(), "AllianceUI", {}), IsEmpty());
  stage().savePng("alliance/empty-log-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  press(*this, "onMessageRecordCloseClicked");
  EXPECT_FALSE(shows("Nothing has been done between you and your allies yet."));
}

// The flowers' buttons read as one row: on the bonds, each caption in its own type, inside the window's gilt with the
// row above; on the ranks, with a player found, the three in one type, the peony's too.
TEST_P(AllianceBondsWithNoAlly, SetTheFlowersOfARowInOneType) {
  openWithNoAlly();
  const auto captionsOf = [](std::initializer_list<engine::Node*> buttons) {
    std::vector<float> sizes;
    for (engine::Node* button : buttons) {
      const engine::Label* caption = button ? dynamic_cast<engine::MenuItem&>(*button).getCaption() : nullptr;
      sizes.push_back(caption ? test::setSizeOf(*caption) : 0);
    }
    return sizes;
  };
  EXPECT_THAT(captionsOf({test::findByHandler(*screen(), "onSendRedFlowerClicked"),
                          test::findByHandler(*screen(), "onSendPinkFlowerClicked"),
                          test::findByHandler(*screen(), "onSendBlueFlowerClicked")}),
              ElementsAre(18, 18, 18))
      << "a flower's caption set smaller than its row's";
  EXPECT_THAT(test::textFitFindings(*screen(), "AllianceUI", {}), IsEmpty());

  press(*this, "onMenuItemAllianceRankClicked");
  press(*this, "onMenuItemSearchClicked");
  test::typeInto(stage(), screen()->searchEdit(), "Ysolde");
  press(*this, "onMenuItemSearchResultClicked");
  waitUntil([] { return alliances().searchResults().size() == 1; }, "Ysolde found");
  stage().tap(*screen()->searchView()->getContainerRootNodeByIndex(0));
  stage().step();
  const std::vector<float> sizes = captionsOf({test::findByTags(*screen(), {5000, 5001, 400, 10, 1}),
                                               test::findByTags(*screen(), {5000, 5001, 400, 10, 2}),
                                               test::findByTags(*screen(), {5000, 5001, 400, 10, 3})});
  EXPECT_GT(sizes.front(), 0);
  EXPECT_THAT(sizes, Each(Eq(sizes.front()))) << "the ranks' flowers are set in several types";
  stage().savePng("alliance/ranks-flowers-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
}

namespace {

/// How far the lightest from the darkest of what shows in the spaces between a caption's words, in the window: an
/// even ground reads as a space, and a rim that runs through it, light on the dark round the letters, joins the words
/// as a stroke would. 1 for a caption of one word.
double unevenBetweenTheWords(test::Stage& stage, engine::Label& words) {
  constexpr int kSpace = 4;  // the fewest clear columns of a space between words, wider than between two letters
  const std::optional<engine::Rect> ink = test::inkInWindow(words);
  const engine::Texture* texture = words.getTexture();
  const engine::Image own = texture ? texture->makePixels() : engine::Image{};
  const engine::Size content = words.getContentSize();
  if (!ink || own.rgba.empty() || content.width <= 0) return 1;
  // A column of the label's own picture that none of its letters or their outline touches.
  const auto clearColumn = [&](float x) {
    const engine::Point local = words.convertToLocal({x + 0.5f, ink->center().y});
    const int column = static_cast<int>(local.x / content.width * static_cast<float>(own.width));
    if (column < 0 || column >= own.width) return false;
    for (int row = 0; row < own.height; ++row) {
      if (own.rgba[static_cast<std::size_t>(row * own.width + column) * engine::Image::kBytesPerPixel + 3] > 16)
        return false;
    }
    return true;
  };
  const engine::Image seen = stage.screenshot();
  double lightest = 0;
  double darkest = 1;
  std::vector<float> run;
  const auto endRun = [&] {
    if (std::ssize(run) >= kSpace) {
      for (const float x : run) {
        for (float y = std::floor(ink->minY()); y < ink->maxY(); ++y) {
          const engine::Color there = test::colorAt(seen, {x, y});
          const double lightness = test::lightnessOf(there.r, there.g, there.b);
          lightest = std::max(lightest, lightness);
          darkest = std::min(darkest, lightness);
        }
      }
    }
    run.clear();
  };
  for (float x = std::floor(ink->minX()); x < ink->maxX(); ++x) {
    if (clearColumn(x)) {
      run.push_back(x);
    } else {
      endRun();
    }
  }
  endRun();
  return lightest < darkest ? 1 : test::contrastOf(lightest, darkest);
}

}  // namespace

// The request's and the red gift's icons pulse in the HUD's left column; all the while, at the top of the pulse too,
// the orbs stay inside the window and off the stick's ring, and their captions over the experience bar at its foot.
TEST_P(AllianceBondsWithNoAlly, IconsKeepOffTheStickAndTheirCaptionsOffTheExperienceBar) {
  setWindowSize(GetParam());
  addCharacter({.level = 16});
  enterTown();
  waitUntil([] { return iconShown("onShowAllianceTipClicked") && iconShown("onMenuItemAllianceRedGiftClicked"); },
            "the two icons");
  MainUI* hud = MainUI::current();
  const auto* bar = test::findByType<engine::NineSlice>(*test::findByTags(*hud, {1300}));
  ASSERT_NE(bar, nullptr);
  const float barTop = bar->getWorldBoundingBox().maxY();
  const engine::Rect ring = hud->GetJoyStickPointer()->ring()->getWorldBoundingBox();
  for (const std::string handler : {"onShowAllianceTipClicked", "onMenuItemAllianceRedGiftClicked"}) {
    SCOPED_TRACE(handler);
    auto* icon = dynamic_cast<engine::MenuItem*>(test::findByHandler(*hud, handler));
    ASSERT_TRUE(icon && icon->getCaption());
    float lowest = 1e9f;
    float offTheRing = 1e9f;  // between the orb's rim and the ring's, at its nearest
    float leftmost = 1e9f;
    for (int frame = 0; frame < 30; ++frame) {  // a pulse and a half
      stage().run(0.02f);
      if (const auto ink = test::inkInWindow(*icon->getCaption())) lowest = std::min(lowest, ink->minY());
      const engine::Rect orb = icon->getWorldBoundingBox();
      offTheRing =
          std::min(offTheRing, orb.center().distanceTo(ring.center()) - orb.size.width / 2 - ring.size.width / 2);
      leftmost = std::min(leftmost, orb.minX());
    }
    EXPECT_GE(lowest - barTop, 2.f) << icon->getCaption()->getString() << " lies on the experience bar";
    if (auto* words = dynamic_cast<engine::Label*>(icon->getCaption())) {
      EXPECT_LT(unevenBetweenTheWords(stage(), *words), test::kLeastLegibleContrast)
          << words->getString() << ": the picture's rim shows between its words";
    }
    EXPECT_GE(offTheRing, 0.f) << icon->getCaption()->getString() << " reaches onto the stick's ring";
    EXPECT_GE(leftmost, 0.f) << icon->getCaption()->getString() << " leaves the window";
  }
  stage().savePng("alliance/icons-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Journey, AllianceBondsWithNoAlly, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

TEST_F(Journey, AllianceOathIsAskedOfAPlayerFoundSetIntoTheMosaicAndEnded) {
  setWindowSize({960, 640});
  addCharacter({.level = 16}, [](practice::Character& character) {
    practice::fillBag(character, {ItemGroup(kPinkPeony, 2), ItemGroup(kEmberShard, 2)});
    character.rmb = 100;
  });
  enterTown();
  openAlliance(*this);
  // No ally yet: the empty bonds, with nobody chosen.
  waitForText("You have no allies yet. Find players on the ranks, or search a name, and ask for an alliance.");
  EXPECT_EQ(screen()->selectedRow(), 0);
  EXPECT_TRUE(shows("Ask for an oath")) << "the oath's button, off, with a word on it";
  stage().savePng("alliance/no-allies.png");

  // Ysolde, found by name, is given a peony, and so joins the bonds' list.
  press(*this, "onMenuItemAllianceRankClicked");
  press(*this, "onMenuItemSearchClicked");
  test::typeInto(stage(), screen()->searchEdit(), " Ysolde ");
  press(*this, "onMenuItemSearchResultClicked");
  waitUntil([] { return alliances().searchResults().size() == 1; }, "Ysolde found");
  EXPECT_EQ(server().received<req_alliance_get_rank_list>().back().name, "Ysolde") << "the spaces trimmed";
  stage().tap(*screen()->searchView()->getContainerRootNodeByIndex(0));
  stage().step();
  press(*this, "onSendPinkFlowerClicked");
  waitForText("Your gift is on its way.");

  // On the bonds: Ysolde is no ally yet, so the oath asks for one, at the price of an ember shard.
  press(*this, "onMenuItemAllianceClicked");
  waitUntil([] { return alliances().rows().size() == 1 && screen()->selectedRow() == 1; }, "Ysolde on the bonds");
  press(*this, "onOathOfAllianceClicked");
  EXPECT_TRUE(shows("Ember Shard*1"));
  stage().savePng("alliance/oath-ask.png");
  press(*this, "onApplyForAllianceCliceked");
  waitForText("Your request for an alliance is sent.");
  waitUntil([] { return alliances().coalitionItems().size() == 1; }, "Ysolde's keepsake");
  EXPECT_EQ(bagCount(kEmberShard), 1);

  // The keepsake goes into the first slot of the oath, which then gives its properties.
  press(*this, "onMenuItemOathOfAllianceClicked");
  press(*this, "onCoalitionMosaicChoosedClicked", 1);
  ASSERT_NE(screen()->mosaicListView(), nullptr);
  // Escape puts the choice of keepsake away, and the oath stays.
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  ASSERT_NE(screen(), nullptr) << "Escape on the choice of keepsake closed the alliance screen";
  EXPECT_EQ(screen()->mosaicListView(), nullptr);
  press(*this, "onCoalitionMosaicChoosedClicked", 1);
  ASSERT_NE(screen()->mosaicListView(), nullptr);
  ASSERT_THAT(screen()->mosaicChoices(), SizeIs(1));
  stage().tap(*screen()->mosaicListView()->getContainerRootNodeByIndex(0));
  stage().step();
  stage().savePng("alliance/mosaic-choice.png");
  EXPECT_EQ(screen()->mosaicChoices().front().mosaicSlot, 1) << "the keepsake chosen";
  tapText("OK");
  waitForAnswers();
  EXPECT_THAT(server().received<req_alliance_putOn_mosaic>(), SizeIs(1));
  waitUntil([] { return alliances().getAllianceCoalitionByPos(1) != nullptr; }, "the keepsake set");
  waitUntil([] { return alliances().mosaicProps().getAtk() > 0; }, "the oath's properties");
  EXPECT_TRUE(shows("The keepsake is set into the oath."));
  stage().savePng("alliance/mosaic.png");
  press(*this, "onMosaicAllPropShowClicked");
  stage().savePng("alliance/mosaic-best.png");
  press(*this, "onMosaicAllPropCloseClicked");

  // Ending it: the player asked, so it is free; the keepsake leaves the oath.
  press(*this, "onMenuItemAllianceClicked");
  waitUntil([] { return screen()->selectedRow() == 1; }, "Ysolde chosen");
  press(*this, "onOathOfAllianceClicked");
  EXPECT_TRUE(shows("0"));
  press(*this, "onApplyForRemoveAllianceClicked");
  waitForText("The alliance is ended.");
  waitUntil([] { return alliances().coalitionItems().empty(); }, "the keepsake gone");
  EXPECT_EQ(Game::mMainRole->getRmb(), 100);
}
