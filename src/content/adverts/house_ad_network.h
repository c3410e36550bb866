/*
 * Keeps one slot per format, plus the state of the single full-screen advert that may be open.
 * Calls find their slot by the format's number. The canvas and the turn count are shared by all
 * formats.
 */
#pragma once

#include <array>
#include <optional>

#include "content/adverts/advert_views.h"
#include "engine/online/ad_network.h"

/// The built-in advert network: it praises the game's own maps, earns nothing and needs no connection. A full-screen
/// advert freezes the engine until it is closed.
class HouseAdNetwork final : public AdNetwork {
public:
    // Seconds before the close button appears. They are also the length of the time bar, so
    // neither may be 0.
    static constexpr float kRewardSeconds = 3;
    static constexpr float kCloseSeconds = 1;

    /// The full-screen format that is showing.
    std::optional<AdFormat> Showing() const { return _showing; }

    std::string PlatformName() const override { return "Skyhop"; }
    void Initialize(std::function<void()> done) override;
    std::string CountryCode() const override { return {}; }
    void CreateView(AdFormat format, const std::string& unitId, const AdViewOptions& options) override;
    void HideView(AdFormat format) override;
    void MoveView(AdFormat format, int x, int y) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, const std::string& placement) override;

private:
    struct Slot {
        std::string unitId;
        // Stays empty for banners and rectangles, which Show hands on before storing it.
        std::string placement;
        bool ready = false;
        Ref<SceneObject> view;
    };

    // Unchecked, so the formats must number from 0 to below kAdFormatCount.
    Slot& SlotOf(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }
    SceneObject& Screen();
    void Report(AdEvent event, AdFormat format, const std::string& error = {});
    void ShowView(AdFormat format);
    void ShowFullScreen(AdFormat format);
    void RunFullScreen();
    void CloseFullScreen();

    std::array<Slot, kAdFormatCount> _slots;
    Ref<SceneObject> _screen;
    AdvertViews::FullScreen _fullScreen;
    // Also the lock that makes Show turn down a second full-screen advert.
    std::optional<AdFormat> _showing;
    float _secondsShown = 0;
    float _firstInterstitialAt = 0;
    // Grows with each advert built, so a banner at turn 0 is followed by an interstitial at turn
    // 1.
    int _turn = 0;
};
