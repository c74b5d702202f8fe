#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest-spi.h>

#include "config/system/SeparateValues.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/SystemFont.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/OutlinedLabel.h"
#include "graph/Kit.h"
#include "support/Finders.h"
#include "support/game/Guidance.h"
#include "support/game/TextFit.h"
#include "uilogic/Tips.h"
#include "uilogic/UiTest.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/dialogs/FixDialog.h"
#include "uilogic/dialogs/Notice.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using Tips = UiTest;

TEST_F(Tips, AFailTipReplacesTheLastAndStaysTwoSeconds) {
  EXPECT_FALSE(tipIfError(0, {{2, 10857}}, 10855));
  EXPECT_THAT(texts(), IsEmpty());
  failTip("first");
  stage.run(1);
  EXPECT_TRUE(tipIfError(2, {{2, 10857}}, 10855));
  stage.run(1.9f);
  EXPECT_THAT(texts(), ElementsAre("Not enough gold."));
  stage.run(0.2f);
  EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Tips, NoRefusalGoesUntold) {
  const struct {
    int code;
    const char* tip;
  } refusals[] = {
      {2, "Not enough gold."},                              // the answer's own text for its code
      {17, "Your bag is too full. Make some room first."},  // the game's text for the code, wherever it comes
      {9, "The piece could not be promoted."},              // the answer's text for any other code
  };
  for (const auto& [code, tip] : refusals) {
    EXPECT_TRUE(tipIfError(code, {{2, 10857}}, 68918));
    EXPECT_THAT(texts(), ElementsAre(tip)) << code;
  }
  EXPECT_TRUE(tipIfError(9, {{2, 10857}}));
  EXPECT_THAT(texts(), ElementsAre("That cannot be done now.")) << "without a text of its own";
}

TEST_F(Tips, QueuedSuccessesRiseOnePerIntervalAndFollowTheScene) {
  SeparateValues::sTipsIntervalTime = 2;
  failTip("old scene");
  stage.director().replaceScene(make<engine::Scene>());
  stage.step();
  for (const char* text : {"a", "b"}) uiMgr().showPromptTips(text, true, {}, false, true);
  EXPECT_THAT(texts(), IsEmpty());
  stage.run(2.1f);
  EXPECT_THAT(texts(), ElementsAre("a"));
  stage.run(2);
  EXPECT_THAT(texts(), ElementsAre("b"));
  stage.run(2);
  EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Tips, TipsThatComeTogetherRiseAsAStackWithTheFailTipBelow) {
  // Each tip's plate, as the window shows it, by its text.
  const auto plateOf = [&](const std::string& text) {
    return test::picturesBox(*test::findByText(stage.scene(), text), true);
  };
  const auto apart = [&](const std::string& one, const std::string& other) {
    const Rect both = plateOf(one).intersection(plateOf(other));
    return both.size.width <= 0 || both.size.height <= 0;
  };
  const std::string refusal = "Choose a stone first.";
  const std::string back = "The stone is back in your bag.";
  const std::string composed = "Composed!";
  failTip(refusal);
  successTip(back);
  successTip(composed);
  EXPECT_THAT(texts(), UnorderedElementsAre(refusal, back, composed)) << "each shows at once";
  for (const float seconds : {0.0f, 0.4f, 0.4f}) {
    stage.run(seconds);
    EXPECT_TRUE(apart(refusal, back) && apart(refusal, composed) && apart(back, composed)) << "after " << seconds;
  }
  EXPECT_GT(plateOf(back).minY(), plateOf(composed).maxY()) << "the first above";
  EXPECT_GT(plateOf(composed).minY(), plateOf(refusal).maxY()) << "the refusal below";

  // A refusal alone stands in the middle again.
  stage.run(2.5f);
  EXPECT_THAT(texts(), IsEmpty());
  failTip(refusal);
  EXPECT_EQ(plateOf(refusal).center(), screenCenter());
}

// A tip set in more lines, in the width that a screen asks for its notice or as a rising tip too long for one line,
// ends on more than a lone word wherever a narrower break in as many lines does, and keeps a figure with its word.
TEST_F(Tips, ATipsLinesEndOnMoreThanALoneWord) {
  SystemFont& font = SystemFont::get(kUiFont, WritingTips::kFontSize);
  const auto advance = [&font](char32_t previous, char32_t character) {
    return static_cast<float>(font.advance(previous, character));
  };
  const auto widthOf = [](const std::string& text) {
    return Label(text, kUiFont, WritingTips::kFontSize).getContentSize().width;
  };
  const auto linesOf = [&](const std::string& text, float width) {
    std::vector<std::string> lines;
    for (const TextLine& line : breakLines(text, width, advance)) {
      std::string letters;
      for (const char32_t character : line.characters) letters += static_cast<char>(character);  // the texts are ASCII
      lines.push_back(letters);
    }
    return lines;
  };
  const auto lone = [](const std::vector<std::string>& lines) {
    return lines.size() > 1 && lines.back().find(' ') == std::string::npos;
  };
  const auto partsAFigure = [](const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (std::isdigit(lines[i].back()) && std::isalpha(lines[i + 1].front())) return true;
    }
    return false;
  };
  // A rising tip wider than a dialog's panel holds, 520 for its letters, is wrapped at that: this one's last word
  // alone goes past it.
  std::string rising = "The Golden Egg";
  for (const char* word : {"of", "the", "spring", "festival", "raised", "your", "activity", "points", "to", "ten"}) {
    const bool last = widthOf(rising + " " + word) > 520;
    rising += std::string(" ") + word;
    if (last) break;
  }
  ASSERT_TRUE(lone(linesOf(rising, 520))) << rising;
  WritingTips& tips = *uiMgr().getWritingTips();
  const struct {
    std::string text;
    float letters;  // the width that the screen asks for the tip's letters, or 0 for a rising tip
    bool asManyLines;
  } cases[] = {
      {"Your bag is full. The award was sent by mail.", widthOf("Your bag is full. The award was sent by") + 1, true},
      {"Your reward: take 30 Battle Points to the hall and wait there.", widthOf("Your reward: take 30") + 1, false},
      {rising, 0, true},
  };
  for (const auto& [text, letters, asManyLines] : cases) {
    if (letters > 0) {
      ASSERT_TRUE(lone(linesOf(text, letters)) || partsAFigure(linesOf(text, letters))) << text << ", as asked";
      tips.showfail(text, screenCenter(), color::kRed, letters + 2 * WritingTips::kFailPadding.width);
    } else {
      tips.showsucceed(text, screenCenter());
    }
    const auto* tip = dynamic_cast<const Label*>(test::findByText(stage.scene(), text));
    ASSERT_NE(tip, nullptr) << text;
    const std::vector<std::string> lines = linesOf(text, tip->getDimensions().width);
    EXPECT_FALSE(lone(lines) || partsAFigure(lines)) << text << ": " << testing::PrintToString(lines);
    if (letters > 0) {
      EXPECT_LE(tip->getDimensions().width, letters) << text;
      if (asManyLines) {
        EXPECT_EQ(lines.size(), linesOf(text, letters).size()) << text;
      }
    }
  }
}

