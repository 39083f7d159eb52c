#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

// What the letter album, the letter tracing and their pictures share: every letter's strokes in
// writing order, and how a stroke becomes a path (its rectangle, fill and colliders). The game
// builds each letter's colliders and fills from these numbers and the art draws the letter and
// its fill pictures from the same ones, so what the child sees is what the finger follows.
//
// Letter units: the cap height runs from y = -50 to 50 (y up), the letter centred on x = 0.
namespace games::alphabet_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 1;

inline constexpr int kLetters = 26;
inline constexpr int kLettersPerPage = 9;
inline constexpr int kColumnsPerPage = 3;
inline constexpr int kLanguages = 3;

inline constexpr float kStrokeWidth = 14;
// Every letter fits this square, strokes' thickness included.
inline constexpr float kLetterBox = 120;
// A collider box is this wide; boxes sit every half stroke width along the stroke.
inline constexpr float kColliderSide = 26;
inline constexpr float kStartSide = 30;
inline constexpr float kMarkerSide = 20;
// Art pixels per letter unit.
inline constexpr float kPixelsPerUnit = 5;
// Fill amount at which a straight stroke, or a whole turn, completes.
inline constexpr float kCompleteOffset = 0.85f;

struct Point {
    float x = 0, y = 0;
};

// How a stroke's fill follows the finger; the numbers are the game's.
enum class FillMethod { Radial = 0, Linear = 1, Point = 2 };

struct Stroke {
    FillMethod method = FillMethod::Linear;
    // The numbers shown at its start and end; its path is named "Path-from-to".
    int from = 1, to = 2;
    // Linear: from a to b. Point: the dot at a.
    Point a, b;
    // Radial: round `centre` on an ellipse of radii rx, ry, from the polar angle `start`
    // (degrees, anticlockwise from +x) through `sweep` degrees (anticlockwise when positive).
    Point centre;
    float rx = 0, ry = 0, start = 0, sweep = 0;
};

inline constexpr int kMaxStrokes = 4;

struct Letter {
    char title[2] = {};
    int strokeCount = 0;
    std::array<Stroke, kMaxStrokes> strokes{};
};

constexpr Stroke line(Point a, Point b, int from, int to) {
    return {FillMethod::Linear, from, to, a, b, {}, 0, 0, 0, 0};
}
constexpr Stroke arc(Point centre, float rx, float ry, float start, float sweep, int from, int to) {
    return {FillMethod::Radial, from, to, {}, {}, centre, rx, ry, start, sweep};
}
constexpr Stroke dot(Point at, int number) {
    return {FillMethod::Point, number, number, at, at, {}, 0, 0, 0, 0};
}

template <class... S>
constexpr Letter letter(char title, S... strokes) {
    static_assert(sizeof...(S) >= 1 && sizeof...(S) <= kMaxStrokes);
    return {{title, 0}, int(sizeof...(S)), {strokes...}};
}

