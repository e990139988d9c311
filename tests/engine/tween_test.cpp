// The tween request: rotate rule, durations from speed, passes of loop and pingPong, the same-kind
// rule, pause/resume/stop, completions a frame after the end, start values read when a tween starts.
// Frames are kTick (0.25 s) long, so a 1 s pass takes four frames.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::Axes;
using engine::Ease;
using engine::GameObject;
using engine::Loop;
using engine::TweenRequest;
using engine::Vec3;
using Frames = std::vector<std::uint64_t>;

// The helpers act on the scene's "box", with its recorder as the owner that completions are called
// on. Frame numbers count from the latest boot, and with frames of 0.25 s a tween's progress can
// be read off as quarters of a second.
class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot();
        journal().clear();
    }
    // Looked up on each call and not stored, because tests boot again inside their loops and a
    // reference from before would belong to the earlier scene.
    GameObject& box() const { return object("box"); }
    void request(TweenRequest r) { recorder("box").tween(box(), std::move(r)); }
    // From x 0 with x = 4 the box moves by 1 a frame: 1, 2, 3, 4 on frames 1 to 4, with "ping" on
    // frame 5. Many expected numbers below rest on this.
    TweenRequest linearX(float x) { return engine::move({.x = x}).time(1).ease(Ease::Linear).onComplete("ping"); }
};

struct RotateCase {
    float start, target;
    float halfway, end;
};

// The start angle is first brought into 0 to 360; if the target is then more than 180 away, it is
// shifted by one turn towards the start, and by no more than one. So 0 to -625 becomes -265 and 0
// to 1500 becomes 1140, both still beyond half a turn. From -90, read as 270, the target 0 is 270
// away and becomes 360, which puts the halfway angle at 315.
TEST_F(TweenTest, RotateTargetsMoreThanHalfATurnAwayComeOneTurnCloser) {
    const RotateCase cases[] = {
        {0, -625, -132.5f, -265},  // 265 degrees in the negative sense
        {0, 1500, 570, 1140},
        {0, 170, 85, 170},
        {0, -170, -85, -170},
        {0, 180, 90, 180},    // exactly half a turn stays as it is
        {350, 10, 360, 370},  // the short way round, through 360
        {-90, 0, 315, 360},   // the start angle is read from 0 to 360: 270
        {5, -15000, -7317.5f, -14640},
    };
    for (const RotateCase& c : cases) {
        // The cases share one box without a new boot: each tween has run its four frames before
        // the next start angle is set.
        box().setLocalRotation({0, 0, c.start});
        request(engine::rotate({.z = c.target}).time(1).ease(Ease::Linear));
        run(2);
        EXPECT_FLOAT_EQ(box().rotation().z, c.halfway) << c.start << " -> " << c.target;
        run(2);
        // The last frame writes the target itself, so the end is compared exactly, while the
        // halfway angle comes from the curve and is allowed a few rounding steps.
        EXPECT_EQ(box().rotation().z, c.end) << c.start << " -> " << c.target;
    }
}

// completionFrame is the pass length in frames, rounded up, plus one. Five units at 2.5 a second
// take 2 s, which is 8 frames, so the call comes on frame 9; 0.3 units at 1 a second end between
// frames 1 and 2, so the pass ends on 2 and the call comes on 3.
struct DurationCase {
    const char* what;
    Vec3 start;  // position, or scale for a scale request
    TweenRequest request;
    Vec3 end;
    std::uint64_t completionFrame;  // one after the frame the pass ends on
};

