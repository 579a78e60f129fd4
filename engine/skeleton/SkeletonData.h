#pragma once

#include "engine/skeleton/Atlas.h"

namespace engine {

struct SkeletonEvent {
    float time = 0;
    std::string name;
    std::string stringValue;
    int intValue = 0;
    float floatValue = 0;
};

/// A parsed skeleton file, shared by all nodes that show it. docs/ASSET_FORMATS.md describes the file.
struct SkeletonData {
    static constexpr int none = -1;

    /// A pose is one flat list of numbers: these for each bone, then those for each slot.
    enum BoneChannel { X, Y, ROTATION, SCALE_X, SCALE_Y, BONE_CHANNELS };
    enum SlotChannel { ATTACHMENT, ALPHA, ORDER, SLOT_CHANNELS };
    using Pose = std::vector<float>;

    struct Key {
        float time, value;
        float (*ease)(float);
    };
    struct Timeline {
        std::size_t channel;   ///< its place in a pose
        std::vector<Key> keys; ///< their values have the setup pose worked in
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<SkeletonEvent> events; ///< in order of time

        void apply(float time, Pose& pose) const;
    };
    struct Attachment {
        Atlas::Region region;
        Transform placement; ///< of the square from (0, 0) to (1, 1), in its bone's space
    };

    /// Cached. Null, after one error line, when a file is missing or malformed.
    static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

    std::size_t boneChannels(std::size_t bone) const { return bone * BONE_CHANNELS; }
    std::size_t slotChannels(std::size_t slot) const { return boneChannels(boneParents.size()) + slot * SLOT_CHANNELS; }

    std::string file;
    std::shared_ptr<const Atlas> atlas;
    std::vector<int> boneParents; ///< each bone comes after its parent
    std::vector<int> slotBones;
    std::vector<Attachment> attachments;
    Pose setupPose;
    std::unordered_map<std::string, Animation> animations;
};

} // namespace engine
