#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/base/Diagnostics.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/HelperThread.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };
constexpr int kIndicesPerQuad = 6;
/// The least storage of a frame's quads: an ordinary screen's. A frame that needs more is given the next power of
/// two, so that frames that grow and shrink by a few quads find their storage as it was.
constexpr std::size_t kLeastFrameQuads = 1024;
/// About a millisecond of decoding.
constexpr float kPixelsWorthAThread = 256 * 256;

constexpr const char* kVertexShader = R"(
  uniform vec4 view;  // scale and offset from points to clip space
  attribute vec2 position;
  attribute vec2 uv;
  attribute vec4 color;
  varying vec2 texel;
  varying vec4 tint;
  void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    texel = uv;
    tint = color;
  })";

constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D image;
  varying vec2 texel;
  varying vec4 tint;
  void main() {
    vec4 pixel = texture2D(image, texel) * tint;
  #ifdef GREY
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
  #endif
  #ifdef SHAPE
    if (pixel.a < 0.5) discard;
  #endif
    gl_FragColor = pixel;
  })";

enum Variant { kPlain, kGrey, kShape, kVariantCount };
constexpr const char* kVariantDefines[kVariantCount] = {"", "#define GREY\n", "#define SHAPE\n"};

/// In the order of BlendFactor.
constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                               GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                               GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                               GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                               GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};

void attachShader(GLuint program, GLenum type, const char* defines, const char* source) {
  const GLuint shader = glCreateShader(type);
  const char* const parts[] = {defines, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // lives on with the program
}

GLuint linkProgram(const char* defines) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, "", kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kUv, "uv");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    reportFault("the graphics driver refuses a shader: {}", log);
  }
  return program;
}

/// Without pixels the content is undefined.
GLuint createTexture(int width, int height, const void* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return name;
}

void fillIndexBuffer() {
  constexpr int kCorners[kIndicesPerQuad] = {0, 1, 2, 2, 1, 3};
  std::vector<GLushort> indices(std::size_t{DrawList::kMaxQuadsPerBatch} * kIndicesPerQuad);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    indices[i] = static_cast<GLushort>(i / kIndicesPerQuad * 4 + kCorners[i % kIndicesPerQuad]);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

std::size_t frameStorage(std::size_t quads) { return std::bit_ceil(std::max(quads, kLeastFrameQuads)); }

void pointAttributesAt(std::size_t firstQuad) {
  const auto at = [firstQuad](std::size_t member) {
    // GL takes the offset into the bound buffer as a pointer.
    return reinterpret_cast<void*>(firstQuad * sizeof(Quad) + member);  // NOLINT(performance-no-int-to-ptr)
  };
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

/// Draws `count` quads from the `first` of those that the attributes point at.
void drawQuads(std::size_t first, int count) {
  // GL takes the offset into the bound index buffer as a pointer.
  const auto* indices =
      reinterpret_cast<void*>(first * kIndicesPerQuad * sizeof(GLushort));  // NOLINT(performance-no-int-to-ptr)
  glDrawElements(GL_TRIANGLES, count * kIndicesPerQuad, GL_UNSIGNED_SHORT, indices);
}

void applyClip(const Batch& batch) {
  constexpr GLuint kAllBits = 0xff;
  const bool draws = batch.clipStep == ClipStep::Draw;
  glColorMask(draws, draws, draws, draws);
  if (draws && batch.clipLevel == 0) return glDisable(GL_STENCIL_TEST);

  glEnable(GL_STENCIL_TEST);
  const bool lowers = batch.clipStep == ClipStep::Lower;
  glStencilFunc(lowers ? GL_LESS : GL_EQUAL, batch.clipLevel, kAllBits);
  glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : lowers ? GL_REPLACE : GL_INCR);
}

void deleteTextures(std::span<const GLuint> names) {
  glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
}

}  // namespace

