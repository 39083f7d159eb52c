/*
 * Handles advert consent, interstitials, store links and sharing. Its state is static, so other
 * components can use it without an instance: Exit requests an advert when an activity starts and
 * shows it on leaving. The consent answer lives in the settings, where closeGDPRdialog writes it
 * and start and RequestInterstitial read it. A loaded advert arrives later through a callback, so
 * ShowIntestitial must cope with having none. Links pass through forThisDevice, which rewrites
 * store-app links on a desktop.
 */
#include "app/game_helper.h"

#include <cctype>

#include "app/build_settings.h"
#include "app/device_labels.h"
#include "app/session_state.h"
#include "engine/ads.h"
#include "engine/android_bridge.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace app {

namespace {

// A value for a link's query: bytes outside the unreserved set and ":" are escaped.
std::string queryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because std::isalnum needs a non-negative value and c >> 4 must stay within kHex
    // for bytes from 0x80 up. A space, 0x20, gives digits 2 and 0: "%20".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == ':') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string text(std::string_view s) {
    return std::string(s);
}

std::string storeWebPage(std::string_view path) {
    return "https://" + text(build::kStoreWebHost) + "/store/" + text(path);
}

// A desktop has no store app: a store-app link becomes the same page on the store's web host.
// Any other link is kept.
std::string forThisDevice(const engine::Device& device, const std::string& link) {
    if (device.mobile) return link;
    struct Page {
        std::string_view app, web;
    };
    // Only the prefix is swapped; whatever follows it, such as "id=" and the package, is carried
    // over unchanged.
    for (Page p : {Page{"market://details?", "apps/details?"}, Page{"market://search?", "search?"}})
        if (link.starts_with(p.app)) return storeWebPage(p.web) + link.substr(p.app.size());
    return link;
}

void open(engine::World& w, const std::string& link) {
    w.android->openUrl(forThisDevice(w.device, link));
}

}  // namespace

int GameHelper::IDIOMA = 1;
bool GameHelper::GDPR_ACCEPTED = true;
std::string GameHelper::URL_ANDROID_MARKET_VORNIX =
    "market://search?q=" + queryValue("pub:" + text(build::kPublisherStoreName));
std::string GameHelper::URL_ANDROID_MARKET_GAME = "market://details?id=" + text(build::kPackageId);
std::string GameHelper::URL_ANDROID_PLAYSTORE_GAME =
    storeWebPage("apps/details?id=") + text(build::kPackageId);
std::string GameHelper::SHARE_title = "Tumbleroo";
std::string GameHelper::SHARE_subject = "Vornix games";
std::shared_ptr<engine::InterstitialAd> GameHelper::interstitial;
// Must stay below the statics it is given: objects in one source file are initialised in order, so
// they are already built here.
const SessionState kSession(GameHelper::IDIOMA, GameHelper::GDPR_ACCEPTED,
                            GameHelper::URL_ANDROID_MARKET_VORNIX,
                            GameHelper::URL_ANDROID_MARKET_GAME,
                            GameHelper::URL_ANDROID_PLAYSTORE_GAME, GameHelper::SHARE_title,
                            GameHelper::SHARE_subject, GameHelper::interstitial);

int GameHelper::languageIndex() {
    // Turns the 1-based IDIOMA into an array index: 1 to 3 give 0 to 2, and another value, such as
    // 7, falls back to 0.
    return IDIOMA >= 1 && IDIOMA <= 3 ? IDIOMA - 1 : 0;
}

void GameHelper::start() {
    // 2 is the default when no answer is stored. closeGDPRdialog writes only 1 or 0, so the dialog
    // opens at each start until an answer has been saved.
    int v = world().settings.getInt("GDPR_ACCEPTED", 2);
    if (v == 1) {
        GDPR_ACCEPTED = true;
    } else if (v == 2) {
        GDPR_ACCEPTED = true;
        if (GDPRLayer) GDPRLayer->setActive(true);
    } else {
        GDPR_ACCEPTED = false;
    }
    world().log.info("GDPR_ACCEPTED " + std::to_string(v));
    world().log.info(std::string("BOOL GDPR_ACCEPTED ") + (GDPR_ACCEPTED ? "True" : "False"));

    // Labels and wordings are matched by position, so the three lists must keep the same order.
    setByDeviceLanguage(world().device.language(), {txtRate, txtMoreGames, txtShare},
                        {"Puntuar", "Más juegos", "Compartir"},
                        {"Avalie", "Mais jogos", "Compartilhar"});
}

