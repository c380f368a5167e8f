#pragma once
// An authoring aid: a stable random text identifier for a scene object, optionally prefixed with
// the scene name or a custom prefix. Nothing in the game reads it.

#include <string>

#include "engine/core/GameObject.h"

namespace game {

class PersistentIdentifier : public engine::Component {
public:
    enum class PrependType : int { None = 0, SceneName = 1, Custom = 2 };

    static inline int idLength = 10;
    static inline const std::string validIdentifierChars = "abcdefghijklmnopqrstuvwxyz";

    bool lockIdentifier = false;
    PrependType prependType = PrependType::None;
    std::string identifier;
    std::string customPrefix;

    bool IsBehaviour() const override { return false; }

    // The authoring tools call this when the component is added or reset. Does nothing while the
    // identifier is locked; otherwise draws identifiers until the full one (prefix included)
    // differs from every identifier in the loaded scenes, this one's current one among them.
    void GenerateRandomIdentifier();

    std::string GetIdentifier() const;
    bool IsIdentifierLocked() const { return lockIdentifier; }

private:
    std::string WithPrefix(const std::string& id) const;
};

}  // namespace game
