#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/app/DesktopInput.h"
#include "engine/app/Window.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/MainThread.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on where it was, and does not leap.
constexpr Seconds kLongestFrame{0.25};
/// A window being dragged to a new size sends sizes all the while; the game lays itself out anew once it rests.
constexpr Seconds kResizeRest{0.3};

class EventPump {
 public:
  EventPump(Application& application, Window& window) : mApplication(application), mWindow(window) {}

  /// Whether the window has come to rest at a new size since the last call.
  bool takeResize(Clock::time_point now) {
    if (!mResizedAt || now - *mResizedAt < kResizeRest) return false;
    mResizedAt.reset();
    return true;
  }

  void pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) {
        Director::get().end();
      } else if (event.type == SDL_WINDOWEVENT) {
        handleWindow(event.window.event);
      } else {
        mInput.handle(event);
      }
    }
    mInput.followFocus();
  }

 private:
  void handleWindow(Uint8 what) {
    switch (what) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: return resized();
      case SDL_WINDOWEVENT_FOCUS_LOST: return mInput.releaseAll();
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!std::exchange(mInBackground, true)) mApplication.onBackground();
        return;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        if (std::exchange(mInBackground, false)) mApplication.onForeground();
        return;
      default: return;
    }
  }

  void resized() {
    const Size pixels = mWindow.getPixelSize();
    const Size least = mWindow.getLeastSize();
    if (pixels.width < least.width || pixels.height < least.height) {
      // Not every window manager holds a window to its least size; the size that it is given back comes as an event.
      mWindow.setPixelSize({std::max(pixels.width, least.width), std::max(pixels.height, least.height)});
      return;
    }
    Director::get().setFrameSize(pixels);
    mResizedAt = Clock::now();
  }

  Application& mApplication;
  Window& mWindow;
  DesktopInput mInput;
  bool mInBackground = false;
  std::optional<Clock::time_point> mResizedAt;
};

bool saveScreenshot(Window& window, const std::string& file) {
  Director::get().draw(window.getRenderer());
  const bool saved = window.getRenderer().readFrame(window.getPixelSize()).savePng(file);
  if (!saved) reportFault("cannot save the screenshot {}", file);
  return saved;
}

/// A run without a window has no events to pump, but SDL still turns SIGTERM and SIGINT into a quit event.
bool quitRequested() { return SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_QuitRequested(); }

/// Spends the wait for the next frame, and at least one step a frame, preparing what a later frame would otherwise do
/// (the states that it may bring, the pictures made ahead for it), so that the first screens do not stall on it.
void warmUpUntil(GlRenderer& renderer, Clock::time_point nextFrame) {
  while (renderer.warmUp() && Clock::now() < nextFrame) {
  }
}

}  // namespace

int Application::run(const Options& options) {
  std::unique_ptr<Window> window;
  if (!options.headless || !options.screenshot.empty()) {
    const auto mode = options.headless ? Window::Mode::OffScreen : Window::Mode::OnScreen;
    const Size pixels(std::max(options.pixels.width, options.leastPixels.width),
                      std::max(options.pixels.height, options.leastPixels.height));
    window = Window::open(options.title, pixels, mode, options.leastPixels);
    if (!window) return EXIT_FAILURE;
  }

  Director& director = Director::get();
  director.setFrameSize(window ? window->getPixelSize() : options.pixels);
  director.setDesignResolution(director.getFrameSize());  // a resize then keeps its proportions: getViewport
  MainThread::runQueued();
  bool succeeded = onLaunch();
  if (succeeded) {
    runFrames(options.headless ? nullptr : window.get(), options.frames);
    succeeded = options.screenshot.empty() || saveScreenshot(*window, options.screenshot);
    onQuit();
  }
  director.reset();
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Application::runFrames(Window* window, int frames) {
  Director& director = Director::get();
  std::optional<EventPump> events;
  if (window) events.emplace(*this, *window);
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;

  while (!director.isEnding() && (frames == 0 || director.getStats().frames < frames)) {
    if (events) {
      events->pump();
    } else if (quitRequested()) {
      director.end();
    }
    const Clock::time_point now = Clock::now();
    if (events && events->takeResize(now)) onResize(window->getPixelSize());
    const Seconds elapsed = now - std::exchange(lastFrame, now);
    if (director.isAnimating()) {
      director.update(static_cast<float>(std::min(elapsed, kLongestFrame).count()));
    } else {
      MainThread::runQueued();
    }
    if (director.isAnimating() && window) {
      director.draw(window->getRenderer());
      window->present();
    }
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director.getAnimationInterval()));
    nextFrame = std::max(nextFrame + interval, Clock::now());
    if (window) warmUpUntil(window->getRenderer(), nextFrame);
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace engine
