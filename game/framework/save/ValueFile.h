#pragma once
// One record kept in its own save file. The file is read on the first access and written back at
// once (defaults when missing or unusable), then rewritten whole on every Set. The record is read
// by T's static ReadSkippingBadItems(json, record, report) unless a reader is given.

#include <functional>
#include <string>
#include <utility>

#include "engine/io/Json.h"
#include "game/framework/save/SaveUtility.h"

namespace game {

template <class T>
class ValueFile {
public:
    using Factory = std::function<T()>;
    using Reader = std::function<void(const engine::Json&, T&, SaveUtility::ReadReport&)>;

    // `constructor` makes the default record; without one the default is T{}.
    explicit ValueFile(std::string fileName, Factory constructor = nullptr, bool loadImmediately = false,
                       Reader reader = nullptr)
        : fileName_(std::move(fileName)), constructor_(std::move(constructor)), reader_(std::move(reader)) {
        if (loadImmediately) InitialLoad();
    }

    // Runs once; a failed load is not retried.
    void InitialLoad() {
        if (loaded_) return;
        loaded_ = true;
        const bool read = reader_ ? SaveUtility::TryLoadFromDisk(fileName_, data_, reader_)
                                  : SaveUtility::TryLoadFromDisk(fileName_, data_);
        if (!read && constructor_) data_ = constructor_();
        Write();
    }

    const T& Get() {
        InitialLoad();
        return data_;
    }

    void Set(T value) {
        InitialLoad();
        data_ = std::move(value);
        if (autoSave_) Write();
    }

    // Loads first, so an early call can't overwrite the saved record with an empty one.
    void SaveToDisk() {
        InitialLoad();
        Write();
    }

    const std::string& fileName() const { return fileName_; }
    bool loaded() const { return loaded_; }

private:
    void Write() const { SaveUtility::SaveToDisk(fileName_, data_); }

    bool autoSave_ = true;
    T data_{};
    bool loaded_ = false;
    std::string fileName_;
    Factory constructor_;
    Reader reader_;
};

}  // namespace game