struct GlRenderer::Objects {
  GLuint programs[kVariantCount] = {};
  GLuint vertices = 0;
  GLuint indices = 0;
  GLuint white = 0;
};

struct GlRenderer::GlTexture final : Texture::Upload {
  ~GlTexture() override {
    if (!context.expired()) glDeleteTextures(1, &name);
  }

  static GlTexture* of(Texture& texture) { return static_cast<GlTexture*>(texture.upload().get()); }

  GLuint name = 0;
  std::weak_ptr<Objects> context;
};

GlRenderer::GlRenderer() : mObjects(std::make_shared<Objects>()), mHelper(std::make_unique<HelperThread>()) {
  for (int variant = 0; variant < kVariantCount; ++variant) {
    mObjects->programs[variant] = linkProgram(kVariantDefines[variant]);
  }
  glGenBuffers(1, &mObjects->vertices);
  glBindBuffer(GL_ARRAY_BUFFER, mObjects->vertices);
  glGenBuffers(1, &mObjects->indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mObjects->indices);
  fillIndexBuffer();

  constexpr std::uint8_t kWhitePixel[] = {255, 255, 255, 255};
  mObjects->white = createTexture(1, 1, kWhitePixel);

  for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
}

/// Every state that a draw list can bring, to be drawn once, a quad each, before a frame needs it. A software
/// rasteriser compiles code the first time that it meets a combination of program, blend, stencil use, colour mask,
/// target and texture shape (its sides a power of two or not), ten to twenty milliseconds each; left to the frames, a
/// screen that brings several new ones stalls its first frame by that much.
class GlRenderer::WarmUp {
 public:
  struct State {
    Target target;
    bool stencilled;  ///< a texture target with a stencil buffer; the window always has one
    Batch batch;      ///< its texture is left null: `shape` chooses one
    int shape;        ///< the texture of that index, or -1 for plain colour
  };

  WarmUp() {
    for (std::size_t shape = 0; shape < kShapes.size(); ++shape) {
      const auto [width, height] = kShapes[shape];
      const std::vector<std::uint8_t> white(static_cast<std::size_t>(width * height * Image::kBytesPerPixel), 255);
      mTextures[shape] = createTexture(width, height, white.data());
    }
    for (std::size_t target = 0; target < mTargets.size(); ++target) {
      mTargets[target] = createTexture(kSide, kSide, nullptr);
      glGenFramebuffers(1, &mFramebuffers[target]);
      glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffers[target]);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTargets[target], 0);
    }
    // The last framebuffer bound is the stencilled one.
    glGenRenderbuffers(1, &mStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, mStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kSide, kSide);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mStencil);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    listStates(Target::Window, false);
    listStates(Target::Texture, true);
    listStates(Target::Texture, false);
  }

  ~WarmUp() {
    deleteTextures(mTextures);
    deleteTextures(mTargets);
    glDeleteFramebuffers(static_cast<GLsizei>(mFramebuffers.size()), mFramebuffers.data());
    glDeleteRenderbuffers(1, &mStencil);
  }

  WarmUp(const WarmUp&) = delete;
  WarmUp& operator=(const WarmUp&) = delete;

  bool isDone() const { return mNext == mStates.size(); }
  const State& next() { return mStates[mNext++]; }

  GLuint framebufferFor(const State& state) const {
    if (state.target == Target::Window) return 0;
    return mFramebuffers[state.stencilled ? 1 : 0];
  }
  GLuint textureFor(const State& state, GLuint white) const { return state.shape < 0 ? white : mTextures[state.shape]; }

  static constexpr int kSide = 4;

 private:
  struct Shape {
    int width, height;
  };
  /// Sides of a power of two and not, in each of the four pairings.
  static constexpr std::array<Shape, 4> kShapes{{{2, 2}, {3, 2}, {2, 3}, {3, 3}}};

  void listStates(Target target, bool stencilled) {
    // Raising and lowering the clip level needs a stencil buffer; a texture is given one only for a clipped drawing.
    const bool clips = target == Target::Window || stencilled;
    for (const auto& [step, level] :
         {std::pair{ClipStep::Draw, 0}, std::pair{ClipStep::Draw, 1}, std::pair{ClipStep::Raise, 0}}) {
      if (!clips && (level > 0 || step != ClipStep::Draw)) continue;
      for (const bool grey : {false, true}) {
        if (grey && step == ClipStep::Raise) continue;  // the shape's own program, grey or not
        for (const Blend blend : {kBlendNormal, kBlendAdditive}) {
          for (int shape = 0; shape < static_cast<int>(kShapes.size()); ++shape) {
            mStates.push_back({target, stencilled, {{}, blend, grey, step, level}, shape});
          }
        }
      }
    }
    // A clip is lowered by a plain quad of the normal blend.
    if (clips) mStates.push_back({target, stencilled, {{}, kBlendNormal, false, ClipStep::Lower, 0}, -1});
  }

  std::array<GLuint, kShapes.size()> mTextures{};
  std::array<GLuint, 2> mTargets{};
  std::array<GLuint, 2> mFramebuffers{};
  GLuint mStencil = 0;
  std::vector<State> mStates;
  std::size_t mNext = 0;
};

