#pragma once
// What the station controllers share: the celebration's core and the hand-hint convention.

#include <initializer_list>
#include <string_view>

namespace engine {
class Engine;
}

namespace flow {

// Plays the particle systems of "1" to "5", then the sound "great". A missing one ends it there.
void celebrate(engine::Engine& engine);

// A hand hint is shown with white at alpha 1 and hidden with white at alpha 0.
void showHint(engine::Engine& engine, std::string_view name);
void hideHint(engine::Engine& engine, std::string_view name);
void hideHints(engine::Engine& engine, std::initializer_list<std::string_view> names);

}  // namespace flow
