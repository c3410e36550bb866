/*
 * Builds the wardrobe popup: tabs, a scrolling grid of cells, and a showcase with a live character
 * preview. The preview is a 3D stage far below the scene, whose camera draws into a sprite that
 * the showcase displays. AddWardrobe creates that sprite before the stage, since the camera needs
 * it as its target. UIEquipItemManager comes after the parts that it refers to, and AddActions
 * then fills in the buttons, which need the manager to connect to.
 */
#include "content/wardrobe/wardrobe_screen.h"

#include "accessory/preview/camera_touch.h"
#include "accessory/screen/ui_currency.h"
#include "accessory/screen/ui_equip_item_manager.h"
#include "content/models/effects.h"
#include "content/models/rig.h"
#include "content/screens/kit/kit.h"
#include "data/audio/audio_play.h"
#include "devtools/captures.h"
#include "engine/graphics/camera.h"
#include "engine/input/key_actions.h"
#include "framework/layers.h"
#include "framework/motion/appear_anims.h"
#include "framework/motion/button_scale.h"

namespace Screens {
namespace {

using namespace AccessorySystem;
using namespace Kit;

// The stage sits 1500 units down, while its camera sees no further than 30.
constexpr Vec3 kOutOfSight{0, -1500, 0};
constexpr Vec2 kPreviewSize{346, 562};
// CellBackground draws its SVG at this same size, so change both together.
constexpr Vec2 kItemSize{202, 212};
// Doubles the preview's resolution: 346 by 562 units become 692 by 1124 pixels.
constexpr int kPreviewPixelsPerUnit = 2;

// The eye is in the stage's own space, and the camera aims at the point lookHeight above the
// stage's origin.
struct View {
    EquipType tab;
    Vec3 eye;
    float lookHeight;
    float fieldOfView;
};

// The first entry is also where the camera starts. Back has a negative z, which puts the eye
// behind the character.
constexpr View kViews[] = {
    {EquipType::AccessoryPack, {1.2f, 1.9f, 6.6f}, 0.85f, 36},
    {EquipType::CharacterSkin, {-1.0f, 1.7f, 6.4f}, 0.85f, 36},
    {EquipType::Head, {0.8f, 2.3f, 4.8f}, 1.3f, 36},
    {EquipType::Body, {1.5f, 1.4f, 5.4f}, 0.9f, 36},
    {EquipType::Hand, {-2.0f, 1.5f, 5.3f}, 0.9f, 36},
    {EquipType::Foot, {1.8f, 0.4f, 5.0f}, 0.9f, 36},
    {EquipType::Back, {3.4f, 1.6f, -4.6f}, 0.9f, 36},
};

/// The pedestal, the character on it and the camera that draws them into `picture`.
UICharacterModel& AddStage(SceneObject& parent, const Sprite& picture) {
    SceneObject& stage = parent.AddChild("WardrobeStage", kOutOfSight).SetActive(false).SetLayer(Layers::kPreview);
    Models::Show(stage, [](ModelBuilder& m) {
        m.Cylinder({0, -0.09f, 0}, 0.92f, 0.18f, Models::kSnow, 0.07f);
        m.Cylinder({0, -0.22f, 0}, 1.04f, 0.18f, Models::kGold, 0.08f);
    });

    CameraTouch::Settings views{.panSpeed = 0.005f, .disPanX = 0.8f, .disPanY = 0.8f};
    for (const View& view : kViews) {
        SceneObject& place = stage.AddChild(fmt::format("{}View", ToString(view.tab)), view.eye);
        // For Head the direction is (0, 1.3, 0) less (0.8, 2.3, 4.8), or (-0.8, -1, -4.8):
        // slightly down and towards the character.
        place.SetLocalRotation(LookRotation(kUp * view.lookHeight - view.eye));
        views.cameraSettings[view.tab] = {place, view.fieldOfView};
    }
    // Must be read before views is moved into CameraTouch below. The camera copies this place's
    // pose, so it starts on the first tab's view.
    const SceneObject& firstView = *views.cameraSettings[kViews[0].tab].positionTransform;
    views.previewCamera = stage.AddChild("Camera", firstView.LocalPosition())
                              .SetLocalRotation(firstView.LocalRotation())
                              .Add<Camera>({.fieldOfView = kViews[0].fieldOfView,
                                            .farPlane = 30,
                                            .layers = MaskOf(Layers::kPreview),
                                            .target = picture});
    if (Engine::Current().IsDeveloper()) {
        // F11 saves the character as the wardrobe shows it, for the avatar pictures.
        auto& exporter = views.previewCamera->Object().Add<ExportTexture>(
            {.dirPath = (Engine::Current().DataFolder() / "SaveImages").string()});
        // The handler holds a reference to the exporter, which sits on a child of this stage, so
        // keep the two together.
        stage.Add<KeyActions>().BindButton({"F11"}, [&exporter](bool pressed) {
            if (pressed) exporter.SaveTexture();
        });
    }
    stage.Add<CameraTouch>(std::move(views));

    return stage.Add<UICharacterModel>({.characterRoot = stage.AddChild("Character"),
                                        .rotationSpeed = 0.6f,
                                        .changeCharacterEffectPrefab = Effects::OneShot("Change", Effects::Sparkle)});
}

void BuildTab(SceneObject& tab) {
    tab.Add<UiRect>().Place(Sized(89, 86));
    MakePlate(tab, kPearl, 18);
    SceneObject& selected = Plate(tab, "Selected", Fill(), kCellGold, 18).Object();
    auto& slot = tab.Add<UITabEquipSlot>({.txtName = Text(tab, "", Bottom(0, 18, 82, 24), Dark(19)),
                                          .objSelected = selected,
                                          .imgIcon = Picture(tab, "", Top(0, 31, 52, 52))});
    tab.Add<Button>({.feedback = false}).clicked.Connect(slot, &UITabEquipSlot::OnClick);
    tab.Add<ButtonScale>();
}

// The SVG's rectangle spans 3 to 199 across and 3 to 203 down, leaving a margin of 3 at the sides
// and 9 below.
Sprite CellBackground(std::string_view color) {
    return Sprite::FromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="202" height="212"><rect x="3" y="3" width="196" height="200" rx="17" fill="{}"/></svg>)",
        color));
}

