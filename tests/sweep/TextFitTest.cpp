// The text-fit check of the screen sweep, on small scenes whose faults are known.

#include "support/game/TextFit.h"

#include <gmock/gmock.h>

#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TextFitTest : public testing::Test, protected test::Stage {
 protected:
  TextFitTest() : Stage({400, 200}) {}

  Label& text(const std::string& string, Point at, Node* parent = nullptr) {
    auto* label = make<Label>(string, 20);
    label->setPosition(at);
    (parent ? parent : &scene())->addChild(label);
    return *label;
  }
  /// A grey panel with its lower left corner at `corner`.
  Node& panel(Rect area, int opacity = kOpaque) {
    auto* layer = make<ColorLayer>(Color(90, 90, 90), opacity, area.size);
    layer->setPosition(area.origin);
    scene().addChild(layer);
    return *layer;
  }
  /// A button of `size` at `centre`, which shows a blue picture.
  MenuItem& button(Size size, Point centre) {
    auto* picture = make<ColorLayer>(Color(40, 60, 200), kOpaque, size);
    auto* item = make<MenuItem>(picture);
    picture->setPosition({});  // a layer stands by its corner: over the whole item
    item->setPosition(centre);
    scene().addChild(item);
    return *item;
  }
  std::vector<std::string> findings(const std::vector<std::string>& names = {}) {
    return test::textFitFindings(scene(), "Scene", names);
  }
};

TEST_F(TextFitTest, ACaptionWiderThanItsButtonSticksOut) {
  panel({0, 0, 400, 200});
  MenuItem& narrow = button({40, 30}, {100, 100});
  text("Strengthen", {20, 15}, &narrow);
  MenuItem& wide = button({160, 30}, {300, 100});
  text("Sell", {80, 15}, &wide);
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Strengthen\" sticks out of its frame"),
                                            HasSubstr("(80, 85)-(120, 115)"))));  // the button's picture
}

TEST_F(TextFitTest, ATextBelowAButtonStraddlingItsEdgeSticksOutOfThePictureUnderIt) {
  panel({0, 0, 400, 200});
  panel({100, 80, 80, 40}).setColor(Color(40, 60, 200));
  text("Compose", {140, 86});  // on the lower edge of the picture
  text("Tidy", {300, 50});     // on the panel alone
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Compose\" sticks out of its frame")));
}

TEST_F(TextFitTest, TextsThatOverlapAreFoundUnlessAnOpaquePanelCoversTheFirst) {
  text("Skills", {100, 100});
  text("Elder Rowan", {120, 100});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Elder Rowan\" overlaps engine::Label at Scene/-1 \"Skills\"")));

  panel({0, 0, 400, 200}, 120);  // translucent: the first still shows through
  text("Elder Rowan", {120, 100});
  EXPECT_THAT(findings(), Contains(HasSubstr("overlaps")));

  scene().removeAllChildren();
  text("Skills", {100, 100});
  panel({0, 0, 400, 200});
  text("Elder Rowan", {120, 100});
  EXPECT_THAT(findings(), IsEmpty());
}

TEST_F(TextFitTest, ATextThatTheWindowsEdgeCutsIsFoundAndOneWhollyOutsideIsNot) {
  text("Half out", {395, 100});
  text("Slid away", {900, 100});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Half out\" reaches outside the window")));
}

TEST_F(TextFitTest, ChineseIsFoundButInTheNamesOfPlayers) {
  text("请选中洗炼石!", {100, 150});
  text("龍騎士 joins", {100, 50});
  EXPECT_THAT(findings({"龍騎士"}), ElementsAre(HasSubstr("\"请选中洗炼石!\" is in Chinese")));
}

TEST_F(TextFitTest, ALabelWhoseBoxCutsItIsFound) {
  text("Tower of Ten Thousand", {200, 150}).setDimensions({150, 24});
  text("Tower of Ten Thousand", {200, 50}).setDimensions({150, 60});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("is cut by its box")));
}

}  // namespace
