#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// The textures of image files, by the name under which they were asked for. Removing one never harms a node that shows
/// it: the node holds it too. Main thread only.
class TextureCache {
 public:
  static TextureCache& get();

  /// The texture of an image file on the search paths. A missing or corrupt file is a fault, and gives null.
  Texture* load(const std::string& file);
  /// Loads the texture of an image file, unless it is not a file on the search paths, and decodes it on a thread of its
  /// own, so that the first frame that shows it does not wait for that.
  void prepare(const std::string& file);
  /// Null unless it is loaded.
  Texture* find(const std::string& file) const;

  void remove(const std::string& file) { mTextures.erase(file); }
  /// Drops the textures that nothing else holds.
  void removeUnused();
  void removeAll() { mTextures.clear(); }
  int getCount() const { return static_cast<int>(mTextures.size()); }

  /// The chequered square that stands in for a missing image.
  Texture* getPlaceholder();

 private:
  std::unordered_map<std::string, Handle<Texture>> mTextures;
  Handle<Texture> mPlaceholder;
};

}  // namespace engine
