/*
 * Ties the town HUD's red packet to the vote-count award that ElectionMgr offers. The icon's
 * visibility, the panel's opening, its text and the request each ask offeredVoteNumAward() afresh,
 * so no award is kept here that could go stale. showRedPacketAward() opens the panel, onEnter()
 * fills in the giver and the votes, and accepting or dismissing it closes it and has
 * ElectionMgr::refreshRedPacket() stop the blinking.
 */
#include "features/election/RedPacket.h"

#include "common/Format.h"
#include "config/pvp/ElectionCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/widgets/MenuItem.h"
#include "features/election/ElectionMgr.h"
#include "uilogic/TagAccess.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

namespace {

namespace act = engine::act;

enum Tag {
  kIcon = 90009,
  kPanel = 987000,
  kLines = 100,
  kGiver = 1,
  kVotes = 2,
};
enum Text { kTextRedPacketsOver = 68473 };

/// The guidance row whose level the icon waits for.
constexpr const char* kGuidanceName = "electionUI";
constexpr float kRestScale = 0.6f;
constexpr float kPulseScale = 0.78f;
constexpr float kPulseSeconds = 0.2f;
/// The election's state counts the seconds that it has left; the icon waits for more than one.
constexpr int kLastSecond = 1;

ElectionMgr* election() { return ElectionMgr::mCurrent; }

engine::MenuItem& icon(MainUI& hud) { return hud.menuItem(townhud::kSideMenu, kIcon); }

}  // namespace

// The conditions run left to right, so the null tests guard what follows them. With 2 seconds left
// the icon can show, with 1 it is hidden; a hidden icon is disabled as well.
void MainUI::setRedPacketImageState() {
  const ElectionMgr* manager = election();
  const bool shown = manager && manager->mActRemainSeconds > kLastSecond && World::mMainRole &&
                     World::mMainRole->getLvl() >= NewguidanceCfg::getLevelByName(kGuidanceName) &&
                     manager->offeredVoteNumAward() != nullptr;
  engine::MenuItem& button = icon(*this);
  button.setVisible(shown);
  button.setEnabled(shown);
}

void setRedPacketIsBlink(bool blink) {
  MainUI* hud = MainUI::current();
  if (!hud) return;
  engine::MenuItem& button = icon(*hud);
  // Stopping first keeps a second call from stacking another endless pulse, and the scale is reset
  // because the stop can land in mid-pulse.
  button.stopAllActions();
  button.setScale(kRestScale);
  if (!blink) return;
  // One beat lasts 0.4 seconds: 0.2 up to 0.78, then 0.2 back to 0.6.
  button.runAction(
      act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, kRestScale)})));
}

void openRedPacket() { RedPacketAwardUI::showRedPacketAward(); }

ZORQ_SCREEN(RedPacketAwardUI, .layout = "RedPacketAward.layout", .depth = 300);

void RedPacketAwardUI::showRedPacketAward() {
  if (!election() || !election()->offeredVoteNumAward()) return;
  uiMgr().show<RedPacketAwardUI>();
}

void RedPacketAwardUI::hideRedPacketAward() {
  if (RedPacketAwardUI* panel = uiMgr().find<RedPacketAwardUI>()) panel->close();
}

RedPacketAwardUI::RedPacketAwardUI() {
  on("onMenuItemGetRedPacketAwardClicked", &RedPacketAwardUI::onMenuItemGetRedPacketAwardClicked);
  on("onMenuItemRedPacketCloseClicked", &RedPacketAwardUI::onMenuItemRedPacketCloseClicked);
  answerKeys("onMenuItemGetRedPacketAwardClicked", "onMenuItemRedPacketCloseClicked");
  blockTouchesBehind();
}

void RedPacketAwardUI::onEnter() {
  UILayer::onEnter();
  const ElectionMgr* manager = election();
  const auto* award = manager ? manager->offeredVoteNumAward() : nullptr;
  // The offer is read again here; when there is none, the panel keeps its layout's text.
  if (!award) return;
  const TagAccess lines = under(node(kPanel, kLines));
  lines.label(kGiver).setString(award->name);
  // The votes shown come from the configuration row of the award's number. A number without a row
  // is reported and leaves the label as it was.
  if (const VoteNumArwardInfo* row = ElectionDataMgr::getVoteNumArwardInfoByAwardsID(award->awardNumber)) {
    lines.label(kVotes).setString(Utils::makeStr("%d", row->vote_num));
  } else {
    engine::reportFault("voteNumArward.ini has no award {}", award->awardNumber);
  }
}

void RedPacketAwardUI::onMenuItemGetRedPacketAwardClicked() {
  ElectionMgr* manager = election();
  if (!manager) return;
  if (manager->mActRemainSeconds < kLastSecond) return failTip(kTextRedPacketsOver);
  const auto* award = manager->offeredVoteNumAward();
  if (!award) return;
  manager->reqCrossServerElectionGetRoleVoteNumAward(award->roleId, award->awardNumber);
  hideRedPacketAward();
  ElectionMgr::refreshRedPacket(ElectionMgr::Blink::Stop);
}

void RedPacketAwardUI::onMenuItemRedPacketCloseClicked() {
  hideRedPacketAward();
  ElectionMgr::refreshRedPacket(ElectionMgr::Blink::Stop);
}
