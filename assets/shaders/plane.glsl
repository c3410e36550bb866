// An endless sea or land. VARIANT is the PlaneStyle.
//
// Each pixel of it costs, and it covers much of the screen: what is the same all over it is worked out at its four
// corners and handed on flat, and the patterns below are written for few operations.
#define WAVES 0
#define CELLS 1
#define PATCHES 2
#define TILES 3

uniform vec4 heightScaleSpeed;
VARYING vec3 fromEye;
flat VARYING vec4 placing;  // x: metres to pattern units. zw: the pattern under the eye.
flat VARYING vec4 phase;    // How far each wave has moved by now, in turns.
flat VARYING vec4 fading;   // A scale and an offset for the distant colour (xy) and the fog (zw), by distance.
#if SHADOWS
VARYING vec3 inShadowMap;
#endif

#ifdef VERTEX

void main() {
    float reach = viewForward.w * PLANE_REACH;
    vec2 corner = squareCorner() * reach;
    fromEye = vec3(corner.x, heightScaleSpeed.x - eye.y, corner.y);
    vec4 world = vec4(eye.xyz + fromEye, 1);
    gl_Position = worldToClip * world;
#if SHADOWS
    inShadowMap = (worldToShadow * world).xyz * .5 + .5;
#endif

    float scale = heightScaleSpeed.y * (VARIANT == TILES ? .25 : 1.);
    placing = vec4(scale, 0, eye.xz * scale);
    float time = eye.w * heightScaleSpeed.z * TURN;
#if VARIANT == WAVES
    phase = fract(time * vec4(.35, .27, .5, 0));
#elif VARIANT == CELLS
    phase = fract(time * vec4(.5, -.4, .2, .3));
#else
    phase = fract(time * vec4(.3, 0, 0, 0));
#endif
    float fogEnd = min(fogRange.y, reach);
    float fogStart = min(fogRange.x * 1.8, fogEnd * .6);
    fading = vec4(1. / 92., -18. / 92., 1. / (fogEnd - fogStart), -fogStart / (fogEnd - fogStart));
}

#else

uniform vec4 deep, shallow, highlight, distant;

// The same as smoothstep(at - .5 / steepness, at + .5 / steepness, x).
float rise(float x, float at, float steepness) {
    float t = clamp((x - at) * steepness + .5, 0., 1.);
    return t * t * (3. - 2. * t);
}

vec3 surface(vec2 p) {
#if VARIANT == WAVES
    p += 6. * vec2(wave(p.y * (.33 * TURN) + phase.x), wave(p.x * (.41 * TURN) + phase.y));
    float fold = 4. * wave(p.y * (1.3 * TURN) + wave(p.x * (.5 * TURN)) * (5.6 * TURN) + phase.z);
    float steepness = .5 / (fwidth(fold) + .02);
    vec3 color = mix(deep.rgb, shallow.rgb, fold * .22 + .22 + rise(fold, .72, steepness) * .56);
    float glint = fold + .8 * wave(p.x * (.9 * TURN) + p.y * (.3 * TURN));
    return mix(color, highlight.rgb, rise(glint, 1.12, steepness) * .8);
#elif VARIANT == CELLS
    p += 3.6 * vec2(wave(p.y * (.53 * TURN) + phase.x), wave(p.x * (.61 * TURN) + phase.y));
    float field = 4. * (wave(p.x * (.95 * TURN) + phase.z) + wave(p.y * (.9 * TURN) - p.x * (.43 * TURN))) +
                  3.2 * wave(p.y * (.71 * TURN) + p.x * (.57 * TURN) + phase.w);
    float blur = fwidth(field) + .02;
    float away = abs(field);
    float vein = (1. - rise(away, .13, .5 / blur)) * .16 / (.14 + blur);
    vec3 color = mix(shallow.rgb, deep.rgb, smoothstep(.1, 1.5, away));
    return mix(color, highlight.rgb, vein * .85);
#elif VARIANT == PATCHES
    vec2 bent = p + 6.8 * vec2(wave(p.y * (.37 * TURN) + phase.x), wave(p.x * (.31 * TURN)));
    float blotch = 4. * (wave(bent.x * (.55 * TURN)) + wave(bent.y * (.47 * TURN) + bent.x * (.17 * TURN)));
    vec3 color = mix(deep.rgb, shallow.rgb, rise(blotch, 0., .5 / (fwidth(blotch) + .06)) * .6 + blotch * .1 + .2);
    vec2 grid = p * .6;
    vec2 cell = floor(grid);
    vec2 spot = fract(cell * cell.yx * vec2(.137, .291) + cell * .618) * .7 + .15;
    float speck = 1. - smoothstep(.04, .07, length(grid - cell - spot));
    return mix(color, highlight.rgb, speck * (1. - smoothstep(.1, .5, fwidth(p.y))));
#else
    // A checkerboard of two-unit squares, with a line around each unit. The edges are a pixel wide everywhere.
    vec2 width = fwidth(p);
    vec2 perWidth = 1. / (width + 1e-5);
    vec2 square = clamp(vec2(zigzag(p.x * .5 + .25), zigzag(p.y * .5 + .25)) * 2. * perWidth + .5, 0., 1.);
    vec3 color = mix(deep.rgb, shallow.rgb, square.x + square.y - 2. * square.x * square.y);
    vec2 line = (vec2(zigzag(p.x), zigzag(p.y)) - .235) * perWidth;
    float onLine = clamp(max(line.x, line.y) + .5, 0., 1.);
    return mix(color, highlight.rgb, onLine * (1. - smoothstep(.02, .15, width.y)));
#endif
}

void main() {
    vec3 color = surface(fromEye.xz * placing.x + placing.zw);
#if SHADOWS
    color *= mix(vec3(.76, .72, .8), vec3(1), sunShare(inShadowMap));
#endif
    vec2 share = clamp(length(fromEye) * fading.xz + fading.yw, 0., 1.);
    share *= share * (3. - 2. * share);
    color = mix(color, distant.rgb, share.x * .8);
    pixel = vec4(mix(color, fogColor.rgb, share.y), 1);
}

#endif
