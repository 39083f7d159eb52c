/*
 * Plays the part of an advertising network on the desktop: it records the calls made to it and
 * hands out placeholder interstitials. A load answers on the world's next frame with either an
 * advert or an error, and showing the advert builds a panel from ordinary UI objects. The SDK owns
 * the state that its adverts use, and they hold it only weakly. The overlay and button helpers
 * also serve callers outside this code.
 */
#include "engine/ads.h"

#include "engine/recent.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace engine {

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
}

// Extras are appended, so a key added twice is kept twice, in order.
AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
    request_.extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

namespace {

// Both anchors are the same point, so the size is the rect's own and does not stretch with the
// parent.
Object& uiChild(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& o = parent.addChild(std::move(name));
    auto& r = o.add<Rect>();
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

Text& label(Object& o, std::string value, float fontSize, Color color) {
    auto& t = o.add<Text>();
    t.text = std::move(value);
    t.fontSize = fontSize;
    t.color = color;
    // Text must not catch touches, or a button's label would take them from the button beneath it.
    t.raycastTarget = false;
    return t;
}

Image& block(Object& o, Color color) {
    auto& img = o.add<Image>();
    img.color = color;
    return img;
}

constexpr Vec2 kCentre{0.5f, 0.5f};

// The friendly placeholder picture: a sky card with grass, a sun and the word "Ad".
void buildAdCard(Object& overlay) {
    Object& card = uiChild(overlay, "Card", kCentre, {0, 10}, {680, 440});
    block(card, Color::rgba8(120, 200, 245));
    Object& grass = uiChild(card, "Grass", {0.5f, 0}, {0, 50}, {680, 100});
    block(grass, Color::rgba8(110, 200, 90)).raycastTarget = false;
    Object& sun = uiChild(card, "Sun", {1, 1}, {-90, -90}, {100, 100});
    block(sun, Color::rgba8(255, 214, 60)).raycastTarget = false;
    Object& word = uiChild(card, "Ad", kCentre, {0, 30}, {400, 200});
    label(word, "Ad", 170, {1, 1, 1, 1}).outline = Color::rgba8(40, 90, 160);
    label(uiChild(card, "Caption", {0.5f, 0}, {0, 50}, {640, 60}), "Your advert could be here", 34,
          {1, 1, 1, 1})
        .bold = true;
}

}  // namespace

Object& desktopOverlay(World& world, std::string name, Color backdrop) {
    Object& root = world.createRoot(std::move(name));
    root.add<Rect>();
    auto& canvas = root.add<Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 1;
    canvas.sortOrder = 1000;  // over every scene's canvases
    // Laid out at once for the current screen, so children can be added to a canvas that already
    // has its size.
    canvas.layout(world.device.screenSize);
    // The overlay outlives a scene change, so whoever opens it must destroy it.
    root.setLiveAcrossScenes();
    // Added first, so that what callers add later comes after it and is not covered.
    Object& back = root.addChild("Backdrop");
    back.add<Rect>().stretch();
    block(back, backdrop);  // takes every touch meant for the scene below
    return root;
}

Object& desktopButton(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                      std::string text, std::function<void()> onClick) {
    Object& o = uiChild(parent, std::move(name), anchor, position, size);
    auto& button = o.add<Button>();
    button.targetGraphic = &block(o, {1, 1, 1, 1});
    button.onClick.push_back(std::move(onClick));
    Object& l = o.addChild("Text");
    l.add<Rect>().stretch();
    // The text size follows the button's height: a button 80 high gets 36.
    label(l, std::move(text), size.y * 0.45f, Color::rgba8(40, 40, 60));
    return o;
}

// The SDK holds the only lasting reference, so the raw pointers are reached only while it exists.
// The sdk pointer lets an advert read showPanel at the moment it is shown; served numbers the
// adverts.
struct DesktopAdvertisingSdk::State {
    World* world;
    DesktopAdvertisingSdk* sdk;
    Record record;
    int served = 0;
};

namespace {

class DesktopInterstitialAd : public InterstitialAd {
  public:
    DesktopInterstitialAd(std::weak_ptr<DesktopAdvertisingSdk::State> sdk, std::string info)
        : sdk_(std::move(sdk)), info_(std::move(info)) {}

    // An advert can be shown once, and not after destroy() or after its SDK has gone.
    bool canShowAd() const override { return !shown_ && !destroyed_ && !sdk_.expired(); }

    void show() override {
        auto sdk = sdk_.lock();
        // The lock keeps the state alive until show() returns.
        if (!sdk || !canShowAd()) return;
        // Marked and counted before the panel is considered, so an advert shown without its panel
        // is used up too.
        shown_ = true;
        ++sdk->record.shows;
        if (!sdk->sdk->showPanel) {
            sdk->world->log.info("desktop advert shown without its placeholder panel: " + info_);
            return;
        }
        Object& overlay = desktopOverlay(*sdk->world, "Interstitial", Color::rgba8(30, 36, 60));
        buildAdCard(overlay);
        // The capture refers to the overlay object itself, not to a local, so it still holds after
        // show() has returned.
        desktopButton(overlay, "Close", {1, 1}, {-110, -60}, {180, 80}, "Close",
                      [&overlay] { overlay.destroy(); });
    }

    void destroy() override {
        // A second call does nothing, so each advert adds at most one to the count.
        if (destroyed_) return;
        destroyed_ = true;
        if (auto sdk = sdk_.lock()) ++sdk->record.destroys;
    }

    std::string responseInfo() const override { return info_; }

  private:
    // Weak: an advert may be held after its world has gone (app-wide statics).
    std::weak_ptr<DesktopAdvertisingSdk::State> sdk_;
    std::string info_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace

DesktopAdvertisingSdk::DesktopAdvertisingSdk(World& world)
    : state_(std::make_shared<State>(State{&world, this, {}, 0})) {}

DesktopAdvertisingSdk::~DesktopAdvertisingSdk() = default;

const DesktopAdvertisingSdk::Record& DesktopAdvertisingSdk::record() const {
    return state_->record;
}

void DesktopAdvertisingSdk::initialize(std::function<void()> onComplete) {
    ++state_->record.initializations;
    // The callback waits for the next frame, so it never runs inside the caller's own call.
    if (onComplete) state_->world->runNextFrame(std::move(onComplete));
}

void DesktopAdvertisingSdk::setRequestConfiguration(const RequestConfiguration& configuration) {
    state_->record.configuration = configuration;
}

void DesktopAdvertisingSdk::loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                             InterstitialLoadCallback onLoaded) {
    // Recorded before the callback is checked, so a load without one still shows up in the record.
    addRecent(state_->record.loads, {adUnitId, request});
    if (!onLoaded) return;
    if (!loadError.empty()) {
        // The error is copied into the lambda, so later changes to loadError do not alter it. The
        // pointer handed over is good only during the callback.
        state_->world->runNextFrame(
            [onLoaded, error = AdError(loadError)] { onLoaded({}, &error); });
        return;
    }
    // Only successful loads are numbered: after one failure, the first advert is still #1.
    std::string info =
        "desktop interstitial #" + std::to_string(++state_->served) + " for " + adUnitId;
    auto ad = std::make_shared<DesktopInterstitialAd>(state_, std::move(info));
    // The lambda shares ownership of the advert and keeps it alive until the callback receives it.
    state_->world->runNextFrame([onLoaded, ad] { onLoaded(ad, nullptr); });
}

}  // namespace engine
