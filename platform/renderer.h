#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend.h"
#include "engine/math.h"
#include "platform/damage.h"
#include "platform/draw_lists.h"
#include "platform/mesh_projection.h"
#include "platform/overdraw.h"
#include "platform/renderer_batch.h"
#include "platform/scaled_copies.h"
#include "platform/text_pictures.h"

namespace engine {
class World;
class Object;
class Graphic;
class Image;
class RawImage;
class Text;
class Camera;
}  // namespace engine

namespace platform {

class Picture;

// A point of a textured shape: where it is in the object's space and which texture point it shows.
struct ShapePoint {
    engine::Vec2 local;
    engine::Vec2 uv;  // SDL convention: v grows downwards
};

// Draws the world's scene into an SDL renderer: the camera's meshes, then sprites and lines by
// sorting order, then every UI canvas back to front. The window and headless runs share it.
class Renderer {
  public:
    // With releasePixels a picture's pixels are freed once this renderer has its own copy: for
    // the window's renderer, the only one there is.
    Renderer(SDL_Renderer* sdl, TextPictures& pictures, bool releasePixels = false);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds this frame's draw list; false when it is the same as the last one drawn.
    bool prepare(const engine::World& world);
    // Clears and draws the prepared list (without presenting), once.
    void draw();
    // Draws the prepared list where it differs from the frame drawn last, which the screen still
    // shows: true when that is all of it (on a GPU, after redrawAll, a resize or a new clear
    // colour, or when most of the screen changed), else changes() are the parts drawn.
    bool drawChanges();
    const std::vector<SDL_Rect>& changes() const { return damage_.rects(); }
    // The screen no longer shows the frame drawn last: the next drawChanges draws all of it.
    void redrawAll() { redrawAll_ = true; }
    void render(const engine::World& world) {
        prepare(world);
        draw();
    }
    SDL_Renderer* sdl() const { return sdl_; }
    // The bytes this renderer holds for drawing besides the pictures' own textures: its lists'
    // room, and the copies it keeps (stretched, turned, the still part).
    std::size_t heldBytes() const;
    // Frees the picture kept of what stays still under what changes (see drawStillPart), for a
    // screen that has stopped changing.
    void forgetStillPart();

  private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct CachedTexture {
        std::weak_ptr<void> owner;
        SDL_Texture* texture = nullptr;
        engine::Vec2 shrunkFor;  // the screen size it was shrunk to cover, if it was
        engine::Vec2 fittedTo;   // the drawn size it was made at, if it was
        std::uint64_t version = 0;
    };

    // drawn: the picture's size on screen, when it is drawn upright. In software a picture first
    // drawn much smaller than its pixels is made at that size (see worthFitting); drawn bigger
    // later, it is made again from all its pixels and kept so. A whole picture keeps every pixel
    // of its file: a camera can bring a picture in the world close.
    SDL_Texture* texture(const std::shared_ptr<engine::Texture>& t, engine::Vec2 drawn = {},
                         bool whole = false);
    SDL_Texture* upload(Picture& picture, SDL_Surface* pixels, engine::Vec2 drawn, bool whole,
                        bool& shrunk, engine::Vec2& fitted);
    // Takes a changed picture's pixels into its texture, when that is at the picture's size.
    bool updateInPlace(CachedTexture& cached, const engine::Texture& t);
    void dropShrunkTextures();
    // The prepared list may still draw a texture given up during prepare: it is destroyed once
    // that frame is drawn or replaced.
    void retire(SDL_Texture* texture);
    void destroyRetired();
    const TextTexture* text(const TextKey& key);
    // Textures of pictures gone are swept now and then, and at once when the world's resources
    // released some.
    void evictUnused(bool released);
    // A texture made, or given new pixels: batches that draw it differ from those that drew it
    // before.
    void madeAnew(SDL_Texture* texture);

