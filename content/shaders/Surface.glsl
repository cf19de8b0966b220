// Lit models. One of the PATTERN_ macros is defined.
VARYING vec4 color;
VARYING vec4 normalAndGlow;
VARYING vec4 rayAndGloss;
VARYING vec3 shadowPoint;
#ifndef PATTERN_PLAIN
VARYING vec3 secondColor;
VARYING vec2 cells;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexNormalAndGlow;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 patternColorAndGloss;
layout(location = 4) in vec2 patternPoint;
layout(location = 5) in mat4x3 model;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec2 opacityAndGlow;

void main() {
    vec3 world = model * vec4(position, 1.0);
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2]));
    vec3 normal = normalize(mat3(model) * (vertexNormalAndGlow.xyz / squaredScale));
    color = vec4(mix(vertexColor.rgb, tint.rgb, tint.a), vertexColor.a * opacityAndGlow.x);
    normalAndGlow = vec4(normal, max(vertexNormalAndGlow.w, opacityAndGlow.y));
    rayAndGloss = vec4(world - eye, patternColorAndGloss.a);
    // Looking up the shadow a texel or so off the surface keeps its edges clean.
    shadowPoint = shadowSpace * vec4(world + normal * fades.z * 0.002, 1.0) * 0.5 + 0.5;
#ifndef PATTERN_PLAIN
    secondColor = mix(patternColorAndGloss.rgb, tint.rgb * 0.9, tint.a);
    cells = patternPoint;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}

#else

uniform highp sampler2DShadow shadowMap;

float Sunlight(vec3 point) {
#ifdef SOFT_SHADOWS
    vec3 reach = vec3(0.85, 0.35, 0.0) / float(textureSize(shadowMap, 0).x);
    vec3 across = vec3(-reach.y, reach.x, 0.0);
    return 0.25 * (texture(shadowMap, point + reach) + texture(shadowMap, point - reach) +
                   texture(shadowMap, point + across) + texture(shadowMap, point - across));
#else
    return texture(shadowMap, point);
#endif
}

// -1 and 1 in turn, a cell each, blurred over `blur` cells.
float Alternate(float x, float blur) {
    return clamp((abs(fract(x * 0.5 + 0.25) - 0.5) * 4.0 - 1.0) / blur, -1.0, 1.0);
}

