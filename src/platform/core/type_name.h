#pragma once
// Readable C++ type names for log lines ("SegmentController", not a mangled name).

#include <string>
#include <typeinfo>

namespace lt {

/// The demangled name without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace lt
