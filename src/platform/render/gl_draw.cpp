// The GL device's frame: clear the target, then run the sorted draws.
#include <algorithm>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"
#include "platform/render/gl_device.h"

namespace lt::gpu {
namespace {

// ReadUniforms keeps only float, vec4, mat4 and sampler2D uniforms, so whatever reaches the
// default case is a sampler.
const char* TypeName(GLenum type) {
    switch (type) {
        case GL_FLOAT: return "float";
        case GL_FLOAT_VEC4: return "vec4";
        case GL_FLOAT_MAT4: return "mat4";
        default: return "sampler2D";
    }
}

// The variant's index picks the word, so this list has to follow the order of PropertyValue's
// alternatives; a new or moved alternative there needs the same change here.
const char* ValueTypeName(const PropertyValue& value) {
    constexpr const char* kNames[] = {"float", "vector", "colour", "matrix", "texture"};
    return kNames[value.index()];
}

// Whether ApplyValue may upload the value to a uniform of this GL type. A vec4 takes a Vector4 or
// a Color alike; nothing else is converted, so a float given to a vec4 does not fit.
bool Fits(GLenum type, const PropertyValue& value) {
    switch (type) {
        case GL_FLOAT: return std::holds_alternative<float>(value);
        case GL_FLOAT_VEC4: return std::holds_alternative<Vector4>(value) || std::holds_alternative<Color>(value);
        case GL_FLOAT_MAT4: return std::holds_alternative<Matrix4x4>(value);
        default: return std::holds_alternative<TextureHandle>(value);
    }
}

// Blended draws still test depth but do not write it, so they cannot hide what is drawn behind
// them later. Both branches set blending and the depth mask together, which lets Execute track the
// pair as one value.
void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Alpha) {
        glEnable(GL_BLEND);
        // Colour blends by alpha; alpha accumulates coverage, so a read-back target stays opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace

// Uploads one value to the program in use, since glUniform calls act on that one; Execute makes
// the shader current before any value gets here.
void GlDevice::ApplyValue(const GlShader& shader, const GlUniform& uniform, const PropertyValue& value) {
    if (!Fits(uniform.type, value)) {
        LogErrorOnce("render: shader '" + shader.name + "': property '" + uniform.name + "' is given a " +
                     ValueTypeName(value) + " but is a " + TypeName(uniform.type) + "; its default is used");
        // Recurses once at most: InitialValue builds each default from the uniform's own type, so
        // the default fits.
        ApplyValue(shader, uniform, uniform.defaultValue);
        return;
    }
    if (const float* f = std::get_if<float>(&value)) glUniform1f(uniform.location, *f);
    else if (const Vector4* v = std::get_if<Vector4>(&value)) glUniform4f(uniform.location, v->x, v->y, v->z, v->w);
    else if (const Color* c = std::get_if<Color>(&value)) glUniform4f(uniform.location, c->r, c->g, c->b, c->a);
    else if (const Matrix4x4* m = std::get_if<Matrix4x4>(&value))
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(*m));
    else if (const TextureHandle* t = std::get_if<TextureHandle>(&value)) {
        // A null handle means white and is no error; only a handle that is set but no longer found
        // is reported. Both end up with the white texture bound.
        const GlTexture* texture = _textures.Find(*t);
        if (*t && !texture)
            LogErrorOnce("render: shader '" + shader.name + "': texture for '" + uniform.name +
                         "' is destroyed; white is used");
        // The sampler was pointed at this unit once, in ReadUniforms, so a draw only has to change
        // what is bound there.
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->id : _whiteTexture);
    }
}

// Every property the shader has gets a value on every draw (override, else material, else the
// shader's default), so nothing leaks from one draw to the next through the shared program.
void GlDevice::ApplyProperties(const GlShader& shader, const DrawItem& item) {
    for (const GlUniform& uniform : shader.properties) {
        const PropertyValue* value = item.overrides.Find(uniform.name);
        if (!value) value = item.material.properties.Find(uniform.name);
        ApplyValue(shader, uniform, value ? *value : uniform.defaultValue);
    }
    if (&shader == &_litInstanced) return;  // its colour is an attribute; "lit" itself has every name
    // The other direction of the check: names the draw sets that the shader does not have, which
    // the loop above never looks at.
    ReportUnknownProperties(shader.name, item, [&](const std::string& name) {
        return std::any_of(shader.properties.begin(), shader.properties.end(),
                           [&](const GlUniform& uniform) { return uniform.name == name; });
    });
}

