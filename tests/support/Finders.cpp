/*
 * Looks up nodes in a scene tree, tells whether they show, checks how panels and tabs lie, and
 * drives the stage with taps and keys. The lookups by handler and by text walk the shown nodes in
 * tree order and keep the last match; the lookup by tags follows the path whether or not its nodes
 * show. All taps end in one helper, which either taps or fails the test with the texts on screen.
 * Nothing is kept between calls, so each one sees the tree as it stands.
 */
#include "support/Finders.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "support/Stage.h"
#include "uilogic/widgets/NewPromptUI.h"

namespace test {

using namespace engine;

namespace {

void collect(Node& node, std::vector<Node*>& nodes) {
  nodes.push_back(&node);
  for (const Handle<Node>& child : node.children()) collect(*child, nodes);
}

Node* findLastOnScreen(Node& root, const std::function<bool(Node&)>& matches) {
  Node* last = nullptr;
  forEachShown(root, [&](Node& node) {
    if (matches(node) && isOnScreen(node)) last = &node;
    // Goes on even after a match, so that a later node, drawn over the earlier ones, replaces
    // them.
    return false;
  });
  return last;
}

std::string describe(const TagPath& path) { return "tags " + testing::PrintToString(path); }

void tapOrFail(Stage& stage, Node* node, const std::string& description) {
  // A node found by its tags may be hidden or outside the window, so it is checked here and not
  // left to the lookup.
  if (node && isOnScreen(*node)) return stage.tap(*node);
  ADD_FAILURE() << "Nothing on screen has " << description << ". The screen shows "
                << testing::PrintToString(visibleTexts(stage.scene()));
}

/// Front to back.
Node* findAnywhere(Stage& stage, const std::function<Node*(Node&)>& find) {
  // The first tree with a match decides: a node of the scene is not reached while one in front of
  // it matches too.
  if (Node* found = find(stage.director().getSystemNode())) return found;
  Node* overlay = stage.director().getNotificationNode();
  Node* found = overlay ? find(*overlay) : nullptr;
  return found ? found : find(stage.scene());
}

}  // namespace

// The pointers own nothing, so they hold only as long as the tree keeps its nodes.
std::vector<Node*> allNodes(Node& root) {
  std::vector<Node*> nodes;
  collect(root, nodes);
  return nodes;
}

bool forEachShown(Node& node, const std::function<bool(Node&)>& visit) {
  // False here only skips this branch; the parent goes on with the next child.
  if (!node.isVisible()) return false;
  if (visit(node)) return true;
  // The visits only read.
  const auto& children = node.children();
  return std::any_of(children.begin(), children.end(),
                     [&](const Handle<Node>& child) { return forEachShown(*child, visit); });
}

// Only the centre is judged. A node 100 wide whose left edge is at -30 has its centre at 20 and
// passes, though part of it is cut off.
bool isOnScreen(const Node& node) {
  const Point centre = node.convertToWorld(node.getContentSize().center());
  const ScrollView* view = ScrollView::around(node);
  return node.isRunning() && node.isVisibleInTree() && Rect({}, winSize()).contains(centre) &&
         (!view || isShownAt(*view, centre));
}

Rect picturesBox(Node& root, bool hiddenToo) {
  Rect box;
  for (Node* node : allNodes(root)) {
    if (!dynamic_cast<const Sprite*>(node) || (!hiddenToo && !isOnScreen(*node))) continue;
    // A box without width has not begun yet, so the next picture replaces it. Uniting the two
    // would draw the origin of the window into the result.
    box = box.size.width > 0 ? box.united(node->getWorldBoundingBox()) : node->getWorldBoundingBox();
  }
  return box;
}

std::vector<std::string> panelFaults(Node& screen, float leastSide) {
  constexpr float kGilt = 12;  // the window's border, with a hair for rounding
  std::vector<Rect> panels;
  for (Node* node : allNodes(screen)) {
    if (!dynamic_cast<const NineSlice*>(node) || !isOnScreen(*node)) continue;
    const Rect box = node->getWorldBoundingBox();
    if (box.size.width >= leastSide && box.size.height >= leastSide) panels.push_back(box);
  }
  // Largest area first, so that the window comes to stand at index 0 and no panel is larger than
  // one before it.
  std::ranges::sort(panels, std::greater{}, [](const Rect& box) { return box.size.width * box.size.height; });
  std::vector<std::string> faults;
  const auto name = [](const Rect& box) {
    return "the panel at " + std::to_string(static_cast<int>(box.origin.x)) + "," +
           std::to_string(static_cast<int>(box.origin.y)) + " of " + std::to_string(static_cast<int>(box.size.width)) +
           " by " + std::to_string(static_cast<int>(box.size.height));
  };
  // Starting at 1 also keeps panels[0] from being read when no panel was found.
  for (std::size_t i = 1; i < panels.size(); ++i) {
    const Rect& window = panels[0];
    const Rect& box = panels[i];
    // For a window from 0 to 900 across, a panel must stay between 12 and 888: one that begins at
    // 10 is reported, one that begins at 12 is not.
    if (box.minX() < window.minX() + kGilt || box.maxX() > window.maxX() - kGilt ||
        box.minY() < window.minY() + kGilt || box.maxY() > window.maxY() - kGilt) {
      faults.push_back(name(box) + " lies on the window's border");
    }
    // Compares with the larger panels only, each pair once. The window is left out, as it was
    // dealt with above.
    for (std::size_t j = 1; j < i; ++j) {
      const Rect& other = panels[j];
      // Panels that share an edge count as apart, such as 100 to 300 beside 300 to 500. One that
      // lies wholly in a larger one is allowed too, and by the order of the sort only the earlier
      // can hold the later.
      const bool apart = box.maxX() <= other.minX() || other.maxX() <= box.minX() || box.maxY() <= other.minY() ||
                         other.maxY() <= box.minY();
      const bool within = other.contains(box.origin) && other.contains({box.maxX(), box.maxY()});
      if (!apart && !within) faults.push_back(name(box) + " lies across " + name(other));
    }
  }
  return faults;
}

std::vector<std::string> tabsOverEachOther(Node& screen) {
  constexpr float kHair = 1;  // two tabs side by side may touch
  std::vector<Rect> tabs;
  for (Node* node : allNodes(screen)) {
    const auto* slice = dynamic_cast<const NineSlice*>(node);
    const SpriteFrame* frame = slice ? slice->getFrame() : nullptr;
    if (frame && frame->getName().starts_with("ui_tab") && isOnScreen(*node))
      tabs.push_back(node->getWorldBoundingBox());
  }
  const auto name = [](const Rect& box) {
    return "the tab at " + std::to_string(static_cast<int>(box.origin.x)) + "," +
           std::to_string(static_cast<int>(box.origin.y));
  };
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    for (std::size_t j = i + 1; j < tabs.size(); ++j) {
      const Rect over = tabs[i].intersection(tabs[j]);
      // Both sides of the overlap must exceed the hair: tabs from 0 to 100 and from 99 to 200
      // pass, while a second one from 98 is reported if they also share more than 1 in height.
      if (over.size.width > kHair && over.size.height > kHair)
        faults.push_back(name(tabs[i]) + " over " + name(tabs[j]));
    }
  }
  return faults;
}

