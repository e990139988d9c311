#pragma once
// Strict mode (--strict): the faults that play passes over quietly (an ended step, a method a
// behaviour lacks, a scene index the table lacks, a missing asset) stop the run instead, with one
// line saying what ended where. Engine::fault throws it; without strict mode it does nothing.

#include <stdexcept>

namespace engine {

class StrictStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~StrictStop() override;
};

}  // namespace engine
