#pragma once
// One remote-configuration value as the game reads it: kept as text, converted on read, with the
// place it came from.

#include <cstdint>
#include <string>
#include <variant>

namespace lt {

/// Static: the key is neither fetched nor defaulted (the value reads empty, 0, false).
enum class ConfigValueSource { Static, Remote, Default };

/// A default as the game sets it.
using ConfigDefault = std::variant<bool, std::int64_t, double, std::string>;

struct ConfigValue {
    std::string text;
    ConfigValueSource source = ConfigValueSource::Static;

    /// "true"/"1"/"yes"/"on" (any case) read as true; everything else false.
    bool BooleanValue() const;
    /// The whole text as a number; 0 when it is not one.
    double DoubleValue() const;
    /// The whole text as a decimal integer (a number with a fraction is cut toward zero); 0 when
    /// it is not one or does not fit.
    std::int64_t LongValue() const;
    const std::string& StringValue() const { return text; }
};

/// The text a default is kept as ("true", "12", "0.5", the string itself).
std::string ConfigText(const ConfigDefault& value);

}  // namespace lt
