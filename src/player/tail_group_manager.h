#pragma once
// TailGroupManager: on the leading character, a chain of slots that trails it like a rope. Chain
// point 0 is the leader, point k holds slot k-1; each point keeps about _targetDist behind its
// predecessor and lags by the smoothing time _smoothSpeed. A TailPart entering its trigger
// volume takes the next free slot; when every slot is taken it does not join (and nothing
// fires), and it may join later if AddToBody makes room.

#include <vector>

#include "segments/condition_output.h"

namespace lifetrail {

class TailGroupManager : public ConditionOutput {
    LT_REFLECT(TailGroupManager);

public:
    /// Appends a slot; refused with an error line when the chain arrays (_bodyLength points,
    /// the leader's included) have no room for it.
    void AddToBody(Transform& newBodyPart);
    /// The next free slot, which is then taken; null when every slot is taken.
    Transform* GetEmptyBodyPartTransform();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Slots that have a chain point.
    int FollowingSlotCount() const;

    int _bodyLength = 0;  // chain points, at least the slots + 1
    std::vector<Ref<Transform>> _bodyParts;  // slots in chain order from the leader backwards
    float _targetDist = 1;
    float _smoothSpeed = 0.1f;  // seconds; larger is slower

    std::vector<Vector3> _segmentPositions;  // made on the first frame, all at the origin
    std::vector<Vector3> _segmentsV;
    int _emptyBodyPartIndex = 0;
};

}  // namespace lifetrail
