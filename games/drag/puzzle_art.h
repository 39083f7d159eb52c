#pragma once

// What the jigsaw and its picture cutter share: the cut follows these slot centres exactly,
// and the game shows each picture at these scales.
namespace games::puzzle_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 8;

inline constexpr int kPictures = 17;
inline constexpr int kPieces = 9;
inline constexpr int kPatterns = 2;  // odd pictures are cut by pattern 1, even ones by pattern 2
// Side of a whole picture, and of the three-by-three board it is cut from, in pixels.
inline constexpr int kPicturePixels = 705;

// Board units per picture pixel of a slot; a loose piece shows at half that.
inline constexpr float kSlotScale = 0.537109375f;
inline constexpr float kLooseScale = 0.2685546875f;

// Slot centres in board units (origin at the board centre, y up): [pattern - 1][0 = x, 1 =
// y][slot]. Slot i holds piece i + 1; the centres are off a regular grid because a piece image
// includes its tabs.
inline constexpr float kSlotCentres[kPatterns][2][kPieces] = {
    {{96.7f, 0, -96.37f, 126.22f, 0, -125.91f, 96.68f, 0, -96.37f},
     {-126.49f, -96.95f, -126.49f, 0, 0, 0, 125.91f, 96.37f, 125.91f}},
    {{126.22f, 0, -125.15f, 96.95f, 0, -95.6f, 126.22f, 0, -125.15f},
     {-96.95f, -126.49f, -97.22f, 0, 0, 0, 95.87f, 125.15f, 95.87f}},
};

// Picture n's folder holds "fondo" (the whole picture) and the pieces "1" to "9"; the folder
// itself holds the cut guides "tipo1" and "tipo2".
inline constexpr const char* kFolder = "Textures/Game8_puzzles/";

inline constexpr const char* kSoundTouch = "Sonidos/Game8_Puzzle/touch";
inline constexpr const char* kSoundOk = "Sonidos/Game8_Puzzle/ok";
inline constexpr const char* kSoundAppear = "Sonidos/Game8_Puzzle/aparece";
inline constexpr const char* kSoundWin = "Sonidos/Game8_Puzzle/win_ini";

}  // namespace games::puzzle_art
