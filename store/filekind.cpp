/*
 * Answers lookups from the kind table, turning absent labels into null strings.
 */
#include "store/filekind.h"

std::optional<FileKind> fileKindOfExtension(const QString &extension)
{
    // "VAH" and ".VAH" both find the kind; the comparison is case-sensitive, so ".vah" finds none.
    const QString dotted = extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
    for (const FileKindInfo &k : kFileKinds)
        if (dotted == QLatin1String(k.extension))
            return k.kind;
    return std::nullopt;
}

QString fileKindLabel(FileKind kind)
{
    const char *label = fileKindInfo(kind).label;
    return label ? QString::fromUtf8(label) : QString();
}

QString fileKindEnglishLabel(FileKind kind)
{
    const char *label = fileKindInfo(kind).englishLabel;
    return label ? QString::fromUtf8(label) : QString();
}
