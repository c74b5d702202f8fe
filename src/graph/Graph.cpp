// Graph: facing, children, boxes, colour and the attack light.

#include "graph/Graph.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "armature/GxArmature.h"
#include "config/world/ResCfg.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/Sprite.h"
#include "graph/GraphSide.h"

using engine::Node;
using engine::Point;
using engine::Rect;

namespace {

/// Just below its owner, so that the object layer draws it just in front.
constexpr Point kAttackLightOffset{0, -1};
/// The strip above the head, in shares of the box's height.
constexpr float kUpBoxGap = 0.3f;
constexpr float kUpBoxHeight = 0.1f;
/// The bone of a figure's head, which its face, hair and hat hang on.
constexpr std::string_view kHeadBone = "head";
/// The bone on the head that draws the eyes, brows and mouth.
constexpr std::string_view kFaceBone = "face";

void mirror(Node& node) { node.setScaleX(-node.getScaleX()); }

bool isBasicAttack(const std::string& name) {
  const std::string_view stem = "physical_";
  return name.starts_with(stem) && name.size() == stem.size() + 1;
}

}  // namespace

Graph* Graph::create(int resId, ObjType type, int arg) { return engine::make<Graph>(resId, type, arg); }

Graph::Graph(int resId, ObjType type, int arg) : mObjType(type), mArg(arg) { takeResource(resId); }

Graph::~Graph() {
  removeAttackLight();
  clearAnimate();
}

void Graph::takeResource(int resId) {
  static ResCfg blank{.orient = 1};
  mResID = resId;
  mResCfg = ResCfg::getCfg(resId);
  if (!mResCfg) {
    engine::reportFault("resources.ini has no row {}", resId);
    mResCfg = &blank;
  }
  mArtFacesRight = mResCfg->orient > 0;
  mOrient = mArtFacesRight ? ObjOrientation::Right : ObjOrientation::Left;
}

void Graph::setIsNeedShow(bool needShow) {
  if (mIsNeedShow == needShow) return;
  mIsNeedShow = needShow;
  setVisible(needShow);
}

// Facing

void Graph::setOrient(ObjOrientation orient) {
  if (orient == ObjOrientation::Up || orient == ObjOrientation::Down) return;
  if (isFaceLeft() ? facesRight(orient) : facesLeft(orient)) flipxGraph();
  mOrient = orient;
}

void Graph::reverseOrient() {
  constexpr int kLeftToRight = static_cast<int>(ObjOrientation::Right) - static_cast<int>(ObjOrientation::Left);
  if (!facesLeft(mOrient) && !facesRight(mOrient)) return;
  setOrient(ObjOrientation{static_cast<int>(mOrient) + (facesLeft(mOrient) ? kLeftToRight : -kLeftToRight)});
}

void Graph::flipxGraph() {
  if (mAttackLight) mAttackLight->flipxGraph();
  for (Graph* body : mNewBodies) {
    if (body) body->flipxGraph();
  }
  mirror(*this);
  for (Node* child : getChildren()) {
    if (child->getTag() == kVisibleChildTag) mirror(*child);
  }
}

// The node

void Graph::attachChild(Node& child, int depth, int tag) {
  if (Graph* body = getCurNewBody(); body && followsBody(child, tag)) return body->addChild(&child, tag, depth);
  if (tag == kVisibleChildTag && isFlipx()) mirror(child);
  Node::attachChild(child, depth, tag);
}

void Graph::setPosition(Point position) {
  Node::setPosition(position);
  if (mAttackLight) mAttackLight->setPosition(position);
  if (Graph* body = getCurNewBody()) body->setPosition(position);
}

Rect Graph::getBoundingBox() const {
  return {getPositionX() - mResCfg->bbWidth / 2, getPositionY(), mResCfg->bbWidth, mResCfg->bbHeight};
}

Rect Graph::getCenterBoundingBox() const {
  Rect box = getBoundingBox();
  box.origin.y -= box.size.height / 2;
  return box;
}

Rect Graph::getUpBoundingBox() const {
  const Rect box = getBoundingBox();
  return {box.minX(), box.maxY() + box.size.height * kUpBoxGap, box.size.width, box.size.height * kUpBoxHeight};
}

Rect Graph::getFigureArea(Rect* steady, Rect* still) const {
  const GxArmatureDisplay* display = mArmature ? mArmature->getDisplay() : nullptr;
  const Rect bones = display ? display->getBonesArea() : Rect();
  if (steady || still) {
    const Rect steadyTop = steadyFigure(bones, still);
    if (steady) *steady = steadyTop;
  }
  return bones.size.isEmpty() ? Rect() : display->getTransformToWorld().apply(bones);
}