// A cheap wave from -1 to 1 with a period of 1.
float Wave(float x) {
    float ramp = abs(fract(x) - 0.5) * 2.0;
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// Rolling blobs from -2 to 2.
float Blobs(vec2 p, float drift) {
    p = vec2(0.8 * p.x + 0.6 * p.y, 0.8 * p.y - 0.6 * p.x);
    return Wave(p.x * 0.31 + Wave(p.y * 0.19 + drift) * 0.22 + Wave(p.x * 0.083) * 0.2) +
           Wave(p.y * 0.27 + Wave(p.x * 0.23 - drift) * 0.2 + Wave(p.y * 0.071) * 0.3 + drift);
}

// Joints between blocks of a size, whose rows are shifted; every block has a shade of its own.
float Masonry(vec2 p, vec2 block, float shift, vec2 blur) {
    p /= block;
    p.x += floor(p.y) * shift;
    vec2 toJoint = (0.5 - abs(fract(p) - 0.5)) * block;
    vec2 joint = clamp((0.018 - toJoint) / blur + 0.5, 0.0, 1.0) * min(0.036 / blur, 1.0);
    vec2 index = floor(p);
    float shade = fract((index.x * 0.618 + index.y * 0.37) * (index.y * 0.13 + 1.7)) - 0.5;
    return max(max(joint.x, joint.y), 0.15 + 0.3 * shade * Saturate(1.0 - 4.0 * blur.y / block.y));
}

// How much of the second colour shows at a point, of which a pixel covers `blur`.
float Pattern(vec2 p, vec2 blur) {
    float width = max(blur.x, blur.y);
#if defined(PATTERN_CHECKER)
    return 0.5 + 0.5 * Alternate(p.x, blur.x) * Alternate(p.y, blur.y);
#elif defined(PATTERN_STRIPES)
    return 0.5 + 0.5 * Alternate(p.x + p.y, blur.x + blur.y);
#elif defined(PATTERN_TILES)
    return Masonry(p, vec2(1.0), 0.0, blur);
#elif defined(PATTERN_BRICKS)
    return Masonry(p, vec2(1.0, 0.5), 0.5, blur);
#elif defined(PATTERN_PLANKS)
    return Masonry(p, vec2(2.0, 0.33), 0.382, blur);
#elif defined(PATTERN_DOTS)
    float fromDot = length(fract(vec2(p.x + p.y, p.x - p.y)) - 0.5);
    return mix(Saturate((0.25 - fromDot) / (1.4 * width) + 0.5), 0.2, Saturate(2.0 * width));
#elif defined(PATTERN_GRASS)
    float height = Blobs(p * 0.8, 0.0);
    return 0.5 * (Saturate((height + 0.5) / (2.0 * width) + 0.5) + Saturate((height - 0.9) / (2.0 * width) + 0.5));
#elif defined(PATTERN_WATER)
    float height = Blobs(p, time * 0.1);
    float crest = Saturate((0.13 - abs(height - 0.7)) / (2.0 * width) + 0.5) * Saturate(1.0 - 1.5 * width);
    return max(crest * 0.8, 0.2 + 0.1 * height);
#elif defined(PATTERN_LAVA)
    float vein = Saturate(1.0 - abs(Blobs(p, time * 0.04)) * 1.1);
    return mix(vein * vein, 0.25, Saturate(width));
#else
    return 0.0;
#endif
}

void main() {
    vec3 base = color.rgb;
    float glow = normalAndGlow.w;
#ifndef PATTERN_PLAIN
    base = mix(base, secondColor, Pattern(cells, fwidth(cells) + 0.0001));
#endif
#ifdef PATTERN_LAVA
    glow = 1.0;
#endif

    vec3 normal = normalize(normalAndGlow.xyz);
    float range = length(rayAndGloss.xyz);
    vec3 toEye = rayAndGloss.xyz / -range;
    float gloss = rayAndGloss.w;

    float unshadowed = max(Sunlight(min(shadowPoint, 1.0)), Saturate((range - fades.z) * fades.w));
    float facing = Saturate(dot(normal, toSun));
    float sun = facing * (2.0 - facing) * unshadowed;
    // The ground throws warm light back up.
    vec3 skyLight = ambient * mix(vec3(0.98, 0.84, 0.74), vec3(0.96), normal.y * 0.5 + 0.5);
    // Plastic glows in the shade with its own hue, where plain dimming would turn it to mud.
    vec3 hue = base / max(max(base.r, base.g), max(base.b, 0.01));
    float purity = 1.0 - min(min(hue.r, hue.g), hue.b);
    hue *= hue;
    skyLight *= 1.0 + hue * hue * purity * vec3(0.27, 0.1, 0.06);
    vec3 lit = base * mix(skyLight, sunColor * 0.62 + ambient * 0.54, sun);

    float highlight = Saturate(dot(normal, normalize(toSun + toEye)) * 9.0 - 8.0);
    highlight *= highlight;
    highlight *= mix(highlight, highlight * highlight * highlight, gloss);
    float rim = 1.0 - Saturate(dot(normal, toEye));
    rim *= rim * rim * (1.0 - normal.y * normal.y * 0.85);
    lit += sunColor * (highlight * gloss * sun * 0.6) + horizon * (rim * (0.12 + 0.3 * gloss));

    vec3 shown = mix(mix(lit, base, glow), SkyColor(-toEye.y), Fog(range));
    pixel = vec4(min(shown, 1.0), 1.0) * color.a;
}

#endif
