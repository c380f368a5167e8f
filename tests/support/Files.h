#pragma once
// Reading and planting files byte for byte, and the analytics lines the publisher SDK stand-in
// wrote to the persistent-data folder.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/services/PublisherSdk.h"

namespace testing_support {

// The whole file, or "" when it can't be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every line of analytics.jsonl that parses, in file order.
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

}  // namespace testing_support
