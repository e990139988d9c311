#include "engine/json_text.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/scene_error.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Where the parser stands, kept from its events: each open container with its last key or its
// count of elements so far.
class Position {
public:
    // The path of the value the parser reads next.
    std::string next() const { return open_.empty() ? "" : path() + step(); }
    int depth() const { return static_cast<int>(open_.size()); }

    void enter(bool array) { open_.push_back({array, open_.empty() ? "" : step()}); }
    void leave() {
        open_.pop_back();
        counted();
    }
    void counted() {
        if (!open_.empty() && open_.back().array) ++open_.back().elements;
    }
    void key(std::string k) { open_.back().key = std::move(k); }

private:
    struct Open {
        bool array;
        std::string at;  // this container's own step of the path, "/key" or "/3"
        std::size_t elements = 0;
        std::string key;
    };
    std::string path() const {
        std::string path;
        for (const Open& o : open_) path += o.at;
        return path;
    }
    std::string step() const {
        const Open& o = open_.back();
        return "/" + (o.array ? std::to_string(o.elements) : o.key);
    }

    std::vector<Open> open_;
};

// Whether `j` holds containers deeper than `depth` more levels; looks no further down than that.
bool deeperThan(const json& j, int depth) {
    if (!j.is_structured()) return false;
    if (depth == 0) return true;
    return std::any_of(j.begin(), j.end(), [&](const json& inner) { return deeperThan(inner, depth - 1); });
}

// Parses following the parser's every step, to say where a fault is.
json parseFollowing(const std::string& file, const std::string& text) {
    Position position;
    auto follow = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (position.depth() >= kMaxJsonDepth)
                    throw SceneError(file, position.next(), "nested deeper than " + std::to_string(kMaxJsonDepth));
                position.enter(event == json::parse_event_t::array_start);
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                position.leave();
                break;
            case json::parse_event_t::key:
                position.key(parsed.get<std::string>());
                break;
            case json::parse_event_t::value:
                position.counted();
                break;
        }
        return true;
    };
    try {
        return json::parse(text, follow);
    } catch (const json::parse_error& e) {
        // Failing at the first byte, the file is not JSON at all (a wrong file given, as a rule).
        throw SceneError(
            file, "",
            e.byte <= 1 ? "not JSON (malformed at byte 1)" : "malformed JSON at byte " + std::to_string(e.byte));
    } catch (const json::out_of_range&) {  // the only one the parser throws: a number beyond a double
        throw SceneError(file, position.next(), "expected a number of at most 1e6 in size");
    }
}

// Closes the file however the read ends.
struct OpenFile {
    int fd;
    ~OpenFile() { ::close(fd); }
};

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

std::string tooLarge() {
    return "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB, more than any game file";
}

}  // namespace

json parseJsonText(const std::string& file, const std::string& text) {
    // The parser takes a NUL as the end of the text and would quietly drop the rest.
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        throw SceneError(file, "", "malformed JSON at byte " + std::to_string(nul + 1));
    // A good text is parsed at full speed; one with a fault is parsed again, step by step, to say where.
    try {
        json parsed = json::parse(text);
        if (!deeperThan(parsed, kMaxJsonDepth)) return parsed;
    } catch (const json::exception&) {
    }
    return parseFollowing(file, text);
}

std::string readFileText(const std::string& file) {
    // Opened without blocking, so a named pipe with no writer cannot hold the game; its type is
    // then checked on the open file itself, before a single byte is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw SceneError(file, "", "cannot open the file");
    const OpenFile open{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw SceneError(file, "", "cannot open the file");
    if (!S_ISREG(status.st_mode))
        throw SceneError(file, "", std::string("is ") + kindOf(status.st_mode) + ", not a file");
    if (status.st_size > kMaxFileBytes) throw SceneError(file, "", tooLarge());
    // The file may grow while it is read: read one byte past the limit to see it.
    std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == text.size()) {
            if (text.size() > static_cast<std::size_t>(kMaxFileBytes)) throw SceneError(file, "", tooLarge());
            text.resize(std::min(text.size() * 2, static_cast<std::size_t>(kMaxFileBytes) + 1));
        }
        const ssize_t got = ::read(fd, text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw SceneError(file, "", "cannot read the file");
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    text.resize(length);
    return text;
}

bool isModestNumber(const json& j) { return j.is_number() && std::abs(j.get<double>()) <= kLargestNumber; }

bool isInt(const json& j) {
    using Limits = std::numeric_limits<int>;
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (!j.is_number_integer()) return false;
    const auto value = j.get<std::int64_t>();
    return value >= Limits::min() && value <= Limits::max();
}

}  // namespace engine
