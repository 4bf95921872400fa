#pragma once
// Field kinds: how a value of each C++ type is read from a data file and what Instantiate does
// with it. FieldCodec<T> gives, for a type T:
//   static void Read(const DataNode&, T&, ReadContext&);   throws DataError on bad input
//   static constexpr bool kHasRefs;                          whether Remap can change anything
//   static void Remap(T&, const Remapper&);                  points references at copies
// Built in: bool, int, float, std::string, registered enums, Vector2/3/4, Quaternion (Euler
// degrees), Color, Ref<T>, Asset<T>, std::vector<U>, std::array<U, N>, DesignerCallback.
// Copies use T's assignment. Another module adds a kind of its own (curves, ease settings) by
// specialising lt::FieldCodec for its type in its header. Types without a specialisation are
// records: registered with LT_REGISTER_RECORD and read as objects of their fields.

#include <array>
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
}  // namespace detail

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
};

template <>
struct FieldCodec<bool> : PlainCodec {
    static void Read(const DataNode& node, bool& value, ReadContext&) { value = node.AsBool(); }
};
template <>
struct FieldCodec<int> : PlainCodec {
    static void Read(const DataNode& node, int& value, ReadContext&) { value = node.AsInt(); }
};
template <>
struct FieldCodec<float> : PlainCodec {
    static void Read(const DataNode& node, float& value, ReadContext&) { value = node.AsFloat(); }
};
template <>
struct FieldCodec<std::string> : PlainCodec {
    static void Read(const DataNode& node, std::string& value, ReadContext&) { value = node.AsString(); }
};

/// Enums by registered name.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> : PlainCodec {
    static void Read(const DataNode& node, E& value, ReadContext&) {
        value = static_cast<E>(detail::ReadEnum(typeid(E), node));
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
};

/// Colours as [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)".
template <>
struct FieldCodec<Color> : PlainCodec {
    static void Read(const DataNode& node, Color& value, ReadContext&) { value = detail::ReadColor(node); }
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
};

}  // namespace lt
