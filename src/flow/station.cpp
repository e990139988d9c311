/*
 * Looks its objects up by name through the engine on each call and keeps no handle to them;
 * hideHints() goes through hideHint() for each name, in the order given.
 */
#include "flow/station.hpp"

#include "engine/engine.hpp"

namespace flow {

void celebrate(engine::Engine& engine) {
    for (const char* burst : {"1", "2", "3", "4", "5"}) engine.find(burst).playParticles();
    engine.find("great").playSound();
}

void showHint(engine::Engine& engine, std::string_view name) { engine.find(name).show(); }

void hideHint(engine::Engine& engine, std::string_view name) { engine.find(name).hide(); }

void hideHints(engine::Engine& engine, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) hideHint(engine, name);
}

}  // namespace flow
