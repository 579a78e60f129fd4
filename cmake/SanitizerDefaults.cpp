// Linked into every program of a sanitized build.

extern "C" {

/// The GL driver keeps memory of its own until the process ends, and SDL loses one D-Bus buffer as it starts under X11.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// Keeps libraries loaded, since the leaks of one that is gone cannot be told from ours.
int dlclose(void*) { return 0; }
}
