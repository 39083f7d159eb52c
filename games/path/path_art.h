#pragma once

#include <string>

// What the path game and its pictures and sounds share.
namespace games::path_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 15;

inline constexpr int kRows = 8;
inline constexpr int kColumns = 13;
inline constexpr int kCells = kRows * kColumns;
// A cell's side in the board's units; the bus and the school stand one cell beyond the ends.
inline constexpr float kCell = 115;

// Tiles, by their index in the game's list: 0 to 5 road pieces, 6 not used, 7 and 8 scenery.
inline constexpr int kTiles = 9;
inline constexpr int kTilePixels = 256;
inline std::string tile(int index) {
    return "Textures/Game15_Path/tile" + std::to_string(index);
}
// The edges a road tile's road joins, by index (0 to 5): top, right, bottom, left.
struct Edges {
    bool top, right, bottom, left;
};
inline constexpr Edges kRoadEdges[6] = {
    {true, false, true, false}, {false, true, true, false}, {false, false, true, true},
    {false, true, false, true}, {true, true, false, false}, {true, false, false, true},
};

inline constexpr const char* kGrass = "Textures/Game15_Path/cesped";
inline constexpr const char* kCover = "Textures/Game15_Path/tapa";
inline constexpr const char* kHint = "Textures/Game15_Path/pista";
inline constexpr const char* kBus = "Textures/Game15_Path/autobus";
inline constexpr const char* kSchool = "Textures/Game15_Path/escuela";
inline constexpr const char* kErrorMarker = "Textures/Game15_Path/error";
inline constexpr const char* kHelp = "Textures/Game15_Path/ayuda";
inline constexpr const char* kBackground = "Textures/Game15_Path/fondo";
inline constexpr const char* kLost = "Textures/Game15_Path/perdido";

inline constexpr int kBusWidth = 320, kBusHeight = 256;
inline constexpr int kSchoolPixels = 320;
inline constexpr int kMarkerPixels = 128;
inline constexpr int kHelpPixels = 192;
inline constexpr int kBackgroundWidth = 1280, kBackgroundHeight = 720;
inline constexpr int kLostWidth = 512, kLostHeight = 320;

inline constexpr const char* kSoundComplete = "Sonidos/Game15_Path/completo";
inline constexpr const char* kSoundCorrectStep = "Sonidos/Game15_Path/paso";
inline constexpr const char* kSoundRight = "Sonidos/Game15_Path/acierto";
inline constexpr const char* kSoundError = "Sonidos/Game15_Path/error";
inline constexpr const char* kSoundHelp = "Sonidos/Game15_Path/ayuda";
inline constexpr const char* kSoundLost = "Sonidos/Game15_Path/perdido";

}  // namespace games::path_art