void GameHelper::openGDPRdialog() {
    if (GDPRLayer) GDPRLayer->setActive(true);
}

void GameHelper::closeGDPRdialog(bool acepta) {
    GDPR_ACCEPTED = acepta;
    world().settings.setInt("GDPR_ACCEPTED", acepta ? 1 : 0);
    // Saved at once, so the answer does not depend on a later save.
    world().settings.save();
    if (GDPRLayer) GDPRLayer->setActive(false);
}

void GameHelper::RequestInterstitial() {
    // Exit calls this without an instance, so the world comes from the engine and not from a
    // component.
    engine::World& w = engine::world();
    int stored = w.settings.getInt("GDPR_ACCEPTED", 2);
    GDPR_ACCEPTED = stored == 1 || stored == 2;
    w.log.info("*** RequestInterstitial");
    // The previous advert is released first. Until the new load succeeds `interstitial` is empty,
    // and ShowIntestitial only logs that.
    if (interstitial) {
        interstitial->destroy();
        interstitial.reset();
    }
    engine::AdRequest request =
        engine::AdRequest::Builder().addKeyword(text(build::kAdKeyword)).build();
    if (!GDPR_ACCEPTED) {
        // Replaces the whole request instead of adding to it, so the keyword is dropped and the
        // extras ask for non-personalised adverts.
        request = engine::AdRequest::Builder().addExtra("npa", "1").addExtra("rdp", "1").build();
        w.log.info("----> .AddExtra(npa, 1)");
    }
    w.ads->loadInterstitial(
        text(build::kInterstitialAdUnitId), request,
        [&w](std::shared_ptr<engine::InterstitialAd> ad, const engine::AdError* error) {
            // A failed load leaves `interstitial` as it was and is not retried here; the next
            // RequestInterstitial tries again. `error` may be null even so, hence the empty
            // message.
            if (!ad || error) {
                w.log.error("interstitial ad failed to load an ad with error : " +
                            (error ? error->message() : std::string()));
                return;
            }
            w.log.info("Interstitial ad loaded with response : " + ad->responseInfo());
            // Loads that overlapped: keep only the latest advert.
            if (interstitial && interstitial != ad) interstitial->destroy();
            interstitial = std::move(ad);
        });
}

void GameHelper::ShowIntestitial() {
    engine::World& w = engine::world();
    w.log.info("*** ShowIntestitial");
    if (interstitial && interstitial->canShowAd()) {
        w.log.info("Showing interstitial ad.");
        interstitial->show();
        // Puts game time back to normal speed, whatever scale was set before.
        w.time.timeScale = 1;
    } else {
        w.log.error("Interstitial ad is not ready yet.");
    }
    RequestInterstitial();
}

void GameHelper::openLinkRate() {
    open(engine::world(), URL_ANDROID_MARKET_GAME);
}

void GameHelper::openRate() {
    openLinkRate();
}

void GameHelper::openLinkVornix() {
    open(world(), URL_ANDROID_MARKET_VORNIX);
}

void GameHelper::openLink(const std::string& socialLink) {
    open(world(), socialLink);
}

void GameHelper::shareGame() {
    // Only the editor stops here. On a desktop the Intent calls below still run before the page is
    // opened, so the bridge there has to accept them.
    if (world().device.editor) return;
    engine::AndroidBridge& android = *world().android;
    const std::string intentClass = "android.content.Intent";
    auto intent = android.newObject(intentClass, {});
    // Reads the constant's value from the Java class by field name, so a name must match the
    // Android field exactly.
    auto constant = [&](const char* field) { return android.getStatic(intentClass, field); };
    android.call(*intent, "setAction", {constant("ACTION_SEND")});
    android.call(*intent, "putExtra", {constant("EXTRA_TITLE"), SHARE_title});
    android.call(*intent, "putExtra", {constant("EXTRA_TEXT"), URL_ANDROID_PLAYSTORE_GAME});
    android.call(*intent, "putExtra", {constant("EXTRA_SUBJECT"), SHARE_subject});
    android.call(*intent, "setType", {std::string("text/plain")});
    auto activity = android.currentActivity();
    android.call(*activity, "startActivity", {intent});
    // No share sheet on a desktop: the page that would have been shared.
    if (!world().device.mobile) android.openUrl(URL_ANDROID_PLAYSTORE_GAME);
}

}  // namespace app
