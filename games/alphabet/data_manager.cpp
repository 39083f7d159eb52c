/*
 * Keeps each letter's stars, lock and stroke colours as separate entries in the world's settings
 * store. Every change goes through write(), which saves the store at once, so callers have nothing
 * to flush. Reads go straight to the store and fall back to a default when an entry is absent or
 * cannot be used. Letters are known only by number, and no range is checked here. All keys share
 * one prefix, which lets a reset find them without knowing how many letters there are.
 */
#include "games/alphabet/data_manager.h"

#include <functional>
#include <string>
#include <string_view>

#include "app/progress_reset.h"
#include "engine/number_text.h"
#include "engine/world.h"

namespace games {

namespace {

// Saved progress is found by this text: with another prefix, earlier entries would be neither read
// nor erased by ResetGame.
constexpr std::string_view kPrefix = "Shape-";

// key(3, "Stars") gives "Shape-3-Stars", and pathKey(3, 1, 2) gives "Shape-3-Path-1-2".
std::string key(int ID, std::string_view what) {
    return std::string(kPrefix) + std::to_string(ID) + "-" + std::string(what);
}

std::string pathKey(int ID, int from, int to) {
    return key(ID, "Path-" + std::to_string(from) + "-" + std::to_string(to));
}

void write(const std::function<void(engine::SettingsStore&)>& change) {
    engine::SettingsStore& store = engine::world().settings;
    change(store);
    store.save();
}

// "r,g,b,a" with each a number; anything else is no colour.
std::optional<engine::Color> parseColor(std::string_view text) {
    float parts[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',');
        // The first three parts must be followed by a comma and the fourth must not. "1,0,0" fails
        // at its third part, and "1,0,0,1," at its fourth.
        if ((i < 3) == (comma == std::string_view::npos)) return std::nullopt;
        std::string_view part = text.substr(0, comma);
        std::optional<float> number = engine::parseFloat(part);
        // Written as a negated range so that a NaN, which fails every comparison, is refused along
        // with numbers outside 0 to 1.
        if (!number || !(*number >= 0 && *number <= 1)) return std::nullopt;
        parts[i] = *number;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

void DataManager::SaveShapeStars(int ID, StarsNumber stars) {
    write([&](auto& store) { store.setInt(key(ID, "Stars"), int(stars)); });
}

StarsNumber DataManager::GetShapeStars(int ID) {
    const int stars = engine::world().settings.getInt(key(ID, "Stars"), 0);
    // The range is tested before the cast, so a stored 7 never becomes an enum value without a
    // name.
    return stars >= 1 && stars <= 3 ? StarsNumber(stars) : StarsNumber::ZERO;
}

bool DataManager::IsShapeLocked(int ID) {
    return engine::world().settings.getInt(key(ID, "isLocked"), 1) == 1;
}

void DataManager::SaveShapeLockedStatus(int ID, bool isLocked) {
    write([&](auto& store) { store.setInt(key(ID, "isLocked"), isLocked ? 1 : 0); });
}

void DataManager::SaveShapePathColor(int ID, int from, int to, engine::Color c) {
    // Shortest text that reads back as the same number.
    std::string value;
    // The order r, g, b, a must match the order in which parseColor fills its parts.
    for (float part : {c.r, c.g, c.b, c.a}) {
        if (!value.empty()) value += ",";
        value += engine::shortestText(part);
    }
    write([&](auto& store) { store.setString(pathKey(ID, from, to), value); });
}

std::optional<engine::Color> DataManager::GetShapePathColor(int ID, int from, int to) {
    const engine::SettingsStore& store = engine::world().settings;
    const std::string k = pathKey(ID, from, to);
    if (!store.hasKey(k)) return std::nullopt;
    return parseColor(store.getString(k));
}

void DataManager::ResetGame() {
    write([](auto& store) { store.deleteKeysWithPrefix(kPrefix); });
}

namespace {

// The texts stand in the order English, Spanish, Portuguese, and the question is split over two
// lines. ResetGame is handed over to be called later, not run here.
const app::ProgressReset kProgress({
    "Letters",
    {"Reset the letters", "Borrar las letras", "Apagar as letras"},
    {{{"Erase the stars and the open letters", "¿Borrar las estrellas y las letras",
       "Apagar as estrelas e as letras"},
      {"of the alphabet?", "abiertas del alfabeto?", "abertas do alfabeto?"}}},
    "Alphabet progress erased",
    DataManager::ResetGame,
});

}  // namespace

}  // namespace games
