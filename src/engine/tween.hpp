#pragma once
// A tween request as a step writes it, and the state of a running tween.
//
//   tween("hook", rotate({.z = 0}).time(2).delay(3).ease(Ease::Linear).onComplete("dropMaterial"));

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/easing.hpp"
#include "engine/vec.hpp"

namespace engine {

enum class TweenKind : std::uint8_t { Move, Rotate, Scale, ShakeScale };
enum class Loop : std::uint8_t { None, Loop, PingPong };

std::string_view kindName(TweenKind kind);

// Per-axis targets: only the axes named change.
struct Axes {
    std::optional<float> x, y, z;
    static Axes all(Vec3 v) { return {v.x, v.y, v.z}; }
    friend bool operator==(const Axes&, const Axes&) = default;
};

struct TweenRequest {
    TweenKind kind = TweenKind::Move;
    Axes target;
    std::optional<double> seconds;     // `time`; 1 s when absent
    std::optional<double> speedValue;  // `speed` wins over `time`
    double delaySeconds = 0;
    Ease easeKind = Ease::OutExpo;
    Loop loopKind = Loop::None;
    bool local = false;
    std::string completion;

    TweenRequest&& time(double s) && {
        seconds = s;
        return std::move(*this);
    }
    TweenRequest&& speed(double s) && {
        speedValue = s;
        return std::move(*this);
    }
    TweenRequest&& delay(double s) && {
        delaySeconds = s;
        return std::move(*this);
    }
    TweenRequest&& ease(Ease e) && {
        easeKind = e;
        return std::move(*this);
    }
    TweenRequest&& loop(Loop l) && {
        loopKind = l;
        return std::move(*this);
    }
    TweenRequest&& isLocal(bool l = true) && {
        local = l;
        return std::move(*this);
    }
    TweenRequest&& onComplete(std::string method) && {
        completion = std::move(method);
        return std::move(*this);
    }

    friend bool operator==(const TweenRequest&, const TweenRequest&) = default;
};

inline TweenRequest move(Axes target) { return {.kind = TweenKind::Move, .target = target}; }
inline TweenRequest rotate(Axes target) { return {.kind = TweenKind::Rotate, .target = target}; }
inline TweenRequest scale(Axes target) { return {.kind = TweenKind::Scale, .target = target}; }
inline TweenRequest shakeScale(Axes amount) { return {.kind = TweenKind::ShakeScale, .target = amount}; }

using BehaviourId = std::uint64_t;

class GameObject;

// A tween as the engine reports it (GameObject::tweens): how far it has got, its request and the
// engine's bookkeeping. `clock` counts unpaused seconds since the request; the tween starts once
// the clock passes the delay, reading its start values then. The frame's step works on the
// TweenMotion beside it, and this record is brought up to date from that whenever it is asked for.
struct Tween {
    double clock = 0;
    double passLength = 0;
    Vec3 from, to;
    bool started = false;
    bool paused = false;
    bool finished = false;  // reached its end; the completion is due on a later frame
    bool dropped = false;

    std::uint32_t objectId = 0;  // the engine keeps its tweens ordered by object, then request
    std::uint64_t createdFrame = 0;
    std::uint64_t serial = 0;
    BehaviourId owner = 0;  // whose method `onComplete` names
    TweenRequest request;
};

// What a frame's step reads of one tween, in one dense array, with the request's fields it needs
// copied in when the tween is made. The clock, which it writes, is kept apart.
struct TweenMotion {
    double passLength = 0;
    double delay = 0;
    Vec3 from, to;
    std::uint32_t slot = 0;  // of the object's placement in Transforms
    std::uint8_t state = kFresh;
    std::uint8_t route = kGeneral;  // the step it takes once started, chosen as it starts
    std::uint8_t writes = 0;
    TweenKind kind = TweenKind::Move;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::None;

    static constexpr std::uint8_t kStarted = 1, kPaused = 2, kFinished = 4, kDropped = 8,
                                  kFresh = 16;  // until its first frame
    static constexpr std::uint8_t kGeneral = 0;
    static constexpr std::uint8_t kWritesX = 1, kWritesY = 2, kWritesZ = 4, kWritesAll = 7, kWritesLocal = 8;
};

}  // namespace engine
