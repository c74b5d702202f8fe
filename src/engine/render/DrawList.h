#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Blend.h"

namespace engine {

class Texture;

/// Red, green, blue and alpha, the colours multiplied by the alpha.
struct VertexColor {
  std::uint8_t r, g, b, a;
};

struct Vertex {
  Point position;
  Point uv;  ///< from the texture's top left corner, 0 to 1
  VertexColor color;
};

/// Lower left, lower right, upper left, upper right. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// What a batch does to the clip level that the renderer keeps for each pixel.
enum class ClipStep : std::uint8_t {
  Draw,   ///< draws where the level is `clipLevel`
  Raise,  ///< draws nothing; raises the level by one where it is `clipLevel` and the quads are half opaque or more
  Lower,  ///< draws nothing; brings every higher level down to `clipLevel`
};

/// Consecutive quads that take one draw call.
struct Batch {
  Handle<Texture> texture;  ///< null for plain colour
  Blend blend;
  bool grey = false;
  ClipStep clipStep = ClipStep::Draw;
  int clipLevel = 0;
  int quadCount = 0;
};

/// A picture, or a part of one, in the order in which it is painted. It is all that a renderer learns of the scene.
struct DrawList {
  /// As many as 16-bit indices can reach.
  static constexpr int kMaxQuadsPerBatch = 16384;

  Size size;  ///< the points that fill the target
  std::vector<Quad> quads;
  std::vector<Batch> batches;
};

}  // namespace engine
