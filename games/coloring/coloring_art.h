#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// What the colouring book and its pictures and sounds share.
namespace games::coloring_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 3;

// A page is drawn at a tablet's size; the picker shows it a quarter as big.
inline constexpr int kPageWidth = 1280, kPageHeight = 960;
inline constexpr int kThumbFactor = 4;
inline constexpr int kThumbWidth = kPageWidth / kThumbFactor;
inline constexpr int kThumbHeight = kPageHeight / kThumbFactor;

// The pages, in the picker's order; a page's name also names its saved colouring.
inline constexpr std::array<const char*, 14> kPages = {
    "cat",   "dog",    "fish",   "butterfly", "car",  "house",    "dinosaur",
    "train", "rocket", "turtle", "owl",       "boat", "elephant", "flower",
};
inline constexpr int pageCount() {
    return int(kPages.size());
}
inline std::string pageLines(int page) {
    return std::string("Textures/Coloring/page_") + kPages[std::size_t(page)];
}
inline std::string thumbLines(int page) {
    return std::string("Textures/Coloring/thumb_") + kPages[std::size_t(page)];
}

struct Paint {
    std::uint8_t r, g, b;
    std::array<const char*, 3> name;  // spoken when chosen: English, Spanish, Portuguese
};
// The palette: bright colours, then the ones a picture needs too (skin, brown, grey, black,
// white to paint a region back).
inline constexpr std::array<Paint, 14> kPalette = {{
    {235, 52, 52, {"red", "rojo", "vermelho"}},
    {255, 140, 26, {"orange", "naranja", "laranja"}},
    {255, 214, 10, {"yellow", "amarillo", "amarelo"}},
    {140, 214, 50, {"light green", "verde claro", "verde-claro"}},
    {30, 160, 70, {"dark green", "verde oscuro", "verde-escuro"}},
    {60, 200, 220, {"turquoise", "turquesa", "turquesa"}},
    {50, 110, 235, {"blue", "azul", "azul"}},
    {150, 80, 220, {"purple", "morado", "roxo"}},
    {255, 110, 180, {"pink", "rosa", "rosa"}},
    {255, 200, 160, {"peach", "melocotón", "pêssego"}},
    {140, 84, 40, {"brown", "marrón", "marrom"}},
    {150, 150, 160, {"gray", "gris", "cinza"}},
    {40, 36, 48, {"black", "negro", "preto"}},
    {255, 255, 255, {"white", "blanco", "branco"}},
}};
// The spoken name of palette colour `colour` in language `language` (0 English, 1 Spanish,
// 2 Portuguese).
inline std::string colourName(int colour, int language) {
    return "Sonidos/Coloring/" + std::to_string(language) + "/colour" + std::to_string(colour + 1);
}

// Brush and eraser sizes in page pixels.
inline constexpr float kBrushRadius = 22, kEraserRadius = 36;
// Changes kept for undo, and the most memory their pictures may take.
inline constexpr int kUndoSteps = 30;
inline constexpr std::size_t kUndoBytes = 64u << 20;

inline constexpr const char* kBackdrop = "Textures/Coloring/backdrop";
inline constexpr const char* kFrame = "Textures/Coloring/frame";
inline constexpr const char* kSwatch = "Textures/Coloring/swatch";
inline constexpr const char* kChosen = "Textures/Coloring/chosen";
inline constexpr const char* kBucket = "Textures/Coloring/bucket";
inline constexpr const char* kBrush = "Textures/Coloring/brush";
inline constexpr const char* kEraser = "Textures/Coloring/eraser";
inline constexpr const char* kUndo = "Textures/Coloring/undo";
inline constexpr const char* kClear = "Textures/Coloring/clear";
inline constexpr const char* kPagesButton = "Textures/Coloring/pages";
inline constexpr const char* kYes = "Textures/Coloring/yes";
inline constexpr const char* kNo = "Textures/Coloring/no";
inline constexpr const char* kDialog = "Textures/Coloring/dialog";
inline constexpr int kButtonPixels = 160;

inline constexpr const char* kSoundFill = "Sonidos/Coloring/fill";
inline constexpr const char* kSoundColour = "Sonidos/Coloring/colour";
inline constexpr const char* kSoundTool = "Sonidos/Coloring/tool";
inline constexpr const char* kSoundUndo = "Sonidos/Coloring/undo";
inline constexpr const char* kSoundClear = "Sonidos/Coloring/clear";
inline constexpr const char* kSoundPage = "Sonidos/Coloring/page";

}  // namespace games::coloring_art
