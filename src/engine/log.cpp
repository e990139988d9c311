/*
 * Keeps the newest kLogHistory lines and passes each new one to an optional stream and observer;
 * debug reports reach stderr only when verbose.
 */
#include "engine/log.hpp"

#include <iostream>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
    if (lines_.size() == kLogHistory) lines_.pop_front();
    lines_.push_back({level, std::string(text)});
    ++written_;
    if (out_) *out_ << text << '\n' << std::flush;
    if (observer_) observer_(lines_.back());
}

void Debug::report(std::string_view text) const {
    if (verbose_) std::cerr << "debug: " << text << '\n';
}

}  // namespace engine
