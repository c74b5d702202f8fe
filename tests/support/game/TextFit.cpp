#include "support/game/TextFit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include "config/role/ItemCfg.h"
#include "core/object/LivingObject.h"
#include "core/object/NumberEffects.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "graph/Graph.h"
#include "graph/Kit.h"
#include "support/Finders.h"
#include "support/game/Contrast.h"
#include "support/game/TextFitParts.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/TagAccess.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace test {
namespace fit {

/// A name over a head in the hero's scene, or a number that rises over a fighter, painted before the HUD over it.
struct SceneName {
  Label* label;  ///< null for a number
  Rect area;     ///< of its letters, in the window
  const Node* owner;
  bool keptApart;               ///< the HUDs keep it clear of the names in front (overheadOf)
  std::vector<Drawn> digits{};  ///< a number's pictures of its digits and word, which stand for its letters
};

bool isEmpty(const Rect& rect) { return rect.size.width <= 0 || rect.size.height <= 0; }

Rect grown(const Rect& rect, float by) {
  return {rect.origin.x - by, rect.origin.y - by, rect.size.width + 2 * by, rect.size.height + 2 * by};
}

bool holds(const Rect& outer, const Rect& inner) {
  const Rect room = grown(outer, kSlack);
  return inner.minX() >= room.minX() && inner.maxX() <= room.maxX() && inner.minY() >= room.minY() &&
         inner.maxY() <= room.maxY();
}

/// The part of a label's content that its letters cover, in its own space; nothing when it shows no letter.
std::optional<Rect> inkOf(Label& label) {
  Texture* texture = label.getTexture();
  if (!texture || isEmpty(Rect({}, label.getContentSize()))) return std::nullopt;
  const Image image = texture->makePixels();
  int left = image.width;
  int right = -1;
  int top = image.height;
  int bottom = -1;
  for (int row = 0; row < image.height; ++row) {
    const std::uint8_t* pixel = image.rgba.data() + static_cast<std::size_t>(row * image.width) * Image::kBytesPerPixel;
    for (int x = 0; x < image.width; ++x, pixel += Image::kBytesPerPixel) {
      if (pixel[3] < kInk) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  if (right < 0) return std::nullopt;
  // Pixels count from the top and the node's space from the bottom; the texture fills the content.
  const float scaleX = label.getContentSize().width / static_cast<float>(image.width);
  const float scaleY = label.getContentSize().height / static_cast<float>(image.height);
  return Rect(static_cast<float>(left) * scaleX, static_cast<float>(image.height - 1 - bottom) * scaleY,
              static_cast<float>(right - left + 1) * scaleX, static_cast<float>(bottom - top + 1) * scaleY);
}

bool isChinese(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
         (character >= 0xFF00 && character <= 0xFFEF);
}

bool holdsChinese(std::string text, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (name.empty()) continue;
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) text.erase(at, name.size());
  }
  if (!utf8::is_valid(text.begin(), text.end())) return false;
  for (auto next = text.begin(); next != text.end();) {
    if (isChinese(utf8::next(next, text.end()))) return true;
  }
  return false;
}

/// Whether `node` is a screen of its own that stays in the scene, a HUD or a panel: what it paints over another screen
/// is checked with it, by its own sweep.
bool isStandingScreen(const Node& node) {
  const Screen* screen = Screen::of(typeid(node));
  return screen && (screen->mode == ScreenMode::Hud || screen->mode == ScreenMode::Panel);
}

/// Goes through the screen in the order of painting, as Node::visit does, and notes what shows. From the root of the
/// screen's scene, it notes also what is painted over the screen outside its tree, but for the screens that stay in
/// the scene (isStandingScreen).
class Walk {
 public:
  explicit Walk(Node& screen) : mScreen(screen) {}

  /// Walks the scene of the screen, or the screen alone when it is in none: with `over`, what is painted after the
  /// screen as well, and with `sceneNames`, the names over heads painted before it.
  void visitAll(bool over, bool sceneNames) {
    Node* root = &mScreen;
    while (root->getParent()) root = root->getParent();
    mPart = root == &mScreen ? Part::Screen : std::optional<Part>();
    mOver = over;
    mSceneNames = sceneNames;
    visit(*root, std::nullopt, kOpaque);
  }

  /// `handed` is the opacity that the parent hands down, as Brush::childOpacity.
  void visit(Node& node, std::optional<Rect> clip, int handed, bool inFigure = false) {
    if (mDone) return;
    if (&node == &mScreen) {
      mPart = Part::Screen;
      visitNode(node, clip, handed, inFigure);
      mPart = Part::Over;
      mDone = !mOver;
      return;
    }
    if (mPart == Part::Over && isStandingScreen(node)) return;
    visitNode(node, clip, handed, inFigure);
  }

  std::vector<Drawn> drawn;
  std::vector<SceneName> names;

 private:
  void visitNode(Node& node, std::optional<Rect> clip, int handed, bool inFigure) {
    if (!node.isVisible() || (&node != &mScreen && isParked(node))) return;
    inFigure = inFigure || dynamic_cast<Graph*>(&node);
    const int opacity = handed * node.getOpacity() / kOpaque;
    const int childOpacity = node.isCascadingOpacity() ? opacity : handed;
    const std::optional<Rect> acrossBefore = mAcross;
    if (auto* list = dynamic_cast<ScrollView*>(&node)) {
      clip = cut(clip, node.getWorldBoundingBox());
      mAcross = cut(mAcross, across(*list));
    }
    if (const auto* clipper = dynamic_cast<ClipNode*>(&node)) {
      const Node* stencil = clipper->getStencil();
      clip =
          cut(clip, stencil ? node.getTransformToWorld().apply(stencil->getBoundingBox()) : node.getWorldBoundingBox());
    }
    if (clip && isEmpty(*clip)) return;

    // A number drawn of pictures of its digits, as the hit count, reads as a text; under the screen, a fight's rising
    // number is looked at as the names are.
    if (isNumber(node)) {
      if (mPart && opacity > 0) noteNumber(node, clip, opacity);
      if (!mPart && mSceneNames && opacity > 0) noteSceneNumber(node, clip, opacity);
      return;
    }
    // Under the screen, only the names over the heads of the scene's people are looked at.
    const auto* owner = !mPart && mSceneNames && !mNameOf ? dynamic_cast<const LivingObject*>(&node) : nullptr;
    const auto visitChild = [&](Node& child) {
      if (owner && (&child == owner->mNameLabel.get() || &child == owner->mHeadStuffNode.get())) {
        mNameOf = owner;
        mKeptApart = overheadOf(*owner) == &child;
        visit(child, clip, childOpacity, inFigure);
        mNameOf = nullptr;
      } else {
        visit(child, clip, childOpacity, inFigure);
      }
    };
    const std::vector<Node*> children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getDepth() < 0; ++child) visitChild(**child);
    if (opacity > 0 && mPart) note(node, clip, opacity, inFigure);
    if (opacity > 0 && mNameOf) noteName(node, clip);
    for (; child != children.end(); ++child) visitChild(**child);
    mAcross = acrossBefore;
  }

  /// The band of the window that a list does not scroll across: between its sides for one that scrolls up and down,
  /// between its top and foot for one that scrolls sideways; the whole window for one that scrolls both ways.
  static Rect across(const ScrollView& list) {
    constexpr float kFar = 1e6f;
    const Rect view = list.getWorldBoundingBox();
    switch (list.getDirection()) {
      case ScrollDirection::Vertical: return {view.minX(), -kFar, view.size.width, 2 * kFar};
      case ScrollDirection::Horizontal: return {-kFar, view.minY(), 2 * kFar, view.size.height};
      case ScrollDirection::Both: break;
    }
    return {-kFar, -kFar, 2 * kFar, 2 * kFar};
  }

  static bool isNumber(const Node& node) {
    return dynamic_cast<const WordNumberEffect*>(&node) || dynamic_cast<const StaticNumberEffect*>(&node) ||
           dynamic_cast<const StaticWordEffect*>(&node);
  }

  /// The pictures of a number's digits and word, as boxes in the window.
  std::vector<Drawn> digitsOf(Node& number, const std::optional<Rect>& clip, int opacity) {
    std::vector<Drawn> digits;
    forEachShown(number, [&](Node& part) {
      const auto* sprite = dynamic_cast<Sprite*>(&part);
      if (!sprite || !sprite->getTexture()) return false;
      Rect area = part.getWorldBoundingBox();
      if (clip) area = clip->intersection(area);
      if (isEmpty(area)) return false;
      Drawn digit{&part, Kind::Box, area, mOrder, opacity * part.getOpacity() / kOpaque};
      if (const std::optional<Rect> seen = seenPartOf(digit)) {
        digit.area = *seen;
        digits.push_back(digit);
      }
      return false;
    });
    return digits;
  }

  /// Where a picture is seen, in the window: its box without the clear margins round the drawing.
  static std::optional<Rect> seenPartOf(const Drawn& picture) {
    std::optional<Rect> seen;
    for (float y = std::floor(picture.area.minY()) + 0.5f; y < picture.area.maxY(); ++y) {
      for (float x = std::floor(picture.area.minX()) + 0.5f; x < picture.area.maxX(); ++x) {
        if (!paints(picture, {x, y}, kSeen)) continue;
        const Rect pixel(x - 0.5f, y - 0.5f, 1, 1);
        seen = seen ? seen->united(pixel) : pixel;
      }
    }
    return seen;
  }

  static Rect unitedAreas(const std::vector<Drawn>& digits) {
    Rect area = digits.front().area;
    for (const Drawn& digit : digits) area = area.united(digit.area);
    return area;
  }

  void noteNumber(Node& number, const std::optional<Rect>& clip, int opacity) {
    const std::vector<Drawn> digits = digitsOf(number, clip, opacity);
    if (digits.empty()) return;
    drawn.push_back({&number, Kind::Text, unitedAreas(digits), mOrder++, opacity, "(a number's digits)", *mPart});
  }

  void noteSceneNumber(Node& number, const std::optional<Rect>& clip, int opacity) {
    std::vector<Drawn> digits = digitsOf(number, clip, opacity);
    if (digits.empty()) return;
    const Rect area = unitedAreas(digits);
    names.push_back({nullptr, area, number.getParent() ? number.getParent() : &number, false, std::move(digits)});
  }

  void noteName(Node& node, const std::optional<Rect>& clip) {
    auto* label = dynamic_cast<Label*>(&node);
    if (!label || label->getString().empty()) return;
    const auto ink = inkOf(*label);
    if (!ink) return;
    Rect area = node.getTransformToWorld().apply(*ink);
    if (clip) area = clip->intersection(area);
    if (!isEmpty(area)) names.push_back({label, area, mNameOf, mKeptApart});
  }

  static std::optional<Rect> cut(const std::optional<Rect>& clip, const Rect& area) {
    return clip ? clip->intersection(area) : area;
  }

