#pragma once
// Shader property ids and the global shader values every material sees. Ids are handed out once
// per name and stay the same for the whole run, so callers may compute them once. The globals
// belong to the current World (a fresh World starts with none); without a World they go to a
// process-wide store.

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static const std::string& PropertyName(int id);

    static void SetGlobalFloat(int id, float value) { Globals().SetFloat(id, value); }
    static void SetGlobalInt(int id, int value) { Globals().SetInt(id, value); }
    static void SetGlobalColor(int id, const Color& value) { Globals().SetColor(id, value); }
    static void SetGlobalVector(int id, const Vector4& value) { Globals().SetVector(id, value); }
    static void SetGlobalTexture(int id, const std::string& textureName) {
        Globals().SetTexture(id, textureName);
    }
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
    static void SetGlobalColor(std::string_view name, const Color& value) {
        SetGlobalColor(PropertyToID(name), value);
    }
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static void SetGlobalTexture(std::string_view name, const std::string& textureName) {
        SetGlobalTexture(PropertyToID(name), textureName);
    }

    static float GetGlobalFloat(int id) { return Globals().GetFloat(id); }
    static int GetGlobalInt(int id) { return Globals().GetInt(id); }
    static Color GetGlobalColor(int id) { return Globals().GetColor(id); }
    static Vector4 GetGlobalVector(int id) { return Globals().GetVector(id); }
    static std::string GetGlobalTexture(int id) { return Globals().GetTexture(id); }
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static std::string GetGlobalTexture(std::string_view name) {
        return GetGlobalTexture(PropertyToID(name));
    }

    // Keywords switched on for every material.
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);

    static ShaderProperties& Globals();
};

}  // namespace engine
