#pragma once
// The framework's static logging facade. It is deliberately silent: its calls cost nothing and
// write nothing; code that needs a visible line uses NamedLogger or engine::Log.

namespace engine {
class Object;
}

namespace game {

class Logger {
public:
    enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

    template <class TMessage>
    static void Log(const TMessage&) {}
    template <class TMessage>
    static void Log(const TMessage&, LogLevel) {}
    template <class TMessage>
    static void Log(const TMessage&, LogLevel, const engine::Object*) {}
};

}  // namespace game
