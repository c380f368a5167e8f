#pragma once
// The preference store: int, float and string values by key, kept in prefs.json in the
// persistent-data folder as one flat JSON object. Read on first use; every change rewrites the
// file at once. Main thread only.
//
// Nothing a damaged file holds costs more than it must: a file that can't be read is left as it
// is (the defaults are used and nothing is written for the run); a value that can't be held, or
// that a getter finds of another kind than its own, loses its key alone with a line naming the
// file and the key; a file that is not a JSON object starts the store empty. Before the next
// write drops anything the file held, its bytes are kept as prefs.json.bad.

#include <string>

namespace engine {

class Prefs {
public:
    // A missing key, or one holding another kind, gives the default; a value of another kind read
    // from the file loses its key (see above). Floats also read integers; integers never read
    // fractions, and a number beyond the type's range is of another kind.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);  // NaN and infinities are refused
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes again if an earlier write failed; changes are otherwise saved as they happen.
    static void Save();

    // The file the store reads and writes (in the folder chosen at first use).
    static std::string FilePath();

    // Forgets what was read, so the next call reads the (possibly new) persistent-data folder.
    static void ReloadForTests();
};

}  // namespace engine
