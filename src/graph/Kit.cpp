#include "graph/Kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <utf8cpp/utf8.h>

#include "common/MultiLanguageAdapter.h"
#include "engine/layout/Theme.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/OutlinedLabel.h"

using namespace engine;

namespace {

constexpr int kOutlineTag = -2;
constexpr int kOutlineCopies = 8;

/// A child behind a label, which draws the label's letters all around it.
class Outline : public Node {
 public:
  Outline(Color color, float width) : mWidth(width) { setColor(color); }

 private:
  void draw(Canvas& canvas, const Brush& brush) override {
    const auto& label = static_cast<const Label&>(*getParent());
    const SpriteFrame* letters = label.getFrame();
    if (!letters || label.getString().empty()) return;

    const Brush ink = brush.snapped().tinted(color::kWhite, label.getOpacity());
    const Size size = label.getContentSize();
    for (int copy = 0; copy < kOutlineCopies; ++copy) {
      const float angle = 2 * kPi * copy / kOutlineCopies;
      letters->draw(canvas, ink, {{}, size}, {Point(std::sin(angle), std::cos(angle)) * mWidth, size}, kBlendNormal);
    }
  }

  float mWidth;
};

}  // namespace

Point screenCenter() { return winSize().center(); }

bool isEnglish() {
  constexpr int kEnglish = 2;
  return MultiLanguageAdapter::Instance().getLanguageType() == kEnglish;
}

// The theme in force, read afresh as each layout that a screen reads reads it: a call before the content is in place
// must not keep an empty theme for the rest of the run. Main thread.
Color themeColor(const std::string& name) { return Theme::load().named(name); }

Label& outline(Label& label, Color color, float width) {
  label.removeChildByTag(kOutlineTag);
  label.addChild(make<Outline>(color, width), -1, kOutlineTag);
  return label;
}

bool hasOutline(const Label& label) {
  return label.getChildByTag(kOutlineTag) != nullptr || dynamic_cast<const OutlinedLabel*>(&label) != nullptr;
}

Label& addLabel(Node& parent, const std::string& text, float fontSize, Point position, Color color, Point anchor) {
  auto* label = make<Label>(text, kUiFont, fontSize);
  label->setColor(color);
  label->setAnchorPoint(anchor);
  label->setPosition(position);
  parent.addChild(label);
  return *label;
}

void setFittedString(Label& label, const std::string& text, float width) {
  // No more characters than points of width can show, even in the smallest type: a text from the wire may be
  // megabytes long, and only so many of its characters are ever laid out.
  const auto most = static_cast<std::size_t>(std::max(width, 1.0f));
  std::vector<std::size_t> ends;
  for (auto at = text.begin(); at != text.end() && ends.size() <= most;) {
    try {
      utf8::next(at, text.end());
    } catch (const utf8::exception&) {
      ++at;
    }
    ends.push_back(static_cast<std::size_t>(at - text.begin()));
  }
  label.setMaxWidth(width);
  if (ends.size() <= most) {
    label.setString(text);
    if (label.getContentSize().width <= width) return;
  } else {
    ends.pop_back();
  }

  // The most whole characters that fit before the ellipsis, found by halving.
  const auto cutAfter = [&](std::size_t count) { return text.substr(0, count ? ends[count - 1] : 0) + "\u2026"; };
  std::size_t fits = 0;
  for (std::size_t low = 1, high = ends.size(); low <= high;) {
    const std::size_t middle = low + (high - low) / 2;
    label.setString(cutAfter(middle));
    if (label.getContentSize().width <= width) {
      fits = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  label.setString(cutAfter(fits));
}

Sprite& addSprite(Node& parent, const std::string& image, Point position) {
  auto* sprite = make<Sprite>(image);
  sprite->setPosition(position);
  parent.addChild(sprite);
  return *sprite;
}

NineSlice& addSlice(Node& parent, const std::string& image, Size size, Point position, int tag) {
  auto* slice = make<NineSlice>(image, size);
  slice->setPosition(position);
  parent.addChild(slice, 0, tag);
  return *slice;
}

Node& addNode(Node& parent, Point position, int tag) {
  auto* node = make<Node>();
  node->setPosition(position);
  parent.addChild(node, 0, tag);
  return *node;
}

Rect cellWithItsParts(Point middle, Size size, const Node* hanging) {
  Rect area(middle - Point(size.width / 2, size.height / 2), size);
  if (hanging) {
    for (const Node* part : hanging->getChildren()) area = area.united(part->getWorldBoundingBox());
  }
  return area;
}
