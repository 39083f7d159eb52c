#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources.h"
#include "engine/ui_events.h"
#include "games/coloring/page_paint.h"

namespace engine {
class Image;
class Object;
class RawImage;
}  // namespace engine

// The colouring book: a picker of line-art pages, each shown with its colouring so far, and the
// page itself, where the child fills regions, paints, erases, undoes and clears. Every change is
// handed at once to the world's file writer, which keeps it on the device.
namespace games {

// Where a page's colouring is kept, under the user's data folder.
std::filesystem::path paintFile(const std::filesystem::path& dataDir, int page);

// The picker: a tap on a page opens it.
class PageSelect : public engine::Component {
  public:
    // The page the colouring scene opens; stays set across scene changes.
    static int selectedPage;
    // Scene: the picture of each page's colouring, in page order.
    std::vector<engine::RawImage*> thumbnails;
    engine::Clip soundPage;
    engine::AudioSource* audioSrc = nullptr;

    void onClickPage(int page);

  protected:
    void start() override;
};

enum class Tool { Fill, Brush, Eraser };

// The colouring page.
class ColoringPage : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::DragHandler {
  public:
    // Scene: the picture the paint shows in, the page's lines over it, the clear dialog, the marks
    // of the chosen colour and tool (in palette and Tool order).
    engine::RawImage* paintImage = nullptr;
    engine::Image* linesImage = nullptr;
    engine::Object* ClearDialog = nullptr;
    std::vector<engine::Object*> colourMarks;
    std::vector<engine::Object*> toolMarks;
    engine::Clip soundFill, soundColour, soundTool, soundUndo, soundClear;
    // Each palette colour's name in the chosen language.
    std::vector<engine::Clip> colourNames;
    engine::AudioSource* audioSrc = nullptr;

    int page = 0;
    Tool tool = Tool::Fill;
    int colour = 0;

    void chooseColour(int index);
    void chooseTool(Tool chosen);
    void undo();
    int undoSteps() const { return int(history_.size()); }
    void askClear();
    void answerClear(bool yes);
    // None when the page's line art is missing.
    const PagePaint* paint() { return paintable(); }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;

  protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    // Starts reading the lines' pixels, once.
    void readLines();
    // The page once its lines are in, waiting for them the first time; none without them.
    PagePaint* paintable();
    // Screen pixels to page pixels (y down).
    engine::Vec2 toPage(engine::Vec2 screen) const;
    void brushTo(engine::Vec2 page);
    // Keeps the picture from before a change for undo and saves the new one.
    void commit(std::vector<std::uint8_t> before);
    void save();
    void endStroke();
    void showMarks();

    std::optional<PagePaint> paint_;
    engine::PendingPixels lines_;
    bool linesAsked_ = false;
    std::shared_ptr<engine::Texture> texture_;
    std::vector<std::vector<std::uint8_t>> history_;
    std::vector<std::uint8_t> strokeBefore_;
    std::optional<int> strokeFinger_;
    bool strokeChanged_ = false;
    engine::Vec2 strokeAt_;
    bool changed_ = false;  // since the picture was last shown
    // False while the page's file could not be read: the colouring in it is not replaced.
    bool saving_ = true;
};

}  // namespace games
