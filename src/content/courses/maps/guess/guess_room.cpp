/*
 * Builds a room in which the player hears a sound at a button and then steps on one of three
 * pictures laid side by side. Build lays the porch, the tiles and the landing in order along the
 * stage's cursor, collects the button and the pictures into the settings of one RoomGuess, and
 * last lays the route for bots. A picture has a flat image on its tile, an upright copy on a sign
 * beyond it, and a hidden verdict that the first step on it reveals. The copy takes its sprite
 * from the flat image, so a picture has to be dealt to that one alone.
 */
#include "content/courses/maps/guess/guess_room.h"

#include "content/courses/kit/nearby_only.h"
#include "content/courses/pickups/pickups.h"
#include "content/models/effects.h"
#include "content/models/rig.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/paint/world_sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "flow/rooms/room_guess.h"
#include "flow/triggers/box_event_trigger.h"

namespace {

using namespace Models;
using Role = Footing::Role;

constexpr float kRoomWidth = 11;
// Leaves 0.6 between tiles 3.2 wide. The three take up 2 * 3.8 + 3.2 = 10.8, which just fits the
// room's width of 11.
constexpr float kLanePitch = 3.8f;
/// With the gaps at its ends, longer than a sprinting jump.
constexpr Vec2 kTile{3.2f, 4.6f};
// Lies both before and behind the pictures, so from porch to landing it is 2 * 1.2 + 4.6 = 7.
constexpr float kGap = 1.2f;
/// The porch and the landing run on under the pads, a little lower so that the two tops do not flicker.
constexpr float kTuck = 0.5f;
constexpr float kTuckDrop = 0.08f;
constexpr float kGapBeforePad = 1.5f;
constexpr Color kRightColor = 0x4FD84A;
constexpr Color kWrongColor = 0xF8405C;

/// Keeps a second picture the same as one that is dealt.
class PictureCopy final : public Component {
public:
    struct Settings {
        // Read whenever this is enabled. A new deal therefore reaches the sign the next time it is
        // shown, not while it stays in view.
        Ref<WorldSprite> original;
    } settings;

private:
    void OnEnable() override { Object().Require<WorldSprite>().SetSprite(settings.original->settings.sprite); }
};

// Lies around the tile's top with half its height, 0.065, above it: enough to cover the pale
// panel, which reaches 0.05, but not the image at 0.09. Being 0.1 larger than the tile, it also
// shows as a rim.
SceneObject& AddMat(SceneObject& parent, const char* name, Color color) {
    return AddBone(parent, name, {}, [&](ModelBuilder& m) {
        m.Box({}, {kTile.x + 0.1f, 0.13f, kTile.y + 0.1f}, Material::Glow(color), 0.05f);
    });
}

SoundTriggerBtn& AddSoundButton(StageBuilder& stage, Vec3 at) {
    SceneObject& button = stage.AddTrigger("SoundButton", at, Shape::Cylinder(0.9f, 0.8f, kUp * 0.4f));
    Show(button, [&](ModelBuilder& m) { m.Cylinder({}, 1.15f, 0.18f, stage.Look().machine, 0.08f); });
    const auto light = [&](const char* name, Color color) -> SceneObject& {
        return AddBone(button, name, {}, [&](ModelBuilder& m) { m.Cylinder({}, 0.95f, 0.3f, color, 0.1f); });
    };
    // Hangs on the button and not on either light, so it stays in place whichever of them shows.
    // At 0.17 it clears their tops at 0.15.
    button.AddChild("Glyph", kUp * 0.17f)
        .SetLocalEuler({90, 0, 0})
        .Add<WorldSprite>({.sprite = Resources::Load<Sprite>("icons/sound"), .size = Vec2(1.4f), .maxDistance = 45});
    SceneObject& playing = light("Green", kRightColor);
    // Starts whenever the green light is switched on. One ring per 0.3 seconds, living for 0.7,
    // means two or three are out at a time.
    playing.Add<ParticleEffect>({.playOnEnable = true,
                                 .loop = true,
                                 .duration = 0.3f,
                                 .burst = 1,
                                 .shape = Primitive::Torus,
                                 .proportions = {1, 0.04f, 1},
                                 .lifetime = {0.7f},
                                 .size = {2},
                                 .endSize = 2,
                                 .fade = true,
                                 .spread = 0,
                                 .speed = {1.2f}});
    return button.Add<SoundTriggerBtn>({.redLight = light("Red", 0xFF7A88), .greenLight = playing});
}

/// The picture again, upright and large, since one on the floor is hard to make out from the porch.
void AddSign(SceneObject& signs, Vec3 foot, Color frame, WorldSprite& picture) {
    SceneObject& sign = AddBone(signs, "Sign", {}, [&](ModelBuilder& m) {
        const auto hung = m.NoShadow();
        m.Box({}, {2.9f, 2.9f, 0.24f}, frame, 0.12f);
        m.Box({0, 0, -0.06f}, {2.5f, 2.5f, 0.2f}, Material::Glow(0xFFFAEE), 0.08f);
    });
    // The foot is given in world space, so the place of the parent does not matter here. The
    // picture hangs on the near side, at -0.2, just in front of the panel's face at -0.16.
    SceneObject& copy = sign.SetPosition(foot + kUp * 2.3f).AddChild("Picture", kForward * -0.2f);
    // Gets no sprite here. PictureCopy looks for this component on its own object and fills it in.
    copy.Add<WorldSprite>({.size = Vec2(2.3f)});
    copy.Add<PictureCopy>({.original = picture});
}

ImageGuess& AddPicture(StageBuilder& stage, const Platform& tile, SceneObject& signs) {
    SceneObject& object = stage.AddTrigger("Picture", tile.top, Shape::Box({kTile.x - 0.3f, 0.3f, kTile.y - 0.2f}));
    Show(object, [&](ModelBuilder& m) { m.Box({}, {kTile.x - 0.4f, 0.1f, kTile.y - 0.4f}, 0xFFFAEE, 0.04f); });
    // Turned flat, its local y runs along the lane, so the scale makes it 2.6 wide and 3.64 long,
    // less squashed to someone looking along the floor.
    auto& picture = object.AddChild("Image", kUp * 0.09f)
                        .SetLocalEuler({90, 0, 0})
                        .SetLocalScale({1, 1.4f, 1})
                        .Add<WorldSprite>({.size = Vec2(2.6f), .maxDistance = 60});
    AddSign(signs, stage.ToWorld(tile.Along(kTile.y)), tile.footing.color, picture);

    // Whether it was right shows only once it has been stepped on. The chime sounds then, and not each time the
    // section is shown again, as after a restart from the first checkpoint.
    SceneObject& verdict = object.AddChild("Verdict").SetActive(false);
    SceneObject& right = AddMat(verdict, "Green", kRightColor);
    auto& chime = right.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kClaim)});
    Effects::PlayOnEnable(Effects::Sparkle(right)).Object().SetLocalPosition(kUp * 1.5f);
    // The handler outlives this function. Its captures stay good because they refer to parts of
    // the scene, not to locals.
    object.Add<BoxEventTrigger>().event.Connect(verdict, [&verdict, &chime] {
        if (verdict.IsActive()) return;
        // The chime hangs below the verdict, so the verdict has to be active before it plays.
        verdict.SetActive(true);
        chime.Play();
    });
    // Both mats fill the same space below the verdict, and ImageGuess is handed the two of them.
    return object.Add<ImageGuess>({.image = picture, .red = AddMat(verdict, "Red", kWrongColor), .green = right});
}

}  // namespace

