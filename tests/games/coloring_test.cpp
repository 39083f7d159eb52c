#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_helper.h"
#include "engine/files.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/coloring/coloring_art.h"
#include "games/coloring/coloring_book.h"
#include "games/coloring/paint_file.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_world.h"

namespace {

using engine::Pixels;
using engine::Vec2;
using games::ColoringPage;
using games::PagePaint;
using testing_support::TestWorld;
namespace art = games::coloring_art;

constexpr const char* kPaint = "Canvas/Board/Sheet/Paint";
// Page pixels on the first page (the cat): inside its body, its head, and on its body's outline.
constexpr Vec2 kBody{672, 656}, kHead{512, 300}, kSky{100, 100};

// Takes a palette index counted from zero, while the scene's colour buttons count from one:
// paintOf(8) is what button Colour9 paints.
std::uint32_t paintOf(int index) {
    const art::Paint c = art::kPalette[std::size_t(index)];
    return engine::packRgba(c.r, c.g, c.b);
}

struct Coloring : ::testing::Test {
    TestWorld tw;

    void SetUp() override { open(0); }
    void open(int page) {
        games::PageSelect::selectedPage = page;
        tw.load("ColoringPage");
    }
    ColoringPage& page() { return *tw.find(kPaint)->get<ColoringPage>(); }
    const Pixels& paint() { return page().paint()->paint(); }
    // Where a page pixel is on screen.
    Vec2 screen(Vec2 p) {
        engine::Bounds b = tw.find(kPaint)->rect()->worldBounds();
        return {b.min.x + (p.x + 0.5f) / art::kPageWidth * (b.max.x - b.min.x),
                b.max.y - (p.y + 0.5f) / art::kPageHeight * (b.max.y - b.min.y)};
    }
    void fill(Vec2 p, int colour) {
        ASSERT_TRUE(tw.click("Canvas/Board/Colours/Colour" + std::to_string(colour + 1)));
        ASSERT_TRUE(tw.click("Canvas/Board/Tools/Fill"));
        tw.tap(screen(p));
    }
    void stroke(const char* tool, Vec2 from, Vec2 to) {
        ASSERT_TRUE(tw.click(std::string("Canvas/Board/Tools/") + tool));
        tw.drag(screen(from), screen(to), 0, 8);
    }
    // The pixels a fill from p must reach: open pixels joined to it, over the page's walls.
    std::vector<bool> region(Vec2 p) {
        const PagePaint& pp = *page().paint();
        std::vector<bool> in(std::size_t(pp.width() * pp.height()));
        std::deque<std::pair<int, int>> todo{{int(p.x), int(p.y)}};
        const std::uint32_t target = pp.paint().at(int(p.x), int(p.y));
        while (!todo.empty()) {
            auto [x, y] = todo.front();
            todo.pop_front();
            if (!pp.paint().contains(x, y) || pp.isWall(x, y)) continue;
            std::size_t i = std::size_t(y * pp.width() + x);
            if (in[i] || pp.paint().data[i] != target) continue;
            in[i] = true;
            todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        return in;
    }
    std::filesystem::path savedFile(int p = 0) { return games::paintFile(tw.dataDir(), p); }
    // The page's colouring on the disk once the writer has written what it was handed.
    std::optional<Pixels> onDisk(int p = 0) {
        tw.world().files.flush();
        engine::FileRead read =
            engine::readFile(savedFile(p), games::maxPaintBytes(art::kPageWidth, art::kPageHeight));
        return games::decodePaint(read.bytes, art::kPageWidth, art::kPageHeight);
    }
    int filesBeside() {
        int files = 0;
        for ([[maybe_unused]] auto& e :
             std::filesystem::directory_iterator(savedFile().parent_path()))
            ++files;
        return files;
    }
};

TEST_F(Coloring, AFillColoursItsWholeRegionAndNothingElse) {
    ASSERT_TRUE(page().paint()) << "the page's line art is built";
    for (Vec2 seed : {kBody, kSky}) {
        // Both the region and the copy must be taken before the fill, as the pixels outside the
        // region are compared with their earlier values, not with blank. On the second round the
        // body is already coloured and has to stay so.
        const std::vector<bool> expected = region(seed);
        const Pixels before = paint();
        fill(seed, 2);
        std::size_t inside = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i]) ++inside;
            ASSERT_EQ(paint().data[i], expected[i] ? paintOf(2) : before.data[i]) << "pixel " << i;
        }
        // If the seed sat on a wall, the region would be empty and a fill that did nothing would
        // pass the loop above. The minimum size rules that out.
        EXPECT_GT(inside, 20000u) << "a real region";
    }
    EXPECT_EQ(tw.timesPlayed(art::kSoundFill), 2);
    EXPECT_TRUE(tw.played(art::kSoundColour));
}

