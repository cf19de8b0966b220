// Draws a box, finds from the scene's depth what lies inside it, and paints an ellipse on that.
VARYING vec3 ray;
flat VARYING vec3 fromCenterToEye;
flat VARYING vec3 halfSize;
flat VARYING vec4 color;
flat VARYING vec2 holeAndSoftness;

#ifdef VERTEX

layout(location = 0) in vec3 center;
layout(location = 1) in vec3 decalHalfSize;
layout(location = 2) in vec4 decalColor;
layout(location = 3) in vec2 decalHoleAndSoftness;

void main() {
    // Each mask holds one coordinate of the fourteen corners of a strip around a cube.
    vec3 corner = vec3((ivec3(0x287a, 0x02af, 0x31e3) >> gl_VertexID) & 1) * 2.0 - 1.0;
    vec3 world = center + corner * decalHalfSize;
    ray = world - eye;
    fromCenterToEye = eye - center;
    halfSize = decalHalfSize;
    color = decalColor;
    holeAndSoftness = decalHoleAndSoftness;
    gl_Position = viewProjection * vec4(world, 1.0);
}

#else

uniform highp sampler2D sceneDepth;

void main() {
    float depth = texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r;
    float ahead = near * far / (far - depth * (far - near));
    vec3 offset = fromCenterToEye + ray * (ahead / dot(ray, viewForward));
    vec3 point = offset / halfSize;

    float radius = length(point.xz);
    float edge = max(holeAndSoftness.y, min(fwidth(radius), 0.2));
    float cover = Saturate((1.0 - radius) / edge);
    if (holeAndSoftness.x > 0.0) cover *= Saturate((radius - holeAndSoftness.x) / edge);
    cover *= cover * (3.0 - 2.0 * cover);

    // Turned towards the eye, the normal of a ceiling points down, and a ceiling takes no paint.
    vec3 normal = normalize(cross(dFdx(offset), dFdy(offset)));
    float levelness = faceforward(normal, ray, normal).y;
    cover *= Saturate(levelness * 4.0 - 0.4) * step(abs(point.y), 1.0) * (1.0 - Fog(ahead));
    pixel = vec4(color.rgb, 1.0) * (color.a * cover);
}

#endif
