#include "content/bots/bot_template.h"

#include "bots/ai_bot_movement.h"
#include "bots/ai_hit_box.h"
#include "bots/fade_in_front_of_player.h"
#include "bots/path_displayer.h"
#include "content/bots/course_mesh.h"
#include "content/models/effects.h"
#include "data/data_manager.h"
#include "engine/graphics/effects/blob_shadow.h"
#include "engine/graphics/paint/world_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "framework/layers.h"
#include "player/body/pet_model_manager.h"

namespace Bots {
namespace {

using Navro::AI::AgentLinkMover;
using Navro::AI::OffMeshLinkMoveMethod;

constexpr LayerMask kFooting = MaskOf(Layers::kGround, Layers::kSlide);
/// Enough for a new look at every placing, without building the whole catalogue five times over.
constexpr int kBodiesPerBot = 3;
/// Clear of the tallest hat.
constexpr float kNameHeight = 2.6f;
/// Four times the jump's peak, which is a little under the player's.
constexpr float kParabolaHeight = 6.4f;

template <class Catalogue>
AIBotMovement::Objects AddBodies(SceneObject& parent, const Catalogue& catalogue) {
    std::vector<Template> choices;
    for (const auto& entry : catalogue.Entries()) {
        if (entry.model) choices.push_back(entry.model.Load());
    }
    // The first look is the one that players start in, and they must be able to tell which runner they are.
    if (choices.size() > 1) choices.erase(choices.begin());
    AIBotMovement::Objects bodies;
    while (!choices.empty() && std::ssize(bodies) < kBodiesPerBot) {
        const Template choice = Random().Pick(choices);
        std::erase(choices, choice);
        bodies.push_back(Instantiate(choice, &parent, [](SceneObject& body) {
            body.SetActive(false);
            if (auto* pet = body.Get<PetModelManager>()) pet->settings.randomHeadShoeOnEnable = true;
        }));
    }
    return bodies;
}

void AddNavigation(SceneObject& bot) {
    auto& agent = bot.Add<NavAgent>({.ground = kFooting});
    auto& linkMover = bot.Add<AgentLinkMover>({
        .parabolaHeight = kParabolaHeight,
        .navMeshLinkTraversalTypes = {{OffMeshLinkMoveMethod::NormalSpeed, kRunArea},
                                      {OffMeshLinkMoveMethod::Parabola, kJumpArea},
                                      {OffMeshLinkMoveMethod::Ladder, kLadderArea}},
    });
    // Ready for drawing a bot's way, which the game leaves undrawn.
    bot.Add<PathDisplayer>({.agent = agent, .linkMover = linkMover});
}

/// Both are triggers, so that a bot is never in the player's way.
void AddColliders(SceneObject& bot) {
    bot.Add<KinematicBody>();
    bot.Add<Collider>(Shape::Capsule(0.3f, 1.6f, {0, 0.82f, 0}), Solidity::Trigger);
    SceneObject& hitBox = bot.AddChild("HitBox");
    hitBox.Add<Collider>(Shape::Capsule(0.22f, 1.5f, {0, 0.7f, 0}), Solidity::Trigger);
    hitBox.Add<AiHitBox>();
}

void BuildBot(SceneObject& bot, bool asPets) {
    bot.SetLayer(Layers::kBot);
    AddNavigation(bot);
    AddColliders(bot);
    bot.Add<BlobShadow>({.ground = kFooting});

    AIBotMovement::Settings settings{
        .modelParent = bot.AddChild("Models"),
        .modelParentEvo = bot.AddChild("EvoModels"),
        .box = Effects::Sheltered(bot).Object().SetActive(false),
        .shieldFX = Effects::Shield(bot),
        .dieFX = Effects::DeathBurst(bot),
        .txtName = bot.AddChild("Name", kUp * kNameHeight)
                       .Add<WorldText>({.size = 0.26f,
                                        .outline = 0,
                                        .plate = Color(0x24144A).WithAlpha(0.5f),
                                        .faceCamera = true,
                                        .maxDistance = 40}),
    };
    const DataManager& data = DataManager::Instance();
    if (asPets) {
        settings.modelsEvo = AddBodies(*settings.modelParentEvo, *data.EvoPet());
    } else {
        settings.models = AddBodies(*settings.modelParent, *data.Model());
    }
    bot.Add<FadeInFrontOfPlayer>({.nameTag = settings.txtName->Object()});
    bot.Add<AIBotMovement>(std::move(settings));
}

}  // namespace

Template BotTemplate(bool asPets) {
    return Template("Bot", [asPets](SceneObject& bot) { BuildBot(bot, asPets); });
}

}  // namespace Bots
