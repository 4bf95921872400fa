#pragma once
// What a field reader may ask of the load it is part of, and what a copy asks of Instantiate.

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/core/object.h"
#include "platform/data/data_node.h"

namespace lt {

class GameObject;

class ReadContext {
public:
    /// Resolves an object reference ({"ref": "id/Child"} or "id/Child") once every object of the
    /// load exists; `assign` runs then and may throw DataError (no such component, say).
    virtual void ResolveLater(const DataNode& reference, std::function<void(GameObject&)> assign) = 0;
    /// The shared data asset at a path relative to the content folder, of a registered record type;
    /// read on first use, the same one afterwards.
    virtual std::shared_ptr<const void> LoadAsset(std::string_view path, std::type_index type) = 0;

protected:
    ~ReadContext() = default;
};

/// Maps originals to their copies during Instantiate.
class Remapper {
public:
    /// The copy of the object with this id, or null when it was not copied.
    virtual Object* Find(ObjectId original) const = 0;

protected:
    ~Remapper() = default;
};

}  // namespace lt
