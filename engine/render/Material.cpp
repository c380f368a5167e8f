/*
 * Answers typed property queries and edits the keywords and override tags of a material. Property
 * names are turned into IDs first, and each lookup passes the expected type along with the ID.
 */
#include "engine/render/Material.h"

namespace engine {

// Inside the initialisers the parameters hide the members of the same name, so each argument is
// moved into its member.
Material::Material(std::string shaderName, std::string name)
    : name(std::move(name)), shaderName(std::move(shaderName)) {}

bool Material::HasFloat(std::string_view name) const {
    return properties_.Has(Shader::PropertyToID(name), ShaderPropertyType::Float);
}

bool Material::HasInt(std::string_view name) const {
    return properties_.Has(Shader::PropertyToID(name), ShaderPropertyType::Int);
}

bool Material::HasColor(std::string_view name) const {
    return properties_.Has(Shader::PropertyToID(name), ShaderPropertyType::Color);
}

bool Material::HasVector(std::string_view name) const {
    return properties_.Has(Shader::PropertyToID(name), ShaderPropertyType::Vector);
}

bool Material::HasTexture(std::string_view name) const {
    return properties_.Has(Shader::PropertyToID(name), ShaderPropertyType::Texture);
}

void Material::SetKeyword(const std::string& keyword, bool enabled) {
    if (enabled) {
        EnableKeyword(keyword);
    } else {
        DisableKeyword(keyword);
    }
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return keywords_.contains(keyword);
}

void Material::SetOverrideTag(const std::string& tag, const std::string& value) {
    if (value.empty()) {
        tags_.erase(tag);
    } else {
        tags_[tag] = value;
    }
}

// Looks only at this material's own overrides.
std::string Material::GetTag(const std::string& tag, bool /*searchFallbacks*/,
                             const std::string& defaultValue) const {
    auto it = tags_.find(tag);
    return it == tags_.end() ? defaultValue : it->second;
}

// Assigns the whole set rather than merging, so a property that only this material had is gone
// afterwards.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    properties_ = other.properties_;
}

}  // namespace engine
