/*
 * Forwards the helpers that a behaviour's steps use to the engine, reached through the behaviour's
 * object. None of them may be called while `object_` is still null, as it is after construction.
 */
#include "engine/behaviour.hpp"

#include "engine/engine.hpp"

namespace engine {

Engine& Behaviour::engine() const { return object_->engine(); }

GameObject& Behaviour::find(std::string_view name) const { return engine().find(name); }

void Behaviour::tween(std::string_view objectName, TweenRequest request) {
    tween(find(objectName), std::move(request));
}

// The named overload ends here too, so both send `id_` with the request.
void Behaviour::tween(GameObject& target, TweenRequest request) { engine().tween(target, std::move(request), id_); }

void Behaviour::invokeLater(std::string_view method, double seconds) { engine().invokeLater(*this, method, seconds); }

void Behaviour::invokeRepeating(std::string_view method, double first, double interval) {
    engine().invokeRepeating(*this, method, first, interval);
}

void Behaviour::startRoutine(std::string_view method) { engine().call(*this, method, CallCause::Direct); }

void Behaviour::loadScene(int index) { engine().loadScene(index); }

}  // namespace engine
