// The text-fit check of the screen sweep, on small scenes whose faults are known.

#include "support/game/TextFit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "config/TableFiles.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "core/object/NPC.h"
#include "core/object/NumberEffects.h"
#include "core/object/ObjMgr.h"
#include "core/role/Role.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "graph/Kit.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/Stage.h"
#include "support/game/Battlefield.h"
#include "support/game/Guidance.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// A frame's picture of 60 × 60: a gold border `border` wide around a dark blue middle, or around nothing; with
/// `innerLine`, the gilt has a second line, 2 pixels wide, that far in from the edge.
SpriteFrame* framePicture(int border, bool ring = false, int innerLine = 0) {
  constexpr int kSide = 60;
  auto* texture = make<Texture>(Size(kSide, kSide), [border, ring, innerLine] {
    Image image = Image::blank(kSide, kSide);
    for (int row = 0; row < kSide; ++row) {
      for (int x = 0; x < kSide; ++x) {
        const int depth = std::min({x, row, kSide - 1 - x, kSide - 1 - row});
        const bool edge = depth < border || (innerLine > 0 && depth >= innerLine && depth < innerLine + 2);
        std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(row * kSide + x) * Image::kBytesPerPixel];
        const std::array<std::uint8_t, 4> colour = edge   ? std::array<std::uint8_t, 4>{230, 190, 80, 255}
                                                   : ring ? std::array<std::uint8_t, 4>{0, 0, 0, 0}
                                                          : std::array<std::uint8_t, 4>{30, 30, 70, 255};
        std::copy(colour.begin(), colour.end(), pixel);
      }
    }
    return image;
  });
  return make<SpriteFrame>(*texture);
}

/// A picture of `size`, clear but for an opaque stone band across it, a fifth of its width, at its middle: a pillar
/// on a backdrop.
SpriteFrame* pillarPicture(Size size) {
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  auto* texture = make<Texture>(size, [width, height] {
    Image image = Image::blank(width, height);
    for (int row = 0; row < height; ++row) {
      for (int x = width * 2 / 5; x < width * 3 / 5; ++x) {
        std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(row * width + x) * Image::kBytesPerPixel];
        const std::array<std::uint8_t, 4> stone{150, 150, 140, 255};
        std::copy(stone.begin(), stone.end(), pixel);
      }
    }
    return image;
  });
  return make<SpriteFrame>(*texture);
}

/// A picture of `size` that shades what lies under it, translucent, but for an opaque band of word art across it from
/// `bandFrom` to `bandTo` pixels above its foot: a card's "Closed" overlay.
SpriteFrame* overlayPicture(Size size, int bandFrom, int bandTo) {
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  auto* texture = make<Texture>(size, [width, height, bandFrom, bandTo] {
    Image image = Image::blank(width, height);
    for (int row = 0; row < height; ++row) {
      const int up = height - 1 - row;
      const bool band = up >= bandFrom && up < bandTo;
      for (int x = 0; x < width; ++x) {
        std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(row * width + x) * Image::kBytesPerPixel];
        const std::array<std::uint8_t, 4> colour =
            band ? std::array<std::uint8_t, 4>{240, 230, 200, 255} : std::array<std::uint8_t, 4>{20, 20, 30, 170};
        std::copy(colour.begin(), colour.end(), pixel);
      }
    }
    return image;
  });
  return make<SpriteFrame>(*texture);
}

/// A title's band: a translucent gold strip, the same from its top to its foot, that fades out towards its ends.
SpriteFrame* bandPicture() {
  constexpr int kSide = 60;
  static constexpr int kFade = 12;
  auto* texture = make<Texture>(Size(kSide, kSide), [] {
    Image image = Image::blank(kSide, kSide);
    for (int row = 0; row < kSide; ++row) {
      for (int x = 0; x < kSide; ++x) {
        const int fromTheEnd = std::min(x, kSide - 1 - x);
        const auto alpha = static_cast<std::uint8_t>(150 * std::min(fromTheEnd, kFade) / kFade);
        std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(row * kSide + x) * Image::kBytesPerPixel];
        const std::array<std::uint8_t, 4> gold{240, 190, 75, alpha};
        std::copy(gold.begin(), gold.end(), pixel);
      }
    }
    return image;
  });
  return make<SpriteFrame>(*texture);
}

/// All that the check knows, frames too.
constexpr test::TextFitKinds kAllKinds{.frames = true};
/// The check with its rule on guidance bubbles across panels.
constexpr test::TextFitKinds kBubbles{.bubbles = true};
/// The check with its rule on the contrast of a text with its ground.
constexpr test::TextFitKinds kContrast{.contrast = true};
/// The check without its frame rules, for a fixture of titles that has no ribbon to hang them on.
constexpr test::TextFitKinds kNoFrames{.frames = false};

class TextFitTest : public testing::Test, protected test::Stage {
 protected:
  explicit TextFitTest(Size window = {400, 200}) : Stage(window) {}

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
  /// A nine-slice of framePicture round `area`, in `parent`.
  NineSlice& frame(Rect area, Node* parent = nullptr, int border = 6, bool ring = false, int innerLine = 0) {
    auto* slice = make<NineSlice>(framePicture(border, ring, innerLine), area.size);
    slice->setPosition(area.center());
    (parent ? parent : &scene())->addChild(slice);
    return *slice;
  }
  /// A floating tip's own plate behind `tip`'s letters, `margin` past them on each side.
  void plate(Label& tip, Size margin = {20, 10}) {
    const Size letters = tip.getContentSize();
    auto* layer = make<ColorLayer>(Color(20, 20, 40), kOpaque,
                                   Size(letters.width + 2 * margin.width, letters.height + 2 * margin.height));
    layer->setPosition({-margin.width, -margin.height});
    tip.addChild(layer, -1);
  }
  std::vector<std::string> findings(const std::vector<std::string>& names = {}, const test::TextFitKinds& kinds = {}) {
    return test::textFitFindings(scene(), "Scene", names, kinds);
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

// A caption on its button's plate stands in its middle: one set low, its letters on the plate's foot, or high, lies on
// the plate's rim; one in the middle or a little off it does not, nor one low on a card or at the plate's side, nor
// the lower of two lines that one plate holds.
TEST_F(TextFitTest, ACaptionOnTheRimOfItsButtonIsFoundButNotOneInItsMiddle) {
  panel({0, 0, 400, 200});
  struct Case {
    const char* name;
    Size plate;
    Point offset;  // of the caption, from the plate's middle
    bool found;
    bool overIt = false;  // a line above it on the plate
  };
  constexpr Point kMiddle{200, 100};
  for (const Case& caption :
       {Case{"in the middle", {110, 40}, {0, 0}, false}, Case{"on the foot", {110, 40}, {0, -8}, true},
        Case{"on the top", {110, 40}, {0, 9}, true}, Case{"a little low", {110, 40}, {0, -3}, false},
        Case{"low on a card", {110, 120}, {0, -45}, false}, Case{"low at the side", {110, 40}, {25, -8}, false},
        Case{"under a line", {160, 60}, {0, -16}, false, true}}) {
    SCOPED_TRACE(caption.name);
    auto* item = make<MenuItem>(make<NineSlice>(framePicture(6), caption.plate));
    item->setPosition(kMiddle);
    scene().addChild(item);
    Label& word = text("Inlay", kMiddle + caption.offset);
    Label* line = caption.overIt ? &text("Senator", kMiddle + Point(0, 14)) : nullptr;
    if (caption.found) {
      EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Inlay\" lies on the rim of its button")));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
    if (line) line->removeFromParent();
    word.removeFromParent();
    item->removeFromParent();
  }
}

// A text's plate laid across part of a button that is not its own, where the button shows through it, cuts the
// button: a countdown's band over a rank button, or a ranking's corner under it. An opaque plate hides what it
// covers, one beside the button leaves it be, one that holds the button whole lays a veil over it, and one that lies
// within it is a badge on it; a band across it is found however thin, and so is a plate that reaches far past it.
TEST_F(TextFitTest, AButtonThatShowsThroughAPlateAcrossItIsFound) {
  struct Case {
    const char* name;
    Rect plate;
    bool translucent;
    bool found;
    const char* words = "00:05";
  };
  for (const Case& laid :
       {Case{"across the button", {200, 80, 160, 40}, true, true},
        Case{"opaque across it", {200, 80, 160, 40}, false, false}, Case{"beside it", {224, 80, 160, 40}, true, false},
        Case{"over it whole", {100, 60, 200, 80}, true, false},
        Case{"a badge on it", {204, 96, 24, 20}, true, false, "5"},
        Case{"a thin band across it", {150, 92, 100, 24}, true, true},
        Case{"a band across it, a little taller", {150, 89, 100, 34}, true, true},
        Case{"a badge hung off its corner", {196, 96, 64, 28}, true, true}}) {
    SCOPED_TRACE(laid.name);
    MenuItem& rank = button({40, 40}, {200, 100});
    auto* plate = make<NineSlice>(laid.translucent ? overlayPicture({60, 60}, 0, 0) : framePicture(6), laid.plate.size);
    plate->setPosition(laid.plate.center());
    scene().addChild(plate);
    Label& count = text(laid.words, laid.plate.center());
    if (laid.found) {
      EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("lies under"), HasSubstr("the plate of \"00:05\""))));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
    count.removeFromParent();
    plate->removeFromParent();
    rank.removeFromParent();
  }
}

// A caption across its button's plate keeps clear of both sides: one that comes within a few pixels of them runs into
// the gilt, whether it is the button's own caption or a word laid over it, and the finding says how near; one on a
// wider plate does not, nor a count at the plate's side, nor the name on a tab, plain or lit, though a picture that
// only holds "tab" in its name is no tab.
TEST_F(TextFitTest, ACaptionNearASideOfItsButtonIsFoundButNotOnATab) {
  panel({0, 0, 400, 200});
  struct Case {
    const char* name;
    float width;  // of the plate
    bool own;     // the button's own caption, rather than a word laid over it
    const char* picture = "ui_button_primary.png";
    float offset = 0;
    bool found = false;
  };
  constexpr Point kMiddle{200, 100};
  for (const Case& caption :
       {Case{"over a narrow button", 72, false, {}, 0, true}, Case{"its own, narrow", 72, true, {}, 0, true},
        Case{"on a narrow stable door", 72, true, "Stable_Door.png", 0, true}, Case{"over a wide button", 110, false},
        Case{"its own, wide", 110, true}, Case{"on a narrow tab", 72, true, "ui_tab.png"},
        Case{"on a narrow lit tab", 72, true, "ui_tab_on.png"}, Case{"a count at the side", 110, false, {}, 40}}) {
    SCOPED_TRACE(caption.name);
    SpriteFrame* picture = framePicture(3);
    picture->setName(caption.picture ? caption.picture : "ui_button_primary.png");
    auto* plate = make<NineSlice>(picture, Size(caption.width, 40));
    auto* item = make<MenuItem>(plate);
    item->setPosition(kMiddle);
    scene().addChild(item);
    auto* word = make<Label>(caption.offset > 0 ? "x12" : "Take off", 16);
    if (caption.own) {
      item->setCaption(word);
    } else {
      word->setPosition(kMiddle + Point(caption.offset, 0));
      scene().addChild(word);
    }
    if (caption.found) {
      const Rect letters = *test::inkInWindow(*word);
      const Rect box = plate->getWorldBoundingBox();
      const float room = std::min(letters.minX() - box.minX(), box.maxX() - letters.maxX());
      ASSERT_LT(room, test::kCaptionRoomFromTheSides);
      EXPECT_THAT(findings(), ElementsAre(HasSubstr(fmt::format("comes within {:g} of a side of its button", room))));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
    if (!caption.own) word->removeFromParent();
    item->removeFromParent();
  }
}

// A stamp set aslant over a copy's picture, long and low and wider than an icon, cuts the name that it crosses.
TEST_F(TextFitTest, AStampSetAslantOverANameCutsIt) {
  panel({0, 0, 400, 200});
  text("Fox Den", {200, 80});
  auto* stamp = make<Sprite>(pillarPicture({177, 40}));
  stamp->setRotation(-38);
  scene().addChild(stamp);
  stamp->setPosition({200, 100});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Fox Den\" is cut by engine::Sprite")));
  stamp->setPosition({200, 150});  // on the picture above the name
  EXPECT_THAT(findings(), IsEmpty());
}