void BuildCell(SceneObject& object) {
    const CellParts cell = MakeCell(object, kCellBlue, kItemSize);
    Image& background = Picture(object, "", Fill());
    // Picture adds the background after MakeCell's parts, so it moves to the first place among
    // them to lie behind them.
    background.Object().SetSiblingIndex(0);
    cell.footer.Require<UiRect>().Place(Bottom(0, 27, 140, 32));
    cell.picture.Object().Require<UiRect>().Place(Fill(10, 6, 10, 44));
    const PillParts price = Pill(cell.footer, "icons/advert", "", Fill(), kInk);
    // Centred in the pill, and clear of the advert or gem mark on its left even when a long price fills it.
    price.text.Object().Require<UiRect>().Place(Fill(36, 0, 36, 1));
    object.Add<UIItem>({.avatarImage = cell.picture,
                        .backgroundImage = background,
                        .objSelected = cell.selected,
                        .objLocked = cell.lock,
                        .objUsing = cell.tick,
                        .imgIcon = price.icon,
                        .objGem = Picture(price.root, "icons/gem", Left(21, 0, 27, 27)).Object(),
                        .objQuantity = cell.footer,
                        .txtQuantity = price.text,
                        .sprNormal = CellBackground("#D9C2FF"),
                        .sprActive = CellBackground("#B0E4FF")});
}

/// A line above a claim button that says what its bare number means.
void Explain(Button& claim, std::string_view text) {
    // The line is a child of the button, so it shows and hides with it, and it ignores the pointer
    // so as not to take clicks.
    Pill(claim.Object(), "", text, Top(0, -19, 300, 30), kInk).root.Require<Image>().settings.pointerTarget = false;
}

