#pragma once

#include "common/Poster.h"
#include "engine/scene/Node.h"

/// The town HUD's tip that players apply to the guild, for the master and the vice master. It hears
/// GuildApplyMgr while the HUD lasts; a tap opens the applications on their own.
class GuildApplyTip : public engine::Node, public Listener {
 public:
  static constexpr int kTag = 7390;

  GuildApplyTip();
  void recv(int event, int argument, engine::Point, int extra) override;
  /// Shown, and pulsing, while an application waits unseen and the character may answer it.
  void refresh();
  void stopPulse();

 private:
  void onOpenClicked();
};
