#include "minmaxpyramid.h"

#include <cmath>

MinMaxPyramid::MinMaxPyramid(const double *y, int n) : m_y(y)
{
    for (int size = n / 2, level = 0; size > 0; size /= 2, ++level) {
        QVector<Node> nodes(size);
        for (int i = 0; i < size; ++i) {
            Node node = level ? m_levels[level - 1][2 * i] : leaf(2 * i);
            merge(node, level ? m_levels[level - 1][2 * i + 1] : leaf(2 * i + 1));
            nodes[i] = node;
        }
        m_levels << nodes;
    }
}

MinMaxPyramid::Node MinMaxPyramid::leaf(int i) const
{
    return Node{m_y[i], m_y[i], i, i};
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
    Node best = leaf(from);
    // Bottom-up over [l, r) at each level, taking full blocks only.
    int l = from, r = to + 1;
    for (int level = 0; l < r; ++level, l >>= 1, r >>= 1) {
        if (l & 1) {
            merge(best, level ? m_levels[level - 1][l] : leaf(l));
            ++l;
        }
        if (r & 1) {
            --r;
            merge(best, level ? m_levels[level - 1][r] : leaf(r));
        }
    }
    *minIndex = best.lowIndex;
    *maxIndex = best.highIndex;
}
