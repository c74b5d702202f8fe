#include "armature/GxArmatureDisplay.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/render/Canvas.h"

using engine::Node;

namespace {

auto orderOf(const Node& node) { return std::tuple(node.getDepth(), node.getArrival()); }

}  // namespace

GxArmatureDisplay::GxArmatureDisplay() {
  setCascadeColor(true);
  setCascadeOpacity(true);
}

void GxArmatureDisplay::reserveBoneLooks(std::size_t bones) {
  mPlaces.reserve(bones);
  mDrawn.reserve(bones);
  mLooks.reserve(bones);
  mArrivals.reserve(bones);
  mBoneSprites.reserve(bones);
  mOrder.reserve(bones);
}

void GxArmatureDisplay::addBoneLook() {
  mLooksSorted = false;
  mOrder.push_back(static_cast<std::uint16_t>(mLooks.size()));
  mPlaces.emplace_back();
  mDrawn.emplace_back();
  mLooks.emplace_back();
  mArrivals.push_back(0);
  mBoneSprites.push_back(nullptr);
}

void GxArmatureDisplay::removeBoneLook(std::size_t bone) {
  mLooksSorted = false;
  mPlaces.erase(mPlaces.begin() + static_cast<std::ptrdiff_t>(bone));
  mDrawn.erase(mDrawn.begin() + static_cast<std::ptrdiff_t>(bone));
  mLooks.erase(mLooks.begin() + static_cast<std::ptrdiff_t>(bone));
  mArrivals.erase(mArrivals.begin() + static_cast<std::ptrdiff_t>(bone));
  mBoneSprites.erase(mBoneSprites.begin() + static_cast<std::ptrdiff_t>(bone));
  std::erase(mOrder, static_cast<std::uint16_t>(bone));
  for (std::uint16_t& index : mOrder) {
    if (index > bone) --index;
  }
}

void GxArmatureDisplay::clearBoneLooks() {
  mLooksSorted = false;
  mPlaces.clear();
  mDrawn.clear();
  mLooks.clear();
  mArrivals.clear();
  mBoneSprites.clear();
  mOrder.clear();
}

void GxArmatureDisplay::bindBoneSprite(std::size_t bone, engine::Sprite* sprite) {
  if (sprite && sprite->getParent() != this) sprite = nullptr;
  mBoneSprites[bone] = sprite;
  GxBoneLook& look = mLooks[bone];
  GxBonePlace& place = mPlaces[bone];
  mLooksSorted = false;
  if (!sprite) {
    look = {};
    place = {};
    mDrawn[bone] = {};
    mArrivals[bone] = 0;
    return;
  }
  std::erase(mOthers, sprite);
  keepOthers();
  place = {.transform = sprite->getTransformToParent(),
           .opacity = static_cast<std::uint8_t>(sprite->getOpacity()),
           .color = sprite->getColor(),
           .blend = sprite->getBlend(),
           .shown = sprite->isVisible(),
           .grey = sprite->isGrey(),
           .flipX = sprite->isFlipX(),
           .flipY = sprite->isFlipY(),
           .bound = true,
           .restyled = true};
  look = {.frame = sprite->getFrame(), .depth = sprite->getDepth()};
  mArrivals[bone] = sprite->getArrival();
}

void GxArmatureDisplay::reorderBoneLook(const GxBoneLook& look, std::int64_t arrival) {
  const auto at = static_cast<std::uintptr_t>(reinterpret_cast<std::uintptr_t>(&look));
  const auto first = reinterpret_cast<std::uintptr_t>(mLooks.data());
  if (at < first || at >= first + mLooks.size() * sizeof(GxBoneLook)) return;
  mArrivals[(at - first) / sizeof(GxBoneLook)] = arrival;
  mLooksSorted = false;
}

void GxArmatureDisplay::attachChild(Node& child, int depth, int tag) {
  Sprite::attachChild(child, depth, tag);
  if (child.getParent() == this) mOthers.push_back(&child);
  keepOthers();
}

void GxArmatureDisplay::removeChild(Node* child, engine::Cleanup cleanup) {
  Sprite::removeChild(child, cleanup);
  if (!child || child->getParent() == this) return;
  std::erase(mOthers, child);
  keepOthers();
  for (std::size_t bone = 0; bone < mBoneSprites.size(); ++bone) {
    if (mBoneSprites[bone] == child) bindBoneSprite(bone, nullptr);
  }
}

