#pragma once
// The trace: one JSON object per line for every event the game performs,
//   {"t": game seconds, "frame": n, "scene": build index, "ev": kind, ...fields}

#include <cstdint>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
public:
    void setOutput(std::ostream* out) { out_ = out; }
    bool enabled() const { return out_ != nullptr; }
    void setClock(double t, std::uint64_t frame, int scene) { t_ = t; frame_ = frame; scene_ = scene; }

    // `fields` is a JSON object; its members follow the common ones.
    void event(std::string_view kind, const nlohmann::json& fields = nlohmann::json::object());

private:
    std::ostream* out_ = nullptr;
    double t_ = 0;
    std::uint64_t frame_ = 0;
    int scene_ = -1;
};

}  // namespace engine
