// The tween facility: start values read when a request starts, the same-kind rule, the rotate
// rule, passes with loop and pingPong, pause/resume/stop per object, completions a frame late.

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {
namespace {

constexpr double kEpsilon = 1e-9;  // frames of 1/60 s do not add up to whole seconds exactly

std::string_view kindNames[] = {"move", "rotate", "scale", "shakeScale"};

float normalisedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

Vec3 currentValue(const GameObject& object, const TweenRequest& request) {
    switch (request.kind) {
        case TweenKind::Move: return request.local ? object.localPosition() : object.position();
        case TweenKind::Rotate: return request.local ? object.localRotation() : object.rotation();
        case TweenKind::Scale:
        case TweenKind::ShakeScale: return request.local ? object.localScale() : object.lossyScale();
    }
    return {};
}

void writeValue(GameObject& object, const TweenRequest& request, Vec3 value) {
    // Only the named axes change; the others keep whatever they hold at this moment.
    Vec3 v = currentValue(object, request);
    for (int axis = 0; axis < 3; ++axis) {
        const auto& target = axis == 0 ? request.target.x : axis == 1 ? request.target.y : request.target.z;
        if (target) v[axis] = value[axis];
    }
    switch (request.kind) {
        case TweenKind::Move: request.local ? object.setLocalPosition(v) : object.setPosition(v); break;
        case TweenKind::Rotate: request.local ? object.setLocalRotation(v) : object.setRotation(v); break;
        case TweenKind::Scale:
        case TweenKind::ShakeScale: request.local ? object.setLocalScale(v) : object.setLossyScale(v); break;
    }
}

// Value of one pass at progress p (0..1), forward or, for the way back of a pingPong, reversed.
Vec3 passValue(const Tween& t, double p, bool backwards, Random& random) {
    const float progress = static_cast<float>(backwards ? 1 - p : p);
    if (t.request.kind == TweenKind::ShakeScale) {
        if (p >= 1) return t.from;
        const float fade = 1 - static_cast<float>(p);
        Vec3 v = t.from;
        for (int axis = 0; axis < 3; ++axis) v[axis] += (random.value() * 2 - 1) * t.to[axis] * fade;
        return v;
    }
    if (progress >= 1) return t.to;  // from + (to - from) * 1 can miss `to` by a rounding step
    return lerp(t.from, t.to, ease(t.request.easeKind, progress));
}

}  // namespace

std::string_view kindName(TweenKind kind) { return kindNames[static_cast<int>(kind)]; }

void Engine::tween(GameObject& target, TweenRequest request, BehaviourId owner) {
    Tween t;
    t.request = std::move(request);
    t.owner = owner;
    t.serial = ++serial_;
    t.createdFrame = frame_;
    target.tweens_.push_back(std::move(t));
}

void Engine::beginTween(GameObject& object, Tween& t) {
    for (Tween& other : object.tweens_) {
        if (&other == &t || !other.started || other.finished || other.dropped || other.request.kind != t.request.kind)
            continue;
        if (other.request == t.request) {
            t.dropped = true;  // an identical request is already running: keep the older one
            return;
        }
        other.dropped = true;
    }
    t.started = true;
    const Vec3 current = currentValue(object, t.request);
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
    trace_.event("tween.start", {{"object", object.name()}, {"kind", kindName(t.request.kind)},
                                 {"to", {t.to.x, t.to.y, t.to.z}}, {"length", t.passLength}});
}

void Engine::advanceTween(GameObject& object, Tween& t, double dt) {
    t.clock += dt;
    if (!t.started) {
        if (t.clock + kEpsilon < t.request.delaySeconds) return;
        beginTween(object, t);
        if (t.dropped) return;
    }
    const double active = t.clock - t.request.delaySeconds;
    if (t.request.loopKind == Loop::None || t.passLength <= 0) {
        if (active + kEpsilon >= t.passLength) {
            writeValue(object, t.request, t.request.kind == TweenKind::ShakeScale ? t.from : t.to);
            t.finished = true;
            trace_.event("tween.end", {{"object", object.name()}, {"kind", kindName(t.request.kind)}});
            return;
        }
        writeValue(object, t.request, passValue(t, active / t.passLength, false, random_));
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
    const bool backwards = t.request.loopKind == Loop::PingPong && shown % 2 == 1;
    writeValue(object, t.request, passValue(t, std::clamp(within / t.passLength, 0.0, 1.0), backwards, random_));
}

void Engine::advanceTweens(double dt) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        auto& list = object.tweens_;
        for (std::size_t k = 0; k < list.size(); ++k) {
            Tween& t = list[k];
            if (t.paused || t.finished || t.dropped || t.createdFrame >= frame_) continue;
            advanceTween(object, t, dt);
        }
        std::erase_if(list, [](const Tween& t) { return t.dropped || (t.finished && t.request.completion.empty()); });
    }
}

void Engine::deliverCompletions() {
    // Collected first, then each looked up again just before its call: an earlier completion of
    // the same pass may have stopped (dropped) or paused (withheld) it.
    struct Due {
        std::uint64_t serial;
        ObjectId object;
    };
    std::vector<Due> due;
    for (const auto& object : objects_)
        for (const Tween& t : object->tweens_)
            if (t.finished && !t.paused) due.push_back({t.serial, object->id_});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.serial < b.serial; });
    for (const Due& d : due) {
        GameObject* object = tryFindId(d.object);
        if (!object) continue;
        auto& list = object->tweens_;
        auto it = std::find_if(list.begin(), list.end(), [&](const Tween& t) { return t.serial == d.serial; });
        if (it == list.end() || it->paused) continue;
        const BehaviourId owner = it->owner;
        const std::string method = std::move(it->request.completion);
        list.erase(it);
        if (Behaviour* b = behaviourById(owner)) call(*b, method, CallCause::Completion);
    }
}

void Engine::pauseTweens(GameObject& target) {
    for (Tween& t : target.tweens_) t.paused = true;
}

void Engine::resumeTweens(GameObject& target) {
    for (Tween& t : target.tweens_) t.paused = false;
}

void Engine::stopTweens(GameObject& target) {
    target.tweens_.clear();
    trace_.event("tween.stop", {{"object", target.name()}});
}

std::size_t Engine::runningTweens() const {
    std::size_t n = 0;
    for (const auto& object : objects_) n += object->tweens_.size();
    return n;
}

}  // namespace engine
