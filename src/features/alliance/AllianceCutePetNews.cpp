// The alliance screen's side of the cute pets' news: it shows again what the server agreed to.

#include <algorithm>

#include "config/pet/CutePetCfg.h"
#include "config/world/SeparateResIDs.h"
#include "features/alliance/AllianceUI.h"
#include "features/cutepet/CutePet.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

namespace {

/// Where the screen plays the answers' effects: over the keep panel, or at the screen's centre.
constexpr int kKeepPlace = 1;
constexpr int kCentrePlace = 2;

/// The place of the mode in the mode table; -1 without a row.
int placeOf(int modelId) {
  // Places count from 0 in the table's order: the third row gives 2.
  const auto rows = CutePetmodeCfg::getAllCutePetmodeCfgDef();
  const auto found = std::ranges::find(rows, modelId, &CutePetmodeCfgDef::modid);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void showAgain(AllianceUI& open, int modelId) {
  const int place = placeOf(modelId);
  // The list is rebuilt first, since scrolling and selecting act on the new one.
  open.refreshCutePetScrollview();
  open.reSetCutePetScrollviewPos(place);
  open.selectCutePet(place);
  open.setBatOfCutePetSystem();
}

void show(AllianceUI& open, const CutePetChanged& changed) {
  // Lists and selection are redrawn only for the pet on view, so news of another pet does not move
  // the player's choice.
  const bool shown = open.getCutePetId() == changed.modelId;
  switch (changed.what) {
    case CutePetChanged::kActivated:
      if (shown) showAgain(open, changed.modelId);
      return;
    case CutePetChanged::kTakenOn:
    case CutePetChanged::kTakenOff:
      // The index in the news counts from 1 and the screen's places from 0, so 3 selects place 2.
      if (shown) open.selectCutePet(changed.index - 1);
      return;
    case CutePetChanged::kFed:
      open.setKeepUIInfo();
      // Bonus kinds other than 1 and 2 refresh the panel without an effect.
      if (changed.bonusKind == 1) open.createOperationEffect(SeparateResIDs::sCutePetEatExpCommonCriEffect, kKeepPlace);
      if (changed.bonusKind == 2) open.createOperationEffect(SeparateResIDs::sCutePetEatExpSuperCriEffect, kKeepPlace);
      return;
    case CutePetChanged::kLevelled:
      open.setKeepUIInfo();
      open.createOperationEffect(SeparateResIDs::sCutePetUpLvlSuccessEffect, kKeepPlace);
      // The keep panel and the effect above are for any pet; what follows needs the pet on view.
      if (!shown) return;
      open.selectCutePet(placeOf(changed.modelId));
      open.setBatOfCutePetSystem();
      return;
    case CutePetChanged::kStageFailed:
      open.createOperationEffect(SeparateResIDs::sCutePetUpStageFailEffectOne, kCentrePlace);
      open.setEvolveUIInfo();
      return;
    case CutePetChanged::kStageRaised:
      if (shown) showAgain(open, changed.modelId);
      open.setEvolveUIInfo();
      open.createOperationEffect(SeparateResIDs::sCutePetUpStageSuccessEffect, kCentrePlace);
      return;
  }
}

}  // namespace

// The screen is looked up at each piece of news and not kept, so news that finds it closed is
// simply dropped.
ZORQ_FEATURE(AllianceCutePets) {
  feature.on<CutePetChanged>([](const CutePetChanged& changed) {
    if (AllianceUI* open = uiMgr().find<AllianceUI>()) show(*open, changed);
  });
}
