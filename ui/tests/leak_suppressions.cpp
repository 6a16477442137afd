// Fontconfig, parsing its configuration for Qt's font database (FcInitLoadConfigAndFonts), loses
// two small blocks in some processes, the more often the busier the machine: with every window
// case a process of its own, about half of them would fail. LeakSanitizer's fast unwinder stops
// inside fontconfig, whose code keeps no frame pointers, so its library is the narrowest name
// the recorded stack holds; only fontconfig's own allocations are exempt.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
