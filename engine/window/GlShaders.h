/*
 * Holds the vertex and fragment sources for three programs: lit meshes, flat textured quads and
 * the sky. Their uniform names and attribute locations are a contract with the C++ side, which
 * sets uniforms by these strings and lays out mesh vertices as position, normal and uv at
 * locations 0 to 2. Each source starts right after the opening parenthesis because #version must
 * come before any other code.
 */
#pragma once
// The GLSL sources the window backend draws with.

namespace engine::GlShaders {

// Meshes: lit by one ambient term, up to 4 directional and 4 point lights, plus the hit
// effects' blink and dissolve.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Dissolve cuts the world into cells 0.05 units wide and drops those whose hash is below the
// value, so 0.3 removes roughly three in ten. Directions point the way the light travels, hence
// the minus sign. A point light fades with the square of the remaining range: a quarter is left at
// half range, nothing at full range. Blink is mixed in after light and emission, so a value of 1
// hides both, while alpha stays the material's.
inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec2 uTexScale;
uniform vec2 uTexOffset;
uniform vec3 uAmbient;
uniform vec3 uEmission;
uniform vec4 uBlinkColor;
uniform float uBlinkValue;
uniform float uDissolve;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDir[4];
uniform vec3 uDirectionalColor[4];
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 fragColor;
float hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
    if (uDissolve > 0.0 && hash(floor(vWorld * 20.0)) < uDissolve) discard;
    vec4 base = uColor * texture(uMainTex, vUv * uTexScale + uTexOffset);
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uDirectionalCount; ++i) light += max(dot(n, -uDirectionalDir[i]), 0.0) * uDirectionalColor[i];
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPos[i] - vWorld;
        float d = length(toLight);
        float fade = clamp(1.0 - d / uPointRange[i], 0.0, 1.0);
        light += max(dot(n, toLight / max(d, 1e-4)), 0.0) * uPointColor[i] * fade * fade;
    }
    vec3 rgb = base.rgb * light + uEmission;
    rgb = mix(rgb, uBlinkColor.rgb, clamp(uBlinkValue, 0.0, 1.0));
    fragColor = vec4(rgb, base.a);
}
)";

// Coloured, textured triangles: particles, lines, sprites, 3D text and the UI. With
// uAlphaTexture the texture's red channel is the coverage (glyphs).
inline constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// For glyphs, a vertex alpha of 0.5 with a red value of 0.5 gives 0.25. Nearly invisible fragments
// are discarded, so they leave no depth behind where depth writes are on.
inline constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uAlphaTexture == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
    if (fragColor.a <= 0.002) discard;
}
)";

// The sky: a gradient by the height of each pixel's view direction.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vClip;
void main() {
    vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
    vClip = corners[gl_VertexID];
    gl_Position = vec4(vClip, 0.999, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float y = direction.y;
    fragColor = y >= 0.0 ? mix(uHorizon, uTop, pow(y, 0.6)) : mix(uHorizon, uBottom, pow(-y, 0.6));
}
)";

}  // namespace engine::GlShaders
