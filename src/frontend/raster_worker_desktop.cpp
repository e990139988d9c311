#include "frontend/raster_worker.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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
    std::size_t soon = 0;  // of them, at the front
    std::optional<Job> drawing;
    std::deque<Done> done;
    bool stopping = false;
    std::thread thread;  // started by the first job

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !queued.empty(); });
            if (stopping) return;
            drawing = std::move(queued.front());
            queued.pop_front();
            if (soon > 0) --soon;
            const Job job = *drawing;
            lock.unlock();
            Raster raster = rasteriseSvg(job.path, job.size.width, job.size.height);
            lock.lock();
            done.push_back({job.path, job.size, std::move(raster)});
            drawing.reset();
            changed.notify_all();
        }
    }
};

RasterWorker::RasterWorker() : state_(std::make_unique<State>()) {}

RasterWorker::~RasterWorker() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    if (state_->thread.joinable()) state_->thread.join();
}

void RasterWorker::ask(std::string path, RasterSize size, bool soon) {
    {
        const std::lock_guard lock(state_->mutex);
        State& s = *state_;
        s.queued.insert(s.queued.begin() + static_cast<std::ptrdiff_t>(soon ? s.soon++ : s.queued.size()),
                        {std::move(path), size});
        if (!state_->thread.joinable()) state_->thread = std::thread([state = state_.get()] { state->run(); });
    }
    state_->changed.notify_all();
}

std::optional<RasterWorker::Done> RasterWorker::take(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(state_->mutex);
    State& s = *state_;
    s.changed.wait_until(lock, deadline, [&] { return !s.done.empty() || (s.queued.empty() && !s.drawing); });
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
    s.changed.wait(lock, [&] { return !s.drawing || !s.drawing->is(path, size); });
    const auto it =
        std::find_if(s.done.begin(), s.done.end(), [&](const Done& d) { return d.size == size && d.path == path; });
    if (it == s.done.end()) return std::nullopt;
    Raster raster = std::move(it->raster);
    s.done.erase(it);
    return raster;
}

}  // namespace frontend