// Points are numbered in the order the pen first reaches them; a stroke that ends where an earlier
// one began reuses that number, unless the pair of numbers is already a path's (D's bowl).
inline constexpr std::array<Letter, kLetters> kAlphabet = {{
    letter('A', line({0, 50}, {-38, -50}, 1, 2), line({0, 50}, {38, -50}, 1, 3),
           line({-24, -14}, {24, -14}, 4, 5)),
    letter('B', line({-18, 50}, {-18, -50}, 1, 2), arc({-18, 27.5f}, 30, 22.5f, 90, -180, 1, 3),
           arc({-18, -22.5f}, 36, 27.5f, 90, -180, 3, 2)),
    letter('C', arc({4, 0}, 42, 50, 50, 260, 1, 2)),
    letter('D', line({-30, 50}, {-30, -50}, 1, 2), arc({-30, 0}, 58, 50, 90, -180, 1, 3)),
    letter('E', line({-24, 50}, {-24, -50}, 1, 2), line({-24, 50}, {26, 50}, 1, 3),
           line({-24, 0}, {18, 0}, 4, 5), line({-24, -50}, {26, -50}, 2, 6)),
    letter('F', line({-25, 50}, {-25, -50}, 1, 2), line({-25, 50}, {25, 50}, 1, 3),
           line({-25, 0}, {17, 0}, 4, 5)),
    letter('G', arc({0, 0}, 44, 50, 45, 315, 1, 2), line({12, 0}, {44, 0}, 3, 2)),
    letter('H', line({-32, 50}, {-32, -50}, 1, 2), line({32, 50}, {32, -50}, 3, 4),
           line({-32, 0}, {32, 0}, 5, 6)),
    letter('I', line({0, 50}, {0, -50}, 1, 2), line({-20, 50}, {20, 50}, 3, 4),
           line({-20, -50}, {20, -50}, 5, 6)),
    letter('J', line({22, 50}, {22, -18}, 1, 2), arc({0, -18}, 22, 32, 0, -180, 2, 3)),
    letter('K', line({-28, 50}, {-28, -50}, 1, 2), line({26, 50}, {-26, 0}, 3, 4),
           line({-26, 0}, {28, -50}, 4, 5)),
    letter('L', line({-24, 50}, {-24, -50}, 1, 2), line({-24, -50}, {24, -50}, 2, 3)),
    letter('M', line({-38, 50}, {-38, -50}, 1, 2), line({-38, 50}, {0, -22}, 1, 3),
           line({0, -22}, {38, 50}, 3, 4), line({38, 50}, {38, -50}, 4, 5)),
    letter('N', line({-32, 50}, {-32, -50}, 1, 2), line({-32, 50}, {32, -50}, 1, 3),
           line({32, -50}, {32, 50}, 3, 4)),
    letter('O', arc({0, 0}, 44, 50, 90, 360, 1, 1)),
    letter('P', line({-18, 50}, {-18, -50}, 1, 2), arc({-18, 24}, 36, 26, 90, -180, 1, 3)),
    letter('Q', arc({0, 2}, 44, 48, 90, 360, 1, 1), line({10, -22}, {36, -52}, 2, 3)),
    letter('R', line({-28, 50}, {-28, -50}, 1, 2), arc({-28, 24}, 34, 26, 90, -180, 1, 3),
           line({-10, -2}, {28, -50}, 4, 5)),
    letter('S', arc({0, 25}, 32, 25, 30, 240, 1, 2), arc({0, -25}, 34, 25, 90, -240, 2, 3)),
    letter('T', line({-36, 50}, {36, 50}, 1, 2), line({0, 50}, {0, -50}, 3, 4)),
    letter('U', line({-32, 50}, {-32, -12}, 1, 2), arc({0, -12}, 32, 38, 180, 180, 2, 3),
           line({32, -12}, {32, 50}, 3, 4)),
    letter('V', line({-38, 50}, {0, -50}, 1, 2), line({0, -50}, {38, 50}, 2, 3)),
    letter('W', line({-46, 50}, {-24, -50}, 1, 2), line({-24, -50}, {0, 28}, 2, 3),
           line({0, 28}, {24, -50}, 3, 4), line({24, -50}, {46, 50}, 4, 5)),
    letter('X', line({-34, 50}, {34, -50}, 1, 2), line({34, 50}, {-34, -50}, 3, 4)),
    letter('Y', line({-36, 50}, {0, 2}, 1, 2), line({36, 50}, {0, 2}, 3, 2),
           line({0, 2}, {0, -50}, 2, 4)),
    letter('Z', line({-32, 50}, {32, 50}, 1, 2), line({32, 50}, {-32, -50}, 2, 3),
           line({-32, -50}, {32, -50}, 3, 4)),
}};

inline constexpr int kMaxNumber = 6;  // the highest marker number of any letter

// ---- Geometry a stroke's path is built from.

inline constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

inline Point polar(const Stroke& s, float degrees) {
    // The point of the ellipse in that direction from its centre.
    const float t = degrees / kDegrees, c = std::cos(t), n = std::sin(t);
    const float r = 1 / std::sqrt(c * c / (s.rx * s.rx) + n * n / (s.ry * s.ry));
    return {s.centre.x + r * c, s.centre.y + r * n};
}

