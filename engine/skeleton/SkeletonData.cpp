/*
 * Parses a JSON skeleton file into flat, index-based data and applies its animations to poses.
 * Names matter only while reading: each section swaps them for indices into the ones read before
 * it, so bones and attachments come before slots, and animations come last. Timelines keep their
 * final place in a pose, which lets playback work without any lookup by name. Whatever is
 * malformed throws, and so ends the parse of the whole file.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Easing.h"

// Reading a value as the wrong type, or a member that is not there, rejects the file.
#define RAPIDJSON_ASSERT(condition) engine::require(condition, "a value is missing or has the wrong type")
#define RAPIDJSON_ASSERT_THROWS
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace engine {
namespace {

using Json = rapidjson::Value;
using Data = SkeletonData;
using Curve = float (*)(float);
template <class T>
using ByName = std::unordered_map<std::string, T>;

// With a progress of 0, `apply` adds nothing to the last key's value, so the value jumps only when
// the next key is reached.
float hold(float) { return 0; }
float straight(float progress) { return progress; }

// Each maps the progress between two keys to the share of their difference that is added. Halfway
// from 10 to 20, "in" gives 0.5 * 0.5 = 0.25 and so 12.5, where "linear" gives 15.
const ByName<Curve> curves{{"linear", straight},
                           {"step", hold},
                           {"in", [](float progress) { return progress * progress; }},
                           {"out", [](float progress) { return easing::settle(progress, 2); }},
                           {"inOut", [](float progress) { return easing::inOut(progress, 2); }},
                           {"backIn", easing::backIn},
                           {"backOut", easing::backOut}};
const ByName<int> boneChannels{
    {"x", Data::X}, {"y", Data::Y}, {"rotation", Data::ROTATION}, {"scaleX", Data::SCALE_X}, {"scaleY", Data::SCALE_Y}};
const ByName<int> slotChannels{{"attachment", Data::ATTACHMENT}, {"alpha", Data::ALPHA}, {"order", Data::ORDER}};

template <class T>
const T& lookUp(const ByName<T>& table, const Json& name) {
    const auto found = table.find(name.GetString());
    if (found == table.end())
        throw std::runtime_error(std::string("unknown name \"") + name.GetString() + "\"");
    return found->second;
}

/// A member that may be missing, and then is empty.
const Json& optional(const Json& object, const char* name, rapidjson::Type type) {
    // Static, because the function returns a reference. The caller names the type it will read, so
    // that a missing section gives an empty object or array to loop over instead of failing the
    // type check.
    static const Json emptyObject(rapidjson::kObjectType), emptyArray(rapidjson::kArrayType), null;
    if (object.HasMember(name))
        return object[name];
    return type == rapidjson::kObjectType ? emptyObject : type == rapidjson::kArrayType ? emptyArray : null;
}

// The fallback stands in for a missing member only; one that is there but is no number rejects the
// file.
float number(const Json& object, const char* name, float fallback = 0) {
    return object.HasMember(name) ? object[name].GetFloat() : fallback;
}

// Fills the data it refers to, and holds the name tables that are needed only while parsing.
class Reader {
public:
    explicit Reader(Data& data) : data(data) {}

    // All bones must be read before the first slot: a slot's place in a pose is counted from the
    // end of the bone numbers. With 2 bones, the alpha of slot 1 is at 2 * 5 + 1 * 3 + 1 = 14.
    void read(const Json& root) {
        for (const auto& bone : root["bones"].GetArray())
            readBone(bone);
        for (const auto& [name, attachment] : optional(root, "attachments", rapidjson::kObjectType).GetObject())
            readAttachment(name.GetString(), attachment);
        for (const auto& slot : optional(root, "slots", rapidjson::kArrayType).GetArray())
            readSlot(slot);
        for (const auto& [name, animation] : optional(root, "animations", rapidjson::kObjectType).GetObject())
            data.animations[name.GetString()] = readAnimation(name.GetString(), animation);
    }

private:
    void readBone(const Json& bone) {
        const Json& parent = optional(bone, "parent", rapidjson::kNullType);
        const int index = static_cast<int>(data.boneParents.size());
        // Looked up before this bone's own name is entered, so a parent must stand earlier in the
        // file. That keeps each parent's index below its child's.
        data.boneParents.push_back(parent.IsNull() ? Data::none : lookUp(bones, parent));
        bones[bone["name"].GetString()] = index;
        // The values must follow the order of `BoneChannel`, since channels are found by offset.
        data.setupPose.insert(data.setupPose.end(), {number(bone, "x"), number(bone, "y"), number(bone, "rotation"),
                                                     number(bone, "scaleX", 1), number(bone, "scaleY", 1)});
    }

    void readAttachment(const char* name, const Json& attachment) {
        const Vec2 center(number(attachment, "x"), number(attachment, "y"));
        const Vec2 size(attachment["width"].GetFloat(), attachment["height"].GetFloat());
        attachments[name] = static_cast<int>(data.attachments.size());
        // The shift by half a unit puts the square's middle on the origin, so that size and
        // rotation work around the center. Unrotated, a center of (10, 0) and a size of 40 by 20
        // cover x from -10 to 30 and y from -10 to 10.
        data.attachments.push_back(
            {lookUp(data.atlas->regions, attachment["region"]),
             makeTransform(center, number(attachment, "rotation"), size) * makeTransform({-0.5f, -0.5f}, 0, {1, 1})});
    }

    void readSlot(const Json& slot) {
        slots[slot["name"].GetString()] = static_cast<int>(data.slotBones.size());
        data.slotBones.push_back(lookUp(bones, slot["bone"]));
        const float attachment = attachmentIndex(optional(slot, "attachment", rapidjson::kNullType));
        // In the order of `SlotChannel`. Every slot starts with order 0.
        data.setupPose.insert(data.setupPose.end(), {attachment, number(slot, "alpha", 1), 0});
    }

    // The index travels as a float because a pose holds nothing else; null becomes -1, which shows
    // no attachment.
    float attachmentIndex(const Json& name) const { return name.IsNull() ? Data::none : lookUp(attachments, name); }

    Data::Animation readAnimation(const char* name, const Json& source) const {
        Data::Animation animation{name, source["duration"].GetFloat(), {}, {}};
        require(animation.duration >= 0, "an animation has a negative duration");
        for (const auto& [bone, timelines] : optional(source, "bones", rapidjson::kObjectType).GetObject())
            for (const auto& [channel, keys] : timelines.GetObject())
                animation.timelines.push_back(
                    readBoneTimeline(lookUp(bones, bone), lookUp(boneChannels, channel), keys));
        for (const auto& [slot, timelines] : optional(source, "slots", rapidjson::kObjectType).GetObject())
            for (const auto& [channel, keys] : timelines.GetObject())
                animation.timelines.push_back(
                    readSlotTimeline(lookUp(slots, slot), lookUp(slotChannels, channel), keys));
        for (const auto& event : optional(source, "events", rapidjson::kArrayType).GetArray())
            animation.events.push_back(readEvent(event, animation.duration));
        // Stable, so that events at the same time keep their order in the file.
        std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
        return animation;
    }

    // Works the setup value into each key while loading, so that `apply` can write results
    // straight into the pose. A setup rotation of 30 with a key of 15 is stored as 45; a setup
    // scale of 2 with a key of 0.5 is stored as 1.
    Data::Timeline readBoneTimeline(int bone, int channel, const Json& keys) const {
        const std::size_t place = data.boneChannels(bone) + channel;
        const float setup = data.setupPose[place];
        const bool scales = channel == Data::SCALE_X || channel == Data::SCALE_Y;
        return {place, readKeys(keys, false, [&](const Json& value) {
                    return scales ? setup * value.GetFloat() : setup + value.GetFloat();
                })};
    }

    Data::Timeline readSlotTimeline(int slot, int channel, const Json& keys) const {
        // Attachment and order are stepped, since a value between two indices would pick something
        // unrelated. Only alpha blends.
        return {data.slotChannels(slot) + channel, readKeys(keys, channel != Data::ALPHA, [&](const Json& value) {
                    return channel == Data::ATTACHMENT ? attachmentIndex(value) : value.GetFloat();
                })};
    }

    template <class ValueReader>
    static std::vector<Data::Key> readKeys(const Json& source, bool isStepped, ValueReader readValue) {
        std::vector<Data::Key> keys;
        keys.reserve(source.Size());
        for (const auto& key : source.GetArray()) {
            // A key is an array of time, value and, if given, the name of a curve. On stepped
            // channels the name is not even looked up.
            const Curve curve = isStepped ? hold : key.Size() > 2 ? lookUp(curves, key[2]) : straight;
            keys.push_back({key[0].GetFloat(), readValue(key[1]), curve});
        }
        // `apply` searches by halving, which needs sorted keys. Equal times pass, and make the
        // value jump at that moment.
        require(std::ranges::is_sorted(keys, {}, &Data::Key::time), "keys are out of order");
        return keys;
    }

    static SkeletonEvent readEvent(const Json& source, float duration) {
        const SkeletonEvent event{number(source, "time"), source["name"].GetString(),
                                  source.HasMember("string") ? source["string"].GetString() : "",
                                  source.HasMember("int") ? source["int"].GetInt() : 0, number(source, "float")};
        // Both ends are allowed, so an event may fall exactly on the animation's last moment.
        require(event.time >= 0 && event.time <= duration, "an event lies outside its animation");
        return event;
    }

    Data& data;
    ByName<int> bones, slots, attachments;
};

Data parseSkeleton(const std::string& file, std::shared_ptr<const Atlas> atlas) {
    // Parsing in place leaves the document's strings pointing into this text, so it must outlive
    // the document. What goes into the data is copied.
    std::string text = readAsset(file);
    rapidjson::Document document;
    // Iterative, so that deep nesting cannot overflow the stack.
    if (document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data()).HasParseError())
        throw std::runtime_error(rapidjson::GetParseError_En(document.GetParseError()));
    Data data;
    data.file = file;
    // Must be set before reading, as attachments look up their regions in it.
    data.atlas = std::move(atlas);
    Reader(data).read(document);
    return data;
}

} // namespace

std::shared_ptr<const Data> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
    static AssetCache<Data> cache;
    const auto atlas = Atlas::load(atlasFile);
    // Without an atlas the skeleton file is not even asked for.
    return atlas ? cache.get(skeletonFile, [&](const auto& file) { return parseSkeleton(file, atlas); }) : nullptr;
}

// Overwrites only the channels that have a key at or before `time` and leaves the others as they
// were, so several animations can be laid over one pose in turn.
void SkeletonData::Animation::apply(float time, Pose& pose) const {
    for (const auto& [channel, keys] : timelines) {
        // Finds the first key later than `time`. If there is none before it, or no key at all, the
        // channel is skipped, which also keeps `next[-1]` valid.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            continue;
        const Key& last = next[-1];
        pose[channel] = last.value;
        // Past the last key its value simply holds. Otherwise the divisor is above zero even with
        // keys at equal times, because `last.time <= time < next->time`. Linear keys of 10 at 0 s
        // and 20 at 2 s give 10 + 10 * 0.25 = 12.5 at 0.5 s.
        if (next != keys.end())
            pose[channel] += (next->value - last.value) * last.ease((time - last.time) / (next->time - last.time));
    }
}

} // namespace engine
