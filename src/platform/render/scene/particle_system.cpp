/*
 * Simulates particles on the CPU and draws them as one mesh of quads rebuilt for each camera.
 * Update passes the frame time to Simulate, which ages and moves the living particles, then walks
 * the emission cycle and hands each stretch of it to EmitDuring, which calls Emit for bursts and
 * rate. Positions stay in the simulation space until ToWorld converts them for bounds and Render.
 */
#include "platform/render/scene/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/data/reflect.h"

namespace lt {
namespace {

constexpr float kGravity = -9.81f;

std::shared_ptr<Material> DefaultParticleMaterial() {
    // Made once, on first use, and shared by the systems that keep the default, so a change to it
    // shows on all of those.
    static const std::shared_ptr<Material> shared = [] {
        auto material = std::make_shared<Material>("ui", "Particle-Default");
        material->blend = gpu::BlendMode::Alpha;
        material->doubleSided = true;
        return material;
    }();
    return shared;
}

}  // namespace

ParticleSystem::ParticleSystem() : Renderer(DefaultParticleMaterial()) {}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    // The cycle time is left alone, so calling this while already emitting does not restart the
    // cycle.
    _emitting = true;
    _played = true;
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    _cycleTime = 0;
    // The owed fraction goes too, so the next Play starts its count from zero. _played stays set,
    // which keeps isPlaying true while particles remain.
    _rateCarry = 0;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    // Seeding waits for the first emission so that a randomSeed assigned after construction
    // counts; changing it later has no effect.
    if (!_seeded) {
        _random.seed(randomSeed);
        _seeded = true;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const bool world = simulationSpace == SimulationSpace::World;
    // Particles beyond maxParticles are dropped, not postponed: EmitDuring has already taken them
    // off what is owed.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Vector3 origin, direction;
        if (shape == ParticleShape::Sphere) {
            // Uniform on the sphere: z uniform in -1..1, angle uniform around it.
            const float z = unit(_random) * 2 - 1, a = unit(_random) * 2 * kPi, r = std::sqrt(1 - z * z);
            direction = {r * std::cos(a), r * std::sin(a), z};
            // The cube root fills the ball evenly: a draw of 0.125 lands at half the radius, which
            // encloses an eighth of the volume.
            origin = direction * (shapeRadius * std::cbrt(unit(_random)));
        } else {
            const float spread = unit(_random) * shapeAngle * kDeg2Rad, a = unit(_random) * 2 * kPi;
            direction = {std::sin(spread) * std::cos(a), std::sin(spread) * std::sin(a), std::cos(spread)};
            // The square root does the same for a disc: a draw of 0.25 lands at half the radius,
            // which encloses a quarter of the area.
            const float r = shapeRadius * std::sqrt(unit(_random));
            origin = {r * std::cos(a), r * std::sin(a), 0};
        }
        Particle particle;
        particle.position = world ? transform().TransformPoint(origin) : origin;
        particle.velocity = (world ? transform().TransformDirection(direction) : direction) * startSpeed;
        particle.lifetime = startLifetime;
        _particles.push_back(particle);
    }
}

