/*
 * Provides the building blocks the effect recipes layer: voiced fowl calls, ticks, plops, bells,
 * knocks, noise sweeps and notes, each returned as a Signal. Voices run an oscillator through
 * band-pass formant filters. Struck sounds sum a few sine partials under short plucked envelopes,
 * plus a noise burst. Random sources draw from the caller's Rng, so the caller's seed and call
 * order fix the result.
 */
#include "tools/assetgen/lib/sound/sound_sources.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

namespace {

// A voiced source through vocal-tract-like resonances.
Signal formants(const Signal& source, std::initializer_list<std::pair<double, double>> bands)
{
    // Each band filters its own copy of the whole source, and the copies are summed into an output
    // of the source's length without normalising.
    Signal out(source.size(), 0.0f);
    for (const auto& [f, q] : bands) {
        Signal band = source;
        filter(band, FilterKind::BandPass, constant(f), q);
        mixInto(out, band, 0.0);
    }
    return out;
}

// Slow random wobble of about ±depth, for voices that are never quite steady.
Curve jitter(Rng& rng, double depth)
{
    // The sines are weighted 0.6 and 0.4, so the factor stays within 1 ± depth; a depth of 0.03
    // gives 0.97 to 1.03. The lambda copies the phases and rates, so it does not depend on rng.
    const double a = rng.range(0, 6.28), b = rng.range(0, 6.28);
    const double fa = rng.range(17, 29), fb = rng.range(31, 47);
    return [=](double t) { return 1.0 + depth * (0.6 * std::sin(6.2832 * fa * t + a) + 0.4 * std::sin(6.2832 * fb * t + b)); };
}

}  // namespace

// Equal temperament from note 69 = 440 Hz; note 72 gives 440 * 2^(3/12) ≈ 523.25 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Signal cluck(Rng& rng, double seconds, double f0, double f1)
{
    // The pitch glides from f0 to f1 over the whole call, is scaled by a ±3% wobble, and passes
    // through three formant bands.
    const Curve wobble = jitter(rng, 0.03);
    const Curve pitch = glide(f0, f1, seconds);
    Signal voice = oscillator(seconds, [&](double t) { return pitch(t) * wobble(t); }, Wave::Pulse25);
    Signal out = formants(voice, {{850, 3.0}, {1900, 4.0}, {3100, 5.0}});
    shape(out, points({{0, 0}, {0.006, 1}, {seconds * 0.45, 0.7}, {seconds, 0}}));
    // An 18 ms noise burst, fading from full to zero, marks the onset.
    Signal breath = whiteNoise(0.018, rng);
    filter(breath, FilterKind::BandPass, constant(2600), 1.5);
    shape(breath, points({{0, 1}, {0.018, 0}}));
    mixInto(out, breath, 0.0, 0.5);
    return out;
}

Signal squawk(Rng& rng, double seconds, double f0)
{
    const Curve wobble = jitter(rng, 0.05);
    // The pitch rises from 0.8 to 1.15 times f0 by 30% of the call, then falls to 0.7 times f0.
    const Curve pitch = points({{0, f0 * 0.8}, {seconds * 0.3, f0 * 1.15}, {seconds, f0 * 0.7}});
    Signal voice = oscillator(seconds, [&](double t) { return pitch(t) * wobble(t); }, Wave::Saw);
    Signal out = formants(voice, {{1250, 4.0}, {2700, 5.0}, {3600, 6.0}});
    saturate(out, 1.5);
    shape(out, points({{0, 0}, {0.015, 1}, {seconds * 0.6, 0.8}, {seconds, 0}}));
    return out;
}

Signal quack(Rng& rng, double seconds, double f0, double f1)
{
    const Curve wobble = jitter(rng, 0.04);
    const Curve pitch = points({{0, f0}, {seconds * 0.25, f0 * 1.06}, {seconds, f1}});
    Signal voice = oscillator(seconds, [&](double t) { return pitch(t) * wobble(t); }, Wave::Saw);
    // Roughness: the quack rattles at about 35 Hz.
    shape(voice, [](double t) { return 0.75 + 0.25 * std::sin(6.2832 * 35 * t); });
    Signal out = formants(voice, {{650, 6.0}, {1050, 7.0}, {2300, 8.0}, {3300, 6.0}});
    saturate(out, 2.5);
    shape(out, points({{0, 0}, {0.012, 1}, {seconds * 0.7, 0.85}, {seconds, 0}}));
    return out;
}

