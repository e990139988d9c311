#pragma once
// The game's fonts, DejaVu Sans from Debian's fonts-dejavu-core, opened at pixel sizes.

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace frontend {

enum class FontFace { Regular, Bold };

inline constexpr const char* kFontPackage = "fonts-dejavu-core";
const char* fontPath(FontFace face);

struct FontMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Fonts {
public:
    Fonts();  // throws FontMissing naming the file and the package
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TTF_Font* get(FontFace face, int pixelSize);

private:
    std::map<std::pair<FontFace, int>, TTF_Font*> open_;
};

}  // namespace frontend
