/*
 * Jobs move from a queue to a list of those being drawn and on to a queue of results, all guarded
 * by one mutex that is released while a raster is drawn. One condition variable serves threads
 * waiting for work and callers waiting for results, so notifications go to all and each waiter
 * tests its own condition. Destruction drops jobs not yet started but waits out a raster in
 * progress.
 */
#include "frontend/raster_worker.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace frontend {
namespace {

struct Job {
    std::string path;
    RasterSize size;
    bool is(const std::string& p, RasterSize s) const { return size == s && path == p; }
};

}  // namespace

struct RasterWorker::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queued;
    // Also the index at which the next soon job goes in, so removing one of them has to lower it.
    std::size_t soon = 0;  // of them, at the front
    std::vector<Job> drawing;
    std::deque<Done> done;
    bool stopping = false;
    std::size_t threadCount;
    std::vector<std::thread> threads;  // started by the first job

    bool drawingIt(const std::string& path, RasterSize size) const {
        return std::any_of(drawing.begin(), drawing.end(), [&](const Job& j) { return j.is(path, size); });
    }

    // The first thread draws everything in turn; the others help only with art wanted soon, so
    // that art wanted later is drawn one raster at a time, as the memory of its raster is held.
    void run(bool first) {
        std::unique_lock lock(mutex);
        for (;;) {
            // A helper wakes only for `soon` above zero, so the front job it pops is one wanted
            // soon.
            changed.wait(lock, [&] { return stopping || (first ? !queued.empty() : soon > 0); });
            if (stopping) return;
            const Job job = std::move(queued.front());
            queued.pop_front();
            if (soon > 0) --soon;
            // Listed before the lock is released; otherwise `take` could find both lists empty and
            // give up while this raster is being drawn.
            drawing.push_back(job);
            lock.unlock();
            Raster raster = rasteriseSvg(job.path, job.size.width, job.size.height);
            lock.lock();
            // Filed under the same lock that removes it from `drawing`, so a waiting `withdraw`
            // finds the result as soon as the job has left that list.
            done.push_back({job.path, job.size, std::move(raster)});
            drawing.erase(
                std::find_if(drawing.begin(), drawing.end(), [&](const Job& j) { return j.is(job.path, job.size); }));
            changed.notify_all();
        }
    }
};

RasterWorker::RasterWorker(std::size_t threads) : state_(std::make_unique<State>()) {
    state_->threadCount = std::max<std::size_t>(threads, 1);
}

RasterWorker::~RasterWorker() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    for (std::thread& thread : state_->threads) thread.join();
}

void RasterWorker::ask(std::string path, RasterSize size, bool soon) {
    {
        const std::lock_guard lock(state_->mutex);
        State& s = *state_;
        // With three jobs queued and `soon` at 1, a soon job goes in at index 1 and any other at
        // index 3.
        s.queued.insert(s.queued.begin() + static_cast<std::ptrdiff_t>(soon ? s.soon++ : s.queued.size()),
                        {std::move(path), size});
        // The lock is still held, so a new thread blocks until this call is done with the queue.
        while (s.threads.size() < s.threadCount)
            s.threads.emplace_back([state = state_.get(), first = s.threads.empty()] { state->run(first); });
    }
    state_->changed.notify_all();
}

std::optional<RasterWorker::Done> RasterWorker::take(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(state_->mutex);
    State& s = *state_;
    // Ends early when nothing is pending. A raster already done is returned even if the deadline
    // has passed.
    s.changed.wait_until(lock, deadline, [&] { return !s.done.empty() || (s.queued.empty() && s.drawing.empty()); });
    if (s.done.empty()) return std::nullopt;
    Done d = std::move(s.done.front());
    s.done.pop_front();
    return d;
}

std::optional<Raster> RasterWorker::withdraw(const std::string& path, RasterSize size) {
    std::unique_lock lock(state_->mutex);
    State& s = *state_;
    if (const auto it = std::find_if(s.queued.begin(), s.queued.end(), [&](const Job& j) { return j.is(path, size); });
        it != s.queued.end()) {
        if (static_cast<std::size_t>(it - s.queued.begin()) < s.soon) --s.soon;
        s.queued.erase(it);
        return std::nullopt;
    }
    // This wait has no deadline: it lasts as long as the drawing does.
    s.changed.wait(lock, [&] { return !s.drawingIt(path, size); });
    const auto it =
        std::find_if(s.done.begin(), s.done.end(), [&](const Done& d) { return d.size == size && d.path == path; });
    if (it == s.done.end()) return std::nullopt;
    Raster raster = std::move(it->raster);
    s.done.erase(it);
    return raster;
}

}  // namespace frontend