// The stretch includes from but not to, so a burst on the border between two steps fires once, and
// one at time 0 fires as each cycle begins.
void ParticleSystem::EmitDuring(float from, float to) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    // The carry keeps the rate exact over short steps: at 10 per second, steps of 0.0625 s owe
    // 0.625 and emit none, then reach 1.25, emit one and keep 0.25.
    _rateCarry += rateOverTime * (to - from);
    const int owed = static_cast<int>(std::floor(_rateCarry));
    _rateCarry -= float(owed);
    Emit(owed);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // The expired go first, which frees room under maxParticles for this step's emission.
    std::erase_if(_particles, [&](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    Vector3 fall(0, kGravity * gravityModifier * seconds, 0);
    // Gravity points down in the world, so a turned object needs it in its own axes.
    if (simulationSpace == SimulationSpace::Local) fall = transform().InverseTransformDirection(fall);
    for (Particle& p : _particles) {
        // Velocity changes before position: with gravityModifier 1, a step of 0.1 s adds -0.981 to
        // the speed and moves a resting particle by -0.0981.
        p.velocity += fall;
        p.position += p.velocity * seconds;
    }
    float left = seconds;
    // A step across the end of a cycle is split: with duration 5, cycle time 4.5 and 1 s to go, it
    // emits for 4.5 to 5 and then 0 to 0.5. Without the duration check, a looping system of
    // duration 0 would take steps of 0 forever. New particles first move in the next Simulate.
    while (_emitting && left > 0 && duration > 0) {
        const float step = std::min(left, duration - _cycleTime);
        EmitDuring(_cycleTime, _cycleTime + step);
        _cycleTime += step;
        left -= step;
        if (_cycleTime >= duration) {
            _cycleTime = 0;
            if (!looping) {
                _emitting = false;
                break;
            }
        }
    }
}

Vector3 ParticleSystem::ToWorld(Vector3 point) const {
    return simulationSpace == SimulationSpace::Local ? transform().TransformPoint(point) : point;
}

Bounds ParticleSystem::bounds() const {
    Bounds box(transform().position(), vec3::zero);
    for (const Particle& p : _particles) box.Encapsulate(ToWorld(p.position));
    // Size runs between the two factors, so the larger one covers the whole life.
    box.Expand(startSize * std::max(sizeOverLifetimeStart, sizeOverLifetimeEnd));
    return box;
}

void ParticleSystem::Render(const DrawContext& context) {
    if (_particles.empty()) return;
    const Vector3 right = context.cameraRotation * vec3::right, up = context.cameraRotation * vec3::up;
    gpu::MeshData quads;
    for (const Particle& p : _particles) {
        // A lifetime of 0 would divide by zero; such a particle is shown with its end values.
        const float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        const float half = startSize * LerpUnclamped(sizeOverLifetimeStart, sizeOverLifetimeEnd, t) * 0.5f;
        const Color colour = startColor * Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        const Vector3 centre = ToWorld(p.position), r = right * half, u = up * half;
        // Taken before the corners are added, as indices count from the quad's own first vertex:
        // the second quad uses 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<uint32_t>(quads.positions.size());
        quads.positions.insert(quads.positions.end(), {centre - r - u, centre - r + u, centre + r + u, centre + r - u});
        quads.uvs.insert(quads.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quads.colors.insert(quads.colors.end(), 4, colour);
        quads.normals.insert(quads.normals.end(), 4, context.cameraRotation * vec3::back);
        quads.indices.insert(quads.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The corners are in world space by now for either simulation space, so no object matrix is
    // passed.
    DrawWorldGeometry(context, _quads, std::move(quads), transform().position());
}

LT_REGISTER_ENUM(ParticleShape, {"Cone", ParticleShape::Cone}, {"Sphere", ParticleShape::Sphere});
LT_REGISTER_ENUM(SimulationSpace, {"Local", SimulationSpace::Local}, {"World", SimulationSpace::World});

LT_REGISTER_RECORD(ParticleBurst) {
    field("time", &ParticleBurst::time);
    field("count", &ParticleBurst::count);
}

LT_REGISTER_COMPONENT(ParticleSystem, Component) {
    field<Renderer::MaterialList>("materials", &ParticleSystem::_materials);
    field("duration", &ParticleSystem::duration);
    field("looping", &ParticleSystem::looping);
    field("playOnAwake", &ParticleSystem::playOnAwake);
    field("startLifetime", &ParticleSystem::startLifetime);
    field("startSpeed", &ParticleSystem::startSpeed);
    field("startSize", &ParticleSystem::startSize);
    field("startColor", &ParticleSystem::startColor);
    field("gravityModifier", &ParticleSystem::gravityModifier);
    field("maxParticles", &ParticleSystem::maxParticles);
    field("simulationSpace", &ParticleSystem::simulationSpace);
    field("rateOverTime", &ParticleSystem::rateOverTime);
    field("bursts", &ParticleSystem::bursts);
    field("shape", &ParticleSystem::shape);
    field("shapeAngle", &ParticleSystem::shapeAngle);
    field("shapeRadius", &ParticleSystem::shapeRadius);
    field("sizeOverLifetimeStart", &ParticleSystem::sizeOverLifetimeStart);
    field("sizeOverLifetimeEnd", &ParticleSystem::sizeOverLifetimeEnd);
    field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart);
    field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
}

}  // namespace lt
