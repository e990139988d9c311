// The tween facility: start values read when a request starts, the same-kind rule, the rotate
// rule, passes with loop and pingPong, pause/resume/stop per object, completions a frame late.

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {
namespace {

constexpr double kEpsilon = 1e-9;  // frames of 1/60 s do not add up to whole seconds exactly

std::string_view kindNames[] = {"move", "rotate", "scale", "shakeScale"};

}  // namespace

// Orders tweens and object ids by object, for searching Engine::tweens_.
struct Engine::ByObject {
    bool operator()(const Tween& t, ObjectId id) const { return t.objectId < id; }
    bool operator()(ObjectId id, const Tween& t) const { return id < t.objectId; }
};

namespace {

float normalisedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

Vec3 currentValue(const GameObject& object, TweenKind kind, bool local) {
    switch (kind) {
        case TweenKind::Move: return local ? object.localPosition() : object.position();
        case TweenKind::Rotate: return local ? object.localRotation() : object.rotation();
        case TweenKind::Scale:
        case TweenKind::ShakeScale: return local ? object.localScale() : object.lossyScale();
    }
    return {};
}

void writeValue(GameObject& object, const Tween& t, Vec3 value) {
    // Only the named axes change; the others keep whatever they hold at this moment.
    const bool local = t.writes & Tween::kWritesLocal;
    Vec3 v = value;
    if ((t.writes & Tween::kWritesAll) != Tween::kWritesAll) {
        v = currentValue(object, t.kind, local);
        if (t.writes & Tween::kWritesX) v.x = value.x;
        if (t.writes & Tween::kWritesY) v.y = value.y;
        if (t.writes & Tween::kWritesZ) v.z = value.z;
    }
    switch (t.kind) {
        case TweenKind::Move: local ? object.setLocalPosition(v) : object.setPosition(v); break;
        case TweenKind::Rotate: local ? object.setLocalRotation(v) : object.setRotation(v); break;
        case TweenKind::Scale:
        case TweenKind::ShakeScale: local ? object.setLocalScale(v) : object.setLossyScale(v); break;
    }
}

// Value of one pass at progress p (0..1), forward or, for the way back of a pingPong, reversed.
Vec3 passValue(const Tween& t, double p, bool backwards, Random& random) {
    const float progress = static_cast<float>(backwards ? 1 - p : p);
    if (t.kind == TweenKind::ShakeScale) {
        if (p >= 1) return t.from;
        const float fade = 1 - static_cast<float>(p);
        Vec3 v = t.from;
        for (int axis = 0; axis < 3; ++axis) v[axis] += (random.value() * 2 - 1) * t.to[axis] * fade;
        return v;
    }
    if (progress >= 1) return t.to;  // from + (to - from) * 1 can miss `to` by a rounding step
    return lerp(t.from, t.to, ease(t.ease, progress));
}

}  // namespace

std::string_view kindName(TweenKind kind) { return kindNames[static_cast<int>(kind)]; }

void Engine::tween(GameObject& target, TweenRequest request, BehaviourId owner) {
    Tween t;
    t.object = &target;
    t.objectId = target.id();
    t.delay = request.delaySeconds;
    t.kind = request.kind;
    t.ease = request.easeKind;
    t.loop = request.loopKind;
    t.writes = Tween::kFresh | (request.target.x ? Tween::kWritesX : 0) | (request.target.y ? Tween::kWritesY : 0) |
               (request.target.z ? Tween::kWritesZ : 0) | (request.local ? Tween::kWritesLocal : 0);
    t.request = std::move(request);
    t.owner = owner;
    t.serial = ++serial_;
    t.createdFrame = frame_;
    // After the object's own tweens: they were all requested before this one.
    const auto at = std::upper_bound(tweens_.begin(), tweens_.end(), t.objectId,
                                     [](ObjectId id, const Tween& other) { return id < other.objectId; });
    tweens_.insert(at, std::move(t));
}

std::span<Tween> Engine::tweensOf(const GameObject& target) {
    const auto [first, last] = std::equal_range(tweens_.begin(), tweens_.end(), target.id(), ByObject{});
    return {first, last};
}

std::span<const Tween> Engine::tweensOf(const GameObject& target) const {
    const auto [first, last] = std::equal_range(tweens_.begin(), tweens_.end(), target.id(), ByObject{});
    return {first, last};
}

Tween* Engine::findTween(ObjectId object, std::uint64_t serial) {
    auto first = std::lower_bound(tweens_.begin(), tweens_.end(), object, ByObject{});
    for (; first != tweens_.end() && first->objectId == object; ++first)
        if (first->serial == serial) return &*first;
    return nullptr;
}

void Engine::forgetTweens(const GameObject& object) {
    const std::span<Tween> gone = tweensOf(object);
    const auto first = tweens_.begin() + (gone.data() - tweens_.data());
    tweens_.erase(first, first + static_cast<std::ptrdiff_t>(gone.size()));
}

void Engine::beginTween(GameObject& object, Tween& t) {
    for (Tween& other : tweensOf(object)) {
        if (&other == &t || !other.started || other.finished || other.dropped || other.kind != t.kind)
            continue;
        if (other.request == t.request) {
            t.dropped = true;  // an identical request is already running: keep the older one
            return;
        }
        other.dropped = true;
    }
    t.started = true;
    const Vec3 current = currentValue(object, t.kind, t.request.local);
    t.from = current;
    t.to = current;
    if (t.request.kind == TweenKind::ShakeScale) {
        t.to = {t.request.target.x.value_or(0), t.request.target.y.value_or(0), t.request.target.z.value_or(0)};
    } else {
        for (int axis = 0; axis < 3; ++axis) {
            const auto& target = axis == 0 ? t.request.target.x : axis == 1 ? t.request.target.y : t.request.target.z;
            if (!target) continue;
            t.to[axis] = *target;
            if (t.request.kind == TweenKind::Rotate) {
                // A target more than half a turn away is first moved a whole turn towards it.
                t.from[axis] = normalisedAngle(current[axis]);
                const float gap = t.to[axis] - t.from[axis];
                if (gap > 180) t.to[axis] -= 360;
                else if (gap < -180) t.to[axis] += 360;
            }
        }
    }
    if (t.request.speedValue) {
        const double distance = t.request.kind == TweenKind::ShakeScale ? t.to.length() : (t.to - t.from).length();
        t.passLength = *t.request.speedValue > 0 ? distance / *t.request.speedValue : 0;
    } else {
        t.passLength = t.request.seconds.value_or(1.0);
    }
    if (trace_.enabled())
        trace_.event("tween.start", {{"object", object.name()}, {"kind", kindName(t.request.kind)},
                                     {"to", {t.to.x, t.to.y, t.to.z}}, {"length", t.passLength}});
}

void Engine::advanceTween(GameObject& object, Tween& t, double dt) {
    t.clock += dt;
    if (!t.started) {
        if (t.clock + kEpsilon < t.delay) return;
        beginTween(object, t);
        if (t.dropped) {
            tweensToSweep_ = true;
            return;
        }
    }
    const double active = t.clock - t.delay;
    if (t.loop == Loop::None || t.passLength <= 0) {
        if (active + kEpsilon >= t.passLength) {
            writeValue(object, t, t.kind == TweenKind::ShakeScale ? t.from : t.to);
            t.finished = true;
            if (t.request.completion.empty()) tweensToSweep_ = true;
            else ended_.push_back({t.objectId, t.serial});
            if (trace_.enabled()) trace_.event("tween.end", {{"object", object.name()}, {"kind", kindName(t.request.kind)}});
            return;
        }
        writeValue(object, t, passValue(t, active / t.passLength, false, random_));
        return;
    }
    // Looping: leftover time runs on into the next pass; a pass that ends on this frame
    // writes its exact end value.
    const double passes = (active + kEpsilon) / t.passLength;
    const auto pass = static_cast<long long>(std::floor(passes));
    double within = active - static_cast<double>(pass) * t.passLength;
    long long shown = pass;
    if (within < kEpsilon && pass > 0) {
        shown = pass - 1;
        within = t.passLength;
    }
    const bool backwards = t.loop == Loop::PingPong && shown % 2 == 1;
    writeValue(object, t, passValue(t, std::clamp(within / t.passLength, 0.0, 1.0), backwards, random_));
}

void Engine::advanceTweens(double dt) {
    for (Tween& t : tweens_) {
        if (t.paused || t.finished || t.dropped) continue;
        if (t.writes & Tween::kFresh) {
            if (t.createdFrame >= frame_) continue;  // requested during this frame: it counts from the next
            t.writes &= ~Tween::kFresh;
        }
        advanceTween(*t.object, t, dt);
    }
    if (!tweensToSweep_) return;
    tweensToSweep_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.dropped || (t.finished && t.request.completion.empty()); });
}

