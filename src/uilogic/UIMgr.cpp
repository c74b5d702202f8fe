// The slots and the registers.

#include "uilogic/UIMgr.h"
#include "hooks/Events.h"
#include "hooks/HudScreenEvents.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "config/IniFile.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "graph/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/TagAccess.h"
#include "uilogic/hud/MainUI.h"

using engine::Node;

namespace {

using Register = std::vector<engine::Weak<Node>>;

/// False when it was there already.
bool join(Register& nodes, Node* node) {
  std::erase_if(nodes, [](const Node* each) { return each == nullptr; });
  if (std::any_of(nodes.begin(), nodes.end(), [&](const Node* each) { return each == node; })) return false;
  nodes.emplace_back(node);
  return true;
}

/// False when it was not there.
bool leave(Register& nodes, const Node* node) {
  return node && std::erase_if(nodes, [&](const Node* each) { return each == node; }) > 0;
}

/// Whether `node` is shown, outside any clip, upright, and reaches every edge of the window.
bool spansTheWindow(const Node& node) {
  for (const Node* up = &node; up; up = up->getParent()) {
    if (!up->isVisible() || dynamic_cast<const engine::ClipNode*>(up) || dynamic_cast<const engine::ScrollView*>(up)) {
      return false;
    }
  }
  const engine::Transform world = node.getTransformToWorld();
  const engine::Rect box = world.apply(engine::Rect({}, node.getContentSize()));
  const engine::Size window = engine::winSize();
  return world.b == 0 && world.c == 0 && box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= window.width &&
         box.maxY() >= window.height;
}

/// Whether `node` lays a plain picture, whole and in the normal blend, or a fill, such as a dialog's veil, over all the
/// window: shown, outside any clip and upright. How far it is drawn yet is not asked: it may still be fading in, or its
/// pixels still being made, and a veil lets what it covers show through. Only a screen's own children are asked, so a
/// veil counts where it is a direct child of its screen and a plain `ColorLayer`: one inside a panel, or a gradient
/// fill, does not.
bool liesOverTheWindow(const Node& node) {
  if (typeid(node) == typeid(engine::Sprite)) {
    const auto& picture = static_cast<const engine::Sprite&>(node);
    const engine::SpriteFrame* frame = picture.getFrame();
    if (!frame || picture.getBlend() != engine::kBlendNormal) return false;
    if (frame->getTrimmedArea() != engine::Rect({}, frame->getSize())) return false;
  } else if (typeid(node) != typeid(engine::ColorLayer)) {
    return false;
  }
  return spansTheWindow(node);
}

/// Whether a mask of `node`'s, a clear button that claims the touches that begin on it, lies over all the window.
bool masksTheWindow(const Node& node) {
  const auto* mask = dynamic_cast<const engine::ControlButton*>(&node);
  return mask && mask->isTouchEnabled() && mask->isTouchMask() && spansTheWindow(node);
}

/// Whether `node`, drawn now, paints every pixel of the window with its own, as the canvas tells a quad that leaves
/// nothing of what was drawn before it: a picture that lies over the window, unfaded and opaque.
bool paintsTheWindow(const Node& node) {
  if (typeid(node) != typeid(engine::Sprite) || !liesOverTheWindow(node)) return false;
  for (const Node* up = &node; up; up = up->getParent()) {
    if (up->getOpacity() != engine::kOpaque) return false;
  }
  const engine::Texture* texture = static_cast<const engine::Sprite&>(node).getFrame()->getTexture();
  // The texture last, as the canvas asks it. Where a thread makes its pixels still, what the screen hides is known once
  // it is done, rather than by whether it is done yet: a tip placed over it goes by what the player sees.
  return texture && texture->isOpaqueOnceMade();
}

}  // namespace

UIMgr::UIMgr() = default;
UIMgr::~UIMgr() = default;

Node* UIMgr::slot(std::string_view className) const {
  const auto found = mSlots.find(className);
  if (found == mSlots.end()) return nullptr;
  Node* screen = found->second.screen;
  return screen && (screen->getParent() || found->second.opening) ? screen : nullptr;
}

Node* UIMgr::slot(const std::type_info& type) const {
  const Screen* screen = Screen::of(type);
  return screen ? slot(screen->name) : nullptr;
}

void UIMgr::fillSlot(Node& screen) {
  if (const Screen* declared = Screen::of(typeid(screen))) mSlots[declared->name] = {&screen};
}

Node* UIMgr::open(const std::type_info& type, const std::function<void(Node&)>& prepare) {
  if (const Screen* screen = Screen::of(type)) return open(*screen, prepare);
  engine::reportFault("{} is not declared with ZORQ_SCREEN", classNameOf(type));
  return nullptr;
}

Node* UIMgr::show(std::string_view className) {
  if (const Screen* screen = Screen::named(className)) return open(*screen);
  engine::reportFault("no screen is declared as {}", className);
  return nullptr;
}

Node* UIMgr::open(const Screen& screen, const std::function<void(Node&)>& prepare) {
  if (Node* shown = slot(screen.name)) {
    if (screen.whenOpen == WhenOpen::Keep) return nullptr;
    if (screen.whenOpen == WhenOpen::Replace) closeScreen(shown);
  }
  Node* scene = gameScene();
  Node* built = scene ? screen.build() : nullptr;
  if (!built) return nullptr;

  mSlots[screen.name] = {built, true};
  if (prepare) prepare(*built);
  mSlots[screen.name] = {built, false};
  scene->addChild(built, screen.depth);
  return built;
}

