#include "ads/networks.hpp"

namespace ads {
namespace {

Networks current;

}  // namespace

void setNetworks(Networks networks) { current = networks; }

const Networks& networks() { return current; }

}  // namespace ads
