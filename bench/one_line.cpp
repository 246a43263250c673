// The floor of velmora-calc's start: a C++ program that prints one line through iostream, as a
// calculation prints its lines, and ends. Timed against velmora-calc by bench/calc_start.sh.
#include <iostream>

int main() {
    std::cout << "平均自由行程(m): 6.6875E-03\n";
    return 0;
}
