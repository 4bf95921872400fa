/*
 * Turns sampled clips into bone transforms through a small set of channels. Bind builds the bones,
 * channels and track tables that the other methods index, so it comes first. For each frame,
 * BeginPose fills the pose with rest values; then each layer runs BeginLayer, AddClip per weighted
 * clip and BlendLayer, and Apply writes the result to the bones. The buffers belong to the caller
 * and are indexed by channel, so they fit only the rig that sized them.
 */
#include "platform/anim/animator_pose.h"

#include <algorithm>
#include <set>

#include "platform/core/log.h"

namespace lt::anim_detail {
namespace {

// An empty path means the root itself, so a clip can animate the object it is bound to.
Transform* FindBone(Transform& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

ChannelValue ReadChannel(const Transform& t, ClipProperty property) {
    switch (property) {
        case ClipProperty::LocalPosition: return ChannelValue(t.localPosition(), 0);
        case ClipProperty::LocalScale: return ChannelValue(t.localScale(), 0);
        case ClipProperty::LocalRotation: {
            Quaternion q = t.localRotation();
            return ChannelValue(q.x, q.y, q.z, q.w);
        }
    }
    return {};
}

// Rotation keys are interpolated as Euler degrees and only then turned into a quaternion, so
// blending between clips works on quaternions while blending between keys does not.
ChannelValue SampleTrack(const ClipTrack& track, float time) {
    Vector3 v = track.Sample(time);
    if (track.property != ClipProperty::LocalRotation) return ChannelValue(v, 0);
    Quaternion q = Euler(v);
    return ChannelValue(q.x, q.y, q.z, q.w);
}

// Quaternions q and -q are one rotation; blending takes the one on the accumulated side.
ChannelValue Aligned(ClipProperty property, const ChannelValue& value, const ChannelValue& towards) {
    if (property == ClipProperty::LocalRotation && glm::dot(value, towards) < 0) return -value;
    return value;
}

}  // namespace

void PoseRig::Bind(Transform& root, const std::vector<const AnimationClip*>& clips, const std::string& owner) {
    _bonePaths.clear();
    _bones.clear();
    _channels.clear();
    _clips.clear();
    std::set<std::string> missing;
    // Returns the channel for a track, creating bone and channel on first use, or -1 when the path
    // is missing. Tracks of different clips with the same path and property share one channel.
    auto channelFor = [&](const ClipTrack& track) -> int {
        auto path = std::find(_bonePaths.begin(), _bonePaths.end(), track.path);
        // For a new path this equals the current size, which is the index the push below gives it.
        int bone = static_cast<int>(path - _bonePaths.begin());
        if (path == _bonePaths.end()) {
            Transform* found = FindBone(root, track.path);
            if (!found) {
                if (missing.insert(track.path).second)
                    Log("anim: " + owner + ": no transform at path '" + track.path + "'; its tracks are skipped");
                return -1;
            }
            _bonePaths.push_back(track.path);
            _bones.emplace_back(found);
        }
        for (size_t c = 0; c < _channels.size(); ++c)
            if (_channels[c].bone == bone && _channels[c].property == track.property) return static_cast<int>(c);
        _channels.push_back({bone, track.property, ReadChannel(*_bones[bone], track.property)});
        return static_cast<int>(_channels.size()) - 1;
    };
    // Tracks are resolved for all clips first, because trackOfChannel needs the final channel
    // count.
    std::vector<std::vector<int>> channelOfTrack;
    for (const AnimationClip* clip : clips) {
        auto& channels = channelOfTrack.emplace_back();
        for (const ClipTrack& track : clip->tracks) channels.push_back(channelFor(track));
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        BoundClip bound{clips[i], std::vector<int>(_channels.size(), -1)};
        // If a clip has two tracks for one channel, the later one wins.
        for (size_t t = 0; t < channelOfTrack[i].size(); ++t)
            if (channelOfTrack[i][t] >= 0) bound.trackOfChannel[channelOfTrack[i][t]] = static_cast<int>(t);
        _clips.push_back(std::move(bound));
    }
}

void PoseRig::Rebind(Transform& root) {
    // Bones keep their indices, so channels stay valid; a path no longer found leaves an empty
    // reference, which Apply skips.
    for (size_t b = 0; b < _bones.size(); ++b) _bones[b] = Ref<Transform>(FindBone(root, _bonePaths[b]));
}

std::vector<int> PoseRig::ChannelsOf(const std::vector<int>& clipIndices) const {
    std::vector<int> channels;
    // Channels form the outer loop, so the result is ascending and free of duplicates even when
    // several clips share a channel.
    for (int c = 0; c < channelCount(); ++c)
        for (int clip : clipIndices)
            if (_clips[clip].trackOfChannel[c] >= 0) {
                channels.push_back(c);
                break;
            }
    return channels;
}

void PoseRig::BeginLayer(const std::vector<int>& channels, std::vector<ChannelValue>& buffer) const {
    buffer.resize(_channels.size());
    // Other channels keep old values, so AddClip and BlendLayer must get this same list.
    for (int c : channels) buffer[c] = ChannelValue(0);
}

void PoseRig::AddClip(int clipIndex, float time, float weight, const std::vector<int>& channels,
                      std::vector<ChannelValue>& buffer) const {
    const BoundClip* bound = clipIndex >= 0 ? &_clips[clipIndex] : nullptr;
    for (int c : channels) {
        const Channel& channel = _channels[c];
        int track = bound ? bound->trackOfChannel[c] : -1;
        ChannelValue value = track >= 0 ? SampleTrack(bound->clip->tracks[track], time) : channel.rest;
        // An empty accumulator aligns to the rest rotation, so every layer picks the same sign.
        const ChannelValue& side = glm::dot(buffer[c], buffer[c]) > 0 ? buffer[c] : channel.rest;
        // Sums are not divided by total weight: positions 2 and 6 at weights 0.25 and 0.75 give 5,
        // but weights adding up to less than 1 pull the value towards zero.
        buffer[c] += weight * Aligned(channel.property, value, side);
    }
}

void PoseRig::BeginPose(std::vector<ChannelValue>& pose) const {
    pose.resize(_channels.size());
    for (size_t c = 0; c < _channels.size(); ++c) pose[c] = _channels[c].rest;
}

void PoseRig::BlendLayer(const std::vector<int>& channels, const std::vector<ChannelValue>& buffer, float weight,
                         std::vector<ChannelValue>& pose) const {
    for (int c : channels) {
        const ClipProperty property = _channels[c].property;
        ChannelValue value = buffer[c];
        if (property == ClipProperty::LocalRotation) {
            float length = glm::length(value);
            // A weighted sum of quaternions is not unit length, so it is normalized first; a zero
            // sum has no direction and falls back to rest.
            value = Aligned(property, length > 0 ? value / length : _channels[c].rest, pose[c]);
        }
        // Weight 0 keeps the pose below and 1 replaces it; from 2 towards 6 at 0.25 gives 3.
        pose[c] += (value - pose[c]) * weight;
    }
}

void PoseRig::Apply(const std::vector<ChannelValue>& pose) const {
    for (size_t c = 0; c < _channels.size(); ++c) {
        Transform* t = _bones[_channels[c].bone].Get();
        if (!t) continue;
        const ChannelValue& v = pose[c];
        switch (_channels[c].property) {
            case ClipProperty::LocalPosition: t->SetLocalPosition(Vector3(v)); break;
            case ClipProperty::LocalScale: t->SetLocalScale(Vector3(v)); break;
            case ClipProperty::LocalRotation: {
                // The quaternion constructor takes w first, while the channel stores it last.
                Quaternion q(v.w, v.x, v.y, v.z);
                float length = glm::length(v);
                t->SetLocalRotation(length > 0 ? q / length : Identity());
                break;
            }
        }
    }
}

}  // namespace lt::anim_detail
