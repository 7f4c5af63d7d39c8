#include "views/common/unitlabels.h"

#include <QRegularExpression>
#include <QTableWidget>

QString ratioUnitLabel(const QString &label, bool unityVoltageRatio)
{
    if (unityVoltageRatio)
        return label;
    static const QRegularExpression units(QStringLiteral("\\((V|W|VA|Var)\\)"));
    QString out = label;
    return out.replace(units, QStringLiteral("(K\\1)"));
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
            if (!first.isValid())
                item->setData(Qt::UserRole, item->text());
            item->setText(label);
        }
    }
}
