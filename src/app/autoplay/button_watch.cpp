/*
 * Rebuilds the list of live buttons on each look and carries what was learnt about them over from
 * the look before. update() walks the buttons and the old history together by rising id, so the
 * two pair up in one pass without a lookup table. Movement and the turn to tappable are found by
 * comparing with that history, and ready() later measures the wait from the steadySince set there.
 */
#include "app/autoplay/button_watch.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/engine.hpp"

namespace app::autoplay {
namespace {

constexpr float kStill = 0.02f;  // world units a tap point may drift per frame and still count as still

constexpr std::array<std::string_view, 1> kLeavingMethods{"rateusButton"};

}  // namespace

bool onScreen(const engine::Engine& engine, engine::Vec3 point) {
    const engine::Vec2 screen = engine.camera().worldToScreen(point, engine.viewport());
    // The edges count as inside: on a view 800 wide, x = 0 and x = 800 both pass.
    return screen.x >= 0 && screen.y >= 0 && screen.x <= engine.viewport().x && screen.y <= engine.viewport().y;
}

engine::Vec3 tapPoint(const engine::GameObject& object) {
    engine::Vec3 point;
    if (object.collider) {
        // The offset goes through the world matrix, so the point follows the object as it moves,
        // turns or scales.
        point = object.worldMatrix().apply({object.collider->offset.x, object.collider->offset.y, 0});
    } else if (object.sprite) {
        const engine::Bounds b = object.rendererBounds();
        point = (b.min + b.max) * 0.5f;
    } else {
        point = object.position();
    }
    // Flattened so that a change of depth does not count as drift in update().
    point.z = 0;
    return point;
}

void ButtonWatch::reset() {
    history_.clear();
    buttons_.clear();
    firstLook_ = true;
}

void ButtonWatch::update(const engine::Engine& engine) {
    buttons_.clear();
    seen_.clear();
    // Joining a scene that has already run, the watch cannot tell which of the buttons on a step
    // turned on: any of them may be what the station waits for.
    const bool joiningLate = firstLook_ && engine.frame() != engine.sceneLoadFrame();
    firstLook_ = false;
    auto before = history_.cbegin();
    for (engine::GameObject* owned : buttonObjects(engine)) {
        engine::GameObject& object = *owned;
        if (object.dying()) continue;
        const engine::Vec3 point = tapPoint(object);
        const bool tappable = object.button->enabled && object.hitBy({point.x, point.y});
        while (before != history_.cend() && before->object < object.id()) ++before;
        // With ids 3, 5 and 9 in the history and object 7 in hand, the cursor stops at 9: 7 is
        // fresh, and 9 is still there for its own turn.
        const bool fresh = before == history_.cend() || before->object != object.id();
        History& h = seen_.emplace_back(fresh ? History{} : *before);
        if (fresh) {
            h.object = object.id();
            h.point = point;
            h.tappableSince = engine.frame();
            h.steadySince = engine.now();
            h.onWhenJoined = joiningLate && tappable;
        }
        // Once set, this stays for as long as the button is followed. A button tappable from its
        // first look lacks it until it has gone untappable once.
        if (!tappable) h.seenUntappable = true;
        if (tappable && !h.tappable) {
            h.tappableSince = engine.frame();
            h.steadySince = engine.now();
        }
        // Measured against the last look only: a step of 0.03 restarts the wait, one of 0.01 does
        // not.
        if ((point - h.point).length() > kStill) h.steadySince = engine.now();
        h.point = point;
        h.tappable = tappable;
        buttons_.push_back(
            {&object, point, tappable, h.seenUntappable, h.onWhenJoined, h.tappableSince, h.steadySince});
    }
    history_.swap(seen_);  // a button not seen on this look is forgotten
}

const std::vector<engine::GameObject*>& ButtonWatch::buttonObjects(const engine::Engine& engine) {
    // Empty at first, so the first call builds the list; reset() leaves it alone, and a changed
    // version renews it.
    if (buttonObjectsOf_ != engine.compositionVersion()) {
        buttonObjectsOf_ = engine.compositionVersion();
        buttonObjects_.clear();
        for (const auto& object : engine.objects())
            if (object->button) buttonObjects_.push_back(object.get());
    }
    return buttonObjects_;
}

bool ButtonWatch::ready(const engine::Engine& engine, const WatchedButton& button, double seconds) const {
    // The 1e-9 lets through a wait that rounding left just short. The hit test comes last, so it
    // runs only for a button that passed the rest.
    return button.tappable && engine.now() - button.steadySince + 1e-9 >= seconds && onScreen(engine, button.point) &&
           engine.topmostHit({button.point.x, button.point.y}) == button.object;
}

bool ButtonWatch::leavesGame(const WatchedButton& button) {
    return std::find(kLeavingMethods.begin(), kLeavingMethods.end(), button.object->button->method) !=
           kLeavingMethods.end();
}

}  // namespace app::autoplay
