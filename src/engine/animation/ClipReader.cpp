// Reads the <Clip> element and the .clip file; docs/clips.md has the syntax.

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animation.h"
#include "engine/archives/Resources.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/ElementReader.h"

namespace {

using Channel = ClipTrack::Channel;
using Key = ClipTrack::Key;

const std::string kTrackAttributes =
    "node delay stagger length ease use at rotation scale move turn grow color alpha fill active";
// Must stay below the list it is built from: within one file, such objects are initialised in the
// order they are defined.
const std::string kClipAttributes = kTrackAttributes + " wrap";
const std::string kPlayerAttributes = kClipAttributes + " id name auto default realTime";
// Marks a time, length or z that was not given. It has to be tested with isnan, since NaN is
// unequal even to itself.
constexpr float kUnset = NAN;

template <class T>
std::optional<Vec4> ParseAs(std::string_view text, T value) {
  // `value` arrives holding the default for what the text leaves out, such as the z of a position.
  if (!ParseValue(text, value)) return std::nullopt;
  if constexpr (std::is_same_v<T, Color>) {
    return Vec4(value.r, value.g, value.b, value.a);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return Vec4(value, 0);
  } else {
    // A single number or flag fills all four components, so later code can read it from x.
    return Vec4(value);
  }
}

std::optional<Vec4> ParseKeyValue(Channel channel, std::string_view text) {
  switch (channel) {
    case Channel::At: return ParseAs(text, Vec3(0, 0, kUnset));
    case Channel::Move: return ParseAs(text, Vec3(0));
    case Channel::Scale:
    case Channel::Grow: return ParseAs(text, Vec3(1));
    case Channel::Rotation:
    case Channel::Turn:
      // One number alone is a turn about z: "45" becomes (0, 0, 45).
      if (const std::optional<float> roll = Text::TryParse<float>(text)) return Vec4(0, 0, *roll, 0);
      return ParseAs(text, Vec3(0));
    case Channel::Color: return ParseAs(text, Color());
    case Channel::Alpha:
    case Channel::Fill: return ParseAs(text, 0.f);
    case Channel::Active: return ParseAs(text, false);
  }
  return std::nullopt;
}

// "time: value Ease"
std::optional<Key> ParseKey(Channel channel, std::string_view text, ClipEase ease) {
  // NaN means that no time was given, an empty optional that it could not be read.
  std::optional<float> time = kUnset;
  // TakeUntil also moves `text` past the colon. "0.5: 1 2 Out" leaves "1 2 Out", which splits into
  // the value "1 2" and the ease Out.
  if (Text::Contains(text, ":")) time = Text::TryParse<float>(Text::TakeUntil(text, ':'));

  std::vector<std::string> words = Text::Words(text);
  if (words.size() > 1 && !Text::TryParse<float>(words.back())) {
    if (!ParseValue(words.back(), ease)) return std::nullopt;
    words.pop_back();
  }
  const std::optional<Vec4> value = ParseKeyValue(channel, Text::Join(words, " "));
  // NaN < 0 is false, so a key without a time passes here and gets one in ReadKeys.
  if (!time || *time < 0 || !value) return std::nullopt;
  // On and off have nothing between them, so this channel ignores the ease it was given.
  return Key{*time, *value, channel == Channel::Active ? ClipEase::Step : ease};
}

// The first and the last key have a time.
void SpreadUntimedKeys(std::vector<Key>& keys) {
  // Fills each gap evenly between its timed neighbours: times of 0, unset, unset and 3 become 0,
  // 1, 2 and 3.
  for (size_t last = 0, next = 1; next < keys.size(); ++next) {
    if (std::isnan(keys[next].time)) continue;
    for (size_t between = last + 1; between < next; ++between) {
      keys[between].time =
          Math::Lerp(keys[last].time, keys[next].time, static_cast<float>(between - last) / (next - last));
    }
    last = next;
  }
}

// A position of two numbers beside one of three takes that one's z.
void ShareDepth(std::vector<Key>& keys) {
  // Blending a z that is a number with one that is NaN would give NaN. If no key has a z, all stay
  // NaN and Apply keeps the object's own.
  const auto deep = std::ranges::find_if(keys, [](const Key& key) { return !std::isnan(key.value.z); });
  for (Key& key : keys) {
    if (deep != keys.end() && std::isnan(key.value.z)) key.value.z = deep->value.z;
  }
}

// Builds one clip from one element, which must outlive the reader. Read is for a single call, as
// it fills and hands out the same m_clip.
class ClipReader {
 public:
  ClipReader(const DataNode& element, std::string name)
      : m_element(element), m_length(element.Get("length", kUnset)), m_ease(element.Get("ease", ClipEase::Linear)) {
    m_clip->name = std::move(name);
  }

