#pragma once
// SVG art rasterised away from the frames that ask for it. On a desktop a thread of its own draws
// it, so a background that takes tens of milliseconds costs a frame only its upload; a browser
// draws art on its main thread only, so there each raster is drawn when its result is asked for,
// one at a time between the frame's budget checks.
//
//   worker.ask("/art/menu/background.svg", {1280, 720});
//   while (auto done = worker.take(deadline)) upload(*done);

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "frontend/raster_size.hpp"
#include "frontend/svg_raster.hpp"

namespace frontend {

class RasterWorker {
public:
    // On a desktop up to `threads` draw at once (all but one only art wanted soon), started with
    // the first raster asked for.
    explicit RasterWorker(std::size_t threads = 1);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    struct Done {
        std::string path;
        RasterSize size;
        Raster raster;
    };

    // Queues the file at `path` for a raster of `size`; rasters are started in the order asked,
    // those wanted `soon` (art on the screen now) before the rest.
    void ask(std::string path, RasterSize size, bool soon = false);
    // A raster done, waiting for one until `deadline` at most; nothing when none was done by then
    // or none is asked for.
    std::optional<Done> take(std::chrono::steady_clock::time_point deadline);
    // The raster asked for as `path` at `size`, wanted now: waited for if it is being drawn,
    // handed over if done, and taken back (nothing) if not yet started, or never asked for.
    std::optional<Raster> withdraw(const std::string& path, RasterSize size);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace frontend
