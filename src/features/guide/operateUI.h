#pragma once

#include "uilogic/UILayer.h"

/// Explains the controls before the opening fight, which starts when it is closed.
class operateUI : public UILayer {
 public:
  operateUI();

 private:
  void onMenuItemCloseClicked();
};
