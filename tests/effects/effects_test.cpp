// The looping effects on a small fixture scene: what each tween effect aims at and how long its
// passes are from given start values, Rotation's turn, the blink routine (also on a paused
// object), a second ScaleBtnEffect, and the slide routine that nothing starts by itself.

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/behaviours.hpp"
#include "effects/slide_effect.hpp"
#include "engine/engine.hpp"
#include "engine/scene_error.hpp"

namespace {

using engine::Ease;
using engine::Loop;
using engine::TweenKind;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60;

// Each test gets a new engine on the same fixture scene, with its trace captured in memory. Tests
// put effects on objects with add(), advance time with frame() or run(), then inspect the live
// tween or the traced events.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::registerGameBehaviours(registry_);
        engine::EngineConfig config;
        config.scenesFolder = TL_EFFECTS_FIXTURES;
        // Copied, not moved: add() still creates effects from registry_ after the config has gone
        // into the engine.
        config.registry = registry_;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        // Attached before boot, so events of the boot itself are captured too.
        engine_->trace().setOutput(&trace_);
        engine_->boot();
        // The flag is static and outlives the engine, so a slide finished in an earlier test would
        // otherwise leave it set.
        effects::SlideEffect::isSlideEffectDone = false;
    }

    void frame() { engine_->step(kFrame); }
    // Steps whole frames until the time is reached. The 1e-9 absorbs rounding in the summed frame
    // times, so run(0.1) takes 6 frames and not a seventh.
    void run(double seconds) {
        const double end = engine_->now() + seconds;
        while (engine_->now() + 1e-9 < end) frame();
    }
    engine::GameObject& object(std::string_view name) { return engine_->find(name); }
    // Adds an effect by its scene-file name, as a station does at run time.
    engine::Behaviour& add(std::string_view type, engine::GameObject& target) {
        return engine_->addBehaviour(target, registry_.create(type));
    }
    // Parses the whole trace since boot on each call, one JSON object per line, from a copy that
    // leaves trace_ unread. An event without an "object" field counts as having an empty name,
    // which is how traced("abort", "") finds its lines.
    std::vector<nlohmann::json> traced(std::string_view ev, std::string_view objectName) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(trace_.str());
        for (std::string line; std::getline(lines, line);) {
            auto e = nlohmann::json::parse(line);
            if (e["ev"] == ev && e.value("object", "") == objectName) found.push_back(e);
        }
        return found;
    }
    // Returns null both for no live tween and for more than one, so a non-null result also proves
    // that nothing else is running. Dropped tweens may still be in the list and are passed over.
    // The pointer leads into the object's own list: fetch it again after stepping.
    const engine::Tween* onlyTween(const engine::GameObject& o) const {
        const engine::Tween* found = nullptr;
        for (const auto& t : o.tweens())
            if (!t.dropped) {
                if (found) return nullptr;
                found = &t;
            }
        return found;
    }

    engine::BehaviourRegistry registry_;
    std::unique_ptr<engine::Engine> engine_;
    std::stringstream trace_;
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct TweenCase {
    const char* type;
    Vec3 position, scale;
    float angle;
    TweenKind kind;
    Vec3 to;
    double passLength;
    Ease ease;
    Loop loop;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const TweenCase& c, std::ostream* out) { *out << c.type; }

// Targets and pass lengths from the object's state when the effect starts.
const TweenCase kTweenCases[] = {
    {"ArrowEffect", {}, {1, 1, 1}, 0, TweenKind::Scale, {0.98f, 1, 1}, 0.02 / 0.1, Ease::Linear, Loop::PingPong},
    {"ArrowEffect", {}, {0.5f, 2, 1}, 0, TweenKind::Scale, {0.98f, 2, 1}, 0.48 / 0.1, Ease::Linear, Loop::PingPong},
    {"ButtonEffect", {}, {1, 1, 1}, 0, TweenKind::Rotate, {0, 0, -5}, 5.0 / 45, Ease::Linear, Loop::PingPong},
    {"ButtonEffect", {}, {1, 1, 1}, 10, TweenKind::Rotate, {0, 0, -5}, 15.0 / 45, Ease::Linear, Loop::PingPong},
    {"DownArrowEffect", {2, 3, 0.5f}, {1, 1, 1}, 0, TweenKind::Move, {2, 2.8f, 0}, 0.5, Ease::OutSine, Loop::PingPong},
    {"LeftArrowEffect", {2, 3, 0.5f}, {1, 1, 1}, 0, TweenKind::Move, {2.2f, 3, 0}, 0.5, Ease::OutSine, Loop::PingPong},
    {"ScaleBtnEffect", {}, {1.5f, 2, 1}, 0, TweenKind::Scale, {1.6f, 2.1f, 1}, 0.5, Ease::OutElastic, Loop::PingPong},
    {"PlayButtonTween", {}, {2, 2, 1}, 0, TweenKind::Scale, {1.06f, 1.06f, 0}, 0.5, Ease::Linear, Loop::PingPong},
    // From 5 degrees after the instant turn, the target is first brought a turn nearer: -14640.
    {"Rotation", {}, {1, 1, 1}, 0, TweenKind::Rotate, {0, 0, -14640}, 14645.0 / 110, Ease::Linear, Loop::None},
};

