/*
 * Writes WAV files byte by byte into a folder of each test's own and checks what ReadSoundClip
 * makes of them: the samples, rate and channels it returns, how the millisecond limit cuts the
 * clip, and the wording of its errors for missing, empty, malformed or out-of-range files and for
 * folders, devices, pipes and sockets. The fixture creates the folder in SetUp and removes it in
 * TearDown, and Write puts files into it. Special files are read on a thread of their own with a
 * five-second deadline, so a read that blocks becomes a failed expectation instead of a test that
 * never ends.
 */
#include "platform/sound_file.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "platform/error.h"
#include "riff_bytes.h"

namespace {

using countup_test::Bytes;
using countup_test::Put16;
using countup_test::Put32;
using countup_test::PutTag;
using platform::ReadSoundClip;
using platform::SoundClip;
namespace fs = std::filesystem;

// A 16-bit PCM WAV file. `declared_frames` may claim more than `samples` holds.
Bytes Wav(std::uint32_t rate, int channels, const std::vector<std::int16_t>& samples, int declared_frames = -1) {
    // A negative declared_frames means the frames the samples hold; integer division drops a
    // trailing partial frame, so 101 stereo samples give 50 frames.
    const auto frames = static_cast<std::uint32_t>(declared_frames >= 0 ? declared_frames
                                                                        : static_cast<int>(samples.size()) / channels);
    // Comes from the frame count, not from the samples written: Wav(8000, 1, 300 samples, 4000)
    // declares 8000 bytes of data but writes only 600.
    const std::uint32_t data_size = frames * static_cast<std::uint32_t>(channels) * 2;
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size counts everything after its own 8-byte header: 4 for "WAVE", 24 for the fmt
    // chunk, 8 for the data chunk's header, then the data.
    Put32(b, 36 + data_size);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // integer PCM
    Put16(b, static_cast<std::uint32_t>(channels));
    Put32(b, rate);
    // Byte rate and block align follow from 2 bytes per sample; 44100 Hz stereo gives 176400 bytes
    // a second and 4 bytes a frame.
    Put32(b, rate * static_cast<std::uint32_t>(channels) * 2);
    Put16(b, static_cast<std::uint32_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, data_size);
    // The cast to unsigned keeps the two's complement bits, so -1000 is written as 0x18 0xFC.
    for (std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

// The modulo keeps every value within int16, e.g. Ramp(100, 300) ends at 99 × 300 = 29700, and
// consecutive values differ, so a sample taken from the wrong place shows.
std::vector<std::int16_t> Ramp(int count, int step = 1) {
    std::vector<std::int16_t> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) v[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i * step) % 30000);
    return v;
}

class SoundFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the folder keeps tests apart; removing first clears anything an
        // interrupted earlier run left.
        folder_ = fs::path(::testing::TempDir()) /
                  ("countup_sound_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Overwrites a file of the same name, which lets a loop reuse one name per case.
    std::string Write(const std::string& name, const Bytes& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path folder_;
};

TEST_F(SoundFileTest, ReadsAShortFileWhole) {
    const std::vector<std::int16_t> samples = Ramp(100, 300);
    // 100 samples at 8000 Hz last 12.5 ms, far below the 1000 ms limit, so the whole file is
    // expected back.
    const SoundClip clip = ReadSoundClip(Write("0.wav", Wav(8000, 1, samples)), 1000);
    EXPECT_EQ(clip.rate, 8000);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.samples, samples);
}

TEST_F(SoundFileTest, ReadsNoMoreThanTheTimeAskedFor) {
    const struct {
        int rate, channels, seconds, max_ms;
        std::size_t expected_frames;
    } cases[] = {
        {8000, 1, 3, 1000, 8000},
        {8000, 1, 3, 250, 2000},
        {44100, 2, 2, 1000, 44100},
        {11025, 1, 1, 1000, 11025},  // exactly as long as asked
    };
    // Each case expects rate × max_ms / 1000 frames: 8000 × 250 / 1000 = 2000 of the file's 24000.
    for (const auto& c : cases) {
        const std::vector<std::int16_t> samples = Ramp(c.rate * c.channels * c.seconds);
        const SoundClip clip = ReadSoundClip(Write("long.wav", Wav(c.rate, c.channels, samples)), c.max_ms);
        ASSERT_EQ(clip.samples.size(), c.expected_frames * static_cast<std::size_t>(c.channels))
            << c.rate << " Hz, " << c.channels << " channels, " << c.max_ms << " ms";
        // Only a prefix is compared: the cut must keep the file's first samples in order.
        EXPECT_TRUE(std::equal(clip.samples.begin(), clip.samples.end(), samples.begin()));
    }
}

TEST_F(SoundFileTest, KeepsChannelsInterleaved) {
    std::vector<std::int16_t> samples;
    // Left samples run 0, 1, 2 and right ones -1000, -1001, so swapped or separated channels would
    // not match.
    for (std::int16_t i = 0; i < 50; ++i) samples.insert(samples.end(), {i, static_cast<std::int16_t>(-1000 - i)});
    const SoundClip clip = ReadSoundClip(Write("stereo.wav", Wav(22050, 2, samples)), 1000);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.samples, samples);
}