  std::shared_ptr<AnimationClip> Read() {
    // The clip element may carry channels itself. Its tracks come first, so those of child
    // elements take over from them in Add.
    ReadTracks(m_element);
    for (const DataNode& child : m_element.children) {
      if (child.tag == "Track") {
        child.Allow(kTrackAttributes);
        if (!ReadTracks(child)) child.Fail("a track needs a channel, such as scale or alpha");
      } else if (child.tag == "Event") {
        child.Allow("time call with");
        m_clip->events.push_back(
            {child.Get("time", kUnset), child.Require<std::string>("call"), child.Get<std::string>("with", "")});
      } else {
        child.Fail(Format("a clip holds tracks and events, not <{0}>", child.tag));
      }
    }
    const std::shared_ptr<AnimationClip> used = UsedClip(m_element);
    m_clip->wrapMode = m_element.Get("wrap", used ? used->wrapMode : WrapMode::Once);
    // Needs all tracks and events to be read, and PlaceEvents in turn needs this length.
    m_clip->length = std::isnan(m_length) ? LastMoment() : m_length;
    if (m_clip->length < 0) m_element.Fail("the length is negative");
    PlaceEvents();
    return m_clip;
  }

 private:
  // False when the element drives nothing.
  bool ReadTracks(const DataNode& element) {
    const float delay = element.Get("delay", 0.f);
    // The clip's own keys are shifted by the delay later, so it is taken off here: with length 2
    // and delay 0.5, an untimed last key is put at 1.5 and ends up at 2. A child without a length
    // stays unset, which leaves a used clip unstretched.
    const float length = &element == &m_element ? m_length - delay : element.Get("length", kUnset);
    std::vector<ClipTrack> tracks = CopyUsedTracks(element, length);
    for (const Channel channel : EnumValues<Channel>()) {
      if (const std::string* keys = element.Find(Text::ToLower(EnumName(channel)))) {
        tracks.push_back({.channel = channel,
                          .keys = ReadKeys(element, channel, *keys, std::isnan(length) ? m_length - delay : length)});
      }
    }

    std::vector<std::string> nodes = Text::Words(element.Get<std::string>("node", ""));
    // One empty name stands for the player's own object and lets the loop below run once.
    if (nodes.empty()) nodes.emplace_back();
    for (size_t index = 0; index < nodes.size(); ++index) {
      // A copy for each node, since names and times differ from node to node.
      for (ClipTrack track : tracks) {
        // Joins the names into a path for FindTarget: "panel" and "icon" give "panel.icon".
        track.node =
            nodes[index].empty() || track.node.empty() ? nodes[index] + track.node : nodes[index] + "." + track.node;
        track.where = element.Where();
        // With delay 0.5 and stagger 0.1, the third node starts at 0.5 + 0.1 * 2 = 0.7.
        for (Key& key : track.keys) key.time += delay + element.Get("stagger", 0.f) * index;
        Add(std::move(track));
      }
    }
    return !tracks.empty();
  }

  std::vector<Key> ReadKeys(const DataNode& element, Channel channel, std::string_view text, float length) const {
    std::vector<Key> keys;
    for (const std::string& keyText : Text::Split(text, ',')) {
      // The key's own ease wins over the element's, and that over the clip's.
      const std::optional<Key> key = ParseKey(channel, keyText, element.Get("ease", m_ease));
      if (!key) element.Fail(Format("cannot read the key \"{0}\"", Text::Trim(keyText)));
      keys.push_back(*key);
    }
    // Both ends need a time before the gaps between them can be filled. A lone key gets 0 here and
    // so needs no length.
    if (std::isnan(keys.front().time)) keys.front().time = 0;
    if (std::isnan(keys.back().time)) keys.back().time = length;
    if (std::isnan(keys.back().time)) element.Fail(Format("\"{0}\" needs a time on its last key, or a length", text));
    SpreadUntimedKeys(keys);
    ShareDepth(keys);
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) element.Fail(Format("the times of \"{0}\" go backwards", text));
    return keys;
  }

