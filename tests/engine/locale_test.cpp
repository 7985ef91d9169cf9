/*
 * Checks that the drill's texts and verdicts stay the same when the program-wide C and C++ locales
 * write a decimal comma. The test saves both locales, switches them, proves that the switch took
 * effect, and only then compares the engine with the oracle. It is skipped where the locale is not
 * installed.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/answer_text.h"
#include "engine/drill.h"
#include "tests/engine/oracle.h"

namespace sumora::engine {
namespace {

// Puts the program-wide C and C++ locales back as they were when the test ends.
class GlobalLocaleGuard {
  public:
    // A null name only queries the locale. The result is copied into a string because later
    // setlocale calls may overwrite the one returned.
    GlobalLocaleGuard() : cName_(std::setlocale(LC_ALL, nullptr)) {}
    ~GlobalLocaleGuard() {
        // Setting a named C++ locale also sets the C locale, so the C locale is restored last.
        std::locale::global(cppLocale_);
        std::setlocale(LC_ALL, cName_.c_str());
    }
    GlobalLocaleGuard(const GlobalLocaleGuard&) = delete;
    GlobalLocaleGuard& operator=(const GlobalLocaleGuard&) = delete;
    GlobalLocaleGuard(GlobalLocaleGuard&&) = delete;
    GlobalLocaleGuard& operator=(GlobalLocaleGuard&&) = delete;

  private:
    std::string cName_;
    // A default-constructed std::locale is a copy of the global one at that moment.
    std::locale cppLocale_;
};

TEST(Locale, TextsKeepTheFullStopUnderACommaLocale) {
    // Created before the first change, so the skips and failed assertions below also restore both
    // locales.
    const GlobalLocaleGuard guard;
    constexpr const char* kName = "de_DE.UTF-8";
    if (std::setlocale(LC_ALL, kName) == nullptr) {
        GTEST_SKIP() << kName << " is not installed (scripts/deps.sh test generates it)";
    }
    try {
        std::locale::global(std::locale(kName));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no C++ locale " << kName;
    }

    // The locale really writes a comma, in C and in C++ formatting alike.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    std::array<char, 16> printed{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): printf is what reads the C locale.
    std::snprintf(printed.data(), printed.size(), "%g", 0.5);
    ASSERT_STREQ(printed.data(), "0,5");
    // A stream takes the global locale when it is constructed, so it has to be created after the
    // switch.
    std::ostringstream streamed;
    streamed << 0.5;
    ASSERT_EQ(streamed.str(), "0,5");

    for (const oracle::Exercise& e : oracle::allExercises()) {
        const std::string expected = oracle::answer(e);
        EXPECT_EQ(drillResult(kGiveAnswers, e.operation, e.x, e.y, ""), expected)
            << oracle::caption(e);
        // The expected text is passed with its sign space, which the judging trims.
        EXPECT_EQ(drillResult(kFigureAnswers, e.operation, e.x, e.y, expected), "Right!")
            << oracle::caption(e);
    }
    EXPECT_EQ(quotientText(1.5F), " 1.5");
    EXPECT_EQ(quotientText(-0.25F), "-.25");
    EXPECT_EQ(integerText(-32768), "-32768");
    EXPECT_EQ(integerText(32767), " 32767");
}

}  // namespace
}  // namespace sumora::engine
