/*
 * Passes a picture and a message key to the base constructor and adds no behaviour of its own.
 */
#include "controls/fragments/ProfileFavoritesScreenEmptyFragment.h"

#include "theme/Assets.h"

namespace app {

ProfileFavoritesScreenEmptyFragment::ProfileFavoritesScreenEmptyFragment()
    : MenuScreenEmptyFragment(Assets::emptyFavoritesTexture,
                              QStringLiteral("SCREEN_PROFILE_FAVORITES_MESSAGE_EMPTY"))
{
}

} // namespace app
