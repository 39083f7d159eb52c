#include "engine/resources.h"

#include "engine/log.h"

namespace engine {

Resources::Resources(Backend& backend, Log& log, std::filesystem::path assetsDir)
    : backend_(backend), log_(log), assetsDir_(std::move(assetsDir)) {}

std::filesystem::path Resources::locate(std::string_view path,
                                        std::initializer_list<const char*> exts) const {
    // Paths come from game code, but never let one climb out of the assets folder.
    std::filesystem::path relative(path);
    for (const auto& part : relative)
        if (part == ".." || relative.is_absolute()) return {};
    for (const char* ext : exts) {
        std::filesystem::path file = assetsDir_ / relative;
        file += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<Texture> Resources::texture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    std::shared_ptr<Texture> t;
    if (auto file = locate(path, {".png", ".jpg"}); !file.empty()) t = backend_.loadTexture(file);
    if (t)
        t->path = std::string(path);
    else
        log_.info("missing texture " + std::string(path));
    textures_.emplace(std::string(path), t);
    return t;
}

std::shared_ptr<Sound> Resources::sound(std::string_view path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    std::shared_ptr<Sound> s;
    if (auto file = locate(path, {".wav", ".ogg"}); !file.empty()) s = backend_.loadSound(file);
    if (s)
        s->path = std::string(path);
    else
        log_.info("missing sound " + std::string(path));
    sounds_.emplace(std::string(path), s);
    return s;
}

std::optional<Pixels> Resources::pixels(std::string_view path) {
    std::optional<Pixels> p;
    if (auto file = locate(path, {".png", ".jpg"}); !file.empty()) p = backend_.loadPixels(file);
    if (!p) log_.info("missing picture " + std::string(path));
    return p;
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
    ++texture.version;
}

}  // namespace engine
