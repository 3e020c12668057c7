// Stand-in for the archive reader's single-picture loader until the reader is linked in;
// the real definition replaces this weak one.
__attribute__((weak)) int LoadPackGraph(const char*, const char*, const char*, int, int) {
    return -1;
}