  /// The limbs of a figure hold no text, though a name may be drawn over them.
  void note(Node& node, const std::optional<Rect>& clip, int opacity, bool inFigure) {
    const auto add = [&](Kind kind, Rect area, std::string text = {}) {
      const bool cutAcross = mAcross && !holds(*mAcross, area);
      if (clip) area = clip->intersection(area);
      if (!isEmpty(area)) drawn.push_back({&node, kind, area, mOrder++, opacity, std::move(text), *mPart, cutAcross});
    };
    if (auto* label = dynamic_cast<Label*>(&node)) {
      if (label->getString().empty()) return;
      if (const auto ink = inkOf(*label)) add(Kind::Text, node.getTransformToWorld().apply(*ink), label->getString());
    } else if (auto* bitmap = dynamic_cast<BitmapLabel*>(&node)) {
      if (!bitmap->getString().empty()) add(Kind::Text, node.getWorldBoundingBox(), bitmap->getString());
    } else if (inFigure) {
      return;
    } else if (dynamic_cast<MenuItem*>(&node) || dynamic_cast<Control*>(&node)) {
      add(Kind::Button, node.getWorldBoundingBox());
    } else if (dynamic_cast<TableViewCell*>(&node)) {
      add(Kind::Cell, node.getWorldBoundingBox());
    } else if (const auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getTexture()) {
      add(Kind::Box, node.getWorldBoundingBox());
    } else if (dynamic_cast<NineSlice*>(&node) || dynamic_cast<ColorLayer*>(&node)) {
      add(Kind::Box, node.getWorldBoundingBox());
    }
  }

  Node& mScreen;
  /// Null before the screen: what is painted under it is not looked at, but for the scene's names.
  std::optional<Part> mPart = Part::Screen;
  int mOrder = 0;
  bool mOver = true;
  bool mSceneNames = false;
  bool mDone = false;
  /// The band that the lists above the node do not scroll across (across).
  std::optional<Rect> mAcross;
  /// Whose name is being walked under the screen, and whether the HUDs keep it apart.
  const Node* mNameOf = nullptr;
  bool mKeptApart = false;
};

/// The pixels of a texture, made once: a sheet's are shared by all its sprites.
const Image& pixelsOf(Texture& texture) {
  static std::map<const Texture*, std::pair<Handle<Texture>, Image>> made;
  auto found = made.find(&texture);
  if (found == made.end())
    found = made.emplace(&texture, std::pair(Handle<Texture>(&texture), texture.makePixels())).first;
  return found->second.second;
}

/// Whether the picture of `frame` is at least so opaque at `point`, in the untrimmed picture's space.
bool isOpaqueAt(const SpriteFrame* frame, Point point, int opacity, int leastOpacity) {
  if (!frame || !frame->getTexture() || !frame->getTrimmedArea().contains(point)) return false;
  const Image& pixels = pixelsOf(*frame->getTexture());
  if (pixels.rgba.empty()) return false;
  const Point uv = frame->uvAt(point);
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(pixels.width)), 0, pixels.width - 1);
  const int row = std::clamp(static_cast<int>(uv.y * static_cast<float>(pixels.height)), 0, pixels.height - 1);
  const auto at = static_cast<std::size_t>(row * pixels.width + x) * Image::kBytesPerPixel;
  return pixels.rgba[at + 3] * opacity / kOpaque >= leastOpacity;
}

/// Where a point of a nine-slice's content lies in its picture: the borders keep their size, the middle stretches.
float intoPicture(float at, float content, float picture, float before, float after) {
  if (at <= before || content <= before + after) return std::min(at, picture);
  if (at >= content - after) return picture - (content - at);
  return before + (at - before) * (picture - before - after) / (content - before - after);
}

/// Whether the box paints `world` at least so opaque. Sprites and nine-slices are asked their pixel there, since many
/// pictures are rings, frames, round icons or clear; a colour layer is filled.
bool paints(const Drawn& box, Point world, int leastOpacity) {
  if (box.kind != Kind::Box || box.opacity < leastOpacity || !box.area.contains(world)) return false;
  Point local = box.node->convertToLocal(world);
  if (const auto* sprite = dynamic_cast<const Sprite*>(box.node)) {
    const SpriteFrame* frame = sprite->getFrame();
    if (!frame) return false;
    if (sprite->isFlipX()) local.x = frame->getSize().width - local.x;
    if (sprite->isFlipY()) local.y = frame->getSize().height - local.y;
    return isOpaqueAt(frame, local, box.opacity, leastOpacity);
  }
  if (const auto* slice = dynamic_cast<const NineSlice*>(box.node)) {
    const Size content = slice->getContentSize();
    const Size picture = slice->getOriginalSize();
    const Insets insets = slice->getInsets();
    const Point inPicture(intoPicture(local.x, content.width, picture.width, insets.left, insets.right),
                          intoPicture(local.y, content.height, picture.height, insets.bottom, insets.top));
    return isOpaqueAt(slice->getFrame(), inPicture, box.opacity, leastOpacity);
  }
  return true;
}

/// As the sweep names a button: the class, and the tags from the screen down to it.
std::string describe(const Node& node, const Node& screen, const std::string& screenName) {
  std::string tags;
  for (const Node* up = &node; up && up != &screen; up = up->getParent()) {
    tags.insert(0, '/' + std::to_string(up->getTag()));
  }
  return classNameOf(typeid(node)) + " at " + screenName + tags;
}

std::string describe(const Rect& area) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", area.minX(), area.minY(), area.maxX(), area.maxY());
}

bool isBelow(const Node& node, const Node& ancestor) {
  for (const Node* up = node.getParent(); up; up = up->getParent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

/// Whether the picture is a ring or a frame around `world`: clear there, but painted on its four sides within its box,
/// as an empty slot is.
bool rings(const Drawn& box, Point world) {
  constexpr int kSteps = 16;
  const Rect& area = box.area;
  const Point ends[] = {{area.minX(), world.y}, {area.maxX(), world.y}, {world.x, area.minY()}, {world.x, area.maxY()}};
  return std::all_of(std::begin(ends), std::end(ends), [&](Point end) {
    for (int step = 1; step <= kSteps; ++step) {
      const float share = static_cast<float>(step) / kSteps;
      if (paints(box, world + (end - world) * share, kSeen)) return true;
    }
    return false;
  });
}

bool isPieceOf(const Drawn& piece, const Drawn& frame) {
  if (piece.kind != Kind::Box || piece.node->getParent() != frame.node->getParent()) return false;
  const bool row =
      std::abs(piece.area.minY() - frame.area.minY()) <= 1 && std::abs(piece.area.maxY() - frame.area.maxY()) <= 1;
  const bool column =
      std::abs(piece.area.minX() - frame.area.minX()) <= 1 && std::abs(piece.area.maxX() - frame.area.maxX()) <= 1;
  return (row || column) && grown(piece.area, 1).intersects(frame.area);
}

/// The last picture painted under the text's middle, unless the text has a button or cell above it in the tree that
/// shows a picture and holds no such picture of its own, which is then the frame. A frame may be made of pieces: beside
/// a picture, its siblings of the same height in a row, or of the same width in a column, are one frame with it, as the
/// two halves of a band.
std::optional<Rect> frameOf(const Drawn& text, const std::vector<Drawn>& drawn, const Drawn*& found) {
  found = nullptr;
  const Point middle = text.area.center();
  for (const Drawn& box : drawn) {
    if (box.order >= text.order) break;
    // A picture below the text in the tree that is painted before it is its plate, as a floating tip's.
    if (box.kind != Kind::Box) continue;
    if (paints(box, middle, kSeen) || rings(box, middle)) found = &box;
  }
  for (const Node* up = text.node->getParent(); up; up = up->getParent()) {
    if (!dynamic_cast<const MenuItem*>(up) && !dynamic_cast<const Control*>(up) &&
        !dynamic_cast<const TableViewCell*>(up)) {
      continue;
    }
    const auto button = std::find_if(drawn.begin(), drawn.end(), [up](const Drawn& box) { return box.node == up; });
    if (button == drawn.end()) break;
    // One that shows no picture of its own, as a slot left empty, frames nothing.
    const Point itsMiddle = button->area.center();
    const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& box) {
      return isBelow(*box.node, *up) && box.node != text.node && paints(box, itsMiddle, kSeen);
    });
    if (!shown) continue;
    // A picture of its own under the text, such as a slot in a cell, frames the text more closely.
    if (found && isBelow(*found->node, *up)) break;
    found = &*button;
    return button->area;
  }
  if (!found) return std::nullopt;
  Drawn whole = *found;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Drawn& piece : drawn) {
      if (piece.order >= text.order) break;
      if (&piece == found || holds(whole.area, piece.area) || !isPieceOf(piece, whole)) continue;
      whole.area = whole.area.united(piece.area);
      grew = true;
    }
  }
  return whole.area;
}

/// Whether boxes painted after `since`, and before `until`, hide `area`: it is looked at in nine points.
bool isHidden(const Rect& area, int since, int until, const std::vector<Drawn>& drawn) {
  for (const float x : {0.1f, 0.5f, 0.9f}) {
    for (const float y : {0.1f, 0.5f, 0.9f}) {
      const Point point = area.origin + Point(area.size.width * x, area.size.height * y);
      const bool covered = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& box) {
        return box.order > since && box.order < until && paints(box, point, kHiding);
      });
      if (!covered) return false;
    }
  }
  return true;
}

/// A picture no larger than this, as an icon or a slot, that is painted over a part of a text cuts it; a larger one,
/// as a pop-up, lies over the screen's texts by design.
constexpr float kSmallPicture = 160;

/// A picture turned aslant, as a stamp, is weighed by the area that it is drawn at before the turn, since its box in
/// the window is larger and a long, low one is no pop-up.
bool isSmall(const Drawn& box) {
  if (box.node->getRotation() == 0)
    return box.area.size.width <= kSmallPicture && box.area.size.height <= kSmallPicture;
  const Size own = box.node->getContentSize();
  return own.width * std::abs(box.node->getScaleX()) * own.height * std::abs(box.node->getScaleY()) <=
         kSmallPicture * kSmallPicture;
}

bool isAncestorOf(const Node& ancestor, const Node& node) { return &ancestor == &node || isBelow(node, ancestor); }

/// The button or control that the node is a picture of, if any.
const Node* buttonOf(const Node& node) {
  for (const Node* up = node.getParent(); up; up = up->getParent()) {
    if (dynamic_cast<const MenuItem*>(up) || dynamic_cast<const Control*>(up)) return up;
  }
  return nullptr;
}

/// Whether the picture belongs to something larger that is painted over the text, as a pop-up with its close button:
/// a larger box painted after the text, over it, in a part of the tree that the text is not in. The pictures of the
/// piece's own button are the button, not something larger.
bool isPieceOfAPopUp(const Drawn& piece, const Drawn& text, const std::vector<Drawn>& drawn) {
  const Node* itsButton = buttonOf(*piece.node);
  return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& box) {
    if (box.order <= text.order || box.kind != Kind::Box || isSmall(box) || !box.area.intersects(text.area) ||
        &box == &piece || (itsButton && isBelow(*box.node, *itsButton))) {
      return false;
    }
    const Node* common = piece.node;
    while (common && !isAncestorOf(*common, *box.node)) common = common->getParent();
    return common && !isAncestorOf(*common, *text.node);
  });
}

/// The theme's plate of a tip. A tip that a tap closes is a button painted with it: a panel laid over the screen.
constexpr const char* kTipsPlate = "ui_tooltip.png";

bool isATipsPlate(const Node& node) {
  if (const auto* slice = dynamic_cast<const NineSlice*>(&node))
    return slice->getFrame() && slice->getFrame()->getName() == kTipsPlate;
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->getImageName() == kTipsPlate;
}

/// Whether the box is the plate of a button, of any size, as a card that a tap opens; not a tip's, which a tap closes.
/// A piece no higher than a button, painted with the tips' plate, is still a button's plate; a taller one is a tip.
bool isAButtonsPlate(const Drawn& box) {
  return isOfAButton(*box.node) && (!isATipsPlate(*box.node) || box.area.size.height <= kHighestButton);
}