// A page's lines are still being read when it opens: a tap on its first frame waits for them, so
// it fills its region only, and a first stroke paints.
TEST_F(Coloring, TheFirstTapOnAPageFillsOnlyItsRegion) {
    open(0);  // afresh, with the fill tool and the first colour in hand
    tw.tap(screen(kSky));
    const Pixels filled = paint();
    // Here the region is traced after the fill, so it follows the new colour from the seed. It
    // still stops at walls, so paint that had leaked past a line would lie outside it and fail the
    // blank check.
    const std::vector<bool> expected = region(kSky);
    std::size_t inside = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i]) ++inside;
        ASSERT_EQ(filled.data[i], expected[i] ? paintOf(0) : PagePaint::kBlank) << "pixel " << i;
    }
    EXPECT_GT(inside, 20000u);
    EXPECT_EQ(filled.at(int(kBody.x), int(kBody.y)), PagePaint::kBlank) << "the lines held";
    // Undoing the very first fill has to give a fully blank page, which shows that the picture
    // kept for undo was the one from before the tap.
    ASSERT_TRUE(tw.click("Canvas/Board/Tools/Undo"));
    EXPECT_EQ(paint().data, Pixels(art::kPageWidth, art::kPageHeight, PagePaint::kBlank).data);

    open(1);
    stroke("Brush", {100, 100}, {300, 100});
    EXPECT_EQ(paint().at(200, 100), paintOf(0));
}

TEST_F(Coloring, AFillKeepsBrushStrokesAndATapOnALineFillsBesideIt) {
    stroke("Brush", {600, 656}, {740, 656});
    const std::uint32_t brush = paintOf(0);
    ASSERT_EQ(paint().at(670, 656), brush);
    // The stroke runs from x 600 to 740 at row 656. The fill starts above it at row 600, so it can
    // reach row 700 below only by going round the stroke's ends.
    fill({672, 600}, 6);
    EXPECT_EQ(paint().at(672, 600), paintOf(6));
    EXPECT_EQ(paint().at(670, 656), brush) << "the stroke stays";
    EXPECT_EQ(paint().at(672, 700), paintOf(6)) << "and the fill flows round it";

    // A finger on the head's outline still fills something next to it.
    const PagePaint& pp = *page().paint();
    // Starts inside the head and climbs until it meets a wall, so the tap lands exactly on the
    // line wherever the art puts it. The loop has no other stop and relies on an outline being
    // above.
    int y = 300;
    while (!pp.isWall(512, y)) --y;  // up to the outline
    const Pixels before = paint();
    fill({512, float(y)}, 4);
    EXPECT_NE(paint().data, before.data);
}

