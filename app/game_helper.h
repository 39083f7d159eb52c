#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/random.h"

namespace engine {
class World;
class Text;
class Object;
class InterstitialAd;
}  // namespace engine

namespace app {

// App-wide state that outlives scene changes, and the shell's links, sharing,
// adverts and consent dialog.
class GameHelper : public engine::Component {
  public:
    // Language code: 1 English, 2 Spanish, 3 Portuguese.
    static int IDIOMA;
    static bool GDPR_ACCEPTED;
    static std::string URL_ANDROID_MARKET_VORNIX;
    static std::string URL_ANDROID_MARKET_GAME;
    static std::string URL_ANDROID_PLAYSTORE_GAME;
    static std::string SHARE_title;
    static std::string SHARE_subject;
    static std::shared_ptr<engine::InterstitialAd> interstitial;

    // Index into a per-language table for IDIOMA (0 English, 1 Spanish,
    // 2 Portuguese); a code outside 1 to 3 falls back to English.
    static int languageIndex();

    // Forward Fisher-Yates on the shared generator.
    template <class T>
    static void RandomizeArray(std::vector<T>& array) {
        int n = int(array.size());
        for (int i = 0; i < n; ++i) std::swap(array[i], array[engine::Random::range(i, n)]);
    }

    static void RequestInterstitial();
    static void ShowIntestitial();
    static void openLinkRate();

    // Scene-provided.
    engine::Text* txtRate = nullptr;
    engine::Text* txtMoreGames = nullptr;
    engine::Text* txtShare = nullptr;
    engine::Object* GDPRLayer = nullptr;

    void openRate();
    void openLinkVornix();
    void openLink(const std::string& socialLink);
    void shareGame();
    void openGDPRdialog();
    void closeGDPRdialog(bool acepta);

  protected:
    void start() override;
};

}  // namespace app
