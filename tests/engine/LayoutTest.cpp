/*
 * Builds node trees from short XML layouts and checks where nodes land, how they look, which
 * handlers they reach and what gets reported. A test usually calls show(), which writes the XML to
 * a temporary Test.layout, lets the reader build it and adds the root to the stage's scene; the
 * test then finds nodes by their path of tags. Mistakes in a layout are expected as text, which a
 * Faults object gathers until take() hands it over and starts afresh. The text source and the file
 * paths are static settings, so the fixture sets them before a test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Theme.h"
#include "engine/layout/Timelines.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/Folders.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using test::findByTags;
using testing::ElementsAre;
using testing::HasSubstr;

// Plays the owner of a layout, whom the reader asks by name for members and handlers. Each
// instance keeps its own `list` and `clicked`, so where two screens are nested the results show
// which of them was asked.
struct Screen : Layer, LayoutOwner {
  // The result says whether the name is known. False for any name but mList is what turns
  // member="mNothing" into a reported mistake.
  bool bindMember(const std::string& name, Node* node) override {
    if (name == "mList") list = node;
    return name == "mList";
  }
  // Null plays the part that false plays in bindMember: on="onNothing" is reported because of it.
  MenuHandler resolveMenuHandler(const std::string& name) override {
    return name == "onClick" ? MenuHandler(this, &Screen::onClick) : nullptr;
  }
  // Accepts any name, unlike the menu handler, so onDown="onDown" ends in onClick too and leaves
  // its tag in the same list.
  ControlHandler resolveControlHandler(const std::string&) override { return {this, &Screen::onClick}; }
  void onClick(Node* sender) { clicked.push_back(sender->getTag()); }

  Node* list = nullptr;
  std::vector<int> clicked;
};

class Layout : public testing::Test {
 protected:
  // The members are constructed before this body runs, so `folder` already has a path to search.
  // Files that a test doesn't write itself, such as the theme, come from the content directory of
  // the build.
  Layout() {
    FileUtils::setResourceRoot(test::buildDir() / "content");
    FileUtils::setSearchPaths({folder.path()});
    LayoutReader::setTextSource([](int id) { return "text " + std::to_string(id); });
    reader.registerLoader("Screen", [] { return make<Screen>(); });
  }
  // Static settings outlive the fixture. Without the reset, the next user of the reader would
  // still have this test's text source and folder.
  ~Layout() override {
    LayoutReader::setTextSource({});
    FileUtils::setSearchPaths({});
  }

  // Each call overwrites the same file, so expected faults name Test.layout. Earlier roots stay in
  // the scene, which lets a test compare two builds.
  Node* show(const std::string& xml) {
    folder.write("Test.layout", xml);
    Node* root = reader.read("Test");
    stage.scene().addChild(root);
    return root;
  }

  test::TempDir folder;
  // The expected positions rest on this size: the centre is 500,300 and the top right corner
  // 1000,600.
  test::Stage stage{{1000, 600}};
  LayoutReader reader;
};

TEST_F(Layout, PositionsCountFromTheCentreTheEdgesOrInPercent) {
  // The repeated node gets the tags 10, 20, 30 and 40 and fills rows of three from the top left
  // corner. The third copy stands at x 2 * 50 = 100, y 600; the fourth opens the next row at x 0,
  // y 600 - 60 = 540.
  Node& root = *show(R"(<layer>
    <node tag="1" at="10,-20"/>
    <menu tag="2"><node tag="1" at="right-40,top-30"/></menu>
    <panel tag="3" size="400,50%" anchor="top" at="50%,90%-40">
      <node tag="1" at="5,-5"/>
      <node tag="2" at="left+10,bottom+10"/>
    </panel>
    <slice tag="4" image="ui_card.png" size="100,100" anchor="bottom-left" at="left,bottom"><node tag="1" at="10,0"/></slice>
    <node tag="10" repeat="4" columns="3" step="50,-60" tagStep="10" at="left,top"/>
    <scroll tag="5" size="200,100" at="0,0"><node size="200,300"><node tag="1" at="left,top"/></node></scroll>
  </layer>)");
  // The panel is 400 by 50% of 600, so 400 by 300. Its top centre lies at x 500, y 0.9 * 600 - 40
  // = 500, and it covers x 300 to 700 and y 200 to 500. Its plain child counts from that point,
  // giving 505,495, while left+10,bottom+10 counts from its edges, giving 310,210. The slice is
  // placed by its bottom left corner, yet its child counts from its centre at 50,50.
  const std::pair<test::TagPath, Point> expected[] = {
      {{1}, {510, 280}},  {{2, 1}, {960, 570}}, {{3}, {500, 500}}, {{3, 1}, {505, 495}}, {{3, 2}, {310, 210}},
      {{4, 1}, {60, 50}}, {{30}, {100, 600}},   {{40}, {0, 540}},  {{5}, {400, 250}},
  };
  for (const auto& [path, point] : expected) {
    EXPECT_EQ(findByTags(root, path)->getWorldPosition(), point) << testing::PrintToString(path);
  }
  EXPECT_EQ(findByTags(root, {3, 1})->getPosition(), Point(5, -5)) << "code counts from a panel's position too";
  // The view is centred on 500,300, so it spans y 250 to 350. The content is 300 high and starts
  // with its top at the view's top; aligned at the bottom, the child would be at y 550.
  EXPECT_EQ(findByTags<ScrollView>(root, {5})->getContainer()->getChildByTag(1)->getWorldPosition(), Point(400, 350));
}

TEST_F(Layout, StylesApplyInOrderAndFillTheirTemplates) {
  Node& root = *show(R"(<layer>
    <style name="big" style="heading" fontSize="40"/>
    <style name="row"><label tag="1" text="$name"/><label tag="2" text="$note"/></style>
    <label tag="1" style="small big" text="@7"/>
    <label tag="2" style="big small" color="1,2,3" text="a\nb"/>
    <node tag="3" style="row" name="First|No. {}" repeat="2"/>
  </layer>)");
  // Later names win: "small big" ends with the 40 of big, "big small" with the 16 of small. The
  // colour comes down from heading, on which big is based, and the label's own attribute beats
  // both styles.
  EXPECT_EQ(findByTags<Label>(root, {1})->getFontSize(), 40);
  EXPECT_EQ(findByTags(root, {1})->getColor(), Color(0xf2, 0xbe, 0x4b));
  EXPECT_EQ(findByTags<Label>(root, {2})->getFontSize(), 16);
  EXPECT_EQ(findByTags(root, {2})->getColor(), Color(1, 2, 3));
  // The name is split at the bar, one piece for each copy, and {} becomes the copy's number, hence
  // "No. 2" for the second. The backslash and n in the raw string arrive as a line break. Nothing
  // fills $note, so the label that asks for it is left out altogether, as the next check confirms.
  EXPECT_THAT(test::visibleTexts(root), ElementsAre("text 7", "a\nb", "First", "No. 2"));
  EXPECT_EQ(findByTags(root, {3, 2}), nullptr);
}

TEST_F(Layout, AStyleNamesTheImagesOfItsChildrenAndOfTheirStyles) {
  folder.write("Themed.layout", R"(<layer>
    <style name="back" image="back.png" cover="true"/>
    <style name="screen" image="frame.png"><sprite style="back"/><node><sprite image="icon.png"/></node></style>
  </layer>)");
  std::optional<LayoutElement> root = LayoutElement::load("Themed.layout");
  ASSERT_TRUE(root);
  Theme theme;
  // The names are asked for without building any node. The style's own image comes first, then
  // those of its children in document order, be they named directly or through another style.
  theme.learn(*root);
  EXPECT_THAT(theme.imagesOf("screen"), ElementsAre("frame.png", "back.png", "icon.png"));
  EXPECT_THAT(theme.imagesOf("back"), ElementsAre("back.png"));
}

TEST_F(Layout, AFileReadAgainIsBuiltAsAtFirstAndAChangedOneAnew) {
  // A lambda can't name itself, so it receives itself as an argument. The count includes the node
  // it starts from.
  const auto count = [](const auto& self, const Node& node) -> int {
    int nodes = 1;
    for (const Node* child : node.getChildren()) nodes += self(self, *child);
    return nodes;
  };
  const std::string file = R"(<layer>
    <style name="mark"><node tag="7"/></style>
    <node tag="1" style="mark"><label tag="2" repeat="3" text="No. {}" txet="x"/></node>
  </layer>)";
  test::Faults faults;
  Node* first = show(file);
  EXPECT_THAT(faults.take(), HasSubstr("'txet'"));
  Node* again = show(file);
  EXPECT_THAT(faults.take(), HasSubstr("'txet'")) << "each build reports what it does not know";
  // Guards against a build that adds the style's children to a kept element tree: the second build
  // would then show two nodes with tag 7.
  EXPECT_EQ(count(count, *again), count(count, *first)) << "a style's children come once";
  EXPECT_THAT(test::visibleTexts(*again), ElementsAre("No. 1", "No. 2", "No. 3"));

  EXPECT_THAT(test::visibleTexts(*show(R"(<layer><label text="changed"/></layer>)")), ElementsAre("changed"));

  std::string deep = "<node/>";
  // Wraps the node 70 times, which is deeper than the reader accepts. The second load finds an
  // unchanged file and must report just as much as the first.
  for (int level = 0; level < 70; ++level) deep = "<node>" + deep + "</node>";
  for (int load = 0; load < 2; ++load) {
    show(deep);
    const std::string reported = faults.take();
    // Once as the file is read, once as its nodes are built.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 2) << "load " << load << ": " << reported;
  }
}

TEST_F(Layout, ACaptionShrinksToFitItsButton) {
  Label* caption =
      findByTags<MenuItem>(*show(R"(<menu><item tag="1" style="primary" text="OK"/></menu>)"), {1})->getCaption();
  const Size small = caption->getContentSize();
  caption->setString("Collect all rewards");
  EXPECT_LT(caption->getContentSize().width, 150);
  // The fit has to be worked out anew from the full type at each change. If a shrunk size were
  // kept, the short text would come back smaller than it began.
  caption->setString("OK");
  EXPECT_EQ(caption->getContentSize(), small);
}

// A row of buttons or a column of tabs reads in one type, set by its longest caption; a button that stands in line with
// none of them, or one that the layout hides, keeps its own.
TEST_F(Layout, CaptionsInLineShareTheTypeOfTheLongest) {
  Node* root = show(R"(<menu>
      <item tag="1" style="primary" text="OK" at="-200,0"/>
      <item tag="2" style="primary" text="Collect all rewards" at="0,0"/>
      <item tag="3" style="primary" text="Back" at="-200,-100"/>
      <item tag="4" style="primary" text="Help" at="300,200"/>
      <item tag="5" style="primary" text="Collect all rewards at once" at="300,-200" visible="false"/>
      <item tag="6" style="primary" text="Go" at="300,-300"/>
    </menu>)");
  // Sharing passes on from line to line. Buttons 1 and 2 share y 0, buttons 1 and 3 share x -200,
  // so 3 takes the type of 2 though those two have no line in common. Button 5 has the longest
  // caption of all, but being hidden it must not shrink 6, which shares its x of 300.
  const auto typeOf = [root](int tag) { return findByTags<MenuItem>(*root, {tag})->getCaption()->getFontSize(); };
  const float own = typeOf(4);
  EXPECT_LT(typeOf(2), own) << "the long caption is set smaller to fit";
  EXPECT_EQ(typeOf(1), typeOf(2)) << "its row";
  EXPECT_EQ(typeOf(3), typeOf(2)) << "the column of its row's first";
  EXPECT_EQ(typeOf(6), own) << "in line only with a hidden button";
}

TEST_F(Layout, TheRootGetsTheMembersAndHandlersOfNestedClassesAndFiles) {
  folder.write("Part.layout",
               R"(<node><item tag="3" style="primary" text="Included" on="onClick" at="0,200"/></node>)");
  auto* screen = dynamic_cast<Screen*>(show(R"(<layer class="Screen">
    <layer class="Screen" tag="9" member="mList"><item menu="10" tag="1" style="primary" on="onClick"/></layer>
    <button tag="2" style="secondary" text="Hold" onDown="onDown" at="200,0"/>
    <include file="Part.layout"/>
    <item tag="4" style="primary" text="Off" on="onClick" enabled="false" at="-200,0"/>
  </layer>)"));
  // The inner screen is itself an owner, yet the root is asked: it receives the inner one as its
  // member.
  EXPECT_EQ(screen->list, findByTags<Screen>(*screen, {9}));
  // The menu attribute wraps the item in a menu with tag 10, hence the middle step of the path.
  // The root's list gathers the clicks on the nested item, the button and the included item; the
  // disabled item 4 adds none.
  test::tapTags(stage, *screen, {9, 10, 1});
  test::tapHandler(stage, "onDown");
  test::tapText(stage, "Included");
  test::tapText(stage, "Off");
  EXPECT_THAT(screen->clicked, ElementsAre(1, 2, 3));
}

TEST_F(Layout, AMistakeNamesFileAndLineAndTheRestIsBuilt) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"<lable/>", "unknown element"},
      {R"(<label txet="a"/>)", "'txet'"},
      {R"(<label style="loud"/>)", "'loud'"},
      {R"(<label color="mauve"/>)", "'mauve'"},
      {R"(<node at="top,3"/>)", "top,3"},
      {R"(<node size="wide,3"/>)", "wide,3"},
      {R"(<node visible="maybe"/>)", "visible=\"maybe\""},
      {R"(<node tag="7x"/>)", "tag=\"7x\""},
      {R"(<node scale="1,2,3"/>)", "scale=\"1,2,3\""},
      {R"(<label fontSize="big"/>)", "fontSize=\"big\""},
      {R"(<sprite image="nothing.png"/>)", "nothing.png"},
      {R"(<item on="onNothing"/>)", "'onNothing'"},
      {R"(<node member="mNothing"/>)", "'mNothing'"},
      {R"(<node class="Nothing"/>)", "'Nothing'"},
      {R"(<include file="Test"/>)", "includes itself"},
      {R"(<style name="a" style="a"/><node style="a"/>)", "based on itself"},
      {R"(<timeline name="a"><track target="nobody"/></timeline>)", "'nobody'"},
  };
  test::Faults faults;
  for (const auto& [xml, message] : mistakes) {
    // The mistake stands on the second line of the file, which is the line that the fault must
    // name. The node after it shows that building goes on. The root is a Screen so that member and
    // handler names have an owner to refuse them.
    Node* root = show("<layer class=\"Screen\">\n" + xml + "\n<node tag=\"1\"/></layer>");
    EXPECT_THAT(faults.take(), AllOf(HasSubstr("Test.layout:2"), HasSubstr(message)));
    EXPECT_NE(findByTags(*root, {1}), nullptr) << xml;
  }
  // Markup that doesn't parse differs from the mistakes above: no tree comes back, just the
  // report.
  EXPECT_EQ(show("<layer>\n<node></layer>"), nullptr);
  EXPECT_THAT(faults.take(), HasSubstr("Test.layout:2"));
  EXPECT_EQ(reader.read("Absent.layout"), nullptr);
  EXPECT_THAT(faults.take(), HasSubstr("Absent.layout"));
}

TEST_F(Layout, StylesThatMeetAndCopiesWithinCopiesStayBounded) {
  std::function<int(const Node&)> count = [&](const Node& node) {
    int nodes = 1;
    for (const Node* child : node.getChildren()) nodes += count(*child);
    return nodes;
  };
  test::Faults faults;
  Node& root = *show(R"(<layer>
    <style name="mark"><node tag="7"/></style>
    <style name="left" style="mark"/>
    <style name="right" style="mark mark"/>
    <node tag="1" style="left right mark"/>
    <node tag="2"><node repeat="100"><node repeat="100"><node repeat="100"/></node></node></node>
  </layer>)");
  // The node's styles reach mark four times: through left, twice through right and once directly.
  // The count is the node itself and a single child.
  EXPECT_EQ(count(*findByTags(root, {1})), 2) << "a style gives its children once";
  EXPECT_THAT(faults.take(), HasSubstr("more than 5000 nodes"));
  // Three nested repeats of 100 ask for a million innermost nodes. The limit holds for the whole
  // tree with its root, not for each repeat.
  EXPECT_EQ(count(root), 5000);
}

TEST_F(Layout, TimelinesBlendLoopAndReportTheirEnd) {
  Node* gem = findByTags(*show(R"(<node>
    <sprite tag="1" id="gem" image="Diamond.png"/>
    <timeline name="idle" autoplay="true" loop="true"><track target="gem" property="rotation" keys="0: 0; 1: 100"/></timeline>
    <timeline name="leave">
      <track target="gem" property="rotation" keys="0: -50"/>
      <track target="gem" property="visible" keys="0: true; 0.5: false"/>
    </timeline>
  </node>)"),
                         {1});
  // The loop turns by 100 a second, so 1.5 seconds end halfway through its second round, at 50.
  stage.run(1.5);
  EXPECT_NEAR(gem->getRotation(), 50, 3);

  std::vector<std::string> ended;
  reader.getTimelines()->setOnCompleted([&](const std::string& name) { ended.push_back(name); });
  reader.getTimelines()->play("leave", false, 1);
  stage.run(0.5);
  // Leaving blends over one second from the rotation held when play was called, about 50, to -50.
  // Half of the way is 0.
  EXPECT_NEAR(gem->getRotation(), 0, 5);
  EXPECT_TRUE(gem->isVisible());
  stage.run(3);
  EXPECT_FALSE(gem->isVisible());
  // The looping timeline was replaced and never reaches an end, so it isn't named.
  EXPECT_THAT(ended, ElementsAre("leave"));
}

TEST_F(Layout, TheGalleryFindsAllThatTheThemeNames) {
  // Each picture that a style of the theme names is in the theme's sheets, and each of its colours is one, whether
  // the gallery shows the style or not.
  const std::optional<LayoutElement> themeFile = LayoutElement::load("theme.layout");
  ASSERT_TRUE(themeFile);
  const Theme theme = Theme::load();
  std::vector<std::string> styles, missing;
  for (const LayoutElement& child : themeFile->children) {
    if (child.name == "style") styles.push_back(child.text("name"));
    if (child.name != "colors") continue;
    for (const auto& [name, value] : child.attributes) {
      // A recorder for each colour ties a report to the name printed with it.
      test::Faults faults;
      theme.named(name);
      EXPECT_EQ(faults.take(), "") << "the colour " << name << " = " << value;
    }
  }
  {
    test::Faults faults;
    EXPECT_EQ(theme.named("mauve", color::kBlack), color::kBlack);
    EXPECT_THAT(faults.take(), AllOf(HasSubstr("theme.layout"), HasSubstr("'mauve'"))) << "whose colour, and which";
  }
  // Keeps the loop below from passing because no styles were found.
  EXPECT_GT(styles.size(), 40U);
  for (const std::string& style : styles) {
    for (const std::string& image : theme.imagesOf(style)) {
      if (!SpriteFrame::exists(image)) missing.push_back(style + ": " + image);
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());

  // The gallery, which shows most of the styles, finds every style, colour, picture and handler that it names.
  test::Faults faults;
  stage.director().setFrameSize({1136, 640});
  Node* root = reader.read("Gallery");
  ASSERT_NE(root, nullptr);
  stage.scene().addChild(root);
  stage.savePng("gallery.png");
  findByTags(*root, {2})->setVisible(true);
  stage.savePng("gallery-dialog.png");
  // Taken after both pictures are drawn, so that faults raised while drawing count as well.
  EXPECT_EQ(faults.take(), "");
}

}  // namespace
