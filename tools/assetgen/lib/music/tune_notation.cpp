/*
 * Parses the tune notation into per-track lists of timed MIDI events. parseTune reads the header
 * settings and collects each pattern and track block, up to its end line, as tokens. Once the
 * whole text is read, a TrackBuilder expands each track's tokens, advancing a tick counter and
 * appending note, bend and set-up events. Each track must end exactly at the tune's length, and
 * its events are then stably sorted by tick and order.
 */
#include "tools/assetgen/lib/music/tune_notation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

struct Token {
    std::string text;
    int line = 0;
};

struct Pattern {
    std::vector<Token> body;
};

[[noreturn]] void fail(const std::string& source, int line, const std::string& what)
{
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + what);
}

const std::map<std::string, int>& drumKeys()
{
    static const std::map<std::string, int> keys = {
        {"kick", 36},    {"kick2", 35},   {"rim", 37},       {"snare", 38},  {"clap", 39},
        {"snare2", 40},  {"tomlo", 41},   {"hat", 42},       {"tommid", 45}, {"pedal", 44},
        {"ohat", 46},    {"tomhi", 48},   {"crash", 49},     {"ride", 51},   {"bell", 53},
        {"tamb", 54},    {"splash", 55},  {"cowbell", 56},   {"bongo", 60},  {"lowbongo", 61},
        {"conga", 63},   {"lowconga", 64}, {"shaker", 70},   {"claves", 75}, {"block", 76},
        {"lowblock", 77}, {"triangle", 81},
    };
    return keys;
}

// Length of a duration letter in beats: w h q e s, t for a triplet eighth,
// with an optional dot.
bool durationBeats(const std::string& text, double& beats)
{
    if (text.empty()) return false;
    double b = 0;
    switch (text[0]) {
    case 'w': b = 4; break;
    case 'h': b = 2; break;
    case 'q': b = 1; break;
    case 'e': b = 0.5; break;
    case 's': b = 0.25; break;
    case 't': b = 1.0 / 3.0; break;
    default: return false;
    }
    // A trailing dot adds half: q. is 1.5 beats and e. is 0.75; any other suffix is rejected.
    if (text.size() == 2 && text[1] == '.') b *= 1.5;
    else if (text.size() != 1) return false;
    beats = b;
    return true;
}

// c4 is middle C (MIDI 60).
bool noteNumber(const std::string& text, int& note)
{
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') return false;
    int n = kSteps[text[0] - 'a'];
    std::size_t i = 1;
    if (text[i] == '#') { ++n; ++i; }
    else if (text[i] == 'b' && i + 1 < text.size()) { --n; ++i; }
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') return false;
    // The octave is one digit: c4 gives 0 + 12 * 5 = 60, bb3 gives 10 + 48 = 58, and g#9 (128)
    // fails the range check.
    note = n + 12 * (text[i] - '0' + 1);
    return note >= 0 && note <= 127;
}

// Holds the running tick, the current duration, velocity and gate, and the note-offs a tie may
// extend. It appends unsorted events to the referenced TuneTrack.
class TrackBuilder {
public:
    TrackBuilder(const std::string& source, const Tune& tune, const std::map<std::string, Pattern>& patterns,
                 TuneTrack& track, int bendRange)
        : source_(source), tune_(tune), patterns_(patterns), track_(track), bendRange_(bendRange)
    {
    }

    void play(const std::vector<Token>& body, int transpose, int depth)
    {
        // Depth counts nested play calls, so a pattern that plays itself fails here instead of
        // recursing without end.
        if (depth > 8) fail(source_, body.empty() ? 0 : body.front().line, "patterns nest too deep");
        const std::uint32_t start = tick_;
        // Settings changed inside this body are restored on return, but the tick and any pending
        // tie carry over to the caller.
        const State saved = state_;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const Token& t = body[i];
            if (t.text == "|") {
                // Bar lines count from where this body started, so in a pattern with meter 4 and
                // division 96, each | must fall on a multiple of 384 ticks.
                const std::uint32_t bar = static_cast<std::uint32_t>(tune_.meter * tune_.division);
                if ((tick_ - start) % bar != 0) fail(source_, t.line, "bar line in the middle of a bar");
            } else if (t.text == "play") {
                if (++i >= body.size()) fail(source_, t.line, "play needs a pattern name");
                const auto it = patterns_.find(body[i].text);
                if (it == patterns_.end()) fail(source_, t.line, "no pattern " + body[i].text);
                int times = 1, shift = 0;
                // xN repeats the pattern N times and +N or -N transposes it; shifts add up through
                // nesting, and the last option of each kind wins.
                while (i + 1 < body.size() && isPlayOption(body[i + 1].text)) {
                    const std::string& o = body[++i].text;
                    if (o[0] == 'x') times = std::stoi(o.substr(1));
                    else shift = std::stoi(o);
                }
                for (int n = 0; n < times; ++n) play(it->second.body, transpose + shift, depth + 1);
            } else {
                step(t, transpose);
            }
        }
        state_ = saved;
    }

    std::uint32_t tick() const { return tick_; }