// A button is drawn over the words above it: a last line that wraps down under a wide button shows only the top of its
// letters, whatever the button's height (a card that a tap opens is as high as a panel). A button just below the
// letters cuts nothing, one over the whole text hides it, and a tip that a tap closes, painted with the tips' plate, is
// a panel laid over the screen, not a button; a button no higher than a button on that plate is a button still.
TEST_F(TextFitTest, AButtonPaintedOverPartOfATextsLettersCutsIt) {
  constexpr const char* kTipsPlate = "ui_tooltip.png";
  const bool addPlate = !SpriteFrame::exists(kTipsPlate);
  if (addPlate) FrameCache::get().add(kTipsPlate, framePicture(6));
  struct Case {
    const char* name;
    Point middle;  // of the button; the text's is at (200, 100), its letters about 20 high
    Size button;
    enum Plate { kPlain, kFramed, kTips } plate;  // framed as the theme's buttons and cards are, or the tips' plate
    const char* found;
  };
  for (const Case& under :
       {Case{"over the foot of the letters", {200, 82}, {220, 40}, Case::kPlain, "engine::ColorLayer"},
        Case{"over their top", {200, 118}, {220, 40}, Case::kPlain, "engine::ColorLayer"},
        Case{"a card as high as a panel, over their foot", {200, 57}, {220, 90}, Case::kPlain, "engine::ColorLayer"},
        Case{"a framed card, over their foot", {200, 57}, {220, 90}, Case::kFramed, "engine::NineSlice"},
        Case{"a button-high caption on the tips' plate, over their foot",
             {200, 82},
             {220, 40},
             Case::kTips,
             "engine::NineSlice"},
        Case{"under them", {200, 65}, {220, 40}, Case::kPlain, nullptr},
        Case{"over them whole", {200, 100}, {220, 60}, Case::kPlain, nullptr}}) {
    SCOPED_TRACE(under.name);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    text("Moon Dust", {200, 100});
    if (under.plate != Case::kPlain) {
      auto* item = make<MenuItem>(under.plate == Case::kTips ? make<NineSlice>(kTipsPlate, under.button)
                                                             : make<NineSlice>(framePicture(6), under.button));
      item->setPosition(under.middle);
      scene().addChild(item);
    } else {
      button(under.button, under.middle);
    }
    if (under.found) {
      EXPECT_THAT(findings(), ElementsAre(HasSubstr(std::string("\"Moon Dust\" is cut by ") + under.found)));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
  }
  // A tip that a tap closes, laid over the text's end.
  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  text("Moon Dust", {200, 100});
  auto* tip = make<MenuItem>(make<NineSlice>(kTipsPlate, Size(280, 150)));
  tip->setPosition({360, 100});
  scene().addChild(tip);
  EXPECT_THAT(findings(), IsEmpty()) << "a tip that a tap closes";
  if (addPlate) FrameCache::get().remove(kTipsPlate);
}

// A stamp set aslant leaves no gap of its own in a line: one that dips into the name's line between its words cuts it,
// though it covers no letter; one that ends a few pixels above the letters does not.
TEST_F(TextFitTest, AStampSetAslantThatRunsIntoTheLineOfANameCutsIt) {
  panel({0, 0, 400, 200});
  const Rect name = *test::inkInWindow(text("Fox        Den", {200, 80}));
  auto* stamp = make<Sprite>(framePicture(30));  // opaque all over
  stamp->setRotation(-38);
  stamp->setScale(0.5f);
  scene().addChild(stamp);
  // Puts its lowest corner at `corner`.
  const auto lowestAt = [&](Point corner) {
    const Size size = stamp->getContentSize();
    Point lowest = stamp->convertToWorld({});
    for (const Point point : {Point(size.width, 0), Point(0, size.height), Point(size.width, size.height)}) {
      if (stamp->convertToWorld(point).y < lowest.y) lowest = stamp->convertToWorld(point);
    }
    stamp->setPosition(stamp->getPosition() + (corner - lowest));
  };
  lowestAt({name.center().x, name.maxY() - 5});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Fox        Den\" is cut by engine::Sprite")));
  lowestAt({name.center().x, name.maxY() + 4});
  EXPECT_THAT(findings(), IsEmpty());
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

TEST_F(TextFitTest, AnItemsDescriptionWithTheMarksBetweenItsPartsIsFoundButNotAnAwardsCount) {
  const test::TableFiles tables;
  tables.write("ticket.ini", "[10]\nname=Iron Ore\ndesc=Smiths always want more.*Found in the woods.\n");
  ItemCfg::load(tables.write("items.ini", "[ticket]\nidinterval=10-11\n"));
  panel({0, 0, 400, 200});
  text("Smiths always want more.*Found in the woods.", {200, 150}).setDimensions({380, 0});
  text("Smiths always want more.\nFound in the woods.", {200, 90}).setDimensions({380, 0});
  text("Iron Ore*5", {200, 30});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Smiths always want more.*Found in the woods.\" shows an item's "
                                                "description with the marks between its parts")));
  ItemCfg::load(tables.write("items.ini", ""));
}

TEST_F(TextFitTest, ALabelWhoseBoxCutsItIsFound) {
  text("Tower of Ten Thousand", {200, 150}).setDimensions({150, 24});
  text("Tower of Ten Thousand", {200, 50}).setDimensions({150, 60});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("is cut by its box")));
}

// A pale name of a quality on a light card reads poorly, unless an outline sets its letters off; a dark caption on the
// card reads, and so does a pale one on a dark panel, or one over a ground that no picture of the screen paints.
TEST_F(TextFitTest, APaleTextOnALightCardIsFoundButNotAnOutlinedOneADarkOneOrOneOnADarkPanel) {
  panel({0, 0, 200, 200}).setColor({30, 30, 70});
  auto* card = make<ColorLayer>(Color(200, 185, 150), kOpaque, Size(200, 200));
  card->setPosition({200, 0});
  scene().addChild(card);
  text("Wolf Pelt", {300, 170}).setColor({235, 235, 235});
  text("Energy Tonic", {300, 130}).setColor({110, 220, 110});
  outline(text("Iron Ore", {300, 90})).setColor({235, 235, 235});
  text("Level", {300, 50}).setColor({94, 43, 0});
  text("Wing Feather", {100, 100}).setColor({90, 170, 255});
  EXPECT_THAT(findings({}, kContrast), UnorderedElementsAre(HasSubstr("\"Wolf Pelt\" reads poorly on its ground"),
                                                            HasSubstr("\"Energy Tonic\" reads poorly on its ground")));
  EXPECT_THAT(findings(), IsEmpty()) << "asked only where it is wanted";
}

TEST_F(TextFitTest, ATextWithNoPictureUnderItIsNotJudgedForItsContrast) {
  text("Wolf Pelt", {200, 100}).setColor({20, 20, 20});  // over the scene beneath, whatever it shows
  EXPECT_THAT(findings({}, kContrast), IsEmpty());
}

TEST_F(TextFitTest, ATextOverTheBorderOfItsFrameIsFoundButNotOneInsideItOrInARing) {
  frame({20, 20, 200, 160});
  text("Stage", {120, 170});  // on the frame's upper edge, though inside its picture
  text("Lv 3", {120, 100});
  frame({260, 60, 100, 80}, nullptr, 6, true);
  text("Slot", {310, 128});  // across the ring's border: the ring frames only its hole
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Stage\" lies over the border of its frame"),
                                            HasSubstr("(26, 26)-(214, 174)"))));  // inside the gold band
}

TEST_F(TextFitTest, ATextPaintedOverTheScreenIsLookedAtWithIt) {
  Node& screen = *make<Node>();
  scene().addChild(&screen, 1);
  panel({0, 0, 400, 200});
  screen.addChild(make<ColorLayer>(Color(40, 60, 200), kOpaque, Size(160, 60)));
  screen.getChildren().front()->setPosition({120, 70});
  text("Gold", {200, 100}, &screen);
  // A floating text of another layer, over the screen: wider than the box it floats over, and over a text of it.
  Node& floating = *make<Node>();
  scene().addChild(&floating, 2);
  text("You donated 200 gold to the guild", {200, 100}, &floating);
  const auto found = test::textFitFindings(screen, "Screen", {});
  EXPECT_THAT(found, Contains(HasSubstr("\"You donated 200 gold to the guild\" sticks out of its frame")));
  EXPECT_THAT(found, Contains(HasSubstr("\"You donated 200 gold to the guild\" overlaps engine::Label at Screen")));
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}, {.over = false}), IsEmpty()) << "the screen alone fits";

  // On a plate of its own, behind its letters, the floating text is framed by the plate and hides what lies beneath.
  Label& plated = *dynamic_cast<Label*>(floating.getChildren().front());
  plate(plated);
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty());
}

TEST_F(TextFitTest, AFloatingTipUnderThePlateOfAnotherIsFoundButNotOneAboveItOrAPlateOverTheScreensText) {
  Node& screen = *make<Node>();
  scene().addChild(&screen, 1);
  panel({0, 0, 400, 200});
  text("Gold", {200, 40}, &screen);
  Node& tips = *make<Node>();
  scene().addChild(&tips, 2);
  // Each tip on a plate of its own, 20 px past its letters, as the game's floating tips are.
  const auto tip = [&](const std::string& string, Point at) -> Label& {
    Label& label = text(string, at, &tips);
    plate(label);
    return label;
  };
  tip("The stone is back in your bag.", {200, 100});
  Label& refusal = tip("Choose a baptism stone first.", {200, 110});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}),
              ElementsAre(AllOf(HasSubstr("\"The stone is back in your bag.\" lies under the plate of the floating"),
                                HasSubstr("\"Choose a baptism stone first.\""))));
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}, {.over = false}), IsEmpty()) << "the screen alone fits";

  // Stacked clear of each other, both are read; a plate over the screen's own text hides it by design.
  refusal.setPosition({200, 40});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty());

  // A dialog over the screen shows an item's description in a box round the label's box, which is wider than its
  // letters: that is the dialog's text, not a floating tip, and the refusal floats over it as over the screen's.
  Node& dialog = *make<Node>();
  scene().addChild(&dialog, 1);
  Label& description = text("It glitters in the dark.", {200, 150}, &dialog);
  description.setAlign(engine::Align::Center);
  description.setDimensions({description.getContentSize().width + 120, 0});
  const Rect box = description.getBoundingBox();
  auto* field = make<ColorLayer>(Color(20, 20, 40), kOpaque, Size(box.size.width + 40, box.size.height + 20));
  field->setPosition(box.origin - Point(20, 10));
  dialog.addChild(field, -1);
  refusal.setPosition({200, 150});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty()) << "a refusal over a dialog's description";
}

// A tip that rises over a screen hides the icon or the caption under its plate while the player reads it; over the
// screen's panel alone it hides nothing that he looks at, and a refusal that stands in the middle is not a rising tip.
TEST_F(TextFitTest, ARisingTipOverAnIconOrACaptionOfTheScreenIsFoundButNotOneOverItsPanelOrAStandingRefusal) {
  Node& screen = *make<Node>();
  scene().addChild(&screen, 1);
  panel({0, 0, 400, 200});
  auto* icon = make<Sprite>(framePicture(6));  // 60 × 60
  icon->setPosition({200, 100});
  screen.addChild(icon);
  text("Gold", {200, 30}, &screen);
  auto* tips = make<WritingTips>();
  scene().addChild(tips, 2);
  Label& tip = text("Capsules gave you points.", {200, 100}, tips);
  plate(tip);
  tip.runAction(act::moveBy(10, {0, 1}));
  struct Case {
    const char* name;
    Point at;
    const char* found;  // null for nothing
  };
  for (const Case& place : {Case{"over the icon", {200, 100}, "lies over the picture engine::Sprite at Screen/-1"},
                            Case{"over the caption", {200, 30}, "lies over the caption engine::Label at Screen/-1"},
                            Case{"over the panel alone", {200, 165}, nullptr}}) {
    SCOPED_TRACE(place.name);
    tip.setPosition(place.at);
    if (place.found) {
      EXPECT_THAT(
          test::textFitFindings(screen, "Screen", {}),
          ElementsAre(AllOf(HasSubstr("the rising tip \"Capsules gave you points.\""), HasSubstr(place.found))));
    } else {
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty());
    }
  }
  tip.stopAllActions();
  tip.setPosition({200, 100});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty()) << "a refusal that stands";

  // A tip whose box is wider than its letters, as a long tip's that takes two lines is, and whose plate keeps its
  // margin round the box.
  tip.removeFromParent();
  Label& wrapped = text("Daily Quest gave you activity points.", {200, 100}, tips);
  wrapped.setAlign(engine::Align::Center);
  wrapped.setDimensions({wrapped.getContentSize().width + 120, 0});
  plate(wrapped, {36, 16});
  wrapped.runAction(act::moveBy(10, {0, 1}));
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}),
              ElementsAre(AllOf(HasSubstr("the rising tip \"Daily Quest gave you activity points.\""),
                                HasSubstr("lies over the picture engine::Sprite at Screen/-1"))));
}

// A rising tip floats over a card inside its border or beside it; across the card's edge, or resting on the inner line
// of its gilt, it seems to belong to the card and to what lies beside it, and over a button it hides what the player
// would tap.
TEST_F(TextFitTest, ARisingTipAcrossTheBorderOfACardOrOverAButtonIsFound) {
  Node& screen = *make<Node>();
  scene().addChild(&screen, 1);
  panel({0, 0, 400, 200});
  // The card, from (40, 40) to (240, 160): its gilt a line 3 wide at its edge and a faint one 10 to 12 in from it.
  frame({40, 40, 200, 120}, &screen, 3, false, 10);
  auto* picture = make<ColorLayer>(Color(40, 60, 200), kOpaque, Size(60, 30));
  auto* button = make<MenuItem>(picture);
  picture->setPosition({});
  button->setPosition({330, 100});
  screen.addChild(button);
  auto* tips = make<WritingTips>();
  scene().addChild(tips, 2);
  Label& tip = text("Bought.", {140, 100}, tips);
  plate(tip, {10, 5});
  tip.runAction(act::moveBy(10, {0, 1}));
  struct Case {
    const char* name;
    Point at;
    const char* found;  // null for nothing
  };
  // Where the plate's right side stands on the gilt's inner line, 10 to 12 in from the card's right edge; against it,
  // rim to rim; or a little inside it.
  const float againstTheInnerLine = 240 - 12 - tip.getContentSize().width / 2 - 10;
  for (const Case& place : {Case{"inside the card", {140, 100}, nullptr},
                            Case{"on the inner line of the card's gilt",
                                 {againstTheInnerLine + 1, 100},
                                 "lies across the border of the panel engine::NineSlice at Screen/-1"},
                            Case{"against the inner line of the card's gilt",
                                 {againstTheInnerLine, 100},
                                 "lies across the border of the panel engine::NineSlice at Screen/-1"},
                            Case{"inside the inner line of the card's gilt", {againstTheInnerLine - 3, 100}, nullptr},
                            Case{"across the card's right edge",
                                 {240, 100},
                                 "lies across the border of the panel engine::NineSlice at Screen/-1"},
                            Case{"across the card's top edge", {140, 160}, "lies across the border of the panel"},
                            Case{"over the button", {330, 100}, "lies over the button engine::"},
                            Case{"beside them", {330, 170}, nullptr}}) {
    SCOPED_TRACE(place.name);
    tip.setPosition(place.at);
    if (place.found) {
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}),
                  ElementsAre(AllOf(HasSubstr("the rising tip \"Bought.\""), HasSubstr(place.found))));
    } else {
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty());
    }
  }
}

// A refusal that stands over a dialog stands inside it: across the dialog's edge it seems to belong to the dialog and
// to the screen behind at once.
TEST_F(TextFitTest, AStandingTipAcrossTheBorderOfADialogIsFound) {
  Node& screen = *make<Node>();
  scene().addChild(&screen, 1);
  panel({0, 0, 400, 200});
  frame({40, 40, 200, 120}, &screen, 3, false, 10);  // the dialog, from (40, 40) to (240, 160)
  auto* tips = make<WritingTips>();
  scene().addChild(tips, 2);
  Label& tip = text("Not yet.", {140, 100}, tips);
  plate(tip, {10, 5});
  struct Case {
    const char* name;
    Point at;
    bool found;
  };
  for (const Case& place :
       {Case{"inside the dialog", {140, 100}, false}, Case{"across its right edge", {240, 100}, true},
        Case{"across its foot", {140, 40}, true}, Case{"beside it", {320, 100}, false}}) {
    SCOPED_TRACE(place.name);
    tip.setPosition(place.at);
    if (place.found) {
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}),
                  ElementsAre(AllOf(HasSubstr("the standing tip \"Not yet.\""),
                                    HasSubstr("lies across the border of the panel engine::NineSlice at Screen/-1"))));
    } else {
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty());
    }
  }
}

