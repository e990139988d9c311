#pragma once
// A bad scene file: one line naming the file, the JSON path and what is wrong.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& file, const std::string& path, const std::string& what)
        : std::runtime_error(oneLine(file + ": " + (path.empty() ? "/" : path) + ": " + what)) {}

private:
    // Names and keys quoted from the file may hold line breaks or terminal escapes: they are
    // written escaped, as JSON writes them, so the report stays one plain line.
    static std::string oneLine(std::string_view text) {
        std::string line;
        for (const char c : text) {
            switch (c) {
                case '\n':
                    line += "\\n";
                    break;
                case '\r':
                    line += "\\r";
                    break;
                case '\t':
                    line += "\\t";
                    break;
                default:
                    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
                        line += c;
                        break;
                    }
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    line += escaped;
            }
        }
        return line;
    }
};

}  // namespace engine
