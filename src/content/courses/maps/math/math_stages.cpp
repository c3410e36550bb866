/*
 * Builds the three stage kinds of the school desk by laying platforms one after another at the
 * StageBuilder's cursor. Sum and TimesTable share the helpers: a landing, a row in which the tile
 * of the first number holds while the others break, and a board beside it. Laying a platform moves
 * the cursor, so the order of the calls decides where things stand. The row hands back the trigger
 * of the tile that holds, and Sum uses it to write the answer on the board. TurningRulers uses
 * none of these helpers and alternates turning platforms with still stones.
 */
#include "content/courses/maps/math/math_stages.h"

#include "content/courses/maps/math/stationery.h"
#include "content/courses/pickups/pickups.h"
#include "content/models/effects.h"
#include "content/sounds/sounds.h"
#include "course/platforms/glass_break.h"
#include "course/platforms/trap_rotation.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/triggers/box_event_trigger.h"
#include "framework/tag_const.h"

namespace Stages {
namespace {

using namespace Stationery;
using Role = Footing::Role;

constexpr Vec2 kTile{2.4f};
constexpr float kTilePitch = 3.1f;
constexpr float kRowGap = 1.3f;
constexpr float kLandingLength = 2.6f;
constexpr Vec2 kBoard{5.6f, 2.6f};
constexpr Color kRightAnswer = 0x8CFF7A;
/// How far off the wrong answers are.
constexpr int kSlips[] = {1, -2, 3, -1, 2, -3};

/// As wide as a row of that many tiles.
Platform HopOntoLanding(StageBuilder& stage, int tiles) {
    // A row of n tiles measures (n - 1) * 3.1 + 2.4 m. Three tiles take 8.6 m and their landing
    // 8.7 m, so each tile can be reached by a jump straight ahead.
    Platform landing =
        stage.Hop({.gap = kRowGap, .size = {tiles * kTilePitch - 0.6f, kLandingLength}, .role = Role::Deck});
    // Gives back the jump that a wrong tile took from a player who only brushed it.
    landing.object->Add<GlassBreak>();
    return landing;
}

/// Beside a row of that many tiles, where it never comes between the player and the camera.
WorldText& AddBoard(StageBuilder& stage, Vec3 row, int tiles, std::string text, float textSize) {
    // For three tiles the board's middle is 4.65 + 2.8 - 0.3 = 7.15 m to the side, which puts its
    // near edge at 4.35 m, just past the row's edge at 4.3 m.
    const Vec3 at = row + Vec3(tiles * kTilePitch / 2 + kBoard.x / 2 - 0.3f, 2.9f, 1.5f);
    const float leg = stage.Drop(at);
    SceneObject& board =
        stage.AddModel("Board", at, MakeModel([&](ModelBuilder& m) {
                           Blackboard(m, kBoard);
                           for (const float x : kSides) {
                               // The posts start at the floor, a leg's length below the board's
                               // middle, and stand 0.4 m behind it so that they do not cross the
                               // writing.
                               const auto post = m.At({x * 2, -leg, 0.4f});
                               Pencil(m, leg + kBoard.y / 2 + 1.1f, 0.24f, Cover(stage.Index() + (x > 0)));
                           }
                       }));
    // The slate's face lies 0.16 m in front of the board's middle, so text at 0.2 m clears it. As
    // a child of the board it takes on the turn of 14 degrees.
    WorldText& question = board.SetLocalEuler({0, 14, 0})
                              .AddChild("Question", kForward * -0.2f)
                              .Add<WorldText>({.text = std::move(text), .size = textSize, .outline = 0});
    stage.KeepClear(at, kBoard.x / 2);
    stage.KeepClear(at - kForward * 6.0f, kBoard.x / 2);
    return question;
}

/// Gives the trigger that tells when the player has found the tile that holds, if this is the one.
BoxEventTrigger* AddNumberTile(StageBuilder& stage, const Platform& tile, int number, bool holds, float labelHeight) {
    SceneObject& object = *tile.object;
    auto& look = object.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        // The box is centred a quarter metre down, which puts its upper face at the object's
        // origin. The paler panel after it stands out by 0.03 m.
        m.Box(kUp * -0.25f, {kTile.x, 0.5f, kTile.y}, tile.footing.color, 0.2f);
        m.Box({}, {kTile.x - 0.5f, 0.06f, kTile.y - 0.5f}, Mix(tile.footing.color, kWhite, 0.3f), 0.02f);
    }));
    // What sets a wrong tile apart is canBreak; the shape and the label are made the same way for
    // both, so nothing gives the answer away.
    object.Add<GlassBreak>({.canBreak = !holds, .posSpawn = object, .typeBreak = TypeBreak::Wood});
    SceneObject& label = object.AddChild("Number", kUp * labelHeight);
    label.Add<WorldText>({.text = std::to_string(number),
                          .size = 1,
                          .outline = 0,
                          .plate = kSlate,
                          .faceCamera = true,
                          .maxDistance = 24});
    // A wrong tile ends here, without a trigger and without a place on the stage's route.
    if (!holds) return nullptr;

    stage.JumpOnto(tile);
    auto& solved = object.Add<BoxEventTrigger>({.isOnce = true});
    solved.event.Connect(object.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kClaim)}), &AudioSource::Play);
    solved.event.Connect(Effects::Sparkle(object), &ParticleEffect::Play);
    // Both captures are references to the tile's own component and child, not to locals of this
    // function, so they stay valid for as long as the tile exists.
    solved.event.Connect(look, [&look, &label] {
        look.settings.color = kRightAnswer;
        label.SetActive(false);
    });
    return &solved;
}

