/*
 * Keeps a townsperson idling and opens its dialog once the main role is near. Picking it talks at
 * once or sends the main role over and stores the NPC's id in the core side; update then watches
 * for the arrival. Both ways end in showNpcDialog, which clears that id. The idling is a chain: a
 * timer plays the stretch, and the end of an animation sets the next timer.
 */
#include "core/object/NPC.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "graph/MapLayer.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"

namespace {

constexpr int kShortestIdleSeconds = 3;
constexpr int kLongestIdleSeconds = 7;
constexpr float kQuestSignRaise = 38;

const char* questSignFrame(int kind) {
  switch (kind) {
    case kQuestToAccept: return "NPC_Task_Newtask.png";
    case kQuestToHandIn: return "NPC_Task_Endtask.png";
    case kQuestUnderWay: return "NPC_Task_Doing.png";
    default: return nullptr;
  }
}

}  // namespace

NPC::NPC(ObjType type, int resID) : LivingObject(type, resID) {
  stand("stand");
  startScheduleOnce();
}

bool NPC::onPick() {
  MainRole* player = World::mMainRole;
  if (!player) return true;
  if (isPointPickNpc(player->getPosition())) {
    showNpcDialog();
    return true;
  }
  coreSide().setClickNPCid(getTpltID());
  const engine::Rect area = World::mMapLayer->getCurArea();
  // Limits the goal to the right and upper edges of the current area, for an NPC who stands beyond
  // them.
  const engine::Point nearest(std::min(getPositionX(), std::trunc(area.maxX())),
                              std::min(getPositionY(), std::trunc(area.maxY())));
  player->walkTo(nearest, 0, "run");
  return true;
}

void NPC::update(float seconds) {
  LivingObject::update(seconds);
  const MainRole* player = World::mMainRole;
  // Tests the main role's whole box, so the dialog can open before her position is inside the
  // NPC's.
  if (player && coreSide().getClickNPCid() == getTpltID() && isRectPickNpc(player->getBoundingBox())) showNpcDialog();
}

void NPC::showNpcDialog() {
  coreSide().setIsFindingPath(false);
  // Without this, update would open the dialog again at each frame while the two overlap.
  coreSide().setClickNPCid(0);
  if (World::mMainRole) World::mMainRole->stand("stand");
  // Set before the event, so that its handlers can already ask lastSpokenTo.
  mLastSpokenTo = this;
  events::publish(NpcReached{getTpltID(), mConversation});
}

void NPC::showQuestSign(int kind) {
  // The old sign goes first, so an unknown kind simply leaves none.
  if (mQuestSign) mQuestSign->removeFromParent();
  mQuestSign = nullptr;
  const char* frame = questSignFrame(kind);
  if (!frame) return;
  mQuestSign = engine::make<engine::Sprite>(frame);
  if (!mQuestSign) return;
  mQuestSign->setPosition(0, getBoundingBox().size.height + kQuestSignRaise);
  mQuestSign->setRaised(true);  // over the figures, as the name under it
  addChild(mQuestSign, kVisibleChildTag, 0);
}

// Stretching now and then

void NPC::startScheduleOnce() {
  const int seconds = Random::between(kShortestIdleSeconds, kLongestIdleSeconds);
  scheduleOnce(&NPC::playPhysicalAnimate, static_cast<float>(seconds));
}

void NPC::playPhysicalAnimate() { standStrongly(animateNames[kAnimPhysical1]); }

void NPC::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                           bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  if (type != BoneAniEventType::Complete) return;
  standStrongly("stand");
  startScheduleOnce();
}
