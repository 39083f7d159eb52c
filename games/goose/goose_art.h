#pragma once

#include <array>
#include <string>

// What the goose board and its pictures share: the squares and where they lie, the players'
// colours, and the paths of the pictures and sounds.
namespace games::goose_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 4;

inline constexpr int kSquares = 63;  // 0 the start, 62 the goal
inline constexpr int kGoal = 62;
inline constexpr int kPlayers = 4;

// What a square does, by the name of its object.
enum class Kind {
    Ficha,
    Oca,
    UltimaOca,
    PrimerPuente,
    SegundoPuente,
    PrimerDado,
    SegundoDado,
    Posada,
    Pozo,
    Laberinto,
    Carcel,
    Muerte,
    Fin,
};
inline constexpr int kKindCount = 13;
inline constexpr std::array<const char*, kKindCount> kKindNames = {
    "Ficha",  "Oca",  "UltimaOca", "PrimerPuente", "SegundoPuente", "PrimerDado", "SegundoDado",
    "Posada", "Pozo", "Laberinto", "Carcel",       "Muerte",        "Fin"};
constexpr const char* name(Kind k) {
    return kKindNames[int(k)];
}

// The special squares where a child knows them on the classic board, counted from 0.
struct Special {
    int square;
    Kind kind;
};
inline constexpr Special kSpecials[] = {
    {4, Kind::Oca},          {5, Kind::PrimerPuente},
    {8, Kind::Oca},          {11, Kind::SegundoPuente},
    {13, Kind::Oca},         {17, Kind::Oca},
    {18, Kind::Posada},      {22, Kind::Oca},
    {25, Kind::PrimerDado},  {26, Kind::Oca},
    {30, Kind::Pozo},        {31, Kind::Oca},
    {35, Kind::Oca},         {40, Kind::Oca},
    {41, Kind::Laberinto},   {44, Kind::Oca},
    {49, Kind::Oca},         {51, Kind::Carcel},
    {52, Kind::SegundoDado}, {53, Kind::Oca},
    {57, Kind::Muerte},      {58, Kind::UltimaOca},
    {62, Kind::Fin},
};

constexpr std::array<Kind, kSquares> kinds() {
    std::array<Kind, kSquares> k{};
    k.fill(Kind::Ficha);
    for (Special s : kSpecials) k[s.square] = s.kind;
    return k;
}
inline constexpr std::array<Kind, kSquares> kSquareKinds = kinds();

// What the rules rely on: the goal is last, and every goose has another goose further on.
constexpr bool rulesHold() {
    if (kSquareKinds[kGoal] != Kind::Fin) return false;
    for (int k = 0; k < kSquares; ++k) {
        if (kSquareKinds[k] != Kind::Oca) continue;
        bool next = false;
        for (int j = k + 1; j < kSquares; ++j)
            next = next || kSquareKinds[j] == Kind::Oca || kSquareKinds[j] == Kind::UltimaOca;
        if (!next) return false;
    }
    return true;
}
static_assert(rulesHold());

// The board is a grid walked as a spiral: from the bottom left corner along the bottom row, then
// turning left at every edge or square already walked, inwards to the goal.
inline constexpr int kColumns = 9, kRows = 7;
static_assert(kColumns * kRows == kSquares);

struct Cell {
    int column = 0, row = 0;  // row 0 at the bottom of the overview
};

constexpr std::array<Cell, kSquares> spiral() {
    std::array<Cell, kSquares> cells{};
    bool walked[kColumns][kRows] = {};
    int c = 0, r = 0, dc = 1, dr = 0;
    for (int k = 0; k < kSquares; ++k) {
        cells[k] = {c, r};
        walked[c][r] = true;
        int nc = c + dc, nr = r + dr;
        if (nc < 0 || nc >= kColumns || nr < 0 || nr >= kRows || walked[nc][nr]) {
            int turned = dc;
            dc = -dr;
            dr = turned;
            nc = c + dc;
            nr = r + dr;
        }
        c = nc;
        r = nr;
    }
    return cells;
}
inline constexpr std::array<Cell, kSquares> kCells = spiral();

// The way square k faces: towards the next square (the goal faces the way it was entered).
constexpr Cell heading(int k) {
    int from = k < kGoal ? k : kGoal - 1;
    return {kCells[from + 1].column - kCells[from].column, kCells[from + 1].row - kCells[from].row};
}

// The board picture: a square's pixels and the frame around the grid.
inline constexpr int kSquarePixels = 200, kFramePixels = 48;
inline constexpr int kBoardPixelsX = kColumns * kSquarePixels + 2 * kFramePixels;
inline constexpr int kBoardPixelsY = kRows * kSquarePixels + 2 * kFramePixels;
// The board in the world: lying on y = 0, centred on the origin, +z towards the overview's top.
inline constexpr float kSquareSize = 0.3f;
inline constexpr float kBoardWidth = kBoardPixelsX * kSquareSize / kSquarePixels;
inline constexpr float kBoardDepth = kBoardPixelsY * kSquareSize / kSquarePixels;

