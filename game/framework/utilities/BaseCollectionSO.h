#pragma once
// An authored list of data assets, looked up by index or by asset name. The collection does not
// own its assets: the asset store that loads them keeps them for the whole run. T has a public
// `name` string.

#include <concepts>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace game {

template <class T>
concept NamedAsset = requires(const T& asset) {
    { asset.name } -> std::convertible_to<std::string>;
};

template <NamedAsset T>
class BaseCollectionSO {
public:
    std::string name;  // the collection asset's own name
    std::vector<T*> assets;

    const std::vector<T*>& GetAll() const { return assets; }
    int GetCount() const { return static_cast<int>(assets.size()); }

    // nullptr when the index is outside the list.
    T* GetByIndex(int index) const {
        if (index < 0 || index >= GetCount()) return nullptr;
        return assets[static_cast<size_t>(index)];
    }

    // Builds the name cache on the first lookup; a miss is logged and gives nullptr.
    T* GetByName(const std::string& assetName) {
        if (!cache_) RebuildCache();
        auto found = cache_->find(assetName);
        if (found != cache_->end()) return found->second;
        engine::Log::Error("Can't find asset named " + assetName + " inside collection " + name + "!");
        return nullptr;
    }

    // A later asset of the same name replaces an earlier one. An empty entry is logged and
    // skipped, so one bad slot doesn't hide the rest of the list.
    void RebuildCache() {
        cache_.emplace();
        cache_->reserve(assets.size());
        for (size_t i = 0; i < assets.size(); ++i) {
            if (assets[i] == nullptr) {
                engine::Log::Error("Collection " + name + " has an empty entry at index " +
                                   std::to_string(i));
                continue;
            }
            (*cache_)[assets[i]->name] = assets[i];
        }
    }

    // The authoring tools call this after a change to the list.
    void OnValidate() { RebuildCache(); }

private:
    std::optional<std::unordered_map<std::string, T*>> cache_;  // absent until first built
};

}  // namespace game