/// Whether the label shows a letter's pixel at `world`; a label's pixels are read once.
bool hasInkAt(Label& label, Point world) {
  Texture* texture = label.getTexture();
  if (!texture) return false;
  const Image& pixels = pixelsOf(*texture);
  const Size content = label.getContentSize();
  if (pixels.rgba.empty() || content.width <= 0 || content.height <= 0) return false;
  const Point local = label.convertToLocal(world);
  const int x = static_cast<int>(local.x / content.width * static_cast<float>(pixels.width));
  const int row = static_cast<int>((1 - local.y / content.height) * static_cast<float>(pixels.height));
  if (x < 0 || x >= pixels.width || row < 0 || row >= pixels.height) return false;
  return pixels.rgba[static_cast<std::size_t>(row * pixels.width + x) * Image::kBytesPerPixel + 3] >= kInk;
}

/// The first small picture, or button's plate however wide, painted after the text over one of its letters, unless it
/// is a piece of a pop-up over the text: a wide button laid over the last line of the words above it hides that line's
/// foot as an icon would. A picture in a gap that the text leaves for it, as a mark between two words, cuts nothing;
/// but a picture set aslant, as a stamp, has no such gap: it cuts the text where it paints within the reach of its
/// letters' box, as when a stamp's word runs into the text's line beside its first letter. That is looked at pixel by
/// pixel, since a stamp's letter may meet the text's in one.
const Drawn* cutterOf(const Drawn& text, const std::vector<Drawn>& drawn) {
  auto* label = dynamic_cast<Label*>(text.node);
  if (!label) return nullptr;
  for (const Drawn& box : drawn) {
    const bool aslant = box.node->getRotation() != 0;
    const Rect reach = aslant ? grown(text.area, kSlack) : text.area;
    if (box.order <= text.order || box.kind != Kind::Box || (!isSmall(box) && !isAButtonsPlate(box)) ||
        !box.area.intersects(reach)) {
      continue;
    }
    const Rect both = box.area.intersection(reach);
    const float step = aslant ? 1 : 2;
    bool cuts = false;
    for (float y = both.minY() + step / 2; y < both.maxY() && !cuts; y += step) {
      for (float x = both.minX() + step / 2; x < both.maxX() && !cuts; x += step) {
        cuts = (aslant || hasInkAt(*label, {x, y})) && paints(box, {x, y}, kHiding);
      }
    }
    if (cuts && !isPieceOfAPopUp(box, text, drawn)) return &box;
  }
  return nullptr;
}

/// How far inside a picture's box a text must show through it to be read through the picture, rather than beside its
/// edge: a pop-up's panel may have a clear rim around its body.
constexpr float kThroughInset = 8;

/// Whether a text painted after the box lies on its drawing, by its middle: the box bears words of its own, as a
/// dialog's ribbon its title or a tip's plate its tip, and is laid over the screen with them.
bool bearsAText(const Drawn& box, const std::vector<Drawn>& drawn) {
  return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& other) {
    return other.kind == Kind::Text && other.order > box.order && other.part == box.part &&
           paints(box, other.area.center(), kSeen);
  });
}

/// The first picture larger than an icon painted after the text, in the same part of the window, that hides some of
/// its letters while the text shows through the picture elsewhere, well inside its box: an overlay whose drawing
/// lies over the words that it shades, as a word across a card over the card's rows, or a frame's border painted over
/// a text in its clear middle. A pop-up hides what lies under its body whole, and a picture that bears words of its
/// own (a dialog's ribbon, a tip's plate) lies over the screen with them; a text wholly hidden is not seen. A small
/// picture is a cutter (cutterOf); colour layers are flat, hiding all or nothing.
const Drawn* coverOf(const Drawn& text, const std::vector<Drawn>& drawn) {
  auto* label = dynamic_cast<Label*>(text.node);
  if (!label) return nullptr;
  for (const Drawn& box : drawn) {
    if (box.order <= text.order || box.kind != Kind::Box || box.part != text.part || isSmall(box) ||
        dynamic_cast<const ColorLayer*>(box.node) || !box.area.intersects(text.area)) {
      continue;
    }
    const Rect both = box.area.intersection(text.area);
    const Rect inner = grown(box.area, -kThroughInset);
    // The reach of the hidden pixels of letters: one that letters touch, to the slack of their rim, hides nothing.
    float left = both.maxX();
    float right = both.minX();
    float bottom = both.maxY();
    float top = both.minY();
    bool through = false;
    for (float y = both.minY() + 0.5f; y < both.maxY(); ++y) {
      for (float x = both.minX() + 0.5f; x < both.maxX(); ++x) {
        if (!hasInkAt(*label, {x, y})) continue;
        if (paints(box, {x, y}, kHiding)) {
          left = std::min(left, x);
          right = std::max(right, x);
          bottom = std::min(bottom, y);
          top = std::max(top, y);
        } else if (inner.contains({x, y})) {
          through = true;
        }
      }
    }
    if (through && right - left >= kSlack && top - bottom >= kSlack && !bearsAText(box, drawn)) return &box;
  }
  return nullptr;
}

/// How far in from an edge of its picture a frame's border may reach; what differs from the middle further in is the
/// picture's own shading, as a gradient's.
constexpr float kWidestBorder = 24;
/// How far the colour of a border's pixel differs from the middle's, in the sum of its channels, at least.
constexpr int kBorderContrast = 60;

/// The picture's colour at a point of the box's content, or nothing where the box is a sprite or nine-slice whose
/// picture is clear there or out of reach.
std::optional<std::array<int, 4>> colourAt(const Drawn& box, Point local) {
  const SpriteFrame* frame = nullptr;
  if (const auto* sprite = dynamic_cast<const Sprite*>(box.node)) {
    frame = sprite->getFrame();
    if (!frame) return std::nullopt;
    if (sprite->isFlipX()) local.x = frame->getSize().width - local.x;
    if (sprite->isFlipY()) local.y = frame->getSize().height - local.y;
  } else if (const auto* slice = dynamic_cast<const NineSlice*>(box.node)) {
    frame = slice->getFrame();
    const Size content = slice->getContentSize();
    const Size picture = slice->getOriginalSize();
    const Insets insets = slice->getInsets();
    local = {intoPicture(local.x, content.width, picture.width, insets.left, insets.right),
             intoPicture(local.y, content.height, picture.height, insets.bottom, insets.top)};
  }
  if (!frame || !frame->getTexture() || !frame->getTrimmedArea().contains(local)) return std::nullopt;
  const Image& pixels = pixelsOf(*frame->getTexture());
  if (pixels.rgba.empty()) return std::nullopt;
  const Point uv = frame->uvAt(local);
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(pixels.width)), 0, pixels.width - 1);
  const int row = std::clamp(static_cast<int>(uv.y * static_cast<float>(pixels.height)), 0, pixels.height - 1);
  const std::uint8_t* pixel = &pixels.rgba[static_cast<std::size_t>(row * pixels.width + x) * Image::kBytesPerPixel];
  return std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool differs(const std::array<int, 4>& one, const std::array<int, 4>& other) {
  return std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]) +
             std::abs(one[3] - other[3]) >=
         kBorderContrast;
}

/// Whether the node is a picture of a button or cell, whose caption may lie on its shading.
bool isOnAButton(const Node& node) {
  for (const Node* up = node.getParent(); up; up = up->getParent()) {
    if (dynamic_cast<const MenuItem*>(up) || dynamic_cast<const Control*>(up) || dynamic_cast<const TableViewCell*>(up))
      return true;
  }
  return false;
}

/// Whether the node is a picture of a button, whose caption may lie on its shading; a card in a list's cell is a panel.
bool isOfAButton(const Node& node) { return buttonOf(node) != nullptr; }

/// The part of a panel's picture within its border, in the window: from each edge, along the lines through its
/// middle, the border is the band of pixels that differ from the middle's colour, as far as kWidestBorder. Nothing
/// for a frame whose middle is clear (a ring, which frames what lies in its hole) or that is no picture.
std::optional<Rect> insideTheBorder(const Drawn& frame, Gilt gilt) {
  if (frame.kind != Kind::Box || isSmall(frame) ||
      (gilt == Gilt::Whole ? isOfAButton(*frame.node) : isOnAButton(*frame.node))) {
    return std::nullopt;
  }
  return insideItsBorder(frame, gilt);
}

std::optional<Rect> insideItsBorder(const Drawn& frame, Gilt gilt) {
  if (frame.kind != Kind::Box || !dynamic_cast<const NineSlice*>(frame.node)) return std::nullopt;
  const Size size = frame.node->getContentSize();
  const Point middle = Rect({}, size).center();
  const auto fill = colourAt(frame, middle);
  if (!fill || (*fill)[3] < kSeen) return std::nullopt;
  // How far the border reaches in from `edge` towards the middle: to its innermost line, as a gilt may be two lines
  // with the middle's colour between them.
  const auto border = [&](Point edge, Point inwards, float length) {
    const float widest = std::min(kWidestBorder, length / 3);
    bool metTheMiddle = false;
    float innermost = 0;
    for (float depth = 0; depth < widest; ++depth) {
      const auto colour = colourAt(frame, edge + inwards * (depth + 0.5f));
      if (colour && !differs(*colour, *fill)) {
        if (gilt == Gilt::Outer) return depth;
        metTheMiddle = true;
      } else if (!metTheMiddle || colour) {
        innermost = depth + 1;
      }
    }
    return metTheMiddle ? innermost : 0.f;  // no band ends before the middle's colour: shading, not a border
  };
  const float left = border({0, middle.y}, {1, 0}, size.width);
  const float right = border({size.width, middle.y}, {-1, 0}, size.width);
  const float bottom = border({middle.x, 0}, {0, 1}, size.height);
  const float top = border({middle.x, size.height}, {0, -1}, size.height);
  const Rect inside(left, bottom, size.width - left - right, size.height - bottom - top);
  return frame.node->getTransformToWorld().apply(inside);
}

/// A pop-up's frame: an opaque panel, larger than an icon and no screen's window, that lies wholly in the window,
/// shows its middle and has a button that closes it, as a dialog has and a panel of a screen has not.
constexpr float kLeastPopUpWidth = 280;
constexpr float kLeastPopUpHeight = 180;
/// A panel wider or higher than this may be a screen's window, which lies on its screen's backdrop.
constexpr float kWidestPopUp = 0.7f;   ///< of the window's width
constexpr float kHighestPopUp = 0.8f;  ///< of the window's height

/// Whether a menu item below `node`, on screen, closes what holds it: its handler's name speaks of closing.
bool holdsACloseButton(const Node& node, const Rect& window) {
  for (const Node* child : node.getChildren()) {
    if (!child->isVisible()) continue;
    const auto* item = dynamic_cast<const MenuItem*>(child);
    if (item && item->getHandlerName().find("Close") != std::string::npos &&
        item->getWorldBoundingBox().intersects(window)) {
      return true;
    }
    if (holdsACloseButton(*child, window)) return true;
  }
  return false;
}

/// Whether a text that a finger holding a control brought out lies on the box, in the part of the tree that holds it.
bool framesAHeldText(const Drawn& box, const std::vector<const Node*>& held) {
  const Node* holder = box.node->getParent();
  return holder && std::any_of(held.begin(), held.end(), [&](const Node* text) {
           return isBelow(*text, *holder) && box.area.contains(text->getWorldBoundingBox().center());
         });
}

