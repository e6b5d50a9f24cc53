#pragma once

namespace testkit {

// Puts the app-wide guest and account state back to a fresh install: the data holders, the
// request layer's guest, the locale, the deployment and the device facts.
void forgetGuestState();

} // namespace testkit
