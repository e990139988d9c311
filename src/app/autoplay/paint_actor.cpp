#include "app/autoplay/paint_actor.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "app/autoplay/button_watch.hpp"
#include "drag/pipe_drag.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"

namespace app::autoplay {
namespace {

constexpr std::array<std::string_view, 6> kColourButtons{"colorRed",   "colorYellow", "colorPurple",
                                                         "colorBlack", "colorBlue",   "colorPink"};
constexpr double kAgainChance = 1.0 / 3;  // after a painting, how often a player tries another colour
constexpr int kMostPicks = 2;
constexpr float kStrokeMin = 0.3f, kStrokeMax = 0.9f;  // world units up and down while spraying
constexpr float kWobble = 0.25f;                       // sideways drift of the finger, which the pipe ignores
constexpr int kLegFrames = 12;

bool isColourButton(const engine::GameObject& object) {
    return std::find(kColourButtons.begin(), kColourButtons.end(), object.name()) != kColourButtons.end();
}

}  // namespace

std::optional<Gesture> PaintActor::act(const Context& context) {
    if (context.engine.sceneIndex() != flow::scenes::kPaintShop || !context.engine.tryFind("Paint"))
        return std::nullopt;
    // The station is this actor's alone: the others would tap next before the pipe is pressed.
    watchPalette(context);
    std::optional<Gesture> gesture = pressPipe(context);
    if (!gesture) gesture = choose(context);
    if (gesture) return gesture;
    const engine::Vec3 pointer = context.engine.pointerWorld();
    return Gesture::wait({pointer.x, pointer.y, 0});
}

// A pick turns the palette off, and wants a press even where it found the pipe's drag already
// there (the palette comes back while a spray is on its way).
void PaintActor::watchPalette(const Context& context) {
    const auto& buttons = context.buttons.buttons();
    const bool on = std::any_of(buttons.begin(), buttons.end(),
                                [](const WatchedButton& b) { return b.tappable && isColourButton(*b.object); });
    if (paletteOn_ && !on) {
        pressed_ = false;
        pipeSince_ = context.engine.now();
    }
    paletteOn_ = on;
}

// One press for each pipe drag a colour tap adds, and for each pick, once it has been there a moment.
std::optional<Gesture> PaintActor::pressPipe(const Context& context) {
    const engine::Engine& engine = context.engine;
    const engine::GameObject* pipe = engine.tryFind("pipe");
    const drag::Drag1* handle = pipe && !pipe->dying() ? drag::liveDrag(*pipe) : nullptr;
    if (!handle) return std::nullopt;
    if (pipeDrag_ != handle->id()) {
        pipeDrag_ = handle->id();
        pipeSince_ = engine.now();
        pressed_ = false;
    }
    if (pressed_ || engine.now() - pipeSince_ + 1e-9 < kReactionSeconds) return std::nullopt;
    const engine::Vec3 at = tapPoint(*pipe);
    if (engine.topmostHit({at.x, at.y}) != pipe) return std::nullopt;
    pressed_ = true;
    const float stroke = context.random.range(kStrokeMin, kStrokeMax);
    return Gesture::stroke({at, at + engine::Vec3{kWobble, stroke, 0}, at + engine::Vec3{-kWobble, -stroke, 0}, at},
                           kLegFrames);
}

std::optional<Gesture> PaintActor::choose(const Context& context) {
    const engine::Engine& engine = context.engine;
    std::vector<const WatchedButton*> colours;
    const WatchedButton* next = nullptr;
    for (const WatchedButton& b : context.buttons.buttons()) {
        if (isColourButton(*b.object)) {
            if (context.buttons.ready(engine, b, kReactionSeconds) && context.choices.allows(*b.object->button))
                colours.push_back(&b);
        } else if (b.object->button->method == "next") {
            next = &b;
        }
    }
    // The button springs in by its scale, which the watch does not see as moving: wait it out.
    const bool nextSettled = next && next->object->tweens().empty();
    if (!nextSettled) nextSettledSince_.reset();
    if (nextSettled && !nextSettledSince_) nextSettledSince_ = engine.now();
    if (colours.empty()) return std::nullopt;
    if (round_ != colours.front()->tappableSince) {
        round_ = colours.front()->tappableSince;
        // Next shows once the car is painted, also when the painting was before the autoplay joined.
        // A fixed colour is painted once: another pick could only be a different colour.
        const bool painted = picks_ > 0 || (next && next->tappable);
        paintAgain_ =
            !painted || (!context.choices.colour && picks_ < kMostPicks && context.random.chance(kAgainChance));
    }
    if (paintAgain_) {
        std::erase_if(colours, [this](const WatchedButton* b) { return b->object->name() == lastPick_; });
        const WatchedButton& pick = *colours[static_cast<std::size_t>(context.random.below(colours.size()))];
        lastPick_ = pick.object->name();
        ++picks_;
        paintAgain_ = false;
        return Gesture::tap(pick.point);
    }
    if (nextSettledSince_ && engine.now() - *nextSettledSince_ + 1e-9 >= kReactionSeconds &&
        context.buttons.ready(engine, *next, kReactionSeconds))
        return Gesture::tap(next->point);
    return std::nullopt;
}

}  // namespace app::autoplay
