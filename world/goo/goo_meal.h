#pragma once
// The goo's recent meals and the tint they give it: each meal shows the eaten thing's
// effect colour for 2.5 s, fading in over 0.15 s, holding until 1.5 s and fading out
// over the last second, in proportion to the meal's size against the goo's.
#include "world/entities/entity_def.h"

#include <memory>
#include <vector>

struct Meal {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    // Eaten area over the goo's area, times 3: a meal as large as the goo tints it fully.
    double weight = 0.0;
    double age = 0.0;
};

using Meals = std::vector<std::unique_ptr<Meal>>;

// How strongly a meal of that age shows, 0 .. 1.
double mealStrength(double age);
// Ages every meal by dt, drops those older than the tint lasts, and returns the plain
// goo grey tinted by the rest; alpha is left as colour has it.
EntityColour tintByMeals(Meals& meals, double dt, EntityColour colour);
