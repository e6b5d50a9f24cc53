/*
 * Keeps one process-wide factory, through which create makes the hints; the base constructor turns
 * the value into price text once.
 */
#include "data/LoyaltyStepHint.h"

#include "common/utils/To.h"

namespace app {

namespace {

LoyaltyStepHint::Factory& factory()
{
    static LoyaltyStepHint::Factory instance;
    return instance;
}

} // namespace

LoyaltyStepHint::LoyaltyStepHint(QString type, double value)
    : mType(std::move(type)), mValue(common::To::price(value))
{
}

void LoyaltyStepHint::setFactory(Factory make)
{
    factory() = std::move(make);
}

std::shared_ptr<LoyaltyStepHint> LoyaltyStepHint::create(const QString& type, double value)
{
    // Calling an empty std::function would throw, so it is tested first.
    return factory() ? factory()(type, value) : nullptr;
}

} // namespace app