// For a rotation the distance is measured after the rotate rule: -625 has become -265, and 265
// degrees at 53 a second take 5 s, or 20 frames. Axes the request does not name add nothing to the
// distance.
TEST_F(TweenTest, SpeedSetsThePassLengthFromTheDistance) {
    const DurationCase cases[] = {
        {"5 units at 2.5 per second", {}, engine::move(Axes::all({3, 4, 0})).speed(2.5), {3, 4, 0}, 9},
        {"only named axes count", {0, 4, 0}, engine::move({.x = 3}).speed(1.5), {3, 4, 0}, 9},
        {"rotate to -625 turns 265 degrees", {}, engine::rotate({.z = -625}).speed(53), {0, 0, -265}, 21},
        {"rotate to 1500 turns 1140 degrees", {}, engine::rotate({.z = 1500}).speed(285), {0, 0, 1140}, 17},
        {"scale by 1 at 0.5 per second", {1, 1, 1}, engine::scale(Axes::all({2, 1, 1})).speed(0.5), {2, 1, 1}, 9},
        {"speed wins over time", {}, engine::move(Axes::all({5, 0, 0})).time(10).speed(5), {5, 0, 0}, 5},
        {"time alone", {}, engine::move({.x = 1}).time(1.5), {1, 0, 0}, 7},
        {"time defaults to 1 s", {}, engine::move({.x = 1}), {1, 0, 0}, 5},
        {"a pass ending between frames ends on the next one", {}, engine::move({.x = 0.3f}).speed(1), {0.3f, 0, 0}, 3},
    };
    for (const DurationCase& c : cases) {
        boot();
        journal().clear();
        const bool isScale = c.request.kind == engine::TweenKind::Scale;
        // A rotation case leaves its start at zero, so here it merely places the box at the
        // origin; the angle it starts from is the one the scene gives.
        isScale ? box().setLocalScale(c.start) : box().setPosition(c.start);
        // The table is const, so the request is copied before the completion is added.
        request(TweenRequest(c.request).onComplete("ping"));
        // The slowest case completes on frame 21, so 25 frames cover them all and would show a
        // completion that came twice or late.
        run(25);
        EXPECT_EQ(framesOf("box", "ping"), Frames{c.completionFrame}) << c.what;
        const Vec3 end = isScale                                       ? box().localScale()
                         : c.request.kind == engine::TweenKind::Rotate ? box().rotation()
                                                                       : box().position();
        EXPECT_EQ(end, c.end) << c.what;
    }
}

struct PassCase {
    const char* what;
    Loop loop;
    Ease ease;
    std::vector<float> xs;  // after frames 1, 2, ...
    Frames completions;
};

