/*
 * Holds the fixed data of the logic grid: its dimensions, paint colours, pictures to copy, and the
 * resource paths of its textures and sounds. The pictures are written as strings of digits so that
 * they can be read and edited as drawings. levelTable turns them into numbers while compiling and
 * stops the build on a malformed one, so code that reads kLevelTable needs no checks of its own.
 * The scene builder takes the grid size, palette and paths from here, so a change to them reaches
 * the layout too.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// What the logic grid and its pictures share: the palette, the pictures to copy, and the paths.
namespace games::logic_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 10;

// The scene derives its cell step from this, (1 - 2 * 0.03) / 10 = 0.094 of a grid's side. Cells
// are numbered row by row, so cell 37 is row 3, column 7.
inline constexpr int kSide = 10;  // cells per row and per column
inline constexpr int kCells = kSide * kSide;
// Must equal the number of pictures below. One picture too many does not compile, and one too few
// leaves an empty string that levelTable rejects.
inline constexpr int kLevels = 23;

// Channels run from 0 to 255. Equality compares all four, so two colours that differ only in alpha
// are not equal.
struct Rgba8 {
    int r, g, b, a;
    friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

// The paint colours; the pictures use indices 0 to 4.
inline constexpr std::array<Rgba8, 5> kPalette = {{
    {255, 255, 255, 255},  // white
    {76, 201, 90, 255},    // green
    {255, 210, 50, 255},   // yellow
    {66, 135, 245, 255},   // blue
    {235, 64, 52, 255},    // red
}};
// Follows the palette, and the scene makes one button per colour. The digits in kPictures are
// positions in kPalette, so reordering it repaints the pictures, and one digit per cell allows ten
// colours at most. The wide layout's column is 5 * 96 + 4 * 8 = 512 high, just inside the painted
// grid's 520; a sixth button would make it 616 and stick out.
inline constexpr int kColors = int(kPalette.size());

// The pictures to copy, one palette index per cell, rows top to bottom, each left to right.
inline constexpr std::array<std::string_view, kLevels> kPictures = {
    // 0
    "0004444000"
    "0044444400"
    "0444444440"
    "4444444444"
    "0033333300"
    "0033333300"
    "0033223300"
    "0033223300"
    "1111111111"
    "1111111111",
    // 1
    "0022222200"
    "0022222200"
    "0023223200"
    "0022222200"
    "2022332202"
    "2244444422"
    "0044444400"
    "0022222200"
    "0022222200"
    "0222002220",
    // 2
    "0000011111"
    "1111110001"
    "4141000001"
    "1211000001"
    "0200000001"
    "0001111111"
    "0001000000"
    "0001111110"
    "0000000010"
    "1111111110",
    // 3
    "1111111111"
    "1111111111"
    "1444114441"
    "4404444044"
    "1444114441"
    "1111111111"
    "1111111111"
    "1000000001"
    "1100000011"
    "1111111111",
    // 4
    "0044444400"
    "0444444440"
    "0424442440"
    "0444444440"
    "0444444440"
    "0424444440"
    "0442222440"
    "0444444440"
    "0444444440"
    "0404004040",
    // 5
    "4444444444"
    "4232222324"
    "4333223334"
    "4232222324"
    "4222442224"
    "4242222424"
    "4244224424"
    "4224444224"
    "4422222244"
    "4444444444",
    // 6
    "3000030000"
    "3333330000"
    "3233230000"
    "3333330000"
    "0344300033"
    "0003000003"
    "0333333333"
    "0303003030"
    "0303003030"
    "0003000030",
    // 7
    "3333330033"
    "3333300003"
    "3333300003"
    "3333330033"
    "3331333333"
    "3311133331"
    "3111113311"
    "1111111111"
    "4444444444"
    "4444444444",
    // 8
    "3334444444"
    "3334444444"
    "3334444444"
    "3330000222"
    "3330000222"
    "3330000222"
    "3330000222"
    "1111111222"
    "1111111222"
    "1111111222",
    // 9
    "0000330000"
    "0003333000"
    "0333333330"
    "0032332300"
    "0033333300"
    "0033333300"
    "0033223300"
    "3333223333"
    "0003333000"
    "0000330000",
    // 10
    "3333333333"
    "3334444433"
    "3434040434"
    "3434444434"
    "3434424434"
    "4444444444"
    "4343434343"
    "4343434343"
    "4343434343"
    "4343434343",
    // 11
    "0000000222"
    "0111000222"
    "1111100222"
    "1111100000"
    "0111000040"
    "0030040424"
    "0030424040"
    "0030040010"
    "1111111111"
    "1111111111",
    // 12
    "3333333333"
    "3223333223"
    "3223333223"
    "3333333333"
    "3333333333"
    "3344444433"
    "3340000433"
    "3344444433"
    "3333333333"
    "3333333333",
    // 13
    "0000440000"
    "0000440000"
    "0044444400"
    "0042442400"
    "4444444444"
    "4441441444"
    "0044114400"
    "0044444400"
    "0000440000"
    "0000440000",
    // 14
    "3333333333"
    "3333303333"
    "3333003333"
    "3330003333"
    "3300003333"
    "3333303333"
    "3333303333"
    "3000000003"
    "3300000033"
    "3333333333",
    // 15
    "2232222322"
    "2232222322"
    "3333333333"
    "2232222322"
    "2232222322"
    "2232222322"
    "2232222322"
    "3333333333"
    "2232222322"
    "2232222322",
    // 16
    "0111004440"
    "0111004440"
    "0111004440"
    "0010000400"
    "1111144444"
    "1010000404"
    "0010000400"
    "0111004440"
    "0101004040"
    "0101004040",
    // 17
    "3343333433"
    "3444334443"
    "4444444444"
    "4444444444"
    "4444444444"
    "4444444444"
    "3444444443"
    "3344444433"
    "3334444333"
    "3333443333",
    // 18
    "4444422222"
    "4444422222"
    "4444422222"
    "4444422222"
    "4444422222"
    "1111133333"
    "1111133333"
    "1111133333"
    "1111133333"
    "1111133333",
    // 19
    "3333330003"
    "3333330303"
    "3332230003"
    "3322223030"
    "3222200000"
    "2222202033"
    "2222220003"
    "1111110101"
    "1111100100"
    "1111111111",
    // 20
    "3333344444"
    "3333341114"
    "3333342124"
    "3333331113"
    "3333111433"
    "3331111111"
    "3111111133"
    "1111111111"
    "3311311333"
    "3313331333",
    // 21
    "0000000000"
    "0000000000"
    "0200130020"
    "2221133222"
    "4444444444"
    "0444444440"
    "0044444400"
    "0004444000"
    "0000440000"
    "0004444000",
    // 22
    "3131313131"
    "1313131313"
    "3131313131"
    "1313131313"
    "3131313131"
    "1313131313"
    "3131313131"
    "1313131313"
    "3131313131"
    "1313131313",
};

// kPictures as a table of palette indices: [level][cell].
using Level = std::array<int, kCells>;
// Being consteval, it runs only in the compiler, where reaching a throw is a compile error; no
// exception can occur in the running game.
consteval std::array<Level, kLevels> levelTable() {
    std::array<Level, kLevels> table{};
    for (int level = 0; level < kLevels; ++level) {
        // The ten row literals of a picture join into one string of 100 digits. A forgotten comma
        // between two pictures joins those as well, and the length of 200 is caught here, as is a
        // row with a digit missing.
        if (kPictures[level].size() != kCells) throw "a picture needs one digit per cell";
        for (int i = 0; i < kCells; ++i) {
            // The digits' character codes are consecutive, so '4' - '0' is 4, red. In picture 0,
            // cell 23 is row 2, column 3, a '4', and becomes table[0][23] = 4.
            const int colour = kPictures[level][i] - '0';
            if (colour < 0 || colour >= kColors) throw "a picture uses a colour off the palette";
            table[level][i] = colour;
        }
    }
    return table;
}
// Initialising this constant is what makes the compiler run the checks, in each source file that
// includes the header.
inline constexpr std::array<Level, kLevels> kLevelTable = levelTable();

// Used by colorButton only; the paths below spell the folder out, so moving the textures means
// changing those as well.
inline constexpr const char* kFolder = "Textures/Game10_Logic/";
// Palette button i's picture.
inline std::string colorButton(int i) {
    // The parentheses make the inner sum a std::string first; without them two character pointers
    // would be added, which does not compile. colorButton(2) gives "Textures/Game10_Logic/color2".
    return kFolder + ("color" + std::to_string(i));
}
inline constexpr const char* kRing = "Textures/Game10_Logic/ring";  // round the chosen colour
inline constexpr const char* kHelp = "Textures/Game10_Logic/help";
inline constexpr const char* kCheck = "Textures/Game10_Logic/check";
inline constexpr const char* kFrame = "Textures/Game10_Logic/frame";
inline constexpr const char* kPanel = "Textures/Game10_Logic/panel";
inline constexpr const char* kStar = "Textures/Game10_Logic/star";
// Lies under kStar at the same spot and size in the results panel, so the two outlines should
// match.
inline constexpr const char* kStarOff = "Textures/Game10_Logic/star_off";
inline constexpr const char* kBar = "Textures/Game10_Logic/bar";
// Stretched over the middle 95 percent of the bar's width and uncovered horizontally as the fill
// amount grows from 0.
inline constexpr const char* kBarFill = "Textures/Game10_Logic/bar_fill";
// Drawn in the cells of the help grid at 0.42 of a cell, so the paint stays visible around it. On
// the 520 wide grid a cell is 0.086 * 520 = 44.7 and the dot about 18.8.
inline constexpr const char* kHelpDot = "Textures/Game10_Logic/dot";
// Sizes in pixels, apart from the board's units in which the scene lays things out: a palette
// button is 96 units wide there, a help or check button 110.
inline constexpr int kButtonPixels = 192;  // palette, help and check buttons
inline constexpr int kFramePixels = 512;   // a grid's back
// Has the shape of the scene's panel, 460 by 320 units, at 1.5 times the numbers; another ratio
// would stretch the picture.
inline constexpr int kPanelWidth = 690, kPanelHeight = 480;
inline constexpr int kStarPixels = 192;
// Twice the scene's bar of 340 by 44 units, so the same ratio applies.
inline constexpr int kBarWidth = 680, kBarHeight = 88;
inline constexpr int kDotPixels = 64;

// Written like the texture paths, without a file extension; the scene loads these four once and
// hands the clips to the game.
inline constexpr const char* kSoundTouch = "Sonidos/Game10_Logic/touch";
inline constexpr const char* kSoundStep = "Sonidos/Game10_Logic/correct_step";
inline constexpr const char* kSoundFail = "Sonidos/Game10_Logic/fallo";
inline constexpr const char* kSoundWin = "Sonidos/Game10_Logic/win_ini";

}  // namespace games::logic_art
