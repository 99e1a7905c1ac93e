#include <cstdio>

int main() {
    std::puts("TICKORA, Version 2.0");
    return 0;
}
