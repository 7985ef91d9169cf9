// Until the windows exist, the program prints the answer texts of the drill.
#include <cstdio>
#include <string>

#include "engine/drill.h"

int main() {
    using sumora::engine::Operation;
    for (const Operation op : {Operation::Addition, Operation::Subtraction,
                               Operation::Multiplication, Operation::Division}) {
        for (std::int16_t x = 1; x <= 10; ++x) {
            std::string line;
            for (std::int16_t y = 1; y <= 10; ++y) {
                line += sumora::engine::drillResult(sumora::engine::kGiveAnswers, op, x, y, "");
            }
            std::puts(line.c_str());
        }
    }
    return 0;
}
