// GlobalData's keeping of the saga record.
#include <algorithm>
#include <stdexcept>

#include "base/Clock.h"
#include "base/Hex.h"
#include "base/JsonMapping.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/DeviceCipher.h"
#include "core/GlobalData.h"
#include "core/VersionValues.h"
#include "core/account/UserManager.h"
#include "core/ports/AccountPort.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"

namespace {

using CommonDefines::GameMode;

constexpr char kIvSetting[] = "saga_record_iv";
constexpr std::string_view kNotCleared = "0";

const char* StorageKey(GameMode startupChoice) {
  return startupChoice == GameMode::Offline ? "SagaData_Offline" : "SagaData";
}

// The ciphertext is stored as "12,255,0".
std::string ToByteList(std::string_view bytes) {
  std::vector<std::string> numbers;
  for (const unsigned char byte : bytes) numbers.push_back(std::to_string(byte));
  return Text::Join(numbers, ",");
}

std::optional<std::string> FromByteList(std::string_view list) {
  std::string bytes;
  for (const std::string& number : Text::Split(list, ',')) {
    const auto byte = Text::TryParse<int>(number);
    if (!byte || !std::in_range<std::uint8_t>(*byte)) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

// A stored record that cannot be read: why, for the one error that tells of it.
struct Unread {
  std::string reason;
};

std::optional<JSONSaga> ParseRecord(std::string_view text, Unread& unread) {
  try {
    const Json json = Json::Parse(text);
    if (json.IsObject()) return FromJson<JSONSaga>(json);
    unread.reason = "it is no JSON object";
  } catch (const JsonError& error) {
    unread.reason = error.what();
  }
  return std::nullopt;
}

std::optional<JSONSaga> ReadRecord(std::string_view stored, Unread& unread) {
  if (stored.empty()) return std::nullopt;
  if (Text::Contains(stored, "{")) return ParseRecord(stored, unread);

  const auto ciphertext = FromByteList(stored);
  if (!ciphertext) {
    unread.reason = "it is no list of bytes";
    return std::nullopt;
  }
  const auto text = Utility::DecryptTextFromMemory(*ciphertext, Settings::Get(kIvSetting));
  if (!text) unread.reason = "it does not decipher with this device's id and the saga_record_iv setting";
  return text ? ParseRecord(*text, unread) : std::nullopt;
}

std::optional<JSONSaga> ReadRecord(std::string_view stored) {
  Unread ignored;
  return ReadRecord(stored, ignored);
}

std::optional<std::string> Encipher(const JSONSaga& record) {
  const auto ciphertext = Utility::EncryptTextToMemory(ToJson(record).ToString(), Settings::Get(kIvSetting));
  return ciphertext ? std::optional(ToByteList(*ciphertext)) : std::nullopt;
}

// `record` with the better medal of the two on each stage; the hearts stay `record`'s.
JSONSaga BestOfBoth(const JSONSaga& record, const JSONSaga& other) {
  std::vector<int> grades = record.Grades();
  const std::vector<int> otherGrades = other.Grades();
  grades.resize(std::max(grades.size(), otherGrades.size()));
  for (size_t i = 0; i < otherGrades.size(); ++i) grades[i] = std::max(grades[i], otherGrades[i]);
  JSONSaga merged = record;
  merged.SetGrades(grades);
  merged.time = std::max(record.time, other.time);
  merged.totalplaycount = std::max(record.totalplaycount, other.totalplaycount);
  return merged;
}

// Another copy of the game on this home saved its record since this one read it: each stage keeps the better medal.
std::string KeepBestOfBoth(const std::string& theirs, const std::string& ours, const JSONSaga& record) {
  const std::optional<JSONSaga> other = ReadRecord(theirs);
  if (!other || other->pid != record.pid) return ours;
  std::vector<int> grades = record.Grades();
  const std::vector<int> otherGrades = other->Grades();
  bool isBetter = false;
  for (size_t i = 0; i < grades.size() && i < otherGrades.size(); ++i) {
    isBetter |= otherGrades[i] > grades[i];
    grades[i] = std::max(grades[i], otherGrades[i]);
  }
  if (!isBetter) return ours;

  JSONSaga merged = record;
  merged.SetGrades(grades);
  merged.time = std::max(record.time, other->time);
  return Encipher(merged).value_or(ours);
}

// Records that could not be read, such as after the device id was lost, are kept beside the record, each in
// hexadecimal and joined by commas, until they read again.
std::string AsideKey(GameMode startupChoice) { return std::string(StorageKey(startupChoice)) + "_Unread"; }

std::vector<std::string> KeptAside(GameMode startupChoice) {
  std::vector<std::string> pieces;
  for (std::string& piece : Text::Split(Preferences::GetString(AsideKey(startupChoice)), ',')) {
    if (!piece.empty()) pieces.push_back(std::move(piece));
  }
  return pieces;
}

void KeepAside(GameMode startupChoice, const std::string& stored, const Unread& unread) {
  std::vector<std::string> pieces = KeptAside(startupChoice);
  const std::string piece = Hex::Encode(stored);
  if (std::ranges::find(pieces, piece) != pieces.end()) return;
  pieces.push_back(piece);
  Preferences::SetString(AsideKey(startupChoice), Text::Join(pieces, ","));
  Debug::LogError(
      Format("The stored saga record cannot be read ({0}); it is kept as {1} and read again at the next "
             "start",
             unread.reason, AsideKey(startupChoice)));
}

// At the first look of a run: the records kept aside that read again, such as with the old device id back, join the
// stored one. One that still does not read stays; so does another player's.
void BringBackWhatReadsAgain(GameMode startupChoice) {
  const std::vector<std::string> pieces = KeptAside(startupChoice);
  if (pieces.empty()) return;
  const std::string stored = Preferences::GetString(StorageKey(startupChoice));
  Unread unread;
  const std::optional<JSONSaga> current = ReadRecord(stored, unread);
  std::optional<JSONSaga> merged = current;
  std::vector<std::string> stillAside;
  for (const std::string& piece : pieces) {
    std::optional<JSONSaga> found;
    try {
      found = ReadRecord(Hex::Decode(piece));
    } catch (const std::invalid_argument&) {
    }
    if (found && (!merged || merged->pid == found->pid)) {
      merged = merged ? BestOfBoth(*merged, *found) : *found;
    } else {
      stillAside.push_back(piece);
    }
  }
  if (stillAside.size() == pieces.size()) return;
  const std::optional<std::string> enciphered = Encipher(*merged);
  if (!enciphered) return;

  // A stored record that no longer reads goes aside before it is replaced; a kill in between loses nothing.
  if (!stored.empty() && !current) KeepAside(startupChoice, stored, unread);
  Preferences::SetString(StorageKey(startupChoice), *enciphered);
  if (!stored.empty() && !current) stillAside.push_back(Hex::Encode(stored));
  Preferences::SetString(AsideKey(startupChoice), Text::Join(stillAside, ","));
  Debug::LogWarning(
      Format("A saga record kept aside in {0} reads again and has been brought back", AsideKey(startupChoice)));
}

int CountCleared(std::string_view grades) {
  if (grades.empty()) return 0;
  const auto isCleared = [](const std::string& entry) { return entry != kNotCleared; };
  return static_cast<int>(std::ranges::count_if(Text::Split(grades, ','), isCleared));
}

}  // namespace

std::optional<JSONSaga> GlobalData::GetSagaDataInLocal() const {
  if (!m_sagaAsideRead.contains(game_mode2)) {
    m_sagaAsideRead.insert(game_mode2);
    BringBackWhatReadsAgain(game_mode2);
  }
  std::string stored = Preferences::GetString(StorageKey(game_mode2));
  if (stored != m_storedSagaText) {
    m_storedSaga = ReadRecord(stored);
    m_storedSagaText = std::move(stored);
  }
  return m_storedSaga;
}

void GlobalData::SaveSagaDataInLocal(const JSONSaga& record) {
  // A record that cannot be read now may read again later, so it is never written over.
  const std::string stored = Preferences::GetString(StorageKey(game_mode2));
  if (Unread unread; !stored.empty() && !(stored == m_storedSagaText && m_storedSaga) && !ReadRecord(stored, unread)) {
    KeepAside(game_mode2, stored, unread);
  }
  // Stored before the web calls: they block, and a player who closes the frozen app must keep the medal.
  if (const std::optional<std::string> enciphered = Encipher(record)) {
    Preferences::SetString(
        StorageKey(game_mode2), *enciphered,
        [&](const std::string& theirs, const std::string& ours) { return KeepBestOfBoth(theirs, ours, record); });
  }
  if (game_mode2 == GameMode::Offline) return;

  if (const int cleared = CountCleared(record.sagadata); cleared > max_server_stage) ReportClearedStages(cleared);
  PerRun<AccountPort>().ProcessDelayItems();
}

void GlobalData::CreateSagaDataInLocal() {
  JSONSaga record{.pid = UserManager::Instance().LocalUser()->ID(),
                  .stamina = GetConfigValue("ChallengeSaga_Stamina_Max"),
                  .time = Clock::UtcNow().Ticks(),
                  .version = VersionValues::BuildVersion};
  const size_t stageCount = TableManager::GetRows<TableHeader_ChallengeSagaData>().size();
  record.SetGrades(std::vector<int>(std::max<size_t>(stageCount, 1)));
  SaveSagaDataInLocal(record);
}

void GlobalData::ServerData(int maxStage) {
  Debug::Log(Format("Try Send ServerData : {0}", maxStage));
  max_server_stage = maxStage;
  if (!GetSagaDataInLocal()) CreateSagaDataInLocal();
  SetSagaDataSynchronize();
}

void GlobalData::SetSagaDataSynchronize() {
  auto record = GetSagaDataInLocal();
  if (!record) return;
  if (const int cleared = CountCleared(record->sagadata); cleared > max_server_stage) {
    ReportClearedStages(cleared);
    return;
  }
  if (!TableDataManager::GetForm<TableHeader_ChallengeSagaData>()) return;

  // The server knows how many stages were cleared, but not how well.
  std::vector<std::string> grades = Text::Split(record->sagadata, ',');
  for (int i = 0; i < max_server_stage && i < std::ssize(grades); ++i) {
    if (grades[i] == kNotCleared) grades[i] = std::to_string(static_cast<int>(CommonDefines::ScoreGrade::Gold));
  }
  record->sagadata = Text::Join(grades, ",");
  SaveSagaDataInLocal(*record);
}

int GlobalData::GetMaxStage(std::string_view grades) const {
  if (!grades.empty()) return CountCleared(grades);
  const auto record = GetSagaDataInLocal();
  return record ? CountCleared(record->sagadata) : 0;
}

int GlobalData::GetLv() const {
  const auto record = GetSagaDataInLocal();
  return record ? static_cast<int>(std::ranges::count_if(record->Grades(), [](int grade) { return grade > 0; })) : 0;
}

void GlobalData::ReportClearedStages(int count) {
  max_server_stage = count;
  PerRun<AccountPort>().TrySendClearStage(
      count, [this](bool) { Debug::Log(Format("Save Stage Data : {0}", max_server_stage)); });
}
