/*
 * Draws an armature's bones straight from arrays, without visiting their sprites, and fits the
 * display's own picture and its other children in by depth and arrival. Binding a sprite copies
 * what it shows into the bone's place and look; the draw sorts the bones if needed, takes a
 * restyled look up as an entry of one shared, counted table, and draws that entry's frame. Places,
 * looks, arrivals and sprites run in step, one slot for each bone, and the order list holds slot
 * numbers, so all five grow and shrink together.
 */
#include "armature/GxArmatureDisplay.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/render/Canvas.h"

using engine::Node;

namespace {

auto orderOf(const Node& node) { return std::tuple(node.getDepth(), node.getArrival()); }

struct LookHash {
  std::size_t operator()(const GxDrawnLook& look) const {
    std::size_t hash = std::hash<const void*>()(look.frame);
    const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); };
    // Plus zero, so that -0 hashes as 0, to which it is equal.
    mix(std::bit_cast<std::uint32_t>(look.pivot.x + 0.0f));
    mix(std::bit_cast<std::uint32_t>(look.pivot.y + 0.0f));
    mix(static_cast<std::size_t>(look.color.r) | static_cast<std::size_t>(look.color.g) << 8 |
        static_cast<std::size_t>(look.color.b) << 16);
    mix(static_cast<std::size_t>(look.blend.source) << 8 | static_cast<std::size_t>(look.blend.destination));
    mix(static_cast<std::size_t>(look.grey) | static_cast<std::size_t>(look.flipX) << 1 |
        static_cast<std::size_t>(look.flipY) << 2);
    return hash;
  }
};

/// The entries that the bones use, each counted; one that no bone uses any more is given to the next new look.
struct DrawnLooks {
  // Entry 0 stands for no picture. It is there from the start, take() never counts it and drop()
  // never frees it, so its number can serve as the empty value of a Use.
  std::vector<GxDrawnLook> entries{GxDrawnLook{}};
  std::vector<std::uint32_t> uses{0};
  std::vector<std::uint32_t> free;
  std::unordered_map<GxDrawnLook, std::uint32_t, LookHash> byLook;
};

DrawnLooks& drawnLooks() {
  static auto& looks = *new DrawnLooks;  // never destroyed: displays in static handles outlive every other static
  return looks;
}

/// From the bone's picture, whose pivot is `pivot`, to the display.
engine::Transform transformOf(const GxBonePlace& place, engine::Point pivot) {
  engine::Transform transform = place.transform;
  if (place.fromPivot) {
    // As a node's transform, whose origin lies where its anchor's point falls.
    engine::Transform turn = transform;
    turn.tx = 0;
    turn.ty = 0;
    // The pivot has to land on the place's tx and ty. With a scale of 2, a pivot of (10, 5) and a
    // place at (100, 50), the origin becomes (80, 40), and the pivot maps to (100, 50) again.
    const engine::Point origin = engine::Point(transform.tx, transform.ty) - turn.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
  }
  return transform;
}

}  // namespace

// The reference holds until a take() adds an entry, which may move the whole vector, so drawBone()
// looks it up after its take.
const GxDrawnLook& GxDrawnLook::at(std::uint32_t entry) { return drawnLooks().entries[entry]; }

void GxDrawnLook::Use::take(const GxDrawnLook& look) {
  DrawnLooks& looks = drawnLooks();
  std::uint32_t entry = 0;
  if (look.frame) {
    const auto found = looks.byLook.find(look);
    if (found != looks.byLook.end()) {
      entry = found->second;
    } else if (!looks.free.empty()) {
      entry = looks.free.back();
      looks.free.pop_back();
      looks.entries[entry] = look;
    } else {
      entry = static_cast<std::uint32_t>(looks.entries.size());
      looks.entries.push_back(look);
      looks.uses.push_back(0);
    }
    if (looks.uses[entry]++ == 0) looks.byLook.emplace(look, entry);
  }
  // The old entry is let go after the new one is counted. If both are the same, its count goes
  // from 1 to 2 and back; dropped first, it would reach 0 and be freed while still in use.
  drop();
  mEntry = entry;
}

void GxDrawnLook::Use::drop() {
  if (mEntry == 0) return;
  DrawnLooks& looks = drawnLooks();
  if (--looks.uses[mEntry] == 0) {
    // The entry itself is the key, so it must leave the map before it is blanked.
    looks.byLook.erase(looks.entries[mEntry]);
    looks.entries[mEntry] = {};
    looks.free.push_back(mEntry);
  }
  mEntry = 0;
}

GxArmatureDisplay::GxArmatureDisplay() {
  setCascadeColor(true);
  setCascadeOpacity(true);
}

void GxArmatureDisplay::reserveBoneLooks(std::size_t bones) {
  mPlaces.reserve(bones);
  mLooks.reserve(bones);
  mArrivals.reserve(bones);
  mBoneSprites.reserve(bones);
  mOrder.reserve(bones);
}

void GxArmatureDisplay::addBoneLook() {
  mLooksSorted = false;
  mOrder.push_back(static_cast<std::uint16_t>(mLooks.size()));
  mPlaces.emplace_back();
  mLooks.emplace_back();
  mArrivals.push_back(0);
  mBoneSprites.push_back(nullptr);
}

