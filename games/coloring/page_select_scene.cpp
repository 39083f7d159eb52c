/*
 * Builds the screen where a page is picked: a grid of framed cards, each with room for its
 * colouring under its lines. The builder makes the cards without a size, and the layout tries
 * every number of columns to size and place them. A tap passes the card's index to the PageSelect
 * component, whose thumbnails are filled in that same order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/ui_build.h"
#include "engine/audio.h"
#include "engine/world.h"
#include "games/coloring/coloring_art.h"
#include "games/coloring/coloring_book.h"

namespace games {

namespace {

using engine::Object;
using engine::Vec2;
namespace art = coloring_art;

// A card's picture sits inside its frame by this much of its size (so it keeps its shape).
constexpr float kFrameInset = 0.06f;
constexpr float kAspect = float(art::kPageWidth) / art::kPageHeight;

// Lays the page cards out in the grid that makes them biggest.
class PickerLayout : public app::CanvasLayout {
  public:
    std::vector<engine::Rect*> cards;

  protected:
    void layout(Vec2 canvas) override {
        const app::Box area = app::playArea(canvas);
        const Vec2 size = area.size();
        const int n = int(cards.size());
        int columns = 1;
        float width = 0;
        // Rows are rounded up, and a cell is limited by the width or the height, whichever is
        // tighter. For 6 cards in 1200 x 600 with an aspect of 1.5, 2 columns give a width of 300,
        // 3 give 400 and 4 give 300, so 3 wins. On a tie the fewer columns stay.
        for (int c = 1; c <= n; ++c) {
            const int rows = (n + c - 1) / c;
            const float w = std::min(size.x / float(c), size.y / float(rows) * kAspect);
            if (w > width) width = w, columns = c;
        }
        const int rows = (n + columns - 1) / columns;
        const Vec2 cell{width, width / kAspect};
        for (int i = 0; i < n; ++i) {
            const int col = i % columns, row = i / columns;
            // The last row is centred when it is not full.
            const int inRow = row == rows - 1 ? n - row * columns : columns;
            cards[std::size_t(i)]->sizeDelta = cell * 0.9f;
            cards[std::size_t(i)]->anchoredPosition = {
                area.centre().x + (float(col) - float(inRow - 1) / 2) * cell.x,
                area.centre().y + (float(rows - 1) / 2 - float(row)) * cell.y};
        }
    }
};

// The page's colouring and its lines inside the card's frame.
Object& inset(Object& card, std::string name) {
    Object& o = app::ui::fill(card, std::move(name));
    o.rect()->anchorMin = {kFrameInset, kFrameInset};
    o.rect()->anchorMax = {1 - kFrameInset, 1 - kFrameInset};
    return o;
}

void buildPageSelectScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::fittedBackground(canvas, "Background", art::kBackdrop);

    Object& root = world.createRoot("PageSelect");
    root.add<engine::AudioSource>();
    auto& picker = root.add<PageSelect>();
    picker.soundPage = world.resources.sound(art::kSoundPage);

    Object& pages = app::ui::fill(canvas, "Pages");
    auto& layout = pages.add<PickerLayout>();
    for (int i = 0; i < art::pageCount(); ++i) {
        auto& card = app::ui::button(pages, "Page" + std::to_string(i + 1), {}, {}, art::kFrame,
                                     [&picker, i] { picker.onClickPage(i); });
        Object& paint = inset(card.object(), "Paint");
        auto& image = app::ui::rawImage(paint, "");
        // The pictures cover the card's button, so they must let taps through to it.
        image.raycastTarget = false;
        picker.thumbnails.push_back(&image);
        Object& lines = inset(card.object(), "Lines");
        app::ui::image(lines, art::thumbLines(i)).raycastTarget = false;
        layout.cards.push_back(card.object().rect());
    }

    app::addExitButton(canvas);
}

// The menu entry below uses this same name, so the two must change together.
const app::SceneSetup kScene("PageSelect", buildPageSelectScene);
const app::MenuEntry kMenuEntry(coloring_art::kMenuSlot, "PageSelect");

}  // namespace

}  // namespace games