// Frame 4 shows the end of the first pass and frame 5 is already a quarter into the next, so a
// loop goes from 0.1 straight to 0.25 and its return to 0.3 is not seen. On the way back pingPong
// retraces the curve: with OutSine frame 5 equals frame 3 at 0.1152241, where easing afresh from
// 0.1 would give about 0.1765.
TEST_F(TweenTest, LoopAndPingPongPasses) {
    // From x 0.3 to 0.1: 0.3 + (0.1 - 0.3) * 1 is not 0.1 in float, so an end written through the
    // curve shows.
    const PassCase cases[] = {
        {"loop starts each pass again",
         Loop::Loop,
         Ease::Linear,
         {0.25f, 0.2f, 0.15f, 0.1f, 0.25f, 0.2f, 0.15f, 0.1f, 0.25f},
         {}},
        {"pingPong goes there and back",
         Loop::PingPong,
         Ease::Linear,
         {0.25f, 0.2f, 0.15f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.25f},
         {}},
        {"pingPong plays the pass reversed on the way back",
         Loop::PingPong,
         Ease::OutSine,
         {0.2234633f, 0.1585786f, 0.1152241f, 0.1f, 0.1152241f, 0.1585786f, 0.2234633f, 0.3f, 0.2234633f},
         {}},
        {"no loop ends on the target",
         Loop::None,
         Ease::OutElastic,
         {0.1176777f, 0.096875f, 0.0988951f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
         {5}},
    };
    for (const PassCase& c : cases) {
        boot();
        journal().clear();
        box().setPosition({0.3f, 0, 0});
        request(engine::move({.x = 0.1f}).time(1).ease(c.ease).loop(c.loop).onComplete("ping"));
        for (std::size_t frame = 1; frame <= c.xs.size(); ++frame) {
            run(1);
            const float x = box().position().x;
            EXPECT_NEAR(x, c.xs[frame - 1], 1e-6) << c.what << ", frame " << frame;
            if (frame % 4 == 0) {  // a pass ends here and writes its end exactly
                // Even passes of pingPong end at the start value, so frame 8 expects 0.3. Loop
                // ends each pass on 0.1, and without a loop the box simply stays there.
                EXPECT_EQ(x, frame % 8 == 0 && c.loop == Loop::PingPong ? 0.3f : 0.1f) << c.what << ", frame " << frame;
            }
        }
        // Long enough for several more passes: the two kinds of loop must never call their
        // completion, and the single pass must call it just once.
        run(30);
        EXPECT_EQ(framesOf("box", "ping"), c.completions) << c.what;
    }
}

struct SameKindCase {
    const char* what;
    TweenRequest second;  // requested after frame 2, while the first is half way
    Frames pings, pongs;
};

// The box is at x 2 when the second request comes. One that differs in any field tried here takes
// over from there and runs its full length: "other target" covers frames 3 to 6 and calls on 7,
// and "other time" needs 8 frames and calls on 11. With a delay of 0.25 it starts at frame 3,
// drops the older one there, ends on 7 and calls on 8. A tween of another kind leaves the first
// alone, hence both 5 and 7.
TEST_F(TweenTest, ASecondRequestOfTheSameKindDropsTheOlderUnlessIdentical) {
    const TweenRequest first = linearX(4);
    const SameKindCase cases[] = {
        {"identical: the new one is dropped", first, {5}, {}},
        {"other target", linearX(8), {7}, {}},
        {"other time", TweenRequest(first).time(2), {11}, {}},
        {"other ease", TweenRequest(first).ease(Ease::OutSine), {7}, {}},
        {"other completion", TweenRequest(first).onComplete("pong"), {}, {7}},
        {"other space", TweenRequest(first).isLocal(), {7}, {}},
        {"other delay: the older runs on until the new one starts", TweenRequest(first).delay(0.25), {8}, {}},
        {"other loop", TweenRequest(first).loop(Loop::PingPong), {}, {}},
        {"other kind: both run", engine::rotate({.z = 90}).time(1).ease(Ease::Linear).onComplete("ping"), {5, 7}, {}},
    };
    for (const SameKindCase& c : cases) {
        boot();
        journal().clear();
        request(first);
        run(2);
        request(c.second);
        // Twenty frames in all, well past the latest expected call on frame 11; the replaced
        // tween's call, due on frame 5, would show as well.
        run(18);
        EXPECT_EQ(framesOf("box", "ping"), c.pings) << c.what;
        EXPECT_EQ(framesOf("box", "pong"), c.pongs) << c.what;
    }
}

// Tweens of the same kind are dropped when a request starts, not when it is made, so the earlier
// request wins here because its delay makes it the later to start. It takes over on frame 4, which
// would have been the other's last, and so "pong" is never called.
TEST_F(TweenTest, ARequestStartingAfterItsDelayDropsTheTweenStartedMeanwhile) {
    request(TweenRequest(linearX(4)).delay(1));
    request(engine::move({.x = -4}).time(1).ease(Ease::Linear).onComplete("pong"));
    run(3);
    EXPECT_FLOAT_EQ(box().position().x, -3);
    run(20);
    EXPECT_EQ(framesOf("box", "pong"), Frames{});
    EXPECT_EQ(framesOf("box", "ping"), Frames{9});  // from -3 at frame 4 to 4 at frame 8
    EXPECT_EQ(box().position().x, 4);
}

// A dropped tween goes from the list with its frame, whatever replaced it: a loop replaced by
// a one-shot with a completion, over and over, leaves nothing behind once each has ended.
TEST_F(TweenTest, NoTweenOutlivesItsEnd) {
    // Each round replaces an endless loop by a pass of two frames whose call comes on the third,
    // after which the list must be empty.
    request(engine::move({.x = 1}).time(1).loop(Loop::Loop));
    for (int i = 0; i < 50; ++i) {
        request(engine::move({.x = static_cast<float>(i)}).time(0.5).onComplete("ping"));
        run(3);
        EXPECT_EQ(box().position().x, static_cast<float>(i));
        EXPECT_EQ(engine_->runningTweens(), 0u) << "after replacement " << i;
        request(engine::move({.x = 1}).time(1).loop(Loop::Loop));
        // Lets the new loop really run for a frame, so the next round replaces a tween that has
        // started and not one still waiting.
        run(1);
    }
    EXPECT_EQ(framesOf("box", "ping").size(), 50u);
    // Only the loop requested at the end of the last round is left; fifty calls show that no
    // replacement lost its completion or called it twice.
    EXPECT_EQ(engine_->runningTweens(), 1u);
}

// The completion named here starts a routine, and its waits count from the frame it is called on:
// the pass ends on frame 4, the call comes on 5, and 0.5 s later is frame 7. The trace entry
// carries the frame the pass ended on, 4, and not that of the call.
TEST_F(TweenTest, CompletionComesOnTheFrameAfterTheEnd) {
    request(TweenRequest(linearX(4)).onComplete("timed"));  // a routine, started by name
    run(4);
    EXPECT_EQ(box().position().x, 4);
    EXPECT_TRUE(journal().empty());
    run(1);
    EXPECT_EQ(framesOf("box", "timed"), Frames{5});
    run(2);
    EXPECT_EQ(framesOf("box", "timed+0.5"), Frames{7});
    ASSERT_EQ(traced("tween.end").size(), 1u);
    EXPECT_EQ(traced("tween.end")[0]["frame"], 4);
}

// The four paused frames add nothing to the clock: x is still 2 after frame 6, frame 7 brings 3,
// frame 8 the end, and the call follows on 9 instead of 5.
TEST_F(TweenTest, PauseFreezesAndResumeGoesOn) {
    request(linearX(4));
    run(2);
    engine_->pauseTweens(box());
    run(4);
    EXPECT_FLOAT_EQ(box().position().x, 2);
    engine_->resumeTweens(box());
    run(1);
    EXPECT_FLOAT_EQ(box().position().x, 3);
    run(10);
    EXPECT_EQ(framesOf("box", "ping"), Frames{9});
}

// The pass has ended on frame 4 and just its call is outstanding. It is kept, not lost, through
// frames 5 to 14 and comes on the first frame after the resume, 15.
TEST_F(TweenTest, PauseWithholdsACompletionUntilResume) {
    request(linearX(4));
    run(4);
    engine_->pauseTweens(box());
    run(10);
    EXPECT_EQ(framesOf("box", "ping"), Frames{});
    engine_->resumeTweens(box());
    run(3);
    EXPECT_EQ(framesOf("box", "ping"), Frames{15});
}

// Two frames of the delay have passed before the pause and two remain after it, so the tween
// starts on frame 8. It reads x then and finds the 3 set meanwhile; from 3 to 4 it moves 0.25 a
// frame, reaching 3.5 on frame 10, its end on 12 and its call on 13.
TEST_F(TweenTest, PauseDuringTheDelayHoldsTheDelayToo) {
    request(TweenRequest(linearX(4)).delay(1));
    run(2);
    engine_->pauseTweens(box());
    run(4);
    box().setPosition({3, 0, 0});
    engine_->resumeTweens(box());
    run(2);  // the delay runs out at frame 8; the tween starts there from x 3
    EXPECT_EQ(box().position().x, 3);
    run(2);
    EXPECT_FLOAT_EQ(box().position().x, 3.5f);
    run(10);
    EXPECT_EQ(framesOf("box", "ping"), Frames{13});
}

TEST_F(TweenTest, StopEndsEveryTweenOfTheObjectWithoutCompletions) {
    request(linearX(4));
    request(engine::rotate({.z = 90}).time(1).onComplete("pong"));
    run(2);
    engine_->stopTweens(box());
    // Checked before another frame runs: stopping has to take the tweens out at once.
    EXPECT_EQ(engine_->runningTweens(), 0u);
    run(10);
    // The box stays where the tween left it, neither sent back to the start nor moved on to the
    // target.
    EXPECT_FLOAT_EQ(box().position().x, 2);
    EXPECT_TRUE(journal().empty());
}

TEST_F(TweenTest, PauseActsOnOneObjectOnly) {
    GameObject& keeper = object("keeper");
    request(linearX(4));
    // The owner is the box's recorder but the target is the keeper. Pausing goes by the object
    // being moved, so this tween runs on while the box is held at 1.
    recorder("box").tween(keeper, engine::move({.y = 4}).time(1).ease(Ease::Linear));
    run(1);
    engine_->pauseTweens(box());
    run(3);
    EXPECT_FLOAT_EQ(box().position().x, 1);
    EXPECT_EQ(keeper.position().y, 4);
}

// The setter runs halfway through the delay. A tween that had read its start when requested would
// miss the change and give another halfway value.
struct LateStartCase {
    const char* what;
    TweenRequest request;  // delay 1 s, time 1 s, linear
    std::function<void(GameObject&)> setDuringDelay;
    std::function<float(const GameObject&)> read;
    float halfway, end;
};

// Frame 4 ends the delay, frame 6 is halfway and frame 8 the end. The move goes from the late 3 to
// 5 and so passes 4; the rotation starts at 350, so its target 10 becomes 370 and it passes 360.
TEST_F(TweenTest, ADelayedTweenReadsItsStartValuesWhenItStarts) {
    const LateStartCase cases[] = {
        {"move", engine::move({.x = 5}),
         [](GameObject& o) {
             o.setPosition({3, 0, 0});
         },
         [](const GameObject& o) { return o.position().x; }, 4, 5},
        {"rotate, with the rotate rule applied to the late start", engine::rotate({.z = 10}),
         [](GameObject& o) {
             o.setRotation({0, 0, 350});
         },
         [](const GameObject& o) { return o.rotation().z; }, 360, 370},
        {"scale", engine::scale({.x = 3}),
         [](GameObject& o) {
             o.setLocalScale({2, 1, 1});
         },
         [](const GameObject& o) { return o.localScale().x; }, 2.5f, 3},
    };
    for (const LateStartCase& c : cases) {
        boot();
        request(TweenRequest(c.request).delay(1).time(1).ease(Ease::Linear));
        run(2);
        c.setDuringDelay(box());
        run(2);  // the delay ends at frame 4
        run(2);
        EXPECT_FLOAT_EQ(c.read(box()), c.halfway) << c.what;
        run(2);
        EXPECT_EQ(c.read(box()), c.end) << c.what;
    }
}

TEST_F(TweenTest, OnlyTheNamedAxesChange) {
    box().setPosition({1, 2, 3});
    request(engine::move({.y = 5}).time(1));
    run(2);
    // y is written back as read, so the tween's own axis is undisturbed; a tween that wrote whole
    // vectors would undo the 7 on the next frame.
    box().setPosition({7, box().position().y, 3});  // someone else moves x meanwhile
    run(2);
    EXPECT_EQ(box().position(), (Vec3{7, 5, 3}));

    // The counterpart: with each axis named, the x set from outside is moved as well.
    request(engine::move(Axes::all({4, 5, 6})).time(1));
    run(4);
    EXPECT_EQ(box().position(), (Vec3{4, 5, 6}));
}

struct AxisCase {
    engine::TweenKind kind;
    Loop loop;
    Ease ease;
    bool local, parented;
};

TEST_F(TweenTest, AnAxisGoesAlikeWhetherItIsNamedAloneOrWithTheOthers) {
    // Pairs of objects under the same request on x, one naming every axis and one x alone, over
    // every kind, loop, ease and space, some delayed and some paused for a while: x must match to
    // the bit on every frame. The first of each pair are made one after another, so their tweens
    // come in rows of one loop and ease. The parent is only moved: x in its space rests on x alone.
    // Frames of 1/60 s, whose sum misses the ends of passes by a rounding step.
    using engine::TweenKind;
    GameObject& holder = engine_->createObject("holder");
    holder.setPosition({0.5f, -1.5f, 0});
    std::vector<AxisCase> cases;
    for (Loop loop : {Loop::None, Loop::Loop, Loop::PingPong})
        for (int ease = 0; ease <= static_cast<int>(Ease::OutExpo); ++ease)
            for (TweenKind kind : {TweenKind::Move, TweenKind::Rotate, TweenKind::Scale})
                for (bool local : {false, true})
                    for (bool parented : {false, true}) cases.push_back({kind, loop, Ease(ease), local, parented});
    // The start is placed in world space, so objects with and without the parent begin at the same
    // world position, and both members of a pair get equal local values.
    const auto place = [&](const AxisCase& c) -> GameObject& {
        GameObject& o = engine_->createObject("o", c.parented ? &holder : nullptr);
        o.setPosition({0.2f, 0.4f, 0});
        o.setLocalRotation({10, 0, 0});
        return o;
    };
    // Hundreds of objects share the name "o", so the pairs are held by pointer; index n means the
    // same case in both lists.
    std::vector<GameObject*> every, alone;
    for (const AxisCase& c : cases) every.push_back(&place(c));
    for (const AxisCase& c : cases) alone.push_back(&place(c));
    // The index spreads pass lengths and delays over the cases: odd ones take 1 s and even ones
    // 0.7 s, and each third one waits 0.5 s. Both members of a pair are given the same n and so
    // differ in their target axes alone.
    const auto requestOf = [](const AxisCase& c, std::size_t n, Axes target) {
        TweenRequest r{.kind = c.kind, .target = target};
        return std::move(r)
            .time(n % 2 ? 1.0 : 0.7)
            .delay(n % 3 == 1 ? 0.5 : 0)
            .ease(c.ease)
            .loop(c.loop)
            .isLocal(c.local);
    };
    const std::map<TweenKind, Vec3> targets = {
        {TweenKind::Move, {1.7f, 0.9f, 0.3f}}, {TweenKind::Rotate, {-300, 45, 5}}, {TweenKind::Scale, {2.5f, 0.5f, 2}}};
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Vec3 to = targets.at(cases[n].kind);
        engine_->tween(*every[n], requestOf(cases[n], n, Axes::all(to)), 0);
        engine_->tween(*alone[n], requestOf(cases[n], n, {.x = to.x}), 0);
    }
    // The longest single pass takes 0.5 s of delay, 1 s of time and 0.5 s of pause, which is 120
    // frames. The 150 frames thus also cover the time after its end, while the loops run on.
    for (int frame = 1; frame <= 150; ++frame) {
        for (std::size_t n = 2; n < cases.size(); n += 5) {
            // Acts before the frame runs, so frames 10 to 39 are held, 30 in all. For a delayed
            // case such as n = 7 the pause falls within its delay, for n = 2 in the middle of its
            // pass.
            if (frame == 10) engine_->pauseTweens(*every[n]), engine_->pauseTweens(*alone[n]);
            if (frame == 40) engine_->resumeTweens(*every[n]), engine_->resumeTweens(*alone[n]);
        }
        run(1, 1.0 / 60);
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const GameObject &a = *every[n], &b = *alone[n];
            // Built by a function because the text is needed only when a comparison fails, and
            // there are several for each pair on each frame.
            const auto what = [&] {
                const AxisCase& c = cases[n];
                return testing::Message()
                       << "case " << n << " " << engine::kindName(c.kind) << " " << engine::easeName(c.ease) << " loop "
                       << static_cast<int>(c.loop) << (c.local ? " local" : " world") << (c.parented ? " parented" : "")
                       << ", frame " << frame;
            };
            // Just x values are compared, since y and z are meant to differ between the two.
            // ASSERT ends the test at the first difference, which would otherwise be repeated on
            // the frames that follow.
            ASSERT_EQ(a.localPosition().x, b.localPosition().x) << what();
            ASSERT_EQ(a.localRotation().x, b.localRotation().x) << what();
            ASSERT_EQ(a.localScale().x, b.localScale().x) << what();
            ASSERT_EQ(a.position().x, b.position().x) << what();
            ASSERT_EQ(a.worldMatrix().tx, b.worldMatrix().tx) << what();  // worked out again after each write
            ASSERT_EQ(a.tweens().size(), b.tweens().size()) << what();
            // Both lists have the same size at this point, so if one is empty the pair has
            // finished and there is no element 0 to look at.
            if (a.tweens().empty()) continue;
            // Equal places could hide clocks that differ, for instance where a curve is flat, so
            // the clock and the finished mark are compared as well.
            ASSERT_EQ(a.tweens()[0].clock, b.tweens()[0].clock) << what();
            ASSERT_EQ(a.tweens()[0].finished, b.tweens()[0].finished) << what();
        }
    }
}