void GxArmatureDisplay::removeBoneLook(std::size_t bone) {
  mLooksSorted = false;
  mPlaces.erase(mPlaces.begin() + static_cast<std::ptrdiff_t>(bone));
  mLooks.erase(mLooks.begin() + static_cast<std::ptrdiff_t>(bone));
  mArrivals.erase(mArrivals.begin() + static_cast<std::ptrdiff_t>(bone));
  mBoneSprites.erase(mBoneSprites.begin() + static_cast<std::ptrdiff_t>(bone));
  std::erase(mOrder, static_cast<std::uint16_t>(bone));
  // The bones behind the removed one move down a slot, and so must their indexes: {2, 0, 1}
  // without bone 1 is {2, 0}, then {1, 0}.
  for (std::uint16_t& index : mOrder) {
    if (index > bone) --index;
  }
}

void GxArmatureDisplay::clearBoneLooks() {
  mLooksSorted = false;
  mPlaces.clear();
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
    // The blank look's Use swaps with the old one, whose entry is dropped as the temporary goes
    // away.
    look = {};
    place = {};
    mArrivals[bone] = 0;
    return;
  }
  // From here on drawBone() draws the sprite; left among the others it would be drawn twice.
  std::erase(mOthers, sprite);
  keepOthers();
  place = {.transform = sprite->getTransformToParent(),
           .opacity = static_cast<std::uint8_t>(sprite->getOpacity()),
           .shown = sprite->isVisible(),
           .bound = true,
           .restyled = true};
  look = {.frame = sprite->getFrame(),
          .depth = sprite->getDepth(),
          .color = sprite->getColor(),
          .blend = sprite->getBlend(),
          .grey = sprite->isGrey(),
          .flipX = sprite->isFlipX(),
          .flipY = sprite->isFlipY()};
  mArrivals[bone] = sprite->getArrival();
}

void GxArmatureDisplay::reorderBoneLook(const GxBoneLook& look, std::int64_t arrival) {
  const auto at = static_cast<std::uintptr_t>(reinterpret_cast<std::uintptr_t>(&look));
  const auto first = reinterpret_cast<std::uintptr_t>(mLooks.data());
  // The index comes from the address: a look that starts three sizes behind the first is bone 3.
  // One outside this display's array is ignored.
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
    // Without a bone at depth 0 or above, mOwnAt is the size of the order, which the loop never
    // meets; the own picture then comes last.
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
      // Another child may be the first thing in front of the own picture, so the check is made
      // here as well as for the bones. With bones at -1 and 2 and a child at 1, the draw goes
      // bone, own picture, child, bone.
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
  // A hidden bone leaves before the restyled flag is read, so its change waits and is taken up
  // when it is next drawn.
  if (!place.bound || !place.shown) return;
  if (place.restyled) {
    place.restyled = false;
    GxBoneLook& taken = mLooks[bone];
    taken.drawn.take({.frame = taken.frame.get(),
                      .pivot = taken.pivot,
                      .color = taken.color,
                      .blend = taken.blend,
                      .grey = taken.grey,
                      .flipX = taken.flipX,
                      .flipY = taken.flipY});
    place.drawn = taken.drawn.entry();
  }
  const GxDrawnLook& look = GxDrawnLook::at(place.drawn);
  if (!look.frame) return;
  // As a sprite's visit and draw would.
  const engine::Brush handed{.transform = brush.transform * transformOf(place, look.pivot),
                             .color = brush.childColor,
                             .opacity = brush.childOpacity,
                             .grey = brush.grey || look.grey};
  // Opacity belongs to the place and not to the shared entry, so a bone that fades keeps its entry
  // and goes on sharing it.
  const engine::Brush own = handed.tinted(look.color, place.opacity);
  const engine::Size size = look.frame->getSize();
  // A flipped axis starts at the far edge and runs back: for a picture 64 wide, flipX gives an x
  // of 64 and a width of -64.
  const engine::Rect area(look.flipX ? size.width : 0, look.flipY ? size.height : 0,
                          look.flipX ? -size.width : size.width, look.flipY ? -size.height : size.height);
  look.frame->draw(canvas, own, {{}, size}, area, look.blend);
}

engine::Rect GxArmatureDisplay::getBonesArea() const {
  engine::Rect area;
  for (std::size_t bone = 0; bone < mPlaces.size(); ++bone) addBoneArea(bone, area);
  return area;
}

engine::Rect GxArmatureDisplay::getBonesArea(std::span<const std::uint16_t> bones, int depth) const {
  engine::Rect area;
  for (const std::uint16_t bone : bones) {
    if (bone < mPlaces.size() && mLooks[bone].depth >= depth) addBoneArea(bone, area);
  }
  return area;
}

void GxArmatureDisplay::addBoneArea(std::size_t bone, engine::Rect& area) const {
  const GxBonePlace& place = mPlaces[bone];
  const GxBoneLook& look = mLooks[bone];
  if (!place.bound || !place.shown || !look.frame) return;
  const engine::Rect box = transformOf(place, look.pivot).apply(engine::Rect({}, look.frame->getSize()));
  // The first box replaces the empty area, so the origin is not taken in.
  area = area.size.isEmpty() ? box : area.united(box);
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
  // No flag is kept for these children, so their order is checked at each mixed draw, and a depth
  // set on the node itself is noticed.
  const auto before = [](const Node* a, const Node* b) { return orderOf(*a) < orderOf(*b); };
  if (!std::is_sorted(mOthers.begin(), mOthers.end(), before)) std::sort(mOthers.begin(), mOthers.end(), before);
}

// Has to run after each change to mOthers: while the flag is true, drawTree() does not look at the
// list at all.
void GxArmatureDisplay::keepOthers() { mBonesAlone = mOthers.empty(); }
