#pragma once
// The number a list cell stands for: its value at four decimals, as a float,
// so an export writes what the list shows.

#include <cmath>

inline double listCellValue(double v)
{
    return double(float(std::round(v * 1e4) / 1e4));
}
