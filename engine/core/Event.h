#pragma once
// Multicast event. Handlers are added and removed by identity: an owner with a member function,
// a plain function, or the token returned for a lambda. Raising works on a snapshot of the list,
// so handlers may add or remove handlers; handlers whose owner object was destroyed are skipped
// and dropped.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

namespace detail {

uint64_t NextEventTokenId();

// Identity of a handler: owner address plus the bytes of the member function pointer.
struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> function{};
    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
};

template <class F>
HandlerKey MakeHandlerKey(const void* owner, F function) {
    static_assert(sizeof(F) <= 16, "member function pointer larger than expected");
    HandlerKey key;
    key.owner = owner;
    std::memcpy(key.function.data(), &function, sizeof(F));
    return key;
}

template <class T>
std::weak_ptr<LifeToken> LifeOfOwner(const T* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return owner ? std::weak_ptr<LifeToken>(owner->Life()) : std::weak_ptr<LifeToken>();
    } else {
        return {};
    }
}

}  // namespace detail

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    template <class T>
    void AddListener(T* owner, void (T::*method)(Args...)) {
        Add(detail::MakeHandlerKey(owner, method), detail::LifeOfOwner(owner), std::is_base_of_v<Object, T>,
            [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }
    template <class T>
    void RemoveListener(T* owner, void (T::*method)(Args...)) {
        RemoveKey(detail::MakeHandlerKey(owner, method));
    }

    // Plain functions; a lambda goes to the token overload even when it could convert.
    template <class F>
        requires std::is_same_v<F, void (*)(Args...)>
    void AddListener(F function) {
        Add(detail::MakeHandlerKey(nullptr, function), {}, false, function);
    }
    template <class F>
        requires std::is_same_v<F, void (*)(Args...)>
    void RemoveListener(F function) {
        RemoveKey(detail::MakeHandlerKey(nullptr, function));
    }

    // A lambda; remove it with the returned token. With an owner object, it dies with the owner.
    EventToken AddListener(Function function, const Object* owner = nullptr) {
        EventToken token{detail::NextEventTokenId()};
        detail::HandlerKey key;
        std::memcpy(key.function.data(), &token.id, sizeof(token.id));
        Add(key, owner ? std::weak_ptr<LifeToken>(owner->Life()) : std::weak_ptr<LifeToken>(), owner != nullptr,
            std::move(function), token);
        return token;
    }
    void RemoveListener(EventToken token) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [&](const Handler& h) { return h.token == token && token; });
        if (it != handlers_.end()) handlers_.erase(it);
    }

    void Raise(Args... args) {
        if (handlers_.empty()) return;
        const std::vector<Handler> snapshot = handlers_;
        bool sawDead = false;
        for (const Handler& handler : snapshot) {
            if (handler.hasOwner && handler.ownerLife.expired()) {
                sawDead = true;
                continue;
            }
            if (handler.hasOwner && !handler.ownerLife.lock()->alive) {
                sawDead = true;
                continue;
            }
            handler.function(args...);
        }
        if (sawDead) DropDeadHandlers();
    }

    bool IsEmpty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Handler {
        detail::HandlerKey key;
        std::weak_ptr<LifeToken> ownerLife;
        bool hasOwner = false;
        Function function;
        EventToken token;
    };

    void Add(detail::HandlerKey key, std::weak_ptr<LifeToken> life, bool hasOwner, Function function,
             EventToken token = {}) {
        handlers_.push_back(Handler{key, std::move(life), hasOwner, std::move(function), token});
    }
    // Duplicates are allowed; a removal drops the most recently added one.
    void RemoveKey(const detail::HandlerKey& key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->key == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    void DropDeadHandlers() {
        std::erase_if(handlers_, [](const Handler& h) {
            if (!h.hasOwner) return false;
            auto life = h.ownerLife.lock();
            return !life || !life->alive;
        });
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
