/*
 * Plays a level on a small in-memory board by taking the best-valued chain each turn, until the
 * goals are met, the moves run out or no chain can be found. playLevel builds a Board, whose
 * constructor picks the colours and fills the cells, then alternates goalsMet and playOneMove. A
 * move finds groups of touching equal colours, turns each into a path, removes the best path and
 * lets gravity and refill run. Cells and ice share one index, row times column count plus column,
 * with row 0 at the top. One seeded generator makes the draws, so equal input gives an equal game.
 */
#include "simple_player.h"

#include <algorithm>
#include <array>
#include <functional>

namespace assets_test {

namespace {

// A placeholder counts as present, so nothing falls into it, yet it can neither move nor be hit.
// Empty is a hole that gravity or refill may fill.
enum class Kind { placeholder, empty, colour, neutral, stone, diamond };

// The colour is 0 to 5 while the kind is colour and stays -1 for the others. Frozen is a state on
// top of the kind, so a stone or a diamond can be frozen too.
struct Piece {
    Kind kind = Kind::empty;
    int colour = -1;
    bool frozen = false;
};

// A linear congruential generator on unsigned 32-bit numbers, whose wrap-around is well defined.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    int below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so the lowest eight are dropped before
        // the remainder is taken. The state advances even when n is 0 or less and the answer is a
        // fixed 0.
        return n <= 0 ? 0 : static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

struct Progress {
    int score = 0;
    std::array<int, 7> collected{};  // colours 0..5 and neutral 6
    int ice = 0;
    int frozen = 0;
};

class Board {
public:
    // The detail is kept by reference and must outlive the board, while the layout is read only
    // here. The colour set has to be built before the first fill, which draws from it.
    Board(const LevelDetail& detail, const AnalyzeTileMap& layout, std::uint32_t seed)
        : detail_(detail),
          rows_(layout.getRowCol().row),
          cols_(layout.getRowCol().col),
          rng_(seed) {
        ice_ = layout.getIceCubeArray();
        for (const TaskDetail& t : detail.tasks)
            if (t.blockType == QXBlockType::neutral && !t.isIceCube && !t.isFrozen && !t.isScore)
                neutralNeeded_ = t.number;
        buildColourSet(layout);
        const auto models = layout.getBlockModels();
        // A random fill may hold no chain of three, so up to 50 are tried. If the last one has
        // none either, the first move starts with reshuffles.
        for (int attempt = 0; attempt < 50; ++attempt) {
            fill(models);
            if (hasMove()) break;
        }
    }

    // The tasks must all hold at once, so a level without tasks counts as met. An unflagged task
    // whose block type lies outside 0 to 6 does not hold back the win.
    bool goalsMet() const {
        for (const TaskDetail& t : detail_.tasks) {
            if (t.isScore && progress_.score < t.number) return false;
            if (t.isIceCube && progress_.ice < t.number) return false;
            if (t.isFrozen && progress_.frozen < t.number) return false;
            if (!t.isScore && !t.isIceCube && !t.isFrozen) {
                const int type = static_cast<int>(t.blockType);
                if (type >= 0 && type <= 6 &&
                    progress_.collected[static_cast<std::size_t>(type)] < t.number)
                    return false;
            }
        }
        return true;
    }

    // One move of the greedy player; false when no move exists even after reshuffles.
    bool playOneMove() {
        // The board is checked again after the 200th reshuffle, so a move gained by that last one
        // is still played.
        for (int shuffle = 0; !hasMove(); ++shuffle) {
            if (shuffle == 200) return false;
            reshuffle();
        }
        // A group of three or more exists here, so the chain is not empty. Settling has to follow
        // because eliminate leaves holes, and the next search expects a full board at rest.
        eliminate(bestChain());
        settle();
        return true;
    }

private:
    Piece& at(int r, int c) { return cells_[static_cast<std::size_t>(r * cols_ + c)]; }
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }
    static bool present(const Piece& p) { return p.kind != Kind::empty; }
    static bool nonEmpty(const Piece& p) {
        return p.kind != Kind::empty && p.kind != Kind::placeholder;
    }
    // Colours, neutrals and diamonds fall. Stones, placeholders and frozen pieces hold their cell,
    // so others have to slide round them.
    static bool canMove(const Piece& p) {
        return nonEmpty(p) && p.kind != Kind::stone && !p.frozen;
    }
    static bool connectable(const Piece& p) { return p.kind == Kind::colour && !p.frozen; }

