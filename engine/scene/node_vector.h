/*
 * Holds raw pointers in a std::vector and pairs each stored slot with one retain, given back when
 * the slot goes. Copies take references of their own, while moves and swaps hand over existing
 * ones without touching the counts. Removal takes the pointer out of the list before releasing it,
 * because a release may run a destructor. Null items are ignored on insertion, and an object added
 * twice is retained twice.
 */
#pragma once
// A vector of nodes (or any objects) that keeps a reference to each element while it holds it.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

template <class T>
class NodeVector {
public:
    NodeVector() = default;
    NodeVector(std::initializer_list<T*> items) {
        for (T* item : items) pushBack(item);
    }
    // Copying the pointers adds no references, so retainAll() must follow or both vectors would
    // release the same ones.
    NodeVector(const NodeVector& other) : items_(other.items_) { retainAll(); }
    NodeVector(NodeVector&& other) noexcept : items_(std::move(other.items_)) {
        // The references now belong to this vector; anything left in `other` would be released a
        // second time by its destructor.
        other.items_.clear();
    }
    NodeVector& operator=(const NodeVector& other) {
        if (this != &other) {
            // The copy retains the new elements before the old ones are released with it, so an
            // object in both lists never drops to zero in between.
            NodeVector copy(other);
            swap(copy);
        }
        return *this;
    }
    NodeVector& operator=(NodeVector&& other) noexcept {
        if (this != &other) {
            clear();
            items_.swap(other.items_);
        }
        return *this;
    }
    ~NodeVector() { clear(); }

    void pushBack(T* item) {
        if (!item) return;
        item->retain();
        items_.push_back(item);
    }
    void insert(std::size_t index, T* item) {
        if (!item) return;
        item->retain();
        // An index past the end appends: with 3 items, insert(10, x) puts x at index 3.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                      item);
    }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        items_.erase(it);
        item->release();
        return true;
    }
    void erase(std::size_t index) {
        if (index >= items_.size()) return;
        T* item = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        item->release();
    }
    void popBack() {
        if (!items_.empty()) erase(items_.size() - 1);
    }
    void clear() {
        // The list is emptied first, so code run by a release sees an empty vector and cannot
        // disturb this loop.
        std::vector<T*> old;
        old.swap(items_);
        for (T* item : old) item->release();
    }
    void swap(NodeVector& other) noexcept { items_.swap(other.items_); }

    // Out of range gives nullptr here, whereas operator[] does no check.
    T* at(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    T* operator[](std::size_t index) const { return items_[index]; }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }
    bool contains(const T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    std::ptrdiff_t indexOf(const T* item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : it - items_.begin();
    }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void reserve(std::size_t n) { items_.reserve(n); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T*>& items() const { return items_; }

    // Element-wise equality: the same objects in the same order.
    friend bool operator==(const NodeVector& a, const NodeVector& b) {
        return a.items_ == b.items_;
    }

private:
    void retainAll() {
        for (T* item : items_) item->retain();
    }
    std::vector<T*> items_;
};

}  // namespace engine
