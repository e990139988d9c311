#pragma once
// The game log: information and warning lines, exactly as the game writes them. Separate from
// the debug channel, which reports ended steps and is off unless --verbose.

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning };

struct LogLine {
    LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

// Every line goes to the output and the observer; the log itself keeps only the latest
// kLogHistory, so that a long run's memory does not grow with its lines.
class Log {
public:
    static constexpr std::size_t kLogHistory = 1000;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warn(std::string_view text) { write(LogLevel::Warning, text); }

    const std::deque<LogLine>& lines() const { return lines_; }  // the latest, oldest first
    std::uint64_t written() const { return written_; }           // every line since the start
    void setOutput(std::ostream* out) { out_ = out; }            // one text per line, no decoration
    void setObserver(std::function<void(const LogLine&)> observer) { observer_ = std::move(observer); }

private:
    void write(LogLevel level, std::string_view text);

    std::deque<LogLine> lines_;
    std::uint64_t written_ = 0;
    std::ostream* out_ = nullptr;
    std::function<void(const LogLine&)> observer_;
};

class Debug {
public:
    void setVerbose(bool on) { verbose_ = on; }
    bool verbose() const { return verbose_; }
    void report(std::string_view text) const;

private:
    bool verbose_ = false;
};

}  // namespace engine
