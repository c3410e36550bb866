// The parts of models. VARIANT is the Pattern, plus 16 to work out light and fog at the corners, not for each pixel.
// VARIANT 32 is every pattern in one program, chosen by `chosenPattern`: slower for each pixel, but compiled once,
// for pictures that are drawn once.
#define ANY 32
#if VARIANT == ANY
#define PATTERN ANY
#else
#define PATTERN (VARIANT % 16)
#endif
#define AT_CORNERS (VARIANT >= 16 && VARIANT < ANY)

#define PLAIN 0
#define CHECKER 1
#define STRIPES 2
#define DOTS 3
#define ICING 4
#define SWIRL 5
#define WAFFLE 6
#define CANE 7
#define GLOW 8
#define HEXAGONS 9
#define BRICKS 10
#define PLANKS 11
#define GRID 12
#define BANDS 13
#define CHEVRONS 14
#define DEPTH_ONLY 15

#define PATTERNED (PATTERN != PLAIN && PATTERN != GLOW && PATTERN != DEPTH_ONLY)
#define BY_FACE \
    (PATTERN == CHECKER || PATTERN == DOTS || PATTERN == WAFFLE || (PATTERN >= HEXAGONS && PATTERN <= GRID) || \
     PATTERN == ANY)

#if PATTERN == ANY
uniform highp int chosenPattern;
#define WHICH chosenPattern
#else
#define WHICH PATTERN
#endif

#if AT_CORNERS
VARYING vec4 litColor;
#if PATTERNED
VARYING vec4 litSecond;
#endif
#elif PATTERN != DEPTH_ONLY
VARYING vec3 worldNormal;
VARYING vec3 offsetToEye;
flat VARYING vec4 color;
#if PATTERN != PLAIN
flat VARYING vec4 second;
#endif
#if SHADOWS
VARYING vec3 inShadowMap;
#endif
#endif
#if PATTERNED
VARYING vec3 place;
#endif
#if BY_FACE
VARYING vec3 ownNormal;
#endif

vec4 glow(vec4 top, vec4 underneath, vec3 normal) { return mix(underneath, top, smoothstep(-.8, .5, normal.y)); }

// A surface in light and fog, with premultiplied alpha.
vec4 shade(vec4 paint, vec3 normal, vec3 fromSurfaceToEye, float sunlit) {
    vec3 surface = paint.rgb;
    vec3 toEye = normalize(fromSurfaceToEye);
    float fog = clamp((dot(toEye, fromSurfaceToEye) - fogRange.x) / (fogRange.y - fogRange.x), 0., 1.);
    vec3 lit = surface;
    if (WHICH != GLOW) {
        float sun = smoothstep(-.2, .85, dot(normal, toSun.xyz)) * sunlit;
        vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * .5 + .5);
        // Shade deepens a colour instead of greying it.
        lit = surface * (ambient * mix(surface * .24 + .78, vec3(1), sun) + sunlight.rgb * sun);

        float gloss = max(dot(normal, normalize(toSun.xyz + toEye)), 0.);
        gloss *= gloss;
        gloss *= gloss;
        gloss *= gloss;
        gloss *= gloss;
        float rim = 1. - min(abs(dot(normal, toEye)), 1.);
        rim *= rim;
        lit += (gloss * gloss * sun + rim * rim) * .17;
    }
    return vec4(mix(min(lit, 1.), fogColor.rgb, fog * (2. - fog) * .9), 1) * paint.a;
}

#ifdef VERTEX

layout(location = 0) in vec3 corePosition;
layout(location = 1) in vec3 coreNormal;
layout(location = 2) in vec4 row0;
layout(location = 3) in vec4 row1;
layout(location = 4) in vec4 row2;
layout(location = 5) in vec4 halfSizeAndBevel;
layout(location = 6) in vec4 patternScaleAndOffset;
layout(location = 7) in vec4 partColor;
layout(location = 8) in vec4 partSecond;
uniform vec3 stretchedAxes;
uniform vec4 floorAndEdge;  // x: the height of what hides all below it. y: the longest edge, in part radii.

void main() {
    float bevel = halfSizeAndBevel.w;
    vec3 core = halfSizeAndBevel.xyz - bevel;
    vec3 stretched = coreNormal * stretchedAxes;
    vec3 corrected = stretched / max(core, 1e-5);
    vec3 normal = coreNormal - stretched + corrected * sqrt(dot(stretched, stretched) / (dot(corrected, corrected) + 1e-12));
    vec4 local = vec4(corePosition * core + normal * bevel, 1);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    // What lies wholly under the floor is pressed flat, so that far fewer pixels are drawn only to be covered.
    float radius = max(halfSizeAndBevel.x, max(halfSizeAndBevel.y, halfSizeAndBevel.z));
    world.y = max(world.y, floorAndEdge.x - radius * floorAndEdge.y);
    gl_Position = worldToClip * vec4(world, 1);

    vec3 facing = vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal));
