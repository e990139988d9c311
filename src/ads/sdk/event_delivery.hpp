#pragma once
// Hands the simulated network's events to the game: at once on the caller's thread, or in order on
// one worker thread, as the real SDKs do.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ads::sdk {

class EventDelivery {
public:
    using PendingEvent = std::function<void()>;

    explicit EventDelivery(bool onWorkerThread);
    ~EventDelivery();  // finish()
    EventDelivery(const EventDelivery&) = delete;
    EventDelivery& operator=(const EventDelivery&) = delete;

    void deliver(std::vector<PendingEvent> events);

    // Delivers every event handed over so far, including those its handlers cause, then joins the
    // worker; events handed over later are dropped. Must not be called from a handler.
    void finish();

private:
    void run();

    const bool onWorkerThread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PendingEvent> queue_;
    bool finishing_ = false;
    bool finished_ = false;
    std::thread worker_;  // last: starts once the rest exists
};

}  // namespace ads::sdk
