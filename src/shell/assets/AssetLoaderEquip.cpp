/*
 * Requests a model and, if one is named, its skin, and holds the model back until both callbacks
 * have come in either order. The skin is then put on every renderer and the model goes to the
 * owner with its row. Defaults and models without a skin skip the wait. The stored callback marks
 * that there is an owner, so it is set before loading starts.
 */
#include "shell/assets/AssetLoaderEquip.h"

#include "core/tables/CellText.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "engine/render/MeshRenderer.h"
#include "shell/assets/ResourceManager.h"

namespace {

// Relies on the order of ObjType: the skin's value must directly follow that of its equipment.
ObjType SkinOf(ObjType equipment) { return static_cast<ObjType>(static_cast<int>(equipment) + 1); }

}  // namespace

void AssetLoaderEquip::Load(ObjType type, std::string fileName, std::string skinFileName, int saveType) {
  // Resets the waiting state before the requests, since an answer may come during the call.
  Begin(fileName, skinFileName);
  ResourceManager& manager = ResourceManager::Instance();
  manager.GetSceneObject(type, fileName, {this, &AssetLoaderEquip::OnResCallback}, saveType);
  if (NamesSkin()) manager.GetImage(SkinOf(type), skinFileName, {this, &AssetLoaderEquip::OnResTexCallback}, saveType);
}

void AssetLoaderEquip::LoadNoDefault(std::string fileName, std::string skinFileName, int saveType, bool isSkinnedMesh) {
  Begin(fileName, skinFileName);
  ResourceManager& manager = ResourceManager::Instance();
  manager.LoadSceneObject(fileName, saveType, {this, &AssetLoaderEquip::OnResCallback}, !isSkinnedMesh);
  if (NamesSkin()) manager.LoadImage(skinFileName, saveType, {this, &AssetLoaderEquip::OnResTexCallback}, true);
}

void AssetLoaderEquip::Clear() {
  if (m_loaded) m_loaded->Destroy();
  m_loaded = nullptr;

  if (ResourceManager* manager = ResourceManager::Instance_noneCreate()) {
    if (!CommonDefines::IsEmptyString(m_fileName)) {
      manager->CancelReserve(m_fileName, delegateSceneObjectLoading(this, &AssetLoaderEquip::OnResCallback));
    }
    if (NamesSkin()) {
      manager->CancelReserve(m_skinFileName, delegateImageLoading(this, &AssetLoaderEquip::OnResTexCallback));
    }
  }
  // Comes last, because the withdrawals above need the names.
  Begin({}, {});
}

void AssetLoaderEquip::Begin(const std::string& fileName, const std::string& skinFileName) {
  m_fileName = fileName;
  m_skinFileName = skinFileName;
  m_skin = nullptr;
  m_isModelWaiting = false;
  m_hasSkinArrived = false;
}

bool AssetLoaderEquip::NamesSkin() const { return !CommonDefines::IsEmptyString(m_skinFileName); }

void AssetLoaderEquip::OnResCallback(bool isDefault, SceneObject* obj, const std::string&) {
  // With no owner left to take the model, it is destroyed here rather than left in the scene.
  if (!HasOwner()) {
    if (obj) obj->Destroy();
    return;
  }
  // This model is not kept in m_loaded, so Clear will not destroy it; it belongs to the receiver.
  if (isDefault || !NamesSkin()) return Answer(isDefault, obj);

  m_loaded = obj;
  m_isModelWaiting = true;
  AnswerWhenComplete();
}

void AssetLoaderEquip::OnResTexCallback(bool isDefault, std::shared_ptr<Texture> tex, const std::string&) {
  if (isDefault || !HasOwner()) return;
  m_skin = std::move(tex);
  // A separate flag, because a null skin also counts as arrived; otherwise a failed skin would
  // hold the model back forever.
  m_hasSkinArrived = true;
  AnswerWhenComplete();
}

void AssetLoaderEquip::AnswerWhenComplete() {
  if (!m_isModelWaiting || !m_hasSkinArrived) return;
  // Lowered before answering, so that another skin callback cannot hand the same model over twice.
  m_isModelWaiting = false;
  if (m_loaded) {
    for (MeshRenderer* renderer : m_loaded->GetComponentsInChildren<MeshRenderer>(Include::Inactive)) {
      renderer->OwnMaterial().texture = m_skin;
    }
  }
  Answer(false, m_loaded);
}

template <class Row>
void AssetLoaderOf<Row>::GetData(RowPtr<Row> data, delegateEquipObject callback, int saveType) {
  // A null row changes nothing: the previous request and its callback stay in force.
  if (!data) return;
  m_data = data;
  m_callback = std::move(callback);
  Load(m_type, data->ResourceName, data->SkinName, saveType);
}

template <class Row>
void AssetLoaderOf<Row>::GetDataNoDefault(RowPtr<Row> data, delegateEquipObject callback, int saveType) {
  if (!data) return;
  m_data = data;
  m_callback = std::move(callback);
  LoadNoDefault(data->ResourceName, data->SkinName, saveType, m_type != ObjType::Crosshair);
}

template <class Row>
void AssetLoaderOf<Row>::Clear() {
  // Dropped first, so that HasOwner is already false while the base class destroys and withdraws.
  m_callback = nullptr;
  m_data = nullptr;
  AssetLoaderEquip::Clear();
}

template <class Row>
void AssetLoaderOf<Row>::Answer(bool isDefault, SceneObject* model) {
  // A default model is paired with the default's row, not the requested one, so the receiver never
  // reads data that belongs to another model.
  const RowPtr<Row> row = isDefault ? TableManager::GetData<Row>(m_defaultResId) : m_data;
  m_callback(row, model);
}

// The template bodies live in this file, so a new row type needs its own line here or it will not
// link.
template class AssetLoaderOf<TableHeader_ArmResource>;
template class AssetLoaderOf<TableHeader_ArrowResource>;
template class AssetLoaderOf<TableHeader_BowResource>;
template class AssetLoaderOf<TableHeader_CrosshairResource>;

void AssetLoaderArrow::GetAlternativeData(const RowPtr<TableHeader_ArrowResource>& data,
                                          const delegateEquipObject& callback, int) {
  if (callback) callback(data, ResourceManager::Instance().GetDefaultObject(ObjType::ArrowAlternative));
}
