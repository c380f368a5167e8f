#include "engine/io/Prefs.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {

constexpr const char* FILE_NAME = "prefs.json";

struct Store {
    bool loaded = false;
    bool unsaved = false;
    std::string path;
    Json values = Json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

bool IsStorable(const Json& value) {
    return value.is_number() || value.is_string();
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;
    store.loaded = true;
    store.unsaved = false;
    store.values = Json::object();
    store.path = Paths::Combine(Paths::PersistentData(), FILE_NAME);
    if (!File::Exists(store.path)) return store;

    std::string text, error;
    Json parsed;
    if (!File::ReadAllText(store.path, text, error) || !ParseJson(text, parsed, error)) {
        Log::Error("Can't read preferences, starting empty: " + error);
        return store;
    }
    if (!parsed.is_object()) {
        Log::Error("Can't read preferences, starting empty: " + store.path + " is not a JSON object");
        return store;
    }
    // Values of other kinds could never be read back through the typed getters.
    for (auto& [key, value] : parsed.items()) {
        if (IsStorable(value)) store.values[key] = std::move(value);
    }
    return store;
}

void Write(Store& store) {
    std::string error;
    if (File::WriteAllTextAtomic(store.path, DumpJson(store.values), error)) {
        store.unsaved = false;
    } else {
        store.unsaved = true;
        Log::Error("Can't save preferences: " + error);
    }
}

void Set(const std::string& key, Json value) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it != store.values.end() && *it == value && it->type() == value.type()) return;
    store.values[key] = std::move(value);
    Write(store);
}

// The float's shortest decimal form, so 0.1f is written as 0.1 and reads back as the same float.
double AsWrittenDouble(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end() || !it->is_number_integer()) return defaultValue;
    if (it->is_number_unsigned()) {
        auto value = it->get<uint64_t>();
        return value <= uint64_t(std::numeric_limits<int>::max()) ? int(value) : defaultValue;
    }
    auto value = it->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return int(value);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end() || !it->is_number()) return defaultValue;
    return it->get<float>();
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, Json(value));
}

void Prefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Can't store preference " + key + ": not a finite number");
        return;
    }
    Set(key, Json(AsWrittenDouble(value)));
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, Json(value));
}

bool Prefs::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    if (store.values.erase(key) > 0) Write(store);
}

void Prefs::DeleteAll() {
    Store& store = Loaded();
    store.values = Json::object();
    Write(store);
}

void Prefs::Save() {
    Store& store = Loaded();
    if (store.unsaved) Write(store);
}

std::string Prefs::FilePath() {
    return Loaded().path;
}

void Prefs::ReloadForTests() {
    TheStore() = Store{};
}

}  // namespace engine