// Lines that rise from below the middle, on their own layer as the town's do, and a refusal that comes as one of them
// nears the middle: the refusal stands below it, and the two keep apart all the way.
TEST_F(Tips, ARefusalStandsBelowTheLinesThatRiseThroughTheMiddle) {
  auto* lines = make<WritingTips>();
  stage.scene().addChild(lines, 1000);
  lines->showWritingTips(std::vector<std::string>{"Strength+1"}, 0, {});
  stage.run(0.7f);
  const std::string refusal = "Choose a stone first.";
  failTip(refusal);
  const auto plateOf = [&](const std::string& text) {
    return test::picturesBox(*test::findByText(stage.scene(), text), true);
  };
  for (int step = 0; step < 8; ++step) {
    const Rect both = plateOf(refusal).intersection(plateOf("Strength+1"));
    EXPECT_TRUE(both.size.width <= 0 || both.size.height <= 0) << "at step " << step;
    stage.run(0.05f);
  }
}

// A notice over a fight stands where it covers least of what the fight shows; a tip that then rises through its place
// moves it by that rule, which now counts the rising tip, and not below the tip onto what lies there, as the lowest of
// the kill notices under the window's middle.
TEST_F(Tips, ANoticeOverAFightThatATipRisesThroughKeepsOffWhatTheFightShows) {
  WritingTips& tips = *uiMgr().getWritingTips();
  const Point middle = screenCenter();
  const Rect kills(0, middle.y - 150, winSize().width, 100);
  const std::string notice = "Your bag is full. The award was sent by mail.";
  tips.showfailOverTheFight(notice, {{kills, 1}}, color::kRed);
  const auto meets = [](const Rect& one, const Rect& other) {
    const Rect both = one.intersection(other);
    return both.size.width > 0 && both.size.height > 0;
  };
  ASSERT_TRUE(tips.failPlate());
  EXPECT_FALSE(meets(*tips.failPlate(), kills));
  EXPECT_LT(tips.failPlate()->center().distanceTo(middle), 8) << "nothing shown there";
  const std::string gold = "Gold+100";
  tips.showsucceed(gold, middle);
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const std::optional<Rect> plate = tips.failPlate();
    ASSERT_TRUE(plate) << "the notice stands";
    EXPECT_FALSE(meets(*plate, kills)) << "the notice at " << testing::PrintToString(*plate)
                                       << " over the kill notices at " << testing::PrintToString(kills);
    if (shows(gold)) {
      const Rect rising = test::picturesBox(*test::findByText(stage.scene(), gold), true);
      EXPECT_FALSE(meets(*plate, rising)) << "the notice at " << testing::PrintToString(*plate)
                                          << " under the rising tip at " << testing::PrintToString(rising);
    }
    stage.run(0.1f);
  }
}

// A line of a screen that comes while a tip still rises through the place below the middle where lines start: it
// starts clear of the tip's plate, and the two keep apart as they rise.
TEST_F(Tips, ALineStartsClearOfATipThatRisesThroughItsPlace) {
  auto* lines = make<WritingTips>();
  stage.scene().addChild(lines, 1000);
  const std::string cheer = "The pet cheers you on.";
  uiMgr().showPromptTips(cheer, true, screenCenter() - Point(0, 110), true, false);
  stage.step();
  lines->showWritingTips(std::vector<std::string>{"Attack+3"}, 0, {});
  const auto plateOf = [&](const std::string& text) {
    return test::picturesBox(*test::findByText(stage.scene(), text), true);
  };
  for (int step = 0; step < 8; ++step) {
    stage.run(0.05f);
    ASSERT_TRUE(shows(cheer) && shows("Attack+3")) << "at step " << step;
    const Rect both = plateOf(cheer).intersection(plateOf("Attack+3"));
    EXPECT_TRUE(both.size.width <= 0 || both.size.height <= 0) << "at step " << step;
  }
}

TEST_F(Tips, AnnouncementsStayInTheirWindowAndTheLatestWaits) {
  const std::string first = "A very long broadcast, which is a good deal wider than the window of the band";
  for (const std::string& text : {first + "╩╨╧255,200,0╟╬╡ tail", std::string("second"), std::string("third")}) {
    uiMgr().showSystemAnnouncement(text);
  }
  stage.run(8);
  stage.savePng("ui/announcement.png");
  std::set<std::string> seen;
  EXPECT_TRUE(stage.runUntil(
      [&] {
        for (const std::string& text : texts()) {
          const Rect box = test::findByText(stage.scene(), text)->getWorldBoundingBox();
          EXPECT_TRUE(box.minX() > 519 && box.maxX() < 977 && box.size.width > 0);  // clear of the HUD's top corners
          seen.insert(text);
        }
        return stage.scene().getChildCount() == 0;
      },
      60));
  EXPECT_THAT(seen, ElementsAre(" tail", first, "third"));
}

class Dialogs : public UiTest {
 protected:
  Dialogs() {
    auto* behind = make<MenuItem>("ui_round.png", "", "", hear("behind"));
    behind->setPosition(kBehind);
    stage.scene().addChild(make<Menu>(behind));
  }