TEST_F(Coloring, UndoRestoresEachEarlierPictureExactly) {
    std::vector<Pixels> pictures{paint()};
    fill(kBody, 0);
    pictures.push_back(paint());
    stroke("Brush", {100, 100}, {900, 800});
    pictures.push_back(paint());
    // The eraser crosses the body filled earlier, so it has colour to remove; on blank paper this
    // step would change nothing and the check below would fail.
    stroke("Eraser", {700, 650}, {600, 500});
    pictures.push_back(paint());
    ASSERT_TRUE(tw.click("Canvas/Board/Tools/Clear"));
    ASSERT_TRUE(tw.click("Canvas/ClearDialog/Panel/Yes"));
    pictures.push_back(paint());
    EXPECT_EQ(paint().data, Pixels(art::kPageWidth, art::kPageHeight, PagePaint::kBlank).data);
    // If two neighbouring pictures were equal, an undo that did nothing would go unnoticed in the
    // loop that follows.
    for (std::size_t i = 0; i + 1 < pictures.size(); ++i)
        EXPECT_NE(pictures[i].data, pictures[i + 1].data) << "step " << i << " changed nothing";

    // There are five pictures, the untouched page and one after each of four actions. The last is
    // already on screen, so the walk back starts at index 3 and takes four undos.
    for (int i = int(pictures.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(tw.click("Canvas/Board/Tools/Undo"));
        ASSERT_EQ(paint().data, pictures[std::size_t(i)].data) << "back to step " << i;
    }
    EXPECT_EQ(page().undoSteps(), 0);
    ASSERT_TRUE(tw.click("Canvas/Board/Tools/Undo"));  // nothing left: nothing happens
    EXPECT_EQ(paint().data, pictures[0].data);
    // Four, for the four undos that did something: the extra click on an empty history must not
    // play the sound.
    EXPECT_EQ(tw.timesPlayed(art::kSoundUndo), int(pictures.size()) - 1);
}

TEST_F(Coloring, ClearAsksFirstAndNoKeepsThePicture) {
    fill(kBody, 3);
    const Pixels coloured = paint();
    ASSERT_TRUE(tw.click("Canvas/Board/Tools/Clear"));
    ASSERT_TRUE(tw.find("ClearDialog"));
    EXPECT_EQ(tw.text("Canvas/ClearDialog/Panel/Question"), "Clear the whole page?");
    // The earlier fill left the Fill tool in hand and the sky is still blank, so a tap that got
    // through the dialog would colour it and show up in the final comparison.
    tw.tap(screen(kSky));  // the dialog takes taps meant for the page
    ASSERT_TRUE(tw.click("Canvas/ClearDialog/Panel/No"));
    EXPECT_FALSE(tw.find("ClearDialog"));
    EXPECT_EQ(paint().data, coloured.data);
}

TEST_F(Coloring, EachPagesColouringComesBackAfterARestartAndShowsInThePicker) {
    fill(kBody, 1);
    stroke("Brush", {200, 800}, {1000, 820});
    const Pixels cat = paint();
    tw.tap({10, 10});  // a stray tap off the page changes nothing
    open(5);
    fill(kSky, 5);
    const Pixels house = paint();

    // Page 0 was left by opening page 5, but page 5 is still open at this point, so the two
    // pictures reach their files by different routes.
    tw.restart();
    open(0);
    EXPECT_EQ(paint().data, cat.data);
    open(5);
    EXPECT_EQ(paint().data, house.data);
    open(1);
    EXPECT_EQ(paint().data, Pixels(art::kPageWidth, art::kPageHeight, PagePaint::kBlank).data);

    tw.load("PageSelect");
    // Cards count from one and pages from zero, so the coloured pages 0 and 5 are cards 1 and 6,
    // and card 2 is the untouched page 1.
    auto thumb = [&](int n) {
        return tw.find("Canvas/Pages/Page" + std::to_string(n) + "/Paint")
            ->get<engine::RawImage>()
            ->texture;
    };
    ASSERT_TRUE(thumb(1));
    EXPECT_EQ(thumb(1)->width, art::kThumbWidth);
    // A thumbnail is read straight from the file: each of its pixels is its block's middle one.
    auto small = games::decodePaint(games::encodePaint(cat), art::kPageWidth, art::kPageHeight,
                                    art::kThumbFactor);
    ASSERT_TRUE(small);
    ASSERT_EQ(small->height, art::kThumbHeight);
    const int f = art::kThumbFactor;
    // With a factor of 4, for example, thumbnail pixel (1, 0) would have to equal page pixel (6,
    // 2).
    for (int y = 0; y < small->height; ++y)
        for (int x = 0; x < small->width; ++x)
            ASSERT_EQ(small->at(x, y), cat.at(x * f + f / 2, y * f + f / 2)) << x << "," << y;
    EXPECT_TRUE(thumb(6));
    EXPECT_FALSE(thumb(2)) << "an untouched page shows blank paper";
}

TEST_F(Coloring, LeavingInTheMiddleOfAStrokeKeepsIt) {
    ASSERT_TRUE(tw.click("Canvas/Board/Tools/Brush"));
    tw.down(screen({100, 100}));
    tw.move(screen({400, 120}));
    const Vec2 finger = screen({700, 140});
    tw.move(finger);
    const Pixels painted = paint();
    tw.world().loadScene("MainMenu");
    tw.step();
    tw.up(finger);
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");
    auto saved = onDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->data, painted.data);
    EXPECT_EQ(filesBeside(), 1) << "no temporary file is left";
}

