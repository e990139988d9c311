#pragma once
// The game's fonts, DejaVu Sans and DejaVu Sans Bold, opened at pixel sizes. Each face's file is
// looked for in a list of folders (the content's fonts/, then the system's copy): a file that is
// missing or broken is reported once on stderr, naming it and what draws the text instead, and the
// next folder's copy stands in, as it does for a file that a link leads out of the place its
// folder belongs to (the content, for its fonts/) other than to a later folder's copy. With no
// copy at all, get() gives no font and the text is drawn as placeholder boxes (TextCache).
// Nothing here stops the game.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace frontend {

enum class FontFace { Regular, Bold };

// Where Debian's fonts-dejavu-core puts the same files.
inline constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

class Fonts {
public:
    // `folders` in the order they are tried, each holding DejaVuSans.ttf and DejaVuSans-Bold.ttf.
    explicit Fonts(const std::vector<std::string>& folders);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null when no file of the face can be used.
    TTF_Font* get(FontFace face, int pixelSize);

private:
    struct Face {
        std::vector<std::string> files;
        std::size_t inUse = 0;  // files.size() when none can be used
    };
    void fallBack(Face& face, const std::string& why);

    bool started_;
    Face faces_[2];
    std::map<std::pair<FontFace, int>, TTF_Font*> open_;
    std::set<std::string> warned_;
};

}  // namespace frontend
