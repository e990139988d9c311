/*
 * Holds nothing but a queue: `ask` only files a job, and `take` draws the front one on the calling
 * thread before returning it. No finished raster is ever kept, so `withdraw` can only drop a
 * queued job and returns nothing in every case.
 */
#include "frontend/raster_worker.hpp"

#include <algorithm>
#include <deque>

namespace frontend {

struct RasterWorker::State {
    struct Job {
        std::string path;
        RasterSize size;
    };
    std::deque<Job> queued;
    std::size_t soon = 0;  // of them, at the front
};

RasterWorker::RasterWorker(std::size_t) : state_(std::make_unique<State>()) {}

RasterWorker::~RasterWorker() = default;

void RasterWorker::ask(std::string path, RasterSize size, bool soon) {
    State& s = *state_;
    s.queued.insert(s.queued.begin() + static_cast<std::ptrdiff_t>(soon ? s.soon++ : s.queued.size()),
                    {std::move(path), size});
}

// Drawn here and now: the caller checks its deadline between rasters.
std::optional<RasterWorker::Done> RasterWorker::take(std::chrono::steady_clock::time_point deadline) {
    // The deadline is tested before drawing only; a raster once begun runs to its end.
    if (state_->queued.empty() || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    State::Job job = std::move(state_->queued.front());
    state_->queued.pop_front();
    // Soon jobs sit at the front, so while the count is above zero the popped job was one.
    if (state_->soon > 0) --state_->soon;
    Raster raster = rasteriseSvg(job.path, job.size.width, job.size.height);
    return Done{std::move(job.path), job.size, std::move(raster)};
}

std::optional<Raster> RasterWorker::withdraw(const std::string& path, RasterSize size) {
    auto& queued = state_->queued;
    const auto it = std::find_if(queued.begin(), queued.end(),
                                 [&](const State::Job& j) { return j.size == size && j.path == path; });
    if (it == queued.end()) return std::nullopt;
    // With `soon` at 2, removing index 1 lowers it to 1, removing index 2 leaves it.
    if (static_cast<std::size_t>(it - queued.begin()) < state_->soon) --state_->soon;
    queued.erase(it);
    return std::nullopt;
}

}  // namespace frontend
