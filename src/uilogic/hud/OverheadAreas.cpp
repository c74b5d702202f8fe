// The people and companions of the hero's scene, each with the name over his head, as the names placer takes them
// front to back; and where their names, figures and faces lie in the window, which a text that floats over the town
// keeps clear of.

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <typeinfo>
#include <vector>

#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/OverheadParts.h"

using engine::Label;
using engine::Node;
using engine::Rect;
using overheads::bodyOf;
using overheads::drawnOf;
using overheads::Overhead;

namespace {

/// Whether `part` of a player's head is a text or a plain group of them and pictures, as the name, the guild's line and
/// the VIP badge beside the name are; the title's picture and its effects are neither.
bool onTheNamesLines(const Node& part) { return dynamic_cast<const Label*>(&part) || typeid(part) == typeid(Node); }

/// Where the texts and pictures right under `head` lie, with those of a plain group of them there, as the pictures of
/// a VIP badge beside a player's name; or nothing. Without `title`, the pictures right under it are left out.
Rect areaOf(const Node& head, bool title = true) {
  Rect area;
  const auto add = [&](const Node& part) {
    if (!dynamic_cast<const Label*>(&part) && !dynamic_cast<const engine::Sprite*>(&part)) return false;
    const Rect box = part.getWorldBoundingBox();
    area = area.size.width > 0 ? area.united(box) : box;
    return true;
  };
  for (const Node* part : head.getChildren()) {
    if (!title && !onTheNamesLines(*part)) continue;
    if (add(*part) || typeid(*part) != typeid(Node) || !part->isVisible()) continue;
    for (const Node* inGroup : part->getChildren()) add(*inGroup);
  }
  return area;
}

/// A name label with the lines under it, or the texts and pictures of a player's head.
Rect overheadAreaOf(const Node& overhead) {
  const Rect lines = areaOf(overhead);
  if (!dynamic_cast<const Label*>(&overhead)) return lines;
  return lines.size.width > 0 ? overhead.getWorldBoundingBox().united(lines) : overhead.getWorldBoundingBox();
}

/// Those with a name of their own, in the order in which their names are placed, before the players.
constexpr ObjType kNamed[] = {ObjType::Npc, ObjType::Pet, ObjType::CutePet, ObjType::Retinue};
/// Those of a fight whose names, where they show one, stay where they stand: their figures hide the names behind them
/// as the others' do.
constexpr ObjType kNameless[] = {ObjType::Monster, ObjType::Statue, ObjType::MortarArmy};

/// The scene's people and companions, sorted by kind, kept from frame to frame so that sorting them allocates nothing
/// once the lists have grown to the scene's size: the names are laid out every frame of a town or a fight. Main thread
/// only; each list is emptied before use.
struct Kinds {
  std::array<std::vector<GameObject*>, std::size(kNamed)> named;
  std::vector<GameObject*> players;
  std::vector<GameObject*> nameless;
};

Kinds& kinds() {
  static Kinds lists;
  return lists;
}

/// The quest mark that `owner` shows above its name, or null. It is shown where its name is (placeNames), whether the
/// placer left it out the frame before or not.
Node* questMarkOf(const LivingObject& owner) {
  const auto* npc = dynamic_cast<const NPC*>(&owner);
  return npc ? npc->getQuestSign() : nullptr;
}

/// The kind with whose names the name of `object` is placed: in the pet arena the rival's pets are monsters, which
/// stand and are named as the hero's pets are.
ObjType namedAs(const GameObject& object) {
  const ObjType type = object.getObjType();
  return type == ObjType::Monster && World::getMainRoleSceneType() == SceneType::PetArena ? ObjType::Pet : type;
}

}  // namespace

