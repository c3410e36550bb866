// Put before every shader. Each file holds both stages; VERTEX tells them apart. VARIANT and SHADOWS are numbers.
precision highp float;

// Radians to turns, a turn being a whole period of the waves below.
#define TURN .15915
// How far an endless plane reaches from the eye, in far planes.
#define PLANE_REACH .7

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 pixel;  // With premultiplied alpha.
#endif

layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;          // w: the game's time.
    vec4 viewRight;    // These three span the view one metre ahead.
    vec4 viewUp;
    vec4 viewForward;  // w: the far plane.
    vec4 toSun;        // w: the width of a shadow map texel, in metres.
    vec4 sunlight;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 skyTop;       // w: the stars' brightness.
    vec4 skyMiddle;
    vec4 fogColor;
    vec4 fogRange;
};

#ifdef VERTEX

// The corners of a square from -1 to 1, for a strip of four vertices without buffers.
vec2 squareCorner() { return vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2. - 1.; }

#else

// 1 where the value is positive, with an edge one pixel wide.
float above(float value) { return clamp(value / (fwidth(value) + 1e-5) + .5, 0., 1.); }

// A triangle wave of period 1 between -0.25 and 0.25, highest at whole numbers.
float zigzag(float x) { return abs(fract(x) - .5) - .25; }

// Close to a sine of so many turns, a quarter as high, and far cheaper on a processor: two parabolas.
float wave(float turns) {
    float t = fract(turns) * 2. - 1.;
    return t * (abs(t) - 1.);
}

// The angle of a point around the origin, in turns from -0.5 to 0.5, to within a thousandth of a turn; the same as
// atan(p.y, p.x) * TURN, for far fewer operations.
float turnsAround(vec2 p) {
    vec2 size = abs(p);
    float t = min(size.x, size.y) / max(max(size.x, size.y), 1e-20);
    float turns = t * (.16845 - .04345 * t);
    turns = size.y > size.x ? .25 - turns : turns;
    turns = p.x < 0. ? .5 - turns : turns;
    return p.y < 0. ? -turns : turns;
}

#if SHADOWS
uniform highp sampler2DShadow shadowMap;

float sunShare(vec3 at) {
    float texel = .9 / float(textureSize(shadowMap, 0).x);
    float lit = texture(shadowMap, at + vec3(texel, texel * .4, 0)) + texture(shadowMap, at + vec3(-texel * .4, texel, 0)) +
                texture(shadowMap, at - vec3(texel, texel * .4, 0)) + texture(shadowMap, at + vec3(texel * .4, -texel, 0));
    vec3 fromMiddle = abs(at - .5);
    return mix(lit * .25, 1., smoothstep(.42, .5, max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z))));
}
#else
#define sunShare(at) 1.
#endif

#endif
