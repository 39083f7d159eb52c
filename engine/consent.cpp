/*
 * Plays the part of a consent service on the desktop. Updates and form loads are recorded at once,
 * but their answers are queued for the next frame, so no callback runs inside the call that asked
 * for it. A loaded form builds its panel when shown, and its button closes the panel, updates the
 * status and reports back. The forms and the SDK share one State, which the forms hold only
 * weakly.
 */
#include "engine/consent.h"

#include "engine/ads.h"
#include "engine/recent.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace engine {

// The raw pointers may be used only through a State that could be locked: the SDK holds the
// lasting reference, so a failed lock means that sdk is gone.
struct DesktopConsentSdk::State {
    World* world;
    DesktopConsentSdk* sdk;
    Record record;
};

namespace {

class DesktopConsentForm : public ConsentForm {
  public:
    explicit DesktopConsentForm(std::weak_ptr<DesktopConsentSdk::State> sdk)
        : sdk_(std::move(sdk)) {}

    void show(std::function<void(const FormError*)> onDismissed) override {
        // With the SDK gone there is nowhere to show the form, and onDismissed is not called.
        auto state = sdk_.lock();
        if (!state) return;
        DesktopConsentSdk& sdk = *state->sdk;
        if (!sdk.showError.empty()) {
            // The error text is copied now, so changing showError before the next frame does not
            // alter this answer. The pointer passed on is good only during the callback.
            state->world->runNextFrame([onDismissed, error = FormError(sdk.showError)] {
                if (onDismissed) onDismissed(&error);
            });
            return;
        }
        // Failed shows have already returned and are not counted.
        ++state->record.formsShown;
        Object& overlay = desktopOverlay(*state->world, "ConsentForm", {0, 0, 0, 0.6f});
        Object& card = overlay.addChild("Card");
        card.add<Rect>().sizeDelta = {760, 360};
        card.add<Image>().color = Color::rgba8(250, 250, 252);
        Object& message = card.addChild("Message");
        auto& area = message.add<Rect>();
        area.stretch();
        area.sizeDelta = {-60, -140};
        area.anchoredPosition = {0, 50};
        auto& t = message.add<Text>();
        t.text = sdk.formTexts.message;
        t.fontSize = 30;
        t.color = Color::rgba8(40, 40, 60);
        t.raycastTarget = false;
        // The button's closure must not hold the State strongly, or it would keep it alive after
        // the SDK and leave its sdk pointer dangling.
        std::weak_ptr<DesktopConsentSdk::State> weak = sdk_;
        desktopButton(card, "Dismiss", {0.5f, 0}, {0, 70}, {260, 80}, sdk.formTexts.dismiss,
                      [weak, &overlay, onDismissed] {
                          // The panel closes even when the SDK no longer exists; only the status
                          // change and the callback are then skipped.
                          overlay.destroy();
                          auto state = weak.lock();
                          if (!state) return;
                          ConsentStatus& status = state->sdk->status;
                          // Unknown and NotRequired stay as they are. The change comes before the
                          // callback, which can therefore read the new status.
                          if (status == ConsentStatus::Required) status = ConsentStatus::Obtained;
                          if (onDismissed) onDismissed(nullptr);
                      });
    }

  private:
    std::weak_ptr<DesktopConsentSdk::State> sdk_;
};

}  // namespace

DesktopConsentSdk::DesktopConsentSdk(World& world)
    : state_(std::make_shared<State>(State{&world, this, {}})) {}

DesktopConsentSdk::~DesktopConsentSdk() = default;

const DesktopConsentSdk::Record& DesktopConsentSdk::record() const {
    return state_->record;
}

void DesktopConsentSdk::requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                 ConsentInfoCallback onUpdated) {
    // Recorded even when there is no callback to answer.
    addRecent(state_->record.updates, parameters);
    if (!onUpdated) return;
    if (updateError.empty())
        state_->world->runNextFrame([onUpdated] { onUpdated(nullptr); });
    else
        state_->world->runNextFrame(
            [onUpdated, error = FormError(updateError)] { onUpdated(&error); });
}

void DesktopConsentSdk::loadForm(ConsentFormCallback onLoaded) {
    ++state_->record.formsLoaded;
    if (!onLoaded) return;
    if (!loadError.empty()) {
        state_->world->runNextFrame(
            [onLoaded, error = FormError(loadError)] { onLoaded({}, &error); });
        return;
    }
    // The form takes no copy of the texts or of showError: it reads them at show time, so they may
    // still change after loading.
    auto form = std::make_shared<DesktopConsentForm>(state_);
    state_->world->runNextFrame([onLoaded, form] { onLoaded(form, nullptr); });
}

}  // namespace engine
