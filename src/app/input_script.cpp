/*
 * Reads a scripted pointer timeline from JSON and plays it into the engine frame by frame. Loading
 * checks each entry's shape and bounds and sorts the list by time, so playback needs no checks of
 * its own. Playback moves an index forward only, so it expects frame times that do not go back,
 * and a script plays once.
 */
#include "app/input_script.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/json_text.hpp"
#include "engine/scene_error.hpp"

namespace app {
namespace {

using engine::SceneError;
using nlohmann::json;

constexpr const char* kEventShape = R"(expected {"t": number, "x": number, "y": number, "down": bool})";

bool hasShape(const json& e) {
    return e.is_object() && e.contains("t") && e["t"].is_number() && e.contains("x") && e["x"].is_number() &&
           e.contains("y") && e["y"].is_number() && e.contains("down") && e["down"].is_boolean();
}

// Times and world coordinates are held to the bounds of a scene's own numbers.
double modest(const std::string& file, const json& value, const std::string& path) {
    if (!engine::isModestNumber(value)) throw SceneError(file, path, "expected a number of at most 1e6 in size");
    return value.get<double>();
}

// The shape test must come first: the reads below index members of a const JSON object, which is
// undefined when a member is absent.
PointerEvent event(const std::string& file, const json& e, const std::string& at) {
    if (!hasShape(e)) throw SceneError(file, at, kEventShape);
    const double t = modest(file, e["t"], at + "/t");
    if (t < 0) throw SceneError(file, at + "/t", "expected a time of 0 or more");
    return {t, static_cast<float>(modest(file, e["x"], at + "/x")), static_cast<float>(modest(file, e["y"], at + "/y")),
            e["down"].get<bool>()};
}

}  // namespace

InputScript InputScript::load(const std::string& path) {
    const json events = engine::parseJsonText(path, engine::readFileText(path));
    if (!events.is_array()) throw SceneError(path, "", "expected a JSON array of pointer events");
    InputScript script;
    for (std::size_t i = 0; i < events.size(); ++i) {
        std::string at = "/";  // appended, not "/" + ...: GCC 12 at -O3 misreads that as an overlapping copy
        at += std::to_string(i);
        script.events_.push_back(event(path, events[i], at));
    }
    // Entries with equal times keep their file order, so the later one in the file wins in apply.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const PointerEvent& a, const PointerEvent& b) { return a.t < b.t; });
    return script;
}

// Skips to the last entry due. With entries at 0.105 and 0.11 and a frame at 0.1167, both are
// passed and only the second reaches the engine. The 1e-9 absorbs rounding in a summed clock.
void InputScript::apply(engine::Engine& engine, double frameTime) {
    const PointerEvent* latest = nullptr;
    while (next_ < events_.size() && events_[next_].t <= frameTime + 1e-9) latest = &events_[next_++];
    if (!latest) return;
    // The script holds world positions, so the conversion uses the camera and viewport as they are
    // at this frame.
    const engine::Vec2 screen = engine.camera().worldToScreen({latest->x, latest->y, 0}, engine.viewport());
    engine.setPointer(screen, latest->down);
}

}  // namespace app
