#pragma once

struct SceneCfgDef;

namespace practice {

struct Character;

// What the copies ask of the print copies' record, kept under saved["makeprint"].

/// Whether it was ever passed, so that it may be swept.
bool printCopyPassed(const Character& character, int sceneId);
/// Whether it waits for its reset.
bool printCopyCleared(const Character& character, int sceneId);
/// A pass or a sweep: cleared until the next reset.
void clearPrintCopy(Character& character, int sceneId);

}  // namespace practice
