/*
 * Writes a world as one JSON document straight to a stream, with no tree built in memory first.
 * writeDump goes section by section and writeObject recurses through the scene, while the small
 * helpers quote strings, print numbers and place commas. In each list the separator starts empty
 * and becomes a comma after the first item, so an empty list is still valid JSON. writeDumpFile
 * does the same into a file and reports whether the writing worked.
 */
#include "platform/dump.h"

#include <cmath>
#include <fstream>

#include "engine/number_text.h"
#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace platform {

namespace {

// A JSON string: UTF-8 passes through, control characters are escaped and
// bytes that are not UTF-8 become U+FFFD so the file always parses.
void writeString(std::ostream& out, std::string_view s) {
    static const char* hex = "0123456789abcdef";
    out << '"';
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s[0]);
        std::size_t length = engine::utf8SequenceLength(s);
        // A byte that starts no valid sequence is replaced alone and the scan resumes at the next
        // one, so good text after it is kept and the loop always moves forward.
        if (length == 0) {
            out << "\\ufffd";
            length = 1;
        } else if (c == '"' || c == '\\') {
            out << '\\' << char(c);
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\r') {
            out << "\\r";
        } else if (c == '\t') {
            out << "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out << "\\u00" << hex[c >> 4] << hex[c & 0xF];
        } else {
            // Writes a character of several bytes whole, so its later bytes are never looked at on
            // their own.
            out << s.substr(0, length);
        }
        s.remove_prefix(length);
    }
    out << '"';
}

// Shortest text that reads back as the same value; null for what JSON cannot hold.
template <class T>
void writeNumber(std::ostream& out, T value) {
    // JSON has no infinity or NaN, and printing one would make the whole file unreadable to a
    // parser.
    if (!std::isfinite(value)) {
        out << "null";
        return;
    }
    out << engine::shortestText(value);
}

void writeNumbers(std::ostream& out, std::initializer_list<float> values) {
    out << '[';
    const char* separator = "";
    for (float v : values) {
        out << separator;
        writeNumber(out, v);
        separator = ",";
    }
    out << ']';
}

// The comma comes first, so this suits only members after the first; callers write the first key
// of an object by hand.
void writeKey(std::ostream& out, std::string_view key) {
    out << ',';
    writeString(out, key);
    out << ':';
}

// Writes the object and then its descendants into one flat array, parents before children; the
// path tells where each belongs. separator is a reference shared by the whole recursion, so only
// the very first object goes without a comma.
void writeObject(std::ostream& out, const engine::Object& o, const char*& separator) {
    out << separator << "\n  {\"path\":";
    separator = ",";
    writeString(out, o.path());
    writeKey(out, "name");
    writeString(out, o.name);
    writeKey(out, "active");
    out << (o.activeInHierarchy() ? "true" : "false");
    if (auto* text = o.get<engine::Text>()) {
        writeKey(out, "text");
        writeString(out, text->text);
    }
    const engine::Graphic* graphic = o.get<engine::Graphic>();
    const engine::SpriteRenderer* sprite = o.get<engine::SpriteRenderer>();
    if (graphic || sprite) {
        // When an object has both, the graphic's color is the one written.
        engine::Color c = graphic ? graphic->color : sprite->color;
        writeKey(out, "color");
        writeNumbers(out, {c.r, c.g, c.b, c.a});
    }
    if (auto* rect = o.rect()) {
        // For a rectangle, position is its lowest corner and has two numbers: corners (10, 20) and
        // (110, 60) give position [10,20] and size [100,40]. Other objects get three numbers and
        // no size.
        engine::Bounds b = rect->worldBounds();
        writeKey(out, "position");
        writeNumbers(out, {b.min.x, b.min.y});
        writeKey(out, "size");
        writeNumbers(out, {b.max.x - b.min.x, b.max.y - b.min.y});
    } else {
        engine::Vec3 p = o.position();
        writeKey(out, "position");
        writeNumbers(out, {p.x, p.y, p.z});
    }
    if (auto* image = o.get<engine::Image>()) {
        writeKey(out, "fillAmount");
        writeNumber(out, image->fillAmount);
        if (image->texture) {
            writeKey(out, "texture");
            writeString(out, image->texture->path);
        }
    }
    if (auto* raw = o.get<engine::RawImage>(); raw && raw->texture) {
        writeKey(out, "texture");
        writeString(out, raw->texture->path);
    }
    out << '}';
    for (const auto& child : o.children()) writeObject(out, *child, separator);
}

}  // namespace

void writeDump(const engine::World& world, std::ostream& out) {
    out << "{\"scene\":";
    writeString(out, world.activeScene());
    writeKey(out, "frame");
    out << world.time.frameCount;

    out << ",\n\"objects\":[";
    const char* separator = "";
    for (const auto& root : world.roots()) writeObject(out, *root, separator);

    out << "],\n\"settings\":{";
    separator = "";
    // Settings form one JSON object keyed by name, unlike the arrays around them.
    for (const auto& [key, value] : world.settings.entries()) {
        out << separator << "\n  ";
        separator = ",";
        writeString(out, key);
        out << ':';
        writeString(out, value);
    }

    out << "},\n\"sounds\":[";
    separator = "";
    for (const auto& sound : world.audio.played()) {
        out << separator << "\n  {\"clip\":";
        separator = ",";
        writeString(out, sound.clip);
        writeKey(out, "source");
        writeString(out, sound.source);
        writeKey(out, "volume");
        writeNumber(out, sound.volume);
        writeKey(out, "time");
        writeNumber(out, sound.time);
        out << '}';
    }

    out << "],\n\"log\":[";
    separator = "";
    for (const auto& entry : world.log.entries()) {
        out << separator << "\n  {\"level\":\"" << engine::levelName(entry.level) << "\",\"text\":";
        separator = ",";
        writeString(out, entry.text);
        out << '}';
    }
    out << "]}\n";
}

bool writeDumpFile(const engine::World& world, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    writeDump(world, out);
    // Closing pushes out what is still buffered, so a late failure such as a full disk shows in
    // the stream's state before it is returned.
    out.close();
    return bool(out);
}

}  // namespace platform
