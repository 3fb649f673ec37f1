#pragma once
// The bookkeeping that lets several "by" actions change one value at the same time.
//
// Each action remembers the value it last wrote. Before writing again it moves its own start by
// whatever others changed since (current - last written), so two moves by (10, 0) and (0, 10)
// running together end at the sum of both instead of the last writer winning.

namespace engine {

template <class T>
class RelativeTrack {
public:
    void begin(T value) {
        start_ = value;
        last_ = value;
    }
    // The value to write for `offset` from the (shifted) start, given the value found now.
    T apply(T current, T offset) {
        start_ = start_ + (current - last_);
        last_ = start_ + offset;
        return last_;
    }
    T start() const { return start_; }

private:
    T start_{};
    T last_{};
};

}  // namespace engine
