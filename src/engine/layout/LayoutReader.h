#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Timelines;

/// Makes the node for `class="Name"`.
using NodeLoader = std::function<Node*()>;

/// Builds trees of nodes from layout files (docs/layouts.md). Main thread only.
///
///     LayoutReader reader;
///     reader.registerLoader("BagUI", [] { return make<BagUI>(); });
///     Node* root = reader.read("Bag.layout");
class LayoutReader {
 public:
  /// Supplies the texts of `text="@90120"` to all readers.
  static void setTextSource(std::function<std::string(int id)> source);

  void registerLoader(const std::string& className, NodeLoader loader) { mLoaders[className] = std::move(loader); }

  /// The root, in no scene yet and kept for this frame. ".layout" is added to a name that lacks it. A missing or
  /// malformed file is a fault and gives null; any other mistake is a fault, and the rest is still built.
  Node* read(const std::string& file);

  /// The timelines of the file last read; null when that failed.
  Timelines* getTimelines() const { return mTimelines; }

 private:
  std::map<std::string, NodeLoader> mLoaders;
  Handle<Timelines> mTimelines;
};

}  // namespace engine