Signal peep(double seconds, double f0, double f1)
{
    // The pitch rises from f0 to f1 by 60% of the peep, then sags 8%; the octave overtone follows
    // the same path at level 0.15.
    Signal s = oscillator(seconds, points({{0, f0}, {seconds * 0.6, f1}, {seconds, f1 * 0.92}}), Wave::Sine);
    Signal overtone = oscillator(seconds, points({{0, 2 * f0}, {seconds * 0.6, 2 * f1}, {seconds, 2 * f1 * 0.92}}),
                                 Wave::Sine);
    mixInto(s, overtone, 0.0, 0.15);
    shape(s, points({{0, 0}, {0.01, 1}, {seconds * 0.7, 0.8}, {seconds, 0}}));
    return s;
}

Signal crack(Rng& rng, int clicks, double seconds)
{
    // out is fixed at seconds long before any tick is placed.
    Signal out(samplesFor(seconds), 0.0f);
    double at = 0.0;
    for (int i = 0; i < clicks; ++i) {
        const double len = rng.range(0.004, 0.012);
        Signal tick = whiteNoise(len, rng);
        filter(tick, FilterKind::BandPass, constant(rng.range(1800, 4500)), 1.2);
        shape(tick, points({{0, 1}, {len, 0}}));
        mixInto(out, tick, at, rng.range(0.5, 1.0));
        // Gaps run from 12 ms up to seconds / clicks, but that upper bound is never below 20 ms; 6
        // clicks over 0.28 s give gaps of 12 to 47 ms. The loop stops early once the next start
        // comes within one tick length of the end.
        at += rng.range(0.012, std::max(0.02, seconds / clicks));
        if (at >= seconds - len) break;
    }
    // The shell's body: a dull crunch under the ticks.
    Signal body = whiteNoise(seconds * 0.6, rng);
    filter(body, FilterKind::BandPass, constant(700), 1.0);
    // The crunch decays over 12% of the crack's length.
    shape(body, pluck(0.003, seconds * 0.12));
    mixInto(out, body, 0.0, 0.35);
    return out;
}

Signal plop(double seconds, double f0, double f1)
{
    Signal s = oscillator(seconds, glide(f0, f1, seconds * 0.5), Wave::Sine);
    // The pitch slides over the first half of the plop, then holds; the decay is 30% of the
    // length.
    shape(s, pluck(0.004, seconds * 0.3));
    return s;
}

Signal bell(double seconds, double f, double decay)
{
    static const double kRatios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static const double kLevels[] = {1.0, 0.45, 0.35, 0.2, 0.12};
    Signal out(samplesFor(seconds), 0.0f);
    for (std::size_t i = 0; i < std::size(kRatios); ++i) {
        // Partials above 0.45 times kSynthRate are skipped, which keeps every partial below half
        // the sample rate, where it would alias.
        if (f * kRatios[i] > kSynthRate * 0.45) continue;
        Signal partial = oscillator(seconds, constant(f * kRatios[i]), Wave::Sine);
        // Higher partials die sooner: a decay of 0.16 gives 0.16, 0.094, 0.067, 0.052 and 0.042 s.
        shape(partial, pluck(0.002, decay / (1.0 + 0.7 * static_cast<double>(i))));
        mixInto(out, partial, 0.0, kLevels[i]);
    }
    return out;
}