TEST_F(SoundFileTest, DataCutShortReadsWhatIsThere) {
    const std::vector<std::int16_t> samples = Ramp(300);
    // The header claims 4000 frames but only 300 follow; the expectation is the 300, not an error.
    const SoundClip clip = ReadSoundClip(Write("cut.wav", Wav(8000, 1, samples, 4000)), 1000);
    EXPECT_EQ(clip.samples, samples);
}

// Paths come in UTF-8; a folder named with spaces and letters outside ASCII
// (and outside Windows' ANSI code page) must still be found.
TEST_F(SoundFileTest, ReadsFromAFolderNamedWithSpacesAndLettersOutsideAscii) {
    const std::u8string name = u8"Zählen ü Счёт";
    const fs::path folder = folder_ / name / "sound";
    fs::create_directories(folder);
    const std::vector<std::int16_t> samples = Ramp(100, 7);
    const Bytes bytes = Wav(8000, 1, samples);
    std::ofstream(folder / "0.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::u8string path = (folder / "0.wav").u8string();
    // Copying the char8_t bytes into a std::string hands ReadSoundClip the UTF-8 encoding
    // unchanged.
    EXPECT_EQ(ReadSoundClip(std::string(path.begin(), path.end()), 1000).samples, samples);
    const std::u8string missing = (folder / "1.wav").u8string();
    EXPECT_THROW(ReadSoundClip(std::string(missing.begin(), missing.end()), 1000), platform::Error);
}

TEST_F(SoundFileTest, FailuresNameTheFileAndTheReason) {
    const Bytes valid = Wav(8000, 1, Ramp(100));
    fs::create_directory(folder_ / "sound");
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"missing file", (folder_ / "absent.wav").string(), "no such file"},
        {"missing folder", (folder_ / "nowhere" / "0.wav").string(), "no such file"},
        {"folder", (folder_ / "sound").string(), "folder"},
        {"empty file", Write("empty.wav", {}), "it is empty"},
        {"text file", Write("text.wav", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}), "not a WAV sound file"},
        {"header cut short", Write("header.wav", Bytes(valid.begin(), valid.begin() + 40)), "data"},
        {"no frames", Write("silent.wav", Wav(8000, 1, {})), "holds no sound"},
#ifdef _WIN32
        {"device", "\\\\.\\NUL", "a device, not a file"},
        {"name not in UTF-8", (folder_ / "sound").string() + "\\\xff.wav", "not UTF-8"},
#else
        {"device", "/dev/zero", "a device, not a file"},
#endif
    };
    // Every case must throw; a clip coming back is itself a failure, and the message must hold
    // both the path and the reason.
    for (const auto& c : cases) {
        try {
            ReadSoundClip(c.path, 1000);
            ADD_FAILURE() << c.name << ": read";
        } catch (const platform::Error& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.path), std::string::npos) << c.name << ": \"" << text << "\"";
            EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": \"" << text << "\"";
        }
    }
}

}  // namespace