// An empty path gives the root itself. Once a tag is not found, null is carried through the rest
// of the path.
Node* findByTags(Node& root, const TagPath& path) {
  Node* node = &root;
  for (const int tag : path) node = node ? node->getChildByTag(tag) : nullptr;
  return node;
}

Node* findByHandler(Node& root, const std::string& handler, int tag) {
  return findLastOnScreen(root, [&](Node& node) {
    if (tag != kNoTag && node.getTag() != tag) return false;
    if (const auto* item = dynamic_cast<MenuItem*>(&node)) return item->getHandlerName() == handler;
    const auto* control = dynamic_cast<Control*>(&node);
    return control && control->hasHandlerNamed(handler);
  });
}

Node* findByText(Node& root, const std::string& text) {
  return findLastOnScreen(root, [&](Node& node) {
    const auto* label = dynamic_cast<Text*>(&node);
    return label && label->getString() == text;
  });
}

bool forEachVisibleText(Node& root, const std::function<bool(const std::string&)>& visit) {
  return forEachShown(root, [&](Node& node) {
    const auto* label = dynamic_cast<Text*>(&node);
    // The walk leaves out hidden branches only. The check adds what it cannot tell: a parent
    // hidden above the root, or a centre outside the window or its scroll view.
    return label && !label->getString().empty() && isOnScreen(node) && visit(label->getString());
  });
}

