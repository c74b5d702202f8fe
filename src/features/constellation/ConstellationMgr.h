#pragma once

#include <vector>

#include "protocol/records/Item.h"

class BattleProp;
class BaseProp;

/// One page of one constellation as far as the role has lit it. A `constellId` of 0 is an empty record.
struct Constellation {
  int constellId = 0;  ///< the row of the page in the constellation table
  int index = 0;       ///< the constellation, from 1
  int starLvl = 0;     ///< stars lit on the page, 0 to 12
  int starStep = 0;    ///< the page, from 0

  bool operator==(const Constellation&) const = default;
};

/// The role's copy of its constellations: every page it has lit, and the server's count of failed tries, which raises
/// the shown chance. The main role owns it. Main thread only.
class ConstellationMgr {
 public:
  static constexpr int kStarsPerPage = 12;
  /// The values of the UI message ConstellationResult. A refused request lights nothing and tells nothing.
  enum LightResult { kFailed = 0, kLit = 1, kRefused = 2 };

  ConstellationMgr();

  /// Ignores a record whose row is missing or out of the table's range.
  void SetConstellation(const Constellation& record);
  /// The first record of that page row; an empty one when there is none.
  Constellation GetConstellStep(int constellId) const;
  bool GetConstell(int index, int step, Constellation& out) const;
  /// The last record before the first empty one.
  Constellation getMaxConstellatoinData() const;
  /// The highest page of the constellation up to which all pages are filled; {0, index, 0, 0} before its first.
  Constellation getGetConstellState(int index) const;
  void setConstellsState();
  const std::vector<Constellation>& getConstellsState() const { return mStates; }

  /// Whether the role's constellation value pays for the next star after that state.
  bool checkHasStarCanUp(int index, int starLvl, int starStep) const;
  /// Rebuilds the states, and tells whether any constellation has a star that can be lit.
  bool checkHasStarCanUp();

  void setconstellTimes(std::vector<obj_constellTimes>& tries) { mTries.swap(tries); }
  /// A zero entry, with `found` untouched, when the constellation has none.
  obj_constellTimes getConstellTimes(int index, bool& found) const;

  /// Adds the bonuses of every lit star, and of every full page, to `battle`.
  void CalcProperty(BattleProp& battle, BaseProp& base) const;
  void Clear();

  int mReceived = 0;  ///< 1 once the state has arrived

 private:
  int slotOf(int index, int step) const;

  std::vector<Constellation> mGrid;  // page-major: every constellation's page 0, then every page 1, ...
  std::vector<Constellation> mStates;
  std::vector<obj_constellTimes> mTries;
};
