// The texts, buttons and panels of a HUD, which the names over the heads keep clear of, and when a name lies under one.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/object/Effects.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/OverheadParts.h"
#include "uilogic/hud/StreetDialog.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/widgets/FightCues.h"

using engine::Label;
using engine::Node;
using engine::Rect;
using overheads::isAcrossFigure;

namespace {

/// The see-through picture, which buttons and plates show where they only take touches.
bool isSeeThrough(const engine::SpriteFrame* frame) { return frame && frame->getName() == "Transparent.png"; }

/// A button's picture, or the plate of a wide button such as the line's: a name under it would show only in part. A
/// transparent one only takes touches.
bool isIcon(const engine::MenuItem& item) {
  const Node* image = item.getNormalImage();
  const engine::SpriteFrame* frame = nullptr;
  if (const auto* picture = dynamic_cast<const engine::Sprite*>(image)) {
    frame = picture->getFrame();
  } else if (const auto* plate = dynamic_cast<const engine::NineSlice*>(image)) {
    frame = plate->getFrame();
  } else {
    return false;
  }
  return !isSeeThrough(frame);
}

/// A plate that only takes touches, as a dialog's veil over the window.
bool isClearPlate(const Node& node) {
  const auto* plate = dynamic_cast<const engine::NineSlice*>(&node);
  return plate && isSeeThrough(plate->getFrame());
}

}  // namespace

void HudCaptions::find(const Node& node, int parent) {
  // What passes over the window's middle, over the heads, is judged by how long it stays. An effect that plays once
  // and goes, as the sparkle of a quest taken or handed in, hides no name for longer than a blink: a name left out
  // under it would flick off and back over the hero's head, and one drawn under it is read a moment later. A fight's
  // count and its "go" stand there for seconds, in front of the fighters whom the player looks at, and are read
  // there: a name under one is cut whatever its size, however wide it pulses, and waits (isFightCueFigure, below).
  if (const auto* effect = dynamic_cast<const UIEffect*>(&node); effect && effect->removesOnCompletion()) return;
  // A dialog over the street is no caption that the names make room for (see keepNamesClear).
  if (dynamic_cast<const StreetDialog*>(&node)) {
    mDialogs.push_back(&node);
    return;
  }
  const auto* label = dynamic_cast<const Label*>(&node);
  const auto* button = dynamic_cast<const engine::MenuItem*>(&node);
  // A plate of a button's own is its picture, which the button stands for.
  const engine::MenuItem* owner = nullptr;
  bool underSkill = false;
  for (int up = parent; up >= 0 && !owner && !underSkill; up = mFound[static_cast<std::size_t>(up)].parent) {
    owner = mFound[static_cast<std::size_t>(up)].button;
    underSkill = mFound[static_cast<std::size_t>(up)].skill;
  }
  // A fight's skill button takes its touches through the stick rather than as a menu's item: its pictures are the
  // button's, as a menu item's images are.
  const bool skill = dynamic_cast<const CDButton*>(&node) != nullptr;
  const bool underButton = owner != nullptr || underSkill;
  // A plate smaller than a name, as a badge's or a dot's, hides none of one.
  constexpr engine::Size kSmallestPanel{48, 20};
  const engine::Size size = node.getContentSize();
  const bool large = !underButton && size.width >= kSmallestPanel.width && size.height >= kSmallestPanel.height;
  const bool cue = isFightCueFigure(node);
  const bool panel = cue || (large && dynamic_cast<const engine::NineSlice*>(&node) != nullptr);
  // A picture of the HUD of its own, as the portrait of the way-finding button or the VIP row's crown.
  constexpr float kSmallestPicture = 16;  // smaller than a name's letters, as a dot, it hides none of them
  const bool picture = mPictures && !panel && dynamic_cast<const engine::Sprite*>(&node) != nullptr &&
                       size.width >= kSmallestPicture && size.height >= kSmallestPicture && !underButton;
  // A picture that a button carries beside its images, as its red dot, which stands on the button's corner and
  // reaches past its box. The images themselves are the button, which counts as its picture where it shows one.
  const bool ownImage = owner && (&node == owner->getNormalImage() || &node == owner->getSelectedImage() ||
                                  &node == owner->getDisabledImage());
  const bool mark = underButton && !ownImage && !label && dynamic_cast<const engine::Sprite*>(&node) != nullptr;
  const auto place = static_cast<int>(mFound.size());
  mFound.push_back({&node, parent, label, button, panel, picture, mark, skill, cue});
  for (const engine::Handle<Node>& child : node.children()) find(*child, place);
  // A node with neither a caption nor one below it need not be walked.
  if (!label && !button && !panel && !picture && !mark && mFound.size() == static_cast<std::size_t>(place) + 1)
    mFound.pop_back();
}

