#pragma once

#include <string>
#include <vector>

#include "common/Poster.h"
#include "config/event/QueenBlessCfg.h"
#include "uilogic/UILayer.h"

/// The queen's blessing: the day's periods of free energy with those collected marked, whether a gift waits and how
/// much it gives, and the collect button. It draws what QueenBlessingMgr heard, and computes nothing from the clock.
class QueenBlessingUI : public UILayer, public Listener {
 public:
  static constexpr int kMaxPeriods = 4;  ///< the periods that the layout has labels for

  QueenBlessingUI();
  void onEnter() override;
  void onExit() override;
  void recv(int message, int value, engine::Point, int) override;
  void recv(int, int, const char*) override {}
  void recv(int, void*) override {}

  void showQueenBlessingList(int status);
  void showRecvQueenBlessingEffect();

  /// "09:05" for 9 and 5; empty for a negative hour or minute.
  static std::string autoreComplement(int hour, int minute);

 private:
  void onMenuItemCloseClicked();

  std::vector<QueenBlessTimeItem> mTimeItems;
};
