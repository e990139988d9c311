#include "ads/sdk/event_delivery.hpp"

#include <utility>

namespace ads::sdk {

EventDelivery::EventDelivery(bool onWorkerThread) : onWorkerThread_(onWorkerThread) {
    if (onWorkerThread_) worker_ = std::thread([this] { run(); });
}

EventDelivery::~EventDelivery() { finish(); }

void EventDelivery::deliver(std::vector<PendingEvent> events) {
    if (events.empty()) return;
    if (!onWorkerThread_) {
        for (const PendingEvent& event : events) event();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        for (PendingEvent& event : events) queue_.push_back(std::move(event));
    }
    wake_.notify_one();
}

void EventDelivery::finish() {
    if (!onWorkerThread_) return;
    {
        std::lock_guard lock(mutex_);
        if (finishing_) return;
        finishing_ = true;
    }
    wake_.notify_one();
    worker_.join();
    std::lock_guard lock(mutex_);
    finished_ = true;
    queue_.clear();
}

void EventDelivery::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
        if (queue_.empty()) return;
        {
            PendingEvent event = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            event();
        }  // the event's captures go before relocking: they may hold the game's last reference to an ad
        lock.lock();
    }
}

}  // namespace ads::sdk