  static std::shared_ptr<AnimationClip> UsedClip(const DataNode& element) {
    const std::string* name = element.Find("use");
    if (!name) return nullptr;
    std::shared_ptr<AnimationClip> clip = Resources::Load<AnimationClip>("Clips/" + *name);
    if (!clip) element.Fail(Format("there is no shared clip \"{0}\"", *name));
    return clip;
  }

  static std::vector<ClipTrack> CopyUsedTracks(const DataNode& element, float length) {
    const std::shared_ptr<AnimationClip> used = UsedClip(element);
    if (!used) return {};
    // A used clip of length 2 that is given length 1 has a stretch of 0.5, so its key at 1.5 moves
    // to 0.75. A length of 0 cannot be divided by and leaves the times as they are.
    const float stretch = std::isnan(length) || used->length == 0 ? 1 : length / used->length;
    std::vector<ClipTrack> tracks;
    for (const ClipTrack& track : used->tracks) {
      // The spans `from` and `until` are left out, because stretching and delays move the keys;
      // Add works them out anew.
      tracks.push_back({.node = track.node, .channel = track.channel, .keys = track.keys});
      for (Key& key : tracks.back().keys) key.time *= stretch;
    }
    return tracks;
  }

  void Add(ClipTrack track) {
    for (ClipTrack& earlier : m_clip->tracks) {
      if (earlier.node != track.node || earlier.channel != track.channel) continue;
      // A later track takes over at its first key and the earlier one ends there, so the two never
      // write the same channel at one time. The first track keeps its open start and also applies
      // before its first key.
      track.from = track.keys.front().time;
      earlier.until = std::min(earlier.until, track.from);
    }
    m_clip->tracks.push_back(std::move(track));
  }

  float LastMoment() const {
    float last = 0;
    for (const ClipTrack& track : m_clip->tracks) last = std::max(last, track.keys.back().time);
    // fmax passes over the NaN of events that have no time yet.
    for (const AnimationClip::Cue& cue : m_clip->events) last = std::fmax(last, cue.time);
    return last;
  }

  void PlaceEvents() {
    for (AnimationClip::Cue& cue : m_clip->events) {
      // An event without a time is called at the end of the clip.
      if (std::isnan(cue.time)) cue.time = m_clip->length;
      if (cue.time < 0 || cue.time > m_clip->length)
        m_element.Fail(Format("the event {0} lies outside the clip", cue.method));
    }
    // Stable, so events at the same moment keep the order in which they were written.
    std::ranges::stable_sort(m_clip->events, {}, &AnimationClip::Cue::time);
  }

  const DataNode& m_element;
  const float m_length;
  const ClipEase m_ease;
  const std::shared_ptr<AnimationClip> m_clip = std::make_shared<AnimationClip>();
};

std::shared_ptr<Asset> ReadElement(const DataNode& element, SceneObject& node) {
  element.Allow(kPlayerAttributes);
  const std::string name = element.Get("name", element.Get<std::string>("id", "default"));
  // AddClip gets the same name again below, so it has no need to make a renamed copy.
  const std::shared_ptr<AnimationClip> clip = ClipReader(element, name).Read();

  Animation& player = node.GetOrAddComponent<Animation>();
  player.AddClip(clip, name);
  // Falls back on the present value, so a second clip on the same object does not undo what the
  // first one set.
  player.playAutomatically = element.Get("auto", player.playAutomatically);
  player.ignoreTimeScale = element.Get("realTime", player.ignoreTimeScale);
  if (element.Get("default", false)) player.defaultClip = name;
  return clip;
}

std::shared_ptr<Asset> ReadFile(AssetFile file) {
  const DataNode element = DataNode::Parse(file.bytes, file.source);
  if (element.tag != "Clip") element.Fail("a clip file begins with <Clip>");
  element.Allow(kClipAttributes);
  return ClipReader(element, file.name).Read();
}

const ElementReader kElementReader("Clip", &ReadElement);
const AssetReader kFileReader(".clip", &ReadFile);

}  // namespace
