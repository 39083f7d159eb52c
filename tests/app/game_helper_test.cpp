/*
 * Checks GameHelper mostly through the parents' screen: how the stored consent answer shapes
 * advert requests, which language each text follows, and what the store and share buttons send to
 * the platform. The consent answer lives in the world's settings, while IDIOMA and GDPR_ACCEPTED
 * are static, so tests set them before the scene that reads them is loaded. The Android bridge and
 * the advert SDK both keep records, and the tests compare against those. Link filtering, the
 * Idioma component and the array shuffle are tested without a scene.
 */
#include "app/game_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "app/idioma.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "tests/app/shell_fixture.h"

namespace {

using shell_testing::ads;
using shell_testing::android;
using testing_support::TestWorld;

constexpr const char* kLayer = "Canvas/GDPRLayer";

struct GameHelperTest : ::testing::Test {
    // Held by pointer so that a table test can swap in a fresh world for each row, with other
    // options and empty settings.
    std::unique_ptr<TestWorld> tw = std::make_unique<TestWorld>();

    engine::SettingsStore& settings() { return tw->world().settings; }
    bool dialogShown() { return tw->shown(kLayer); }
    // Needs at least one request in this world, since back() on an empty vector is undefined.
    const engine::AdRequest& lastRequest() {
        return ads(tw->world()).record().loads.back().request;
    }
    // A personalised request carries the keyword and no extras; a declined one carries no keyword
    // and both extras, in this order.
    void expectPersonalised(bool personalised) {
        using Extras = std::vector<std::pair<std::string, std::string>>;
        if (personalised) {
            EXPECT_EQ(lastRequest().keywords,
                      std::vector<std::string>{std::string(app::build::kAdKeyword)});
            EXPECT_TRUE(lastRequest().extras.empty());
        } else {
            EXPECT_TRUE(lastRequest().keywords.empty());
            EXPECT_EQ(lastRequest().extras, (Extras{{"npa", "1"}, {"rdp", "1"}}));
        }
        // The line belongs to the declined form alone. Tests that check both forms do the
        // personalised one first, so the line cannot be left over from an earlier request.
        EXPECT_EQ(tw->logged("----> .AddExtra(npa, 1)"), !personalised);
    }
};

TEST_F(GameHelperTest, ConsentAnswerAtStart) {
    struct Case {
        std::optional<int> stored;
        bool accepted;
        bool dialog;
        const char* logged;
    };
    // No stored answer counts as 2, which means not yet asked: adverts are personalised and the
    // dialog opens. 1 is accepted and 0 declined, both without a dialog. An unknown value such as
    // 5 is treated as declined and does not bring the question back.
    const Case cases[] = {
        {std::nullopt, true, true, "GDPR_ACCEPTED 2"}, {2, true, true, "GDPR_ACCEPTED 2"},
        {1, true, false, "GDPR_ACCEPTED 1"},           {0, false, false, "GDPR_ACCEPTED 0"},
        {5, false, false, "GDPR_ACCEPTED 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        tw = std::make_unique<TestWorld>();
        if (c.stored) settings().setInt("GDPR_ACCEPTED", *c.stored);
        // The flag starts out opposite to the expected value, so a match proves that loading the
        // scene wrote it.
        app::GameHelper::GDPR_ACCEPTED = !c.accepted;
        tw->load("ParentalScreen");
        EXPECT_EQ(app::GameHelper::GDPR_ACCEPTED, c.accepted);
        EXPECT_EQ(dialogShown(), c.dialog);
        EXPECT_TRUE(tw->logged(c.logged));
        EXPECT_TRUE(
            tw->logged(c.accepted ? "BOOL GDPR_ACCEPTED True" : "BOOL GDPR_ACCEPTED False"));
    }
}

TEST_F(GameHelperTest, FirstStartIsPersonalisedUntilDeclined) {
    tw->load("ParentalScreen");
    app::GameHelper::RequestInterstitial();
    expectPersonalised(true);

    ASSERT_TRUE(tw->click(std::string(kLayer) + "/Panel/Decline"));
    // The fallback of -1 is no valid answer, so it tells a stored 0 from nothing stored.
    EXPECT_EQ(settings().getInt("GDPR_ACCEPTED", -1), 0);
    EXPECT_FALSE(dialogShown());
    app::GameHelper::RequestInterstitial();
    expectPersonalised(false);
}

TEST_F(GameHelperTest, AcceptedAnswerHidesTheDialogUntilReopenedAndDeclined) {
    tw->load("ParentalScreen");
    ASSERT_TRUE(tw->click(std::string(kLayer) + "/Panel/Accept"));
    EXPECT_EQ(settings().getInt("GDPR_ACCEPTED", -1), 1);

    // The stored 1 has to outlive the restart: were it lost, the answer would read as 2 and the
    // dialog would open again.
    tw->restart();
    tw->load("ParentalScreen");
    EXPECT_FALSE(dialogShown());
    app::GameHelper::RequestInterstitial();
    expectPersonalised(true);

    // The button opens the dialog although an answer is stored, and the new answer replaces the
    // old one.
    ASSERT_TRUE(tw->click("Canvas/Buttons/Consent"));
    ASSERT_TRUE(dialogShown());
    ASSERT_TRUE(tw->click(std::string(kLayer) + "/Panel/Decline"));
    app::GameHelper::RequestInterstitial();
    expectPersonalised(false);
}

TEST_F(GameHelperTest, TheStoredAnswerWinsOverTheFlagAtEveryRequest) {
    // The flag says declined but nothing is stored, which reads as 2. The request reads the
    // setting again and corrects the flag before it is built, so it goes out personalised.
    app::GameHelper::GDPR_ACCEPTED = false;
    app::GameHelper::RequestInterstitial();
    EXPECT_TRUE(app::GameHelper::GDPR_ACCEPTED);
    expectPersonalised(true);
}

TEST_F(GameHelperTest, ButtonLabelsFollowTheDeviceLanguage) {
    struct Case {
        const char* locale;
        int idioma;
        const char* rate;
        const char* moreGames;
        const char* share;
    };
    // The chosen language disagrees with the device in each row, so a label taken from IDIOMA
    // would show up as a failure. French has no labels of its own and gets the English ones.
    const Case cases[] = {
        {"fr_FR", 2, "Rate", "More games", "Share"},
        {"en_GB", 3, "Rate", "More games", "Share"},
        {"es_ES", 1, "Puntuar", "Más juegos", "Compartir"},
        {"pt_PT", 1, "Avalie", "Mais jogos", "Compartilhar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        tw = std::make_unique<TestWorld>(testing_support::TestWorldOptions{.locale = c.locale});
        app::GameHelper::IDIOMA = c.idioma;
        tw->load("ParentalScreen");
        EXPECT_EQ(tw->text("Canvas/Buttons/Rate"), c.rate);
        EXPECT_EQ(tw->text("Canvas/Buttons/MoreGames"), c.moreGames);
        EXPECT_EQ(tw->text("Canvas/Buttons/Share"), c.share);
    }
}

TEST_F(GameHelperTest, TheParentsScreenFollowsTheChosenLanguageButTheStoreButtonsTheDevice) {
    // 3 is Portuguese, which the title, consent and back texts follow. The two store buttons stay
    // English, after the device.
    app::GameHelper::IDIOMA = 3;
    tw->load("ParentalScreen");
    EXPECT_EQ(tw->text("Canvas/Title"), "Para os pais");
    EXPECT_EQ(tw->text("Canvas/Buttons/Consent"), "Opções de anúncios");
    EXPECT_EQ(tw->text("Canvas/Back"), "Voltar");
    EXPECT_EQ(tw->text("Canvas/Buttons/Rate"), "Rate");
    EXPECT_EQ(tw->text("Canvas/Buttons/Share"), "Share");
}

TEST_F(GameHelperTest, TheParentsScreenSaysSoWhenNothingIsKept) {
    tw->load("ParentalScreen");
    EXPECT_EQ(tw->find("Canvas/NotKept"), nullptr);
    tw->world().device.keepsData = false;
    app::GameHelper::IDIOMA = 2;
    // Loaded a second time because the note is created while the scene is built; changing the
    // device flag alone would not add it.
    tw->load("ParentalScreen");
    EXPECT_EQ(tw->text("Canvas/NotKept"), "Este navegador no guarda las páginas ni los ajustes.");
}

TEST_F(GameHelperTest, TheConsentDialogFollowsTheChosenLanguage) {
    app::GameHelper::IDIOMA = 2;
    tw->load("ParentalScreen");
    const std::string panel = std::string(kLayer) + "/Panel/";
    EXPECT_EQ(tw->text(panel + "Title"), "Anuncios personalizados");
    EXPECT_EQ(tw->text(panel + "Line1"), "Los anuncios hacen que esta aplicación sea gratis.");
    EXPECT_EQ(tw->text(panel + "Line3"), "Puede cambiar su respuesta aquí cuando quiera.");
    EXPECT_EQ(tw->text(panel + "Accept"), "Aceptar");
    EXPECT_EQ(tw->text(panel + "Decline"), "Rechazar");
}

TEST_F(GameHelperTest, StoreLinksOpenTheStoreAppOnAPhoneAndItsWebPagesOnADesktop) {
    const std::string web = "https://" + std::string(app::build::kStoreWebHost) + "/store/";
    struct Case {
        bool mobile;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {true,
         {"market://details?id=com.vornix.tumbleroo", "market://search?q=pub:Vornix%20Games",
          "market://details?id=other.app", "https://example.org/vornix"}},
        {false,
         {web + "apps/details?id=com.vornix.tumbleroo", web + "search?q=pub:Vornix%20Games",
          web + "apps/details?id=other.app", "https://example.org/vornix"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mobile ? "phone" : "desktop");
        tw = std::make_unique<TestWorld>(testing_support::TestWorldOptions{.mobile = c.mobile});
        // Without a stored answer the consent dialog would open over the buttons and take their
        // taps.
        settings().setInt("GDPR_ACCEPTED", 1);
        tw->load("ParentalScreen");
        ASSERT_TRUE(tw->click("Canvas/Buttons/Rate"));
        ASSERT_TRUE(tw->click("Canvas/Buttons/MoreGames"));
        auto& helper = *tw->world().findObjectOfType<app::GameHelper>();
        helper.openLink("market://details?id=other.app");
        helper.openLink("https://example.org/vornix");
        EXPECT_EQ(android(tw->world()).openedUrls(), c.opened);
    }
    EXPECT_EQ(app::GameHelper::URL_ANDROID_PLAYSTORE_GAME,
              web + "apps/details?id=com.vornix.tumbleroo");
}

TEST_F(GameHelperTest, ShareSendsThePlainTextIntentInOrder) {
    settings().setInt("GDPR_ACCEPTED", 1);
    tw->load("ParentalScreen");
    ASSERT_TRUE(tw->click("Canvas/Buttons/Share"));
    const std::string intent = "android.content.Intent";
    // The bridge numbers the objects it creates, so the first intent is "#1" in the record.
    const std::string first = intent + "#1";
    // Each constant is read just before the call that uses it, and the activity is fetched only
    // once the intent is complete. The whole record is compared, so an extra, lacking or reordered
    // call fails.
    std::vector<std::string> expected = {
        "new " + intent + "()",
        "static " + intent + ".ACTION_SEND",
        first + ".setAction(" + intent + ".ACTION_SEND)",
        "static " + intent + ".EXTRA_TITLE",
        first + ".putExtra(" + intent + ".EXTRA_TITLE, Tumbleroo)",
        "static " + intent + ".EXTRA_TEXT",
        first + ".putExtra(" + intent + ".EXTRA_TEXT, " +
            app::GameHelper::URL_ANDROID_PLAYSTORE_GAME + ")",
        "static " + intent + ".EXTRA_SUBJECT",
        first + ".putExtra(" + intent + ".EXTRA_SUBJECT, Vornix games)",
        first + ".setType(text/plain)",
        "currentActivity",
        "currentActivity.startActivity(" + first + ")",
    };
    EXPECT_EQ(android(tw->world()).calls(), expected);
    // A desktop has no share sheet: it opens the page that was shared.
    EXPECT_EQ(android(tw->world()).openedUrls(),
              std::vector<std::string>{app::GameHelper::URL_ANDROID_PLAYSTORE_GAME});

    // In the editor the button does nothing: both counts stay as the first tap left them.
    tw->world().device.editor = true;
    ASSERT_TRUE(tw->click("Canvas/Buttons/Share"));
    EXPECT_EQ(android(tw->world()).calls().size(), expected.size());
    EXPECT_EQ(android(tw->world()).openedUrls().size(), 1u);

    tw = std::make_unique<TestWorld>(testing_support::TestWorldOptions{.mobile = true});
    settings().setInt("GDPR_ACCEPTED", 1);
    tw->load("ParentalScreen");
    ASSERT_TRUE(tw->click("Canvas/Buttons/Share"));
    // A phone makes the same number of bridge calls but opens no page, since the share sheet takes
    // the intent.
    EXPECT_EQ(android(tw->world()).calls().size(), expected.size());
    EXPECT_TRUE(android(tw->world()).openedUrls().empty());
}

TEST(DesktopLinks, OnlyWebAndStoreLinksAreHandedToTheSystem) {
    struct Case {
        const char* url;
        bool external;
    };
    for (Case c : {Case{"market://details?id=x", true}, Case{"https://example.org", true},
                   Case{"HTTP://example.org", true}, Case{"file:///etc/passwd", false},
                   Case{"--help", false}, Case{"javascript:alert(1)", false},
                   Case{"https://", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::isExternalUrl(c.url), c.external);
    }
}

TEST_F(GameHelperTest, IdiomaShowsTheChosenLanguageOrKeepsTheSceneText) {
    struct Case {
        int idioma;
        const char* shown;
    };
    // 1, 2 and 3 pick English, Spanish and Portuguese. 0 and 4 lie just outside that range and
    // leave the text the scene gave the label.
    for (Case c :
         {Case{1, "Hello"}, Case{2, "Hola"}, Case{3, "Olá"}, Case{0, "scene"}, Case{4, "scene"}}) {
        SCOPED_TRACE(c.idioma);
        app::GameHelper::IDIOMA = c.idioma;
        engine::Object& o = tw->world().createRoot("Label");
        o.add<engine::Rect>();
        auto& label = o.add<engine::Text>();
        label.text = "scene";
        auto& idioma = o.add<app::Idioma>();
        idioma.Ingles = "Hello";
        idioma.Español = "Hola";
        idioma.Portugues = "Olá";
        // The component has to apply its text in this step and not when it is added, because its
        // three strings are filled in afterwards.
        tw->step();
        EXPECT_EQ(label.text, c.shown);
        // Removed, with a step to let that take effect, so that labels do not pile up in the one
        // world the passes share.
        o.destroy();
        tw->step();
    }
}

TEST(RandomizeArray, ShufflesInPlaceIntoAPermutation) {
    std::vector<int> none;
    // Empty and one-element arrays have nothing to swap and must come back as they were.
    app::GameHelper::RandomizeArray(none);
    EXPECT_TRUE(none.empty());
    std::vector<float> one{2.5f};
    app::GameHelper::RandomizeArray(one);
    EXPECT_EQ(one, std::vector<float>{2.5f});

    std::vector<int> nine(9);
    std::iota(nine.begin(), nine.end(), 0);
    bool moved = false;
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::seed(seed);
        std::vector<int> shuffled = nine;
        app::GameHelper::RandomizeArray(shuffled);
        // A fair shuffle may return the original order by chance, so a change under any one of the
        // five seeds is enough.
        moved = moved || shuffled != nine;
        // Sorting must give back 0 to 8 exactly, which shows that no element was lost or doubled.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, nine);
    }
    EXPECT_TRUE(moved);
}

}  // namespace
