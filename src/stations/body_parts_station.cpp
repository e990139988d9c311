/*
 * Plays the station as a chain of tweens, each naming the method to run when it ends; methods()
 * ties those names to members. After the two hooks, each row of kParts takes its turn: its lifter
 * slides in, the part becomes draggable, the part is fitted, and the lifter leaves and calls the
 * next. The four steps are templates over the row's index, so the order and the names live in the
 * table alone.
 */
#include "stations/body_parts_station.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "drag/drag.hpp"
#include "engine/engine.hpp"
#include "flow/station.hpp"

namespace stations {
namespace {

using engine::Ease;

// One lifter's round. The names are views of string literals, which last as long as the program.
struct LifterPart {
    std::string_view part, lifter;
    // The first four are names this row's own methods are registered under. `next` is called once
    // the lifter has gone, so it must match the arrival of the row below; the last row leads on to
    // showTyres.
    std::string_view arrival, hint, action, exit, next;
    // Hidden as soon as the part starts moving to its fitted place.
    std::string_view targetHint;
    float fittedX, fittedY;  // in the lifter's space
};

// In the order the lifters come.
constexpr std::array kParts{
    LifterPart{"door", "lifterDoor", "showLifterDoor", "hand2_indication1", "doorAction", "removeLifterDoor",
               "showLifterSidePart", "hand1", 2.855917f, -1.977898f},
    LifterPart{"sidePart", "lifterSidePart", "showLifterSidePart", "hand2_indication2", "sidePartAction",
               "removeLifterSidePart", "showLifterSeat", "hand3", 2.85964f, -1.990106f},
    LifterPart{"seat", "lifterSeat", "showLifterSeat", "hand2_indication3", "seatAction", "removeLifterSeat",
               "showLifterBackLight", "hand4", 2.866256f, -1.977285f},
    LifterPart{"backLight", "lifterBackLight", "showLifterBackLight", "hand2_indication4", "backLightAction",
               "removeLifterBackLight", "showLifterFrontLight", "hand5", 2.858161f, -1.967744f},
    LifterPart{"frontLight", "lifterFrontLight", "showLifterFrontLight", "hand2_indication5", "frontLightAction",
               "removeLifterFrontLight", "showTyres", "hand6", 2.831277f, -1.967628f},
};

// World x where a lifter halts with its part, and below it the x it leaves for, further left.
constexpr float kLifterStopX = -2.86f;
constexpr float kLifterGoneX = -7.2f;

}  // namespace

// Built on the first call and shared from then on: three entries by hand, then the lifter parts
// and the tyres.
const engine::Methods<Scene_02>& Scene_02::methods() {
    static const engine::Methods<Scene_02> table = [] {
        engine::Methods<Scene_02> t{
            {"removeHook", &Scene_02::removeHook},
            {"hand2_indication6", &Scene_02::hand2_indication6},
            {"celebrations", &Scene_02::celebrations},
        };
        addLifterPartMethods(t);
        addTyreMethods(t);
        return t;
    }();
    return table;
}

// Unrolls the table at compile time into four entries a row, 20 for five rows. Row 0, for
// instance, ties "showLifterDoor" to showLifter<0>. The row is a template argument because a
// method called by name has no parameter to carry it.
void Scene_02::addLifterPartMethods(engine::Methods<Scene_02>& table) {
    const auto addMembers = [&]<std::size_t... P>(std::index_sequence<P...>) {
        ((table.emplace_back(kParts[P].arrival, &Scene_02::showLifter<P>),
          table.emplace_back(kParts[P].hint, &Scene_02::indicatePart<P>),
          table.emplace_back(kParts[P].action, &Scene_02::partAction<P>),
          table.emplace_back(kParts[P].exit, &Scene_02::removeLifter<P>)),
         ...);
    };
    addMembers(std::make_index_sequence<kParts.size()>{});
}

void Scene_02::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.RequestBannerAd(); });
    for (const char* choice : {"tyre1", "tyre2", "tyre3", "tyre4", "tyre5"}) find(choice).setButtonEnabled(false);
    flow::hideHints(engine(), {"hand2", "hand1", "hand3", "hand4", "hand5", "hand6", "hand7", "hand8", "hand9"});
    // Out of sight until removeHook swaps it in for hook1.
    find("hook2").hide();
    tween("hook1", engine::move({.y = 1.9f}).time(4).ease(Ease::Linear).onComplete("removeHook"));
}

void Scene_02::removeHook() {
    find("hook1").hide();
    find("hook2").show();
    tween("hook2", engine::move({.y = 5.08f}).time(3).ease(Ease::Linear).onComplete("showLifterDoor"));
}

// Slides the lifter in over 3 s, then calls the row's hint by name.
template <std::size_t Part>
void Scene_02::showLifter() {
    const LifterPart& row = kParts[Part];
    tween(row.lifter, engine::move({.x = kLifterStopX}).time(3).ease(Ease::Linear).onComplete(std::string(row.hint)));
}

// The drag behaviour is added only now, so it cannot act on the part while the lifter is still
// moving.
template <std::size_t Part>
void Scene_02::indicatePart() {
    flow::showHint(engine(), "hand2");
    engine().addBehaviour<drag::Drag>(find(kParts[Part].part));
}

// Settles the part in half a second. The target is local, so the part must still be the lifter's
// child here; removeLifter takes it off afterwards.
template <std::size_t Part>
void Scene_02::partAction() {
    const LifterPart& row = kParts[Part];
    flow::hideHint(engine(), row.targetHint);
    tween(row.part, engine::move({.x = row.fittedX, .y = row.fittedY})
                        .isLocal()
                        .time(0.5)
                        .ease(Ease::Linear)
                        .onComplete(std::string(row.exit)));
}

template <std::size_t Part>
void Scene_02::removeLifter() {
    const LifterPart& row = kParts[Part];
    celebrations();
    // Moved from the lifter to the scene before the lifter leaves, or the part would be carried
    // off with it.
    find(row.part).setParent(&find("Scene_02"));
    // The delay leaves the celebration 2.5 s before the lifter moves; with the 2 s slide, the next
    // method comes after 4.5 s.
    tween(row.lifter,
          engine::move({.x = kLifterGoneX}).time(2).delay(2.5).ease(Ease::Linear).onComplete(std::string(row.next)));
}

// Nothing in the station calls this: the scene has no mirror to fit.
void Scene_02::hand2_indication6() {
    flow::showHint(engine(), "hand2");
    engine().addBehaviour<drag::Drag>(find("mirror"));
}

// Called directly by removeLifter, and open to calls by name through the table.
void Scene_02::celebrations() { flow::celebrate(engine()); }

}  // namespace stations
