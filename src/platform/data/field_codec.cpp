/*
 * Does the part of reading and remapping that depends on registered type information rather than
 * on templates. The codec templates pass a type index and, for records, an untyped pointer; the
 * registry then supplies the fields or enum labels. A record's fields are read through their own
 * read functions, which can lead back here for nested records, and each level adds its place to a
 * DataError on the way out.
 */
#include "platform/data/field_codec.h"

#include "platform/core/type_name.h"
#include "platform/data/registry.h"

namespace lt::detail {
namespace {

const TypeInfo& RecordType(std::type_index type) {
    const TypeInfo* info = FindType(type);
    if (!info || info->kind != TypeKind::Record)
        throw DataError("a record field of a type that is not registered (LT_REGISTER_RECORD)");
    return *info;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Walks the members found in the data, not the fields of the type, so a field the data leaves out
// keeps the value it had in the record.
void ReadRecord(std::type_index type, void* record, const DataNode& node, ReadContext& context) {
    const TypeInfo& info = RecordType(type);
    node.ExpectObject();
    node.ForEachMember([&](const std::string& key, DataNode value) {
        // An optional check of the record's type name. The key is used up here and never reaches
        // the field lookup.
        if (key == "type") {
            if (value.AsString() != info.name) throw DataError("expected a " + info.name + ", got a " + value.AsString());
            return;
        }
        const FieldInfo* field = info.FindField(key);
        if (!field) throw DataError("unknown field '" + key + "' of " + info.name);
        try {
            field->read(record, value, context);
        } catch (const DataError& error) {
            throw error.Inside("." + key);
        }
    });
}

void RemapRecord(std::type_index type, void* record, const Remapper& map) {
    const TypeInfo* info = FindType(type);
    // Unlike reading, remapping passes over an unregistered type without an error.
    if (!info) return;
    info->ForEachField([&](const FieldInfo& f) {
        if (f.remap) f.remap(record, map);
    });
}

int64_t ReadEnum(std::type_index type, const DataNode& node) {
    const EnumInfo* info = FindEnum(type);
    if (!info) throw DataError("an enum field of a type that is not registered");
    const std::string& name = node.AsString();
    for (const auto& [label, value] : info->values)
        if (label == name) return value;
    std::string known;
    // The separator goes in front of every label but the first, giving "Left, Right" for two
    // labels.
    for (const auto& entry : info->values) known += (known.empty() ? "" : ", ") + entry.first;
    throw DataError("unknown " + info->name + " '" + name + "' (one of: " + known + ")");
}

Color ReadColor(const DataNode& node) {
    if (node.IsString()) {
        const std::string& text = node.AsString();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float channel[4] = {0, 0, 0, 1};
            bool ok = true;
            // The length test leaves whole pairs after the '#', so i + 1 stays inside the text.
            // "#FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, and alpha keeps its preset
            // 1.
            for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
                int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
                // A bad digit yields -1 and a meaningless channel, but ok then stays false and the
                // channels are dropped in favour of the error.
                ok = ok && hi >= 0 && lo >= 0;
                channel[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {channel[0], channel[1], channel[2], channel[3]};
        }
        throw DataError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
    }
    if (!node.IsArray() || (node.size() != 3 && node.size() != 4))
        throw DataError("expected a colour [r, g, b] or [r, g, b, a], got " + std::string(node.KindName()));
    Color c(node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat(), node.size() == 4 ? node[3].AsFloat() : 1.0f);
    return c;
}

void ThrowNoComponent(const GameObject& object, const std::type_info& type) {
    throw DataError("'" + object.Path() + "' has no " + TypeName(type));
}

}  // namespace lt::detail
