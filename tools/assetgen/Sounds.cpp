/*
 * Builds a short mono sound from a manifest entry and writes it as an MP3. The entry's voice name
 * picks a recipe from a table; the recipe layers tones, sweeps and noise into one sample buffer
 * through a Voice, which also carries the entry's pitch, step length and notes. The mixed buffer
 * is then scaled to the requested peak, faded at both ends and handed to the encoder. Each sound
 * has its own Voice, buffer and encoder, so several can be rendered on different threads.
 */
#include "tools/assetgen/Sounds.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "tools/assetgen/Output.h"
#include "tools/assetgen/Painters.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// State for one sound while its recipe runs. The buffer behind `out` belongs to the caller and
// must be set before a generator is called, as `add` writes straight through it.
struct Voice {
    double pitch = 1, dur = 0.2;
    unsigned seed = 1;
    std::vector<double> notes;  // frequencies in Hz
    std::vector<float>* out;

    size_t length(double seconds) const { return static_cast<size_t>(seconds * kSampleRate); }
    // Steps a linear congruential generator and maps its top 24 bits to -1 up to, but not
    // including, 1. The low 8 bits are dropped because they repeat with short periods. From seed 1
    // the next state is 1015568748, the shifted value 3967065 and the result about -0.527.
    double noise() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 23) - 1.0;
    }
    // Mixes by adding, so layers that overlap in time sum up and may pass 1 until synthesize
    // scales them. The buffer grows with silence up to `at`, which lets a layer start after a gap.
    void add(size_t at, double v) {
        if (at >= out->size()) out->resize(at + 1, 0.f);
        (*out)[at] += static_cast<float>(v);
    }
    // A decaying tone with a few partials; `inharmonic` gives bells and metal.
    void tone(double start, double f, double seconds, double decay, double gain, bool inharmonic = false) {
        static const double harmonic[] = {1, 2, 3, 4};
        static const double metal[] = {1, 2.76, 5.4, 8.93};
        const double* ratios = inharmonic ? metal : harmonic;
        size_t n = length(seconds), s0 = length(start);
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / kSampleRate;
            // The second factor ramps up over the first 2.5 ms (t * 400 reaches 1 there), so the
            // tone does not start at full strength; the exponential then lets it die away.
            double env = std::exp(-t * decay) * std::min(1.0, t * 400);
            double v = 0;
            // Higher partials are weaker: the four weights are 1, 1/2.6, 1/4.2 and 1/5.8.
            for (int k = 0; k < 4; ++k) v += std::sin(2 * kPi * f * ratios[k] * t) / (1 + k * 1.6);
            add(s0 + i, v * env * gain);
        }
    }
    void sweep(double start, double f0, double f1, double seconds, double gain, bool square = false) {
        size_t n = length(seconds), s0 = length(start);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / n;
            // The glide is even in musical intervals, not in Hz: from 900 to 280 the halfway point
            // is about 502 Hz, not 590. Both ends must be above zero for the ratio to work.
            double f = f0 * std::pow(f1 / f0, t);
            // Phase is summed sample by sample because the frequency moves; sin(2 * pi * f * time)
            // with a changing f would bend the pitch wrongly.
            phase += 2 * kPi * f / kSampleRate;
            double v = square ? (std::sin(phase) > 0 ? 0.6 : -0.6) : std::sin(phase);
            double env = std::sin(kPi * std::min(1.0, t * 1.1)) * (1 - t * 0.5);
            add(s0 + i, v * env * gain);
        }
    }
    // Noise through a one-pole low-pass whose cut-off moves from c0 to c1 (0..1).
    void hiss(double start, double seconds, double c0, double c1, double gain, double attack = 0.3) {
        size_t n = length(seconds), s0 = length(start);
        double y = 0;
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / n;
            double c = c0 + (c1 - c0) * t;
            // A small c follows the noise slowly and sounds dull; c = 1 would pass it unfiltered.
            y += c * (noise() - y);
            // Rises in a straight line to 1 at the fraction `attack` of the length, then falls to
            // 0 at the end.
            double env = t < attack ? t / attack : (1 - t) / (1 - attack);
            add(s0 + i, y * env * gain);
        }
    }
};

