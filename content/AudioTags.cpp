/*
 * Turns a JSON list of sound tags into owned AudioTagSO objects and serves them by name.
 * LoadAudioTags reads and parses the text, then hands it to ReadAudioTags, which checks entries
 * one by one through small field readers that report a fault instead of throwing. The first fault
 * refuses the whole list, so a caller gets a full set or keeps what it had. ShippedSoundTag sits
 * on top with one set that is loaded once and shared by its callers.
 */
#include "content/AudioTags.h"

#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "content/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace content {

namespace {

// Reads one tag; on a fault returns the failing field and the reason.
struct TagFault {
    // Empty when the entry as a whole is at fault rather than one of its fields.
    std::string field;
    std::string reason;
};

// An absent optional field is no fault and leaves `out` untouched, so the caller's default stands;
// the other readers treat absence the same way.
std::optional<TagFault> ReadString(const engine::Json& tag, const char* field, bool required,
                                   std::string& out) {
    auto member = tag.find(field);
    if (member == tag.end()) {
        if (required) return TagFault{field, "is missing"};
        return std::nullopt;
    }
    // The type test must come first: get_ref throws on a value that isn't a string.
    if (!member->is_string() || member->get_ref<const std::string&>().empty()) {
        return TagFault{field, "must be a non-empty string"};
    }
    out = member->get<std::string>();
    return std::nullopt;
}

std::optional<TagFault> ReadBool(const engine::Json& tag, const char* field, bool& out) {
    auto member = tag.find(field);
    if (member == tag.end()) return std::nullopt;
    if (!member->is_boolean()) return TagFault{field, "must be true or false"};
    out = member->get<bool>();
    return std::nullopt;
}

std::optional<TagFault> ReadFloat(const engine::Json& tag, const char* field, float min, float max,
                                  float& out) {
    auto member = tag.find(field);
    if (member == tag.end()) return std::nullopt;
    if (!member->is_number()) return TagFault{field, "must be a number"};
    const double value = member->get<double>();
    // Both bounds are allowed. NaN would pass the two comparisons, hence the isfinite test, and
    // checking the double before narrowing keeps rounding from hiding a value just outside the
    // range.
    if (!std::isfinite(value) || value < min || value > max) {
        std::ostringstream range;
        range << "must be a number from " << min << " to " << max;
        return TagFault{field, range.str()};
    }
    out = float(value);
    return std::nullopt;
}

std::optional<TagFault> ReadTag(const engine::Json& json, game::AudioTagSO& tag, std::string& clipName) {
    if (!json.is_object()) return TagFault{"", "must be an object"};
    std::optional<TagFault> fault;
    // The name is read first so that a fault in a later field can be reported with it.
    if ((fault = ReadString(json, "name", true, tag.name))) return fault;
    if ((fault = ReadString(json, "clip", true, clipName))) return fault;
    if ((fault = ReadBool(json, "loop", tag.loop))) return fault;
    if ((fault = ReadBool(json, "ignorePause", tag.ignorePause))) return fault;
    if ((fault = ReadBool(json, "linearPitch", tag.linearPitch))) return fault;
    if ((fault = ReadFloat(json, "volume", 0.0f, 1.0f, tag.volume))) return fault;
    if ((fault = ReadFloat(json, "pitch", -3.0f, 3.0f, tag.pitch))) return fault;
    if ((fault = ReadFloat(json, "pitchRandomization", 0.0f, 3.0f, tag.pitchRandomization))) return fault;
    if ((fault = ReadFloat(json, "pitchTravel", -1.0f, 1.0f, tag.pitchTravel))) return fault;
    return std::nullopt;
}

bool Refuse(const std::string& fileLabel, const std::string& what) {
    engine::Log::Error("Can't load sound tags from " + fileLabel + ": " + what);
    return false;
}

}  // namespace

bool ReadAudioTags(const engine::Json& json, const std::string& fileLabel, AudioTagList& out) {
    const engine::Json* list = nullptr;
    // The membership test guards the lookup, since a const Json can't create a missing key.
    if (json.is_object() && json.contains("tags")) list = &json["tags"];
    if (!list || !list->is_array()) return Refuse(fileLabel, "field \"tags\" must be a list of sound tags");

    AudioTagList tags;
    // Runs parallel to `tags`: both grow together at the end of each pass, so index i is the same
    // entry in each.
    std::vector<std::string> clipNames;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        auto tag = std::make_unique<game::AudioTagSO>();
        std::string clipName;
        if (std::optional<TagFault> fault = ReadTag((*list)[i], *tag, clipName)) {
            // A volume of 1.5 in the third entry, named "click", gives: field "volume" of tags[2]
            // ("click") must be a number from 0 to 1.
            std::string where = "tags[" + std::to_string(i) + "]";
            if (!tag->name.empty()) where += " (\"" + tag->name + "\")";
            const std::string field = fault->field.empty() ? "" : "field \"" + fault->field + "\" of ";
            return Refuse(fileLabel, field + where + " " + fault->reason);
        }
        if (!names.insert(tag->name).second) {
            return Refuse(fileLabel, "field \"name\" of tags[" + std::to_string(i) + "]: \"" + tag->name +
                                         "\" is used twice");
        }
        tags.push_back(std::move(tag));
        clipNames.push_back(std::move(clipName));
    }

    // Clips load only once the whole file has been accepted.
    for (size_t i = 0; i < tags.size(); ++i) tags[i]->clip = engine::AudioClip::Load(clipNames[i]);
    // Replaces the list rather than adding to it, so pointers to tags `out` owned before become
    // invalid.
    out = std::move(tags);
    return true;
}

bool LoadAudioTags(const std::string& dataFolder, AudioTagList& out) {
    const std::string path = engine::Paths::Combine(dataFolder, AUDIO_TAGS_FILE);
    std::string text;
    std::string error;
    if (!engine::File::ReadAllText(path, text, error)) return Refuse(path, error);
    engine::Json json;
    if (!engine::ParseJson(text, json, error)) return Refuse(path, error);
    return ReadAudioTags(json, path, out);
}

game::AudioTagSO* ShippedSoundTag(const std::string& name) {
    static AudioTagList tags;
    static bool loaded = false;
    static std::set<std::string> missing;
    if (!loaded) {
        // Set before the load, so a broken file is reported once and not read again on every
        // lookup.
        loaded = true;
        LoadAudioTags(Assets::DefaultFolder(), tags);
    }
    for (const auto& tag : tags) {
        if (tag->name == name) return tag.get();
    }
    // insert succeeds only for a name not seen before, which limits the warning to one per name.
    if (missing.insert(name).second)
        engine::Log::Warning("No sound tag named \"" + name + "\"; it plays nothing");
    return nullptr;
}

}  // namespace content
