/*
 * Registers one reader for four text extensions, which moves the bytes unchanged into a TextAsset.
 */
#include "engine/archives/TextAsset.h"

namespace {

std::shared_ptr<Asset> ReadText(AssetFile file) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = std::move(file.bytes);
  return asset;
}

const AssetReader kReaders[] = {{".txt", ReadText}, {".json", ReadText}, {".csv", ReadText}, {".glsl", ReadText}};

}  // namespace
