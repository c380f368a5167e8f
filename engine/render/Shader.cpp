/*
 * Hands out property ids and finds the store that global values and keywords go to. Names and ids
 * are process-wide and guarded by one mutex. Globals and keywords are looked up on each call, in
 * the current World's RenderSystem or else in the process-wide stores, so values set without a
 * World aren't seen once one exists.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;  // by id; a deque keeps handed-out references valid
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// Used only while no World exists.
ShaderProperties& ProcessGlobals() {
    static ShaderProperties globals;
    return globals;
}

std::set<std::string>& ProcessKeywords() {
    static std::set<std::string> keywords;
    return keywords;
}

std::set<std::string>& GlobalKeywords() {
    if (World::HasCurrent()) return World::Current().GetSystem<RenderSystem>().globalKeywords();
    return ProcessKeywords();
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    std::lock_guard lock(names.mutex);
    const std::string key(name);
    auto it = names.ids.find(key);
    if (it != names.ids.end()) return it->second;
    // Ids count up from 0 and index the deque: the third new name gets 2. Names are never removed,
    // or later ids would shift.
    const int id = int(names.names.size());
    names.names.push_back(key);
    names.ids.emplace(key, id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string NONE;
    PropertyNames& names = Names();
    std::lock_guard lock(names.mutex);
    if (id < 0 || id >= int(names.names.size())) return NONE;
    return names.names[size_t(id)];
}

ShaderProperties& Shader::Globals() {
    if (World::HasCurrent()) return World::Current().GetSystem<RenderSystem>().globals();
    return ProcessGlobals();
}

void Shader::EnableKeyword(const std::string& keyword) {
    GlobalKeywords().insert(keyword);
}

void Shader::DisableKeyword(const std::string& keyword) {
    GlobalKeywords().erase(keyword);
}

bool Shader::IsKeywordEnabled(const std::string& keyword) {
    return GlobalKeywords().contains(keyword);
}

}  // namespace engine