private:
    // Default duration in beats, note-on velocity, and gate as the percentage of each duration
    // that sounds.
    struct State {
        double beats = 1;
        int velocity = 90;
        int gate = 90;
    };

    static bool isPlayOption(const std::string& s)
    {
        if (s.size() < 2) return false;
        if (s[0] != 'x' && s[0] != '+' && s[0] != '-') return false;
        return std::all_of(s.begin() + 1, s.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    std::uint32_t ticksFor(double beats) const
    {
        // Rounded to whole ticks: a triplet eighth is 32 ticks at division 96 and 33 at division
        // 100.
        return static_cast<std::uint32_t>(std::lround(beats * tune_.division));
    }

    void add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes)
    {
        track_.events.push_back(TimedEvent{tick, order, std::move(bytes)});
    }

    std::uint8_t status(int kind) const { return static_cast<std::uint8_t>(kind | track_.channel); }

    void bendEvent(double semitones, std::uint32_t tick)
    {
        if (bendRange_ <= 0) fail(source_, line_, "bends need a bendrange in the track line");
        // 8192 is no bend, and 8192 steps span bendRange semitones: with range 2, +1 gives 12288
        // and +2 clamps to 16383. The low seven bits go first.
        const int v = std::clamp(static_cast<int>(std::lround(8192 + semitones * 8192.0 / bendRange_)), 0, 16383);
        add(tick, 0, {status(0xE0), static_cast<std::uint8_t>(v & 0x7F), static_cast<std::uint8_t>(v >> 7)});
    }

    // /d sets the default duration, vN the velocity, gate:N the sounding percentage, bend: and
    // glide: add bends without advancing time, and anything else is a note, chord, rest or tie.
    void step(const Token& t, int transpose)
    {
        line_ = t.line;
        const std::string& s = t.text;
        if (s[0] == '/') {
            if (!durationBeats(s.substr(1), state_.beats)) fail(source_, t.line, "bad duration " + s);
        } else if (s[0] == 'v' && s.size() > 1 && std::isdigit(static_cast<unsigned char>(s[1]))) {
            state_.velocity = std::clamp(std::stoi(s.substr(1)), 1, 127);
        } else if (s.rfind("gate:", 0) == 0) {
            state_.gate = std::clamp(std::stoi(s.substr(5)), 5, 100);
        } else if (s.rfind("bend:", 0) == 0) {
            bendEvent(std::stod(s.substr(5)), tick_);
        } else if (s.rfind("glide:", 0) == 0) {
            glide(t);
        } else {
            notes(t, transpose);
        }
    }

    // glide:FROM:TO:DURATION, in semitones, alongside whatever plays.
    void glide(const Token& t)
    {
        std::vector<std::string> parts;
        std::stringstream in(t.text);
        for (std::string p; std::getline(in, p, ':');) parts.push_back(p);
        double beats = 0;
        if (parts.size() != 4 || !durationBeats(parts[3], beats)) fail(source_, t.line, "glide:FROM:TO:DURATION");
        const double from = std::stod(parts[1]), to = std::stod(parts[2]);
        constexpr int kSteps = 8;
        // Nine evenly spaced bends, the last at the end of DURATION: glide:0:2:h at division 96
        // sends 0, 0.25 … 2 semitones every 24 ticks.
        for (int i = 0; i <= kSteps; ++i)
            bendEvent(from + (to - from) * i / kSteps, tick_ + ticksFor(beats * i / kSteps));
    }

    void notes(const Token& t, int transpose)
    {
        std::string s = t.text;
        const std::size_t slash = s.find('/');
        if (slash != std::string::npos) {
            if (!durationBeats(s.substr(slash + 1), state_.beats)) fail(source_, t.line, "bad duration in " + s);
            s = s.substr(0, slash);
        }
        const std::uint32_t length = ticksFor(state_.beats);
        // A tie moves the last note or chord's note-offs later by this length and advances time;
        // after a rest nothing is pending, so it acts as a rest.
        if (s == "~") {
            for (std::size_t index : lastOffs_) track_.events[index].tick += length;
            tick_ += length;
            return;
        }
        // Cleared for rests too, so a tie only extends the sound directly before it.
        lastOffs_.clear();
        if (s != "r") {
            std::stringstream in(s);
            // The note-off comes after gate percent of the length, at least one tick: a quarter at
            // division 96 with gate 90 sounds 86 ticks.
            const std::uint32_t sounding = std::max<std::uint32_t>(1, length * static_cast<std::uint32_t>(state_.gate) / 100);
            for (std::string part; std::getline(in, part, '+');) {
                // Drum names are tried first and are never transposed; only note names shift.
                int key = drumKey(part);
                if (key < 0) {
                    if (!noteNumber(part, key)) fail(source_, t.line, "not a note: " + part);
                    key += transpose;
                    if (key < 0 || key > 127) fail(source_, t.line, "transposed out of range: " + part);
                }
                const auto k = static_cast<std::uint8_t>(key);
                add(tick_, 2, {status(0x90), k, static_cast<std::uint8_t>(state_.velocity)});
                // Holds an index rather than a pointer, because later push_backs may move the
                // events.
                lastOffs_.push_back(track_.events.size());
                // Note-off is a note-on with velocity 0, which keeps the same status byte for
                // running status.
                add(tick_ + sounding, 1, {status(0x90), k, 0});
            }
        }
        tick_ += length;
    }

    const std::string& source_;
    const Tune& tune_;
    const std::map<std::string, Pattern>& patterns_;
    TuneTrack& track_;
    int bendRange_;
    std::uint32_t tick_ = 0;
    State state_;
    int line_ = 0;
    std::vector<std::size_t> lastOffs_;
};

