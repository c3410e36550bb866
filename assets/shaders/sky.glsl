// The gradient behind everything. VARIANT 1 has stars.
VARYING vec3 ray;
VARYING vec3 gradient;

#ifdef VERTEX

// A grid of COLUMNS by ROWS above the horizon, from gl_VertexID alone. The gradient is worked out at its corners, which
// costs a processor far less than working it out for each pixel, and its rows crowd towards the horizon, where the
// colours change fastest. One more row, all fog, reaches down to the bottom of the screen: the sky is the farthest of
// all, and it leaves that depth wherever nothing nearer is drawn.
#define COLUMNS 8
#define ROWS 16

void main() {
    int quad = gl_VertexID / 6, corner = gl_VertexID % 6;
    int row = quad / COLUMNS + (corner == 2 || corner >= 4 ? 1 : 0);
    int column = quad % COLUMNS + (corner == 1 || corner == 2 || corner == 4 ? 1 : 0);
    float bottom = viewUp.y > 0. ? clamp(-(viewForward.y + abs(viewRight.y) + .03) / viewUp.y, -1., 1.) : -1.;
    float along = float(row - 1) / float(ROWS);
    vec2 at = vec2(float(column) / float(COLUMNS) * 2. - 1., row == 0 ? -1. : mix(bottom, 1., along * along));
    ray = viewForward.xyz + viewRight.xyz * at.x + viewUp.xyz * at.y;
    gl_Position = vec4(at, 1, 1);

    float up = normalize(ray).y;
    gradient = mix(fogColor.rgb, skyMiddle.rgb, smoothstep(-.01, .09, up));
    gradient = mix(gradient, skyTop.rgb, smoothstep(.05, .26, up));
}

#else

void main() {
    vec3 sky = gradient;
#if VARIANT == 1
    // At most one star in each cell of a grid that the sky's sphere cuts through.
    vec3 direction = normalize(ray);
    vec3 at = direction * 55.;
    vec3 chance = fract(floor(at) * vec3(.1031, .1030, .0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float star = 1. - smoothstep(.03, .08 + chance.x * .12, length(fract(at) - .25 - chance * .5));
    float twinkle = .8 + zigzag(eye.w * .4 + chance.y) * .8;
    sky += star * twinkle * skyTop.w * smoothstep(.02, .14, direction.y);
#endif
    pixel = vec4(sky, 1);
}

#endif
