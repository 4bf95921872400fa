/*
 * Fills a buffer with a sine wave and writes it after a 44-byte WAV header, so that tests have
 * real files to load without keeping any in the content folder.
 */
#pragma once
// Writes small WAV files for the audio tests: a sine tone, mono 16-bit.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace lt::test {

inline void WriteToneWav(const std::filesystem::path& file, float seconds, float hz = 440, int rate = 44100) {
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<int16_t>(12000 * std::sin(2 * std::numbers::pi * hz * i / rate));
    // Writes the bytes as they lie in memory, which matches WAV's little-endian fields on a
    // little-endian machine.
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    const uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    // The size left after this field: 36 header bytes plus the samples.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, static_cast<uint32_t>(rate));
    // Bytes per second: 44100 frames of 2 bytes give 88200.
    u32(out, static_cast<uint32_t>(rate * 2));
    // Bytes per frame, then bits per sample.
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace lt::test