class TweenEffectTest : public EffectsTest, public ::testing::WithParamInterface<TweenCase> {};

// The start state is set before the effect is added, because targets and pass lengths are worked
// out from it.
TEST_P(TweenEffectTest, AimsFromTheStateItStartsIn) {
    const TweenCase& c = GetParam();
    engine::GameObject& thing = object("thing");
    thing.setPosition(c.position);
    thing.setLocalScale(c.scale);
    thing.setRotation({0, 0, c.angle});
    add(c.type, thing);
    frame();  // the effect's tween, requested as it started, begins
    const engine::Tween* t = onlyTween(thing);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->started);
    EXPECT_EQ(t->request.kind, c.kind);
    // The wider tolerance is for Rotation: floats near 14640 lie about 0.001 apart, so 1e-4 would
    // demand an exact match.
    expectNear(t->to, c.to, 1e-3f);
    EXPECT_NEAR(t->passLength, c.passLength, 1e-4);
    EXPECT_EQ(t->request.easeKind, c.ease);
    EXPECT_EQ(t->request.loopKind, c.loop);
    // An empty completion means that the tween calls nothing back when it ends.
    EXPECT_TRUE(t->request.completion.empty());
}

// The row index is part of the name because some effects have two rows and test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Effects, TweenEffectTest, ::testing::ValuesIn(kTweenCases),
                         [](const auto& row) { return std::string(row.param.type) + "_" + std::to_string(row.index); });

TEST_F(EffectsTest, RotationTurnsFiveDegreesAtOnceThenMakesOnePassAndStops) {
    engine::GameObject& thing = object("thing");
    add("Rotation", thing);
    // Checked before any frame has run, so the five degrees come from the start of the effect and
    // not from its tween.
    EXPECT_FLOAT_EQ(thing.rotation().z, 5);
    // The pass takes 14645 / 110, about 133.14 s, so 133 s stops just short of its end and one
    // more second goes past it.
    run(133);
    EXPECT_FALSE(thing.tweens().empty()) << "the pass lasts about 133.1 s";
    run(1);
    EXPECT_TRUE(thing.tweens().empty());
    EXPECT_NEAR(thing.rotation().z, -14640, 1e-2);
    // A single end event shows that the turn did not start over.
    EXPECT_EQ(traced("tween.end", "thing").size(), 1u);
}

TEST_F(EffectsTest, SecondScaleBtnEffectAimsFromTheScaleOfThatMoment) {
    engine::GameObject& pipe = object("thing");
    add("ScaleBtnEffect", pipe);
    // Stops inside the first half-second pass, while the scale is between its rest value and its
    // target.
    run(0.3);
    const Vec3 then = pipe.localScale();
    // Without this distance from rest, aiming from the rest scale and aiming from the current
    // scale would give targets too close to tell apart.
    ASSERT_GT(then.x, 1.01f) << "the first pulse has the pipe away from its rest scale";
    add("ScaleBtnEffect", pipe);  // the second one starts and reads the scale as it stands now
    frame();
    const engine::Tween* t = onlyTween(pipe);
    ASSERT_NE(t, nullptr) << "the newer scale tween replaces the older";
    expectNear(t->to, {then.x + 0.1f, then.y + 0.1f, 1});
}

TEST_F(EffectsTest, BlinkHidesThenShowsInWhiteWithWaitsOfAtMostASecond) {
    engine::GameObject& lamp = object("thing");
    // Red makes the change to white visible. It is also the first colour event in the trace, so
    // the loop below starts at index 1.
    lamp.setColour({1, 0, 0, 1});
    add("BlinkEffect", lamp);
    // The first hide happens as the effect is added, before any frame runs.
    EXPECT_EQ(lamp.sprite->colour, engine::kClear);
    run(20);
    const auto changes = traced("colour", "thing");
    // Red and the immediate hide make two events. Waits of at most a second, even with a frame or
    // two of overrun, fit at least 19 more into 20 s.
    ASSERT_GE(changes.size(), 21u) << "each phase lasts at most a second";
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // After red at index 0, odd changes hide and even ones show; both are white and differ in
        // alpha alone.
        EXPECT_EQ(changes[i]["rgba"], (nlohmann::json{1.0, 1.0, 1.0, i % 2 == 1 ? 0.0 : 1.0})) << "change " << i;
        const double gap = changes[i]["t"].get<double>() - changes[i - 1]["t"].get<double>();
        // A wait can end only on a frame, so two frames of slack are allowed on top of the second.
        EXPECT_LE(gap, 1 + 2 * kFrame) << "change " << i;
    }
}

