// Short texts of field values for inspectors. Appended to a caller's string, so that an inspector
// redrawing every frame reuses its buffers.

#include <cstdio>

#include "platform/core/type_name.h"
#include "platform/data/field_codec.h"
#include "platform/data/registry.h"

namespace lt::detail {
namespace {

constexpr size_t kStringChars = 32;  // longer strings are cut
constexpr size_t kListItems = 3;     // lists show their length and this many items
constexpr size_t kRecordChars = 80;  // a record stops listing fields past this length

// Climbs to the root before writing anything and adds names on the way back, so the path comes out
// top-down without a temporary string.
void AppendPath(const Transform& transform, std::string& out) {
    if (const Transform* parent = transform.parent()) {
        AppendPath(*parent, out);
        out += '/';
    }
    out += transform.gameObject().name();
}

}  // namespace

void DescribeRecord(const std::type_info& type, const void* record, std::string& out) {
    const TypeInfo* info = FindType(std::type_index(type));
    if (!info || info->kind != TypeKind::Record) {
        DescribeUnknown(type, false, out);
        return;
    }
    // The caller's string may already hold other text, so the limit is measured from where this
    // record begins.
    const size_t start = out.size();
    bool first = true, cut = false;
    out += '{';
    info->ForEachField([&](const FieldInfo& field) {
        if (cut) return;
        // Tested only before a field, so the limit is soft: a field that starts at 75 characters
        // is written whole, and the next one becomes ", ...". The cut flag then makes the
        // remaining visits do nothing.
        if (out.size() - start > kRecordChars) {
            out += ", ...";
            cut = true;
            return;
        }
        if (!first) out += ", ";
        first = false;
        out += field.name;
        out += ": ";
        field.describe(record, out);
    });
    out += '}';
}

// When two labels share a value, the first in the registered list is shown.
void DescribeEnum(std::type_index type, int64_t value, std::string& out) {
    if (const EnumInfo* info = FindEnum(type))
        for (const auto& [label, number] : info->values)
            if (number == value) {
                out += label;
                return;
            }
    out += std::to_string(value);  // a value the enum does not name (or an unregistered enum)
}

void DescribeNumber(float value, std::string& out) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 0.1f prints as 0.1 and 2.0f as
    // 2. Even a form such as -1.17549e-38 is far shorter than the buffer.
    const int length = std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    out.append(text, static_cast<size_t>(length));
}

void DescribeFloats(const float* values, int count, std::string& out) {
    out += '(';
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        DescribeNumber(values[i], out);
    }
    out += ')';
}

void DescribeString(const std::string& value, std::string& out) {
    out += '"';
    if (value.size() <= kStringChars) {
        out += value;
    } else {
        // A string of 40 characters shows its first 32 and then the dots, inside the quotes.
        out.append(value, 0, kStringChars);
        out += "...";
    }
    out += '"';
}

void DescribeObject(const Object* object, bool wasAssigned, std::string& out) {
    if (!object) {
        out += wasAssigned ? "Missing" : "None";
    } else if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) {
        // Objects and components both print the path of the game object, so a component's text
        // does not tell its type.
        AppendPath(gameObject->transform(), out);
    } else if (const auto* component = dynamic_cast<const Component*>(object)) {
        AppendPath(component->transform(), out);
    } else {
        DescribeUnknown(typeid(*object), false, out);
    }
}

void DescribeUnknown(const std::type_info& type, bool empty, std::string& out) {
    if (empty) {
        out += "None";
        return;
    }
    out += '<';
    out += TypeName(type);
    out += '>';
}

void BeginList(size_t count, std::string& out) {
    out += '[';
    out += std::to_string(count);
    out += ']';
}

bool NextListItem(size_t index, std::string& out) {
    // Expects indexes counted up from 0, with the caller testing the size first. Five items give
    // "[5] a, b, c, ...", while with exactly three the caller's loop ends before index 3 and no
    // dots appear.
    if (index == kListItems) {
        out += ", ...";
        return false;
    }
    out += index == 0 ? " " : ", ";
    return true;
}

}  // namespace lt::detail