void GuessRoom::Build(StageBuilder& stage) const {
    const Platform porch =
        stage.Add({.gap = -kTuck, .rise = -kTuckDrop, .size = {kRoomWidth, 3.8f}, .role = Role::Deck});
    const Vec3 buttonPlace = porch.Along(2);
    RoomGuess::Settings room{.soundTriggerBtn = AddSoundButton(stage, buttonPlace)};
    // The signs go as the player reaches them, so that they never stand between the player and the camera.
    SceneObject& signs = AddNearbyOnly(stage.Root().AddChild("Signs", buttonPlace - kForward * 3.0f), 9.5f);

    // The cursor stands at the end of the porch. The tiles go down by AddAt at places worked out
    // from here, and the landing's gap of 7 is counted from the same point.
    const Vec3 middle = stage.cursor + kForward * (kGap + kTile.y / 2);
    for (int lane = -1; lane <= 1; ++lane) {
        const Platform tile = stage.AddAt(middle + kRight * kLanePitch * static_cast<float>(lane),
                                          {.size = kTile, .outline = Outline::Box});
        room.listImageGuess.emplace_back(AddPicture(stage, tile, signs));
    }
    stage.Root().Add<RoomGuess>(std::move(room));
    const Platform landing = stage.Add({.gap = 2 * kGap + kTile.y, .size = {kRoomWidth, 2.8f}, .role = Role::Deck});
    for (const float x : kSides)
        Pickups::Coin(stage.Root(), landing.top + Vec3(x * kLanePitch / 2, Pickups::kHoverHeight, 0));

    const Platform lane{.object = &stage.Root().AddChild(std::string(kLane)), .moves = true};
    stage.Go(Travel::Walk, buttonPlace, porch);
    // From here to the edge of the landing the points ride on the lane, so a follower has moved
    // sideways before the first jump and leaps straight ahead both times. The last walk, to a
    // point on the landing itself, brings it back to the middle.
    stage.Go(Travel::Walk, porch.Along(3.3f), lane);
    stage.Go(Travel::Jump, middle - kForward * (kTile.y / 2 - 0.9f), lane);
    stage.Go(Travel::Walk, middle + kForward * (kTile.y / 2 - 0.5f), lane);
    stage.Go(Travel::Jump, landing.Along(0.9f), lane);
    stage.Go(Travel::Walk, landing.top, landing);
    // Makes up for the porch's drop and goes back by 2, so that a pad laid after the usual gap of
    // 1.5 starts 0.5 inside the landing, as the porch starts under the pad before it.
    stage.cursor += Vec3(0, kTuckDrop, -kGapBeforePad - kTuck);
}
