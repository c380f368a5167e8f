/*
 * Wraps one ShaderProperties store with two ways to address it. The id overloads go straight to
 * the store; the name overloads turn the name into an id with Shader::PropertyToID and call the id
 * overload, so a name and its id reach the same value.
 */
#pragma once
// Named shader property values, set and read by id or by name: what materials and property
// blocks have in common. Missing properties read as zero (an empty texture name).

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// A derived class that declares its own SetFloat, GetFloat or the like hides all the base
// overloads of that name unless it adds a using declaration.
class PropertyHolder {
public:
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

    float GetFloat(int id) const { return properties_.GetFloat(id); }
    int GetInt(int id) const { return properties_.GetInt(id); }
    Color GetColor(int id) const { return properties_.GetColor(id); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    // Returned by value, so the caller's string is unaffected by later changes to the property.
    std::string GetTexture(int id) const { return properties_.GetTexture(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    std::string GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    // Tells a property that was set to zero from one that is missing, which the getters cannot do.
    bool HasProperty(int id) const { return properties_.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    // This is a reference to the live store: later Set calls show through it, and it must not
    // outlive the holder.
    const ShaderProperties& properties() const { return properties_; }

protected:
    ShaderProperties properties_;
};

}  // namespace engine
