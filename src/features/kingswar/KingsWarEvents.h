#pragma once

// What the kings' war's manager tells its two screens while they are on the stage.

/// The war's progress and the king cards came anew (KingsWarsMgr holds them).
struct KingsWarProgressChanged {};
