#include "engine/services/PublisherSdk.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {

// Lets a delay that is a whole number of frames end on that frame.
constexpr double TIME_EPSILON = 1e-9;

// EndOfFrame reads this every time, so a change also affects a countdown already running.
double initDelaySeconds = PublisherSdk::DEFAULT_INIT_DELAY_SECONDS;

// A float written as a double would show its binary noise (0.1f as 0.10000000149011612).
Json FloatJson(float value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    // Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1" and then
    // the double 0.1. No terminator is written, hence the string built from the range.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

Json ToJson(const AnalyticsProperties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) {
        // Floats need the detour through FloatJson; the other types are stored as they are.
        if (const float* number = std::get_if<float>(&value)) {
            object[key] = FloatJson(*number);
        } else {
            std::visit([&](const auto& v) { object[key] = v; }, value);
        }
    }
    return object;
}

Json OptionalText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

std::string UtcTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The part of the second that `seconds` lacks: 5123 ms since the epoch leaves 123. Both come
    // from one clock reading, so they belong to the same instant.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // The tm structure counts years from 1900 and months from 0.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis));
    return text;
}

// True when the file has bytes and the last is not a newline: a run was cut off mid-line.
bool EndsInATornLine(int fd) {
    struct stat info;
    // An empty or unreadable file counts as whole, so no newline is added.
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) return false;
    char last = '\n';
    return ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

bool AppendLine(const std::string& path, std::string line, std::string& error) {
    // Only a regular file in the folder itself: never through a link, never into a pipe.
    const int fd = File::OpenSavedFileForAppend(path, error);
    if (fd < 0) return false;
    // The event starts on a line of its own, never merged into a broken one.
    if (EndsInATornLine(fd)) line.insert(line.begin(), '\n');
    // One write, so a line never interleaves with another writer's; the loop only finishes a
    // write the system cut short.
    const char* data = line.data();
    size_t left = line.size();
    bool written = true;
    while (left > 0) {
        const ssize_t count = ::write(fd, data, left);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = "Can't write " + path + ": " + std::strerror(errno);
            written = false;
            break;
        }
        data += count;
        left -= size_t(count);
    }
    if (::close(fd) != 0 && written) {
        error = "Can't close " + path + ": " + std::strerror(errno);
        written = false;
    }
    return written;
}

// `event` holds what the event says; the frame and time are added for the file.
void Record(Json event) {
    const std::string description = DumpJson(event);
    event["frame"] = Time::frameCount();
    event["time"] = UtcTimestamp();
    const std::string path = PublisherSdk::AnalyticsFilePath();
    std::string error;
    // Said once for each way it fails; the event is still logged below.
    if (!AppendLine(path, DumpJson(event) + "\n", error))
        Log::ErrorOnce("Can't write the analytics event: " + error);
    Log::Info("Analytics event: " + description);
}

}  // namespace

PublisherSdk::PublisherSdk() {
    Restart();
}

// Starts a new countdown from now. Listeners still waiting are dropped without being called.
void PublisherSdk::Restart() {
    startTime_ = Time::unscaledTimeAsDouble();
    finished_ = false;
    listeners_.clear();
}

PublisherSdk& PublisherSdk::Current() {
    return World::Current().GetSystem<PublisherSdk>();
}

void PublisherSdk::Initialize() {
    Current();
}

void PublisherSdk::AddInitFinishedListener(std::function<void()> listener, const Object* owner) {
    if (!listener) return;
    // An empty weak pointer looks just like an expired one, so hasOwner records whether there was
    // an owner at all.
    Listener entry{std::move(listener),
                   owner ? std::weak_ptr<LifeToken>(owner->Life()) : std::weak_ptr<LifeToken>(),
                   owner != nullptr};
    PublisherSdk& sdk = Current();
    if (sdk.finished_) {
        // Runs inside this call, before it returns to the caller.
        Call(entry);
    } else {
        sdk.listeners_.push_back(std::move(entry));
    }
}

bool PublisherSdk::IsInitialized() {
    return Current().finished_;
}

void PublisherSdk::SetInitDelaySeconds(double seconds) {
    // Negative, NaN and infinite delays become 0, which finishes at the next EndOfFrame.
    initDelaySeconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

double PublisherSdk::InitDelaySeconds() {
    return initDelaySeconds;
}

void PublisherSdk::Call(const Listener& listener) {
    if (listener.hasOwner) {
        auto life = listener.ownerLife.lock();
        // The listener is skipped if its owner's token is gone or marked as no longer alive.
        if (!life || !life->alive) return;
    }
    listener.function();
}

void PublisherSdk::EndOfFrame() {
    // Unscaled time, so slowing or pausing the game doesn't hold this up. With a delay of 0.5, an
    // elapsed time that rounding left 1e-10 short still counts.
    if (finished_ || Time::unscaledTimeAsDouble() - startTime_ + TIME_EPSILON < initDelaySeconds) return;
    finished_ = true;
    Log::Info("Publisher SDK initialised");
    // Listeners added by these calls see the SDK finished and run at once.
    std::vector<Listener> listeners;
    // The calls run over a local list, so a listener may add others or restart the SDK without
    // disturbing the loop. Each waiting listener is called at most once.
    listeners.swap(listeners_);
    for (const Listener& listener : listeners) Call(listener);
}

void PublisherSdk::SendCustomEvent(const std::string& name, const AnalyticsProperties& properties) {
    Record(Json{{"event", "custom"}, {"name", name}, {"properties", ToJson(properties)}});
}

void PublisherSdk::LevelStarted(const std::string& levelName, const AnalyticsProperties& properties) {
    Record(Json{{"event", "level_started"}, {"level", levelName}, {"properties", ToJson(properties)}});
}

void PublisherSdk::LevelFinished(bool completed, double score, const std::optional<std::string>& dimension1,
                                 const std::optional<std::string>& dimension2,
                                 const std::optional<std::string>& dimension3,
                                 const AnalyticsProperties& properties) {
    // The dimensions array has three entries whatever is given, with null for a missing one, so a
    // value's position tells which dimension it is.
    Record(Json{{"event", "level_finished"},
                {"completed", completed},
                {"score", std::isfinite(score) ? Json(score) : Json(nullptr)},
                {"dimensions",
                 Json::array({OptionalText(dimension1), OptionalText(dimension2), OptionalText(dimension3)})},
                {"properties", ToJson(properties)}});
}

std::string PublisherSdk::AnalyticsFilePath() {
    return Paths::Combine(Paths::PersistentData(), "analytics.jsonl");
}

// The delay is reset even without a World. Events already written to the file stay there.
void PublisherSdk::ResetForTests() {
    initDelaySeconds = DEFAULT_INIT_DELAY_SECONDS;
    if (!World::HasCurrent()) return;
    if (PublisherSdk* sdk = World::Current().FindSystem<PublisherSdk>()) sdk->Restart();
}

}  // namespace engine
