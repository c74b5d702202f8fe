#pragma once

#include <cstdint>
#include <string>

#include "armature/GxTween.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}
class GxArmatureAnimation;
class GxConnectionData;
struct GxBoneLook;
struct GxBonePlace;

struct GxKeyFrames;

/// What a frame reads and writes of one bone, three records to two cache lines. An armature keeps those of its bones
/// side by side, in the order of its bones, and walks them in one pass, with the bind poses, which the copies of a
/// skeleton share, beside them; a bone on its own keeps its own.
struct alignas(16) GxBonePose {
  enum Flag : std::uint8_t {
    kFollows = 1,      ///< moves by the clock of the armature's movement, from `step`
    kDirty = 2,        ///< its visibility, picture or depth are to be read again from the bone's tween node
    kComposes = 4,     ///< is placed each frame: it moves, or a sprite of another skeleton follows it
    kLook = 8,         ///< is drawn from a look of the armature's display
    kOffset = 16,      ///< has an offset on top of the animation
    kBoundShape = 32,  ///< was not drawn since its sprite was bound or its picture went missing: the sprite stays
  };
  /// Values of `parent` that are no bone's index in the armature.
  static constexpr std::int16_t kNoParent = -1;
  static constexpr std::int16_t kUnresolved = -2;
  static constexpr std::int16_t kElsewhere = -3;  ///< a bone of another armature, reached through the bone

  struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float skewX = 0;
    float skewY = 0;

    bool operator==(const Placement&) const = default;
  };
  struct Bind {
    float x = 0;
    float y = 0;
    float skewX = 0;
    float skewY = 0;
  };

  /// That of the bone's pose, while it follows the movement: its key frames' step, or its tween node's in a blend.
  const GxTweenStep* step = nullptr;
  Placement world;                 ///< in the armature's space
  engine::Point drawnScale{1, 1};  ///< the pose's scale when the bone was last drawn
  float progress = 0;              ///< along the step, at the last update
  std::int16_t segmentEnd = 0;     ///< of the step, in frames from the start of the pass
  std::int16_t segmentFrames = 0;
  std::int16_t parent = kNoParent;  ///< an index in the armature
  std::uint8_t flags = kDirty;
  std::uint8_t drawnOpacity = 0;  ///< the opacity that the bone was last drawn with
};

/// What a bone's pose reads as it enters a key frame on the movement's clock, apart from what every frame reads: two to
/// a cache line, beside the pose records.
struct alignas(32) GxBoneKeys {
  /// What the tween node shows, as the pose's key frames left it.
  enum Shows : std::uint8_t {
    kVisible = 1,
    kFashionHidden = 2,
    kShowsImage = 4,  ///< the node's image is the one shown: it changed none since the bone last showed one
    kNodeBehind = 8,  ///< the tween node has not taken the key frames that the pose entered since it was last read
  };

  const GxKeyFrames* keys = nullptr;   ///< those that it plays from, which its tween keeps
  const std::string* image = nullptr;  ///< the tween node's image, where that is known
  float z = 0;                         ///< the tween node's depth
  std::uint32_t key = 0;               ///< where the step starts
  std::uint8_t shows = 0;
};

/// One sprite of an armature, placed by its bind pose, its tween and its parent.
///
/// What each frame reads and writes of a bone is its pose record, which its armature keeps among those of its other
/// bones; the bone itself is read only when something changes: a new key frame, a picture, its visibility or depth.
class GxBone {
 public:
  /// `skeleton` supplies the pivots of the images that key frames name; it may be null.
  GxBone(std::string name, std::string parentName, const GxConnectionData* skeleton);
  GxBone(const GxBone&) = delete;
  GxBone& operator=(const GxBone&) = delete;

  const std::string& getName() const { return mName; }
  bool belongsTo(const std::string& part) const { return mName.starts_with(part); }

  const std::string& getParentName() const { return mParentName; }
  GxBone* getParent() const { return mParent; }
  /// A parent of the same armature is reached without reading it; one of another must outlive this bone.
  void setParent(GxBone* parent);
  void addBoneChild(GxBone& child) { child.setParent(this); }

  /// May be null. A bone that is drawn from its look places its sprite only when asked for it: the sprite is then
  /// where the bone was last drawn.
  engine::Sprite* getDisplay() const;
  void setDisplay(engine::Sprite* display);
  /// What the bone writes instead of its sprite, which must be a child of the display that draws the look: where it is
  /// drawn each frame, and its picture, depth and visibility as they change. Null to place the sprite each frame. Its
  /// armature keeps them.
  void setLook(GxBoneLook* look, GxBonePlace* place);