/// A tile for each of the numbers, in a random order. Only the first number's holds, and its trigger is given.
BoxEventTrigger& AddNumberRow(StageBuilder& stage, const std::vector<int>& numbers, float rise, float labelHeight) {
    // The numbers must not be empty, and the right one must come first. The order is a rotation:
    // with three numbers and a shift of 1, the places from left to right get numbers 1, 2 and 0,
    // so the right one ends up last.
    const int count = static_cast<int>(numbers.size());
    const int shift = stage.Chance().Range(0, count);
    const Vec3 edge = stage.cursor;
    BoxEventTrigger* solved = nullptr;
    for (int i = 0; i < count; ++i) {
        // Each tile starts from the same edge. Without this the next tile would be laid beyond the
        // one before instead of beside it.
        stage.cursor = edge;
        // Centres the row on the cursor: three tiles stand at -3.1, 0 and 3.1, two at -1.55 and
        // 1.55.
        const float side = (i - (count - 1) / 2.0f) * kTilePitch;
        const int which = (i + shift) % count;
        const Platform tile =
            stage.AddBare({.gap = kRowGap, .rise = rise, .side = side, .size = kTile, .role = Role::Loose});
        if (BoxEventTrigger* holding = AddNumberTile(stage, tile, numbers[which], which == 0, labelHeight))
            solved = holding;
    }
    // Takes back the sideways step of the last tile but keeps its progress along the course, so
    // that what follows is centred again.
    stage.cursor.x = edge.x;
    // Over count places in a row, which is 0 exactly once, so the pointer has been set by now.
    return *solved;
}

}  // namespace

int Sum::Answer() const {
    // Over leaves the switch for the division at the end, so that each path returns a value. It
    // needs a right side other than zero, and whole-number division drops the remainder: 7 over 2
    // gives 3.
    switch (sign) {
        case Sign::Plus:
            return left + right;
        case Sign::Minus:
            return left - right;
        case Sign::Times:
            return left * right;
        case Sign::Over:
            break;
    }
    return left / right;
}

