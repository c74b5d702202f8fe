// The names of the town's people against the HUD: a name that would lie under a caption is left out while it does, as
// the captions have no backing to hide what passes beneath them.

#include <vector>

#include "app/game/Game.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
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

}  // namespace

void MainUI::keepNamesClearOfTheHud() {
  const MainRole* hero = Game::mMainRole;
  const Scene* scene = hero ? hero->getScene() : nullptr;
  if (!scene) return;
  std::vector<Rect> captions;
  if (isVisible()) collectCaptions(*this, captions);
  const Rect window({}, engine::winSize());
  for (GameObject* object : scene->getObjsByType(ObjType::Npc)) {
    auto* npc = dynamic_cast<LivingObject*>(object);
    Node* name = npc ? npc->mNameLabel.get() : nullptr;
    if (!name) continue;
    const Rect area = name->getWorldBoundingBox();
    bool clear = true;
    for (const Rect& caption : captions) {
      if (caption.intersects(area) && caption.intersects(window)) clear = false;
    }
    name->setVisible(clear);
  }
}
