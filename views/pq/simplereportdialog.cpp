/*
 * Collects the texts and settings for a report and hands them out through plain getters. Setters
 * can fill the fields beforehand, and the chosen voltage level supplies a default in the Jzdlrl
 * field. Each time the dialog is shown, the field widths are worked out anew from the current
 * texts, and later edits only narrow the font. Accepting can be blocked by a check that the owner
 * installs.
 */
#include "views/pq/simplereportdialog.h"

#include "framework/uiprompt.h"
#include "views/common/narrowedtext.h"
#include "ui_simplereportdialog.h"

#include <QDir>
#include <QDoubleValidator>
#include <QLayout>
#include <algorithm>

SimpleReportDialog::SimpleReportDialog(QWidget *parent) : QDialog(parent), ui(new Ui::SimpleReportDialog)
{
    ui->setupUi(this);
    setModal(true);
    ui->lineEditReportPath->setText(QDir::homePath());
    // Transformer ratios may be decimal (a CT ratio of 0.5).
    for (QLineEdit *e : {ui->lineEditPT, ui->lineEditCT, ui->lineEditJzdlrl, ui->lineEditZxdlrl,
                         ui->lineEditYhxyrl, ui->lineEditGdsbrl}) {
        auto *v = new QDoubleValidator(e);
        // The C locale makes the decimal sign a point, whatever the system's language.
        v->setLocale(QLocale::c());
        e->setValidator(v);
    }
    // The change slot does not run for the level that is already selected, so it is called once by
    // hand to fill in the default.
    on_comboBoxVolLevel_currentIndexChanged(ui->comboBoxVolLevel->currentIndex());
    for (QLineEdit *e : fittedFields())
        connect(e, &QLineEdit::textChanged, this, [e] { narrowToFit(e); });
}

QList<QLineEdit *> SimpleReportDialog::fittedFields() const
{
    return {ui->lineEditMeasureTime, ui->lineEditJzdlrl, ui->lineEditZxdlrl, ui->lineEditYhxyrl,
            ui->lineEditGdsbrl};
}

void SimpleReportDialog::showEvent(QShowEvent *event)
{
    // Done at each show, before the base class handles it, so texts set since construction count
    // in the widths.
    fitFields();
    QDialog::showEvent(event);
}

