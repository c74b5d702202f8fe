#pragma once

// What the copies that are fought in waves share: the monsters of a wave, its announcement, the two labels above the
// fight, and the skeleton files loaded for the copy's monsters. Main thread only.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}
struct monsterWave;

namespace waves {

/// A random point of `area`, whose corners are cut to whole numbers; a fixed coordinate (not monsterWave::kAnywhere)
/// takes the place of the random one.
engine::Point randomPosInArea(const engine::Rect& area, int x, int y);

/// Puts the monsters of a wave into the main character's scene and its current area, as enemies whose AI runs. Those
/// that stand left of `facingX` turn to the right. A monster without a row is a fault and is left out.
void launch(const std::vector<monsterWave>& monsters, float facingX);

/// The announcement of wave `wave`, at the centre of the battle HUD. Only waves 1 to 10 have one; nothing without a
/// HUD or a resource.
void showWave(int wave);

/// "mm:ss", each part "0%d" below 10; "00:00" for no time.
std::string clockText(int seconds);

/// The wave and time labels, which belong to the battle HUD: the HUD's end takes them along.
class Labels {
 public:
  /// Adds both, empty, to the HUD on screen; does nothing without one.
  void create();
  void remove();
  void setWave(int wave, int waveSum);
  void setTime(const std::string& text);
  std::string waveText() const;
  std::string timeText() const;

 private:
  engine::Weak<engine::Label> mWave;
  engine::Weak<engine::Label> mTime;
};

/// The skeleton files of the monsters of some waves, loaded ahead of their launch.
class Preloads {
 public:
  void load(const std::vector<monsterWave>& monsters);
  /// Unloads every file and forgets it.
  void unload();
  /// Forgets the files and leaves them loaded.
  void forget() { mFiles.clear(); }
  const std::vector<std::string>& files() const { return mFiles; }

 private:
  std::vector<std::string> mFiles;
};

}  // namespace waves
