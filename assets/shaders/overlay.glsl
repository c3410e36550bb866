// Lays a picture of the screen's own size over it, pixel for pixel.
VARYING vec2 place;

#ifdef VERTEX

layout(location = 0) in vec2 corner;

void main() {
    place = corner * .5 + .5;
    gl_Position = vec4(corner, 0, 1);
}

#else

// At full precision the software rasteriser need not convert each texel from half floats, and an ordinary lookup at
// the texels' middles costs it less than a fetch by pixel position: together, a quarter less.
uniform highp sampler2D picture;

void main() { pixel = texture(picture, place); }

#endif