// Turns a note name into its frequency by counting half-tones from A4 = 440 Hz. "C#5" gives -9 + 1
// + 12 = 4, about 554.4 Hz. Names that are too short or start with another letter give 440.
double noteHz(const std::string& name) {
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                              {'G', -2}, {'A', 0},  {'B', 2}};
    if (name.size() < 2 || !steps.count(name[0])) return 440;
    int semis = steps.at(name[0]);
    size_t i = 1;
    if (name[i] == '#') ++semis, ++i;
    if (name[i] == 'b') --semis, ++i;
    int octave = std::atoi(name.c_str() + i);
    return 440.0 * std::pow(2.0, (semis + (octave - 4) * 12) / 12.0);
}

using VoiceFn = std::function<void(Voice&)>;

// The table is built on the first call; C++ guarantees that this happens once even when worker
// threads arrive together, and afterwards it is just read.
const std::map<std::string, VoiceFn>& voices() {
    static const std::map<std::string, VoiceFn> table = {
        {"click",
         [](Voice& v) {
             v.hiss(0, 0.02, 0.9, 0.5, 0.5, 0.05);
             v.tone(0, 1800 * v.pitch, 0.05, 90, 0.35);
         }},
        {"tick", [](Voice& v) { v.tone(0, 2400 * v.pitch, 0.04, 120, 0.4); }},
        {"pop", [](Voice& v) { v.sweep(0, 900 * v.pitch, 280 * v.pitch, 0.09, 0.7); }},
        {"whoosh", [](Voice& v) { v.hiss(0, v.dur, 0.05, 0.45 * v.pitch, 0.9, 0.55); }},
        {"swish", [](Voice& v) { v.hiss(0, v.dur, 0.5, 0.15, 0.6, 0.2); }},
        {"thud",
         [](Voice& v) {
             v.sweep(0, 160 * v.pitch, 60 * v.pitch, 0.16, 0.9);
             v.hiss(0, 0.05, 0.3, 0.05, 0.4, 0.1);
         }},
        {"knock",
         [](Voice& v) {
             v.tone(0, 220 * v.pitch, 0.12, 40, 0.6);
             v.hiss(0, 0.03, 0.6, 0.2, 0.35, 0.1);
         }},
        {"clang", [](Voice& v) { v.tone(0, 620 * v.pitch, 0.35, 14, 0.45, true); }},
        {"boing", [](Voice& v) { v.sweep(0, 180 * v.pitch, 520 * v.pitch, 0.22, 0.7); }},
        {"zap", [](Voice& v) { v.sweep(0, 1200 * v.pitch, 150 * v.pitch, v.dur, 0.35, true); }},
        {"buzz", [](Voice& v) { v.sweep(0, 110 * v.pitch, 100 * v.pitch, v.dur, 0.45, true); }},
        {"coin",
         [](Voice& v) {
             v.tone(0, noteHz("B5") * v.pitch, 0.08, 20, 0.4);
             v.tone(0.07, noteHz("E6") * v.pitch, 0.3, 9, 0.4);
         }},
        {"chime",
         [](Voice& v) {
             double at = 0;
             if (v.notes.empty()) v.notes = {noteHz("E5")};
             // Here `dur` is the step between note starts, not a note's length: each rings for 0.6
             // s, so notes overlap at the default step of 0.2 s.
             for (double f : v.notes) {
                 v.tone(at, f * v.pitch, 0.6, 6, 0.35, true);
                 at += v.dur;
             }
         }},
        {"fanfare",
         [](Voice& v) {
             double at = 0;
             if (v.notes.empty()) v.notes = {noteHz("C5"), noteHz("E5"), noteHz("G5"), noteHz("C6")};
             for (size_t i = 0; i < v.notes.size(); ++i) {
                 // The last note is held longer and decays more slowly to close the phrase; the
                 // second tone of each pair doubles it an octave lower.
                 bool last = i + 1 == v.notes.size();
                 v.tone(at, v.notes[i] * v.pitch, last ? 0.7 : 0.25, last ? 4 : 10, 0.3);
                 v.tone(at, v.notes[i] * v.pitch * 0.5, last ? 0.7 : 0.25, last ? 5 : 12, 0.15);
                 at += v.dur;
             }
         }},
    };
    return table;
}

}  // namespace