    // World layer.
    // Every camera by depth; a camera that covers only part of the screen clears that part with
    // its background and draws clipped to it.
    void addCameras();
    void addWorld(const engine::Camera* camera, const SDL_Rect* clip);
    // The camera's backdrop picture over its view (the clip, else the screen), cropped.
    void addBackdrop(const engine::Camera& camera, const SDL_Rect* clip);
    void addMeshes(const engine::Camera& camera, const SDL_Rect* clip);
    void addSpritesAndLines(const engine::Camera* camera, const SDL_Rect* clip);
    // In software, picture turned clockwise by quarter turns and scaled to size, made once and
    // kept while drawn so. Its copies go with the picture; without one, those not drawn for a
    // while go.
    SDL_Texture* turnedCopy(SDL_Texture* picture, int turns, SDL_Point size);
    void forgetTurned(SDL_Texture* picture);

    // UI layer.
    void addGraphic(const DrawLists::Ui& ui);
    void addImage(const engine::Image& image, const SDL_Rect* clip);
    void addRawImage(const engine::RawImage& image, const SDL_Rect* clip);
    void addText(const engine::Text& text, float scale, const SDL_Rect* clip);

    // Shapes in an object's space: a quad (corners in order) or a fan (points[0] is the hub).
    void addQuad(const engine::Object& o, SDL_Texture* tex,
                 const std::array<ShapePoint, 4>& corners, engine::Color color,
                 const SDL_Rect* clip);
    void addFan(const engine::Object& o, SDL_Texture* tex, const std::vector<ShapePoint>& points,
                engine::Color color, const SDL_Rect* clip);
    // Appends triangles to the last batch when texture and clip match, else to a new one.
    DrawBatch& batch(SDL_Texture* tex, const SDL_Rect* clip);
    // Empties the list, keeping its batches' room for the next.
    void recycle(std::vector<DrawBatch>& list);
    SDL_FPoint toScreen(engine::Vec3 world) const;

    // The hash of each batch, of the batches up to each one, and of all of them.
    void hashBatches();
    // Draws batches [from, to); from the first, it clears unless the first covers the screen.
    // Within area only, when given (the rest is left as it is).
    void drawBatches(std::size_t from, std::size_t to, const SDL_Rect* area = nullptr);
    // In software, the batches that stay as they were under ones that change (a dragged piece, a
    // card turning) are kept drawn in one picture, and copied rather than drawn each frame.
    // Keeps it up to date; returns how many batches it stands for.
    std::size_t keepStillPart();
    // Copies the still part, within area when given.
    void copyStillPart(const SDL_Rect* area);
    // The parts of the screen where the prepared list may draw otherwise than the list drawn last:
    // where batches that are not in both, in the same order, lie, and where shapes of a batch
    // that moved were and are. False when it is most of the screen.
    bool findChanges();
    // The list drawn is kept to find what the next one changes.
    void drawn();
    // Whether the first batch starts with an opaque picture or fill over the whole screen: then
    // there is nothing to clear.
    bool firstCoversScreen() const;
    // The screen pixels a batch surely leaves opaque: a plain opaque rectangle, or the opaque
    // middle of an upright picture; empty for any other.
    SDL_Rect cover(const DrawBatch& b) const;
    // Draws batch i, a translucent plain fill, as its colour blended once onto the opaque fill
    // under it where nothing else was drawn between them (see splitFill); false when there is no
    // such fill under it.
    bool drawOntoFill(std::size_t i, std::size_t from, const Overdraw& overdraw);

