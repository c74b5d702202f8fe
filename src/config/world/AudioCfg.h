#pragma once

#include <string>

#include "config/RowStore.h"

/// A piece of music or a sound effect. The class also holds the whole table, "audios.ini".
class AudioCfg {
 public:
  enum Type : int { kMusic = 1, kEffect = 2 };

  static void load(const std::string& path);

  static const AudioCfg* getCfg(int id);

  static RowStore<AudioCfg> sAllAudios;

  int id = 0;
  std::string name;
  std::string descript;
  std::string file_name;
  int type = 0;
  bool is_loop = false;  ///< for an effect; music always loops
  float volume = 0;      ///< 0 to 1, set on the whole channel when the sound starts
};
