#pragma once

#include <QVector>

// Indices of the minimum and maximum of y over any index range in
// O(log n): levels of blocks of 2^k samples, built once per data change.
// NaN never wins over a number.
class MinMaxPyramid
{
public:
    MinMaxPyramid(const double *y, int n);

    // Arg-min and arg-max over [from, to] (inclusive, from <= to).
    void query(int from, int to, int *minIndex, int *maxIndex) const;

private:
    // Values kept beside their indices: a query reads one node per step.
    struct Node
    {
        double low, high;
        int lowIndex, highIndex;
    };
    Node leaf(int i) const;
    static void merge(Node &into, const Node &n);

    const double *m_y;
    QVector<QVector<Node>> m_levels; // level k-1 holds blocks of 2^k samples
};
