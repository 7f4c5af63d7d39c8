#include "framework/plot/minmaxpyramid.h"

#include <cmath>

MinMaxPyramid::MinMaxPyramid(const double *y, int n) : m_y(y)
{
    QVector<Node> blocks(n / Block);
    for (int b = 0; b < blocks.size(); ++b)
        blocks[b] = scan(b * Block, b * Block + Block - 1);
    while (!blocks.isEmpty()) {
        QVector<Node> up(blocks.size() / 2);
        for (int i = 0; i < up.size(); ++i) {
            up[i] = blocks[2 * i];
            merge(up[i], blocks[2 * i + 1]);
        }
        m_levels << blocks;
        blocks = up;
    }
}

MinMaxPyramid::Node MinMaxPyramid::leaf(int i) const
{
    return Node{m_y[i], m_y[i], i, i};
}

MinMaxPyramid::Node MinMaxPyramid::scan(int from, int to) const
{
    Node best = leaf(from);
    for (int i = from + 1; i <= to; ++i)
        merge(best, leaf(i));
    return best;
}

void MinMaxPyramid::merge(Node &into, const Node &n)
{
    // Comparisons written so that a NaN on either side gives way to a number.
    if (n.low < into.low || std::isnan(into.low)) {
        into.low = n.low;
        into.lowIndex = n.lowIndex;
    }
    if (n.high > into.high || std::isnan(into.high)) {
        into.high = n.high;
        into.highIndex = n.highIndex;
    }
}

void MinMaxPyramid::query(int from, int to, int *minIndex, int *maxIndex) const
{
    // Whole blocks [l, r); the samples before and after them are read.
    int l = (from + Block - 1) >> BlockBits, r = (to + 1) >> BlockBits;
    Node best;
    if (l >= r) {
        best = scan(from, to);
        l = r;
    } else {
        best = from < l * Block ? scan(from, l * Block - 1) : m_levels[0][l];
        if (r * Block <= to)
            merge(best, scan(r * Block, to));
    }
    // Bottom-up over the blocks at each level, taking full nodes only.
    for (int level = 0; l < r; ++level, l >>= 1, r >>= 1) {
        if (l & 1) {
            merge(best, m_levels[level][l]);
            ++l;
        }
        if (r & 1) {
            --r;
            merge(best, m_levels[level][r]);
        }
    }
    *minIndex = best.lowIndex;
    *maxIndex = best.highIndex;
}
