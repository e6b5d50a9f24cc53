#pragma once

#include "controls/fragments/MenuScreenEmptyFragment.h"

namespace app {

// What the favourites tab shows without favourites: the empty-favourites picture and
// "SCREEN_PROFILE_FAVORITES_MESSAGE_EMPTY" under it.
class ProfileFavoritesScreenEmptyFragment : public MenuScreenEmptyFragment
{
    Q_OBJECT
public:
    ProfileFavoritesScreenEmptyFragment();
};

} // namespace app
