#include "app/input_script.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/json_text.hpp"

namespace app {

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the input script");
    std::stringstream text;
    text << in.rdbuf();
    // Read as the scene files are: bounded nesting, numbers a double holds, no NUL cutting it short.
    const auto json = engine::parseJsonText(path, text.str());
    if (!json.is_array()) throw std::runtime_error(path + ": expected a JSON array of pointer events");
    InputScript script;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& e = json[i];
        const std::string at = path + ": /" + std::to_string(i);
        if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !e.contains("x") || !e["x"].is_number() ||
            !e.contains("y") || !e["y"].is_number() || !e.contains("down") || !e["down"].is_boolean())
            throw std::runtime_error(at + ": expected {\"t\": number, \"x\": number, \"y\": number, \"down\": bool}");
        script.events_.push_back({e["t"].get<double>(), e["x"].get<float>(), e["y"].get<float>(), e["down"].get<bool>()});
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const PointerEvent& a, const PointerEvent& b) { return a.t < b.t; });
    return script;
}

void InputScript::apply(engine::Engine& engine, double frameTime) {
    const PointerEvent* latest = nullptr;
    while (next_ < events_.size() && events_[next_].t <= frameTime + 1e-9) latest = &events_[next_++];
    if (!latest) return;
    const engine::Vec2 screen = engine.camera().worldToScreen({latest->x, latest->y, 0}, engine.viewport());
    engine.setPointer(screen, latest->down);
}

}  // namespace app
