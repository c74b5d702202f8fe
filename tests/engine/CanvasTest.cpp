// How a canvas hands its picture to a renderer, part by part.

#include <gmock/gmock.h>

#include <functional>
#include <tuple>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Size kCanvas{200, 100};

/// Keeps the parts of a frame that are left when it ends.
struct Recorder final : Renderer {
  void beginFrame(Size, Rect) override { parts.clear(); }
  // Keeps a copy, so the part stays as it was handed over whatever the canvas does with its list
  // afterwards.
  void drawPart(const DrawList& part) override { parts.push_back(part); }
  void dropParts() override {
    parts.clear();
    ++drops;
  }
  void endFrame() override { ++frames; }

  std::vector<DrawList> parts;
  int drops = 0;
  int frames = 0;
};

/// Every vertex's place and colour, and each batch's state and size, in the order of painting.
struct Painted {
  std::vector<float> vertices;
  std::vector<std::tuple<Blend, bool, ClipStep, int, int>> batches;

  // Appends, so parts added in order read like one list. A batch cut in two would show as two
  // smaller batches and differ from the whole picture.
  void add(const DrawList& list) {
    for (const Quad& quad : list.quads) {
      for (const Vertex& vertex : quad) {
        // Red and alpha stand for the colour: strokes() numbers its quads in red, which starts
        // again at 0 after 255.
        vertices.insert(vertices.end(), {vertex.position.x, vertex.position.y, static_cast<float>(vertex.color.r),
                                         static_cast<float>(vertex.color.a)});
      }
    }
    for (const Batch& batch : list.batches) {
      batches.emplace_back(batch.blend, batch.grey, batch.clipStep, batch.clipLevel, batch.quadCount);
    }
  }
  bool operator==(const Painted&) const = default;
};

/// `count` small quads, a batch of `run` of them after another, the batches' blends taking turns.
void strokes(Canvas& canvas, int count, int run, Brush brush = {}) {
  for (int quad = 0; quad < count; ++quad) {
    brush.color.r = static_cast<std::uint8_t>(quad);
    // With runs of three, quads 0 to 2 are normal and 3 to 5 additive; the change of blend is what
    // starts a new batch.
    const Blend blend = quad / run % 2 == 0 ? kBlendNormal : kBlendAdditive;
    canvas.drawQuad(brush,
                    quadOf({static_cast<float>(quad % 190), static_cast<float>(quad % 90), 4, 4}, brush.vertexColor()),
                    nullptr, blend);
  }
}

// Opaque and as large as the canvas, so everything painted before it is hidden and may be left
// out.
void cover(Canvas& canvas) { canvas.fill({.color = color::kBlue}, {{}, kCanvas}); }

TEST(CanvasTest, APictureInPartsIsThePictureWholeCutOnlyBetweenBatches) {
  const int part = static_cast<int>(Canvas::kPartQuads);
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    // How often the canvas must tell the renderer to forget parts. That is needed only when hidden
    // quads were already handed over; those it still holds it can discard itself.
    int drops;
  };
  const Case cases[] = {
      {"nothing", [](Canvas&) {}, 0},
      {"less than a part", [&](Canvas& canvas) { strokes(canvas, part - 1, 1); }, 0},
      {"batches of one", [&](Canvas& canvas) { strokes(canvas, part * 5 + 7, 1); }, 0},
      {"batches of three", [&](Canvas& canvas) { strokes(canvas, part * 5, 3); }, 0},
      {"a batch longer than a part, between short ones",
       [&](Canvas& canvas) {
         strokes(canvas, 10, 10);
         // Three parts' worth of quads in a single batch: it must go over in one piece, however
         // far beyond a part's size.
         strokes(canvas, part * 3, part * 3, Brush{.grey = true});
         strokes(canvas, 10, 1);
       },
       0},
      {"a clip whose shape, drawing and end fall in different parts",
       [&](Canvas& canvas) {
         strokes(canvas, part - 2, 1);
         canvas.pushClip({}, {10, 10, 50, 50});
         strokes(canvas, part * 2, 1);
         canvas.popClip();
         strokes(canvas, 5, 1);
       },
       0},
      {"a cover after parts were handed over",
       [&](Canvas& canvas) {
         strokes(canvas, part * 3, 1);
         cover(canvas);
         strokes(canvas, part * 2, 2);
       },
       1},
      {"a cover over what the canvas still holds",
       [&](Canvas& canvas) {
         strokes(canvas, part / 2, 1);
         cover(canvas);
         strokes(canvas, 3, 1);
       },
       0},
  };
  for (const auto& [what, draw, drops] : cases) {
    SCOPED_TRACE(what);
    // Without a renderer the canvas keeps the entire picture in its own list, which serves as the
    // model for the parts.
    Canvas whole;
    whole.begin(kCanvas);
    draw(whole);
    Painted wanted;
    wanted.add(whole.getList());

    Recorder recorder;
    Canvas canvas;
    recorder.beginFrame(kCanvas, {{}, kCanvas});
    canvas.begin(kCanvas, &recorder);
    draw(canvas);
    // The counts cover the whole frame, including the quads and batches already handed over, less
    // what a cover hid.
    EXPECT_EQ(canvas.getQuadCount(), static_cast<int>(whole.getList().quads.size()));
    EXPECT_EQ(canvas.getBatchCount(), static_cast<int>(whole.getList().batches.size()));
    canvas.finish();
    recorder.endFrame();
    EXPECT_TRUE(canvas.getList().quads.empty());

    Painted got;
    for (const DrawList& handed : recorder.parts) {
      got.add(handed);
      EXPECT_EQ(handed.size, kCanvas);
      ASSERT_FALSE(handed.batches.empty());
      // The canvas hands a part over once it holds a part's quads and the next quad starts a batch.
      EXPECT_LT(handed.quads.size() - handed.batches.back().quadCount, Canvas::kPartQuads);
      // The last part is what finish() found left over, so it may be shorter.
      if (&handed != &recorder.parts.back()) {
        EXPECT_GE(handed.quads.size(), Canvas::kPartQuads);
      }
    }
    EXPECT_TRUE(got == wanted);
    EXPECT_EQ(recorder.drops, drops);
    EXPECT_EQ(recorder.frames, 1);
  }
}

}  // namespace
}  // namespace engine
