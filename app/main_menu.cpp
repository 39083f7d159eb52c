/*
 * Runs the main menu: start restores the language, counts the visit for the rate dialog, then sets
 * off adverts, consent and the fetching of the activities' assets. Consent is a chain of
 * callbacks, from the info update through loading a form to showing it, and an error at any of
 * these steps is logged and ends the chain. The parents' button is a hold: pointer down sets a
 * flag, update adds up the time, and pointer up decides whether the screen opens. Spinners and
 * button animators are matched to activities by index, so the three lists must keep one order.
 */
#include "app/main_menu.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "app/device_labels.h"
#include "app/game_helper.h"
#include "app/session_state.h"
#include "engine/ads.h"
#include "engine/animator.h"
#include "engine/consent.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace app {

namespace {

// The desktop consent service's stand-in form, in the chosen language (index IDIOMA - 1).
struct DesktopFormTexts {
    const char* message;
    const char* dismiss;
};
// Indexed by GameHelper::languageIndex(), which gives 0 to 2, so the rows must stay in the order
// English, Spanish, Portuguese.
constexpr std::array<DesktopFormTexts, 3> kDesktopFormTexts = {{
    {"This is where the consent form asks about personalised adverts.", "OK"},
    {"Aquí el formulario de consentimiento pregunta por los anuncios personalizados.", "Aceptar"},
    {"Aqui o formulário de consentimento pergunta sobre anúncios personalizados.", "OK"},
}};

std::vector<std::string> testDeviceIds() {
    return {build::kTestDeviceIds.begin(), build::kTestDeviceIds.end()};
}

}  // namespace

bool MainMenu::parentalTouch = false;
const SessionState kSession(MainMenu::parentalTouch);

// The wrapper holds a weak pointer to alive_, which dies with the menu. A callback that arrives
// later finds it expired and does nothing, so the `this` captured in f is not touched after
// destruction.
template <class F>
auto MainMenu::whileAlive(F f) {
    return [alive = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... args) {
        if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
}

void MainMenu::start() {
    audioSrc = get<engine::AudioSource>();
    // A hold cut short by leaving the menu never saw its release; it must not count here.
    parentalTouch = false;
    world().device.sleepTimeout = engine::Device::kNeverSleep;
    selectLanguage(world().settings.getInt("LANGUAGE", 1));

    // The count is read before it is raised, so with nothing stored the first visit reads 0 and
    // shows no dialog. The 16th visit reads 15, the 31st reads 30, and both show it.
    int count = world().settings.getInt("RATE_COUNT", 0);
    if (count > 0 && count % 15 == 0) openRateDialog();
    // A stored count at its limit stays there.
    world().settings.setInt("RATE_COUNT", count < INT_MAX ? count + 1 : count);
    // Written on the next frame, so the wait for the disk does not delay the first picture.
    invoke([this] { world().settings.save(); }, 0);

    localiseRateDialog();
    startAdvertsAndConsent();
    fetchActivities();
}

// Where the activities' assets come while the app runs, they come in the menu's order.
void MainMenu::fetchActivities() {
    for (const Activity& a : activities)
        world().packages->prefetch(world().scenePackage(a.firstScene));
}

void MainMenu::localiseRateDialog() {
    // The device's language decides here, not the flag held in IDIOMA. The texts of each list
    // stand in the order of the labels: question, yes, no.
    setByDeviceLanguage(
        world().device.language(), {txtRateDialog, txtRateYes, txtRateNo},
        {"Su opinión es importante, ¿le gustaría calificar esta aplicación?", "Si", "No"},
        {"A sua opinião é importante, que gostaria de votar neste aplicativo?", "Sim", "Não"});
}

void MainMenu::startAdvertsAndConsent() {
    world().ads->initialize([] {});
    world().ads->setRequestConfiguration({testDeviceIds()});

    engine::ConsentDebugSettings debug;
    debug.debugGeography = engine::ConsentDebugSettings::Geography::Disabled;
    debug.testDeviceHashedIds = testDeviceIds();
    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.consentDebugSettings = debug;
    // The answer may come after the player has left the menu, hence whileAlive here and on the
    // later steps.
    world().consent->requestConsentInfoUpdate(
        parameters, whileAlive([this](const engine::FormError* e) { OnConsentInfoUpdated(e); }));
}

void MainMenu::OnConsentInfoUpdated(const engine::FormError* error) {
    if (error) {
        world().log.error(error->message());
        return;
    }
    if (world().consent->isConsentFormAvailable()) LoadForm();
}

void MainMenu::LoadForm() {
    world().consent->loadForm(
        whileAlive([this](std::shared_ptr<engine::ConsentForm> form,
                          const engine::FormError* error) { OnLoadConsentForm(form, error); }));
}

// The form is kept in a member so that it lives on after this callback returns, while it is on
// screen. It is shown only when consent is still required; otherwise it is just held.
void MainMenu::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                                 const engine::FormError* error) {
    if (error) {
        world().log.error(error->message());
        return;
    }
    _consentForm = std::move(form);
    if (_consentForm && world().consent->consentStatus() == engine::ConsentStatus::Required) {
        giveDesktopFormTexts();
        _consentForm->show(whileAlive([this](const engine::FormError* e) { OnShowForm(e); }));
    }
}

