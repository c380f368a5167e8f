/*
 * Gives each object an id and a shared liveness token, and turns the token off on destruction so
 * that those still holding it can tell.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(NextInstanceId()) {}

Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* object, float delaySeconds) {
    // Null, already destroyed objects and calls without a World are ignored.
    if (object == nullptr || !object->IsAlive() || !World::HasCurrent()) return;
    World::Current().Destroy(*object, delaySeconds);
}

void FailDeadReference(const char* typeName) {
    Log::Exception(std::string("Dereferenced an empty or destroyed reference to ") + typeName);
    std::abort();
}

namespace detail {
uint64_t NextEventTokenId() {
    // Starts at 1 because a token with id 0 reads as empty.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace detail

}  // namespace engine