void SimpleReportDialog::fitFields()
{
    const QList<QLineEdit *> fields = fittedFields();
    for (QLineEdit *e : fields) {
        // Undoes the narrowed font and the fixed width of an earlier run; otherwise the new
        // measurement would start from the old result.
        e->setFont(QFont());
        e->setMinimumWidth(0);
        e->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Forces the layout to be computed now, so that the width() calls below return current values.
    layout()->activate();
    // The monitoring time takes what it needs of the room it shares with the
    // location, which keeps room for eight characters.
    QLineEdit *time = ui->lineEditMeasureTime;
    // Example: widths of 200 and 120 share 320. With characters 7 wide and 110 of the time field
    // free for text, keep is 56 + 10 = 66. A text 180 wide needs 190, which is below 320 - 66 =
    // 254, so the field becomes 190. A text 300 wide would be held to 254. The outer max means the
    // field never shrinks.
    const int shared = ui->lineEditMeasureLocale->width() + time->width();
    const int keep = 8 * fontMetrics().averageCharWidth() + time->width() - lineEditTextRoom(time);
    const int need = time->fontMetrics().horizontalAdvance(time->text()) + time->width() - lineEditTextRoom(time);
    time->setFixedWidth(std::max(time->width(), std::min(need, shared - keep)));
    layout()->activate();
    // Fixed widths: a narrowed font moves nothing.
    for (QLineEdit *e : fields) {
        e->setFixedWidth(e->width());
        narrowToFit(e);
    }
}

void SimpleReportDialog::accept()
{
    // With no check installed the dialog accepts at once; a check that returns false leaves it
    // open.
    if (m_acceptCheck && !m_acceptCheck())
        return;
    QDialog::accept();
}

SimpleReportDialog::~SimpleReportDialog()
{
    delete ui;
}

QString SimpleReportDialog::referenceCapacity(int levelIndex)
{
    static const char *const texts[] = {"10", "100", "100", "250", "500", "750", "2000"};
    // Index 3 gives 250. An index outside 0 to 6, including the -1 of an empty selection, gives 1.
    // The texts are matched to the combo box by position, so its rows must keep their order.
    return levelIndex >= 0 && levelIndex < 7 ? QString::fromLatin1(texts[levelIndex]) : QStringLiteral("1");
}

void SimpleReportDialog::on_comboBoxVolLevel_currentIndexChanged(int)
{
    // Overwrites whatever the field holds, so a value of one's own has to be set after the level:
    // setVolLevel first, then setJzdlrl.
    ui->lineEditJzdlrl->setText(referenceCapacity(ui->comboBoxVolLevel->currentIndex()));
}

void SimpleReportDialog::on_pushButton_clicked()
{
    const QString folder = UiPrompt::getExistingDirectory(this, tr("打开路径"), QStringLiteral("/home"),
                                                          QFileDialog::ShowDirsOnly |
                                                              QFileDialog::DontResolveSymlinks);
    // An empty result leaves the path field as it was.
    if (folder.isEmpty())
        UiPrompt::information(this, tr("提示!"), tr("选择的路径不正确"));
    else
        ui->lineEditReportPath->setText(folder);
}

QString SimpleReportDialog::measureLocale() const
{
    // The getters return the text as it stands, without conversion; a number field left blank
    // gives an empty string.
    return ui->lineEditMeasureLocale->text();
}
QString SimpleReportDialog::measureTime() const
{
    return ui->lineEditMeasureTime->text();
}
QString SimpleReportDialog::measureLine() const
{
    return ui->lineEditMeasureLine->text();
}
QString SimpleReportDialog::volLevel() const
{
    return ui->comboBoxVolLevel->currentText();
}
int SimpleReportDialog::volLevelIndex() const
{
    return ui->comboBoxVolLevel->currentIndex();
}
QString SimpleReportDialog::pt() const
{
    return ui->lineEditPT->text();
}
QString SimpleReportDialog::ct() const
{
    return ui->lineEditCT->text();
}
QString SimpleReportDialog::working() const
{
    return ui->lineEditWorking->text();
}
QString SimpleReportDialog::measureUint() const
{
    return ui->lineEditMeasureUint->text();
}
QString SimpleReportDialog::jzdlrl() const
{
    return ui->lineEditJzdlrl->text();
}
QString SimpleReportDialog::zxdlrl() const
{
    return ui->lineEditZxdlrl->text();
}
QString SimpleReportDialog::yhxyrl() const
{
    return ui->lineEditYhxyrl->text();
}
QString SimpleReportDialog::gdsbrl() const
{
    return ui->lineEditGdsbrl->text();
}

QString SimpleReportDialog::reportPath() const
{
    QString path = ui->lineEditReportPath->text();
    // Ends the path in exactly one added slash if it has none, so a file name can be appended
    // directly: /data becomes /data/, and /data/ stays.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

void SimpleReportDialog::setMeasureLocale(const QString &t)
{
    ui->lineEditMeasureLocale->setText(t);
}
void SimpleReportDialog::setMeasureTime(const QString &t)
{
    ui->lineEditMeasureTime->setText(t);
}
void SimpleReportDialog::setMeasureLine(const QString &t)
{
    ui->lineEditMeasureLine->setText(t);
}
void SimpleReportDialog::setPT(const QString &t)
{
    ui->lineEditPT->setText(t);
}
void SimpleReportDialog::setCT(const QString &t)
{
    ui->lineEditCT->setText(t);
}
void SimpleReportDialog::setWorking(const QString &t)
{
    ui->lineEditWorking->setText(t);
}
void SimpleReportDialog::setMeasureUint(const QString &t)
{
    ui->lineEditMeasureUint->setText(t);
}
void SimpleReportDialog::setJzdlrl(const QString &t)
{
    ui->lineEditJzdlrl->setText(t);
}
void SimpleReportDialog::setZxdlrl(const QString &t)
{
    ui->lineEditZxdlrl->setText(t);
}
void SimpleReportDialog::setYhxyrl(const QString &t)
{
    ui->lineEditYhxyrl->setText(t);
}
void SimpleReportDialog::setGdsbrl(const QString &t)
{
    ui->lineEditGdsbrl->setText(t);
}
void SimpleReportDialog::setReportPath(const QString &t)
{
    ui->lineEditReportPath->setText(t);
}

void SimpleReportDialog::setVolLevel(const QString &text)
{
    const int i = ui->comboBoxVolLevel->findText(text);
    // An unknown text gives -1 and keeps the current level. A real change of level also runs the
    // slot that resets the Jzdlrl field.
    if (i >= 0)
        ui->comboBoxVolLevel->setCurrentIndex(i);
}
