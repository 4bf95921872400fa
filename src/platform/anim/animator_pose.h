#pragma once
// Internal to the Animator: the transforms a controller's clips animate, their rest values, and
// the per-layer buffers where sampled clips are blended before the result is written back.
//
// A channel is one property of one transform, held as a vec4: xyz for position and scale, a
// quaternion's xyzw for rotation. A layer covers the channels its clips animate; a clip that does
// not animate one of them contributes the rest value there, so a cross-fade into a clip that
// leaves an arm alone brings the arm back to rest.

#include <memory>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace lt::anim_detail {

using ChannelValue = glm::vec4;

struct Channel {
    int bone;
    ClipProperty property;
    ChannelValue rest;
};

/// A clip bound to the channels: the track for each channel, or -1.
struct BoundClip {
    const AnimationClip* clip = nullptr;
    std::vector<int> trackOfChannel;
};

class PoseRig {
public:
    /// Finds every track's transform under root, logging each missing path once, and takes the
    /// rest values from the transforms as they are now.
    void Bind(Transform& root, const std::vector<const AnimationClip*>& clips, const std::string& owner);
    /// Finds the transforms again, keeping the rest values taken at Bind.
    void Rebind(Transform& root);

    const BoundClip& clip(int index) const { return _clips[index]; }
    int channelCount() const { return static_cast<int>(_channels.size()); }

    /// Starts a layer's buffer: its channels at zero weight.
    void BeginLayer(const std::vector<int>& channels, std::vector<ChannelValue>& buffer) const;
    /// Adds the clip at the time with the weight to the layer's channels; clip -1 adds the rest pose.
    void AddClip(int clipIndex, float time, float weight, const std::vector<int>& channels,
                 std::vector<ChannelValue>& buffer) const;
    /// The final pose starts at rest.
    void BeginPose(std::vector<ChannelValue>& pose) const;
    /// Blends a finished layer over the pose by weight.
    void BlendLayer(const std::vector<int>& channels, const std::vector<ChannelValue>& buffer, float weight,
                    std::vector<ChannelValue>& pose) const;
    /// Writes the animated channels to their transforms (a destroyed transform is skipped).
    void Apply(const std::vector<ChannelValue>& pose) const;

    /// The channels a set of clips animates, ascending.
    std::vector<int> ChannelsOf(const std::vector<int>& clipIndices) const;

private:
    std::vector<std::string> _bonePaths;
    std::vector<Ref<Transform>> _bones;
    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
};

}  // namespace lt::anim_detail
