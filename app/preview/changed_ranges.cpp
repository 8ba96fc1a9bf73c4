#include "changed_ranges.h"

#include <vector>

namespace tally::app {

namespace {

// Beyond this many pairs of pieces the comparison would cost more than a preview may.
constexpr std::size_t kMostComparedPairs = 1 << 20;

struct Piece {
    int begin = 0;
    int end = 0;
};

// Runs of digits, and every other character (a surrogate pair as one) on its own.
std::vector<Piece> piecesOf(const QString &line, int from, int to) {
    std::vector<Piece> pieces;
    for (int at = from; at < to;) {
        int end = at + 1;
        if (line.at(at).isDigit()) {
            while (end < to && line.at(end).isDigit())
                ++end;
        } else if (line.at(at).isHighSurrogate() && end < to) {
            ++end;
        }
        pieces.push_back({at, end});
        at = end;
    }
    return pieces;
}

bool samePiece(const QString &a, const Piece &pa, const QString &b, const Piece &pb) {
    return QStringView(a).mid(pa.begin, pa.end - pa.begin) ==
           QStringView(b).mid(pb.begin, pb.end - pb.begin);
}

// Joins the pieces not in common into ranges.
void addRange(QList<MarkedRange> &ranges, const Piece &piece) {
    if (!ranges.isEmpty() && ranges.back().end == piece.begin)
        ranges.back().end = piece.end;
    else
        ranges.push_back({piece.begin, piece.end});
}

} // namespace

ChangedRanges changedRanges(const QString &before, const QString &after) {
    const std::vector<Piece> allA = piecesOf(before, 0, int(before.size()));
    const std::vector<Piece> allB = piecesOf(after, 0, int(after.size()));
    // Whole pieces in common at the front and the back stay out of the comparison.
    std::size_t front = 0;
    while (front < allA.size() && front < allB.size() &&
           samePiece(before, allA[front], after, allB[front]))
        ++front;
    std::size_t back = 0;
    while (back < allA.size() - front && back < allB.size() - front &&
           samePiece(before, allA[allA.size() - 1 - back], after, allB[allB.size() - 1 - back]))
        ++back;
    const std::vector<Piece> a(allA.begin() + front, allA.end() - back);
    const std::vector<Piece> b(allB.begin() + front, allB.end() - back);
    ChangedRanges ranges;
    if (a.size() * b.size() > kMostComparedPairs) {
        if (!a.empty())
            ranges.before.push_back({a.front().begin, a.back().end});
        if (!b.empty())
            ranges.after.push_back({b.front().begin, b.back().end});
        return ranges;
    }
    // The longest common sequence of pieces, from the back, then walked from the front.
    const std::size_t width = b.size() + 1;
    std::vector<int> common((a.size() + 1) * width, 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            common[i * width + j] =
                samePiece(before, a[i], after, b[j])
                    ? common[(i + 1) * width + j + 1] + 1
                    : std::max(common[(i + 1) * width + j], common[i * width + j + 1]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && samePiece(before, a[i], after, b[j])) {
            ++i, ++j;
        } else if (j == b.size() ||
                   (i < a.size() && common[(i + 1) * width + j] >= common[i * width + j + 1])) {
            addRange(ranges.before, a[i++]);
        } else {
            addRange(ranges.after, b[j++]);
        }
    }
    return ranges;
}

} // namespace tally::app
