/*
 * Turns a vertex and a fragment source into a linked GL program and records what the device needs
 * to feed it. Each stage is compiled, the two are linked with fixed attribute slots, and the
 * finished program is then asked for its active uniforms. Those a material can set become the
 * shader's properties, with their initial values as defaults; the device's own lt_ uniforms are
 * kept as plain locations. A failed step fills `error` and releases the GL objects made so far.
 */
#include <string>

#include "platform/render/gl_device.h"
#ifdef __EMSCRIPTEN__
#include "platform/render/web/glsl_es.h"
#endif

namespace lt::gpu {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null, which the loop below trims with any trailing newlines.
    // An empty log still gets one character of room and comes back as an empty string.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, std::string_view source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null, so the length is passed along with the text.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " stage does not compile: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Reads the value the program holds right after linking, which is the source's initialiser or
// zero. Samplers give a null handle, which draws as white.
PropertyValue InitialValue(GLuint program, GLint location, GLenum type) {
    float values[16] = {};
    switch (type) {
        case GL_FLOAT: glGetUniformfv(program, location, values); return values[0];
        case GL_FLOAT_VEC4: glGetUniformfv(program, location, values); return Vector4(values[0], values[1], values[2], values[3]);
        case GL_FLOAT_MAT4: {
            glGetUniformfv(program, location, values);
            Matrix4x4 m;
            // GL returns matrices column by column, so values[13] is column 3, row 1.
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) m[c][r] = values[c * 4 + r];
            return m;
        }
        default: return TextureHandle{};
    }
}

void ReadUniforms(GlShader& shader) {
    GLint count = 0;
    glGetProgramiv(shader.program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below acts on the program in use, so this one must be current while samplers get
    // their units.
    glUseProgram(shader.program);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(shader.program, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        std::string uniformName(name, static_cast<size_t>(length));
        GLint location = glGetUniformLocation(shader.program, uniformName.c_str());
        const bool supported = type == GL_FLOAT || type == GL_FLOAT_VEC4 || type == GL_FLOAT_MAT4 || type == GL_SAMPLER_2D;
        // Other types and arrays keep their initial values: materials have no way to set them.
        if (uniformName.starts_with("lt_") || location < 0 || size != 1 || !supported) continue;
        GlUniform uniform{uniformName, location, type, -1, InitialValue(shader.program, location, type)};
        if (type == GL_SAMPLER_2D) {
            // Only samplers that are kept take a unit, numbered from 0 in the order GL lists them.
            // The assignment stays in the program, so draws only bind textures.
            uniform.textureUnit = nextUnit++;
            glUniform1i(location, uniform.textureUnit);
        }
        shader.properties.push_back(std::move(uniform));
    }
    glUseProgram(0);
    shader.objectToWorld = glGetUniformLocation(shader.program, "lt_ObjectToWorld");
    shader.matrixVP = glGetUniformLocation(shader.program, "lt_MatrixVP");
    shader.normalMatrix = glGetUniformLocation(shader.program, "lt_NormalMatrix");
    shader.lightDirection = glGetUniformLocation(shader.program, "lt_LightDirection");
    shader.lightColor = glGetUniformLocation(shader.program, "lt_LightColor");
    shader.ambientColor = glGetUniformLocation(shader.program, "lt_AmbientColor");
    shader.time = glGetUniformLocation(shader.program, "lt_Time");
}

}  // namespace

bool BuildGlShader(GlShader& shader, std::string_view vertexSource, std::string_view fragmentSource,
                   std::string& error) {
#ifdef __EMSCRIPTEN__
    // Both stages add to one list, as the uniforms belong to the linked program and not to a
    // stage.
    std::vector<web::UniformDefault> defaults;
    const std::string esVertex = web::GlslEsSource(vertexSource, defaults);
    const std::string esFragment = web::GlslEsSource(fragmentSource, defaults);
    // The views now point into the two local strings, which must live until both stages are
    // compiled.
    vertexSource = esVertex;
    fragmentSource = esFragment;
#endif
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    shader.program = glCreateProgram();
    glAttachShader(shader.program, vertex);
    glAttachShader(shader.program, fragment);
    // Fixed locations, so every mesh's vertex layout suits every shader.
    glBindAttribLocation(shader.program, 0, "a_Position");
    glBindAttribLocation(shader.program, 1, "a_Normal");
    glBindAttribLocation(shader.program, 2, "a_UV");
    glBindAttribLocation(shader.program, 3, "a_Color");
    // Attribute locations take effect only at linking, so they have to be bound before this call.
    glLinkProgram(shader.program);
    // GL keeps an attached shader until its program lets go of it, so these calls only give up our
    // hold on the two stages.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(shader.program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "does not link: " + InfoLog(shader.program, true);
        glDeleteProgram(shader.program);
        // Zeroed so that the caller's struct does not keep the name of a deleted program.
        shader.program = 0;
        return false;
    }
#ifdef __EMSCRIPTEN__
    // Must come before ReadUniforms, which takes the program's current values as the property
    // defaults.
    web::ApplyUniformDefaults(shader.program, defaults);
#endif
    // Adds to shader.properties without clearing it, so the struct passed in should be a fresh
    // one.
    ReadUniforms(shader);
    return true;
}

}  // namespace lt::gpu
