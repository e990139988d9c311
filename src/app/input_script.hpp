#pragma once
// A scripted pointer timeline: [{"t": seconds, "x": world x, "y": world y, "down": bool}, ...].
// Before each frame the pointer takes the latest entry due by that frame's time.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct PointerEvent {
    double t;
    float x, y;
    bool down;
};

class InputScript {
public:
    // Throws engine::SceneError: one line with the file, the JSON path and what is wrong.
    static InputScript load(const std::string& path);

    void apply(engine::Engine& engine, double frameTime);
    bool empty() const { return events_.empty(); }

private:
    std::vector<PointerEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace app