  /// A clear tip of 64 points square at `target` on `screen`, its bubble on `side` and clear of its button, once it
  /// has read the screen.
  ForceGuidanceTips* tipOn(Node& screen, Point target, const std::string& words, int side) {
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon({64, 64}, hear("tip"), target, nullptr, words,
                                                                        side, target, {15, 15}, 0, false);
    screen.addChild(tip);
    tip->keepBubbleClearOf(test::findByType<MenuItem>(*tip)->getWorldBoundingBox());
    stage.step(1);
    return tip;
  }

  BulkPurchaseDialogUI& showBulk(int price, int purse, int limit, bool described = false, bool canBuy = true,
                                 const std::string& tooLittle = {}) {
    uiMgr().showBulkPurchaseDialog(make<Sprite>("Lottery_random.png"), "Gift", color::kYellow,
                                   "Who knows what is in it?", std::to_string(price), "Gold.png", price, purse,
                                   hear("buy"), hear("cancel"), described, limit, canBuy, tooLittle);
    return *uiMgr().find<BulkPurchaseDialogUI>();
  }

  static constexpr Point kBehind{60, 60};
};

TEST_F(Dialogs, TheCommonDialogBlocksAndStaysUntilItIsClosed) {
  uiMgr().showCommonDialog("Leave the copy", "Go back to town? What you have found here will be lost.", hear("yes"),
                           hear("no"), "Leave", "Stay");
  uiMgr().showCommonDialog("Second", "", {}, {});
  stage.savePng("ui/common.png");
  EXPECT_FALSE(shows("Second"));
  stage.tap(kBehind);
  tap("Leave");
  tap("Stay");
  uiMgr().closeCommonDialog();
  stage.tap(kBehind);
  EXPECT_EQ(heard, "yesnobehind");

  uiMgr().showOneBtnCommonDialogForSynPvp("Arena", localText(66165), {}, "Stop");
  uiMgr().find<CommonDialogUI>()->setContentForSynPvp();
  stage.run(0.5f);
  EXPECT_TRUE(shows(localText(66181)));
  EXPECT_FALSE(shows(localText(10003)));
  uiMgr().removeAllLayer();
  EXPECT_FALSE(uiMgr().find<CommonDialogUI>());
}

TEST_F(Dialogs, AlertsWaitTheirTurnWithOneButtonFirst) {
  FixDialog::createOneButtonAlert("a", "", false, hear("a"));
  FixDialog::createTwoButtonAlert("b", "", hear("wrong"), hear("b"));
  FixDialog::createOneButtonAlert("c", "", false, hear("c"));
  for (const int caption : {10002, 10002, 10003}) {
    EXPECT_EQ(FixDialog::sFixDialogCount, 1);
    tap(localText(caption));
  }
  EXPECT_EQ(heard, "acb");
  EXPECT_EQ(FixDialog::sFixDialogCount, 0);
}

TEST_F(Dialogs, AQuantityStaysWithinPurseAndLimit) {
  BulkPurchaseDialogUI& dialog = showBulk(30, 1000, 6, true);
  const Point more = dialog.node(1200, 60000).getWorldPosition();
  stage.tap(dialog.node(1200, 50000));
  stage.tap(more);
  EXPECT_EQ(dialog.getBuyTimes(), 2);
  stage.touchDown(more);
  stage.run(0.95f);  // steps after 1/2 and 1/2 + 1/3 seconds
  stage.touchUp(more);
  EXPECT_EQ(dialog.getBuyTimes(), 4);
  tap("Max");
  stage.tap(more);
  EXPECT_TRUE(shows("180"));
  stage.savePng("ui/bulk.png");
  tap("Min");
  EXPECT_EQ(dialog.getBuyTimes(), 1);

  EXPECT_FALSE(showBulk(2'000'000'000, 2'100'000'000, -1).isEnoughToBuyItems(2));
  showBulk(0, 10, -1);
  tap("Max");
  showBulk(30, 29, -1);
  stage.tap(kBehind);
  stage.tap(screenCenter() + Point(-96, -160));  // the disabled buy button
  tap(localText(10003));
  EXPECT_EQ(heard, "cancel");
}

// A grey Buy says why, in the store's own words where it has some, and says so again once the dialog has left the
// scene and come back, as it does under a screen that covers it for a while.
TEST_F(Dialogs, AGreyBuySaysWhyInTheStoresWordsEachTimeTheDialogIsEntered) {
  const Point greyBuy = screenCenter() + Point(-96, -160);
  const struct {
    int purse;
    bool canBuy;
    const char* storesWords;
    const char* said;
  } cases[] = {
      {29, true, "You have too few medals.", "You have too few medals."},
      {29, true, "", "You have too little to pay for this."},
      {1000, false, "You have too few medals.", "This cannot be bought now."},
  };
  for (const auto& [purse, canBuy, storesWords, said] : cases) {
    SCOPED_TRACE(said);
    BulkPurchaseDialogUI& dialog = showBulk(30, purse, -1, false, canBuy, storesWords);
    for (const char* entry : {"first", "again"}) {
      SCOPED_TRACE(entry);
      stage.tap(greyBuy);
      EXPECT_TRUE(shows(said));
      stage.run(2.5f);  // the refusal has gone
      const Handle<Node> kept(&dialog);
      Node& scene = *dialog.getParent();
      dialog.removeFromParent();
      scene.addChild(&dialog, 500);
    }
  }
  EXPECT_EQ(heard, "");
}

TEST_F(Dialogs, OneProductIsBoughtAndANoticeScrolls) {
  uiMgr().showShoppingCommonDialog(make<Sprite>("Lottery_random.png"), "Gift", color::kYellow,
                                   "Who knows what is in it?", hear("buy"), {}, "120", make<Sprite>("Diamond.png"));
  stage.savePng("ui/shopping.png");
  tap("Buy");
  EXPECT_EQ(heard, "buy");
  uiMgr().close<ShoppingCommonDialogUI>();

  std::string text;
  for (int line = 1; line <= 40; ++line) text += "News of the realm, line " + std::to_string(line) + "\n";
  Notice* notice = uiMgr().show<Notice>([&](Notice& screen) { screen.setText(text); });
  stage.savePng("ui/notice.png");
  const Node* content = test::findByType<NoticeContainer>(*notice);
  const float before = content->getWorldPosition().y;
  stage.drag({568, 200}, {568, 400});
  EXPECT_GT(content->getWorldPosition().y, before + 100);
  tap(localText(10002));
  EXPECT_FALSE(uiMgr().find<Notice>());
}

