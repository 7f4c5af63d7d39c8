/*
 * Fills a table with rows made up in code, so the page needs no stored file.
 */
#include "app/testform.h"

#include "files/filetable.h"
#include "ui_testform.h"

#include <QStandardItemModel>

namespace {
// The type cell holds a type index; the delegate draws its icon.
constexpr int kVahTypeIndex = 21;
} // namespace

// Neither the model nor the delegate gets a parent, and a Qt view owns neither, so the destructor
// has to delete both.
testForm::testForm(QWidget *parent)
    : QWidget(parent), m_model(new QStandardItemModel), m_delegate(new MyItemDelegate), ui(new Ui_testForm)
{
    ui->setupUi(this);
    m_model->setHorizontalHeaderLabels(
        {tr("文件名"), tr("类型"), tr("修改日期"), tr("大小(KB)"), tr("备注")});
    for (int row = 0; row < 10; ++row) {
        // Row 0 gives "00000001"; row 9 gives "00000010", minute 09 and size 37.
        const QString number = QString::number(row + 1).rightJustified(8, QLatin1Char('0'));
        m_model->appendRow(
            {new QStandardItem(number), new QStandardItem(QString::number(kVahTypeIndex)),
             new QStandardItem(QStringLiteral("2026-01-01 00:%1:00").arg(row, 2, 10, QLatin1Char('0'))),
             new QStandardItem(QString::number(row * 4 + 1)), new QStandardItem(QString())});
    }
    ui->tableView->setModel(m_model);
    ui->tableView->setItemDelegate(m_delegate);
}

testForm::~testForm()
{
    // Frees only the struct of widget pointers; the widgets are children of this page.
    delete ui;
    delete m_delegate;
    delete m_model;
}
