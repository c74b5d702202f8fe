#include "features/title/TitleTip.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "features/bag/Bag.h"
#include "features/title/Title.h"

#include "common/MultiLanguageAdapter.h"
#include "config/role/HonorCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "features/title/TitleTipMgr.h"
#include "graph/Graph.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/NewConfirmDialog.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

using namespace engine;

namespace {

enum TextId { kTextGot = 13102, kTextExpired = 66641 };
enum Tag { kEffect = 1004, kEquipTip = 50000 };

constexpr float kTipHeight = 110;
constexpr Size kTipSize{260, 110};
/// Between a tip's foot and the top of the chat's words that it is raised over.
constexpr float kOverWordsGap = 6;
constexpr float kEquipTipRise = 102.4f;
constexpr float kWaitSeconds = 4;
constexpr float kFadeSeconds = 1;
constexpr Color kYellow{255, 255, 0};
/// While tips are on screen: a card that announces a function just opened may come over them.
constexpr const char* kCardWatch = "titleTipCardWatch";

/// Whether the HUD's tip of new equipment stands on screen, so that the title tips stand above it.
bool equipTipShows() {
  MainUI* hud = MainUI::current();
  if (!MainUI::mHasNewDropEquip || MainUI::mNewDropEquipIds.empty() || !hud) return false;
  const Node* tip = hud->getChildByTag(kEquipTip);
  return tip && tip->getPositionX() > 0 && tip->getPositionX() < World::getWidth();
}

/// Where the words of the HUD's chat lines lie in the window, or an empty area when none shows there (the lines are
/// parked while the HUD's lists are unfolded).
Rect chatWordsShown() {
  const MainUI* hud = MainUI::current();
  const Node* panel = hud ? hud->getChildByTag(townhud::kSocialPanel) : nullptr;
  const Node* chat = panel ? panel->getChildByTag(townhud::kChatView) : nullptr;
  if (!chat || !chat->isVisibleInTree()) return {};
  Rect words;
  const Rect window({}, Size(World::getWidth(), World::getHeight()));
  std::vector<const Node*> open{chat};
  while (!open.empty()) {
    const Node* node = open.back();
    open.pop_back();
    if (!node->isVisible()) continue;
    if (const auto* label = dynamic_cast<const Label*>(node); label && !label->getString().empty()) {
      const Rect box = label->getWorldBoundingBox();
      if (box.intersects(window)) words = words.size.width > 0 ? words.united(box) : box;
    }
    for (const Node* child : node->getChildren()) open.push_back(child);
  }
  return words;
}

/// The lowest tip stands at `base`, the others above it: where it would lie over the chat's words, all stand higher,
/// their foot over the words' top, so long as the highest still lies inside the window.
Point clearOfTheChat(Point base, int above) {
  const Rect words = chatWordsShown();
  if (words.size.width <= 0) return base;
  const Rect lowest(base - Point(kTipSize.width / 2, kTipSize.height / 2), kTipSize);
  if (!lowest.intersects(words)) return base;
  const float raised = words.maxY() + kOverWordsGap + kTipSize.height / 2;
  const float highestTop = raised + kTipHeight * static_cast<float>(above) + kTipSize.height / 2;
  if (highestTop > World::getHeight()) return base;
  return {base.x, std::max(base.y, raised)};
}

}  // namespace

ZORQ_SCREEN(TitleTip, .depth = 1001);

void showTitleTip() {
  auto* tip = uiMgr().find<TitleTip>();
  if (!tip) tip = uiMgr().show<TitleTip>();
  if (tip) tip->createTips();
}

void TitleTip::onEnter() {
  UILayer::onEnter();
  // A layer that comes back brings its tips with what is left of their seconds: they are still shown, and a card that
  // comes over them must still find them watched.
  mShown = static_cast<int>(getChildren().size());
  mTaps = 0;
  // Tips that were held behind a card when the layer left are seen again with it.
  if (std::exchange(mHeld, false)) {
    for (Node* tip : getChildren()) tip->setVisible(true);
  }
  watchForACard();
  uiMgr().addLayer(this);
}

