/*
 * Adapts desktop shader text for WebGL2 in two steps around linking. GlslEsSource rewrites the
 * version line, strips uniform initializers and collects their numbers; once the program is
 * linked, ApplyUniformDefaults sets those numbers by uniform name. The list filled by the first
 * step has to be kept for the second.
 */
#include "platform/render/web/glsl_es.h"

#include <cstdlib>
#include <regex>

namespace lt::gpu::web {
namespace {

// A number counts only at the start or after '(', ',' or a space, so "vec4(1, 0.5, 0, 1)" gives 1,
// 0.5, 0, 1 and the 4 in the type name is skipped.
std::vector<float> Numbers(const std::string& expression) {
    std::vector<float> values;
    const char* at = expression.c_str();
    while (*at) {
        char* end = nullptr;
        const float value = std::strtof(at, &end);
        if (end != at && (at == expression.c_str() || at[-1] == '(' || at[-1] == ',' || at[-1] == ' ')) {
            values.push_back(value);
            at = end;
        } else {
            ++at;
        }
    }
    return values;
}

}  // namespace

std::string GlslEsSource(std::string_view desktop, std::vector<UniformDefault>& defaults) {
    std::string source(desktop);
    static const std::regex version(R"(#version\s+330\s+core)");
    source = std::regex_replace(source, version, "#version 300 es\nprecision highp float;\nprecision highp int;",
                                std::regex_constants::format_first_only);
    static const std::regex initializer(R"((uniform\s+\w+\s+(\w+))\s*=\s*([^;]+);)");
    std::string out;
    auto last = source.cbegin();
    // Text between matches is copied unchanged: "uniform float _Radius = 0.5;" comes out as
    // "uniform float _Radius;" with _Radius and 0.5 added to defaults.
    for (std::sregex_iterator it(source.begin(), source.end(), initializer), end; it != end; ++it) {
        const std::smatch& match = *it;
        out.append(last, match[0].first);
        out += match[1].str() + ";";
        defaults.push_back({match[2].str(), Numbers(match[3].str())});
        last = match[0].second;
    }
    out.append(last, source.cend());
    return out;
}

void ApplyUniformDefaults(GLuint program, const std::vector<UniformDefault>& defaults) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glUseProgram(program);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        const std::string_view uniformName(name, static_cast<size_t>(length));
        for (const UniformDefault& uniform : defaults) {
            // Entries without numbers are skipped because v[0] is read below.
            if (uniform.name != uniformName || uniform.values.empty()) continue;
            const GLint location = glGetUniformLocation(program, name);
            const std::vector<float>& v = uniform.values;
            // One value fills every component, as vec3(0.5) does in GLSL; with several, missing
            // ones become 0.
            auto at = [&](size_t k) { return v.size() == 1 ? v[0] : k < v.size() ? v[k] : 0.0f; };
            if (type == GL_FLOAT) glUniform1f(location, v[0]);
            else if (type == GL_FLOAT_VEC2) glUniform2f(location, at(0), at(1));
            else if (type == GL_FLOAT_VEC3) glUniform3f(location, at(0), at(1), at(2));
            else if (type == GL_FLOAT_VEC4) glUniform4f(location, at(0), at(1), at(2), at(3));
        }
    }
    glUseProgram(0);
}

}  // namespace lt::gpu::web
