#include <algorithm>
#include <limits>
#include <vector>

#include "app/game/Game.h"
#include "config/system/SeparateValues.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "features/petelite/PetElite.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"
#include "hooks/Events.h"
#include "hooks/TeamRoomEvents.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"

using engine::Point;

namespace {

constexpr float kGlideRate = 2;  // shares of the remaining way in a second
constexpr float kLongestGlide = 0.5f;
constexpr float kSiegeLookAhead = 350;
constexpr float kKnockOutHeight = 0.7f;
constexpr float kRoomBesideArea = 80;
/// Where the map ends this near an area's left end, the view shows it to its end: a hero who turns there and swings
/// reaches up to 125 before his feet (the mage's staff), and the view keeps all of it in the window. A mode whose HUD
/// keeps a panel at the window's left over the floor (the Brawl Pit's players, 220 wide) begins its floor past the
/// panel and a swing, and the view still shows the map's end, so that the hero at the floor's end stands right of it.
constexpr float kMapsEndInView = 350;
/// On the right, the fight's skill buttons take the window's corner: a hero at the area's end stays clear of them.
constexpr float kRoomBesideAreaOnTheRight = 300;

/// The view that centres on `focus` as far as the map allows. The right and top bounds win over the others.
Point viewOn(Point focus, float left, float right) {
  const engine::Size window = engine::winSize();
  const Point view = window.center() - focus;
  return {std::max(std::min(view.x, -left), window.width - right),
          std::max(std::min(view.y, 0.0f), window.height - Game::mMapLayer->getMapExtent().height)};
}

/// What the right bound grows by, so that a stretch narrower than the window stands in its middle.
float centringMargin(float width) { return std::max(0.0f, Game::getWidth() - width) / 2; }

/// A backdrop reaches its right edge together with the map. It never leaves the window's edges uncovered, not even
/// where a narrow area stands in the middle and the map leaves a margin beside it.
Point parallax(engine::Size backdrop) {
  const float mapTravel = Game::mMapLayer->getMapExtent().width - Game::getWidth();
  const float travel = backdrop.width - Game::getWidth();
  if (travel <= 0 || mapTravel <= 0) return {0, Game::mView.y};
  return {std::clamp(Game::mView.x / mapTravel * travel, -travel, 0.0f), Game::mView.y};
}

}  // namespace

LivingObject* Game::getCameraControlObj() const {
  const SceneType type = getMainRoleSceneType();
  if (type == SceneType::PetEliteCopy) return PetEliteMgr::mCurrent->getCameraControlObj();
  if (type == SceneType::SyncTeamCopy || type == SceneType::ZodiacCopy) {
    LivingObject* partner = nullptr;
    events::publish(SyncCameraTargetWanted{type, &partner});
    if (partner) return partner;
  }
  if ((type == SceneType::HireCopy || type == SceneType::FriendDungeon) && mMainRole->isDead()) return mFriendRole;
  if (mJoystick) return dynamic_cast<LivingObject*>(mJoystick->getOnlySingleListener());
  return mMainRole;
}

Point Game::getCameraControlObjPoint() {
  const LivingObject* followed = getCameraControlObj();
  if (followed && !followed->isDead()) mCameraPoint = followed->getPosition();
  return mCameraPoint;
}

void Game::bornView() {
  if (!mMapLayer->getTileMap()) return;
  mView = viewOn(mMainRole->getPosition(), 0, mMapLayer->getMapExtent().width);
  setPosition(mView);
}

void Game::updateView(float dt) {
  const engine::Rect& area = mMapLayer->getCurArea();
  // Where the map goes on beside the area, the view shows some of it, so that a hero at the area's edge is whole.
  const float left = mState == GameState::MovingOn || area.minX() <= kMapsEndInView
                         ? 0
                         : std::max(area.minX() - kRoomBesideArea, 0.0f);
  const float right = std::min(area.maxX() + kRoomBesideAreaOnTheRight, mMapLayer->getMapExtent().width);
  followCamera(dt, left, right + centringMargin(right - left));
}

