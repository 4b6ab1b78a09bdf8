#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Base of all content that is loaded by name. Assets are shared, so one outlives the archive that it came from.
class Asset {
 public:
  virtual ~Asset() = default;

  std::string name;
};

// One built file, from the resources folder or from an archive.
struct AssetFile {
  std::string name;    // without folder and extension
  std::string source;  // what an error calls it: its file under data/
  std::string bytes;
  // For a file on disk: reads its bytes again, so that an asset that needs them only now and then keeps no copy.
  std::function<std::string()> readAgain;
  std::string path;  // for a file on disk, where it lies: a reader may open it itself instead of keeping `bytes`
};

// Teaches the loaders one file extension:  const AssetReader kReader(".png", &ReadTexture);
class AssetReader {
 public:
  using Function = std::shared_ptr<Asset> (*)(AssetFile file);

  AssetReader(std::string_view extension, Function read);

  // Null for an unknown extension. Throws when the file is damaged.
  static std::shared_ptr<Asset> Read(std::string_view extension, AssetFile file);
};
