#pragma once
// Asset<T>: a shared, read-only data asset (a registered record read from a file under content/).
// Every field naming the same path shares one copy; it outlives the scenes that named it.

#include <memory>
#include <stdexcept>
#include <string>

namespace lt {

template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<const T> data, std::string path) : _data(std::move(data)), _path(std::move(path)) {}

    const T* get() const { return _data.get(); }
    const T& operator*() const { return Deref(); }
    const T* operator->() const { return &Deref(); }
    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Asset& other) const { return _data == other._data; }
    /// Path relative to content/, empty when unset.
    const std::string& path() const { return _path; }

private:
    const T& Deref() const {
        if (!_data) throw std::runtime_error("data: an asset field is not set");
        return *_data;
    }

    std::shared_ptr<const T> _data;
    std::string _path;
};

}  // namespace lt