// A saved picture that cannot be trusted: the page starts blank and the log says why.
TEST_F(Coloring, ADamagedSavedPictureFallsBackToTheBlankPage) {
    fill(kBody, 0);
    const std::vector<std::uint8_t> good = games::encodePaint(paint());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* log;
    };
    std::vector<Case> cases = {
        {"empty", {}, "is damaged"},
        {"cut short", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)}, "is damaged"},
        {"a flipped byte", good, "is damaged"},
        {"another page size", games::encodePaint(Pixels(art::kThumbWidth, art::kThumbHeight)),
         "is damaged"},
        {"far too big",
         std::vector<std::uint8_t>(games::maxPaintBytes(art::kPageWidth, art::kPageHeight) + 1),
         "too big"},
    };
    // The byte is flipped in the case's own copy, so the good bytes stay intact for the others.
    // The index ties this line to the order of the list: inserting a case before the third would
    // damage the wrong one.
    cases[2].bytes[cases[2].bytes.size() / 2] ^= 0x40;
    for (const Case& c : cases) {
        ASSERT_EQ(engine::writeFileAtomically(savedFile(), c.bytes), "");
        // Each case gets a new world, so its log holds no messages from earlier cases and its data
        // folder has no picture in the way of copy_file, which throws if the target exists.
        TestWorld fresh;
        std::filesystem::create_directories(games::paintFile(fresh.dataDir(), 0).parent_path());
        std::filesystem::copy_file(savedFile(), games::paintFile(fresh.dataDir(), 0));
        fresh.load("PageSelect");
        EXPECT_FALSE(fresh.find("Canvas/Pages/Page1/Paint")->get<engine::RawImage>()->texture)
            << c.what;
        fresh.load("ColoringPage");
        auto& p = *fresh.find(kPaint)->get<ColoringPage>();
        EXPECT_EQ(p.paint()->paint().data,
                  Pixels(art::kPageWidth, art::kPageHeight, PagePaint::kBlank).data)
            << c.what;
        // The log covers both scenes loaded above, so the message may come from either. The prefix
        // and the reason must stand in the same entry.
        bool said = false;
        for (const auto& e : fresh.world().log.entries())
            said |= e.text.find("coloring:") != std::string::npos &&
                    e.text.find(c.log) != std::string::npos;
        EXPECT_TRUE(said) << c.what;
    }
}