#if AT_CORNERS
    facing = normalize(facing);
    litColor = shade(WHICH == GLOW ? glow(partColor, partSecond, facing) : partColor, facing, eye.xyz - world, 1.);
#if PATTERNED
    litSecond = shade(partSecond, facing, eye.xyz - world, 1.);
#endif
#elif PATTERN != DEPTH_ONLY
    worldNormal = facing;
    offsetToEye = eye.xyz - world;
    color = partColor;
#if PATTERN != PLAIN
    second = partSecond;
#endif
#if SHADOWS
    inShadowMap = (worldToShadow * vec4(world + worldNormal * toSun.w * 2., 1)).xyz * .5 + .5;
#endif
#endif

#if PATTERNED
    if (WHICH == ICING) local.y -= halfSizeAndBevel.y;
    place = local.xyz * patternScaleAndOffset.xxy + vec3(patternScaleAndOffset.z, 0, patternScaleAndOffset.w);
#endif
#if BY_FACE
    ownNormal = normal;
#endif
}

#elif PATTERN == DEPTH_ONLY

void main() {}

#else

#if PATTERNED
// How much of the second colour shows here. With a constant WHICH, all but one branch falls away.
float pattern() {
#if BY_FACE
    vec3 facing = abs(ownNormal);
    vec2 p = facing.y > .6 ? place.xz : facing.x > facing.z ? place.zy : place.xy;
#else
    vec2 p = vec2(0);
#endif

    if (WHICH == CHECKER) {
        float a = above(zigzag(p.x * .5 + .25)), b = above(zigzag(p.y * .5 + .25));
        return a + b - 2. * a * b;
    }
    if (WHICH == STRIPES) return above(zigzag(place.x + place.y + place.z));
    if (WHICH == DOTS) return above(.2 - length(fract(vec2(p.x + .5 * floor(p.y), p.y)) - .5));
    if (WHICH == ICING) {
        return above(place.y + .5 + .52 * wave(place.x * (4.3 * TURN) + place.z * (3.7 * TURN)) +
                     .28 * wave(place.x * (1.9 * TURN) - place.z * (2.3 * TURN)));
    }
    if (WHICH == SWIRL) return above(wave(turnsAround(place.xz) * 3. + length(place.xz) * (7. * TURN)));
    if (WHICH == WAFFLE) return above(max(zigzag(p.x + p.y), zigzag(p.x - p.y)) - .16);
    if (WHICH == CANE) return above(wave(turnsAround(place.xz) + place.y));
    if (WHICH == HEXAGONS) {
        const vec2 cell = vec2(1, 1.7321);
        vec2 a = abs(fract(p / cell) - .5) * cell, b = cell * .5 - a;
        return above(min(max(a.x, dot(a, cell * .5)), max(b.x, dot(b, cell * .5))) - .44);
    }
    if (WHICH == BRICKS) {
        vec2 q = vec2(p.x, p.y * 2.);
        return max(above(zigzag(q.y) - .19), above(zigzag(q.x + .5 * floor(q.y)) - .22));
    }
    if (WHICH == PLANKS) {
        float along = p.y * 2.;
        float plank = floor(along);
        float seam = max(above(zigzag(along) - .21), above(zigzag(p.x * .3 + plank * .37) - .244));
        return max(seam, fract(plank * .618) * .3);
    }
    if (WHICH == GRID) return above(max(zigzag(p.x), zigzag(p.y)) - .21);
    if (WHICH == BANDS) return above(zigzag(place.y));
    if (WHICH == CHEVRONS) return above(zigzag(place.z + abs(place.x) * .7) - .08);
    return 0.;
}
#endif

#if AT_CORNERS && PATTERNED

void main() { pixel = mix(litColor, litSecond, pattern()); }

#elif AT_CORNERS

void main() { pixel = litColor; }

#else

void main() {
    vec3 normal = normalize(worldNormal);
#if PATTERN == PLAIN
    vec4 surface = color;
#elif PATTERNED
    vec4 surface = WHICH == GLOW ? glow(color, second, normal) : mix(color, second, pattern());
#else
    vec4 surface = glow(color, second, normal);
#endif
    pixel = shade(surface, normal, offsetToEye, sunShare(inShadowMap));
}

#endif
#endif
