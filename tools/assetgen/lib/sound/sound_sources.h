#pragma once

// The recognisable sounds the game's effects are made of: fowl voices, egg
// shells, bells, wood, clicks, whooshes. Each returns an unfinished signal
// (see synth::finish) so that effects can mix several of them.

#include "tools/assetgen/lib/sound/sound_synth.h"

namespace assetgen::synth {

// One hen's "buk": pitch f0 falling to f1 over the syllable.
Signal cluck(Rng& rng, double seconds, double f0, double f1);
// The loud rising "-AAK" at the end of a cackle.
Signal squawk(Rng& rng, double seconds, double f0);
// A duck's nasal "quack".
Signal quack(Rng& rng, double seconds, double f0, double f1);
// A chick's "cheep".
Signal peep(double seconds, double f0, double f1);
// An egg shell breaking: clicks short noise ticks over seconds.
Signal crack(Rng& rng, int clicks, double seconds);
// Soft wet landing (an egg on straw, something squashed).
Signal plop(double seconds, double f0, double f1);
// Struck metal with inharmonic partials.
Signal bell(double seconds, double f, double decay);
// Struck wood: a few quickly dying modes.
Signal knock(Rng& rng, double f, double decay);
// A mechanical click, bright (high f) or dull.
Signal click(Rng& rng, double f, double seconds = 0.02);
// Air rushing past: noise through a band moving from f0 to f1.
Signal whoosh(Rng& rng, double seconds, double f0, double f1);
// A low body blow.
Signal thud(Rng& rng, double f0, double seconds);
// Random short high pings between fLow and fHigh.
Signal sparkle(Rng& rng, int pings, double seconds, double fLow, double fHigh);
// A musical note with a plucked envelope.
Signal note(double seconds, double f, Wave wave, double decay);

// Frequency of a MIDI note number.
double midiHz(int note);

}  // namespace assetgen::synth
