#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#include <GLES2/gl2.h>

#include "engine/base/Diagnostics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };
constexpr int kIndicesPerQuad = 6;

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

void pointAttributesAt(std::size_t firstQuad) {
  const auto at = [firstQuad](std::size_t member) {
    // GL takes the offset into the bound buffer as a pointer.
    return reinterpret_cast<void*>(firstQuad * sizeof(Quad) + member);  // NOLINT(performance-no-int-to-ptr)
  };
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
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

GlRenderer::GlRenderer() : mObjects(std::make_shared<Objects>()) {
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

GlRenderer::~GlRenderer() {
  for (const GLuint program : mObjects->programs) glDeleteProgram(program);
  glDeleteBuffers(1, &mObjects->vertices);
  glDeleteBuffers(1, &mObjects->indices);
  glDeleteTextures(1, &mObjects->white);
}

void GlRenderer::render(const DrawList& list, Rect area) {
  uploadTextures(list);
  paint(list, area, Target::Window);
}

void GlRenderer::uploadTextures(const DrawList& list) {
  for (const Batch& batch : list.batches) {
    if (!batch.texture) continue;
    const GlTexture* uploaded = GlTexture::of(*batch.texture);
    if (!uploaded || uploaded->context.expired()) upload(*batch.texture);
  }
}

void GlRenderer::upload(Texture& texture) {
  auto uploaded = std::make_unique<GlTexture>();
  uploaded->context = mObjects;
  if (const DrawList* drawing = texture.getDrawing()) {
    uploadTextures(*drawing);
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

void GlRenderer::paint(const DrawList& list, Rect area, Target target) {
  glViewport(static_cast<GLint>(area.minX()), static_cast<GLint>(area.minY()), static_cast<GLsizei>(area.size.width),
             static_cast<GLsizei>(area.size.height));
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, target == Target::Window ? 1 : 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (list.quads.empty()) return;

  // A texture is painted upside down, so that its first row is its top, as an image's is.
  const float up = target == Target::Window ? 1 : -1;
  for (const GLuint program : mObjects->programs) {
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "view"), 2 / list.size.width, up * 2 / list.size.height, -1, -up);
  }
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads) * sizeof(Quad), list.quads.data(), GL_STREAM_DRAW);

  std::size_t firstQuad = 0;
  for (const Batch& batch : list.batches) {
    applyState(batch);
    pointAttributesAt(firstQuad);
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    firstQuad += batch.quadCount;
  }
}

void GlRenderer::applyState(const Batch& batch) {
  glUseProgram(mObjects->programs[batch.clipStep == ClipStep::Raise ? kShape : batch.grey ? kGrey : kPlain]);
  glBindTexture(GL_TEXTURE_2D, batch.texture ? GlTexture::of(*batch.texture)->name : mObjects->white);
  const BlendFactor source = batch.blend.source == BlendFactor::SourceAlpha ? BlendFactor::One : batch.blend.source;
  glBlendFunc(kFactors[static_cast<int>(source)], kFactors[static_cast<int>(batch.blend.destination)]);
  applyClip(batch);
}

Image GlRenderer::readFrame(Size pixels) const {
  Image image = Image::blank(static_cast<int>(pixels.width), static_cast<int>(pixels.height));

  // Whatever the blends left in the alpha channel, the frame is opaque.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * Image::kBytesPerPixel;
  for (int row = 0; row < image.height; ++row) {
    glReadPixels(0, image.height - 1 - row, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.rgba[row * rowBytes]);
  }
  return image;
}

}  // namespace engine
