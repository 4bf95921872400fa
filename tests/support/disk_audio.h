#pragma once
// SDL's "disk" audio driver as a test's ear: the mixer backend writes what it would play to a
// file (44.1 kHz, 16-bit stereo), at the pace of a sound card. Positions in the file are the
// output's own clock: a sound asked for when the file held P bytes must begin at P or within a
// few buffers after it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace lt::test {

class DiskAudio {
public:
    static constexpr size_t kBytesPerSecond = 44100 * 2 * 2;
    static constexpr size_t kBufferBytes = 1024 * 2 * 2;
    static constexpr size_t kNone = std::string::npos;

    explicit DiskAudio(std::filesystem::path output) : _output(std::move(output)) {}
    ~DiskAudio() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The mixer backend on the disk driver, writing to the output file.
    std::unique_ptr<AudioBackend> Open() const {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _output.c_str(), 1);
        std::string error;
        std::unique_ptr<AudioBackend> mixer = CreateMixerBackend(error);
        EXPECT_NE(mixer, nullptr) << error;
        return mixer;
    }

    size_t Written() const {
        std::error_code ignored;
        const auto size = std::filesystem::file_size(_output, ignored);
        return ignored ? 0 : static_cast<size_t>(size);
    }
    /// Waits (five seconds at most) until the output holds `bytes`.
    void WaitFor(size_t bytes) const {
        for (int i = 0; i < 500 && Written() < bytes; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GE(Written(), bytes);
    }
    /// Byte offsets of the first and last sounding sample from `from` to `to`, or kNone.
    std::pair<size_t, size_t> Sounding(size_t from, size_t to) const {
        std::ifstream in(_output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<int16_t> samples((to - from) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        size_t first = kNone, last = kNone;
        for (size_t i = 0; i < samples.size(); ++i)
            if (std::abs(samples[i]) > 64) {
                if (first == kNone) first = from + i * 2;
                last = from + i * 2;
            }
        return {first, last};
    }

private:
    std::filesystem::path _output;
};

}  // namespace lt::test
