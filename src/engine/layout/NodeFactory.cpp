/*
 * Turns one layout element into a stock node: create() finds the element's name in a table of
 * member functions and runs the maker it points to. The makers read attributes from mElement, work
 * out sizes against mFrame, take colours from mTheme and resolve handler names through mOwner.
 * Item and button captions go through the same styledLabel() as plain labels. A missing image,
 * text source or handler is reported as a fault on the element, and the node is still made. The
 * text source is shared by all factories.
 */
#include "engine/layout/NodeFactory.h"

#include <algorithm>
#include <charconv>

#include "engine/layout/LayoutOwner.h"
#include "engine/layout/Theme.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Particles.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/OutlinedLabel.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// Kept free on each side of a caption that lies on an item's picture.
constexpr float kCaptionMargin = 10;
constexpr std::string_view kGreyed = "grey";  // as a disabled image: the normal one, in grey

// A static inside a function is built on first use, so the source can be set at any point of
// startup. It stays empty until then, which words() checks.
std::function<std::string(int)>& textSource() {
  static std::function<std::string(int)> source;
  return source;
}

}  // namespace

void NodeFactory::setTextSource(std::function<std::string(int id)> source) { textSource() = std::move(source); }

Node* NodeFactory::create() const {
  // Built once, on the first call. A new kind of element needs an entry here; a name without one
  // gives null and no fault, so the caller decides what that means.
  static const std::map<std::string, Node* (NodeFactory::*)() const> kMakers = {
      {"slice", &NodeFactory::slice},         {"sprite", &NodeFactory::sprite},
      {"fill", &NodeFactory::fill},           {"label", &NodeFactory::label},
      {"item", &NodeFactory::item},           {"bmlabel", &NodeFactory::bitmapLabel},
      {"button", &NodeFactory::button},       {"progress", &NodeFactory::progress},
      {"edit", &NodeFactory::editBox},        {"scroll", &NodeFactory::scrollView},
      {"particles", &NodeFactory::particles},
  };
  const auto maker = kMakers.find(mElement.name);
  return maker == kMakers.end() ? nullptr : (this->*maker->second)();
}

/// Empty when the attribute is absent.
std::string NodeFactory::image(const std::string& key) const {
  std::string name = mElement.text(key);
  // The name is returned even after the fault, so callers go on with an image that is known to be
  // missing.
  if (!name.empty() && !SpriteFrame::exists(name)) mElement.fault("missing image " + name);
  return name;
}

// With a source set, "@90120" is read as id 90120 and the source's text is returned as it is,
// without the line break step below. "@home" has no digits after the sign, so it stays literal
// text.
std::string NodeFactory::words(const std::string& key) const {
  std::string text = mElement.text(key);
  int id = 0;
  if (text.starts_with('@') && std::from_chars(text.data() + 1, text.data() + text.size(), id).ec == std::errc()) {
    if (textSource()) return textSource()(id);
    mElement.fault("there is no source for the text " + text);
  }
  // A layout writes a line break as a backslash and an "n". Each pair becomes one character, and
  // the search resumes at that spot, where the new line break cannot match again.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
  return text;
}

// `resolve` is a member function of LayoutOwner, and its return type decides what this returns. An
// absent attribute gives null quietly; a name that the owner does not know, or that has no owner
// to ask, gives null and a fault.
template <typename Resolve>
auto NodeFactory::handler(const std::string& key, Resolve resolve) const {
  const std::string name = mElement.text(key);
  auto found = mOwner && !name.empty() ? (mOwner->*resolve)(name) : nullptr;
  if (!found && !name.empty()) mElement.fault("unknown handler '" + name + "'");
  return found;
}

