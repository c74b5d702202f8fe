#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"

/// What a screen does to the others when it enters the scene. UILayer::onEnter sees to it: a screen never calls
/// removeAllLayer, hideAllLayer or addLayer for that itself.
enum class ScreenMode {
  Overlay,         ///< nothing
  Full,            ///< closes the full screens, hides the panels, and becomes the one open full screen
  FullPanelsKept,  ///< the same, but the panels stay
  Stacked,         ///< hides the panels and opens over the current full screen
  Registered,      ///< joins the full screens and disturbs nothing
  Hud,             ///< nothing; built and removed by townMode and battleMode
  Panel,           ///< nothing; stays in the scene, and is moved in and out by showLayer and hideLayer
};

/// What showing a screen does while it is open already.
enum class WhenOpen {
  Keep,     ///< nothing
  Replace,  ///< closes the open one first
  Add,      ///< adds another, which takes the slot
};

/// Makes the nodes of class T for the layout reader.
template <typename T>
struct ScreenLoader {
  static std::function<engine::Node*()> loader() {
    return [] { return engine::make<T>(); };
  }
};

/// The declaration of a screen; see ZORQ_SCREEN.
struct Screen {
  std::string layout;  ///< empty for a screen that builds itself in code
  int depth = 0;       ///< in the game scene
  ScreenMode mode = ScreenMode::Overlay;
  WhenOpen whenOpen = WhenOpen::Keep;
  std::string layoutClass;  ///< what the layout calls the class, if not by its name

  std::string name;
  std::function<engine::Node*()> loader;
  std::string source;  ///< the file that declares it

  /// A new one, in no scene and no slot. Null, after a fault, when its layout cannot be read or has another root.
  engine::Node* build() const;

  /// Every declared screen, by name.
  static std::vector<const Screen*> all();
  /// Null for a class that is not declared as a screen.
  static const Screen* of(const std::type_info& type);
  static const Screen* named(std::string_view name);

  // For the two macros.
  static bool declare(const std::type_info& type, const char* name, std::function<engine::Node*()> loader,
                      Screen screen, const char* source = __builtin_FILE());
  static bool declareLayoutClass(const char* name, std::function<engine::Node*()> loader);
};

/// Declares a screen, once, in its source file and outside any namespace:
///
///     ZORQ_SCREEN(MailUI, .layout = "Mail.layout", .depth = 160, .mode = ScreenMode::Full);
#define ZORQ_SCREEN(Class, ...)                         \
  using Class##Loader = ScreenLoader<Class>;            \
  [[maybe_unused]] static const bool kDeclared##Class = \
      Screen::declare(typeid(Class), #Class, Class##Loader::loader(), {__VA_ARGS__})

/// Declares a class that is only a part of some layout, so that `class="BagItemsUI"` makes one.
#define ZORQ_LAYOUT_CLASS(Class)             \
  using Class##Loader = ScreenLoader<Class>; \
  [[maybe_unused]] static const bool kDeclared##Class = Screen::declareLayoutClass(#Class, Class##Loader::loader())
