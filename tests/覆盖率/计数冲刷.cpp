// Coverage builds only (linked with -Wl,--wrap=_exit,--wrap=abort): a process that ends
// without exit's handlers (a test child, a worker, a fatal stop) writes its line counts first.
extern "C" {
void __gcov_dump();
[[noreturn]] void __real__exit(int 状态);
[[noreturn]] void __real_abort();

[[noreturn]] void __wrap__exit(int 状态) {
    __gcov_dump();
    __real__exit(状态);
}

[[noreturn]] void __wrap_abort() {
    __gcov_dump();
    __real_abort();
}
}