struct SpaceCase {
    const char* what;
    TweenRequest request;
    Vec3 worldPosition;
    float worldAngle;
};

// The quarter turn puts the child at world (2, 2) with a world angle of 90. A local move to (0, 0)
// ends on the parent itself at (2, 1), and a local angle of 30 adds to the parent's 90 for 120; in
// world space the same numbers are reached as they stand.
TEST_F(TweenTest, IsLocalTargetsTheParentsSpace) {
    // "child" sits at local (1, 0) under "parent" at (2, 1); the parent is turned a quarter turn.
    const SpaceCase cases[] = {
        {"world move", engine::move({.x = 0, .y = 0}), {0, 0, 0}, 90},
        {"local move", engine::move({.x = 0, .y = 0}).isLocal(), {2, 1, 0}, 90},
        {"world rotate", engine::rotate({.z = 30}), {2, 2, 0}, 30},
        {"local rotate", engine::rotate({.z = 30}).isLocal(), {2, 2, 0}, 120},
    };
    for (const SpaceCase& c : cases) {
        boot();
        // Turned before the request is made, so the tween reads its start values under the turned
        // parent.
        object("parent").setLocalRotation({0, 0, 90});
        GameObject& child = object("child");
        recorder("child").tween(child, TweenRequest(c.request).time(1));
        run(4);
        EXPECT_NEAR(child.position().x, c.worldPosition.x, 1e-5) << c.what;
        EXPECT_NEAR(child.position().y, c.worldPosition.y, 1e-5) << c.what;
        EXPECT_NEAR(child.rotation().z, c.worldAngle, 1e-4) << c.what;
    }
}

