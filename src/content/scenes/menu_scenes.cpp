/*
 * Builds the screens around the maps: the start-up with its progress bar, the home page, and the
 * loading screen shown before a map. Each builder first lays out pictures, labels and buttons,
 * then adds the components that drive them and hands these references to what was laid out, so the
 * widgets have to exist first. Start-up also creates the SplashSceneManager that the map's loading
 * screen later asks which map is coming.
 */
#include "content/scenes/menu_scenes.h"

#include "content/models/pictures/map_pictures.h"
#include "content/scenes/services.h"
#include "content/screens/developer_tools.h"
#include "content/screens/home/map_cards.h"
#include "content/screens/home/sky.h"
#include "content/screens/hud/counters.h"
#include "content/screens/kit/kit.h"
#include "content/screens/popups/notices.h"
#include "content/screens/popups/settings_popup.h"
#include "content/sounds/sounds.h"
#include "content/wardrobe/wardrobe_screen.h"
#include "data/audio/audio_system.h"
#include "data/audio/player_audio_loop.h"
#include "data/splash_scene_manager.h"
#include "flow/home/choos_game_manager.h"
#include "flow/home/choose_game_manager.h"
#include "flow/loading/first_scene_load.h"
#include "flow/loading/second_loading.h"
#include "framework/motion/appear_anims.h"
#include "framework/motion/looping_anims.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/pools/pool_objects.h"
#include "services/backend_util.h"
#include "services/service_events.h"
#include "ui/gui_manager.h"

