/*
 * Loads the shipped tables and makes common changes to config rows on top of the templates in the
 * header. Single changes go through Put and Remove, which rebuild the data derived from the
 * tables.
 */
#include "support/core/TestTables.h"

#include "DataFolder.h"
#include "core/GlobalData.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/pack/TableSheet.h"

namespace TestTables {

void LoadShipped() {
  // Read from disk once per process; later calls only load the same sheets again.
  static const std::vector<TableSheet> kSheets = TableSheet::ReadAll(std::filesystem::path(kDataFolder) / "tables");
  // Drops rows that an earlier change left behind, before the shipped ones are loaded.
  TableManager::Clear();
  for (const TableSheet& sheet : kSheets) TableManager::LoadFromStream(EnumName(sheet.Type()), sheet.PackText());
  TableManager::LoadDataFromTables();
}

void SetConfig(const std::string& key, const FormatArg& value) { Put(TableHeader_CommonConfig{key, ToText(value)}); }

void DueTargetedAdConsent(const std::string& remindIntervalKey) {
  GlobalData::Instance().privacy_policy = GlobalData::kConsentDeclined;
  for (const char* countries : {"PrivacyPolicyPopupCountries", "ConsentTargetedAdCountries"})
    SetConfig(countries, "ALL");
  SetConfig("PrivacyPolicyPopupVersion", 1);
  SetConfig(remindIntervalKey, 1);
  SetConfig("IncentiveTargetedAdAppearanceLimit", 5);
}

void RemoveConfig(std::string_view key) { Remove<TableHeader_CommonConfig>(key); }

}  // namespace TestTables
