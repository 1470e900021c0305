/*
 * Loads the six tunes from the music datafile at start-up, points each library MIDI object at
 * prepared copies of its tracks, and puts the datafile's own track pointers back before the
 * datafile is freed. PlayTune starts a tune looped between its configured points. SetTempoForSpeed
 * rewrites the tempo both in the copied data and live through midi_out. DriftPitch shifts channel
 * pitch live and in the song's own bends, and that shift is undone at the next play. Every call
 * does nothing when music is off in the settings, and gCurrentTune ties the calls to the tune that
 * is playing.
 */
#include "audio/music/music.h"

#include <allegro.h>
#include <array>
#include <vector>

#include "ground/files/loaders.h"
#include "ground/settings/settings.h"
#include "audio/sound/sound_system.h"
#include "audio/music/tune_control.h"
#include "audio/music/tune_preparation.h"

namespace {

// One of the six tunes: the library's MIDI object, which plays the prepared
// copies, and the datafile's own tracks, which go back before unloading.
struct TuneRecord {
    // Null until prepared; PlayTune refuses a record without one.
    MIDI* midi = nullptr;
    PreparedTune prepared;
    // The datafile's own track pointers and lengths, kept while the MIDI object points into
    // prepared.
    std::array<unsigned char*, kMidiTrackLimit> sourceData{};
    std::array<int, kMidiTrackLimit> sourceLength{};
    bool swapped = false;
    std::array<std::int64_t, kMidiChannels> bendShift{};  // drift applied to the song's own bends
};

DATAFILE* gMusicData = nullptr;
std::array<TuneRecord, kTuneCount> gTunes;
int gCurrentTune = -1;
int gMusicTempo = 0;
// The bend value last sent on each channel; PlayTune resets it to the centre and DriftPitch moves
// it.
std::array<int, kMidiChannels> gChannelPitch{};

// Scans from the start for DAT_END, so an index past the end of a short datafile gives null
// instead of a read beyond the terminator; an object of another type also gives null.
MIDI* MidiObject(DATAFILE* data, int index)
{
    for (int i = 0; i <= index; ++i)
        if (data[i].type == DAT_END) return nullptr;
    if (data[index].type != DAT_MIDI) return nullptr;
    return static_cast<MIDI*>(data[index].dat);
}

void PrepareRecord(TuneRecord& record, MIDI* midi, int pitchBendRange)
{
    record.midi = midi;
    std::vector<std::span<const std::uint8_t>> sources;
    // Tracks are taken up to the first one without data, as PrepareTune expects; a negative length
    // counts as empty.
    for (int t = 0; t < kMidiTrackLimit && midi->track[t].data; ++t)
        sources.emplace_back(midi->track[t].data, static_cast<std::size_t>(std::max(midi->track[t].len, 0)));
    record.prepared = PrepareTune(sources, pitchBendRange);
    // prepared.tracks can hold one more than the source tracks (the extra track), which then fills
    // the first empty track of the MIDI object, with a null source pointer saved for it.
    for (std::size_t t = 0; t < record.prepared.tracks.size(); ++t) {
        record.sourceData[t] = midi->track[t].data;
        record.sourceLength[t] = midi->track[t].len;
        midi->track[t].data = record.prepared.tracks[t].data();
        midi->track[t].len = static_cast<int>(record.prepared.tracks[t].size());
    }
    record.swapped = true;
}

// The library frees the tracks it loaded, so they must be back in place.
void RestoreRecord(TuneRecord& record)
{
    if (record.swapped) {
        for (std::size_t t = 0; t < record.prepared.tracks.size(); ++t) {
            record.midi->track[t].data = record.sourceData[t];
            record.midi->track[t].len = record.sourceLength[t];
        }
    }
    // Resetting the record frees the prepared copies, which is only done once the MIDI object no
    // longer points at them.
    record = TuneRecord{};
}

void SendPitch(int channel, int value)
{
    // Pitch bend: status E0 plus channel, then the low seven bits and the high seven bits of a
    // value 0-16383; 8192 sends 0x00 0x40.
    unsigned char message[3] = {static_cast<unsigned char>(0xE0 | channel), static_cast<unsigned char>(value & 0x7F),
                                static_cast<unsigned char>(value >> 7)};
    midi_out(message, 3);
}

// Drift left in a tune's own bends from an earlier play is taken out again.
void UndoBendShift(TuneRecord& record)
{
    for (int c = 0; c < kMidiChannels; ++c) {
        std::int64_t& shift = record.bendShift[static_cast<std::size_t>(c)];
        // Shifting by the negative amount restores the written bends, since ShiftChannelBends
        // wraps modulo 16384.
        if (shift != 0) ShiftChannelBends(record.prepared, c, -shift);
        shift = 0;
    }
}

} // namespace

