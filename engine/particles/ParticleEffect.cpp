/*
 * Reads particle effects from XML property lists. `load` asks a cache, which calls `parseEffect`
 * on a miss; that wraps the file in a `Dictionary` and copies its keys into a `ParticleEffect`,
 * using a default where an optional key is absent. Malformed values throw, and the cache turns
 * this into a logged error and a null result.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/AssetCache.h"

#include <plist/plist.h>

#include <cmath>

namespace engine {
namespace {

constexpr float mostParticles = 10000;

float asNumber(plist_t node) {
    // NaN stays in place for nodes of any other type. It fails every comparison, so the range
    // check below rejects them too.
    double real = NAN;
    std::uint64_t whole = 0;
    if (plist_get_node_type(node) == PLIST_REAL) {
        plist_get_real_val(node, &real);
    } else if (plist_get_node_type(node) == PLIST_UINT) {
        plist_get_uint_val(node, &whole);
        // A negative integer arrives as its unsigned bit pattern; the signed cast brings back,
        // say, -5 from 2^64 - 5.
        real = static_cast<double>(static_cast<std::int64_t>(whole));
    }
    require(std::abs(real) < 1e9, "expected a number");
    return static_cast<float>(real);
}

Color4F asColor(plist_t node) {
    require(plist_get_node_type(node) == PLIST_ARRAY && plist_array_get_size(node) == 4, "a colour needs four numbers");
    Color4F color;
    for (int channel = 0; channel < 4; ++channel)
        color[channel] = asNumber(plist_array_get_item(node, channel));
    return color;
}

// Typed access to the top-level dictionary. The nodes that `find` returns belong to `root`, so
// they must not be freed and are valid only while this object lives.
class Dictionary {
public:
    explicit Dictionary(const std::string& xml) {
        plist_t parsed = nullptr;
        plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &parsed);
        // Ownership comes before the check, so the tree is freed if the check throws. Text that
        // does not parse leaves a null node, which is no dictionary either.
        root.reset(parsed);
        require(plist_get_node_type(parsed) == PLIST_DICT, "not a property list with a dictionary");
    }

    float number(const std::string& key, float fallback = 0) const {
        return find(key) ? asNumber(find(key)) : fallback;
    }
    Color4F color(const std::string& key, Color4F fallback) const { return find(key) ? asColor(find(key)) : fallback; }
    bool flag(const std::string& key) const { return plist_bool_val_is_true(find(key)); }

    int count(const std::string& key, float fallback, float least) const {
        const float value = number(key, fallback);
        // Checked before the conversion, so the cast cannot overflow. Fractions are then cut: 2.9
        // becomes 2, while 0.5 with a least of 1 is rejected.
        require(value >= least && value <= mostParticles, "a count is out of range");
        return static_cast<int>(value);
    }

    ParticleEffect::Varied varied(const std::string& key, float fallback = 0) const {
        // For "speed" the spread comes from "speedVariance", which is 0 when absent.
        return {number(key, fallback), number(key + "Variance")};
    }

    std::string text(const std::string& key) const {
        // A missing key has no string type, so it fails in the same way as a value of the wrong
        // type.
        if (plist_get_node_type(find(key)) != PLIST_STRING)
            throw std::runtime_error("it lacks its " + key);
        return plist_get_string_ptr(find(key), nullptr);
    }

    std::vector<Color4F> colors(const std::string& key) const {
        // A missing key gives an empty list; a value that is not an array is an error.
        require(!find(key) || plist_get_node_type(find(key)) == PLIST_ARRAY, "expected an array of colours");
        std::vector<Color4F> list;
        for (std::uint32_t index = 0; index < plist_array_get_size(find(key)); ++index)
            list.push_back(asColor(plist_array_get_item(find(key), index)));
        return list;
    }

private:
    plist_t find(const std::string& key) const { return plist_dict_get_item(root.get(), key.c_str()); }

    std::unique_ptr<void, decltype(&plist_free)> root{nullptr, plist_free};
};

ParticleEffect parseEffect(const std::string& file) {
    const Dictionary source(readAsset(file));
    ParticleEffect effect;
    // The texture is named relative to the effect: "spark.png" in "fx/fire.plist" becomes
    // "fx/spark.png".
    effect.textureFile = assetBeside(file, source.text("texture"));
    effect.frames = source.count("frames", 1, 1);
    effect.burst = source.count("burst", 0, 0);
    effect.maxParticles = source.count("maxParticles", 200, 0);
    effect.duration = source.number("duration");
    effect.rate = source.number("rate");
    effect.life = source.varied("life", 1);
    effect.angle = source.varied("angle", 90);
    effect.speed = source.varied("speed");
    effect.startSize = source.varied("startSize", 32);
    // Falls back on the start size just read, so a particle keeps its mean size unless told
    // otherwise. `startSize` must therefore be set first.
    effect.endSize = source.number("endSize", effect.startSize.mean);
    effect.rotation = source.varied("rotation");
    effect.spin = source.varied("spin");
    effect.spawnSize = {source.number("spawnWidth"), source.number("spawnHeight")};
    effect.gravity = {source.number("gravityX"), source.number("gravityY")};
    effect.drag = source.number("drag");
    effect.fadeIn = source.number("fadeIn");
    effect.fadeOut = source.number("fadeOut");
    effect.startColor = source.color("startColor", Color4F(1));
    // Depends on `startColor` in the same way: without an end colour, the colour does not change.
    effect.endColor = source.color("endColor", effect.startColor);
    effect.palette = source.colors("palette");
    effect.isAdditive = source.flag("additive");
    // The rate may be fractional, so it is read as a plain number and needs its own range check.
    require(effect.rate >= 0 && effect.rate <= mostParticles, "its rate is out of range");
    return effect;
}

} // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::load(const std::string& file) {
    // Static, so all callers share one copy of each effect for as long as the cache keeps it.
    static AssetCache<ParticleEffect> cache;
    return cache.get(file, parseEffect);
}

} // namespace engine
