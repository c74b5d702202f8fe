#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "armature/GxArmatureAnimation.h"
#include "armature/GxArmatureDisplay.h"
#include "armature/GxBone.h"
#include "engine/scene/Node.h"

/// Makes the sprite that a new bone shows.
class GxBoneDisplayFactory {
 public:
  virtual engine::Sprite* createBoneDisplay(const std::string& image) const = 0;

 protected:
  ~GxBoneDisplayFactory() = default;
};

/// One armature of a skeleton in the scene. This node only ticks: its display, a child of the batch node, draws the
/// bones, whose sprites hang on it.
class GxArmature : public engine::Node, public GxBoneDisplayFactory {
 public:
  /// Adds the armature to `owner`, and its display to `batchNode` at depth `z`. It gets the bones that the skeleton has
  /// now: none while that is loading. `roleId` picks the role's copy of the data.
  static GxArmature* create(int roleId, const std::string& skeleton, const std::string& armature,
                            const std::string& animation, engine::Node* owner, engine::Node* batchNode, int z = 0,
                            const std::string& imageSuffix = ".png");
  GxArmature(int roleId, std::string skeleton, std::string armature, std::string imageSuffix);

  const std::string& getName() const { return mName; }
  const std::string& getSkeletonName() const { return mSkeletonName; }
  /// Its colour and opacity multiply those of the bones.
  GxArmatureDisplay* getDisplay() const { return mDisplay; }
  engine::Node* getDisPlayBatchNode() const;
  GxArmatureAnimation* getAnimation() { return &mAnimation; }

  ~GxArmature() override;

  /// An armature ticks after the timers, beside the other armatures of its skeleton and name (engine::Scheduler), so
  /// that the key frames that they share stay in the cache from one to the next. `create` starts it.
  void scheduleUpdate() override;
  void unscheduleUpdate() override;
  void cleanup() override;
  void update(float seconds) override;
  /// Takes the armature and its display out of the scene, for good.
  void remove();

  // Bones

  /// Makes the bone unless it exists, and gives it `display` unless that is null. A first display goes to depth `z`;
  /// for -1 it keeps its own, and below that it stays out of the scene.
  GxBone* addBone(const std::string& name, const std::string& parentName, engine::Sprite* display, int z);
  void createBones(const GxBoneList& records);
  /// Adds one bone of any armature of the skeleton.
  void createBone(const std::string& armature, const std::string& bone);
  void removeBone(const std::string& name);
  void resetBonesParent();
  /// Null when there is none.
  GxBone* getBone(const std::string& name) const;
  /// Those whose names begin with `part`, in the order of the file.
  std::vector<GxBone*> getBonesOfPart(const std::string& part) const;
  /// The upright box, in the display's space, around what `bone` and the bones that hang on it and are drawn over it
  /// draw now, as a head with its face, hair and hat, but not the long hair that falls behind the back; empty where
  /// there is no such bone or they draw nothing. The branch is found once, until the bones change, so that asking it
  /// every frame costs a walk over its own bones alone.
  engine::Rect getBranchArea(std::string_view bone) const;
  engine::Sprite* createBoneDisplay(const std::string& image) const override;
  /// For the bones that are created from now on; the armature itself at first.
  void setBoneDisplayFactory(const GxBoneDisplayFactory& factory) { mBoneDisplayFactory = &factory; }
  const GxBoneDisplayFactory& getBoneDisplayFactory() const { return *mBoneDisplayFactory; }

  // Tint

  void changeToColor(engine::Color color);
  void endChangeToColor() { changeToColor(engine::color::kWhite); }

  // Clothes. A change is written into the skeleton data, so it shows on everything that plays from the same data.
  // An item that cannot be found is logged and changes nothing.

  /// Dresses the part in an item of the skeleton's own cloth list.
  void changeClothWithSelfSkeleton(const std::string& part, const std::string& item);
  /// Dresses the part in an item of another skeleton, whose data and sheet must be loaded.
  void changeClothWithOtherSkeleton(const std::string& part, const std::string& item, const std::string& otherSkeleton);
  const _GxArmatureData* findClothDataInSkeletonFile(const std::string& part, const std::string& item,
                                                     const std::string& skeleton, int roleId) const;
  void removeFashionSprites(const std::string& part);
  void removeAllFashionSprites();

  /// Divides the size of other skeletons' images, which are drawn for a display that is not scaled.
  void setFashionScaleX(float scale) { mFashionScale.x = scale; }
  void setFashionScaleY(float scale) { mFashionScale.y = scale; }
  float getFashionScaleX() const { return mFashionScale.x; }
  float getFashionScaleY() const { return mFashionScale.y; }

 protected:
  // The armature's node only ticks: its display, which lies elsewhere in the scene, draws the bones.
  void draw(engine::Canvas& /*canvas*/, const engine::Brush& /*brush*/) final {}
  void drawTree(engine::Canvas& canvas, const engine::Brush& brush) final { Node::drawTree(canvas, brush); }

 private:
  struct Limb {
    std::unique_ptr<GxBone> bone;
    GxTween* tween;
  };
  struct FashionSprite {
    std::string part;
    GxBone* bone;
    engine::Handle<engine::Sprite> sprite;
  };

  void createBone(const _GxArmatureData& record);
  /// Gives each bone its pose record, in the order of the bones, after a bone is added or removed.
  void rebindPoses();
  /// Takes the bones' bind poses into mBinds, after a change of the bones or of a bone's bind pose.
  void keepBinds();
  /// One pass over the bones, in the order of the file, which has each parent before its children.
  void poseBones(const GxArmatureAnimation::Time& time, float seconds);
  /// Null for a root.
  const GxBonePose::Placement* parentOf(std::size_t bone);
  /// Around a change of the bones or their sprites: the sprites take the places of their bones, and the bones go back
  /// to their looks, which may have moved.
  void unlinkLooks();
  void linkLooks();
  void changeClothWithArmatureData(const std::string& part, const _GxArmatureData& cloth, bool fashion);
  void createFashionSprites();
  void synthesizeFashionSprites();

  int mRoleId;
  const GxBoneDisplayFactory* mBoneDisplayFactory = this;
  // What each update reads of the armature itself starts a cache line and fills three, from here to the end of what
  // the animation's clock reads; the limbs are read only as a bone changes, and the names not at all.
  alignas(64) GxArmatureOwner* mOwner = nullptr;
  GxBonePlace* mPlaces = nullptr;              // the display's, by bone, where the last change of the bones left them
  const GxBonePose::Bind* mBindsAt = nullptr;  // those of mBinds, or null when a change of the bones left them behind
  std::vector<GxBonePose> mPoses;              // by bone, side by side, as a frame reads them
  std::vector<GxBoneKeys> mBoneKeys;           // by bone, as a bone enters a key frame reads them
  std::vector<FashionSprite> mFashionSprites;
  GxArmatureAnimation mAnimation;
  std::vector<Limb> mLimbs;
  engine::Handle<GxArmatureDisplay> mDisplay;
  std::shared_ptr<const std::vector<GxBonePose::Bind>> mBinds;  // by bone, shared by the armatures that have the same
  engine::Point mFashionScale{1, 1};
  std::string mSkeletonName;
  std::string mName;
  std::string mImageSuffix;
  std::shared_ptr<GxConnectionData> mData;
  // The bones of the branch that getBranchArea last found, by index; forgotten as a bone is added, removed or given
  // another parent.
  mutable std::string mBranchRoot;
  mutable std::vector<std::uint16_t> mBranch;
  mutable bool mBranchKnown = false;
};
