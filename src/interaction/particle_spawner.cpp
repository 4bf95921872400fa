/*
 * Registers the particle system, the segment-start flag and the play call; the behaviour itself is
 * inline in the class.
 */
#include "interaction/particle_spawner.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(ParticleSpawner, SegmentElement) {
    field("_particle", &ParticleSpawner::_particle);
    field("_playOnSegmentStart", &ParticleSpawner::_playOnSegmentStart);
    method("SpawnParticleAtPoint", &ParticleSpawner::SpawnParticleAtPoint);
}

}  // namespace lifetrail