void Sum::Build(StageBuilder& stage) const {
    // Indexed by the value of Sign, so the order has to match that of the enum.
    constexpr const char* kSigns[] = {"+", "−", "×", "÷"};
    // Above the player's head, which would otherwise hide the middle one.
    constexpr float kLabelHeight = 1.7f;
    std::vector<int> numbers{Answer()};
    const std::size_t firstSlip = stage.Chance().Range(0, static_cast<int>(std::size(kSlips)));
    // Goes round the slips from a random start and skips those that would fall below zero. For an
    // answer of 1 and a start at -2, it skips -1, then takes 4 and 0, and three choices are
    // complete. The slips differ and none is zero, so no number comes up twice. An answer of 0
    // leaves room for just three wrong ones, whatever choices asks for.
    for (std::size_t i = 0; i < std::size(kSlips) && std::ssize(numbers) < choices; ++i) {
        const int wrong = Answer() + kSlips[(firstSlip + i) % std::size(kSlips)];
        if (wrong >= 0) numbers.push_back(wrong);
    }

    HopOntoLanding(stage, choices);
    // An odd number of tiles has one straight ahead of the player, and its label needs the greater
    // height.
    BoxEventTrigger& solved = AddNumberRow(stage, numbers, 0, choices % 2 ? kLabelHeight : Pickups::kHoverHeight);
    // Kept without the question mark, so that "4 + 3 = ?" can later become "4 + 3 = 7".
    const std::string sum = fmt::format("{} {} {} = ", left, kSigns[static_cast<int>(sign)], right);
    WorldText& question = AddBoard(stage, stage.cursor, choices, sum + "?", 1.15f);
    // Once found, the answer stands on the board.
    solved.event.Connect(question, [&question, answer = sum + std::to_string(Answer())] { question.SetText(answer); });
    const Platform landing = HopOntoLanding(stage, choices);
    Pickups::Coin(stage.Root(), landing.top + kUp * Pickups::kHoverHeight);
}

void TimesTable::Build(StageBuilder& stage) const {
    // Like steps, so that the numbers of one row do not hide those of the next.
    constexpr float kRise = 0.7f;
    HopOntoLanding(stage, 2);
    for (int row = 0; row < rows; ++row) {
        const int multiple = factor * (row + 1);
        // The offset must stay below factor, or the wrong number would be a multiple too; this
        // relies on Range leaving out its upper bound. With factor 3 the second row pairs 6 with 7
        // or 8. The trigger that comes back is not needed, as the tile has already connected its
        // own sound and sparkle.
        AddNumberRow(stage, {multiple, multiple + stage.Chance().Range(1, factor)}, kRise, 0.7f);
        if (row == 0) {
            // The cursor has climbed with the row, so the rise is taken off to set the board by
            // the height of the landing.
            AddBoard(stage, stage.cursor - kUp * kRise, 2,
                     fmt::format("Count in {0}s\n{0}, {1}, ...", factor, 2 * factor), 0.9f);
        }
    }
    const Platform landing = HopOntoLanding(stage, 2);
    Pickups::Coin(stage.Root(), landing.top + kUp * Pickups::kHoverHeight);
}

void TurningRulers::Build(StageBuilder& stage) const {
    constexpr float kWidth = 1.9f;
    // Has to leave room for the corners. A ruler 8 m long and 1.9 m wide reaches 4.11 m from its
    // pin as it turns, and the stones begin at 4 + 0.7 = 4.7 m.
    constexpr float kGap = 0.7f;
    stage.Hop({.gap = 1.3f, .size = Vec2(2.6f)});
    for (int i = 0; i < count; ++i) {
        Platform ruler = stage.AddBare({.gap = kGap, .size = {kWidth, length}, .role = Role::Loose});
        // Set before the platform is handed to JumpOnto below, so that the route is told of the
        // movement.
        ruler.moves = true;
        ruler.object->SetTag(TagConst::MOVING_PLATFORM)
            .Add<TrapRotation>({.speed = i % 2 ? -speed : speed, .rotY = true});
        ruler.object->Add<ModelRenderer>(
            MakeModel([&](ModelBuilder& m) { Ruler(m, ruler.footing.size, 0.4f, Cover(1 + i)); }));
        const float drop = stage.Drop(ruler.top);
        // A model of its own rather than part of the ruler's object, so it does not turn along.
        // The collar reaches from 0.4 to 1 m down, which is where the underside of the ruler
        // rests, and the thin pole goes on to the floor.
        stage.AddModel("Pin", ruler.top, MakeModel([&](ModelBuilder& m) {
                           m.Ellipsoid({}, {0.45f, 0.12f, 0.45f}, Cover(3));
                           m.Cylinder(kUp * -0.7f, 0.7f, 0.6f, Cover(3), 0.2f);
                           m.Cylinder(kUp * -drop / 2.0f, 0.2f, drop, stage.Look().trim, 0);
                       }));
        stage.JumpOnto(ruler);
        // The end that was boarded comes round by itself, so there is no walk to the other one.
        const Platform stone = stage.Add({.gap = kGap, .size = Vec2(2.6f)});
        stage.Go(Travel::Jump, stone.Along(0.7f), stone);
    }
}

}  // namespace Stages