namespace {

// How far a side of a figure's box, or of its head's, moves with a breath or an idle flourish, at most, in its bones'
// own pixels: the breath turns the head, so its corners sweep further than the face rises, and a flourish lifts a
// spear or a flag a few pixels.
constexpr float kBreath = 12;

// Whether each side of `box` lies within `margin` of the same side of `other`.
bool sidesNear(const Rect& box, const Rect& other, float margin) {
  return std::abs(box.minX() - other.minX()) <= margin && std::abs(box.maxX() - other.maxX()) <= margin &&
         std::abs(box.minY() - other.minY()) <= margin && std::abs(box.maxY() - other.maxY()) <= margin;
}

// `now`, in the bones' space, united with the places in `kept` that it took since it last moved further than a
// breath; `kept` then holds the answer, and starts afresh at `now` where it moved further.
const Rect& steadied(Rect& kept, const Rect& now) {
  const Rect breathing = kept.united(now);
  kept = !kept.size.isEmpty() && sidesNear(breathing, now, kBreath) ? breathing : now;
  return kept;
}

// What the branch of `bone` draws, in the world, steadied in `kept` as the figure breathes (steadied); empty, and
// `kept` forgotten, where nothing of it is drawn.
Rect steadyBranch(const GxArmature* armature, std::string_view bone, Rect& kept) {
  const GxArmatureDisplay* display = armature ? armature->getDisplay() : nullptr;
  const Rect drawn = display ? armature->getBranchArea(bone) : Rect();
  if (drawn.size.isEmpty()) {
    kept = Rect();
    return Rect();
  }
  return display->getTransformToWorld().apply(steadied(kept, drawn));
}

}  // namespace

Rect Graph::steadyFigure(const Rect& bones, Rect* still) const {
  if (bones.size.isEmpty()) {
    mSteadyTop = Rect();
    mStillFigure = Rect();
    if (still) *still = Rect();
    return Rect();
  }
  if (still) *still = mArmature->getDisplay()->getTransformToWorld().apply(steadied(mStillFigure, bones));
  // A strip along the top, which the breath and the flourish lift and lower with the spear or the flag held there.
  const Rect top = steadied(mSteadyTop, Rect(bones.minX(), bones.maxY() - 1, bones.size.width, 1));
  const Rect steady(bones.minX(), bones.minY(), bones.size.width, std::max(bones.maxY(), top.maxY()) - bones.minY());
  return mArmature->getDisplay()->getTransformToWorld().apply(steady);
}

Rect Graph::getHeadArea() const {
  // A figure that stands still breathes, and its head rises, falls and turns a little: a name kept off the head as
  // drawn at each frame would blink or bob with it. So the head holds every place it took with the breaths since it
  // last moved further, as in a stride or a swing, and starts afresh there.
  return steadyBranch(mArmature.get(), kHeadBone, mSteadyHead);
}

Rect Graph::getFaceArea() const { return steadyBranch(mArmature.get(), kFaceBone, mSteadyFace); }

// Colour

engine::Sprite* Graph::getSprite() const { return mArmature ? mArmature->getDisplay() : nullptr; }

void Graph::setColor(engine::Color color) {
  Node::setColor(color);
  applyLook();
}

void Graph::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  applyLook();
}

void Graph::changeColorATime(float seconds, engine::Color color) {
  mTint = color;
  mTintActive = true;
  applyLook();
  scheduleOnce(&Graph::endChangeColor, seconds);
}

void Graph::endChangeColor(float) {
  unschedule(&Graph::endChangeColor);
  mTint = engine::color::kWhite;
  mTintActive = false;
  applyLook();
}

void Graph::applyLook() {
  if (!mArmature) return;
  mArmature->changeToColor(mTintActive ? mTint : getColor());
  mArmature->getDisplay()->setOpacity(getOpacity());
}

// The attack light

void Graph::loadAttackLight(ObjType type, int resId) {
  if (mResCfg->type != ResCfg::kBones) return;
  const bool useOwn = !ResCfg::getCfg(resId) && mResCfg->attackLightID > 0;
  resetAttackLight(type, useOwn ? mResCfg->attackLightID : resId);
}

void Graph::resetAttackLight(ObjType type, int resId) {
  removeAttackLight();
  Node* layer = graphSide().objectLayer();
  if (!layer || mResCfg->type != ResCfg::kBones || !ResCfg::getCfg(resId)) return;

  Graph* light = graphSide().makeAttackLight(type, resId, mArg);
  if (!light) return;
  layer->addChild(light);
  light->setHideOnCompletion(true);
  light->setPosition(getPosition() + kAttackLightOffset);
  light->loadAnimate();
  light->setVisible(false);
  if (light->isFaceLeft() != isFaceLeft()) light->flipxGraph();
  mAttackLight = light;
}

void Graph::removeAttackLight() {
  if (mAttackLight) mAttackLight->removeFromParent();
  mAttackLight = nullptr;
}

void Graph::runAttackLight(const std::string& name) {
  if (!mAttackLight) return;
  mAttackLight->setVisible(isBasicAttack(name));
  if (isBasicAttack(name)) mAttackLight->runAnimation(name, false);
}