TEST_F(Dialogs, AForcedTipLetsOnlyItsButtonThrough) {
  stage.scene().addChild(UIMgr::createForceGuidanceTips("Common_RedBtn.png", "Common_RedBtn_Clicked.png", hear("tip"),
                                                        {500, 300}, "Open", 22, 1, "Tap here to go on", 1, {500, 300},
                                                        {75, 0}, 0, true));
  stage.savePng("ui/forced-tip.png");
  for (const Point point : {kBehind, Point(500, 300), Point(500, 300), kBehind}) stage.tap(point);
  EXPECT_EQ(heard, "tipbehind");
}

// A clear tip takes taps over the whole of the size asked, and no farther: a tall card's lower rim is the card's.
TEST_F(Dialogs, AClearTipTakesTapsOverTheWholeOfItsSize) {
  const Point middle(500, 300);
  ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
      {160, 180}, hear("tip"), middle, nullptr, "Tap this card.", NewPromptUI::kRight, middle, {15, 15}, 0, false);
  stage.scene().addChild(tip);
  EXPECT_EQ(tip->buttonBox(), Rect(middle - Point(80, 90), Size(160, 180)));
  stage.tap(middle + Point(0, 94));  // beside it, on the mask
  stage.tap(middle - Point(0, 86));  // on its lower rim
  EXPECT_EQ(heard, "tip");
}

// A tip whose finger's point lies inside its button can keep its bubble clear of the button, on whichever side the
// bubble stands, all along its swing.
TEST_F(Dialogs, AForcedTipsBubbleCanKeepClearOfItsButton) {
  for (const int side : {NewPromptUI::kRight, NewPromptUI::kBelow, NewPromptUI::kLeft, NewPromptUI::kAbove}) {
    SCOPED_TRACE(side);
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {80, 80}, hear("tip"), {500, 300}, nullptr, "This is your anger skill.", side, {500, 300}, {15, 15}, 0, false);
    stage.scene().addChild(tip);
    const Rect button = test::findByType<MenuItem>(*tip)->getWorldBoundingBox();
    tip->keepBubbleClearOf(button);
    NewPromptUI* prompt = test::findByType<NewPromptUI>(*tip);
    ASSERT_NE(prompt, nullptr);
    const NineSlice* bubble = test::findByType<NineSlice>(*prompt);
    ASSERT_NE(bubble, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
      EXPECT_FALSE(bubble->getWorldBoundingBox().intersects(button)) << "frame " << frame;
      stage.step(1);
    }
    tip->removeFromParent();
  }
}

// A tip whose bubble stands wholly beside a panel and aims at a button inside it, as the bag's gift lesson at its Use,
// draws its arrow across the panel's margin to the button, on whichever side it stands: its point reaches the button
// at the near end of its swing, and its other end stays on the bubble's edge.
TEST_F(Dialogs, AForcedTipsArrowReachesTheButtonItAimsAtInsideThePanelItKeepsClearOf) {
  const Rect panel(350, 200, 300, 200);
  const Rect use(455, 230, 90, 45);  // 30 points above the panel's foot, 105 inside its sides, 125 under its top
  for (const int side : {NewPromptUI::kRight, NewPromptUI::kBelow, NewPromptUI::kLeft, NewPromptUI::kAbove}) {
    SCOPED_TRACE(side);
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {89, 45}, hear("tip"), use.center(), nullptr, "Open it here.", side, use.center(), {-15, 0}, 0, false);
    stage.scene().addChild(tip);
    tip->keepBubbleClearOf(panel);
    tip->aimBubbleAt(use);
    auto* prompt = test::findByType<NewPromptUI>(*tip);
    ASSERT_NE(prompt, nullptr);
    const auto* plate = test::findByType<NineSlice>(*prompt);
    // The arrow's diamond and the line by which it reaches farther.
    std::vector<const Sprite*> arrow;
    for (Node* node : test::allNodes(*prompt)) {
      if (dynamic_cast<Sprite*>(node) && !dynamic_cast<Label*>(node) && node != plate)
        arrow.push_back(static_cast<Sprite*>(node));
    }
    ASSERT_FALSE(arrow.empty());
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 26; ++frame, stage.step(1)) {
      const Rect bubble = plate->getWorldBoundingBox();
      Rect drawn = arrow.front()->getWorldBoundingBox();
      for (const Sprite* part : arrow) drawn = drawn.united(part->getWorldBoundingBox());
      EXPECT_FALSE(bubble.intersects(panel)) << "the bubble at " << testing::PrintToString(bubble);
      const Rect edge(bubble.origin - Point(1, 1), Size(bubble.size.width + 2, bubble.size.height + 2));
      EXPECT_TRUE(edge.intersects(drawn)) << "the arrow at " << testing::PrintToString(drawn)
                                          << " hangs apart from the bubble at " << testing::PrintToString(bubble);
      const Rect point = NewPromptUI::pointOf(drawn, bubble);
      nearest = std::min(nearest, std::max({use.minX() - point.maxX(), point.minX() - use.maxX(),
                                            use.minY() - point.maxY(), point.minY() - use.maxY()}));
    }
    EXPECT_LE(nearest, 1) << "the arrow's point comes no nearer to Use";
    tip->removeFromParent();
  }
}

