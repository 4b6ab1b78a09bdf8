#pragma once

#include "base/Delegate.h"
#include "core/tables/TableEnums.h"

class Animation;
class Sprite;
struct Pack_PurchaseItems;
struct TableHeader_Store_New4;

// The steps of a spin that every wheel takes alike, whatever its board; each wheel keeps its own views and state.
namespace RouletteSpin {

// The price row of a kind's spin: its first wheel row's store row, 0 when it has none.
int PriceRowOf(Enum_RouletteType kind);
// Pays for a spin with its price row: a store product through the store, any other row in chips or cash. The answer
// comes back to the popup, which hands it to the wheel on show.
void PayForSpin(int storeId, const TableHeader_Store_New4& product);
// Beside a price, the icon of its currency; hidden for a ticket or a store price.
void ShowPriceIcon(Enum_RouletteType kind, Sprite* icon);
// The kind's list of prizes, over the wheel.
void ShowRewardList(Enum_RouletteType kind);
// Tells the player that the spin's price row cannot be bought.
void ShowPurchaseError();
// Counts the spin and asks the server for it.
void SendSpinRequest(Enum_RouletteType kind);
// The achievement step of a spin that the server has answered.
void CountSpin(Enum_RouletteType kind);
// The prize flies off: its sound, the popup told that nothing is collected yet, and the collect clip from its start.
void PlayCollectClip(const Delegate<void(bool is_colelct)>& callback, Animation& animation, const char* clip);

enum class PurchaseAnswer {
  NotOurs,  // another row's answer, or the store still has to hand the product over
  Refused,  // too little to pay, or refused: the wheel is given back
  Paid,     // paid in chips or cash: the spin goes out
};
// Takes the answer to the purchase of the price row `storeId`, which is cleared once the answer is final.
PurchaseAnswer TakePurchaseAnswer(int& storeId, const Pack_PurchaseItems& packet);

}  // namespace RouletteSpin
