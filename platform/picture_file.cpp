/*
 * Judges a picture from its dimensions or raw bytes without decoding it. Two tests recognise a
 * format by its first bytes, and a walk over a JPEG's segments finds the dimensions and passes
 * them to the shared size check. A refusal comes back as its reason, an empty string means
 * accepted.
 */
#include "platform/picture_file.h"

#include <algorithm>

namespace platform {

std::string checkPictureSize(std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0) return "no pixels";
    if (width > kLargestPictureSide || height > kLargestPictureSide)
        return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
               std::to_string(kLargestPictureSide) + " a side";
    // Both sides are at most 8192 here, so the product cannot overflow. 8192 x 2048 is exactly the
    // limit of 16777216 and passes; 8192 x 2049 is refused.
    if (width * height > kMostPicturePixels)
        return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
               std::to_string(kMostPicturePixels) + " pixels";
    return "";
}

bool looksLikePng(std::span<const std::uint8_t> file) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return file.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), file.begin());
}

bool looksLikeJpeg(std::span<const std::uint8_t> file) {
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

std::string checkJpeg(std::span<const std::uint8_t> file, std::uint32_t& width,
                      std::uint32_t& height) {
    auto be16 = [&](std::size_t at) { return std::uint32_t(file[at]) << 8 | file[at + 1]; };
    // The bound keeps the marker and its length, four bytes, inside the file: be16 itself checks
    // nothing.
    for (std::size_t at = 2; at + 4 <= file.size();) {
        if (file[at] != 0xFF) return "damaged JPEG segments";
        std::uint8_t marker = file[at + 1];
        if (marker == 0xFF) {  // padding
            ++at;
            continue;
        }
        // Markers without a length: the start of the file, restarts.
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        std::size_t length = be16(at + 2);
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // ends at 20.
        if (length < 2 || at + 2 + length > file.size())
            return "a JPEG segment runs past the end of the file";
        // Start of frame: every 0xCn but the tables (C4, CC) and the reserved C8.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // With eight bytes, the reads below, up to at + 8, stay inside the segment.
            if (length < 8) return "damaged JPEG frame header";
            height = be16(at + 5);
            width = be16(at + 7);
            return checkPictureSize(width, height);
        }
        if (marker == 0xDA || marker == 0xD9) break;  // the image data, or the end
        at += 2 + length;
    }
    return "no JPEG frame header";
}

}  // namespace platform
