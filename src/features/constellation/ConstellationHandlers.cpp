// The server's answers about the constellations.

#include "common/Log.h"
#include "config/role/ConstellationCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/constellation/ConstellationMgr.h"
#include "features/quest/Quest.h"
#include "hooks/RedDots.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Skill.h"

namespace {

MainRole& role() { return *World::mMainRole; }
ConstellationMgr& constellations() { return *role().mConstellationMgr; }

/// A record of a page that the table lacks is left out, and said so.
bool recordOf(int constellId, int starLvl, Constellation& record) {
  // An answer names a page only by its table row and its star count; the constellation's index and
  // the page number are taken from that row.
  const ConstellCfgDef* row = ConstellationCfg::getCfg(constellId);
  if (!row) {
    Log::error("constellation page {} is not in the table", constellId);
    return false;
  }
  record = {constellId, row->index, starLvl, row->star_step};
  return true;
}

void hander_ack_constellstate(const ack_constellstate& answer) {
  // setconstellTimes swaps its argument with the stored list, so it needs a list that may be
  // changed, and the answer is const.
  std::vector<obj_constellTimes> tries = answer.tries;
  constellations().setconstellTimes(tries);
  constellations().mReceived = 1;
  role().setConstellVal(answer.constellVal);
  for (const obj_constelldata& lit : answer.constellations) {
    if (Constellation record; recordOf(lit.constellId, lit.starLvl, record)) constellations().SetConstellation(record);
  }
  // The states are read from the grid, so they are rebuilt only after the loop has stored the
  // answer's pages.
  constellations().setConstellsState();
  role().calcPlayerProp(SceneType::Town);
  RedDots::refresh("star");
  RedDots::refresh("expand");
}

void hander_ack_constellupg(const ack_constellupg& answer) {
  if (answer.errorCode != 0) return GameManagers::post(UiMessage::ConstellationResult, ConstellationMgr::kRefused);
  std::vector<obj_constellTimes> tries = answer.tries;
  constellations().setconstellTimes(tries);
  // Read before SetConstellation overwrites it, since this old count alone tells a lit star from a
  // failed try: with 3 stored, an answer of 3 is a failure and 4 is a new star. A page not stored
  // yet counts as 0.
  const Constellation stored = constellations().GetConstellStep(answer.constellId);
  RoleQuestMgr& book = *role().mRoleQuestMgr;
  // Stands ahead of the comparison below, so a failed try finishes the quest as well.
  if (book.checkConstellUpQuest(answer.constellId)) book.finishConstelupgQuest(answer.constellId);
  if (answer.starLvl == stored.starLvl)
    return GameManagers::post(UiMessage::ConstellationResult, ConstellationMgr::kFailed);

  Constellation record;
  if (!recordOf(answer.constellId, answer.starLvl, record)) return;
  role().setConstellVal(answer.constellVal);
  // Stored before the message is posted, because StarUI::recv takes the new state from the manager
  // and gets only the result in the message.
  constellations().SetConstellation(record);
  GameManagers::post(UiMessage::ConstellationResult, ConstellationMgr::kLit);
  role().calcPlayerProp(SceneType::Town);
  events::publish(TestToolConstellationRaised{});
}

const GamePacketHandlers<hander_ack_constellstate, hander_ack_constellupg> handlers;

}  // namespace
