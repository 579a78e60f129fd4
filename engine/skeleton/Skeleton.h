#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <deque>
#include <map>

namespace engine {

/// One play of an animation on a track.
struct TrackEntry {
    int track;
    const SkeletonData::Animation* animation;
    bool loops;
    double time = 0;
    std::size_t eventsSent = 0;
    bool isComplete = false;
    bool isNew = false; ///< started by a listener during this frame, and so owed none of its time
};

/// Plays a skeleton's animations on numbered tracks, all at once; a higher track wins on what it keys.
/// Every event is sent exactly once per play, in order, however long the frame. Listeners may change any track.
class Skeleton : public Node {
public:
    using EventListener = std::function<void(const TrackEntry&, const SkeletonEvent&)>;
    using CompleteListener = std::function<void(const TrackEntry&)>;

    /// `scale` is points per skeleton unit, and does not reach the node's children.
    /// Never null: files that cannot be used are reported and give a skeleton that shows and plays nothing.
    static Skeleton* create(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1) {
        return make<Skeleton>(skeletonFile, atlasFile, scale);
    }
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    bool isLoaded() const { return data != nullptr; }

    /// Replaces all that the track holds. An unknown name is logged and changes nothing.
    void setAnimation(int track, const std::string& name, bool loops = false);
    /// Queues behind all that the track holds; at once when that has finished. An unknown name is logged.
    void addAnimation(int track, const std::string& name, bool loops = false);
    void clearTrack(int track);
    /// What the track plays or holds the last pose of, then what is queued.
    std::vector<std::string> getAnimationNames(int track) const;

    void setTimeScale(float factor) { timeScale = factor; }
    void setEventListener(EventListener listener) { eventListener = std::move(listener); }
    /// Hears of each animation that reaches its end, and of each round of one that loops.
    void setCompleteListener(CompleteListener listener) { completeListener = std::move(listener); }

    void update(float seconds) override;

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld) override;

private:
    using Track = std::deque<std::shared_ptr<TrackEntry>>; ///< the first entry is the one that plays

    std::shared_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loops) const;
    void advance(Track& track, double seconds);
    /// Sends what is due. False when a listener has taken the entry off the track.
    bool notify(const Track& track, const std::shared_ptr<TrackEntry>& entry);

    void computePose(const Transform& nodeToWorld);
    Texture* getPage(std::size_t index);

    std::shared_ptr<const SkeletonData> data;
    float pointsPerUnit = 1, timeScale = 1;
    std::map<int, Track> tracks;
    bool isUpdating = false;
    EventListener eventListener;
    CompleteListener completeListener;

    std::vector<std::shared_ptr<Texture>> pages;
    SkeletonData::Pose pose;
    std::vector<Transform> boneToWorld;
    std::vector<std::size_t> drawOrder;
};

} // namespace engine
