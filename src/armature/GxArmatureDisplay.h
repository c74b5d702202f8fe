#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

/// The picture that a bone draws, with its pivot and style: what the draw reads beside the place, shared by every bone
/// that shows the same picture alike, as the copies of a skeleton do. Entry 0 draws nothing.
struct alignas(32) GxDrawnLook {
  const engine::SpriteFrame* frame = nullptr;
  engine::Point pivot;  ///< the sprite's anchor, in points
  engine::Color color = engine::color::kWhite;
  engine::Blend blend;
  bool grey = false;
  bool flipX = false;
  bool flipY = false;

  bool operator==(const GxDrawnLook&) const = default;

  static const GxDrawnLook& at(std::uint32_t entry);

  /// One bone's use of an entry, which lasts as long as it does.
  class Use {
   public:
    Use() = default;
    Use(Use&& other) noexcept : mEntry(std::exchange(other.mEntry, 0)) {}
    Use& operator=(Use&& other) noexcept {
      std::swap(mEntry, other.mEntry);
      return *this;
    }
    ~Use() { drop(); }

    /// Uses the entry of `look`, which is made if no other bone uses it.
    void take(const GxDrawnLook& look);
    std::uint32_t entry() const { return mEntry; }

   private:
    void drop();

    std::uint32_t mEntry = 0;
  };
};

/// Where one bone is drawn, and whether. The bone writes the transform and the opacity each frame that it moves, the
/// rest as it changes: half a cache line.
struct alignas(32) GxBonePlace {
  engine::Transform transform;  ///< from the sprite's space to the display's, but for the pivot where `fromPivot`
  std::uint8_t opacity = engine::kOpaque;
  bool fromPivot : 1 = false;  ///< the transform starts at the picture's pivot
  bool shown : 1 = false;
  bool bound : 1 = false;     ///< whether the bone's sprite is a child of the display, without which nothing is drawn
  bool restyled : 1 = false;  ///< set by whoever changes the look's picture or pivot, which the display then takes up
  std::uint32_t drawn = 0;    ///< the entry of the look as the display last took it up
};

/// The picture of one bone, its pivot, style and depth, which change only at a few key frames or as its sprite is
/// bound. The display draws from the shared entry that it takes when the place says `restyled`.
struct GxBoneLook {
  engine::Handle<engine::SpriteFrame> frame;  ///< null: nothing is drawn
  engine::Point pivot;                        ///< the sprite's anchor, in points
  int depth = 0;
  engine::Color color = engine::color::kWhite;
  engine::Blend blend;
  bool grey = false;
  bool flipX = false;
  bool flipY = false;
  GxDrawnLook::Use drawn;
};

/// What an armature shows. Main thread only.
///
/// The bones are drawn straight from their places, which lie in an array in the order of the bones, and from the
/// shared entries of their looks, so that a frame reads half a line of its own for each bone rather than the three of a
/// sprite, and the bones write half a line each.
/// Each bone's sprite stays a child of the display, so that it has a place in the scene for whoever asks for it, but
/// the walk over the scene does not visit it, and what is added to a bone's sprite is not drawn. Anything else that is
/// added here (a cloth of another skeleton, wings) is drawn as a node, among the bones by depth and, at equal depth, by
/// arrival, as siblings are drawn.
class GxArmatureDisplay final : public engine::Sprite {
 public:
  GxArmatureDisplay();

  /// One look for each bone of the armature, in its order.
  void reserveBoneLooks(std::size_t bones);
  void addBoneLook();
  void removeBoneLook(std::size_t bone);
  void clearBoneLooks();
  GxBoneLook& getBoneLook(std::size_t bone) { return mLooks[bone]; }
  GxBonePlace& getBonePlace(std::size_t bone) { return mPlaces[bone]; }
  /// By bone; they stay where they are until a look is added or removed.
  GxBonePlace* getBonePlaces() { return mPlaces.data(); }

  /// Draws `sprite`, a child of this display or null, for the bone: the look takes what the sprite shows now.
  void bindBoneSprite(std::size_t bone, engine::Sprite* sprite);
  /// After the depth of `look`, one of this display's, changed: the bone's sprite arrived at its depth at `arrival`.
  void reorderBoneLook(const GxBoneLook& look, std::int64_t arrival);

  /// The upright box around the pictures that the bones draw now, in the display's space; empty while none is drawn.
  /// What else hangs on the display is left out.
  engine::Rect getBonesArea() const;
  /// The same for those of `bones`, by index, that lie at `depth` or over it, in front.
  engine::Rect getBonesArea(std::span<const std::uint16_t> bones, int depth) const;
  /// The depth of the bone's picture now.
  int getBoneDepth(std::size_t bone) const { return mLooks[bone].depth; }

  void removeChild(engine::Node* child, engine::Cleanup cleanup = engine::Cleanup::Yes) override;

 protected:
  void drawTree(engine::Canvas& canvas, const engine::Brush& brush) override;
  void attachChild(engine::Node& child, int depth, int tag) override;

 private:
  void sortLooks();
  void sortOthers();
  void drawBone(engine::Canvas& canvas, const engine::Brush& brush, std::size_t bone);
  void keepOthers();
  /// Unites `area` with the box around what the bone draws now, where it draws.
  void addBoneArea(std::size_t bone, engine::Rect& area) const;
  auto boneOrder(std::size_t bone) const { return std::tuple(mLooks[bone].depth, mArrivals[bone]); }

  // What a frame's draw reads of the display lies in the line of the sprite's picture, whose end these small fields
  // fill, and the next line, which starts with the arrays that it reads.
  std::uint16_t mOwnAt = 0;  // where in the order the display's own picture is drawn
  bool mLooksSorted = false;
  bool mBonesAlone = true;            // no other child, as `mOthers.empty()`
  std::vector<std::uint16_t> mOrder;  // the looks by depth and arrival
  std::vector<GxBonePlace> mPlaces;   // by bone, apart from the looks, so that a frame writes half a line a bone
  std::vector<GxBoneLook> mLooks;
  std::vector<std::int64_t> mArrivals;        // by bone: its sprite's, which orders bones of one depth as siblings
  std::vector<engine::Sprite*> mBoneSprites;  // by bone; null for none; each is a child, which keeps it
  std::vector<engine::Node*> mOthers;         // the children that are no bone's, which keep them
};
