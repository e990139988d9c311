/*
 * Holds the one pair of network pointers, not owned here, which setNetworks replaces as a whole
 * and the two accessors check at each call.
 */
#include "ads/networks.hpp"

#include "engine/step_abort.hpp"

namespace ads {
namespace {

Networks current;

}  // namespace

void setNetworks(Networks networks) { current = networks; }

const Networks& networks() { return current; }

sdk::MobileAds& admob() {
    if (!current.admob) throw engine::StepAbort("no AdMob network is set up");
    return *current.admob;
}

sdk::PelloraAds& pellora() {
    if (!current.pellora) throw engine::StepAbort("no Pellora network is set up");
    return *current.pellora;
}

}  // namespace ads
