// For builds that link the front end in (the tests): no module to open.

#include "app/front_end.hpp"

namespace app {

const FrontEnd& frontEnd() { return frontEndTable(); }

}  // namespace app
