#pragma once
// A link to a scene object that reads as absent once the object is destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

[[noreturn]] void FailDeadReference(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? LifeOf(object) : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : object_(other.Get()), life_(object_ ? LifeOf(object_) : nullptr) {}

    explicit operator bool() const { return object_ != nullptr && life_->alive; }
    // The object, or nullptr when empty or destroyed.
    T* Get() const { return *this ? object_ : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // A destroyed object compares equal to no object, only to an empty reference.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

private:
    template <class U>
    static std::shared_ptr<LifeToken> LifeOf(U* object) {
        return static_cast<const Object*>(object)->Life();
    }
    T& Checked() const {
        if (!*this) FailDeadReference(typeid(T).name());
        return *object_;
    }

    T* object_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
