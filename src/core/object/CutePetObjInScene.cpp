/*
 * Builds a companion creature from a row of the mode table, keeps it near its owner and lets it
 * speak in a bubble. The create functions end in one factory, which picks the look and stores the
 * row; the bubbles later read their sayings and frame from it. Each state update walks the
 * creature towards the owner and then turns it. Two named timers drive the bubbles: one draws lots
 * repeatedly, the other takes the shown bubble away. What death does depends on the type of the
 * owner.
 */
#include "core/object/CutePetObjInScene.h"

#include <cmath>
#include <cstdlib>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "config/pet/CutePetCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/object/ObjMgr.h"
#include "engine/base/Ref.h"
#include "engine/text/Label.h"
#include "graph/Graph.h"

using engine::Point;

namespace {

// For an owner at (500, 300), facing left gives (600, 220); facing right mirrors only x and gives
// (400, 220).
constexpr Point kBesideOwner{100, -80};
// The follow rule: beyond 180 points sideways it walks to 100 short of its owner and 20 below; beyond 90 up or down
// it walks to 80 short.
constexpr int kFarSideways = 180;
constexpr int kStopSideways = 100;
constexpr int kBelowOwner = 20;
constexpr int kFarUpOrDown = 90;
constexpr int kStopUpOrDown = 80;

constexpr int kTextWelcome = 68597;
constexpr int kBubbleDepth = 10;
constexpr float kBubbleSeconds = 3;
constexpr int kPercent = 100;
constexpr float kLabelLift = 8;
constexpr float kBubblePadding = 24;
constexpr engine::Color kBubbleInk{21, 15, 31};

const char* const kBubbleTimer = "cutepet.bubble";
const char* const kBubbleRemoval = "cutepet.bubble.removal";

// Zero counts as positive, which does not matter to the follow rule: it asks only for distances
// beyond its limits.
int sign(int value) { return value < 0 ? -1 : 1; }

}  // namespace

// Undoes pack(): 5123 is 5 * 1024 + 3, so model 5 at stage 3.
CutePetObjInScene* CutePetObjInScene::createWithStage(int packed) {
  return createOwnCutePet(packed >> kStageBits, packed & kStageMask);
}

CutePetObjInScene* CutePetObjInScene::createOwnCutePet(int modelId, int stage) {
  const CutePetmodeCfgDef* model = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(modelId);
  if (!model) {
    Log::error("The cute pet mode table has no mode {}", modelId);
    return nullptr;
  }
  return make(*model, stage);
}

CutePetObjInScene* CutePetObjInScene::make(const CutePetmodeCfgDef& model, int stage) {
  int look = model.resid;
  // Stages count from 1 and the list from 0, so stage 1 takes the first entry. A negative stage,
  // or one past the end of the list, keeps the basic look.
  if (stage > 0 && stage <= static_cast<int>(model.evolveResid.size())) look = model.evolveResid[stage - 1];
  auto* creature = ObjMgr::createAs<CutePetObjInScene>(ObjType::CutePet, look);
  if (!creature) return nullptr;
  creature->setServerInstID(model.modid);
  creature->setName(model.name);
  // A pointer into the table, not a copy, so the row must outlive the creature.
  creature->mModel = &model;
  return creature;
}

CutePetObjInScene::CutePetObjInScene(ObjType type, int resId) : Monster(type, resId) {}

// Its place

void CutePetObjInScene::setCutePetObjOrient(ObjOrientation orient) {
  if (const LivingObject* owner = getOwner()) {
    if (facesLeft(orient)) {
      setPosition(owner->getPosition() + kBesideOwner);
    } else if (orient >= ObjOrientation::Right) {
      setPosition(owner->getPosition() + Point(-kBesideOwner.x, kBesideOwner.y));
    }
  }
  Graph::setOrient(orient);
}

void CutePetObjInScene::reSetCutePetObjState() {
  const LivingObject* owner = getOwner();
  if (!owner) return;
  setVisible(true);
  setCutePetObjOrient(owner->getOrient());
  standStrongly("stand");
  Graph::setOrient(owner->getOrient());
  setSceneID(owner->getSceneID());
  standStrongly("stand");
  MonsterAIStart();
  mAiTarget = nullptr;
}

void CutePetObjInScene::updateState(float /*seconds*/) {
  LivingObject* owner = getOwner();
  if (!owner || isDead()) return;
  MonsterFallow(owner);
  FixAtkOrient(owner);
}

// The two axes are judged apart. With the owner 300 to the right and level, the target is 200 to
// the right and 20 below the owner; with the owner 100 straight up, it is 20 up. Within both
// limits no walk is requested and the result is false.
bool CutePetObjInScene::MonsterFallow(LivingObject* owner) {
  if (!owner || !canChangeToState(ObjState::Walk)) return false;
  const Point position = getPosition();
  const Point leader = owner->getPosition();
  const auto dx = static_cast<int>(leader.x - position.x);
  const auto dy = static_cast<int>(leader.y - position.y);
  Point target = position;
  bool moves = false;
  if (std::abs(dx) > kFarSideways) {
    target.x += static_cast<float>(sign(dx) * (std::abs(dx) - kStopSideways));
    target.y = leader.y - kBelowOwner;
    moves = true;
  }
  if (std::abs(dy) > kFarUpOrDown) {
    target.y += static_cast<float>(sign(dy) * (std::abs(dy) - kStopUpOrDown));
    moves = true;
  }
  return moves && walkTo(target, 0, "run");
}

