#pragma once
// Designers name components and their methods in scene files and callbacks: a table check that
// each is registered under its own name, with the argument its method takes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

#include "platform/data/registry.h"

namespace lt::test {

struct DesignerCallable {
    const char* type;
    const char* method;
    ArgKind argument;
};

/// Every callable is registered with its argument, and every placed-only type is registered.
inline void ExpectRegistered(std::span<const DesignerCallable> callables, std::initializer_list<const char*> placedOnly) {
    for (const DesignerCallable& c : callables) {
        const TypeInfo* type = FindType(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const MethodInfo* method = type->FindMethod(c.method);
        ASSERT_NE(method, nullptr) << c.type << "." << c.method;
        EXPECT_EQ(method->argument, c.argument) << c.type << "." << c.method;
    }
    for (const char* name : placedOnly) EXPECT_NE(FindType(name), nullptr) << name;
}

}  // namespace lt::test
