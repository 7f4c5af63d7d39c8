#pragma once
// The width of a list's time column; a time text wider than it is drawn
// narrowed (NarrowingDelegate, narrowedtext.h).

inline constexpr int kTimeColumnWidth = 150;
