#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/menu_entry.h"
#include "engine/audio.h"
#include "engine/component.h"

namespace engine {
class World;
class Object;
class RawImage;
class Image;
class Text;
class ConsentForm;
class FormError;
class Animator;
}  // namespace engine

namespace app {

// The main menu: language flags, activity buttons, the rate dialog, the
// parents' hold button, and the advertising SDK and consent flow at start.
class MainMenu : public engine::Component {
  public:
    // Scene-provided.
    engine::RawImage* btnEs = nullptr;
    engine::RawImage* btnUsa = nullptr;
    engine::RawImage* btnPt = nullptr;
    std::uint8_t opacityIdioma = 80;
    engine::Object* rateDialog = nullptr;
    engine::Text* txtRateDialog = nullptr;
    engine::Text* txtRateYes = nullptr;
    engine::Text* txtRateNo = nullptr;
    static bool parentalTouch;
    float timeParentalTouch = 0;
    engine::Image* parentalImage = nullptr;
    float parentalTimeToOpen = 2.5f;
    std::shared_ptr<engine::ConsentForm> _consentForm;
    std::array<engine::Clip, 3> arraySoundIdiomes;
    engine::AudioSource* audioSrc = nullptr;
    // The activities the games put on the menu, and their buttons' animators in the same order.
    // A button whose activity is not built yet answers with a click and a wobble (state kWobble).
    std::vector<Activity> activities = menuActivities();
    std::vector<engine::Animator*> activityButtons;
    engine::Clip clickSound;
    static constexpr const char* kWobble = "Wobble";
    // Shown on a button whose activity's pictures and sounds are still coming (in the order of
    // activities): turns until they are in and the activity opens.
    std::vector<engine::Object*> spinners;

    void loadGame(int numberGame);
    void selectLanguageWithSound(int lan);
    void selectLanguage(int lan);
    void OnPointerDownParental();
    void OnPointerUpParental();
    void openLinkRateAndClose();
    void closeRateDialog();
    void openRateDialog();

    // Consent flow, called back by the consent SDK.
    void OnConsentInfoUpdated(const engine::FormError* error);
    void LoadForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                           const engine::FormError* error);
    void OnShowForm(const engine::FormError* error);

  protected:
    void start() override;
    void update() override;

  private:
    void localiseRateDialog();
    void fetchActivities();
    void turnSpinners();
    void startAdvertsAndConsent();
    void giveDesktopFormTexts();
    // Lets a late SDK callback tell that this menu has gone.
    template <class F>
    auto whileAlive(F f);
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace app
