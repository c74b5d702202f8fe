#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "armature/ArmatureListeners.h"
#include "armature/ChangeClothUtils.h"
#include "engine/scene/Node.h"
#include "graph/ObjOrientation.h"
#include "graph/ObjType.h"

namespace engine {
class Sprite;
class Timelines;
}  // namespace engine
class GxArmature;
class ResCfg;

/// The standard animations: indexes into Graph::animateNames.
enum eAnimationID : int {
  kAnimBruise,
  kAnimClimb2,
  kAnimClimb3,
  kAnimJump,
  kAnimRun,
  kAnimStand,
  kAnimCast,
  kAnimPhysical1,
  kAnimPhysical2,
  kAnimPhysical3,
  kAnimPhysical4,
  kAnimPhysical5,
  kAnimRangedPhysical,
  kAnimPhysical10,
  kAnimPhysical20,
  kAnimPhysical30,
  kAnimPhysical40,
  kAnimPhysical50,
  kAnimFell,
  kAnimDead,
  kAnimEffect,
  kAnimationCount,
};

/// The display node of every scene object and effect. It shows one row of the resource table, as a skeleton or as a
/// key-frame layout, with its feet at the node's position. Main thread only.
///
/// Whatever needs a skeleton that is still loading is tried again each frame, until it works or is overtaken.
class Graph : public engine::Node, public GxBoneAnimationEventListener, public GxArmatureOwner {
 public:
  /// Marks a child that must read the right way round, such as a name or a bar. It follows a transformation too.
  static constexpr int kVisibleChildTag = 10;
  static const std::array<std::string, kAnimationCount> animateNames;

  static Graph* create(int resId, ObjType type, int arg = 0);
  /// Loads nothing yet. An id without a row is a fault, and gives a node that shows nothing.
  Graph(int resId, ObjType type, int arg = 0);
  ~Graph() override;

  ObjType getObjType() const { return mObjType; }
  int getResID() const { return mResID; }
  void setResID(int resId) { mResID = resId; }
  /// The row that is shown; never null.
  const ResCfg* getResCfg() const { return mResCfg; }
  int getArg() const { return mArg; }
  void setArg(int arg) { mArg = arg; }
  const std::string& getName() const { return mName; }
  void setName(std::string name) { mName = std::move(name); }

  // Animation

  /// The first runAnimation() calls it, unless it has run. Missing files are reported, and a stand-in is shown.
  void loadAnimate();
  void clearAnimate();
  /// Asking for the "stand" or "run" that is playing restarts it only with `force`. `loop` counts for layouts alone: a
  /// skeleton's movement loops or not by itself.
  virtual void runAnimation(const std::string& name, bool loop = true, bool force = false);
  void runFrameAnimation(const std::string& name, bool loop);
  /// False when no armature has the movement, or none is loaded yet.
  bool runBoneAnimation(const std::string& name);
  /// The last one asked for, without the prefix of a rider's movements.
  const std::string& getAnimationName() const { return mAnimationName; }
  bool isAnimationLoop() const { return mLoop; }
  /// These only keep the mark.
  void pauseAnimation() { mAnimationPaused = true; }
  void resumeAnimation() { mAnimationPaused = false; }
  bool isAnimationPaused() const { return mAnimationPaused; }
  /// Seconds; 0 for an unknown movement.
  float getBoneAniTime(const std::string& name) const;
  /// An eAnimationID, or -1.
  static int getAnimateFromName(const std::string& name);

  /// An override calls this one first.
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
  virtual void completedAnimationSequenceNamed(const std::string& /*name*/) {}
  void setHideOnCompletion(bool hide) { mHideOnCompletion = hide; }

  /// Null until a movement has been played.
  GxArmature* getArmature() const { return mArmature; }
  /// Builds the armature anew, standing.
  void rebuildArmature();
  /// Sets the armature going again after a cleanup has ended its timer.
  void activeBoneAnimation();
  /// Plays from a private copy of the skeleton from now on, so that clothes change on this node alone. 0 stands for a
  /// new temporary id.
  void createRoleSkeletonDataCopy(int instanceId);
  static int generateTempInstanceID();

  /// While false the node is hidden and its bones rest.
  void setIsNeedShow(bool needShow);
  bool getIsNeedShow() const override { return mIsNeedShow; }

  // Facing

  /// Ignores Up and Down.
  virtual void setOrient(ObjOrientation orient);
  ObjOrientation getOrient() const { return mOrient; }
  void reverseOrient();
  bool isFlipx() const { return getScaleX() < 0; }
  bool isFaceLeft() const { return mArtFacesRight == isFlipx(); }
  void flipxGraph();

  // The node

  void addChild(engine::Node* child) { addChild(child, engine::kNoTag, 0); }
  /// Mind the order: the tag comes first, unlike in Node::addChild().
  void addChild(engine::Node* child, int tag, int zOrder) { Node::addChild(child, zOrder, tag); }
  using Node::setPosition;
  void setPosition(engine::Point position) override;

