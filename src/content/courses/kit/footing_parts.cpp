/*
 * Shapes layers and posts to a footing's outline, depth and drop.
 */
#include "content/courses/kit/footing_parts.h"

void FootingLayer(ModelBuilder& m, const Footing& f, float top, float height, float inset, const Material& material,
                  float bevel) {
    const Vec3 middle = kUp * (top - height / 2);
    if (f.outline == Outline::Round) {
        m.Cylinder(middle, f.size.x / 2 - inset, height, material, bevel);
    } else {
        m.Box(middle, {f.size.x - 2 * inset, height, f.size.y - 2 * inset}, material, bevel);
    }
}

bool FootingStem(ModelBuilder& m, const Footing& f, float z, float radius, const Material& material) {
    if (f.drop <= f.depth) return false;
    // The extra 0.3 sinks the post 0.15 into both ends: drop 6 and depth 1 give -0.85 down to
    // -6.15.
    m.Cylinder({0, -(f.drop + f.depth) / 2, z}, radius, f.drop - f.depth + 0.3f, material, 0);
    return true;
}
