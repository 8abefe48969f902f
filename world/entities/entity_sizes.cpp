#include "world/entities/entity.h"

#include "framework/gfx/sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// A ratio that would divide by zero or take a root of a negative number is read as 1,
// so one bad value cannot make every size of the entity NaN.
double usableRatio(double ratio)
{
    return ratio > 0.0 ? ratio : 1.0;
}

} // namespace

void Entity::setArea(double area)
{
    area_ = area;
    if (startArea_ < 0.0)
        startArea_ = area;
}

void Entity::setDrawArea(double drawArea)
{
    drawArea_ = drawArea;
    const double boxArea = std::max(drawArea, 0.0) / usableRatio(areaCoverage_);
    width_ = std::sqrt(boxArea * usableRatio(aspectRatio_));
    height_ = width_ / usableRatio(aspectRatio_);
    maxDimension_ = std::max(width_, height_);
    diagonal_ = std::sqrt(width_ * width_ + height_ * height_);
    radius_ = diagonal_ / 2.0;
    if (sprite_)
        sprite_->setSize(width_);
}

void Entity::setAspectRatio(double ratio)
{
    aspectRatio_ = ratio;
}

void Entity::setAreaCoverage(double coverage)
{
    areaCoverage_ = coverage;
}

double Entity::getArea() const
{
    return area_;
}

double Entity::getDrawArea() const
{
    return drawArea_;
}

double Entity::getStartArea() const
{
    return startArea_;
}

double Entity::getWidth() const
{
    return width_;
}

double Entity::getHeight() const
{
    return height_;
}

double Entity::getDiagonal() const
{
    return diagonal_;
}

double Entity::getRadius() const
{
    return radius_;
}

void Entity::setMaxDimension(double dimension)
{
    maxDimension_ = dimension;
}

double Entity::getMaxDimension() const
{
    return maxDimension_;
}
