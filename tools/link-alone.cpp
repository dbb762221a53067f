// The program a base library is linked into with every one of its objects and nothing of the
// game: it builds only while the library needs no more than the engine and the platform seam.
int main() { return 0; }
