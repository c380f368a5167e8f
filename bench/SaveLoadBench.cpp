// Load time of large saved files: a preference file of one megabyte (about 36,000 keys) and a
// key-value store of as many items, each read from disk and parsed as a run's first access does.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "game/framework/save/SaveUtility.h"
#include "game/framework/save/ValueDatabase.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr size_t ONE_MEGABYTE = 1 << 20;

// A flat object of integer, float and text values, as prefs.json holds, of at least `bytes`.
std::string PreferenceFile(size_t bytes, int& keys) {
    std::string text = "{";
    // The size is tested before each entry, so the text passes the limit by less than one entry.
    // `keys` is the loop counter itself and ends as the number of entries written.
    for (keys = 0; text.size() < bytes; ++keys) {
        if (keys > 0) text += ',';
        const std::string key = "\"key_" + std::to_string(keys) + "\":";
        // The text starts {"key_0":0,"key_1":1.25,"key_2":"value 2". The benchmark reads key_0 and
        // key_2 back, so a change to this pattern must be matched there.
        switch (keys % 3) {
            case 0:
                text += key + std::to_string(keys);
                break;
            case 1:
                text += key + std::to_string(keys) + ".25";
                break;
            default:
                text += key + "\"value " + std::to_string(keys) + "\"";
                break;
        }
    }
    return text + "}";
}

// Two items give {"items":[{"left":"troop_0","right":0},{"left":"troop_1","right":1}]}; the values
// run from 0 to 6 and repeat.
std::string StoreFile(int items) {
    std::string text = R"({"items":[)";
    for (int i = 0; i < items; ++i) {
        if (i > 0) text += ',';
        text += R"({"left":"troop_)" + std::to_string(i) + R"(","right":)" + std::to_string(i % 7) + "}";
    }
    return text + "]}";
}

void PrefsLoadOfOneMegabyte(benchmark::State& state) {
    testing_support::TempFolder folder;
    // Set before the file is written and before preferences are read, so that both use the
    // temporary folder.
    engine::Paths::SetPersistentDataOverride(folder.Path());
    int keys = 0;
    const std::string text = PreferenceFile(ONE_MEGABYTE, keys);
    std::string error;
    if (!engine::File::WriteAllTextAtomic(folder.Child("prefs.json"), text, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        // Drops what was loaded, so that the GetInt below has to read and parse the file again in
        // each iteration.
        engine::Prefs::ReloadForTests();
        benchmark::DoNotOptimize(engine::Prefs::GetInt("key_0", -1));
    }
    // GetInt would return its default for an unread file and the loop would look very fast; a text
    // value from the file proves that it was parsed.
    if (engine::Prefs::GetString("key_2") != "value 2") state.SkipWithError("the file did not load");
    // The benchmark's keys are dropped before the folder is switched back, so they don't linger
    // for later readers.
    engine::Prefs::ReloadForTests();
    engine::Paths::SetPersistentDataOverride("");
    state.counters["keys"] = keys;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void StoreLoadOfManyItems(benchmark::State& state) {
    testing_support::TempFolder folder;
    engine::Paths::SetPersistentDataOverride(folder.Path());
    const std::string text = StoreFile(int(state.range(0)));
    std::string error;
    // The path is built from the same name that TryLoadFromDisk gets below.
    if (!engine::File::WriteAllTextAtomic(game::SaveUtility::BuildPath("troopLevel"), text, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t loaded = 0;
    for (auto _ : state) {
        // A new object in each iteration keeps items from piling up; freeing it is part of the
        // measured time.
        game::ValueDatabase<int>::SerializedData data;
        game::SaveUtility::TryLoadFromDisk("troopLevel", data);
        loaded = data.items.size();
        benchmark::DoNotOptimize(data.items.data());
    }
    // Holds the item count of the last iteration, which must equal the number written.
    if (loaded != size_t(state.range(0))) state.SkipWithError("the store did not load");
    engine::Paths::SetPersistentDataOverride("");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

}  // namespace

BENCHMARK(PrefsLoadOfOneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreLoadOfManyItems)->Arg(36000)->Unit(benchmark::kMillisecond);
