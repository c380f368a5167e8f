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
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Material {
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

    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetInt(int id, int value) { properties_.SetInt(id, value); }
    void SetColor(int id, const Color& value) { properties_.SetColor(id, value); }
    void SetVector(int id, const Vector4& value) { properties_.SetVector(id, value); }
    void SetTexture(int id, const std::string& textureName) { properties_.SetTexture(id, textureName); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetVector(std::string_view name, const Vector4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetTexture(std::string_view name, const std::string& textureName) {
        SetTexture(Shader::PropertyToID(name), textureName);
    }

    // Missing properties read as zero (an empty texture name).
    float GetFloat(int id) const { return properties_.GetFloat(id); }
    int GetInt(int id) const { return properties_.GetInt(id); }
    Color GetColor(int id) const { return properties_.GetColor(id); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    std::string GetTexture(int id) const { return properties_.GetTexture(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    std::string GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    bool HasProperty(int id) const { return properties_.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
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

    const ShaderProperties& properties() const { return properties_; }
    const std::map<std::string, std::string>& overrideTags() const { return tags_; }

private:
    ShaderProperties properties_;
    std::set<std::string> keywords_;
    std::map<std::string, std::string> tags_;
};

}  // namespace engine