struct ScaleSpaceCase {
    const char* what;
    TweenRequest request;
    float halfwayWorldX, endWorldX, endLocalX;
    std::uint64_t completionFrame;
};

// In world space x goes from 2 to 3, passing 2.5, and ends as a local 1.5 under the doubled
// parent. The local request goes from 1 to 3, so halfway is a local 2, seen as 4 in the world, and
// its end is seen as 6. The speed case covers a world distance of 1 at 1 a second, hence 1 s; the
// local distance of 0.5 would complete on frame 3.
TEST_F(TweenTest, ScaleTweensWorkInWorldSpaceUnlessIsLocal) {
    // "child" has a local scale of 1 under "parent", which is scaled by 2: a world scale of 2.
    const ScaleSpaceCase cases[] = {
        {"world", engine::scale({.x = 3}).time(1), 2.5f, 3, 1.5f, 5},
        {"world, speed from the world distance", engine::scale({.x = 3}).speed(1), 2.5f, 3, 1.5f, 5},
        {"local", engine::scale({.x = 3}).time(1).isLocal(), 4, 6, 3, 5},
    };
    for (const ScaleSpaceCase& c : cases) {
        boot();
        journal().clear();
        object("parent").setLocalScale({2, 2, 1});
        GameObject& child = object("child");
        recorder("child").tween(child, TweenRequest(c.request).ease(Ease::Linear).onComplete("ping"));
        run(2);
        EXPECT_FLOAT_EQ(child.lossyScale().x, c.halfwayWorldX) << c.what;
        // Five frames in all, so the call on the frame after the end is recorded too.
        run(3);
        EXPECT_FLOAT_EQ(child.lossyScale().x, c.endWorldX) << c.what;
        EXPECT_FLOAT_EQ(child.localScale().x, c.endLocalX) << c.what;
        EXPECT_EQ(child.localScale().y, 1) << c.what;
        EXPECT_EQ(framesOf("child", "ping"), Frames{c.completionFrame}) << c.what;
    }
}

