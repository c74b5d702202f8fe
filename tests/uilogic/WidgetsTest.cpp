/*
 * Drives widgets, paged views, HUD captions, alerts and music, and checks what a player would see,
 * hear or choose. A typical test builds nodes in the fixture's scene, sends touches at fixed
 * points, runs frames, and then compares the texts shown and the order of the words in `heard`.
 * The paged views get a fixture of their own that is also their delegate, so their callbacks write
 * to the same record. The rules for names and quest marks under the HUD are checked on bare
 * rectangles, without a scene. The clock, the silent mode and the encipherment flag are static, so
 * a test sets the ones it depends on first.
 */
#include <map>

#include "app/AlertDialog.h"
#include "app/ClientUtils.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "common/StringTokenizer.h"
#include "config/IniFile.h"
#include "config/system/GameCfg.h"
#include "config/world/AudioCfg.h"
#include "core/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "uilogic/ColorText.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UiTest.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/GxCustomControlButton.h"
#include "uilogic/widgets/PageSnap.h"
#include "uilogic/widgets/PagedScrollViews.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

using Widgets = UiTest;

// Counts below 10,000 show in full; from there on the thousands are cut, not rounded, so 99,999
// reads 99k. The last count is beyond 32 bits and must survive the call whole.
TEST_F(Widgets, ValuesAsText) {
  // A short figure keeps every thousand: 199,500 gold is 199k, not 190k.
  const std::pair<std::int64_t, const char*> counts[] = {
      {-5, "-5"},       {9999, "9999"},    {10000, "10k"},       {99999, "99k"},
      {100000, "100k"}, {199'500, "199k"}, {1'234'567, "1234k"}, {50'000'000'000, "50000000k"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(UIMgr::setShowNum(count), text);

  // The date is a Friday. The form with the year shows the hour only, with 00 for its minutes,
  // while the form without the year keeps the 05.
  const std::time_t time = Utils::parseDate("2023-12-01 09:05:03");
  EXPECT_EQ(UIMgr::getSystemWeek(time), "Friday");
  EXPECT_EQ(UIMgr::getSystemMonTime(time), "12/01 09:05");
  EXPECT_EQ(UIMgr::getSystemYearTime(time), "2023/12/01 09:00");
  // Parsing never fails: 300 wraps to a byte as 300 - 256 = 44, and a part that is no number, or
  // is missing as the height is below, counts as 0.
  EXPECT_EQ(getColor3B("300,7,x"), Color(44, 7, 0));
  EXPECT_EQ(str2ccSzie("1.5"), Size(1.5, 0));
}

TEST_F(Widgets, AHudsCaptionsFollowWhatItShowsAndTheNodesThatJoinAndLeaveIt) {
  Node& hud = *stage.add<Node>();
  hud.setPosition({100, 50});
  Node& panel = *make<Node>();
  // The scale makes a caption's box in the world differ from its box in the panel, so an area that
  // was not carried through the parents would not match below.
  panel.setScale(2);
  hud.addChild(&panel);
  Label& title = *make<Label>("Title");
  title.setPosition({10, 10});
  panel.addChild(&title);
  auto* see = make<MenuItem>("ui_round.png");
  auto* touchOnly = make<MenuItem>("Transparent.png");
  panel.addChild(see);
  panel.addChild(touchOnly);
  // One collector serves all the calls of this test, so whatever it keeps from one frame to the
  // next has to follow the changes made between them.
  HudCaptions captions;
  std::vector<HudCaption> found;
  const auto boxes = [&] {
    // Emptied first, so that each list holds the captions of one collection only.
    found.clear();
    captions.collect(hud, found);
    std::vector<Rect> areas;
    for (const HudCaption& caption : found) areas.push_back(caption.area);
    return areas;
  };
  EXPECT_THAT(boxes(), ElementsAre(title.getWorldBoundingBox(), see->getWorldBoundingBox()))
      << "a text and a button's picture, not a button that only takes touches";
  EXPECT_FALSE(found[0].icon);
  EXPECT_TRUE(found[1].icon);
  // What the captions show and where they stand are read every frame.
  title.setPosition({40, 20});
  see->setVisible(false);
  EXPECT_THAT(boxes(), ElementsAre(title.getWorldBoundingBox()));
  // The title stays empty from here on, and a label without text is no caption, so the later lists
  // begin with the button although the title is visible again.
  title.setString("");
  panel.setVisible(false);
  EXPECT_THAT(boxes(), ElementsAre());
  panel.setVisible(true);
  see->setVisible(true);
  // A caption that joins later, deep below, counts from the next frame; one that leaves, no more.
  Node& row = *make<Node>();
  panel.addChild(&row);
  Label& late = *make<Label>("Late");
  row.addChild(&late);
  // Captions come in the order of the tree: the button joined the panel before the row that holds
  // the late label.
  EXPECT_THAT(boxes(), ElementsAre(see->getWorldBoundingBox(), late.getWorldBoundingBox()));
  see->removeFromParent();
  EXPECT_THAT(boxes(), ElementsAre(late.getWorldBoundingBox()));
}

// The count before a fight and its "go" stand in the window's middle, over the heads: a name under one is cut, so the
// names keep off them as off a panel, also where one is wider than half the window, as a plate that wide is a band
// that they pass under.
TEST_F(Widgets, AFightCuesFigureIsAPanelOfTheHudHoweverWideItPulses) {
  Node& hud = *stage.add<Node>();
  hud.addChild(make<CNumShow>(3));
  hud.addChild(make<CGoShow>());
  // At 0.6 of the window's width this plate is over the half that a panel may take, so it must be
  // missing from the panels below.
  auto* band = make<NineSlice>("ui_panel.png", Size(winSize().width * 0.6f, 80));
  hud.addChild(band);
  std::vector<Node*> figures;
  // The two cues were added first, so they are children 0 and 1; the band, child 2, is left out of
  // the search.
  for (Node* cue : {hud.getChildren()[0], hud.getChildren()[1]}) {
    for (Node* child : cue->getChildren())
      if (isFightCueFigure(*child)) figures.push_back(child);
  }
  // Asserted rather than expected, as the lines below index both figures.
  ASSERT_EQ(figures.size(), 2u) << "each cue has one figure";
  const auto panels = [&] {
    HudCaptions captions;
    std::vector<HudCaption> found;
    captions.collect(hud, found);
    std::vector<Rect> areas;
    for (const HudCaption& caption : found)
      if (caption.panel) areas.push_back(caption.area);
    return areas;
  };
  EXPECT_THAT(panels(), ElementsAre(figures[0]->getWorldBoundingBox(), figures[1]->getWorldBoundingBox()))
      << "the two figures, not the band";
  // Scales the figure to 0.6 of the window, the width at which the band is passed over. Only its
  // being a cue's figure can keep it among the panels now.
  figures[1]->setScale(winSize().width * 0.6f / figures[1]->getContentSize().width);
  EXPECT_THAT(panels(), ElementsAre(figures[0]->getWorldBoundingBox(), figures[1]->getWorldBoundingBox()))
      << "the go, pulsed wider than half the window";
}

// A name lies under a caption where their letters would meet, beyond the margins above and below letters, or where it
// stands on the caption's line nearer than the height of its letters, so that the two read as one line; under a
// square icon where it reaches into its round picture, but not into the clear corners of its box; under a wider
// button's picture or a panel wherever it reaches into it; and beside a picture or a panel on its line it keeps a
// space off it.
TEST(OverheadNames, ANameIsUnderACaptionWhereTheLettersOrThePictureWouldMeetIt) {
  // A rectangle is left, foot, width and height, with y upward, so the caption covers x 100 to 180
  // and y 100 to 120. The name {100, 61, 60, 26} ends at y 87, 13 px below the foot, and is still
  // hidden; one pixel lower it is free.
  const Rect caption(100, 100, 80, 20);
  // The round picture in this box has its centre at (132, 132) and a radius of 32. A name whose
  // nearest corner is (158, 158) lies 26 px off in both directions, about 36.8 px away, and so
  // shows although it is 6 px inside the box.
  const Rect icon(100, 100, 64, 64);
  // Covers x 100 to 228 and y 100 to 136. As it is not square, its corners count: a name from
  // (222, 130) reaches 6 px into one and is hidden. The same box serves as a button and as a
  // panel, to tell the two rules apart.
  const Rect plate(100, 100, 128, 36);
  const struct {
    const char* where;
    Rect name;
    // The braces fill the area, then `icon`, then `panel`: {caption} is plain text, {plate, true}
    // a button's picture and {plate, false, true} a panel.
    HudCaption under;
    // The pairs of near cases pin the limits. Beside a picture or a panel a name is hidden at 4 px
    // off and shown at 6 px; at a panel's foot an overlap of 4 px is let pass and one of 6 px is
    // not.
    bool hidden;
  } cases[] = {
      {"on a caption", {120, 105, 60, 26}, {caption}, true},
      {"6 px into a caption's side", {174, 100, 60, 20}, {caption}, true},
      {"2 px into a caption's side, half a line lower", {178, 90, 60, 20}, {caption}, false},
      {"2 px into a caption's side, on its line", {178, 100, 60, 20}, {caption}, true},
      {"2 px under a caption's foot, in its columns", {100, 76, 60, 26}, {caption}, true},
      {"13 px under a caption's foot, in its columns", {100, 61, 60, 26}, {caption}, true},
      {"14 px under a caption's foot, in its columns", {100, 60, 60, 26}, {caption}, false},
      {"13 px over a caption's top, in its columns", {100, 133, 60, 26}, {caption}, true},
      {"2 px under a caption's foot, 2 px into its columns", {42, 76, 60, 26}, {caption}, false},
      {"12 px before a caption, on its line", {28, 98, 60, 24}, {caption}, true},
      {"12 px after a caption, on its line", {192, 98, 60, 24}, {caption}, true},
      {"20 px after a caption, on its line", {200, 98, 60, 24}, {caption}, false},
      {"12 px after a caption, a line lower", {192, 80, 60, 24}, {caption}, false},
      {"6 px under a caption's foot", {100, 80, 60, 26}, {caption}, true},
      {"6 px into the middle of an icon's side", {158, 119, 60, 26}, {icon, true}, true},
      {"6 px into an icon's upper corner", {158, 158, 60, 26}, {icon, true}, false},
      {"2 px into an icon's side", {162, 119, 60, 26}, {icon, true}, true},
      {"4 px off an icon's side", {168, 119, 60, 26}, {icon, true}, true},
      {"6 px off an icon's side", {170, 119, 60, 26}, {icon, true}, false},
      {"4 px off an icon's side, on the left", {40, 119, 56, 26}, {icon, true}, true},
      {"6 px into a wide button's corner", {222, 130, 60, 26}, {plate, true}, true},
      {"4 px off a wide button's side", {232, 110, 60, 20}, {plate, true}, true},
      {"6 px off a wide button's side", {234, 110, 60, 20}, {plate, true}, false},
      {"2 px into a panel's side", {226, 110, 60, 20}, {plate, false, true}, true},
      {"4 px off a panel's side", {232, 110, 60, 20}, {plate, false, true}, true},
      {"6 px off a panel's side", {234, 110, 60, 20}, {plate, false, true}, false},
      {"4 px under a panel's foot", {120, 84, 60, 20}, {plate, false, true}, false},
      {"6 px under a panel's foot", {120, 86, 60, 20}, {plate, false, true}, true},
  };
  // The words in `where` are printed on a failure, as the rectangles alone would not tell which
  // case broke.
  for (const auto& [where, name, under, hidden] : cases) EXPECT_EQ(isUnderCaption(name, under), hidden) << where;
}

// A quest mark is cut by the HUD where its box, glow and all, meets a caption, a button's picture or a plate, which are
// drawn over it, or where its sign stands on a caption's line; it reads as no line of text, so in a caption's columns
// it keeps no names' room. One answer for a mark alone and for one that rises with its name: the two differed for a
// glow 3 px into a caption and for a mark 10 px beside one.
TEST(OverheadNames, AQuestMarkIsCutWhereTheHudMeetsItOrItsSignStandsOnACaptionsLine) {
  constexpr float kGlow = 10;  // round the sign, inside the mark's box
  // The text and the plate have the same rectangle, so where their answers differ for one mark,
  // the kind of caption alone decides. The mark {456, 552, 40, 40} is cut by the text and not by
  // the plate.
  const HudCaption text{Rect(500, 560, 80, 24)};
  const HudCaption icon{Rect(500, 548, 64, 64), true};
  const HudCaption plate{Rect(500, 560, 80, 24), false, true};
  const struct {
    const char* where;
    // The whole box with its glow; the loop below derives the sign from it.
    Rect mark;
    HudCaption caption;
    bool cut;
  } cases[] = {
      {"its glow 3 px into a caption's foot", {520, 581, 40, 40}, text, true},
      {"10 px beside a caption, on its rows", {450, 552, 40, 40}, text, false},
      {"its sign 14 px before a caption, on its line", {456, 552, 40, 40}, text, true},
      {"its sign 12 px over a caption, in its columns", {520, 586, 40, 40}, text, false},
      {"4 px beside a plate", {456, 552, 40, 40}, plate, false},
      {"its glow 2 px into a plate's side", {462, 552, 40, 40}, plate, true},
      {"its glow 2 px into an icon's box", {462, 560, 40, 40}, icon, true},
      {"4 px beside an icon", {456, 560, 40, 40}, icon, false},
  };
  for (const auto& [where, mark, caption, cut] : cases) {
    // Takes the glow off all four sides: {456, 552, 40, 40} gives the sign {466, 562, 20, 20}.
    // That sign ends at x 486, 14 px before the text at 500 and within its rows, so the mark is
    // cut; moved 6 px further left, the sign is 20 px away and the mark stays.
    const Rect sign(mark.minX() + kGlow, mark.minY() + kGlow, mark.size.width - 2 * kGlow,
                    mark.size.height - 2 * kGlow);
    EXPECT_EQ(isMarkCutByCaption(mark, sign, caption), cut) << where;
  }
}

TEST_F(Widgets, TipLinesRiseInTurnAndALongListHoldsAFewAtATime) {
  WritingTips& tips = *stage.add<WritingTips>();
  // The 1 is the wait in seconds before the first line: nothing shows after 0.9 s, and the first
  // line is there at 1.1 s.
  tips.showWritingTips({"first", "second", "third"}, 1, {color::kRed, color::kWhite, color::kGreen});
  stage.run(0.9f);
  EXPECT_THAT(texts(), ElementsAre());
  stage.run(0.2f);
  EXPECT_THAT(texts(), ElementsAre("first"));
  ASSERT_NE(test::findByText(stage.scene(), "first"), nullptr);
  EXPECT_EQ(test::findByText(stage.scene(), "first")->getColor(), color::kRed);
  // The next line comes once the first has risen by the height of its plate, while the first still shows.
  stage.run(0.5f);
  EXPECT_THAT(texts(), ElementsAre("first"));
  // By now 1.95 s have passed. The second line was still missing at 1.6 s, so it starts somewhere
  // between the two and not together with the first.
  stage.run(0.35f);
  EXPECT_THAT(texts(), ElementsAre("first", "second"));
  // The list of colours may be empty, and without a wait the line is there within 0.1 s.
  tips.showWritingTips({"again"}, 0, {});
  stage.run(0.1f);
  EXPECT_THAT(texts(), ElementsAre("again")) << "a new list takes the place of the old one";

  // The most labels that a list holds at once, however long it is.
  const auto most = [&](int lines) {
    std::vector<std::string> list;
    for (int line = 0; line < lines; ++line) list.push_back(fmt::format("award {}", line));
    tips.showWritingTips(list, 0, {});
    int most = 0;
    // Counted before each step, so the nodes made by the call itself are included, as well as
    // those that join later while older ones still rise.
    for (int frame = 0; frame < 240; ++frame) {
      most = std::max(most, tips.getChildCount());
      stage.step();
    }
    return most;
  };
  // A tenfold list must not need more labels at once. Each call replaces the list of the call
  // before, so the counts do not add up.
  EXPECT_EQ(most(1000), most(100));
  EXPECT_LE(most(100), 4);
}

TEST_F(Widgets, WrappedTextLosesNothingAtAnyWidth) {
  constexpr float kSpaceWidth = 6;
  // A coloured run stands between two ╟╬╡ signs, with its colour after ╩╨╧. The last two signs
  // enclose nothing and must leave no trace in the text shown.
  const std::string text = "Slay the ╟╬╡Ogre Chief 巨魔╩╨╧255,0,0╟╬╡╟╬╡ before night falls";
  // Width 0 is the extreme case, in which nothing fits: the text must still come out whole instead
  // of being dropped or looping forever.
  for (const float width : {0, 60, 200, 2000}) {
    float height = 0;
    std::string shown;
    float lowest = 0;
    for (Node* node : UIMgr::createSomeColorWrapLabel(text, 20, width, color::kWhite, &height)->getChildren()) {
      const auto& label = static_cast<Label&>(*node);
      shown += label.getString();
      // The first line stands at y 0 and the others below it, so the lowest position is zero or
      // negative.
      lowest = std::min(lowest, label.getPositionY());
      EXPECT_LE(label.getBoundingBox().maxX(), width + 25 + kSpaceWidth);  // where a line breaks, its space hangs
      // Reads as an implication: a label that holds the coloured run's first character must be
      // red, and the others pass unchecked.
      EXPECT_TRUE(label.getString().find("巨") == std::string::npos || label.getColor() == color::kRed);
    }
    EXPECT_EQ(shown, "Slay the Ogre Chief 巨魔 before night falls");
    // The lowest line's depth plus one line of 20: three lines at 0, -20 and -40 make a height of
    // 60.
    EXPECT_EQ(height, 20 - lowest);
  }
}

TEST_F(Widgets, WrappedTextBreaksBetweenWordsAndAtLineFeeds) {
  constexpr float kFont = 20;
  float height = 0;
  const Node* text = UIMgr::createSomeColorWrapLabel(
      "Go to see how the ╟╬╡river╩╨╧0,0,255╟╬╡ flows past the mill\nat dawn", kFont, 130, color::kWhite, &height);
  // The key is the negated y, so the map runs from the top line down and its last entry is the
  // bottom line. Labels of one line share a key, which joins the coloured word to its neighbours
  // again.
  std::map<float, std::string> lines;  // by height on the page
  for (const Node* node : text->getChildren())
    lines[-node->getPositionY()] += static_cast<const Label&>(*node).getString();

  std::vector<std::string> words;
  for (const auto& [top, line] : lines) {
    // Splitting line by line exposes a word broken in two: its halves would come out as two words
    // and fail the comparison below.
    for (const std::string& word : StrSpilt(line, " ")) words.push_back(word);
  }
  EXPECT_THAT(words,
              ElementsAre("Go", "to", "see", "how", "the", "river", "flows", "past", "the", "mill", "at", "dawn"));
  ASSERT_GE(lines.size(), 3u);
  // The line feed forces this break, whatever room is left beside "mill".
  EXPECT_EQ(lines.rbegin()->second, "at dawn");
  EXPECT_EQ(height, static_cast<float>(lines.size()) * kFont);
}

TEST_F(Widgets, AColouredTextOfOneLineHasTheSizeAskedForAndBreaksWhereThatSizeNeedsIt) {
  const std::string text = "The ╟╬╡river╩╨╧0,0,255╟╬╡ flows";
  float oneLine = 0;
  for (const float size : {14.0f, 30.0f}) {
    SCOPED_TRACE(size);
    float height = 0;
    float width = 0;
    const Node* shown = UIMgr::createSomeColorWrapLabel(text, size, 1000, color::kWhite, &height, &width);
    ASSERT_NE(shown, nullptr);
    for (const Node* node : shown->getChildren()) EXPECT_EQ(static_cast<const Label&>(*node).getFontSize(), size);
    EXPECT_EQ(height, size);
    // Only the width at size 14 is kept, as the measure for the narrow case below.
    if (size == 14) oneLine = width;
  }
  // What fits on one line at the small size takes more at twice its size and more.
  float height = 0;
  // Size 30 is more than twice 14, so the text needs more than twice the measured width; 4 px of
  // extra room cannot hold it, and a height above 30 proves a second line.
  UIMgr::createSomeColorWrapLabel(text, 30, oneLine + 4, color::kWhite, &height);
  EXPECT_GT(height, 30);
}

TEST_F(Widgets, ASectionDescribesItsWidget) {
  // The section file below is plain text, so reading it as enciphered would not give these keys.
  // The flag is static and has to be set before the load.
  IniFile::setEnciphered(false);
  uiMgr().LoadCreateUIFile(files.write("widgets.ini",
                                       "[Row]\nclass=GxLabelTTFs\nfontSize=20\nfontcolor2=1,2,3\n"
                                       "[Pin]\nclass=EditBox\nMaxLength=4\nInputFlag=kEditBoxInputFlagPassword\n"));
  const Node* row = UIMgr::CreateGxLabelTTFs("Row", "a**b", {}, {}, &stage.scene());
  EXPECT_EQ(under(row).label(1).getColor(), Color(1, 2, 3));
  EXPECT_EQ(under(row).label(2).getString(), "b");
  const EditBox* box = UIMgr::createCEditBox("Pin", nullptr, 0, 0, 100, 40);
  EXPECT_EQ(box->getMaxLength(), 4);
  EXPECT_EQ(box->getInputFlag(), InputFlag::Password);
  // The section is there but describes another class, so the result is null, not a box with
  // default settings.
  EXPECT_FALSE(UIMgr::createCEditBox("Row", nullptr, 0, 0, 100, 40));
}

TEST_F(Widgets, AnItemButtonShowsItsCountAndForgivesAWobble) {
  CItemButton* button = CItemButton::create(-1, 1);
  // An item count of 1 is not written out: the title is a single space rather than an empty text
  // or "1".
  EXPECT_EQ(button->getTitleLabel()->getString(), " ");
  button->SetItemModAndNum(-1, 23456);
  EXPECT_EQ(button->getTitleLabel()->getString(), "23k");
  EXPECT_EQ(button->getContentSize(), Size(76, 76));

  button->setPosition(100, 100);
  button->addHandler(ControlEvent::DragInside, hear("drag "));
  button->addHandler(ControlEvent::TouchUpInside, hear("up "));
  stage.scene().addChild(button);
  // A finger that strays 9 px still gives a plain tap, while 10 px counts as a drag. The release
  // inside fires both times, so the record reads "up " for the first and "drag up " for the
  // second.
  stage.drag({100, 100}, {109, 100}, 1);
  stage.drag({100, 100}, {110, 100}, 1);
  EXPECT_EQ(heard, "up drag up ");
}

TEST_F(Widgets, ALongPressFiresOnceUnlessTheFingerLeft) {
  // The press is timed by this clock, not by the frames run, so the test can hold for exactly 499
  // or 500 ms without waiting.
  Clock::set(1'700'000'000);
  auto* button = stage.add<GxCustomControlButton>("ui_card.png", Size(100, 50));
  button->setPosition(100, 100);
  button->setIsNeedLongTouch(true);
  button->setIsLongTouchedCallback(false);
  button->setTouchAbleMoved(false);
  button->setTouchInvocation([&] { heard += "long "; });
  button->addHandler(ControlEvent::TouchUpInside, hear("up "));

  const struct {
    std::chrono::milliseconds hold;
    // The finger goes here and returns to where it began before the time passes. At x 300 it is
    // off the button, which is 100 px wide, and that rules out the long press even after 600 ms,
    // though the release still counts as a tap.
    Point via;
    // A long press uses up the touch, so no "up " follows it. Of the two moves by 9 px, the one to
    // a lower y leaves the tap alone and the one to a higher y cancels it.
    const char* heard;
  } cases[] = {
      {499ms, {100, 91}, "up "}, {500ms, {100, 100}, "long "}, {600ms, {300, 100}, "up "}, {0ms, {100, 109}, ""}};
  for (const auto& each : cases) {
    heard.clear();
    stage.touchDown({100, 100});
    stage.touchMove(each.via);
    stage.touchMove({100, 100});
    Clock::advance(each.hold);
    // The button notices the time passed only when frames run, so these must come after the clock
    // has moved and before the finger lifts.
    stage.step(2);
    stage.touchUp({100, 100});
    EXPECT_EQ(heard, each.heard);
  }
}

TEST_F(Widgets, AQuarterPageTurnsButNeverPastAnEnd) {
  auto* view = stage.add<ScrollView>(Size(445, 100));
  view->setContainerSize({3 * 445, 100});
  // Each row is the page at rest, the drag in pixels and the page expected. A quarter of 445 in
  // whole pixels is 111, so -110 springs back and -111 turns. Drags beyond the first or the last
  // page return to it, however long they are.
  const int cases[][3] = {{0, 200, 0}, {0, -110, 0}, {0, -111, 1}, {2, 100, 2}, {2, 111, 1}, {2, -200, 2}};
  for (const auto& [from, drag, expected] : cases) {
    // The rest offset is where the drag began and the content offset where it ended; their
    // difference decides the turn. Page n rests at -445 * n, so page 2 dragged by 111 goes from
    // -890 to -779 and settles at -445.
    view->setRestOffset({-445 * from, 0});
    view->setContentOffset({-445 * from + drag, 0});
    // No valid page, so a call that never writes its result fails the comparison.
    int page = -1;
    PageSnap::adjustScrollView(view, 3, &page);
    // Gives the view time to glide to its resting place before the offset is read.
    stage.run(0.3f);
    EXPECT_EQ(page, expected);
    EXPECT_EQ(view->getContentOffset(), Point(-445 * expected, 0));
  }
}

// Stands in for a screen that owns paged views and logs their callbacks in `heard`: "r" for a
// refilled cell, a bare index for a chosen one, "p" and a number for a page. The entries have no
// separator, so "p26" is page 2 and then cell 6.
class PagedViews : public UiTest, public ScrollBaseDelegate {
 protected:
  void createContainerContent(ScrollViewBase*, Node* cell, int index) override {
    addLabel(*cell, std::to_string(index), 20);
  }
  void refreshContainerContent(ScrollViewBase*, Node*, bool) override { heard += "r"; }
  void onPointAndClickCallBack(ScrollViewBase*, int index, Node*) override { heard += std::to_string(index); }
  void adjustAndSetCurrentpageCallBack(ScrollViewBase*, int page) override { heard += "p" + std::to_string(page); }

  void add(ScrollViewBase* view) {
    view->setDelegate(this);
    stage.scene().addChild(view);
  }
  /// Without the blank titles of the cells' buttons.
  std::vector<std::string> cellTexts() {
    std::vector<std::string> shown = texts();
    std::erase(shown, " ");
    return shown;
  }
  // The views are placed from this point. With a size of 400 by 200 they cover x 100 to 500 and y
  // 100 to 300, and the points of all drags and taps below depend on that. It is made after the
  // base fixture, whose scene it needs.
  const Node* corner = &addNode(stage.scene(), {100, 100});
};

TEST_F(PagedViews, ADragTurnsThePageAndChoosesNothing) {
  // Three columns and two rows make 6 cells a page, so 7 cells need two pages and cell 6 is alone
  // on the second.
  auto* view = HorizontalScrollView::create(corner, {400, 200}, {120, 80}, 7, 3, 2, "ui_next.png", "ui_next.png", 30,
                                            "Page-Unselected.png", "Page-Selected.png", 10, -20);
  add(view);
  tap("4");
  stage.drag({480, 240}, {200, 240});
  stage.run(1);
  tap("6");
  // The drag starts and ends over cells, yet it adds only its page turn between the two taps.
  EXPECT_EQ(heard, "4p26");
  stage.tap({70, 200});
  EXPECT_EQ(view->getCurrentPage(), 1);

  heard.clear();
  // Rebuilds the list with two cells, so the delegate is asked to fill exactly two.
  view->refreshContainerContent(true, 2);
  EXPECT_EQ(heard, "rr");
  ASSERT_NE(view->getContainerRootNodeByIndex(1), nullptr);
  EXPECT_EQ(view->getContainerRootNodeByIndex(1)->getTag(), 1);
  EXPECT_EQ(view->getContainerRootNodeByIndex(2), nullptr) << "the cells of the list before are gone";
  view->refreshContainerContent(true, 0);
  // An empty list must bear a drag as well, without bringing back cells.
  stage.drag({480, 240}, {200, 240});
  EXPECT_THAT(texts(), testing::IsEmpty());
}

// Each arrow of a view shows only toward a page there is, as its page turns by arrow, by drag or by a new list.
TEST_F(PagedViews, ArrowsShowOnlyTowardAPage) {
  const auto shown = [](ScrollViewBase& view) {
    std::string arrows;
    for (const char* handler : {ScrollViewBase::kArrowBack, ScrollViewBase::kArrowOn}) {
      // A view made without arrows has none to find, hence the test for null below. The handler is
      // compared by address, which holds because the loop takes it from the same constants.
      const Node* arrow = test::findByHandler(view, handler);
      arrows += arrow && arrow->isVisibleInTree() ? (handler == ScrollViewBase::kArrowBack ? "<" : ">") : "";
    }
    return arrows;
  };
  auto* row = HorizontalScrollView::create(corner, {400, 200}, {120, 80}, 7, 3, 2, "ui_next.png", "ui_next.png", 30);
  add(row);
  EXPECT_EQ(shown(*row), ">");
  stage.tap(*test::findByHandler(*row, ScrollViewBase::kArrowOn));
  EXPECT_EQ(row->getCurrentPage(), 2);
  EXPECT_EQ(shown(*row), "<");
  stage.drag({200, 240}, {480, 240});
  stage.run(1);
  EXPECT_EQ(row->getCurrentPage(), 1);
  EXPECT_EQ(shown(*row), ">");
  row->refreshContainerContent(true, 2);
  EXPECT_EQ(shown(*row), "") << "a single page";

  // The column takes the same place, so the row has to go first or it would share the touches.
  row->removeFromParent();
  // 13 cells make three pages, numbered from the bottom: the view starts on page 3 at the top, its
  // back arrow leads down to page 2, and the drag upward ends on page 1.
  auto* column = VerticalScrollView::create(corner, {400, 200}, {120, 80}, 13, 3, 2, "ui_next.png", "ui_next.png", 30);
  add(column);
  EXPECT_EQ(shown(*column), "<") << "on the top page, only the arrow down";
  stage.tap(*test::findByHandler(*column, ScrollViewBase::kArrowBack));
  EXPECT_EQ(shown(*column), "<>");
  stage.drag({300, 120}, {300, 280});
  stage.run(1);
  EXPECT_EQ(column->getCurrentPage(), 1);
  EXPECT_EQ(shown(*column), ">");
}

TEST_F(PagedViews, AVerticalViewStartsAtTheTop) {
  auto* view = VerticalScrollView::create(corner, {400, 200}, {120, 80}, 7, 3, 2);
  add(view);
  EXPECT_EQ(view->getCurrentPage(), 2);
  tap("0");
  stage.drag({300, 120}, {300, 280});
  stage.run(1);
  tap("6");
  // The vertical view's drag adds no "p1" between the two taps, unlike a horizontal one; its page
  // has to be asked for.
  EXPECT_EQ(heard, "06");
  EXPECT_EQ(view->getCurrentPage(), 1);
}

TEST_F(PagedViews, ALongListHoldsAFewPagesOfCellsAndRefillsThemAsItScrolls) {
  const auto nodesOf = [](Node& view) { return test::allNodes(view).size(); };
  std::vector<std::size_t> horizontal;
  std::vector<std::size_t> vertical;
  // The counts span three orders of magnitude, so a node made for each cell, even an empty one,
  // would show in the totals compared at the end.
  for (const int count : {40, 4000, 100000}) {
    SCOPED_TRACE(count);
    heard.clear();
    auto* view = HorizontalScrollView::create(corner, {400, 200}, {120, 80}, count, 3, 2);
    add(view);
    stage.drag({480, 240}, {200, 240});
    stage.run(1);
    stage.drag({480, 240}, {200, 240});
    stage.run(1);
    EXPECT_EQ(view->getCurrentPage(), 3);
    // Page 3 begins at cell (3 - 1) * 6 = 12. The numbers come from the delegate, so a reused cell
    // that was not filled again would show an old index.
    EXPECT_THAT(cellTexts(), ElementsAre("12", "13", "14", "15", "16", "17"))
        << "each refilled cell shows its own index";
    // Counted on the same page for every length of list, as the cells held may depend on the place
    // in it.
    horizontal.push_back(nodesOf(*view));
    tap("16");
    EXPECT_EQ(heard, "p2p316");
    EXPECT_EQ(view->getContainerRootNodeByIndex(0), nullptr) << "a cell far out of view is not held";
    ASSERT_NE(view->getContainerRootNodeByIndex(16), nullptr);
    EXPECT_EQ(view->getContainerRootNodeByIndex(16)->getTag(), 16);
    view->removeFromParent();

    auto* column = VerticalScrollView::create(corner, {400, 200}, {120, 80}, count, 3, 2);
    add(column);
    stage.drag({300, 120}, {300, 280});
    stage.run(1);
    EXPECT_THAT(cellTexts(), ElementsAre("6", "7", "8", "9", "10", "11"));
    vertical.push_back(nodesOf(*column));
    column->removeFromParent();
  }
  EXPECT_THAT(horizontal, testing::Each(horizontal.front())) << "the nodes do not grow with the list";
  EXPECT_THAT(vertical, testing::Each(vertical.front()));
}

/// Whether the view shows its arrow to the page before and its arrow to the page after.
std::pair<bool, bool> arrowsShown(Node& view) {
  std::pair<bool, bool> shown;
  for (Node* node : test::allNodes(view)) {
    if (const auto* arrow = dynamic_cast<MenuItem*>(node)) {
      // Both kinds of view use one arrow picture and turn it, so the angle tells the direction:
      // 180 or 90 degrees leads to the page before. A view without arrows gives false for both.
      const float rotation = arrow->getRotation();
      (rotation == 180 || rotation == 90 ? shown.first : shown.second) = arrow->isVisible();
    }
  }
  return shown;
}

TEST_F(PagedViews, ArrowsLeadOnlyToPagesThereAre) {
  using Shown = std::pair<bool, bool>;
  auto* view = HorizontalScrollView::create(corner, {400, 200}, {120, 80}, 13, 3, 2, "ui_next.png", "ui_next.png", 30);
  add(view);
  // The arrows stand 30 px outside the view, as asked for in its creation: 100 - 30 = 70 and 500 +
  // 30 = 530, at half its height.
  const Point back{70, 200};
  const Point on{530, 200};
  EXPECT_EQ(arrowsShown(*view), Shown(false, true));
  stage.tap(on);
  EXPECT_EQ(view->getCurrentPage(), 2);
  EXPECT_EQ(arrowsShown(*view), Shown(true, true));
  stage.tap(on);
  EXPECT_EQ(arrowsShown(*view), Shown(true, false)) << "the last page";
  stage.drag({200, 240}, {480, 240});
  stage.run(1);
  EXPECT_EQ(view->getCurrentPage(), 2) << "a drag back";
  EXPECT_EQ(arrowsShown(*view), Shown(true, true));
  stage.tap(back);
  EXPECT_EQ(arrowsShown(*view), Shown(false, true));
  // Five cells fit on one page of six, so both arrows go, although the view stood on page 1 of 3 a
  // moment ago.
  view->refreshContainerContent(true, 5);
  EXPECT_EQ(arrowsShown(*view), Shown(false, false)) << "a single page";
  view->refreshContainerContent(true, 0);
  EXPECT_EQ(arrowsShown(*view), Shown(false, false)) << "no page";
  view->removeFromParent();

  // The vertical kind starts at its top page, from which only the arrow down leads anywhere.
  auto* column = VerticalScrollView::create(corner, {400, 200}, {120, 80}, 7, 3, 2, "ui_next.png", "ui_next.png", 30);
  add(column);
  EXPECT_EQ(arrowsShown(*column), Shown(true, false));
  stage.drag({300, 120}, {300, 280});
  stage.run(1);
  EXPECT_EQ(column->getCurrentPage(), 1);
  EXPECT_EQ(arrowsShown(*column), Shown(false, true));
}

TEST_F(PagedViews, ACellThatAFingerHoldsStaysWhileTheViewScrollsFar) {
  auto* view = HorizontalScrollView::create(corner, {400, 200}, {120, 80}, 60, 3, 2);
  add(view);
  // A drag that begins on the first cell and goes on past three pages: the cell keeps its finger, and lifting outside
  // chooses nothing and lets the view rest a page on.
  stage.touchDown({160, 260});
  // From x 160 to -1100 the finger covers 1260 px, a little over three pages of 400. The steps let
  // the view drop and refill cells on the way, as it would under a real finger.
  for (int x = 100; x >= -1100; x -= 100) {
    stage.touchMove({static_cast<float>(x), 260});
    stage.step();
  }
  EXPECT_NE(view->getContainerRootNodeByIndex(0), nullptr);
  EXPECT_EQ(view->getContainerRootNodeByIndex(6), nullptr) << "the pages passed are let go";
  stage.touchUp({-1100, 260});
  stage.run(1);
  // However far the drag went, the view settles one page on, and the release over no cell adds no
  // index.
  EXPECT_EQ(heard, "p2");
  tap("9");
  EXPECT_EQ(heard, "p29") << "the next tap is a tap";
}

using Client = UiTest;

TEST_F(Client, AStrokeIsCentredOnItsLabelWhateverTheAnchor) {
  Label& label = addLabel(stage.scene(), "Outlined", 30, {100, 100}, color::kWhite, anchor::kTopLeft);
  const Size size = label.getContentSize();
  const RenderTexture* stroke = ClientUtils::createStroke(&label, 2, color::kBlack);
  // The label hangs from its top left corner, so its centre is half a width to the right and half
  // a height down. The stroke adds 2 px on each side, 4 in all.
  EXPECT_EQ(stroke->getPosition(), Point(100 + size.width / 2, 100 - size.height / 2));
  EXPECT_EQ(stroke->getContentSize(), Size(size.width + 4, size.height + 4));
}

TEST_F(Client, BothKindsOfOutlineAreDrawn) {
  const auto redPixels = [&] {
    const Image image = stage.screenshot();
    int count = 0;
    for (int x = 50; x < 150; ++x) {
      const Color pixel = test::colorAt(image, {x, 108});  // across the four stems
      // White letters have a high green value and do not count, so only the outline is measured.
      count += pixel.r > 200 && pixel.g < 100;
    }
    return count;
  };
  Label& label = addLabel(stage.scene(), "HH", 40, {100, 100});
  Node* stroke = ClientUtils::createStroke(&label, 3, color::kRed);
  stage.scene().addChild(stroke, -1);
  // Four stems have eight sides, so more than 8 pixels means more than one for each side on
  // average.
  EXPECT_GT(redPixels(), 8);
  // Taken away first, or its pixels would pass for those of the label's own outline.
  stroke->removeFromParent();
  outline(label, color::kRed, 3);
  EXPECT_GT(redPixels(), 8);
  // The second kind belongs to the label, so it must vanish together with the text.
  label.setString("");
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(Client, OnlyAFinalSlashEmptiesADirectory) {
  files.write("d/e/f", "x");
  ClientUtils::deleteDirectoryFiles(files.path() / "d");
  EXPECT_EQ(files.read("d/e/f"), "x");
  ClientUtils::deleteDirectoryFiles(files.path() / "d/");
  // The directory itself has to remain: is_empty throws for a path that does not exist.
  EXPECT_TRUE(std::filesystem::is_empty(files.path() / "d"));
}

TEST_F(Client, AnAlertPausesUntilItIsAnsweredAndMayLeadToTheNext) {
  GamePlatformDialog& dialog = GamePlatformDialog::getInstance();
  // Confirming opens the next alert from inside the callback of the first. The new alert must keep
  // the game paused and replace the callback for "wrong", which the cancel button would otherwise
  // still run.
  AlertDialog::createTwoButtonAlert(
      "", "", [&] { AlertDialog::createOneButtonAlert("", "", true, hear("second")); }, hear("wrong"), true);
  dialog.confirmButtonDelegate();
  EXPECT_TRUE(stage.director().isPaused());
  dialog.cancelButtonDelegate();
  // The first press answers the second alert and ends the pause; this one finds no callback left
  // and adds nothing.
  dialog.cancelButtonDelegate();
  EXPECT_FALSE(stage.director().isPaused());
  EXPECT_EQ(heard, "second");
}

TEST_F(Client, AnAlertsButtonClearsOnlyItsOwnCallback) {
  GamePlatformDialog& dialog = GamePlatformDialog::getInstance();
  AlertDialog::createTwoButtonAlert("", "", hear("yes "), hear("no "), false);
  dialog.confirmButtonDelegate();
  // The second press does nothing, since the first used up the callback, but the cancel button's
  // callback is still there for the next line.
  dialog.confirmButtonDelegate();
  dialog.cancelButtonDelegate();
  EXPECT_EQ(heard, "yes no ");
}

TEST_F(Client, MusicObeysItsSwitchAndTheSilentMode) {
  // Has to come first, as the lambda below reads the file name from the loaded table through a
  // pointer.
  test::loadSampleTables();
  constexpr int kMusic = 2;
  const auto plays = [](int silent, bool switchedOn) {
    GameCfg::silentmode = silent;
    AudioManager::mIsPlayBackgroundMusic = switchedOn;
    AudioManager::playAudio(kMusic);
    return Audio::get().getBackgroundMusic() == AudioCfg::getCfg(kMusic)->file_name;
  };
  // The two silent cases run before anything has played, so a tune left over cannot pass for a new
  // one. The third shows that this music can play at all.
  EXPECT_FALSE(plays(1, true));
  EXPECT_FALSE(plays(0, false));
  EXPECT_TRUE(plays(0, true));
  // Ends the sound that the last case started, so that it does not carry over into other tests.
  Audio::end();
}

}  // namespace
