/*
 * Moves events through two queues. deliver() reports them in place, puts them in work_ or gives
 * each a turn in paced_; handOver() and finish() take paced events out in batches, which
 * reportBatch() passes to work_ and waits for. run() empties work_ on the worker thread. mutex_
 * guards the queues and flags and is let go around each report, so that a handler can call
 * deliver() without deadlock.
 */
#include "ads/sdk/event_delivery.hpp"

#include <algorithm>
#include <utility>

namespace ads::sdk {

namespace {

// Mixed into the seed, so that the hand-overs are drawn apart from the network's fills.
constexpr std::uint64_t kLatenessStream = 0xA5D1E7C3B2F40917ull;

bool isWanted(const PendingEvent& event) { return !event.wanted || event.wanted(); }

}  // namespace

EventDelivery::EventDelivery(Mode mode, std::uint64_t seed, DropHook onDrop)
    : mode_(mode), onDrop_(std::move(onDrop)), lateness_(seed ^ kLatenessStream) {
    if (mode_ != Mode::OnCaller) worker_ = std::thread([this] { run(); });
}

EventDelivery::~EventDelivery() { finish(); }

void EventDelivery::deliver(std::vector<PendingEvent> events) {
    if (events.empty()) return;
    if (mode_ == Mode::OnCaller) {
        for (const PendingEvent& event : events)
            if (isWanted(event))
                event.report();
            else if (onDrop_)
                onDrop_(event);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        for (PendingEvent& event : events) {
            if (mode_ == Mode::Worker) {
                work_.push_back([event = std::move(event)] {
                    if (isWanted(event)) event.report();
                });
                continue;
            }
            const auto late = static_cast<std::uint64_t>(lateness_.next() * (kMaxLateHandOvers + 1));
            // Turns never decrease along paced_, which keeps the order of arrival and lets
            // handOver() look at the front alone. With 4 hand-overs made, a draw of 0.9 gives late
            // 2 and turn 7; a following draw of 0.1 would give turn 5 but is raised to 7.
            lastTurn_ = std::max(lastTurn_, handOvers_ + 1 + late);
            paced_.push_back({std::move(event), lastTurn_});
        }
    }
    if (mode_ == Mode::Worker) wake_.notify_one();
}

void EventDelivery::handOver() {
    if (mode_ != Mode::PacedWorker) return;
    std::unique_lock lock(mutex_);
    if (finishing_) return;
    ++handOvers_;
    std::vector<PendingEvent> batch;
    while (!paced_.empty() && paced_.front().turn <= handOvers_) {
        batch.push_back(std::move(paced_.front().event));
        paced_.pop_front();
    }
    reportBatch(std::move(batch), lock);
}

void EventDelivery::finish() {
    if (mode_ == Mode::OnCaller) return;
    std::unique_lock lock(mutex_);
    if (finishing_) return;
    finishing_ = true;
    // Paced events still waiting for their turn go now; the handlers of each batch may add more.
    while (!paced_.empty()) {
        std::vector<PendingEvent> batch;
        for (Queued& queued : paced_) batch.push_back(std::move(queued.event));
        paced_.clear();
        reportBatch(std::move(batch), lock);
    }
    stopWorker_ = true;
    lock.unlock();
    wake_.notify_one();
    // Joined with the mutex free, since run() needs it to drain work_ before it returns.
    worker_.join();
    lock.lock();
    finished_ = true;
    // Events may have been queued between the worker's exit and finished_; no thread is left to
    // run them.
    work_.clear();
}

// The worker is idle here, so the checks see the game as the caller left it.
void EventDelivery::reportBatch(std::vector<PendingEvent> batch, std::unique_lock<std::mutex>& lock) {
    // The checks and the drop hook run unlocked. The whole batch is checked before its first
    // report, so these checks do not see what a report of the same batch changes.
    lock.unlock();
    std::vector<std::function<void()>> reports;
    for (PendingEvent& event : batch)
        if (isWanted(event))
            reports.push_back(std::move(event.report));
        else if (onDrop_)
            onDrop_(event);
    batch.clear();
    lock.lock();
    if (reports.empty()) return;
    for (auto& report : reports) work_.push_back(std::move(report));
    wake_.notify_one();
    reported_.wait(lock, [this] { return work_.empty() && !running_; });
}

void EventDelivery::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopWorker_ || !work_.empty(); });
        if (work_.empty()) return;
        {
            std::function<void()> report = std::move(work_.front());
            work_.pop_front();
            // Set under the same lock as the pop: with work_ empty and no flag, reportBatch()
            // could return while this report is still running.
            running_ = true;
            lock.unlock();
            report();
        }  // the report's captures go before relocking: they may hold the game's last reference to an ad
        lock.lock();
        running_ = false;
        if (work_.empty()) reported_.notify_all();
    }
}

}  // namespace ads::sdk
