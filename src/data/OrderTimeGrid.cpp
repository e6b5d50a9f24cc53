/*
 * Keeps the day grid and the cooking units in one process-wide record; the setters replace each
 * value separately and unchecked, so a new grid leaves the units as they were.
 */
#include "data/OrderTimeGrid.h"

namespace app {

namespace {

struct Grid
{
    QJsonArray days;
    int cookingUnits = 0;
};

Grid& grid()
{
    static Grid shared;
    return shared;
}

} // namespace

const QJsonArray& OrderTimeGrid::days()
{
    return grid().days;
}

void OrderTimeGrid::setDays(const QJsonArray& days)
{
    grid().days = days;
}

int OrderTimeGrid::cookingUnits()
{
    return grid().cookingUnits;
}

void OrderTimeGrid::setCookingUnits(int units)
{
    grid().cookingUnits = units;
}

void OrderTimeGrid::reset()
{
    grid() = Grid();
}

} // namespace app
