#pragma once

#include "base/Delegate.h"

struct JSONSaga;

// Paying for a saga play. Every change of the record is saved and uploaded.
namespace SagaHearts {

// The record must hold a heart.
void PayForPlay(JSONSaga record);
void CountFreePlay(JSONSaga record);
// Hearts held above the maximum stay.
void Refill(JSONSaga record);

// Shows the popup that sells hearts, if there is one to show. `playForFree` runs when a video has paid for the play.
void OfferMore(const Delegate<void()>& playForFree);

}  // namespace SagaHearts