TEST_F(EffectsTest, BlinkGoesOnWhileTheObjectsTweensArePaused) {
    engine::GameObject& lamp = object("thing");
    add("BlinkEffect", lamp);
    // Supplies a scale tween for the pause to freeze; without one, an unchanged scale would say
    // nothing.
    add("ArrowEffect", lamp);
    run(0.1);
    engine_->pauseTweens(lamp);
    const Vec3 frozen = lamp.localScale();
    const std::size_t before = traced("colour", "thing").size();
    run(5);
    // The trace runs from boot, so the count is measured against the one taken at the pause.
    // Blinking runs as a routine, which pausing tweens does not stop.
    EXPECT_GE(traced("colour", "thing").size(), before + 5);
    EXPECT_EQ(lamp.localScale(), frozen);
}

TEST_F(EffectsTest, BlinkOnAnObjectWithoutASpriteEndsAtOnce) {
    add("BlinkEffect", object("spriteless"));
    frame();
    // The routine must be gone after one frame, not waiting for its next blink.
    EXPECT_EQ(engine_->runningRoutines(), 0u);
    EXPECT_FALSE(traced("abort", "").empty());
}

TEST_F(EffectsTest, SlideDoesNothingUnlessItsRoutineIsStarted) {
    // Well beyond the half second that a started slide waits, so a routine set off by the scene
    // would show by now.
    run(3);
    EXPECT_EQ(object("slider").rotation(), Vec3{});
    EXPECT_TRUE(object("slider").tweens().empty());
    EXPECT_FALSE(effects::SlideEffect::isSlideEffectDone);
}

struct SlideCase {
    const char* object;
    double passLength;  // `speed`, when given, wins over `time`
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const SlideCase& c, std::ostream* out) { *out << c.object; }

class SlideTest : public EffectsTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, SlideWaitsTurnsToItsAngleThenSetsTheFlagAndGoes) {
    engine::GameObject& slider = object(GetParam().object);
    // The slide is called by name on the object's first behaviour, so the fixture must keep the
    // SlideEffect in front.
    engine_->call(*slider.behaviours().front(), "slide", engine::CallCause::Direct);
    run(0.45);
    EXPECT_TRUE(slider.tweens().empty()) << "it waits half a second first";
    // Brings the total to 0.55 s, just past the wait, so the turn has begun and its pass length is
    // known.
    run(0.1);
    const engine::Tween* t = onlyTween(slider);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->passLength, GetParam().passLength, 1e-6);
    // The turn is already under way, so its full length plus 0.1 s surely passes its end.
    run(GetParam().passLength + 0.1);
    EXPECT_NEAR(slider.rotation().z, 90, 1e-4);
    EXPECT_TRUE(effects::SlideEffect::isSlideEffectDone);
    // An empty list means that the effect has removed itself, and that the object carried no other
    // behaviour.
    EXPECT_TRUE(slider.behaviours().empty());
}

INSTANTIATE_TEST_SUITE_P(Effects, SlideTest, ::testing::Values(SlideCase{"slider", 2}, SlideCase{"fastSlider", 2}),
                         [](const auto& row) { return std::string(row.param.object); });

}  // namespace

namespace {

// The slide's settings are checked as the scene is read, not when the turn would begin.
TEST(SlideSettings, AnUnknownAxisOrAnAngleNoFloatHoldsIsABadValue) {
    // The expected line is the whole message: file, path of the setting, then the rule. Both
    // angles are finite as doubles but beyond the largest float, about 3.4e38, and so far over the
    // 1e6 limit.
    const struct {
        nlohmann::json settings;
        std::string line;
    } cases[] = {
        {{{"axis", "w"}}, R"(s.json: /s/axis: expected one of "x", "y", "z")"},
        {{{"axis", ""}}, R"(s.json: /s/axis: expected one of "x", "y", "z")"},
        {{{"angle", 1e300}}, "s.json: /s/angle: expected a number of at most 1e6 in size"},
        {{{"angle", -1e39}}, "s.json: /s/angle: expected a number of at most 1e6 in size"},
    };
    for (const auto& c : cases) {
        effects::SlideEffect slide;
        engine::Settings settings(c.settings, "s.json", "/s");
        try {
            // Has to throw; getting past this call is itself the failure.
            slide.configure(settings);
            ADD_FAILURE() << c.settings.dump() << " was accepted";
        } catch (const engine::SceneError& e) {
            EXPECT_EQ(e.what(), c.line);
        }
    }
    // The counterpart to the bad rows: valid settings, a negative angle among them, must reach the
    // fields unchanged.
    effects::SlideEffect slide;
    const nlohmann::json fine = {{"axis", "y"}, {"angle", -90}};
    engine::Settings settings(fine, "s.json", "/s");
    slide.configure(settings);
    EXPECT_EQ(slide.axis, "y");
    EXPECT_EQ(slide.angle, -90);
}

}  // namespace
