#pragma once

#include <QVector>

// Indices of the minimum and maximum of y over any index range in
// O(log n): levels of blocks of 32 << k samples, built once per data change,
// with the samples outside whole blocks read directly. About 1.5 bytes per
// sample. NaN never wins over a number.
class MinMaxPyramid
{
public:
    MinMaxPyramid(const double *y, int n);

    // Arg-min and arg-max over [from, to] (inclusive, from <= to).
    void query(int from, int to, int *minIndex, int *maxIndex) const;

private:
    enum { BlockBits = 5, Block = 1 << BlockBits };
    // Values kept beside their indices: a query reads one node per step.
    struct Node
    {
        double low, high;
        int lowIndex, highIndex;
    };
    Node leaf(int i) const;
    // Over the samples [from, to] themselves.
    Node scan(int from, int to) const;
    static void merge(Node &into, const Node &n);

    const double *m_y;
    QVector<QVector<Node>> m_levels; // level k holds blocks of Block << k samples
};