// A notice that stands reads in a few lines across its plate; in a room much narrower than its text it falls into a
// column of words, a word or two to a line.
TEST_F(TextFitTest, AStandingTipSetInAColumnOfWordsIsFound) {
  Node& screen = *make<Node>();
  scene().addChild(&screen, 1);
  panel({0, 0, 400, 200});
  auto* tips = make<WritingTips>();
  scene().addChild(tips, 2);
  struct Case {
    const char* name;
    float width;  // of the tip's lines; 0 for one line
    bool found;
  };
  const auto column = HasSubstr("a column of words");
  for (const Case& room :
       {Case{"on one line", 0, false}, Case{"in two lines", 130, false}, Case{"a word or two to a line", 52, true}}) {
    SCOPED_TRACE(room.name);
    Label& tip = text("It went to you by mail.", {200, 100}, tips);
    tip.setAlign(engine::Align::Center);
    tip.setDimensions({room.width, 0});
    plate(tip, {10, 5});
    if (room.found) {
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}),
                  Contains(AllOf(HasSubstr("the standing tip"), HasSubstr("\"It went to you by mail.\""), column)));
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}, {.over = false}), Not(Contains(column)))
          << "the screen alone";
    } else {
      EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), Not(Contains(column)));
    }
    tip.removeFromParent();
  }
}

class TextFitRisingTipsTest : public TextFitTest {
 protected:
  explicit TextFitRisingTipsTest(Size window = {640, 400}) : TextFitTest(window) {
    // The tips' plate, which the theme's sheet gives in the game.
    if (!SpriteFrame::exists(kPlate)) {
      FrameCache::get().add(kPlate, framePicture(6));
      mAddedPlate = true;
    }
  }
  ~TextFitRisingTipsTest() override {
    if (mAddedPlate) FrameCache::get().remove(kPlate);
  }
  /// A dialog of the game as the screen beneath, bare: the placer keeps clear of what a screen shows.
  Node& screen() {
    // Without its layout, which this fixture does not load, it reports the parts that it lacks.
    const test::Faults lacks;
    auto* dialog = make<CommonDialogUI>();
    scene().addChild(dialog, 1);
    return *dialog;
  }
  /// The rising tip that the game's layer of tips places, asked at the window's middle.
  Node& tip(const std::string& text) {
    auto* tips = make<WritingTips>();
    scene().addChild(tips, 2);
    tips->showsucceed(text, {});
    return *test::findByText(*tips, text);
  }

  static constexpr const char* kPlate = "ui_tooltip.png";
  bool mAddedPlate = false;
};

// Where the screen leaves a rising tip no clear way, the tip covers least of it, and that is no fault of the tip's
// place; a tip set over an icon where a clear way was open is one.
TEST_F(TextFitRisingTipsTest, ATipOverAScreenWithNoClearWayIsNoFindingButOneOffItsClearWayIs) {
  Node& crowded = screen();
  for (float x = 40; x < 640; x += 80) {
    for (float y = 20; y < 400; y += 40) text("Slot", {x, y}, &crowded);
  }
  Node& crowdedTip = tip("Gifts for you!");
  EXPECT_THAT(test::textFitFindings(crowded, "Screen", {}), IsEmpty()) << "a screen of captions all over";
  crowdedTip.getParent()->removeFromParent();
  crowded.removeFromParent();

  Node& roomy = screen();
  auto* icon = make<Sprite>(framePicture(6));  // 60 × 60, in the middle
  icon->setPosition({320, 200});
  roomy.addChild(icon);
  Node& roomyTip = tip("Gifts for you!");
  EXPECT_THAT(test::textFitFindings(roomy, "Screen", {}), IsEmpty()) << "the tip takes a clear way";
  roomyTip.setPosition({320, 200});
  EXPECT_THAT(test::textFitFindings(roomy, "Screen", {}),
              ElementsAre(AllOf(HasSubstr("the rising tip \"Gifts for you!\""),
                                HasSubstr("lies over the picture engine::Sprite at Screen/-1"))))
      << "over the icon, off the clear way that it had";
}

// A full screen's page of a strip of awards over its buttons, with a band between them lower than the tip in two lines:
// a long tip rises there on one line, off the strip's border and the buttons, and covers nothing for want of room.
class TextFitTipsOverAFullScreenTest : public TextFitRisingTipsTest {
 protected:
  TextFitTipsOverAFullScreenTest() : TextFitRisingTipsTest({1136, 640}) {}
};

// A long tip in two lines that covers words for want of room, where the screen leaves a room that holds it on one
// line, is a finding: so it is once the captions of three rows have gone from under the way that it took among them.
TEST_F(TextFitTipsOverAFullScreenTest, ATipInTwoLinesOverWordsForWantOfRoomBesideARoomForOneLineIsAFinding) {
  Node& crowded = screen();
  std::vector<Label*> middleRows;
  for (float x = 40; x < 1136; x += 80) {
    for (float y = 20; y < 640; y += 40) {
      Label& caption = text("Slot", {x, y}, &crowded);
      if (y >= 260 && y <= 340) middleRows.push_back(&caption);
    }
  }
  Node& rising = tip("\"Daily Quest\" raised your activity points to 15.");
  const auto& tips = static_cast<const WritingTips&>(*rising.getParent());
  ASSERT_TRUE(tips.coversWordsForWantOfRoom(rising));
  EXPECT_THAT(test::textFitFindings(crowded, "Screen", {}), IsEmpty()) << "a screen of captions all over";
  for (Label* caption : middleRows) caption->setVisible(false);
  EXPECT_THAT(test::textFitFindings(crowded, "Screen", {}),
              ElementsAre(AllOf(HasSubstr("covers words, buttons or borders for want of room"),
                                HasSubstr("holds it on one line"))));
}

TEST_F(TextFitTipsOverAFullScreenTest, ALongTipRisesOnOneLineBetweenAStripAndTheButtonsUnderIt) {
  constexpr float kStripFoot = 221;
  constexpr float kButtonsTop = 133;  // 88 below the strip
  Node& page = screen();
  frame({110, 20, 916, 540}, &page);          // the screen's frame
  frame({333, kStripFoot, 470, 110}, &page);  // the strip
  for (const float x : {399.f, 511.f, 624.f, 736.f}) {
    auto* slot = make<Sprite>(framePicture(6));
    slot->setPosition({x, 276});
    page.addChild(slot);
  }
  for (const auto& [x, caption] : {std::pair{458.f, "Give up"}, std::pair{678.f, "Go"}}) {
    auto* picture = make<ColorLayer>(Color(40, 60, 200), kOpaque, Size(190, kButtonsTop - 79));
    auto* item = make<MenuItem>(picture);
    picture->setPosition({});
    item->setPosition({x, 106});
    page.addChild(item);
    text(caption, {95, 27}, item).setDepth(1);
  }
  text("Daily Quest", {200, 526}, &page);
  text("Healer's Herbs", {260, 470}, &page);
  text("Taken today 2/10", {860, 470}, &page);
  text("Herbs grow only beyond the gate. Fight any copy there; a sweep does not count.", {568, 420}, &page);
  text("Rewards x300 x30", {260, 370}, &page);
  Node& rising = tip("\"Daily Quest\" raised your activity points to 15.");
  const auto& tips = static_cast<const WritingTips&>(*rising.getParent());
  EXPECT_THAT(test::textFitFindings(page, "Screen", {}), IsEmpty());
  EXPECT_FALSE(tips.coversLeastForWantOfRoom(rising));
  Rect plate = rising.getWorldBoundingBox();
  for (const Node* part : rising.getChildren()) plate = plate.united(part->getWorldBoundingBox());
  EXPECT_GT(plate.minY(), kButtonsTop) << testing::PrintToString(plate);
  EXPECT_LT(plate.maxY(), kStripFoot) << testing::PrintToString(plate);
}

// A label that a screen blanks with a space shows no words: a tip takes the way over it that the screen's captions
// leave.
TEST_F(TextFitRisingTipsTest, ATipRisesOverALabelLeftBlank) {
  Node& crowded = screen();
  for (float x = 40; x < 640; x += 80) {
    for (float y = 20; y < 400; y += 40) text(std::abs(x - 320) < 160 ? " " : "Slot", {x, y}, &crowded);
  }
  Node& rising = tip("Gifts for you!");
  const auto& tips = static_cast<const WritingTips&>(*rising.getParent());
  EXPECT_FALSE(tips.coversLeastForWantOfRoom(rising)) << "the middle of the window is clear";
  EXPECT_NEAR(rising.getWorldPosition().x, 320, 1);
  EXPECT_THAT(test::textFitFindings(crowded, "Screen", {}), IsEmpty());
}

// A tip keeps off a card's border as it keeps off an icon, and where the screen leaves it no clear way it covers icons
// rather than words: a tip over the caption then is a finding still.
TEST_F(TextFitRisingTipsTest, ATipKeepsOffACardsBorderAndCoversIconsRatherThanWordsForWantOfRoom) {
  Node& carded = screen();
  frame({120, 180, 400, 120}, &carded);  // across where the tip is asked, the window's middle
  Node& cardedTip = tip("Gifts for you!");
  EXPECT_THAT(test::textFitFindings(carded, "Screen", {}), IsEmpty()) << "the tip keeps off the card's border";
  cardedTip.getParent()->removeFromParent();
  carded.removeFromParent();

  Node& crowded = screen();
  for (float x = 40; x < 640; x += 70) {
    for (float y = 40; y < 400; y += 70) {
      if (std::abs(x - 320) < 120 && std::abs(y - 200) < 40) continue;  // room for the caption
      auto* icon = make<Sprite>(framePicture(6));                       // 60 × 60
      icon->setPosition({x, y});
      crowded.addChild(icon);
    }
  }
  Label& caption = text("Tidy the bag", {320, 200}, &crowded);
  caption.setDepth(1);
  Node& crowdedTip = tip("Gifts for you!");
  EXPECT_THAT(test::textFitFindings(crowded, "Screen", {}), IsEmpty()) << "a screen of icons all over, and a caption";
  crowdedTip.setPosition({320, 200});
  EXPECT_THAT(test::textFitFindings(crowded, "Screen", {}),
              ElementsAre(AllOf(HasSubstr("the rising tip \"Gifts for you!\""),
                                HasSubstr("lies over the caption engine::Label at Screen/-1 \"Tidy the bag\""))))
      << "over the caption, which a way over the icons alone left in view";
}

// A tip that rises on where the screen shows something new under it, and finds no clear way from there, stays where the
// player reads it: over a new icon it covers no words, and the check goes on looking at it; over a new caption it
// covers words for want of room.
TEST_F(TextFitRisingTipsTest, ATipThatStaysOverWhatAScreenShowsUnderItIsLookedAtUnlessItCoversWords) {
  constexpr Point kCaption{320, 110};  // low in the window, off the way that the tip takes
  struct Case {
    const char* name;
    bool caption;  // what the screen shows under the tip: a caption, or an icon
  };
  for (const Case& shown : {Case{"a new icon", false}, Case{"a new caption", true}}) {
    SCOPED_TRACE(shown.name);
    Node& crowded = screen();
    for (float x = 40; x < 640; x += 70) {
      for (float y = 40; y < 400; y += 70) {
        if (Point(x, y) == kCaption) continue;
        auto* icon = make<Sprite>(framePicture(6));  // 60 × 60
        icon->setPosition({x, y});
        crowded.addChild(icon);
      }
    }
    text("Tidy the bag", kCaption, &crowded).setDepth(1);
    Node& rising = tip("Gifts for you!");
    const auto& tips = static_cast<const WritingTips&>(*rising.getParent());
    ASSERT_TRUE(tips.coversLeastForWantOfRoom(rising));
    ASSERT_FALSE(tips.coversWordsForWantOfRoom(rising)) << "it sets out over icons alone";
    const Point from = rising.getWorldPosition();
    step(3);
    const Point at = rising.getWorldPosition();
    ASSERT_GT(at.y, from.y) << "it rises";
    if (shown.caption) {
      text("New!", at, &crowded).setDepth(1);
    } else {
      auto* icon = make<Sprite>(framePicture(6));
      icon->setPosition(at);
      crowded.addChild(icon);
    }
    step(3);
    ASSERT_EQ(rising.getParent(), &tips);
    EXPECT_NEAR(rising.getWorldPosition().x, at.x, 1) << "it stays on its way, as no other is clear";
    EXPECT_GT(rising.getWorldPosition().y, at.y) << "and rises on";
    EXPECT_EQ(tips.coversWordsForWantOfRoom(rising), shown.caption);
    if (!shown.caption) {
      rising.setPosition(kCaption);
      EXPECT_THAT(test::textFitFindings(crowded, "Screen", {}),
                  ElementsAre(AllOf(HasSubstr("the rising tip \"Gifts for you!\""),
                                    HasSubstr("lies over the caption engine::Label at Screen/-1 \"Tidy the bag\""))))
          << "the check looks at it still";
    }
    rising.getParent()->removeFromParent();
    crowded.removeFromParent();
  }
}

