/*
 * Turns a mangled type name into a short readable one by demangling it, then cutting the qualifier
 * off each piece of the name.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lt {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Goes first because its inner space would otherwise split the name below.
    for (size_t at; (at = name.find("(anonymous namespace)::")) != std::string::npos;) name.erase(at, 23);
    // Drop namespace qualifiers, including those inside template arguments.
    std::string out;
    size_t start = 0;
    // One step past the end flushes the last piece: "lt::Box<lt::Foo>" gives "Box<Foo>".
    for (size_t i = 0; i <= name.size(); ++i) {
        bool boundary = i == name.size() || name[i] == '<' || name[i] == '>' || name[i] == ',' || name[i] == ' ';
        if (!boundary) continue;
        std::string part = name.substr(start, i - start);
        size_t colons = part.rfind("::");
        out += colons == std::string::npos ? part : part.substr(colons + 2);
        if (i < name.size()) out += name[i];
        start = i + 1;
    }
    return out;
}

}  // namespace lt
