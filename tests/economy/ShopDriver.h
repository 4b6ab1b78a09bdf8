#pragma once

#include <filesystem>

#include "base/Files.h"
#include "base/Paths.h"
#include "core/GlobalData.h"
#include "online/account/AccountDriver.h"
#include "shell/assets/ResourceManager.h"

// Signed in at the account server, with the shipped tables, so with the shop's own products, and the shipped archives,
// so that cards find their pictures.
class ShopDriver : public AccountDriver {
 protected:
  void SignInToShop() {
    SignIn();
    Frame().Init();  // as the start-up does: the store's answers reach the account frame
    TestTables::LoadShipped();
    ResourceManager::Instance().LoadDefaultData();             // as the start-up does: the stand-in portrait
    GlobalData::Instance().sagadata_download_complete = true;  // and the saga's record, with the hearts
    for (const auto& file : std::filesystem::directory_iterator(Paths::Content() / "streaming" / "aos")) {
      if (file.path().extension() == ".av") ResourceManager::Instance().LoadAssetList(true, Files::Read(file.path()));
    }
  }
};
