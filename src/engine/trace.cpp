#include "engine/trace.hpp"

#include <cmath>

namespace engine {

void Trace::event(std::string_view kind, const nlohmann::json& fields) {
    if (!out_) return;
    nlohmann::json line = {{"t", std::round(t_ * 1e6) / 1e6}, {"frame", frame_}, {"scene", scene_}, {"ev", kind}};
    for (const auto& [key, value] : fields.items()) line[key] = value;
    *out_ << line.dump() << '\n';
}

}  // namespace engine
