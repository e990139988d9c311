/*
 * Keeps the simulated network's clock, its pending loads and the one full-screen ad that may cover
 * the game. Time moves only in update(), which completes the due loads first, then ages the cover
 * and may end it. Callbacks write traces and events into an Outbox, and send() passes these on.
 * cover_ and the atomic covering_ change together, which lets isCovering() answer without the
 * lock.
 */
#include "ads/sdk/sim_core.hpp"

#include <algorithm>

namespace ads::sdk {

namespace {

constexpr std::string_view kAdsOff = "ads are off";
constexpr std::string_view kNoFill = "No fill";
// Frame times such as 1/60 s do not add up exactly; a due time this close counts as reached.
constexpr double kTimeTolerance = 1e-9;

SimSettings sanitized(SimSettings settings) {
    settings.fillRate = std::clamp(settings.fillRate, 0.0, 1.0);
    settings.loadLatencySeconds = std::max(settings.loadLatencySeconds, 0.0);
    settings.autoCloseSeconds = std::max(settings.autoCloseSeconds, 0.0);
    return settings;
}

EventDelivery::Mode deliveryMode(const SimSettings& settings) {
    if (!settings.deliverOnWorkerThread) return EventDelivery::Mode::OnCaller;
    return settings.pacedHandOvers ? EventDelivery::Mode::PacedWorker : EventDelivery::Mode::Worker;
}

}  // namespace

SimCore::SimCore(const SimSettings& settings, TraceHook trace)
    : settings_(sanitized(settings)),
      trace_(std::move(trace)),
      random_(settings.seed),
      delivery_(deliveryMode(settings), settings.seed, [this](const PendingEvent& dropped) {
          if (trace_) trace_(dropped.network, dropped.kind, "dropped");
      }) {}

void SimCore::update(double dt) {
    operate([&](Outbox& out) {
        dt = std::max(dt, 0.0);
        now_ += dt;
        // The latency is the same for each load and the clock never runs backwards, so the queue
        // is ordered by due time and looking at its front is enough. With a latency of 0.5 s,
        // loads started at 1.0 and 1.2 fall due at 1.5 and 1.7.
        while (!pendingLoads_.empty() && isDue(pendingLoads_.front().dueAt)) {
            auto complete = std::move(pendingLoads_.front().complete);
            pendingLoads_.pop_front();
            complete(out);
        }
        if (!cover_) return;
        cover_->secondsShown += dt;
        // An autoCloseSeconds of 0 turns automatic closing off.
        if (settings_.autoCloseSeconds > 0 && cover_->secondsShown + kTimeTolerance >= settings_.autoCloseSeconds)
            endCover(out);
    });
}

bool SimCore::isCovering() const { return covering_.load(std::memory_order_acquire); }

std::optional<FullScreenAd> SimCore::fullScreenAd() const {
    FullScreenAd ad;
    if (!fullScreenAd(ad)) return std::nullopt;
    return ad;
}

bool SimCore::fullScreenAd(FullScreenAd& ad) const {
    return read([&] {
        if (!cover_) return false;
        const FullScreenShow& show = cover_->show;
        ad.network.assign(show.network);
        ad.kind.assign(show.kind);
        ad.label.assign(show.label);
        ad.secondsShown = cover_->secondsShown;
        ad.countdownSeconds = show.hasCountdown ? std::max(kCountdownSeconds - cover_->secondsShown, 0.0) : 0;
        ad.skipOffered = show.hasCountdown && countdownEnded(*cover_);
        ad.closeOffered = !show.hasCountdown;
        return true;
    });
}

void SimCore::closeFullScreen() {
    operate([this](Outbox& out) {
        if (cover_) endCover(out);
    });
}

void SimCore::skipFullScreen() {
    operate([this](Outbox& out) {
        // The countdown need not have ended: endCover() tells onClose whether it had.
        if (cover_ && cover_->show.hasCountdown) endCover(out);
    });
}

void SimCore::handOverEvents() { delivery_.handOver(); }

void SimCore::finishDelivery() { delivery_.finish(); }

void SimCore::startLoad(std::string_view network, std::string_view kind,
                        std::function<bool(const LoadFailure&, Outbox&)> complete, Outbox& out) {
    out.trace(network, kind, "request");
    // The outcome is settled now but told only by a later update(), even with no latency. Draws
    // lie in [0, 1), so while ads are on a fill rate of 0 never fills and 1 always does. With ads
    // off nothing is drawn.
    LoadFailure failure;
    if (settings_.off)
        failure = std::string(kAdsOff);
    else if (!(random_.next() < settings_.fillRate))
        failure = std::string(kNoFill);
    pendingLoads_.push_back(
        {now_ + settings_.loadLatencySeconds, [network = std::string(network), kind = std::string(kind), failure,
                                               complete = std::move(complete)](Outbox& loadOut) {
             if (complete(failure, loadOut)) loadOut.trace(network, kind, failure ? "failed" : "loaded");
         }});
}

void SimCore::cover(FullScreenShow show, Outbox& out) {
    out.trace(show.network, show.kind, "show");
    // Replaces an existing cover without calling its onClose, so callers must check hasCover()
    // first. `show` is moved from here, which is why the trace comes before.
    cover_ = Cover{std::move(show)};
    covering_.store(true, std::memory_order_release);
}

void SimCore::uncover(const void* owner, Outbox& out) {
    // Another ad's cover is left alone. Unlike endCover(), this does not call onClose.
    if (!cover_ || cover_->show.owner != owner) return;
    out.trace(cover_->show.network, cover_->show.kind, "close");
    cover_.reset();
    covering_.store(false, std::memory_order_release);
}

bool SimCore::isDue(double at) const { return now_ + kTimeTolerance >= at; }

bool SimCore::countdownEnded(const Cover& cover) const {
    return !cover.show.hasCountdown || cover.secondsShown + kTimeTolerance >= kCountdownSeconds;
}

void SimCore::endCover(Outbox& out) {
    // Needs a cover. It is moved out and cleared before onClose runs, so the callback finds the
    // screen free.
    Cover ended = std::move(*cover_);
    cover_.reset();
    covering_.store(false, std::memory_order_release);
    out.trace(ended.show.network, ended.show.kind, "close");
    ended.show.onClose(countdownEnded(ended), out);
}

void SimCore::send(Outbox& out) {
    if (out.traces_.empty() && out.events_.empty()) return;  // most frames' clock tick
    // Traces go out before the events: without a worker, handlers run inside deliver() and may
    // cause further traces, which belong after these.
    if (trace_)
        for (const auto& line : out.traces_) trace_(line.network, line.kind, line.what);
    delivery_.deliver(std::move(out.events_));
}

}  // namespace ads::sdk