// A file that declares 2^29 + 1 runs in 28 bytes: with a 32-bit size_t (the web build) 8 bytes a
// run times that many wraps to 8, the file's size; its checksum is right, so only the size check
// stands between it and reading 4 GB past its end.
TEST(PaintFile, ASizeDeclaredInTheFileIsCheckedWithoutWrapping) {
    std::vector<std::uint8_t> crafted =
        games::encodePaint(Pixels(art::kPageWidth, art::kPageHeight));
    ASSERT_EQ(crafted.size(), 28u) << "a blank page is one run";
    const std::uint32_t runs = (1u << 29) + 1;
    for (int i = 0; i < 4; ++i) crafted[12 + i] = std::uint8_t(runs >> (8 * i));
    std::uint32_t h = 2166136261u;  // the file's own checksum over what comes before it
    for (std::size_t i = 0; i + 4 < crafted.size(); ++i) h = (h ^ crafted[i]) * 16777619u;
    for (int i = 0; i < 4; ++i) crafted[24 + i] = std::uint8_t(h >> (8 * i));
    EXPECT_EQ(std::uint32_t(28 - 16 - 4), std::uint32_t(8u * runs)) << "the wrap it would hit";
    EXPECT_FALSE(games::decodePaint(crafted, art::kPageWidth, art::kPageHeight));
    // The same check in the web build's 32-bit sizes, where the sum above wraps to 28.
    EXPECT_FALSE(games::holdsRuns(std::uint32_t(28), runs));
    EXPECT_TRUE(games::holdsRuns(std::uint32_t(28), 1));
    EXPECT_TRUE(games::holdsRuns(std::uint64_t(crafted.size()), 1));
}

// A healthy page that this copy of the app may not read (its mode, a read error): the child plays
// on with a blank page, and the colouring on the disk stays as it was.
TEST_F(Coloring, APageThatCannotBeReadIsNeverSavedOver) {
    fill(kBody, 1);
    ASSERT_TRUE(onDisk());
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A world of its own: the parent's threads are not in this process.
        TestWorld blocked;
        const auto file = games::paintFile(blocked.dataDir(), 0);
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(savedFile(), file);
        for (const auto& folder : {blocked.dataDir(), file.parent_path()})
            std::filesystem::permissions(folder, std::filesystem::perms::all);
        chmod(file.c_str(), 0);
        // The superuser is not stopped by a file's mode; the folder is the user's, to remove.
        if (getuid() == 0 &&
            (chown(blocked.dataDir().c_str(), 65534, 65534) != 0 || setuid(65534) != 0))
            _exit(2);
        struct stat before {};
        stat(file.c_str(), &before);
        games::PageSelect::selectedPage = 0;
        blocked.load("ColoringPage");
        auto& p = *blocked.find(kPaint)->get<ColoringPage>();
        const art::Paint c = art::kPalette[3];
        bool ok =
            p.paint() && p.paint()->paint().at(int(kBody.x), int(kBody.y)) == PagePaint::kBlank;
        p.colour = 3;
        p.tool = games::Tool::Fill;
        blocked.tap(screen(kBody));
        ok = ok &&
             p.paint()->paint().at(int(kBody.x), int(kBody.y)) == engine::packRgba(c.r, c.g, c.b);
        blocked.world().files.flush();
        struct stat after {};
        stat(file.c_str(), &after);
        ok = ok && after.st_ino == before.st_ino && after.st_mtime == before.st_mtime &&
             blocked.logged("coloring: cannot read " + file.string() +
                            ": Permission denied; the page plays on without saving over it");
        std::error_code ec;
        std::filesystem::remove_all(blocked.dataDir(), ec);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(Coloring, TheMenuOpensThePickerAPageOpensItAndBothWaysOutWork) {
    tw.load("MainMenu");
    ASSERT_TRUE(tw.click("Canvas/Games/Game3"));
    tw.step();
    ASSERT_EQ(tw.world().activeScene(), "PageSelect");
    ASSERT_TRUE(tw.click("Canvas/Pages/Page7"));
    tw.step();
    EXPECT_TRUE(tw.played(art::kSoundPage));
    ASSERT_EQ(tw.world().activeScene(), "ColoringPage");
    EXPECT_EQ(page().page, 6);
    ASSERT_TRUE(tw.click("Canvas/Board/Tools/Pages"));
    tw.step();
    EXPECT_EQ(tw.world().activeScene(), "PageSelect");
    // Out of a page, by the exit button or Back, is the picker; out of the picker the menu.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "by the Back key" : "by the exit button");
        auto leave = [&] {
            if (backKey)
                tw.driver().pressKey(engine::Key::Back);
            else
                ASSERT_TRUE(tw.click("Canvas/Exit"));
            tw.step(2);
        };
        tw.load("PageSelect");
        ASSERT_TRUE(tw.click("Canvas/Pages/Page2"));
        tw.step();
        ASSERT_EQ(tw.world().activeScene(), "ColoringPage");
        leave();
        EXPECT_EQ(tw.world().activeScene(), "PageSelect");
        leave();
        EXPECT_EQ(tw.world().activeScene(), "MainMenu");
    }

    // In Portuguese the colours are named in Portuguese.
    app::GameHelper::IDIOMA = 3;
    tw.load("ColoringPage");
    ASSERT_TRUE(tw.click("Canvas/Board/Colours/Colour2"));
    EXPECT_TRUE(tw.played(art::colourName(1, 2)));

    // Loaded directly with a page number from nowhere: the first page.
    games::PageSelect::selectedPage = 99;
    tw.load("ColoringPage");
    EXPECT_EQ(page().page, 0);
}

