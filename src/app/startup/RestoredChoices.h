#pragma once

namespace app {

// The guest's city, courier address and pickup point come back from the state file, while the
// menu data that gives them meaning may have changed since or belong to another account. At
// every content start they are matched against the data just loaded, so that the order forms
// never offer a city, street or point the data lacks, nor address parts the account switches
// off. Only memory changes; the next write of the state file keeps the result.
class RestoredChoices
{
public:
    RestoredChoices() = delete;

    static void validateRestoredData();

private:
    static void validateCity();
    static void validateAddress();
    static void validatePoint();
};

} // namespace app
