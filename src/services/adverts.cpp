/*
 * Wraps the caller's plain callbacks in one handler that takes an AdResult and hands it to AdsUtil
 * through `owner.Bind`, which ties the answer to the owner's life.
 */
#include "services/adverts.h"

#include "services/ads_util.h"

void Adverts::Rewarded(Component& owner, const AdPlacement& placement, std::function<void()> onReward,
                       std::function<void()> onFailure) {
    auto answer = [onReward = std::move(onReward), onFailure = std::move(onFailure)](const AdResult& result) {
        const auto& next = result.IsSuccess() ? onReward : onFailure;
        // Calling an empty std::function throws, and `onFailure` is empty by default.
        if (next) next();
    };
    AdsUtil::Instance().ShowRewardAd(placement, owner.Bind(std::move(answer)));
}

void Adverts::InterstitialThen(Component& owner, const AdPlacement& placement, std::function<void()> then) {
    auto answer = [then = std::move(then)](const AdResult&) {
        if (then) then();
    };
    AdsUtil& ads = AdsUtil::Instance();
    if (ads.CanShowInter()) {
        ads.ShowInterAd(placement, owner.Bind(std::move(answer)));
    } else {
        // Called directly, without Bind, because the owner is still there during this call.
        answer({});
    }
}
