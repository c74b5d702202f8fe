#pragma once

// For the engine's own sources only: this brings SDL in.

#include <memory>

#include <SDL_surface.h>

namespace engine {

struct Image;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface that shares the pixels of `image`.
Surface surfaceOver(Image& image);

}  // namespace engine