void TitleTip::createTips() {
  TitleTipMgr* manager = TitleTipMgr::mCurrent;
  if (!manager || manager->pending().empty()) return;
  // One pop-up at a time: the card of a function just opened, which holds every tap, goes first, and its close asks
  // for the tips again.
  if (uiMgr().find<NewConfirmDialog>()) return;
  const std::vector<TitleTipData> pending = manager->pending();
  manager->clear();
  const Point base = layTheStandingTips(static_cast<int>(pending.size()));
  FrameCache::get().addSheet("TitleIconUI.plist");
  for (auto entry = pending.rbegin(); entry != pending.rend() && mShown < kMostShown; ++entry) {
    Node& tip = addNode(*this, base + Point(0, kTipHeight * static_cast<float>(mShown)));
    tip.addChild(make<NineSlice>("CommonToolTip_BG.png", kTipSize));
    auto* item = make<MenuItem>("Transparent.png", "Transparent.png", "Transparent.png");
    item->setHandler({this, &TitleTip::onMenuItemTipClicked}, "onMenuItemTipClicked");
    item->setScale(4);
    item->setTag(entry->titleId);
    auto* menu = make<Menu>(item);
    menu->setPosition({});
    tip.addChild(menu);
    const int text = entry->type == TitleTipType::Got ? kTextGot : kTextExpired;
    outline(addLabel(tip, localText(text), 22, {6, 28}, kYellow)).setDepth(10);
    const HonorDef& title = *HonorCfgMgr::sTitleCfg.getCfg(entry->titleId);
    if (!title.icon.empty()) {
      Sprite& icon = addSprite(tip, title.icon + ".png");
      icon.setAnchorPoint({0.5f, 0});
      icon.setPosition({0, -16.8f - 0.3f * icon.getContentSize().height});
      icon.setDepth(1);
    }
    if (const ResCfg* resource = ResCfg::getCfg(SeparateResIDs::sTitleGet)) {
      Graph* effect = Graph::create(SeparateResIDs::sTitleGet, ObjType::UIEffect);
      effect->loadAnimate();
      tip.addChild(effect, 2, kEffect);
      effect->runAnimation(resource->getAnimationName(), true, false);
    }
    ++mShown;
    tip.runAction(act::sequence({act::delay(kWaitSeconds), act::fadeIn(kFadeSeconds),
                                 act::call([this] { onActionEnd(); }), act::removeSelf()}));
  }
  watchForACard();
}

Point TitleTip::layTheStandingTips(int coming) {
  Point base(World::getWidth() * 0.5f, World::getHeight() * 0.2f);
  mLaidOverTheEquipTip = equipTipShows();
  if (mLaidOverTheEquipTip) base.y += kEquipTipRise;
  const int shownThen = std::min(mShown + coming, static_cast<int>(kMostShown));
  mLaidOverTheChat = chatWordsShown();
  base = clearOfTheChat(base, std::max(shownThen - 1, 0));
  // The tips that stand take the lowest places of this base, the oldest lowest, and new ones go above them: one that
  // has gone leaves its place to those above it, and a chat line that has come or gone moves them all alike, so that no
  // tip lies over another.
  int place = 0;
  for (Node* standing : getChildren()) standing->setPosition(base + Point(0, kTipHeight * static_cast<float>(place++)));
  return base;
}

void TitleTip::watchForACard() {
  if (mShown > 0 && !isScheduled(kCardWatch)) schedule(kCardWatch, 0, [this](float) { holdBehindACard(); });
}

void TitleTip::holdBehindACard() {
  const bool card = uiMgr().find<NewConfirmDialog>() != nullptr;
  if (card) {
    mHeld = true;
    // Paused each frame, as entering the scene again would let their seconds run on behind the card.
    for (Node* tip : getChildren()) {
      tip->setVisible(false);
      tip->pause();
    }
  } else if (mHeld) {
    mHeld = false;
    for (Node* tip : getChildren()) {
      tip->setVisible(true);
      tip->resume();
    }
  }
  // A chat line that comes (or goes) while the tips stand, or the HUD's tip of new equipment, moves them as a new
  // batch would, so that the line they came to stand over reads.
  if (!mHeld && mShown > 0 && (chatWordsShown() != mLaidOverTheChat || equipTipShows() != mLaidOverTheEquipTip))
    layTheStandingTips(0);
  if (mShown == 0 && !mHeld) unschedule(kCardWatch);
}

void TitleTip::onActionEnd() { --mShown; }

void TitleTip::onMenuItemTipClicked(MenuItem* item) {
  if (++mTaps > 1) {
    mTaps = 0;
    return;
  }
  // The hero screen closes this layer as it opens: read the tap first.
  const int titleId = item->getTag();
  showBagOnTitle(titleId);
}
