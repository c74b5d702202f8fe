/*
 * Shows the queen's blessing from what the manager holds and sends the player's collect request
 * through it. Entering draws the last known state at once and asks the server for a fresh one; the
 * answer reaches the manager, whose posted message brings recv to redraw. A collection plays its
 * effect on its own message, and the redraw follows with the status that the manager then asks
 * for. The manager has to exist for as long as the screen is used.
 */
#include "features/welfare/QueenBlessingUI.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/Tips.h"
#include "core/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/welfare/QueenBlessingMgr.h"
#include "features/welfare/Welfare.h"
#include "graph/Graph.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// kFirstTime and kFirstState are the first of a row of labels: the period at index 2 uses 2003 and
// 3003.
enum Tag { kPanel = 2000, kStatus = 1003, kFirstTime = 2001, kFirstState = 3001, kMenu = 4000, kReceive = 4001 };
enum TextId { kTextCollected = 66116, kTextEnergyWaits = 66625, kTextNothingWaits = 66626, kTextOncePerPeriod = 75100 };

constexpr int kCollectedState = 2;
constexpr float kEffectRise = 50;

QueenBlessingMgr& blessing() { return *QueenBlessingMgr::mCurrent; }

}  // namespace

ZORQ_SCREEN(QueenBlessingUI, .layout = "QueenBlessing.layout", .depth = 300, .mode = ScreenMode::Full);

void showQueenBlessingUI() { uiMgr().show<QueenBlessingUI>(); }

QueenBlessingUI::QueenBlessingUI() {
  on("onMenuItemCloseClicked", &QueenBlessingUI::onMenuItemCloseClicked);
  on("onMenuItemReciveClicked", [] { blessing().reqGetQueenBlessingFat(); });
  // The screen covers the street: a tap on its backdrop goes no further.
  takeAllTouches(1);
}

void QueenBlessingUI::onEnter() {
  UILayer::onEnter();
  // Has to come before the request below, whose answer reaches the screen only through this
  // listener.
  GameManagers::mUpdateUIPoster->addListener(this);
  // The grey button still answers, with the rule behind the notice above it rather than the notice's words again.
  menuItem(kPanel, kMenu, kReceive).setRefusal([](MenuItem*) { failTip(kTextOncePerPeriod); });
  showQueenBlessingList(blessing().status());
  blessing().reqQueenBlessingDatas();
}

void QueenBlessingUI::onExit() {
  // The check lets the screen leave after the poster is gone.
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  UILayer::onExit();
}

void QueenBlessingUI::onMenuItemCloseClicked() {
  close(true);
  // The answer goes to the manager first, so the HUD light is brought up to date even though the
  // screen is closing.
  blessing().reqQueenBlessingDatas();
}

void QueenBlessingUI::recv(int message, int value, Point, int) {
  if (message == UiMessage::BlessingStatus) showQueenBlessingList(value);
  if (message == UiMessage::BlessingCollected) showRecvQueenBlessingEffect();
}

std::string QueenBlessingUI::autoreComplement(int hour, int minute) {
  if (hour < 0 || minute < 0) return "";
  return Utils::makeStr("%02d:%02d", hour, minute);
}

void QueenBlessingUI::showQueenBlessingList(int status) {
  const QueenBlessingMgr& manager = blessing();
  // The text speaks of a waiting gift only from 1 energy up: status 1 with 0 energy reads as
  // nothing waiting.
  label(kPanel, kStatus)
      .setString(status == kBlessingWaits && manager.blessEnergy() >= 1
                     ? localText(kTextEnergyWaits, manager.blessEnergy())
                     : localText(kTextNothingWaits));

  mTimeItems = manager.getQueenBlessingList();
  for (int index = 0; index < static_cast<int>(mTimeItems.size()); ++index) {
    auto* time = find<Label>(kPanel, kFirstTime + index);
    auto* state = find<Label>(kPanel, kFirstState + index);
    // A period without both labels in the layout is skipped, and those after it keep their own
    // index.
    if (!time || !state) continue;
    const QueenBlessTimeItem& period = mTimeItems[static_cast<std::size_t>(index)];
    time->setString(autoreComplement(period.start_time.tm_hour, period.start_time.tm_min) + "-" +
                    autoreComplement(period.end_time.tm_hour, period.end_time.tm_min));
    if (period.state == kCollectedState) state->setString(localText(kTextCollected));
  }

  // Another status leaves the button as it was.
  if (status == kBlessingWaits) menuItem(kPanel, kMenu, kReceive).setEnabled(true);
  if (status == kBlessingNone) menuItem(kPanel, kMenu, kReceive).setEnabled(false);
}

void QueenBlessingUI::showRecvQueenBlessingEffect() {
  const Point centre{World::getWidth() * 0.5f, World::getHeight() * 0.5f + kEffectRise};
  for (const int resource : {SeparateResIDs::sQueenBlessingBefore, SeparateResIDs::sQueenBlessingBack}) {
    // Id 0 and a failed creation are passed over one by one, so the other effect can still play.
    if (resource == 0) continue;
    Graph* effect = Graph::create(resource, ObjType::UIEffect);
    if (!effect) continue;
    effect->loadAnimate();
    effect->setPosition(centre);
    addChild(effect);
    if (const ResCfg* row = effect->getResCfg()) effect->runAnimation(row->getAnimationName(), true, false);
  }
}