/// Whether the panel is a screen's window rather than a pop-up: larger than a pop-up may be, and laid on the backdrop
/// that its screen paints over the whole window before it (a picture, not a veil's colour). A panel as large that
/// opens over the town or another screen, as the chat's, is a pop-up.
bool isAScreensWindow(const Drawn& box, const Rect& window, const std::vector<Drawn>& drawn) {
  const Size size = box.area.size;
  if (size.width <= window.size.width * kWidestPopUp && size.height <= window.size.height * kHighestPopUp) return false;
  const Node* holder = box.node->getParent();
  return holder && std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& backdrop) {
           return backdrop.order < box.order && backdrop.kind == Kind::Box &&
                  !dynamic_cast<const ColorLayer*>(backdrop.node) && isBelow(*backdrop.node, *holder) &&
                  holds(backdrop.area, window);
         });
}

bool isPopUpFrame(const Drawn& box, const Rect& window, const std::vector<const Node*>& held,
                  const std::vector<Drawn>& drawn) {
  if (box.kind != Kind::Box || box.opacity < kHiding || !holds(window, box.area)) return false;
  const Size size = box.area.size;
  if (size.width < kLeastPopUpWidth || size.height < kLeastPopUpHeight || isAScreensWindow(box, window, drawn)) {
    return false;
  }
  return dynamic_cast<const NineSlice*>(box.node) && !isOnAButton(*box.node) &&
         paints(box, box.area.center(), kHiding) && box.node->getParent() &&
         (holdsACloseButton(*box.node->getParent(), window) || framesAHeldText(box, held));
}

/// The last pop-up painted before the text under its middle, which the text is of; null for a text of the screen.
const Drawn* popUpOf(const Drawn& text, const std::vector<Drawn>& drawn, const Rect& window,
                     const std::vector<const Node*>& held) {
  const Drawn* found = nullptr;
  for (const Drawn& box : drawn) {
    if (box.order >= text.order) break;
    if (box.area.contains(text.area.center()) && isPopUpFrame(box, window, held, drawn)) found = &box;
  }
  return found;
}

/// Whether a layer that dims the whole window lies between the two, as one behind a question that a pop-up asks.
bool isDimmedBetween(const Drawn& under, const Drawn& over, const std::vector<Drawn>& drawn, const Rect& window) {
  return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& box) {
    return box.order > under.order && box.order < over.order && dynamic_cast<const ColorLayer*>(box.node) &&
           holds(box.area, window) && box.opacity >= kSeen;
  });
}

/// The first pop-up painted after a text of the screen that hides some of its letters while others show beside its
/// edge, with no layer dimming the window between them: with nothing to say that the screen lies beneath, the part of
/// the word that shows reads as a word of its own ("Whispering Woo"). Behind a veil, or hidden whole, a text is not
/// read; the pop-up's own texts lie on it.
const Drawn* popUpCutting(const Drawn& text, const std::vector<Drawn>& drawn, const Rect& window,
                          const std::vector<const Node*>& held) {
  auto* label = dynamic_cast<Label*>(text.node);
  if (!label) return nullptr;
  std::vector<const Drawn*> after;
  for (const Drawn& box : drawn) {
    if (box.order > text.order && box.kind == Kind::Box && box.area.intersects(text.area)) after.push_back(&box);
  }
  for (const Drawn* popUp : after) {
    if (!isPopUpFrame(*popUp, window, held, drawn) || isDimmedBetween(text, *popUp, drawn, window)) continue;
    if (const Node* holder = popUp->node->getParent(); holder && isBelow(*text.node, *holder)) continue;
    // The reach of the letters' pixels that it hides, and of those that show beside it.
    std::optional<Rect> hidden;
    std::optional<Rect> shown;
    const auto add = [](std::optional<Rect>& reach, Point at) {
      const Rect pixel(at, {});
      reach = reach ? reach->united(pixel) : pixel;
    };
    for (float y = text.area.minY() + 0.5f; y < text.area.maxY(); ++y) {
      for (float x = text.area.minX() + 0.5f; x < text.area.maxX(); ++x) {
        if (!hasInkAt(*label, {x, y})) continue;
        if (paints(*popUp, {x, y}, kHiding)) {
          add(hidden, {x, y});
        } else if (std::none_of(after.begin(), after.end(), [&](const Drawn* box) {
                     return paints(*box, {x, y}, kHiding);
                   })) {
          add(shown, {x, y});
        }
      }
    }
    const auto seen = [](const std::optional<Rect>& reach) {
      return reach && reach->size.width >= kSlack && reach->size.height >= kSlack;
    };
    if (seen(hidden) && seen(shown)) return popUp;
  }
  return nullptr;
}

/// How far in from its edges a text may reach its frame: a hair, for the rounding of the letters' pixels. A letter that
/// overhangs the frame by one pixel is seen.
constexpr float kHair = 0.5f;

bool holdsExactly(const Rect& outer, const Rect& inner) {
  return inner.minX() >= outer.minX() - kHair && inner.maxX() <= outer.maxX() + kHair &&
         inner.minY() >= outer.minY() - kHair && inner.maxY() <= outer.maxY() + kHair;
}

/// A text at least this large is a title or a heading, which a screen shows once.
constexpr float kTitleFontSize = 24;

bool hasALetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) ||
         std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

/// Whether the node is an entry of a list, which names what it lists, as the page beside it may.
bool isInAList(const Node& node) {
  for (const Node* up = node.getParent(); up; up = up->getParent()) {
    if (dynamic_cast<const ScrollView*>(up)) return true;
  }
  return false;
}

int depthOf(const Node& node) {
  int depth = 0;
  for (const Node* up = node.getParent(); up; up = up->getParent()) ++depth;
  return depth;
}

bool isOfOneKind(const Drawn& text, const Drawn& other) {
  const auto* label = dynamic_cast<const Label*>(text.node);
  const auto* otherLabel = dynamic_cast<const Label*>(other.node);
  return label && otherLabel && typeid(*label) == typeid(*otherLabel) &&
         label->getFontSize() == otherLabel->getFontSize() && depthOf(*label) == depthOf(*otherLabel);
}

/// Whether the text names an entry of a set laid out in a row or a column, as the names under the icons of a grid:
/// another label of its kind (class, size and depth in the tree) with another string stands level with it or in line
/// under it.
bool isAnEntryOfASet(const Drawn& text, const std::vector<Drawn>& drawn) {
  return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& other) {
    return other.kind == Kind::Text && other.text != text.text && isOfOneKind(text, other) && standInLine(text, other);
  });
}

bool standInLine(const Drawn& text, const Drawn& other) {
  const Rect box = text.node->getWorldBoundingBox();
  const Rect otherBox = other.node->getWorldBoundingBox();
  const auto near = [](float one, float another) { return std::abs(one - another) < 1; };
  return near(box.center().y, otherBox.center().y) || near(box.minX(), otherBox.minX()) ||
         near(box.center().x, otherBox.center().x) || near(box.maxX(), otherBox.maxX());
}

/// Whether two texts of one string are one title drawn twice: apart, at least one as large as a heading, with a letter
/// in it, neither a caption of a button or cell nor an entry of a list or a set, not the same text of two entries of
/// one kind (two cards of a page), which are labels of one class, size and depth in the tree, and both in one window:
/// a pop-up over a screen (its rules), or a question over the dimmed window, has a title of its own, which may repeat
/// the screen's.
bool isOneTitleTwice(const Drawn& text, const Drawn& other, const std::vector<Drawn>& drawn, const Rect& window,
                     const std::vector<const Node*>& held) {
  const auto* label = dynamic_cast<const Label*>(text.node);
  const auto* otherLabel = dynamic_cast<const Label*>(other.node);
  if (!label || !otherLabel || text.text != other.text || !hasALetter(text.text) ||
      other.area.intersects(grown(text.area, kSlack))) {  // a copy over its text is its shadow or outline
    return false;
  }
  if (std::max(label->getFontSize(), otherLabel->getFontSize()) < kTitleFontSize) return false;
  for (const Drawn* one : {&text, &other}) {
    if (isOnAButton(*one->node) || isInAList(*one->node) || isAnEntryOfASet(*one, drawn)) return false;
  }
  const Drawn& first = text.order < other.order ? text : other;
  const Drawn& second = text.order < other.order ? other : text;
  return !isOfOneKind(text, other) && popUpOf(text, drawn, window, held) == popUpOf(other, drawn, window, held) &&
         !isDimmedBetween(first, second, drawn, window);
}

/// How far the painted colours of two points of a picture differ, in the sum of their channels, at least, for an
/// edge of its drawing to lie between them; a gradient's or a glow's steps are far smaller.
constexpr int kArtContrast = 120;
/// How far apart the points are that are looked at under a text.
constexpr float kArtStep = 2;

/// The colour that the box paints at a point of the window, its opacity's included and premultiplied; clear outside
/// its picture. A colour layer paints its colour over its whole box.
std::array<int, 4> paintedAt(const Drawn& box, Point world) {
  if (!box.area.contains(world)) return {0, 0, 0, 0};
  std::array<int, 4> colour{};
  if (dynamic_cast<const ColorLayer*>(box.node)) {
    const Color fill = box.node->getColor();
    colour = {fill.r, fill.g, fill.b, kOpaque};
  } else if (const auto pixel = colourAt(box, box.node->convertToLocal(world))) {
    colour = *pixel;
  }
  const int alpha = colour[3] * box.opacity / kOpaque;
  return {colour[0] * alpha / kOpaque, colour[1] * alpha / kOpaque, colour[2] * alpha / kOpaque, alpha};
}

int contrast(const std::array<int, 4>& one, const std::array<int, 4>& other) {
  return std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]) +
         std::abs(one[3] - other[3]);
}

/// How much of the ground under a text must be painted by the screen's own pictures for it to be judged: over the
/// scene beneath, or a picture that lets it through, the ground is not known.
constexpr float kKnownGround = 0.9f;

/// The colour that the pictures painted before a text show under its middle, laid one over another, and how much of
/// the ground they cover.
std::pair<std::array<float, 3>, float> groundUnder(const Drawn& text, const std::vector<Drawn>& drawn) {
  const Point middle = text.area.center();
  std::vector<const Drawn*> under;
  for (const Drawn& box : drawn) {
    if (box.kind != Kind::Text && box.order < text.order && box.area.contains(middle)) under.push_back(&box);
  }
  std::ranges::sort(under, {}, &Drawn::order);
  std::array<float, 3> ground{};
  float covered = 0;
  for (const Drawn* box : under) {
    const std::array<int, 4> paint = paintedAt(*box, middle);
    const float clear = 1 - static_cast<float>(paint[3]) / kOpaque;
    for (std::size_t channel = 0; channel < ground.size(); ++channel) {
      ground[channel] = static_cast<float>(paint[channel]) + ground[channel] * clear;
    }
    covered = static_cast<float>(paint[3]) / kOpaque + covered * clear;
  }
  return {ground, covered};
}

