// Cost of one grid click's rule: drillResult over the 400 exercises, in give mode and in figure
// mode with right and wrong guesses. Besides Google Benchmark's time per call it reports heap
// allocations per call, counted by the replaced global operator new below.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drill.h"

namespace {

// A replaced operator new has no other place to count in.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::atomic<std::size_t> allocationCount{0};

}  // namespace

// Every allocation of the program goes through here, the benchmark library's too; the counter
// is read only around the timed loops. Allocation and release stay out of line: inlined, g++
// would see malloc() paired with operator delete (or operator new with free()) and warn about
// a mismatch that is none.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): a replaced operator new has nothing else.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);  // NOLINT(cppcoreguidelines-no-malloc)
}
void operator delete[](void* memory) noexcept {
    ::operator delete(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    ::operator delete(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    ::operator delete(memory);
}

namespace {

using sumora::engine::drillResult;
using sumora::engine::Operation;

struct Call {
    int mode;
    Operation operation;
    std::int16_t x;
    std::int16_t y;
    std::string guess;
};

std::string rightGuess(Operation operation, std::int16_t x, std::int16_t y) {
    const std::string answer = drillResult(sumora::engine::kGiveAnswers, operation, x, y, {});
    return answer.front() == ' ' ? answer.substr(1) : answer;
}

enum class Guess { None, Right, Wrong };

// The 400 exercises with the guess each call carries. Guesses stay within 15 characters:
// a right one padded with spaces, a wrong one with a leading zero and padding to 15.
std::vector<Call> calls(int mode, Guess kind) {
    std::vector<Call> result;
    for (const Operation operation : {Operation::Addition, Operation::Subtraction,
                                      Operation::Multiplication, Operation::Division}) {
        for (std::int16_t x = 1; x <= 10; ++x) {
            for (std::int16_t y = 1; y <= 10; ++y) {
                std::string guess;
                if (kind == Guess::Right) {
                    guess = "  " + rightGuess(operation, x, y) + "  ";
                } else if (kind == Guess::Wrong) {
                    guess = "  0" + rightGuess(operation, x, y);
                    guess.resize(15, ' ');
                }
                result.push_back({mode, operation, x, y, std::move(guess)});
            }
        }
    }
    return result;
}

void runCalls(benchmark::State& state, const std::vector<Call>& work) {
    std::size_t next = 0;
    const std::size_t before = allocationCount.load(std::memory_order_relaxed);
    for (auto _ : state) {
        const Call& call = work[next];
        std::string result = drillResult(call.mode, call.operation, call.x, call.y, call.guess);
        benchmark::DoNotOptimize(result);
        next = next + 1 == work.size() ? 0 : next + 1;
    }
    const std::size_t allocations = allocationCount.load(std::memory_order_relaxed) - before;
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

void giveAnswers(benchmark::State& state) {
    runCalls(state, calls(sumora::engine::kGiveAnswers, Guess::None));
}

void figureAnswersRight(benchmark::State& state) {
    runCalls(state, calls(sumora::engine::kFigureAnswers, Guess::Right));
}

void figureAnswersWrong(benchmark::State& state) {
    runCalls(state, calls(sumora::engine::kFigureAnswers, Guess::Wrong));
}

}  // namespace

BENCHMARK(giveAnswers);
BENCHMARK(figureAnswersRight);
BENCHMARK(figureAnswersWrong);

BENCHMARK_MAIN();