    // Colours enter in order of precedence: those on the map, those the tasks name, then random
    // ones until the level's number is reached. A set that is too large is cut from its end, so
    // the map's colours are the last to go.
    void buildColourSet(const AnalyzeTileMap& layout) {
        for (QXBlockType t : layout.getContainsBlockType()) colours_.push_back(static_cast<int>(t));
        for (const TaskDetail& t : detail_.tasks) {
            const int type = static_cast<int>(t.blockType);
            if (type >= 0 && type < 6 &&
                std::find(colours_.begin(), colours_.end(), type) == colours_.end())
                colours_.push_back(type);
        }
        const int count = detail_.monsterTypeNumber;
        while (static_cast<int>(colours_.size()) > count) colours_.pop_back();
        static const int kDrawOrder[] = {0, 1, 2,
                                         4, 3, 5};  // red, blue, green, pink, purple, yellow
        const auto has = [&](int c) {
            return std::find(colours_.begin(), colours_.end(), c) != colours_.end();
        };
        while (static_cast<int>(colours_.size()) < count) {
            const int c = kDrawOrder[rng_.below(6)];
            // A colour already in the set is drawn again. Unless the level has six colours, a draw
            // also does not put pink (4) beside yellow (5) or the reverse; with six, the pair must
            // be allowed or the loop could not end.
            if (has(c) || (count != 6 && ((c == 4 && has(5)) || (c == 5 && has(4))))) continue;
            colours_.push_back(c);
        }
    }

    Piece randomColour() {
        return {Kind::colour,
                colours_[static_cast<std::size_t>(rng_.below(static_cast<int>(colours_.size())))],
                false};
    }

    void fill(const std::vector<BlockModel>& models) {
        cells_.assign(models.size(), Piece{});
        // Marks the cells the map itself fills, random pieces included; the cells left open stay
        // unmarked.
        std::vector<bool> fixed(models.size(), false);
        for (std::size_t i = 0; i < models.size(); ++i) {
            const BlockModel& m = models[i];
            Piece p;
            if (m.isRandom || (m.isTypeUnset && detail_.isRandomFill)) {
                p = randomColour();
            } else if (m.isTypeUnset) {
                continue;  // starts empty and fills by falling
            } else if (IsColourBlockType(m.blockType)) {
                p = {Kind::colour, static_cast<int>(m.blockType), false};
            } else if (m.blockType == QXBlockType::neutral) {
                p.kind = Kind::neutral;
            } else if (m.blockType == QXBlockType::stone) {
                p.kind = Kind::stone;
            } else if (m.blockType == QXBlockType::diamond) {
                p.kind = Kind::diamond;
            } else {
                p.kind = Kind::placeholder;
            }
            // The colour branches set frozen to false, so the map's flag is applied here, after
            // the kind is known.
            p.frozen = m.isFrozen && p.kind != Kind::placeholder;
            cells_[i] = p;
            fixed[i] = true;
        }
        // The first loop drops new pieces into the open cells while the map's own pieces stay put.
        // The second frees those too, so holes left beneath them can close. Neutrals do not leave
        // in either loop, so filling the board earns no score or goal progress.
        for (int guard = 0; guard < 200 && !pass(&fixed, false); ++guard) {
        }
        for (int guard = 0; guard < 200 && !pass(nullptr, false); ++guard) {
        }
    }

