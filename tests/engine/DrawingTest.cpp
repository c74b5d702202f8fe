// What OpenGL really draws, on Mesa's software rasteriser.

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/files/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Particles.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/TextureCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "support/Faults.h"
#include "support/Folders.h"
#include "support/Stage.h"

namespace engine {
namespace {

using namespace color;
using testing::AllOf;
using testing::HasSubstr;

class DrawingTest : public testing::Test, protected test::Stage {
 protected:
  /// "tiles.png" is 20 x 20: red and green above, blue and white below.
  DrawingTest() : Stage({200, 100}) {
    FileUtils::setResourceRoot(folder.path());
    constexpr Color kTiles[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    Image tiles{20, 20, {}};
    for (int i = 0; i < 400; ++i) {
      const Color tile = kTiles[i / 200][i % 20 / 10];
      tiles.rgba.insert(tiles.rgba.end(), {tile.r, tile.g, tile.b, 255});
    }
    tiles.savePng(folder.path() / "tiles.png");
  }

  template <typename T>
  T* put(T* node, Point corner, Node* parent = nullptr) {
    node->setAnchorPoint(anchor::kBottomLeft);
    node->setPosition(corner);
    (parent ? parent : &scene())->addChild(node);
    return node;
  }
  Node* box(Color color, Rect area, Node* parent = nullptr) {
    return put(make<ColorLayer>(color, kOpaque, area.size), area.origin, parent);
  }
  void expectPixels(std::initializer_list<std::pair<Point, Color>> pixels) {
    const Image shot = screenshot();
    for (const auto& [at, wanted] : pixels) {
      const Color got = test::colorAt(shot, at);
      const int error = std::abs(got.r - wanted.r) + std::abs(got.g - wanted.g) + std::abs(got.b - wanted.b);
      EXPECT_LE(error, 4) << testing::PrintToString(got) << " at " << testing::PrintToString(at);
    }
  }

  test::TempDir folder;
};

TEST_F(DrawingTest, OrderAndSkew) {
  Node* parent = box(kRed, {0, 0, 20, 20});
  box(kGreen, {10, 0, 20, 20}, parent)->setDepth(-1);
  box(kBlue, {25, 0, 20, 20});
  box(kWhite, {100, 0, 20, 40})->setSkewX(45);
  expectPixels({{{15, 5}, kRed}, {{22, 5}, kGreen}, {{27, 5}, kBlue}, {{140, 30}, kWhite}, {{110, 30}, kBlack}});
}

TEST_F(DrawingTest, BlendingTintAndGrey) {
  box(kBlue, {0, 0, 60, 20});
  box(kRed, {0, 0, 20, 20})->setOpacity(128);
  put(make<Sprite>("tiles.png"), {20, 0})->setBlend(kBlendAdditive);
  put(make<Sprite>("tiles.png"), {40, 0})->setColor(kYellow);
  auto* grey = put(make<Node>(), {60, 0});
  grey->setGrey(true);
  box(kRed, {0, 0, 20, 20}, grey);
  expectPixels({{{5, 5}, {128, 0, 127}}, {{25, 15}, kMagenta}, {{55, 5}, kYellow}, {{65, 5}, {76, 76, 76}}});
}

TEST_F(DrawingTest, ClipsNestAndEnd) {
  auto* outer = put(make<ClipNode>(Size(50, 50)), {10, 10});
  box(kRed, {-100, -100, 400, 400}, put(make<ClipNode>(Size(50, 20)), {30, 0}, outer));
  box(kGreen, {35, 10, 400, 400}, outer);
  box(kBlue, {-100, -100, 400, 400}, put(make<ClipNode>(Size(10, 10)), {100, 10}));
  expectPixels({{{50, 15}, kRed},
                {{70, 15}, kBlack},
                {{30, 15}, kBlack},
                {{50, 25}, kGreen},
                {{50, 70}, kBlack},
                {{105, 15}, kBlue}});
}

TEST_F(DrawingTest, SheetFramesShareADrawCallAndSurviveAPurge) {
  folder.write("tiles.plist", R"(<plist><dict><key>frames</key><dict>
      <key>top</key><dict><key>frame</key><string>{{0,0},{20,10}}</string></dict>
      <key>turned</key><dict><key>frame</key><string>{{0,0},{20,10}}</string><key>rotated</key><true/>
        <key>offset</key><string>{10,0}</string><key>sourceSize</key><string>{40,10}</string></dict>
      </dict></dict></plist>)");
  ASSERT_TRUE(FrameCache::get().addSheet("tiles.plist"));
  put(make<Sprite>("top"), {0, 0})->setFlipX(true);
  put(make<Sprite>("turned"), {50, 0});
  FrameCache::get().removeAll();
  TextureCache::get().removeAll();
  step();
  expectPixels({{{5, 5}, kGreen}, {{15, 5}, kRed}, {{55, 5}, kBlack}, {{75, 5}, kRed}, {{85, 5}, kBlue}});
  EXPECT_EQ(director().getStats().drawCalls, 1);
}

TEST_F(DrawingTest, NineSliceProgressAndRenderTexture) {
  put(make<NineSlice>("tiles.png", Size(80, 40)), {0, 50})->setInsets({12, 2, 2, 12});
  put(make<ProgressBar>("tiles.png"), {0, 0})->setPercentage(50);
  put(make<ProgressBar>("tiles.png", ProgressType::Radial), {30, 0})->setPercentage(25);
  auto* source = make<Sprite>("tiles.png");
  source->setPosition(10, 10);
  put(make<RenderTexture>(Size(30, 30)), {100, 0})->paint(*source);
  source->setColor(kBlack);
  step();
  expectPixels({{{5, 55}, kBlue}, {{15, 55}, kWhite}, {{5, 65}, kRed}, {{75, 85}, kGreen}});
  expectPixels({{{5, 15}, kRed}, {{15, 15}, kBlack}, {{45, 15}, kGreen}, {{45, 5}, kBlack}, {{35, 15}, kBlack}});
  expectPixels({{{105, 15}, kRed}, {{115, 5}, kWhite}, {{125, 25}, kBlack}});
}

TEST_F(DrawingTest, LabelsDrawWhereTheirSizeSays) {
  const Rect block = put(make<Label>("█", "No such font", 40, Size(100, 0), Align::Right), {0, 0})->getBoundingBox();
  EXPECT_NEAR(block.size.height, 47, 2);
  folder.write("digits.fnt",
               "common lineHeight=10\npage id=0 file=\"tiles.png\"\n"
               "char id=49 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\n");
  EXPECT_EQ(put(make<BitmapLabel>("1?1", "digits.fnt"), {150, 0})->getContentSize(), Size(24, 10));
  put(make<Label>("Quest of Joy 勇者 \xff", 20), {0, 60});
  savePng("engine/labels.png");
  expectPixels({{{88, 23}, kWhite}, {{12, 23}, kBlack}, {{155, 5}, kGreen}, {{167, 5}, kGreen}, {{177, 5}, kBlack}});
}

TEST_F(DrawingTest, ParticlesLiveOutTheirTimeAndLeave) {
  const Weak<Particles> sparks = add<Particles>(ParticleSettings{.maxParticles = 20, .duration = 1, .life = 0.5});
  sparks->setRemoveWhenDone(true);
  run(0.9);
  EXPECT_NEAR(sparks->getParticleCount(), 20, 2);
  run(1);
  EXPECT_FALSE(sparks);
}

/// Quads enough to fill several of the parts in which a canvas hands a frame over, each a batch of its own: red over
/// `area`, their blends, which paint alike, taking turns.
class RedStrokes : public Node {
 public:
  explicit RedStrokes(Rect area) : mArea(area) {}

