#pragma once
// Base of everything that lives in a scene. Each object carries a shared liveness token, which is
// how Ref<T> and events tell that an object has been destroyed.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    uint64_t GetInstanceID() const { return instanceId_; }
    virtual const std::string& GetName() const = 0;

    // Deferred to the end of the frame (or after `delaySeconds` of scaled time); safe to call twice
    // and on objects already destroyed.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(Object& object, float delaySeconds = 0.0f) { Destroy(&object, delaySeconds); }

protected:
    friend class World;
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t instanceId_;
};

}  // namespace engine
