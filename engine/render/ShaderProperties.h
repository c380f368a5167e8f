#pragma once
// A set of shader property values keyed by property id (Shader::PropertyToID): floats, integers,
// colours, vectors and textures (by sprite or texture name). Materials, property blocks and the
// shader globals each keep one. Reading a missing property gives zero (an empty name for a
// texture).

#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

enum class ShaderPropertyType { Float, Int, Color, Vector, Texture };

class ShaderProperties {
public:
    void SetFloat(int id, float value);
    void SetInt(int id, int value);
    void SetColor(int id, const Color& value);
    void SetVector(int id, const Vector4& value);
    void SetTexture(int id, const std::string& textureName);

    // A float read of an integer property gives its value, and the other way round (truncated).
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;     // all zero when missing; a vector property reads as a colour
    Vector4 GetVector(int id) const;  // likewise, a colour reads as a vector
    std::string GetTexture(int id) const;

    bool Has(int id) const;
    bool Has(int id, ShaderPropertyType type) const;
    void Remove(int id);
    void Clear();
    bool IsEmpty() const;

    // Every stored value, for backends and copies.
    const std::unordered_map<int, float>& floats() const { return floats_; }
    const std::unordered_map<int, int>& ints() const { return ints_; }
    const std::unordered_map<int, Color>& colors() const { return colors_; }
    const std::unordered_map<int, Vector4>& vectors() const { return vectors_; }
    const std::unordered_map<int, std::string>& textures() const { return textures_; }

    // Values of `other` win over ours.
    void Overlay(const ShaderProperties& other);

private:
    // Each id lives in one map: a Set of another type replaces the old entry.
    void EraseOtherTypes(int id, ShaderPropertyType keep);

    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, std::string> textures_;
};

}  // namespace engine
