/*
 * Reads facts about the computer from SDL, uname and the kernel's text files into a Device, and
 * passes links and heap settings on to the system. A fact that cannot be read leaves its Device
 * field as it was, so the caller's defaults stand.
 */
#include "platform/desktop/Machine.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "base/OwnedHandle.h"
#include "base/Text.h"
#include "engine/input/Device.h"

namespace Machine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},  {"de", "German"},   {"es", "Spanish"},    {"fr", "French"},     {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"}, {"ru", "Russian"},
    {"th", "Thai"},    {"tr", "Turkish"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// A file that cannot be read gives the same empty text as a blank one.
std::string ReadFact(const char* path) { return std::string(Text::Trim(Files::TryRead(path).value_or(""))); }

void DescribeLocale(Device& device) {
  // SDL returns one allocated array in order of preference, ended by an entry without a language;
  // only the first entry is used.
  const OwnedHandle<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
  if (!locale || !locale->language) return;
  for (const auto& [code, name] : kLanguages) {
    // A code outside the table leaves device.language unchanged.
    if (code == locale->language) device.language = name;
  }
  if (locale->country) device.country = locale->country;
}

}  // namespace

void Describe(Device& device) {
  device.memoryMegabytes = SDL_GetSystemRAM();
  device.processorCount = SDL_GetCPUCount();
  // The kernel gives kilohertz: 3600000 becomes 3600 MHz.
  if (const auto kilohertz = Text::TryParse<int>(ReadFact("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
    device.processorMegahertz = *kilohertz / 1000;
  }
  if (const std::string model = ReadFact("/sys/class/dmi/id/product_name"); !model.empty()) device.model = model;
  if (utsname system{}; uname(&system) == 0) {
    device.operatingSystem = std::string(system.sysname) + " " + system.release;
  }
  DescribeLocale(device);
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // unknown: let the requests find out
  // Frees the whole list on either return below; the loop only borrows its entries.
  const OwnedHandle<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

bool IsSafeLink(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

void OpenLink(std::string_view url) {
  if (url.empty()) return;
  const std::string address(url);
  // The check comes first, so a refused address never reaches SDL; it is logged like one that
  // failed to open.
  if (!IsSafeLink(url) || SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open " + address);
}

void KeepHeapBetweenFrames() {
  constexpr int kMegabyte = 1 << 20;
  // Free memory at the top of the heap goes back only beyond 256 MB, and each growth asks for 16
  // MB extra.
  mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
  mallopt(M_TOP_PAD, 16 * kMegabyte);
}

}  // namespace Machine
