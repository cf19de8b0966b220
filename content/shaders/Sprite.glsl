// Particles and lines. The shapes are in the order of the enumeration Sprite.
VARYING vec3 pointAndShape;
VARYING vec4 color;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 cornerPointAndShape;
layout(location = 2) in vec4 cornerColor;

void main() {
    pointAndShape = cornerPointAndShape;
    color = cornerColor * (1.0 - Fog(distance(position, eye)));
    gl_Position = viewProjection * vec4(position, 1.0);
}

#else

void main() {
    vec2 point = abs(pointAndShape.xy);
    int shape = int(pointAndShape.z + 0.5);
    float radius = length(point);

    float inside = 1.0 - radius;
    if (shape == 2) inside = 1.0 - max(point.x, point.y);
    if (shape == 3) inside = 1.1 - sqrt(point.x + 0.01) - sqrt(point.y + 0.01) + 0.1 * inside;
    if (shape == 4) inside = 0.1 - abs(radius - 0.9);
    float cover = Saturate(inside / (fwidth(inside) + 0.0001));
    if (shape == 1) cover = Saturate(inside) * Saturate(inside);
    pixel = color * cover;
}

#endif
