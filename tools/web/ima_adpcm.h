#pragma once

#include <cstdint>
#include <vector>

// Mono 16-bit samples as an IMA ADPCM WAV file: four bits a sample, in blocks that each start
// from an exact sample, so an error never runs past its block.
namespace ima_adpcm {

constexpr int kBlockBytes = 512;
constexpr int kSamplesPerBlock = (kBlockBytes - 4) * 2 + 1;

// The whole file: RIFF header, format, the sample count (fact) and the blocks. The last block
// is padded with its last sample.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int rate);

}  // namespace ima_adpcm