/// How far the colour of a text without an outline stands from its ground, as a ratio of their lightness; nothing
/// where it has an outline, or its ground is not known.
std::optional<float> contrastWithItsGround(const Drawn& text, const std::vector<Drawn>& drawn) {
  const auto* label = dynamic_cast<const Label*>(text.node);
  if (!label || hasOutline(*label) || !hasALetter(text.text)) return std::nullopt;
  const auto [ground, covered] = groundUnder(text, drawn);
  if (covered < kKnownGround) return std::nullopt;
  const Color colour = label->getColor();
  return static_cast<float>(contrastOf(lightnessOf(colour.r, colour.g, colour.b),
                                       lightnessOf(ground[0] / covered, ground[1] / covered, ground[2] / covered)));
}

/// Whether the nearest button above the node in the tree is also above `picture`: a caption lies on its own button's
/// pictures, an icon's included.
bool isOfItsButton(const Node& text, const Node& picture) {
  for (const Node* up = text.getParent(); up; up = up->getParent()) {
    if (dynamic_cast<const MenuItem*>(up) || dynamic_cast<const Control*>(up)) return isBelow(picture, *up);
  }
  return false;
}

/// An icon lies under a text whose letters it holds this share of, though not the text's middle, where the text's
/// plate is laid over the icon: a countdown's plate over the foot of a portrait, its words through the portrait's edge.
/// A count on its icon holds the middle; a name under a picture lies on the panel that the picture lies on.
constexpr float kIconShare = 0.25f;

/// A picture larger than an icon lies under the text whose middle it holds; a panel, under one too that runs across
/// its edge from beside it, as a hint over the top of an inner panel. An icon lies under a text only as above.
bool liesUnder(const Drawn& picture, const Rect& text, const Drawn* frame) {
  if (picture.area.contains(text.center())) return !isSmall(picture);
  const Rect both = picture.area.intersection(text);
  if (!isSmall(picture)) {
    return dynamic_cast<const NineSlice*>(picture.node) && !isOnAButton(*picture.node) && !isEmpty(both) &&
           both.size.width > kSlack && both.size.height > kSlack;
  }
  return frame && frame->order > picture.order && frame->area.intersects(picture.area) && !isEmpty(both) &&
         both.size.width * both.size.height >= kIconShare * text.size.width * text.size.height;
}

/// The last picture painted before the text whose box lies under the text (liesUnder), and whose drawing has an edge
/// under the text's letters, as it shows through what is painted after it (a translucent panel dims it). Only a picture
/// larger than an icon (a count lies on its icon by design), or an icon that the text's plate lies over and whose edge
/// runs through the text away from its middle, and narrower than a pop-up may be (a scene behind figures and their
/// names is not): either one that is not the text's frame (nor a piece of it, nor a picture of the text's own button),
/// or the frame itself when that is art rather than a panel, a sprite not a button's. A panel's own edges under the
/// text are its border, found as such; colour layers are flat.
const Drawn* artUnder(const Drawn& text, const Drawn* frame, const std::vector<Drawn>& drawn, const Rect& window) {
  // The points lie on the letters' own box: a text set aslant (on a wheel that turns) covers only its part of the
  // upright box around it, whose corners show what lies beside the letters.
  auto* label = dynamic_cast<Label*>(text.node);
  const Transform toWorld = label ? label->getTransformToWorld() : Transform{};
  const std::optional<Rect> ink = label && (toWorld.b != 0 || toWorld.c != 0) ? inkOf(*label) : std::nullopt;
  const float scale = std::hypot(toWorld.a, toWorld.b);
  const Rect box = ink && scale > 0 ? *ink : text.area;
  const float step = ink && scale > 0 ? kArtStep / scale : kArtStep;
  const int columns = std::max(1, static_cast<int>(box.size.width / step));
  const int rows = std::max(1, static_cast<int>(box.size.height / step));
  std::vector<Point> points;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Point at(box.minX() + (static_cast<float>(column) + 0.5f) * step,
                     box.minY() + (static_cast<float>(row) + 0.5f) * step);
      points.push_back(ink && scale > 0 ? toWorld.apply(at) : at);
    }
  }
  const auto isArt = [&](const Drawn& picture) {
    if (dynamic_cast<const ColorLayer*>(picture.node) || picture.area.size.width > window.size.width * kWidestPopUp ||
        !liesUnder(picture, text.area, frame)) {
      return false;
    }
    if (&picture == frame) return dynamic_cast<const Sprite*>(picture.node) && !isOnAButton(*picture.node);
    return !(frame && isPieceOf(picture, *frame)) && !isOfItsButton(*text.node, *picture.node);
  };
  // From the last box painted before the text down: how much of each point shows through the boxes after it.
  std::vector<float> through(points.size(), 1.f);
  std::vector<std::array<int, 4>> colours(points.size());
  for (auto box = std::make_reverse_iterator(
           std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& one) { return one.order >= text.order; }));
       box != drawn.rend(); ++box) {
    if (box->kind != Kind::Box || !box->area.intersects(text.area)) continue;
    for (std::size_t index = 0; index < points.size(); ++index) colours[index] = paintedAt(*box, points[index]);
    if (isArt(*box)) {
      const auto shown = [&](std::size_t one, std::size_t other) {
        return static_cast<float>(contrast(colours[one], colours[other])) * std::min(through[one], through[other]) >=
               kArtContrast;
      };
      for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
          const std::size_t at =
              static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
          if ((column + 1 < columns && shown(at, at + 1)) ||
              (row + 1 < rows && shown(at, at + static_cast<std::size_t>(columns)))) {
            return &*box;
          }
        }
      }
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
      through[index] *= 1 - static_cast<float>(colours[index][3]) / kOpaque;
    }
    if (std::all_of(through.begin(), through.end(), [](float share) { return share * 4 * kOpaque < kArtContrast; }))
      break;  // nothing further down shows an edge through what lies over it
  }
  return nullptr;
}

/// The buttons of one kind side by side, in a row or in a column: two are of one line when they show one picture at
/// one size, their middles across the line are within a quarter of their thickness, and the gap between them is no
/// wider than a button.
constexpr float kRowBand = 0.25f;

/// What a button shows: the picture of its state, and the middle of its caption.
struct Tab {
  const MenuItem* item;
  std::string picture;  ///< the name of its normal picture
  Rect area;            ///< of the item
  Rect shown;           ///< of the picture that it shows now
  std::optional<Point> caption;
};

std::string pictureName(const Node* image) {
  const SpriteFrame* frame = nullptr;
  if (const auto* sprite = dynamic_cast<const Sprite*>(image)) frame = sprite->getFrame();
  if (const auto* slice = dynamic_cast<const NineSlice*>(image)) frame = slice->getFrame();
  return frame ? frame->getName() : std::string();
}

std::vector<Tab> tabsOf(const std::vector<Drawn>& drawn) {
  std::vector<Tab> tabs;
  for (const Drawn& box : drawn) {
    const auto* item = dynamic_cast<const MenuItem*>(box.node);
    if (box.kind != Kind::Button || box.part != Part::Screen || !item) continue;
    // A close button is no tab: a window over the screen has its own, apart from the screen's above it.
    if (item->getHandlerName().find("Close") != std::string::npos) continue;
    Tab tab{item, pictureName(item->getNormalImage()), item->getWorldBoundingBox(), {}, {}};
    if (tab.picture.empty()) continue;
    for (const Node* image : {item->getDisabledImage(), item->getSelectedImage(), item->getNormalImage()}) {
      if (image && image->isVisible()) {
        tab.shown = image->getWorldBoundingBox();
        break;
      }
    }
    if (isEmpty(tab.shown)) continue;
    if (const Label* caption = item->getCaption(); caption && caption->isVisible() && !caption->getString().empty())
      tab.caption = caption->getWorldBoundingBox().center();
    tabs.push_back(tab);
  }
  return tabs;
}

/// Which way a line of tabs runs: a row from left to right, a column from top to bottom.
enum class Line { Row, Column };

/// A box seen along a line: where it starts and ends in the line's order, and its middle and thickness across it.
struct Along {
  float start;
  float end;
  float middle;
  float thickness;
};

Along along(const Rect& area, Line line) {
  if (line == Line::Row) return {area.minX(), area.maxX(), area.center().y, area.size.height};
  return {-area.maxY(), -area.minY(), area.center().x, area.size.width};
}

/// The lines of tabs among the buttons that run `line`'s way, each in its order.
std::vector<std::vector<const Tab*>> linesOf(const std::vector<Tab>& tabs, Line line) {
  std::vector<const Tab*> sorted;
  for (const Tab& tab : tabs) sorted.push_back(&tab);
  std::sort(sorted.begin(), sorted.end(), [line](const Tab* one, const Tab* other) {
    return along(one->area, line).start < along(other->area, line).start;
  });
  std::vector<std::vector<const Tab*>> lines;
  std::set<const Tab*> placed;
  for (const Tab* first : sorted) {
    if (placed.contains(first)) continue;
    std::vector<const Tab*> found{first};
    placed.insert(first);
    for (const Tab* next : sorted) {
      const Tab& last = *found.back();
      const Along was = along(last.area, line);
      const Along is = along(next->area, line);
      if (placed.contains(next) || is.start < was.end - 1) continue;
      const bool oneKind = next->picture == last.picture &&
                           std::abs(next->area.size.width - last.area.size.width) < 1 &&
                           std::abs(next->area.size.height - last.area.size.height) < 1;
      const bool near = is.start - was.end <= was.end - was.start;
      const bool level = std::abs(is.middle - along(first->area, line).middle) <= was.thickness * kRowBand;
      if (oneKind && near && level) {
        found.push_back(next);
        placed.insert(next);
      }
    }
    if (found.size() > 1) lines.push_back(std::move(found));
  }
  return lines;
}

/// The value that most of the line's tabs share, rounded to a pixel; the first's among equals.
template <typename Of>
std::optional<float> mostOf(const std::vector<const Tab*>& row, Of of) {
  std::map<int, int> counts;
  std::optional<float> most;
  int highest = 0;
  for (const Tab* tab : row) {
    const std::optional<float> value = of(*tab);
    if (!value) continue;
    const int count = ++counts[static_cast<int>(std::lround(*value))];
    if (count > highest) {
      highest = count;
      most = static_cast<float>(std::lround(*value));
    }
  }
  return most;
}

/// How far along a line of words, in the heights of its letters, a number level with it reads as a word of the line,
/// of a name or of the hit count: a few capitals' widths, more than the gap between two names side by side.
constexpr float kLineReach = 2.5f;

/// The hit count's digits and word: a line of words of the HUD drawn of pictures, as a fight's numbers are.
bool isHitCount(const Node& node) {
  return dynamic_cast<const StaticNumberEffect*>(&node) || dynamic_cast<const StaticWordEffect*>(&node);
}

/// Whether a number stands on the line of `letters` close beside it, where it reads as a word of theirs: level with at
/// least half their height, and nearer to them than the reach of a word along the line, of letters `tall` (their own
/// height unless they pop for a moment).
bool standsOnTheLineOf(const Rect& number, const Rect& letters, std::optional<float> tall = {}) {
  const float level = std::min(number.maxY(), letters.maxY()) - std::max(number.minY(), letters.minY());
  const float apart = std::max(number.minX() - letters.maxX(), letters.minX() - number.maxX());
  return level >= letters.size.height / 2 && apart < kLineReach * tall.value_or(letters.size.height);
}

/// How far apart, in the lower one's heights, two numbers level with each other stand at least, so as not to read as
/// one
/// ("Crit! -319 Crit! -319"): about a digit's width with its spacing, more than twice the gap between the word and the
/// digits of one.
constexpr float kNumbersApart = 0.75f;

