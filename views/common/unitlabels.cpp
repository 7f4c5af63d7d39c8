/*
 * Puts a K before the units V, W, VA and Var in label texts when the voltage ratio is not unity,
 * for one string or for a whole table, whose cells store their first text so the change can be
 * undone.
 */
#include "views/common/unitlabels.h"

#include <QRegularExpression>
#include <QTableWidget>

QString ratioUnitLabel(const QString &label, bool unityVoltageRatio, bool words)
{
    if (unityVoltageRatio)
        return label;
    // In parentheses, or a word of its own ("A Var", "Tot VA fund").
    static const QRegularExpression units(QStringLiteral("(\\(|^|\\s)(V|W|VA|Var)(?=\\)|\\s|$)"));
    // The lookahead leaves the closing parenthesis unconsumed, so "Ua (V)" becomes "Ua (KV)".
    static const QRegularExpression inParentheses(QStringLiteral("(\\()(V|W|VA|Var)(?=\\))"));
    QString out = label;
    return out.replace(words ? units : inParentheses, QStringLiteral("\\1K\\2"));
}

void setRatioUnitCells(QTableWidget *table, bool unityVoltageRatio)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem *item = table->item(r, c);
            if (!item)
                continue;
            const QVariant first = item->data(Qt::UserRole);
            const QString label =
                ratioUnitLabel(first.isValid() ? first.toString() : item->text(), unityVoltageRatio);
            if (label == item->text())
                continue;
            // Must run before setText, which overwrites the only copy of the first text.
            if (!first.isValid())
                item->setData(Qt::UserRole, item->text());
            item->setText(label);
        }
    }
}
