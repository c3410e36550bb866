/*
 * Leads from a filled gauge through an advert to a jetpack, and looks at the player again at each
 * step, since they may die or take off in between. A zone with a lifetime also runs a countdown,
 * which removes the object at zero.
 */
#include "flow/zones/jetpack_trigger.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "services/adverts.h"

namespace {

Test::PlayerController* LivingPlayer() {
    Test::PlayerController* player = GameManager::Instance() ? GameManager::Instance()->Player() : nullptr;
    return player && !player->IsDie() ? player : nullptr;
}

bool IsUsingJetpack() {
    Test::PlayerController* player = LivingPlayer();
    // Either sign is enough: flight time left, or the flying state itself.
    return player && (player->States().jetPack.timeJetpack > 0 || player->IsIn<Test::OnJetPackState>());
}

bool CanGrantJetpack() { return LivingPlayer() && !IsUsingJetpack(); }

}  // namespace

void JetpackTrigger::InitLifetime(float lifetime, bool useLifetime) {
    // Both values are set because OnFirstFrame copies the setting over the countdown. The lifetime
    // given here therefore holds whether this call comes before or after it.
    settings.lifetime = _lifetimeRemaining = lifetime;
    settings.useLifetime = useLifetime;
}

void JetpackTrigger::NotifyBuyHoldDown() {
    if (!IsUsingJetpack()) gauge.Press();
}

void JetpackTrigger::OnFirstFrame() {
    if (!StaysOpen()) return;
    Connect(settings.panel.fill, settings.panel.timeFill, settings.panel.buyButton);
    if (settings.panel.txtAds) settings.panel.txtAds->Object().SetActive(false);
    _lifetimeRemaining = settings.lifetime;
}

void JetpackTrigger::OnFrame() {
    if (settings.useLifetime && !gauge.IsFilling()) {
        _lifetimeRemaining -= Time::Delta();
        if (_lifetimeRemaining <= 0) return Object().Destroy();
    }
    WalkInZone::OnFrame();
}

void JetpackTrigger::OnPlayerInside() {
    const bool flying = IsUsingJetpack();
    ShowButton(!flying);
    // A flight that begins while the player stands here stops the filling.
    flying ? gauge.Cancel() : gauge.Enter();
}

void JetpackTrigger::OnPlayerLeft() {
    gauge.Leave();
    ShowButton(true);
}

void JetpackTrigger::OnFilled() {
    if (CanGrantJetpack())
        Adverts::Rewarded(*this, AnalyticsEventMKTEnum::btn_booster_jetpack_walk, [this] { Grant(); });
}

void JetpackTrigger::ShowButton(bool show) const {
    if (settings.panel.buyButton) settings.panel.buyButton->Object().SetActive(show);
}

void JetpackTrigger::Grant() {
    // Asked again because things may have changed during the advert. A refused grant also leaves
    // the zone standing.
    if (!CanGrantJetpack()) return;
    GameManager::Instance()->GrantJetpackAfterRewardedAd();
    if (settings.useLifetime) Object().Destroy();
}