/// Whether two numbers stand side by side on one line closer than that: level with at least half the lower one's
/// height.
bool standBesideAsOne(const Rect& number, const Rect& other) {
  const float lower = std::min(number.size.height, other.size.height);
  const float level = std::min(number.maxY(), other.maxY()) - std::max(number.minY(), other.minY());
  const float apart = std::max(number.minX() - other.maxX(), other.minX() - number.maxX());
  return level >= lower / 2 && apart < kNumbersApart * lower;
}

/// How far from its fighter's middle, in its own heights, the nearer end of a number may stand before it reads as the
/// blow of another fighter, near whom it stands: beyond his figure and the room that a name's line keeps beside it.
constexpr float kNumberReach = 5;

/// How far apart the points of a name's letters are that are looked at under a HUD.
constexpr float kNameStep = 2;

/// Whether two areas share more than the letters' reach each way.
bool overlaps(const Rect& one, const Rect& other) {
  const Rect both = one.intersection(other);
  return both.size.width > kSlack && both.size.height > kSlack;
}

/// The names over heads in the scene, as the HUD over it leaves them to be read (TextFitKinds::scene).
void findNamesUnderTheHud(const std::vector<SceneName>& names, const std::vector<Drawn>& drawn, const Rect& window,
                          const Node& screen, const std::string& screenName, std::vector<std::string>& findings) {
  const auto nameOf = [](const SceneName& name) {
    if (!name.label) return fmt::format("a number rising over {}", classNameOf(typeid(*name.owner)));
    return fmt::format("the name \"{}\" over {}", name.label->getString(), classNameOf(typeid(*name.owner)));
  };
  const auto inkAt = [](const SceneName& name, Point point) {
    if (name.label) return hasInkAt(*name.label, point);
    return std::any_of(name.digits.begin(), name.digits.end(),
                       [&](const Drawn& digit) { return paints(digit, point, kSeen); });
  };
  std::vector<bool> seen(names.size());
  for (std::size_t index = 0; index < names.size(); ++index) {
    const SceneName& name = names[index];
    if (!name.area.intersects(window)) continue;
    std::vector<const Drawn*> over;
    for (const Drawn& box : drawn) {
      if (box.kind != Kind::Box || !box.area.intersects(name.area)) continue;
      // A number rises for a moment: a cue that comes and goes over the fight may cross it, a panel or a button of
      // the HUD, which stays, may not.
      if (!name.label && !dynamic_cast<const NineSlice*>(box.node) && !isOnAButton(*box.node)) continue;
      over.push_back(&box);
    }
    // Each point of its letters in the window: hidden by what is painted over the scene, or by the HUD's own boxes.
    int letters = 0;
    int hidden = 0;
    const Drawn* cover = nullptr;
    for (float y = name.area.minY() + kNameStep / 2; y < name.area.maxY(); y += kNameStep) {
      for (float x = name.area.minX() + kNameStep / 2; x < name.area.maxX(); x += kNameStep) {
        if (!window.contains({x, y}) || !inkAt(name, {x, y})) continue;
        ++letters;
        bool isHidden = false;
        for (const Drawn* box : over) {
          if (!paints(*box, {x, y}, kHiding)) continue;
          isHidden = true;
          if (box->part != Part::Screen) continue;
          if (!cover) cover = box;
          break;
        }
        hidden += isHidden ? 1 : 0;
      }
    }
    if (letters == 0 || hidden == letters) continue;  // not seen
    seen[index] = true;
    // A name may pass out of the window's side with its owner as the view moves along; a number that is seen at all
    // rises whole inside the window, its sides too.
    if (!name.label) {
      const Rect& area = name.area;
      const char* edge = area.maxY() > window.maxY() + kHair   ? "top"
                         : area.minY() < window.minY() - kHair ? "foot"
                         : area.minX() < window.minX() - kHair ? "left side"
                         : area.maxX() > window.maxX() + kHair ? "right side"
                                                               : nullptr;
      if (edge) {
        findings.push_back(
            fmt::format("{}: {} is cut by the window's {}, at {}", screenName, nameOf(name), edge, describe(area)));
      }
    }
    if (cover) {
      findings.push_back(fmt::format("{}: {} lies under {}, which covers some of its letters, at {}", screenName,
                                     nameOf(name), describe(*cover->node, screen, screenName), describe(name.area)));
    }
    // A number's digits are pictures, whose drawn part is their area to the pixel: one that touches a text of the HUD
    // runs into it, where a name's letters may share their slack.
    const auto meets = [&name](const Rect& text) {
      return name.label ? overlaps(text, name.area) : text.intersects(name.area);
    };
    for (const Drawn& text : drawn) {
      if (text.kind != Kind::Text || text.part != Part::Screen) continue;
      if (meets(text.area)) {
        findings.push_back(fmt::format("{}: {} lies under {} \"{}\", at {}", screenName, nameOf(name),
                                       describe(*text.node, screen, screenName), text.text,
                                       describe(text.area.intersection(name.area))));
      } else if (!name.label && isHitCount(*text.node) &&
                 standsOnTheLineOf(name.area, text.area, text.area.size.height / text.node->getScale())) {
        // "-372 1 Hit": a number reads as a word of the hit count as it does of a name. A new count pops for a
        // moment, and its line keeps the reach of its letters at rest.
        findings.push_back(fmt::format("{}: {} stands on the line of {} \"{}\", close beside it, at {}", screenName,
                                       nameOf(name), describe(*text.node, screen, screenName), text.text,
                                       describe(name.area)));
      }
    }
  }
  for (std::size_t one = 0; one < names.size(); ++one) {
    for (std::size_t other = one + 1; other < names.size(); ++other) {
      const SceneName& first = names[one];
      const SceneName& second = names[other];
      if (!seen[one] || !seen[other] || !first.keptApart || !second.keptApart || first.owner == second.owner ||
          !overlaps(first.area, second.area)) {
        continue;
      }
      findings.push_back(fmt::format("{}: {} overlaps {}, at {}", screenName, nameOf(second), nameOf(first),
                                     describe(first.area.intersection(second.area))));
    }
  }
  // A rising number keeps off every other, of its own fighter or another's, and off every name over a head, a
  // monster's too: its digits are pictures, so they meet another's where their drawn parts meet, and a name's letters
  // where they overlap them beyond the slack. Nor does it stand on a name's line close beside it, where it reads as a
  // word of the name ("-37 Caelia", "Ember Fox -28"), or beside another number closer than a digit, nor far from its
  // fighter.
  const auto digitsMeet = [](const SceneName& number, const auto& meets) {
    return std::any_of(number.digits.begin(), number.digits.end(),
                       [&](const Drawn& digit) { return meets(digit.area); });
  };
  const auto onTheLineOf = [](const SceneName& number, const SceneName& name) {
    return standsOnTheLineOf(number.area, name.area);
  };
  for (std::size_t index = 0; index < names.size(); ++index) {
    const SceneName& number = names[index];
    if (number.label || !seen[index]) continue;
    const float middle = number.owner->getTransformToWorld().apply(Point()).x;
    const float nearer = std::max(number.area.minX() - middle, middle - number.area.maxX());
    if (nearer > kNumberReach * number.area.size.height) {
      findings.push_back(fmt::format("{}: {} stands {:.0f} px from its middle, far from it, at {}", screenName,
                                     nameOf(number), nearer, describe(number.area)));
    }
  }
  for (std::size_t one = 0; one < names.size(); ++one) {
    for (std::size_t other = 0; other < names.size(); ++other) {
      const SceneName& number = names[one];
      const SceneName& over = names[other];
      if (one == other || !seen[one] || !seen[other] || number.label || (!over.label && other < one)) continue;
      const bool meet =
          over.label ? digitsMeet(number, [&](const Rect& digit) { return overlaps(digit, over.area); })
                     : digitsMeet(number, [&](const Rect& digit) {
                         return digitsMeet(over, [&](const Rect& its) { return !isEmpty(digit.intersection(its)); });
                       });
      if (!meet) {
        if (over.label ? onTheLineOf(number, over) : standBesideAsOne(number.area, over.area)) {
          findings.push_back(fmt::format("{}: {} stands on the line of {}, close beside it, at {}", screenName,
                                         nameOf(number), nameOf(over), describe(number.area)));
        }
        continue;
      }
      findings.push_back(fmt::format("{}: {} lies over {}, at {}", screenName, nameOf(number), nameOf(over),
                                     describe(number.area.intersection(over.area))));
    }
  }
}

/// How many letters on each side of a mark between two parts of an item's description tell that a text shows it.
constexpr std::size_t kMarkContext = 8;

/// Whether a text shows an item's description with the marks between its parts ("more.*Found in"), where each part
/// belongs on a line of its own, as the items' tips show it.
bool showsDescriptionMarks(const std::string& text) {
  if (text.find('*') == std::string::npos) return false;
  for (const auto& entry : ItemCfg::getAllItemDatas()) {
    const std::string desc = entry.second.ReadStr("desc");
    for (std::size_t mark = desc.find('*'); mark != std::string::npos; mark = desc.find('*', mark + 1)) {
      if (mark == 0 || mark + 1 == desc.size()) continue;  // a mark at an end joins no two parts
      const std::size_t from = mark > kMarkContext ? mark - kMarkContext : 0;
      if (text.find(desc.substr(from, mark - from + 1 + kMarkContext)) != std::string::npos) return true;
    }
  }
  return false;
}

/// How far a floating tip's plate may reach past its letters on each side: a plate, not a panel.
constexpr float kTipPlateMargin = 48;

/// The plate of a floating tip: a picture painted over the screen outside its tree, just under a text of the same
/// part, that holds its letters with no more than a plate's margin around them; null for any other text.
const Drawn* plateOfTip(const Drawn& text, const std::vector<Drawn>& drawn) {
  if (text.kind != Kind::Text || text.part != Part::Over) return nullptr;
  const Drawn* frame = nullptr;
  if (!frameOf(text, drawn, frame) || !frame || frame->kind != Kind::Box || frame->part != Part::Over) return nullptr;
  const Rect& plate = frame->area;
  // Round the label's box, which is as wide as its longest line may be, where its letters take less: a plate that the
  // label carries along, as a tip that rises does. A box beside a label, as a dialog's round its description, holds
  // the dialog's text, not a tip.
  Rect letters = text.area;
  if (dynamic_cast<const Label*>(text.node) && frame->node->getParent() == text.node)
    letters = letters.united(text.node->getWorldBoundingBox());
  const bool snug = plate.size.width <= letters.size.width + 2 * kTipPlateMargin &&
                    plate.size.height <= letters.size.height + 2 * kTipPlateMargin;
  return snug && holds(plate, text.area) ? frame : nullptr;
}

/// Floating tips over each other: the plate of a later one, painted over the letters of an earlier, hides what they
/// say, where the letters of two texts would at least show that they overlap.
void findTipsUnderTips(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                       const std::string& screenName, std::vector<std::string>& findings) {
  std::vector<std::pair<const Drawn*, const Drawn*>> tips;  // each text, and its plate
  for (const Drawn& text : drawn) {
    if (!text.area.intersects(window)) continue;
    if (const Drawn* plate = plateOfTip(text, drawn)) tips.emplace_back(&text, plate);
  }
  for (const auto& [under, underPlate] : tips) {
    for (const auto& [over, plate] : tips) {
      if (plate->order <= under->order || plate == underPlate) continue;
      const Rect both = plate->area.intersection(under->area);
      if (isEmpty(both) || both.size.width <= kSlack || both.size.height <= kSlack) continue;
      findings.push_back(fmt::format("{}: {} \"{}\" lies under the plate of the floating {} \"{}\", at {}", screenName,
                                     describe(*under->node, screen, screenName), under->text,
                                     describe(*over->node, screen, screenName), over->text, describe(both)));
    }
  }
}

