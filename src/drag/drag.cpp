#include "drag/drag.hpp"

#include "drag/bindings.hpp"
#include "engine/engine.hpp"
#include "engine/step_abort.hpp"
#include "flow/station.hpp"

namespace drag {
namespace {

bool strictlyInside(const engine::Bounds& box, engine::Vec3 p) {
    return box.min.x < p.x && p.x < box.max.x && box.min.y < p.y && p.y < box.max.y;
}

}  // namespace

const engine::Methods<Drag>& Drag::methods() {
    static const engine::Methods<Drag> table{};
    return table;
}

// The row of this part when it switches hints; the wheels and parts of other scenes do not.
const Binding* Drag::hintedBinding() const {
    const Binding* row = findBinding(engine().sceneIndex(), object().name());
    return row && !row->targetHint.empty() ? row : nullptr;
}

void Drag::onPointerDown() {
    engine::GameObject& part = object();
    const engine::Vec3 pressedAt = part.position();
    offset = pressedAt - engine().pointerWorld();
    setPosOnUP = {pressedAt.x, pressedAt.y};
    find("pick").playSound();
    if (const Binding* row = hintedBinding()) {
        engine().pauseTweens(part);
        part.setLocalScale({1, 1, 0});
        flow::hideHint(engine(), kPickUpHint);
        flow::showHint(engine(), row->targetHint);
    }
    ActionDownEvent.tell();
}

void Drag::onPointerDrag() {
    engine::GameObject& part = object();
    part.setPosition(engine().pointerWorld() + offset);
    const engine::Vec3 moved = part.position();
    const int scene = engine().sceneIndex();
    const Binding* row = findBinding(scene, part.name());
    for (std::string_view target : dropTargets(scene)) {
        if (!strictlyInside(find(target).rendererBounds(), moved)) continue;
        if (row && row->dropTarget == target) drop(*row);
    }
    ActionMoveEvent.tell();
}

// Removal takes effect at the end of the frame: the rest of this drag step still runs, and no
// release reaches this behaviour afterwards, so the action owns the part from here on.
void Drag::drop(const Binding& row) {
    engine().removeBehaviour(*this);
    engine::GameObject& controllerObject = find(row.controllerObject);
    for (const auto& behaviour : controllerObject.behaviours())
        if (behaviour->hasMethod(row.action)) return engine().call(*behaviour, row.action, engine::CallCause::Direct);
    throw engine::StepAbort("object '" + controllerObject.name() + "' has no controller with '" +
                            std::string(row.action) + "'");
}

void Drag::onPointerUp() {
    engine().platform().showCursor();
    engine::GameObject& part = object();
    part.setPosition({setPosOnUP.x, setPosOnUP.y, 0});
    find("drop").playSound();
    if (const Binding* row = hintedBinding()) {
        engine().resumeTweens(part);
        flow::showHint(engine(), kPickUpHint);
        flow::hideHint(engine(), row->targetHint);
    }
    ActionUpEvent.tell();
}

}  // namespace drag
