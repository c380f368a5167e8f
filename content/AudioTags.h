#pragma once
// Loads the sound tags (sounds.json in the data folder) into AudioTagSO assets, clips by name
// from the sounds folder.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/framework/audio/AudioTagSO.h"

namespace content {

using AudioTagList = std::vector<std::unique_ptr<game::AudioTagSO>>;

inline constexpr const char* AUDIO_TAGS_FILE = "sounds.json";

// False, with one error line naming the file and the field, when the file is missing or broken;
// `out` is left as it was then. A clip that can't be loaded only warns: its tag plays nothing.
bool LoadAudioTags(const std::string& dataFolder, AudioTagList& out);

// The same from parsed JSON; `fileLabel` names the source in the error line.
bool ReadAudioTags(const engine::Json& json, const std::string& fileLabel, AudioTagList& out);

// A tag of the shipped data folder, loaded on first use and kept for the run; nullptr (logged
// once per name) when the file has no such tag.
game::AudioTagSO* ShippedSoundTag(const std::string& name);

}  // namespace content
