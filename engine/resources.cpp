/*
 * Finds pictures and sounds under the assets folder and has the backend load them, turning
 * failures into empty results and log lines. Textures and sounds are kept in a cache per kind,
 * failures included; releaseUnused later drops the loaded ones that only the cache holds. Raw
 * pixels are not cached: they are read at once or in the background, and the caller's side writes
 * the log.
 */
#include "engine/resources.h"

#include "engine/background.h"

namespace engine {

namespace {

// Tried in this order: a .png hides a .jpg of the same name.
constexpr std::initializer_list<const char*> kPictureExts = {".png", ".jpg"};

// file is empty when the picture was not found.
PixelsRead readPixels(Backend& backend, const std::filesystem::path& file, std::string_view path) {
    PixelsRead read;
    std::string error;
    // A missing picture keeps the default Info level; one the backend refuses is a Warning.
    if (file.empty())
        read.failure = "missing picture " + std::string(path);
    else if (!(read.pixels = backend.loadPixels(file, error)))
        read = {std::nullopt, LogLevel::Warning,
                "picture " + std::string(path) + " skipped: " + error};
    return read;
}

std::optional<Pixels> logged(PixelsRead read, Log& log) {
    if (!read.failure.empty()) log.write(read.level, read.failure);
    return std::move(read.pixels);
}

}  // namespace

PendingPixels::PendingPixels(std::future<PixelsRead> reading, Log& log)
    : reading_(std::move(reading)), log_(&log) {}

std::optional<Pixels> PendingPixels::take() {
    // get() empties the future, so this check also covers a second call, not just a default-made
    // object.
    if (!reading_.valid()) return std::nullopt;
    return logged(reading_.get(), *log_);
}

Resources::Resources(Backend& backend, Log& log, std::filesystem::path assetsDir)
    : backend_(backend), log_(log), assetsDir_(std::move(assetsDir)) {}

std::filesystem::path Resources::locate(std::string_view path,
                                        std::initializer_list<const char*> exts) const {
    // Paths come from game code, but never let one climb out of the assets folder.
    std::filesystem::path relative(path);
    // An absolute path would replace assetsDir_ when joined to it with the / operator.
    for (const auto& part : relative)
        if (part == ".." || relative.is_absolute()) return {};
    for (const char* ext : exts) {
        std::filesystem::path file = assetsDir_ / relative;
        // Appended rather than replaced, so a dot in the name survives: "a.b" becomes "a.b.png".
        file += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

// Null on either failure; the path is set only on what did load.
template <class T, class Load>
std::shared_ptr<T> Resources::load(std::string_view kind, std::string_view path,
                                   std::initializer_list<const char*> exts, Load&& load) {
    std::shared_ptr<T> made;
    std::string error;
    if (auto file = locate(path, exts); file.empty())
        log_.info("missing " + std::string(kind) + " " + std::string(path));
    else if (!(made = load(file, error)))
        log_.warning(std::string(kind) + " " + std::string(path) + " skipped: " + error);
    else
        made->path = std::string(path);
    return made;
}

std::shared_ptr<Texture> Resources::texture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto t = load<Texture>("texture", path, kPictureExts, [this](const auto& file, auto& error) {
        return backend_.loadTexture(file, error);
    });
    // Null is stored too, so a failed path is logged once, not at each request.
    textures_.emplace(std::string(path), t);
    return t;
}

std::shared_ptr<Sound> Resources::sound(std::string_view path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    auto s = load<Sound>("sound", path, {".wav", ".ogg"}, [this](const auto& file, auto& error) {
        return backend_.loadSound(file, error);
    });
    sounds_.emplace(std::string(path), s);
    return s;
}

void Resources::releaseUnused() {
    // A missing one (null) is kept: it is not looked for again.
    auto unused = [](const auto& entry) { return entry.second && entry.second.use_count() == 1; };
    // The sum runs both erasures, where || would skip sounds once a texture went. However many go,
    // the count grows by one.
    if (std::erase_if(textures_, unused) + std::erase_if(sounds_, unused) > 0) ++releases_;
}

std::optional<Pixels> Resources::pixels(std::string_view path) {
    return logged(readPixels(backend_, locate(path, kPictureExts), path), log_);
}

// The thread gets its own copy of the path, since the caller's view may end first; the backend is
// held by reference and must outlive the read.
PendingPixels Resources::pixelsInBackground(std::string_view path) {
    // Found here, so that the thread touches nothing of this object.
    return {inBackground([&backend = backend_, file = locate(path, kPictureExts),
                          path = std::string(path)] { return readPixels(backend, file, path); }),
            log_};
}

std::shared_ptr<Texture> Resources::createTexture(const Pixels& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    return backend_.createTexture(pixels);
}

void Resources::updateTexture(Texture& texture, const Pixels& pixels) {
    if (pixels.width != texture.width || pixels.height != texture.height) {
        log_.warning("texture update of the wrong size refused");
        return;
    }
    backend_.updateTexture(texture, pixels);
    // Reached only when the pixels were handed over; a refused update leaves the version as it
    // was.
    ++texture.version;
}

}  // namespace engine
