#pragma once

#include "ApiCall.h"

namespace demo {

// The signed-in guest's favourite products ("ClientUserService"), kept per guest. A guest
// starts with the "items" of the holder's "favorites" (fixtures/holders/<holder>.json); a
// change of the holder's "refused" product is refused ("cus601"), and so is every change and
// question of a guest who is not signed in.
class FavoritesService
{
public:
    void install(HandlerBook& book);

private:
    static Answer getFavorites(const ApiCall& call);
    static Answer updateFavoriteItem(const ApiCall& call);
};

} // namespace demo
