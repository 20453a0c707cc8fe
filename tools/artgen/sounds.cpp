#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_writer.h"

namespace artgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Partial {
    double ratio;  // of the note's frequency
    double level;
    double decay;  // seconds for the level to fall to 1/e
};

// A smooth rise from 0 to 1 over `length` seconds: no step, so no click.
double Rise(double t, double length) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

void AddNote(std::vector<double>& out, double start, double length, double freq, double glide, double attack,
             double release, std::initializer_list<Partial> partials) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch may glide by the factor `glide` over the note, for a sighing fall.
        const double f = freq * std::pow(glide, t / length);
        phase += f / kSampleRate;
        double v = 0;
        for (const Partial& p : partials) v += p.level * std::exp(-t / p.decay) * std::sin(kTwoPi * p.ratio * phase);
        out[first + i] += v * Rise(t, attack) * Rise(length - t, release);
    }
}

// Scales to the given peak and fades the last `tail` seconds to silence.
std::vector<double> Finish(std::vector<double> s, double peak, double tail) {
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    const std::size_t fade = static_cast<std::size_t>(tail * kSampleRate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] *= peak / top;
        const std::size_t left = s.size() - 1 - i;
        if (left < fade) s[i] *= Rise(static_cast<double>(left) / kSampleRate, tail);
    }
    return s;
}

}  // namespace

std::vector<double> MakeRightCue() {
    std::vector<double> s(static_cast<std::size_t>(0.85 * kSampleRate), 0.0);
    // Bell-like: the fundamental rings on, the overtones fade fast.
    const double notes[] = {1046.50, 1318.51, 1567.98};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.11 * i;
        const double ring = i == 2 ? 0.30 : 0.18;
        AddNote(s, start, 0.85 - start, notes[i], 1.0, 0.004, 0.08,
                {{1.0, 1.0, ring}, {2.0, 0.35, ring * 0.4}, {3.0, 0.12, ring * 0.25}, {4.2, 0.05, 0.03}});
    }
    // Just under -3 dBFS: clearly heard, far from clipping.
    return Finish(std::move(s), 0.68, 0.06);
}

std::vector<double> MakeWrongCue() {
    std::vector<double> s(static_cast<std::size_t>(0.70 * kSampleRate), 0.0);
    // Round tones (mostly fundamental, a little octave), slow attacks, falling gently.
    AddNote(s, 0.00, 0.30, 349.23, 0.99, 0.03, 0.08, {{1.0, 1.0, 0.6}, {2.0, 0.18, 0.3}, {3.0, 0.05, 0.2}});
    AddNote(s, 0.26, 0.44, 293.66, 0.96, 0.04, 0.20, {{1.0, 1.0, 0.5}, {2.0, 0.15, 0.25}, {3.0, 0.04, 0.15}});
    // Quieter than the right cue: a hint, not an alarm.
    return Finish(std::move(s), 0.30, 0.08);
}

}  // namespace artgen
