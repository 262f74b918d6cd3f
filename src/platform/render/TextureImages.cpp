/*
 * Produces the pictures for texture names, ahead of time on worker threads or on demand. start()
 * sets up a list of names and a list of results of equal length, which the workers fill by index,
 * and take() joins them before it touches either list. make() tries the name as a pattern, going
 * through the disk cache when there is one, and otherwise loads a picture file. Problems and
 * notices travel inside each result until take() logs them.
 */
#include "platform/render/TextureImages.h"

#include "platform/base/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/ProceduralTexture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace dusk {

namespace {

// Bump when any pattern's pixels change, so cached pictures are made again.
constexpr std::uint32_t kPatternVersion = 1;

struct PictureHeader {
    std::int32_t width, height, channels;
};

std::string encode(const Image& image) {
    const PictureHeader h{image.width, image.height, image.channels};
    std::string body(reinterpret_cast<const char*>(&h), sizeof h);
    body.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    return body;
}

// Accepts only a square four-channel picture of exactly `size`: for 512 that is the header plus
// 512 * 512 * 4 = 1048576 pixel bytes. A refused body leaves `out` untouched.
bool decode(const std::string& body, int size, Image& out) {
    PictureHeader h{};
    if (body.size() < sizeof h) return false;
    std::memcpy(&h, body.data(), sizeof h);
    if (h.width != size || h.height != size || h.channels != 4 ||
        body.size() - sizeof h != static_cast<std::size_t>(size) * size * 4)
        return false;
    out = Image(size, size, 4);
    std::memcpy(out.pixels.data(), body.data() + sizeof h, out.pixels.size());
    return true;
}

} // namespace

TextureImages::TextureImages(std::filesystem::path contentRoot, std::filesystem::path cacheFolder, int patternSize)
    : contentRoot_(std::move(contentRoot)), patternSize_(patternSize) {
    if (!cacheFolder.empty()) cache_.emplace(std::move(cacheFolder), "texture", kPatternVersion);
}

TextureImages::~TextureImages() { finish(); }

void TextureImages::start(std::vector<std::string> names) {
    // Earlier workers still index names_ and made_, so they must be joined before either list is
    // replaced.
    finish();
    names_ = std::move(names);
    made_.assign(names_.size(), Made{});
    // Each worker draws its next index from this counter, so no two write the same element of
    // made_. It is shared because the workers may outlive this call.
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    const auto work = [this, next] {
        for (std::size_t i = (*next)++; i < names_.size(); i = (*next)++) made_[i] = make(names_[i]);
    };
    // hardware_concurrency() may return 0, hence the floor of one. There are never more threads
    // than names, and an empty list starts none.
    const std::size_t threads = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), names_.size());
    for (std::size_t t = 0; t < threads; ++t) workers_.emplace_back(work);
}

// Destroying a jthread joins it, and the workers ignore the stop request, so this returns only
// after the whole started list has been made.
void TextureImages::finish() { workers_.clear(); }

bool TextureImages::take(const std::string& name, Image& out) {
    finish();
    Made made;
    // Handed-over names are blanked in place to keep the indices of both lists matched. The empty
    // check stops a request for an empty name from matching such a slot. A name listed twice can
    // be handed over twice.
    if (auto it = std::find(names_.begin(), names_.end(), name); it != names_.end() && !it->empty()) {
        made = std::move(made_[static_cast<std::size_t>(it - names_.begin())]);
        it->clear();  // handed over
    } else {
        made = make(name);
    }
    if (!made.notice.empty()) Log::warning("TextureImages: " + made.notice);
    if (!made.image) {
        Log::error("TextureImages: texture '" + name + "': " + made.problem);
        return false;
    }
    out = std::move(*made.image);
    return true;
}

TextureImages::Made TextureImages::make(const std::string& name) const {
    Made made;
    if (pattern(name, made)) return made;
    // A bad seed ends here, so the name is not tried as a file.
    if (!made.problem.empty()) return made;
    Image image;
    if (loadImageFile((contentRoot_ / name).string(), image)) made.image = std::move(image);
    else made.problem = "no such pattern, and no readable picture file " + (contentRoot_ / name).string();
    return made;
}

// False with no problem when the name is not a pattern's.
bool TextureImages::pattern(const std::string& name, Made& made) const {
    const TextureName read = readTextureName(name);
    if (read.badSeed) {
        made.problem = "the seed after '#' is not a number";
        return false;
    }
    if (!read.pattern) return false;
    const std::string recipe = std::string(read.patternName) + " seed " + std::to_string(read.seed) + " size " +
                               std::to_string(patternSize_);
    std::string body, error;
    Image image;
    if (cache_ && cache_->read(recipe, body, error)) {
        if (decode(body, patternSize_, image)) {
            made.image = std::move(image);
            return true;
        }
        error = cache_->fileFor(recipe).string() + ": its picture is not " + std::to_string(patternSize_) +
                " pixels square";
    }
    image = generateTexture(*read.pattern, patternSize_, read.seed);
    if (cache_) {
        std::string writeError;
        if (!cache_->write(recipe, encode(image), writeError)) error += (error.empty() ? "" : "; ") + writeError;
        else if (!error.empty()) error += "; made again";
    }
    // By now there is a picture, so a cache error does not fail the request; it becomes a notice
    // that take() logs as a warning.
    made.notice = error;
    made.image = std::move(image);
    return true;
}

} // namespace dusk