// Expects an empty `samples`, since the recipe mixes into whatever is already there.
bool synthesize(const ManifestEntry& e, std::vector<float>& samples, std::string& error) {
    auto it = voices().find(e.param("voice", "click"));
    if (it == voices().end()) {
        error = "unknown voice '" + e.param("voice") + "'";
        return false;
    }
    Voice v;
    v.out = &samples;
    v.pitch = std::atof(e.param("pitch", "1").c_str());
    v.dur = std::atof(e.param("dur", "0.2").c_str());
    // The limits apply to the manifest's own values; the seed and semitone factors below multiply
    // the pitch afterwards.
    if (v.pitch <= 0 || v.pitch > 8 || v.dur <= 0 || v.dur > 5) {
        error = "pitch or dur out of range";
        return false;
    }
    // A seed varies the pitch a little, so families of sounds are told apart.
    if (!e.param("seed").empty()) v.pitch *= 0.8 + (hashOf(e.param("seed")) % 45) / 100.0;
    // Numbered families climb: semitones=N raises the pitch by N half-tones.
    v.pitch *= std::pow(2.0, std::atof(e.param("semitones", "0").c_str()) / 12.0);
    v.seed = hashOf(e.path) | 1;
    std::istringstream notes(e.param("notes"));
    for (std::string n; notes >> n;) v.notes.push_back(noteHz(n));
    it->second(v);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    double gain = std::atof(e.param("gain", "0.8").c_str());
    // Scaling to the peak means the gains inside a recipe set the balance between its layers,
    // while the entry's `gain` alone sets the final level. A silent buffer is left as it is to
    // avoid dividing by zero.
    if (peak > 0)
        for (float& s : samples) s = static_cast<float>(s / peak * gain);
    // Short fades at both ends avoid clicks.
    size_t fade = std::min<size_t>(samples.size() / 4, kSampleRate / 500);
    for (size_t i = 0; i < fade; ++i) {
        float f = float(i) / fade;
        samples[i] *= f;
        samples[samples.size() - 1 - i] *= f;
    }
    return !samples.empty();
}

bool encodeMp3(const std::vector<float>& samples, std::string& mp3, std::string& error) {
    lame_global_flags* gf = lame_init();
    if (!gf) {
        error = "the MP3 encoder did not start";
        return false;
    }
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kSampleRate);
    lame_set_out_samplerate(gf, kSampleRate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 96);
    lame_set_quality(gf, 5);
    bool ok = lame_init_params(gf) >= 0;
    // LAME's worst case for one call is 1.25 times the sample count plus 7200 bytes; the second
    // 7200 leaves room for the flush.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200 * 2);
    int total = 0;
    if (ok) {
        int n = lame_encode_buffer_ieee_float(gf, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                              buffer.data(), static_cast<int>(buffer.size()));
        ok = n >= 0;
        total = ok ? n : 0;
    }
    if (ok) {
        // The encoder holds back audio until it has whole frames, so the flush is needed to get
        // the tail; it writes right behind the bytes already produced.
        int n = lame_encode_flush(gf, buffer.data() + total, static_cast<int>(buffer.size()) - total);
        ok = n >= 0;
        total += ok ? n : 0;
    }
    // Closed before `ok` is looked at, so the encoder is freed on failure too.
    lame_close(gf);
    if (!ok) {
        error = "MP3 encoding failed";
        return false;
    }
    mp3.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(total));
    return true;
}

bool renderSound(const ManifestEntry& entry, const std::string& root, std::string& error) {
    std::vector<float> samples;
    std::string mp3;
    // The chain stops at the first step that fails, so no file is written for a sound that could
    // not be made or encoded.
    return synthesize(entry, samples, error) && encodeMp3(samples, mp3, error) &&
           writeFileAtomic(root + "/" + entry.path, mp3, error);
}

}  // namespace assetgen
