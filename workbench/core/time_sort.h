#pragma once
// The sort by time of the ranking analyses, for any element with a float member `time`. The
// method is fixed, because the order in which equal times come out is what the tie ordering and
// the ranking see: a median-of-three partitioning that leaves ranges of 15 elements or fewer to a
// final straight insertion pass. sortByTime runs it on small keys and moves the records once.

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zavi {

// A record's time and its place before the sort.
struct TimeKey {
    float time;
    std::uint32_t index;
};

namespace time_sort_detail {

// Element number i (1-based) of a span.
template <typename Element>
Element& elementAt(std::span<Element> elements, int i) {
    return elements[static_cast<std::size_t>(i - 1)];
}

// Ranges of this many records or fewer are left to the insertion pass.
constexpr int kInsertionRange = 15;

// The candidates of one scan of a partition, found a block at a time without a branch on the
// data: from the left, the positions whose time is not below the pivot; from the right, those
// whose time is not above it. Positions start, start + step, ... up to limit, which is itself a
// candidate (the element at hi is at least the pivot, the pivot sits at lo + 1), so a scan never
// runs dry before it.
template <typename Element, int Step>
class CandidateScan {
  public:
    CandidateScan(std::span<Element> r, int start, int limit, float pivot)
        : r_(r), next_(start), limit_(limit), pivot_(pivot) {}

    int peek() {
        if (index_ == count_) {
            refill();
        }
        return found_[static_cast<std::size_t>(index_)];
    }
    void pop() { ++index_; }

  private:
    void refill() {
        index_ = 0;
        count_ = 0;
        while (count_ == 0) {
            const int remaining = Step > 0 ? limit_ - next_ + 1 : next_ - limit_ + 1;
            const int block = remaining < kBlock ? remaining : kBlock;
            for (int k = 0; k < block; ++k) {
                const int position = next_ + Step * k;
                const float t = elementAt(r_, position).time;
                found_[static_cast<std::size_t>(count_)] = position;
                count_ += Step > 0 ? !(t < pivot_) : !(t > pivot_);
            }
            next_ += Step * block;
        }
    }

    static constexpr int kBlock = 64;
    std::span<Element> r_;
    int next_;
    int limit_;
    float pivot_;
    int index_ = 0;
    int count_ = 0;
    std::array<int, kBlock> found_{};
};

// The partition of elements lo..hi around the pivot at lo + 1 (with an element not below it at
// hi), by the scans
//     i = lo + 2, j = hi - 1; while j >= i: move i right while t(i) < pivot (up to hi), move j
//     left while t(j) > pivot (down to lo + 1), swap i and j if j >= i, then i + 1 and j - 1;
// returns the final j, where the pivot goes. The scans meet candidates in the order of the
// positions, and until they cross they read elements no swap has touched, so the candidates can
// be found in blocks beforehand: where the left scan would pass j it stops at j + 1 (which holds
// an element not below the pivot), and where the right scan would pass the left scan's stop p it
// stops at p - 1 (an element not above it). The same swaps as the scans themselves, so the same
// order of equal times.
template <typename Element>
int partitionAroundPivot(std::span<Element> r, int lo, int hi, float pivot) {
    CandidateScan<Element, 1> fromLeft(r, lo + 2, hi, pivot);
    CandidateScan<Element, -1> fromRight(r, hi - 1, lo + 1, pivot);
    int i = lo + 2;
    int j = hi - 1;
    while (j >= i) {
        int p = fromLeft.peek();
        if (p > j + 1) {
            p = j + 1;
        } else {
            fromLeft.pop();
        }
        int q = fromRight.peek();
        if (q < p) {
            q = p - 1;
        } else {
            fromRight.pop();
        }
        if (q >= p) {
            std::swap(elementAt(r, p), elementAt(r, q));
        }
        i = p + 1;
        j = q - 1;
    }
    return j;
}

// Median-of-three partitioning of elements 1..n; afterwards every element lies inside the range
// of 15 or fewer records that it belongs to.
template <typename Element>
void partitionRanges(std::span<Element> r, int n) {
    std::vector<std::pair<int, int>> pending{{1, n}};
    while (!pending.empty()) {
        auto [lo, hi] = pending.back();
        pending.pop_back();
        while (hi - lo > kInsertionRange - 1) {
            const int mid = (lo + hi) / 2;
            Element low = std::move(elementAt(r, lo));
            Element high = std::move(elementAt(r, hi));
            Element middle = std::move(elementAt(r, mid));
            elementAt(r, mid) = std::move(elementAt(r, lo + 1));
            if (low.time > high.time) {
                std::swap(low, high);
            }
            if (high.time > middle.time) {
                std::swap(high, middle);
            }
            if (low.time > high.time) {
                std::swap(low, high);
            }
            // Now low <= high <= middle: the smallest goes to lo, the largest to hi and the
            // median, the pivot, to lo + 1.
            const float pivot = high.time;
            elementAt(r, lo) = std::move(low);
            elementAt(r, hi) = std::move(middle);
            elementAt(r, lo + 1) = std::move(high);

            const int j = partitionAroundPivot(r, lo, hi, pivot);
            std::swap(elementAt(r, j), elementAt(r, lo + 1));
            if (hi - j < j - lo) {
                pending.emplace_back(lo, j - 1);
                lo = j + 1;
            } else {
                pending.emplace_back(j + 1, hi);
                hi = j - 1;
            }
        }
    }
}

// Straight insertion over elements 1..n; equal times keep their order.
template <typename Element>
void insertionPass(std::span<Element> r, int n) {
    for (int i = 2; i <= n; ++i) {
        if (!(elementAt(r, i - 1).time > elementAt(r, i).time)) {
            continue;
        }
        Element saved = std::move(elementAt(r, i));
        int j = i - 1;
        while (j >= 1 && elementAt(r, j).time > saved.time) {
            elementAt(r, j + 1) = std::move(elementAt(r, j));
            --j;
        }
        elementAt(r, j + 1) = std::move(saved);
    }
}

}  // namespace time_sort_detail

// Sorts the elements ascending by time, by the method above.
template <typename Element>
void sortRecordsByTime(std::span<Element> elements) {
    const int n = static_cast<int>(elements.size());
    if (n < 2) {
        return;
    }
    time_sort_detail::partitionRanges(elements, n);
    time_sort_detail::insertionPass(elements, n);
}

}  // namespace zavi
