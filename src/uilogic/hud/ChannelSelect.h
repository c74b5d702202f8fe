#pragma once

#include "uilogic/UILayer.h"

/// Lists the town's lines, two to a row, and changes line with one tap.
class ChannelSelect : public UILayer {
 public:
  ChannelSelect();
  void onEnter() override;

  void onMenuItemClose() { close(); }

 private:
  void initControl();
};