    // One gravity and refill pass; `fixed` pieces never move. True when nothing changed.
    bool pass(std::vector<bool>* fixed, bool neutralsLeave) {
        bool changed = false;
        auto movable = [&](int r, int c) {
            return canMove(at(r, c)) &&
                   !(fixed && (*fixed)[static_cast<std::size_t>(r * cols_ + c)]);
        };
        auto moveTo = [&](int fr, int fc, int tr, int tc) {
            at(tr, tc) = at(fr, fc);
            at(fr, fc) = Piece{};
            if (fixed) {
                (*fixed)[static_cast<std::size_t>(tr * cols_ + tc)] = false;
                (*fixed)[static_cast<std::size_t>(fr * cols_ + fc)] = false;
            }
            changed = true;
        };
        // Rows go from the bottom up, so the hole a falling piece leaves is met again in the row
        // above within the same pass. A column of loose pieces over one hole thus sinks by one
        // cell and gets its refill at the top in a single pass.
        for (int r = rows_ - 1; r >= 0; --r)
            for (int c = 0; c < cols_; ++c) {
                Piece& p = at(r, c);
                if (present(p)) {
                    if (neutralsLeave && r == rows_ - 1 && p.kind == Kind::neutral) {
                        p = Piece{};
                        ++progress_.collected[6];
                        progress_.score += 600;
                        --neutralNeeded_;
                        // The nested pass closes the gap at once and may take out further
                        // neutrals. Its result can be ignored, since this pass has changed the
                        // board anyway.
                        pass(nullptr, true);
                        changed = true;
                    }
                    continue;
                }
                if (r > 0) {
                    // A straight fall comes first, then a slide from the upper right, then one
                    // from the upper left. A slide needs the cell beside the hole to be occupied;
                    // otherwise the diagonal piece has a hole beneath itself and can fall
                    // straight.
                    if (movable(r - 1, c)) {
                        moveTo(r - 1, c, r, c);
                    } else if (c < cols_ - 1 && present(at(r, c + 1)) && movable(r - 1, c + 1)) {
                        moveTo(r - 1, c + 1, r, c);
                    } else if (c >= 1 && present(at(r, c - 1)) && movable(r - 1, c - 1)) {
                        moveTo(r - 1, c - 1, r, c);
                    }
                    continue;
                }
                int neutrals = 0;
                for (const Piece& q : cells_) neutrals += q.kind == Kind::neutral;
                // A neutral comes at once when none is on the board; a further one waits for two
                // boardfuls of refills. With three still needed and one present on 9 by 7 cells,
                // the next drops when the counter reaches 126. The need falls as neutrals leave,
                // so at 0 no more are made.
                if (neutrals < neutralNeeded_ &&
                    (neutrals == 0 || refillsSinceNeutral_ >= 2 * rows_ * cols_)) {
                    p = Piece{Kind::neutral, -1, false};
                    refillsSinceNeutral_ = 0;
                } else {
                    p = randomColour();
                }
                ++refillsSinceNeutral_;
                changed = true;
            }
        return !changed;
    }

    void settle() {
        // The loop normally ends at the first pass that changes nothing; the guard only bounds it.
        for (int guard = 0; guard < 500 && !pass(nullptr, true); ++guard) {
        }
    }

