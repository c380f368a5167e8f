#pragma once
// A shared drawing asset: the shader to draw with, its property values, keywords, tags and the
// render queue. Held by std::shared_ptr; a renderer's material() makes the renderer its own copy
// with the copy constructor.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/PropertyHolder.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Material : public PropertyHolder {
public:
    static constexpr int RENDER_QUEUE_GEOMETRY = 2000;
    static constexpr int RENDER_QUEUE_ALPHA_TEST = 2450;
    static constexpr int RENDER_QUEUE_TRANSPARENT = 3000;
    static constexpr int RENDER_QUEUE_OVERLAY = 4000;

    explicit Material(std::string shaderName = "Standard", std::string name = "");
    // Copies shader, properties, keywords, tags, queue and name.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string name;
    std::string shaderName;
    // Lower queues draw first; opaque geometry at 2000, transparent surfaces from 3000.
    int renderQueue = RENDER_QUEUE_GEOMETRY;

    bool HasFloat(std::string_view name) const;
    bool HasInt(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasVector(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    void SetKeyword(const std::string& keyword, bool enabled);
    // This material's own keywords; a backend also honours the global ones (Shader::EnableKeyword).
    bool IsKeywordEnabled(const std::string& keyword) const;
    // The enabled keywords in name order.
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // An empty value removes the override, so GetTag answers the default again.
    void SetOverrideTag(const std::string& tag, const std::string& value);
    std::string GetTag(const std::string& tag, bool searchFallbacks = false,
                       const std::string& defaultValue = "") const;

    // Replaces the property values with those of `other`; shader, keywords, tags and queue stay.
    void CopyPropertiesFromMaterial(const Material& other);

    const std::map<std::string, std::string>& overrideTags() const { return tags_; }

private:
    std::set<std::string> keywords_;
    std::map<std::string, std::string> tags_;
};

}  // namespace engine