/// A tip that a screen sets beside the field that it speaks of stands clear of it: its plate over a strip of the
/// field's edge lies on the field, where a player looks for what he typed. A tip in the window's middle floats over
/// whatever lies there, as over the screen's texts.
void findTipsOnTheEdgeOfAField(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                               const std::string& screenName, std::vector<std::string>& findings) {
  for (const Drawn& text : drawn) {
    const Drawn* plate = text.area.intersects(window) ? plateOfTip(text, drawn) : nullptr;
    if (!plate || plate->area.center().distanceTo(window.center()) <= kSlack) continue;
    for (const Drawn& field : drawn) {
      if (field.order >= plate->order) break;
      if (field.part != Part::Screen || !dynamic_cast<const EditBox*>(field.node)) continue;
      const Rect both = plate->area.intersection(field.area);
      if (isEmpty(both) || both.size.width <= kSlack || both.size.height <= kSlack ||
          holdsExactly(plate->area, field.area)) {
        continue;
      }
      findings.push_back(fmt::format("{}: the plate of the floating {} \"{}\" lies on the edge of the field {}, at {}",
                                     screenName, describe(*text.node, screen, screenName), text.text,
                                     describe(*field.node, screen, screenName), describe(both)));
    }
  }
}

/// Whether the text is a tip that rises on the game's layer of tips: it, or the row that holds it, moves still. The
/// refusal stands, and a rising tip has gone once it stops.
bool isRisingTip(const Node& text) {
  bool moves = false;
  for (const Node* up = &text; up; up = up->getParent()) {
    if (dynamic_cast<const WritingTips*>(up)) return moves;
    moves = moves || up->getActionCount() > 0;
  }
  return false;
}

/// The tip, a child of the game's layer of tips, that `text` belongs to, and the layer.
std::pair<const Node*, const WritingTips*> tipOf(const Node& text) {
  const Node* tip = &text;
  for (const Node* up = text.getParent(); up; tip = up, up = up->getParent()) {
    if (const auto* layer = dynamic_cast<const WritingTips*>(up)) return {tip, layer};
  }
  return {nullptr, nullptr};
}

/// Whether the box is a button, or a picture of one.
bool isOfAMenuItem(const Drawn& box) {
  for (const Node* up = box.node; up; up = up->getParent()) {
    if (dynamic_cast<const MenuItem*>(up)) return true;
  }
  return false;
}

/// How far a rising tip keeps from the words, buttons and borders around it, each way: the way's clearance that the
/// game gives it, and a hair for the rounding of pixels.
constexpr float kTipsRoom = 8;
/// How far apart the places are where a tip that covers the screen for want of room is looked for a room.
constexpr float kRoomStep = 4;

/// Where the screen leaves a room, clear of its words, buttons and panels' borders, for the rising tip `text` on
/// `plate`, on one line at its size: a full screen's frame often holds one across it where the tip, set in more lines
/// for a dialog's width, found none, and a plain panel inside a screen holds a one-line tip close inside the line that
/// it draws. Nothing where it leaves none, or where the tip is on one line and other tips show with it: they may have
/// held the room as it came.
std::optional<Rect> roomOnOneLine(const Drawn& text, const Drawn& plate, const std::vector<Drawn>& drawn,
                                  const Rect& window) {
  auto* label = dynamic_cast<Label*>(text.node);
  if (!label) return std::nullopt;
  if (label->getLineCount() < 2 && std::ranges::any_of(drawn, [&](const Drawn& other) {
        const Drawn* theirs = &other == &text ? nullptr : plateOfTip(other, drawn);
        return theirs && theirs != &plate;
      })) {
    return std::nullopt;
  }
  const Rect box = label->getWorldBoundingBox();
  const float scale = label->getContentSize().height > 0 ? box.size.height / label->getContentSize().height : 1;
  const Label& line = *make<Label>(label->getString(), label->getFontName(), label->getFontSize());
  const Size onOneLine(line.getContentSize().width * scale + plate.area.size.width - box.size.width + 2 * kTipsRoom,
                       line.getContentSize().height * scale + plate.area.size.height - box.size.height + 2 * kTipsRoom);
  // What it keeps off, and the panels whose borders it keeps inside or out of, as the screen paints them.
  std::vector<Rect> kept;
  std::vector<std::pair<Rect, Rect>> panels;  // each panel, and the part of it inside its border
  for (const Drawn& under : drawn) {
    if (under.order >= plate.order) break;
    if (under.part != Part::Screen) continue;
    if (under.kind == Kind::Text || (isSmall(under) && isOfAMenuItem(under))) {
      kept.push_back(under.area);
    } else if (under.kind == Kind::Box && !isSmall(under) && !isOfAMenuItem(under)) {
      if (const std::optional<Rect> inside = insideItsBorder(under, Gilt::Whole))
        panels.emplace_back(under.area, *inside);
    }
  }
  for (float y = window.minY(); y + onOneLine.height <= window.maxY(); y += kRoomStep) {
    for (float x = window.minX(); x + onOneLine.width <= window.maxX(); x += kRoomStep) {
      const Rect room({x, y}, onOneLine);
      if (std::ranges::any_of(kept, [&](const Rect& area) { return overlaps(room, area); })) continue;
      const auto crosses = [&](const std::pair<Rect, Rect>& panel) {
        return overlaps(room, panel.first) && !holdsExactly(panel.second, room);
      };
      if (std::ranges::none_of(panels, crosses)) return room;
    }
  }
  return std::nullopt;
}

/// A tip that rises over a screen while the player reads it keeps clear of what the screen shows: its plate over an
/// icon, a button or a caption of the screen hides what the player was looking at, and across the border of a panel
/// or a card it seems to belong to both sides. A panel or a backdrop, larger than an icon, it may float over inside
/// its border. Where the screens leave it no clear way, it may cover icons; where they leave it no way but over
/// words, buttons or borders, it may cover anything.
void findRisingTipsOverTheScreen(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                                 const std::string& screenName, std::vector<std::string>& findings) {
  for (const Drawn& text : drawn) {
    const Drawn* plate = text.area.intersects(window) ? plateOfTip(text, drawn) : nullptr;
    if (!plate || !isRisingTip(*text.node)) continue;
    const auto [tip, layer] = tipOf(*text.node);
    if (!layer) continue;
    if (layer->coversWordsForWantOfRoom(*tip)) {
      // It may cover anything where the screen leaves it no room; but not where a room holds it on one line.
      if (const std::optional<Rect> room = roomOnOneLine(text, *plate, drawn, window)) {
        findings.push_back(fmt::format(
            "{}: the rising tip \"{}\" covers words, buttons or borders for want of room, at {}, where the room at {} "
            "holds it on one line",
            screenName, text.text, describe(plate->area), describe(*room)));
      }
      continue;
    }
    const bool forWantOfRoom = layer->coversLeastForWantOfRoom(*tip);
    // A plate whose rim comes within a hair of a border's line reads as resting on it, the two rims one.
    Drawn resting = *plate;
    resting.area = grown(plate->area, kSlack);
    for (const Drawn& under : drawn) {
      if (under.order >= plate->order) break;
      if (under.part != Part::Screen) continue;
      const bool words = under.kind == Kind::Text;
      const bool button = !words && isSmall(under) && isOfAMenuItem(under);
      const bool icon = under.kind == Kind::Box && isSmall(under) && !dynamic_cast<const ColorLayer*>(under.node);
      if (!words && !button && (!icon || forWantOfRoom)) {
        // A panel or a card, larger than an icon: the tip stays inside its border, the inner line of its gilt too, or
        // out of it.
        if (under.kind != Kind::Box || isSmall(under) || isOfAMenuItem(under) ||
            !liesAcrossTheBorder(resting, under, drawn, Gilt::Whole)) {
          continue;
        }
        findings.push_back(fmt::format("{}: the rising tip \"{}\" lies across the border of the panel {} {}, at {}",
                                       screenName, text.text, describe(*under.node, screen, screenName),
                                       describe(under.area), describe(plate->area)));
        break;
      }
      const Rect both = plate->area.intersection(under.area);
      if (isEmpty(both) || both.size.width <= kSlack || both.size.height <= kSlack) continue;
      if (isHidden(both, under.order, plate->order, drawn)) continue;  // hidden before the tip came
      findings.push_back(fmt::format("{}: the rising tip \"{}\" lies over the {} {}{}, at {}", screenName, text.text,
                                     words ? "caption" : (button ? "button" : "picture"),
                                     describe(*under.node, screen, screenName),
                                     words ? " \"" + under.text + "\"" : std::string(), describe(both)));
      break;  // the first that it hides names the place; an icon's button and pictures are one thing to the eye
    }
  }
}

/// The piece of the tree under the scene that `node` belongs to: a screen, a dialog or a HUD.
const Node* topOf(const Node& node) {
  const Node* top = &node;
  while (top->getParent() && top->getParent()->getParent()) top = top->getParent();
  return top;
}

/// A tip that stands where the player reads it, as a refusal does, keeps inside the dialog or the screen's frame that
/// it stands over, the largest panel under its middle of the piece painted last there: across the border it seems to
/// belong to both sides, unless no place inside spared it. A card inside, as one that opens after the tip, it may
/// cross.
void findStandingTipsAcrossABorder(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                                   const std::string& screenName, std::vector<std::string>& findings) {
  for (const Drawn& text : drawn) {
    const Drawn* plate = text.area.intersects(window) ? plateOfTip(text, drawn) : nullptr;
    if (!plate || isRisingTip(*text.node)) continue;
    const auto [tip, layer] = tipOf(*text.node);
    if (!layer || layer->standsForWantOfRoom()) continue;
    const Drawn* dialog = nullptr;
    for (const Drawn& under : drawn) {
      if (under.order >= plate->order) break;
      if (under.part != Part::Screen || under.kind != Kind::Box || isSmall(under) || isOfAMenuItem(under) ||
          !under.area.contains(plate->area.center()) || holdsExactly(under.area, window)) {
        continue;
      }
      const bool later = !dialog || topOf(*under.node) != topOf(*dialog->node);
      if (later || under.area.size.width * under.area.size.height > dialog->area.size.width * dialog->area.size.height)
        dialog = &under;
    }
    Drawn resting = *plate;
    resting.area = grown(plate->area, kSlack);
    if (!dialog || !liesAcrossTheBorder(resting, *dialog, drawn, Gilt::Whole)) continue;
    findings.push_back(fmt::format("{}: the standing tip \"{}\" lies across the border of the panel {} {}, at {}",
                                   screenName, text.text, describe(*dialog->node, screen, screenName),
                                   describe(dialog->area), describe(plate->area)));
  }
}

/// The most lines that a tip which stands is set in, a word or two to a line: in more it reads as a column of words.
/// A long tip in as many lines of more words each reads as lines.
constexpr int kMostStandingTipLines = 4;
constexpr float kWordsOfAColumnsLine = 2;

