#pragma once
// ParticleSpawner: plays a particle system where it stands, on call or at its segment's start.

#include "platform/render/scene/particle_system.h"
#include "segments/segment_element.h"

namespace lifetrail {

class ParticleSpawner : public SegmentElement {
    LT_REFLECT(ParticleSpawner);

public:
    void SpawnParticleAtPoint() { _particle->Play(); }

    void SegmentBeforeStart() override {}
    void SegmentStart() override {
        if (_playOnSegmentStart) SpawnParticleAtPoint();
    }
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override {}

private:
    Ref<ParticleSystem> _particle;
    bool _playOnSegmentStart = false;
};

}  // namespace lifetrail
