/*
 * Keeps the role's lit pages in a flat grid with one slot per constellation and page, and derives
 * everything else from it. SetConstellation fills the slots, setConstellsState condenses them into
 * one state per constellation, and the check for a star that can be lit compares those states with
 * the table's costs and the role's constellation value. The states are a snapshot: after the grid
 * changes they are stale until setConstellsState or the check without arguments runs.
 */
#include "features/constellation/ConstellationMgr.h"

#include <algorithm>

#include "common/Log.h"
#include "config/role/ConstellationCfg.h"
#include "config/world/BattleProp.h"
#include "core/World.h"
#include "core/role/MainRole.h"

namespace {

bool isIndex(int index) { return index >= 1 && index <= ConstellationCfg::indexMax; }
bool isStep(int step) { return step >= 0 && step <= ConstellationCfg::star_stepMax; }

}  // namespace

// The grid gets its size here once, from the table's maxima, so the table must be loaded before
// the manager is made. The clamps to 0 keep a negative maximum from turning into a huge size.
ConstellationMgr::ConstellationMgr()
    : mGrid(static_cast<std::size_t>(std::max(ConstellationCfg::star_stepMax + 1, 0) *
                                     std::max(ConstellationCfg::indexMax, 0))) {}

// Indexes start at 1 and pages at 0, hence the -1: with an indexMax of 12, constellation 3 on page
// 2 lies in slot 3 + 24 - 1 = 26.
int ConstellationMgr::slotOf(int index, int step) const { return index + ConstellationCfg::indexMax * step - 1; }

void ConstellationMgr::SetConstellation(const Constellation& record) {
  const ConstellCfgDef* row = ConstellationCfg::getCfg(record.constellId);
  if (!row || !isIndex(row->index) || !isStep(row->star_step)) return;
  const int slot = slotOf(row->index, row->star_step);
  if (slot < std::ssize(mGrid)) mGrid[slot] = record;
}

Constellation ConstellationMgr::GetConstellStep(int constellId) const {
  const auto found = std::find_if(mGrid.begin(), mGrid.end(),
                                  [&](const Constellation& record) { return record.constellId == constellId; });
  return found == mGrid.end() ? Constellation() : *found;
}

// True means only that the slot exists; it may still hold an empty record, so callers test
// constellId as well.
bool ConstellationMgr::GetConstell(int index, int step, Constellation& out) const {
  if (!isIndex(index) || !isStep(step)) return false;
  out = mGrid[slotOf(index, step)];
  return true;
}

Constellation ConstellationMgr::getMaxConstellatoinData() const {
  Constellation last;
  for (const Constellation& record : mGrid) {
    if (record.constellId == 0) break;
    last = record;
  }
  return last;
}

Constellation ConstellationMgr::getGetConstellState(int index) const {
  Constellation page;
  if (!GetConstell(index, 0, page) || page.constellId == 0) return {0, index, 0, 0};
  Constellation state = page;
  for (int step = 1; GetConstell(index, step, page) && page.constellId != 0; ++step) state = page;
  state.index = index;
  return state;
}

void ConstellationMgr::setConstellsState() {
  mStates.clear();
  for (int index = 1; index <= ConstellationCfg::indexMax; ++index) mStates.push_back(getGetConstellState(index));
}

bool ConstellationMgr::checkHasStarCanUp(int index, int starLvl, int starStep) const {
  int page = starStep;
  int star = starLvl;
  // A full page has its next star on the following page: 12 stars on page 2 ask for steps[0] of
  // page 3, while 5 stars on page 2 ask for steps[5], the sixth star.
  if (starLvl >= kStarsPerPage) {
    if (starStep >= ConstellationCfg::star_stepMax) return false;
    page = starStep + 1;
    star = 0;
  }
  const ConstellCfgDef* row = ConstellationCfg::getCfgByIndex(index, page);
  // A page of fewer stars than the state names has no next star.
  if (!row || star < 0 || star >= std::ssize(row->steps)) return false;
  return World::mMainRole->getConstellVal() >= row->steps[star].getCons();
}

bool ConstellationMgr::checkHasStarCanUp() {
  setConstellsState();
  return std::any_of(mStates.begin(), mStates.end(), [this](const Constellation& state) {
    return checkHasStarCanUp(state.index, state.starLvl, state.starStep);
  });
}

obj_constellTimes ConstellationMgr::getConstellTimes(int index, bool& found) const {
  const auto entry = std::find_if(mTries.begin(), mTries.end(),
                                  [&](const obj_constellTimes& tries) { return tries.constellIndex == index; });
  if (entry == mTries.end()) return {};
  found = true;
  return *entry;
}

void ConstellationMgr::CalcProperty(BattleProp& battle, BaseProp& /*base*/) const {
  for (const Constellation& record : mGrid) {
    const ConstellCfgDef* row = ConstellationCfg::getCfg(record.constellId);
    if (!row || record.starLvl <= 0) continue;
    if (record.starLvl > std::ssize(row->steps)) {
      Log::error("ConstellationMgr::CalcProperty");
      continue;
    }
    // The Acc values already include the page's earlier stars, so only the last lit star's entry
    // is added: 5 lit stars take steps[4] alone. The page's own bonus follows once all its stars
    // are lit.
    const ConstellStepDef& star = row->steps[record.starLvl - 1];
    battle.setAtk(battle.getAtk() + star.getAccAtk());
    battle.setDef(battle.getDef() + star.getAccDef());
    battle.setDodge(battle.getDodge() + star.getAccDodge());
    battle.setHit(battle.getHit() + star.getAccHit());
    battle.setCri(battle.getCri() + star.getAccCri());
    battle.setMaxHp(battle.getMaxHp() + star.getAccHp());
    if (record.starLvl != std::ssize(row->steps)) continue;
    battle.setAtk(battle.getAtk() + row->getPageAtk());
    battle.setDef(battle.getDef() + row->getPageDef());
    battle.setDodge(battle.getDodge() + row->getPageDodge());
    battle.setHit(battle.getHit() + row->getPageHit());
    battle.setCri(battle.getCri() + row->getPageCri());
    battle.setMaxHp(battle.getMaxHp() + row->getPageHp());
  }
}

void ConstellationMgr::Clear() { std::fill(mGrid.begin(), mGrid.end(), Constellation()); }