/// Scales a picture to the element's size, or to cover its parent.
void NodeFactory::stretch(Node& node) const {
  const Size natural = node.getContentSize();
  const bool covers = mElement.flag("cover");
  const Size wanted = mElement.size(mFrame, covers ? mFrame.box.size : natural);
  // An empty picture has no proportions, and the divisions below would be by zero.
  if (natural.isEmpty()) return;
  const Point scale{wanted.width / natural.width, wanted.height / natural.height};
  // Covering keeps the proportions and takes the larger scale. A 100x50 picture over a 200x200
  // parent has scales 2 and 4, so it becomes 400x200 and overhangs at the sides. Without "cover"
  // it is distorted to the exact size.
  covers ? node.setScale(std::max(scale.x, scale.y)) : node.setScale(scale.x, scale.y);
}

Node* NodeFactory::slice() const {
  const std::string name = image();
  return make<NineSlice>(name.empty() ? nullptr : SpriteFrame::named(name), mElement.size(mFrame));
}

Node* NodeFactory::sprite() const {
  const std::string name = image();
  auto* sprite = name.empty() ? make<Sprite>() : make<Sprite>(name);
  // The index doubles as a pair of bits: "x" is 1, "y" is 2 and "xy" is 3, so the order of the
  // names matters.
  const int flip = mElement.choice("flip", {"", "x", "y", "xy"});
  sprite->setFlipX(flip & 1);
  sprite->setFlipY(flip & 2);
  if (mElement.choice("blend", {"normal", "add"})) sprite->setBlend(kBlendAdditive);
  stretch(*sprite);
  return sprite;
}

Node* NodeFactory::fill() const {
  const Color color = mTheme.color(mElement, "color", color::kBlack);
  // The cast gives both branches the common type Layer*, which the conditional needs.
  Layer* layer = mElement.has("to") ? make<GradientLayer>(color, mTheme.color(mElement, "to"))
                                    : static_cast<Layer*>(make<ColorLayer>(color));
  layer->setContentSize(mElement.size(mFrame, mFrame.box.size));
  return layer;
}

Label* NodeFactory::styledLabel(Size dimensions, Align align, VerticalAlign verticalAlign) const {
  const std::string font = mElement.text("font", Label::kDefaultFont);
  const float size = mElement.number("fontSize", Label::kDefaultFontSize);
  // Made with all that shapes its text, so that the text is laid out once, not once for each setting.
  Label* label = nullptr;
  if (mElement.text("outline", "none") == "none") {
    label = make<Label>(words(), font, size, dimensions, align, verticalAlign);
  } else {
    auto* outlined = make<OutlinedLabel>(words(), font, size, dimensions, align, verticalAlign);
    outlined->setOutlineColor(mTheme.color(mElement, "outline"));
    label = outlined;
  }
  label->setColor(mTheme.color(mElement, "color"));
  label->setMaxWidth(mElement.number("fit"));
  return label;
}

Node* NodeFactory::label() const {
  constexpr Align kAligns[] = {Align::Center, Align::Left, Align::Right};
  // The names must stay in the order of kAligns, as the index of one picks from the other.
  const Align align = kAligns[mElement.choice("align", {"center", "left", "right"})];
  // Here the index is cast directly, so the names must follow the order of the VerticalAlign
  // enumerators.
  const auto verticalAlign = static_cast<VerticalAlign>(mElement.choice("valign", {"top", "center", "bottom"}));
  return styledLabel(mElement.size(mFrame), align, verticalAlign);
}

Node* NodeFactory::bitmapLabel() const { return make<BitmapLabel>(words(), mElement.text("font")); }

// Null when there is no picture to show. "grey" is sorted out before image() is called, which
// would otherwise look for an image of that name and report it missing. With a "size" the picture
// is a nine-slice of that size, else a plain sprite.
Node* NodeFactory::itemImage(const std::string& key) const {
  const std::string name = mElement.text(key) == kGreyed ? "" : image(key);
  if (name.empty()) return nullptr;
  if (mElement.has("size")) return make<NineSlice>(name, mElement.size(mFrame));
  return make<Sprite>(name);
}

