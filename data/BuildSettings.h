#pragma once
#include <string>

namespace nf {

// Build settings of the game read from "Settings.json": the store page the rating prompt opens and
// the ad network identifiers. Secrets (the attribution developer key) never live here.
struct BuildSettings {
    std::string store_page_address;
    std::string ad_app_id;
    std::string ad_banner_unit_id;
    std::string ad_rewarded_unit_id;
    std::string ad_interstitial_unit_id;

    template <class V>
    void Fields(V& v) {
        v("store_page_address", store_page_address);
        v("ad_app_id", ad_app_id);
        v("ad_banner_unit_id", ad_banner_unit_id);
        v("ad_rewarded_unit_id", ad_rewarded_unit_id);
        v("ad_interstitial_unit_id", ad_interstitial_unit_id);
    }
};

}  // namespace nf
