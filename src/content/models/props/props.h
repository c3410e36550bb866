#pragma once

#include "engine/graphics/model/model_builder.h"

/// Scenery that more than one map uses. Each stands on the builder's origin unless it says otherwise.
namespace Props {

/// Centred, and 5 m wide.
void Cloud(ModelBuilder& m, Color top = kWhite, Color underside = 0xE6D8FA);
/// Across x; its lower half is meant to be under the floor.
void Rainbow(ModelBuilder& m, float radius);
/// 3.4 m tall.
void FlagPole(ModelBuilder& m);
/// Flies towards +x from the top of a FlagPole.
void FlagCloth(ModelBuilder& m, Color color);
void Ladder(ModelBuilder& m, float height, Color rails, Color rungs);
/// 3.6 m tall.
void RoundTree(ModelBuilder& m, Color leaves);
/// 4 m tall.
void PineTree(ModelBuilder& m, const Material& needles);
/// 1.5 m tall.
void Mushroom(ModelBuilder& m, Color cap);
/// Centred on the balloon, 1.3 m across, with its string below.
void Balloon(ModelBuilder& m, Color color);
/// Centred on the envelope, 6 m across.
void HotAirBalloon(ModelBuilder& m, Color color);
/// Centred, 1.3 m tall, and read from -z.
void QuestionMark(ModelBuilder& m, Color color);
/// Two ripples round something that stands in a liquid.
void Ripples(ModelBuilder& m, float radius, const Material& inner, const Material& outer);
/// The blades of a fan or a windmill, centred, turning about z.
void Blades(ModelBuilder& m, float radius, Color color, Color hub = kWhite);

}  // namespace Props
