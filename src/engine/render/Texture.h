#pragma once

#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct DrawList;
struct Image;

/// A picture that can be drawn. It knows its size at once, but makes its pixels only when a renderer first needs them,
/// so what is never seen costs next to nothing.
class Texture : public Ref {
 public:
  /// What a renderer keeps with the texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  Texture(Size size, std::function<Image()> makePixels);
  /// A texture whose pixels are what `drawing` draws.
  Texture(Size size, const DrawList& drawing);
  ~Texture() override;

  Size getSize() const { return mSize; }

  /// Null unless the texture was made from a drawing.
  const DrawList* getDrawing() const { return mDrawing.get(); }
  Image makePixels() const;
  std::unique_ptr<Upload>& upload() { return mUpload; }

 private:
  Size mSize;
  std::function<Image()> mMakePixels;
  std::unique_ptr<DrawList> mDrawing;
  std::unique_ptr<Upload> mUpload;
};

}  // namespace engine
