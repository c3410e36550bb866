// The gradient behind everything. VARIANT 1 has stars.
VARYING vec3 ray;

#ifdef VERTEX

void main() {
    vec2 corner = squareCorner();
    // Below the horizon it would be the fog's colour, which is there already.
    if (viewUp.y > 0.) corner.y = clamp(-(viewForward.y + abs(viewRight.y) + .03) / viewUp.y, corner.y, 1.);
    ray = viewForward.xyz + viewRight.xyz * corner.x + viewUp.xyz * corner.y;
    gl_Position = vec4(corner, 1, 1);
}

#else

void main() {
    vec3 direction = normalize(ray);
    vec3 sky = mix(fogColor.rgb, skyMiddle.rgb, smoothstep(-.01, .09, direction.y));
    sky = mix(sky, skyTop.rgb, smoothstep(.05, .26, direction.y));
#if VARIANT == 1
    // At most one star in each cell of a grid that the sky's sphere cuts through.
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
