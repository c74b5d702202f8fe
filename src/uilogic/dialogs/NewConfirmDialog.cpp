#include "uilogic/dialogs/NewConfirmDialog.h"

#include <utility>

#include "config/world/SeparateResIDs.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/SpriteFrame.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "hooks/ScreenAskEvents.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

ZORQ_SCREEN(NewConfirmDialog, .layout = "NewFunctionTip.layout", .depth = 1000, .whenOpen = WhenOpen::Replace);

namespace {

enum Tag {
  kCard = 1100,
  kIcon = 1110,
  kCaption = 1120,
  kDescription = 1130,
  kEffect = 1140,
  kRoot = 1200,
  kHint = 1220
};
enum HudTag { kHudPortrait = 1100, kHudBag = 1200 };

constexpr Color kCaptionColor{192, 153, 98};
constexpr float kWakeSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;

/// Null when there is no town HUD, or it has no such icon.
MenuItem* hudIcon(const std::string& name) {
  TownHud* hud = TownHud::current();
  return hud ? hud->getOpenImageList()[name] : nullptr;
}

}  // namespace

NewConfirmDialog::NewConfirmDialog() {
  on("onMenuItemCloseClicked", &NewConfirmDialog::deleteConfimDialog);
  on("onMenuItemTouchLayer", &NewConfirmDialog::onMenuItemTouchLayer);
  answerKeys("onMenuItemTouchLayer", "onMenuItemTouchLayer");  // as a tap anywhere
}

void NewConfirmDialog::onEnter() {
  UILayer::onEnter();
  bool chatOpen = false;
  events::publish(ChatScreenOpenAsked{&chatOpen});
  if (chatOpen) {
    events::publish(ConfirmDialogShown{});
    if (TownHud* hud = TownHud::current()) hud->setChatButtonToggle(false);
  }

  // One thing at a time: a lesson waits behind the card and comes back as it goes, one that shows already as well as
  // one that comes while the card is up, such as the lesson that the town builds with itself on the way back from a
  // copy. A lesson's button takes taps before the card, so a lesson left in sight would open its screen under it. The
  // HUD's guidance bubbles wait too: one beside its icon would tell of another function while the card tells of this.
  holdLessons();
  schedule("holdLessons", 0, [this](float) { holdLessons(); });
  showIcon();
  Node& card = node(kCard);
  outline(addLabel(card, mTitleText, 22, {0, -67.2f}, kCaptionColor)).setTag(kCaption);
  outline(addLabel(card, mContentText, 20, {0, -126.7f})).setTag(kDescription);
  card.setScale(0.1f);
  card.runAction(
      act::sequence({act::scaleTo(0.3f, 1.15f), act::scaleTo(0.17f, 1), act::call([this] { updateClickLimit(); })}));
}

void NewConfirmDialog::onExit() {
  for (const engine::Weak<Node>& lesson : std::exchange(mLessonsHeld, {})) {
    if (lesson) lesson->setVisible(true);
  }
  UILayer::onExit();
}

void NewConfirmDialog::holdLessons() {
  Node* scene = getParent();
  if (!scene) return;
  std::vector<Node*> open{scene};
  while (!open.empty()) {
    Node* node = open.back();
    open.pop_back();
    // A hidden screen's lessons are looked for again once it shows.
    if (node == this || !node->isVisible()) continue;
    if (dynamic_cast<ForceGuidanceTips*>(node) || dynamic_cast<NewPromptUI*>(node)) {
      node->setVisible(false);
      mLessonsHeld.emplace_back(node);
      continue;
    }
    for (Node* child : node->getChildren()) open.push_back(child);
  }
}

void NewConfirmDialog::deleteConfimDialog() {
  close();
  // The title tips that came while the card was up waited for it (TitleTip), and show now.
  if (TownHud::current()) events::publish(TitleTipsDue{});
}

void NewConfirmDialog::showIcon() {
  Sprite& icon = sprite(kCard, kIcon);
  if (mKind == "gift") {
    icon.setImage("340001.png");
  } else if (mKind == "person") {
    if (mItemId != 0) icon.setImage(CItemButton::iconOf(mItemId));
  } else if (const MenuItem* item = hudIcon(mKind)) {
    if (const auto* picture = dynamic_cast<Sprite*>(item->getNormalImage())) icon.setFrame(picture->getFrame());
  }
}

void NewConfirmDialog::updateClickLimit() {
  scheduleOnce(&NewConfirmDialog::wakeLayerTouch, kWakeSeconds);
  if (Node* effect = addLoopingEffect(node(kCard), SeparateResIDs::sNewFunction)) effect->setTag(kEffect);
}

void NewConfirmDialog::wakeLayerTouch() {
  node(kRoot, kHint).runAction(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
  mCanTouch = true;
}

void NewConfirmDialog::onMenuItemTouchLayer() {
  if (!std::exchange(mCanTouch, false)) return;
  node(kCard).removeChildByTag(kEffect);
  for (Node* part : node(kCard).getChildren()) part->setVisible(part->getTag() == kIcon);

  if (mKind == "gift" || mKind == "person") {
    playGiftAction();
  } else {
    playMenuAction();
  }
}

// With nowhere to fly to the card closes at once: it covers the whole screen, so it must never stay.

void NewConfirmDialog::playGiftAction() {
  if (const Node* bag = under(TownHud::current()).find(kHudPortrait, kHudBag)) {
    flyIconTo(*bag);
  } else {
    deleteConfimDialog();
  }
}

void NewConfirmDialog::playMenuAction() {
  const MenuItem* icon = hudIcon(mKind);
  if (icon && icon->getParent()) {
    flyIconTo(*icon->getParent());
  } else {
    deleteConfimDialog();
  }
}

void NewConfirmDialog::flyIconTo(const Node& target) {
  const Point place = node(kCard).convertToLocal(target.getWorldPosition());
  node(kCard, kIcon).runAction(act::sequence({act::moveTo(kFlightSeconds, place), act::call([this] {
                                                deleteConfimDialog();
                                              })}));
}

void UIMgr::showNewConfirmDialog(const std::string& kind, int itemId, const std::string& title,
                                 const std::string& content) {
  show<NewConfirmDialog>([&](NewConfirmDialog& card) {
    card.mKind = kind;
    card.mItemId = itemId;
    card.mTitleText = title;
    card.mContentText = content;
  });
}
