#include "engine/io/Prefs.h"

#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/SavedValue.h"

namespace engine {

namespace {

constexpr const char* FILE_NAME = "prefs.json";
constexpr const char* DAMAGED_COPY_EXTENSION = ".bad";

struct Store {
    bool loaded = false;
    bool unsaved = false;
    // The file exists but couldn't be read: it is left as it is and never written this run.
    bool readFailed = false;
    std::string path;
    std::unordered_map<std::string, Json> values;
    std::vector<std::string> order;  // keys in the order they were first stored
    // Keys still holding the value the file gave them, and the file's text: a getter that finds
    // such a value of another kind drops the key and keeps the text as prefs.json.bad.
    std::unordered_set<std::string> asRead;
    std::string readText;
    std::string damagedCopyNote;  // once the copy is kept, what the lines say about it
};

Store& TheStore() {
    static Store store;
    return store;
}

bool IsStorable(const Json& value) {
    return value.is_number() || value.is_string();
}

// Before a file loses what couldn't be read, its bytes are kept beside it.
std::string KeepDamagedCopy(const std::string& path, const std::string& text) {
    const std::string copy = path + DAMAGED_COPY_EXTENSION;
    std::string error;
    // Either outcome is returned as the tail of a log message, so a failed copy doesn't stop
    // loading.
    if (!File::WriteAllTextAtomic(copy, text, error)) return "; no copy of it could be kept: " + error;
    return "; the file as read is kept in " + copy;
}

// The copy is made once per read of the file; later lines point to it.
const std::string& DamagedCopyNote(Store& store) {
    if (store.damagedCopyNote.empty()) store.damagedCopyNote = KeepDamagedCopy(store.path, store.readText);
    return store.damagedCopyNote;
}

std::string CantRead(const Store& store, const std::string& key, const std::string& why) {
    return "Can't read preference " + DumpJson(Json(key)) + " in " + store.path + ": " + why +
           "; the key is dropped";
}

// Overwriting a key keeps its old place in the file; only a new key goes to the end.
void Put(Store& store, const std::string& key, Json value) {
    auto [it, added] = store.values.insert_or_assign(key, std::move(value));
    if (added) store.order.push_back(key);
}

void Erase(Store& store, const std::string& key) {
    if (store.values.erase(key) == 0) return;
    std::erase(store.order, key);
    store.asRead.erase(key);
}

void ReadFile(Store& store) {
    std::string text, error;
    const File::ReadResult read = File::ReadSavedFile(store.path, text, error);
    if (read == File::ReadResult::Missing) return;
    if (read == File::ReadResult::Failed) {
        store.readFailed = true;
        Log::Error(
            "Can't read preferences: " + error +
            "; the defaults are used and the file is left as it is, so changes are not saved this run");
        return;
    }
    Json parsed;
    if (!ParseSavedJson(text, parsed, error)) {
        Log::Error("Can't read preferences, starting empty: " + store.path + " is not valid JSON (" + error +
                   ")" + KeepDamagedCopy(store.path, text));
        return;
    }
    if (!parsed.is_object()) {
        Log::Error("Can't read preferences, starting empty: " + store.path + " is not a JSON object" +
                   KeepDamagedCopy(store.path, text));
        return;
    }
    store.readText = std::move(text);
    std::vector<std::string> dropped;
    for (auto& [key, value] : parsed.items()) {
        if (IsStorable(value)) {
            Put(store, key, std::move(value));
            store.asRead.insert(key);
        } else {
            // A value the typed getters could never read loses its key alone.
            dropped.push_back(CantRead(store, key, SavedKindMismatch(value, "a number or text")));
        }
    }
    if (dropped.empty()) return;
    const std::string& copy = DamagedCopyNote(store);
    for (const std::string& line : dropped) Log::Error(line + copy);
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;
    store = Store{};
    store.loaded = true;
    store.path = Paths::Combine(Paths::PersistentData(), FILE_NAME);
    ReadFile(store);
    return store;
}

// One flat object in the keys' order, written in one pass.
std::string Serialize(const Store& store) {
    std::string text = "{";
    for (const std::string& key : store.order) {
        // A size above 1 means a member already follows the brace. Keys a and b holding 1 and "x"
        // give {"a":1,"b":"x"}.
        if (text.size() > 1) text += ',';
        text += DumpJson(Json(key));
        text += ':';
        text += DumpJson(store.values.find(key)->second);
    }
    text += '}';
    return text;
}

void Write(Store& store) {
    if (store.readFailed) return;  // said once, when the read failed
    std::string error;
    if (File::WriteAllTextAtomic(store.path, Serialize(store), error)) {
        store.unsaved = false;
    } else {
        store.unsaved = true;
        Log::ErrorOnce("Can't save preferences: " + error);
    }
}

void Set(const std::string& key, Json value) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it != store.values.end() && it->second == value && it->second.type() == value.type()) return;
    Put(store, key, std::move(value));
    store.asRead.erase(key);
    Write(store);
}

// The pointer goes into the map and dies when its key is erased or the store is cleared or reset,
// so callers copy the value at once.
const Json* Find(const std::string& key) {
    const Store& store = Loaded();
    auto it = store.values.find(key);
    return it != store.values.end() ? &it->second : nullptr;
}

// The key's value read as T, or the default. A value the file held that is of another kind is
// damage: its key is dropped with a line and the file kept as prefs.json.bad. One this run set
// through another setter only reads as the default.
template <class T>
T Get(const std::string& key, T defaultValue) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    T value{};
    std::string why;
    if (ReadSavedValue(it->second, value, why)) return value;
    if (store.asRead.contains(key)) {
        const std::string line = CantRead(store, key, why);
        Erase(store, key);
        Log::Error(line + DamagedCopyNote(store));
    }
    return defaultValue;
}

// The float's shortest decimal form, so 0.1f is written as 0.1 and reads back as the same float.
double AsWrittenDouble(float value) {
    char text[32];
    // Widened directly, 0.1f would be saved as 0.10000000149011612. Its shortest text is "0.1",
    // which is parsed here as a double. to_chars adds no terminator, so the end pointer bounds the
    // parse.
    auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, Json(value));
}

void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no form for these; the library would write null, and the next load would drop the
    // key. The earlier value stays.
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
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    if (!store.values.contains(key)) return;
    Erase(store, key);
    Write(store);
}

void Prefs::DeleteAll() {
    Store& store = Loaded();
    store.values.clear();
    store.order.clear();
    store.asRead.clear();
    Write(store);
}

void Prefs::Save() {
    Store& store = Loaded();
    if (store.unsaved) Write(store);
}

std::string Prefs::FilePath() {
    return Loaded().path;
}

// Changes that never reached the disk are lost, and a failed read no longer blocks writing.
void Prefs::ReloadForTests() {
    TheStore() = Store{};
}

}  // namespace engine
