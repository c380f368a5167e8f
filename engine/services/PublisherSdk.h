#pragma once
// Stand-in for the publisher's analytics and consent SDK. Its initialisation finishes a set time
// after its first use, on the frame loop, and then tells every listener once. Consent has no
// screen and counts as given. Each analytics event is appended as one JSON line to
// analytics.jsonl in the persistent-data folder and logged. Only a regular file at that name is
// appended to (never a link's target); otherwise the event goes to the log alone, with one error
// line for the run.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"

namespace engine {

using AnalyticsValue = std::variant<std::string, int, float, bool>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

class PublisherSdk final : public WorldSystem {
public:
    static constexpr double DEFAULT_INIT_DELAY_SECONDS = 0.5;

    PublisherSdk();

    // Starts the initialisation now; any other call below does it too.
    static void Initialize();
    // Called once, on the main thread, when the initialisation has finished: at the end of that
    // frame, or at once when it already has. With an owner, nothing is called after the owner is
    // destroyed.
    static void AddInitFinishedListener(std::function<void()> listener, const Object* owner = nullptr);
    static bool IsInitialized();
    static bool HasConsent() { return true; }

    // Unscaled seconds from the start of the initialisation to its end. Applies to the one under
    // way too.
    static void SetInitDelaySeconds(double seconds);
    static double InitDelaySeconds();

    // Analytics events. A line that can't be written logs one error (once for each way it fails);
    // the game goes on.
    static void SendCustomEvent(const std::string& name, const AnalyticsProperties& properties = {});
    static void LevelStarted(const std::string& levelName, const AnalyticsProperties& properties = {});
    static void LevelFinished(bool completed, double score, const std::optional<std::string>& dimension1 = {},
                              const std::optional<std::string>& dimension2 = {},
                              const std::optional<std::string>& dimension3 = {},
                              const AnalyticsProperties& properties = {});
    static std::string AnalyticsFilePath();

    // The default delay again, and the current World's initialisation starts over with no listeners.
    static void ResetForTests();

    void EndOfFrame() override;

private:
    struct Listener {
        std::function<void()> function;
        std::weak_ptr<LifeToken> ownerLife;
        bool hasOwner = false;
    };

    static PublisherSdk& Current();
    static void Call(const Listener& listener);
    void Restart();

    double startTime_ = 0;
    bool finished_ = false;
    std::vector<Listener> listeners_;
};

}  // namespace engine
