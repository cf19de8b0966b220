// Stands before every shader. Colours are lit as they are displayed, without a round trip through linear light.
precision highp float;

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4x3 shadowSpace;
    vec3 eye;
    float time;
    vec3 viewRight;  // these two reach the edge of the picture, one metre ahead
    float near;
    vec3 viewUp;
    float far;
    vec3 viewForward;
    vec3 toSun;
    vec3 sunColor;
    vec3 ambient;
    vec3 zenith;
    vec3 horizon;
    vec3 nadir;
    vec4 fades;  // the start and 1 / length of the fog, then of the shadows' fading
};

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 pixel;
#endif

float Saturate(float x) {
    return clamp(x, 0.0, 1.0);
}

// `rise` is the y of a unit direction.
vec3 SkyColor(float rise) {
    float nearness = 1.0 - abs(rise);
    nearness *= nearness;
    return mix(rise > 0.0 ? zenith : nadir, horizon, nearness * nearness);
}

float Fog(float range) {
    return Saturate((range - fades.x) * fades.y);
}
