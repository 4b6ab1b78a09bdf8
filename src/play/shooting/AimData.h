#pragma once

#include "base/Fields.h"

// The tuning of the aim. The defaults are those of the smoothed control.
struct AimData {
  // The defaults of the direct control.
  static AimData Direct() { return {.xRotValue = 0.005f, .yRotValue = 0.005f, .pullMulX = 0, .touchTimeMul = 0.1f}; }

  float xRotValue = 0.009f;  // pitch, for each pixel dragged
  float yRotValue = 0.009f;  // yaw
  float pullMulX = 0.5f;
  float pullMulY = 0;
  float touchTimeMul = 0.15f;
  float smoothDampAngleVelX = 0.2f;
  float smoothDampAngleXSmoothTime = 0.035f;
  float smoothDampAngleVelY = 0.1f;
  float smoothDampAngleYSmoothTime = 0.035f;

  // Fatigue, in seconds of holding and in factors on the drag
  float fatigueStepCheckIntervalTime = 1.5f;
  float fatigueApplyIntervalTime = 1;
  float fatigueStepTime1 = 3;
  float fatigueStepTime2 = 10;
  float fatigueStepTime3 = 20;
  float fatigueStep0ValueMin = 1;
  float fatigueStep0ValueMax = 1;
  float fatigueStep1ValueMin = 1.2f;
  float fatigueStep1ValueMax = 1.4f;
  float fatigueStep2ValueMin = 1.4f;
  float fatigueStep2ValueMax = 1.6f;
  float fatigueStep3ValueMin = 1.6f;
  float fatigueStep3ValueMax = 1.8f;

  // How far the whole archer turns, in degrees
  float ctrl1RotXMin = -10;
  float ctrl1RotXMax = 4;
  float ctrl1RotYMin = -15;
  float ctrl1RotYMax = 15;

  FIELDS(xRotValue, yRotValue, pullMulX, pullMulY, touchTimeMul, smoothDampAngleVelX, smoothDampAngleXSmoothTime,
         smoothDampAngleVelY, smoothDampAngleYSmoothTime, fatigueStepCheckIntervalTime, fatigueApplyIntervalTime,
         fatigueStepTime1, fatigueStepTime2, fatigueStepTime3, fatigueStep0ValueMin, fatigueStep0ValueMax,
         fatigueStep1ValueMin, fatigueStep1ValueMax, fatigueStep2ValueMin, fatigueStep2ValueMax, fatigueStep3ValueMin,
         fatigueStep3ValueMax, ctrl1RotXMin, ctrl1RotXMax, ctrl1RotYMin, ctrl1RotYMax);
};
