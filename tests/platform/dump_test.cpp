/*
 * Builds small scenes in code, dumps the world as JSON and looks for exact fragments in the text.
 * Whether the text parses is asserted first, since a fragment can be present in a broken document.
 * The checker that decides this has a test of its own here. The fragments pin escaping, number
 * format and field order, so a change of format shows up as a missing substring.
 */
#include "platform/dump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/ui_build.h"
#include "engine/render.h"
#include "tests/platform/json_check.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

std::string dumpOf(const engine::World& world) {
    std::ostringstream out;
    platform::writeDump(world, out);
    return out.str();
}

TEST(Dump, EscapesWhatJsonNeedsAndKeepsUtf8) {
    TestWorld tw({.appScenes = false});
    tw.world().registerScene("Odd", [](engine::World& w) {
        engine::Object& canvas = app::ui::canvas(w, "Canvas");
        app::ui::text(app::ui::element(canvas, "Say \"hi\"", {0, 0}, {200, 50}),
                      "¡BIEN HECHO!\nJúpiter\t\\ \x01\x7f \xff\xc3", 30, {1, 0.5f, 0, 1});
        canvas.addChild("Hidden").setActive(false);
        w.createRoot("Sprite").add<engine::SpriteRenderer>().color = {0, 0.25f, 1, 0.5f};
        w.settings.setString("name", "Você \"eu\"");
        w.log.warning("line\r\nbreak");
    });
    tw.load("Odd");
    std::string dump = dumpOf(tw.world());
    ASSERT_TRUE(testing_support::isValidJson(dump)) << dump;
    EXPECT_NE(dump.find(R"("path":"Canvas/Say \"hi\"")"), std::string::npos) << dump;
    EXPECT_NE(dump.find(R"("text":"¡BIEN HECHO!\nJúpiter\t\\ \u0001\u007f \ufffd\ufffd")"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("color":[1,0.5,0,1])"), std::string::npos);
    // The brace straight after the colour shows that no position or size follows for this object.
    EXPECT_NE(dump.find(R"("path":"Sprite","name":"Sprite","active":true,"color":[0,0.25,1,0.5])"),
              std::string::npos)
        << dump;
    // A 1280x720 screen with the reference resolution: a 200x50 box around the centre.
    EXPECT_NE(dump.find(R"("position":[540,335],"size":[200,50])"), std::string::npos);
    EXPECT_NE(dump.find(R"("path":"Canvas/Hidden","name":"Hidden","active":false)"),
              std::string::npos);
    EXPECT_NE(dump.find(R"("name":"Você \"eu\"")"), std::string::npos);
    EXPECT_NE(dump.find(R"({"level":"warning","text":"line\r\nbreak"})"), std::string::npos);
    EXPECT_NE(dump.find(R"({"scene":"Odd","frame":1,)"), std::string::npos);
}

TEST(Dump, TheChecker) {
    for (const char* good : {R"({"a":[1,-2.5e3,true,null],"b":"\u00e9\n"})", "[]", " {} "})
        EXPECT_TRUE(testing_support::isValidJson(good)) << good;
    // In turn: a comma with no member after it, an unclosed string, a missing comma, a raw line
    // break inside a string, a point without digits, and text after the value.
    for (const char* bad : {R"({"a":1,})", R"(["x)", "[1 2]", "{\"a\":\"\n\"}", "[01.]", "{} x"})
        EXPECT_FALSE(testing_support::isValidJson(bad)) << bad;
}

TEST(Dump, FileIsWrittenOrRefused) {
    TestWorld tw({.appScenes = false});
    auto file = tw.dataDir() / "dump.json";
    ASSERT_TRUE(platform::writeDumpFile(tw.world(), file));
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(testing_support::isValidJson(text)) << text;
    // Missing parent folders are not created; the call reports failure instead.
    EXPECT_FALSE(platform::writeDumpFile(tw.world(), tw.dataDir() / "no" / "such" / "dir.json"));
}

}  // namespace
