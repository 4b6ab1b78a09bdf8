/*
 * Packs the store's purchase data and its signature into one JSON receipt, restores a record from
 * its JSON text, and takes the transaction ID from the signature inside the receipt.
 */
#include "economy/store/PurchasedProductInfo.h"

#include "base/Json.h"

PurchasedProductInfo::PurchasedProductInfo(std::string id, std::string_view data, std::string_view signature,
                                           int64_t key)
    : productID(std::move(id)),
      receipt(Json(Json::Object{{"PurchaseData", data}, {SIGNATURE_KEY, signature}}).ToString()),
      purchaseKey(key) {}

PurchasedProductInfo::PurchasedProductInfo(std::string_view text) {
  const Json record = Json::Parse(text);
  if (const Json& id = record["productID"]; !id.IsNull()) productID = id.AsString();
  if (const Json& proof = record["receipt"]; !proof.IsNull()) receipt = proof.AsString();
  if (const Json& key = record["purchaseKey"]; !key.IsNull()) purchaseKey = key.AsInt64();
}

std::string PurchasedProductInfo::GetTransactionID() const {
  // A receipt that does not parse counts as one without a signature, so this gives an empty
  // string.
  const Json proof = Json::TryParse(receipt).value_or(Json());
  return proof[SIGNATURE_KEY].IsString() ? proof[SIGNATURE_KEY].AsString() : "";
}