    // A flood fill in which members is both the result and the work queue. It is walked by index
    // because push_back may move its storage. The start must be connectable, and the shared seen
    // marks keep a cell from entering two groups.
    std::vector<int> group(int start, std::vector<bool>& seen) {
        std::vector<int> members{start};
        seen[static_cast<std::size_t>(start)] = true;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const int r = members[k] / cols_, c = members[k] % cols_;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int nr = r + dr, nc = c + dc;
                    if (!inside(nr, nc)) continue;
                    const auto n = static_cast<std::size_t>(nr * cols_ + nc);
                    if (seen[n] || !connectable(cells_[n]) ||
                        cells_[n].colour != cells_[static_cast<std::size_t>(start)].colour)
                        continue;
                    seen[n] = true;
                    members.push_back(nr * cols_ + nc);
                }
        }
        return members;
    }

    std::vector<std::vector<int>> groups() {
        std::vector<std::vector<int>> result;
        std::vector<bool> seen(cells_.size(), false);
        for (int i = 0; i < rows_ * cols_; ++i)
            if (!seen[static_cast<std::size_t>(i)] &&
                connectable(cells_[static_cast<std::size_t>(i)])) {
                auto g = group(i, seen);
                // Three is the shortest chain that can be played, so smaller groups are dropped
                // but stay marked as seen.
                if (g.size() >= 3) result.push_back(std::move(g));
            }
        return result;
    }

    bool hasMove() { return !groups().empty(); }

    // A drawable chain through the group: a path of neighbours, grown greedily from each start.
    std::vector<int> pathThrough(const std::vector<int>& members) {
        std::vector<int> best;
        auto beside = [&](int a, int b) {
            return std::abs(a / cols_ - b / cols_) <= 1 && std::abs(a % cols_ - b % cols_) <= 1 &&
                   a != b;
        };
        // Each member is tried as a start because one in the middle can run into a dead end. In a
        // row of three equal pieces the middle start reaches only two cells, an end start all
        // three.
        for (int start : members) {
            std::vector<int> path{start};
            std::vector<bool> used(members.size(), false);
            used[static_cast<std::size_t>(std::find(members.begin(), members.end(), start) -
                                          members.begin())] = true;
            while (true) {
                // The next cell is the free neighbour with the fewest free neighbours of its own,
                // so corners are visited before they are cut off. This is a heuristic: the path
                // may be shorter than the longest possible one.
                int pick = -1, fewest = 99;
                for (std::size_t k = 0; k < members.size(); ++k) {
                    if (used[k] || !beside(path.back(), members[k])) continue;
                    int onward = 0;
                    for (std::size_t j = 0; j < members.size(); ++j)
                        onward += !used[j] && j != k && beside(members[k], members[j]);
                    if (onward < fewest) {
                        fewest = onward;
                        pick = static_cast<int>(k);
                    }
                }
                if (pick < 0) break;
                used[static_cast<std::size_t>(pick)] = true;
                path.push_back(members[static_cast<std::size_t>(pick)]);
            }
            if (path.size() > best.size()) best = path;
        }
        return best;
    }

    // How much a chain helps the open goals; longer chains break ties.
    int value(const std::vector<int>& chain) {
        // The length is the base and each task adds its bonuses. Five blue cells under a blue task
        // give 5 + 5 * 3 = 20 and beat seven cells of a colour no task names, which give 7.
        int v = static_cast<int>(chain.size());
        for (const TaskDetail& t : detail_.tasks) {
            for (int i : chain) {
                const int r = i / cols_, c = i % cols_;
                if (t.isIceCube && ice_[static_cast<std::size_t>(i)] > 0) v += 6;
                if (t.isFrozen || t.isIceCube ||
                    (!t.isScore && t.blockType == QXBlockType::neutral)) {
                    // Only the four neighbours that hit can reach count here. A piece beside two
                    // cells of the chain is counted twice.
                    for (const auto& [dr, dc] : {std::array{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                        if (!inside(r + dr, c + dc)) continue;
                        const Piece& n = at(r + dr, c + dc);
                        if (t.isFrozen && n.frozen) v += 8;
                        if (n.kind == Kind::stone || n.kind == Kind::diamond) v += 2;
                    }
                }
                if (!t.isScore && !t.isIceCube && !t.isFrozen &&
                    t.blockType == QXBlockType::neutral) {
                    // Each neutral higher up in the column adds to the value, as clearing a cell
                    // below can bring it closer to the bottom row.
                    for (int above = r - 1; above >= 0; --above)
                        if (at(above, c).kind == Kind::neutral) v += 5;
                }
                if (!t.isScore && !t.isIceCube && !t.isFrozen &&
                    static_cast<int>(t.blockType) == cells_[static_cast<std::size_t>(i)].colour)
                    v += 3;
            }
        }
        return v;
    }

    std::vector<int> bestChain() {
        std::vector<int> best;
        int bestValue = -1;
        for (const auto& g : groups()) {
            std::vector<int> chain = pathThrough(g);
            if (chain.size() < 3) continue;
            const int v = value(chain);
            // The strict comparison keeps the earlier group on a tie, so the choice does not
            // depend on chance.
            if (v > bestValue) {
                bestValue = v;
                best = std::move(chain);
            }
        }
        return best;
    }

    void hit(int r, int c) {
        if (!inside(r, c)) return;
        Piece& n = at(r, c);
        if (!nonEmpty(n)) return;
        // Ice is taken off before the piece itself is touched, so a frozen stone needs two hits:
        // one to thaw, one to break. Colours and neutrals that are not frozen are left alone.
        if (n.frozen) {
            n.frozen = false;
            ++progress_.frozen;
            progress_.score += 50;
        } else if (n.kind == Kind::stone) {
            n = Piece{};
            progress_.score += 50;
        } else if (n.kind == Kind::diamond) {
            n = Piece{};
            progress_.score += 200;
        }
    }

    void eliminate(const std::vector<int>& chain) {
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const int i = chain[k];
            const int r = i / cols_, c = i % cols_;
            Piece& p = cells_[static_cast<std::size_t>(i)];
            if (p.kind != Kind::colour) continue;  // already taken by an earlier hit
            // The points grow along the chain: three pieces give 20 + 30 + 40 = 90.
            progress_.score += 20 + 10 * static_cast<int>(k);
            ++progress_.collected[static_cast<std::size_t>(p.colour)];
            p = Piece{};
            int& cube = ice_[static_cast<std::size_t>(i)];
            if (cube > 0) {
                progress_.score += 100;
                // A cube may have several layers. Each layer scores, but the goal counts the cube
                // only when its last layer goes.
                if (--cube == 0) ++progress_.ice;
            }
            // The hits come cell by cell, so a neighbour of two chain cells is hit twice in one
            // move.
            for (const auto& [dr, dc] : {std::array{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                hit(r + dr, c + dc);
        }
    }

    void reshuffle() {
        std::vector<int> movable;
        for (int i = 0; i < rows_ * cols_; ++i)
            if (connectable(cells_[static_cast<std::size_t>(i)])) movable.push_back(i);
        // A Fisher-Yates shuffle over the loose coloured pieces alone; the rest keep their cells.
        // The number of pieces of each colour stays the same, so a board with fewer than three
        // loose pieces of each colour cannot be helped by it.
        for (std::size_t k = movable.size(); k > 1; --k)
            std::swap(cells_[static_cast<std::size_t>(movable[k - 1])],
                      cells_[static_cast<std::size_t>(
                          movable[static_cast<std::size_t>(rng_.below(static_cast<int>(k)))])]);
    }

    const LevelDetail& detail_;
    int rows_;
    int cols_;
    Rng rng_;
    std::vector<Piece> cells_;
    // Layers of ice left on each cell. They belong to the cell and do not fall with the pieces.
    std::vector<int> ice_;
    std::vector<int> colours_;
    // Neutrals still to be brought out; pass lowers it as they leave.
    int neutralNeeded_ = 0;
    int refillsSinceNeutral_ = 0;
    Progress progress_;
};

}  // namespace

// With a limit of 0 or less no move is made, and the result tells whether the fresh board already
// meets the goals.
PlayResult playLevel(const LevelDetail& detail, const AnalyzeTileMap& layout, int moveLimit,
                     std::uint32_t seed) {
    Board board(detail, layout, seed);
    PlayResult result;
    while (result.movesUsed < moveLimit && !board.goalsMet()) {
        if (!board.playOneMove()) {
            result.stuck = true;
            break;
        }
        ++result.movesUsed;
    }
    // Asked again after the loop because the last allowed move may have met the goals.
    result.won = board.goalsMet();
    return result;
}

}  // namespace assets_test
