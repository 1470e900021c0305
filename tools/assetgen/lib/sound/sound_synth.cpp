/*
 * Implements the synthesis toolkit: a seeded noise source, curves that are plain functions of
 * seconds, generators that create signals, and in-place processors (shape, gain, filter, saturate,
 * fadeEnds) that return the same signal so their calls can be chained. Every time value becomes a
 * sample index through samplesFor at kSynthRate, and curves are read at i / kSynthRate. A sound is
 * built by creating, processing and mixing signals, then passed through finish for DC removal,
 * fades and normalisation, and finally converted with toSample.
 */
#include "tools/assetgen/lib/sound/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Correction around a step of the naive saw or square (PolyBLEP).
double polyBlep(double t, double dt)
{
    // Just after a wrap the correction rises from -1 at t = 0 to 0 at t = dt; just before a wrap
    // it rises from 0 at t = 1 - dt to 1 at t = 1, so the two halves meet across the jump of the
    // naive wave.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Rng::uniform()
{
    // Three xorshift steps advance the 64-bit state; the multiplied result is shifted down to its
    // top 53 bits and divided by 2^53, which gives a value in [0, 1) at full double precision.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
}

Curve constant(double v)
{
    return [v](double) { return v; };
}

Curve points(std::initializer_list<std::pair<double, double>> pts)
{
    // The points are copied into the closure, so the curve outlives the initializer list; they are
    // expected in rising time order, because the search stops at the first point whose time is not
    // below t.
    std::vector<std::pair<double, double>> p(pts);
    if (p.empty()) throw std::invalid_argument("a curve needs points");
    return [p](double t) {
        if (t <= p.front().first) return p.front().second;
        for (std::size_t i = 1; i < p.size(); ++i) {
            if (t <= p[i].first) {
                const double span = p[i].first - p[i - 1].first;
                // Two points at the same time give a zero span; f is then 1, so the value jumps
                // straight to the later point.
                const double f = span > 0 ? (t - p[i - 1].first) / span : 1.0;
                return p[i - 1].second + (p[i].second - p[i - 1].second) * f;
            }
        }
        return p.back().second;
    };
}

Curve glide(double a, double b, double duration)
{
    return [a, b, duration](double t) {
        // Interpolates on a ratio rather than a difference: with a = 100, b = 400 and half the
        // duration gone, f = 0.5 and the value is 100 * 4^0.5 = 200. The clamp holds a before time
        // 0 and b after duration.
        const double f = std::clamp(t / duration, 0.0, 1.0);
        return a * std::pow(b / a, f);
    };
}

Curve pluck(double attack, double decay)
{
    return [attack, decay](double t) {
        // A linear rise from 0 to 1 over attack seconds, then decay: one decay time after the
        // attack the value is exp(-1), about 0.37.
        if (t < attack) return t / attack;
        return std::exp(-(t - attack) / decay);
    };
}

std::size_t samplesFor(double seconds)
{
    // Negative durations count as no samples; 0.5 s gives 11025 samples at 22050 Hz.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSynthRate));
}

Signal oscillator(double seconds, const Curve& frequency, Wave wave)
{
    Signal s(samplesFor(seconds));
    // Phase runs in [0, 1) and advances by frequency / rate each sample, so a changing frequency
    // curve bends the pitch without jumps in the wave.
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        // The step is clamped to [0, 0.5]: frequencies above half the rate play at 11025 Hz and
        // negative ones hold the phase still. dt also sets how wide the PolyBLEP correction is.
        const double dt = std::clamp(frequency(t) / kSynthRate, 0.0, 0.5);
        double v = 0.0;
        switch (wave) {
        case Wave::Sine: v = std::sin(kTwoPi * phase); break;
        // Triangle: 1 at phase 0, -1 at phase 0.5, and back up towards 1 just before the wrap.
        case Wave::Triangle: v = 4.0 * std::abs(phase - 0.5) - 1.0; break;
        case Wave::Saw: v = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
        case Wave::Square:
        case Wave::Pulse25: {
            const double width = wave == Wave::Square ? 0.5 : 0.25;
            // The rising edge sits at the wrap; shifting the phase by 1 - width moves the falling
            // edge at phase = width onto 0, so the same correction is subtracted there.
            v = (phase < width ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 1.0 - width, 1.0), dt);
            break;
        }
        }
        s[i] = static_cast<float>(v);
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
    return s;
}

