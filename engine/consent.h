#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

struct ConsentDebugSettings {
    enum class Geography { Disabled, EEA, NotEEA };
    Geography debugGeography = Geography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

class FormError {
  public:
    explicit FormError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// A loaded consent form; the callback runs when the user dismisses it (or it fails to show).
class ConsentForm {
  public:
    virtual ~ConsentForm() = default;
    virtual void show(std::function<void(const FormError*)> onDismissed) = 0;
};

using ConsentInfoCallback = std::function<void(const FormError*)>;
using ConsentFormCallback = std::function<void(std::shared_ptr<ConsentForm>, const FormError*)>;

// The consent-management service. Callbacks arrive on the main thread on a later frame.
class ConsentSdk {
  public:
    virtual ~ConsentSdk() = default;
    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          ConsentInfoCallback onUpdated) = 0;
    virtual bool isConsentFormAvailable() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadForm(ConsentFormCallback onLoaded) = 0;
};

// The desktop service: answers as told, records what the app asked, and shows
// a form as a plain panel with a dismiss button over whatever scene is open.
// Dismissing a form the user was required to see makes the status obtained.
class DesktopConsentSdk : public ConsentSdk {
  public:
    struct Record {
        std::vector<ConsentRequestParameters> updates;
        int formsLoaded = 0;
        int formsShown = 0;
    };

    explicit DesktopConsentSdk(World& world);
    ~DesktopConsentSdk() override;

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentInfoCallback onUpdated) override;
    bool isConsentFormAvailable() const override { return formAvailable; }
    ConsentStatus consentStatus() const override { return status; }
    void loadForm(ConsentFormCallback onLoaded) override;

    // Outcomes; an empty error text means success.
    std::string updateError;
    std::string loadError;
    std::string showError;
    bool formAvailable = true;
    ConsentStatus status = ConsentStatus::NotRequired;
    // What a form shows; an app may give them in its user's language before a show.
    struct FormTexts {
        std::string message = "This is where the consent form asks about personalised adverts.";
        std::string dismiss = "OK";
    };
    FormTexts formTexts;

    const Record& record() const;

    // Shared with the forms it handed out, which may outlive it.
    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
