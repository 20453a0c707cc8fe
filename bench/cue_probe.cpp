// What one cue costs before it sounds: reading the file and readying its samples
// for the device, for a WAV file whose header says the given rate and channels.
// Prints the time that took, how much the process's peak resident memory grew,
// and whether the cue played or was refused (with the message a parent sees).
//
//   cue_probe RATE CHANNELS     (SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy)
//
// One cue per run, so that the peak belongs to that cue alone.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/media_player.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/wav_file.h"

namespace {

// One second of a 440 Hz tone as 16-bit samples at 44100 frames a second, under a
// header that may claim any rate and channel count.
void WriteWav(const std::string& path, std::uint32_t rate, std::uint32_t channels) {
    test_wav::Write(path, rate, channels, 44100, [](std::uint32_t i) {
        return static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / 44100));
    });
}

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RATE CHANNELS\n", argv[0]);
        return 2;
    }
    const auto rate = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const auto channels = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const std::string path = "/tmp/countup-cue-probe-" + std::to_string(getpid()) + ".wav";
    WriteWav(path, rate, channels);

    const auto backend = platform::MakeSdlBackend();
    platform::Application app(*backend);
    platform::MediaPlayer player(app);
    player.FileName = path;
    // The device is opened once for the program's life; that cost is not the cue's.
    backend->PrepareSound();

    std::string result = "played";
    const long peak_before = PeakKb();
    const auto start = std::chrono::steady_clock::now();
    try {
        player.Open();
        player.Play();
    } catch (const std::exception& error) {
        result = std::string("refused: ") + error.what();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long peak_after = PeakKb();
    player.Close();
    std::remove(path.c_str());
    std::printf("rate=%u channels=%u prepare_ms=%.2f peak_growth_kb=%ld %s\n", rate, channels, ms,
                peak_after - peak_before, result.c_str());
    return 0;
}
