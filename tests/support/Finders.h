#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace test {

class Stage;

/// A path of tags from a root: `{1200, 1201}`.
using TagPath = std::vector<int>;

// These give null when there is no such node.

engine::Node* findByTags(engine::Node& root, const TagPath& path);

template <typename T>
T* findByTags(engine::Node& root, const TagPath& path) {
  return dynamic_cast<T*>(findByTags(root, path));
}

/// The item or control that its layout gave this handler, and that is on screen: of several, the one drawn last.
/// With a tag, only one that has it.
engine::Node* findByHandler(engine::Node& root, const std::string& handler, int tag = engine::kNoTag);

/// The label on screen that has exactly this text: of several, the one drawn last.
engine::Node* findByText(engine::Node& root, const std::string& text);

/// `root` and all below it, in the order of the tree.
std::vector<engine::Node*> allNodes(engine::Node& root);

/// Calls `visit` for `root` and each node below it, in the order of the tree, that is visible and has no hidden parent
/// up to `root`, until `visit` gives true; then gives true. A hidden node hides all below it, so its branch is left
/// unwalked. `visit` adds and removes no nodes.
bool forEachShown(engine::Node& root, const std::function<bool(engine::Node&)>& visit);

/// The first T in the tree, shown or not.
template <typename T>
T* findByType(engine::Node& root) {
  for (engine::Node* node : allNodes(root)) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
  }
  return nullptr;
}

/// Whether the node runs, is visible, and has its centre inside the window and inside the scroll views around it.
bool isOnScreen(const engine::Node& node);

/// The texts of all labels on screen, for `EXPECT_THAT(visibleTexts(root), Contains("Mail"))`.
std::vector<std::string> visibleTexts(engine::Node& root);
/// Calls `visit` with the text of each label on screen, in the order of visibleTexts, until it gives true; then gives
/// true.
bool forEachVisibleText(engine::Node& root, const std::function<bool(const std::string&)>& visit);

/// The names of the pictures of all sprites and plates on screen.
std::vector<std::string> visibleImages(engine::Node& root);

/// The box in the window round the sprites under `root`, itself included: those on screen, or with `hiddenToo` also
/// those that do not show yet. Empty when there are none.
engine::Rect picturesBox(engine::Node& root, bool hiddenToo = false);

/// What is amiss with the panels of a full screen, its nine-slices on screen whose sides are both `leastSide` or more:
/// one on or past the gilt border of the window (the largest of them), or two over each other. Empty when none is.
std::vector<std::string> panelFaults(engine::Node& screen, float leastSide = 150);

/// The tabs of a screen, its nine-slices on screen drawn with the theme's tab pictures, that lie over one another, as
/// a page's row of tabs over the screen's own: each pair, named by where they lie. Empty when none does.
std::vector<std::string> tabsOverEachOther(engine::Node& screen);

/// The ribbon of a full screen's title, as the theme's `screen` style puts it; null without one.
engine::Sprite* titleRibbon(engine::Node& screen);

/// The title on the ribbon of a full screen, as the theme's `screen` style puts it; empty without one.
std::string screenTitle(engine::Node& screen);

// These fail the test when the node is missing or not on screen. A tap goes through the touch dispatcher, so a covered
// or disabled button does nothing.

/// The text of a label, of an edit box or of a button's caption. It need not be on screen.
std::string textAt(engine::Node& root, const TagPath& path);

void tapTags(Stage& stage, engine::Node& root, const TagPath& path);
void tapHandler(Stage& stage, const std::string& handler, int tag = engine::kNoTag);
void tapText(Stage& stage, const std::string& text);

/// Taps the edit box, erases what it holds, types `text` and presses the return key.
void typeInto(Stage& stage, engine::Node* editBox, const std::string& text);

}  // namespace test