struct Point {
    float x = 0, y = 0;
};
// A square's centre on the board in world x and z.
constexpr Point squareCentre(int k) {
    return {(kCells[k].column - (kColumns - 1) / 2.f) * kSquareSize,
            (kCells[k].row - (kRows - 1) / 2.f) * kSquareSize};
}
// A square's centre in the board picture, in pixels from its top left.
constexpr Point squarePixel(int k) {
    return {kFramePixels + (kCells[k].column + 0.5f) * kSquarePixels,
            kFramePixels + (kRows - 1 - kCells[k].row + 0.5f) * kSquarePixels};
}

// The players' colours, by player index: yellow, green, red, blue.
struct Rgb {
    int r, g, b;
};
inline constexpr std::array<Rgb, kPlayers> kPlayerColours = {
    {{255, 174, 0}, {57, 203, 99}, {236, 31, 36}, {0, 142, 255}}};

// Each player's panel on the overview, by player index.
inline constexpr std::array<const char*, kPlayers> kPanelNames = {"AMARILLO", "VERDE", "ROJO",
                                                                  "AZUL"};

// A token's picture and the tokens' size on the board (world units).
inline constexpr int kTokenPixels = 256;
inline constexpr float kTokenSize = 0.27f;

inline constexpr const char* kBoard = "Textures/Game4_Oca/tablero";
// The same board with the pixels the overview needs up to a 1920 x 1080 screen: the first screen
// decodes and fits a third of the full picture's pixels, which the play view's close-up needs.
inline constexpr const char* kBoardOverview = "Textures/Game4_Oca/tablero_vista";
inline constexpr int kOverviewPixelsY = 800;
inline constexpr int kOverviewPixelsX =
    (kBoardPixelsX * kOverviewPixelsY + kBoardPixelsY / 2) / kBoardPixelsY;
inline std::string token(int player) {
    return "Textures/Game4_Oca/ficha" + std::to_string(player);
}

// The status box of a player: playing, at the inn, in the well, in prison.
enum class Status { Oca, Posada, Pozo, Carcel };
inline constexpr std::array<const char*, 4> kStatusNames = {"oca", "posada", "pozo", "carcel"};
inline std::string status(Status s, int player) {
    return std::string("Textures/Game4_Oca/estado_") + kStatusNames[int(s)] +
           std::to_string(player);
}

// The die as the play view shows the value thrown: its faces 1 to 6.
inline std::string dieFace(int value) {
    return "Textures/Game4_Oca/dado" + std::to_string(value);
}
// The thrown die's faces (square, edge to edge), the frame the hovering die shows in, and the
// die board's cloth.
inline std::string cubeFace(int value) {
    return "Textures/Game4_Oca/cara" + std::to_string(value);
}
inline constexpr const char* kDieFrame = "Textures/Game4_Oca/marco_dado";
inline constexpr int kDieFramePixels = 192;
inline constexpr const char* kCloth = "Textures/Game4_Oca/tapete";

// The pictures that pop up when a move ends on a square, and the win announcement's.
enum class Show { Oca, Dados, Puente, Pozo, Carcel, Laberinto, Posada, Muerte, Ganar };
inline constexpr int kShows = 9;
inline constexpr std::array<const char*, kShows> kShowNames = {
    "oca", "dados", "puente", "pozo", "carcel", "laberinto", "posada", "muerte", "ganar"};
inline std::string show(Show s) {
    return std::string("Textures/Game4_Oca/animacion_") + kShowNames[int(s)];
}
inline constexpr int kShowPixels = 400;

// Rounded panels, white so the scene can tint them: a player's panel and the announcement box.
inline constexpr const char* kPanel = "Textures/Game4_Oca/panel";
inline constexpr int kPanelWidth = 280, kPanelHeight = 150;
inline constexpr const char* kBox = "Textures/Game4_Oca/caja";
inline constexpr int kBoxWidth = 880, kBoxHeight = 120;

inline constexpr const char* kSoundStep = "Sonidos/Game4_Oca/paso";
inline constexpr const char* kSoundDado = "Sonidos/Game4_Oca/dado";
inline constexpr const char* kSoundOca = "Sonidos/Game4_Oca/oca";
inline constexpr const char* kSoundPuente = "Sonidos/Game4_Oca/puente";
inline constexpr const char* kSoundMuerte = "Sonidos/Game4_Oca/muerte";
inline constexpr const char* kSoundPosada = "Sonidos/Game4_Oca/posada";
inline constexpr const char* kSoundGanar = "Sonidos/Game4_Oca/ganar";
// The bell of a throw and the knock of the die landing.
inline constexpr const char* kSoundBell = "Sonidos/bell";
inline constexpr const char* kSoundAlCaer = "Sonidos/sonidoAlCaer";

}  // namespace games::goose_art
