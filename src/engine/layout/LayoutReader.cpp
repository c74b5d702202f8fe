#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/Diagnostics.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/NodeFactory.h"
#include "engine/layout/Theme.h"
#include "engine/layout/TimelineReader.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".layout";
constexpr int kMaxIncludeNesting = 8;
constexpr int kMaxNodeNesting = 64;
constexpr int kMaxCopies = 1000;
/// In all that one read builds, included files too: copies within copies, and styles that add children of their own
/// kind, would otherwise multiply without end.
constexpr int kMaxNodes = 5000;
/// Behind all that a layout or its code adds to a panel.
constexpr int kBackgroundDepth = -100;

bool isOneOf(const LayoutElement& element, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), element.name) != names.end();
}

/// Gives the copy `index` of a repeated element its own values.
void specialise(LayoutElement& element, int index) {
  for (auto& [key, value] : element.attributes) {
    if (value.find('|') != std::string::npos) {
      const std::vector<std::string> choices = splitTrimmed(value, '|');
      value = choices[index % choices.size()];
    }
    for (size_t at = value.find("{}"); at != std::string::npos; at = value.find("{}")) {
      value.replace(at, 2, std::to_string(index + 1));
    }
  }
  for (LayoutElement& child : element.children) {
    if (!child.attributes.contains("repeat")) specialise(child, index);
  }
}

/// Sets the captions of a menu's shown items of one size and one type that stand in line, a bar of tabs, a row or a
/// column of buttons or a grid of them, in the largest type in which each fits its item, so that no caption reads
/// smaller than its neighbours. Items that share neither a row nor a column with another, or that the layout hides,
/// keep their own type.
void setCaptionsInOneType(const Menu& menu) {
  struct Caption {
    Label* label;
    Point at;
    std::size_t set;
  };
  std::map<std::tuple<float, float, std::string, float>, std::vector<Caption>> kinds;
  for (const Handle<Node>& child : menu.children()) {
    const auto* item = dynamic_cast<const MenuItem*>(child.get());
    Label* caption = item ? item->getCaption() : nullptr;
    if (!caption || caption->getMaxWidth() <= 0 || !item->isVisible()) continue;
    const Size size = item->getContentSize();
    auto& kind = kinds[{size.width, size.height, caption->getFontName(), caption->getFontSize()}];
    kind.push_back({caption, item->getPosition(), kind.size()});
  }
  constexpr float kInLine = 1;  // how far apart two items' middles may lie across their row or column
  for (auto& entry : kinds) {
    std::vector<Caption>& captions = entry.second;
    // Items joined through a row or a column form one set, which each item names by its first member.
    const auto setOf = [&captions](std::size_t at) {
      while (captions[at].set != at) at = captions[at].set;
      return at;
    };
    for (std::size_t one = 0; one < captions.size(); ++one) {
      for (std::size_t other = 0; other < one; ++other) {
        if (std::abs(captions[one].at.x - captions[other].at.x) <= kInLine ||
            std::abs(captions[one].at.y - captions[other].at.y) <= kInLine) {
          captions[setOf(one)].set = setOf(other);
        }
      }
    }
    std::map<std::size_t, std::vector<Label*>> sets;
    for (std::size_t at = 0; at < captions.size(); ++at) sets[setOf(at)].push_back(captions[at].label);
    for (const auto& [first, labels] : sets) {
      if (labels.size() > 1) fitInOneType(labels);
    }
  }
}

/// Builds the nodes of one file.
class Build {
 public:
  Build(const std::map<std::string, NodeLoader>& loaders, LayoutOwner* outerOwner, int includeNesting, int& nodesLeft)
      : mLoaders(loaders), mOwner(outerOwner), mIncludeNesting(includeNesting), mNodesLeft(nodesLeft) {}

  Node* run(std::string file, const LayoutFrame& frame) {
    if (!file.ends_with(kExtension)) file += kExtension;
    std::optional<LayoutElement> root = LayoutElement::load(file);
    if (!root) return nullptr;
    mTheme.learn(*root);
    Node* node = build(*root, frame, nullptr, {});
    if (node) mTimelines = readTimelines(*root, *node, mTargets, mTheme);
    return node;
  }

