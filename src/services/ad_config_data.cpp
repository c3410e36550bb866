/*
 * Builds an AdConfigData from a JSON document, one key at a time. The type of the target field
 * picks the Read overload, so changing a field's type in the struct also changes how its value is
 * converted. Nothing is reported when a member is missing or unusable: the field simply keeps what
 * the struct gave it.
 */
#include "services/ad_config_data.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace {

// The field's present value is passed in as the fallback, so a value of another type writes back
// what was already there.
void Read(const Json& value, bool& field) { field = value.AsBool(field); }
/// Cut towards zero, and held to what an int can count: ten billion seconds between interstitials means never, not
/// no wait at all, and ten billion clicks means no cap rather than no adverts.
void Read(const Json& value, int& field) {
    // The cut comes first, so 2.9 gives 2 and -2.9 gives -2, where rounding alone would give 3 and
    // -3. A value that is not a number skips the assignment.
    if (value.IsNumber()) field = RoundToInt(std::trunc(value.AsDouble()));
}
void Read(const Json& value, float& field) { field = value.AsFloat(field); }
void Read(const Json& value, std::string& field) { field = value.AsString(field); }

}  // namespace

AdConfigData AdConfigData::FromJson(const Json& document) {
    // Starts from the member initialisers, so without its key jetPackTime stays 15 and
    // isShowPopupWalk stays true.
    AdConfigData data;
    Read(document["IsShowBanner"], data.isShowBanner);
    Read(document["IsBannerInStart"], data.isBannerInStart);
    Read(document["IsShowMREC"], data.isShowMREC);
    Read(document["MaxClickBanner"], data.maxClickBanner);
    Read(document["TimeBetweenShowFull"], data.timeBetweenShowFull);
    Read(document["MaxClickFull"], data.maxClickFull);
    Read(document["MaxClickVideo"], data.maxClickVideo);
    Read(document["IsShowAOA"], data.isShowAOA);
    Read(document["MaxTimeLoadAOAInStart"], data.maxTimeLoadAOAInStart);
    Read(document["TimeBetweenRefocusShow"], data.timeBetweenRefocusShow);
    Read(document["IsRefocusShowAds"], data.isRefocusShowAds);
    Read(document["IsShowInter"], data.isShowInter);
    Read(document["SkipAOAInFirstTimeLogin"], data.skipAOAInFirstTimeLogin);
    Read(document["TypeRevenue"], data.typeRevenue);
    Read(document["LevelRequireShowInter"], data.levelRequireShowInter);
    Read(document["InitPopupCheckPoint"], data.initPopupCheckPoint);
    Read(document["DistancePopupCheckPoint"], data.distancePopupCheckPoint);
    Read(document["ShowRating"], data.showRating);
    Read(document["TimeToClosePopupTele"], data.timeToClosePopupTele);
    Read(document["IsMapConfig"], data.isMapConfig);
    Read(document["BossConfig"], data.bossConfig);
    Read(document["Test1"], data.test1);
    Read(document["Test2"], data.test2);
    Read(document["IsUIHack"], data.isUIHack);
    Read(document["NumNoAds"], data.numNoAds);
    Read(document["TestHeart"], data.testHeart);
    Read(document["TestIsUnLockSkin"], data.testIsUnLockSkin);
    Read(document["TestIslimitSkin"], data.testIslimitSkin);
    Read(document["TestBabyBack"], data.testBabyBack);
    Read(document["ListBtn"], data.listBtn);
    Read(document["ListLock"], data.listLock);
    Read(document["MRECParent"], data.mrecParent);
    // The key must keep this spelling to match the document; a corrected one would read as absent
    // and leave the default.
    Read(document["BanerAndMREC"], data.banerAndMREC);
    Read(document["IsShowPopupWalk"], data.isShowPopupWalk);
    Read(document["HideKpop"], data.hideKpop);
    Read(document["IsABJetpack"], data.isABJetpack);
    Read(document["JetPackTime"], data.jetPackTime);
    Read(document["IsChangeBGAccessoryItem"], data.isChangeBGAccessoryItem);
    Read(document["IsShowAccessorySystem"], data.isShowAccessorySystem);
    Read(document["IsUseBaseAccessorySystem"], data.isUseBaseAccessorySystem);
    Read(document["IsOneRwAds"], data.isOneRwAds);
    return data;
}
