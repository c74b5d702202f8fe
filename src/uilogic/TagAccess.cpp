/*
 * Walks a path of child tags down from the root and, when child() finds no fitting node there,
 * reports the fault with readable class names.
 */
#include "uilogic/TagAccess.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Diagnostics.h"

std::string classNameOf(const std::type_info& type) {
  // The demangler allocates with malloc, so its result is released with free; when it fails, the
  // raw name serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

engine::Node* TagAccess::follow(std::initializer_list<int> path) const {
  const engine::Node* parent = mTagRoot;
  engine::Node* found = nullptr;
  for (const int tag : path) {
    // A step that is missing midway ends the walk. An empty path finds nothing, not the root.
    if (!parent) return nullptr;
    parent = found = parent->getChildByTag(tag);
  }
  return found;
}

void TagAccess::reportMissing(std::initializer_list<int> path, const std::type_info& wanted) const {
  std::string where = mTagRoot ? classNameOf(typeid(*mTagRoot)) : "(null)";
  for (const int tag : path) where += "/" + std::to_string(tag);

  const engine::Node* found = follow(path);
  engine::reportFault("{}: wanted {}, found {}", where, classNameOf(wanted),
                      found ? classNameOf(typeid(*found)) : "nothing");
}