/// A tip that stands where the player reads it, as a refusal or a notice does, reads in a few lines across its plate;
/// a room narrower than its text sets it in a column of words.
void findStandingTipsInAColumn(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                               const std::string& screenName, std::vector<std::string>& findings) {
  for (const Drawn& text : drawn) {
    const auto* label = dynamic_cast<const Label*>(text.node);
    const Drawn* plate = label && text.area.intersects(window) ? plateOfTip(text, drawn) : nullptr;
    if (!plate || isRisingTip(*text.node) || !tipOf(*text.node).second) continue;
    const int lines = label->getLineCount();
    const auto words = static_cast<float>(std::ranges::count(text.text, ' ') + 1);
    if (lines <= kMostStandingTipLines || words > kWordsOfAColumnsLine * static_cast<float>(lines)) continue;
    findings.push_back(fmt::format("{}: the standing tip {} \"{}\" is set in {} lines, a column of words, at {}",
                                   screenName, describe(*text.node, screen, screenName), text.text, lines,
                                   describe(plate->area)));
  }
}

/// The guidance bubble whose plate `box` is; null for any other box.
const NewPromptUI* bubbleOfPlate(const Drawn& box) {
  if (box.kind != Kind::Box || !dynamic_cast<const NineSlice*>(box.node)) return nullptr;
  for (const Node* up = box.node->getParent(); up; up = up->getParent()) {
    if (const auto* bubble = dynamic_cast<const NewPromptUI*>(up)) return bubble;
  }
  return nullptr;
}

/// A guidance bubble points at a control and leaves the words around it to be read, unlike a floating tip or a
/// pop-up: its plate, painted over a text that is not its own, hides what the text says.
void findWordsUnderGuidance(const std::vector<Drawn>& drawn, const Rect& window, const Node& screen,
                            const std::string& screenName, std::vector<std::string>& findings) {
  for (const Drawn& plate : drawn) {
    const NewPromptUI* bubble = bubbleOfPlate(plate);
    if (!bubble) continue;
    const auto own = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& text) {
      return text.kind == Kind::Text && isBelow(*text.node, *bubble);
    });
    for (const Drawn& text : drawn) {
      if (text.order >= plate.order) break;  // painted over the plate, and read
      if (text.kind != Kind::Text || isBelow(*text.node, *bubble) || !text.area.intersects(window)) continue;
      const Rect both = plate.area.intersection(text.area);
      if (isEmpty(both) || both.size.width <= kSlack || both.size.height <= kSlack) continue;
      if (isHidden(both, text.order, plate.order, drawn)) continue;  // what it covers was hidden before it came
      findings.push_back(fmt::format("{}: {} \"{}\" lies under the guidance bubble \"{}\", at {}", screenName,
                                     describe(*text.node, screen, screenName), text.text,
                                     own != drawn.end() ? own->text : std::string(), describe(both)));
    }
  }
}

}  // namespace fit

using namespace fit;

std::optional<Rect> inkInWindow(Label& label) {
  const auto ink = inkOf(label);
  return ink ? std::optional(label.getTransformToWorld().apply(*ink)) : std::nullopt;
}

std::vector<std::string> textFitFindings(Node& screen, const std::string& screenName,
                                         const std::vector<std::string>& names, const TextFitKinds& kinds) {
  Walk walk(screen);
  if (kinds.over || kinds.scene) {
    walk.visitAll(kinds.over, kinds.scene);
  } else {
    walk.visit(screen, std::nullopt, kOpaque);
  }
  const std::vector<Drawn>& drawn = walk.drawn;
  const Rect window({}, winSize());

  std::vector<std::string> findings;
  const auto find = [&](const Drawn& text, const std::string& what) {
    findings.push_back(
        fmt::format("{}: {} \"{}\" {}", screenName, describe(*text.node, screen, screenName), text.text, what));
  };
  for (const Drawn& text : drawn) {
    // What lies wholly outside the window is not seen, as a panel that has slid away; what the edge cuts is.
    if (text.kind != Kind::Text || !text.area.intersects(window)) continue;
    if (isHidden(text.area, text.order, std::numeric_limits<int>::max(), drawn)) continue;
    if (!holds(window, text.area)) find(text, "reaches outside the window, at " + describe(text.area));
    const Drawn* frame = nullptr;
    const auto area = frameOf(text, drawn, frame);
    if (area && !holdsExactly(*area, text.area)) {
      find(text, fmt::format("sticks out of its frame, {} {}, at {}", describe(*frame->node, screen, screenName),
                             describe(*area), describe(text.area)));
    } else if (const auto inside = kinds.borders && area ? insideTheBorder(*frame) : std::nullopt;
               inside && !holdsExactly(*inside, text.area)) {
      find(text, fmt::format("lies over the border of its frame, {} {}, at {}",
                             describe(*frame->node, screen, screenName), describe(*inside), describe(text.area)));
    }
    if (const Drawn* art = kinds.art ? artUnder(text, frame, drawn, window) : nullptr) {
      find(text, fmt::format("lies over the drawing of {}{}, at {}", describe(*art->node, screen, screenName),
                             art == frame ? ", its frame, which is art and no panel" : ", which is not its frame",
                             describe(art->area)));
    }
    if (const Drawn* cutter = cutterOf(text, drawn)) {
      find(text,
           fmt::format("is cut by {}, at {}", describe(*cutter->node, screen, screenName), describe(cutter->area)));
    }
    if (const Drawn* popUp = kinds.popUps ? popUpCutting(text, drawn, window, kinds.held) : nullptr) {
      find(text, fmt::format("is cut by the edge of the pop-up {} at {}, which lays no veil over the screen",
                             describe(*popUp->node, screen, screenName), describe(popUp->area)));
    }
    if (const Drawn* cover = kinds.art ? coverOf(text, drawn) : nullptr) {
      find(text, fmt::format("lies under the drawing of {}, which hides some of its letters, at {}",
                             describe(*cover->node, screen, screenName), describe(cover->area)));
    }
    if (const auto* label = dynamic_cast<const Label*>(text.node); label && label->isCut()) {
      find(text, "is cut by its box, which is too small for its lines or a word");
    }
    if (holdsChinese(text.text, names)) find(text, "is in Chinese");
    if (const auto ratio = kinds.contrast ? contrastWithItsGround(text, drawn) : std::nullopt;
        ratio && *ratio < kLeastLegibleContrast) {
      find(text, fmt::format("reads poorly on its ground, at a contrast of {:.1f} to 1 without an outline", *ratio));
    }
    if (showsDescriptionMarks(text.text)) {
      find(text, "shows an item's description with the marks between its parts, which belong on lines of their own");
    }
    for (const Drawn& other : drawn) {
      if (&other == &text) break;
      if (other.kind != Kind::Text || other.text == text.text || !other.area.intersects(window))
        continue;  // a shadow is a copy of its text
      const Rect both = other.area.intersection(text.area);
      if (both.size.width > kSlack && both.size.height > kSlack && !isHidden(both, other.order, text.order, drawn)) {
        find(text, fmt::format("overlaps {} \"{}\", at {}", describe(*other.node, screen, screenName), other.text,
                               describe(both)));
      }
    }
  }
  if (kinds.twice) {
    for (const Drawn& text : drawn) {
      if (text.kind != Kind::Text || !text.area.intersects(window) ||
          isHidden(text.area, text.order, std::numeric_limits<int>::max(), drawn)) {
        continue;
      }
      for (const Drawn& other : drawn) {
        if (&other == &text) break;
        if (other.kind != Kind::Text || !other.area.intersects(window) ||
            !isOneTitleTwice(text, other, drawn, window, kinds.held) ||
            isHidden(other.area, other.order, std::numeric_limits<int>::max(), drawn)) {
          continue;
        }
        find(text, fmt::format("is shown twice, also as {}, at {}", describe(*other.node, screen, screenName),
                               describe(other.area)));
      }
    }
  }
  if (kinds.tabs) {
    const std::vector<Tab> tabs = tabsOf(drawn);
    for (const Line line : {Line::Row, Line::Column}) {
      const bool row = line == Line::Row;
      // Across a row, a tab's picture keeps its top and bottom and its caption its height; down a column, its sides
      // and the caption's middle across.
      const auto low = [row](const Tab& tab) { return std::optional(row ? tab.shown.minY() : tab.shown.minX()); };
      const auto high = [row](const Tab& tab) { return std::optional(row ? tab.shown.maxY() : tab.shown.maxX()); };
      const auto caption = [row](const Tab& tab) {
        return tab.caption ? std::optional(row ? tab.caption->y : tab.caption->x) : std::nullopt;
      };
      for (const std::vector<const Tab*>& found : linesOf(tabs, line)) {
        const auto lowest = mostOf(found, low);
        const auto highest = mostOf(found, high);
        const auto captions = mostOf(found, caption);
        for (const Tab* tab : found) {
          const auto off = [](const std::optional<float>& value, const std::optional<float>& usual) {
            return value && usual && std::abs(*value - *usual) >= 1;
          };
          if (!off(low(*tab), lowest) && !off(high(*tab), highest) && !off(caption(*tab), captions)) continue;
          const char* name = row ? "row" : "column";
          findings.push_back(fmt::format(
              "{}: {} \"{}\" is out of the line of its {} of {} tabs: its picture at {}{}, the {}'s from {:.0f} to "
              "{:.0f}{}",
              screenName, describe(*tab->item, screen, screenName),
              tab->item->getCaption() ? tab->item->getCaption()->getString() : std::string(), name, found.size(),
              describe(tab->shown),
              caption(*tab) ? fmt::format(", its caption's middle at {:.0f}", *caption(*tab)) : "", name,
              lowest.value_or(0), highest.value_or(0),
              captions ? fmt::format(", their captions' at {:.0f}", *captions) : ""));
        }
      }
    }
  }
  if (kinds.popUps) {
    std::vector<const Drawn*> popUps;
    for (const Drawn& box : drawn) {
      if (!isPopUpFrame(box, window, kinds.held, drawn)) continue;
      for (const Drawn* under : popUps) {
        // A panel inside a pop-up, as a list's inset, is a part of it.
        const Node* holder = under->node->getParent();
        if (!box.area.intersects(under->area) || (holder && isBelow(*box.node, *holder)) ||
            isDimmedBetween(*under, box, drawn, window)) {
          continue;
        }
        findings.push_back(fmt::format("{}: {} at {} is open over another pop-up, {} at {}", screenName,
                                       describe(*box.node, screen, screenName), describe(box.area),
                                       describe(*under->node, screen, screenName), describe(under->area)));
      }
      popUps.push_back(&box);
    }
  }
  if (kinds.scene) findNamesUnderTheHud(walk.names, drawn, window, screen, screenName, findings);
  if (kinds.over) {
    findTipsUnderTips(drawn, window, screen, screenName, findings);
    findTipsOnTheEdgeOfAField(drawn, window, screen, screenName, findings);
    findRisingTipsOverTheScreen(drawn, window, screen, screenName, findings);
    findStandingTipsAcrossABorder(drawn, window, screen, screenName, findings);
    findStandingTipsInAColumn(drawn, window, screen, screenName, findings);
  }
  findWordsUnderGuidance(drawn, window, screen, screenName, findings);
  findTextsShrunkByTheirFit(drawn, window, screen, screenName, names, findings);
  if (kinds.frames) {
    findFrameFaults(drawn, window, screen, screenName, findings);
    if (kinds.bubbles) findBubblesAcrossPanels(drawn, window, screen, screenName, findings);
  }
  std::sort(findings.begin(), findings.end());
  findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
  return findings;
}

}  // namespace test
