// One triangle behind everything.
VARYING vec3 ray;

#ifdef VERTEX

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    ray = viewForward + viewRight * corner.x + viewUp * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

void main() {
    vec3 direction = normalize(ray);
    float fromSun = 1.0 - dot(direction, toSun);
    float sun = Saturate(0.0012 / (fromSun + 0.0002) - 0.01);
    pixel = vec4(mix(SkyColor(direction.y), sunColor * 1.2, sun), 1.0);
}

#endif
