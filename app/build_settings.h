#pragma once

#include <array>
#include <string_view>

// Values of this build that the stores and the advertising network know the app by.
namespace app::build {

// The advertising network's identifier of the interstitial unit: the network's
// prefix, the 16-digit publisher number, a slash and the 10-digit unit number.
inline constexpr std::string_view kInterstitialAdUnitId = "ads-pub-4815162342108042/7306199581";
// Carried by every personalised advert request.
inline constexpr std::string_view kAdKeyword = "kids games";
// Devices that get test adverts and test consent forms (32 upper-case hex digits each).
inline constexpr std::array<std::string_view, 2> kTestDeviceIds = {
    "6A1F0C93B2E84D57A0C3F19E2B7D4E61",
    "C04E7B29D15A4F8E93B6A2017F5C8D3E",
};

inline constexpr std::string_view kPackageId = "com.vornix.tumbleroo";
// The publisher's name as the store lists it.
inline constexpr std::string_view kPublisherStoreName = "Vornix Games";
inline constexpr std::string_view kStoreWebHost = "store.vornix.example";

}  // namespace app::build
