/*
 * Runs outside audio programs and passes samples to and from them through working files that share
 * one path stem and differ by extension. Most results go through Sox, which has raw stereo floats
 * written to the .out file and reads them back as a Wave; notes first become ABC text, then MIDI,
 * then fluidsynth's raw output. Calls overwrite each other's files, so two of them must not run at
 * once on the same scratch path.
 */
#include "content/sound/SoundPrograms.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <stdexcept>

#include "base/Files.h"
#include "base/Text.h"
#include "content/RunProgram.h"

namespace {

using Arguments = std::vector<std::string>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// A peak of 0.2 leaves a factor of 5, about 14 dB, before full scale.
constexpr float kHeadroom = 0.2f;  // sox clips at full scale, and its effects may add gain
constexpr const char* kOggQuality = "4";
constexpr const char* kDrumChannel = "channel 10";
// Fluidsynth counts channels from 0, so its channel 9 is MIDI's channel 10.
constexpr const char* kLoadDrums = "prog 9 0\n";
const std::string kRate = std::to_string(Wave::kRate);

// General MIDI programs.
const std::map<std::string, int> kInstruments = {
    {"celesta", 8},   {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12},  {"xylophone", 13}, {"bells", 14},
    {"guitar", 24},   {"pizzicato", 45},   {"harp", 46},       {"timpani", 47},  {"strings", 48},   {"trumpet", 56},
    {"horn", 60},     {"brass", 61},       {"bassoon", 70},    {"clarinet", 71}, {"flute", 73},     {"ocarina", 79},
    {"kalimba", 108}, {"taiko", 116},      {"applause", 126}};

Arguments operator+(Arguments left, std::span<const std::string> right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// Raw files have no header, so type, rate and channels must be spelled out on both input and
// output, and must match Wave::Frame: two 32-bit floats.
Arguments RawFile(const std::string& path) { return {"-t", "f32", "-r", kRate, "-c", "2", path}; }

std::string ChooseInstrument(const std::string& name) {
  if (name == "drums") return kDrumChannel;
  const auto instrument = kInstruments.find(name);
  if (instrument == kInstruments.end()) throw std::runtime_error("no instrument is called " + name);
  return fmt::format("program {}", instrument->second);
}

}  // namespace

Wave SoundPrograms::Synthesise(std::span<const std::string> arguments) const {
  return Sox({"-r", kRate, "-c", "1", "-n"}, Arguments{"synth"} + arguments);
}

Wave SoundPrograms::Treat(Wave wave, std::span<const std::string> effects) const {
  // Without effects the level stays as it was; with them it changes, so callers normalise
  // afterwards.
  if (effects.empty()) return wave;
  wave.Normalise(kHeadroom);
  return Sox(RawFile(Put(".in", wave.Bytes())), effects);
}

Wave SoundPrograms::Speak(const std::string& text, const std::string& voice, float pitch, float stretch) const {
  constexpr float kLiveliness = 0.17f;
  // The spread follows the pitch: a mean of 200 gets a deviation of 34, so high and low voices
  // sound equally lively.
  RunProgram({"flite", "-voice", voice, "--setf", fmt::format("int_f0_target_mean={}", pitch), "--setf",
              fmt::format("int_f0_target_stddev={}", pitch * kLiveliness), "--setf",
              fmt::format("duration_stretch={}", stretch), "-t", text, "-o", Path(".wav")});
  return Sox({"-v", "0.5", Path(".wav")});
}

Wave SoundPrograms::PlayNotes(const std::string& instrument, const std::string& notes, float tempo) const {
  // The unit note is an eighth and the tempo counts quarters, so at 120 a plain note lasts a
  // quarter of a second.
  return PlayScore(
      Put(".abc", fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI beat 100 100 100 1\n{}\n", tempo,
                              ChooseInstrument(instrument), notes)));
}

Wave SoundPrograms::PlayScore(const std::filesystem::path& score) const {
  // abc2midi ends with success whatever it finds, a bar of the wrong length included.
  const std::string printed = RunProgram({"abc2midi", score, "-o", Path(".mid")});
  if (Text::Contains(printed, "Error") || Text::Contains(printed, "Warning")) throw std::runtime_error(printed);

  // Loaded like this, only the instruments that play are unpacked, which is ten times as quick.
  const bool hasDrums = Text::Contains(Files::Read(score), kDrumChannel);
  // The drum line depends on the score containing the very text that ChooseInstrument returns for
  // drums.
  const std::string commands = Put(".cfg", fmt::format("load {} 0\n{}", kSoundFont, hasDrums ? kLoadDrums : ""));
  // The raw float output at kRate is what FromBytes expects; reverb and chorus are off, so that
  // recipes add their own.
  RunProgram({"fluidsynth", "-niq", "-R0", "-C0", "-osynth.dynamic-sample-loading=1",
              "-osynth.default-soundfont=", "-osynth.lock-memory=0", "-oplayer.reset-synth=0", "-f", commands, "-r",
              kRate, "-Traw", "-Ofloat", "-F", Path(".out"), Path(".mid")});
  return Wave::FromBytes(Files::Read(Path(".out")));
}

std::string SoundPrograms::EncodeOgg(const Wave& wave) const {
  // -R keeps sox's random numbers repeatable and -D turns dither off, so equal waves encode alike.
  RunProgram(Arguments{"sox", "-RD"} + RawFile(Put(".in", wave.Bytes())) + Arguments{"-C", kOggQuality, Path(".ogg")});
  return Files::Read(Path(".ogg"));
}

Wave SoundPrograms::DecodeOgg(const std::string& bytes) const { return Sox({Put(".ogg", bytes)}); }

std::string SoundPrograms::Path(const char* extension) const { return m_scratch.string() + extension; }

// Not Files::Write: a working file is not worth waiting for the disk.
std::string SoundPrograms::Put(const char* extension, std::string_view bytes) const {
  // The stream is a temporary that closes at the end of this condition, before a program opens the
  // file.
  if (!(std::ofstream(Path(extension), std::ios::binary) << bytes)) {
    throw std::runtime_error("cannot write " + Path(extension));
  }
  return Path(extension);
}

Wave SoundPrograms::Sox(Arguments input, std::span<const std::string> effects) const {
  // An effect that fails halfway says so, but sox still ends with success.
  const std::string printed =
      RunProgram(Arguments{"sox", "-RD", "-V1", "--single-threaded"} + input + RawFile(Path(".out")) + effects);
  if (!printed.empty()) throw std::runtime_error(printed);
  return Wave::FromBytes(Files::Read(Path(".out")));
}
