#pragma once

#include "ApiCall.h"

namespace demo {

// The signed-in guest's saved delivery addresses ("ClientUserService"), kept per guest. A guest
// starts with the holder's "addresses" (fixtures/holders/<holder>.json), items as the server
// sends them ({id, created, addressValue {cityId, streetId, street, house, entrance, floor,
// flat}}); removing an address the guest does not have is refused ("cus_1301").
class AddressesService
{
public:
    void install(HandlerBook& book);

private:
    static Answer getAddresses(const ApiCall& call);
    static Answer removeClientAddress(const ApiCall& call);
};

} // namespace demo
