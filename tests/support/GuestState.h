#pragma once

namespace testkit {

// Puts the app-wide guest and account state back to a fresh install: the data holders, the
// request layer's guest, the locale, the deployment and the device facts.
void forgetGuestState();

// What a launch of the app leaves in memory, gone as if the app had ended: the guest state and
// the request layer, caches, theme, location, analytics and event bus.
void forgetTheRun();

} // namespace testkit