void HudCaptions::collect(const Node& hud, std::vector<HudCaption>& boxes, bool pictures, bool plates) {
  if (hud.takeTreeChange() || &hud != mHud || pictures != mPictures) {
    mHud = &hud;
    mPictures = pictures;
    mFound.clear();
    mDialogs.clear();
    find(hud, -1);
    mPlaced.assign(mFound.size(), {});
  }
  // Each node's transform is made once from its parent's, as Node::getTransformToWorld() makes it, and a node that
  // does not show hides all below it.
  for (std::size_t i = 0; i < mFound.size(); ++i) {
    const Found& found = mFound[i];
    Placed& placed = mPlaced[i];
    const Placed* parent = found.parent >= 0 ? &mPlaced[static_cast<std::size_t>(found.parent)] : nullptr;
    placed.shown = found.node->isVisible() && (!parent || parent->shown);
    if (!placed.shown) continue;
    const engine::Transform& toParent = found.node->getTransformToParent();
    if (parent) {
      placed.toWorld = parent->toWorld * toParent;
    } else {
      placed.toWorld = hud.getParent() ? hud.getParent()->getTransformToWorld() * toParent : toParent;
    }
    const bool text = found.label && !found.label->getString().empty();
    const bool icon = !text && found.button && isIcon(*found.button);
    const Rect area = placed.toWorld.apply(Rect({}, found.node->getContentSize()));
    // A plate across half the window, as a band or a shade behind a fight's HUD, is no panel that a name passes
    // under. One that stands at a side, however tall, as the social panel that the HUD opens, is: a name half under
    // it is cut.
    const engine::Size window = engine::winSize();
    const bool narrow = area.size.width < window.width / 2;
    // A dialog's plate, however wide, is drawn over the street: a name that meets it is cut by its rim.
    const bool panel =
        found.panel && found.node->getOpacity() > 0 && (narrow || found.cue || (plates && !isClearPlate(*found.node)));
    const bool picture =
        found.picture && found.node->getOpacity() > 0 && narrow && area.size.height < window.height / 2;
    const bool mark = found.mark && found.node->getOpacity() > 0;
    if (text || icon || panel || picture || mark)
      boxes.push_back({area, icon || picture || mark, panel, picture && !icon && !mark, text && picture});
  }
}

void HudCaptions::collectDialogs(std::vector<Rect>& areas) const {
  // What the dialog draws is what its pieces draw, at any depth: its plate is the picture inside a panel's group,
  // which is the whole box, where its heading and edit box are only the middle of it.
  const auto drawn = [](const auto& self, const Node& node, Rect& area) -> void {
    for (const engine::Handle<Node>& piece : node.children()) {
      if (!piece->isVisible()) continue;
      if (piece->getContentSize().width > 0 && piece->getContentSize().height > 0) {
        const Rect box = piece->getWorldBoundingBox();
        area = area.size.width > 0 ? area.united(box) : box;
      }
      self(self, *piece, area);
    }
  };
  for (const Node* dialog : mDialogs) {
    if (!dialog->isVisibleInTree()) continue;
    Rect area;
    drawn(drawn, *dialog, area);
    if (area.size.width > 0 && area.intersects(Rect({}, engine::winSize()))) areas.push_back(area);
  }
}

bool isUnderCaption(const Rect& name, const HudCaption& caption) {
  const Rect& area = caption.area;
  // Another's name on the line of a text, a space or two before it, reads as one more word of it.
  if (caption.words && name.maxY() > area.minY() && area.maxY() > name.minY()) {
    const float rows = std::min(name.maxY(), area.maxY()) - std::max(name.minY(), area.minY());
    const float apart = std::max(area.minX() - name.maxX(), name.minX() - area.maxX());
    if (rows > name.size.height / 2 && apart < kNameOffACaptionsLine) return true;
  }
  if (!caption.icon && !caption.panel) {
    const float shared = std::min(name.maxX(), area.maxX()) - std::max(name.minX(), area.minX());
    const float apart = std::max(area.minY() - name.maxY(), name.minY() - area.maxY());
    if (shared > kNameBesideCaption && apart < kNameOffACaptionsColumns) return true;
  }
  return isOnCaption(name, caption);
}

bool isOnCaption(const Rect& name, const HudCaption& caption) {
  // Most of the HUD lies off a name's rows, or farther off along them than a caption's line reaches: asked first, as
  // the names ask each caption several times a frame.
  const Rect& area = caption.area;
  if (name.maxY() <= area.minY() || area.maxY() <= name.minY()) return false;
  static_assert(kNameOffACaptionsLine >= kNameBesideIcon, "a caption's line reaches farther than a picture's space");
  if (std::max(area.minX() - name.maxX(), name.minX() - area.maxX()) >= kNameOffACaptionsLine) return false;
  if (!caption.icon && !caption.panel) {
    if (isAcrossFigure(name, caption.area)) return true;
    const float rows = std::min(name.maxY(), caption.area.maxY()) - std::max(name.minY(), caption.area.minY());
    const float apart = std::max(caption.area.minX() - name.maxX(), name.minX() - caption.area.maxX());
    return rows > name.size.height / 2 && apart < kNameOffACaptionsLine;
  }
  // Across, the name keeps a space off the picture or the plate; up and down, the margins above and below its letters
  // do.
  const Rect room(name.minX() - kNameBesideIcon, name.minY(), name.size.width + 2 * kNameBesideIcon, name.size.height);
  const Rect beside = room.intersection(caption.area);
  if (caption.panel) return beside.size.width > 0 && beside.size.height > kNameUnderPanel;
  const engine::Size size = caption.area.size;
  if (beside.size.width <= 0 || beside.size.height <= kNameUnderIcon) return false;
  // A picture that is about square is round in its box; a wider or taller one, a plate, fills it.
  constexpr float kSquare = 1.25f;
  if (std::max(size.width, size.height) > kSquare * std::min(size.width, size.height)) return true;
  // The point of the name's room nearest the middle lies inside the round picture, shrunk up and down by the graze
  // allowed.
  const engine::Point middle = caption.area.center();
  const float across = std::clamp(middle.x, room.minX(), room.maxX()) - middle.x;
  const float up = std::clamp(middle.y, room.minY(), room.maxY()) - middle.y;
  const float radiusAcross = size.width / 2;
  const float radiusUp = size.height / 2 - kNameUnderIcon;
  return across * across / (radiusAcross * radiusAcross) + up * up / (radiusUp * radiusUp) < 1;
}

bool isMarkCutByCaption(const Rect& mark, const Rect& sign, const HudCaption& caption) {
  return caption.area.intersects(mark) || isOnCaption(sign, caption);
}
