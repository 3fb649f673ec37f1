#include "sheet_packer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

namespace assetgen {
namespace {

struct Area {
    int x, y, width, height;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(const Area& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool overlaps(const Area& o) const {
        return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
};

// Where a box goes: the spot that leaves its top lowest, or the free rectangle that it fills most
// closely along its shorter leftover side.
enum class Rule { lowestTop, bestShortSide };

// The free space of one sheet as every maximal empty rectangle, which may overlap one another.
class FreeSpace {
public:
    FreeSpace(int width, int height) : free_{{0, 0, width, height}} {}

    // The best free spot for a box by the rule, or false when none fits.
    bool find(const BoxSize& box, Rule rule, BoxPlace& place) const {
        std::tuple<int, int, int> best{INT_MAX, INT_MAX, INT_MAX};
        bool found = false;
        for (const Area& a : free_) {
            if (a.width < box.width || a.height < box.height) continue;
            const int shortSide = std::min(a.width - box.width, a.height - box.height);
            const std::tuple<int, int, int> score = rule == Rule::lowestTop
                                                        ? std::tuple{a.y + box.height, a.x, 0}
                                                        : std::tuple{shortSide, a.y, a.x};
            if (score < best) {
                best = score;
                place = {a.x, a.y};
                found = true;
            }
        }
        return found;
    }

    void take(const Area& used) {
        std::vector<Area> next;
        next.reserve(free_.size() + 4);
        for (const Area& a : free_) {
            if (!a.overlaps(used)) {
                next.push_back(a);
                continue;
            }
            // What is left of a free rectangle on each side of the used one.
            if (used.x > a.x) next.push_back({a.x, a.y, used.x - a.x, a.height});
            if (used.right() < a.right())
                next.push_back({used.right(), a.y, a.right() - used.right(), a.height});
            if (used.y > a.y) next.push_back({a.x, a.y, a.width, used.y - a.y});
            if (used.bottom() < a.bottom())
                next.push_back({a.x, used.bottom(), a.width, a.bottom() - used.bottom()});
        }
        // Drop rectangles inside others (the first of two equal ones stays).
        free_.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < next.size() && !inside; ++j)
                inside =
                    j != i && next[j].contains(next[i]) && (!next[i].contains(next[j]) || j < i);
            if (!inside) free_.push_back(next[i]);
        }
    }

private:
    std::vector<Area> free_;
};

// The boxes in `order` placed by the rule in a sheet `width` wide and `height` tall; false when
// one does not fit.
bool packAtWidth(const std::vector<BoxSize>& boxes, const std::vector<std::size_t>& order,
                 int width, int height, Rule rule, SheetLayout& layout) {
    FreeSpace space(width, height);
    layout = {0, 0, std::vector<BoxPlace>(boxes.size())};
    for (std::size_t index : order) {
        const BoxSize& box = boxes[index];
        if (box.width <= 0 || box.height <= 0) continue;
        BoxPlace place;
        if (!space.find(box, rule, place)) return false;
        space.take({place.x, place.y, box.width, box.height});
        layout.places[index] = place;
        layout.width = std::max(layout.width, place.x + box.width);
        layout.height = std::max(layout.height, place.y + box.height);
    }
    return true;
}

}  // namespace

SheetLayout packBoxes(const std::vector<BoxSize>& boxes, int maxWidth) {
    long long area = 0;
    long long stacked = 0;  // every box above the other: a height that holds them at any width
    int widest = 1;
    for (const BoxSize& b : boxes) {
        area += static_cast<long long>(b.width) * b.height;
        stacked += b.height;
        widest = std::max(widest, b.width);
    }
    const int height = static_cast<int>(std::min<long long>(stacked, INT_MAX / 2));
    maxWidth = std::max(maxWidth, widest);
    // Tallest, largest or longest first; the index breaks ties so the orders are stable.
    auto sortedBy = [&](auto key) {
        std::vector<std::size_t> order(boxes.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return key(boxes[b]) < key(boxes[a]);
        });
        return order;
    };
    const std::vector<std::size_t> orders[] = {
        sortedBy([](const BoxSize& b) {
            return std::tuple{b.height, b.width};
        }),
        sortedBy([](const BoxSize& b) { return static_cast<long long>(b.width) * b.height; }),
        sortedBy([](const BoxSize& b) {
            return std::tuple{std::max(b.width, b.height), b.width};
        })};
    const int narrowest =
        std::clamp(static_cast<int>(std::sqrt(static_cast<double>(area)) / 2), widest, maxWidth);
    constexpr int kWidthStep = 4;
    SheetLayout best;
    std::pair<long long, int> bestUsed{LLONG_MAX, INT_MAX};
    for (int width = narrowest;; width = std::min(width + kWidthStep, maxWidth)) {
        for (const std::vector<std::size_t>& order : orders)
            for (Rule rule : {Rule::lowestTop, Rule::bestShortSide}) {
                SheetLayout layout;
                if (!packAtWidth(boxes, order, width, height, rule, layout)) continue;
                // The least area; of equal ones, the squarer.
                const std::pair<long long, int> used{
                    static_cast<long long>(layout.width) * layout.height,
                    std::max(layout.width, layout.height)};
                if (used < bestUsed) {
                    bestUsed = used;
                    best = std::move(layout);
                }
            }
        if (width == maxWidth) break;
    }
    best.width = std::max(best.width, 1);
    best.height = std::max(best.height, 1);
    return best;
}

}  // namespace assetgen
