// The two sound cues, synthesised: samples from -1 to 1 at kSampleRate.
#pragma once

#include <vector>

namespace artgen {

// A bright rising three-note chime (C6, E6, G6) with bell-like overtones.
std::vector<double> MakeRightCue();
// A soft, low, two-note "let's try again" (F4 then D4), round and gentle.
std::vector<double> MakeWrongCue();

}  // namespace artgen
