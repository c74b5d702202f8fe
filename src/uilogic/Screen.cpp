/*
 * Keeps the register of declared screens and makes screens from it. Declarations that run as
 * static initialisers fill its parts together: the screen by name, a pointer to it by type, and a
 * loader for the layout reader. Building a screen with a layout goes through
 * addGxengbuilderLayer(), which reads the file with those loaders and finishes a UILayer root
 * before handing it back.
 */
#include "uilogic/Screen.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Diagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timelines.h"
#include "uilogic/UILayer.h"

namespace {

struct Registry {
  std::map<std::string, Screen, std::less<>> byName;
  // Points into byName, whose entries keep their addresses as the map grows.
  std::unordered_map<std::type_index, const Screen*> byType;
  engine::LayoutReader reader;
};

// Made on first use, because declarations run during static initialisation, in no fixed order
// between source files.
Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

engine::Node* Screen::build() const {
  if (layout.empty()) return loader();

  engine::Node* root = UILayer::addGxengbuilderLayer(layoutClass.c_str(), loader, layout.c_str());
  if (root && of(typeid(*root)) != this) {
    engine::reportFault("{}: the root is not of class \"{}\"", layout, layoutClass);
    return nullptr;
  }
  return root;
}

std::vector<const Screen*> Screen::all() {
  std::vector<const Screen*> screens;
  for (const auto& [name, screen] : registry().byName) screens.push_back(&screen);
  return screens;
}

const Screen* Screen::of(const std::type_info& type) {
  const auto found = registry().byType.find(type);
  return found == registry().byType.end() ? nullptr : found->second;
}

const Screen* Screen::named(std::string_view name) {
  const auto found = registry().byName.find(name);
  return found == registry().byName.end() ? nullptr : &found->second;
}

bool Screen::declare(const std::type_info& type, const char* name, std::function<engine::Node*()> loader, Screen screen,
                     const char* source) {
  screen.name = name;
  screen.source = source;
  // Copied, not moved: the return statement below still needs the loader.
  screen.loader = loader;
  if (screen.layoutClass.empty()) screen.layoutClass = name;
  registry().byType[type] = &(registry().byName[name] = std::move(screen));
  return declareLayoutClass(name, std::move(loader));
}

bool Screen::declareLayoutClass(const char* name, std::function<engine::Node*()> loader) {
  registry().reader.registerLoader(name, std::move(loader));
  return true;
}

// Here, because it reads the registry.
engine::Node* UILayer::addGxengbuilderLayer(const char* className, const std::function<Node*()>& loader,
                                            const char* fileName) {
  if (!className || !loader || !fileName) return nullptr;

  // The extra loader goes on a copy of the shared reader, so it is not registered there for later
  // reads.
  engine::LayoutReader reader = registry().reader;
  reader.registerLoader(className, loader);
  Node* root = reader.read(fileName);
  if (auto* screen = dynamic_cast<UILayer*>(root)) {
    // Set before finishLoading(), so that onLoaded() can already use the animations.
    screen->mTimelines = reader.getTimelines();
    screen->finishLoading(fileName);
  }
  return root;
}