TEST_F(Coloring, ChoosingAColourOrToolMarksItAndTheEraserPaintsWhite) {
    ASSERT_TRUE(tw.click("Canvas/Board/Colours/Colour9"));
    EXPECT_EQ(page().colour, 8);
    EXPECT_TRUE(tw.played(art::colourName(8, 0))) << "its name is spoken";
    EXPECT_TRUE(tw.find("Canvas/Board/Colours/Colour9/Chosen"));
    EXPECT_FALSE(tw.find("Canvas/Board/Colours/Colour1/Chosen"));
    // The sky is coloured first so that the eraser has something to remove. The pixel at row 200,
    // a hundred rows below the stroke, must keep its colour.
    fill(kSky, 8);
    stroke("Eraser", {100, 100}, {300, 100});
    EXPECT_TRUE(tw.find("Canvas/Board/Tools/Eraser/Chosen"));
    EXPECT_FALSE(tw.find("Canvas/Board/Colours/Colour9/Chosen"));
    EXPECT_EQ(paint().at(200, 100), PagePaint::kBlank);
    EXPECT_EQ(paint().at(200, 200), paintOf(8));
}

}  // namespace

namespace {

// On every window shape the page, the tools, the palette and the picker's cards lie on screen,
// apart from each other and clear of the exit button.
TEST(ColoringLayout, EverythingFitsApartOnWideSquareAndTallWindows) {
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{720, 1280}, Vec2{2400, 1080}}) {
        TestWorld tw({.screenSize = screen});
        auto check = [&](const std::vector<std::string>& paths) {
            testing_support::expectOnScreen(tw, screen, paths);
            testing_support::expectApart(tw, paths);
        };
        tw.load("ColoringPage");
        std::vector<std::string> page{"Canvas/Board/Sheet"};
        for (const char* t : {"Pages", "Fill", "Brush", "Eraser", "Undo", "Clear"})
            page.push_back(std::string("Canvas/Board/Tools/") + t);
        for (std::size_t i = 1; i <= art::kPalette.size(); ++i)
            page.push_back("Canvas/Board/Colours/Colour" + std::to_string(i));
        check(page);
        tw.load("PageSelect");
        std::vector<std::string> cards;
        for (int i = 1; i <= art::pageCount(); ++i)
            cards.push_back("Canvas/Pages/Page" + std::to_string(i));
        check(cards);
    }
}

}  // namespace