namespace {

using namespace Kit;

// Shared by both loading screens, so the bar sits at the same place in each.
constexpr Placement kLoadingBar = Center(0, -232, 620, 40);

/// Gives the loading screen the colours and the words of the map that is on its way.
class MapAnnouncement final : public Component {
public:
    struct Settings {
        Ref<Image> sky;
        Ref<Label> title;
        Ref<Label> hint;
    } settings;

private:
    void OnCreate() override {
        // Read once, on creation, so the coming map must be set before this scene is built, and
        // the SplashSceneManager must exist by then.
        const SceneType map = SplashSceneManager::Instance().CurrentScene();
        const Models::PictureBackdrop colors = Models::BackdropOf(ToString(map));
        // A reference into the image's first box, so the assignments below recolour the sky in
        // place; the image must have at least one box.
        BoxStyle& sky = settings.sky->settings.boxes.front().style;
        sky.color = colors.top;
        sky.bottomColor = colors.bottom;
        settings.title->SetText(Screens::BlurbOf(map).title);
        settings.hint->SetText(Screens::BlurbOf(map).hint);
    }
};

void BuildStartup(Scene& scene) {
    scene.Add("SplashSceneManager").Add<SplashSceneManager>();
    scene.Add("AudioSystem").Add<AudioSystem>();
    scene.Add("ObjectPoolManager").Add<PimEx::ObjectPoolManager>();
    scene.Add("PoolObjects").Add<QorExtension::Common::PoolObjects>();
    AddServices(scene.Root());
    Screens::AddDeveloperReadouts(scene.Root());

    SceneObject& canvas = Canvas::AddScreen(scene.Root(), "Screens");
    Screens::AddSky(canvas);
    Bob(Picture(canvas, "icons/leap", Center(0, -10, 360, 360)).Object(), 12, 0.7f);
    PopIn(Screens::AddLogo(canvas, Center(0, 240, 640, 180), 1.7f));
    const BarParts bar = Bar(canvas, "Bar", kLoadingBar);
    bar.text.SetText("0%");

    auto& loader = canvas.Add<FirstSceneLoad>({.bar = bar.fill, .progressText = bar.text, .fakeFillSpeed = 1.5f});
    // With app-open adverts switched off, none will come to release the start-up.
    MessageBus::Subscribe<BackendInitEvent>(loader, [&loader](const BackendInitEvent&) {
        // With the adverts switched on this does nothing, and the release has to come from
        // elsewhere.
        if (!BackendUtil::Instance().IsShowAOA()) loader.ReadyFinish();
    });
}

void AddHomeHeader(SceneObject& header) {
    Screens::AddCoinCounter(header, TopLeft(103, 46, Screens::kCounterWidth, Screens::kCounterHeight));
    Screens::AddDiamondCounter(header, TopLeft(269, 46, Screens::kCounterWidth, Screens::kCounterHeight));
    Bob(Sticker(header, "icons/mascot", Top(-186, 66, 120, 120)).Object(), 3);
    Screens::AddLogo(header, Top(24, 58, 340, 110));
}

void BuildHome(Scene& scene) {
    Sounds::AddMusic(scene.Root(), "Home");
    SceneObject& birdsong = scene.Add("Birdsong");
    birdsong.Add<AudioSource>({.clip = Sounds::Clip("sounds/guess/bird"), .volume = 0.2f});
    birdsong.Add<PlayerAudioLoop>();
    Screens::AddPoolTestKeys(scene.Add("Developer"));
    SceneObject& canvas = Canvas::AddScreen(scene.Root(), "Screens");
    // Only `isGameplay` is given here, while ChoosGameManager below is handed `wifiSetting` from
    // these settings. Whatever fills it in has to run in between; AddNotices is the call there
    // that receives `gui`.
    auto& gui = canvas.Add<GuiManager>({.isGameplay = false});
    Screens::AddSky(canvas);
    SceneObject& header = Group(canvas, "Home");
    AddHomeHeader(header);
    SceneObject& cards = Screens::AddMapCards(canvas);

    Screens::AddMutePopup(canvas);

    SceneObject& pages = Group(canvas, "_Pages");
    Screens::AddSettings(header, pages);
    Button& wardrobeButton = PlateButton(header, "Wardrobe", TopRight(134, 55, 64, 66), kYellow);
    Rattle(Sticker(wardrobeButton.Object(), "icons/wardrobe", Center(0, 3, 52, 52)).Object());
    SceneObject& wardrobe = Screens::AddWardrobe(pages);
    // Joins two things from different groups: the button sits in the header, the page it opens
    // under "_Pages".
    Opens(wardrobeButton, wardrobe);
    Screens::AddNotices(canvas, gui);

    SceneObject& managers = scene.Add("Managers");
    // Two different classes with nearly the same name: this one gets the map cards, the next the
    // notice, the wardrobe and its button. They come last because they refer to what was built
    // above.
    managers.Add<ChooseGameManager>({.btnParent = cards});
    managers.Add<ChoosGameManager>(
        {.wifiSeting = gui.settings.wifiSetting, .accessory = wardrobe, .btnShop = wardrobeButton.Object()});
}

/// Stars that sink past, as if the view were climbing.
void AddPassingStars(SceneObject& canvas) {
    constexpr Vec2 kPlaces[] = {{0.06f, 0.3f}, {0.14f, 0.85f}, {0.22f, 0.1f},  {0.28f, 0.6f},
                                {0.73f, 0.2f}, {0.8f, 0.7f},   {0.88f, 0.45f}, {0.95f, 0.92f}};
    // The stars share one parent, so a single BGLoop moves all sixteen. The star at (0.06, 0.3),
    // for instance, has its twin at (0.06, 1.3), which takes over its place once the group has
    // sunk by one screen.
    SceneObject& stars = Group(canvas, "_Stars");
    stars.Add<BGLoop>({.timeMove = 5});
    for (const Vec2& place : kPlaces) {
        // Its twin a screen above hides the moment when the loop starts again.
        for (const Vec2& anchor : {place, place + Vec2(0, 1)}) {
            Picture(stars, "icons/star", Placement::At(anchor, {}, {40, 40})).SetColor(kWhite.WithAlpha(0.5f));
        }
    }
}

void AddLoadingDots(SceneObject& bar) {
    auto& dots = bar.Add<LoadingTextAnim>({.time = 0.25f});
    // Three dots, 15 apart, placed by hand to follow the word "Loading" in the middle of the bar;
    // another text or size needs other positions. They start hidden and go into the list from left
    // to right.
    for (const float x : {70, 85, 100}) {
        dots.settings.giftBox.emplace_back(
            Text(bar, ".", Center(x, 1, 24, 38), {.size = 31}).Object().SetActive(false));
    }
}

void BuildSecondLoading(Scene& scene) {
    SceneObject& canvas = Canvas::AddScreen(scene.Root(), "Screens");
    Image& sky = Screens::AddSky(canvas);
    AddPassingStars(canvas);
    // Picture, title and hint start without content. MapAnnouncement below writes the two texts,
    // and SecondLoading is given the picture.
    Image& picture = Picture(canvas, "", Center(0, 52, 420, 405));
    Bob(picture.Object(), 7);
    Label& title = Text(canvas, "", Center(0, 292, 900, 90), {.size = 64});
    Label& hint = Text(canvas, "", Center(0, -176, 1000, 40), {.size = 26});
    const BarParts bar = Bar(canvas, "Bar", kLoadingBar);
    bar.text.SetText("Loading");
    AddLoadingDots(bar.root);

    canvas.Add<MapAnnouncement>({.sky = sky, .title = title, .hint = hint});
    canvas.Add<SecondLoading>({.bg = picture, .bar = bar.fill});
}

}  // namespace

void RegisterMenuScenes() {
    // Passes the builders as functions; none of them runs here.
    Scenes::Register(std::string(kStartupSceneName), BuildStartup);
    Scenes::Register("Home", BuildHome);
    Scenes::Register("SecondLoading", BuildSecondLoading);
}
