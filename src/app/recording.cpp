/*
 * Turns a run's inputs into a JSON recording and feeds them back frame by frame. During a run,
 * beforeStep gathers the pointer's state and the pending ad steps into a ring of events, and write
 * unrolls that ring into a file. On the way back, load checks the members through Reader and
 * splits the events into a pointer list and an ad list, which applyPointer and adSteps look up by
 * frame. Both directions number an event by the frame about to run, engine.frame() + 1, so
 * beforeStep and applyPointer must come before the engine counts that frame.
 */
#include "app/recording.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/json_text.hpp"

namespace app {
namespace {

// Microseconds are enough here, as the replay places events by frame: 4.30000004 is written as
// 4.3.
double roundedTime(double t) { return std::round(t * 1e6) / 1e6; }

// The pointer's world position is for a reader (the replay goes by the screen): in a tiny view a
// point of the pointer's range lies further out than a file may hold.
double heldWorld(float w) {
    return std::clamp(static_cast<double>(w), -engine::kLargestNumber, engine::kLargestNumber);
}

// Here dt goes out unrounded, unlike an event's time, because adSteps hands it back as the
// platform time of frames without an ad event.
nlohmann::json settingsJson(const RecordingSettings& s, std::uint64_t from, std::uint64_t frames) {
    return {{"seed", s.seed},
            {"dt", s.dt},
            {"scene", s.scene},
            {"ads", s.ads},
            {"adFill", s.adFill},
            {"adLatency", s.adLatency},
            {"adThreads", s.adThreads},
            {"adAutoClose", s.adAutoClose},
            {"from", from},
            {"frames", frames}};
}

nlohmann::json eventJson(const RecordedEvent& e) {
    nlohmann::json j = {{"t", roundedTime(e.t)}, {"frame", e.frame}};
    // A pointer event gets no "ads" member; readEvent tells the two kinds apart by that alone.
    if (e.pointer) {
        j["x"] = heldWorld(e.world.x);
        j["y"] = heldWorld(e.world.y);
        j["down"] = e.down;
        j["screen"] = {e.screen.x, e.screen.y};
        j["view"] = {e.view.x, e.view.y};
        return j;
    }
    nlohmann::json ads = nlohmann::json::array();
    for (const AdStep& step : e.ads) {
        // A time step becomes a bare number and the others a word, so half a second followed by a
        // close reads [0.5, "close"].
        if (step.kind == AdStep::Kind::Time)
            ads.push_back(step.seconds);
        else
            ads.push_back(step.kind == AdStep::Kind::Close ? "close" : "skip");
    }
    j["ads"] = std::move(ads);
    return j;
}

// Reads the members of a recording, each checked, with one line naming the file and the place.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void fail(const std::string& at, const std::string& expected) const {
        throw std::runtime_error(file_ + ": " + (at.empty() ? "/" : at) + ": expected " + expected);
    }
    const nlohmann::json& member(const nlohmann::json& object, const char* key, const std::string& at) const {
        // The const operator[] below is undefined for a missing key, so presence has to be settled
        // first.
        if (!object.is_object() || !object.contains(key)) fail(at, std::string("a member \"") + key + "\"");
        return object[key];
    }
    double number(const nlohmann::json& object, const char* key, const std::string& at) const {
        const auto& v = member(object, key, at);
        if (!engine::isModestNumber(v)) fail(at + "/" + key, "a number");
        return v.get<double>();
    }
    std::uint64_t whole(const nlohmann::json& object, const char* key, const std::string& at) const {
        const auto& v = member(object, key, at);
        // The parser marks only integers without a minus sign as unsigned, so -1 and 2.0 are both
        // refused.
        if (!v.is_number_unsigned()) fail(at + "/" + key, "a whole number");
        return v.get<std::uint64_t>();
    }
    bool flag(const nlohmann::json& object, const char* key, const std::string& at) const {
        const auto& v = member(object, key, at);
        if (!v.is_boolean()) fail(at + "/" + key, "true or false");
        return v.get<bool>();
    }
    engine::Vec2 pair(const nlohmann::json& object, const char* key, const std::string& at) const {
        const auto& v = member(object, key, at);
        if (!v.is_array() || v.size() != 2 || !engine::isModestNumber(v[0]) || !engine::isModestNumber(v[1]))
            fail(at + "/" + key, "[number, number]");
        return {v[0].get<float>(), v[1].get<float>()};
    }

private:
    std::string file_;
};

