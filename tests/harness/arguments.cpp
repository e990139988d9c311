/*
 * Reads pairs of flag and value over a table of known flags and their defaults, and turns a value
 * into a bounded whole number on request.
 */
#include "arguments.hpp"

#include <charconv>
#include <stdexcept>

namespace harness {

Arguments::Arguments(int argc, char** argv, std::map<std::string, std::string> known) : values_(std::move(known)) {
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        // Checked before the value, so a lone unknown flag at the end is reported as unknown.
        if (!values_.contains(flag)) throw std::invalid_argument("unknown option '" + flag + "'");
        if (i + 1 >= argc) throw std::invalid_argument(flag + ": needs a value");
        values_[flag] = argv[i + 1];
    }
}

std::uint64_t Arguments::whole(const std::string& flag, std::uint64_t most) const {
    const std::string& text = values_.at(flag);
    std::uint64_t value = 0;
    // For an unsigned value from_chars takes no sign or leading space; in "12x" it stops early,
    // which the check on `end` catches.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > most)
        throw std::invalid_argument(flag + ": expected a whole number from 0 to " + std::to_string(most) + ", got '" +
                                    text + "'");
    return value;
}

}  // namespace harness
