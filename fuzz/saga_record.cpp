// The saga record: as the device stores it, sealed or as plain JSON, and as the saga web API answers with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "base/JsonMapping.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/DeviceCipher.h"
#include "core/GlobalData.h"
#include "core/JSONSaga.h"
#include "core/studio/StudioCiphers.h"

namespace {

enum class Form { Stored, Sealed, Answer, ScrambledAnswer, Count };

// Read back from the device's store, as the saga screens do.
void ReadStored(const std::string& stored) {
  Preferences::SetString("SagaData", stored);
  const GlobalData& global = GlobalData::Instance();
  if (const std::optional<JSONSaga> record = global.GetSagaDataInLocal()) record->Grades();
  global.GetLv();
  global.GetMaxStage();
}

// The scrambled body of the saga web API's answer, whose record is JSON inside JSON. The game reads it guarded, so any
// exception is a refused answer.
void ReadAnswer(std::string_view body) {
  try {
    const std::string text = Text::Replace(ZelmoCommon::TS_APIEncryptor::Decrypt(body), "\r\n  ", "");
    const std::string record = FromJson<JSONSagaServer>(Json::Parse(text)).returnData;
    if (!record.empty()) FromJson<JSONSaga>(Json::Parse(record)).Grades();
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The store cannot be written there, so that it lives in memory only and costs no disk.
  setenv("XDG_DATA_HOME", "/dev/null/fuzz", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  switch (static_cast<Form>(input.Pick(static_cast<size_t>(Form::Count)))) {
    case Form::Stored: ReadStored(std::string(input.Rest())); break;
    case Form::Sealed: {
      // Sealed as the game seals it, so that the JSON inside is reached: the stored text is its bytes as numbers.
      const auto sealed = Utility::EncryptTextToMemory(input.Rest(), Settings::Get("saga_record_iv"));
      std::vector<std::string> numbers;
      for (const unsigned char byte : sealed.value_or("")) numbers.push_back(std::to_string(byte));
      ReadStored(Text::Join(numbers, ","));
      break;
    }
    case Form::Answer: ReadAnswer(input.Rest()); break;
    // Scrambled here, so that the JSON inside is reached.
    case Form::ScrambledAnswer: ReadAnswer(ZelmoCommon::TS_APIEncryptor::Encrypt(input.Rest())); break;
    case Form::Count: break;
  }
  return 0;
}
