// What the preference store hands back: any text under the keys of the options, flags and counters, read as their
// types and as the lists of new items, or a whole store file that another program or a damaged disk left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/PerRun.h"
#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"

namespace {

using LocalData::DataType;

std::filesystem::path g_home;

// The values, one for each key in turn, separated by a zero byte.
void StoreValues(std::string_view values) {
  for (const DataType type : EnumValues<DataType>()) {
    if (values.empty()) return;
    const size_t end = std::min(values.find('\0'), values.size());
    LocalData::SaveString(type, values.substr(0, end));
    values.remove_prefix(std::min(end + 1, values.size()));
  }
}

void ReadEverything() {
  for (const DataType type : EnumValues<DataType>()) {
    LocalData::LoadBool(type, true);
    LocalData::LoadInt(type, 7);
    LocalData::LoadInt64(type, 7);
    LocalData::LoadFloat(type, 7);
    if (!LocalData::HasKey(type) && LocalData::LoadString(type, "absent") != "absent") __builtin_trap();
  }
  GlobalData& global = GlobalData::Instance();
  global.IsHighQuality();
  global.GetTotalNewCount();
  global.SetNewItemViewData(12);
  LocalData::SaveRecord("record", 17);
  LocalData::RemoveRecord("record", 17);
  LocalData::SaveRecord(LocalData::TypeToKey(DataType::New_Equipment), 3);
  LocalData::RemoveRecord(LocalData::TypeToKey(DataType::New_Equipmnet_View), 3);
}

// Whatever the file held, the store goes on working, from memory at least.
void WriteAndReadBack() {
  LocalData::SaveInt(DataType::PlayCount_Classic, 41);
  if (LocalData::LoadInt(DataType::PlayCount_Classic) != 41) __builtin_trap();
  LocalData::SaveBool(DataType::Vibration, false);
  if (LocalData::LoadBool(DataType::Vibration, true)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* home = std::getenv("XDG_DATA_HOME");
  g_home = home && *home == '/' ? home : std::filesystem::temp_directory_path() / "ravelin-fuzz-preferences";
  setenv("XDG_DATA_HOME", g_home.c_str(), 1);
  Log::SetPrintLevel(Log::Level::Exception);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const bool isWholeFile = input.Pick(2) == 0;
  RunState::Reset();
  // Each input starts on a store of its own; a damaged one is set aside beside it.
  std::filesystem::remove_all(Paths::Data());
  std::filesystem::create_directories(Paths::Data());
  if (isWholeFile) {
    Files::Write(Paths::Data() / "preferences.db", input.Rest());
  } else {
    StoreValues(input.Rest());
    RunState::Reset();  // read back from the file, as the next start does
  }
  ReadEverything();
  WriteAndReadBack();
  return 0;
}