void Game::updateBreakingOutCopy(float dt) {
  const float width = mMapLayer->getMapExtent().width;
  followCamera(dt, 0, width + centringMargin(width));
}

void Game::updateSiegeModeCopyView(float dt) {
  const engine::Rect& area = mMapLayer->getCurArea();
  const float right = area.maxX() + kSiegeLookAhead;
  followCamera(dt, 0, right < getWidth() ? right + centringMargin(area.size.width + kSiegeLookAhead) : right);
}

void Game::followCamera(float dt, float left, float right) {
  if (!mMapLayer->getTileMap()) return;

  const Point target = viewOn(getCameraControlObjPoint(), left, right);
  mView = getPosition() + (target - getPosition()) * std::min(kGlideRate * dt, kLongestGlide);
  setPosition(mView);
  mMapLayer->setViewPosition(mView);
  mBackgroundLayer->setPosition(parallax(mMapLayer->getBgSize()));
  mMiddlegroundLayer->setPosition(parallax(mMapLayer->getMgSize()));
}

// One pass does not sort fully; the order settles over a few.
// Those higher on the screen stand behind those lower: of two at different heights, the higher has the lower depth. A
// portal stands in a gateway at the back of the street, though its foot lies inside the walks, where a player steps
// into it: it is behind all who walk there.
// The objects keep the depths they hold, handed out again in that order, and one is raised only where two at different
// heights would share it; of two at one height, the one behind stays behind. When the order is right already, nothing
// changes. A sort reaches at once the order that swapping depths pair by pair reached over several passes.
void Game::updateObjOrder() {
  if (!mObjLayer || getMainRoleSceneType() == SceneType::CatcherGiftCopy) return;

  struct Place {
    Node* node;
    float y;
    int depth;
  };
  std::vector<Place> places;
  std::vector<int> depths;
  for (Node* object : mObjLayer->getChildren()) {
    const auto* placed = dynamic_cast<const GameObject*>(object);
    const bool atTheBack = placed && placed->getObjType() == ObjType::Portal;
    places.push_back(
        {object, atTheBack ? std::numeric_limits<float>::max() : object->getPositionY(), object->getDepth()});
    depths.push_back(object->getDepth());
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.y != b.y ? a.y > b.y : a.depth < b.depth; });
  std::sort(depths.begin(), depths.end());
  for (std::size_t i = 0; i < places.size(); ++i) {
    int depth = depths[i];
    if (i > 0) {
      const int previous = depths[i - 1];
      depth = std::max(depth, places[i].y < places[i - 1].y ? previous + 1 : previous);
    }
    depths[i] = depth;
    if (depth != places[i].depth) places[i].node->setDepth(depth);
  }
}

void Game::slowDown(float duration, float scale) {
  scheduleOnce(&Game::slowDownEnd, duration * scale);  // the timer itself runs slowly
  engine::Director::get().getScheduler().setTimeScale(scale);
}

void Game::slowDownEnd() {
  if (Node* backdrop = std::exchange(mDeathBackgroud, nullptr)) backdrop->removeFromParent();
  engine::Director::get().getScheduler().setTimeScale(1);
}

void Game::playKOEffect() {
  slowDown(SeparateValues::sKOSlowMotionTime, SeparateValues::sKOSlowMotionScale);
  if (mAutoBatIsOPen) uiMgr().showFightState(false);
  BattleHud* hud = BattleHud::current();
  if (!hud) return;

  GameObject* effect = ObjMgr::create(ObjType::UIEffect, SeparateResIDs::sBattleKO);
  hud->addChild(effect);
  effect->setPosition(getWidth() / 2, getHeight() * kKnockOutHeight);
  effect->setSceneID(mMainRole->getSceneID());
  effect->runAnimation(effect->getResCfg()->getAnimationName(), true, false);
}