 protected:
  void draw(Canvas& canvas, const Brush& brush) override {
    constexpr Blend kAlsoNormal{BlendFactor::SourceAlpha, kBlendNormal.destination};
    for (std::size_t quad = 0; quad < kQuads; ++quad) {
      canvas.drawQuad(brush, quadOf(mArea, {255, 0, 0, 255}), nullptr, quad % 2 == 0 ? kBlendNormal : kAlsoNormal);
    }
  }

 public:
  static constexpr std::size_t kQuads = 3 * Canvas::kPartQuads;

 private:
  Rect mArea;
};

/// A picture over the whole window, once its pixels are known to be opaque, leaves what it hides out of the frame,
/// and the frame looks as it did.
TEST_F(DrawingTest, APictureOverTheWholeWindowHidesWhatIsUnderIt) {
  Image cover = Image::blank(200, 100);
  for (std::size_t pixel = 0; pixel < cover.rgba.size(); pixel += 4) {
    cover.rgba[pixel] = static_cast<std::uint8_t>(pixel / 4 % 200);
    cover.rgba[pixel + 1] = static_cast<std::uint8_t>(pixel / 800);
    cover.rgba[pixel + 3] = kOpaque;
  }
  cover.savePng(folder.path() / "cover.png");
  cover.rgba[3] = 0;
  cover.savePng(folder.path() / "holed.png");

  struct Case {
    const char* what;
    const char* image;
    std::function<void(Sprite&)> change;
    bool hides;
  };
  const Case cases[] = {
      {"opaque", "cover.png", [](Sprite&) {}, true},
      {"grey", "cover.png", [](Sprite& sprite) { sprite.setGrey(true); }, true},
      {"tinted", "cover.png", [](Sprite& sprite) { sprite.setColor(kYellow); }, true},
      {"a clear pixel", "holed.png", [](Sprite&) {}, false},
      {"faded", "cover.png", [](Sprite& sprite) { sprite.setOpacity(254); }, false},
      {"added", "cover.png", [](Sprite& sprite) { sprite.setBlend(kBlendAdditive); }, false},
      {"a point short", "cover.png", [](Sprite& sprite) { sprite.setPositionX(0.5f); }, false},
      {"clipped", "cover.png",
       [this](Sprite& sprite) {
         const Handle<Sprite> held(&sprite);
         sprite.removeFromParent();
         put(make<ClipNode>(Size(200, 100)), {0, 0})->addChild(&sprite);
       },
       false},
  };
  for (const auto& [what, image, change, hides] : cases) {
    scene().removeAllChildren();
    TextureCache::get().removeAll();
    box(kRed, {0, 0, 50, 50});
    put(make<RedStrokes>(Rect(100, 60, 10, 10)), {0, 0});  // handed over in parts before the picture comes
    put(make<Sprite>("tiles.png"), {60, 0})->setBlend(kBlendAdditive);
    auto* picture = put(make<Sprite>(image), {0, 0});
    change(*picture);
    box(kBlue, {10, 10, 20, 20});
    const Image first = screenshot();  // the pixels are made in this one
    const int before = director().getStats().drawCalls;
    const Image second = screenshot();
    EXPECT_EQ(second.rgba, first.rgba) << what;
    EXPECT_EQ(test::colorAt(second, {15, 15}), kBlue) << what;
    if (hides) {
      EXPECT_EQ(director().getStats().drawCalls, 2) << what;
    } else {
      EXPECT_EQ(director().getStats().drawCalls, before) << what;
    }
  }
}

/// Pictures decoded on another thread, ahead or side by side in one frame, are the pictures decoded in the frame.
TEST_F(DrawingTest, PicturesDecodedAheadOrSideBySideAreTheSame) {
  box(kWhite, {0, 0, 200, 100});
  TextureCache::get().prepare("tiles.png");
  TextureCache::get().prepare("absent.png");  // not a file: nothing happens
  EXPECT_EQ(TextureCache::get().find("absent.png"), nullptr);
  put(make<Sprite>("tiles.png"), {0, 0});
  folder.write("other.png", folder.read("tiles.png"));
  for (const float x : {30.f, 60.f}) put(make<Sprite>("other.png"), {x, 0})->setFlipX(x > 50);
  // Large enough to be decoded on a thread of its own, between the small ones; green above blue, shown at a tenth.
  Image large{300, 300, {}};
  for (int i = 0; i < 300 * 300; ++i) {
    const Color pixel = i < 150 * 300 ? kGreen : kBlue;
    large.rgba.insert(large.rgba.end(), {pixel.r, pixel.g, pixel.b, kOpaque});
  }
  large.savePng(folder.path() / "large.png");
  put(make<Sprite>("large.png"), {100, 0})->setScale(0.1f);
  put(make<Sprite>("tiles.png"), {140, 0});
  expectPixels({{{5, 15}, kRed}, {{5, 5}, kBlue}, {{35, 15}, kRed}, {{65, 15}, kGreen}, {{75, 5}, kBlue}});
  expectPixels({{{115, 25}, kGreen}, {{115, 5}, kBlue}, {{145, 15}, kRed}});
  EXPECT_TRUE(TextureCache::get().find("large.png")->isOpaque());

  // A texture whose pixels are made on the main thread only is never made ahead.
  std::thread::id maker;
  auto* texture = make<Texture>(Size(1, 1), [&maker] {
    maker = std::this_thread::get_id();
    return Image::blank(1, 1);
  });
  texture->makePixelsAhead();
  EXPECT_EQ(texture->makePixels().rgba.size(), 4U);
  EXPECT_EQ(maker, std::this_thread::get_id());

  // A helper's task gives its pixels once it has run; pixels needed before that are made where they are needed.
  int made = 0;
  const auto countedTexture = [&made] {
    return make<Texture>(
        Size(1, 1),
        [&made] {
          ++made;
          return Image::blank(1, 1);
        },
        Texture::Maker::AnyThread);
  };
  Texture* helped = countedTexture();
  const std::function<void()> task = helped->makePixelsTask();
  ASSERT_TRUE(task);
  EXPECT_FALSE(helped->makePixelsTask()) << "one task a texture";
  task();
  EXPECT_EQ(helped->makePixels().rgba.size(), 4U);
  EXPECT_EQ(made, 1);
  Texture* late = countedTexture();
  const std::function<void()> lateTask = late->makePixelsTask();
  EXPECT_EQ(late->makePixels().rgba.size(), 4U) << "not waiting for a task that has not run";
  EXPECT_EQ(made, 2);
  lateTask();  // its pixels go nowhere

  // Waiting for what was begun ahead leaves no picture in the making.
  Texture* waited = countedTexture();
  waited->makePixelsAhead();
  Texture::finishMakingAhead();
  EXPECT_EQ(made, 4) << "made by then";
  EXPECT_EQ(waited->makePixels().rgba.size(), 4U);
  EXPECT_EQ(made, 4) << "made once";
}

/// One quad for each pixel of the window, in the colour that its place in the draw list gives it.
class PixelGrid : public Node {
 public:
  static constexpr int kFirstGreen = DrawList::kMaxQuadsPerBatch;  ///< the first quad of the second batch
  static constexpr int kFirstBlue = 18000;

