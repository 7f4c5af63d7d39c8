#include "framework/measuredateandsetting.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTimeEdit>
#include <cmath>

MeasureDateAndSetting::MeasureDateAndSetting() = default;

QString setSiblingSizeNote(int64_t bytes)
{
    if (bytes == kSetFileWithScaleSize || bytes == kSetFileSize)
        return QString();
    return QCoreApplication::translate("MeasurementView", "设置部分(.SET)长度为 %1 字节(应为 %2 字节)")
        .arg(bytes)
        .arg(kSetFileWithScaleSize);
}

namespace {
// A ratio the file cannot sensibly hold (NaN, infinite, zero or negative)
// would blank or invert every value: such a file gives 1.
float usableRatio(float r)
{
    return std::isfinite(r) && r > 0 ? r : 1.0f;
}
} // namespace

bool MeasureDateAndSetting::readSettings(const QString &root, FILE_INFO entry, int /*part*/)
{
    SetupBlocks blocks{};
    BlockSequence sequence = totalSetupBlocks(blocks, true);
    const BlockList list = sequence.list(&entry);
    // A file of another size gives the blocks it reaches; one short of the
    // wiring code and ratios gives none.
    settingsRead = fillFromSetSibling(root, &list) >= int64_t(kSetMeasurementBytes);
    if (!settingsRead) {
        setup = SetupBlocks{};
        voltageRatio = currentRatio = 1.0f;
        return false;
    }
    setup = blocks;
    voltageRatio = usableRatio(setup.measurement1.voltageRatio);
    currentRatio = usableRatio(setup.measurement1.currentRatio);
    return true;
}

bool MeasureDateAndSetting::isUnityVoltageRatio() const
{
    return qFuzzyCompare(voltageRatio, 1.0f);
}

void MeasureDateAndSetting::setColouredCell(QTableWidget *table, int row, int column, const QString &text)
{
    if (!table)
        return;
    delete table->takeItem(row, column);
    auto *item = new QTableWidgetItem(text);
    item->setBackground(QBrush(cellColour));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

void setInputsEnabled(const QObjectList &children, bool enabled)
{
    for (QObject *o : children) {
        // A dialog the form owns (its save dialog) is a window of its own and stays usable.
        if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
            continue;
        QWidget *input = nullptr;
        if (auto *w = qobject_cast<QComboBox *>(o))
            input = w;
        else if (auto *w = qobject_cast<QLineEdit *>(o))
            input = w;
        else if (auto *w = qobject_cast<QTimeEdit *>(o))
            input = w;
        else if (auto *w = qobject_cast<QDateEdit *>(o))
            input = w;
        else if (auto *w = qobject_cast<QCheckBox *>(o))
            input = w;
        if (input)
            input->setEnabled(enabled);
        else if (!o->children().isEmpty())
            setInputsEnabled(o->children(), enabled);
    }
}

void setHeaderLabels(QStandardItemModel *model, const QStringList &texts)
{
    if (!model || texts.size() < model->columnCount())
        return;
    for (int i = 0; i < model->columnCount(); ++i) {
        if (QStandardItem *h = model->horizontalHeaderItem(i))
            h->setToolTip(texts[i]);
    }
}
