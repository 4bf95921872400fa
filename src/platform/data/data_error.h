#pragma once
// DataError: what went wrong in authored data and where ("Gate/Door: SectionLoader._steps[2]").

#include <stdexcept>
#include <string>
#include <string_view>

namespace lt {

class DataError : public std::runtime_error {
public:
    explicit DataError(std::string problem) : DataError({}, std::move(problem)) {}
    DataError(std::string where, std::string problem)
        : std::runtime_error(where.empty() ? problem : where + ": " + problem),
          _where(std::move(where)),
          _problem(std::move(problem)) {}

    const std::string& where() const { return _where; }
    const std::string& problem() const { return _problem; }

    /// The same error seen one level further out: "[2]" or ".field" goes before the inner place,
    /// anything else is joined with ": ".
    /// An inner error from another file keeps its file name but not a second module prefix.
    DataError Inside(std::string_view outer) const {
        std::string_view inner = _where;
        if (inner.starts_with("data: ")) inner.remove_prefix(6);
        std::string where(outer);
        if (!inner.empty()) where += (inner[0] == '[' || inner[0] == '.') ? std::string(inner) : ": " + std::string(inner);
        return DataError(std::move(where), _problem);
    }

private:
    std::string _where;
    std::string _problem;
};

}  // namespace lt
