/*
 * Runs the page picker and the page being coloured. The picker leaves its choice in a static that
 * awake() reads when the page's scene opens; awake() loads the saved paint and puts off reading
 * the line pixels. Pointer positions become page pixels and then a fill or a stroke, and each
 * finished change goes through commit(), which keeps the earlier picture encoded for undo and
 * saves the new one. Painting only sets changed_, and lateUpdate() passes the paint to the texture
 * at most once per call. Painting and clearing ask paintable() first, because paint_ is emptied
 * when the lines cannot be used.
 */
#include "games/coloring/coloring_book.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/activity.h"
#include "app/session_state.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/coloring/coloring_art.h"
#include "games/coloring/paint_file.h"

namespace games {

namespace art = coloring_art;

int PageSelect::selectedPage = 0;
const app::SessionState kSession(PageSelect::selectedPage);

// The index is not checked here, so callers keep it within kPages; page 0 gives
// coloring/cat.paint.
std::filesystem::path paintFile(const std::filesystem::path& dataDir, int page) {
    return dataDir / "coloring" / (std::string(art::kPages[std::size_t(page)]) + ".paint");
}

void PageSelect::start() {
    audioSrc = get<engine::AudioSource>();
    engine::World& w = world();
    for (int page = 0; page < int(thumbnails.size()) && page < art::pageCount(); ++page) {
        // Read straight at the thumbnail's size: the picker's first frame waits for every page.
        auto paint = loadPaint(w.files, paintFile(w.dataDir, page), art::kPageWidth,
                               art::kPageHeight, w.log, art::kThumbFactor)
                         .paint;
        if (paint && thumbnails[std::size_t(page)])
            thumbnails[std::size_t(page)]->texture = w.resources.createTexture(*paint);
    }
}

void PageSelect::onClickPage(int page) {
    if (page < 0 || page >= art::pageCount()) return;
    selectedPage = page;
    app::playOnce(audioSrc, soundPage);
    world().loadScene("ColoringPage");
}

void ColoringPage::awake() {
    audioSrc = get<engine::AudioSource>();
    // Loaded directly, or with a number another build left behind: the first page.
    page = PageSelect::selectedPage >= 0 && PageSelect::selectedPage < art::pageCount()
               ? PageSelect::selectedPage
               : 0;
    engine::World& w = world();
    // The lines show over the paint as a picture, which decodes in the background. Their pixels,
    // the walls of a fill, are wanted by the first stroke, not the first frame: read after it.
    if (linesImage) linesImage->texture = w.resources.texture(art::pageLines(page));
    // The page comes in as a parameter, not a capture: a coroutine's captures live in the lambda
    // object, which is gone once this statement ends, while its parameters are kept in the
    // coroutine itself.
    startRoutine([](ColoringPage& self) -> engine::Routine {
        // The frame the page first shows in, then the one after it.
        co_await engine::nextFrame();
        co_await engine::nextFrame();
        self.readLines();
    }(*this));
    paint_.emplace(art::kPageWidth, art::kPageHeight);
    SavedPaint saved =
        loadPaint(w.files, paintFile(w.dataDir, page), art::kPageWidth, art::kPageHeight, w.log);
    if (saved.paint) paint_->restore(std::move(*saved.paint));
    saving_ = saved.mayReplace;
    texture_ = w.resources.createTexture(paint_->paint());
    if (paintImage) paintImage->texture = texture_;
    showMarks();
}

void ColoringPage::readLines() {
    // Both the routine from awake() and paintable() come here; whichever is first starts the read.
    if (std::exchange(linesAsked_, true)) return;
    lines_ = world().resources.pixelsInBackground(art::pageLines(page));
}

// An early touch may get here before the routine has asked for the lines, so it asks itself. Lines
// that are missing or the wrong size empty paint_ for good, and later calls then return null.
PagePaint* ColoringPage::paintable() {
    readLines();
    if (lines_.pending()) {
        auto lines = lines_.take();
        if (lines && !paint_->setLines(*lines)) {
            world().log.warning("coloring: the lines of page " +
                                std::string(art::kPages[std::size_t(page)]) +
                                " are not the page's size");
            lines.reset();
        }
        // A page without its lines cannot be painted.
        if (!lines) paint_.reset();
    }
    return paint_ ? &*paint_ : nullptr;
}

void ColoringPage::lateUpdate() {
    // paint_ is not checked because changed_ is set only after a change to it, and it can be
    // emptied only before the first change.
    if (!changed_ || !texture_) return;
    changed_ = false;
    world().resources.updateTexture(*texture_, paint_->paint());
}

void ColoringPage::onDestroy() {
    // Leaving in the middle of a stroke keeps it.
    endStroke();
}

engine::Vec2 ColoringPage::toPage(engine::Vec2 screen) const {
    engine::Bounds b = paintImage->rect()->worldBounds();
    engine::Vec2 size{b.max.x - b.min.x, b.max.y - b.min.y};
    if (size.x <= 0 || size.y <= 0) return {-1e6f, -1e6f};  // nowhere near the page
    // Screen y grows upwards and page y downwards, hence the subtraction from the top edge. With
    // bounds from (100, 50) to (740, 530), the screen point (420, 410) becomes x = 320 / 640 *
    // 1280 = 640 and y = 120 / 480 * 960 = 240.
    return {(screen.x - b.min.x) / size.x * float(paint_->width()),
            (b.max.y - screen.y) / size.y * float(paint_->height())};
}

void ColoringPage::chooseColour(int index) {
    if (index < 0 || index >= int(art::kPalette.size())) return;
    colour = index;
    // Choosing a colour with the eraser in hand means painting again.
    if (tool == Tool::Eraser) tool = Tool::Brush;
    app::playOnce(audioSrc, soundColour);
    if (std::size_t(index) < colourNames.size())
        app::playOnce(audioSrc, colourNames[std::size_t(index)]);
    showMarks();
}

void ColoringPage::chooseTool(Tool chosen) {
    tool = chosen;
    app::playOnce(audioSrc, soundTool);
    showMarks();
}

void ColoringPage::showMarks() {
    for (std::size_t i = 0; i < colourMarks.size(); ++i)
        if (colourMarks[i]) colourMarks[i]->setActive(int(i) == colour && tool != Tool::Eraser);
    for (std::size_t i = 0; i < toolMarks.size(); ++i)
        if (toolMarks[i]) toolMarks[i]->setActive(int(i) == int(tool));
}

void ColoringPage::onPointerDown(const engine::PointerEvent& e) {
    // A second finger is ignored while a stroke is under way. A fill never sets strokeFinger_, so
    // the drag and release that follow it do nothing.
    if (!paintImage || strokeFinger_ || !paintable()) return;
    const engine::Vec2 at = toPage(e.position);
    const art::Paint c = art::kPalette[std::size_t(colour)];
    if (tool == Tool::Fill) {
        auto before = encodePaint(paint_->paint());
        if (paint_->fill(int(at.x), int(at.y), engine::packRgba(c.r, c.g, c.b))) {
            app::playOnce(audioSrc, soundFill);
            commit(std::move(before));
        }
        return;
    }
    strokeFinger_ = e.fingerId;
    strokeBefore_ = encodePaint(paint_->paint());
    strokeChanged_ = false;
    strokeAt_ = at;
    brushTo(at);
}

void ColoringPage::onDrag(const engine::PointerEvent& e) {
    if (strokeFinger_ == e.fingerId) brushTo(toPage(e.position));
}

void ColoringPage::onPointerUp(const engine::PointerEvent& e) {
    if (strokeFinger_ != e.fingerId) return;
    brushTo(toPage(e.position));
    endStroke();
}

void ColoringPage::brushTo(engine::Vec2 at) {
    const bool eraser = tool == Tool::Eraser;
    const art::Paint c = art::kPalette[std::size_t(colour)];
    const std::uint32_t ink = eraser ? PagePaint::kBlank : engine::packRgba(c.r, c.g, c.b);
    if (paint_->paintLine(strokeAt_, at, eraser ? art::kEraserRadius : art::kBrushRadius, ink)) {
        strokeChanged_ = true;
        changed_ = true;
    }
    strokeAt_ = at;
}

// Does nothing without a stroke, so both the release and onDestroy() can call it. A stroke that
// changed no paint leaves no undo step.
void ColoringPage::endStroke() {
    if (!strokeFinger_) return;
    strokeFinger_.reset();
    if (strokeChanged_) commit(std::move(strokeBefore_));
    strokeBefore_.clear();
}

void ColoringPage::commit(std::vector<std::uint8_t> before) {
    history_.push_back(std::move(before));
    auto bytes = [this] {
        std::size_t n = 0;
        for (const auto& h : history_) n += h.size();
        return n;
    };
    // The oldest pictures go first: a 31st step pushes out one. The newest is kept even if it
    // alone is over the byte limit, so the last change can still be undone.
    while (history_.size() > 1 &&
           (int(history_.size()) > art::kUndoSteps || bytes() > art::kUndoBytes))
        history_.erase(history_.begin());
    changed_ = true;
    save();
}

void ColoringPage::undo() {
    // Undo waits for the stroke to end, since strokeBefore_ still holds the picture that stroke
    // began from.
    if (!paint_ || history_.empty() || strokeFinger_) return;
    auto before = decodePaint(history_.back(), paint_->width(), paint_->height());
    history_.pop_back();
    // A step that cannot be decoded is already dropped by now, and the paint stays as it was.
    if (!before) return;
    paint_->restore(std::move(*before));
    changed_ = true;
    app::playOnce(audioSrc, soundUndo);
    save();
}

void ColoringPage::save() {
    if (saving_) savePaint(world().files, paintFile(world().dataDir, page), paint_->paint());
}

void ColoringPage::askClear() {
    if (!ClearDialog || !paintable()) return;
    app::playOnce(audioSrc, soundTool);
    ClearDialog->setActive(true);
}

void ColoringPage::answerClear(bool yes) {
    if (ClearDialog) ClearDialog->setActive(false);
    if (!yes || !paintable()) {
        app::playOnce(audioSrc, soundTool);
        return;
    }
    auto before = encodePaint(paint_->paint());
    paint_->clear();
    app::playOnce(audioSrc, soundClear);
    // A clear can be undone too.
    commit(std::move(before));
}

}  // namespace games
