#pragma once
// The harness programs' command lines: "--name value" pairs of whole numbers and texts.

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace harness {

class Arguments {
public:
    // `known` lists the flags with the value each has when absent. Throws std::invalid_argument.
    Arguments(int argc, char** argv, std::map<std::string, std::string> known);

    std::uint64_t whole(const std::string& flag, std::uint64_t most = std::numeric_limits<std::uint64_t>::max()) const;
    const std::string& text(const std::string& flag) const { return values_.at(flag); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace harness