// The lessons' arrow check holds a tip listed with the gap by which its arrow may stop short of its control to that
// gap: within it the tip passes, past it the check fails as for any other tip, and a tip that is not listed has no gap.
TEST_F(Dialogs, TheArrowCheckBoundsAListedTipByItsGap) {
  struct Case {
    const char* text;
    float off;            ///< how far the bubble stands off its button, past its arrow's own reach
    const char* failure;  ///< what the check says, if it fails
  };
  const Case cases[] = {
      {"Tap here to enter the dungeon.", 44, nullptr},  // listed with 45
      {"Tap here to enter the dungeon.", 74, "past its 45"},
      {"Tap here to go on, please.", 44, "the arrow's point comes no nearer than"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.text << " " << row.off);
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {89, 45}, hear("tip"), {500, 300}, nullptr, row.text, NewPromptUI::kRight, {500, 300}, {-15, 0}, 0, false);
    stage.scene().addChild(tip);
    const Rect button = *tip->buttonBox();
    tip->keepBubbleClearOf(Rect(button.origin, Size(button.size.width + row.off, button.size.height)));
    if (row.failure) {
      EXPECT_NONFATAL_FAILURE(test::expectTheArrowOnItsTarget(stage, *tip), row.failure);
    } else {
      test::expectTheArrowOnItsTarget(stage, *tip);
    }
    tip->removeFromParent();
  }
}

// Told to leave a screen's words to be read, a bubble whose own place would cover a button's caption stands where,
// all along its swing, it covers none of the screen's texts; where every place covers one, it covers a plain text
// rather than a caption.
TEST_F(Dialogs, AForcedTipsBubbleLeavesTheWordsOfItsScreen) {
  struct Case {
    const char* name;
    std::vector<Point> captions;  ///< buttons with a caption, round the guided one at {500, 300}
    std::vector<Point> texts;     ///< plain texts
    const char* covered;          ///< what the bubble may cover: nothing, or the plain texts
  };
  const Case cases[] = {
      {"a caption where the bubble would stand", {{640, 300}, {640, 240}}, {}, nullptr},
      // Captions at every side but below, where a plain text lies.
      {"hemmed in by captions",
       {{640, 300}, {360, 300}, {500, 400}, {780, 300}, {220, 300}, {640, 400}, {360, 400}},
       {{500, 200}, {600, 200}, {400, 200}, {700, 200}, {300, 200}},
       "plain"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Node& screen = *make<Node>();
    stage.scene().addChild(&screen);
    std::vector<Label*> captions;
    for (const Point at : row.captions) {
      auto* button = make<MenuItem>("Transparent.png");
      button->setPosition(at);
      auto* caption = make<Label>("Shop and more", "", 22);
      button->setCaption(caption);
      screen.addChild(button);
      captions.push_back(caption);
    }
    std::vector<Label*> texts;
    for (const Point at : row.texts) {
      auto* text = make<Label>("Plain words", "", 22);
      text->setPosition(at);
      screen.addChild(text);
      texts.push_back(text);
    }
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {80, 80}, hear("tip"), {500, 300}, nullptr, "Tap here to go on, please.", NewPromptUI::kRight, {500, 300},
        {15, 15}, 0, false);
    screen.addChild(tip);
    tip->keepBubbleClearOf(test::findByType<MenuItem>(*tip)->getWorldBoundingBox());
    tip->keepBubbleOffTheWordsOf(screen);
    const NineSlice* bubble = test::findByType<NineSlice>(*test::findByType<NewPromptUI>(*tip));
    ASSERT_NE(bubble, nullptr);
    const auto covers = [&](const std::vector<Label*>& labels) {
      return std::any_of(labels.begin(), labels.end(), [&](const Label* label) {
        const Rect under = label->getWorldBoundingBox().intersection(bubble->getWorldBoundingBox());
        return under.size.width > 4 && under.size.height > 4;
      });
    };
    bool coveredText = false;
    for (int frame = 0; frame < 40; ++frame) {
      EXPECT_FALSE(covers(captions)) << "a caption, at frame " << frame;
      coveredText = coveredText || covers(texts);
      stage.step(1);
    }
    EXPECT_EQ(coveredText, row.covered != nullptr) << "a plain text";
    screen.removeFromParent();
  }
}

// The box by which a bubble keeps off a text holds every letter that the player sees of it: the tails of "y", "g" and
// "j" reach the foot of the text's box, as in the bag's "Tidy", so only the room above the letters is left to the
// bubble there; texts without a tail leave it the room below too.
TEST_F(Dialogs, ABubbleKeepsOffTheTailsAndOutlinesOfTheLetters) {
  struct Case {
    const char* words;
    const char* font;
    float size;
    bool outlined;
    float scale;
  };
  const Case cases[] = {
      {"Tidy", "Helvetica-Bold", 20, true, 1},           {"Tidy the bag", "", 20, false, 1},
      {"Quests", "Helvetica-Bold", 15, true, 1},         {"gypsy jig", "", 22, false, 1},
      {"Jolly Gifts", "Helvetica-Bold", 25, true, 0.6f}, {"1000 Gold", "", 18, true, 1.5f},
      {"Awaken", "Helvetica-Bold", 20, true, 1},         {"Fashion 150", "", 15, false, 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.words << " at " << row.size << (row.outlined ? ", outlined" : ""));
    Label* words =
        row.outlined ? make<OutlinedLabel>(row.words, row.font, row.size) : make<Label>(row.words, row.font, row.size);
    words->setPosition({300, 200});
    words->setScale(row.scale);
    stage.scene().addChild(words);
    stage.step(1);
    const std::optional<Rect> ink = test::inkInWindow(*words);
    ASSERT_TRUE(ink.has_value());
    const Rect letters = NewPromptUI::lettersOf(*words);
    EXPECT_GE(ink->minY(), letters.minY());
    EXPECT_LE(ink->maxY(), letters.maxY());
    EXPECT_GE(ink->minX(), letters.minX());
    EXPECT_LE(ink->maxX(), letters.maxX());
    EXPECT_LT(letters.size.height, words->getWorldBoundingBox().size.height) << "no room above the letters";
    words->removeFromParent();
  }
}

