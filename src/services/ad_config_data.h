#pragma once

#include <string>

class Json;

/// The remote "ad_config" document: every switch, cap and interval that an operator can set. Times are seconds.
/// docs/server.md tells what each does.
struct AdConfigData {
    static constexpr float kDefaultJetPackTime = 15;

    /// A member that is absent or of the wrong type keeps its default.
    static AdConfigData FromJson(const Json& document);

    bool isShowBanner = false;
    bool isBannerInStart = false;
    bool isShowMREC = false;
    int maxClickBanner = 0;
    int timeBetweenShowFull = 0;
    int maxClickFull = 0;
    int maxClickVideo = 0;
    bool isShowAOA = false;
    int maxTimeLoadAOAInStart = 0;
    int timeBetweenRefocusShow = 0;
    bool isRefocusShowAds = false;
    bool isShowInter = false;
    bool skipAOAInFirstTimeLogin = false;
    int typeRevenue = 0;
    int levelRequireShowInter = 0;
    int initPopupCheckPoint = 0;
    int distancePopupCheckPoint = 0;
    int showRating = 0;
    float timeToClosePopupTele = 0;
    bool isMapConfig = false;
    bool bossConfig = false;
    bool test1 = false;
    bool test2 = false;
    bool isUIHack = false;
    int numNoAds = 0;
    bool testHeart = false;
    bool testIsUnLockSkin = false;
    bool testIslimitSkin = false;
    bool testBabyBack = false;
    std::string listBtn;
    std::string listLock;
    bool mrecParent = false;
    bool banerAndMREC = false;
    bool isShowPopupWalk = true;
    bool hideKpop = false;
    bool isABJetpack = false;
    float jetPackTime = kDefaultJetPackTime;
    bool isChangeBGAccessoryItem = false;
    bool isShowAccessorySystem = false;
    bool isUseBaseAccessorySystem = false;
    bool isOneRwAds = false;
};
