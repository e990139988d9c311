#pragma once
// Hands the simulated network's events to the game: at once on the caller's thread, or in order on
// one worker thread, as the real SDKs do. On the worker they go as soon as it can take them, or,
// paced, only at the caller's hand-overs: each event at a hand-over drawn from the seed (at most
// kMaxLateHandOvers after the next one, never before an event that came earlier), the caller
// waiting until the worker has reported it. Paced delivery repeats exactly from its seed.
//
// An event whose ad was destroyed or let go of before it reaches the game is dropped unreported:
// on the caller's thread (at once and paced, where the check is made at the hand-over) the drop is
// told to the drop hook; on a free worker it is silent.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/sdk/seeded_random.hpp"

namespace ads::sdk {

struct PendingEvent {
    std::function<void()> report;
    std::function<bool()> wanted;  // empty: always; false once its ad is gone
    std::string network, kind;     // of its ad, for the drop hook
};

class EventDelivery {
public:
    enum class Mode { OnCaller, Worker, PacedWorker };
    static constexpr std::uint64_t kMaxLateHandOvers = 2;
    using DropHook = std::function<void(const PendingEvent& dropped)>;

    EventDelivery(Mode mode, std::uint64_t seed, DropHook onDrop);
    ~EventDelivery();  // finish()
    EventDelivery(const EventDelivery&) = delete;
    EventDelivery& operator=(const EventDelivery&) = delete;

    void deliver(std::vector<PendingEvent> events);

    // Paced: the next hand-over. Reports, on the worker, every event whose turn has come, and returns
    // once they are all reported. Elsewhere it does nothing. Must not be called from a handler.
    void handOver();

    // Delivers every event handed over so far, including those its handlers cause, then joins the
    // worker; events handed over later are dropped. Must not be called from a handler.
    void finish();

private:
    struct Queued {
        PendingEvent event;
        std::uint64_t turn;
    };

    // Checks and hands `batch` to the worker, then waits until it is reported; under `lock`.
    void reportBatch(std::vector<PendingEvent> batch, std::unique_lock<std::mutex>& lock);
    void run();

    const Mode mode_;
    const DropHook onDrop_;
    SeededRandom lateness_;
    std::mutex mutex_;
    std::condition_variable wake_, reported_;
    std::deque<Queued> paced_;                // paced: waiting for their turn
    std::deque<std::function<void()>> work_;  // for the worker
    std::uint64_t handOvers_ = 0, lastTurn_ = 0;
    bool running_ = false;
    bool finishing_ = false;   // finish() has begun
    bool stopWorker_ = false;  // the worker ends once its work is done
    bool finished_ = false;
    std::thread worker_;  // last: starts once the rest exists
};

}  // namespace ads::sdk