namespace {

constexpr std::string_view kColor = "_BaseColor", kTexture = "_BaseMap";
// 20 floats, or 80 bytes, per instance. DrawBatch's writes and its attribute offsets both depend
// on this layout.
constexpr int kInstanceFloats = 16 + 4;  // model matrix, colour

/// The draw's value of a name: its property block's, else its material's; null when unset.
const PropertyValue* ValueOf(const DrawItem& item, std::string_view name) {
    const PropertyValue* value = item.overrides.Find(name);
    return value ? value : item.material.properties.Find(name);
}

// Gives a null handle when the texture is unset or the value is no texture, so two draws without
// one compare equal and can share a batch.
TextureHandle TextureOf(const DrawItem& item) {
    const PropertyValue* value = ValueOf(item, kTexture);
    const TextureHandle* texture = value ? std::get_if<TextureHandle>(value) : nullptr;
    return texture ? *texture : TextureHandle{};
}

}  // namespace

bool GlDevice::Instanceable(const DrawItem& item) const {
    // Without an instance buffer no draw qualifies, and each one takes the single-draw path.
    if (!_instanceBuffer || !(item.material.shader == _lit) || item.material.blend != BlendMode::Opaque) return false;
    // Both sets are checked entry by entry, even where an override hides the material's value. A
    // _BaseColor held as a Vector4 rules the draw out, which is what lets DrawBatch read a Color
    // without checking.
    for (const MaterialProperties* values : {&item.material.properties, &item.overrides})
        for (const MaterialProperties::Entry& entry : values->Entries()) {
            if (entry.name == kColor && std::holds_alternative<Color>(entry.value)) continue;
            if (entry.name == kTexture && std::holds_alternative<TextureHandle>(entry.value)) continue;
            return false;
        }
    return true;
}

// The caller has already found the lead's mesh and checked that the lead is Instanceable. With
// opaque draws A B A A, a call for place 0 gathers places 0, 2 and 3 and marks 2 and 3; B is left
// for its own turn. A batch of one means nothing matched, and Execute then draws it the ordinary
// way.
void GlDevice::GatherBatch(std::span<const DrawItem* const> order, size_t first) {
    const DrawItem& lead = *order[first];
    const TextureHandle texture = TextureOf(lead);
    _batch.assign(1, &lead);
    for (size_t i = first + 1; i < order.size(); ++i) {
        const DrawItem& item = *order[i];
        if (item.camera != lead.camera || item.material.blend != BlendMode::Opaque) break;  // opaque come first
        // The cheap comparisons come before Instanceable, which walks the property lists. Culling
        // and texture must match because they are set once for the whole instanced draw; colour
        // may differ, as it travels per instance.
        if (_drawn[i] || !(item.mesh == lead.mesh) || item.material.doubleSided != lead.material.doubleSided ||
            !Instanceable(item) || !(TextureOf(item) == texture))
            continue;
        _batch.push_back(&item);
        _drawn[i] = 1;
    }
}

// Packs each draw's model matrix and colour into the instance buffer, then issues one call for all
// of them. Execute must already have set the program, camera, texture, blending and culling.
void GlDevice::DrawBatch(GlMesh& mesh) {
    _instanceData.resize(_batch.size() * kInstanceFloats);
    float* out = _instanceData.data();
    for (const DrawItem* item : _batch) {
        std::memcpy(out, glm::value_ptr(item->model), 16 * sizeof(float));
        const PropertyValue* value = ValueOf(*item, kColor);
        const Color color = value ? std::get<Color>(*value) : Color::White();  // the shader's default
        out[16] = color.r, out[17] = color.g, out[18] = color.b, out[19] = color.a;
        out += kInstanceFloats;
    }
    // The vertex array has to be bound before the attribute setup below, which is recorded in it
    // along with the buffer bound to GL_ARRAY_BUFFER at that moment.
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Replaces the whole store for each batch, so the buffer always has exactly this batch's size;
    // attributes recorded earlier go on reading from the same buffer name.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(float)), _instanceData.data(),
                 GL_STREAM_DRAW);
    if (!mesh.instanceAttributes) {
        // Kept in the mesh's vertex array: the instance buffer stays the same object.
        for (GLuint column = 0; column < 5; ++column) {
            // Slots 0 to 3 belong to the mesh's own vertices. Slots 4 to 7 take the matrix columns
            // at byte offsets 0, 16, 32 and 48, and slot 8 the colour at 64.
            glEnableVertexAttribArray(4 + column);
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<const void*>(column * 4 * sizeof(float)));
            // A divisor of 1 moves the attribute on once per instance rather than once per vertex.
            glVertexAttribDivisor(4 + column, 1);
        }
        mesh.instanceAttributes = true;
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(_batch.size()));
}

