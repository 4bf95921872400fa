#pragma once
// Field kinds: how a value of each C++ type is read from a data file and what Instantiate does
// with it. FieldCodec<T> gives, for a type T:
//   static void Read(const DataNode&, T&, ReadContext&);   throws DataError on bad input
//   static constexpr bool kHasRefs;                          whether Remap can change anything
//   static void Remap(T&, const Remapper&);                  points references at copies
//   static void Describe(const T&, std::string& out);        optional: appends a short text for
//                                                            inspectors; DescribeValue falls back
//                                                            to the type's name without it
// Built in: bool, int, float, std::string, registered enums, Vector2/3/4, Quaternion (Euler
// degrees), Color, Ref<T>, Asset<T>, std::vector<U>, std::array<U, N>, DesignerCallback.
// Copies use T's assignment. Another module adds a kind of its own (curves, ease settings) by
// specialising lt::FieldCodec for its type in its header. Types without a specialisation are
// records: registered with LT_REGISTER_RECORD and read as objects of their fields.

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/data/asset.h"
#include "platform/data/data_error.h"
#include "platform/data/data_node.h"
#include "platform/data/read_context.h"

namespace lt {

namespace detail {
void ReadRecord(std::type_index type, void* record, const DataNode& node, ReadContext& context);
void RemapRecord(std::type_index type, void* record, const Remapper& map);
int64_t ReadEnum(std::type_index type, const DataNode& node);
Color ReadColor(const DataNode& node);
/// The component of `type` on the object, or a DataError naming both.
[[noreturn]] void ThrowNoComponent(const GameObject& object, const std::type_info& type);

// Short texts (field_text.cpp).
void DescribeRecord(const std::type_info& type, const void* record, std::string& out);
void DescribeEnum(std::type_index type, int64_t value, std::string& out);
void DescribeNumber(float value, std::string& out);
void DescribeFloats(const float* values, int count, std::string& out);
void DescribeString(const std::string& value, std::string& out);
/// "Root/Child" for a live object, "Missing" for a destroyed one, "None" for an empty handle.
void DescribeObject(const Object* object, bool wasAssigned, std::string& out);
/// "<TypeName>", or "None" for an empty shared pointer: kinds that give no text of their own.
void DescribeUnknown(const std::type_info& type, bool empty, std::string& out);
/// Lists: "[count] first, second, third, ..."
void BeginList(size_t count, std::string& out);
/// True while the list should go on; appends the separator.
bool NextListItem(size_t index, std::string& out);
}  // namespace detail

/// Appends a short text for an inspector: the kind's Describe, or a fallback naming the type.
template <class T>
void DescribeValue(const T& value, std::string& out);

/// Plain values: nothing to remap.
struct PlainCodec {
    static constexpr bool kHasRefs = false;
    template <class T>
    static void Remap(T&, const Remapper&) {}
};

/// Records (registered plain structs).
template <class T>
struct FieldCodec {
    static void Read(const DataNode& node, T& value, ReadContext& context) {
        static_assert(std::is_class_v<T>, "no field kind for this type: specialise lt::FieldCodec");
        detail::ReadRecord(typeid(T), &value, node, context);
    }
    static constexpr bool kHasRefs = true;
    static void Remap(T& value, const Remapper& map) { detail::RemapRecord(typeid(T), &value, map); }
    static void Describe(const T& value, std::string& out) { detail::DescribeRecord(typeid(T), &value, out); }
};

template <>
struct FieldCodec<bool> : PlainCodec {
    static void Read(const DataNode& node, bool& value, ReadContext&) { value = node.AsBool(); }
    static void Describe(bool value, std::string& out) { out += value ? "true" : "false"; }
};
template <>
struct FieldCodec<int> : PlainCodec {
    static void Read(const DataNode& node, int& value, ReadContext&) { value = node.AsInt(); }
    static void Describe(int value, std::string& out) { out += std::to_string(value); }
};
template <>
struct FieldCodec<float> : PlainCodec {
    static void Read(const DataNode& node, float& value, ReadContext&) { value = node.AsFloat(); }
    static void Describe(float value, std::string& out) { detail::DescribeNumber(value, out); }
};
template <>
struct FieldCodec<std::string> : PlainCodec {
    static void Read(const DataNode& node, std::string& value, ReadContext&) { value = node.AsString(); }
    static void Describe(const std::string& value, std::string& out) { detail::DescribeString(value, out); }
};

/// Enums by registered name.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> : PlainCodec {
    static void Read(const DataNode& node, E& value, ReadContext&) {
        value = static_cast<E>(detail::ReadEnum(typeid(E), node));
    }
    static void Describe(E value, std::string& out) {
        detail::DescribeEnum(typeid(E), static_cast<int64_t>(value), out);
    }
};

/// Vectors as arrays of 2, 3 or 4 numbers.
template <int N>
struct VectorCodec : PlainCodec {
    template <class V>
    static void Read(const DataNode& node, V& value, ReadContext&) {
        node.ExpectArray(N);
        for (int i = 0; i < N; ++i) value[i] = node[static_cast<size_t>(i)].AsFloat();
    }
    template <class V>
    static void Describe(const V& value, std::string& out) {
        detail::DescribeFloats(&value[0], N, out);
    }
};
template <>
struct FieldCodec<Vector2> : VectorCodec<2> {};
template <>
struct FieldCodec<Vector3> : VectorCodec<3> {};
template <>
struct FieldCodec<Vector4> : VectorCodec<4> {};