GlRenderer::~GlRenderer() {
  mWarmUp.reset();
  for (const GLuint program : mObjects->programs) glDeleteProgram(program);
  glDeleteBuffers(1, &mObjects->vertices);
  glDeleteBuffers(1, &mObjects->indices);
  for (const Buffer& buffer : mBuffers) glDeleteBuffers(1, &buffer.name);
  glDeleteTextures(1, &mObjects->white);
}

void GlRenderer::beginFrame(Size size, Rect area) {
  mFrameSize = size;
  mFrameArea = area;
  mFrameMostQuads = 0;
  dropParts();
}

void GlRenderer::drawPart(const DrawList& part) {
  const std::size_t count = part.quads.size();
  if (count == 0) return;
  if (mRuns.empty() || mRuns.back().quads + count > mBuffers[mRuns.back().buffer].capacity) startRun(count);
  Run& run = mRuns.back();
  glBindBuffer(GL_ARRAY_BUFFER, mBuffers[run.buffer].name);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(run.quads * sizeof(Quad)),
                  static_cast<GLsizeiptr>(count * sizeof(Quad)), part.quads.data());
  run.quads += count;
  run.batchCount += part.batches.size();
  mBatches.insert(mBatches.end(), part.batches.begin(), part.batches.end());
  mFrameMostQuads = std::max(mFrameMostQuads, quadsSoFar());
}

void GlRenderer::startRun(std::size_t quads) {
  const std::size_t index = mRuns.size();
  if (index == mBuffers.size()) glGenBuffers(1, &mBuffers.emplace_back().name);
  Buffer& buffer = mBuffers[index];
  // The first buffer holds a whole frame; one that a frame goes on in holds as much as the frame so far, so that a
  // frame much larger than those before it takes few runs.
  if (buffer.capacity < quads) allocate(buffer, index == 0 ? frameStorage(quads) : std::max(quads, quadsSoFar()));
  mRuns.push_back({index, 0, mBatches.size(), 0});
}

void GlRenderer::allocate(Buffer& buffer, std::size_t quads) {
  buffer.capacity = quads;
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * sizeof(Quad)), nullptr, GL_STREAM_DRAW);
}

void GlRenderer::dropParts() {
  mRuns.clear();
  mBatches.clear();
}

