#include <cstdio>

int main() {
    std::puts("duel");
    return 0;
}
