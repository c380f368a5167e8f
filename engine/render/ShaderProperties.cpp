/*
 * Stores typed values in one map per type while keeping each id in at most one of them. The
 * setters keep that rule by erasing the id from the other maps before writing, and Overlay goes
 * through the setters so that merging keeps it too. The getters look in the map of the asked type
 * first, then in that of a convertible type, and otherwise return zero or an empty name.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

namespace {

// Returns null for a missing id instead of inserting one, as operator[] would. The pointer is good
// only until that entry is erased, so the getters copy the value at once.
template <class Map>
auto Find(const Map& map, int id) -> const typename Map::mapped_type* {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void ShaderProperties::EraseOtherTypes(int id, ShaderPropertyType keep) {
    if (keep != ShaderPropertyType::Float) floats_.erase(id);
    if (keep != ShaderPropertyType::Int) ints_.erase(id);
    if (keep != ShaderPropertyType::Color) colors_.erase(id);
    if (keep != ShaderPropertyType::Vector) vectors_.erase(id);
    if (keep != ShaderPropertyType::Texture) textures_.erase(id);
}

void ShaderProperties::SetFloat(int id, float value) {
    // Without this an id set as an int and then as a float would be in both maps, and GetInt would
    // still return the old int.
    EraseOtherTypes(id, ShaderPropertyType::Float);
    floats_[id] = value;
}

void ShaderProperties::SetInt(int id, int value) {
    EraseOtherTypes(id, ShaderPropertyType::Int);
    ints_[id] = value;
}

void ShaderProperties::SetColor(int id, const Color& value) {
    EraseOtherTypes(id, ShaderPropertyType::Color);
    colors_[id] = value;
}

void ShaderProperties::SetVector(int id, const Vector4& value) {
    EraseOtherTypes(id, ShaderPropertyType::Vector);
    vectors_[id] = value;
}

void ShaderProperties::SetTexture(int id, const std::string& textureName) {
    EraseOtherTypes(id, ShaderPropertyType::Texture);
    textures_[id] = textureName;
}

float ShaderProperties::GetFloat(int id) const {
    if (const float* value = Find(floats_, id)) return *value;
    // Large integers lose precision here: 16777217 reads as 16777216.
    if (const int* value = Find(ints_, id)) return float(*value);
    return 0.0f;
}

int ShaderProperties::GetInt(int id) const {
    if (const int* value = Find(ints_, id)) return *value;
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const float* value = Find(floats_, id)) return int(*value);
    return 0;
}

Color ShaderProperties::GetColor(int id) const {
    if (const Color* value = Find(colors_, id)) return *value;
    // Components map in order, x to red through w to alpha, without clamping.
    if (const Vector4* value = Find(vectors_, id)) return {value->x, value->y, value->z, value->w};
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

Vector4 ShaderProperties::GetVector(int id) const {
    if (const Vector4* value = Find(vectors_, id)) return *value;
    if (const Color* value = Find(colors_, id)) return {value->r, value->g, value->b, value->a};
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

std::string ShaderProperties::GetTexture(int id) const {
    // Textures have no convertible type, so a number stored under this id reads as an empty name.
    if (const std::string* value = Find(textures_, id)) return *value;
    return {};
}

// Tells a stored zero from a missing value, which the getters can't.
bool ShaderProperties::Has(int id) const {
    return floats_.contains(id) || ints_.contains(id) || colors_.contains(id) || vectors_.contains(id) ||
           textures_.contains(id);
}

// Tests the stored type only: an id holding a float has no Int, although GetInt can read it.
bool ShaderProperties::Has(int id, ShaderPropertyType type) const {
    switch (type) {
        case ShaderPropertyType::Float:
            return floats_.contains(id);
        case ShaderPropertyType::Int:
            return ints_.contains(id);
        case ShaderPropertyType::Color:
            return colors_.contains(id);
        case ShaderPropertyType::Vector:
            return vectors_.contains(id);
        case ShaderPropertyType::Texture:
            return textures_.contains(id);
    }
    return false;
}

void ShaderProperties::Remove(int id) {
    floats_.erase(id);
    ints_.erase(id);
    colors_.erase(id);
    vectors_.erase(id);
    textures_.erase(id);
}

void ShaderProperties::Clear() {
    floats_.clear();
    ints_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

bool ShaderProperties::IsEmpty() const {
    return floats_.empty() && ints_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
}

// Ids missing from `other` keep their values. A clash replaces the type as well: a float under id
// 3 disappears when `other` holds a colour there.
void ShaderProperties::Overlay(const ShaderProperties& other) {
    for (const auto& [id, value] : other.floats_) SetFloat(id, value);
    for (const auto& [id, value] : other.ints_) SetInt(id, value);
    for (const auto& [id, value] : other.colors_) SetColor(id, value);
    for (const auto& [id, value] : other.vectors_) SetVector(id, value);
    for (const auto& [id, value] : other.textures_) SetTexture(id, value);
}

}  // namespace engine
