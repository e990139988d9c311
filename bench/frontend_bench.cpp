// Front end costs: one frame of 300 sprites drawn by the software renderer at 1280x720, and the
// time from nothing to the first presented frame of the game's window.

#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/game.hpp"
#include "app/windowed.hpp"
#include "engine/engine.hpp"
#include "frontend/frame_stats.hpp"
#include "frontend/pictures.hpp"

namespace {

const std::string kContent = TL_CONTENT_DIR;

struct Art {
    const char* name;
    const char* file;
    engine::Vec2 size;
};
constexpr Art kArt[] = {
    {"hand", "common/hand.svg", {1.04f, 1.5f}},
    {"button", "common/button_base.svg", {3, 1.2f}},
    {"car", "menu/car.svg", {5, 2.4f}},
    {"play", "menu/play_button.svg", {1.8f, 1.8f}},
    {"rate", "menu/rate_button.svg", {1.12f, 1.06f}},
    {"star", "common/confetti_star.svg", {0.26f, 0.24f}},
};

std::unique_ptr<engine::Engine> spriteScene(int sprites) {
    engine::EngineConfig config;
    config.scenesFolder = kContent + "/../tests/frontend/fixtures/scenes";
    for (const Art& art : kArt) config.collections.add("bench", art.name, art.file);
    auto e = std::make_unique<engine::Engine>(std::move(config));
    e->boot();
    engine::Random random(42);
    for (int i = 0; i < sprites; ++i) {
        const Art& art = kArt[static_cast<std::size_t>(i) % std::size(kArt)];
        engine::GameObject& o = e->createObject("sprite" + std::to_string(i));
        o.setLocalPosition({random.range(-8, 8), random.range(-4.5f, 4.5f), 0});
        o.setLocalRotation({0, 0, random.range(0, 360)});
        const float s = random.range(0.5f, 1.5f);
        o.setLocalScale({s, s, 1});
        engine::Sprite sprite;
        sprite.collection = "bench";
        sprite.name = art.name;
        sprite.size = art.size;
        sprite.colour = {1, 1, 1, random.range(0.4f, 1)};
        sprite.order = i % 7;
        o.sprite = sprite;
    }
    return e;
}

// Rotation changes each frame; the rasters stay cached, as in play.
void BM_SoftwareFrame300Sprites(benchmark::State& state) {
    auto scene = spriteScene(300);
    frontend::Pictures pictures(1280, 720, kContent);
    pictures.draw(*scene);
    for (auto _ : state) {
        for (const auto& o : scene->objects()) o->rotateZ(1);
        pictures.draw(*scene);
    }
}
BENCHMARK(BM_SoftwareFrame300Sprites)->Unit(benchmark::kMillisecond);

// Headless: software renderer, fonts, and every raster made cold for the first picture.
void BM_StartToFirstPicture(benchmark::State& state) {
    auto scene = spriteScene(300);
    for (auto _ : state) {
        frontend::Pictures pictures(1280, 720, kContent);
        pictures.draw(*scene);
    }
}
BENCHMARK(BM_StartToFirstPicture)->Unit(benchmark::kMillisecond);

// Windowed on SDL's dummy drivers, as the game opens: video, window, renderer, fonts, sound, the
// menu's art and its first presented frame, up to the end of that frame. The game itself is made
// before, and the window closed after, the time counted.
void BM_WindowStartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::Options options;
    options.content = kContent;
    options.renderer = "software";
    options.mute = true;
    options.seconds = 0;  // stops once a frame is shown
    for (auto _ : state) {
        auto game = std::make_unique<app::Game>(options);
        frontend::FrameStats stats;
        if (app::runWindowed(*game, &stats) != 0 || stats.startUpMs() < 0) {
            state.SkipWithError("the window showed no frame");
            return;
        }
        state.SetIterationTime(stats.startUpMs() / 1000);
    }
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
