#pragma once

// The tags of the pet screen's evolution page in its layout, which the screen's files that fill the page share.

namespace petevolution {

enum Tag {
  kPageBar = 1200,
  kPageButtons = 1210,
  kEvolveTab = 1215,
  kEvolutionPage = 2100,
  kDetailArea = 2100,   ///< under the page
  kRouteRoot = 2200,    ///< under the page
  kTargetPopup = 2200,  ///< beside the page
  kPopupModel = 3003,   ///< under the pop-up
};

}  // namespace petevolution
