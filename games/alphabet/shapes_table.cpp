/*
 * Runs the album: a row of pages with one button per letter, and the slider that moves between
 * them. ShapesTable::awake makes the pages, pointers and buttons from the ShapesManager list and
 * builds letter miniatures for the opened page and its neighbours only. ScrollSlider::start then
 * finds pages and pointers by tag, so they must exist by that time. Page changes pass through
 * GoToCurrentGroup, which sets a target for update to ease towards and can message a callback
 * holder; on "OnChangeGroup" ShapesTable remembers the page and builds the miniatures now within
 * reach.
 */
#include "games/alphabet/shapes_table.h"

#include <algorithm>
#include <cmath>

#include "app/session_state.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_navigation.h"
#include "games/alphabet/data_manager.h"
#include "games/alphabet/shape.h"
#include "games/alphabet/shapes_manager.h"

namespace games {

std::vector<TableShape*> ShapesTable::shapes;
int ShapesTable::lastSelectedGroup = 0;
const app::SessionState kSession(ShapesTable::shapes, ShapesTable::lastSelectedGroup);

namespace {

constexpr float kFlickSpeed = 350;  // pixels a second

std::vector<engine::Object*> sortedByName(std::vector<engine::Object*> found) {
    std::sort(found.begin(), found.end(),
              [](const engine::Object* a, const engine::Object* b) { return a->name < b->name; });
    return found;
}

void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void fitMiniature(engine::Object& content) {
    engine::Object* miniature = content.child(0);
    if (!miniature || !content.rect() || !miniature->rect()) return;
    const engine::Vec2 room = content.rect()->size(), size = miniature->rect()->size();
    // An empty size would mean dividing by zero below.
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio keeps the whole letter inside. Room of 100 by 80 for a letter of 200 by
    // 200 gives min(0.5, 0.4) = 0.4, so it is shown at 80 by 80.
    const float s = std::min(room.x / size.x, room.y / size.y);
    miniature->localScale = {s, s, 1};
}

Group* Group::CreateGroup(const engine::Template<int>& groupTemplate, engine::Object& parent,
                          int index, int columns, bool enableGridLayout) {
    engine::Object& page = groupTemplate.copy(parent);
    page.name = "Group-" + std::to_string(index);
    if (auto* grid = page.get<engine::GridLayout>()) {
        grid->columns = columns;
        grid->setEnabled(enableGridLayout);
    }
    // The template need not carry a Group; one is added when it is missing.
    Group* group = page.get<Group>();
    if (!group) group = &page.add<Group>();
    group->Index = index;
    return group;
}

Pointer* Pointer::CreatePointer(const engine::Template<int>& pointerTemplate,
                                engine::Object& parent, int group) {
    engine::Object& marker = pointerTemplate.copy(parent);
    marker.name = "Pointer-" + std::to_string(group);
    Pointer* pointer = marker.get<Pointer>();
    if (!pointer) pointer = &marker.add<Pointer>();
    pointer->group = group;
    // UIEvents is looked up at the click, so a scene without one ignores it. The captured pointer
    // sits on the same object as the button that holds the callback.
    if (auto* button = marker.get<engine::Button>())
        button->onClick.push_back([pointer] {
            if (auto* events = engine::world().findObjectOfType<UIEvents>())
                events->PointerButtonEvent(pointer);
        });
    return pointer;
}

// ---- Paging.

void ScrollSlider::start() {
    // Page and pointer names end in the same numbers, so sorting both lists the same way pairs
    // pointers[i] with groups[i].
    pointers = sortedByName(world().findAllWithTag("Pointer"));
    groups = sortedByName(world().findAllWithTag("Group"));
    if (!rectTransform) rectTransform = object().rect();
    const engine::Vec2 screen = world().device.screenSize;
    initialAspectRatio = screen.y > 0 ? screen.x / screen.y : 1;
    if (groups.empty()) {
        world().log.info("No groups found");
        return;
    }
    sizeGrids();
    // ShapesTable::awake may have put a remembered page here, and there may be fewer pages now.
    currentGroupIndex = std::clamp(currentGroupIndex, 0, int(groups.size()) - 1);
    // All pointers are unlit first, because GoToCurrentGroup lights the current one without
    // touching the rest.
    for (int i = 0; i < int(pointers.size()); ++i) markPointer(i, false);
    GoToCurrentGroup();
    // The album opens directly on its page instead of gliding there.
    if (scrollContent) scrollContent->anchoredPosition.x = targetX_;
}

void ScrollSlider::sizeGrids() {
    if (!rectTransform) return;
    const engine::Vec2 own = rectTransform->size();
    const int n = int(groups.size());
    if (groupsGridLayout) {
        groupsGridLayout->spacing = {own.x * groupSpacingRatio, 0};
        groupsGridLayout->cellSize = {own.x * groupWidthRatio, own.y * groupHeightRatio};
        // As many columns as pages keeps them all in one row.
        groupsGridLayout->columns = std::max(1, n);
        // Room for n pages and the n - 1 gaps between them: three pages in a view 800 wide, with
        // ratios 1 and 0.1, need 2400 + 160 = 2560.
        if (scrollContent)
            scrollContent->sizeDelta = {
                n * own.x * groupWidthRatio + (n - 1) * own.x * groupSpacingRatio,
                own.y * groupHeightRatio};
    }
    if (pointersGridLayout && pointersGridLayout->object().rect()) {
        const engine::Vec2 marks = pointersGridLayout->object().rect()->size();
        pointersGridLayout->spacing = {marks.x * pointersSpacingRatio, 0};
        pointersGridLayout->cellSize = {marks.x * pointersWidthRatio,
                                        marks.y * pointersHeightRatio};
        pointersGridLayout->columns = std::max(1, int(pointers.size()));
    }
}

void ScrollSlider::markPointer(int index, bool enabled) {
    // Pages can be made without pointers, so an index with no pointer is ignored.
    if (index < 0 || index >= int(pointers.size())) return;
    if (auto* image = pointers[std::size_t(index)]->get<engine::Image>())
        image->texture = enabled ? pointerEnabled : pointerDisabled;
}

void ScrollSlider::GoToCurrentGroup() {
    const int n = int(groups.size());
    if (n == 0) return;
    currentGroupIndex = std::clamp(currentGroupIndex, 0, n - 1);
    for (int i = 0; i < n; ++i) {
        // Only the current page and its direct neighbours keep their contents active. The children
        // are switched rather than the page itself, which stays in the row.
        const bool near = std::abs(i - currentGroupIndex) <= 1;
        for (const auto& content : groups[std::size_t(i)]->children()) content->setActive(near);
    }
    auto setButton = [](engine::Button* b, bool on) {
        if (b) b->object().setActive(on);
    };
    // Each button is hidden at its own end of the row, and both are hidden when there is a single
    // page.
    setButton(previousButton, n > 1 && currentGroupIndex > 0);
    setButton(nextButton, n > 1 && currentGroupIndex < n - 1);
    if (currentGroupText)
        currentGroupText->text = std::to_string(currentGroupIndex + 1) + "/" + std::to_string(n);
    // The content's centre sits on the viewport's centre: page i is i pages right of the first.
    if (rectTransform) {
        // With three pages and a pitch of 880, first is -880, so the targets for pages 0, 1 and 2
        // are 880, 0 and -880.
        const engine::Vec2 own = rectTransform->size();
        const float pitch = own.x * (groupWidthRatio + groupSpacingRatio);
        const float first = -(n - 1) * pitch / 2;
        targetX_ = -(first + currentGroupIndex * pitch);
    }
    markPointer(currentGroupIndex, true);
    isLerping = true;
    // Sent after the index is set, because ShapesTable::onMessage reads the new page from the
    // slider. It also goes out when the page is unchanged, as after a change of screen shape.
    if (callBackHolder && !changeGroupCallBack.empty())
        callBackHolder->sendMessage(changeGroupCallBack);
}

void ScrollSlider::GoToGroup(int index) {
    if (index == currentGroupIndex || index < 0 || index >= int(groups.size())) return;
    // The old pointer has to be unlit while currentGroupIndex still names it.
    markPointer(currentGroupIndex, false);
    currentGroupIndex = index;
    GoToCurrentGroup();
}

void ScrollSlider::NextGroup() {
    const int n = int(groups.size());
    if (n == 0) return;
    // At the last page, loop wraps round to the first; without it the call does nothing.
    if (currentGroupIndex + 1 < n)
        GoToGroup(currentGroupIndex + 1);
    else if (loop)
        GoToGroup(0);
}

void ScrollSlider::PreviousGroup() {
    const int n = int(groups.size());
    if (n == 0) return;
    if (currentGroupIndex > 0)
        GoToGroup(currentGroupIndex - 1);
    else if (loop)
        GoToGroup(n - 1);
}

void ScrollSlider::update() {
    if (world().input.keyDown(engine::Key::Right)) NextGroup();
    if (world().input.keyDown(engine::Key::Left)) PreviousGroup();
    const engine::Vec2 screen = world().device.screenSize;
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    // Page sizes are shares of the viewport, so a new screen shape means new cells and a new
    // target for the same page.
    if (aspect != initialAspectRatio) {
        initialAspectRatio = aspect;
        sizeGrids();
        GoToCurrentGroup();
    }
    if (!isLerping || !scrollContent) return;
    float& x = scrollContent->anchoredPosition.x;
    // Each frame covers a share of the distance left, so the movement slows as it arrives: a
    // lerpSpeed of 10 and a 0.02 s frame cover a fifth. min keeps a long frame from overshooting.
    x += (targetX_ - x) * std::min(1.f, lerpSpeed * world().time.deltaTime);
    // Less than half a unit away, the content snaps into place; easing alone would only creep
    // closer.
    if ((targetX_ - x) * (targetX_ - x) < 0.25f) {
        x = targetX_;
        isLerping = false;
    }
}

void ScrollSlider::onBeginDrag(const engine::PointerEvent&) {
    // Otherwise update would pull the content back while the finger moves it.
    isLerping = false;
    dragSpeed_ = 0;
    lastDragTime_ = world().time.time;
}

void ScrollSlider::onDrag(const engine::PointerEvent& e) {
    if (!scrollContent) return;
    // The pointer moves in screen pixels and the content in scaled units: at a scale of 2, a 10
    // pixel drag shifts the content by 5. The speed below stays in pixels, to match kFlickSpeed.
    const float scale = object().lossyScale().x;
    const float dx = e.delta.x / (scale != 0 ? scale : 1);
    scrollContent->anchoredPosition.x += dx;
    const double now = world().time.time;
    // Two events at the same time would divide by zero, so the last speed is kept.
    if (now > lastDragTime_) dragSpeed_ = float(e.delta.x / (now - lastDragTime_));
    lastDragTime_ = now;
}

void ScrollSlider::onEndDrag(const engine::PointerEvent&) {
    // A fast move to the left brings in the page on the right. The speed is that of the last move,
    // not the average of the drag.
    if (dragSpeed_ < -kFlickSpeed) {
        NextGroup();
    } else if (dragSpeed_ > kFlickSpeed) {
        PreviousGroup();
    } else if (rectTransform && !groups.empty()) {
        // The page nearest the viewport's centre.
        const float pitch = rectTransform->size().x * (groupWidthRatio + groupSpacingRatio);
        const int n = int(groups.size());
        const float first = -(n - 1) * pitch / 2;
        const float x = scrollContent ? scrollContent->anchoredPosition.x : 0;
        // Reverses the target formula of GoToCurrentGroup. With three pages, a pitch of 880 and x
        // = -300, (300 + 880) / 880 is about 1.34, which rounds to page 1. The clamp covers drags
        // beyond either end.
        const int nearest = std::clamp(int(std::lround((-x - first) / pitch)), 0, n - 1);
        if (nearest != currentGroupIndex)
            GoToGroup(nearest);
        else
            GoToCurrentGroup();
    }
    // A flick beyond the last page without loop changes nothing, so easing is switched on here to
    // bring the content back to its old target.
    isLerping = true;
}

// ---- The album.

void ShapesTable::awake() {
    collectedStars = 0;
    // The list is static and may still hold the buttons of an earlier visit.
    shapes.clear();
    CreateShapes();
    int page = 0;
    // The slider's start() runs later and opens the page set here.
    if (saveLastSelectedGroup)
        if (auto* slider = world().findObjectOfType<ScrollSlider>())
            page = slider->currentGroupIndex = lastSelectedGroup;
    BuildAround(page);
}

void ShapesTable::CreateShapes() {
    const ShapesManager* manager = ShapesManager::instance;
    const int count = manager ? int(manager->shapes.size()) : 0;
    engine::Object* page = nullptr;
    for (int i = 0; i < count && shapeTemplate && groupTemplate && groupsParent; ++i) {
        const int ID = i + 1;
        // With 6 letters to a page, letters 1 to 6 go on page 0 and letter 7 opens page 1. The
        // first pass always makes a page, so `page` is set before a button is copied into it.
        if (i % shapesPerGroup == 0) {
            const int index = i / shapesPerGroup;
            page = &Group::CreateGroup(*groupTemplate, *groupsParent, index, columnsPerGroup,
                                       EnableGroupGridLayout)
                        ->object();
            if (createGroupsPointers && pointerTemplate && pointersParent)
                Pointer::CreatePointer(*pointerTemplate, *pointersParent, index);
        }
        engine::Object& button = shapeTemplate->copy(*page);
        button.name = "Shape-" + std::to_string(ID);
        auto* tableShape = button.get<TableShape>();
        if (!tableShape) continue;
        // SettingUpShape looks up the lock and stars by ID, so this comes first. It also adds to
        // collectedStars, so the total is written after the loop.
        tableShape->ID = ID;
        button.localScale = {1, 1, 1};
        shapes.push_back(tableShape);
        SettingUpShape(*tableShape);
    }
    if (collectedStarsText)
        collectedStarsText->text = std::to_string(collectedStars) + "/" + std::to_string(3 * count);
    world().log.info(count > 0 ? "New shapes have been created" : "There are no Shapes found");
}

void ShapesTable::BuildMiniature(TableShape& button) {
    const ShapesManager* manager = ShapesManager::instance;
    const int index = button.ID - 1;
    if (button.miniatureBuilt || !manager || index < 0 || index >= int(manager->shapes.size()))
        return;
    // Set before the search, so a button without "Content" is not tried again at each page change.
    button.miniatureBuilt = true;
    engine::Object* content = button.object().find("Content");
    if (!content) return;
    // Woken once it is made still: its tracing, sounds and colliders stay off.
    world().beginBuild();
    engine::Object& miniature = manager->shapes[std::size_t(index)].letter.copy(*content);
    if (auto* s = miniature.get<Shape>()) s->setEnabled(false);
    if (auto* a = miniature.get<engine::Animator>()) a->setEnabled(false);
    show(miniature.find("TracingHand"), false);
    show(miniature.find("Collider"), false);
    for (auto* c : miniature.getAllInChildren<engine::BoxCollider2D>(true)) c->setEnabled(false);
    // Sized to its cell rather than to the screen: the cell already follows the screen.
    fitMiniature(*content);
    if (engine::Object* paths = miniature.find("Paths")) {
        for (const auto& child : paths->children()) {
            int from = 0, to = 0;
            // The two numbers in the name are the key to the stroke's saved colour; a child
            // without them is passed over.
            if (child->tag != "Path" || !Path::readNumbers(child->name, from, to)) continue;
            show(child->find("Start"), false);
            auto* path = child->get<Path>();
            engine::Image* fill = path ? path->fillImage() : nullptr;
            // A stroke with a saved colour is shown full in that colour; one without stays as it
            // was built, with an empty fill.
            if (auto color = DataManager::GetShapePathColor(button.ID, from, to); color && fill) {
                fill->color = *color;
                fill->fillAmount = 1;
            }
            if (path)
                for (engine::Object* number : path->numbers()) number->setActive(false);
        }
    }
    // Closes the build opened before the copy. Nothing returns between the two calls, and an early
    // return added there would leave the build open.
    world().endBuild(miniature);
}

void ShapesTable::BuildAround(int page) {
    // At least 1, so the division below cannot be by zero.
    const int perPage = std::max(1, shapesPerGroup);
    // With 6 to a page, ID 7 gives (7 - 1) / 6 = page 1. The reach of one page either side matches
    // what GoToCurrentGroup keeps active, and BuildMiniature skips buttons already done.
    for (TableShape* button : shapes)
        if (std::abs((button->ID - 1) / perPage - page) <= 1) BuildMiniature(*button);
}

void ShapesTable::SettingUpShape(TableShape& button) {
    // Letter 1 is open whatever the saved data says, so there is one to begin with.
    button.isLocked = DataManager::IsShapeLocked(button.ID) && button.ID != 1;
    button.starsNumber = DataManager::GetShapeStars(button.ID);
    // Cover and lock are only ever hidden here; a locked button keeps them as the template has
    // them.
    if (!button.isLocked) {
        show(button.object().find("Cover"), false);
        show(button.object().find("Lock"), false);
    }
    const int earned = int(button.starsNumber);
    const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
    // With two stars earned, the first two pictures get starOn and the third starOff.
    for (int i = 0; i < 3; ++i) {
        engine::Object* star = button.object().find(std::string("Stars/") + names[i]);
        if (auto* image = star ? star->get<engine::Image>() : nullptr)
            image->texture = i < earned ? starOn : starOff;
    }
    // Adds to a running total that awake sets to 0, so a second call for the same button would
    // count its stars twice.
    collectedStars += earned;
}

void ShapesTable::update() {
    if (!lastShape || !shapeBright) return;
    const float a = lastShape->position().length(), b = shapeBright->position().length();
    if (std::abs(a - b) > 1e-6f * std::max(a, b)) shapeBright->setPosition(lastShape->position());
}

void ShapesTable::onMessage(std::string_view message) {
    if (message != "OnChangeGroup") return;
    if (auto* slider = world().findObjectOfType<ScrollSlider>())
        OnChangeGroup(slider->currentGroupIndex);
}

void ShapesTable::OnChangeGroup(int page) {
    // The value is static, so the next awake can reopen the album on this page.
    if (saveLastSelectedGroup) lastSelectedGroup = page;
    BuildAround(page);
}

}  // namespace games
