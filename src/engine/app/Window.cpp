#include "engine/app/Window.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/base/Diagnostics.h"
#include "engine/render/GlRenderer.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;
constexpr int kColorBits = 8;

void askForEs2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, kColorBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

/// The software rasteriser takes megabytes for each frame and frees them again. Handed back to the system every time,
/// they cost more in page faults than the drawing does.
void keepFreedMemory() {
#ifdef M_TRIM_THRESHOLD
  constexpr int kKeptBytes = 64 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

bool hasDisplay() {
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size size, Mode mode, Size least) {
  if (mode == Mode::OffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event that they post
  } else if (!hasDisplay()) {
    reportFault("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return nullptr;
  } else {
    // Left to itself, SDL would fall back on a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
  }
  keepFreedMemory();
  std::unique_ptr<Window> window(new Window);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    askForEs2();
    window->mWindow =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  }
  window->mLeast = least;
  if (window->mWindow && !least.isEmpty()) {
    SDL_SetWindowMinimumSize(window->mWindow, static_cast<int>(least.width), static_cast<int>(least.height));
  }
  if (window->mWindow) window->mContext = SDL_GL_CreateContext(window->mWindow);
  if (!window->mContext) {
    reportFault("no OpenGL ES 2 window can be opened: {}", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetSwapInterval(0);  // the main loop keeps the pace
  window->mRenderer = std::make_unique<GlRenderer>();
  return window;
}

Window::~Window() {
  mRenderer.reset();
  if (mContext) SDL_GL_DeleteContext(mContext);
  if (mWindow) SDL_DestroyWindow(mWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::getPixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(mWindow, &width, &height);
  return {width, height};
}

void Window::setPixelSize(Size size) {
  SDL_SetWindowSize(mWindow, static_cast<int>(size.width), static_cast<int>(size.height));
}

void Window::present() { SDL_GL_SwapWindow(mWindow); }

}  // namespace engine
