#pragma once
// The analytics events the publisher SDK stand-in wrote to the persistent-data folder.

#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/services/PublisherSdk.h"

namespace game_test {

inline std::vector<engine::Json> AnalyticsLines() {
    std::vector<engine::Json> lines;
    std::ifstream file(engine::PublisherSdk::AnalyticsFilePath());
    std::string text;
    while (std::getline(file, text)) {
        engine::Json line;
        std::string error;
        if (engine::ParseJson(text, line, error)) lines.push_back(line);
    }
    return lines;
}

}  // namespace game_test