TEST_F(TweenTest, ARequestMadeDuringAFrameCountsTimeFromTheNextFrame) {
    run(2);
    // Made inside frame 3, the request moves nothing on that frame; the first step comes on 4, the
    // end on 7 and the call on 8.
    during([&] { request(linearX(4)); });
    run(1);
    EXPECT_EQ(box().position().x, 0);
    run(1);
    EXPECT_FLOAT_EQ(box().position().x, 1);
    run(5);
    EXPECT_EQ(framesOf("box", "ping"), Frames{8});
}

// The amount bounds the offset from the start scale on each named axis, so x and y may lie between
// 0.5 and 1.5, while z, not named, has to stay exactly 1.
TEST_F(TweenTest, ShakeScaleShakesWithinTheAmountAndEndsOnTheStartScale) {
    box().setLocalScale({1, 1, 1});
    request(engine::shakeScale({.x = 0.5f, .y = 0.5f}).time(1));
    bool shook = false;
    for (int frame = 1; frame <= 3; ++frame) {
        run(1);
        const Vec3 s = box().localScale();
        EXPECT_LE(std::abs(s.x - 1), 0.5f);
        EXPECT_LE(std::abs(s.y - 1), 0.5f);
        EXPECT_EQ(s.z, 1);
        // A shake that did nothing would pass the bounds above, so at least one of the three
        // frames must show x away from 1.
        shook = shook || s.x != 1;
    }
    EXPECT_TRUE(shook);
    // The fourth frame ends the pass and must restore the start scale exactly, leaving no
    // remainder that repeated shakes could add up.
    run(1);
    EXPECT_EQ(box().localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace enginetest
