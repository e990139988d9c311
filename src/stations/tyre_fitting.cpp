// The tyre fitting of the body-parts station: the carousel, the five choices and their wheels.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "drag/drag.hpp"
#include "engine/engine.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_table.hpp"
#include "flow/station.hpp"
#include "stations/body_parts_station.hpp"

namespace stations {
namespace {

using engine::Ease;
using engine::Loop;

struct Turn {
    std::string_view choice;
    float z;
};

struct SingleMove {
    std::string_view choice;
    float x;
};

// The wheel routines carry the names of the wheels they fit.
struct ChoiceNames {
    // A wheel name serves twice, as the object to move and as the routine that runs once the wheel
    // is placed, so renaming one affects both lookups.
    std::string_view choice, tap;
    std::string_view firstWheel, firstAction, secondWheel, secondAction;
};

// What a tap on one choice does differently from the others.
struct TyreChoice {
    ChoiceNames names;
    std::span<const std::string_view> reparented;  // taken out of the carousel, in this order
    bool resumeTurning = false;                    // the others turn on by their own paused tweens
    std::span<const Turn> turns;
    float carouselX = 0, carouselTime = 0;
    std::span<const SingleMove> singles;
};

constexpr float kLeft = 1500, kRight = -1500;  // counter-clockwise rolls left, clockwise rolls right

constexpr std::array<std::string_view, 3> kOut1{"tyre1", "tyre1_1", "tyre1_2"};
constexpr std::array<std::string_view, 4> kOut2{"tyre2", "tyre2_1", "tyre2_2", "tyre1"};
constexpr std::array<std::string_view, 5> kOut3{"tyre1", "tyre2", "tyre3", "tyre3_1", "tyre3_2"};
constexpr std::array<std::string_view, 4> kOut4{"tyre4", "tyre4_1", "tyre4_2", "tyre5"};
constexpr std::array<std::string_view, 3> kOut5{"tyre5", "tyre5_1", "tyre5_2"};

// Choices before the taken one roll left and those after it roll right, matching the way they
// travel.
constexpr std::array<Turn, 4> kTurns2{{{"tyre1", kLeft}, {"tyre5", kRight}, {"tyre3", kRight}, {"tyre4", kRight}}};
constexpr std::array<Turn, 4> kTurns3{{{"tyre1", kLeft}, {"tyre2", kLeft}, {"tyre4", kRight}, {"tyre5", kRight}}};
constexpr std::array<Turn, 4> kTurns4{{{"tyre1", kLeft}, {"tyre2", kLeft}, {"tyre3", kLeft}, {"tyre5", kRight}}};
constexpr std::array<Turn, 4> kTurns5{{{"tyre1", kLeft}, {"tyre2", kLeft}, {"tyre3", kLeft}, {"tyre4", kLeft}}};

constexpr std::array<SingleMove, 1> kSingles2{{{"tyre1", -5.59f}}};
// The targets are 2 apart, so tyre1 and tyre2 leave side by side instead of ending on one spot.
constexpr std::array<SingleMove, 2> kSingles3{{{"tyre1", -7.59f}, {"tyre2", -5.59f}}};
constexpr std::array<SingleMove, 1> kSingles4{{{"tyre5", 5.59f}}};

// The row number is the template index of the methods below and must match the order of
// kAllChoices. The spans point at the constexpr arrays above, which last as long as the program;
// members left out of a row stay empty, and their loops then do nothing.
constexpr std::array kChoices{
    TyreChoice{.names = {"tyre1", "msgTyre1", "tyre1_1", "tyre1_action", "tyre1_2", "tyre1_action2"},
               .reparented = kOut1,
               .resumeTurning = true,
               .carouselX = 9.46f,
               .carouselTime = 2},
    TyreChoice{.names = {"tyre2", "msgTyre2", "tyre2_1", "tyre2_action", "tyre2_2", "tyre2_action2"},
               .reparented = kOut2,
               .turns = kTurns2,
               .carouselX = 9.46f,
               .carouselTime = 2,
               .singles = kSingles2},
    TyreChoice{.names = {"tyre3", "msgTyre3", "tyre3_1", "tyre3_action", "tyre3_2", "tyre3_action2"},
               .reparented = kOut3,
               .turns = kTurns3,
               .carouselX = 9.46f,
               .carouselTime = 1,
               .singles = kSingles3},
    TyreChoice{.names = {"tyre4", "msgTyre4", "tyre4_1", "tyre4_action", "tyre4_2", "tyre4_action2"},
               .reparented = kOut4,
               .turns = kTurns4,
               .carouselX = -9.46f,
               .carouselTime = 2,
               .singles = kSingles4},
    TyreChoice{.names = {"tyre5", "msgTyre5", "tyre5_1", "tyre5_action", "tyre5_2", "tyre5_action2"},
               .reparented = kOut5,
               .turns = kTurns5,
               .carouselX = -9.46f,
               .carouselTime = 2},
};

constexpr std::array<std::string_view, 5> kAllChoices{"tyre1", "tyre2", "tyre3", "tyre4", "tyre5"};

// While the station waits for a choice, "hand10" hops along the choices and back, pressing on each
// as "tyreGlow" lights up behind it.
constexpr std::string_view kChoiceHand = "hand10";
constexpr std::string_view kChoiceGlow = "tyreGlow";
// Indices into kAllChoices, there and back. Each end appears once and the wrap goes from 1 to 0,
// so no choice is pressed twice in a row. With 0.4 s to move and 0.75 s to press, a round takes
// about 8 x 1.15 = 9.2 s.
constexpr std::array<std::size_t, 8> kHops{0, 1, 2, 3, 4, 3, 2, 1};
constexpr float kCarouselStopX = 0;
constexpr float kFingertipAbove = 0.95f;  // on the top edge of a choice
constexpr float kPressDepth = 0.25f;

// The hint's own sprite says whether the station still waits: a choice hides it.
bool waitingForChoice(const engine::Engine& engine) { return engine.find(kChoiceHand).sprite->colour.a > 0; }

// Where the wheels of every choice are fitted, in the world.
constexpr engine::Vec2 kFirstWheelPlace{-1.87f, -0.29f};
constexpr engine::Vec2 kSecondWheelPlace{1.59f, -0.31f};

}  // namespace

// Three fixed entries are followed by five for each row of kChoices, 3 + 5 x 5 = 28 in all. The
// index sequence is needed because the row is a template argument and must be known at compile
// time.
void Scene_02::addTyreMethods(engine::Methods<Scene_02>& table) {
    table.emplace_back("showTyres", &Scene_02::showTyres);
    table.emplace_back("next", &Scene_02::next);
    table.emplace_back("pointAtChoices", &Scene_02::pointAtChoices);
    const auto addMembers = [&]<std::size_t... C>(std::index_sequence<C...>) {
        ((table.emplace_back(kChoices[C].names.tap, &Scene_02::chooseTyre<C>),
          table.emplace_back(kChoices[C].names.firstAction, &Scene_02::firstWheelAction<C>),
          table.emplace_back(kChoices[C].names.firstWheel, &Scene_02::firstWheelLanded<C>),
          table.emplace_back(kChoices[C].names.secondAction, &Scene_02::secondWheelAction<C>),
          table.emplace_back(kChoices[C].names.secondWheel, &Scene_02::secondWheelLanded<C>)),
         ...);
    };
    addMembers(std::make_index_sequence<kChoices.size()>{});
}

// The wait equals the slide's time, so the buttons come on as the carousel stops; the two numbers
// must change together.
engine::Routine Scene_02::showTyres() {
    tween("tyres", engine::move({.x = kCarouselStopX}).time(2).ease(Ease::Linear));
    co_await wait(2);
    // Paused rather than stopped: a tap on the first choice resumes these same tweens on the other
    // four.
    for (std::string_view choice : kAllChoices) engine().pauseTweens(find(choice));
    for (std::string_view choice : kAllChoices) find(choice).setButtonEnabled(true);
    startRoutine("pointAtChoices");
}

// Runs until the hand is hidden. The hand must be shown before the loop, whose condition reads its
// alpha and would otherwise end the routine at once.
engine::Routine Scene_02::pointAtChoices() {
    flow::showHint(engine(), kChoiceHand);
    tween(kChoiceGlow,
          engine::scale(engine::Axes::all({1.15f, 1.15f, 1})).time(0.35).ease(Ease::OutSine).loop(Loop::PingPong));
    for (std::size_t hop = 0; waitingForChoice(engine()); hop = (hop + 1) % kHops.size()) {
        // The carousel may still be a frame from its stop.
        const engine::GameObject& choice = find(kAllChoices[kHops[hop]]);
        // Aims at the choice's place at rest, the carousel's final x plus the choice's own offset,
        // because the world x could still fall short of it.
        const engine::Vec2 at{kCarouselStopX + choice.localPosition().x, choice.position().y};
        const float above = at.y + kFingertipAbove;
        tween(kChoiceHand, engine::move({.x = at.x, .y = above}).time(0.4).ease(Ease::OutSine));
        co_await wait(0.4);
        // A tap during the wait has already hidden both hints; going on would light the glow
        // again.
        if (!waitingForChoice(engine())) co_return;
        find(kChoiceGlow).setPosition({at.x, at.y, 0});
        flow::showHint(engine(), kChoiceGlow);
        tween(kChoiceHand,
              engine::move({.y = above - kPressDepth}).time(0.25).ease(Ease::OutSine).loop(Loop::PingPong));
        // Long enough for three strokes of 0.25 s: down, up, down.
        co_await wait(0.75);
        if (!waitingForChoice(engine())) co_return;
        flow::hideHint(engine(), kChoiceGlow);
    }
}

// Hiding the hand is also what ends pointAtChoices, which is not stopped here but returns at its
// next check.
void Scene_02::stopPointingAtChoices() {
    for (std::string_view hint : {kChoiceHand, kChoiceGlow}) {
        engine().stopTweens(find(hint));
        flow::hideHint(engine(), hint);
    }
}

// Takes one choice and clears the others away. The first choice is 0 as a row but 1 in
// GameManager. Only the first wheel becomes draggable here; the second gets its drag in
// firstWheelLanded, which sets the order of fitting.
template <std::size_t Choice>
void Scene_02::chooseTyre() {
    const TyreChoice& row = kChoices[Choice];
    const ChoiceNames& names = row.names;
    flow::GameManager::Instance().tyre = static_cast<int>(Choice) + 1;
    flow::showHint(engine(), "hand8");
    engine().destroy(find(names.choice));  // at the end of the frame: the steps below still find it
    for (std::string_view choice : kAllChoices) find(choice).setButtonEnabled(false);
    // Must come before the carousel moves off below, or these would be carried along with it.
    for (std::string_view name : row.reparented) find(name).setParent(&find("Scene_02"));
    if (row.resumeTurning)
        for (std::string_view choice : kAllChoices)
            if (choice != names.choice) engine().resumeTweens(find(choice));
    for (const Turn& turn : row.turns) tween(turn.choice, engine::rotate({.z = turn.z}).speed(110).ease(Ease::Linear));
    tween("tyres", engine::move({.x = row.carouselX}).time(row.carouselTime).ease(Ease::Linear));
    for (const SingleMove& single : row.singles)
        tween(single.choice, engine::move({.x = single.x}).time(1).ease(Ease::Linear));
    engine().addBehaviour<drag::Drag>(find(names.firstWheel));
    stopPointingAtChoices();
}

// Moves the wheel onto its place and starts the routine registered under the wheel's own name: for
// row 0 that is tyre1_1, which runs firstWheelLanded<0>.
template <std::size_t Choice>
void Scene_02::firstWheelAction() {
    const ChoiceNames& row = kChoices[Choice].names;
    flow::hideHint(engine(), "hand8");
    tween(row.firstWheel,
          engine::move({.x = kFirstWheelPlace.x, .y = kFirstWheelPlace.y}).time(0.1).ease(Ease::Linear));
    startRoutine(row.firstWheel);
}

// The first wait matches the 0.1 s move of firstWheelAction, so the celebration starts with the
// wheel in place; the second leaves it 2.5 s before the next drag is offered.
template <std::size_t Choice>
engine::Routine Scene_02::firstWheelLanded() {
    co_await wait(0.1);
    celebrations();
    co_await wait(2.5);
    engine().addBehaviour<drag::Drag>(find(kChoices[Choice].names.secondWheel));
    flow::showHint(engine(), "hand9");
}

template <std::size_t Choice>
void Scene_02::secondWheelAction() {
    const ChoiceNames& row = kChoices[Choice].names;
    tween(row.secondWheel,
          engine::move({.x = kSecondWheelPlace.x, .y = kSecondWheelPlace.y}).time(0.1).ease(Ease::Linear));
    flow::hideHint(engine(), "hand9");
    startRoutine(row.secondWheel);
}

// Timed like the first wheel, but here the station is done: the next scene loads 0.1 + 2.5 = 2.6 s
// after the wheel's move begins.
template <std::size_t Choice>
engine::Routine Scene_02::secondWheelLanded() {
    co_await wait(0.1);
    celebrations();
    co_await wait(2.5);
    next();
}

void Scene_02::next() { loadScene(flow::scenes::kFrontParts); }

}  // namespace stations