// "key value" pairs after the track's name.
std::map<std::string, int> trackOptions(const std::vector<std::string>& words, const std::string& source, int line)
{
    std::map<std::string, int> options;
    // words[0] is "track" and words[1] is the name, so pairs start at index 2; a repeated key
    // keeps its last value.
    for (std::size_t i = 2; i + 1 < words.size(); i += 2) options[words[i]] = std::stoi(words[i + 1]);
    if (words.size() % 2 != 0) fail(source, line, "track NAME followed by key value pairs");
    if (!options.count("channel")) fail(source, line, "a track needs a channel");
    return options;
}

std::uint8_t dataByte(const std::map<std::string, int>& options, const char* key, const std::string& source, int line)
{
    const int v = options.at(key);
    if (v < 0 || v > 127) fail(source, line, std::string(key) + " must be 0-127");
    return static_cast<std::uint8_t>(v);
}

// A comment starts with a # that begins a word (a # inside a word is a sharp).
std::string withoutComment(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

}  // namespace

int drumKey(const std::string& name)
{
    const auto it = drumKeys().find(name);
    return it == drumKeys().end() ? -1 : it->second;
}

Tune parseTune(const std::string& text, const std::string& sourceName)
{
    Tune tune;
    std::map<std::string, Pattern> patterns;
    // Tracks are built only after the whole text is read, so a track may play a pattern defined
    // below it.
    struct PendingTrack {
        std::vector<std::string> header;
        int line;
        std::vector<Token> body;
    };
    std::vector<PendingTrack> tracks;

    // The open block's token list, or null between blocks. Map nodes never move, and no track is
    // pushed while a block is open, so the pointer stays valid.
    std::vector<Token>* body = nullptr;
    std::stringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        line = withoutComment(line);
        std::stringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (body) {
            if (w.size() == 1 && w[0] == "end") {
                body = nullptr;
                continue;
            }
            for (const std::string& word : w) body->push_back(Token{word, lineNumber});
            continue;
        }
        const std::string& key = w[0];
        if (key == "title") {
            // Keeps the rest of the line, inner spaces included, trimmed at both ends: "title
            // Night Run " gives "Night Run".
            tune.title = line.substr(line.find("title") + 5);
            tune.title.erase(0, tune.title.find_first_not_of(" \t"));
            tune.title.erase(tune.title.find_last_not_of(" \t\r") + 1);
        } else if (key == "tempo" && w.size() == 2) {
            tune.tempo = std::stoi(w[1]);
        } else if (key == "division" && w.size() == 2) {
            tune.division = std::stoi(w[1]);
        } else if (key == "meter" && w.size() == 2) {
            tune.meter = std::stoi(w[1]);
        } else if (key == "bars" && w.size() == 2) {
            tune.bars = std::stoi(w[1]);
        } else if (key == "pattern" && w.size() == 2) {
            if (patterns.count(w[1])) fail(sourceName, lineNumber, "pattern " + w[1] + " defined twice");
            body = &patterns[w[1]].body;
        } else if (key == "track" && w.size() >= 2) {
            tracks.push_back(PendingTrack{w, lineNumber, {}});
            body = &tracks.back().body;
        } else {
            fail(sourceName, lineNumber, "unknown line: " + line);
        }
    }
    if (body) fail(sourceName, lineNumber, "missing end");
    if (tune.tempo < 4 || tune.division < 24 || tune.division > 960 || tune.meter < 1 || tune.bars < 1)
        fail(sourceName, 0, "tempo, division, meter and bars must be set sensibly");
    // At most 30 tracks, so with the conductor track the MIDI output stays within 31.
    if (tracks.empty() || tracks.size() > 30) fail(sourceName, 0, "a tune has 1 to 30 tracks");

    for (const PendingTrack& p : tracks) {
        const std::map<std::string, int> options = trackOptions(p.header, sourceName, p.line);
        TuneTrack track;
        track.name = p.header[1];
        track.channel = options.at("channel");
        if (track.channel < 0 || track.channel > 15) fail(sourceName, p.line, "channel must be 0-15");
        const auto control = static_cast<std::uint8_t>(0xB0 | track.channel);
        if (options.count("program"))
            track.events.push_back({0, 0, {static_cast<std::uint8_t>(0xC0 | track.channel),
                                           dataByte(options, "program", sourceName, p.line)}});
        if (options.count("volume"))
            track.events.push_back({0, 0, {control, 7, dataByte(options, "volume", sourceName, p.line)}});
        if (options.count("pan")) track.events.push_back({0, 0, {control, 10, dataByte(options, "pan", sourceName, p.line)}});
        // Without bendrange the range is 0, which makes any bend or glide in the track an error.
        const int bendRange = options.count("bendrange") ? dataByte(options, "bendrange", sourceName, p.line) : 0;
        // The stable sort keeps this sequence, since all of it shares tick 0 and order 0: select
        // the parameter (101, 100), then send semitones (6) and cents (38).
        if (bendRange > 0) {
            // Registered parameter 0/0, the pitch-bend range, in semitones.
            track.events.push_back({0, 0, {control, 101, 0}});
            track.events.push_back({0, 0, {control, 100, 0}});
            track.events.push_back({0, 0, {control, 6, static_cast<std::uint8_t>(bendRange)}});
            track.events.push_back({0, 0, {control, 38, 0}});
        }
        TrackBuilder builder(sourceName, tune, patterns, track, bendRange);
        builder.play(p.body, 0, 0);
        // Every track must fill the tune exactly: 8 bars of 4 beats at division 96 is 3072 ticks.
        if (builder.tick() != tune.lengthTicks())
            fail(sourceName, p.line,
                 "track " + track.name + " lasts " + std::to_string(builder.tick()) + " ticks, the tune " +
                     std::to_string(tune.lengthTicks()));
        // Ties and glides can place events beyond the last step, but none may pass the end.
        for (const TimedEvent& e : track.events)
            if (e.tick > tune.lengthTicks()) fail(sourceName, p.line, "a note of " + track.name + " rings past the end");
        std::stable_sort(track.events.begin(), track.events.end(), [](const TimedEvent& a, const TimedEvent& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        tune.tracks.push_back(std::move(track));
    }
    return tune;
}

}  // namespace assetgen