// The stroke's centre line at fraction t (0 its start, 1 its end).
inline Point along(const Stroke& s, float t) {
    switch (s.method) {
        case FillMethod::Radial:
            return polar(s, s.start + t * s.sweep);
        case FillMethod::Linear:
            return {s.a.x + (s.b.x - s.a.x) * t, s.a.y + (s.b.y - s.a.y) * t};
        case FillMethod::Point:
            break;
    }
    return s.a;
}

inline float length(const Stroke& s) {
    constexpr int kSteps = 64;
    float total = 0;
    Point p = along(s, 0);
    for (int i = 1; i <= kSteps; ++i) {
        Point q = along(s, float(i) / kSteps);
        total += std::hypot(q.x - p.x, q.y - p.y);
        p = q;
    }
    return total;
}

inline bool closed(const Stroke& s) {
    return s.method == FillMethod::Point ||
           (s.method == FillMethod::Radial && std::abs(s.sweep) >= 360);
}

// Fill origins of a radial fill, as the game's pictures number them.
enum Origin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// The rectangle a stroke's path fills, in letter units, and how it is filled.
struct PathBox {
    Point centre;
    float width = 0, height = 0;
    float rotation = 0;           // degrees anticlockwise: the path's
    bool horizontal = false;      // a straight fill along the width, else along the height
    bool flip = false;            // a straight fill from the right, or from the bottom
    int fillOrigin = Bottom;      // radial: where the fill starts before the fill picture turns
    bool clockwise = false;       // radial
    float radialAngleOffset = 0;  // radial: degrees from the origin to the stroke's start
    float fillRotation = 0;       // radial: the fill picture's turn in the path, degrees
    float completeOffset = kCompleteOffset;
};