// Bubbles

void CutePetObjInScene::ShowBubbleContent() {
  // Dropping the running timer first makes a repeated call restart the interval instead of adding
  // a second draw.
  unschedule(kBubbleTimer);
  const auto interval = static_cast<float>(CutePetmodeCfg::_common_bubbleInterval);
  if (interval <= 0) return;  // a table without an interval never draws
  schedule(kBubbleTimer, interval, [this](float) {
    // The draw runs from 0 to 99, so a chance of 30 wins on 0 to 29; 0 never wins and 100 always
    // does.
    if (Random::below(kPercent) < CutePetmodeCfg::_common_bubblePro) showBubbleContent(false, 40, 22);
  });
}

void CutePetObjInScene::showBubbleContent(bool welcome, int height, int fontSize) {
  // The old bubble's removal must be cancelled, or it would take the new bubble away too early.
  // Both steps come before the checks, so a call that ends up showing nothing still clears the old
  // bubble.
  unschedule(kBubbleRemoval);
  removeBubble();
  if (!mModel || !isVisible() || getState() != ObjState::Idle) return;
  const LivingObject* owner = getOwner();
  const SceneCfgDef* scene = owner ? SceneCfg::getCfg(owner->getSceneID()) : nullptr;
  if (!scene || scene->getSceneType() != SceneType::Town) return;

  // A welcome whose scene has no name, or whose text comes back empty, falls through to one of the
  // sayings.
  std::string text = welcome && !scene->name.empty() ? localText(kTextWelcome, scene->name) : "";
  if (text.empty()) {
    const auto sayings = CutepetBubbleDesCfgMgr::getCutepetBubbleDes(mModel->modid);
    if (sayings.empty()) return;  // a model with nothing to say stays quiet
    text = sayings[static_cast<std::size_t>(Random::below(static_cast<int>(sayings.size())))]->content;
  }

  const ResCfg* own = getResCfg();
  const ResCfg* frame = ResCfg::getCfg(mModel->bubbleResid);
  // With a height of 40 and a box 120 high, the frame sits at 160 and the label at 168. Without a
  // resource row of its own, the height alone counts.
  const float top = static_cast<float>(height) + (own ? own->bbHeight : 0);
  if (frame) {  // a mode without a bubble's look says its text bare
    mBubbleFrame = Graph::create(mModel->bubbleResid, ObjType::UIEffect);
    mBubbleFrame->loadAnimate();
    mBubbleFrame->runAnimation(frame->getAnimationName(), true);
    mBubbleFrame->setPosition({0, top});
    Node::addChild(mBubbleFrame, kBubbleDepth);
  }

  // Inside the bubble, clear of its edge and of the tail below it, in ink on its white; bare, above the head.
  const engine::Size box{frame ? frame->bbWidth - kBubblePadding : 0, frame ? frame->bbHeight - kBubblePadding : 0};
  mBubbleLabel = engine::make<engine::Label>(text, engine::Label::kDefaultFont, static_cast<float>(fontSize), box,
                                             engine::Align::Center, engine::VerticalAlign::Center);
  mBubbleLabel->setPosition({0, top + kLabelLift});
  if (frame) mBubbleLabel->setColor(kBubbleInk);
  Node::addChild(mBubbleLabel, kBubbleDepth);
  scheduleOnce(kBubbleRemoval, kBubbleSeconds, [this](float) { removeBubble(); });
}

// Clearing both pointers makes a second call harmless and lets bubble() report that none is on
// show.
void CutePetObjInScene::removeBubble() {
  if (mBubbleLabel) mBubbleLabel->removeFromParent();
  if (mBubbleFrame) mBubbleFrame->removeFromParent();
  mBubbleLabel = nullptr;
  mBubbleFrame = nullptr;
}

// Touches and life

bool CutePetObjInScene::onPick() {
  const LivingObject* owner = getOwner();
  // A touch on another player's pet is not taken. On one's own it counts as handled even when no
  // bubble may show, for instance outside a town.
  if (!owner || !owner->isMainRole()) return false;
  showBubbleContent(false, 40, 22);
  return true;
}

void CutePetObjInScene::death(LivingObject* killer) {
  LivingObject::death(killer);
  LivingObject* owner = getOwner();
  if (!owner) return;
  if (owner->getObjType() == ObjType::MainRole) {
    // The main role's pet is only hidden and keeps its owner, so reSetCutePetObjState() can bring
    // it back.
    setVisible(false);
  } else if (owner->getObjType() == ObjType::Role) {
    // The game's handle of a partner's cute pet is weak: it lets go once the creature is deleted. The owner lets go
    // of it when it takes another or leaves.
    setOwner(nullptr);
    if (getParent()) readyToDelete();
  }
}
