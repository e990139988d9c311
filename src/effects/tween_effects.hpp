#pragma once
// The looping effects that are a single tween request on their own object, started when the
// effect starts. One table (tween_effects.cpp) holds what each one asks for; each is still its own
// named type, so scene files and stations attach it by name.

#include <cstddef>
#include <string_view>

#include "engine/behaviour.hpp"

namespace effects {

enum class TweenEffectKind : std::size_t { Arrow, Button, DownArrow, LeftArrow, ScaleBtn, PlayButton, Rotation };

inline constexpr std::string_view kTweenEffectTypes[] = {
    "ArrowEffect",    "ButtonEffect",    "DownArrowEffect", "LeftArrowEffect",
    "ScaleBtnEffect", "PlayButtonTween", "Rotation",
};

// What the effect asks for when it starts on `object` as the object stands now.
engine::TweenRequest tweenEffectRequest(TweenEffectKind kind, const engine::GameObject& object);

// Starts the effect's tween on its own object (after an instant turn, for `Rotation`). Relative
// targets are read from the object as it stands at that moment.
void startTweenEffect(engine::Behaviour& effect, TweenEffectKind kind);

template <TweenEffectKind Kind>
class TweenEffect final : public engine::Script<TweenEffect<Kind>> {
public:
    static constexpr std::string_view kType = kTweenEffectTypes[static_cast<std::size_t>(Kind)];
    static const engine::Methods<TweenEffect>& methods() {
        static const engine::Methods<TweenEffect> none;
        return none;
    }

    void start() override { startTweenEffect(*this, Kind); }
};

using ArrowEffect = TweenEffect<TweenEffectKind::Arrow>;
using ButtonEffect = TweenEffect<TweenEffectKind::Button>;
using DownArrowEffect = TweenEffect<TweenEffectKind::DownArrow>;
using LeftArrowEffect = TweenEffect<TweenEffectKind::LeftArrow>;
using ScaleBtnEffect = TweenEffect<TweenEffectKind::ScaleBtn>;
using PlayButtonTween = TweenEffect<TweenEffectKind::PlayButton>;
using Rotation = TweenEffect<TweenEffectKind::Rotation>;

}  // namespace effects
