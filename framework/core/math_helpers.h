#pragma once
// Clamps, minimum and maximum, rounding and small value helpers shared by the whole
// program. Including this header also brings in the angle, random, colour, text
// formatting and container helpers.
#include "framework/core/angles.h"
#include "framework/core/colour_conversion.h"
#include "framework/core/misc_helpers.h"
#include "framework/core/random.h"
#include "framework/core/text_format.h"

// v is changed in place: raised to lo, then lowered to hi, so lo > hi gives hi.
double& clampDouble(double& v, double lo, double hi);
float& clampFloat(float& v, float lo, float hi);
int& clampInt(int& v, int lo, int hi);

int minInt(int a, int b);
int maxInt(int a, int b);
double minDouble(double a, double b);
double maxDouble(double a, double b);
// The most negative int has no positive counterpart; it gives the largest int.
int absInt(int n);
double absDouble(double x);

// |a| when b > 0, otherwise -|a|: a zero b counts as negative.
double copySign(double a, double b);
double distance(double x1, double y1, double x2, double y2);
// Single precision on purpose: |a - b| <= 0.0001f.
bool nearlyEqual(float a, float b);

// floor(x + 0.5): halves go up (-2.5 gives -2). Values beyond int saturate, NaN gives 0.
int roundToInt(double x);
// ceil(x); saturates like roundToInt.
int ceilToInt(double x);
int identityInt(int n);

void swapDoubles(double& a, double& b);
// Flips b in place and returns the new value.
bool toggleBool(bool& b);

// x truncated toward zero; values beyond int saturate and NaN gives 0, where a plain
// cast would be undefined.
int truncateToInt(double x);
