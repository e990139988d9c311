// The art, sound and font files of a content folder are read only where they resolve inside it,
// links followed: one that a link leads out is the missing file's stand-in (the placeholder,
// silence, the next font) with one warning naming it and where it leads. Links that stay inside,
// and a font linked to the system's copy, are read as the files themselves.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "fixture_scene.hpp"
#include "frontend/audio.hpp"
#include "frontend/fonts.hpp"
#include "frontend/pictures.hpp"

namespace frontend {
namespace {

namespace fs = std::filesystem;

// Opaque red as a 0xAARRGGBB pixel, the value that red.svg leaves in the middle of the picture
// when it is really drawn.
constexpr std::uint32_t kRed = 0xffff0000;

// Splits captured stderr at its newlines. Empty text gives an empty vector, so a silent run
// compares equal to a list of no warnings, and the newline that ends the last warning adds no
// empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// content/ holds art/, sounds/, fonts/ and shared/ (the real files a link inside may lead to);
// outside/ beside it holds the same files.
class ContentLinks : public testing::Test {
protected:
    // The process id in the folder's name keeps test processes running side by side apart. Tests
    // in one process share the path, so whatever an earlier run left there is cleared before the
    // folders are made.
    ContentLinks() : root_(fs::temp_directory_path() / ("tl_links_" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        for (const char* folder : {"content/art", "content/sounds", "content/fonts", "content/shared", "outside"})
            fs::create_directories(root_ / folder);
        const std::string fixture = frontend_test::kFixtureContent;
        // Both places get the same files, so a link leads to equally readable contents either way,
        // and only the place it leads to can decide the outcome.
        for (const fs::path& place : {root_ / "content/shared", root_ / "outside"}) {
            fs::copy_file(fixture + "/art/red.svg", place / "red.svg");
            fs::copy_file(fixture + "/art/green.png", place / "green.png");
            fs::copy_file(fixture + "/sounds/beep.wav", place / "beep.wav");
            fs::copy_file(fixture + "/fonts/DejaVuSans.ttf", place / "DejaVuSans.ttf");
        }
        // The temporary folder may itself be reached through a link, and the warnings name the
        // resolved place a link leads to, so the expected path is resolved too. It can only be
        // resolved once the folder exists.
        outside_ = fs::canonical(root_ / "outside").string();
    }
    ~ContentLinks() override { fs::remove_all(root_); }

    // The folder as it is handed to the classes under test, not resolved: the warnings are
    // expected to repeat it in this spelling.
    std::string content() const { return (root_ / "content").string(); }
    // Makes content/<name> a link to `to`: "shared/..." inside, "outside/..." out.
    std::string link(const std::string& name, const std::string& to) const {
        // For example, link("art/out.svg", "outside/red.svg") makes content/art/out.svg point to
        // outside/red.svg under root_. create_symlink throws if the name is taken, so a test that
        // links the same name twice must remove the first link in between.
        const fs::path at = root_ / "content" / name;
        const fs::path target = to.starts_with("shared/") ? root_ / "content" / to : root_ / to;
        fs::create_symlink(target, at);
        return at.string();
    }
    // The part of the warning that pictures, sounds and fonts have in common; each test puts its
    // own words around it.
    std::string leadsOut(const std::string& file) const {
        return "leads to " + outside_ + "/" + file + ", outside " + content();
    }

    fs::path root_;
    std::string outside_;
};

TEST_F(ContentLinks, ArtIsDrawnOnlyWhereItResolvesInsideTheContent) {
    struct Case {
        const char* what;
        std::string art, to;
        bool drawn;
        std::string warning;  // empty: none
    };
    // Vector art and bitmaps are both covered, and their warnings begin differently: "art file"
    // for the SVG and "image file" for the PNG.
    const Case cases[] = {
        {"an SVG linked inside", "in.svg", "shared/red.svg", true, ""},
        {"an SVG linked outside", "out.svg", "outside/red.svg", false,
         "art file " + content() + "/art/out.svg cannot be drawn (" + leadsOut("red.svg") + ")"},
        {"a bitmap linked outside", "out.png", "outside/green.png", false,
         "image file " + content() + "/art/out.png cannot be drawn (" + leadsOut("green.png") + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link("art/" + c.art, c.to);
        // Each case gets its own engine and Pictures, so no picture loaded or warning given for an
        // earlier case can change what this one shows.
        engine::EngineConfig config;
        config.scenesFolder = frontend_test::kFixtures + "/scenes";
        config.collections.add("fixture", "art", c.art);
        engine::Engine engine(config);
        engine.boot();
        engine::GameObject& sprite = engine.createObject("sprite");
        sprite.sprite = engine::Sprite{};
        sprite.sprite->collection = "fixture";
        sprite.sprite->name = "art";
        sprite.sprite->size = {4, 4};

        Pictures pictures(320, 180, content());
        testing::internal::CaptureStderr();
        // Two frames are drawn because the sprite wants its file in each of them, while the
        // warning must be printed only once.
        pictures.draw(engine);
        pictures.draw(engine);
        const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());
        // The middle of the 320x180 picture, which the 4x4 sprite covers.
        const std::uint32_t centre = pictures.pixel(160, 90);
        if (c.drawn) {
            EXPECT_EQ(centre, kRed) << std::hex << centre;
        } else {
            EXPECT_NE(centre, kRed) << "the file outside was drawn";
        }
        if (c.warning.empty()) {
            // The message is evaluated only when the check fails, that is when there is a line, so
            // front() is not called on an empty vector.
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            // An ASSERT and not an EXPECT, since lines[0] below must not be read when nothing was
            // printed.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "tinkerlane: warning: " + c.warning + "; showing the placeholder");
        }
    }
}

TEST_F(ContentLinks, ASoundIsPlayedOnlyWhereItResolvesInsideTheContent) {
    link("sounds/in.wav", "shared/beep.wav");
    link("sounds/out.wav", "outside/beep.wav");
    // What is printed while the audio and the scene are made is kept out of the cases' captures,
    // and is shown if the device does not open.
    testing::internal::CaptureStderr();
    Audio audio(content() + "/sounds");
    frontend_test::FixtureScene scene;
    const std::string startup = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(audio.open()) << startup;
    struct Case {
        const char* clip;
        int playing;
        std::string warning;
    };
    const Case cases[] = {
        {"in", 1, ""},
        {"out", 0,
         "tinkerlane: warning: sound " + content() + "/sounds/out.wav cannot be played (" + leadsOut("beep.wav") + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        engine::GameObject& source = scene.engine.createObject(c.clip);
        source.sound = engine::SoundSource{};
        source.sound->clip = c.clip;
        // Looping keeps the clip playing however short it is, so the count of playing channels
        // below does not depend on timing.
        source.sound->loop = true;
        testing::internal::CaptureStderr();
        source.playSound();
        audio.sync(scene.engine);
        const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());
        // Channel -1 asks for the number of playing channels over the whole mixer, so a sound left
        // from the case before would be counted here as well.
        EXPECT_EQ(Mix_Playing(-1), c.playing);
        EXPECT_EQ(lines, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
        // Destroying the source, stepping the engine and syncing again lets the audio stop the
        // loop. Without this the channel of "in" would still be playing when "out" expects none.
        scene.engine.destroy(source);
        scene.engine.step(1.0 / 60);
        audio.sync(scene.engine);
    }
}

TEST_F(ContentLinks, AFontLinkedOutIsPassedOverUnlessItLeadsToTheNextFoldersCopy) {
    const std::string shipped = frontend_test::kFixtureContent + "/fonts";
    struct Case {
        const char* what;
        std::string to;
        std::string warning;
    };
    // The second link leads out of the content folder too, but to the very file the next folder
    // would supply, so there is nothing to warn about. The third leads to an equal copy in another
    // place, which is passed over with a warning.
    const Case cases[] = {
        {"linked inside", "shared/DejaVuSans.ttf", ""},
        {"linked to the next folder's copy", shipped + "/DejaVuSans.ttf", ""},
        {"linked outside", "outside/DejaVuSans.ttf",
         "tinkerlane: warning: font file " + content() + "/fonts/DejaVuSans.ttf " + leadsOut("DejaVuSans.ttf") +
             "; text is drawn with " + shipped + "/DejaVuSans.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path font = root_ / "content/fonts/DejaVuSans.ttf";
        // Takes away the link of the case before, not the file it leads to. On the first pass
        // there is nothing to remove, which is no error.
        fs::remove(font);
        if (c.to.starts_with("/"))
            fs::create_symlink(c.to, font);
        else
            link("fonts/DejaVuSans.ttf", c.to);
        testing::internal::CaptureStderr();
        {
            // The content folder is searched before the shipped one, so a usable font comes back
            // in all three cases and only the warning tells them apart. The inner scope ends the
            // Fonts before the capture is read.
            Fonts fonts({content() + "/fonts", shipped});
            EXPECT_NE(fonts.get(FontFace::Regular, 20), nullptr);
        }
        const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());
        std::vector<std::string> regular;  // the bold face is missing from the content: not this test's
        for (const std::string& line : lines)
            if (line.find("Bold") == std::string::npos) regular.push_back(line);
        EXPECT_EQ(regular, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    }
}

}  // namespace
}  // namespace frontend
