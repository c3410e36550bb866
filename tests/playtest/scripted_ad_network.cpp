/*
 * Plays the part of an advert service from one slot per format, which holds the test's script and
 * a record of the calls. Load and Show write the record at once and put their answer off to a
 * later frame, where the script is read. Events go out through Report, and Close ends a
 * full-screen advert, called either by the test or by Show's own answer.
 */
#include "playtest/scripted_ad_network.h"

#include "engine/online/next_frame.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

ScriptedAdNetwork* ScriptedAdNetwork::InUse() {
    return dynamic_cast<ScriptedAdNetwork*>(Engine::Current().BackEnd<AdNetwork>());
}

void ScriptedAdNetwork::Report(AdEvent event, AdFormat format) {
    const Slot& slot = SlotOf(format);
    const auto& shown = slot.record.placementsShown;
    const AdInfo info{format, slot.unitId, shown.empty() ? "" : shown.back(), "Script", slot.script.revenue};
    const bool failure = event == AdEvent::LoadFailed || event == AdEvent::DisplayFailed;
    reported.Raise(event, info, failure ? "scripted failure" : "");
}

void ScriptedAdNetwork::Close(AdFormat format, bool rewarded) {
    // Cleared before the events go out, so that a handler that reacts at once sees the advert as
    // closed. The reward comes ahead of Hidden.
    SlotOf(format).record.isShowing = false;
    SlotOf(format).open = false;
    if (rewarded && format == AdFormat::Rewarded) Report(AdEvent::RewardReceived, format);
    Report(AdEvent::Hidden, format);
}

void ScriptedAdNetwork::Initialize(std::function<void()> done) { CallNextFrame(std::move(done)); }

void ScriptedAdNetwork::CreateView(AdFormat format, const std::string& unitId, const AdViewOptions& options) {
    SlotOf(format).unitId = unitId;
    SlotOf(format).record.view = options;
}

void ScriptedAdNetwork::Load(AdFormat format, const std::string& unitId) {
    Slot& slot = SlotOf(format);
    slot.unitId = unitId;
    slot.record.loadTimes.push_back(Time::Now());
    // The slot is held by reference until the answer; the slots sit in a fixed array, so it stays
    // put.
    CallNextFrame([this, &slot, format] {
        slot.ready = !slot.script.loadFails;
        Report(slot.ready ? AdEvent::Loaded : AdEvent::LoadFailed, format);
    });
}

void ScriptedAdNetwork::Show(AdFormat format, const std::string& placement) {
    Slot& slot = SlotOf(format);
    slot.record.placementsShown.push_back(placement);
    slot.record.isShowing = true;
    if (!IsFullScreen(format)) return;

    // One load pays for one showing, even if the display then fails.
    slot.ready = false;
    CallNextFrame([this, &slot, format] {
        const Outcome outcome = slot.script.outcome;
        if (outcome == Outcome::FailsToDisplay) {
            slot.record.isShowing = false;
            Report(AdEvent::DisplayFailed, format);
            return;
        }
        slot.open = true;
        Report(AdEvent::Displayed, format);
        Report(AdEvent::RevenuePaid, format);
        if (outcome != Outcome::StaysOpen) Close(format, outcome == Outcome::Watched);
    });
}
