#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/online/ad_network.h"

/// An advert network that draws nothing and does what the test says. Like a real one it answers in a later frame.
class ScriptedAdNetwork final : public AdNetwork {
public:
    /// What happens to a full-screen advert that is shown.
    enum class Outcome {
        Watched,    ///< Paid, rewarded if it is a rewarded one, and closed.
        Abandoned,  ///< Closed with no reward.
        FailsToDisplay,
        StaysOpen,  ///< Until the test calls Close.
    };

    struct Script {
        bool loadFails = false;
        Outcome outcome = Outcome::Watched;
        double revenue = 0;
    };
    struct Record {
        std::vector<float> loadTimes;  ///< In game seconds.
        std::vector<std::string> placementsShown;
        bool isShowing = false;
        AdViewOptions view;
        Vec2 movedTo{};
    };

    /// Null when the run has another network.
    static ScriptedAdNetwork* InUse();

    Script& ScriptOf(AdFormat format) { return SlotOf(format).script; }
    const Record& RecordOf(AdFormat format) { return SlotOf(format).record; }

    /// Displayed, and waiting for Close.
    bool IsOpen(AdFormat format) { return SlotOf(format).open; }

    /// Raises any event at once, such as a click, whether or not it makes sense.
    void Report(AdEvent event, AdFormat format);
    void Close(AdFormat format, bool rewarded = true);

    std::string PlatformName() const override { return "Scripted"; }
    void Initialize(std::function<void()> done) override;
    std::string CountryCode() const override { return "VN"; }
    void CreateView(AdFormat format, const std::string& unitId, const AdViewOptions& options) override;
    void HideView(AdFormat format) override { SlotOf(format).record.isShowing = false; }
    void MoveView(AdFormat format, int x, int y) override { SlotOf(format).record.movedTo = Vec2(x, y); }
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override { return _slots[static_cast<std::size_t>(format)].ready; }
    void Show(AdFormat format, const std::string& placement) override;

private:
    struct Slot {
        Script script;
        Record record;
        std::string unitId;
        bool ready = false;
        bool open = false;
    };

    Slot& SlotOf(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }

    std::array<Slot, kAdFormatCount> _slots;
};
