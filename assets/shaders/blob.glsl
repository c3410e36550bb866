// A round shadow. VARIANT 1 is its twin just under the ground: where that is hidden, there is ground to darken.
uniform vec4 centerAndRadius, normalAndOpacity;
VARYING vec2 point;

#ifdef VERTEX

void main() {
    point = squareCorner();
    vec3 normal = normalAndOpacity.xyz;
    vec3 across = normalize(cross(normal, vec3(.01, 0, 1)));
    vec3 world = centerAndRadius.xyz + (across * point.x + cross(across, normal) * point.y) * centerAndRadius.w;
    // Sliding along the line of sight changes the depth and nothing else.
    vec3 sight = normalize(world - eye.xyz);
    world += sight * (VARIANT == 1 ? .25 : -.09) / max(abs(dot(sight, normal)), .15);
    gl_Position = worldToClip * vec4(world, 1);
}

#else

// Multiplied into the ground, so that it deepens any colour instead of greying it.
void main() { pixel = vec4(.2, .02, .36, 1) * normalAndOpacity.w * (1. - smoothstep(.55, 1., length(point))); }

#endif