Signal knock(Rng& rng, double f, double decay)
{
    // The total length is six decay times: a decay of 0.025 gives 0.15 s.
    const double seconds = decay * 6;
    Signal out(samplesFor(seconds), 0.0f);
    static const double kRatios[] = {1.0, 2.57, 4.2};
    static const double kLevels[] = {1.0, 0.5, 0.25};
    for (std::size_t i = 0; i < std::size(kRatios); ++i) {
        Signal mode = oscillator(seconds, constant(f * kRatios[i]), Wave::Sine);
        // Mode i decays over decay / (1 + i), so the modes at 2.57 and 4.2 times f fade first.
        shape(mode, pluck(0.001, decay / (1.0 + static_cast<double>(i))));
        mixInto(out, mode, 0.0, kLevels[i]);
    }
    Signal hit = whiteNoise(0.006, rng);
    // A 6 ms noise strike centred at three times f.
    filter(hit, FilterKind::BandPass, constant(f * 3), 1.0);
    shape(hit, points({{0, 1}, {0.006, 0}}));
    mixInto(out, hit, 0.0, 0.6);
    return out;
}

Signal click(Rng& rng, double f, double seconds)
{
    Signal s = whiteNoise(seconds, rng);
    // Band-passed noise plus a sine at the same frequency, cut by a 0.5 ms attack and a decay of a
    // fifth of the length.
    filter(s, FilterKind::BandPass, constant(f), 2.0);
    Signal ring = oscillator(seconds, constant(f), Wave::Sine);
    mixInto(s, ring, 0.0, 0.4);
    shape(s, pluck(0.0005, seconds * 0.2));
    return s;
}

Signal whoosh(Rng& rng, double seconds, double f0, double f1)
{
    Signal s = whiteNoise(seconds, rng);
    // Two passes with the same moving centre narrow the band more than one pass would; the
    // envelope peaks at 40% of the length.
    filter(s, FilterKind::BandPass, glide(f0, f1, seconds), 2.5);
    filter(s, FilterKind::BandPass, glide(f0, f1, seconds), 1.2);
    shape(s, points({{0, 0}, {seconds * 0.4, 1}, {seconds, 0}}));
    return s;
}

Signal thud(Rng& rng, double f0, double seconds)
{
    // The pitch drops to 55% over the first 40% of the thud; 150 Hz ends near 82.5 Hz.
    Signal s = oscillator(seconds, glide(f0, f0 * 0.55, seconds * 0.4), Wave::Sine);
    shape(s, pluck(0.002, seconds * 0.25));
    Signal hit = whiteNoise(0.02, rng);
    filter(hit, FilterKind::LowPass, constant(900), 0.8);
    shape(hit, points({{0, 1}, {0.02, 0}}));
    mixInto(s, hit, 0.0, 0.5);
    return s;
}

Signal sparkle(Rng& rng, int pings, double seconds, double fLow, double fHigh)
{
    Signal out(samplesFor(seconds), 0.0f);
    for (int i = 0; i < pings; ++i) {
        // Pings spread over the first 70% of seconds. max(1, pings - 1) avoids dividing by zero,
        // so a single ping lands at 0 plus up to 20 ms.
        const double at = seconds * 0.7 * i / std::max(1, pings - 1) + rng.range(0, 0.02);
        // Pitches are spread evenly on a log scale: with 2500 to 6000 Hz and a draw of 0.5, the
        // ping is about 3873 Hz.
        const double f = fLow * std::pow(fHigh / fLow, rng.uniform());
        Signal ping = oscillator(0.12, constant(f), Wave::Sine);
        Signal upper = oscillator(0.12, constant(f * 2.76), Wave::Sine);
        mixInto(ping, upper, 0.0, 0.3);
        shape(ping, pluck(0.001, 0.03));
        // Clamping the start to seconds - 0.12 makes each 0.12 s ping end by seconds.
        mixInto(out, ping, std::min(at, seconds - 0.12), rng.range(0.5, 1.0));
    }
    return out;
}

Signal note(double seconds, double f, Wave wave, double decay)
{
    Signal s = oscillator(seconds, constant(f), wave);
    shape(s, pluck(0.004, decay));
    // Waves other than sine and triangle get a low-pass at six times the pitch, capped at 9000 Hz;
    // midi 84 (1046.5 Hz) gets about 6279 Hz.
    if (wave != Wave::Sine && wave != Wave::Triangle) filter(s, FilterKind::LowPass, constant(std::min(f * 6, 9000.0)), 0.7);
    // A note that stops while still sounding would click: let it go quickly.
    fadeEnds(s, 0.0, 0.015);
    return s;
}

}  // namespace assetgen::synth
