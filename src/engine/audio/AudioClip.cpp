/*
 * Registers the reader for ".ogg" files and finds a clip's length by walking its Ogg pages,
 * without decoding any sound. A file whose pages do not lead to a last one is refused when the
 * clip is constructed.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr size_t kFlagsAt = 5;
constexpr size_t kPositionAt = 6;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kPageHeaderSize = 27;
constexpr int kLastPageFlag = 4;
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr size_t kRateAt = 12;

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  // Goes from the last byte to the first: 44 AC 00 00 in hexadecimal gives 0xAC44, which is 44100.
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// The first page gives the sample rate and the last the number of samples; a file that is cut has no last page.
std::optional<float> ReadLength(std::string_view ogg) {
  uint64_t rate = 0;
  while (ogg.size() >= kPageHeaderSize && ogg.starts_with(kPageMark)) {
    const size_t segments = static_cast<uint8_t>(ogg[kSegmentCountAt]);
    size_t pageSize = kPageHeaderSize + segments;
    // The table after the header holds the segments' sizes. Two segments of 255 and 10 bytes make
    // a page of 27 + 2 + 265 = 294 bytes.
    for (const uint8_t size : ogg.substr(kPageHeaderSize, segments)) pageSize += size;
    if (pageSize > ogg.size()) break;

    const std::string_view body = ogg.substr(0, pageSize).substr(kPageHeaderSize + segments);
    if (rate == 0 && body.starts_with(kVorbisMark) && body.size() > kRateAt) {
      rate = LittleEndian(body.substr(kRateAt, sizeof(uint32_t)));
    }
    // The first page must give the rate; stopping here also keeps the division below from dividing
    // by zero.
    if (rate == 0) break;
    if (ogg[kFlagsAt] & kLastPageFlag) {
      // The last page's position counts samples per channel: 441000 at a rate of 44100 is 10
      // seconds.
      return static_cast<float>(LittleEndian(ogg.substr(kPositionAt, sizeof(uint64_t)))) / rate;
    }
    ogg.remove_prefix(pageSize);
  }
  return std::nullopt;
}

std::shared_ptr<Asset> ReadClip(AssetFile file) { return std::make_shared<AudioClip>(std::move(file)); }

const AssetReader kReader(".ogg", &ReadClip);

}  // namespace

AudioClip::AudioClip(AssetFile file) : m_ogg(std::move(file.bytes)) {
  const std::optional<float> length = ReadLength(m_ogg);
  if (!length) throw std::runtime_error(file.source + ": " + file.name + " is not a whole Ogg Vorbis file");
  name = std::move(file.name);
  m_length = *length;
}

// The Ogg bytes stay empty, which tells the sound card to start no voice.
AudioClip::AudioClip(std::string clipName, float seconds) : m_length(seconds) { name = std::move(clipName); }