#ifdef _WIN32
namespace {

// A named pipe nobody writes to: refused in words at once, never waited for.
TEST_F(SoundFileTest, NoPipeIsOpenedOrWaitedFor) {
    // The process id in the name keeps test runs at the same time from meeting on one pipe.
    const std::string name = "\\\\.\\pipe\\countup-sound-test-" + std::to_string(GetCurrentProcessId());
    HANDLE server =
        CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    auto reading = std::async(std::launch::async, [name]() -> std::string {
        try {
            ReadSoundClip(name, 1000);
            return "read";
        } catch (const platform::Error& e) {
            return e.what();
        }
    });
    // Whether it answered is noted before the pipe is closed, since closing releases a blocked
    // reader and would make it look answered.
    const bool answered = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // A reader left waiting is let go by the pipe's end.
    CloseHandle(server);
    // Taken only after CloseHandle; with the pipe still open a blocked reader would keep get
    // waiting.
    const std::string text = reading.get();
    EXPECT_TRUE(answered) << "still waiting after 5 s";
    // Windows calls it a pipe; Wine, asked for its attributes, a device.
    EXPECT_NE(text.find(", not a file"), std::string::npos) << text;
    EXPECT_NE(text.find(name), std::string::npos) << text;
}

}  // namespace
#else
namespace {

// The reading of a file that may never end, on a thread of its own: the error
// it gave, or a note that it was still waiting after some seconds. A reader left
// waiting on a pipe is let go by opening the pipe for writing.
std::string ReadWithin(const std::string& path) {
    // The future's destructor waits for the thread, so a reader still blocked must be released
    // before this function returns.
    auto reading = std::async(std::launch::async, [path]() -> std::string {
        try {
            ReadSoundClip(path, 1000);
            return "read";
        } catch (const platform::Error& e) {
            return e.what();
        }
    });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return reading.get();
    // A non-blocking open for writing succeeds only while someone has the FIFO open for reading;
    // opening and closing it lets a blocked reader go on and see the end.
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    reading.wait();
    // Holds neither the reason nor the path, so the caller's expectations fail.
    return "still waiting after 5 s";
}

TEST_F(SoundFileTest, NoSpecialFileIsOpenedOrWaitedFor) {
    const std::string fifo = (folder_ / "fifo.wav").string();
    // Created fresh in the test's folder, which TearDown removes with the FIFO in it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socket_path = (folder_ / "socket.wav").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    // Binding creates the socket file at the path, which is what the reader is given.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string link = (folder_ / "link.wav").string();
    // The link must be followed: the expected message names a pipe, not a link.
    fs::create_symlink(fifo, link);

    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"pipe", fifo, "a pipe, not a file"},
        {"link to a pipe", link, "a pipe, not a file"},
        {"socket", socket_path, "a socket, not a file"},
        {"terminal", "/dev/tty", "a device, not a file"},
    };
    for (const auto& c : cases) {
        // Only /dev/tty can be missing; the other three were made above.
        if (!fs::exists(c.path)) continue;  // no terminal where the tests run
        const std::string text = ReadWithin(c.path);
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.name << ": \"" << text << "\"";
        EXPECT_NE(text.find(c.path), std::string::npos) << c.name << ": \"" << text << "\"";
    }
    ::close(sock);
}

}  // namespace
#endif

namespace {

// The limits of a cue's format, at their edges and far beyond them: a file
// outside them is refused in words before any sample is read, one inside them
// is read as usual.
TEST_F(SoundFileTest, FormatsNoCueCanHaveAreRefusedAsNotPlayable) {
    // Each limit is tried at its edge and just beyond: 8 channels is read and 9 refused, 1000 and
    // 384000 Hz are read, 999 and 384001 refused.
    const struct {
        std::uint32_t rate;
        int channels;
        const char* refusal;  // nullptr: read
    } cases[] = {
        {44100, 8, nullptr},
        {1000, 1, nullptr},
        {384000, 2, nullptr},
        {44100, 9, "it has 9 channels, but a sound can have no more than 8"},
        {44100, 255, "it has 255 channels"},
        {44100, 1024, "it has 1024 channels"},
        {1, 1, "its sample rate is 1 Hz, but a sound can have 1000 to 384000 Hz"},
        {999, 1, "its sample rate is 999 Hz"},
        {384001, 1, "its sample rate is 384001 Hz"},
        {2147483647, 1, "its sample rate is 2147483647 Hz"},
    };
    for (const auto& c : cases) {
        // channels × 64 samples make 64 frames whatever the channel count, at most 64 ms even at
        // 1000 Hz.
        const std::string path = Write("odd.wav", Wav(c.rate, c.channels, Ramp(c.channels * 64)));
        try {
            const SoundClip clip = ReadSoundClip(path, 1000);
            EXPECT_EQ(c.refusal, nullptr) << c.rate << " Hz, " << c.channels << " channels: read";
            EXPECT_EQ(clip.rate, static_cast<int>(c.rate));
            EXPECT_EQ(clip.channels, c.channels);
            EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(c.channels) * 64);
        } catch (const platform::Error& e) {
            const std::string text = e.what();
            // A refusal of a format meant to be read ends the test here, before its text is
            // checked.
            ASSERT_NE(c.refusal, nullptr) << c.rate << " Hz, " << c.channels << " channels: " << text;
            // rfind from position 0 matches only at the start, so the message must begin with this
            // prefix and the path.
            EXPECT_EQ(text.rfind("cannot read the sound file " + path + ": ", 0), 0u) << text;
            EXPECT_NE(text.find(c.refusal), std::string::npos) << c.rate << " Hz, " << c.channels << " channels";
        }
    }
}

}  // namespace