// Must run before show, so the form has its texts when it appears. With any other consent SDK the
// cast gives null and nothing is changed.
void MainMenu::giveDesktopFormTexts() {
    auto* desktop = dynamic_cast<engine::DesktopConsentSdk*>(world().consent.get());
    if (!desktop) return;
    const DesktopFormTexts& texts = kDesktopFormTexts[GameHelper::languageIndex()];
    desktop->formTexts = {texts.message, texts.dismiss};
}

// Once a form closes without error the next one is loaded. OnLoadConsentForm shows that one only
// if the status is still Required, so the round stops when an answer has settled it.
void MainMenu::OnShowForm(const engine::FormError* error) {
    if (error) {
        world().log.error(error->message());
        return;
    }
    LoadForm();
}

void MainMenu::loadGame(int numberGame) {
    auto activity =
        std::find_if(activities.begin(), activities.end(),
                     [numberGame](const Activity& a) { return a.number == numberGame; });
    // An unknown number is logged and leaves the menu as it was.
    if (activity == activities.end()) {
        world().log.info("loadGame: no activity " + std::to_string(numberGame));
        return;
    }
    if (world().hasScene(activity->firstScene)) {
        world().loadScene(activity->firstScene);
        // Only the last tap's activity opens.
        bool waits = !world().sceneReady(activity->firstScene);
        // Every other spinner is switched off, so a second tap during a wait moves the spinner to
        // the new button. If the scene is ready, all of them go off.
        for (std::size_t i = 0; i < spinners.size(); ++i)
            if (spinners[i]) spinners[i]->setActive(waits && &activities[i] == &*activity);
        return;
    }
    world().log.info(std::string("loadGame: ") + activity->firstScene + " is not built yet");
    if (audioSrc) audioSrc->playOneShot(clickSound);
    // The position in the list, not the activity's number, picks the animator: numbers may have
    // gaps.
    std::size_t index = std::size_t(activity - activities.begin());
    if (index < activityButtons.size() && activityButtons[index])
        activityButtons[index]->play(kWobble);
}

void MainMenu::selectLanguageWithSound(int lan) {
    // A code outside 1 to 3 has no spoken name.
    if (audioSrc && lan >= 1 && lan <= int(arraySoundIdiomes.size()))
        audioSrc->playOneShot(arraySoundIdiomes[lan - 1]);
    selectLanguage(lan);
    world().settings.save();  // a chosen language must survive the app being killed
}

// Changes the stored setting but does not write it to disk; start and selectLanguageWithSound each
// see to the saving.
void MainMenu::selectLanguage(int lan) {
    // The one place a language code comes in (the store, a flag): every reader can index by it.
    if (lan < 1 || lan > 3) {
        world().log.warning("language: " + std::to_string(lan) + " is not 1 to 3, English is used");
        lan = 1;
    }
    GameHelper::IDIOMA = lan;
    world().settings.setInt("LANGUAGE", lan);
    // With the default opacity of 80 this is 80 / 255, about 0.31, for the two flags not chosen.
    float dimmed = opacityIdioma / 255.f;
    auto paint = [](engine::RawImage* flag, float alpha) {
        if (flag) flag->color = {1, 1, 1, alpha};
    };
    paint(btnUsa, lan == 1 ? 1 : dimmed);
    paint(btnEs, lan == 2 ? 1 : dimmed);
    paint(btnPt, lan == 3 ? 1 : dimmed);
}

void MainMenu::OnPointerDownParental() {
    parentalTouch = true;
}

void MainMenu::turnSpinners() {
    constexpr float kTurnsASecond = 1.5f;
    for (engine::Object* spinner : spinners)
        if (spinner && spinner->activeSelf()) {
            // The angle comes from the total time rather than from steps added up, so spinners
            // turn in step. At 1 second it is -540 degrees, which fmod brings to -180; the minus
            // sign is kept.
            float degrees = -360 * kTurnsASecond * world().time.unscaledTime;
            spinner->localRotation = engine::Quat::euler(0, 0, std::fmod(degrees, 360.f));
            // Asks for further frames while a spinner turns.
            world().keepAnimating();
        }
}

void MainMenu::update() {
    turnSpinners();
    if (!parentalTouch) return;
    timeParentalTouch += world().time.deltaTime;
    // The share of the hold done so far: 1.25 s of the default 2.5 s fills half the ring.
    if (parentalImage) parentalImage->fillAmount = timeParentalTouch / parentalTimeToOpen;
}

// The screen opens on release, not when the ring fills, and only if the hold was longer than
// parentalTimeToOpen. The time goes back to 0 either way, so short holds do not add up.
void MainMenu::OnPointerUpParental() {
    parentalTouch = false;
    if (timeParentalTouch > parentalTimeToOpen) world().loadScene("ParentalScreen");
    if (parentalImage) parentalImage->fillAmount = 0;
    timeParentalTouch = 0;
}

void MainMenu::openLinkRateAndClose() {
    GameHelper::openLinkRate();
    closeRateDialog();
}

void MainMenu::closeRateDialog() {
    if (rateDialog) rateDialog->setActive(false);
}

void MainMenu::openRateDialog() {
    if (rateDialog) rateDialog->setActive(true);
}

}  // namespace app
