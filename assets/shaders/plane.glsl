// An endless sea or land. VARIANT is the PlaneStyle.
#define WAVES 0
#define CELLS 1
#define PATCHES 2
#define TILES 3

uniform vec4 heightScaleSpeed;
VARYING vec3 fromEye;
#if SHADOWS
VARYING vec3 inShadowMap;
#endif

float reach() { return viewForward.w * .7; }

#ifdef VERTEX

void main() {
    vec2 corner = squareCorner() * reach();
    fromEye = vec3(corner.x, heightScaleSpeed.x - eye.y, corner.y);
    vec4 world = vec4(eye.xyz + fromEye, 1);
    gl_Position = worldToClip * world;
#if SHADOWS
    inShadowMap = (worldToShadow * world).xyz * .5 + .5;
#endif
}

#else

uniform vec4 deep, shallow, highlight, distant;

// Close to a sine and far cheaper on a processor, which matters for something that fills half the screen.
float wave(float x) {
    float t = fract(x * .15915) * 2. - 1.;
    return 4. * t * (abs(t) - 1.);
}

vec3 surface(vec2 p, float time) {
#if VARIANT == WAVES
    p += 1.5 * vec2(wave(p.y * .33 + time * .35), wave(p.x * .41 + time * .27));
    float fold = wave(p.y * 1.3 + wave(p.x * .5) * 1.4 + time * .5);
    float blur = fwidth(fold) + .02;
    vec3 color = mix(deep.rgb, shallow.rgb, fold * .22 + .22 + smoothstep(.72 - blur, .72 + blur, fold) * .56);
    float glint = fold + .2 * wave(p.x * .9 + p.y * .3);
    return mix(color, highlight.rgb, smoothstep(1.12 - blur, 1.12 + blur, glint) * .8);
#elif VARIANT == CELLS
    p += .9 * vec2(wave(p.y * .53 + time * .5), wave(p.x * .61 - time * .4));
    float field = wave(p.x * .95 + time * .2) + wave(p.y * .9 - p.x * .43) + wave(p.y * .71 + p.x * .57 + time * .3) * .8;
    float blur = fwidth(field) + .02;
    float vein = (1. - smoothstep(.13 - blur, .13 + blur, abs(field))) * .16 / (.14 + blur);
    vec3 color = mix(shallow.rgb, deep.rgb, smoothstep(.1, 1.5, abs(field)));
    return mix(color, highlight.rgb, vein * .85);
#elif VARIANT == PATCHES
    vec2 bent = p + 1.7 * vec2(wave(p.y * .37 + time * .3), wave(p.x * .31));
    float blotch = wave(bent.x * .55) + wave(bent.y * .47 + bent.x * .17);
    float blur = fwidth(blotch) + .06;
    vec3 color = mix(deep.rgb, shallow.rgb, smoothstep(-blur, blur, blotch) * .6 + blotch * .1 + .2);
    vec2 cell = floor(p * .6);
    vec2 spot = fract(cell * cell.yx * vec2(.137, .291) + cell * .618) * .7 + .15;
    float speck = 1. - smoothstep(.04, .07, length(fract(p * .6) - spot));
    return mix(color, highlight.rgb, speck * (1. - smoothstep(.1, .5, fwidth(p.y))));
#else
    p *= .25;
    float a = above(zigzag(p.x * .5 + .25)), b = above(zigzag(p.y * .5 + .25));
    vec3 color = mix(deep.rgb, shallow.rgb, a + b - 2. * a * b);
    return mix(color, highlight.rgb, above(max(zigzag(p.x), zigzag(p.y)) - .235) * (1. - smoothstep(.02, .15, fwidth(p.y))));
#endif
}

void main() {
    vec3 color = surface((eye.xz + fromEye.xz) * heightScaleSpeed.y, eye.w * heightScaleSpeed.z);
    color *= mix(vec3(.76, .72, .8), vec3(1), sunShare(inShadowMap));
    float away = length(fromEye);
    color = mix(color, distant.rgb, smoothstep(18., 110., away) * .8);
    float fogEnd = min(fogRange.y, reach());
    pixel = vec4(mix(color, fogColor.rgb, smoothstep(min(fogRange.x * 1.8, fogEnd * .6), fogEnd, away)), 1);
}

#endif