  Timelines* timelines() const { return mTimelines; }

 private:
  /// What sets one copy of a repeated element apart.
  struct Shift {
    Point position;
    int tag = 0;
  };

  /// `parent` is null for the root.
  Node* build(LayoutElement& element, const LayoutFrame& frame, Node* parent, Shift shift) {
    if (mNodesLeft == 0) return nullptr;
    if (--mNodesLeft == 0)
      element.fault(fmt::format("the layout makes more than {} nodes; the rest are left out", kMaxNodes));
    mTheme.apply(element);
    Node* node = create(element, frame);
    if (!node) return nullptr;
    if (auto* owner = dynamic_cast<LayoutOwner*>(node); owner && !parent) mOwner = owner;

    const LayoutFrame inner = place(element, *node, frame, shift.position);
    decorate(element, *node, shift.tag);
    if (parent) attach(element, *node, *parent, shift.tag);
    if (element.has("id")) mTargets[element.text("id")] = {node, frame};
    buildChildren(element, inner, *node);
    if (auto* menu = dynamic_cast<Menu*>(node)) setCaptionsInOneType(*menu);

    if (element.has("member") && !(mOwner && mOwner->bindMember(element.text("member"), node))) {
      element.fault("the root does not take the member '" + element.text("member") + "'");
    }
    element.reportUnread();
    return node;
  }

  /// Builds the children as they are, and so uses them up: the styles add to them, and their getters mark what they
  /// read.
  void buildChildren(LayoutElement& element, const LayoutFrame& frame, Node& node) {
    if (mNodeNesting == kMaxNodeNesting) return element.fault("nested too deeply");
    ++mNodeNesting;
    for (LayoutElement& child : element.children) {
      if (child.name != "timeline" && mNodesLeft > 0) buildCopies(child, frame, node);
    }
    --mNodeNesting;
  }

  void buildCopies(LayoutElement& element, const LayoutFrame& frame, Node& parent) {
    const int count = std::min(element.integer("repeat", 1), kMaxCopies);
    const int columns = std::max(element.integer("columns"), 0);
    const int tagStep = element.integer("tagStep", 1);
    const Point step = element.pair("step");
    if (!element.has("repeat")) return static_cast<void>(build(element, frame, &parent, {}));
    for (int index = 0; index < count && mNodesLeft > 0; ++index) {
      LayoutElement copy = element;
      specialise(copy, index);
      const Point offset =
          columns ? Point(step.x * (index % columns), step.y * (index / columns)) : step * static_cast<float>(index);
      build(copy, frame, &parent, {offset, index * tagStep});
    }
  }

  Node* create(const LayoutElement& element, const LayoutFrame& frame) {
    if (element.name == "include") return include(element, frame);
    if (isOneOf(element, {"layer", "node", "panel"}) && element.has("class")) {
      const auto loader = mLoaders.find(element.text("class"));
      if (loader != mLoaders.end()) {
        Node* node = loader->second();
        if (!node) element.fault("the class '" + element.text("class") + "' could not be made");
        return node;
      }
      element.fault("no loader is registered for the class '" + element.text("class") + "'");
    }
    if (element.name == "layer") return make<Layer>();
    if (isOneOf(element, {"node", "panel"})) return make<Node>();
    if (element.name == "menu") {
      auto* menu = make<Menu>();
      menu->setEnabled(element.flag("enabled", true));
      return menu;
    }
    Node* node = NodeFactory(element, frame, mTheme, mOwner).create();
    if (!node) element.fault("unknown element");
    return node;
  }

  Node* include(const LayoutElement& element, const LayoutFrame& frame) const {
    if (mIncludeNesting < kMaxIncludeNesting) {
      return Build(mLoaders, mOwner, mIncludeNesting + 1, mNodesLeft).run(element.text("file"), frame);
    }
    element.fault("the layout includes itself");
    return nullptr;
  }