void UIMgr::closeScreen(Node* screen, bool refreshSchedule) {
  if (!screen) return;
  removeLayer(screen, refreshSchedule);
  leave(mShownPanels, screen);
  screen->removeFromParent();
}

void UIMgr::addLayer(Node* layer) {
  if (!layer) return;
  join(mOpenScreens, layer);
  // Another player's sheet is opened from the friends panel, which is to be there again afterwards.
  bool kept = false;
  events::publish(FriendsPanelKept{&kept});
  if (!kept) hideFriendsPanel();
}

void UIMgr::removeLayer(Node* layer, bool refreshSchedule) {
  if (!leave(mOpenScreens, layer)) return;
  layer->removeFromParent();
  // Under a full screen the town's names are left where they were. One that closes after they were placed in this
  // frame would show them so; the town is drawn with them placed anew.
  if (MainUI* hud = MainUI::current(); hud && hud->isRunning()) hud->keepNamesClearOfTheHud();
  if (refreshSchedule) refreshDailySchedule(*layer);
}

void UIMgr::removeAllLayer() {
  // One at a time, because a screen that leaves may close or open others.
  while (!mOpenScreens.empty()) {
    Node* screen = mOpenScreens.front();
    mOpenScreens.erase(mOpenScreens.begin());
    if (screen) screen->removeFromParent();
  }
}

namespace {

/// Whether the screen of that name is one of the player's, which a closing of every screen closes: not a HUD nor a
/// panel that stays in the scene.
bool isPlayersScreen(std::string_view name) {
  const Screen* declared = Screen::named(name);
  return declared && declared->mode != ScreenMode::Hud && declared->mode != ScreenMode::Panel;
}

}  // namespace

void UIMgr::closeAllScreens() {
  removeAllLayer();
  hideAllLayer();
  std::vector<std::string> names;
  for (const auto& [name, entry] : mSlots) names.push_back(name);
  for (const std::string& name : names) {
    if (isPlayersScreen(name)) closeScreen(slot(name));
  }
}

bool UIMgr::hasOpenFullScreen() const {
  return std::ranges::any_of(mSlots, [](const auto& entry) {
    const Screen* declared = Screen::named(entry.first);
    return declared && (declared->mode == ScreenMode::Full || declared->mode == ScreenMode::FullPanelsKept ||
                        declared->mode == ScreenMode::Stacked);
  });
}

void UIMgr::showLayer(Node* layer) {
  if (layer && join(mShownPanels, layer)) layer->setPosition({});
  hideFriendsPanel();
}

void UIMgr::hideLayer(Node* layer) {
  if (leave(mShownPanels, layer)) park(*layer);
}

void UIMgr::hideAllLayer() {
  for (Node* panel : std::exchange(mShownPanels, {})) {
    if (panel) park(*panel);
  }
}

bool UIMgr::hides(const Node& beneath) const { return hasScreenOver(beneath, paintsTheWindow); }

bool UIMgr::covers(const Node& beneath) const { return hasScreenOver(beneath, liesOverTheWindow); }

bool UIMgr::hasScreenOver(const Node& beneath, bool (*backdrop)(const Node&)) const {
  for (const Node* screen : mOpenScreens) {
    const Node* parent = screen ? screen->getParent() : nullptr;
    if (!parent || !screen->isRunning()) continue;
    // `beneath` is drawn first where its branch of the screen's parent lies at a lower depth than the screen.
    const Node* branch = &beneath;
    while (branch && branch->getParent() != parent) branch = branch->getParent();
    if (!branch || branch->getDepth() >= screen->getDepth()) continue;
    const std::vector<Node*> children = screen->getChildren();
    if (std::any_of(children.begin(), children.end(), [&](const Node* child) { return backdrop(*child); })) return true;
  }
  return false;
}

bool UIMgr::hasDialogOver(const Node& beneath) const {
  const Node* branch = &beneath;
  while (branch->getParent() && branch->getParent()->getParent()) branch = branch->getParent();
  const Node* scene = branch->getParent();
  if (!scene || !beneath.isRunning()) return false;
  bool after = false;
  for (const Node* screen : scene->getChildren()) {
    if (screen == branch) {
      after = true;
      continue;
    }
    if (!after || !screen->isRunning() || !screen->isVisible()) continue;
    for (const Node* part : screen->getChildren()) {
      if (liesOverTheWindow(*part) || masksTheWindow(*part)) return true;
    }
  }
  return false;
}

void UIMgr::clearAllData() {
  mSlots.clear();
  mOpenScreens.clear();
  mShownPanels.clear();
  mTips = mLineTips = nullptr;
  mDeleteRoleDialog = mNetworkWait = mAnnouncementBand = nullptr;
  mGuidanceArrows.clear();
  mAnnouncements.clear();

  MainUI::mPendingOpenLevel = MainUI::kNoPendingLevel;
  MainUI::mHasNewDropEquip = false;
  MainUI::mNewDropEquipIds.clear();
}
