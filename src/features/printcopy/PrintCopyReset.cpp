#include "features/printcopy/PrintCopyReset.h"

#include <climits>
#include <optional>

#include "common/MultiLanguageAdapter.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/copy/Copy.h"
#include "features/printcopy/MakeprintMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"

namespace {

enum TextId {
  kTextResetTitle = 12108,
  kTextResetCost = 12109,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextNoRmb = 10855
};

/// The print copy or pet camp of the open chooser whose reset is being asked about.
int copyToReset = -1;

int resetTimes(SceneType kind, int sceneId) {
  return kind == SceneType::PetCopy ? PetCopyMgr::mCurrent->getPrintCopyResetTimes(sceneId)
                                    : MakeprintMgr::mCurrent->getPrintCopyResetTimes(sceneId);
}

/// The price of the copy's next reset, or none without its scene row or its prices.
std::optional<int> resetCost(SceneType kind, int sceneId) {
  const SceneCfgDef* copy = SceneCfg::getCfg(sceneId);
  if (!copy) return std::nullopt;
  const int cost = copy->getResetCost(resetTimes(kind, sceneId));
  if (cost == INT_MAX) {
    engine::reportFault("scene.ini row {} has no resetcost", sceneId);
    return std::nullopt;
  }
  return cost;
}

/// The confirmation of either kind: for the chooser's copy to reset, when the diamonds suffice.
void confirmReset(SceneType kind) {
  if (!isCopyChooserOpen()) return;
  const int sceneId = copyToReset;
  const std::optional<int> cost = resetCost(kind, sceneId);
  if (!cost) return;
  if (World::mMainRole->getRmb() < *cost) {
    failTip(kTextNoRmb);
  } else if (kind == SceneType::PetCopy) {
    PetCopyMgr::mCurrent->reqResetCompleteCopy(sceneId);
  } else {
    MakeprintMgr::mCurrent->reqResetCompleteCopy(sceneId);
  }
  uiMgr().closeCommonDialog();
}

}  // namespace

void CommonDialogPerform::refreshMakeprintCopy() { confirmReset(SceneType::BlueprintCopy); }

void CommonDialogPerform::refreshPetCopy() { confirmReset(SceneType::PetCopy); }

namespace printcopy {

void offerReset(SceneType kind, int sceneId) {
  if (resetTimes(kind, sceneId) == -1) return;  // the server offers this copy no reset
  if (isCopyChooserOpen()) copyToReset = sceneId;
  const std::optional<int> cost = resetCost(kind, sceneId);
  if (!cost) return;
  uiMgr().showCommonDialog(localText(kTextResetTitle), localText(kTextResetCost, *cost),
                           kind == SceneType::PetCopy ? DialogCallback(&CommonDialogPerform::refreshPetCopy)
                                                      : DialogCallback(&CommonDialogPerform::refreshMakeprintCopy),
                           &CommonDialogPerform::cancelMakeprintCopy, localText(kTextOk), localText(kTextCancel));
}

}  // namespace printcopy