ResultCode InitMusic()
{
    if (!settings::enablemusic) return RESULT_OK;
    const ResultCode result = LoadDatafile("datfiles/cpmusic.dat", &gMusicData);
    if (Failed(result)) return result;
    for (int n = 0; n < kTuneCount; ++n) {
        MIDI* midi = MidiObject(gMusicData, n);
        if (!midi) return ERR_GENERAL; // not a music datafile of this game
        PrepareRecord(gTunes[static_cast<std::size_t>(n)], midi, settings::pitchbendrange);
    }
    return RESULT_OK;
}

void ShutdownMusic()
{
    if (!settings::enablemusic) return;
    // Playback stops before the tracks are swapped back and the copies freed.
    if (gCurrentTune >= 0) StopMusic();
    for (TuneRecord& record : gTunes) RestoreRecord(record);
    FreeDatafile(gMusicData);
    gMusicData = nullptr;
}

bool PlayTune(int n)
{
    if (!settings::enablemusic) return true;
    if (n < 0 || n >= kTuneCount || !gTunes[static_cast<std::size_t>(n)].midi) return false;
    TuneRecord& record = gTunes[static_cast<std::size_t>(n)];
    // Bends shifted during this tune's last play are restored before it starts again, and the live
    // channel pitch is recentred.
    UndoBendShift(record);
    gChannelPitch.fill(kPitchBendCentre);
    const TuneSettings& params = settings::tunesettings[n];
    // A non-zero result from the library is failure and leaves gCurrentTune unchanged.
    if (play_looped_midi(record.midi, params.loopStart, params.loopEnd) != 0) return false;
    gCurrentTune = n;
    return true;
}

void StopMusic()
{
    if (settings::enablemusic && SoundSystemInstalled()) stop_midi();
    gCurrentTune = -1;
}

int CurrentTune() { return gCurrentTune; }

int MusicTempo() { return gMusicTempo; }

void SetTempoForSpeed(int speed)
{
    if (!settings::enablemusic || gCurrentTune < 0) return;
    TuneRecord& record = gTunes[static_cast<std::size_t>(gCurrentTune)];
    // The tempo goes into the tune's tempo event, so a loop restart keeps it, and is also sent at
    // once as a tempo meta message FF 51 03 with the same three bytes.
    const int tempo = TempoForSpeed(settings::tunesettings[gCurrentTune], speed);
    const std::array<std::uint8_t, 3> bytes = WriteTempo(record.prepared, tempo);
    unsigned char message[6] = {0xFF, 0x51, 0x03, bytes[0], bytes[1], bytes[2]};
    midi_out(message, 6);
    gMusicTempo = tempo;
}

void DriftPitch(int steps)
{
    if (!settings::enablemusic || gCurrentTune < 0) return;
    TuneRecord& record = gTunes[static_cast<std::size_t>(gCurrentTune)];
    const TuneSettings& params = settings::tunesettings[gCurrentTune];
    for (int c = 0; c < kMidiChannels; ++c) {
        const std::int32_t rate = params.pitchBendRate[c];
        // Channels with a zero rate do not drift.
        if (rate == 0) continue;
        // For example steps 3 and rate 100 give a shift of 300; a negative product wraps to the
        // top, -1 giving 16383.
        const std::int64_t shift = WrapPitchBend(static_cast<std::int64_t>(steps) * rate);
        int& pitch = gChannelPitch[static_cast<std::size_t>(c)];
        pitch = WrapPitchBend(pitch + shift);
        // Song bends would replace the sent pitch when they play, so they get the same shift; the
        // running total goes to bendShift for UndoBendShift.
        if (record.prepared.channels[static_cast<std::size_t>(c)].hasPitchBends) {
            ShiftChannelBends(record.prepared, c, shift);
            record.bendShift[static_cast<std::size_t>(c)] += shift;
        }
        SendPitch(c, pitch);
    }
}

int LevelTune(int levelTuneNumber)
{
    if (settings::leveltuneoverride != -1) return settings::leveltuneoverride;
    // For non-negative numbers this cycles through tunes 1-5: 0 gives 1, 4 gives 5, 5 gives 1
    // again.
    return levelTuneNumber % 5 + 1;
}
