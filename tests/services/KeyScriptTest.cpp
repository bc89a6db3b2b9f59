/*
 * These tests check the small language in which key scripts are written: plain characters, names
 * in braces and timed pauses. A script is loaded into a ScriptedKeySource and read back key by
 * key, with a FakeClock showing how long each read waited.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/FakeClock.h"
#include "support/ScriptedKeySource.h"

namespace il {
namespace {

// What a script gives, step by step: each key as its text, each pause as "pause S".
std::vector<std::string> stepsOf(const std::string& script) {
    FakeClock clock;
    ScriptedKeySource source(clock);
    source.script(script);
    std::vector<std::string> steps;
    while (!source.exhausted()) {
        double before = clock.now();
        Key k = source.read(KeySource::WaitForever);
        // Reading moves the fake clock on by any pause before the key, so the difference is the
        // pause. Cutting to three characters turns "2.500000" into "2.5", which suits pauses under
        // ten seconds.
        if (clock.now() > before) {
            steps.push_back("pause " + std::to_string(clock.now() - before).substr(0, 3));
        }
        steps.push_back(k.text());
    }
    return steps;
}

// Builds the expected text from a scan code, so the tables need not spell out how an extended key
// is encoded.
std::string ext(std::uint8_t scan) {
    return Key::extended(scan).text();
}

TEST(KeyScript, CharactersNamedKeysAndPauses) {
    struct Case {
        std::string script;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"1{Down}{Enter}Rivals{Enter}", {"1", ext(80), "\r", "R", "i", "v", "a", "l", "s", "\r"}},
        {"{Esc}{Tab}{Backspace}{Space}", {"\x1b", "\t", "\b", " "}},
        {"{F1}{F9}{F10}", {ext(59), ext(67), ext(68)}},
        {"{Home}{End}{Up}{Left}{Right}{PgUp}{PgDn}{Insert}{Delete}{ShiftTab}",
         {ext(71), ext(79), ext(72), ext(75), ext(77), ext(73), ext(81), ext(82), ext(83),
          ext(15)}},
        {"{{x}", {"{", "x", "}"}}, // "{{" is a brace; a lone "}" is a character
        {"a{Pause 2.5}b", {"a", "pause 2.5", "b"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepsOf(c.script), c.steps) << c.script;
    }
}

// Names must match in case, so "{down}" fails where "{Down}" works, and function keys run from F1
// to F10. Each script gets a new source, so that nothing is left over from a refused one.
TEST(KeyScript, UnknownNamesAndOpenBracesAreRefused) {
    FakeClock clock;
    for (const char* bad : {"{Return}", "{F11}", "{F0}", "{}", "{Enter", "ab{down}"}) {
        ScriptedKeySource source(clock);
        EXPECT_THROW(source.script(bad), std::invalid_argument) << bad;
    }
}

} // namespace
} // namespace il
