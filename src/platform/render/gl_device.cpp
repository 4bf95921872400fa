/*
 * Keeps the GL objects behind the device's handles: shader programs, meshes, textures and render
 * targets, each kind in its own table. The constructor needs its context current and builds in
 * order: version check, white texture, screen, built-in shaders, then the fixed depth and winding
 * state. The screen is an entry in the target table like the others, except that with a window it
 * stands for framebuffer 0 and takes its size from the context. A render target's colour image
 * sits in the texture table, marked as owned, so UpdateTexture and DestroyTexture refuse it and
 * its target manages it.
 */
#include "platform/render/gl_device.h"

#include "platform/core/log.h"
#include "platform/render/builtin_shaders.h"

namespace lt::gpu {
namespace {

int liveDevices = 0;

// One interleaved vertex: position, normal, uv, colour.
struct Vertex {
    // The order and sizes of these fields must match the sizes table in CreateMesh and attribute
    // locations 0 to 3 of the vertex shaders.
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Replaces the mesh's whole contents, so the new data may have other vertex and index counts.
// Normals, uvs and colours must each be empty or as long as positions, as they are indexed
// unchecked; an empty one gets a default, and white leaves a shader's product with the vertex
// colour unchanged.
void UploadMesh(GlMesh& mesh, const MeshData& data) {
    std::vector<Vertex> vertices(data.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p = data.positions[i];
        const Vector3 n = data.normals.empty() ? Vector3(0, 1, 0) : data.normals[i];
        const Vector2 uv = data.uvs.empty() ? Vector2(0, 0) : data.uvs[i];
        const Color c = data.colors.empty() ? Color::White() : data.colors[i];
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    // The vertex array records the element buffer binding, so it is bound before the index buffer
    // and released at the end, where a later binding can no longer alter this mesh.
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
}

void UploadPixels(GlTexture& texture, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Respecifies the storage, so an update may change the image's size while the texture keeps
    // its GL name; the recorded size has to follow.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    texture.size = {image.width, image.height};
}

void SetSampling(GLuint texture, TextureOptions options) {
    // Neither filter uses mipmaps. Only level 0 is ever uploaded, and GL's default minifying
    // filter would treat such a texture as incomplete.
    const GLint filter = options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

// Failure is reported by filling error and returning early. The object still counts as
// constructed, so the destructor runs and releases whatever was made; that is also why liveDevices
// is raised before the first return.
GlDevice::GlDevice(Backend kind, std::unique_ptr<GlContext> context, const DeviceOptions& options, std::string& error)
    : _kind(kind), _context(std::move(context)) {
    ++liveDevices;
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Folds the version into one number: 3.3 gives 33 and 4.0 gives 40, so a higher major version
    // passes whatever its minor is.
    if (major * 10 + minor < kGlVersionNeeded) {
        error = "render: the GL context is version " + std::to_string(major) + "." + std::to_string(minor) + ", " +
                std::to_string(kGlVersionNeeded / 10) + "." + std::to_string(kGlVersionNeeded % 10) + " is needed";
        return;
    }
    // One white texel, which leaves _BaseColor unchanged where a shader multiplies the two. It has
    // no entry in _textures, so the destructor deletes it by name.
    glGenTextures(1, &_whiteTexture);
    SetSampling(_whiteTexture, {TextureFilter::Nearest, TextureWrap::Repeat});
    GlTexture white{_whiteTexture};
    UploadPixels(white, Image(1, 1, {255, 255, 255, 255}));

    if (_context->HasWindow()) {
        _screen = _targets.Add({});  // framebuffer 0, sized by the window
    } else {
        _screen = CreateRenderTarget(options.width, options.height);
        if (!_screen) {
            error = "render: offscreen: cannot create a " + std::to_string(options.width) + " x " +
                    std::to_string(options.height) + " screen image";
            return;
        }
    }
    for (const BuiltinShaderSource& builtin : BuiltinShaders()) {
        if (!CreateShader(builtin.name, builtin.vertex, builtin.fragment)) {
            error = std::string("render: built-in shader '") + builtin.name + "' does not build on " + RendererName();
            return;
        }
    }
    // Finds the shader by the name CreateShader registered, so it has to follow the loop.
    _lit = FindShader("lit");
    const BuiltinShaderSource instanced = InstancedLitShader();
    _litInstanced.name = instanced.name;
    std::string instancedError;
    // A failure here is only logged and leaves error alone, so the device still starts. The
    // program stays out of the shader table and the destructor deletes it separately.
    if (BuildGlShader(_litInstanced, instanced.vertex, instanced.fragment, instancedError)) glGenBuffers(1, &_instanceBuffer);
    else LogError("render: the instanced 'lit' shader does not build (" + instancedError + "); each copy is drawn alone");
    glEnable(GL_DEPTH_TEST);
    // A fragment at exactly the depth already stored fails the test, so the earlier of two such
    // draws stays visible.
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CW);  // the meshes' front faces wind clockwise (left-handed frame)
    // Only chooses which side culling would drop; culling itself is not switched on here.
    glCullFace(GL_BACK);
}

bool GlDevice::AnyAlive() { return liveDevices > 0; }

// The deletes need a current context. _context is a member and is destroyed only after this body,
// so it still exists here.
GlDevice::~GlDevice() {
    --liveDevices;
    _shaders.ForEach([](GlShader& s) { glDeleteProgram(s.program); });
    _meshes.ForEach([](GlMesh& m) {
        glDeleteVertexArrays(1, &m.vertexArray);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    });
    // A window's screen has framebuffer 0, which GL ignores in a delete. The colour images are
    // left to the texture loop below, so they are not deleted twice.
    _targets.ForEach([](GlTarget& t) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteRenderbuffers(1, &t.depth);
    });
    _textures.ForEach([](GlTexture& t) { glDeleteTextures(1, &t.id); });
    glDeleteTextures(1, &_whiteTexture);
    if (_fragmentQuery) glDeleteQueries(1, &_fragmentQuery);
    if (_litInstanced.program) glDeleteProgram(_litInstanced.program);
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
}

std::string GlDevice::RendererName() const {
    const GLubyte* renderer = glGetString(GL_RENDERER);
    return renderer ? reinterpret_cast<const char*>(renderer) : "unknown";
}

// ---- Shaders ----

ShaderHandle GlDevice::CreateShader(std::string_view name, std::string_view vertexSource,
                                    std::string_view fragmentSource, std::string& error) {
    GlShader shader;
    shader.name = std::string(name);
    // On failure nothing has been added or named yet, so the caller gets a null handle and the
    // reason in error.
    if (!BuildGlShader(shader, vertexSource, fragmentSource, error)) return {};
    ShaderHandle handle = _shaders.Add(std::move(shader));
    NameShader(name, handle);
    return handle;
}

void GlDevice::DestroyShader(ShaderHandle shader) {
    if (auto record = _shaders.Remove(shader)) {
        glDeleteProgram(record->program);
        ForgetShader(shader);
    }
}

// ---- Meshes ----

MeshHandle GlDevice::CreateMesh(const MeshData& data) {
    if (std::string problem = data.Validate(); !problem.empty()) {
        LogError("render: CreateMesh: " + problem);
        return {};
    }
    GlMesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    // Each glVertexAttribPointer call stores the buffer bound at that moment in the vertex array.
    // The layout is therefore set once, and UpdateMesh can refill the same buffer without
    // repeating it.
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    const GLint sizes[] = {3, 3, 2, 4};
    size_t offset = 0;
    // Offsets add up in bytes from the sizes: position 0, normal 12, uv 24, colour 32, in a vertex
    // of 48 bytes.
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
        offset += sizes[attribute] * sizeof(float);
    }
    UploadMesh(mesh, data);
    return _meshes.Add(mesh);
}

bool GlDevice::UpdateMesh(MeshHandle mesh, const MeshData& data) {
    GlMesh* record = _meshes.Find(mesh);
    // The check must refuse a record that was not found, because the next line dereferences it.
    if (!CheckMeshUpdate(record != nullptr, data)) return false;
    UploadMesh(*record, data);
    return true;
}

void GlDevice::DestroyMesh(MeshHandle mesh) {
    if (auto record = _meshes.Remove(mesh)) {
        glDeleteVertexArrays(1, &record->vertexArray);
        glDeleteBuffers(1, &record->vertexBuffer);
        glDeleteBuffers(1, &record->indexBuffer);
    }
}

// ---- Textures ----

TextureHandle GlDevice::CreateTexture(const Image& image, TextureOptions options) {
    if (!CheckImage("CreateTexture", image)) return {};
    GlTexture texture;
    glGenTextures(1, &texture.id);
    SetSampling(texture.id, options);
    UploadPixels(texture, image);
    return _textures.Add(texture);
}

bool GlDevice::UpdateTexture(TextureHandle texture, const Image& image) {
    GlTexture* record = _textures.Find(texture);
    // A target's colour image must keep the size of its depth buffer, so only AllocateTarget may
    // respecify it.
    if (!record || record->ownedByTarget) {
        LogError("render: UpdateTexture: the texture handle is null, destroyed or a render target's");
        return false;
    }
    if (!CheckImage("UpdateTexture", image)) return false;
    UploadPixels(*record, image);
    return true;
}

void GlDevice::DestroyTexture(TextureHandle texture) {
    GlTexture* record = _textures.Find(texture);
    if (!record) return;
    if (record->ownedByTarget) {
        LogError("render: DestroyTexture: the texture belongs to a render target; destroy the target instead");
        return;
    }
    // record points into the table, so its GL name is used before Remove takes the entry away.
    glDeleteTextures(1, &record->id);
    _textures.Remove(texture);
}

Vector2Int GlDevice::TextureSize(TextureHandle texture) const {
    const GlTexture* record = _textures.Find(texture);
    return record ? record->size : Vector2Int(0, 0);
}

// ---- Render targets ----

bool GlDevice::AllocateTarget(GlTarget& target, int width, int height) {
    // Gives the colour image and depth buffer storage of one size and attaches both. The GL names
    // are reused, so resizing the screen keeps its handles valid, but the old contents are lost.
    // Framebuffer 0 is bound on return, whatever was bound before.
    GlTexture* colour = _textures.Find(target.texture);
    glBindTexture(GL_TEXTURE_2D, colour->id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    colour->size = {width, height};
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target.size = {width, height};
    return complete;
}

RenderTargetHandle GlDevice::CreateRenderTarget(int width, int height) {
    if (!CheckSize("CreateRenderTarget", width, height)) return {};
    GlTexture colour{0, {0, 0}, true};
    glGenTextures(1, &colour.id);
    SetSampling(colour.id, {});
    GlTarget target;
    target.texture = _textures.Add(colour);
    glGenRenderbuffers(1, &target.depth);
    glGenFramebuffers(1, &target.framebuffer);
    RenderTargetHandle handle = _targets.Add(target);
    // Add stored a copy of target, so the stored record is looked up for AllocateTarget to write
    // the size into. If that fails, DestroyRenderTarget releases all three GL objects.
    if (!AllocateTarget(*_targets.Find(handle), width, height)) {
        LogError("render: CreateRenderTarget: the framebuffer is incomplete at " + std::to_string(width) + " x " +
                 std::to_string(height));
        DestroyRenderTarget(handle);
        return {};
    }
    return handle;
}

void GlDevice::DestroyRenderTarget(RenderTargetHandle target) {
    if (target == _screen) {
        LogError("render: DestroyRenderTarget: the screen cannot be destroyed");
        return;
    }
    auto record = _targets.Remove(target);
    if (!record) return;
    glDeleteFramebuffers(1, &record->framebuffer);
    glDeleteRenderbuffers(1, &record->depth);
    // Goes to the table directly, since DestroyTexture refuses a texture owned by a target.
    if (auto colour = _textures.Remove(record->texture)) glDeleteTextures(1, &colour->id);
}

TextureHandle GlDevice::TargetTexture(RenderTargetHandle target) const {
    const GlTarget* record = _targets.Find(target);
    return record ? record->texture : TextureHandle{};
}

Vector2Int GlDevice::TargetSize(RenderTargetHandle target) const {
    // Asks the window itself, because the record's size is refreshed only when BindTarget runs.
    if (target == _screen && _context->HasWindow()) return _context->DrawableSize();
    const GlTarget* record = _targets.Find(target);
    return record ? record->size : Vector2Int(0, 0);
}

void GlDevice::SetScreenSize(int width, int height) {
    if (!CheckSize("SetScreenSize", width, height)) return;
    if (_context->HasWindow()) _context->SetWindowSize(width, height);
    else if (!AllocateTarget(*_targets.Find(_screen), width, height))
        LogError("render: SetScreenSize: the screen framebuffer is incomplete");
}

// Binds the target for reading, drawing or both, as binding says, and returns its record; a null
// or destroyed handle leaves the binding as it was. Framebuffer 0 marks the window, whose size may
// have changed since the last call.
const GlTarget* GlDevice::BindTarget(RenderTargetHandle target, GLenum binding) {
    GlTarget* record = _targets.Find(target);
    if (!record) return nullptr;
    if (record->framebuffer == 0) record->size = _context->DrawableSize();
    glBindFramebuffer(binding, record->framebuffer);
    return record;
}

Image GlDevice::ReadPixels(RenderTargetHandle target) {
    const GlTarget* record = BindTarget(target, GL_READ_FRAMEBUFFER);
    if (!record) {
        LogError("render: ReadPixels: the render target handle is null or destroyed");
        return {};
    }
    // The read buffer is state of the bound framebuffer, so this follows BindTarget. A window is
    // read from its back buffer, whose contents are no longer defined once it has been presented.
    glReadBuffer(record->framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    Image image(record->size.x, record->size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, which is already the row order of Image, so no flip is
    // needed.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

}  // namespace lt::gpu