namespace overheads {

Rect namesLineOf(Node& overhead, std::vector<Node*>& title) {
  title.clear();
  if (dynamic_cast<const Label*>(&overhead)) return {};
  for (Node* part : overhead.getChildren()) {
    if (!onTheNamesLines(*part)) title.push_back(part);
  }
  return title.empty() ? Rect() : areaOf(overhead, false);
}

Rect textsOf(const Node& overhead) {
  if (dynamic_cast<const Label*>(&overhead)) return overhead.getWorldBoundingBox();
  Rect texts;
  for (const Node* part : overhead.getChildren()) {
    if (!dynamic_cast<const Label*>(part)) continue;
    const Rect box = part->getWorldBoundingBox();
    texts = texts.size.width > 0 ? texts.united(box) : box;
  }
  return texts;
}

void overheadsOf(const Scene& scene, const MainRole& hero, std::vector<Overhead>& overheads, bool withTheNameless) {
  overheads.clear();
  // They come kind by kind, and then the players; one pass sorts them out.
  auto& named = kinds().named;
  std::vector<GameObject*>& players = kinds().players;
  std::vector<GameObject*>& nameless = kinds().nameless;
  for (std::vector<GameObject*>& kind : named) kind.clear();
  players.clear();
  nameless.clear();
  scene.forEachObj([&](GameObject& object) {
    const ObjType type = namedAs(object);
    if (type == ObjType::Role) players.push_back(&object);
    const auto kind = std::find(std::begin(kNamed), std::end(kNamed), type);
    if (kind != std::end(kNamed)) named[kind - std::begin(kNamed)].push_back(&object);
    if (withTheNameless && std::find(std::begin(kNameless), std::end(kNameless), type) != std::end(kNameless))
      nameless.push_back(&object);
  });

  const auto add = [&](const LivingObject& owner, Node* name, Node* mark) {
    // The figure's own point is at its feet, in the middle.
    const engine::Point feet = owner.getWorldPosition();
    Overhead overhead{name, name ? overheadAreaOf(*name) : Rect(), feet.y, mark};
    const engine::Size size = owner.getBoundingBox().size;
    overhead.owner = &owner;
    overhead.box = Rect(feet.x - size.width / 2, feet.y, size.width, size.height);
    overhead.liftOver = &owner == &hero;
    overhead.drawn = {owner.getDepth(), owner.getArrival()};
    overheads.push_back(overhead);
  };
  for (const std::vector<GameObject*>& kind : named) {
    for (GameObject* object : kind) {
      const auto* owner = dynamic_cast<LivingObject*>(object);
      if (!owner || !owner->isVisible()) continue;
      add(*owner, overheadOf(*owner), questMarkOf(*owner));
    }
  }
  // A player's name, title and badges stand in one node over the head, or its name alone in a label (overheadOf).
  // Players are creatures by their type, so that nothing of them but what the names need is read.
  players.push_back(World::mMainRole);
  for (GameObject* object : players) {
    const auto* player = static_cast<const LivingObject*>(object);
    if (!player || !player->isVisible()) continue;
    Node* head = overheadOf(*player);
    if (head && overheadAreaOf(*head).size.width <= 0) head = nullptr;
    add(*player, head, nullptr);
  }
  for (GameObject* object : nameless) {
    const auto* owner = dynamic_cast<LivingObject*>(object);
    if (owner && owner->isVisible()) add(*owner, nullptr, nullptr);
  }
  // From the front backwards: the lower, the further in front, and of two at one depth the one drawn later, so that
  // the name that a figure in front would paint over is the one placed behind.
  std::stable_sort(overheads.begin(), overheads.end(), [](const Overhead& a, const Overhead& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.drawn > b.drawn;
  });
}

const Rect& drawnOf(Overhead& overhead) {
  if (overhead.figure) return *overhead.figure;
  overhead.figure = overhead.owner->getFigureArea(&overhead.steadyFigure, &overhead.stillFigure);
  if (overhead.heldStill && !overhead.figure->size.isEmpty())
    overhead.figure = overhead.steadyFigure = overhead.stillFigure;
  return *overhead.figure;
}

Rect bodyOf(Overhead& overhead) {
  const Rect& figure = drawnOf(overhead);
  if (figure.size.isEmpty()) return overhead.box;
  return overhead.liftOver ? overhead.box.united(figure) : figure;
}

Rect headOf(const Rect& figure) {
  constexpr float kHeadWidth = 0.5f;
  constexpr float kHeadHeight = 1.0f / 3;
  const engine::Size size(figure.size.width * kHeadWidth, figure.size.height * kHeadHeight);
  return {figure.center().x - size.width / 2, figure.maxY() - size.height, size.width, size.height};
}

Rect trunkOf(const Rect& figure) {
  constexpr float kTrunkWidth = 0.5f;
  const float width = figure.size.width * kTrunkWidth;
  return {figure.center().x - width / 2, figure.minY(), width, figure.size.height};
}

Rect headOf(Overhead& overhead) {
  // As the figure breathes or plays its idle flourish, a spear or a flag lifts the top of its box: its head is
  // reckoned from the highest that the top reached, so that the names kept off it stand still.
  return headOf(drawnOf(overhead).size.isEmpty() ? overhead.box : overhead.steadyFigure);
}

Rect faceOf(Overhead& overhead) {
  if (!overhead.face) {
    overhead.face = overhead.owner->getHeadArea();
    if (overhead.face->size.isEmpty()) overhead.face = headOf(overhead);
  }
  return *overhead.face;
}

bool isAcrossFigure(const Rect& name, const Rect& figure) {
  const Rect shared = name.intersection(figure);
  return shared.size.width > kNameBesideCaption && shared.size.height > kNameUnderCaption;
}

}  // namespace overheads

