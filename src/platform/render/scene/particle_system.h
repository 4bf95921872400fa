#pragma once
// ParticleSystem: simple CPU particles, simulated in the component's Update with scaled time (a
// time scale of 0 freezes them) and drawn as camera-facing quads.
//
// A cycle lasts `duration` seconds; while playing, particles are emitted at rateOverTime per
// second and in bursts at their times in the cycle; a looping system starts a new cycle, one that
// does not stops emitting at the end of it. A particle lives startLifetime seconds, leaves the
// emitter at startSpeed along the shape's direction, and its size and colour go from the start
// values times the "over lifetime" start factors to times the end factors.

#include <cstdint>
#include <random>
#include <vector>

#include "platform/data/reflect.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/renderer.h"

namespace lt {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 30;
};

enum class ParticleShape {
    Cone,    // along the object's forward, spread up to shapeAngle degrees, from a disc of shapeRadius
    Sphere,  // every way, from a ball of shapeRadius
};

enum class SimulationSpace {
    Local,  // particles move with the object
    World,  // particles stay where they were emitted
};

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Renderer {
    LT_REFLECT(ParticleSystem);

public:
    ParticleSystem();

    // ---- Main ----
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;        // plays from its first frame
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;      // times -9.81 along world Y
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    uint32_t randomSeed = 1;        // directions are repeatable per system
    // ---- Emission ----
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // ---- Shape ----
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;
    float shapeRadius = 1;
    // ---- Over lifetime ----
    float sizeOverLifetimeStart = 1, sizeOverLifetimeEnd = 1;
    Color colorOverLifetimeStart = Color::White(), colorOverLifetimeEnd = Color::White();

    // ---- Playback ----
    /// Starts emitting (from the start of a cycle after Stop or a finished cycle).
    void Play();
    /// Stops emitting and rewinds the cycle; the living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Advances the simulation by `seconds` (the component does this each frame with deltaTime).
    void Simulate(float seconds);

    /// Emitting, or particles still alive after a stop.
    bool isPlaying() const { return _emitting || (_played && !_particles.empty()); }
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    /// Seconds into the current cycle.
    float time() const { return _cycleTime; }

    Bounds bounds() const override;
    void Render(const DrawContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    void EmitDuring(float from, float to);
    Vector3 ToWorld(Vector3 point) const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _played = false;
    float _cycleTime = 0;
    float _rateCarry = 0;  // fraction of a particle owed by the rate
    std::minstd_rand _random;
    bool _seeded = false;
    Mesh _quads;
};

}  // namespace lt
