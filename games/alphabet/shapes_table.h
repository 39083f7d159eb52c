#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/template.h"
#include "engine/ui_events.h"

namespace engine {
// Forward declarations are enough because the classes below hold just pointers to these types;
// code that calls into them must include the full definitions.
class Button;
class GridLayout;
class Rect;
class Text;
}  // namespace engine

namespace games {

class TableShape;

// Scales the letter inside an album button's "Content" to fit it.
void fitMiniature(engine::Object& content);

// A page of the album.
class Group : public engine::Component {
  public:
    int Index = 0;
    // A copy of the page template named "Group-" + index under the parent.
    static Group* CreateGroup(const engine::Template<int>& groupTemplate, engine::Object& parent,
                              int index, int columns, bool enableGridLayout);
};

// A page marker: its tap jumps to its page.
class Pointer : public engine::Component {
  public:
    // UIEvents::PointerButtonEvent passes this number unchanged to ScrollSlider::GoToGroup, so it
    // must follow the slider's own page numbering.
    int group = 0;
    static Pointer* CreatePointer(const engine::Template<int>& pointerTemplate,
                                  engine::Object& parent, int group);
};

// Pages the album: a glide between pages, arrows, keys, markers and the page number.
class ScrollSlider : public engine::Component, public engine::DragHandler {
  public:
    float lerpSpeed = 8;
    float groupWidthRatio = 1, groupHeightRatio = 1, groupSpacingRatio = 0.3f;
    float pointersWidthRatio = 0.036f, pointersHeightRatio = 1, pointersSpacingRatio = 0.002f;
    bool loop = true;
    // The compiler does not tie this text to a method: renaming OnChangeGroup on the receiving
    // side means changing this string as well.
    std::string changeGroupCallBack = "OnChangeGroup";
    engine::GridLayout* groupsGridLayout = nullptr;
    engine::Rect* scrollContent = nullptr;
    engine::GridLayout* pointersGridLayout = nullptr;
    engine::Rect* rectTransform = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Button* previousButton = nullptr;
    engine::Text* currentGroupText = nullptr;
    std::shared_ptr<engine::Texture> pointerEnabled, pointerDisabled;
    // Plain pointers: clearing or destroying these lists does not delete the objects they point
    // to.
    std::vector<engine::Object*> groups, pointers;
    engine::Object* callBackHolder = nullptr;
    int currentGroupIndex = 0;
    bool isLerping = false;
    float initialAspectRatio = 0;

    void GoToCurrentGroup();
    void GoToGroup(int index);
    void NextGroup();
    void PreviousGroup();

    void onBeginDrag(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override;

  protected:
    void start() override;
    void update() override;

  private:
    void sizeGrids();
    void markPointer(int index, bool enabled);
    float targetX_ = 0;
    float dragSpeed_ = 0;
    double lastDragTime_ = 0;
};

// Builds the album from the letter list and the stored progress.
class ShapesTable : public engine::Component {
  public:
    // Static, so the list and the last page below are shared by all tables and outlive each one,
    // for example across a scene change.
    static std::vector<TableShape*> shapes;
    static int lastSelectedGroup;

    bool createGroupsPointers = true;
    bool saveLastSelectedGroup = true;
    engine::Object* groupsParent = nullptr;
    engine::Object* pointersParent = nullptr;
    engine::Text* collectedStarsText = nullptr;
    engine::Object* shapeBright = nullptr;
    std::shared_ptr<engine::Texture> starOn, starOff;
    const engine::Template<int>* shapeTemplate = nullptr;
    const engine::Template<int>* groupTemplate = nullptr;
    const engine::Template<int>* pointerTemplate = nullptr;
    // With the defaults a full page is 9 shapes in 3 columns, which makes 3 rows.
    int shapesPerGroup = 9;
    int columnsPerGroup = 3;
    bool EnableGroupGridLayout = true;
    engine::Object* lastShape = nullptr;
    engine::Object* tempTransform = nullptr;
    int collectedStars = 0;

    void OnChangeGroup(int page);

  protected:
    void awake() override;
    void update() override;
    void onMessage(std::string_view message) override;

  private:
    void CreateShapes();
    void SettingUpShape(TableShape& button);
    // A button's letter is built only when its page is shown or is next to the one shown.
    void BuildAround(int page);
    void BuildMiniature(TableShape& button);
};

}  // namespace games