  /// Sizes and positions the node, and returns the frame of its children.
  LayoutFrame place(const LayoutElement& element, Node& node, const LayoutFrame& frame, Point shift) const {
    if (element.name == "panel") return placePanel(element, node, frame, shift);
    if (element.name == "menu" || (element.name == "node" && !element.has("size"))) {
      return placeGroup(element, node, frame, shift);
    }
    if (isOneOf(element, {"layer", "node"})) node.setContentSize(element.size(frame, frame.box.size));

    const Size size = node.getContentSize();
    if (element.name != "include" || element.has("at")) {
      node.setAnchorPoint(element.anchor(anchor::kCenter));
      // A layer that takes its parent's size covers the parent.
      const bool covers = isOneOf(element, {"layer", "fill", "scroll"}) && !element.has("size") && !element.has("at");
      const Point at = covers ? frame.box.center() : element.position("at", frame);
      node.setPosition(node.isIgnoringAnchorForPosition() ? at - node.getAnchorPointInPoints() : at);
    }
    node.setPosition(node.getPosition() + shift);
    return {size.center(), Rect({}, size)};
  }

  static LayoutFrame placeGroup(const LayoutElement& element, Node& node, const LayoutFrame& frame, Point shift) {
    if (!element.has("at")) {
      node.setPosition(shift);
      return frame;
    }
    const Point at = element.position("at", frame);
    node.setPosition(at + shift);
    return {{}, Rect(frame.box.origin - at, frame.box.size)};
  }

  LayoutFrame placePanel(const LayoutElement& element, Node& node, const LayoutFrame& frame, Point shift) const {
    Node* background = NodeFactory(element, frame, mTheme, mOwner).slice();
    background->setAnchorPoint(element.anchor(anchor::kCenter));
    background->setColor(mTheme.color(element, "color"));
    background->setOpacity(element.integer("opacity", kOpaque));
    node.addChild(background, kBackgroundDepth);
    node.setPosition(element.position("at", frame) + shift);
    return {{}, background->getBoundingBox()};
  }

  void decorate(const LayoutElement& element, Node& node, int tagShift) const {
    if (element.has("tag")) node.setTag(element.integer("tag") + tagShift);
    if (element.has("z")) node.setDepth(element.integer("z"));
    if (element.has("visible")) node.setVisible(element.flag("visible"));
    if (element.has("rotation")) node.setRotation(element.number("rotation"));
    if (element.has("opacity")) node.setOpacity(element.integer("opacity"));
    const Point scale = element.pair("scale", {1, 1});
    node.setScale(node.getScaleX() * scale.x, node.getScaleY() * scale.y);
    // For these, the colour is that of their text or their first stop.
    if (element.has("color") && !isOneOf(element, {"item", "button", "edit", "fill"})) {
      node.setColor(mTheme.color(element, "color"));
    }
    if (auto* layer = dynamic_cast<Layer*>(&node); layer && element.has("priority")) {
      layer->setTouchPriority(element.integer("priority"));
    }
  }

  static void attach(const LayoutElement& element, Node& node, Node& parent, int tagShift) {
    if (auto* view = dynamic_cast<ScrollView*>(&parent); view && view->getContainer()->getContentSize().isEmpty()) {
      view->setContainer(&node);
      view->scrollToStart();
    } else if (element.name == "item" && !dynamic_cast<Menu*>(&parent)) {
      auto* menu = make<Menu>(static_cast<MenuItem*>(&node));
      menu->setTouchPriority(element.integer("priority", Menu::kDefaultPriority));
      parent.addChild(menu, node.getDepth(), element.has("menu") ? element.integer("menu") + tagShift : kNoTag);
    } else {
      parent.addChild(&node);
    }
  }

  const std::map<std::string, NodeLoader>& mLoaders;
  LayoutOwner* mOwner;
  int mIncludeNesting;
  int& mNodesLeft;
  int mNodeNesting = 0;
  Theme mTheme = Theme::load();
  TimelineTargets mTargets;
  Timelines* mTimelines = nullptr;
};

}  // namespace

void LayoutReader::setTextSource(std::function<std::string(int id)> source) {
  NodeFactory::setTextSource(std::move(source));
}

Node* LayoutReader::read(const std::string& file) {
  int nodesLeft = kMaxNodes;
  Build build(mLoaders, nullptr, 0, nodesLeft);
  Node* root = build.run(file, {winSize().center(), Rect({}, winSize())});
  mTimelines = build.timelines();
  return root;
}

}  // namespace engine