// A refusal's tip that a screen sets over the name field's top edge lies on the field; one clear of it, over the whole
// field, or in the window's middle as the game's refusals stand, does not.
TEST_F(TextFitTest, AFloatingTipsPlateOnTheEdgeOfAFieldIsFoundButNotOneClearOfItOverItWholeOrInTheMiddle) {
  Node& screen = *make<Node>();
  scene().addChild(&screen, 1);
  panel({0, 0, 400, 200});
  auto* field = make<EditBox>(Size(160, 40), "");
  field->setPosition({200, 40});  // from 20 to 60 up
  screen.addChild(field);
  Node& tips = *make<Node>();
  scene().addChild(&tips, 2);
  Label& tip = text("Enter a name.", {200, 84}, &tips);
  plate(tip, {20, 20});
  ASSERT_LT(tip.getWorldBoundingBox().minY() - 20, 60 - 4) << "the plate reaches over the field's top";
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}),
              ElementsAre(AllOf(HasSubstr("the plate of the floating"), HasSubstr("\"Enter a name.\""),
                                HasSubstr("lies on the edge of the field engine::EditBox at Screen"))));
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}, {.over = false}), IsEmpty()) << "the screen alone fits";

  tip.setPosition({200, 110});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty()) << "clear of the field";
  field->setContentSize({40, 20});
  field->setPosition({200, 110});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty()) << "over the whole field";
  field->setContentSize({160, 40});
  field->setPosition({200, 62});  // from 42 to 82 up
  tip.setPosition({200, 100});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), IsEmpty()) << "in the window's middle";
  tip.setPosition({200, 90});
  EXPECT_THAT(test::textFitFindings(screen, "Screen", {}), Contains(HasSubstr("lies on the edge of the field")))
      << "the same, set by the screen";
}

// A guidance bubble is no pop-up: the words that it lies over are hidden from the player who is to read them.
TEST_F(TextFitTest, ATextUnderAGuidanceBubbleIsFoundButNotOneBesideItOrOverIt) {
  panel({0, 0, 400, 200});
  Label& name = text("Storm Owl", {200, 80});
  // The bubble's words on its plate, as the guidance lays them out.
  auto* bubble = NewPromptUI::create();
  scene().addChild(bubble);
  frame({60, 60, 280, 50}, bubble);
  text("Pets can cheer you on", {200, 85}, bubble).setDepth(1);
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Storm Owl\" lies under the guidance bubble"),
                                            HasSubstr("\"Pets can cheer you on\""))));

  // Below the bubble's reach the name is read; painted over the bubble, it overlaps the bubble's words instead.
  name.setPosition({200, 20});
  EXPECT_THAT(findings(), IsEmpty());
  name.setPosition({200, 80});
  name.setDepth(10);
  EXPECT_THAT(findings(), Not(Contains(HasSubstr("lies under the guidance bubble"))));
}

// A bubble over the line of a text that a pop-up already hides covers nothing that is read; over the line that
// shows below the pop-up, it does.
TEST_F(TextFitTest, ABubbleOverThePartOfATextThatAPopUpHidesIsNotFound) {
  panel({0, 0, 400, 200});
  const Rect ink = *test::inkInWindow(text("Tap to\nchoose", {200, 70}));
  panel({0, ink.center().y, 400, 200 - ink.center().y}).setColor(Color(20, 20, 40));  // over the first line
  auto* bubble = NewPromptUI::create();
  scene().addChild(bubble);
  NineSlice& plate = frame({100, ink.maxY() - 8, 200, 40}, bubble);
  text("Tap here to take it.", {200, ink.maxY() + 12}, bubble).setDepth(1);
  const auto underTheBubble = Contains(HasSubstr("\"Tap to\nchoose\" lies under the guidance bubble"));
  EXPECT_THAT(findings(), Not(underTheBubble));

  plate.setPosition({200, ink.minY() + 4});  // over the second line
  EXPECT_THAT(findings(), underTheBubble);
}

TEST_F(TextFitTest, ATextThatOverhangsItsFrameByAPixelSticksOutAndOneFlushWithItDoesNot) {
  panel({0, 0, 400, 200});
  const auto plateAround = [&](Label& label, float overhang) {
    const Rect ink = *test::inkInWindow(label);
    panel({ink.minX(), ink.minY() - 4, ink.size.width - overhang, ink.size.height + 8}).setColor(Color(40, 60, 200));
  };
  // Each plate is painted before the next text, under its middle: its frame.
  plateAround(text("Prints", {100, 150}), 1);
  text("Prints", {100, 150});
  plateAround(text("Exchange", {300, 50}), 0);
  text("Exchange", {300, 50});
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Prints\" sticks out of its frame")));
}

TEST_F(TextFitTest, ATitleShownTwiceIsFoundButNotAShadowTheCardsOfAPageOrACaption) {
  panel({0, 0, 400, 200});
  text("Hall of Fame", {200, 170}).setFontSize(28);  // the ribbon's
  text("Hall of Fame", {200, 110}).setFontSize(24);  // the inner panel's heading
  EXPECT_THAT(findings({}, kNoFrames), ElementsAre(HasSubstr("\"Hall of Fame\" is shown twice")));

  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  text("Hall of Fame", {200, 170}).setFontSize(28);
  text("Hall of Fame", {201, 169}).setFontSize(28);  // its shadow
  for (const float x : {80.f, 320.f}) {
    Node& card = *make<Node>();
    scene().addChild(&card);
    text("Power", {x, 100}, &card).setFontSize(24);  // two cards of one kind
  }
  MenuItem& fight = button({160, 40}, {200, 40});
  text("Hall of Fame", {80, 20}, &fight);  // a button that leads there
  EXPECT_THAT(findings({}, kNoFrames), IsEmpty());

  // The names under the icons of a grid, and the chosen one's as the heading of its page.
  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  text("Star of Might", {100, 150});
  text("Star of Stone", {100, 80});
  text("Star of Might", {300, 150}).setFontSize(24);
  EXPECT_THAT(findings({}, kNoFrames), IsEmpty());
}

TEST_F(TextFitTest, ATextOverTheDrawingOfAPictureIsFoundButNotOneOverItsClearPartOrDimmedBehindAPanel) {
  panel({0, 0, 400, 200});
  auto* pillars = make<Sprite>(pillarPicture({240, 180}));
  pillars->setPosition({200, 100});
  scene().addChild(pillars);
  text("Beat them", {200, 150});   // on the pillar: the picture frames it, and it is art
  text("Wave three", {160, 110});  // on the backdrop, reaching the pillar
  text("Wave 3", {120, 60});       // on the backdrop alone
  const auto overThePillar = ElementsAre(
      AllOf(HasSubstr("\"Beat them\" lies over the drawing of"), HasSubstr("its frame, which is art and no panel")),
      AllOf(HasSubstr("\"Wave three\" lies over the drawing of"), HasSubstr("which is not its frame")));
  EXPECT_THAT(findings(), overThePillar);

  // Behind a dark panel that lets a little of it through, the pillar is no longer read under a text.
  panel({40, 20, 320, 160}, 230).setColor(Color(20, 20, 40));
  text("Beat them", {200, 40});
  EXPECT_THAT(findings(), overThePillar);
}

// A text set aslant, as on a wheel that turns, is read where its letters lie: the corners of the upright box around it,
// which reach past them, may lie over a picture beside it.
TEST_F(TextFitTest, ATextSetAslantIsFoundOverTheDrawingOnlyWhereItsLettersLie) {
  struct Case {
    const char* name;
    Point at;
    bool found;
  };
  for (const Case& count : {Case{"the box's empty corner over the pillar's top", {158, 145}, false},
                            Case{"the letters across the pillar's side", {176, 110}, true}}) {
    SCOPED_TRACE(count.name);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    auto* pillar = make<Sprite>(pillarPicture({240, 180}));
    pillar->setPosition({200, 60});  // its stone from 176 to 224, up to 150
    scene().addChild(pillar);
    text("Wave 3", count.at).setRotation(-45);  // rising to the right
    if (count.found) {
      EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Wave 3\" lies over the drawing of"),
                                                HasSubstr("which is not its frame"))));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
  }
}

// A hint on a screen's panel that runs across the top edge of an inner panel, its middle above it, lies over that
// panel's drawing, as one wholly above it or wholly inside it does not.
TEST_F(TextFitTest, ATextAcrossTheEdgeOfAPanelBesideItsMiddleIsFoundButNotOneAboveItOrInsideIt) {
  frame({0, 0, 400, 200});
  frame({40, 20, 220, 130});  // its top edge at 150
  text("Choose the main pet", {150, 154});
  text("Lv 3", {150, 120});
  text("Stage 0", {330, 170});
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Choose the main pet\" lies over the drawing of"),
                                            HasSubstr("which is not its frame"))));
}

// An overlay brought to the front of a card shades its rows, which show through it; its word art hides the letters
// of a row that it crosses. A pop-up's panel over a part of a text hides it there, but the rest shows beside the
// panel, not through it; a picture that bears a text of its own, as a dialog's ribbon its title, lies over the screen
// with it; a frame painted over a text in its clear middle hides the letters under its border.
TEST_F(TextFitTest, APicturePaintedOverATextThatHidesSomeOfItsLettersIsFound) {
  enum class Over { Word, WordAbove, PopUp, Ribbon, Ring };
  struct Case {
    const char* name;
    Over over;
    bool found;
  };
  for (const Case& over : {Case{"an overlay's word across the row", Over::Word, true},
                           Case{"an overlay's word above the row", Over::WordAbove, false},
                           Case{"a pop-up over the row's end", Over::PopUp, false},
                           Case{"a ribbon with its title across the row", Over::Ribbon, false},
                           Case{"a frame's border through the row", Over::Ring, true}}) {
    SCOPED_TRACE(over.name);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    text("Points 30", {200, 100});  // about 20 high
    if (over.over == Over::PopUp) {
      frame({220, 10, 170, 180});  // opaque all over, over the text's right part
    } else if (over.over == Over::Ring) {
      frame({190, 10, 200, 180}, nullptr, 6, true);  // its left border runs through the text
    } else {
      // The band of word art, 40 high, from the text's middle up, or from above its top.
      const int from = over.over == Over::WordAbove ? 104 : 90;
      auto* overlay = make<Sprite>(overlayPicture({170, 180}, from, from + 40));
      overlay->setPosition({200, 100});
      scene().addChild(overlay);
      if (over.over == Over::Ribbon) text("Prizes", {200, 120});
    }
    if (over.found) {
      EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Points 30\" lies under the drawing of")));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
  }
}

// A count lies on its icon by design, and a name on the panel under a picture, but the words on a plate laid over the
// foot of a portrait lie over its drawing where its edge runs through them, though their middle is off it.
TEST_F(TextFitTest, WordsOnAPlateOverTheFootOfAnIconAreFoundButNotACountOnItOrANameUnderIt) {
  struct Case {
    const char* name;
    const char* text;
    float y;  // of the text's middle; the icon's foot is at 80
    bool plate;
    bool found;
  };
  for (const Case& caption : {Case{"on a plate over the foot", "Closed", 78, true, true},
                              Case{"a count on the icon", "x3", 120, false, false},
                              Case{"on a plate under the foot", "Closed", 64, true, false},
                              Case{"on the panel under the foot", "Closed", 78, false, false}}) {
    SCOPED_TRACE(caption.name);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    auto* icon = make<Sprite>(framePicture(6));
    icon->setScale(2);  // 120 × 120, no larger than an icon
    icon->setPosition({200, 140});
    scene().addChild(icon);
    if (caption.plate) panel({130, caption.y - 12, 140, 24}, 110).setColor(Color(20, 20, 40));
    text(caption.text, {200, caption.y});
    if (caption.found) {
      EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Closed\" lies over the drawing of engine::Sprite"),
                                                HasSubstr("which is not its frame"))));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
  }
}

// A list that scrolls up and down cuts its rows at its top and foot as they scroll out; a band under a name that hangs
// out of its row's card past the list's side is cut off there, and so is one past the foot of a list that scrolls
// sideways, or a shade laid over a card of a list's cell that spreads past it. One hung out of its card inside the list
// is set so, and a shade that keeps to its card too.
TEST_F(TextFitTest, APictureUnderATextThatHangsOutOfItsRowPastTheSideOfItsListIsFound) {
  struct Case {
    const char* name;
    ScrollDirection direction;
    Rect card;   // in the list, which shows 200 × 120 of it from its lower left corner
    Point band;  // its lower left corner; it is 120 × 30
    bool found;
    bool shade = false;  // laid over the name, see-through, in a list's cell
  };
  const Rect row{10, 10, 180, 100};
  for (const Case& list :
       {Case{"past the side", ScrollDirection::Vertical, row, {-10, 50}, true},
        Case{"inside its card", ScrollDirection::Vertical, row, {30, 50}, false},
        Case{"out of its card, inside the list", ScrollDirection::Vertical, row, {5, 50}, false},
        Case{"scrolled out at the top", ScrollDirection::Vertical, {10, 60, 180, 100}, {30, 110}, false},
        Case{"past the foot of a list across", ScrollDirection::Horizontal, row, {30, -10}, true},
        Case{"a shade past the foot of a list across", ScrollDirection::Horizontal, row, {30, -10}, true, true},
        Case{"a shade inside its card", ScrollDirection::Horizontal, row, {30, 50}, false, true}}) {
    SCOPED_TRACE(list.name);
    scene().removeAllChildren();
    auto* content = make<Node>();
    content->setContentSize({400, 400});
    auto* view = make<ScrollView>(Size(200, 120), content);
    view->setDirection(list.direction);
    view->setPosition({100, 40});
    scene().addChild(view);
    Node* row = content;
    if (list.shade) {
      row = make<TableViewCell>();
      content->addChild(row);
    }
    frame(list.card, row);
    auto* band = make<ColorLayer>(Color(120, 60, 160), list.shade ? 100 : kOpaque, Size(120, 30));
    band->setPosition(list.band);
    if (!list.shade) row->addChild(band);
    text("Ogre", list.band + Point(60, 15), row);
    if (list.shade) row->addChild(band);
    if (list.found) {
      EXPECT_THAT(findings({}, kAllKinds), ElementsAre(AllOf(HasSubstr(list.shade ? "over \"Ogre\"" : "under \"Ogre\""),
                                                             HasSubstr("is cut off by the side of its list"))));
    } else {
      EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
    }
  }
}

