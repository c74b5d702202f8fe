#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

/// As it is written in the code, for messages.
std::string classNameOf(const std::type_info& type);

/// A node of class T that is in no scene, to take the place of one that a layout lacks.
template <typename T>
T* makeStandIn() {
  if constexpr (std::is_default_constructible_v<T>) {
    return engine::make<T>();
  } else if constexpr (std::is_constructible_v<T, engine::Sprite*>) {  // a progress bar
    return engine::make<T>(engine::make<engine::Sprite>());
  } else {  // an edit box
    return engine::make<T>(engine::Size(), "");
  }
}

/// Finds nodes by their path of tags: `label(kPanel, kCount).setString("3")`. A screen has these functions itself; for
/// any other root, such as a list's cell, write `under(cell).label(kName)`.
///
/// A node that is missing or of another class is a fault that names the path. The caller then gets a stand-in that
/// lives for this frame, so it needs no check. Use find() for a node that may rightly be absent.
class TagAccess {
 public:
  explicit TagAccess(const engine::Node* root) : mTagRoot(root) {}

  template <typename T = engine::Node>
  T* find(auto... tags) const {
    return dynamic_cast<T*>(follow({static_cast<int>(tags)...}));
  }

  template <typename T>
  T& child(auto... tags) const {
    if (T* found = find<T>(tags...)) return *found;
    reportMissing({static_cast<int>(tags)...}, typeid(T));
    return *makeStandIn<T>();
  }

  engine::Node& node(auto... tags) const { return child<engine::Node>(tags...); }
  engine::Label& label(auto... tags) const { return child<engine::Label>(tags...); }
  engine::Sprite& sprite(auto... tags) const { return child<engine::Sprite>(tags...); }
  engine::Menu& menu(auto... tags) const { return child<engine::Menu>(tags...); }
  engine::MenuItem& menuItem(auto... tags) const { return child<engine::MenuItem>(tags...); }

 private:
  engine::Node* follow(std::initializer_list<int> path) const;
  void reportMissing(std::initializer_list<int> path, const std::type_info& wanted) const;

  const engine::Node* mTagRoot;
};

/// The root may be null: nothing is found then.
inline TagAccess under(const engine::Node* root) { return TagAccess(root); }
inline TagAccess under(const engine::Node& root) { return TagAccess(&root); }
