/*
 * Moves the look sliders and hides the player behind an island, then reads the results off the
 * main camera. The sliders are worked by touch alone: SetBothSliders opens the settings, drags
 * both handles and closes them again, and DegreesFor100Pixels makes one drag and measures the
 * turn. Both need a map open, since they act on its Hud and its camera.
 */
#include "content/courses/maps/evolution/spire_plan.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/physics.h"
#include "flow/session/game_manager.h"
#include "framework/layers.h"
#include "player/player_controller.h"
#include "support/game_test.h"

namespace {

class CameraJourney : public GameTest {
protected:
    using Finger = GameDriver::Finger;

    static SceneObject& Lens() { return Camera::Main()->Object(); }

    /// In 0..1 along the slider; a little beyond gives its very end.
    void Slide(std::string_view name, float share) {
        for (const Pressable& button : game->Buttons()) {
            if (!button.name.ends_with(name)) continue;
            // Button rects count y up from the bottom of a 720 high screen and touches count it
            // down from the top, hence the flip.
            const Vec2 middle{button.rect.Center().x, 720 - button.rect.Center().y};
            // A share of 0.5 is the middle; 1.1 ends 0.6 of the width to its right, a tenth past
            // the end.
            const Vec2 to{middle.x + button.rect.size.x * (share - 0.5f), middle.y};
            game->Touch(0, Finger::Down, middle);
            game->Touch(0, Finger::Move, to);
            return game->Touch(0, Finger::Up, to);
        }
        ADD_FAILURE() << "no slider " << name;
    }

    void SetBothSliders(float share) {
        game->TapWhenShown("Hud/Settings");
        game->Wait(0.6);
        Slide("LookSpeed", share);
        Slide("LookView", share);
        ASSERT_TRUE(game->CloseSomething());
        game->Wait(0.6);
    }

    float DegreesFor100Pixels() {
        const float before = YawOf(Lens().Forward());
        game->Touch(0, Finger::Down, {640, 300});
        game->Touch(0, Finger::Move, {740, 300});
        game->Touch(0, Finger::Up, {740, 300});
        return DeltaAngle(before, YawOf(Lens().Forward()));
    }
};

TEST_F(CameraJourney, TheLookSlidersTakeEffectAndCarryOnFromTheirSavedPlaces) {
    Launch().Open("Obby");
    SetBothSliders(1.1f);
    game->Restart();
    game->Open("Obby");
    EXPECT_NEAR(DegreesFor100Pixels(), 45, 0.1f);
    EXPECT_NEAR(Camera::Main()->settings.fieldOfView, 62, 0.01f);

    // The checks above read values that went through a restart; these read a change made in the
    // running map.
    SetBothSliders(-0.1f);
    EXPECT_NEAR(DegreesFor100Pixels(), 5, 0.1f);
    EXPECT_NEAR(Camera::Main()->settings.fieldOfView, 42, 0.01f);
}

TEST_F(CameraJourney, AnIslandInTheWayTurnsSeeThroughAndTheCameraKeepsItsDistance) {
    Launch().Open("JumpEvolution");
    const Spire::Island& island = Spire::TerraceOf(2);
    const auto ground = Physics::CastRay(island.top + kUp, -kUp, 2, MaskOf(Layers::kGround));
    const auto& look = *ground->collider->Object().GetInChildren<ModelRenderer>();
    const SceneObject& player = GameManager::Instance()->Player()->Object();
    // The first place is 4 below the top and 1 beyond the rim, so the island hides the player; the
    // second is on top, where the same island must be solid again.
    for (const auto& [offset, isInTheWay] : {std::pair{Vec3(0, -4, island.radius + 1), true}, {Vec3(0), false}}) {
        game->Place(island.top + offset);
        game->Wait(0.2);
        EXPECT_EQ(look.Opacity() < 0.5f, isInTheWay);
        EXPECT_GT(glm::distance(Lens().Position(), player.Position()), 8);
    }
}

}  // namespace
