// The names over the heads of the town's people and players against the HUD: what would lie under a caption is left
// out while it does, as the captions have no backing to hide what passes beneath them.

#include <vector>

#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "uilogic/hud/MainUI.h"

using engine::Label;
using engine::Node;
using engine::Rect;

namespace {

void collectCaptions(const Node& node, std::vector<Rect>& captions) {
  if (!node.isVisible()) return;
  if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
    captions.push_back(label->getWorldBoundingBox());
  }
  for (const Node* child : node.getChildren()) collectCaptions(*child, captions);
}

/// Where the texts and pictures right under `head` lie, or nothing.
Rect areaOf(const Node& head) {
  Rect area;
  for (const Node* part : head.getChildren()) {
    if (!dynamic_cast<const Label*>(part) && !dynamic_cast<const engine::Sprite*>(part)) continue;
    const Rect box = part->getWorldBoundingBox();
    area = area.size.width > 0 ? area.united(box) : box;
  }
  return area;
}

/// Shows `shown` unless `area` meets one of the captions that the window shows.
void keepClear(Node& shown, const Rect& area, const std::vector<Rect>& captions) {
  const Rect window({}, engine::winSize());
  bool clear = true;
  for (const Rect& caption : captions) {
    if (caption.intersects(area) && caption.intersects(window)) clear = false;
  }
  shown.setVisible(clear);
}

}  // namespace

void MainUI::keepNamesClearOfTheHud() {
  const MainRole* hero = World::mMainRole;
  const Scene* scene = hero ? hero->getScene() : nullptr;
  if (!scene) return;
  std::vector<Rect> captions;
  if (isVisible()) collectCaptions(*this, captions);
  for (GameObject* object : scene->getObjsByType(ObjType::Npc)) {
    auto* npc = dynamic_cast<LivingObject*>(object);
    if (Node* name = npc ? npc->mNameLabel.get() : nullptr) keepClear(*name, name->getWorldBoundingBox(), captions);
  }
  // A player's name, title and badges stand in one node over the head.
  std::vector<GameObject*> players = scene->getObjsByType(ObjType::Role);
  players.push_back(World::mMainRole);
  for (GameObject* object : players) {
    auto* player = dynamic_cast<LivingObject*>(object);
    Node* head = player ? player->mHeadStuffNode.get() : nullptr;
    if (!head) continue;
    if (const Rect area = areaOf(*head); area.size.width > 0) keepClear(*head, area, captions);
  }
}