Node* NodeFactory::item() const {
  auto* item = make<MenuItem>(itemImage("image"), itemImage("selected"), itemImage("disabled"));
  // Without a "size" the item keeps the size it has from its images.
  item->setContentSize(mElement.size(mFrame, item->getContentSize()));
  item->setGreysWhenDisabled(mElement.text("disabled") == kGreyed);
  item->setEnabled(mElement.flag("enabled", true));
  item->setHandler(handler("on", &LayoutOwner::resolveMenuHandler), mElement.text("on"));
  if (!mElement.has("text")) return item;

  Label* caption = styledLabel();
  // An item with neither size nor images takes the size of its text. This has to come before the
  // size is read for placing the caption.
  if (item->getContentSize().isEmpty()) item->setContentSize(caption->getContentSize());
  item->setCaption(caption);
  const Size size = item->getContentSize();
  if (mElement.has("textAt")) {
    // The position is worked out within the item's own box, not in the frame of the item's parent.
    caption->setPosition(mElement.position("textAt", {size.center(), Rect({}, size)}));
  } else if (item->getNormalImage() && !mElement.has("fit")) {
    // On a picture 200 wide the caption gets at most 180. A "fit" in the layout takes precedence,
    // as styledLabel() has already applied it.
    caption->setMaxWidth(size.width - 2 * kCaptionMargin);
  }
  return item;
}

Node* NodeFactory::button() const {
  auto* button = make<ControlButton>(styledLabel());
  for (const auto& [key, state] : {std::pair{"image", ControlState::Normal},
                                   {"selected", ControlState::Highlighted},
                                   {"disabled", ControlState::Disabled}}) {
    // For "grey" no background is set for that state, and image() is not asked for a picture of
    // that name.
    if (mElement.has(key) && mElement.text(key) != kGreyed) button->setBackground(image(key), state);
  }
  button->setAdjustBackgroundImage(false);
  button->setPreferredSize(mElement.size(mFrame));
  button->setZoomOnTouchDown(mElement.flag("zoom", true));
  button->setEnabled(mElement.flag("enabled", true));
  for (const auto& [key, event] : {std::pair{"on", ControlEvent::TouchUpInside},
                                   {"onDown", ControlEvent::TouchDown},
                                   {"onDrag", ControlEvent::DragInside},
                                   {"onUpOutside", ControlEvent::TouchUpOutside}}) {
    // Only events that the layout names get a handler.
    if (!mElement.has(key)) continue;
    button->addHandler(event, handler(key, &LayoutOwner::resolveControlHandler), mElement.text(key));
  }
  return button;
}

Node* NodeFactory::progress() const {
  auto* bar = make<ProgressBar>(image(), mElement.flag("radial") ? ProgressType::Radial : ProgressType::Bar);
  // A bar without "percent" starts full.
  bar->setPercentage(mElement.number("percent", 100));
  stretch(*bar);
  return bar;
}

Node* NodeFactory::editBox() const {
  auto* box = make<EditBox>(mElement.size(mFrame), image());
  box->setFontSize(mElement.number("fontSize", Label::kDefaultFontSize));
  box->setFontColor(mTheme.color(mElement, "color"));
  box->setText(words());
  // The placeholder goes through words() too, so it can be an "@" id like the text itself.
  box->setPlaceholder(words("placeholder"));
  box->setMaxLength(mElement.integer("maxLength"));
  if (mElement.flag("password")) box->setInputFlag(InputFlag::Password);
  return box;
}

Node* NodeFactory::scrollView() const {
  auto* view = make<ScrollView>(mElement.size(mFrame, mFrame.box.size));
  constexpr ScrollDirection kDirections[] = {ScrollDirection::Vertical, ScrollDirection::Horizontal,
                                             ScrollDirection::Both};
  // The names must stay in the order of kDirections.
  view->setDirection(kDirections[mElement.choice("direction", {"vertical", "horizontal", "both"})]);
  view->setBounceable(mElement.flag("bounce", true));
  return view;
}

Node* NodeFactory::particles() const { return make<Particles>(mElement.text("file")); }

}  // namespace engine
