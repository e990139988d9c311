/*
 * Turns what the actors want into one pointer state per engine frame. On a new frame the button
 * watch is refreshed, a finished gesture is dropped, the actors are asked if the pointer is free,
 * and one step of the running gesture is sent to the engine. The watch has to be updated before
 * the actors are asked, because they read its list, and a scene change has to clear old state
 * before either.
 */
#include "app/autoplay/autoplay.hpp"

#include "app/autoplay/button_actor.hpp"
#include "app/autoplay/child_drag_actor.hpp"
#include "app/autoplay/drag_actor.hpp"
#include "app/autoplay/eager_tap_actor.hpp"
#include "app/autoplay/hint_actor.hpp"
#include "app/autoplay/paint_actor.hpp"
#include "app/autoplay/show_tap_actor.hpp"
#include "app/autoplay/store_gate_actor.hpp"
#include "engine/engine.hpp"

namespace app::autoplay {
namespace {

// Keeps the autoplay's sequence apart from the game's, which has the same seed.
constexpr std::uint64_t kSalt = 0x7469'6e6b'6572'6c6eULL;

}  // namespace

std::vector<std::unique_ptr<Actor>> makeActors() {
    std::vector<std::unique_ptr<Actor>> actors;
    actors.push_back(std::make_unique<StoreGateActor>());
    actors.push_back(std::make_unique<PaintActor>());
    actors.push_back(std::make_unique<ButtonActor>());
    // Stands before DragActor so that it gets first pick of the parts; where it returns nothing,
    // the plain one has its turn.
    actors.push_back(std::make_unique<ChildDragActor>());
    actors.push_back(std::make_unique<DragActor>());
    actors.push_back(std::make_unique<HintActor>());
    actors.push_back(std::make_unique<EagerTapActor>());
    actors.push_back(std::make_unique<ShowTapActor>());
    return actors;
}

Autoplay::Autoplay(engine::Engine& engine, std::uint64_t seed, std::function<bool()> closeFullScreenAd, Choices choices)
    : engine_(engine),
      closeFullScreenAd_(std::move(closeFullScreenAd)),
      random_(seed ^ kSalt),
      choices_(std::move(choices)),
      actors_(makeActors()) {}

Autoplay::~Autoplay() = default;

void Autoplay::beforeFrame() {
    // Comes before the frame check, so it is called even while the frame number stands still.
    if (closeFullScreenAd_) closeFullScreenAd_();
    // While game time stands still the engine reads no pointer: keep the state that is set.
    if (readFrame_ == engine_.frame()) return;
    readFrame_ = engine_.frame();
    if (engine_.sceneIndex() != scene_) newScene();
    buttons_.update(engine_);
    if (gesture_ && gesture_->done()) gesture_.reset();
    const Context context{engine_, buttons_, random_, choices_};
    for (auto it = actors_.begin(); !gesture_ && it != actors_.end(); ++it) gesture_ = (*it)->act(context);
    // With no gesture the pointer stays up where the last step left it.
    const PointerStep step = gesture_ ? gesture_->next() : PointerStep{pointer_, false};
    pointer_ = step.world;
    // Gestures are kept in world units and converted here, so each step uses the camera as it
    // stands now.
    engine_.setPointer(engine_.camera().worldToScreen(step.world, engine_.viewport()), step.down);
}

// A gesture begun in the scene before means nothing here: let go.
void Autoplay::newScene() {
    scene_ = engine_.sceneIndex();
    buttons_.reset();
    gesture_.reset();
    for (auto& actor : actors_) actor->sceneChanged();
}

}  // namespace app::autoplay
