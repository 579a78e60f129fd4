/*
 * Parses atlas files as a stream of words separated by blanks, and caches the result by file. A
 * region belongs to the page named last before it, so the order of entries matters.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/core/AssetCache.h"

#include <sstream>

namespace engine {
namespace {

Atlas parseAtlas(const std::string& file) {
    Atlas atlas;
    Rect page;
    std::istringstream words(readAsset(file));
    // An entry reads `page file width height` or `region name x y width height`.
    for (std::string keyword, name; words >> keyword;) {
        if (keyword == "page") {
            words >> name >> page.size.width >> page.size.height;
            // The stream tests false once a word is missing or a number is unreadable.
            require(words && page.size.width > 0 && page.size.height > 0, "a page needs a file and a size");
            atlas.pageFiles.push_back(assetBeside(file, name));
            continue;
        }
        Rect pixels;
        words >> name >> pixels.origin.x >> pixels.origin.y >> pixels.size.width >> pixels.size.height;
        require(keyword == "region" && words && !atlas.pageFiles.empty(), "expected a page or one of its regions");
        // Two opposite corners inside the page put the whole rectangle inside.
        require(page.contains(pixels.origin) && page.contains({pixels.right(), pixels.top()}),
                "a region leaves its page");
        // The index is that of the latest page. A repeated name replaces the earlier region.
        atlas.regions[name] = {atlas.pageFiles.size() - 1, TextureArea::ofPixels(pixels, page.size)};
    }
    require(!atlas.pageFiles.empty(), "it has no page");
    return atlas;
}

} // namespace

std::shared_ptr<const Atlas> Atlas::load(const std::string& file) {
    static AssetCache<Atlas> cache;
    return cache.get(file, parseAtlas);
}

} // namespace engine
