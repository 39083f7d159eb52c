/*
 * Declares the component that carries a letter from the first touch to the finish. Scene objects,
 * clips and the pencil are public fields, while the steps of the tracing are private and run from
 * start and update. The state of the stroke in hand also lives in fields, because the private
 * steps hand it to each other through the object and not as arguments.
 */
#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {
// Only pointers to these types appear below, so the header needs no more than their names.
class BoxCollider2D;
class Image;
class Object;
class Text;
}  // namespace engine

namespace games {

class Path;
class Pencil;
class Shape;
class Timer;
class WinDialog;

// Runs the tracing: the letter on screen, the finger's fill along its strokes and the finish.
class GameManager : public engine::Component {
  public:
    // False stops the filling only; the hand still moves and presses are still read.
    bool isRunning = true;
    Pencil* currentPencil = nullptr;
    engine::Text* shapeOrder = nullptr;
    engine::Text* writeText = nullptr;
    // Not owned: it points into the current letter and must be cleared before that letter goes.
    Path* path = nullptr;
    engine::Object* shapeParent = nullptr;
    Shape* shape = nullptr;
    engine::Image* pathFillImage = nullptr;
    // In screen pixels, refreshed each frame; LinearFill narrows it to the stroke.
    engine::Vec3 clickPostion;
    engine::Vec2 direction;
    // Angles are in degrees, and clockWiseSign is 1 or -1.
    float angle = 0, angleOffset = 0, fillAmount = 0, clockWiseSign = 1;
    engine::Object* hand = nullptr;
    engine::Vec3 cursorDefaultSize{1, 1, 1}, cursorClickSize{1, 1, 1};
    // The furthest angle a restricted curve accepts, from 90 to 360 in steps of 90.
    float targetQuarter = 90;
    // When left null, start takes the shared effects source if there is one.
    engine::AudioSource* effectsAudioSource = nullptr;
    engine::Object* brightEffect = nullptr;
    Timer* timer = nullptr;
    WinDialog* winDialog = nullptr;
    engine::Clip completedSFX, correctSFX, wrongSFX, lockedSFX;
    std::string shapeLabel = "Shape";
    engine::BoxCollider2D* hit2d = nullptr;

    void CreateShape();
    void NextShape();
    void PreviousShape();
    void ResetShape();
    void EnableGameManager() { isRunning = true; }
    void DisableGameManager() { isRunning = false; }
    void ResetPath();
    void ReleasePath();
    void EnableHand();
    void DisableHand();
    void SetHandDefaultSize();
    void SetHandClickSize();
    void ResetTargetQuarter() { targetQuarter = 90; }
    void SetShapeOrderColor();
    void PencilClickEvent(Pencil* pencil);
    // The letter being traced, 1 to the number of letters (the first when none was picked).
    static int selectedID();

  protected:
    void start() override;
    void update() override;

  private:
    engine::Vec2 pointerPosition() const;
    bool pointerDown() const;
    bool pointerUp() const;
    engine::BoxCollider2D* rayAt(engine::Vec2 p) const;
    void OnStartHitCollider(engine::BoxCollider2D* hit);
    void RadialFill();
    void LinearFill();
    void PointFill();
    void CheckPathComplete();
    void OnShapeComplete();
    void play(const engine::Clip& clip);
    void showNumbers();
    int letterCount() const;
};

}  // namespace games