void AddActions(SceneObject& showcase, UIEquipItemManager& wardrobe) {
    // Connects a button to the manager and switches it off, so that each action starts hidden.
    const auto wire = [&](Button& button, void (UIEquipItemManager::*action)()) -> SceneObject& {
        button.clicked.Connect(wardrobe, action);
        return button.Object().SetActive(false);
    };
    // The four main buttons share this place, so no more than one should be visible at a time.
    constexpr Placement kPlace = Bottom(0, 56, 300, 78);
    Button& gems = IconTextButton(showcase, "ClaimGem", "icons/gem", "", kPlace, kPurple);
    Button& advert = AdvertButton(showcase, "ClaimAdvert", "", kPlace);
    Button& price = IconTextButton(showcase, "ClaimPrice", "icons/gift", "", kPlace);
    Explain(gems, "The price is in gems");
    Explain(price, "Priced in $, but never charged");
    Button& use = TextButton(showcase, "Use", "Use", kPlace);
    auto& chime = showcase.Add<AudioPlay>({.soundType = SoundType::Item});
    for (Button* button : {&use, &price}) button->clicked.Connect(chime, &AudioPlay::PlayAudio);

    // The manager already exists, because the buttons connect to it, so its settings are completed
    // here in place.
    UIEquipItemManager::Settings& parts = wardrobe.settings;
    parts.objBtnUse = wire(use, &UIEquipItemManager::OnClickUse);
    parts.objBtnClaim = wire(gems, &UIEquipItemManager::OnClickClaimGem);
    parts.objBtnClaimReward = wire(advert, &UIEquipItemManager::OnClickClaimReward);
    parts.objBtnClaimIAP = wire(price, &UIEquipItemManager::OnClickClaimIAP);
    parts.objBtnUnequip = wire(TextButton(showcase, "UnequipAll", "Take off", TopLeft(72, 40, 120, 56), kPurple),
                               &UIEquipItemManager::UnequipAll);
    parts.txtRequireCurrency = CaptionOf(gems);
    parts.txtProcessReward = CaptionOf(advert);
    parts.txtPriceIAP = CaptionOf(price);
}

}  // namespace

SceneObject& AddWardrobe(SceneObject& canvas) {
    const PopupParts popup = Popup(canvas, "Wardrobe", {.title = "Wardrobe", .size = {1080, 636}});
    Closes(*popup.close, popup.root);

    SceneObject& tabs = Row(popup.panel, TopLeft(356, 88, 668, 86), 7);
    SceneObject& shelf = Well(popup.panel, Fill(22, 142, 390, 26)).Object();
    SceneObject& cells = ScrollGrid(shelf, Fill(), kItemSize);

    // The frame is 6 wider and 4 taller than the picture, which leaves a rim of 3 at the sides and
    // 2 above and below.
    SceneObject& showcase = Showcase(popup.panel, Right(199, -10, kPreviewSize.x + 6, kPreviewSize.y + 4)).Object();
    const Sprite picture = Sprite::RenderTarget(RoundToInt(kPreviewSize.x) * kPreviewPixelsPerUnit,
                                                RoundToInt(kPreviewSize.y) * kPreviewPixelsPerUnit);
    Picture(showcase, "", Sized(kPreviewSize.x, kPreviewSize.y)).SetSprite(picture);
    // The action buttons take its place.
    Pill(showcase, "icons/turn", "Drag to turn", Bottom(0, 56, 200, 36)).root.Add<UIOpenScale>();
    const PillParts gems = Counter(showcase, "Gems", "icons/gem", TopRight(76, 40, 96, 36));
    gems.root.Add<UICurrency>({.txtCurrency = gems.text});
    // The tabs, shelf and showcase were added after the close button, so it moves to the end to
    // stay on top of them.
    popup.close->Object().SetSiblingIndex(popup.panel.ChildCount());

    UICharacterModel& preview = AddStage(canvas, picture);
    // Leaves the canvas but keeps the local pose, so the stage stands at kOutOfSight in the world
    // without the canvas's own transform.
    preview.Object().SetParent(nullptr, Keep::LocalPose);

    AddActions(showcase, popup.root.Add<UIEquipItemManager>({.tabPool = {Template("Tab", BuildTab), tabs},
                                                             .itemPool = {Template("Cell", BuildCell), cells},
                                                             .uiCharacterModel = preview,
                                                             .objRender = preview.Object()}));
    return popup.root;
}

}  // namespace Screens
