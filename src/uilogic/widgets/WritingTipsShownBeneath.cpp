// What the screens beneath the tips layer show, which a tip keeps clear of: their words, icons and buttons and their
// panels' borders, as far as the lists, clips and opaque panels above them let them show; what the town's lines keep
// clear of in the scene; and the panel that a tip is asked over.

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "core/object/GameObject.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "graph/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/UILayer.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"
#include "uilogic/widgets/WritingTipsPlacing.h"

using namespace engine;

namespace {

using Shown = WritingTips::Shown;

/// A picture no larger than this each way is an icon, a slot or a button that a tip keeps clear of; a larger one is a
/// panel or a backdrop, which a tip floats over.
constexpr float kLargestIcon = 160;
/// A button no larger than this each way is one that a tip leaves in view, however wide; a larger one is a card, whose
/// words and icons count for it.
constexpr Size kWidestButton{320, 160};
/// A nine-slice no larger than this share of the window each way is a panel, whose middle hides what lies under it.
constexpr float kWidestPanel = 0.8f;
/// A picture a line high, and half as wide again or more, is a name drawn in the art's letters, which the player
/// reads as words; an icon is square.
constexpr float kLowestWordPicture = 12;
constexpr float kHighestWordPicture = 40;
constexpr float kWordPictureShape = 1.5f;

bool isAWordsPicture(const Rect& box) {
  return box.size.height >= kLowestWordPicture && box.size.height <= kHighestWordPicture &&
         box.size.width >= kWordPictureShape * box.size.height;
}

/// Whether `slice` hides what lies under it: a transparent one, as the image of a card's invisible button, only takes
/// touches; nor does a lesson's, which lies over the control that it names, its words shown.
bool hidesWhatLiesUnder(const NineSlice& slice) {
  const SpriteFrame* frame = slice.getFrame();
  if (frame && frame->getName() == "Transparent.png") return false;
  for (const Node* up = slice.getParent(); up; up = up->getParent()) {
    if (dynamic_cast<const ForceGuidanceTips*>(up)) return false;
  }
  return true;
}

/// Whether a label shows any letter: a screen blanks a label with a space, which leaves nothing there to keep clear of,
/// neither words nor a picture.
bool showsLetters(const Label& label) {
  return std::ranges::any_of(label.getString(), [](unsigned char c) { return !std::isspace(c); });
}

/// The parts of `box` that lie outside `cover`: none where it covers the whole, `box` itself where they do not meet,
/// else up to four strips, along its left and right and then below and above it.
std::vector<Rect> partsOutside(const Rect& box, const Rect& cover) {
  const Rect both = box.intersection(cover);
  if (both.size.width <= 0 || both.size.height <= 0) return {box};
  std::vector<Rect> parts;
  const auto add = [&](float minX, float minY, float maxX, float maxY) {
    if (maxX > minX && maxY > minY) parts.emplace_back(minX, minY, maxX - minX, maxY - minY);
  };
  add(box.minX(), box.minY(), both.minX(), box.maxY());
  add(both.maxX(), box.minY(), box.maxX(), box.maxY());
  add(both.minX(), box.minY(), both.maxX(), both.minY());
  add(both.minX(), both.maxY(), both.maxX(), box.maxY());
  return parts;
}

bool isWithin(const Node& node, const Node& ancestor) {
  for (const Node* up = &node; up; up = up->getParent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

}  // namespace

namespace writingtips {

bool meetsWhatIsKept(const Rect& way, const std::vector<WritingTips::Shown>& shown) {
  const Rect kept = clearanceOf(way);
  return std::ranges::any_of(shown, [&](const WritingTips::Shown& one) { return one.kept && overlaps(kept, one.box); });
}

std::vector<Shown> shownBeneath(const Node& tips, bool asShownNow, bool evenUnderPanels, bool rising) {
  std::vector<Shown> boxes;
  const Node* scene = tips.getParent();
  if (!scene) return boxes;
  const Rect window({}, winSize());
  const auto note = [&](const Node& node, std::optional<Rect> clip, int opacity, bool inButton) {
    const Rect whole = node.getWorldBoundingBox();
    Rect box = clip ? clip->intersection(whole) : whole;
    if (box.size.width <= 0 || box.size.height <= 0 || !box.intersects(window)) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    const bool isPicture = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSlice*>(&node);
    const bool isButton = inButton || dynamic_cast<const MenuItem*>(&node);
    const bool isIcon = box.size.width <= kLargestIcon && box.size.height <= kLargestIcon;
    if (label) {
      if (showsLetters(*label)) boxes.push_back({box, &node, true});
    } else if (dynamic_cast<const EditBox*>(&node)) {
      boxes.push_back({box, &node, true});  // where the player types, and reads what he typed
    } else if ((isPicture || isButton) && isIcon) {
      // The page dots say which page shows, and a name drawn as a picture is read: a tip that stands leaves them in
      // view, as it does words.
      const bool pageDot = !rising && NewPromptUI::markOf(node) == NewPromptUI::Mark::kPageDot;
      const bool drawnWords = !rising && !isButton && dynamic_cast<const Sprite*>(&node) && isAWordsPicture(whole);
      boxes.push_back({box, &node, isButton || pageDot || drawnWords});
    } else if (!rising && dynamic_cast<const MenuItem*>(&node) && box.size.width <= kWidestButton.width &&
               box.size.height <= kWidestButton.height) {
      boxes.push_back({box, &node, true});  // a wide button, which a tip that stands leaves whole
    } else if (const auto* slice = dynamic_cast<const NineSlice*>(&node);
               slice && !isButton && hidesWhatLiesUnder(*slice) &&
               (whole.size.width < window.size.width || whole.size.height < window.size.height)) {
      // A panel or a card: what lies wholly under it is not seen, where it is opaque, and a tip that crossed its edge
      // would seem to belong to it and to what lies beside it at once. One as large as the window is a shade, which
      // lets what is under it show through.
      if (!evenUnderPanels && opacity == kOpaque && box.size.width <= window.size.width * kWidestPanel &&
          box.size.height <= window.size.height * kWidestPanel) {
        // A field's own background does not hide the field, where the player types; nor a frame that a card lays
        // over its own words and buttons, as the mark of the card chosen.
        const Node* card = node.getParent();
        const bool cardsFrame = card && !Screen::of(typeid(*card));
        const auto showsThroughIt = [&](const Shown& under) {
          return (dynamic_cast<const EditBox*>(under.node) && node.getParent() == under.node) ||
                 (cardsFrame && under.node && !under.border && isWithin(*under.node, *card));
        };
        if (asShownNow) {
          // Of what it covers in part, as a card whose edge it overlaps, only what lies outside it shows.
          std::vector<Shown> seen;
          for (const Shown& under : boxes) {
            if (showsThroughIt(under)) {
              seen.push_back(under);
              continue;
            }
            for (const Rect& part : partsOutside(under.box, box))
              seen.push_back({part, under.node, under.kept, under.border});
          }
          boxes = std::move(seen);
        } else {
          std::erase_if(boxes, [&](const Shown& under) {
            return !showsThroughIt(under) && box.intersection(under.box) == under.box;
          });
        }
      }
      const float band = std::min({kBorderBand, whole.size.width / 2, whole.size.height / 2});
      for (const Rect& edge : {Rect(whole.origin, Size(band, whole.size.height)),
                               Rect(whole.maxX() - band, whole.minY(), band, whole.size.height),
                               Rect(whole.origin, Size(whole.size.width, band)),
                               Rect(whole.minX(), whole.maxY() - band, whole.size.width, band)}) {
        const Rect shown = clip ? clip->intersection(edge) : edge;
        if (shown.size.width > 0 && shown.size.height > 0) boxes.push_back({shown, &node, true, true});
      }
    }
  };
  const auto walk = [&](const auto& self, const Node& node, std::optional<Rect> clip, int handed, bool inScreen,
                        bool inButton) -> void {
    if (!node.isVisible() || node.getOpacity() == 0 || isParked(node) || &node == &tips ||
        dynamic_cast<const WritingTips*>(&node)) {
      return;
    }
    if (!inScreen && Screen::of(typeid(node))) {
      if (uiMgr().hides(node)) return;
      inScreen = true;
    }
    if (dynamic_cast<const ScrollView*>(&node) || dynamic_cast<const ClipNode*>(&node)) {
      const Rect box = node.getWorldBoundingBox();
      clip = clip ? clip->intersection(box) : box;
      if (clip->size.width <= 0 || clip->size.height <= 0) return;
    }
    const int opacity = handed * node.getOpacity() / kOpaque;
    const int childOpacity = node.isCascadingOpacity() ? opacity : handed;
    const bool childInButton = inButton || dynamic_cast<const MenuItem*>(&node);
    // In the order of painting: the children below the node first.
    const std::vector<Node*> children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getDepth() < 0; ++child)
      self(self, **child, clip, childOpacity, inScreen, childInButton);
    if (inScreen) note(node, clip, opacity, inButton);
    for (; child != children.end(); ++child) self(self, **child, clip, childOpacity, inScreen, childInButton);
  };
  walk(walk, *scene, std::nullopt, kOpaque, false, false);
  return boxes;
}

std::vector<Rect> whatTheTownsLinesKeepClearOf(const Node& lines) {
  std::vector<Rect> boxes = overheadsInWindow();
  const std::vector<Rect> names = namesInWindow();
  std::erase_if(boxes, [&](const Rect& box) { return std::ranges::find(names, box) != names.end(); });
  const Node* scene = lines.getParent();
  if (!scene) return boxes;
  const Size window = winSize();
  const auto walk = [&](const auto& self, const Node& node, bool inHud) -> void {
    if (!node.isVisible() || &node == &lines) return;
    inHud = inHud || dynamic_cast<const UILayer*>(&node);
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label ? showsLetters(*label) : dynamic_cast<const MenuItem*>(&node) != nullptr) {
      const Rect box = node.getWorldBoundingBox();
      if (box.size.width < window.width / 2 || box.size.height < window.height / 2) boxes.push_back(box);
    } else if (!label && inHud && (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSlice*>(&node))) {
      // The HUD's pictures, as the icons of its functions and the lesson's bubble over them.
      const Rect box = node.getWorldBoundingBox();
      if (box.size.width <= kLargestIcon && box.size.height <= kLargestIcon) boxes.push_back(box);
    }
    // The names over heads, which overheadsInWindow gives.
    const auto* figure = dynamic_cast<const GameObject*>(&node);
    const Node* name = figure ? overheadOf(*figure) : nullptr;
    for (const Node* child : node.getChildren()) {
      if (child != name) self(self, *child, inHud);
    }
  };
  walk(walk, *scene, false);
  return boxes;
}

const Node* screenOf(const Node& node) {
  for (const Node* up = &node; up; up = up->getParent()) {
    if (Screen::of(typeid(*up))) return up;
  }
  return nullptr;
}

std::optional<Rect> panelAt(const std::vector<Shown>& shown, Point at) {
  const Node* front = nullptr;
  std::optional<Rect> panel;
  for (const Shown& one : shown) {
    if (!one.border || !one.node) continue;
    const Rect whole = one.node->getWorldBoundingBox();
    if (!whole.contains(at)) continue;
    const Node* screen = screenOf(*one.node);
    if (screen != front) {
      front = screen;
      panel = whole;
    } else if (whole.size.width * whole.size.height > panel->size.width * panel->size.height) {
      panel = whole;
    }
  }
  return panel;
}

bool isAScreensFrame(const Rect& panel) {
  const Size window = winSize();
  return panel.size.width > window.width * kWidestPanel || panel.size.height > window.height * kWidestPanel;
}

}  // namespace writingtips
