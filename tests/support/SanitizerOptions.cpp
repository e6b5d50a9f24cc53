// The sanitizers read these before main, so every test program and fuzz target runs with the
// same checks however it is started.
extern "C" {

// The web engine's own library (Chromium) frees objects through a base of another size, which
// AddressSanitizer would report from inside it; that one check is off.
const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:"
           "new_delete_type_mismatch=0";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Allocations that system libraries keep for the life of the process. The web engine ends its
// browser contexts after the event loop has stopped, so they outlive tests.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libQt6WebEngineCore.so\n";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
}