// A tip that its screen adds at a place, and tells nothing more, keeps its bubble off the screen's texts: those that
// the screen shows once a frame has passed, and a text that comes later under the bubble, as a result's that grows in.
// Where its own place covers nothing, the bubble stays there.
TEST_F(Dialogs, ATipsBubbleKeepsOffTheTextsOfItsScreenAlsoThoseThatComeLater) {
  struct Case {
    const char* name;
    Point text;  ///< where a text of the screen stands, round the guided button at {500, 300}
    bool later;  ///< the text comes after the tip
    bool moves;  ///< the bubble leaves its own place, farther than its swing of 30 takes it
  };
  const Case cases[] = {
      {"nothing under its own place", {500, 500}, false, false},
      {"a text under its own place", {640, 300}, false, true},
      {"a text that comes under it later", {640, 300}, true, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Node& screen = *make<Node>();
    stage.scene().addChild(&screen);
    auto* text = make<Label>("Plain words here", "", 22);
    text->setPosition(row.text);
    text->setVisible(!row.later);
    screen.addChild(text);
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {80, 80}, hear("tip"), {500, 300}, nullptr, "Tap here to go on, please.", NewPromptUI::kRight, {500, 300},
        {15, 15}, 0, false);
    screen.addChild(tip);
    const auto bubble = [tip] {
      return test::findByType<NineSlice>(*test::findByType<NewPromptUI>(*tip))->getWorldBoundingBox();
    };
    const Rect ownPlace = bubble();
    const auto leftItsPlace = [&] {
      const Point away = bubble().center() - ownPlace.center();
      return std::hypot(away.x, away.y) > 31;
    };
    stage.step(1);
    if (row.later) {
      EXPECT_FALSE(leftItsPlace()) << "nothing to keep off yet";
      text->setVisible(true);
      stage.run(0.5f);
    }
    bool covered = false;
    bool moved = false;
    for (int frame = 0; frame < 40; ++frame) {
      const Rect under = text->getWorldBoundingBox().intersection(bubble());
      covered = covered || (under.size.width > 4 && under.size.height > 4);
      moved = moved || leftItsPlace();
      stage.step(1);
    }
    EXPECT_FALSE(covered) << "the text, covered";
    EXPECT_EQ(moved, row.moves) << "the bubble off its own place";
    screen.removeFromParent();
  }
}

// A tip that keeps its bubble clear of its target keeps it off the pictures of the buttons beside it too, which the
// player tells the target apart from, where the room around it holds a free place; where its own place covers none,
// it stays there.
TEST_F(Dialogs, ATipsBubbleKeepsOffThePicturesOfTheButtonsBesideItsTarget) {
  struct Case {
    const char* name;
    Point button;  ///< where another button of the screen stands, round the guided one at {500, 300}
    bool moves;    ///< the bubble leaves its own place, farther than its swing of 30 takes it
  };
  const Case cases[] = {
      {"a button far from its own place", {500, 500}, false},
      {"a button under its own place", {700, 300}, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Node& screen = *make<Node>();
    stage.scene().addChild(&screen);
    auto* button = make<MenuItem>("Common_RedBtn.png");
    button->setPosition(row.button);
    screen.addChild(button);
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {80, 80}, hear("tip"), {500, 300}, nullptr, "Tap here to go on, please.", NewPromptUI::kRight, {500, 300},
        {15, 15}, 0, false);
    screen.addChild(tip);
    tip->keepBubbleClearOf(test::findByType<MenuItem>(*tip)->getWorldBoundingBox());
    const auto bubble = [tip] {
      return test::findByType<NineSlice>(*test::findByType<NewPromptUI>(*tip))->getWorldBoundingBox();
    };
    const Rect ownPlace = bubble();
    bool covered = false;
    bool moved = false;
    stage.step(1);
    for (int frame = 0; frame < 40; ++frame) {
      const Rect under = button->getWorldBoundingBox().intersection(bubble());
      covered = covered || (under.size.width > 1 && under.size.height > 1);
      const Point away = bubble().center() - ownPlace.center();
      moved = moved || std::hypot(away.x, away.y) > 31;
      stage.step(1);
    }
    EXPECT_FALSE(covered) << "the other button's picture, covered";
    EXPECT_EQ(moved, row.moves) << "the bubble off its own place";
    screen.removeFromParent();
  }
}

// A button at the window's side hemmed in by a grid of others, every place beside it over most of one: the bubble
// stands farther along the row on its own side, its arrow along the row over the others' pictures, and covers no more
// than a small part of any; where a word lies on that line, not there.
TEST_F(Dialogs, ATipsBubbleStandsPastTheButtonsBesideItsTargetAlongAClearLine) {
  struct Case {
    const char* name;
    bool wordOnTheLine;
  };
  const Case cases[] = {{"buttons alone", false}, {"a word between", true}};
  constexpr Point kTarget{60, 300};
  constexpr float kColumn = 160;
  constexpr float kRow = 60;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Node& screen = *make<Node>();
    stage.scene().addChild(&screen);
    std::vector<MenuItem*> buttons;
    for (int column = 0; column < 2; ++column) {
      for (int line = -4; line <= 4; ++line) {
        if (column == 0 && line == 0) continue;
        auto* button = make<MenuItem>("Common_RedBtn.png");
        button->setPosition(kTarget + Point(column * kColumn, line * kRow));
        screen.addChild(button);
        buttons.push_back(button);
      }
    }
    Label* word = nullptr;
    if (row.wordOnTheLine) {
      word = make<Label>("Shop", "", 22);
      word->setPosition(kTarget + Point(kColumn, 0));
      screen.addChild(word);
    }
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {64, 64}, hear("tip"), kTarget, nullptr, "Tap here to go on, please.", NewPromptUI::kRight, kTarget, {15, 15},
        0, false);
    screen.addChild(tip);
    tip->keepBubbleClearOf(test::findByType<MenuItem>(*tip)->getWorldBoundingBox());
    const auto bubble = [tip] {
      return test::findByType<NineSlice>(*test::findByType<NewPromptUI>(*tip))->getWorldBoundingBox();
    };
    stage.step(1);
    // Beyond the middle of the next button in the row: over the part of it that a bubble may cover, or past it.
    const float pastTheRow = kTarget.x + kColumn;
    bool past = false;
    for (int frame = 0; frame < 40; ++frame) {
      const Rect at = bubble();
      for (MenuItem* button : row.wordOnTheLine ? std::vector<MenuItem*>{} : buttons) {
        const Rect box = button->getWorldBoundingBox();
        const Rect under = box.intersection(at);
        EXPECT_LE(under.size.width * under.size.height,
                  NewPromptUI::kSmallPartOfAPicture * box.size.width * box.size.height + 1)
            << "the button at " << testing::PrintToString(box);
      }
      past = past || (at.minX() >= pastTheRow && at.minY() <= kTarget.y && at.maxY() >= kTarget.y);
      stage.step(1);
    }
    EXPECT_EQ(past, !row.wordOnTheLine) << "the bubble along the row past the button beside its target, at "
                                        << testing::PrintToString(bubble());
    screen.removeFromParent();
  }
}