  /// The row's box, standing on the position.
  engine::Rect getBoundingBox() const;
  engine::Rect calculBoundingBox() const { return getBoundingBox(); }
  engine::Rect getDownBoundingBox() const { return getBoundingBox(); }
  /// The same box around the position.
  engine::Rect getCenterBoundingBox() const;
  /// A strip above the head.
  engine::Rect getUpBoundingBox() const;
  /// The upright box, in the world, around what the figure's bones draw now, which a hat or a raised weapon may take
  /// above the row's box; empty without an armature or while nothing is drawn. With `steady`, also the same box with
  /// its top as high as it reached while the figure only breathes or plays its idle flourish, since it last moved
  /// further, as in a stride or a swing: a spear or a flag held over the head lifts the top with each breath, and what
  /// is reckoned from the figure's height, as its head, stands still so as the figure does. With `still`, also the
  /// same box holding every place it took meanwhile, its sides as well as its top, which the breath sways with the
  /// spear: what is set beside the head it gives, as a quest mark, neither blinks nor wanders.
  engine::Rect getFigureArea(engine::Rect* steady = nullptr, engine::Rect* still = nullptr) const;
  /// The same around what the figure's head draws, with all that hangs on it: the face, hair, a hat, a helmet or a
  /// beard; empty where its skeleton has no bone `head`, as a slime's, or nothing of it is drawn. While the figure
  /// only breathes, it holds every place the head took with each breath, so that it stands still as the figure does.
  engine::Rect getHeadArea() const;
  /// The same around what the face on the head draws, its eyes, brows and mouth, under the brim of a helmet or a hat
  /// and apart from its crest or plume; empty where its skeleton has no bone `face`. It holds still as the head does,
  /// so that a quest mark set beside it neither blinks nor wanders as the figure breathes.
  engine::Rect getFaceArea() const;

  /// What carries the colour and opacity of a skeleton; null without an armature.
  engine::Sprite* getSprite() const;
  /// These reach the figure, and not the labels and effects on it.
  void setColor(engine::Color color) override;
  void setOpacity(int opacity) override;
  /// Tints the figure for a while.
  void changeColorATime(float seconds, engine::Color color);
  void endChangeColor(float = 0);

  // The attack light: the weapon's trail, a node of the object layer that plays each physical attack along.

  /// `resId`, or else the light that this node's row names.
  void loadAttackLight(ObjType type, int resId);
  /// `resId`, or else none.
  void resetAttackLight(ObjType type, int resId);
  void synPvpLoadAttackLight(ObjType type, int resId) { resetAttackLight(type, resId); }
  Graph* getAttackLights() const { return mAttackLight; }

  // Clothes

  /// Changes the weapon or the whole body; other parts have no look of their own.
  virtual void changeCloth(BodyPart part, int id, ObjJob job);
  /// `id` is a weapon model or an item. False when there is no armature to paint on yet.
  bool changeWeaponFashion(int id, ObjJob job);
  void changeBodyFashion(int itemId);
  int getWeaponFashionID() const { return mWeaponFashionID; }
  void setWeaponFashionID(int id) { mWeaponFashionID = id; }
  int getLastWeaponFashionID() const { return mLastWeaponFashionID; }
  void setLastWeaponFashionID(int id) { mLastWeaponFashionID = id; }
  ObjJob getWeaponJob() const { return mWeaponJob; }
  void setWeaponJob(ObjJob job) { mWeaponJob = job; }
  bool isWeaponFromOtherSkeleton() const { return mWeaponFromOtherSkeleton; }

  // Transformation: other nodes stand in for this one, the latest in front. Their owner adds and removes them.

  void startChangeBody(Graph* body);
  void endChangeBody(Graph* body);
  /// Null unless transformed.
  Graph* getCurNewBody() const;
  bool isTransformed() const { return getCurNewBody() != nullptr; }
  bool isNewBody() const { return mIsNewBody; }
  static void transferVisibleChildren(Graph* from, Graph* to);

  // Effects that follow bones. Those started before there is an armature come with it.

  void startWeaponEnchant(int resId);
  void stopWeaponEnchant();
  void startShowWingsEffect(int resId, ObjJob job, ObjSex sex);
  /// Keeps the refinement, for the next wings.
  void stopShowWingsEffect();
  void showWingsRefinementEffect(int resId);
  void stopWingsRefinementEffect() { showWingsRefinementEffect(0); }
  /// Places the wings, or the glow of one, until the next frame.
  void synthesizeWingsEffectForMount(const std::string& bone, engine::Point position);
  void synthesizeWingsRefinementEffect(const std::string& bone, engine::Point position);
  /// Whether the town-only body is worn, which has wing movements of its own.
  bool isCityFashion() const { return mIsCityFashion; }
  void setCityFashion(bool worn) { mIsCityFashion = worn; }
  void followBones() override;

  // The mount

  /// `mountId` is a mount or a mount item; 0 dismounts. A skeleton that cannot ride stays on foot.
  void showRoleMountEffect(int mountId);
  void stopRoleMountEffect();
  int getMountID() const { return mMountID; }
  bool isMounted() const { return mIsMounted; }
  Graph* getMountEffect() const { return mMountEffect; }
  /// Where the rider sits; zero on foot.
  engine::Point getMountLandmarkPos() const { return mMountLandmark; }

