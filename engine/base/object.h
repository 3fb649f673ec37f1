#pragma once
// Reference-counted objects and the per-frame release pool.
//
// A factory creates an object with one reference and hands that reference to the release pool
// (autorelease); whoever wants to keep the object retains it (a parent node, a NodeVector, a
// RefPtr). At the end of each frame the pool drops its references, so what nothing kept dies.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { ++references_; }
    void release();
    // Hands the caller's reference to the current release pool; returns this for chaining.
    Object* autorelease();
    int referenceCount() const { return references_; }

    // A flag that turns false when this object is destroyed; what WeakRef watches.
    std::shared_ptr<const bool> aliveFlag();

private:
    int references_ = 1;
    std::shared_ptr<bool> alive_;
};

// The objects autoreleased since the last drain. The frame drains it last.
class ReleasePool {
public:
    static ReleasePool& current();
    void add(Object* object) { objects_.push_back(object); }
    // Releases every object added so far (also those added while draining).
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Object* object) const;

private:
    std::vector<Object*> objects_;
    std::vector<Object*> draining_;
};

// Allocates T, runs its set-up (init(args...)), autoreleases it and returns it; nullptr and no
// object when the set-up fails. The pattern behind every static create function.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// An owning handle: retains on construction and assignment, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT: implicit by design
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_) object_->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }

private:
    T* object_ = nullptr;
};

// A non-owning handle that knows when its object has been destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { reset(object); }  // NOLINT: implicit by design
    void reset(T* object = nullptr) {
        object_ = object;
        alive_ = object ? object->aliveFlag() : nullptr;
    }
    // The object, or nullptr once it is gone.
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
