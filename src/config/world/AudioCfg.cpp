/*
 * Fills the shared audio table from a file and looks sounds up by id.
 */
#include "config/world/AudioCfg.h"

#include "config/Table.h"

RowStore<AudioCfg> AudioCfg::sAllAudios;

void AudioCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    // A row without a volume plays at full strength, 1.
    const AudioCfg audio{
        .id = row.integer("id"),
        .name = row.text("name"),
        .descript = row.text("descript"),
        .file_name = row.text("file_name"),
        .type = row.integer("type"),
        .is_loop = row.flag("is_loop"),
        .volume = row.real("volume", 1),
    };
    // A later row with the same id replaces the earlier one, also across loads.
    sAllAudios.keepLast(audio.id, audio);
  }
}

const AudioCfg* AudioCfg::getCfg(int id) { return sAllAudios.find(id); }
