// The tween facility: start values read when a request starts, the same-kind rule, the rotate
// rule, passes with loop and pingPong, pause/resume/stop per object, completions a frame late.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/easing_curves.hpp"
#include "engine/engine.hpp"

namespace engine {
namespace {

constexpr double kEpsilon = 1e-9;  // frames of 1/60 s do not add up to whole seconds exactly

std::string_view kindNames[] = {"move", "rotate", "scale", "shakeScale"};

// The tight steps of advanceRun, one for each loop and ease, after the general one.
constexpr std::size_t kLoops = static_cast<std::size_t>(Loop::PingPong) + 1,
                      kEases = static_cast<std::size_t>(Ease::OutExpo) + 1, kRoutes = 1 + kLoops * kEases;
constexpr std::uint8_t routeOf(Loop loop, Ease ease) {
    return static_cast<std::uint8_t>(1 + static_cast<int>(loop) * kEases + static_cast<int>(ease));
}

float normalisedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

Vec3 currentValue(const GameObject& object, TweenKind kind, bool local) {
    switch (kind) {
        case TweenKind::Move:
            return local ? object.localPosition() : object.position();
        case TweenKind::Rotate:
            return local ? object.localRotation() : object.rotation();
        case TweenKind::Scale:
        case TweenKind::ShakeScale:
            return local ? object.localScale() : object.lossyScale();
    }
    return {};
}

// A shake's value at progress p (0..1): the start scale shaken by the amounts, fading to nothing.
Vec3 shakeValue(const TweenMotion& t, double p, Random& random) {
    if (p >= 1) return t.from;
    const float fade = 1 - static_cast<float>(p);
    Vec3 v = t.from;
    for (int axis = 0; axis < 3; ++axis) v[axis] += (random.value() * 2 - 1) * t.to[axis] * fade;
    return v;
}

// How far along its pass a tween stands (0..1), and whether it goes the pass backwards, as on
// the way back of a pingPong.
struct PassPoint {
    double progress = 0;
    bool backwards = false;
};

// Leftover time runs on into the next pass; a pass that ends on this frame shows its exact end.
inline PassPoint loopingPoint(Loop loop, double active, double passLength) {
    const double pass = std::floor((active + kEpsilon) / passLength);
    double within = active - pass * passLength;
    auto shown = static_cast<long long>(pass);
    if (within < kEpsilon && pass > 0) {
        shown -= 1;
        within = passLength;
    }
    return {std::clamp(within / passLength, 0.0, 1.0), loop == Loop::PingPong && shown % 2 == 1};
}

// Only the named axes change; the others keep whatever they hold at this moment.
inline void writeAxes(Vec3& held, Vec3 value, std::uint8_t writes) {
    if ((writes & TweenMotion::kWritesAll) == TweenMotion::kWritesAll) {
        held = value;  // no need to read what it holds
        return;
    }
    held = {writes & TweenMotion::kWritesX ? value.x : held.x, writes & TweenMotion::kWritesY ? value.y : held.y,
            writes & TweenMotion::kWritesZ ? value.z : held.z};
}

// A value along the curve at a point of the pass.
inline Vec3 easedValue(const TweenMotion& t, Ease ease, PassPoint at) {
    const float progress = static_cast<float>(at.backwards ? 1 - at.progress : at.progress);
    if (progress >= 1) return t.to;  // from + (to - from) * 1 can miss `to` by a rounding step
    return lerp(t.from, t.to, curves::eased(ease, progress));
}

// Where a tween that starts now goes from and to: from the value it finds, on the axes it names.
void aim(TweenMotion& t, const TweenRequest& request, Vec3 current) {
    t.from = current;
    t.to = current;
    if (request.kind == TweenKind::ShakeScale) {
        t.to = {request.target.x.value_or(0), request.target.y.value_or(0), request.target.z.value_or(0)};
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const auto& target = axis == 0 ? request.target.x : axis == 1 ? request.target.y : request.target.z;
        if (!target) continue;
        t.to[axis] = *target;
        if (request.kind != TweenKind::Rotate) continue;
        // A target more than half a turn away is first moved a whole turn towards it.
        t.from[axis] = normalisedAngle(current[axis]);
        const float gap = t.to[axis] - t.from[axis];
        if (gap > 180)
            t.to[axis] -= 360;
        else if (gap < -180)
            t.to[axis] += 360;
    }
}

double passLengthOf(const TweenMotion& t, const TweenRequest& request) {
    if (!request.speedValue) return request.seconds.value_or(1.0);
    const double distance = request.kind == TweenKind::ShakeScale ? t.to.length() : (t.to - t.from).length();
    return *request.speedValue > 0 ? distance / *request.speedValue : 0;
}

}  // namespace

std::string_view kindName(TweenKind kind) { return kindNames[static_cast<int>(kind)]; }

void Engine::tween(GameObject& target, TweenRequest request, BehaviourId owner) {
    TweenMotion m;
    m.slot = target.slot_;
    m.delay = request.delaySeconds;
    m.kind = request.kind;
    m.ease = request.easeKind;
    m.loop = request.loopKind;
    m.writes = (request.target.x ? TweenMotion::kWritesX : 0) | (request.target.y ? TweenMotion::kWritesY : 0) |
               (request.target.z ? TweenMotion::kWritesZ : 0) | (request.local ? TweenMotion::kWritesLocal : 0);
    Tween t;
    t.objectId = target.id();
    t.request = std::move(request);
    t.owner = owner;
    t.serial = ++serial_;
    t.createdFrame = frame_;
    tweens_.insert(std::move(t), m);
}

std::span<const Tween> Engine::tweensOf(const GameObject& target) const { return tweens_.report(target.id()); }

bool Engine::takeOverSameKind(std::size_t index) {
    TweenMotion& t = tweens_.motion(index);
    const TweenRequest& request = tweens_.record(index).request;
    for (auto [i, last] = tweens_.range(tweens_.record(index).objectId); i < last; ++i) {
        TweenMotion& other = tweens_.motion(i);
        if (i == index || !(other.state & TweenMotion::kStarted) ||
            (other.state & (TweenMotion::kFinished | TweenMotion::kDropped)) || other.kind != t.kind)
            continue;
        if (tweens_.record(i).request == request) {
            t.state |= TweenMotion::kDropped;  // an identical request is already running: keep the older one
            return false;
        }
        other.state |= TweenMotion::kDropped;
        tweens_.markSweep();  // whether or not anything else ends this frame
    }
    return true;
}

void Engine::beginTween(std::size_t index) {
    if (!takeOverSameKind(index)) return;
    TweenMotion& t = tweens_.motion(index);
    const TweenRequest& request = tweens_.record(index).request;
    t.state |= TweenMotion::kStarted;
    const GameObject& object = *transforms_.object[t.slot];
    aim(t, request, currentValue(object, t.kind, request.local));
    t.passLength = passLengthOf(t, request);
    if (t.passLength <= 0) t.loop = Loop::None;  // a pass of no length ends at once, looping or not
    if (t.kind != TweenKind::ShakeScale) t.route = routeOf(t.loop, t.ease);
    if (trace_.enabled())
        trace_.event("tween.start", {{"object", object.name()},
                                     {"kind", kindName(request.kind)},
                                     {"to", {t.to.x, t.to.y, t.to.z}},
                                     {"length", t.passLength}});
}

void Engine::endTween(std::size_t index) {
    TweenMotion& t = tweens_.motion(index);
    const Tween& record = tweens_.record(index);
    writeValue(t, t.kind == TweenKind::ShakeScale ? t.from : t.to);
    t.state |= TweenMotion::kFinished;
    if (record.request.completion.empty())
        tweens_.markSweep();
    else
        ended_.push_back({record.objectId, record.serial});
    if (trace_.enabled())
        trace_.event("tween.end",
                     {{"object", transforms_.object[t.slot]->name()}, {"kind", kindName(record.request.kind)}});
}

inline void Engine::writeValue(const TweenMotion& t, Vec3 value) {
    const std::uint8_t placed = transforms_.flags[t.slot];
    if (!(t.writes & TweenMotion::kWritesLocal) && (placed & Transforms::kParented)) return writeWorld(t, value);
    // Local values, or world ones of an object without a parent, which are the same.
    std::vector<Vec3>& values = t.kind == TweenKind::Move     ? transforms_.position
                                : t.kind == TweenKind::Rotate ? transforms_.rotation
                                                              : transforms_.scale;
    writeAxes(values[t.slot], value, t.writes);
    if (!(placed & Transforms::kStale)) transforms_.object[t.slot]->markStale();
}

void Engine::writeWorld(const TweenMotion& t, Vec3 value) {
    GameObject& object = *transforms_.object[t.slot];
    Vec3 v = value;
    if ((t.writes & TweenMotion::kWritesAll) != TweenMotion::kWritesAll) {
        v = currentValue(object, t.kind, false);
        if (t.writes & TweenMotion::kWritesX) v.x = value.x;
        if (t.writes & TweenMotion::kWritesY) v.y = value.y;
        if (t.writes & TweenMotion::kWritesZ) v.z = value.z;
    }
    switch (t.kind) {
        case TweenKind::Move:
            object.setPosition(v);
            break;
        case TweenKind::Rotate:
            object.setRotation(v);
            break;
        case TweenKind::Scale:
        case TweenKind::ShakeScale:
            object.setLossyScale(v);
            break;
    }
}

void Engine::shakeTween(std::size_t index, double progress) {
    const TweenMotion& t = tweens_.motion(index);
    writeValue(t, shakeValue(t, progress, random_));
}

bool Engine::wakeTween(std::size_t index, double dt) {
    TweenMotion& t = tweens_.motion(index);
    if (t.state & (TweenMotion::kPaused | TweenMotion::kFinished | TweenMotion::kDropped)) return false;
    if (t.state & TweenMotion::kFresh) {
        // Requested during this frame: it counts from the next.
        if (tweens_.record(index).createdFrame >= frame_) return false;
        t.state &= static_cast<std::uint8_t>(~TweenMotion::kFresh);
    }
    double& clock = tweens_.clock(index);
    clock += dt;
    if (t.state & TweenMotion::kStarted) return true;
    if (clock + kEpsilon < t.delay) return false;
    beginTween(index);
    if (!(t.state & TweenMotion::kDropped)) return true;
    tweens_.markSweep();
    return false;
}

// A run of tweens in a row that go the same loop and ease, all running and writing a local
// placement: the step of advanceTween with every choice made once for the run. It stops
// at the first tween that needs more (one that starts, ends, writes a world value through a
// parent) and leaves that one to advanceTween.
template <Loop loop, Ease ease>
std::size_t Engine::advanceRun(std::size_t first, double dt) {
    constexpr std::uint8_t route = routeOf(loop, ease);
    const std::size_t count = tweens_.size();
    const TweenMotion* const motions = tweens_.motions();
    double* const clocks = tweens_.clocks();
    const std::uint8_t* const placed = transforms_.flags.data();
    Vec3* const values[] = {transforms_.position.data(), transforms_.rotation.data(), transforms_.scale.data()};
    std::size_t i = first;
    for (; i < count; ++i) {
        const TweenMotion& t = motions[i];
        if (t.state != TweenMotion::kStarted || t.route != route) break;
        const std::uint8_t flags = placed[t.slot];
        if ((flags & Transforms::kParented) && !(t.writes & TweenMotion::kWritesLocal)) break;
        const double clock = clocks[i] + dt;
        const double active = clock - t.delay;
        PassPoint at;
        if constexpr (loop == Loop::None) {
            if (active + kEpsilon >= t.passLength) break;
            at.progress = active / t.passLength;
        } else {
            at = loopingPoint(loop, active, t.passLength);
        }
        clocks[i] = clock;
        writeAxes(values[static_cast<int>(t.kind)][t.slot], easedValue(t, ease, at), t.writes);
        if (!(flags & Transforms::kStale)) transforms_.object[t.slot]->markStale();
    }
    return i;
}

inline void Engine::advanceTween(std::size_t i, double dt) {
    const TweenMotion& t = tweens_.motion(i);
    if (t.state == TweenMotion::kStarted)
        tweens_.clock(i) += dt;
    else if (!wakeTween(i, dt))
        return;
    const double active = tweens_.clock(i) - t.delay;
    PassPoint at;
    if (t.loop == Loop::None) {
        if (active + kEpsilon >= t.passLength) return endTween(i);
        at.progress = active / t.passLength;
    } else {
        at = loopingPoint(t.loop, active, t.passLength);
    }
    if (t.kind == TweenKind::ShakeScale)
        shakeTween(i, at.progress);
    else
        writeValue(t, easedValue(t, t.ease, at));
}

void Engine::advanceTweens(double dt) {
    // Nothing in the loop adds or removes a tween: the store stays as it is until it is compacted.
    using Run = std::size_t (Engine::*)(std::size_t, double);
    static constexpr auto runs = []<std::size_t... r>(std::index_sequence<r...>) {
        return std::array<Run, kRoutes>{nullptr, &Engine::advanceRun<Loop(r / kEases), Ease(r % kEases)>...};
    }
    (std::make_index_sequence<kRoutes - 1>{});
    // A tween with a route goes in a run with the ones after it that share it; the others, and
    // any that a run stops at, take the general step.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count;) {
        const TweenMotion& t = tweens_.motion(i);
        const std::size_t next = t.route != TweenMotion::kGeneral ? (this->*runs[t.route])(i, dt) : i;
        if (next > i)
            i = next;
        else
            advanceTween(i++, dt);
    }
    tweens_.compact();
}