/// Rotations as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quaternion> : PlainCodec {
    static void Read(const DataNode& node, Quaternion& value, ReadContext& context) {
        Vector3 degrees;
        FieldCodec<Vector3>::Read(node, degrees, context);
        value = Euler(degrees);
    }
    static void Describe(const Quaternion& value, std::string& out) {
        FieldCodec<Vector3>::Describe(EulerAngles(value), out);
    }
};

/// Colours as [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)".
template <>
struct FieldCodec<Color> : PlainCodec {
    static void Read(const DataNode& node, Color& value, ReadContext&) { value = detail::ReadColor(node); }
    static void Describe(const Color& value, std::string& out) {
        const float channels[4] = {value.r, value.g, value.b, value.a};
        out += "RGBA";
        detail::DescribeFloats(channels, 4, out);
    }
};

/// References to objects, transforms or components of the same load: {"ref": "id/Child/Path"},
/// or null. A component reference names the object; the field's type picks the component.
template <class T>
    requires std::is_base_of_v<Object, T>
struct FieldCodec<Ref<T>> {
    static void Read(const DataNode& node, Ref<T>& value, ReadContext& context) {
        value.Reset();
        if (node.IsNull()) return;
        context.ResolveLater(node, [&value](GameObject& target) {
            if constexpr (std::is_same_v<T, GameObject>) {
                value = &target;
            } else if constexpr (std::is_same_v<T, Transform>) {
                value = &target.transform();
            } else {
                T* component = target.GetComponent<T>();
                if (!component) detail::ThrowNoComponent(target, typeid(T));
                value = component;
            }
        });
    }
    static constexpr bool kHasRefs = true;
    static void Remap(Ref<T>& value, const Remapper& map) {
        if (Object* copy = map.Find(value.Id())) value = Ref<T>(static_cast<T*>(copy));
    }
    static void Describe(const Ref<T>& value, std::string& out) {
        detail::DescribeObject(value.Get(), value.IsAssigned(), out);
    }
};

/// Data assets: {"asset": "data/reports/school.json"}, or null.
template <class T>
struct FieldCodec<Asset<T>> : PlainCodec {
    static void Read(const DataNode& node, Asset<T>& value, ReadContext& context) {
        value = {};
        if (node.IsNull()) return;
        node.ExpectObject();
        const std::string& path = node.Find("asset").AsString();
        value = Asset<T>(std::static_pointer_cast<const T>(context.LoadAsset(path, typeid(T))), path);
    }
    static void Describe(const Asset<T>& value, std::string& out) { out += value ? value.path() : "None"; }
};

/// Lists of any kind.
template <class U>
struct FieldCodec<std::vector<U>> {
    static void Read(const DataNode& node, std::vector<U>& value, ReadContext& context) {
        node.ExpectArray();
        value.clear();
        // Sized once: pending references point into the elements.
        value.resize(node.size());
        for (size_t i = 0; i < value.size(); ++i) {
            try {
                if constexpr (std::is_same_v<U, bool>)
                    value[i] = node[i].AsBool();
                else
                    FieldCodec<U>::Read(node[i], value[i], context);
            } catch (const DataError& error) {
                throw error.Inside("[" + std::to_string(i) + "]");
            }
        }
    }
    static constexpr bool kHasRefs = FieldCodec<U>::kHasRefs;
    static void Remap(std::vector<U>& value, const Remapper& map) {
        if constexpr (kHasRefs)
            for (U& element : value) FieldCodec<U>::Remap(element, map);
    }
    static void Describe(const std::vector<U>& value, std::string& out) {
        detail::BeginList(value.size(), out);
        for (size_t i = 0; i < value.size() && detail::NextListItem(i, out); ++i) DescribeValue<U>(value[i], out);
    }
};

/// Fixed-size arrays: exactly N elements.
template <class U, size_t N>
struct FieldCodec<std::array<U, N>> {
    static void Read(const DataNode& node, std::array<U, N>& value, ReadContext& context) {
        node.ExpectArray();
        if (node.size() != N) throw DataError("expected " + std::to_string(N) + " elements, got " + std::to_string(node.size()));
        for (size_t i = 0; i < N; ++i) {
            try {
                FieldCodec<U>::Read(node[i], value[i], context);
            } catch (const DataError& error) {
                throw error.Inside("[" + std::to_string(i) + "]");
            }
        }
    }
    static constexpr bool kHasRefs = FieldCodec<U>::kHasRefs;
    static void Remap(std::array<U, N>& value, const Remapper& map) {
        if constexpr (kHasRefs)
            for (U& element : value) FieldCodec<U>::Remap(element, map);
    }
    static void Describe(const std::array<U, N>& value, std::string& out) {
        detail::BeginList(N, out);
        for (size_t i = 0; i < N && detail::NextListItem(i, out); ++i) DescribeValue<U>(value[i], out);
    }
};

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <class T>
void DescribeValue(const T& value, std::string& out) {
    if constexpr (requires { FieldCodec<T>::Describe(value, out); })
        FieldCodec<T>::Describe(value, out);
    else if constexpr (detail::IsSharedPtr<T>::value)
        detail::DescribeUnknown(typeid(typename T::element_type), value == nullptr, out);
    else
        detail::DescribeUnknown(typeid(T), false, out);
}

}  // namespace lt