std::vector<std::string> visibleTexts(Node& root) {
  std::vector<std::string> texts;
  forEachVisibleText(root, [&](const std::string& text) {
    texts.push_back(text);
    return false;
  });
  return texts;
}

// Looks at direct children only and takes the first with the ribbon's picture, whether or not it
// shows.
Sprite* titleRibbon(Node& screen) {
  for (Node* child : screen.getChildren()) {
    auto* ribbon = dynamic_cast<Sprite*>(child);
    if (ribbon && ribbon->getImageName() == NewPromptUI::kRibbonImage) return ribbon;
  }
  return nullptr;
}

std::string screenTitle(Node& screen) {
  if (Sprite* ribbon = titleRibbon(screen)) {
    for (Node* piece : ribbon->getChildren()) {
      if (const auto* title = dynamic_cast<Text*>(piece)) return title->getString();
    }
  }
  return {};
}

std::vector<std::string> visibleImages(Node& root) {
  std::vector<std::string> images;
  for (Node* node : allNodes(root)) {
    if (!isOnScreen(*node)) continue;
    if (const auto* sprite = dynamic_cast<Sprite*>(node); sprite && !sprite->getImageName().empty()) {
      images.push_back(sprite->getImageName());
    } else if (const auto* plate = dynamic_cast<NineSlice*>(node); plate && plate->getFrame()) {
      images.push_back(plate->getFrame()->getName());
    }
  }
  return images;
}

std::string textAt(Node& root, const TagPath& path) {
  Node* node = findByTags(root, path);
  // Each step hands its node to the next: an item gives way to its caption, a button to its title
  // label. Null fails every cast and so ends at the failure below.
  if (const auto* item = dynamic_cast<MenuItem*>(node)) node = item->getCaption();
  if (const auto* button = dynamic_cast<ControlButton*>(node)) node = button->getTitleLabel();
  if (const auto* box = dynamic_cast<EditBox*>(node)) return box->getText();
  if (const auto* label = dynamic_cast<Text*>(node)) return label->getString();
  ADD_FAILURE() << "There is no text at " << describe(path);
  return {};
}

void tapTags(Stage& stage, Node& root, const TagPath& path) {
  tapOrFail(stage, findByTags(root, path), describe(path));
}

void tapHandler(Stage& stage, const std::string& handler, int tag) {
  Node* node = findAnywhere(stage, [&](Node& root) { return findByHandler(root, handler, tag); });
  tapOrFail(stage, node, "the handler " + handler);
}

void tapText(Stage& stage, const std::string& text) {
  tapOrFail(stage, findAnywhere(stage, [&](Node& root) { return findByText(root, text); }), "the text " + text);
}

void typeInto(Stage& stage, Node* editBox, const std::string& text) {
  const Handle<EditBox> box = dynamic_cast<EditBox*>(editBox);
  tapOrFail(stage, box, "the edit box");
  // The helper has already failed the test for null or for a node of another type, but it returns
  // here all the same.
  if (!box) return;
  // A failed assertion leaves this function only; the calling test runs on.
  ASSERT_TRUE(box->isEditing()) << "The edit box is covered or disabled";
  // Counts bytes, so UTF-8 text gets at least one press for each character: "abc" gets 3, a lone
  // "é" gets 2.
  for (size_t left = box->getText().size(); left > 0; --left) stage.director().getKeyboard().edit(EditKey::Backspace);
  stage.type(text);
  stage.pressEditKey(EditKey::Return);
}

}  // namespace test
