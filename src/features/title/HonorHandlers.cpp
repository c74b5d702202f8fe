// The answers and notices of titles: they keep the main role's titles in step, redraw the hero screen's title tab and
// queue the title tips for the town HUD.

#include <algorithm>
#include <string>
#include <vector>

#include "config/role/HonorCfg.h"
#include "config/world/SceneType.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/bag/Bag.h"
#include "features/title/TitleTipMgr.h"
#include "features/title/TitleUI.h"
#include "hooks/Events.h"
#include "hooks/HudEvents.h"
#include "protocol/messages/Honor.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

constexpr engine::Color kTitleColor{255, 255, 0};
constexpr int kTitleFontSize = 22;

enum UseResult { kUsed = 0, kNotOwned = 1, kExpired = 2, kRefused = 3 };
enum TextId {
  kTextNotOwned = 66224,
  kTextExpired = 66641,
  kTextRefused = 10410,
  kTextNotWorn = 68916,
  kTextNotTakenOff = 68917
};

MainRole& role() { return *World::mMainRole; }
/// The titles' list on the open bag's title page, or null.
TitleUI* titleList() { return dynamic_cast<TitleUI*>(bagTitleList()); }

void wear(int titleId, bool takeOffFirst) {
  if (takeOffFirst) role().calFatAddFromTitle(-1);
  role().setUseTitle(titleId);
  role().showObjHonor(kTitleColor, kTitleFontSize);
  role().calcPlayerProp(SceneType::Town);
  role().calFatAddFromTitle(1);
}

/// The detail's buttons follow the title that it shows, which need not be the one worn or taken off: a title put on
/// as it came, while the list showed another, leaves that other one with its own button.
void showSelected(bool worn) {
  TitleUI* panel = titleList();
  if (panel && panel->selectedTitle() > 0) return selectBagTitle(panel->selectedTitle());
  showBagTitleWorn(worn);
  if (!worn) enableBagTitleUse(true);
}

void showWorn() {
  if (!isBagOpen()) return;
  showBagWornTitle();
  showSelected(true);
  if (TitleUI* panel = titleList()) panel->setUseSpr();
}

void queueTip(int titleId, TitleTipType type) {
  if (TitleTipMgr::mCurrent) TitleTipMgr::mCurrent->addTitlesNewGet(titleId, type);
  if (MainUI* hud = MainUI::current(); hud && hud->getPositionX() == 0) events::publish(TitleTipsDue{});
}

int ownedTitles() {
  std::vector<std::string> names;
  HonorCfgMgr::sTitleCfg.getTypeCfg(names);
  int total = 0;
  for (const std::string& name : names) total += role().getTitleCountGet(HonorCfgMgr::getTypeIdByName(name));
  return total;
}

void hander_ack_honor(const ack_honor& answer) {
  wear(answer.titleId, false);
  showWorn();
}

/// The clock of the titles that run out. It starts with the first timed title, which is the first record to read it;
/// until then nothing could run out.
void startTitleClockFor(bool timed) {
  if (timed && !coreSide().getIsOpenTitleTimer()) coreSide().startTitleTimer();
}

void hander_ack_honor_info(const ack_honor_info& answer) {
  startTitleClockFor(std::any_of(answer.titles.begin(), answer.titles.end(),
                                 [](const obj_honorInfo& title) { return title.timed == 1; }));
  role().addTitlesByType(answer.titleType, answer.titles);
  if (TitleUI* panel = titleList()) panel->refreshHeader();
}

void hander_ack_honor_cond_info(const ack_honor_cond_info& answer) {
  if (TitleUI* panel = titleList()) panel->addTitleNotGet(answer.conditions);
}

void hander_ack_honor_use(const ack_honor_use& answer) {
  switch (answer.errorCode) {
    case kUsed:
      wear(answer.titleId, true);
      // Also a title worn without the list, such as the first one, which is put on as it comes.
      if (TitleUI* panel = titleList()) panel->markSeen(answer.titleId);
      role().setTitleNew(answer.titleId);
      return showWorn();
    // Refusals, so shown as failures.
    default:
      tipIfError(answer.errorCode, {{kNotOwned, kTextNotOwned}, {kExpired, kTextExpired}, {kRefused, kTextRefused}},
                 kTextNotWorn);
      return;
  }
}

void hander_notify_honor_get(const notify_honor_get& notice) {
  queueTip(notice.titleId, TitleTipType::Got);
  startTitleClockFor(notice.timed == 1);
  role().addTitleByID(notice.titleId, notice.timed, notice.secondsLeft);
  if (TitleUI* panel = titleList()) {
    panel->delTitleNoGetById(notice.titleId);
    panel->refreshHeader();  // the count of its group, and the list if it stands open
  }
  if (ownedTitles() != 1) return;
  // The first title of all is worn at once.
  req_honor_use request;
  request.titleId = notice.titleId;
  Tcp::send(request);
}

void hander_ack_honor_readed(const ack_honor_readed&) {}

void hander_ack_honor_cancel(const ack_honor_cancel& answer) {
  if (tipIfError(answer.errorCode, {}, kTextNotTakenOff)) return;
  role().calFatAddFromTitle(-1);
  role().setUseTitle(0);
  role().showObjHonor(kTitleColor, kTitleFontSize);
  role().calcPlayerProp(SceneType::Town);
  if (!isBagOpen()) return;
  showSelected(false);
  showBagWornTitle();
  if (TitleUI* panel = titleList()) panel->setUseSpr();
}

void hander_notify_edit_prestige(const notify_edit_prestige& notice) { role().mBagValue = notice.prestige; }

void hander_notify_honor_expiration(const notify_honor_expiration& notice) {
  queueTip(notice.titleId, TitleTipType::Expired);
  if (role().getUseTitle() == 0 || role().getUseTitle() != notice.titleId) return;
  req_honor_cancel request;
  Tcp::send(request);
}

const GamePacketHandlers<hander_ack_honor, hander_ack_honor_info, hander_ack_honor_cond_info, hander_ack_honor_use,
                         hander_notify_honor_get, hander_ack_honor_readed, hander_ack_honor_cancel,
                         hander_notify_edit_prestige, hander_notify_honor_expiration>
    handlers;

}  // namespace
