/*
 * Plays animations on numbered tracks and draws the pose that results. Each track is a queue whose
 * front entry plays: `update` moves the fronts on and tells the listeners of events and
 * completions, and `draw` builds pose, bone transforms and slot order anew from the entries'
 * times. Listeners may change the tracks while they are called, so entries are shared and the code
 * keeps checking whether an entry is still in front. Without data, requests for animations are
 * ignored and nothing is drawn.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Animations without length that keep starting each other go on in the next frame.
constexpr int mostPlaysPerFrame = 1000;

} // namespace

bool Skeleton::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    data = SkeletonData::load(skeletonFile, atlasFile);
    pointsPerUnit = scale;
    if (data) {
        pages.resize(data->atlas->pageFiles.size());
        // Loads the first page ahead of the first drawing; a parsed atlas has at least one. The
        // others load when a slot first needs them.
        getPage(0);
    }
    scheduleUpdate();
    return true;
}

std::shared_ptr<TrackEntry> Skeleton::makeEntry(int track, const std::string& name, bool loops) const {
    if (!data)
        return nullptr;
    const auto found = data->animations.find(name);
    if (found == data->animations.end()) {
        logAssetError(data->file, "no animation named \"" + name + "\"");
        return nullptr;
    }
    return std::make_shared<TrackEntry>(TrackEntry{track, &found->second, loops});
}

void Skeleton::setAnimation(int track, const std::string& name, bool loops) {
    if (const auto entry = makeEntry(track, name, loops)) {
        // An entry that a listener starts during an update must not receive the time of that same
        // frame.
        entry->isNew = isUpdating;
        // Replaces the whole queue. An unknown name never gets here, so the track plays on.
        tracks[track] = {entry};
    }
}

void Skeleton::addAnimation(int track, const std::string& name, bool loops) {
    Track& entries = tracks[track];
    // Behind a finished entry there is nothing to wait for. Otherwise the new one queues, and even
    // a looping entry gives way to it at the end of its current pass.
    if (entries.empty() || entries.back()->isComplete)
        setAnimation(track, name, loops);
    else if (const auto entry = makeEntry(track, name, loops))
        entries.push_back(entry);
}

// Empties the track but keeps it in the container, which `update` may be iterating over.
void Skeleton::clearTrack(int track) { tracks[track].clear(); }

std::vector<std::string> Skeleton::getAnimationNames(int track) const {
    std::vector<std::string> names;
    if (tracks.contains(track))
        for (const auto& entry : tracks.at(track))
            names.push_back(entry->animation->name);
    return names;
}

void Skeleton::update(float seconds) {
    for (auto& [index, track] : tracks)
        if (!track.empty())
            track.front()->isNew = false;
    isUpdating = true;
    for (auto& [index, track] : tracks) // listeners may add tracks, but none is ever erased
        advance(track, seconds * timeScale);
    isUpdating = false;
}

// Time left over at the end of an entry goes to the next. With duration 1, time 0.75 and a step of
// 0.5, the entry stops at 1 and its successor, or its next loop, gets 0.25.
void Skeleton::advance(Track& track, double seconds) {
    for (int play = 0; play < mostPlaysPerFrame && !track.empty(); ++play) {
        const auto entry = track.front();
        const double duration = entry->animation->duration;
        const double end = entry->time + (entry->isNew ? 0 : seconds);
        entry->time = std::min(end, duration);
        seconds = end - entry->time;
        // A listener has changed the front, so the loop turns to whatever plays now.
        if (!notify(track, entry))
            continue;
        if (!entry->isComplete)
            return;
        // A last entry that does not loop stays at its end time and so holds its final pose. A
        // loop without length is not restarted, as it would use up all the plays of the frame.
        if (track.size() > 1)
            track.pop_front();
        else if (entry->loops && duration > 0)
            *entry = {entry->track, entry->animation, true};
        else
            return;
    }
}

bool Skeleton::notify(const Track& track, const std::shared_ptr<TrackEntry>& entry) {
    // Asked again after each callback, since a listener may clear or replace the track.
    const auto isPlaying = [&] { return !track.empty() && track.front() == entry; };
    const auto& events = entry->animation->events;
    // Events must be sorted by time, because the loop stops at the first that is not yet due.
    while (isPlaying() && entry->eventsSent < events.size() && events[entry->eventsSent].time <= entry->time) {
        // Counted before the call, so that an event is not sent twice.
        const SkeletonEvent& event = events[entry->eventsSent++];
        if (const auto listener = eventListener) // a copy, since it may replace itself
            listener(*entry, event);
    }
    // The flag is set before the listener runs, which announces a completion once and lets
    // `addAnimation` called from there start at once.
    if (isPlaying() && entry->time >= entry->animation->duration && !std::exchange(entry->isComplete, true))
        if (const auto listener = completeListener)
            listener(*entry);
    return isPlaying();
}

void Skeleton::computePose(const Transform& nodeToWorld) {
    using enum SkeletonData::BoneChannel;
    // Starting from the setup pose leaves nothing of the previous frame's pose behind.
    pose = data->setupPose;
    for (const auto& [index, track] : tracks)
        if (!track.empty())
            track.front()->animation->apply(static_cast<float>(track.front()->time), pose);

    const Transform skeletonToWorld = nodeToWorld * makeTransform({}, 0, Vec2(pointsPerUnit));
    boneToWorld.clear();
    // Parents must come before their children, since a parent's transform is read from the list
    // being filled. The list's size is the index of the current bone.
    for (const int parent : data->boneParents) {
        const float* bone = &pose[data->boneChannels(boneToWorld.size())];
        const Transform toParent = makeTransform({bone[X], bone[Y]}, bone[ROTATION], {bone[SCALE_X], bone[SCALE_Y]});
        boneToWorld.push_back((parent == SkeletonData::none ? skeletonToWorld : boneToWorld[parent]) * toParent);
    }

    drawOrder.resize(data->slotBones.size());
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
    // A slot sorts by its index plus its animated shift, and ties keep index order. Of three
    // slots, a shift of 2 on slot 0 gives the keys 2, 1, 2 and the order 1, 0, 2.
    std::ranges::stable_sort(
        drawOrder, {}, [&](std::size_t slot) { return slot + pose[data->slotChannels(slot) + SkeletonData::ORDER]; });
}

Texture* Skeleton::getPage(std::size_t index) {
    if (!pages[index])
        pages[index] = Texture::load(data->atlas->pageFiles[index]);
    return pages[index].get();
}

void Skeleton::draw(Canvas& canvas, const Transform& nodeToWorld) {
    if (!data)
        return;
    computePose(nodeToWorld);
    for (const std::size_t slot : drawOrder) {
        const float* channels = &pose[data->slotChannels(slot)];
        // The pose holds floats, so the attachment's index is converted back. A slot without one
        // is skipped.
        const int index = static_cast<int>(channels[SkeletonData::ATTACHMENT]);
        if (index == SkeletonData::none)
            continue;
        const auto& [region, placement] = data->attachments[index];
        // The placement carries the unit square into the bone's space, and the bone's transform
        // takes it on to the world.
        const Corners corners = transformRect(boneToWorld[data->slotBones[slot]] * placement, {{}, {1, 1}});
        if (Texture* page = getPage(region.page))
            canvas.draw(page, corners, region.area, getTint() * Color4F(1, 1, 1, channels[SkeletonData::ALPHA]));
    }
}

} // namespace engine
