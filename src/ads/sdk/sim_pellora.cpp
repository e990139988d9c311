/*
 * Keeps a table of ad placements and turns their loads, shows and closes into calls on the
 * registered listeners. Each operation runs under the core's lock and only queues its trace lines
 * and events, which go out once that lock is released. A placement goes from loading to ready,
 * loses its readiness when shown and starts loading again at once. Listeners have a lock of their
 * own, taken when an event is delivered rather than when it is queued.
 */
#include "ads/sdk/sim_pellora.hpp"

#include "ads/sdk/sim_creatives.hpp"

#include <algorithm>
#include <utility>

namespace ads::sdk {

namespace {

constexpr std::string_view kPellora = "pellora";

std::string traceKind(std::string_view placementId) {
    return placementId == SimPellora::kDefaultPlacement ? "default" : std::string(placementId);
}

}  // namespace

void SimPellora::addListener(PelloraListener& listener) {
    std::lock_guard lock(listenersMutex_);
    // Adding a listener twice keeps one entry, so an event reaches it once and one removal is
    // enough.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void SimPellora::removeListener(PelloraListener& listener) {
    std::lock_guard lock(listenersMutex_);
    std::erase(listeners_, &listener);
}

void SimPellora::initialize(std::string_view, bool) {
    core_.operate([this](Outbox& out) {
        if (initialized_) return;
        initialized_ = true;
        knownPlacement(kDefaultPlacement, out);
    });
}

bool SimPellora::isReady() { return isReady(kDefaultPlacement); }

bool SimPellora::isReady(std::string_view placementId) {
    return core_.operate([&](Outbox& out) {
        // Not a pure query: naming a placement for the first time starts its load.
        const Placement* placement = knownPlacement(placementId, out);
        return placement && placement->ready;
    });
}

void SimPellora::show() { show(kDefaultPlacement); }

void SimPellora::show(std::string_view placementId) {
    core_.operate([&](Outbox& out) {
        // An owned copy, because the queued events and the close callback outlive the caller's
        // view.
        const std::string id(placementId);
        Placement* placement = knownPlacement(id, out);
        const bool ready = placement && placement->ready;
        if (!ready || core_.hasCover()) {
            out.trace(kPellora, traceKind(id), "failed");
            // An ad that is ready but blocked by another on screen reports Failed under any name,
            // and stays ready for a later show.
            if (ready || id == kDefaultPlacement)
                notify([id](PelloraListener& listener) { listener.onPelloraFinish(id, ShowResult::Failed); }, out);
        } else {
            placement->ready = false;
            notify([id](PelloraListener& listener) { listener.onPelloraStart(id); }, out);
            core_.cover({std::string(kPellora), traceKind(id), placement->label, true, nullptr,
                         [this, id](bool countdownEnded, Outbox& closeOut) {
                             const ShowResult result = countdownEnded ? ShowResult::Finished : ShowResult::Skipped;
                             notify([id, result](PelloraListener& listener) { listener.onPelloraFinish(id, result); },
                                    closeOut);
                         }},
                        out);
        }
        // Reloads after a show, and is also the retry after a failed load, which leaves both flags
        // false. A placement first named in this call is already loading, so it gets no second
        // load.
        if (placement && !placement->ready && !placement->loading) load(id, *placement, out);
    });
}

// None is known before initialize; one named for the first time starts loading.
SimPellora::Placement* SimPellora::knownPlacement(std::string_view placementId, Outbox& out) {
    if (!initialized_) return nullptr;
    auto [entry, isNew] = placements_.try_emplace(std::string(placementId));
    // Load callbacks keep a reference to the entry; map nodes stay put as others are added, and
    // none is erased.
    if (isNew) load(entry->first, entry->second, out);
    return &entry->second;
}

void SimPellora::load(const std::string& placementId, Placement& placement, Outbox& out) {
    placement.loading = true;
    core_.startLoad(
        kPellora, traceKind(placementId),
        [this, id = placementId, &placement](const LoadFailure& failure, Outbox& loadOut) {
            placement.loading = false;
            placement.ready = !failure;
            if (failure) {
                notify([message = *failure](PelloraListener& listener) { listener.onPelloraError(message); }, loadOut);
            } else {
                // Only a load that fills takes a serial. Listeners get the real id, "video", while
                // label and trace say "default".
                placement.label = testAdLabel(kPellora, traceKind(id), core_.nextSerial());
                notify([id](PelloraListener& listener) { listener.onPelloraReady(id); }, loadOut);
            }
            return true;
        },
        out);
}

void SimPellora::notify(Notification notification, Outbox& out) {
    out.deliver({[this, notification = std::move(notification)] { callListeners(notification); }});
}

void SimPellora::callListeners(const Notification& notification) {
    std::lock_guard lock(listenersMutex_);
    // A listener may add or remove others while it is called, so the loop runs over a copy. The
    // search skips those removed meanwhile; those added wait for the next event.
    const auto snapshot = listeners_;
    for (PelloraListener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) notification(*listener);
}

}  // namespace ads::sdk
