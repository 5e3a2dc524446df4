// The GL driver and D-Bus, loaded by SDL, keep allocations until the process ends; leak
// reports from them say nothing about our code. Address and undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