// A rule runs under a button or a list's card painted after it while the rest of it shows beside them: a stroke
// alone, or two ends sticking out. A rule clear of the button, one under a button that hides it whole, one under a
// tip's plate, and one under a pop-up's panel that a button of the pop-up lies on, are not found.
TEST_F(TextFitTest, ARuleUnderAButtonOrACardWhileItShowsBesideThemIsFound) {
  auto* texture = make<Texture>(Size(240, 2), [] {
    Image image = Image::blank(240, 2);
    for (std::size_t at = 0; at < image.rgba.size(); at += Image::kBytesPerPixel) {
      const std::array<std::uint8_t, 4> gold{230, 190, 80, 255};
      std::copy(gold.begin(), gold.end(), &image.rgba[at]);
    }
    return image;
  });
  struct Case {
    const char* name;
    Rect cover;  // what is painted after the rule, which runs from (80, 100) to (320, 102)
    enum { Button, Card, Tip, PopUpsButton } kind;
    bool found;
  };
  for (const Case& laid : {Case{"under a button", {150, 80, 100, 40}, Case::Button, true},
                           Case{"along the rim of a card", {60, 101, 140, 80}, Case::Card, true},
                           Case{"beside a button", {150, 110, 100, 40}, Case::Button, false},
                           Case{"under a button whole", {60, 80, 280, 40}, Case::Button, false},
                           Case{"under a tip", {150, 80, 100, 40}, Case::Tip, false},
                           Case{"under a pop-up's button", {150, 80, 100, 40}, Case::PopUpsButton, false}}) {
    SCOPED_TRACE(laid.name);
    scene().removeAllChildren();
    panel({0, 0, 400, 200}).setColor(Color(30, 30, 70));
    auto* rule = make<Sprite>(make<SpriteFrame>(*texture));
    rule->setPosition({200, 101});
    scene().addChild(rule);
    if (laid.kind == Case::PopUpsButton) panel({50, 5, 300, 190});
    if (laid.kind == Case::Tip) {
      panel(laid.cover).setColor(Color(20, 20, 40));
    } else if (laid.kind == Case::Card) {
      auto* cell = make<TableViewCell>();
      scene().addChild(cell);
      frame(laid.cover, cell);
    } else {
      button(laid.cover.size, laid.cover.center());
    }
    if (laid.found) {
      EXPECT_THAT(findings({}, kAllKinds), ElementsAre(HasSubstr("the rule engine::Sprite at Scene/-1 runs under")));
    } else {
      EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
    }
  }
}

TEST_F(TextFitTest, ATabOutOfTheLineOfItsRowOrColumnIsFound) {
  panel({0, 0, 400, 200});
  SpriteFrame* picture = framePicture(3);
  picture->setName("ui_tab.png");
  SpriteFrame* other = framePicture(3);
  other->setName("locked.png");
  const auto tab = [&](const std::string& caption, float x, float y) -> MenuItem& {
    auto* item = make<MenuItem>(make<NineSlice>(picture, Size(80, 36)));
    item->setCaption(make<Label>(caption, 18));
    item->setPosition({x, y});
    scene().addChild(item);
    return *item;
  };
  tab("Goods", 60, 150);
  tab("On sale", 150, 150);
  tab("Swap", 240, 150);
  tab("Prints", 330, 156);  // six pixels lower than the others
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Prints\" is out of the line of its row of 4 tabs"),
                                            HasSubstr("the row's from 132 to 168"))));

  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  tab("Goods", 60, 150);
  tab("On sale", 150, 150);
  // Locked, it shows a picture of another size, and its caption lower.
  MenuItem& prints = tab("Prints", 240, 150);
  prints.setDisabledImage(make<NineSlice>(other, Size(80, 46)));
  prints.setEnabled(false);
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Prints\" is out of the line")));
  prints.setDisabledImage(static_cast<Node*>(nullptr));
  prints.getCaption()->setPosition(prints.getCaption()->getPosition() + Point(0, -6));
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Prints\" is out of the line"), HasSubstr("caption"))));

  // Buttons of one kind staggered by design, farther apart than a quarter of their height, are no row.
  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  tab("Skill 1", 60, 60);
  tab("Skill 2", 150, 90);
  tab("Skill 3", 240, 120);
  EXPECT_THAT(findings(), IsEmpty());

  // A column of tabs down the side of a screen: one that stands to the right of the others, or whose caption does.
  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  tab("Info", 60, 160);
  tab("Skills", 60, 120);
  MenuItem& growth = tab("Growth", 60, 80);
  MenuItem& evolve = tab("Evolve", 66, 40);  // six pixels right of the others
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Evolve\" is out of the line of its column of 4 tabs"),
                                            HasSubstr("the column's from 20 to 100"))));
  evolve.setPosition({60, 40});
  EXPECT_THAT(findings(), IsEmpty());
  growth.getCaption()->setPosition(growth.getCaption()->getPosition() + Point(-6, 0));
  EXPECT_THAT(findings(),
              ElementsAre(AllOf(HasSubstr("\"Growth\" is out of the line of its column"), HasSubstr("caption"))));

  // A window over the screen has a close button of its own, below the screen's and not in line with it: no tabs.
  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  tab("", 340, 160).setHandler({}, "onMenuItemCloseClicked");
  tab("", 350, 120).setHandler({}, "onMenuItemHelpCloseClicked");
  EXPECT_THAT(findings(), IsEmpty());
}

// A plate that holds a text lies on the window's panel inside its gilt; one over the gilt is found, one hung across the
// panel's edge, as a ribbon or a tab is, is set there by design, but not a tab across the corner of its top, as a tab
// of a row over the corner of a panel that stands under the row's end. A tip may float over a corner.
TEST_F(TextFitTest, APlateOverTheGiltOfThePanelBeneathItIsFoundButNotOneInsideItOrHungAcrossItsEdge) {
  enum class Found { Nothing, Gilt, Corner };
  struct Case {
    std::string what;
    Point corner;  ///< the plate's lower left corner; the plate is 90 × 40
    bool tab;      ///< the plate is a button's picture
    Found found;
  };
  for (const Case& plate : {Case{"a plate on the gilt", {22, 80}, false, Found::Gilt},
                            Case{"a plate inside it", {28, 80}, false, Found::Nothing},
                            Case{"a plate hung on the left edge", {10, 80}, false, Found::Nothing},
                            Case{"a tab hung on the top", {150, 150}, true, Found::Nothing},
                            Case{"a tab across the top's corner", {10, 150}, true, Found::Corner},
                            Case{"a tip across the top's corner", {10, 150}, false, Found::Nothing}}) {
    SCOPED_TRACE(plate.what);
    scene().removeAllChildren();
    frame({20, 20, 360, 160}, nullptr, 6);  // its gold band from 20 to 26
    const Rect area(plate.corner, {90, 40});
    if (plate.tab) {
      button(area.size, area.center());
    } else {
      panel(area).setColor(Color(20, 20, 40));
    }
    text("00:00", area.center());
    switch (plate.found) {
      case Found::Nothing: EXPECT_THAT(findings({}, kAllKinds), IsEmpty()); break;
      case Found::Gilt:
        EXPECT_THAT(findings({}, kAllKinds),
                    ElementsAre(AllOf(HasSubstr("engine::ColorLayer at Scene/-1 lies over the border of the "
                                                "panel beneath it"),
                                      HasSubstr("(26, 26)-(374, 174)"))));
        break;
      case Found::Corner:
        EXPECT_THAT(findings({}, kAllKinds),
                    ElementsAre(AllOf(HasSubstr("lies across a corner of the panel beneath it"),
                                      HasSubstr("(20, 20)-(380, 180)"))));
        break;
    }
  }
}

// A button reads as set on the window's frame where it reaches the gilt's inner line, past a rim's width, though it
// keeps off the outer band, as Refresh on the foot of a screen; so does a button with no caption, as a page's arrow,
// on the gilt. A close button may sit there, a clear one over a card shows nothing, and a text's plate keeps to the
// outer band alone.
TEST_F(TextFitTest, AButtonOnTheGiltsInnerLineOrAnArrowOnTheGiltIsFoundButNotAClearOrACloseButton) {
  enum class Kind { Plate, Button, Arrow, Close, Clear };
  struct Case {
    const char* what;
    Kind kind;
    float left;  ///< of the 90 × 40 picture; the gilt's inner line runs from 32 to 34
    bool found;
  };
  for (const Case& item :
       {Case{"a button on the inner line", Kind::Button, 30, true},
        Case{"a button a rim's width over it", Kind::Button, 33, false},
        Case{"a text's plate on the inner line", Kind::Plate, 30, false},
        Case{"an arrow on the gilt", Kind::Arrow, 24, true}, Case{"an arrow inside the gilt", Kind::Arrow, 36, false},
        Case{"a close button on the gilt", Kind::Close, 24, false},
        Case{"a clear button on the gilt", Kind::Clear, 24, false}}) {
    SCOPED_TRACE(item.what);
    scene().removeAllChildren();
    frame({20, 20, 360, 160}, nullptr, 6, false, 12);  // its gold band from 20 to 26, its inner line from 32 to 34
    const Rect area({item.left, 80}, {90, 40});
    if (item.kind == Kind::Plate) {
      panel(area).setColor(Color(20, 20, 40));
    } else {
      MenuItem& picture = button(area.size, area.center());
      if (item.kind == Kind::Close) picture.setHandler([](Node*) {}, "onMenuItemCloseClicked");
      if (item.kind == Kind::Clear) picture.getNormalImage()->setOpacity(0);
    }
    if (item.kind == Kind::Plate || item.kind == Kind::Button) text("00:00", area.center());
    if (item.found) {
      EXPECT_THAT(findings({}, kAllKinds), ElementsAre(AllOf(HasSubstr("lies over the border of the panel beneath it"),
                                                             HasSubstr("(34, 34)-(366, 166)"))));
    } else {
      EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
    }
  }
}

// The gilt of a card may be two lines with the card's colour between them: a name that reaches the inner line lies
// over the border. So does one on the gilt of a card that a list's cell draws beneath it, as a sibling.
TEST_F(TextFitTest, ATextOverTheInnerLineOfAGiltOrOverTheGiltOfACardInACellIsFound) {
  struct Case {
    const char* name;
    bool inACell;
    int innerLine;
    float margin;  ///< between the letters and the card's edges
    bool found;
  };
  for (const Case& card :
       {Case{"the inner line", false, 7, 7, true}, Case{"inside the inner line", false, 7, 11, false},
        Case{"a cell's card", true, 0, 0, true}, Case{"inside a cell's card", true, 0, 8, false}}) {
    SCOPED_TRACE(card.name);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    Node* parent = &scene();
    if (card.inACell) {
      parent = make<TableViewCell>();
      scene().addChild(parent);
    }
    Label& measured = text("Heart of the Hollow", {200, 100});
    const Rect ink = *test::inkInWindow(measured);
    measured.removeFromParent();
    frame({ink.minX() - card.margin, 60, ink.size.width + 2 * card.margin, 80}, parent, 4, false, card.innerLine);
    text("Heart of the Hollow", {200, 100}, parent);  // over its card
    if (card.found) {
      EXPECT_THAT(findings({}, kAllKinds),
                  ElementsAre(HasSubstr("\"Heart of the Hollow\" reaches into the gilt of its frame")));
    } else {
      EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
    }
  }
}

// A heading crammed under its window's top gilt, its letters 3 px under the gilt's inner line, stands on the frame,
// and so does a line 3 px over the foot's; 5 px off either reads clear of it. The gilt's outer band is 4 wide and its
// inner line 2 more, 7 in. A title's band, which has no gilt above or below and fades only at its ends, holds its
// title 1 px under its top edge and is no frame that it stands on.
TEST_F(TextFitTest, ATextCrammedUnderOrOverTheInnerLineOfItsFramesGiltIsFound) {
  struct Case {
    const char* name;
    float above;  ///< between the letters' top and the gilt's inner line over them
    float below;  ///< between the letters' foot and the inner line under them
    bool found;
    bool band = false;  ///< a title's band rather than a gilt frame
  };
  for (const Case& heading : {Case{"under the top gilt", 3, 30, true}, Case{"over the foot's gilt", 30, 3, true},
                              Case{"clear of the top gilt", 5, 30, false}, Case{"clear of both", 5, 5, false},
                              Case{"under the top of a title's band", 1, 30, false, true}}) {
    SCOPED_TRACE(heading.name);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    Label& measured = text("The Sealed Woods", {200, 100});
    const Rect ink = *test::inkInWindow(measured);
    measured.removeFromParent();
    const float gilt = heading.band ? 0 : 9;  // the outer band, the dark gap and the inner line
    const float foot = ink.minY() - heading.below - gilt;
    const Rect around{ink.minX() - 40, foot, ink.size.width + 80, ink.maxY() + heading.above + gilt - foot};
    if (heading.band) {
      auto* band = make<NineSlice>(bandPicture(), around.size);
      band->setPosition(around.center());
      scene().addChild(band);
    } else {
      frame(around, nullptr, 4, false, 7);
    }
    text("The Sealed Woods", {200, 100});
    if (heading.found) {
      EXPECT_THAT(
          findings({}, kAllKinds),
          ElementsAre(HasSubstr("\"The Sealed Woods\" stands on the gilt of its frame, 3.0 from its inner line")));
    } else {
      EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
    }
  }
}

// A caption that its fit width sets in smaller type reads as a fault where it is two points or more smaller than the
// captions in line with it that the layout gave its size and colour, or smaller than the smallest type that the screens
// set; one shrunk a hair, beside texts of another size, or beside figures, as a caption beside the figure it names, or
// beside its value, is not.
TEST_F(TextFitTest, ACaptionShrunkByItsFitWidthBelowItsRowOrAReadableSizeIsFound) {
  enum class Beside { Captions, Figures, Values };
  struct Case {
    const char* what;
    float size;                        ///< of the middle caption
    float fitShare;                    ///< its fit width, as a share of the width that it needs at its size
    float besideSize;                  ///< of the texts on either side of it, which fit as they are
    const char* found;                 ///< a part of the finding, or nothing
    Beside beside = Beside::Captions;  ///< what stands on either side of it
  };
  for (const Case& row : {Case{"a fifth smaller than its row", 20, 0.7f, 20, "in line with it, 13 for 20"},
                          Case{"three points smaller than its row", 20, 0.9f, 20, "in line with it, 17 for 20"},
                          Case{"a hair smaller than its row", 20, 0.97f, 20, nullptr},
                          Case{"below a readable size", 16, 0.7f, 16, "below the smallest type"},
                          Case{"beside captions of another size", 16, 0.85f, 20, nullptr},
                          Case{"beside figures", 20, 0.7f, 20, nullptr, Beside::Figures},
                          Case{"beside values of another colour", 20, 0.7f, 20, nullptr, Beside::Values}}) {
    SCOPED_TRACE(row.what);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    for (const auto& [word, x] : {std::pair{row.beside == Beside::Figures ? "600" : "Base", 70.f},
                                  std::pair{row.beside == Beside::Figures ? "1200" : "Prints", 330.f}}) {
      Label& beside = text(word, {x, 100});
      beside.setFontSize(row.besideSize);
      beside.setMaxWidth(100);
      if (row.beside == Beside::Values) beside.setColor({255, 210, 60});
    }
    Label& caption = text("Exchange", {200, 100});
    caption.setFontSize(row.size);
    caption.setMaxWidth(std::floor(caption.getContentSize().width * row.fitShare));
    if (row.found) {
      EXPECT_THAT(findings(),
                  ElementsAre(AllOf(HasSubstr("\"Exchange\" is set in smaller type"), HasSubstr(row.found))));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
  }
}

// A row set in one type is not taken below the smallest type that the screens set for one caption too long for its
// room: the others keep that type, and the long one, shrunk alone by its fit width, is found.
TEST_F(TextFitTest, ACaptionTooLongForItsRowEvenInTheSmallestTypeIsFoundAndLeavesTheRowReadable) {
  panel({0, 0, 400, 200});
  std::vector<Label*> row;
  for (const auto& [word, x] :
       {std::pair{"Base", 70.f}, std::pair{"Exchange of the Seven Winds", 200.f}, std::pair{"Prints", 330.f}}) {
    Label& caption = text(word, {x, 100});
    caption.setMaxWidth(100);
    row.push_back(&caption);
  }
  fitInOneType(row);
  EXPECT_EQ(row[0]->getFontSize(), Label::kSmallestReadableFont);
  EXPECT_EQ(row[2]->getFontSize(), Label::kSmallestReadableFont);
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("\"Exchange of the Seven Winds\" is set in smaller type by its "
                                                      "fit width"),
                                            HasSubstr("below the smallest type"))));
}

