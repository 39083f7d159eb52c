/*
 * Checks that the engine's running records stay bounded under long use while keeping the newest
 * items in order. One table drives it: each case pairs a way to add a labelled item with a way to
 * read the labels back, and a single loop floods a new world through the first and compares what
 * the second returns. The labels are numbered, so a gap, a swap or a stale item shows up as a
 * wrong string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/recent.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using engine::World;

template <class T, class F>
std::vector<std::string> labels(const std::vector<T>& record, F label) {
    std::vector<std::string> out;
    for (const T& item : record) out.push_back(label(item));
    return out;
}

TEST(Records, LongPlayKeepsTheLatestItemsOfEveryRecordInOrder) {
    struct Case {
        const char* name;
        std::function<void(World&, const std::string&)> add;
        std::function<std::vector<std::string>(World&)> kept;
    };
    const Case cases[] = {
        {"log", [](World& w, const std::string& label) { w.log.info(label); },
         [](World& w) { return labels(w.log.entries(), [](const auto& e) { return e.text; }); }},
        {"sounds played",
         [](World& w, const std::string& label) {
             auto clip = std::make_shared<engine::Sound>();
             clip->path = label;
             w.audio.play(clip, 1, false, "Source", 0);
         },
         [](World& w) { return labels(w.audio.played(), [](const auto& p) { return p.clip; }); }},
        {"links opened",
         [](World& w, const std::string& label) { w.android->openUrl("https://" + label); },
         [](World& w) {
             // A cast to a reference throws if the world holds another kind of bridge, so the case
             // fails instead of reading a wrong record.
             auto& bridge = dynamic_cast<engine::DesktopAndroidBridge&>(*w.android);
             return labels(bridge.openedUrls(), [](const auto& url) { return url.substr(8); });
         }},
        {"consent updates",
         [](World& w, const std::string& label) {
             engine::ConsentRequestParameters parameters;
             parameters.consentDebugSettings.testDeviceHashedIds = {label};
             w.consent->requestConsentInfoUpdate(parameters, {});
         },
         [](World& w) {
             auto& sdk = dynamic_cast<engine::DesktopConsentSdk&>(*w.consent);
             return labels(sdk.record().updates, [](const auto& u) {
                 return u.consentDebugSettings.testDeviceHashedIds.at(0);
             });
         }},
        {"adverts loaded",
         [](World& w, const std::string& label) { w.ads->loadInterstitial(label, {}, {}); },
         [](World& w) {
             auto& sdk = dynamic_cast<engine::DesktopAdvertisingSdk&>(*w.ads);
             return labels(sdk.record().loads, [](const auto& l) { return l.adUnitId; });
         }},
    };
    // Three times the limit and 7 more, so old items have to be dropped long before the end.
    const int added = 3 * int(engine::kRecentItems) + 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw({.appScenes = false});
        for (int i = 0; i < added; ++i) c.add(tw.world(), "item" + std::to_string(i));
        std::vector<std::string> kept = c.kept(tw.world());
        ASSERT_LE(kept.size(), engine::kRecentItems);
        // A record may fall to half its limit, which leaves room for dropping old items in blocks.
        ASSERT_GE(kept.size(), engine::kRecentItems / 2);
        // The latest ones, oldest first, none missing.
        std::vector<std::string> latest;
        // With 307 added and 60 kept, say, this expects item247 to item306.
        for (int i = added - int(kept.size()); i < added; ++i)
            latest.push_back("item" + std::to_string(i));
        EXPECT_EQ(kept, latest);
    }
}

}  // namespace
