#include "ads/sdk/sim_network.hpp"

namespace ads::sdk {

SimNetwork::SimNetwork(const SimSettings& settings, TraceHook trace)
    : SimCore(settings, std::move(trace)),
      SimAdMob(static_cast<SimCore&>(*this)),
      SimPellora(static_cast<SimCore&>(*this)) {}

// Events still queued reach Pellora listeners through SimPellora, so the worker ends before it does.
SimNetwork::~SimNetwork() { finishDelivery(); }

}  // namespace ads::sdk