// The texts at one place of cells that repeat read as one set, whatever their fonts: the caption of a tab shrunk to
// fit its tab beside the chosen tab's in another colour, a card's name that its code set smaller than the names of the
// cards beside it. A text at another place of its cell (the kind above a card's name), or at the same place of a cell
// of another shape, is not of the set; nor is a count.
TEST_F(TextFitTest, ATextSetSmallerThanItsPlaceInTheCellsBesideItIsFound) {
  enum class Set { Tabs, Cards, CardsKindBeside, CardsOfTwoShapes, Counts };
  struct Case {
    const char* what;
    Set set;
    const char* found;  ///< a part of the finding, or nothing
  };
  for (const Case& row : {Case{"a tab's caption shrunk by its tab", Set::Tabs,
                               "\"Voters\" at its place in a cell beside it, 14 for 16 (by its fit width, from 16)"},
                          Case{"a card's name set smaller by its code", Set::Cards,
                               "\"Tower of Ten Thousand\" is set in smaller type than engine::Label at Scene/-1/-1/-1 "
                               "\"Pet Arena\" at its place in a cell beside it, 18 for 22"},
                          Case{"a card's name smaller than the kind over another", Set::CardsKindBeside, nullptr},
                          Case{"names at one place of cells of two shapes", Set::CardsOfTwoShapes, nullptr},
                          Case{"counts at one place of cells", Set::Counts, nullptr}}) {
    SCOPED_TRACE(row.what);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    if (row.set == Set::Tabs) {
      auto* bar = make<Menu>();
      scene().addChild(bar);
      for (const auto& [caption, x, tag, colour] :
           {std::tuple{"Voters", 100.f, 1, Color(255, 230, 150)}, std::tuple{"Candidates", 210.f, 2, color::kWhite}}) {
        auto* picture = make<ColorLayer>(Color(40, 60, 200), kOpaque, Size(100, 44));
        auto* item = make<MenuItem>(picture);
        picture->setPosition({});
        item->setTag(tag);
        item->setPosition({x, 150});
        auto* label = make<Label>(caption, 16);
        label->setColor(colour);
        label->setMaxWidth(84);
        item->setCaption(label);
        bar->addChild(item);
      }
    } else {
      Node& grid = *make<Node>();
      scene().addChild(&grid);
      const bool counts = row.set == Set::Counts;
      for (const auto& [kind, name, size, x] :
           {std::tuple{"Daily", counts ? "x12" : "Pet Arena", 22.f, 100.f},
            std::tuple{"Daily", counts ? "x1200" : "Tower of Ten Thousand", 18.f, 300.f}}) {
        Node& cell = *make<Node>();
        cell.setPosition({x, 100});
        grid.addChild(&cell);
        auto* label = make<Label>(kind, 22);
        label->setPosition({0, 30});
        cell.addChild(label);
        const bool nameless = row.set == Set::CardsKindBeside && size != 18;
        const float room = row.set == Set::CardsOfTwoShapes && size == 18 ? 150 : 160;
        auto* named = make<Label>(nameless ? "" : name, Label::kDefaultFont, size, Size(room, 0), Align::Center);
        named->setPosition({0, -10});
        cell.addChild(named);
      }
    }
    if (row.found) {
      EXPECT_THAT(findings(), ElementsAre(HasSubstr(row.found)));
    } else {
      EXPECT_THAT(findings(), IsEmpty());
    }
  }
}

// A guidance bubble stands inside the panel that it lies on, off its border, or wholly outside it, however small the
// panel, as a card or a dialog: one across the panel's edge, or on its gilt, its inner line too, or inside it but a
// point or so off the gilt, is found; one over a mark smaller than a panel, over a ring, or over a card that a dialog
// painted after it hides, is not.
TEST_F(TextFitTest, AGuidanceBubbleAcrossTheBorderOfASmallPanelIsFound) {
  enum class Under { Card, Ring, Mark, HiddenCard, GiltedCard };
  struct Case {
    const char* what;
    Under under;
    Point corner;  ///< the bubble's plate's lower left corner; the plate is 100 × 40
    bool found;
  };
  // The card stands from (150, 40) to (270, 180), its gold band 6 wide; the gilted card to (310, 180), with a second
  // line of gold from 9 to 11 in from its edges, as a window's; the mark from (150, 40) to (230, 120).
  for (const Case& row : {Case{"across the card's right edge", Under::Card, {220, 90}, true},
                          Case{"on the card's gilt", Under::Card, {153, 90}, true},
                          Case{"inside the card's gilt", Under::Card, {160, 90}, false},
                          Case{"on the inner line of the card's gilt", Under::GiltedCard, {157, 90}, true},
                          Case{"a point inside the inner line of the card's gilt", Under::GiltedCard, {162, 90}, true},
                          Case{"a point inside the card's one line of gilt", Under::Card, {157, 90}, true},
                          Case{"clear of the inner line of the card's gilt", Under::GiltedCard, {180, 120}, false},
                          Case{"wholly beside the card", Under::Card, {280, 90}, false},
                          Case{"across a ring's edge", Under::Ring, {220, 90}, false},
                          Case{"across a mark's edge", Under::Mark, {200, 60}, false},
                          Case{"across a hidden card's edge", Under::HiddenCard, {220, 90}, false}}) {
    SCOPED_TRACE(row.what);
    scene().removeAllChildren();
    panel({0, 0, 400, 200});
    const bool gilted = row.under == Under::GiltedCard;
    const Rect card = row.under == Under::Mark ? Rect(150, 40, 80, 80) : Rect(150, 40, gilted ? 160 : 120, 140);
    frame(card, nullptr, 6, row.under == Under::Ring, gilted ? 9 : 0);
    if (row.under == Under::HiddenCard) frame({100, 10, 290, 185});  // a dialog over the card
    auto* bubble = NewPromptUI::create();
    scene().addChild(bubble);
    const Rect plate(row.corner, {100, 40});
    frame(plate, bubble);
    text("Tap it", plate.center(), bubble).setDepth(1);
    if (row.found) {
      EXPECT_THAT(findings({}, kBubbles),
                  ElementsAre(AllOf(HasSubstr("of the guidance bubble \"Tap it\" lies across "
                                              "the border"),
                                    HasSubstr(gilted ? "(150, 40)-(310, 180)" : "(150, 40)-(270, 180)"))));
    } else {
      EXPECT_THAT(findings({}, kBubbles), IsEmpty());
    }
  }
}

// A grid's cell is a clear button laid over the picture and the name that the cell draws: the player sees the cell, so
// a lesson's bubble over the name of the cell beside its target is found, though it leaves the button's own clear box
// alone, and so is its arrow stopping on that cell, far from its own; the bubble off the cell is not.
TEST_F(TextFitTest, ALessonsBubbleOverWhatACellDrawsBesideItsClearButtonIsFound) {
  constexpr Point kTarget{70, 110};
  constexpr Point kBeside{280, 110};
  // The game's pictures of a touch area and of the bubble, looked up in the built content until the test ends,
  // however it ends.
  struct InTheBuiltContent {
    const std::vector<std::string> before = FileUtils::searchPaths();
    InTheBuiltContent() { FileUtils::setSearchPaths({test::buildDir() / "content"}); }
    InTheBuiltContent(const InTheBuiltContent&) = delete;
    InTheBuiltContent& operator=(const InTheBuiltContent&) = delete;
    ~InTheBuiltContent() { FileUtils::setSearchPaths(before); }
  } const searched;
  Node& screen = *make<Node>();
  scene().addChild(&screen);
  MenuItem* besideButton = nullptr;
  for (const auto& [at, name] : {std::pair{kTarget, "Mystic"}, std::pair{kBeside, "Hired Allies"}}) {
    Node& cell = *make<Node>();
    cell.setPosition(at);
    screen.addChild(&cell);
    cell.addChild(make<Sprite>(framePicture(4)));  // 60 x 60, round the middle
    text(name, {0, -48}, &cell);
    // The touch area over the cell's picture alone.
    auto* area = make<Sprite>("Transparent.png");
    area->setScale(40 / area->getContentSize().width, 40 / area->getContentSize().height);
    auto* button = make<MenuItem>(area);
    area->setPosition({});
    cell.addChild(button);
    if (name == std::string_view("Hired Allies")) besideButton = button;
  }
  const std::string words = "Tap it";
  ForceGuidanceTips* tip = UIMgr::createGuidanceTipsByTransparentIcon({40, 40}, {}, kTarget, nullptr, words,
                                                                      NewPromptUI::kRight, kTarget, {15, 15}, 0, false);
  screen.addChild(tip);
  step(2);  // the tip has read its screen
  auto* prompt = test::findByType<NewPromptUI>(*tip);
  ASSERT_NE(prompt, nullptr);
  // The bubble moved to stand with its middle at `middle`, from where it swings.
  const auto standAt = [&](Point middle) {
    prompt->setPosition(prompt->getPosition() + middle - test::bubbleOf(*tip).center());
  };

  // What the check finds of the bubble where it stands.
  const auto found = [&] {
    testing::TestPartResultArray results;
    {
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      test::expectBubbleLeavesItsNeighboursInView(*this, *tip, words);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
  };

  standAt(kBeside + Point(0, -56));  // over the name, under the touch area
  ASSERT_FALSE(test::bubbleOf(*tip).intersects(besideButton->getWorldBoundingBox()));
  EXPECT_THAT(found(), UnorderedElementsAre(HasSubstr("lies over the caption of the control \"Hired Allies\""),
                                            HasSubstr("points at the picture of the control at 116x90 at (222, 50) "
                                                      "\"Hired Allies\"")));

  standAt({200, 170});  // above the two cells
  EXPECT_THAT(found(), IsEmpty());
}

/// A ribbon of 240 x 40 at `at`: its middle three fifths are drawn, its tails clear.
Sprite& ribbon(Node& parent, Point at) {
  constexpr int kWidth = 240;
  constexpr int kHeight = 40;
  auto* texture = make<Texture>(Size(kWidth, kHeight), [] {
    Image image = Image::blank(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
      for (int x = kWidth / 5; x < kWidth * 4 / 5; ++x) {
        std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(row * kWidth + x) * Image::kBytesPerPixel];
        const std::array<std::uint8_t, 4> red{150, 30, 40, 255};
        std::copy(red.begin(), red.end(), pixel);
      }
    }
    return image;
  });
  auto* sprite = make<Sprite>(make<SpriteFrame>(*texture));
  sprite->setPosition(at);
  parent.addChild(sprite);
  return *sprite;
}

// A screen's title hangs on a ribbon: one on the window's body, or on nothing, is found; a caption of a title's size
// on a button, and a smaller text on the body, are not titles.
TEST_F(TextFitTest, ATitleOnNoRibbonIsFound) {
  panel({0, 0, 400, 200});
  text("Arena", {200, 175}).setFontSize(28);
  text("Wins 3", {200, 100});
  MenuItem& fight = button({160, 40}, {200, 40});
  text("Fight", {80, 20}, &fight).setFontSize(28);
  EXPECT_THAT(findings({}, kAllKinds), ElementsAre(HasSubstr("\"Arena\" is a title that hangs on no ribbon")));

  scene().removeAllChildren();
  panel({0, 0, 400, 200});
  ribbon(scene(), {200, 175});
  text("Arena", {200, 175}).setFontSize(28);
  EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
}

// Nothing lies on a title's ribbon but its title: a tab whose picture reaches the ribbon's drawing, or a text whose
// letters do, is found; a tab over the clear end of the ribbon's box is not.
TEST_F(TextFitTest, ATabOrATextOverTheRibbonOfTheTitleIsFound) {
  panel({0, 0, 400, 200});
  ribbon(scene(), {200, 175});  // drawn from 128 to 272
  text("Arena", {200, 175}).setFontSize(28);
  MenuItem& tab = button({60, 30}, {95, 165});  // to 125, over the clear tail
  text("Hall", {30, 15}, &tab);
  EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
  tab.setPosition({115, 165});  // to 145, over the drawing
  EXPECT_THAT(findings({}, kAllKinds),
              ElementsAre(AllOf(HasSubstr("engine::MenuItem at Scene/-1 \"Hall\" lies over the ribbon of "
                                          "the title \"Arena\""))));
  tab.setPosition({95, 165});
  text("3 nets", {250, 160}).setFontSize(14);
  EXPECT_THAT(findings({}, kAllKinds),
              ElementsAre(HasSubstr("\"3 nets\" lies over the ribbon of the title \"Arena\"")));
}