  /// An offset on top of the animation; nothing unless it is set.
  GxBaseNode& getNode();
  /// The pose as the bone's last update left it. What is changed in it shows from the next update on.
  GxTweenNode& getTweenNode();
  const GxTweenNode& getTweenNode() const;
  /// What moves the pose through the key frames; the armature's animation plays it. From the first call on, the bone
  /// keeps its own clock, which starts where the movement's stands.
  GxTween& getTween();

  /// Sets the bind pose: where the bone stands in its parent's space before the animation moves it. It shows from the
  /// next update on, on this bone's armature alone.
  void setLockPosition(float x, float y, float skewX, float skewY);

  /// Composes the pose with the parent's as that stands now, and shows it. A hidden bone stays where it is.
  void update();

  /// In the armature's space.
  float getGlobalX() const { return mPose->world.x; }
  float getGlobalY() const { return mPose->world.y; }
  float getGlobalR() const { return mPose->world.rotation; }
  float getGlobalSkewX() const { return mPose->world.skewX; }
  float getGlobalSkewY() const { return mPose->world.skewY; }

 private:
  friend class GxArmature;
  friend class GxArmatureAnimation;

  /// Where the sprite stands, as a node's position, scale and skew.
  struct Shape {
    engine::Point position;
    engine::Point scale{1, 1};
    engine::Point skew;
  };

  // The walk of an armature, which reads the bone itself only through these.

  const GxBonePose::Bind& bind() const { return mBind; }
  /// Moves the pose record to `pose` and `keys`, which take over what they hold; null for the bone's own. `binds` is
  /// where the armature holds the bind poses that its walk reads: a new bind pose clears it, so that they are taken
  /// again.
  void usePose(GxBonePose* pose, GxBoneKeys* keys, const GxBonePose::Bind** binds);
  GxBonePose& pose() const { return *mPose; }
  GxBoneKeys& keys() const { return *mKeys; }
  /// The parent's placement, for a pose whose parent is not an index.
  const GxBonePose::Placement* parentPlacement() const;
  /// Makes the tween node's numbers those of the pose record, for a bone that follows the movement.
  void catchUp() const;
  /// Gives the tween node the key frames that the pose entered without it.
  void catchUpKeys() const;
  /// Makes the pose's copy of what the tween node shows that of the node, once the bone has shown it.
  void keepShows();
  /// Tells the sprite and the look whether the bone is shown, and sets kComposes.
  void syncShown();
  /// Shows the picture that the pose names, and takes its depth. False when the picture is not loaded yet.
  bool syncPicture();
  /// Shows the pose: writes the look, or places the sprite.
  void updateDisplay(const GxPoseValues& values, bool moved);
  void placeSprite(const GxPoseValues& values);

  /// True when the placement moved.
  static bool compose(GxBonePose& pose, const GxBonePose::Bind& bind, const GxBaseNode& offset,
                      const GxPoseValues& values, const GxBonePose::Placement* parent);
  /// Writes the place, unless the bone stands as it was last drawn there: `moved` says whether its placement changed
  /// since.
  static void drawLook(GxBonePose& pose, GxBonePlace& place, const GxPoseValues& values, bool moved);
  static Shape shapeOf(const GxBonePose::Placement& world, engine::Point scale);

  GxPoseValues values() const;
  void placeDisplay() const;
  bool showImage(const std::string& image);

  GxBonePose* mPose = &mOwnPose;
  GxBoneKeys* mKeys = &mOwnKeys;
  mutable GxTweenNode mTweenNode;
  GxTween mTween{mTweenNode};
  GxBaseNode mOffset;
  GxBonePose::Bind mBind;
  GxBone* mParent = nullptr;
  GxBoneLook* mLook = nullptr;
  GxBonePlace* mPlace = nullptr;
  GxArmatureAnimation* mPlayer = nullptr;  ///< whose clock the bone may follow
  Shape mBoundShape;                       ///< the sprite's when it was bound to its look
  engine::Handle<engine::Sprite> mDisplay;

  std::string mName;
  std::string mParentName;
  const GxConnectionData* mSkeleton;
  std::string mShownImage;
  GxBonePose mOwnPose;
  const GxBonePose::Bind** mArmatureBinds = nullptr;  // in the room that the alignment of mOwnKeys leaves
  GxBoneKeys mOwnKeys;
};
