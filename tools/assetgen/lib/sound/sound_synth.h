#pragma once

// Small building blocks for synthesising the game's sound effects: signals
// are mono float vectors at kSynthRate, shaped by curves of time.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"

namespace assetgen::synth {

constexpr int kSynthRate = 22050;

using Signal = std::vector<float>;
// A value that changes over time (seconds since the start of the sound).
using Curve = std::function<double(double)>;

// Deterministic noise source (xorshift64*): the same seed, the same sound.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double uniform();                 // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// Curves.
Curve constant(double v);
// Straight lines between (time, value) points; before the first and after the
// last point the end values hold.
Curve points(std::initializer_list<std::pair<double, double>> pts);
// From a to b exponentially over duration (a and b above 0).
Curve glide(double a, double b, double duration);

// Envelopes: rise in attack seconds, then fall exponentially with time
// constant decay.
Curve pluck(double attack, double decay);

std::size_t samplesFor(double seconds);

// Oscillator with band-limited edges for the saw and square shapes.
Signal oscillator(double seconds, const Curve& frequency, Wave wave);
Signal whiteNoise(double seconds, Rng& rng);

Signal& shape(Signal& s, const Curve& amplitude);  // multiplies by the curve
Signal& gain(Signal& s, double g);
// Adds source into target starting at time at (target grows when needed).
void mixInto(Signal& target, const Signal& source, double at, double g = 1.0);

// RBJ biquads with a frequency that may move over time.
enum class FilterKind { LowPass, HighPass, BandPass };
Signal& filter(Signal& s, FilterKind kind, const Curve& frequency, double q);

// Soft saturation for grit (drive 1 = gentle).
Signal& saturate(Signal& s, double drive);

// Linear fades over the first fadeIn and the last fadeOut seconds.
Signal& fadeEnds(Signal& s, double fadeIn, double fadeOut);

// The finishing steps every sample goes through: DC removed, short fades at
// both ends so that nothing clicks, peak normalised to peak (0-1).
Signal finish(Signal s, double peak = 0.89, double fadeIn = 0.003, double fadeOut = 0.012);

Sample toSample(const Signal& s);

}  // namespace assetgen::synth
