#pragma once
// What the simulated AdMob and Pellora share: one lock over all sim state, the sim's clock, the
// loads under way, the full-screen ad covering the game, and sending trace lines and events once the
// lock is released (so handlers may call back into the sim). An event dropped on the caller's thread
// because its ad went first is traced as "dropped".

#include "ads/sdk/event_delivery.hpp"
#include "ads/sdk/seeded_random.hpp"
#include "ads/sdk/sim_settings.hpp"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ads::sdk {

// Trace lines and events an operation produced under the lock, sent after it.
class Outbox {
public:
    void trace(std::string_view network, std::string_view kind, std::string_view what) {
        traces_.push_back({std::string(network), std::string(kind), std::string(what)});
    }
    void deliver(PendingEvent event) { events_.push_back(std::move(event)); }

private:
    friend class SimCore;
    struct TraceLine {
        std::string network, kind, what;
    };
    std::vector<TraceLine> traces_;
    std::vector<PendingEvent> events_;
};

// A full-screen ad as the front end draws it.
struct FullScreenAd {
    std::string network;  // "admob" or "pellora"
    std::string kind;     // as in the trace
    std::string label;
    double secondsShown = 0;
    double countdownSeconds = 0;  // Pellora: seconds left before the skip button
    bool skipOffered = false;     // Pellora, once its countdown has ended
    bool closeOffered = false;    // AdMob kinds
};

// A full-screen show as a network hands it to the core.
struct FullScreenShow {
    std::string network;
    std::string kind;
    std::string label;
    bool hasCountdown = false;
    const void* owner = nullptr;  // for uncover()
    // Under the lock, when the ad closes; countdownEnded is true for ads without a countdown.
    std::function<void(bool countdownEnded, Outbox&)> onClose;
};

using LoadFailure = std::optional<std::string>;  // the message, when the load fails

class SimCore {
public:
    static constexpr double kCountdownSeconds = 5.0;

    SimCore(const SimSettings& settings, TraceHook trace);
    SimCore(const SimCore&) = delete;
    SimCore& operator=(const SimCore&) = delete;

    // Advances the sim's clock by platform time, also while a full-screen ad covers the game:
    // completes the loads whose latency has passed and closes a full-screen ad that is up long enough.
    void update(double dt);
    bool isCovering() const;
    std::optional<FullScreenAd> fullScreenAd() const;
    // The same into `ad`, whose strings keep their room from one call to the next; false while none shows.
    bool fullScreenAd(FullScreenAd& ad) const;
    void closeFullScreen();  // the player's close
    void skipFullScreen();   // the player's skip: Pellora only
    void handOverEvents();   // see EventDelivery::handOver
    void finishDelivery();   // see EventDelivery::finish

    // For the networks: runs `operation(Outbox&)` under the lock, then sends what it produced.
    template <class Operation>
    auto operate(Operation operation) {
        Outbox out;
        if constexpr (std::is_void_v<std::invoke_result_t<Operation&, Outbox&>>) {
            {
                std::lock_guard lock(mutex_);
                operation(out);
            }
            send(out);
        } else {
            auto result = [&] {
                std::lock_guard lock(mutex_);
                return operation(out);
            }();
            send(out);
            return result;
        }
    }

    template <class Read>
    auto read(Read read) const {
        std::lock_guard lock(mutex_);
        return read();
    }

    // For the networks, under the lock. startLoad decides the outcome now and calls `complete` once the
    // latency has passed; `complete` returns false when nobody is left to tell, which also skips the trace.
    void startLoad(std::string_view network, std::string_view kind,
                   std::function<bool(const LoadFailure&, Outbox&)> complete, Outbox& out);
    int nextSerial() { return ++serial_; }
    bool hasCover() const { return cover_.has_value(); }
    void cover(FullScreenShow show, Outbox& out);
    void uncover(const void* owner, Outbox& out);  // the ad went away: it leaves the screen unreported

private:
    struct PendingLoad {
        double dueAt;
        std::function<void(Outbox&)> complete;
    };
    struct Cover {
        FullScreenShow show;
        double secondsShown = 0;
    };

    bool isDue(double at) const;
    bool countdownEnded(const Cover& cover) const;
    void endCover(Outbox& out);
    void send(Outbox& out);

    const SimSettings settings_;
    const TraceHook trace_;
    mutable std::mutex mutex_;
    double now_ = 0;
    SeededRandom random_;
    int serial_ = 0;
    std::deque<PendingLoad> pendingLoads_;  // in due order: the latency is the same for all
    std::optional<Cover> cover_;
    std::atomic<bool> covering_ = false;  // whether cover_ holds one: set under the lock, read without it
    EventDelivery delivery_;
};

}  // namespace ads::sdk
