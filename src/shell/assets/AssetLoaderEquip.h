#pragma once

#include <memory>
#include <string>

#include "core/tables/RowsFwd.h"
#include "shell/assets/AssetTypes.h"

// Loads an equipment model and its skin, and answers when both are there. A new request does not withdraw the last,
// so the owner clears it first.
class AssetLoaderEquip : public Trackable {
 public:
  AssetLoaderEquip() = default;
  AssetLoaderEquip(const AssetLoaderEquip&) = delete;
  virtual ~AssetLoaderEquip() = default;

  // Withdraws the request. A model with a skin is destroyed, even one that was handed over.
  virtual void Clear();

 protected:
  void Load(ObjType type, std::string fileName, std::string skinFileName, int saveType);
  void LoadNoDefault(std::string fileName, std::string skinFileName, int saveType, bool isSkinnedMesh);

  virtual bool HasOwner() const = 0;
  virtual void Answer(bool isDefault, SceneObject* model) = 0;

 private:
  void Begin(const std::string& fileName, const std::string& skinFileName);
  bool NamesSkin() const;
  void OnResCallback(bool isDefault, SceneObject* obj, const std::string& resName);
  void OnResTexCallback(bool isDefault, std::shared_ptr<Texture> tex, const std::string& resName);
  void AnswerWhenComplete();

  std::string m_fileName;
  std::string m_skinFileName;
  Ref<SceneObject> m_loaded;
  std::shared_ptr<Texture> m_skin;
  bool m_isModelWaiting = false;
  bool m_hasSkinArrived = false;
};

// The loader of one kind of equipment, which answers with the resource row of the model that it hands over.
template <class Row>
class AssetLoaderOf : public AssetLoaderEquip {
 public:
  using delegateEquipObject = Delegate<void(const RowPtr<Row>& row, SceneObject* model)>;

  // Unless the model is resident, the shipped default comes first, with its own row.
  void GetData(RowPtr<Row> data, delegateEquipObject callback, int saveType = SaveFlag::None);
  void GetDataNoDefault(RowPtr<Row> data, delegateEquipObject callback, int saveType = SaveFlag::None);
  void Clear() override;

 protected:
  AssetLoaderOf(ObjType type, int defaultResId) : m_type(type), m_defaultResId(defaultResId) {}

 private:
  bool HasOwner() const override { return bool(m_callback); }
  void Answer(bool isDefault, SceneObject* model) override;

  ObjType m_type;
  int m_defaultResId;
  RowPtr<Row> m_data;
  delegateEquipObject m_callback;
};

class AssetLoaderBow final : public AssetLoaderOf<TableHeader_BowResource> {
 public:
  static constexpr int DEFAULT_RES_ID = 2;
  AssetLoaderBow() : AssetLoaderOf(ObjType::Bow, DEFAULT_RES_ID) {}
};

class AssetLoaderArrow final : public AssetLoaderOf<TableHeader_ArrowResource> {
 public:
  static constexpr int DEFAULT_RES_ID = 1;
  AssetLoaderArrow() : AssetLoaderOf(ObjType::Arrow, DEFAULT_RES_ID) {}

  // Answers at once with the shipped alternative arrow.
  static void GetAlternativeData(const RowPtr<TableHeader_ArrowResource>& data, const delegateEquipObject& callback,
                                 int saveType = SaveFlag::None);
};

class AssetLoaderCrosshair final : public AssetLoaderOf<TableHeader_CrosshairResource> {
 public:
  static constexpr int DEFAULT_RES_ID = 1;
  AssetLoaderCrosshair() : AssetLoaderOf(ObjType::Crosshair, DEFAULT_RES_ID) {}
};

class AssetLoaderArm final : public AssetLoaderOf<TableHeader_ArmResource> {
 public:
  static constexpr int DEFAULT_RES_ID = 1;
  AssetLoaderArm() : AssetLoaderOf(ObjType::Arm, DEFAULT_RES_ID) {}
};
