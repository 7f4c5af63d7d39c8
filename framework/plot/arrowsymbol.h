#pragma once

#include <qwt_symbol.h>

// Blue arrow whose tip sits on the marker position, tilted by 30 degrees.
class ArrowSymbol : public QwtSymbol
{
public:
    ArrowSymbol();
};
