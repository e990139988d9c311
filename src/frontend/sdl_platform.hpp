#pragma once
// The engine's platform in a real window: addresses open in the desktop's browser, the cursor
// shows. Install it with engine.setPlatform() for windowed play only; headless runs record.

#include "engine/platform.hpp"

namespace frontend {

class SdlPlatform : public engine::Platform {
public:
    void openUrl(const std::string& url) override;
    void showCursor() override;
};

}  // namespace frontend