// Expects `order` to list a camera's opaque draws before its blended ones, as GatherBatch stops at
// the first draw that is blended or has another camera. The pointers in _batch lead into the frame
// and are cleared before each draw is considered.
FrameStats GlDevice::Execute(const DrawList& frame, std::span<const DrawItem* const> order) {
    FrameStats stats;
    const GlTarget* target = BindTarget(frame.Target(), GL_FRAMEBUFFER);
    if (!target) {
        LogErrorOnce("render: EndFrame: the frame's render target is null or destroyed; nothing drawn");
        stats.skipped = static_cast<int>(frame.Items().size());
        return stats;
    }
    glViewport(0, 0, target->size.x, target->size.y);
    GLbitfield clear = 0;
    // Without a clear colour the target keeps its earlier colours, and the frame draws over them.
    if (const auto& colour = frame.ClearColor()) {
        glClearColor(colour->r, colour->g, colour->b, colour->a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (frame.ClearDepth()) {
        glDepthMask(GL_TRUE);  // a clear honours the depth mask
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    // The query is begun after the clear and ended after the last draw; CountingFragments must
    // give the same answer at both places, or a query would be begun without an end.
    if (CountingFragments()) {
        if (!_fragmentQuery) glGenQueries(1, &_fragmentQuery);
        BeginSampleCount(_fragmentQuery);
    }

    const Lighting& light = frame.LightingSetup();
    // What the draw before set up; a draw changes only what differs (the first sets everything).
    const GlShader* current = nullptr;
    const GlMesh* boundMesh = nullptr;
    int blend = -1, culling = -1, cameraSet = -1;
    Matrix4x4 viewProjection(1);
    // Copies of one mesh drawn "lit" go in one instanced draw, where the first of them stands in
    // the order (opaque draws: the depth test makes their order not matter to the picture).
    _drawn.assign(order.size(), 0);
    for (size_t index = 0; index < order.size(); ++index) {
        if (_drawn[index]) continue;
        const DrawItem* item = order[index];
        GlMesh* mesh = _meshes.Find(item->mesh);
        _batch.clear();
        // Gathering marks the followers in _drawn, so the loop passes over them when it reaches
        // their places.
        if (mesh && Instanceable(*item)) GatherBatch(order, index);
        const GlShader* shader = _batch.size() > 1 ? &_litInstanced : _shaders.Find(item->material.shader);
        // Comes before any GL state is touched, so a skipped draw leaves the tracked state true
        // for the next one. A batch of several always has its mesh, so only single draws end here.
        if (!mesh || !shader) {
            LogErrorOnce("render: Draw: mesh or shader handle is null or destroyed; draw skipped");
            ++stats.skipped;
            continue;
        }
        // Computed before the shader check, which may reset cameraSet: a new program with the same
        // camera then gets the matrix already at hand.
        if (item->camera != cameraSet) {
            const CameraSetup& camera = frame.Cameras()[item->camera];
            viewProjection = camera.projection * camera.view;
        }
        if (shader != current) {
            current = shader;
            glUseProgram(shader->program);
            // GL ignores a uniform location of -1, so a shader need not declare the lt_ uniforms
            // it has no use for.
            glUniform3f(shader->lightDirection, light.direction.x, light.direction.y, light.direction.z);
            glUniform4f(shader->lightColor, light.color.r, light.color.g, light.color.b, light.color.a);
            glUniform4f(shader->ambientColor, light.ambient.r, light.ambient.g, light.ambient.b, light.ambient.a);
            glUniform1f(shader->time, ShaderTime());
            cameraSet = -1;  // the new program has not had this camera's matrix
        }
        if (item->camera != cameraSet) {
            glUniformMatrix4fv(shader->matrixVP, 1, GL_FALSE, glm::value_ptr(viewProjection));
            cameraSet = item->camera;
        }
        if (_batch.size() <= 1) {
            // The inverse transpose keeps normals perpendicular under uneven scale: a model
            // stretched by 2 along x scales the normal's x by 0.5. A batch skips this block
            // because its matrices are instance attributes.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item->model)));
            glUniformMatrix4fv(shader->objectToWorld, 1, GL_FALSE, glm::value_ptr(item->model));
            glUniformMatrix3fv(shader->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        // For a batch this is the lead's set of values; the texture in it is the one all its draws
        // share.
        ApplyProperties(*shader, *item);

        if (const int itemBlend = static_cast<int>(item->material.blend); itemBlend != blend) {
            SetBlend(item->material.blend);
            blend = itemBlend;
        }
        if (const int itemCulling = item->material.doubleSided ? 0 : 1; itemCulling != culling) {
            if (itemCulling) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
            culling = itemCulling;
        }
        ++stats.draws;
        if (_batch.size() > 1) {
            DrawBatch(*mesh);
            // DrawBatch left this mesh's vertex array bound, so a single draw of the same mesh
            // next need not bind it again.
            boundMesh = mesh;
            // Counts every instance: 3 copies of a mesh with 36 indices add 3 * 12 = 36 triangles,
            // but only one draw.
            stats.triangles += static_cast<int>(_batch.size()) * (mesh->indexCount / 3);
            continue;
        }
        if (mesh != boundMesh) {
            glBindVertexArray(mesh->vertexArray);
            boundMesh = mesh;
        }
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        stats.triangles += mesh->indexCount / 3;
    }
    if (CountingFragments()) AddFragments(EndSampleCount(_fragmentQuery));
    // An index buffer binding is stored in the bound vertex array, so leaving one bound would let
    // later buffer work change that mesh.
    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return stats;
}

}  // namespace lt::gpu