  /// What a living object does when it gets on or off.
  virtual void startJustOhtersPos(engine::Point /*offset*/) {}
  virtual void restoreJustOhtersPos(engine::Point /*offset*/) {}
  virtual void setSpeedByMount(float /*speed*/) {}
  virtual void resumeSpeedByMount() {}

  /// Set by the scene while the object is leaving it.
  bool mIsLeavingScene = false;

 protected:
  void attachChild(engine::Node& child, int depth, int tag) override;
  /// Shows the resource of that id from now on; the animations are loaded again by the caller.
  void takeResource(int resId);

 private:
  using BoneEffects = std::map<std::string, engine::Handle<Graph>>;  // by the name of the bone

  static bool isStandOrRun(const std::string& name);
  static std::string ridingName(const std::string& animation);
  /// Whether a transformation takes the child along.
  static bool followsBody(const engine::Node& child, int tag);

  void loadKeyFrameAnimation(const std::string& path);
  void loadBoneAnimation();
  void clearKeyFrameAnimation();
  void clearBoneAnimation();
  void runBoneAnimationTimer();
  void newArmature(const std::string& name);
  void removeArmature();
  void applyLook();
  bool addRoleSkeletonCopy();
  void addRoleSkeletonTimer();
  void runAttackLight(const std::string& name);
  void removeAttackLight();

  void changeWeaponTimer();
  bool paintOwnWeapon(const std::string& colour);
  bool paintFromSkeleton(const std::string& part, const std::string& item, const std::string& skeleton);

  void createWeaponEnchantEffect();
  void synthesizeWeaponEnchantEffect();
  std::string wingsMovementPrefix() const;
  void createShowWingsEffect();
  void synthesizeShowWingsEffect();
  void createWingsRefinementEffect();

  bool lookForMountArmature();
  bool mountArmatureIsExist(const std::string& name, bool* loaded);
  void reallyShowRoleMountEffect();
  void createRoleMountEffect();
  void deleteRoleMountEffect();
  void roleMountRunAnimation(const std::string& name);
  engine::Point getRoleMountLandmarkPos(const Graph& mount) const;
  void synthesizeRoleMountEffect();
  void justDisplayNodePos(engine::Point position);

  static int sCurTempInstanceID;

  // What a frame reads of a figure that stands or walks comes first, in the line after the node's own fields: whether
  // it is shown, its type, which effects follow its bones and which nodes follow its position. The rest serves changes.
  bool mIsNeedShow = true;
  ObjType mObjType;
  int mEnchantID = 0;
  int mWingID = 0;
  engine::Weak<Graph> mAttackLight;
  std::vector<engine::Weak<Graph>> mNewBodies;
  engine::Handle<Graph> mMountEffect;

  int mArg;
  std::string mName;
  int mResID = 0;
  ResCfg* mResCfg = nullptr;
  bool mArtFacesRight = true;
  ObjOrientation mOrient = ObjOrientation::Right;

  bool mAnimationLoaded = false;
  std::string mAnimationName;
  bool mLoop = false;
  bool mAnimationPaused = false;
  bool mHideOnCompletion = false;
  engine::Handle<engine::Timelines> mAnimationManager;
  engine::Handle<engine::Node> mContainer;  // the layout's root, or the parent of the armature's display
  engine::Handle<GxArmature> mArmature;
  // The box of `bones`, the bones' area in their own space, with its top steadied, in the world, and with `still`
  // the box held whole (getFigureArea).
  engine::Rect steadyFigure(const engine::Rect& bones, engine::Rect* still) const;
  // Where the head has been drawn while the figure only breathes, in its bones' own space (getHeadArea).
  mutable engine::Rect mSteadyHead;
  // Likewise the face on it (getFaceArea).
  mutable engine::Rect mSteadyFace;
  // Likewise where the top of the figure's box has been (getFigureArea).
  mutable engine::Rect mSteadyTop;
  // Likewise where the whole of it has been (getFigureArea).
  mutable engine::Rect mStillFigure;
  std::string mHeldSkeleton;  // the shared data that counts this node as a user
  int mHeldCopyID = 0;        // likewise the role copy
  int mSkeletonInstanceID = 0;
  int mAddingResID = 0;
  engine::Color mTint = engine::color::kWhite;
  bool mTintActive = false;

  int mWeaponFashionID = 0;
  int mLastWeaponFashionID = 0;
  ObjJob mWeaponJob = ObjJob::Warrior;
  bool mWeaponFromOtherSkeleton = false;
  std::set<std::string> mFashionSkeletons;  // those that count this node as a user
  bool mIsNewBody = false;

  BoneEffects mEnchantEffects;
  ObjJob mWingJob = ObjJob::Warrior;
  ObjSex mWingSex = ObjSex::Boy;
  BoneEffects mWingEffects;
  int mRefinementID = 0;
  BoneEffects mRefinementEffects;
  bool mIsCityFashion = false;

  int mMountID = 0;
  engine::Point mMountLandmark;
  bool mIsMounted = false;
  bool mReshowMount = false;
  bool mMountLookedFor = false;
};