inline PathBox pathBox(const Stroke& s) {
    PathBox box;
    const float t = kStrokeWidth;
    switch (s.method) {
        case FillMethod::Linear: {
            box.centre = {(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2};
            const float l = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
            // The fill runs over the caps too: complete once the finger has gone that share of
            // the stroke itself, which a short stroke would otherwise never reach.
            box.completeOffset = (t / 2 + kCompleteOffset * l) / (l + t);
            if (s.a.y == s.b.y) {
                // Unturned, a straight fill along the width starts at the right.
                box.horizontal = true;
                box.width = l + t;
                box.height = t;
                box.flip = s.a.x < s.b.x;
            } else {
                // Turned so its top is the upper end; unflipped, the fill starts at the top.
                const Point up = s.a.y > s.b.y ? s.a : s.b, down = s.a.y > s.b.y ? s.b : s.a;
                box.rotation = std::atan2(-(up.x - down.x), up.y - down.y) * kDegrees;
                box.width = t;
                box.height = l + t;
                box.flip = s.a.y < s.b.y;
            }
            return box;
        }
        case FillMethod::Radial: {
            box.centre = s.centre;
            box.width = box.height = 2 * std::max(s.rx, s.ry) + t + 2;
            box.clockwise = s.sweep < 0;
            // The origin at or before the start, in the fill's direction; the picture turns on
            // to the start and the angle is measured back from there.
            const float start = std::fmod(std::fmod(s.start, 360.f) + 360.f, 360.f);
            const float origin =
                box.clockwise ? std::ceil(start / 90) * 90 : std::floor(start / 90) * 90;
            box.radialAngleOffset = box.clockwise ? origin - start : start - origin;
            box.fillRotation = box.clockwise ? -box.radialAngleOffset : box.radialAngleOffset;
            constexpr int kOriginAt[] = {Right, Top, Left, Bottom};  // 0, 90, 180, 270 degrees
            box.fillOrigin = kOriginAt[int(std::lround(origin / 90)) % 4];
            box.completeOffset = kCompleteOffset * std::min(1.f, std::abs(s.sweep) / 360);
            return box;
        }
        case FillMethod::Point:
            box.centre = s.a;
            box.width = box.height = t + 2;
            return box;
    }
    return box;
}

// Centres of the collider boxes that cover the stroke, start to end.
template <class F>
void forEachColliderCentre(const Stroke& s, F&& f) {
    const int n = std::max(1, int(std::ceil(length(s) / (kStrokeWidth / 2))));
    for (int i = 0; i <= n; ++i) f(along(s, float(i) / float(n)));
}

// ---- Pictures and sounds.

inline constexpr const char* kTextures = "Textures/Game1_Alphabet/";
inline constexpr const char* kSounds = "Sonidos/Game1_Alphabet/";

inline std::string pathName(const Stroke& s) {
    return "Path-" + std::to_string(s.from) + "-" + std::to_string(s.to);
}
// The letter drawn as a track for the fills to cover.
inline std::string trackPicture(const Letter& l) {
    return std::string(kTextures) + "Letters/" + l.title;
}
// A stroke's fill: white, so a pencil's colour tints it.
inline std::string fillPicture(const Letter& l, const Stroke& s) {
    return std::string(kTextures) + "Fills/" + l.title + "-" + std::to_string(s.from) + "-" +
           std::to_string(s.to);
}
inline std::string numberPicture(int n) {
    return std::string(kTextures) + "Numbers/" + std::to_string(n);
}
// The letter's spoken name in language index 0 (English), 1 (Spanish) or 2 (Portuguese).
inline std::string letterName(int languageIndex, const Letter& l) {
    return std::string(kSounds) + "Letters/" + std::to_string(languageIndex) + "/" + l.title;
}

inline constexpr const char* kHand = "Textures/Game1_Alphabet/hand";
// Where the hand picture's fingertip is, as fractions of its width and height from the bottom left.
inline constexpr Point kHandTip{0.38f, 0.94f};
inline constexpr const char* kGlow = "Textures/Game1_Alphabet/glow";
inline constexpr const char* kBackground = "Textures/Game1_Alphabet/background";
inline constexpr const char* kAlbumBackground = "Textures/Game1_Alphabet/album";
inline constexpr const char* kCard = "Textures/Game1_Alphabet/card";
inline constexpr const char* kCover = "Textures/Game1_Alphabet/cover";
inline constexpr const char* kLock = "Textures/Game1_Alphabet/lock";
inline constexpr const char* kStarOn = "Textures/Game1_Alphabet/star_on";
inline constexpr const char* kStarOff = "Textures/Game1_Alphabet/star_off";
inline constexpr const char* kDotOn = "Textures/Game1_Alphabet/dot_on";
inline constexpr const char* kDotOff = "Textures/Game1_Alphabet/dot_off";
inline constexpr const char* kArrowLeft = "Textures/Game1_Alphabet/arrow_left";
inline constexpr const char* kArrowRight = "Textures/Game1_Alphabet/arrow_right";
inline constexpr const char* kSpeaker = "Textures/Game1_Alphabet/speaker";
inline constexpr const char* kReset = "Textures/Game1_Alphabet/reset";
inline constexpr const char* kAlbum = "Textures/Game1_Alphabet/album_button";
inline constexpr const char* kClock = "Textures/Game1_Alphabet/clock";
inline constexpr const char* kBar = "Textures/Game1_Alphabet/bar";
inline constexpr const char* kBarBack = "Textures/Game1_Alphabet/bar_back";
inline constexpr const char* kYes = "Textures/Game1_Alphabet/yes";
inline constexpr const char* kNo = "Textures/Game1_Alphabet/no";
inline constexpr const char* kPanel = "Textures/Game1_Alphabet/panel";

// The pencils, left to right; the first is the one picked when a letter opens.
struct Pencil {
    unsigned rgb;
};
inline constexpr std::array<Pencil, 6> kPencils = {
    {{0xff4d4d}, {0xff9f1c}, {0xffd23f}, {0x3cc45a}, {0x3f8cff}, {0xb05cff}}};
inline std::string pencilPicture(int index) {
    return std::string(kTextures) + "Pencils/" + std::to_string(index + 1);
}

inline constexpr const char* kSoundCompleted = "Sonidos/Game1_Alphabet/completed";
inline constexpr const char* kSoundCorrect = "Sonidos/Game1_Alphabet/correct";
inline constexpr const char* kSoundWrong = "Sonidos/Game1_Alphabet/wrong";
inline constexpr const char* kSoundLocked = "Sonidos/Game1_Alphabet/locked";
inline constexpr const char* kSoundStar = "Sonidos/Game1_Alphabet/star";
inline constexpr const char* kSoundBubble = "Sonidos/Game1_Alphabet/bubble";

}  // namespace games::alphabet_art
