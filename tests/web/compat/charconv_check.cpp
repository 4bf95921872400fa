// The browser build's floating-point <charconv> (src/platform/web/compat) against the standard's
// results, run under Node by compat_test.mjs; prints "N passed, N failed".
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>

namespace {

int passed = 0, failed = 0;

void Expect(bool ok, const std::string& what) {
    if (ok) ++passed;
    else {
        ++failed;
        std::printf("failed: %s\n", what.c_str());
    }
}

template <typename Float>
void ExpectText(Float value, const char* expected) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string text(buffer, end);
    Expect(error == std::errc() && text == expected, "to_chars gave '" + text + "', not '" + expected + "'");
}

struct ReadCase {
    const char* text;
    std::errc error;
    double value;  // when read
    int used;      // characters consumed
};

}  // namespace

int main() {
    // The shortest text that reads back, plain or with an exponent, whichever is shorter (the
    // expected texts are what libstdc++ gives natively).
    ExpectText(0.1f, "0.1");
    ExpectText(12.5f, "12.5");
    ExpectText(3.0f, "3");
    ExpectText(100.0f, "100");
    ExpectText(1234567.0f, "1234567");
    ExpectText(1e20f, "1e+20");
    ExpectText(-0.25f, "-0.25");
    ExpectText(0.0001, "1e-04");  // shorter than 0.0001
    ExpectText(1e-05, "1e-05");
    ExpectText(0.30000000000000004, "0.30000000000000004");
    ExpectText(123456789012345680000.0, "123456789012345683968");  // shorter than 1.2345678901234568e+20
    ExpectText(0.0, "0");
    char small[3];
    Expect(std::to_chars(small, small + sizeof small, 12.5).ec == std::errc::value_too_large, "a short buffer is refused");

    const ReadCase reads[] = {
        {"1.5", std::errc(), 1.5, 3},       {"-2e3", std::errc(), -2000, 4}, {"12abc", std::errc(), 12, 2},
        {"+1", std::errc::invalid_argument, 0, 0}, {" 1", std::errc::invalid_argument, 0, 0},
        {"abc", std::errc::invalid_argument, 0, 0}, {"1e400", std::errc::result_out_of_range, 0, 5},
    };
    for (const ReadCase& read : reads) {
        double value = 0;
        const std::string text = read.text;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool ok = error == read.error && (error != std::errc() || value == read.value) &&
                        (error == std::errc::invalid_argument || end - text.data() == read.used);
        Expect(ok, std::string("from_chars '") + read.text + "'");
    }
    float single = 0;
    const std::string big = "1e39";
    Expect(std::from_chars(big.data(), big.data() + big.size(), single).ec == std::errc::result_out_of_range,
           "a float too large for float is out of range");
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}
