/*
 * Separators go first, because "./." only turns into ".." once they are gone.
 */
#include "framework/filename.h"

QString withoutPathSteps(QString text)
{
    text.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    while (text.contains(QLatin1String("..")))
        text.remove(QLatin1String(".."));
    return text;
}