    SDL_Renderer* sdl_;
    TextPictures& pictures_;
    bool releasePixels_;
    bool software_ = false;
    DrawLists lists_;
    MeshProjection projection_;
    // Something flat drawn after the meshes, in sorting order, then back to front: the quads
    // [first, first + count) of flatQuads_. Kept with their buffers from frame to frame.
    struct FlatItem {
        int order;
        float depth;
        SDL_Texture* texture;
        std::size_t first, count;
    };
    std::vector<FlatItem> flatItems_;
    std::vector<std::array<SDL_Vertex, 4>> flatQuads_;
    std::vector<engine::Vec3> linePoints_;
    std::vector<SDL_Texture*> meshTextures_;  // of lists_.meshes(), while they are added
    struct Turned {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // By the picture turned, its quarter turns and its size.
    std::map<std::tuple<SDL_Texture*, int, int, int>, Turned> turned_;
    std::vector<DrawBatch> batches_;
    engine::Color clear_{0, 0, 0, 1};
    engine::Vec2 screen_;  // the renderer's output size
    float screenHeight_ = 0;
    std::uint64_t preparedHash_ = 0;
    std::uint64_t drawnHash_ = 0;
    std::vector<std::uint64_t> prefixes_, drawnPrefixes_;
    // Each batch's hash and its texture's serial (see madeAnew), of the list prepared and the one
    // drawn last; that list itself, and batches emptied for reuse.
    std::vector<std::uint64_t> hashes_, drawnHashes_, serialsUsed_, drawnSerials_;
    std::vector<DrawBatch> drawnBatches_, spare_;
    bool dropDrawn_ = false;  // the list drawn last is of a scene left: not kept for reuse
    std::unordered_map<SDL_Texture*, std::uint64_t> serials_;
    std::uint64_t lastSerial_ = 0;
    bool redrawAll_ = true;
    engine::Vec2 drawnScreen_;
    engine::Color drawnClear_;
    Damage damage_;
    // The overdraw of batches [from, to) of the list prepared, by prepares_, from and to.
    std::tuple<std::uint64_t, std::size_t, std::size_t> overdrawFor_{};
    std::vector<SDL_Rect> bounds_, covers_;
    std::vector<bool> fills_;
    Overdraw overdraw_;
    std::unique_ptr<ScaledCopies> scaled_;  // in software
    std::size_t lastSame_ = 0;
    SDL_Texture* still_ = nullptr;
    std::size_t stillCount_ = 0;
    std::uint64_t stillHash_ = 0;
    std::uint64_t prepares_ = 0;
    std::uint64_t releasesSeen_ = 0;  // the world's resources' releases() when last prepared
    bool returnFreed_ = false;        // the heap's free pages, once the next draw is done
    // The versions of the pictures drawn this frame: a picture the game changed is drawn again.
    std::uint64_t versions_ = 0;
    std::unordered_map<const void*, CachedTexture> textures_;
    // Pictures without transparency: drawn without blending unless faded.
    std::unordered_set<SDL_Texture*> opaque_;
    // In software, the opaque middle (see opaqueCore) of the other pictures, in texture pixels.
    std::unordered_map<SDL_Texture*, SDL_Rect> cores_;
    std::map<TextKey, TextTexture> texts_;
    std::vector<SDL_Texture*> retired_;
    std::vector<Uint8> scratch_;  // a changed picture's pixels in its texture's channel order
};

SDL_Color toSdl(engine::Color c);

// A text as the renderer draws it: the size of its lines (the widest, and all of them one below
// the other) and of the rectangle it places them in, both in the text's own units.
struct DrawnText {
    engine::Vec2 lines;
    engine::Vec2 box;
};
// None when nothing of the text shows.
std::optional<DrawnText> drawnText(const engine::Text& text, engine::Vec2 screen,
                                   TextPictures& pictures);

// Tells the pictures of the world's UI the sizes they will first be drawn at in software, so
// that their background decodes make copies at those sizes (the renderer then need not).
void expectDrawnSizes(engine::World& world);
// Make ahead the pictures of the world's texts as a renderer on a screen of the world's size will
// first ask for them: those shown (false when there are none), then hidden ones until it is
// enough.
bool expectShownTexts(engine::World& world, TextPictures& pictures);
void expectHiddenTexts(engine::World& world, TextPictures& pictures,
                       const std::atomic<bool>& enough);

}  // namespace platform
