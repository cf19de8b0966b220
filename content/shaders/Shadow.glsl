// The depth of models as the sun sees them.
#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 5) in mat4x3 model;

void main() {
    gl_Position = vec4(shadowSpace * vec4(model * vec4(position, 1.0), 1.0), 1.0);
}

#else

void main() {
    pixel = vec4(0.0);
}

#endif
