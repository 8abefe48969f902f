/*
 * Turns the goo's recent meals into one tint: each call ages the meals, weighs their colours by
 * age and size, and blends the weighted mean into plain grey.
 */
#include "world/goo/goo_meal.h"

#include <algorithm>

namespace {

constexpr double kFadeIn = 0.15;
constexpr double kHoldUntil = 1.5;
constexpr double kGoneAt = 2.5;
constexpr double kPlainGrey = 0.7;

} // namespace

double mealStrength(double age)
{
    double w = 0.0;
    if (age < kFadeIn)
        w = age / kFadeIn;
    else if (age < kHoldUntil)
        w = 1.0;
    else if (age < kGoneAt)
        w = 1.0 - (age - kHoldUntil) / (kGoneAt - kHoldUntil);
    return std::clamp(w, 0.0, 1.0);
}

EntityColour tintByMeals(Meals& meals, double dt, EntityColour colour)
{
    colour.r = colour.g = colour.b = kPlainGrey;
    double total = 0.0, red = 0.0, green = 0.0, blue = 0.0;
    for (auto it = meals.begin(); it != meals.end();) {
        Meal& meal = **it;
        meal.age += dt;
        if (meal.age > kGoneAt) {
            it = meals.erase(it);
            continue;
        }
        const double w = mealStrength(meal.age) * meal.weight;
        total += w;
        red += w * meal.r;
        green += w * meal.g;
        blue += w * meal.b;
        ++it;
    }
    // Only the blend t is capped, while the mean divides by the uncapped total: two fully showing
    // meals of weight 1 and 3 give t = 1 and a colour one quarter the first, three quarters the
    // second. A zero total keeps the grey and avoids dividing by zero.
    if (total > 0.0) {
        const double t = std::clamp(total, 0.0, 1.0);
        colour.r = (1.0 - t) * colour.r + t * red / total;
        colour.g = (1.0 - t) * colour.g + t * green / total;
        colour.b = (1.0 - t) * colour.b + t * blue / total;
    }
    return colour;
}