void Engine::deliverCompletions() {
    // Collected first, then each looked up again just before its call: an earlier completion of
    // the same pass may have stopped (removed) or paused (withheld) it.
    const auto paused = [this](std::size_t i) { return (tweens_.motion(i).state & TweenMotion::kPaused) != 0; };
    std::erase_if(ended_, [this](const Ended& e) { return tweens_.find(e.object, e.serial) == tweens_.size(); });
    due_.clear();
    for (const Ended& e : ended_)
        if (!paused(tweens_.find(e.object, e.serial))) due_.push_back(e);
    std::sort(due_.begin(), due_.end(), [](const Ended& a, const Ended& b) { return a.serial < b.serial; });
    for (const Ended& d : due_) {
        const std::size_t i = tweens_.find(d.object, d.serial);
        if (i == tweens_.size() || paused(i)) continue;
        const Tween ended = tweens_.erase(i);
        std::erase_if(ended_, [&](const Ended& e) { return e.serial == d.serial; });
        if (Behaviour* b = behaviourById(ended.owner)) call(*b, ended.request.completion, CallCause::Completion);
    }
}

void Engine::pauseTweens(GameObject& target) {
    for (auto [i, last] = tweens_.range(target.id()); i < last; ++i) tweens_.motion(i).state |= TweenMotion::kPaused;
}

void Engine::resumeTweens(GameObject& target) {
    for (auto [i, last] = tweens_.range(target.id()); i < last; ++i)
        tweens_.motion(i).state &= static_cast<std::uint8_t>(~TweenMotion::kPaused);
}

void Engine::stopTweens(GameObject& target) {
    tweens_.eraseObject(target.id());  // the ended ones' completions go with them
    trace_.event("tween.stop", {{"object", target.name()}});
}

}  // namespace engine