Node* overheadOf(const GameObject& object) {
  const auto* owner = dynamic_cast<const LivingObject*>(&object);
  if (!owner) return nullptr;
  if (&object == World::mMainRole || object.getObjType() == ObjType::Role) {
    // A player whom a hall or a fight sets out (the world boss's others, the roles of a synchronised fight, a duel's
    // opponent) shows its name alone, as a plain label, and nothing over its head.
    const Node* head = owner->mHeadStuffNode.get();
    const bool bareHead = !head || head->getChildren().empty();
    return bareHead && owner->mNameLabel ? owner->mNameLabel.get() : owner->mHeadStuffNode.get();
  }
  const bool named = std::find(std::begin(kNamed), std::end(kNamed), namedAs(object)) != std::end(kNamed);
  return named ? owner->mNameLabel.get() : nullptr;
}

namespace {

/// The names and bodies of the hero's scene now, none without one.
std::vector<Overhead> overheadsNow() {
  std::vector<Overhead> overheads;
  const MainRole* hero = World::mMainRole;
  if (const Scene* scene = hero ? hero->getScene() : nullptr) overheadsOf(*scene, *hero, overheads);
  return overheads;
}

}  // namespace

namespace {

std::vector<Rect> overheadsNowInWindow(bool withTheHero) {
  std::vector<Rect> areas;
  for (Overhead& overhead : overheadsNow()) {
    if (overhead.node && overhead.node->isVisible())
      areas.push_back(overhead.mark ? overhead.area.united(overhead.mark->getWorldBoundingBox()) : overhead.area);
    else if (overhead.mark && overhead.mark->isVisible())
      areas.push_back(overhead.mark->getWorldBoundingBox());  // a quest mark that stays where its name is left out
    if (overhead.liftOver && withTheHero) areas.push_back(bodyOf(overhead));
  }
  return areas;
}

}  // namespace

std::vector<Rect> overheadsInWindow() { return overheadsNowInWindow(true); }

std::vector<Rect> namesInWindow() { return overheadsNowInWindow(false); }

namespace {

/// `area` of someone who walks, as it sweeps along the way that the walk heads over the next `seconds`: what a text
/// that sets out now to float for so long keeps clear of, rather than the place where the walker happens to be.
Rect onTheWay(const Overhead& overhead, const Rect& area, float seconds) {
  const LivingObject& owner = *overhead.owner;
  const float speed = owner.getActionMoveSpeed();
  const Node* parent = owner.getParent();
  if (owner.getState() != ObjState::Walk || speed <= 0 || !parent) return area;
  const engine::Point from = owner.getPosition();
  engine::Point way = LivingObject::getCurDest(from, owner.getOrient()) - from;
  const float length = way.length();
  if (length < 1) return area;
  way = way * (speed * seconds / length);
  const engine::Point shift = parent->convertToWorld(from + way) - parent->convertToWorld(from);
  return area.united(Rect(area.origin + shift, area.size));
}

}  // namespace

std::vector<Rect> figuresInWindow(float seconds) {
  std::vector<Rect> areas;
  for (Overhead& overhead : overheadsNow()) {
    if (!overhead.liftOver) areas.push_back(onTheWay(overhead, bodyOf(overhead), seconds));
  }
  return areas;
}

std::vector<Rect> facesInWindow(float seconds) {
  std::vector<Rect> faces;
  for (Overhead& overhead : overheadsNow()) {
    const Rect& drawn = drawnOf(overhead);
    const Rect figure = drawn.size.isEmpty() ? overhead.box : drawn;
    faces.push_back(onTheWay(
        overhead,
        Rect(figure.minX() + figure.size.width / 4, figure.center().y, figure.size.width / 2, figure.size.height / 2),
        seconds));
  }
  return faces;
}