// Drawing, in the order in which the walk would visit the children: by depth, and by arrival at equal depth, with the
// display's own picture between the negative depths and the rest.

void GxArmatureDisplay::drawTree(engine::Canvas& canvas, const engine::Brush& brush) {
  sortLooks();
  if (mBonesAlone) {
    // The bones alone, which the walk reads no further than it draws.
    for (std::size_t index = 0; index < mOrder.size(); ++index) {
      if (index == mOwnAt) draw(canvas, brush);
      drawBone(canvas, brush, mOrder[index]);
    }
    if (mOwnAt >= mOrder.size()) draw(canvas, brush);
    return;
  }
  sortOthers();
  bool drawnOwn = false;
  const auto drawOwnBefore = [&](int depth) {
    if (drawnOwn || depth < 0) return;
    drawnOwn = true;
    draw(canvas, brush);
  };
  // By index, as the walk goes, in case drawing a child changes the children.
  std::size_t other = 0;
  const auto drawOthersBefore = [&](const auto& order) {
    for (; other < mOthers.size() && orderOf(*mOthers[other]) < order; ++other) {
      drawOwnBefore(mOthers[other]->getDepth());
      mOthers[other]->visit(canvas, brush);
    }
  };
  for (const std::uint16_t bone : mOrder) {
    drawOthersBefore(boneOrder(bone));
    drawOwnBefore(mLooks[bone].depth);
    drawBone(canvas, brush, bone);
  }
  drawOthersBefore(std::tuple(std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::max()));
  drawOwnBefore(0);
}

void GxArmatureDisplay::drawBone(engine::Canvas& canvas, const engine::Brush& brush, std::size_t bone) {
  GxBonePlace& place = mPlaces[bone];
  if (!place.bound || !place.shown) return;
  Drawn& look = mDrawn[bone];
  if (place.restyled) {
    place.restyled = false;
    look = {mLooks[bone].frame.get(), mLooks[bone].pivot};
  }
  if (!look.frame) return;
  engine::Transform transform = place.transform;
  if (place.fromPivot) {
    // As a node's transform, whose origin lies where its anchor's point falls.
    engine::Transform turn = transform;
    turn.tx = 0;
    turn.ty = 0;
    const engine::Point origin = engine::Point(transform.tx, transform.ty) - turn.apply(look.pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
  }
  // As a sprite's visit and draw would.
  const engine::Brush handed{.transform = brush.transform * transform,
                             .color = brush.childColor,
                             .opacity = brush.childOpacity,
                             .grey = brush.grey || place.grey};
  const engine::Brush own = handed.tinted(place.color, place.opacity);
  const engine::Size size = look.frame->getSize();
  const engine::Rect area(place.flipX ? size.width : 0, place.flipY ? size.height : 0,
                          place.flipX ? -size.width : size.width, place.flipY ? -size.height : size.height);
  look.frame->draw(canvas, own, {{}, size}, area, place.blend);
}

void GxArmatureDisplay::sortLooks() {
  // The depths of bones change at a few key frames only.
  if (mLooksSorted) return;
  mLooksSorted = true;
  const auto before = [this](std::uint16_t a, std::uint16_t b) { return boneOrder(a) < boneOrder(b); };
  if (!std::is_sorted(mOrder.begin(), mOrder.end(), before)) std::sort(mOrder.begin(), mOrder.end(), before);
  mOwnAt = static_cast<std::uint16_t>(
      std::find_if(mOrder.begin(), mOrder.end(), [this](std::uint16_t bone) { return mLooks[bone].depth >= 0; }) -
      mOrder.begin());
}

void GxArmatureDisplay::sortOthers() {
  const auto before = [](const Node* a, const Node* b) { return orderOf(*a) < orderOf(*b); };
  if (!std::is_sorted(mOthers.begin(), mOthers.end(), before)) std::sort(mOthers.begin(), mOthers.end(), before);
}

void GxArmatureDisplay::keepOthers() { mBonesAlone = mOthers.empty(); }
