// The front-end module's one entry point, which the game binary looks up by name.

#include "app/front_end.hpp"

extern "C" __attribute__((visibility("default"))) const app::FrontEnd* tinkerlane_front_end() {
    return &app::frontEndTable();
}