void GlRenderer::endFrame() {
  uploadTextures(mBatches);
  clear(mFrameSize, mFrameArea, Target::Window);
  for (const Run& run : mRuns) {
    glBindBuffer(GL_ARRAY_BUFFER, mBuffers[run.buffer].name);
    drawBatches(std::span(mBatches).subspan(run.firstBatch, run.batchCount));
  }
  if (mBuffers.size() > 1) {
    // The next frames take one run, and the driver lets go of the other buffers.
    allocate(mBuffers.front(), frameStorage(mFrameMostQuads));
    for (std::size_t extra = 1; extra < mBuffers.size(); ++extra) glDeleteBuffers(1, &mBuffers[extra].name);
    mBuffers.resize(1);
  }
  dropParts();  // lets go of the textures
}

std::size_t GlRenderer::quadsSoFar() const {
  std::size_t quads = 0;
  for (const Run& run : mRuns) quads += run.quads;
  return quads;
}

void GlRenderer::uploadTextures(std::span<const Batch> batches) {
  const auto isNew = [](const Batch& batch) {
    if (!batch.texture) return false;
    const GlTexture* uploaded = GlTexture::of(*batch.texture);
    return !uploaded || uploaded->context.expired();
  };
  const auto isLarge = [](const Batch& batch) {
    const Size size = batch.texture->getSize();
    return size.width * size.height >= kPixelsWorthAThread;
  };
  // The large new pictures are decoded side by side on threads of their own while this thread and the helper make the
  // small ones. A small one costs less to decode than a thread costs: on a busy machine, every thread started here
  // takes this thread's processor for a while, and a screen's first frame brings dozens of small pictures.
  std::vector<std::function<void()>> small;
  for (const Batch& batch : batches) {
    if (!isNew(batch)) continue;
    if (isLarge(batch)) {
      batch.texture->makePixelsAhead();
    } else if (std::function<void()> task = batch.texture->makePixelsTask()) {
      small.push_back(std::move(task));
    }
  }
  mHelper->run(std::move(small));
  for (const bool large : {false, true}) {
    for (const Batch& batch : batches) {
      if (isNew(batch) && isLarge(batch) == large) upload(*batch.texture);
    }
  }
}

void GlRenderer::upload(Texture& texture) {
  auto uploaded = std::make_unique<GlTexture>();
  uploaded->context = mObjects;
  if (const DrawList* drawing = texture.getDrawing()) {
    uploadTextures(drawing->batches);
    const Size size = drawing->size;
    uploaded->name = createTexture(static_cast<int>(size.width), static_cast<int>(size.height), nullptr);
    paintInto(uploaded->name, *drawing);
  } else {
    const Image image = texture.makePixels();
    uploaded->name = createTexture(image.width, image.height, image.rgba.data());
  }
  texture.upload() = std::move(uploaded);
}

void GlRenderer::paintInto(unsigned textureName, const DrawList& list) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);

  GLuint stencil = 0;
  if (std::any_of(list.batches.begin(), list.batches.end(), [](const Batch& batch) { return batch.clipLevel > 0; })) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(list.size.width),
                          static_cast<GLsizei>(list.size.height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  }

  paint(list, {{}, list.size}, Target::Texture);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteFramebuffers(1, &framebuffer);
}

void GlRenderer::clear(Size size, Rect area, Target target) {
  glViewport(static_cast<GLint>(area.minX()), static_cast<GLint>(area.minY()), static_cast<GLsizei>(area.size.width),
             static_cast<GLsizei>(area.size.height));
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, target == Target::Window ? 1 : 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  // A texture is painted upside down, so that its first row is its top, as an image's is.
  const float up = target == Target::Window ? 1 : -1;
  for (const GLuint program : mObjects->programs) {
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "view"), 2 / size.width, up * 2 / size.height, -1, -up);
  }
}

void GlRenderer::paint(const DrawList& list, Rect area, Target target) {
  clear(list.size, area, target);
  if (list.quads.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, mObjects->vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads) * sizeof(Quad), list.quads.data(), GL_STREAM_DRAW);
  drawBatches(list.batches);
}