// A title may be a word and a figure in two texts of its size ("Floor" and "5"): the figure is no text over its
// ribbon, while one a line lower, or far along the ribbon, is.
TEST_F(TextFitTest, AFigureBesideItsTitleIsPartOfTheTitle) {
  panel({0, 0, 400, 200});
  ribbon(scene(), {200, 175});  // drawn from 128 to 272
  Label& word = text("Floor", {205, 175});
  word.setFontSize(28);
  word.setAnchorPoint({1, 0.5f});
  Label& figure = text("5", {215, 175});
  figure.setFontSize(28);
  figure.setAnchorPoint({0, 0.5f});
  EXPECT_THAT(findings({}, kAllKinds), IsEmpty());
  for (const Point elsewhere : {Point{250, 175}, Point{215, 168}}) {
    figure.setPosition(elsewhere);
    EXPECT_THAT(findings({}, kAllKinds), ElementsAre(HasSubstr("\"5\" lies over the ribbon of the title \"Floor\"")))
        << "at " << elsewhere.x << ", " << elsewhere.y;
  }
}

class TextFitPopUpsTest : public TextFitTest {
 protected:
  TextFitPopUpsTest() : TextFitTest({1136, 640}) {}

  /// A pop-up of `size` in the middle of the window, with its title and its close button, as a node of its own; or
  /// without the button, a panel of a screen.
  Node& popUp(Size size, const std::string& title, bool closes = true) {
    Node& node = *make<Node>();
    scene().addChild(&node);
    frame({568 - size.width / 2, 320 - size.height / 2, size.width, size.height}, &node);
    text(title, {568, 320}, &node);
    if (closes) {
      auto* close = make<MenuItem>(make<ColorLayer>(Color(200, 40, 40), kOpaque, Size(30, 30)));
      close->setHandler([](Node*) {}, "onCloseClicked");
      close->setPosition({568 + size.width / 2 - 20, 320 + size.height / 2 - 20});
      node.addChild(close);
    }
    return node;
  }
};

TEST_F(TextFitPopUpsTest, TwoPopUpsOverEachOtherAreFoundButNotOneOverAScreensPanelOrAQuestionOverADimmedWindow) {
  popUp({520, 300}, "A boss is awake");
  popUp({440, 250}, "An alliance");
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("is open over another pop-up")));

  scene().removeAllChildren();
  popUp({320, 330}, "Challenge", false);  // a panel of the screen, which closes with it
  popUp({560, 320}, "The rules");
  EXPECT_THAT(findings(), IsEmpty());

  scene().removeAllChildren();
  Node& dialog = popUp({560, 360}, "Leave the copy?");
  frame({368, 220, 400, 200}, &dialog);  // an inset of its own
  EXPECT_THAT(findings(), IsEmpty());

  auto* dimmed = make<ColorLayer>(Color(0, 0, 0), 150, Size(1136, 640));
  scene().addChild(dimmed);
  popUp({400, 200}, "Sure?");
  EXPECT_THAT(findings(), IsEmpty());
}

// A card's name that a pop-up covers in part shows its first letters beside the pop-up's edge as a word of their own;
// behind a veil the screen lies plainly beneath it, and a name hidden whole, or one beside the pop-up, is not read.
TEST_F(TextFitPopUpsTest, ATextThatAPopUpCutsAtItsEdgeIsFoundUnlessAVeilLiesBetweenOrItIsHiddenWhole) {
  const auto cut = HasSubstr("\"Whispering Woods\" is cut by the edge of the pop-up");
  const struct {
    const char* name;
    float x;  ///< the middle of the card's name; the pop-up's left edge is at 338
    bool veiled;
    bool found;
  } cases[] = {{"half under the pop-up", 330, false, true},
               {"half under it, behind a veil", 330, true, false},
               {"hidden whole", 568, false, false},
               {"beside it", 200, false, false}};
  for (const auto& card : cases) {
    SCOPED_TRACE(card.name);
    scene().removeAllChildren();
    panel({0, 0, 1136, 640}).setColor(Color(20, 20, 40));
    text("Whispering Woods", {card.x, 400});
    if (card.veiled) scene().addChild(make<ColorLayer>(Color(0, 0, 0), 165, Size(1136, 640)));
    popUp({460, 420}, "Slime Rush");
    if (card.found) {
      EXPECT_THAT(findings({}, kNoFrames), ElementsAre(cut));
    } else {
      EXPECT_THAT(findings({}, kNoFrames), IsEmpty());
    }
  }
}

// A panel as large as the chat's, 800 × 560, that opens with its close button over the town's HUD is a pop-up, though
// wider than 70 % of the window: the HUD's line that it cuts at its foot reads as a word of its own. A screen's window
// as large lies on the backdrop that its screen paints over the whole window, and a dialog over it is the one pop-up.
TEST_F(TextFitPopUpsTest, APanelAsLargeAsTheChatsIsAPopUpUnlessItLiesOnItsScreensBackdrop) {
  text("[World] Wren: to the gate!", {568, 40});  // the HUD's ticker, half under the panel's foot
  popUp({800, 560}, "Chat");
  EXPECT_THAT(findings({}, kNoFrames),
              ElementsAre(HasSubstr("\"[World] Wren: to the gate!\" is cut by the edge of the pop-up")));

  scene().removeAllChildren();
  Node& screen = *make<Node>();
  scene().addChild(&screen);
  auto* backdrop = make<Sprite>(framePicture(30));  // opaque all over, as the screens' backdrop
  backdrop->setScale(1136.f / 60, 640.f / 60);
  backdrop->setPosition({568, 320});
  screen.addChild(backdrop);
  frame({108, 45, 920, 550}, &screen);
  auto* close = make<MenuItem>(make<ColorLayer>(Color(200, 40, 40), kOpaque, Size(30, 30)));
  close->setHandler([](Node*) {}, "onMenuItemCloseClicked");
  close->setPosition({1000, 570});
  screen.addChild(close);
  popUp({560, 360}, "Leave the guild?");
  EXPECT_THAT(findings({}, kNoFrames), IsEmpty()) << "a dialog over a screen's window";
}

TEST_F(TextFitPopUpsTest, APopUpMayRepeatTheTitleOfTheScreenUnderIt) {
  text("Hall of Fame", {568, 600}).setFontSize(28);
  Node& rules = popUp({560, 320}, "The rules");
  dynamic_cast<Label*>(rules.getChildren()[1])->setString("Hall of Fame");
  dynamic_cast<Label*>(rules.getChildren()[1])->setFontSize(24);
  EXPECT_THAT(findings({}, kNoFrames), IsEmpty());

  // A question over the dimmed window, which has no close button, is a window of its own too.
  scene().removeAllChildren();
  text("Delete", {300, 60}).setFontSize(22);  // a caption over a button's picture
  scene().addChild(make<ColorLayer>(Color(0, 0, 0), 150, Size(1136, 640)));
  popUp({560, 300}, "Delete", false);
  dynamic_cast<Label*>(scene().getChildren().back()->getChildren()[1])->setFontSize(26);
  EXPECT_THAT(findings({}, kNoFrames), IsEmpty());
}

// A help that shows while its button is held has no close button, yet it is a window of its own over the screen, as
// the sweep tells the check: its heading may repeat the screen's title.
TEST_F(TextFitPopUpsTest, AHelpShownWhileItsButtonIsHeldMayRepeatTheTitleOfTheScreen) {
  text("Pet Adventure", {568, 600}).setFontSize(28);
  Node& help = popUp({560, 300}, "Pet Adventure", false);
  Label& heading = *dynamic_cast<Label*>(help.getChildren()[1]);
  heading.setFontSize(24);
  EXPECT_THAT(findings({}, kNoFrames), ElementsAre(HasSubstr("\"Pet Adventure\" is shown twice")));
  EXPECT_THAT(test::textFitFindings(scene(), "Scene", {}, {.frames = false, .held = {&heading}}), IsEmpty());
}

/// A HUD over the hero's scene: the names over the heads of the hero, an NPC and two monsters, and a HUD node painted
/// over them, as the town's and the fight's are.
class TextFitSceneTest : public test::Battlefield {
 protected:
  TextFitSceneTest() {
    player()->setName("Robin");
    player()->showObjNameNew(color::kWhite, kNameSize);
    elder = named<NPC>(ObjType::Npc, "Elder Rowan", {800, 200});
    slime = named<Monster>(ObjType::Monster, "Slime", {1000, 200});
    goblin = named<Monster>(ObjType::Monster, "Goblin", {1000, 200});
    stage().director().getRunningScene()->addChild(&hud, kHudDepth);
  }

  template <typename T>
  T* named(ObjType type, const std::string& name, engine::Point at) {
    auto* creature = ObjMgr::createAs<T>(type, MonsterCfg::getCfg(kSlime)->resID);
    creature->setName(name);
    place(creature, at, eGroupType::Enemy);
    creature->showObjName(0, color::kWhite, kNameSize);
    return creature;
  }

  /// Where the letters of the name over `creature` lie, in the window.
  static Rect nameOf(const LivingObject& creature) {
    const Node* holder = creature.mNameLabel ? creature.mNameLabel.get() : creature.mHeadStuffNode.get();
    for (Node* node : test::allNodes(const_cast<Node&>(*holder))) {
      if (auto* label = dynamic_cast<Label*>(node); label && !label->getString().empty())
        return *test::inkInWindow(*label);
    }
    ADD_FAILURE() << "no name over " << creature.getName();
    return {};
  }

  Label& caption(const std::string& string, Point at) {
    auto* label = make<Label>(string, 20);
    label->setPosition(at);
    hud.addChild(label);
    return *label;
  }
  /// An opaque box of the HUD, with its lower left corner at the area's.
  ColorLayer& box(Rect area, int opacity = kOpaque) {
    auto* layer = make<ColorLayer>(Color(40, 60, 200), opacity, area.size);
    layer->setPosition(area.origin);
    hud.addChild(layer);
    return *layer;
  }

  /// Another player as a hall or a fight sets one out (the world boss's, a synchronised fight's, a duel's), its name a
  /// plain label over an empty head.
  Role* setOut(const std::string& name, engine::Point at) {
    Role* role = Role::create(kGarrickId, RoleTpltCfg::getCfg(kWarrior), 0, 0, false);
    role->setName(name);
    place(role, at, eGroupType::Player);
    role->showObjName(kSetOutNameRaise, color::kWhite, kNameSize);
    return role;
  }

  /// The slime's number of a critical blow of `damage`, once it rises, or null, with a failure, if it never does; from
  /// then on it stands where the test puts it: it rises no more, nor keeps itself under the window's top.
  Node* heldCriticalOverTheSlime(int damage) {
    slime->hittedNumEffect(HitType::Critical, damage);
    Node* number = nullptr;
    EXPECT_TRUE(stage().runUntil([&] {
      for (Node* child : slime->getChildren()) {
        if (dynamic_cast<WordNumberEffect*>(child) && child->isVisible()) number = child;
      }
      return number != nullptr;
    })) << "the number rises";
    if (number) {
      number->stopAllActions();
      number->unscheduleAll();
    }
    return number;
  }

  /// Most tests move a number by hand across the window, far from its fighter: they leave out how far it stands from
  /// him, unless they ask.
  std::vector<std::string> findings(bool farFromItsFighter = false) {
    stage().step();
    std::vector<std::string> found = test::textFitFindings(hud, "Hud", {}, {.scene = true});
    if (!farFromItsFighter) {
      std::erase_if(found, [](const std::string& finding) { return finding.find("far from it") != std::string::npos; });
    }
    return found;
  }

  static constexpr int kNameSize = 20;
  static constexpr int kHudDepth = 100;
  static constexpr int kGarrickId = 7002;
  static constexpr int kWarrior = 1;
  static constexpr int kSetOutNameRaise = 77;
  Node& hud = *make<Node>();
  NPC* elder = nullptr;
  Monster* slime = nullptr;
  Monster* goblin = nullptr;
};

TEST_F(TextFitSceneTest, ANameUnderATextOfTheHudIsFoundUnlessTheGameLeavesItOut) {
  // The two monsters stand on one spot, and their names are not kept apart.
  const Rect robin = nameOf(*player());
  Label& skills = caption("Skills", robin.center());
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("the name \"Robin\" over MainRole lies under engine::Label"),
                                            HasSubstr("\"Skills\""))));
  EXPECT_THAT(test::textFitFindings(hud, "Hud", {}), IsEmpty()) << "without the scene, the HUD alone fits";

  // The HUD leaves out a name that would lie under one of its captions, as the town's and the fight's do.
  HudCaptions captions;
  NameLifts lifts;
  keepNamesClear(&hud, captions, lifts);
  EXPECT_FALSE(player()->mHeadStuffNode->isVisible());
  EXPECT_THAT(findings(), IsEmpty());

  skills.setPosition(robin.center() + Point(0, 60));
  keepNamesClear(&hud, captions, lifts);
  EXPECT_THAT(findings(), IsEmpty()) << "the caption stands clear of the name, which shows";
}

TEST_F(TextFitSceneTest, ANameThatABoxOfTheHudCoversInPartIsFoundButNotOneHiddenWholeOrSeenThroughAVeil) {
  const Rect elderName = nameOf(*elder);
  ColorLayer& panel = box({elderName.center(), {elderName.size.width / 2 + 10, 60}});  // over its right half
  EXPECT_THAT(findings(),
              ElementsAre(AllOf(HasSubstr("the name \"Elder Rowan\" over NPC lies under engine::ColorLayer"),
                                HasSubstr("covers some of its letters"))));
  panel.setPosition(elderName.origin - Point(10, 10));  // over all of it: a player sees none of it
  panel.setContentSize({elderName.size.width + 20, elderName.size.height + 20});
  EXPECT_THAT(findings(), IsEmpty());
  panel.setPosition(elderName.center());
  panel.setOpacity(120);  // a veil that it shows through
  EXPECT_THAT(findings(), IsEmpty());

  // A button's picture over the first letters.
  panel.removeFromParent();
  auto* button = make<MenuItem>(make<ColorLayer>(Color(200, 40, 40), kOpaque, Size(30, 30)));
  button->setPosition({elderName.minX(), elderName.center().y});
  hud.addChild(button);
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("\"Elder Rowan\" over NPC lies under engine::ColorLayer")));
}