RecordingSettings readSettings(const Reader& r, const nlohmann::json& s) {
    const std::string at = "/recording";
    RecordingSettings settings;
    settings.seed = r.whole(s, "seed", at);
    settings.dt = r.number(s, "dt", at);
    if (!(settings.dt >= 1e-4 && settings.dt <= 1)) r.fail(at + "/dt", "seconds from 0.0001 to 1");
    const auto scene = r.whole(s, "scene", at);
    // Checked while still 64 bits wide, so the cast to int below cannot change the value.
    if (scene > 1000) r.fail(at + "/scene", "a scene index");
    settings.scene = static_cast<int>(scene);
    const auto& ads = r.member(s, "ads", at);
    // A value that is not a string compares unequal to both words and fails here, before get would
    // throw a message without the file and place.
    if (ads != "sim" && ads != "off") r.fail(at + "/ads", "\"sim\" or \"off\"");
    settings.ads = ads.get<std::string>();
    settings.adFill = r.number(s, "adFill", at);
    if (settings.adFill < 0 || settings.adFill > 1) r.fail(at + "/adFill", "a share from 0 to 1");
    settings.adLatency = r.number(s, "adLatency", at);
    if (settings.adLatency < 0) r.fail(at + "/adLatency", "seconds, 0 or more");
    settings.adThreads = r.flag(s, "adThreads", at);
    settings.adAutoClose = r.number(s, "adAutoClose", at);
    if (settings.adAutoClose < 0) r.fail(at + "/adAutoClose", "seconds, 0 or more");
    return settings;
}

RecordedEvent readEvent(const Reader& r, const nlohmann::json& e, const std::string& at) {
    // The first whole() also proves that e is an object, which the e["ads"] lookup further down
    // relies on.
    RecordedEvent event{r.whole(e, "frame", at), r.number(e, "t", at)};
    if (event.frame == 0) r.fail(at + "/frame", "a frame from 1 on");
    if (!e.contains("ads")) {
        event.pointer = true;
        event.world = {static_cast<float>(r.number(e, "x", at)), static_cast<float>(r.number(e, "y", at)), 0};
        event.down = r.flag(e, "down", at);
        event.screen = r.pair(e, "screen", at);
        event.view = r.pair(e, "view", at);
        if (!(event.view.x > 0 && event.view.y > 0)) r.fail(at + "/view", "a view of pixels above 0");
        return event;
    }
    const auto& ads = e["ads"];
    // An empty array is valid: it stands for a frame before which the ad side was given no time at
    // all.
    if (!ads.is_array()) r.fail(at + "/ads", "an array of seconds, \"close\" and \"skip\"");
    for (std::size_t i = 0; i < ads.size(); ++i) {
        if (engine::isModestNumber(ads[i]) && ads[i].get<double>() >= 0)
            event.ads.push_back({AdStep::Kind::Time, ads[i].get<double>()});
        else if (ads[i] == "close" || ads[i] == "skip")
            event.ads.push_back({ads[i] == "close" ? AdStep::Kind::Close : AdStep::Kind::Skip});
        else
            r.fail(at + "/ads/" + std::to_string(i), "seconds, \"close\" or \"skip\"");
    }
    return event;
}

}  // namespace

// Stores one event and copies its steps to the end of steps_, dropping the oldest event once keep_
// are held. Dropped events leave their steps behind as a dead run at the front, which is cut off
// later in bulk.
void Recorder::keep(const RecordedEvent& event, std::span<const AdStep> steps) {
    // With no room at all, each event only moves from_ past its frame, so complete() turns false
    // at the first one.
    if (keep_ == 0) {
        from_ = event.frame + 1;
        return;
    }
    if (deadSteps_ > steps_.size() / 2) {  // in place: the room stays
        steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(deadSteps_));
        // The indices must move with the erased steps: with 6 of 10 steps dead, a first step of 8
        // becomes 2. The 0 keeps the unsigned subtraction from wrapping.
        for (Kept& k : events_) k.firstStep = k.firstStep >= deadSteps_ ? k.firstStep - deadSteps_ : 0;
        deadSteps_ = 0;
    }
    // Taken before the insert, while steps_.size() is still the index where this event's steps
    // will begin.
    const Kept kept{event, steps_.size(), steps.size()};
    steps_.insert(steps_.end(), steps.begin(), steps.end());
    if (events_.size() < keep_) {
        events_.push_back(kept);
        return;
    }
    Kept& oldest = events_[oldest_];
    // The dropped event's frame can no longer be replayed in full, so the complete part starts one
    // frame later.
    from_ = oldest.event.frame + 1;
    deadSteps_ = std::max(deadSteps_, oldest.firstStep + oldest.steps);
    oldest = kept;
    // The slot just overwritten holds the newest event, so the next one is now the oldest; with
    // keep_ at 3, index 2 wraps to 0.
    oldest_ = (oldest_ + 1) % keep_;
}