void GlRenderer::drawBatches(std::span<const Batch> batches) {
  // The attributes point at one quad for as long as the indices reach from it, and a batch starts where its first
  // index lies. Moving them for every batch instead would make the driver look at the arrays anew each time, and Mesa,
  // once they have moved a few times, lays the vertices out in another way, for which it compiles each vertex program
  // again: after the warm-up, in the first frames that draw with each program.
  std::size_t pointedAt = 0;
  pointAttributesAt(pointedAt);
  std::size_t firstQuad = 0;
  for (const Batch& batch : batches) {
    applyState(batch);
    if (firstQuad + batch.quadCount - pointedAt > std::size_t{DrawList::kMaxQuadsPerBatch}) {
      pointAttributesAt(pointedAt = firstQuad);
    }
    drawQuads(firstQuad - pointedAt, batch.quadCount);
    firstQuad += batch.quadCount;
  }
}

void GlRenderer::applyState(const Batch& batch) {
  applyState(batch, batch.texture ? GlTexture::of(*batch.texture)->name : mObjects->white);
}

void GlRenderer::applyState(const Batch& batch, unsigned textureName) {
  glUseProgram(mObjects->programs[batch.clipStep == ClipStep::Raise ? kShape : batch.grey ? kGrey : kPlain]);
  glBindTexture(GL_TEXTURE_2D, textureName);
  const BlendFactor source = batch.blend.source == BlendFactor::SourceAlpha ? BlendFactor::One : batch.blend.source;
  glBlendFunc(kFactors[static_cast<int>(source)], kFactors[static_cast<int>(batch.blend.destination)]);
  applyClip(batch);
}

bool GlRenderer::warmUp() {
  if (mWarm) {
    // The pictures made ahead are copied into the driver now rather than in the first frame that shows them.
    Texture* texture = Texture::nextMadeAhead();
    if (texture) upload(*texture);
    return texture != nullptr;
  }
  if (!mWarmUp) mWarmUp = std::make_unique<WarmUp>();
  const WarmUp::State& state = mWarmUp->next();
  glBindFramebuffer(GL_FRAMEBUFFER, mWarmUp->framebufferFor(state));
  glViewport(0, 0, WarmUp::kSide, WarmUp::kSide);

  constexpr auto side = static_cast<float>(WarmUp::kSide);
  const Quad quad = quadOf(Rect(0, 0, side, side), {255, 255, 255, 255});
  glBindBuffer(GL_ARRAY_BUFFER, mObjects->vertices);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad.data(), GL_STREAM_DRAW);
  applyState(state.batch, mWarmUp->textureFor(state, mObjects->white));
  GLint program = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glUniform4f(glGetUniformLocation(static_cast<GLuint>(program), "view"), 2 / side, 2 / side, -1, -1);
  pointAttributesAt(0);
  drawQuads(0, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  if (mWarmUp->isDone()) {
    mWarmUp.reset();
    mWarm = true;
  }
  return true;
}

Image GlRenderer::readFrame(Size pixels) const {
  Image image = Image::blank(static_cast<int>(pixels.width), static_cast<int>(pixels.height));

  // Whatever the blends left in the alpha channel, the frame is opaque.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  // One read of the whole frame, which OpenGL gives from the bottom row up, and the rows turned over a row at a time,
  // rather than a read for each row.
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const auto rowBytes = static_cast<std::size_t>(image.width) * Image::kBytesPerPixel;
  std::vector<std::uint8_t> spare(rowBytes);
  for (std::size_t top = 0, bottom = static_cast<std::size_t>(std::max(image.height, 1)) - 1; top < bottom;
       ++top, --bottom) {
    std::uint8_t* upper = image.rgba.data() + top * rowBytes;
    std::uint8_t* lower = image.rgba.data() + bottom * rowBytes;
    std::memcpy(spare.data(), upper, rowBytes);
    std::memcpy(upper, lower, rowBytes);
    std::memcpy(lower, spare.data(), rowBytes);
  }
  return image;
}

}  // namespace engine
