// A layout file, read into nodes in a headless director, with the timelines that it declares played and drawn for a few
// frames.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fuzzing.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timelines.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.025f;
constexpr int kFrames = 4;

/// A root that takes every member and answers every handler, so that the reader goes as far as a screen lets it.
struct AnyScreen : Layer, LayoutOwner {
  bool bindMember(const std::string&, Node*) override { return true; }
  MenuHandler resolveMenuHandler(const std::string&) override { return {this, &AnyScreen::onClick}; }
  ControlHandler resolveControlHandler(const std::string&) override { return {this, &AnyScreen::onClick}; }
  void onClick(Node*) {}
};

std::string fileText(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietReports();
  LayoutReader::setTextSource([](int id) { return "text " + std::to_string(id); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  static const bool prepared = [] {
    // The sample theme, which most layouts draw their styles from.
    folder.write("theme.layout", fileText(ZORQ_SAMPLE_LAYOUTS "/theme.xml"));
    FileUtils::setSearchPaths({folder.path()});
    return true;
  }();
  (void)prepared;
  folder.write("Fuzz.layout", fuzz::text(data, size));

  Director& director = Director::get();
  director.reset();
  director.replaceScene(make<Scene>());
  director.update(0);

  LayoutReader reader;
  reader.registerLoader("Screen", [] { return make<AnyScreen>(); });
  if (Node* root = reader.read("Fuzz")) {
    director.getRunningScene()->addChild(root);
    if (Timelines* timelines = reader.getTimelines()) {
      for (const char* name : {"show", "hide", "idle", "fly", "glitter"}) {
        if (timelines->has(name)) timelines->play(name, true, kFrame);
      }
    }
  }
  NullRenderer renderer;
  for (int frame = 0; frame < kFrames; ++frame) {
    director.update(kFrame);
    director.draw(renderer);
  }
  director.reset();
  return 0;
}