void Recorder::beforeStep(const engine::Engine& engine) {
    const std::uint64_t frame = engine.frame() + 1;
    const double t = engine.now() + settings_.dt;
    // One time step of exactly dt is what adSteps answers for a frame without an event, so only
    // other frames are stored, including those with no step.
    if (ads_.size() != 1 || ads_[0] != AdStep{AdStep::Kind::Time, settings_.dt}) keep(RecordedEvent{frame, t}, ads_);
    ads_.clear();
    // Between a release and the next press the engine reads no position: a hovering mouse is not kept.
    const bool down = engine.pointerDown();
    // The first call always stores an event, later ones on a press or release, or when the
    // position or view changes while the pointer is down.
    const bool changed =
        !lastPointer_ || down != lastPointer_->down ||
        (down && (engine.pointerScreen() != lastPointer_->screen || engine.viewport() != lastPointer_->view));
    if (!changed) return;
    RecordedEvent event{frame, t};
    event.pointer = true;
    event.screen = engine.pointerScreen();
    event.view = engine.viewport();
    event.world = engine.pointerWorld();
    event.down = down;
    lastPointer_ = event;
    keep(event, {});
}

void Recorder::write(const std::string& path, std::uint64_t frames) const {
    std::ofstream out(path);
    if (!out) throw std::runtime_error(path + ": cannot write the recording");
    out << "{\"recording\": " << settingsJson(settings_, from_, frames).dump() << ",\n \"events\": [";
    const char* separator = "\n  ";
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // Until the ring is full oldest_ is 0 and this is plain order; in a full ring of 4 with
        // oldest_ at 3, the order is 3, 0, 1, 2.
        const Kept& k = events_[(oldest_ + i) % events_.size()];
        RecordedEvent e = k.event;
        const auto first = steps_.begin() + static_cast<std::ptrdiff_t>(k.firstStep);
        e.ads.assign(first, first + static_cast<std::ptrdiff_t>(k.steps));
        out << separator << eventJson(e).dump();
        separator = ",\n  ";
    }
    out << "\n]}\n";
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // check below.
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write the recording");
}

bool Replay::isRecording(const std::string& path) {
    const std::string text = engine::readFileText(path);
    // Only the first character that is not white space decides; an empty file is no recording. The
    // unsigned char matters, as isspace is undefined for negative values.
    const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    return first != text.end() && *first == '{';
}

Replay Replay::load(const std::string& path) {
    const nlohmann::json json = engine::parseJsonText(path, engine::readFileText(path));
    const Reader r(path);
    Replay replay;
    const auto& settings = r.member(json, "recording", "");
    replay.settings_ = readSettings(r, settings);
    replay.frames_ = r.whole(settings, "frames", "/recording");
    if (r.whole(settings, "from", "/recording") != 1)
        r.fail("/recording/from", "1: a recording that has lost its first frames cannot be replayed");
    const auto& events = r.member(json, "events", "");
    if (!events.is_array()) r.fail("/events", "an array of events");
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string at = "/events/" + std::to_string(i);
        RecordedEvent event = readEvent(r, events[i], at);
        // Equal frames are allowed, since beforeStep can store an ad event and a pointer event for
        // the same one. A falling frame would break the binary search in adSteps and the forward
        // walk in applyPointer.
        if (event.frame < last) r.fail(at + "/frame", "frames in order");
        last = event.frame;
        (event.pointer ? replay.pointer_ : replay.ads_).push_back(std::move(event));
    }
    return replay;
}

// Keeps no position, so frames may be asked for in any order.
std::vector<AdStep> Replay::adSteps(std::uint64_t frame) const {
    auto it = std::lower_bound(ads_.begin(), ads_.end(), frame,
                               [](const RecordedEvent& e, std::uint64_t f) { return e.frame < f; });
    if (it != ads_.end() && it->frame == frame) return it->ads;
    return {{AdStep::Kind::Time, settings_.dt}};
}

// Moves nextPointer_ forward only, so a Replay serves one run from its start. If several events
// are due, the last one wins; if none is, the engine's pointer stays as it was.
void Replay::applyPointer(engine::Engine& engine) {
    const std::uint64_t frame = engine.frame() + 1;
    const RecordedEvent* latest = nullptr;
    while (nextPointer_ < pointer_.size() && pointer_[nextPointer_].frame <= frame) latest = &pointer_[nextPointer_++];
    if (!latest) return;
    engine.setViewport(latest->view);
    engine.setPointer(latest->screen, latest->down);
}

}  // namespace app
