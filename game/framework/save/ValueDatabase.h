#pragma once
// String keys to values of one type, kept in one save file as {"items":[{"left":key,"right":value},...]}
// in the order the keys were first added. Read on the first access; every Set rewrites the file.
// The store's value rule, given where the store is declared, says which values of its file it
// keeps (a count's range); an item it refuses is skipped like any damaged item.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "game/framework/save/SaveUtility.h"
#include "game/framework/save/SavedValueRule.h"
#include "game/framework/save/ValueFile.h"
#include "game/framework/utilities/JsonRead.h"
#include "game/framework/utilities/Pair.h"

namespace game {

template <class T>
class ValueDatabase {
public:
    struct SerializedData {
        std::vector<Pair<std::string, T>> items;

        static SerializedData New() { return SerializedData{}; }

        friend void to_json(engine::Json& json, const SerializedData& data) {
            json = engine::Json::object();
            json["items"] = data.items;
        }
        // A file without "items" reads as an empty store. An item that can't be read, or whose
        // value `rule` refuses, is left out so one damaged entry never costs the others.
        static void ReadSkippingBadItems(const engine::Json& json, SerializedData& data,
                                         SaveUtility::ReadReport& report,
                                         const SavedValueRule<T>& rule = {}) {
            SavedValueRule<Pair<std::string, T>> itemRule;
            if (rule) {
                itemRule = [&rule](const Pair<std::string, T>& item) {
                    const std::string why = rule(item.right);
                    return why.empty() ? why : "\"right\": " + why;
                };
            }
            SaveUtility::ReadListSkippingBadItems(json, "items", data.items, report, itemRule);
            SaveUtility::ReportUnknownMembers(json, {"items"}, report);
        }
    };

    // Without a rule, every value of type T is kept.
    explicit ValueDatabase(std::string fileName, SavedValueRule<T> valueRule = {},
                           bool loadImmediately = false)
        : fileName_(std::move(fileName)), valueRule_(std::move(valueRule)) {
        if (loadImmediately) InitialLoad();
    }

    void InitialLoad() {
        if (file_) return;
        file_ = std::make_unique<ValueFile<SerializedData>>(
            fileName_, &SerializedData::New, false,
            [rule = valueRule_](const engine::Json& json, SerializedData& data,
                                SaveUtility::ReadReport& report) {
                SerializedData::ReadSkippingBadItems(json, data, report, rule);
            });
        // A key listed twice keeps its later value, so the next write lists it once.
        for (const auto& item : file_->Get().items) Store(item.left, item.right);
    }

    // The default is neither stored nor written.
    T Get(const std::string& key, T defaultValue) {
        InitialLoad();
        auto found = values_.find(key);
        return found != values_.end() ? found->second : defaultValue;
    }

    void Set(const std::string& key, T value) {
        InitialLoad();
        Store(key, std::move(value));
        if (autoSave_) SaveToDisk();
    }

    // Several keys changed in one write of the file, stored in the order given, so no crash can
    // leave some of them written and the others not.
    void SetMany(std::initializer_list<std::pair<std::string, T>> values) {
        InitialLoad();
        for (const auto& [key, value] : values) Store(key, value);
        if (autoSave_) SaveToDisk();
    }

    bool HasKey(const std::string& key) {
        InitialLoad();
        return values_.contains(key);
    }

    // Removes the key from memory only; the file keeps it until the next write.
    bool DeleteKey(const std::string& key) {
        InitialLoad();
        if (values_.erase(key) == 0) return false;
        keys_.erase(std::find(keys_.begin(), keys_.end(), key));
        return true;
    }

    // A live view, in the store's order.
    const std::vector<std::string>& GetAllKeys() {
        InitialLoad();
        return keys_;
    }

    void ClearAndSave() {
        InitialLoad();
        values_.clear();
        keys_.clear();
        SaveToDisk();
    }

    void SaveToDisk() {
        InitialLoad();
        SerializedData data;
        data.items.reserve(keys_.size());
        for (const std::string& key : keys_) data.items.push_back({key, values_.find(key)->second});
        file_->Set(std::move(data));
    }

    const std::string& fileName() const { return fileName_; }

    // Tests: forget what was read, so the next access reads the current data folder.
    void Unload() {
        file_.reset();
        keys_.clear();
        values_.clear();
    }

private:
    void Store(const std::string& key, T value) {
        if (values_.insert_or_assign(key, std::move(value)).second) keys_.push_back(key);
    }

    bool autoSave_ = true;
    std::string fileName_;
    SavedValueRule<T> valueRule_;
    std::unique_ptr<ValueFile<SerializedData>> file_;  // absent until the first access
    std::vector<std::string> keys_;                    // insertion order
    std::unordered_map<std::string, T> values_;
};

}  // namespace game