 protected:
  void draw(Canvas& canvas, const Brush& brush) override {
    Brush pixel = brush;
    for (int quad = 0; quad < 200 * 100; ++quad) {
      pixel.color = quad < kFirstGreen ? kRed : quad < kFirstBlue ? kGreen : kBlue;
      canvas.fill(pixel, {static_cast<float>(quad % 200), static_cast<float>(quad / 200), 1, 1});
    }
  }
};

/// A frame of more quads than the indices reach, after a picture, so that its batches start all over the list.
TEST_F(DrawingTest, AFrameOfMoreQuadsThanTheIndicesReachDrawsEachInItsPlace) {
  put(make<PixelGrid>(), {0, 0});
  put(make<Sprite>("tiles.png"), {0, 0})->setDepth(-1);
  const auto at = [](int quad) { return Point(static_cast<float>(quad % 200), static_cast<float>(quad / 200)); };
  expectPixels({{at(0), kRed},
                {at(PixelGrid::kFirstGreen - 1), kRed},
                {at(PixelGrid::kFirstGreen), kGreen},
                {at(PixelGrid::kFirstBlue - 1), kGreen},
                {at(PixelGrid::kFirstBlue), kBlue},
                {at(200 * 100 - 1), kBlue}});
}

/// A frame larger than any before it goes on in more of the driver's storage than the renderer holds, and draws whole,
/// as do the frames after it, which take what it left; so too when a picture over the window hides what went on.
TEST_F(DrawingTest, AFrameLargerThanThoseBeforeItDrawsWholeAndSoDoTheNext) {
  const auto at = [](int quad) { return Point(static_cast<float>(quad % 200), static_cast<float>(quad / 200)); };
  const auto expectGrid = [&](const Image& shot, const char* what) {
    for (const auto& [quad, wanted] :
         {std::pair{0, kRed}, std::pair{PixelGrid::kFirstGreen - 1, kRed}, std::pair{PixelGrid::kFirstGreen, kGreen},
          std::pair{PixelGrid::kFirstBlue, kBlue}, std::pair{200 * 100 - 1, kBlue}}) {
      EXPECT_EQ(test::colorAt(shot, at(quad)), wanted) << what << ", quad " << quad;
    }
  };
  box(kWhite, {0, 0, 10, 10});
  EXPECT_EQ(test::colorAt(screenshot(), {5, 5}), kWhite);
  Node* grid = put(make<PixelGrid>(), {0, 0});
  const Image grown = screenshot();
  expectGrid(grown, "the frame that grows");
  EXPECT_EQ(screenshot().rgba, grown.rgba) << "the frame after it";

  Node* cover = box(kBlue, {0, 0, 200, 100});
  box(kGreen, {20, 20, 10, 10});
  grid->addChild(make<PixelGrid>());  // twice as large as any frame before, all of it hidden
  for (const char* frame : {"the frame that grows, covered", "the frame after it, covered"}) {
    const Image covered = screenshot();
    EXPECT_EQ(test::colorAt(covered, {5, 50}), kBlue) << frame;
    EXPECT_EQ(test::colorAt(covered, {25, 25}), kGreen) << frame;
    EXPECT_LE(director().getStats().drawCalls, 2) << frame << ": the grids are left out";
  }
  cover->removeFromParent();
  expectGrid(screenshot(), "the grids uncovered");
}

/// A clip holds over the parts of a frame: its shape begins a part, what it clips fills the next ones, and its end
/// falls in another.
TEST_F(DrawingTest, AClipHoldsOverThePartsOfAFrame) {
  put(make<RedStrokes>(Rect(150, 60, 10, 10)), {0, 0});
  auto* clip = put(make<ClipNode>(Size(50, 20)), {10, 10});
  put(make<RedStrokes>(Rect(-100, -100, 400, 400)), {0, 0}, clip)->setGrey(true);
  box(kGreen, {120, 10, 20, 20});
  expectPixels({{{155, 65}, kRed},
                {{15, 15}, {76, 76, 76}},
                {{55, 25}, {76, 76, 76}},
                {{65, 15}, kBlack},
                {{15, 35}, kBlack},
                {{5, 5}, kBlack},
                {{125, 15}, kGreen}});
  // The shape, the two runs of strokes, the end of the clip and the box.
  EXPECT_EQ(director().getStats().drawCalls, static_cast<int>(2 * RedStrokes::kQuads) + 3);
}

/// Preparing every state of the renderer ahead changes no frame, and ends.
TEST_F(DrawingTest, WarmingTheRendererUpChangesNoFrame) {
  put(make<Sprite>("tiles.png"), {0, 0})->setBlend(kBlendAdditive);
  put(make<Sprite>("tiles.png"), {30, 0})->setGrey(true);
  box(kRed, {-100, -100, 400, 400}, put(make<ClipNode>(Size(20, 20)), {60, 0}));
  auto* source = make<Sprite>("tiles.png");
  source->setPosition(10, 10);
  put(make<RenderTexture>(Size(30, 30)), {100, 0})->paint(*source);
  step();
  const Image cold = screenshot();
  GlRenderer* renderer = this->renderer();
  ASSERT_NE(renderer, nullptr);
  int steps = 1;
  for (; renderer->warmUp(); ++steps) ASSERT_LT(steps, 1000);
  EXPECT_GT(steps, 1);
  EXPECT_FALSE(renderer->warmUp());
  EXPECT_EQ(screenshot().rgba, cold.rgba);
}

/// Once the states are drawn, the warm-up copies into the driver each picture made ahead, once its pixels are ready,
/// and the picture draws as one decoded in its frame.
TEST_F(DrawingTest, AWarmRendererTakesThePicturesMadeAheadBetweenFrames) {
  GlRenderer* renderer = this->renderer();
  ASSERT_NE(renderer, nullptr);
  while (renderer->warmUp()) {
  }
  folder.write("ahead.png", folder.read("tiles.png"));
  TextureCache::get().prepare("ahead.png");
  Texture* ahead = TextureCache::get().find("ahead.png");
  ASSERT_NE(ahead, nullptr);
  make<Texture>(
      Size(1, 1), [] { return Image::blank(1, 1); }, Texture::Maker::AnyThread)
      ->makePixelsAhead();
  step();  // the second texture goes with the frame, before a renderer took it

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ahead->upload() && std::chrono::steady_clock::now() < deadline) {
    renderer->warmUp();
    std::this_thread::yield();
  }
  ASSERT_TRUE(ahead->upload()) << "the warm-up never took the picture";
  EXPECT_TRUE(ahead->isOpaque());
  EXPECT_FALSE(renderer->warmUp()) << "nothing else is left";
  put(make<Sprite>("ahead.png"), {0, 0});
  expectPixels({{{5, 15}, kRed}, {{5, 5}, kBlue}});
}

TEST_F(DrawingTest, BadFilesAreNamedAndShowAFallback) {
  test::Faults faults;
  folder.write("cut.png", folder.read("tiles.png").substr(0, 50));
  folder.write("bad.fnt", "char id=x");
  put(make<Sprite>("absent.png"), {0, 0});
  put(make<Sprite>("cut.png"), {50, 0});
  EXPECT_FALSE(FrameCache::get().addSheet("absent.plist"));
  EXPECT_FALSE(make<BitmapLabel>("12", "bad.fnt")->getContentSize().isEmpty());
  expectPixels({{{4, 28}, kMagenta}, {{54, 28}, kMagenta}});
  EXPECT_THAT(faults.take(),
              AllOf(HasSubstr("absent.png"), HasSubstr("cut.png"), HasSubstr("absent.plist"), HasSubstr("bad.fnt")));
}

/// "~" marks a line that ends inside a word.
TEST(TextLayoutTest, BreaksLinesAtFiveCharacters) {
  const std::pair<const char*, std::u32string> cases[] = {
      {"ab cd ef", U"ab cd|ef|"},
      {"abcdefg h", U"abcde~|fg h|"},
      {"a\r\n\nb ", U"a||b |"},
      {"一二三四五。六", U"一二三四|五。六|"},
      {"a\xff\xe4\xb8", U"a\uFFFD\uFFFD\uFFFD|"},
      {"", U""},
  };
  for (const auto& [text, wanted] : cases) {
    std::u32string got;
    for (const TextLine& line : breakLines(text, 5, [](char32_t, char32_t) { return 1.f; }))
      got += line.characters + (line.breaksWord ? U"~|" : U"|");
    EXPECT_EQ(got, wanted) << text;
  }
}

TEST(TextLayoutTest, ALabelTellsWhenItsBoxCutsItsText) {
  const std::pair<Size, bool> cases[] = {
      {{0, 0}, false},      // as large as it needs
      {{400, 30}, false},   // one line, and room
      {{120, 30}, true},    // three lines in the height of one
      {{120, 200}, false},  // three lines, and room for them
      {{40, 200}, true},    // "Tower" is wider than the box, which breaks it
  };
  for (const auto& [box, cut] : cases) {
    EXPECT_EQ(make<Label>("Tower of Ten Thousand", "No such font", 20, box)->isCut(), cut)
        << testing::PrintToString(box);
  }
}

}  // namespace
}  // namespace engine
