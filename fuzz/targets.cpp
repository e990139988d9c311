/*
 * Checks a refusal's text against the rule for bad files and turns a breach into an abort, which
 * libFuzzer records as a crash.
 */
#include "targets.hpp"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::string breach(const Outcome& outcome, std::string_view file) {
    if (outcome.accepted) return {};
    if (outcome.error.find_first_of("\n\r") != std::string::npos)
        return "the refusal is more than one line: " + outcome.error;
    // For "fuzzed.json" the text must begin "fuzzed.json: ", colon and space included.
    if (!outcome.error.starts_with(std::string(file) + ": "))
        return "the refusal does not start with the file's name: " + outcome.error;
    return {};
}

void abortOnBreach(const Outcome& outcome, std::string_view file) {
    const std::string fault = breach(outcome, file);
    if (fault.empty()) return;
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
}

}  // namespace fuzz
