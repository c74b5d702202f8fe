#pragma once

#include "common/MultiLanguageAdapter.h"
#include "core/World.h"
#include "features/GameManagers.h"
#include "uilogic/UIMgr.h"

/// The award centre's refusals rise from under its code field rather than from the centre of the screen.
inline void welfareRefusal(const std::string& text) {
  const double x = World::getWidth() * 0.5;
  const double y = World::getHeight() * 0.884 - 477;
  uiMgr().showPromptTips(text, false, {static_cast<float>(x), static_cast<float>(y)});
}

inline void welfareRefusal(int textId) { welfareRefusal(localText(textId)); }