void Engine::deliverCompletions() {
    // Collected first, then each looked up again just before its call: an earlier completion of
    // the same pass may have stopped (removed) or paused (withheld) it.
    std::erase_if(ended_, [this](const Ended& e) { return !findTween(e.object, e.serial); });
    due_.clear();
    for (const Ended& e : ended_)
        if (!findTween(e.object, e.serial)->paused) due_.push_back(e);
    std::sort(due_.begin(), due_.end(), [](const Ended& a, const Ended& b) { return a.serial < b.serial; });
    for (const Ended& d : due_) {
        Tween* t = findTween(d.object, d.serial);
        if (!t || t->paused) continue;
        const BehaviourId owner = t->owner;
        const std::string method = std::move(t->request.completion);
        tweens_.erase(tweens_.begin() + (t - tweens_.data()));
        std::erase_if(ended_, [&](const Ended& e) { return e.serial == d.serial; });
        if (Behaviour* b = behaviourById(owner)) call(*b, method, CallCause::Completion);
    }
}

void Engine::pauseTweens(GameObject& target) {
    for (Tween& t : tweensOf(target)) t.paused = true;
}

void Engine::resumeTweens(GameObject& target) {
    for (Tween& t : tweensOf(target)) t.paused = false;
}

void Engine::stopTweens(GameObject& target) {
    forgetTweens(target);  // the ended ones' completions go with them
    trace_.event("tween.stop", {{"object", target.name()}});
}

}  // namespace engine