Signal whiteNoise(double seconds, Rng& rng)
{
    Signal s(samplesFor(seconds));
    for (float& v : s) v = static_cast<float>(rng.bipolar());
    return s;
}

Signal& shape(Signal& s, const Curve& amplitude)
{
    // The curve is read at each sample's time in seconds from the start of this signal.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(amplitude(static_cast<double>(i) / kSynthRate));
    return s;
}

Signal& gain(Signal& s, double g)
{
    for (float& v : s) v *= static_cast<float>(g);
    return s;
}

void mixInto(Signal& target, const Signal& source, double at, double g)
{
    // Example: at = 0.1 s starts the source at sample 2205. The target is zero-extended when the
    // source would run past its end, and the source is added, not written over.
    const std::size_t start = samplesFor(at);
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(source[i] * g);
}

Signal& filter(Signal& s, FilterKind kind, const Curve& frequency, double q)
{
    // Filter memory (the last two inputs and outputs) is kept across coefficient updates, so a
    // moving frequency does not reset the filter.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i % 16 == 0) {  // coefficients follow the curve every 16 samples
            // Clamped between 10 Hz and 0.45 of the rate (9922.5 Hz), so w stays below pi.
            const double f = std::clamp(frequency(static_cast<double>(i) / kSynthRate), 10.0, kSynthRate * 0.45);
            const double w = kTwoPi * f / kSynthRate;
            const double alpha = std::sin(w) / (2.0 * q);
            const double c = std::cos(w);
            const double a0 = 1.0 + alpha;
            switch (kind) {
            case FilterKind::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
            case FilterKind::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
            case FilterKind::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
            }
            // Every coefficient is divided by a0, so the difference equation below needs no a0
            // term.
            b0 /= a0; b1 /= a0; b2 /= a0;
            a1 = -2 * c / a0;
            a2 = (1 - alpha) / a0;
        }
        const double x = s[i];
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        s[i] = static_cast<float>(y);
    }
    return s;
}

Signal& saturate(Signal& s, double drive)
{
    // Dividing by tanh(drive) maps an input of 1 back to 1, so full-scale peaks keep their level
    // while quieter parts are pushed up relative to them.
    const double norm = std::tanh(drive);
    for (float& v : s) v = static_cast<float>(std::tanh(v * drive) / norm);
    return s;
}

Signal& fadeEnds(Signal& s, double fadeIn, double fadeOut)
{
    const std::size_t in = std::min(samplesFor(fadeIn), s.size());
    const std::size_t out = std::min(samplesFor(fadeOut), s.size());
    for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(static_cast<double>(i) / in);
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / out);
    return s;
}

Signal finish(Signal s, double peak, double fadeIn, double fadeOut)
{
    // The signal is taken by value, so a named signal passed in stays as it was.
    if (s.empty()) throw std::invalid_argument("an empty sound");
    // DC blocker: one pole at about 20 Hz.
    double prevIn = 0, prevOut = 0;
    // With 20 Hz at 22050 Hz, r is about 0.9943; out = in - previous in + r * previous out removes
    // the constant offset while passing audible frequencies.
    const double r = 1.0 - kTwoPi * 20.0 / kSynthRate;
    for (float& v : s) {
        const double out = v - prevIn + r * prevOut;
        prevIn = v;
        prevOut = out;
        v = static_cast<float>(out);
    }
    // Fades run after the DC blocker so the ends reach zero in the final signal, and before
    // normalising so the peak is measured on what is kept.
    fadeEnds(s, fadeIn, fadeOut);
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::abs(v));
    // A signal that is all zero after fading cannot be scaled to a peak and is rejected.
    if (top <= 0.0f) throw std::invalid_argument("a silent sound");
    gain(s, peak / top);
    return s;
}

Sample toSample(const Signal& s)
{
    Sample out;
    out.bits = 16;
    out.frequency = kSynthRate;
    out.data16.reserve(s.size());
    // Values outside [-1, 1] are clipped, then scaled by 32767 and rounded, so 1.0 becomes 32767
    // and -1.0 becomes -32767.
    for (float v : s) out.data16.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    return out;
}

}  // namespace assetgen::synth
