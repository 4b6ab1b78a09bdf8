#pragma once

// Each function gives the value that starts at `offset` and changes by `variation` over the time `delay`, when
// `elapsed` has passed. Outside that time the ends hold. The exponential ones miss their ends by 1/1024.
namespace Ease {

float CalcProgress(float elapsed, float delay);        // from 0 to 1
float CalcProgressInHalf(float elapsed, float delay);  // from 0 to 2

using Function = float(float variation, float elapsed, float delay, float offset);

Function Linear, Swing;
Function QuadIn, QuadOut, QuadInOut, QuadOutIn;
Function SineIn, SineOut, SineInOut, SineOutIn;
Function CubicIn, CubicOut, CubicInOut, CubicOutIn;
Function QuartIn, QuartOut, QuartInOut, QuartOutIn;
Function QuintIn, QuintOut, QuintInOut, QuintOutIn;
Function ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn;
Function CircIn, CircOut, CircInOut, CircOutIn;

}  // namespace Ease
