/*
 * Runs a loading screen as one coroutine: it waits for the data, starts the scene in the
 * background with its activation held back, keeps the bar moving until both the load and the
 * minimum time are through, and then lets the scene in. ShowStatus and OnLoaded are empty hooks in
 * OstLoadScene; LoadingTest overrides them to write on its panel and to hide it. Progress reaches
 * the screen through settings.progressBar and settings.progressText, which BuildInterface fills in
 * when LoadingTest has no panel.
 */
#include "flow/loading/named_scene_loaders.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene.h"
#include "flow/loading/loading_support.h"

namespace {

constexpr int kAboveEverything = 999;

/// A child whose middle is that share of the way up its parent.
SceneObject& AddAtHeight(SceneObject& parent, const char* name, float height, Vec2 size) {
    return UiRect::AddTo(parent, name, Placement::At({0.5f, height}, {0, 0}, size)).Object();
}

Image& Paint(SceneObject& object, Color color) { return object.Add<Image>({.boxes = {{}}, .color = color}); }

Label& Write(SceneObject& object, const char* text, float size, Color color = kWhite) {
    return object.Add<Label>({.text = text, .style = {.size = size, .color = color}});
}

}  // namespace

Routine OstLoadScene::Load() {
    ShowStatus("Loading data from server...");
    co_await WaitForData();
    // WaitForData returns nothing, so the catalogue is asked again to tell success from a timeout.
    // Either way the scene is loaded.
    if (Loading::IsCatalogueLoaded()) {
        ShowProgress(1);
        ShowStatus("Data loaded successfully!");
        co_await Seconds{Loading::kPauseAfterDataSeconds};
    } else {
        Log::Error("Data loading timeout! Loading scene anyway...");
        ShowStatus("Data load timeout. Loading scene...");
        co_await Seconds{Loading::kPauseAfterTimeoutSeconds};
    }

    ShowStatus("Loading scene...");
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(settings.sceneName);
    // Without a load the routine ends here and OnLoaded is not called.
    if (!load) co_return;
    load->allowActivation = false;
    const float start = Time::Now();
    float elapsed = 0;
    // Goes on while either condition is unmet: a load that is ready after 0.2 s still holds the
    // screen until minLoadingTime, 1 s by default. The clock starts after the data has been dealt
    // with, so that wait does not count.
    while (load->progress < SceneLoad::kReady || elapsed < settings.minLoadingTime) {
        elapsed = Time::Now() - start;
        const float overtime = Clamp01((elapsed - settings.minLoadingTime) * 2);
        ShowProgress(load->progress < SceneLoad::kReady ? load->progress : Lerp(SceneLoad::kReady, 1.0f, overtime));
        co_await NextFrame{};
    }
    load->allowActivation = true;
    while (!load->isDone) co_await NextFrame{};
    OnLoaded();
}

// Both waits share one start, so time spent until the manager exists uses up part of
// dataLoadTimeout.
Routine OstLoadScene::WaitForData() {
    const float start = Time::Now();
    while (!Loading::AccessoryManagerExists()) {
        // One second in, this shows 0.5 * 0.3 = 0.15; from two seconds on it stays at 0.3.
        ShowProgress(Clamp01((Time::Now() - start) * 0.5f) * 0.3f);
        co_await NextFrame{};
    }
    while (!Loading::IsCatalogueLoaded() && Time::Now() - start < settings.dataLoadTimeout) {
        ShowProgress(Clamp01((Time::Now() - start) / settings.dataLoadTimeout) * 0.7f);
        co_await NextFrame{};
    }
}

void OstLoadScene::ShowProgress(float progress) {
    if (settings.progressBar) settings.progressBar->SetFillAmount(progress);
    Loading::ShowPercent(settings.progressText.Get(), progress);
}

void LoadingTest::OnFirstFrame() {
    // BuildInterface sets loadingPanel, which the next line dereferences. The base call comes last
    // because it starts the routine that writes to these labels.
    if (!loadingPanel) BuildInterface();
    loadingPanel->SetActive(true);
    OstLoadScene::OnFirstFrame();
}

void LoadingTest::OnFrame() {
    if (!loadingText || (statusText && !statusText->Text().empty())) return;
    constexpr std::string_view kLongest = "Loading...";
    // Steps through 0, 1, 2, 3 every half second: at 1.5 s it is 3, at 2 s it is 0 again. The next
    // line cuts the text to 7 + dots characters, from "Loading" to "Loading...".
    const auto dots = static_cast<std::size_t>(FloorToInt(Time::Now() * 2) % 4);
    loadingText->SetText(kLongest.substr(0, kLongest.size() - 3 + dots));
}

void LoadingTest::ShowStatus(std::string_view status) {
    if (Label* label = statusText ? statusText.Get() : loadingText.Get()) label->SetText(status);
}

void LoadingTest::OnLoaded() {
    if (loadingPanel) loadingPanel->SetActive(false);
}

// From the top down the rows stand at 0.6 (title), 0.5 (status), 0.4 (bar) and 0.3 (percent) of
// the panel's height. The references to labels and bar are replaced even if they were set
// beforehand.
void LoadingTest::BuildInterface() {
    SceneObject& canvas = Canvas::AddScreen(Scenes::Current().Root(), "LoadingCanvas", kAboveEverything);
    SceneObject& panel = UiRect::AddTo(canvas, "LoadingPanel", Placement::Fill(0)).Object();
    Paint(panel, {0, 0, 0, 0.8f}).settings.pointerTarget = true;
    loadingPanel = panel;
    loadingText = Write(AddAtHeight(panel, "LoadingText", 0.6f, {400, 60}), "Loading...", 36);

    SceneObject& track = AddAtHeight(panel, "ProgressBarBackground", 0.4f, {600, 30});
    Paint(track, {0.2f, 0.2f, 0.2f});
    settings.progressBar = Paint(UiRect::AddTo(track, "ProgressBarFill", Placement::Fill(0)).Object(), {0.2f, 0.6f, 1});
    settings.progressText = Write(AddAtHeight(panel, "ProgressText", 0.3f, {200, 40}), "0%", 24);
    statusText = Write(AddAtHeight(panel, "StatusText", 0.5f, {500, 40}), "Initializing...", 20, {0.8f, 0.8f, 0.8f});
}