// A fight's numbers are drawn of pictures of their digits: one that rises over a fighter is found where a button or
// panel of the HUD hides some of it, and a text of the HUD over the hit count's digits is found as two texts are.
TEST_F(TextFitSceneTest, NumbersOfDigitPicturesAreFoundUnderTheHudsButtonsAndUnderItsTexts) {
  slime->hittedNumEffect(HitType::Normal, 48);
  const auto risen = [this]() -> Node* {
    for (Node* child : slime->getChildren()) {
      if (dynamic_cast<WordNumberEffect*>(child) && child->isVisible()) return child;
    }
    return nullptr;
  };
  ASSERT_TRUE(stage().runUntil([&] { return risen() != nullptr; })) << "the number rises";
  const Rect number = test::picturesBox(*risen());
  auto* button = make<MenuItem>(make<ColorLayer>(Color(200, 40, 40), kOpaque, Size(30, 30)));
  button->setPosition(number.center());
  hud.addChild(button);
  EXPECT_THAT(findings(), Contains(AllOf(HasSubstr("a number rising over Monster lies under engine::ColorLayer"),
                                         HasSubstr("covers some of its letters"))));
  button->setPosition(number.center() + Point(0, 200));
  EXPECT_THAT(findings(), IsEmpty()) << "the button stands clear of the number";

  auto* hits = make<StaticNumberEffect>(12, EffectWordColor::Yellow);
  hits->setPosition({300, 500});
  hud.addChild(hits);
  Label& unit = caption("s", test::picturesBox(*hits).center());
  EXPECT_THAT(findings(),
              ElementsAre(AllOf(HasSubstr("\"s\" overlaps StaticNumberEffect"), HasSubstr("a number's digits"))));
  unit.setPosition(test::picturesBox(*hits).center() + Point(0, 80));
  EXPECT_THAT(findings(), IsEmpty());
}

// A rising number is found where the window's top or either side cuts it, and where its digits touch the hit count's,
// though by less than two texts' letters may share, or stand level with them close beside, where it reads as a word of
// the count ("-372 1 Hit").
TEST_F(TextFitSceneTest, ARisingNumberIsFoundCutByTheWindowsTopOrSideAndTouchingTheHitCountOrOnItsLine) {
  Node* number = heldCriticalOverTheSlime(319);
  ASSERT_NE(number, nullptr);
  const Rect start = test::picturesBox(*number);
  const float top = engine::winSize().height;
  number->setPositionY(number->getPositionY() + top - start.maxY() + start.size.height / 2);
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("a number rising over Monster is cut by the window's top")));
  number->setPositionY(number->getPositionY() - start.size.height);
  EXPECT_THAT(findings(), IsEmpty()) << "whole under the top";
  const Point middle = number->getPosition();
  const float right = engine::winSize().width;
  for (const auto& [by, side] : {std::pair(right - start.maxX() + start.size.width / 2, "right side"),
                                 std::pair(-start.minX() - start.size.width / 2, "left side")}) {
    const Node& fighter = *number->getParent();  // the window's step across, in the fighter's own points
    number->setPosition(middle + fighter.convertToLocal({by, 0}) - fighter.convertToLocal({}));
    EXPECT_THAT(findings(),
                ElementsAre(HasSubstr(std::string("a number rising over Monster is cut by the window's ") + side)));
  }
  number->setPosition(middle);

  auto* hits = make<StaticNumberEffect>(12, EffectWordColor::Yellow);
  hits->setPosition({500, 300});
  hud.addChild(hits);
  stage().step();
  const Rect rising = test::picturesBox(*number);
  const Rect count = test::picturesBox(*hits);
  // The pictures' clear margins are 4 pixels at the number's right end and 5 at the count's left: 10 pixels over each
  // other lays their drawn digits one pixel over each other.
  constexpr float kOneDrawnPixel = 10;
  hits->setPosition(Point(500, 300) +
                    Point(rising.maxX() - count.minX() - kOneDrawnPixel, rising.center().y - count.center().y));
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("a number rising over Monster lies under StaticNumberEffect"),
                                            HasSubstr("a number's digits"))));
  hits->setPositionX(hits->getPositionX() + 2);
  const auto onItsLine = ElementsAre(AllOf(HasSubstr("a number rising over Monster stands on the line of"),
                                           HasSubstr("StaticNumberEffect"), HasSubstr("a number's digits")));
  EXPECT_THAT(findings(), onItsLine) << "apart by a pixel, on its line";
  // The count before the number, `gap` apart.
  const auto countBefore = [&](float gap) {
    hits->setPositionX(hits->getPositionX() + rising.minX() - gap - test::picturesBox(*hits).maxX());
    return findings();
  };
  for (const float gap : {4.f, count.size.height}) {
    EXPECT_THAT(countBefore(gap), onItsLine) << gap << " before it";
  }
  EXPECT_THAT(countBefore(3 * count.size.height), IsEmpty()) << "three of the count's heights before it";
  hits->setPositionY(hits->getPositionY() - count.size.height - rising.size.height);
  EXPECT_THAT(countBefore(4), IsEmpty()) << "beside it, a line lower";
}

// Rising numbers are found over each other, of two fighters on one spot or of one, and over a name, the hero's own
// among them, or on the name's line close beside it, where they read as a word of the name, or side by side on one
// line closer than a digit, where they read as one; a pixel apart from each other, one above the other, they are not,
// nor a name's height beside it, nor a number's height beside another.
TEST_F(TextFitSceneTest, ARisingNumberIsFoundOverAnotherAndOverAName) {
  // Each stands where the test puts it: it rises no more, nor moves itself.
  const auto heldOver = [](LivingObject& fighter, int damage) -> Node& {
    fighter.hittedNumEffect(HitType::Normal, damage);
    WordNumberEffect* number = nullptr;
    for (Node* child : fighter.getChildren()) {
      if (auto* effect = dynamic_cast<WordNumberEffect*>(child)) number = effect;
    }
    if (!number->isStarted()) number->startEffect();  // after the one before it, without waiting for its turn
    number->stopAllActions();
    number->unscheduleAll();
    number->setVisible(true);  // nor waiting for room beside the others
    return *number;
  };
  // Moves a number's pictures so that their middle lies at `middle`, in the window.
  const auto moveTo = [](Node& number, Point middle) {
    const Node& fighter = *number.getParent();
    number.setPosition(number.getPosition() + fighter.convertToLocal(middle) -
                       fighter.convertToLocal(test::picturesBox(number).center()));
  };
  Node& onSlime = heldOver(*slime, 400);
  Node& onGoblin = heldOver(*goblin, 4375);
  moveTo(onGoblin, test::picturesBox(onSlime).center());
  EXPECT_THAT(findings(),
              ElementsAre(HasSubstr("a number rising over Monster lies over a number rising over Monster")));
  const float apart = test::picturesBox(onGoblin).maxY() - test::picturesBox(onSlime).minY() + 1;
  onSlime.setPositionY(onSlime.getPositionY() + apart);
  EXPECT_THAT(findings(), IsEmpty()) << "one above the other";

  Node& again = heldOver(*slime, 41);
  moveTo(again, test::picturesBox(onSlime).center() + Point(6, 4));
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("a number rising over Monster lies over a number rising over Monster")))
      << "two of one fighter";
  again.removeFromParent();

  const Rect robin = nameOf(*player());
  moveTo(onSlime, robin.center());
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("a number rising over Monster lies over the name \"Robin\""),
                                            HasSubstr("over MainRole"))));
  onSlime.setPositionY(onSlime.getPositionY() + robin.size.height + test::picturesBox(onSlime).size.height);
  EXPECT_THAT(findings(), IsEmpty()) << "clear above the name";

  // Level with the name, beside it: "Robin -400".
  const Rect number = test::picturesBox(onSlime);
  const auto besideTheName = [&](float gap) {
    moveTo(onSlime, {robin.maxX() + gap + number.size.width / 2, robin.center().y});
    return findings();
  };
  // Two of the name's heights along, as a second name side by side would end: "Ember Fox -28" reads as one line too.
  for (const float gap : {4.f, 2 * robin.size.height}) {
    EXPECT_THAT(besideTheName(gap), ElementsAre(AllOf(HasSubstr("a number rising over Monster stands on the line of"),
                                                      HasSubstr("the name \"Robin\" over MainRole"))))
        << gap << " beside it";
  }
  EXPECT_THAT(besideTheName(3 * robin.size.height), IsEmpty()) << "three of the name's heights beside it";
  moveTo(onSlime, {robin.maxX() + 4 + number.size.width / 2, robin.maxY() + number.size.height / 2});
  EXPECT_THAT(findings(), IsEmpty()) << "beside it, a line above";

  // Two numbers level with each other, side by side: "Crit! -319 Crit! -319" reads as one. Their pictures have clear
  // margins, so what they draw lies some 9 px farther apart: 4 px between the pictures are 13 between the digits.
  const Rect slimes = test::picturesBox(onSlime);
  const auto besideTheOther = [&](float gap, float lower = 0) {
    moveTo(onGoblin, {slimes.maxX() + gap + test::picturesBox(onGoblin).size.width / 2, slimes.center().y - lower});
    return findings();
  };
  for (const float gap : {4.f, 8.f}) {
    EXPECT_THAT(besideTheOther(gap), ElementsAre(HasSubstr("a number rising over Monster stands on the line of a "
                                                           "number rising over Monster, close beside it")))
        << gap << " beside it";
  }
  EXPECT_THAT(besideTheOther(slimes.size.height), IsEmpty()) << "a number's height beside it";
  EXPECT_THAT(besideTheOther(4, slimes.size.height / 2 + 1), IsEmpty()) << "beside it, half a line lower";
}

// A number reads as the blow of the fighter under it or nearest: one that stands far from its fighter's middle, over
// another, is found; one beside his figure is not.
TEST_F(TextFitSceneTest, ARisingNumberIsFoundFarFromItsFighter) {
  Node* number = heldCriticalOverTheSlime(319);
  ASSERT_NE(number, nullptr);
  const Rect box = test::picturesBox(*number);
  const float middle = slime->getTransformToWorld().apply(Point()).x;
  // Its nearer end `along` from its fighter's middle, to the left.
  const auto standAt = [&](float along) {
    const Rect now = test::picturesBox(*number);
    const Point by = slime->convertToLocal({middle - along - now.maxX(), 0}) - slime->convertToLocal({});
    number->setPosition(number->getPosition() + by);
    return findings(true);
  };
  EXPECT_THAT(standAt(2 * box.size.height), IsEmpty()) << "beside his figure";
  EXPECT_THAT(standAt(300),
              ElementsAre(AllOf(HasSubstr("a number rising over Monster stands 30"), HasSubstr("far from it"))));
}

TEST_F(TextFitSceneTest, TwoNamesThatTheHudsKeepApartAreFoundOverEachOtherButNotTwoMonstersOrOnceLifted) {
  EXPECT_THAT(findings(), IsEmpty()) << "the monsters' names lie over each other freely";

  // The elder's name over the hero's, a little to the right.
  elder->setPosition(elder->getPosition() + (nameOf(*player()).center() - nameOf(*elder).center()) + Point(12, 0));
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("overlaps the name"), HasSubstr("\"Robin\" over MainRole"),
                                            HasSubstr("\"Elder Rowan\" over NPC"))));

  HudCaptions captions;
  NameLifts lifts;
  keepNamesClear(&hud, captions, lifts);
  EXPECT_THAT(findings(), IsEmpty()) << "the name behind rises clear of the one in front";
}

// A player whose name is a plain label, as the world boss's others and a fight's roles show theirs, is one of those
// whose names the HUDs keep apart and out from under their captions.
TEST_F(TextFitSceneTest, APlayerSetOutWithANameAloneIsKeptApartAndLeftOutUnderACaption) {
  Role* garrick = setOut("Garrick", {800, 200});
  EXPECT_THAT(findings(), IsEmpty());

  // The elder's name over Garrick's, a little to the right.
  elder->setPosition(elder->getPosition() + (nameOf(*garrick).center() - nameOf(*elder).center()) + Point(12, 0));
  EXPECT_THAT(findings(), ElementsAre(AllOf(HasSubstr("overlaps the name"), HasSubstr("\"Garrick\" over Role"),
                                            HasSubstr("\"Elder Rowan\" over NPC"))));
  HudCaptions captions;
  NameLifts lifts;
  keepNamesClear(&hud, captions, lifts);
  EXPECT_THAT(findings(), IsEmpty()) << "the name behind rises clear of the one in front";

  // Under a caption of the HUD, the HUD leaves the name out.
  elder->setPosition({1400, 200});
  keepNamesClear(&hud, captions, lifts);
  caption("Rank", nameOf(*garrick).center());
  EXPECT_THAT(findings(), ElementsAre(HasSubstr("the name \"Garrick\" over Role lies under engine::Label")));
  keepNamesClear(&hud, captions, lifts);
  EXPECT_FALSE(garrick->mNameLabel->isVisible());
  EXPECT_THAT(findings(), IsEmpty());
}

// A fighter's name in front of the hero rises clear of the hero's, which is placed first; where it would then stand a
// line over his in the same columns, the two read as one label ("Garrick" over "Robin"), and it waits, at its own
// place as at a step aside, until the two part. Behind him, a line and more over the hero's, it shows.
TEST_F(TextFitSceneTest, AFightersNameInFrontOfTheHeroNeverStandsALineOverHis) {
  constexpr float kTwoCapitals = 28;
  elder->setPosition({1400, 200});
  for (const float across : {-20.0f, 6.0f, 20.0f}) {
    for (const float inFront : {2.0f, 6.0f, 12.0f, -2.0f, -6.0f}) {
      SCOPED_TRACE(testing::Message() << across << " across, " << inFront << " in front");
      Role* garrick = setOut("Garrick", player()->getPosition() + Point(across, -inFront));
      HudCaptions captions;
      NameLifts lifts;
      keepNamesClear(&hud, captions, lifts);
      stage().step();
      keepNamesClear(&hud, captions, lifts);
      const Rect robin = nameOf(*player());
      const Rect his = nameOf(*garrick);
      const float shared = std::min(robin.maxX(), his.maxX()) - std::max(robin.minX(), his.minX());
      const float apart = std::max(robin.minY() - his.maxY(), his.minY() - robin.maxY());
      ASSERT_TRUE(player()->mHeadStuffNode->isVisible());
      if (inFront < 0) {
        EXPECT_TRUE(garrick->mNameLabel->isVisible()) << "behind the hero";
      }
      if (garrick->mNameLabel->isVisible()) {
        EXPECT_FALSE(shared > 0 && apart < kTwoCapitals) << apart << " over Robin's, " << shared << " across";
      }
      putNamesBack(lifts);
      garrick->removeFromParent();
    }
  }
}

}  // namespace
