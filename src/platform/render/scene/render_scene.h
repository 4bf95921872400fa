#pragma once
// The scene side of rendering, in one include: assets, components and the render system.

#include "platform/render/scene/camera.h"           // Camera, Ray, CameraClearFlags
#include "platform/render/scene/line_renderer.h"    // LineRenderer
#include "platform/render/scene/material.h"         // Material
#include "platform/render/scene/mesh.h"             // Mesh (shared geometry, blend shapes)
#include "platform/render/scene/mesh_renderer.h"    // MeshFilter, MeshRenderer
#include "platform/render/scene/particle_system.h"  // ParticleSystem
#include "platform/render/scene/render_system.h"    // RenderSystem (Attach, CaptureFrame, WriteScreenshot)
#include "platform/render/scene/renderer.h"         // Renderer (materials, property block, bounds)
#include "platform/render/scene/shader_properties.h"  // ShaderProperties, MaterialPropertyBlock
#include "platform/render/scene/skinned_mesh_renderer.h"  // SkinnedMeshRenderer
#include "platform/render/scene/sprite.h"           // Sprite
#include "platform/render/scene/sprite_renderer.h"  // SpriteRenderer
#include "platform/render/scene/texture.h"          // Texture, Texture2D, RenderTexture
#include "platform/render/scene/trail_renderer.h"   // TrailRenderer
