#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class Object;

// What an advert request asks for: keywords for personalised adverts, or
// named extras (e.g. the non-personalised flags).
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> extras;

    class Builder;
};

class AdRequest::Builder {
  public:
    Builder& addKeyword(std::string keyword);
    Builder& addExtra(std::string key, std::string value);
    AdRequest build() const { return request_; }

  private:
    AdRequest request_;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

class AdError {
  public:
    explicit AdError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

// A full-screen advert that has loaded and waits to be shown.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual bool canShowAd() const = 0;
    virtual void show() = 0;
    // Releases the advert; it can no longer be shown.
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
};

// Receives the loaded advert (or none) and an error (or none).
using InterstitialLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)>;

// The advertising network. Completions arrive on the main thread on a later frame.
class AdvertisingSdk {
  public:
    virtual ~AdvertisingSdk() = default;
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) = 0;
};

// The desktop network: records what the app asked and loads placeholder
// adverts (or fails as told). Showing one only counts it, unless the
// placeholder panel is on: then it covers whatever scene is open with a full
// screen panel and a close button.
class DesktopAdvertisingSdk : public AdvertisingSdk {
  public:
    struct Load {
        std::string adUnitId;
        AdRequest request;
    };
    struct Record {
        int initializations = 0;
        std::optional<RequestConfiguration> configuration;
        std::vector<Load> loads;
        int shows = 0;
        int destroys = 0;
    };

    explicit DesktopAdvertisingSdk(World& world);
    ~DesktopAdvertisingSdk() override;

    void initialize(std::function<void()> onComplete) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;

    // Non-empty: every load from now on fails with this text.
    std::string loadError;
    bool showPanel = false;
    const Record& record() const;

    // Shared with the adverts it handed out, which may outlive the world.
    struct State;

  private:
    std::shared_ptr<State> state_;
};

// Desktop stand-ins for the SDKs' own screens: a root canvas drawn over every
// scene and kept across scene changes, holding a plain backdrop.
Object& desktopOverlay(World& world, std::string name, Color backdrop);
// A labelled button on an overlay, anchored in its parent.
Object& desktopButton(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                      std::string label, std::function<void()> onClick);

}  // namespace engine
