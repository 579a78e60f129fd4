#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A picture file. Only its header is read until it is drawn, so game logic runs fast where nothing is.
class Texture {
public:
    /// Cached. Null, after one error line, when the file is missing or is not a PNG.
    static std::shared_ptr<Texture> load(const std::string& file);
    /// Lets go of the big textures that nothing uses.
    static void dropUnused();
    /// While on, loading a texture starts decoding it on another core, to be ready by the time it is drawn.
    static void setDecodesAhead(bool isOn) { decodesAhead = isOn; }
    /// Asks that these pictures share one texture on the GPU, since they are drawn one after another (a balloon, its
    /// shade and its letter) and a software renderer spends more on changing textures than on drawing small ones.
    /// Files by the names they are loaded by; those that are missing are left out.
    static void shareGpuTexture(const std::vector<std::string>& files);
    /// The files whose pictures share this one's GPU texture, itself among them. Null for none.
    std::shared_ptr<const std::vector<std::string>> getSharers() const;

    const std::string& getFile() const { return file; }
    Size getPixelSize() const { return pixelSize; }
    bool isOpaque() const { return hasNoAlpha; }

    /// The pixels, which the texture does not keep. A file that fails to decode gives one clear pixel.
    Image decode();

    /// The renderer's copy.
    struct GpuCopy {
        virtual ~GpuCopy() = default;
    };
    std::unique_ptr<GpuCopy> gpuCopy;

private:
    explicit Texture(const std::string& file);

    static inline bool decodesAhead = false;
    std::string file, path;
    Size pixelSize;
    bool hasNoAlpha = false;
    std::future<Image> decoding;
};

} // namespace engine
