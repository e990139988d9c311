#pragma once
// What the engine asks of the machine it runs on. The window front end opens addresses through
// SDL; headless runs only record them. Nothing here ever goes through a shell.

#include <string>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void showCursor() {}
};

}  // namespace engine