// Columns of seven buttons `apart` from each other leftwards and downwards from a target at `corner`, but for the
// target's own place.
void addCornerOfButtons(Node& screen, Point corner, int columns, float apart) {
  constexpr float kRow = 60;
  for (int column = 0; column < columns; ++column) {
    for (int line = 0; line < 7; ++line) {
      if (column == 0 && line == 0) continue;
      auto* button = make<MenuItem>("Common_RedBtn.png");
      button->setPosition(corner - Point(column * apart, line * kRow));
      screen.addChild(button);
    }
  }
}

// A button in the window's corner atop a column of others, the next one of its row a little way off: every place
// beside it covers much of a neighbour, and every place farther off along the row or the column, as far as a bubble
// stands, would end its arrow on another button, which would read as naming that one. The bubble stands beside its
// target, its arrow's point reaching it all along the swing.
TEST_F(Dialogs, ATipsBubbleInACornerOfButtonsPointsAtItsOwn) {
  const Size window = winSize();
  constexpr float kColumn = 250;
  const Point target(window.width - 60, window.height - 60);
  Node& screen = *make<Node>();
  stage.scene().addChild(&screen);
  addCornerOfButtons(screen, target, 2, kColumn);
  const std::string words = "Tap here to go on, please.";
  ForceGuidanceTips* tip = tipOn(screen, target, words, NewPromptUI::kLeft);
  test::expectBubbleLeavesItsNeighboursInView(stage, *tip, words);
  screen.removeFromParent();
}

// A button in the window's corner, its row and column full of others and the buttons round it strewn with red dots:
// every place beside it covers more than four dots, and the places farther off that cover none end their arrow on
// another button's picture. The bubble stands beside its own button, its arrow naming it, as however many marks a
// place covers they cost less than an arrow that names another control.
TEST_F(Dialogs, ATipsBubbleOverManyRedDotsStillPointsAtItsOwn) {
  const Size window = winSize();
  constexpr float kColumn = 160;
  constexpr float kDotsApart = 20;
  constexpr float kDottedReach = 160;  ///< how far from the target the dots lie, left of it and below it
  const Point target(window.width - 60, window.height - 60);
  Node& screen = *make<Node>();
  stage.scene().addChild(&screen);
  addCornerOfButtons(screen, target, 4, kColumn);
  const Rect targetBox(target - Point(32, 32), Size(64, 64));
  int dots = 0;
  for (float x = target.x - kDottedReach; x < window.width; x += kDotsApart) {
    for (float y = target.y - kDottedReach; y < window.height; y += kDotsApart) {
      if (targetBox.contains(Point(x, y))) continue;
      auto* dot = make<Sprite>("ui_dot.png");
      dot->setPosition(Point(x, y));
      screen.addChild(dot);
      ++dots;
    }
  }
  const std::string words = "Tap here to go on, please.";
  ForceGuidanceTips* tip = tipOn(screen, target, words, NewPromptUI::kLeft);
  auto* prompt = test::findByType<NewPromptUI>(*tip);
  ASSERT_NE(prompt, nullptr);
  const auto* plate = test::findByType<NineSlice>(*prompt);
  const Sprite* arrow = nullptr;
  for (Node* node : test::allNodes(*prompt)) {
    if (dynamic_cast<Sprite*>(node) && !dynamic_cast<Label*>(node) && node != plate) {
      arrow = static_cast<Sprite*>(node);
      break;
    }
  }
  ASSERT_NE(arrow, nullptr);
  int overDots = 0;
  for (Node* node : screen.getChildren()) {
    if (NewPromptUI::markOf(*node) == NewPromptUI::Mark::kRedDot &&
        node->getWorldBoundingBox().intersects(plate->getWorldBoundingBox()))
      ++overDots;
  }
  EXPECT_GT(overDots, 4) << "of the " << dots << " dots, under the bubble at "
                         << testing::PrintToString(plate->getWorldBoundingBox());
  for (int frame = 0; frame < 40; ++frame) {
    const Rect point = NewPromptUI::pointOf(arrow->getWorldBoundingBox(), plate->getWorldBoundingBox());
    ASSERT_TRUE(NewPromptUI::arrowNamesItsTarget(point, targetBox))
        << "the arrow's point at " << testing::PrintToString(point) << ", frame " << frame << ", the bubble at "
        << testing::PrintToString(plate->getWorldBoundingBox());
    stage.step(1);
  }
  screen.removeFromParent();
}

// A button in the window's top corner above a column of others, a narrow one beside it on the side its bubble takes:
// beside its target the bubble covers most of the narrow one, and a little farther off, on a full swing, its arrow
// would bob out past a swing from the target with its point on the narrow one's picture, which reads as naming that
// one. The bubble stands where its arrow stays within a swing of its target all along, and the check of its
// neighbours, which judges the arrow by the placer's own rule, finds nothing.
TEST_F(Dialogs, ATipsBubbleBesideANarrowButtonKeepsItsArrowWithinASwingOfItsTarget) {
  const Point target(60, winSize().height - 60);
  Node& screen = *make<Node>();
  stage.scene().addChild(&screen);
  for (int line = 1; line < 6; ++line) {
    auto* button = make<MenuItem>("Common_RedBtn.png");
    button->setPosition(target - Point(0, line * 60.f));
    screen.addChild(button);
  }
  auto* beside = make<MenuItem>("Common_RedBtn.png");
  beside->setScaleX(0.32f);  // 48 points wide, 4 points off the target
  beside->setPosition(target + Point(60, 0));
  screen.addChild(beside);
  const std::string words = "Tap here to go on, please.";
  ForceGuidanceTips* tip = tipOn(screen, target, words, NewPromptUI::kRight);
  test::expectBubbleLeavesItsNeighboursInView(stage, *tip, words);
  screen.removeFromParent();
}

