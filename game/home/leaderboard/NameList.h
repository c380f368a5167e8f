#pragma once
// The made-up player handles the leaderboard table is authored from (letters, digits and
// underscores, 4 to 16 characters). The list is content: the asset store fills it when it loads
// the data folder.

#include <optional>
#include <string>
#include <vector>

namespace game {

class NameList {
public:
    static inline std::vector<std::string> names;

    // One handle drawn uniformly; none for an empty list.
    static std::optional<std::string> GetRandomName();
};

}  // namespace game
