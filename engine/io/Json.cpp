#include "engine/io/Json.h"

namespace engine {

namespace {
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
}

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());
    try {
        Json parsed = Json::parse(text.begin(), text.end());
        out = std::move(parsed);
        error.clear();
        return true;
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
}

std::string DumpJson(const Json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
