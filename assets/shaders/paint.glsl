// Flat drawing. VARIANT is the DrawList's brush, which gives `shape` and `extra` their meaning.
#define FLAT 0
#define ROUNDED 1  // shape: half size, corner radius, stroke. extra: softness.
#define RAYS 2     // The same. extra: softness, strength, turn.
#define PICTURE 3  // extra: 1 for a silhouette.
#define GLYPH 4    // extra: how far to grow the letter, in font sizes.
#define RIBBON 5   // point: along, across. extra: the LinePattern.

VARYING vec4 color;
#if VARIANT != FLAT
VARYING vec2 point;
flat VARYING vec3 extra;
#endif
#if VARIANT == ROUNDED || VARIANT == RAYS
flat VARYING vec4 shape;
#endif
#if VARIANT == RAYS
VARYING vec2 fromBurst;
#endif

#ifdef VERTEX

layout(location = 0) in vec4 vertexPosition;
layout(location = 1) in vec2 vertexPoint;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexShape;
layout(location = 4) in vec3 vertexExtra;
uniform bool upsideDown;

void main() {
    gl_Position = vertexPosition;
    color = vertexColor;
#if VARIANT != FLAT
    point = vertexPoint;
    extra = vertexExtra;
#endif
#if VARIANT == PICTURE
    if (upsideDown) point.y = 1. - point.y;
#endif
#if VARIANT == ROUNDED || VARIANT == RAYS
    shape = vertexShape;
#endif
#if VARIANT == RAYS
    fromBurst = point * mat2(cos(extra.z), sin(extra.z), -sin(extra.z), cos(extra.z)) / (2. * max(shape.x, shape.y));
#endif
}

#else

// At full precision, so that the software rasteriser does not convert each texel from half floats.
uniform highp sampler2D picture;
uniform vec4 atlasInEms;  // xy: the atlas's size. z: the span of its distances.

// As a complex number.
vec2 squared(vec2 z) { return vec2(z.x * z.x - z.y * z.y, 2. * z.x * z.y); }

void main() {
    vec4 paint = vec4(color.rgb * color.a, color.a);

#if VARIANT == ROUNDED || VARIANT == RAYS
    vec2 corner = abs(point) - shape.xy + shape.z;
    float outside = length(max(corner, 0.)) + min(max(corner.x, corner.y), 0.) - shape.z;
    if (shape.w > 0.) outside = abs(outside + shape.w * .5) - shape.w * .5;
    float edge = max(length(vec2(dFdx(point.y), dFdy(point.y))), extra.x) * .7;
#if VARIANT == RAYS
    // The twelfth power of a direction turns twelve times as fast: far cheaper than taking its angle.
    float nearness = inversesqrt(dot(fromBurst, fromBurst) + 1e-9);
    float away = dot(fromBurst, fromBurst) * nearness;
    vec2 direction = fromBurst * nearness;
    vec2 sixth = squared(direction * (4. * direction * direction - 3.));
    float beam = clamp(sixth.x * sixth.y * 10. + .5, 0., 1.);
    float light = (beam * .16 + .42 * max(1. - away * 2.2, 0.)) * max(1. - away * 1.1, 0.);
    paint.rgb = mix(paint.rgb, vec3(paint.a), min(light * extra.y, 1.));
#endif
    paint *= 1. - smoothstep(-edge, edge, outside);

#elif VARIANT == PICTURE
    vec4 texel = texture(picture, point, -.6);
    paint *= extra.x > .5 ? texel.aaaa : texel;

#elif VARIANT == GLYPH
    vec2 ems = point * atlasInEms.xy;
    float emsPerPixel = sqrt((dot(dFdx(ems), dFdx(ems)) + dot(dFdy(ems), dFdy(ems))) * .5);
    float inside = (texture(picture, point).r - .5) * atlasInEms.z + extra.x;
    // Tiny text fades out, where its soft edge would otherwise fill the whole cell.
    paint *= clamp(inside / min(emsPerPixel, .14) + .5, 0., 1.) * min(.2 / emsPerPixel, 1.);

#elif VARIANT == RIBBON
    float across = abs(point.y);
    float dashes = above(zigzag(point.x) + .05);
    float arrows = above(zigzag(point.x + across * .35) + .02);
    float cover = extra.x < .5 ? 1. : extra.x < 1.5 ? 1. - across * across * across : extra.x < 2.5 ? dashes : arrows;
    paint *= cover * clamp((1. - across) / (fwidth(point.y) + 1e-5), 0., 1.);
#endif

    pixel = paint;
}

#endif
