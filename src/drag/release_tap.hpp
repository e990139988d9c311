#pragma once
// ReleaseTap: a button that takes a press let go anywhere as its tap. A child who presses a choice
// and drags it away (to the car, say) still means that choice. A release over the button is the
// engine's own tap; this behaviour makes the call only when the pointer has left it, so the
// button's method runs once either way.

#include "engine/behaviour.hpp"

namespace drag {

class ReleaseTap : public engine::Script<ReleaseTap> {
public:
    static constexpr std::string_view kType = "ReleaseTap";
    static const engine::Methods<ReleaseTap>& methods();

    void onPointerDown() override;
    void onPointerUp() override;

private:
    bool pressedWhileEnabled_ = false;
};

}  // namespace drag
