/*
 * Describes every sound effect as a function that takes a seeded Rng and builds a Signal. It
 * layers the voices from sound_sources, mixing each in at a start offset and level with mixInto
 * and shaping it with filters and envelopes. sfxRecipes pairs each function with the object NAME
 * and a fixed seed, in cpsfx.dat object order. Each recipe draws from its own Rng in sequence, so
 * adding, removing or moving an rng call changes the rest of that effect but no other effect.
 * Functions that ignore rng still take it to fit the SfxRecipe pointer type.
 */
#include "tools/assetgen/lib/sound/sfx_recipes.h"

#include <cmath>

#include "tools/assetgen/lib/sound/sound_sources.h"

namespace assetgen::synth {

namespace {

// ---- fowl -------------------------------------------------------------

Signal clucks(Rng& rng, int count, double f, double spacing, double syllable)
{
    // Places count clucks spacing seconds apart. Each cluck starts at its own pitch, 0.95 to 1.06
    // times f, glides down to 78% of that pitch, and lasts within ±10% of syllable.
    // chickenLayStart, for example, puts clucks at 0 and 0.13 s, each starting between 399 and
    // about 445 Hz.
    Signal out;
    for (int i = 0; i < count; ++i) {
        const double f0 = f * rng.range(0.95, 1.06);
        mixInto(out, cluck(rng, syllable * rng.range(0.9, 1.1), f0, f0 * 0.78), i * spacing);
    }
    return out;
}

Signal quacks(Rng& rng, int count, double f, double spacing, double syllable)
{
    // Same layout as clucks with a narrower spread: pitches are 0.96 to 1.04 times f, each quack
    // ends at 82% of its start pitch, and lengths vary by ±8%.
    Signal out;
    for (int i = 0; i < count; ++i) {
        const double f0 = f * rng.range(0.96, 1.04);
        mixInto(out, quack(rng, syllable * rng.range(0.92, 1.08), f0, f0 * 0.82), i * spacing);
    }
    return out;
}

// A superfowl sounds bolder and glitters.
Signal withShimmer(Rng& rng, Signal voice, double seconds)
{
    // Five sparkle pings spread over seconds, starting 0.02 s in at level 0.35.
    mixInto(voice, sparkle(rng, 5, seconds, 2200, 5200), 0.02, 0.35);
    return voice;
}

Signal eggLanding(Rng& rng)
{
    // A plop falling from 420 to 170 Hz, with a 50 ms burst of band-passed noise at a quarter
    // level on its onset.
    Signal out = plop(0.16, 420, 170);
    Signal straw = whiteNoise(0.05, rng);
    filter(straw, FilterKind::BandPass, constant(3200), 1.0);
    shape(straw, pluck(0.002, 0.012));
    mixInto(out, straw, 0.0, 0.25);
    return out;
}

Signal chickenLayStart(Rng& rng) { return clucks(rng, 2, 420, 0.13, 0.085); }
Signal duckLayStart(Rng& rng) { return quacks(rng, 2, 250, 0.2, 0.15); }
// The super variants sit lower than the plain ones (360 vs 420 Hz for chickens, 210 vs 250 Hz for
// ducks) and add the shimmer. The 0.45 s shimmer outlasts their clucks or quacks.
Signal superchickenLayStart(Rng& rng) { return withShimmer(rng, clucks(rng, 3, 360, 0.11, 0.09), 0.45); }
Signal superduckLayStart(Rng& rng) { return withShimmer(rng, quacks(rng, 2, 210, 0.19, 0.17), 0.45); }

Signal chickenEggLaid(Rng& rng)
{
    // Timeline: clucks at 0, 0.1 and 0.2 s, a squawk at 0.3 s, then the egg lands at 0.6 s.
    Signal out = clucks(rng, 3, 430, 0.1, 0.075);
    mixInto(out, squawk(rng, 0.26, 780), 0.3);
    mixInto(out, eggLanding(rng), 0.6, 0.8);
    return out;
}

Signal duckEggLaid(Rng& rng)
{
    // With a single quack the spacing has no effect; the egg lands at 0.24 s, just after the
    // roughly 0.2 s quack.
    Signal out = quacks(rng, 1, 240, 0.0, 0.2);
    mixInto(out, eggLanding(rng), 0.24, 0.8);
    return out;
}

Signal superchickenEggLaid(Rng& rng)
{
    Signal out = clucks(rng, 2, 380, 0.1, 0.08);
    mixInto(out, squawk(rng, 0.3, 700), 0.2);
    mixInto(out, eggLanding(rng), 0.5, 0.8);
    // The sparkle starts 0.45 s in, just before the landing at 0.5 s, so the glitter covers the
    // landing.
    mixInto(out, sparkle(rng, 6, 0.45, 2500, 6000), 0.45, 0.4);
    return out;
}

Signal superduckEggLaid(Rng& rng)
{
    Signal out = quacks(rng, 2, 215, 0.18, 0.17);
    mixInto(out, eggLanding(rng), 0.38, 0.8);
    mixInto(out, sparkle(rng, 6, 0.45, 2000, 5000), 0.4, 0.4);
    return out;
}

Signal hatch(Rng& rng)
{
    // Six shell ticks over 0.28 s, then two chick peeps at 0.32 and 0.46 s, the second slightly
    // higher.
    Signal out = crack(rng, 6, 0.28);
    mixInto(out, peep(0.09, 3100, 4100), 0.32, 0.45);
    mixInto(out, peep(0.08, 3300, 4300), 0.46, 0.4);
    return out;
}

Signal squash(Rng& rng)
{
    Signal out = crack(rng, 4, 0.12);
    Signal squelch = whiteNoise(0.3, rng);
    // The squelch's band centre falls from 1400 to 260 Hz over 0.25 s, while its envelope rises in
    // 20 ms and reaches silence at 0.3 s.
    filter(squelch, FilterKind::BandPass, glide(1400, 260, 0.25), 3.0);
    shape(squelch, points({{0, 0}, {0.02, 1}, {0.3, 0}}));
    mixInto(out, squelch, 0.03, 0.9);
    // A low plop from 300 to 90 Hz under the squelch.
    mixInto(out, plop(0.25, 300, 90), 0.02, 0.6);
    return out;
}

// ---- machinery --------------------------------------------------------

Signal interchangeClick(Rng& rng)
{
    // A bright 3400 Hz click, then a low 320 Hz knock 35 ms later.
    Signal out = click(rng, 3400, 0.025);
    mixInto(out, knock(rng, 320, 0.025), 0.035, 0.8);
    return out;
}

Signal splitterClick(Rng& rng)
{
    Signal out = click(rng, 5200, 0.03);
    mixInto(out, knock(rng, 1400, 0.01), 0.02, 0.6);
    return out;
}

Signal separatorThud(Rng& rng)
{
    // A 150 Hz thud lasting 0.3 s, with a quiet click on its attack.
    Signal out = thud(rng, 150, 0.3);
    mixInto(out, click(rng, 1800, 0.02), 0.0, 0.3);
    return out;
}

Signal tapRelease(Rng& rng)
{
    // A cork-like pop as something leaves the tap.
    Signal out = oscillator(0.12, glide(300, 900, 0.05), Wave::Sine);
    // A sine sweeping from 300 to 900 Hz in 50 ms, cut to a pop by a short pluck envelope.
    shape(out, pluck(0.002, 0.03));
    mixInto(out, click(rng, 2400, 0.015), 0.0, 0.5);
    return out;
}

Signal incubatorMode(Rng& rng)
{
    // A soft warm "bloop" with a little bubble after it.
    Signal out = oscillator(0.35, points({{0, 520}, {0.08, 620}, {0.35, 480}}), Wave::Triangle);
    // The pitch rises from 520 to 620 Hz in 80 ms, then sinks to 480 Hz. The 3000 Hz low-pass
    // applied after the mix softens both the tone and the bubble.
    shape(out, pluck(0.01, 0.09));
    // The bubble is a plop rising from 900 to 1500 Hz, 0.12 s in.
    mixInto(out, plop(0.1, 900, 1500), 0.12, 0.25);
    filter(out, FilterKind::LowPass, constant(3000), 0.7);
    (void)rng;
    return out;
}

Signal eggIntoIncubator(Rng& rng)
{
    // A plop from 700 down to 330 Hz, with a quiet 1760 Hz bell 30 ms in; there is no random part.
    Signal out = plop(0.14, 700, 330);
    mixInto(out, bell(0.25, 1760, 0.07), 0.03, 0.25);
    (void)rng;
    return out;
}

Signal delayCapture(Rng& rng)
{
    Signal out = knock(rng, 240, 0.03);
    // A triangle falling an octave, from 880 to 440 Hz, just after the knock.
    Signal dip = oscillator(0.16, glide(880, 440, 0.14), Wave::Triangle);
    shape(dip, pluck(0.005, 0.05));
    mixInto(out, dip, 0.02, 0.5);
    return out;
}

Signal delayRelease(Rng& rng)
{
    // The mirror of delayCapture: a triangle rising threefold, from 330 to 990 Hz.
    Signal out = oscillator(0.22, glide(330, 990, 0.12), Wave::Triangle);
    shape(out, pluck(0.005, 0.06));
    mixInto(out, click(rng, 2600, 0.02), 0.0, 0.4);
    return out;
}

Signal releaseAll(Rng& rng)
{
    Signal out;
    for (int i = 0; i < 4; ++i) {
        // Four rising sweeps, each 1.26 times higher than the last and 70 ms later; for i = 3 the
        // sweep starts near 660 Hz and ends near 1980 Hz.
        Signal up = oscillator(0.18, glide(330 * std::pow(1.26, i), 990 * std::pow(1.26, i), 0.1), Wave::Triangle);
        shape(up, pluck(0.004, 0.05));
        mixInto(out, up, i * 0.07, 0.7);
    }
    // A whoosh from 600 to 3500 Hz runs under the whole run.
    mixInto(out, whoosh(rng, 0.45, 600, 3500), 0.0, 0.35);
    return out;
}

// ---- space warps and the exit -----------------------------------------

Signal spacewarpIn(Rng& rng)
{
    // A short rising rush that lands on a clear bell; played faster it is
    // the exit's ding.
    Signal out = whoosh(rng, 0.16, 700, 4200);
    // The whoosh is quietened so that the bells arriving at 0.12 s, at 1320 and 1980 Hz, stand
    // out.
    gain(out, 0.6);
    mixInto(out, bell(0.6, 1320, 0.16), 0.12);
    mixInto(out, bell(0.5, 1980, 0.1), 0.12, 0.35);
    return out;
}

Signal spacewarpOut(Rng& rng)
{
    // A short quiet bell, then a sine falling from 1500 to 250 Hz and a whoosh whose band falls
    // from 4000 to 500 Hz.
    Signal out = bell(0.25, 1760, 0.05);
    gain(out, 0.4);
    Signal fall = oscillator(0.4, glide(1500, 250, 0.35), Wave::Sine);
    shape(fall, points({{0, 0}, {0.02, 1}, {0.4, 0}}));
    mixInto(out, fall, 0.0, 0.5);
    mixInto(out, whoosh(rng, 0.4, 4000, 500), 0.0, 0.8);
    return out;
}

// ---- danger -----------------------------------------------------------

Signal explosion(Rng& rng)
{
    Signal out = whiteNoise(1.2, rng);
    // The low-pass closes from 4500 to 150 Hz over 0.9 s, darkening the noise as it fades.
    filter(out, FilterKind::LowPass, glide(4500, 150, 0.9), 0.8);
    shape(out, points({{0, 0}, {0.004, 1}, {0.08, 0.8}, {1.2, 0}}));
    // A second envelope, applied after the breakpoint one; at t = 1.0 s it has fallen to about
    // 0.09.
    shape(out, [](double t) { return std::exp(-t * 2.4); });
    // The sub boom slides from 90 to 32 Hz and is mixed louder than the noise, at 1.2.
    Signal boom = oscillator(1.0, glide(90, 32, 0.6), Wave::Sine);
    shape(boom, pluck(0.003, 0.25));
    mixInto(out, boom, 0.0, 1.2);
    // Saturation comes last, over the noise and the boom together.
    saturate(out, 2.0);
    return out;
}

Signal bombFizz(Rng& rng)
{
    const double seconds = 1.0;
    Signal hiss = whiteNoise(seconds, rng);
    filter(hiss, FilterKind::HighPass, constant(3500), 0.7);
    // Flutter at 13 and 31 Hz: the level moves between 0.1 and 1.0 (0.55 ± 0.25 ± 0.2).
    shape(hiss, [&](double t) { return 0.55 + 0.25 * std::sin(6.2832 * 13 * t) + 0.2 * std::sin(6.2832 * 31 * t + 1); });
    shape(hiss, points({{0, 0}, {0.04, 1}, {0.85, 0.9}, {1.0, 0}}));
    Signal out = hiss;
    // 28 spits, each an 8 ms click of random pitch between 2500 and 7000 Hz, at random times
    // between 0.02 and 0.95 s and random levels.
    for (int i = 0; i < 28; ++i) {
        Signal spit = click(rng, rng.range(2500, 7000), 0.008);
        mixInto(out, spit, rng.range(0.02, 0.95), rng.range(0.3, 0.9));
    }
    return out;
}

Signal fight(Rng& rng)
{
    Signal out;
    // Six thuds of 110 to 190 Hz about 0.09 s apart, each nudged up to 30 ms late, with a whoosh
    // and both fowl voices over them.
    for (int i = 0; i < 6; ++i) mixInto(out, thud(rng, rng.range(110, 190), 0.12), i * 0.09 + rng.range(0, 0.03), 0.8);
    mixInto(out, whoosh(rng, 0.6, 1200, 3000), 0.0, 0.35);
    mixInto(out, squawk(rng, 0.2, 820), 0.08, 0.45);
    mixInto(out, quack(rng, 0.16, 260, 210), 0.3, 0.4);
    return out;
}

Signal punch(Rng& rng)
{
    // A 120 Hz thud with a 50 ms band-passed noise smack on its attack; the super punches and the
    // clash build on it.
    Signal out = thud(rng, 120, 0.2);
    Signal smack = whiteNoise(0.05, rng);
    filter(smack, FilterKind::BandPass, constant(1800), 0.9);
    shape(smack, pluck(0.001, 0.012));
    mixInto(out, smack, 0.0, 0.9);
    return out;
}

Signal superfowlPunchChicken(Rng& rng)
{
    Signal out = punch(rng);
    // The squawk comes 70 ms after the punch.
    mixInto(out, squawk(rng, 0.28, 900), 0.07, 0.8);
    return out;
}

Signal superfowlPunchDuck(Rng& rng)
{
    Signal out = punch(rng);
    mixInto(out, quack(rng, 0.24, 290, 200), 0.07, 0.8);
    return out;
}

Signal superfowlClash(Rng& rng)
{
    Signal out = punch(rng);
    mixInto(out, punch(rng), 0.1);
    // Bells at 587 and 622 Hz, 35 Hz apart, beat against each other over the second punch at 0.1
    // s.
    mixInto(out, bell(0.6, 587, 0.18), 0.1, 0.45);
    mixInto(out, bell(0.6, 622, 0.18), 0.1, 0.3);
    return out;
}

// ---- pickups ----------------------------------------------------------

Signal superfowlPickup(Rng& rng)
{
    Signal out;
    // Through midiHz these notes are about 262, 330, 392, 523 and 659 Hz, played 60 ms apart.
    const int steps[] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i) mixInto(out, note(0.14, midiHz(steps[i]), Wave::Square, 0.06), i * 0.06, 0.5);
    mixInto(out, sparkle(rng, 6, 0.45, 2500, 6000), 0.2, 0.5);
    return out;
}

Signal radioactivePickup(Rng& rng)
{
    // A square buzz whose pitch swings between 140 and 220 Hz seven times a second.
    Signal out = oscillator(0.9, [](double t) { return 180 + 40 * std::sin(6.2832 * 7 * t); }, Wave::Square);
    filter(out, FilterKind::LowPass, constant(1400), 2.0);
    shape(out, points({{0, 0}, {0.05, 0.5}, {0.6, 0.35}, {0.9, 0}}));
    double at = 0.0;
    // Clicks follow at random gaps of 15 to 90 ms until 0.85 s, so their number depends on the
    // seed.
    while (at < 0.85) {
        mixInto(out, click(rng, rng.range(3000, 6000), 0.006), at, 0.9);
        at += rng.range(0.015, 0.09);
    }
    return out;
}

Signal extraTimeClock(Rng& rng)
{
    // A tick at 0 s, a lower tock at 0.16 s, then a 2093 Hz bell at 0.32 s.
    Signal out = knock(rng, 1900, 0.012);
    mixInto(out, knock(rng, 1500, 0.012), 0.16);
    mixInto(out, bell(0.7, 2093, 0.15), 0.32, 0.6);
    return out;
}

Signal extraTimeChicken(Rng& rng)
{
    Signal out;
    // Bells on midi notes 72, 76, 79 and 84, rising from about 523 to 1047 Hz, 70 ms apart.
    const int steps[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mixInto(out, bell(0.3, midiHz(steps[i]), 0.08), i * 0.07, 0.6);
    mixInto(out, sparkle(rng, 7, 0.5, 3000, 7000), 0.1, 0.35);
    return out;
}

Signal extraTimeDuck(Rng& rng)
{
    Signal out;
    // The notes fall from 84 to 72, 80 ms apart, over a triangle that sags from 600 to 300 Hz
    // starting at 0.1 s; there is no random part.
    const int steps[] = {84, 79, 75, 72};
    for (int i = 0; i < 4; ++i) mixInto(out, bell(0.3, midiHz(steps[i]), 0.08), i * 0.08, 0.6);
    Signal sag = oscillator(0.45, glide(600, 300, 0.45), Wave::Triangle);
    shape(sag, points({{0, 0}, {0.05, 0.4}, {0.45, 0}}));
    mixInto(out, sag, 0.1);
    (void)rng;
    return out;
}

Signal keyPickup(Rng& rng)
{
    // A bunch of keys: several small metal pieces touching.
    Signal out;
    for (int i = 0; i < 7; ++i) {
        // Each ting has a random pitch of 3200 to 6500 Hz plus a partial at 1.47 times that pitch
        // at half level. Seven tings fall about 45 ms apart, each up to 20 ms late.
        const double f = rng.range(3200, 6500);
        Signal ting = oscillator(0.2, constant(f), Wave::Sine);
        Signal other = oscillator(0.2, constant(f * 1.47), Wave::Sine);
        mixInto(ting, other, 0.0, 0.5);
        shape(ting, pluck(0.001, 0.04));
        mixInto(out, ting, i * 0.045 + rng.range(0, 0.02), rng.range(0.5, 1.0));
    }
    return out;
}

Signal unlock(Rng& rng)
{
    // A click, a knock at 60 ms, then bells rising from midi 79 to 84, about 784 to 1047 Hz.
    Signal out = click(rng, 2200, 0.03);
    mixInto(out, knock(rng, 600, 0.02), 0.06, 0.7);
    mixInto(out, bell(0.5, midiHz(79), 0.1), 0.14, 0.5);
    mixInto(out, bell(0.5, midiHz(84), 0.12), 0.22, 0.5);
    return out;
}

Signal lock(Rng& rng)
{
    // Mirrors unlock: the bells fall from midi 67 to 60, about 392 to 262 Hz.
    Signal out = knock(rng, 420, 0.03);
    mixInto(out, click(rng, 1500, 0.03), 0.05, 0.6);
    mixInto(out, bell(0.45, midiHz(67), 0.1), 0.12, 0.4);
    mixInto(out, bell(0.45, midiHz(60), 0.12), 0.2, 0.45);
    return out;
}

Signal speedPickup(Rng& rng)
{
    // A saw sweeping three octaves, from 300 to 2400 Hz, with sparkle from 0.2 s.
    Signal out = oscillator(0.4, glide(300, 2400, 0.35), Wave::Saw);
    filter(out, FilterKind::LowPass, constant(5000), 0.7);
    shape(out, points({{0, 0}, {0.03, 0.5}, {0.3, 0.4}, {0.4, 0}}));
    mixInto(out, sparkle(rng, 5, 0.35, 3000, 6500), 0.2, 0.45);
    return out;
}

// ---- outcomes and the front end -----------------------------------------

Signal jingle(const std::vector<std::pair<int, double>>& notes, double step, Wave wave, double tail)
{
    // Each pair is a MIDI note and its length in steps. A note starts every length * step seconds
    // but rings tail seconds longer, so it overlaps the next one. A triangle copy detuned by 0.3%
    // is mixed into each note at 0.6.
    Signal out;
    double at = 0.0;
    for (const auto& [n, length] : notes) {
        // Decay follows the note's slot: a 1-step note with step 0.11 decays over 0.106 s.
        Signal a = note(length * step + tail, midiHz(n), wave, length * step * 0.6 + 0.04);
        Signal b = note(length * step + tail, midiHz(n) * 1.003, Wave::Triangle, length * step * 0.6 + 0.04);
        mixInto(a, b, 0.0, 0.6);
        mixInto(out, a, at, 0.5);
        at += length * step;
    }
    return out;
}

Signal levelStart(Rng& rng)
{
    // Two bells, midi 79 and then 84 at 0.13 s; there is no random part.
    Signal out = bell(0.6, midiHz(79), 0.12);
    mixInto(out, bell(0.6, midiHz(84), 0.16), 0.13);
    (void)rng;
    return out;
}

Signal levelWon(Rng&)
{
    // With step 0.11 the notes start at 0, 0.11, 0.22 and 0.33 s; the last one, 3 steps long,
    // lasts 0.33 + 0.15 = 0.48 s.
    Signal out = jingle({{72, 1}, {76, 1}, {79, 1}, {84, 3}}, 0.11, Wave::Square, 0.15);
    Signal chord = note(0.6, midiHz(76), Wave::Triangle, 0.25);
    mixInto(chord, note(0.6, midiHz(79), Wave::Triangle, 0.25), 0.0);
    // The chord of midi 76 and 79 starts together with the last note, at 0.33 s.
    mixInto(out, chord, 0.33, 0.25);
    return out;
}

Signal levelFailed(Rng&)
{
    // Notes 67, 66 and 65 start at 0, 0.2 and 0.4 s, each 0.25 s long; the drooping note follows
    // at 0.6 s.
    Signal out = jingle({{67, 1}, {66, 1}, {65, 1}}, 0.2, Wave::Square, 0.05);
    // A drooping last note: "wah-wah-wah-waaah".
    Signal last = oscillator(0.7, points({{0, midiHz(64)}, {0.25, midiHz(64)}, {0.7, midiHz(62)}}), Wave::Square);
    // It holds midi 64 for 0.25 s, then slides to 62 by 0.7 s; its envelope wavers six times a
    // second while it decays.
    filter(last, FilterKind::LowPass, constant(1800), 0.8);
    shape(last, [](double t) { return (0.8 + 0.2 * std::sin(6.2832 * 6 * t)) * std::exp(-t * 2.2); });
    mixInto(out, last, 0.6, 0.5);
    return out;
}

Signal boardKnock(Rng& rng)
{
    // Two low knocks 0.11 s apart, the second slightly lower and quieter, softened by a 2500 Hz
    // low-pass.
    Signal out = knock(rng, 180, 0.045);
    mixInto(out, knock(rng, 170, 0.04), 0.11, 0.7);
    filter(out, FilterKind::LowPass, constant(2500), 0.7);
    return out;
}

Signal superfowlMeet(Rng& rng)
{
    // A whoosh at half level, a punch at 0.18 s, then an 880 Hz bell and eight sparkle pings from
    // about 0.2 s.
    Signal out = whoosh(rng, 0.25, 800, 3000);
    gain(out, 0.5);
    mixInto(out, punch(rng), 0.18);
    mixInto(out, bell(0.7, 880, 0.2), 0.2, 0.4);
    mixInto(out, sparkle(rng, 8, 0.6, 2500, 6500), 0.25, 0.45);
    return out;
}

}  // namespace

const std::vector<SfxRecipe>& sfxRecipes()
{
    // Built once, on the first call. Each name becomes the object's NAME, and each seed starts
    // that recipe's Rng, so every run gives the same samples. Row order is object order: the game
    // picks effects by position, so inserting or moving a row shifts every later slot.
    static const std::vector<SfxRecipe> kRecipes = {
        {"LEVEL_START", 100, levelStart},
        {"CHICKEN_SETTLES_ON_NEST", 101, chickenLayStart},
        {"SUPERCHICKEN_SETTLES_ON_NEST", 102, superchickenLayStart},
        {"CHICKEN_LAYS_EGG", 103, chickenEggLaid},
        {"DUCK_LAYS_EGG", 104, duckEggLaid},
        {"SUPERCHICKEN_LAYS_EGG", 105, superchickenEggLaid},
        {"SUPERDUCK_LAYS_EGG", 106, superduckEggLaid},
        {"EGG_HATCHES", 107, hatch},
        {"INTERCHANGE_SWITCHES", 108, interchangeClick},
        {"BLOWN_UP", 109, explosion},
        {"BOMB_FIZZES", 110, bombFizz},
        {"SQUASHED", 111, squash},
        {"SPACEWARP_IN", 112, spacewarpIn},
        {"DUCK_SETTLES_ON_NEST", 113, duckLayStart},
        {"SUPERDUCK_SETTLES_ON_NEST", 114, superduckLayStart},
        {"INCUBATOR_CHANGES_MODE", 115, incubatorMode},
        {"SPACEWARP_OUT", 116, spacewarpOut},
        {"SPLITTER_CLICKS", 117, splitterClick},
        {"SUPERFOWL_PICKUP", 118, superfowlPickup},
        {"RADIOACTIVE_PICKUP", 119, radioactivePickup},
        {"DELAY_CATCHES_EGG", 120, delayCapture},
        {"DELAY_RELEASES_EGG", 121, delayRelease},
        {"DELAYS_RELEASE_ALL", 122, releaseAll},
        {"SEPARATOR_THUDS", 123, separatorThud},
        {"TAP_RELEASES", 124, tapRelease},
        {"FOWL_FIGHT", 125, fight},
        {"SUPERFOWL_PUNCHES_CHICKEN", 126, superfowlPunchChicken},
        {"SUPERFOWL_PUNCHES_DUCK", 127, superfowlPunchDuck},
        {"SUPERFOWL_CLASH", 128, superfowlClash},
        {"LEVEL_WON", 129, levelWon},
        {"LEVEL_FAILED", 130, levelFailed},
        {"EGG_INTO_INCUBATOR", 131, eggIntoIncubator},
        {"EXTRA_TIME_CLOCK", 132, extraTimeClock},
        {"EXTRA_TIME_GAINED", 133, extraTimeChicken},
        {"TIME_TAKEN_AWAY", 134, extraTimeDuck},
        {"KEY_PICKUP", 135, keyPickup},
        {"EXIT_UNLOCKS", 136, unlock},
        {"EXIT_LOCKS", 137, lock},
        {"SPEED_PICKUP", 138, speedPickup},
        {"BOARD_KNOCKS", 139, boardKnock},
        {"SUPERFOWL_MEET", 140, superfowlMeet},
    };
    return kRecipes;
}

}  // namespace assetgen::synth
