#include "drag/pipe_drag.hpp"

#include <string_view>

#include "engine/engine.hpp"
#include "engine/step_abort.hpp"
#include "flow/scene_table.hpp"
#include "flow/station.hpp"

namespace drag {
namespace {

constexpr std::string_view kPipe = "pipe";
constexpr std::string_view kPipeHint = "hand2";
constexpr std::string_view kPaintObject = "Paint";
constexpr std::string_view kPaintType = "Paint";

}  // namespace

Drag1* liveDrag(const engine::GameObject& pipe) {
    for (const auto& behaviour : pipe.behaviours())
        if (auto* drag = dynamic_cast<Drag1*>(behaviour.get()); drag && !drag->removed()) return drag;
    return nullptr;
}

const engine::Methods<Drag1>& Drag1::methods() {
    static const engine::Methods<Drag1> table{};
    return table;
}

bool Drag1::isPaintPipe() const {
    return engine().sceneIndex() == flow::scenes::kPaintShop && object().name() == kPipe;
}

// The pointer's screen x is never read: the pipe moves only along the pointer's height.
engine::Vec3 Drag1::pointerAtLeftEdge() const {
    engine::Engine& e = engine();
    return e.camera().screenToWorld({0, e.pointerScreen().y, 0}, e.viewport());
}

void Drag1::onPointerDown() {
    engine::GameObject& pipe = object();
    const engine::Vec3 pressedAt = pipe.position();
    offset = pressedAt - pointerAtLeftEdge();
    setPosOnUP = {pressedAt.x, pressedAt.y};
    find("pick").playSound();
    if (isPaintPipe()) {
        engine().pauseTweens(pipe);
        pipe.setLocalScale({1, 1, 0});
        flow::hideHint(engine(), kPipeHint);
        callPipeAction();
    }
    ActionDownEvent.tell();
}

void Drag1::callPipeAction() {
    engine::GameObject& paint = find(kPaintObject);
    for (const auto& behaviour : paint.behaviours())
        if (behaviour->typeName() == kPaintType)
            return engine().call(*behaviour, "pipeAction", engine::CallCause::Direct);
    throw engine::StepAbort("object '" + paint.name() + "' has no Paint controller");
}

void Drag1::onPointerDrag() {
    object().setPosition(pointerAtLeftEdge() + offset);
    ActionMoveEvent.tell();
}

void Drag1::onPointerUp() {
    engine().platform().showCursor();
    engine::GameObject& pipe = object();
    pipe.setPosition({setPosOnUP.x, setPosOnUP.y, 0});
    find("drop").playSound();
    if (isPaintPipe()) {
        engine().resumeTweens(pipe);
        flow::showHint(engine(), kPipeHint);
    }
    ActionUpEvent.tell();
}

// Taken off while still held (the paint is done), the pipe would hang where the pointer left
// it, and the next press would take that spot as its home: it goes back to where it was pressed.
void Drag1::onDestroy() {
    engine::GameObject& pipe = object();
    if (engine().pressedObject() == &pipe && !pipe.dying()) pipe.setPosition({setPosOnUP.x, setPosOnUP.y, 0});
}

}  // namespace drag
