// The gradient behind everything. VARIANT 1 has stars.
VARYING vec3 ray;
VARYING vec3 gradient;

#ifdef VERTEX

// A grid of COLUMNS by ROWS above the horizon, from gl_VertexID alone. The gradient is worked out at its corners, which
// costs a processor far less than working it out for each pixel, and its rows crowd towards the horizon, where the
// colours change fastest. One more row, all fog, reaches below the horizon: the sky is the farthest of all, and it leaves
// that depth wherever nothing nearer is drawn. It goes down to where a floor plane covers all below, or else to the
// bottom of the screen.
#define COLUMNS 8
#define ROWS 16

uniform float floorBelow;  // How far the floor plane lies below the eye; 0 for none.

// Where on the screen, from -1 at the bottom to 1 at the top, the rays that fall this much per metre meet the screen's
// lowest corner. Rolled or looking straight down, the whole screen.
float fallingTo(float fall) {
    return viewUp.y > 0. ? clamp(-(viewForward.y + abs(viewRight.y) + fall) / viewUp.y, -1., 1.) : -1.;
}

void main() {
    int quad = gl_VertexID / 6, corner = gl_VertexID % 6;
    int row = quad / COLUMNS + (corner == 2 || corner >= 4 ? 1 : 0);
    int column = quad % COLUMNS + (corner == 1 || corner == 2 || corner == 4 ? 1 : 0);
    float bottom = fallingTo(.03);
    // A ray that falls more than the plane's far edge meets the plane, at whatever corner of the screen it leaves.
    float longest = sqrt(1. + dot(viewRight.xyz, viewRight.xyz) + dot(viewUp.xyz, viewUp.xyz));
    float edge = floorBelow / length(vec2(floorBelow, viewForward.w * PLANE_REACH));
    float lowest = floorBelow > 0. ? fallingTo(.03 + edge * longest) : -1.;
    float along = float(row - 1) / float(ROWS);
    vec2 at = vec2(float(column) / float(COLUMNS) * 2. - 1., row == 0 ? lowest : mix(bottom, 1., along * along));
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