// A tip's bubble stands inside the panel that holds its target, off the panel's border, or wholly outside it, where the
// room around the target holds such a place: a bubble across a panel's edge hides which panel its words belong to.
TEST_F(Dialogs, ATipsBubbleStandsInsideAPanelOrWhollyOutsideIt) {
  struct Case {
    const char* name;
    Rect panel;  ///< round the guided button at {500, 300}, whose bubble stands on its right
    bool moves;  ///< the bubble leaves its own place, farther than its swing of 30 takes it
  };
  const Case cases[] = {
      {"a panel with room on the bubble's side", Rect(100, 100, 1000, 400), false},
      {"a panel whose edge runs through its own place", Rect(300, 100, 400, 400), true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Node& screen = *make<Node>();
    stage.scene().addChild(&screen);
    auto* panel = make<NineSlice>("TaskOptionBG.png", row.panel.size);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(row.panel.origin);
    screen.addChild(panel);
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {80, 80}, hear("tip"), {500, 300}, nullptr, "Tap here to go on, please.", NewPromptUI::kRight, {500, 300},
        {15, 15}, 0, false);
    screen.addChild(tip);
    tip->keepBubbleClearOf(test::findByType<MenuItem>(*tip)->getWorldBoundingBox());
    const auto bubble = [tip] {
      return test::findByType<NineSlice>(*test::findByType<NewPromptUI>(*tip))->getWorldBoundingBox();
    };
    const Rect ownPlace = bubble();
    const Rect box = panel->getWorldBoundingBox();
    constexpr float kMargin = NewPromptUI::kPanelMargin;
    const Rect inside(box.minX() + kMargin, box.minY() + kMargin, box.size.width - 2 * kMargin,
                      box.size.height - 2 * kMargin);
    bool across = false;
    bool moved = false;
    stage.step(1);
    for (int frame = 0; frame < 40; ++frame) {
      const Rect at = bubble();
      const Rect under = box.intersection(at);
      // A point at each side is the bubble's to take.
      const bool within = at.minX() >= inside.minX() - 1 && at.maxX() <= inside.maxX() + 1 &&
                          at.minY() >= inside.minY() - 1 && at.maxY() <= inside.maxY() + 1;
      across = across || (under.size.width > 1 && under.size.height > 1 && !within);
      const Point away = at.center() - ownPlace.center();
      moved = moved || std::hypot(away.x, away.y) > 31;
      stage.step(1);
    }
    EXPECT_FALSE(across) << "the bubble across the panel's edge or on its border";
    EXPECT_EQ(moved, row.moves) << "the bubble off its own place";
    screen.removeFromParent();
  }
}

// On its own side of its button, a bubble would lie in a panel that does not hold the button, its arrow across the
// panel's border, or over a title's ribbon: it stands elsewhere beside the button, and neither it nor its arrow meets
// them.
TEST_F(Dialogs, ATipsBubbleAndArrowKeepOffAnotherPanelsBorderAndATitlesRibbon) {
  struct Case {
    const char* name;
    const char* picture;
    Rect place;  ///< beside the guided button at {500, 300}, 80 points wide
    int side;    ///< where its bubble stands
  };
  const Case cases[] = {
      {"a panel just right of the button", "TaskOptionBG.png", Rect(541, 100, 560, 400), NewPromptUI::kRight},
      {"a title's ribbon above the button", NewPromptUI::kRibbonImage, Rect(290, 360, 420, 64), NewPromptUI::kAbove},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Node& screen = *make<Node>();
    stage.scene().addChild(&screen);
    Node* obstacle = nullptr;
    if (std::string_view(row.picture) == NewPromptUI::kRibbonImage) {
      obstacle = make<Sprite>(row.picture);
      obstacle->setScale(row.place.size.width / obstacle->getContentSize().width,
                         row.place.size.height / obstacle->getContentSize().height);
    } else {
      obstacle = make<NineSlice>(row.picture, row.place.size);
    }
    obstacle->setAnchorPoint({0, 0});
    obstacle->setPosition(row.place.origin);
    screen.addChild(obstacle);
    ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon(
        {80, 80}, hear("tip"), {500, 300}, nullptr, "Tap here to go on.", row.side, {500, 300}, {15, 15}, 0, false);
    screen.addChild(tip);
    tip->keepBubbleClearOf(test::findByType<MenuItem>(*tip)->getWorldBoundingBox());
    const Rect box = obstacle->getWorldBoundingBox();
    const auto meets = [&box](const Rect& other) {
      const Rect under = box.intersection(other);
      return under.size.width > 1 && under.size.height > 1;
    };
    stage.step(1);
    for (int frame = 0; frame < 40; ++frame) {
      // The bubble is laid out again once the tip has read its screen.
      auto* prompt = test::findByType<NewPromptUI>(*tip);
      ASSERT_NE(prompt, nullptr);
      Node* arrow = nullptr;
      for (Node* node : test::allNodes(*prompt)) {
        if (dynamic_cast<Sprite*>(node) && !dynamic_cast<Label*>(node)) arrow = node;
      }
      ASSERT_NE(arrow, nullptr);
      const Rect bubble = test::findByType<NineSlice>(*prompt)->getWorldBoundingBox();
      EXPECT_FALSE(meets(bubble)) << "the bubble at " << testing::PrintToString(bubble) << ", frame " << frame;
      EXPECT_FALSE(meets(arrow->getWorldBoundingBox()))
          << "the arrow at " << testing::PrintToString(arrow->getWorldBoundingBox()) << ", frame " << frame;
      if (HasFailure()) break;
      stage.step(1);
    }
    screen.removeFromParent();
  }
}

TEST_F(Dialogs, TheNetworkWaitGivesUpAfterSixSeconds) {
  uiMgr().showWritingNetWorkDialog();
  uiMgr().showWritingNetWorkDialog();
  stage.run(5.8f);
  stage.tap(kBehind);
  stage.run(0.3f);
  EXPECT_TRUE(shows(localText(11601)));
  uiMgr().deleteWritingNetWorkDialog();
  stage.tap(kBehind);
  EXPECT_EQ(heard, "behind");
}

}  // namespace
