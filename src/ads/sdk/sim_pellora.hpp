#pragma once
// The simulated network's Pellora side. A placement's readiness comes from a load it starts when the
// placement is first known (the default placement at initialize, a named one the first time the game
// names it) and after each show of it; fill rate and latency apply. The test flag changes nothing:
// the sim is always in test mode.

#include "ads/sdk/pellora.hpp"
#include "ads/sdk/sim_core.hpp"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ads::sdk {

class SimPellora : public PelloraAds {
public:
    static constexpr std::string_view kDefaultPlacement = "video";

    explicit SimPellora(SimCore& core) : core_(core) {}

    void addListener(PelloraListener& listener) override;
    void removeListener(PelloraListener& listener) override;
    void initialize(std::string_view gameId, bool testMode) override;
    bool isReady() override;
    bool isReady(std::string_view placementId) override;
    // With nothing ready, the default placement reports finish(failed); a named one shows nothing.
    void show() override;
    void show(std::string_view placementId) override;

private:
    struct Placement {
        bool ready = false;
        bool loading = false;
        std::string label;
    };
    using Notification = std::function<void(PelloraListener&)>;

    // Under the core's lock.
    Placement* knownPlacement(std::string_view placementId, Outbox& out);
    void load(const std::string& placementId, Placement& placement, Outbox& out);
    void notify(Notification notification, Outbox& out);

    void callListeners(const Notification& notification);

    SimCore& core_;
    bool initialized_ = false;                                  // guarded by the core's lock
    std::map<std::string, Placement, std::less<>> placements_;  // guarded by the core's lock
    // Held while listeners are called, so removeListener() waits for a call under way; recursive so
    // that a listener may add or remove listeners.
    std::recursive_mutex listenersMutex_;
    std::vector<PelloraListener*> listeners_;
};

}  // namespace ads::sdk
