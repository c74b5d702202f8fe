#pragma once

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The charge award hub: the VIP level gifts, which open the VIP gift screen, and the month card; each glows while
/// something waits there and is locked below its level. Main thread.
class ChargeAward : public UILayer {
 public:
  ChargeAward();

  void onEnter() override;
  void onExit() override;

  void showOpenState();
  void showChargeEffct();

 private:
  static void createEffect(engine::Node& node);
  events::Listening mHeard;  ///< the month cards' state, while the hub is on the stage
};
