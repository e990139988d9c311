// Answers: drawn over an object's placement and never written into it. Each look shows at once,
// turns about its pivot and ends exactly where it began; an object's tweens, its placement and
// every traced step run as they would without the answer, and its children are drawn with it.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/answer.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::AnswerLook;
using engine::Vec3;

constexpr AnswerLook kLooks[] = {AnswerLook::Wiggle, AnswerLook::Wave, AnswerLook::Bounce, AnswerLook::Glow};
constexpr float kTolerance = 1e-5f;

bool isIdentity(const engine::Affine& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0 && m.tz == 0;
}

bool samePlacement(const engine::Affine& a, const engine::Affine& b) {
    const float pa[] = {a.a, a.b, a.c, a.d, a.tx, a.ty, a.tz}, pb[] = {b.a, b.b, b.c, b.d, b.tx, b.ty, b.tz};
    for (int i = 0; i < 7; ++i)
        if (std::abs(pa[i] - pb[i]) > kTolerance) return false;
    return true;
}

TEST(AnswerPoseTest, EachLookShowsAtOnceKeepsItsPivotAndEndsExactly) {
    const Vec3 pivot{2.5f, -1, 0};
    for (AnswerLook look : kLooks) {
        const std::string name(engine::answerLookName(look));
        const double seconds = engine::answerSeconds(look);
        EXPECT_TRUE(!isIdentity(engine::answerPose(look, 0, pivot)) || engine::answerGlow(look, 0) > 0)
            << name << " shows nothing on the press frame";
        for (double age = 0; age < seconds; age += 1.0 / 60) {
            const Vec3 p = engine::answerPose(look, age, pivot).apply(pivot);
            EXPECT_NEAR(p.x, pivot.x, kTolerance) << name << " at " << age;
            EXPECT_GE(p.y, pivot.y - kTolerance) << name << " sinks below its pivot at " << age;
        }
        for (double age : {-0.1, seconds, seconds + 1}) {
            EXPECT_TRUE(isIdentity(engine::answerPose(look, age, pivot))) << name << " at " << age;
            EXPECT_EQ(engine::answerGlow(look, age), 0) << name << " at " << age;
        }
    }
}

class AnswerTest : public EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    struct Run {
        std::vector<std::string> trace;  // without the answer's own line
        std::vector<engine::Affine> childWorld, childDrawn;
    };

    // The parent slides and turns for a second; with `answerAt`, it answers at that frame.
    Run play(int answerAt) {
        trace_.str("");
        boot(kStage);
        Recorder& director = recorder("director");
        director.tween("parent", engine::move({.x = 5}).time(1).ease(engine::Ease::Linear));
        director.tween("parent", engine::rotate({.z = 30}).time(1).ease(engine::Ease::Linear));
        Run run;
        for (int frame = 0; frame < 90; ++frame) {
            if (frame == answerAt) object("parent").answer(AnswerLook::Wiggle, "boop");
            engine_->step(kFrame);
            run.childWorld.push_back(object("child").worldMatrix());
            run.childDrawn.push_back(object("child").drawnMatrix());
        }
        std::istringstream lines(trace_.str());
        for (std::string line; std::getline(lines, line);)
            if (nlohmann::json::parse(line)["ev"] != "answer") run.trace.push_back(line);
        return run;
    }
};

TEST_F(AnswerTest, AnAnswerIsDrawnOverThePlacementAndChangesNothingElse) {
    const Run quiet = play(-1);
    const Run answered = play(20);
    EXPECT_EQ(answered.trace, quiet.trace) << "the answer changed a traced step";
    const auto answers = traced("answer");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["object"], "parent");
    EXPECT_EQ(answers[0]["look"], "wiggle");
    EXPECT_EQ(answers[0]["clip"], "boop");

    // The frames around the answer's end are left out: there it fades to within the tolerance.
    const int first = 20, last = first + static_cast<int>(engine::answerSeconds(AnswerLook::Wiggle) / kFrame) - 2;
    for (int i = 0; i < static_cast<int>(quiet.childWorld.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_TRUE(samePlacement(answered.childWorld[at], quiet.childWorld[at])) << "frame " << i;
        const bool drawnApart = !samePlacement(answered.childDrawn[at], answered.childWorld[at]);
        if (i >= first && i <= last) {
            EXPECT_TRUE(drawnApart) << "the child is drawn with its parent's answer; frame " << i;
        } else if (i < first || i > last + 3) {
            EXPECT_FALSE(drawnApart) << "frame " << i;
        }
    }
}

}  // namespace
}  // namespace enginetest
