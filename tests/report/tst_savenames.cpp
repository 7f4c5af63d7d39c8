// The save dialogs of the program, each answered with a name typed without
// its extension over an existing file of the final name: the question
// comes, "No" writes and says nothing, "Yes" replaces the file. The
// extension test is case-sensitive, and a folder is never the file written.
#include "framework/settings.h"
#include "report/createtextfileform.h"
#include "report/creatpicreporttooldialog.h"
#include "report/formscreenplayback.h"
#include "tests/report/reportfixture.h"
#include "tests/views/vah/vahfixture.h"
#include "ui_mainwindow.h"
#include "views/vah/vahtableview.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

enum Dialog { ScreenshotPng, ScreenshotJpg, PageExport, AllPagesExport, PictureReport, TextEditor };

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestSaveNames : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        lastPngSavePath = QDir::homePath() + "/untitled.png";
        lastJpgSavePath = QDir::homePath() + "/untiled.jpg";
    }
    void cleanup() { composer.reset(); }
    void typedWithoutExtension_data();
    void typedWithoutExtension();
    void extensionTestIsCaseSensitive_data();
    void extensionTestIsCaseSensitive();
    void folderAtTheFinalName_data();
    void folderAtTheFinalName();

private:
    // Opens what `dialog` belongs to and returns what saves through it.
    std::function<void()> opened(VahStore &s, Dialog dialog);
    std::unique_ptr<CreatPicReportToolDialog> composer;
};

std::function<void()> TestSaveNames::opened(VahStore &s, Dialog dialog)
{
    switch (dialog) {
    case ScreenshotPng:
    case ScreenshotJpg: {
        s.window()->openingFile(addScreenshot(s, "shot1", screenshotBytes(0xF800)));
        auto *v = s.view<FormScreenPlayBack>();
        if (!v)
            return {};
        QAction *save =
            v->findChild<QAction *>(dialog == ScreenshotPng ? "actionSavePic" : "actionSavePicJpg");
        return [save] { save->trigger(); };
    }
    case PageExport:
    case AllPagesExport: {
        // What the main window's two export commands call on the list.
        s.window()->openingFile(s.addFile(7, 3));
        auto *list = s.view<VAHTableView>();
        if (!list)
            return {};
        if (dialog == PageExport)
            return [list] { list->exportPageToExcel(nullptr, nullptr); };
        return [list] { list->exportAllToExcel(nullptr); };
    }
    case PictureReport: {
        clearReportFolder();
        if (!writePieceFile("reportElement0", {"x"}, pieceImage(50, 50, Qt::red)))
            return {};
        composer = std::make_unique<CreatPicReportToolDialog>();
        composer->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!QTest::qWaitFor([&] { return !composer->isReadingThumbnails(); }, 10000) ||
            !composer->reportList()->insertPiece("reportElement0"))
            return {};
        QToolButton *save = composer->findChild<QToolButton *>("toolButton");
        return [save] { QTest::mousePress(save, Qt::LeftButton); };
    }
    case TextEditor: {
        s.window()->form()->actionTextFile->trigger();
        auto *f = s.view<CreateTextFileForm>();
        if (!f)
            return {};
        f->findChild<QPlainTextEdit *>("plainTextEdit")->setPlainText("abc");
        QAction *save = s.window()->form()->actionSave;
        return [save] { save->trigger(); };
    }
    }
    return {};
}

namespace {
// Columns "dialog", "caption", "suffix" and "written" (how a written file
// starts), then those `columns` adds, and every save dialog's row once per
// variant, named by it, which `more` completes.
void addDialogRows(const QStringList &variants, const std::function<void()> &columns,
                   const std::function<void(QTestData &row, int variant)> &more)
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("written");
    columns();
    struct Row
    {
        const char *name;
        Dialog dialog;
        const char *caption;
        const char *suffix;
        QByteArray written;
    };
    const Row rows[] = {
        {"screenshot png", ScreenshotPng, "Save File", ".png", QByteArray("\x89PNG")},
        {"screenshot jpg", ScreenshotJpg, "Save File", ".jpg", QByteArray("\xFF\xD8\xFF")},
        {"page export", PageExport, "保存", ".xlsx", QByteArray("PK\x03\x04")},
        {"all-pages export", AllPagesExport, "保存", ".xlsx", QByteArray("PK\x03\x04")},
        {"picture report", PictureReport, "保存图文报告", ".xlsx", QByteArray("PK\x03\x04")},
        {"text editor", TextEditor, "保存文本", ".txt", QByteArray("abc")},
    };
    for (const Row &r : rows)
        for (int v = 0; v < variants.size(); ++v) {
            QTestData &row = QTest::addRow("%s, %s", r.name, qPrintable(variants[v]))
                             << int(r.dialog) << QString::fromUtf8(r.caption) << QString::fromLatin1(r.suffix)
                             << r.written;
            more(row, v);
        }
}
} // namespace

void TestSaveNames::typedWithoutExtension_data()
{
    addDialogRows(
        {"no", "yes"}, [] { QTest::addColumn<bool>("replace"); }, // the answer to the question
        [](QTestData &row, int v) { row << (v == 1); });
}

void TestSaveNames::typedWithoutExtension()
{
    QFETCH(int, dialog);
    QFETCH(QString, caption);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, written);
    QFETCH(bool, replace);
    VahStore s;
    const std::function<void()> save = opened(s, Dialog(dialog));
    QVERIFY(save);
    const QString typed = s.tempPath("scr");
    const QString target = typed + suffix;
    QFile own(target);
    QVERIFY(own.open(QIODevice::WriteOnly) && own.write("the user's own file") == 19);
    own.close();
    s.prompts.answerFolder(typed);
    s.prompts.answerButton(replace ? QMessageBox::Yes : QMessageBox::No);
    save();
    QTRY_VERIFY(s.prompts.asked.size() >= 2);
    QCOMPARE(s.prompts.asked[0].kind, UiPromptRequest::SaveFile);
    QCOMPARE(s.prompts.asked[0].title, caption);
    const UiPromptRequest &question = s.prompts.asked[1];
    QCOMPARE(question.kind, UiPromptRequest::Question);
    QCOMPARE(question.title, caption);
    QCOMPARE(question.text, QStringLiteral("%1 已存在。\n要替换它吗?").arg(target));
    QVERIFY(!QFile::exists(typed));
    if (!replace) {
        // As a cancelled dialog: the file as it was, and nothing said but
        // the all-pages export's "保存失败".
        QCOMPARE(fileBytes(target), QByteArray("the user's own file"));
        QCOMPARE(s.prompts.asked.size(), dialog == AllPagesExport ? 3 : 2);
        if (dialog == AllPagesExport)
            QCOMPARE(s.prompts.messages().last(), QString("提示: 保存失败"));
    } else {
        QTRY_VERIFY(fileBytes(target).startsWith(written));
    }
}

void TestSaveNames::extensionTestIsCaseSensitive_data()
{
    addDialogRows(
        {"capitals"}, [] {}, [](QTestData &, int) {});
}

// A name that ends in the extension in capitals gets the extension: the
// file of the name with it is written, and nothing is asked.
void TestSaveNames::extensionTestIsCaseSensitive()
{
    QFETCH(int, dialog);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, written);
    VahStore s;
    const std::function<void()> save = opened(s, Dialog(dialog));
    QVERIFY(save);
    const QString typed = s.tempPath("REPORT" + suffix.toUpper());
    s.prompts.answerFolder(typed);
    save();
    QTRY_VERIFY(fileBytes(typed + suffix).startsWith(written));
    QVERIFY(!QFile::exists(typed));
    QCOMPARE(s.prompts.count(UiPromptRequest::Question), 0);
}

void TestSaveNames::folderAtTheFinalName_data()
{
    addDialogRows(
        {"folder"}, [] {}, [](QTestData &, int) {});
}

// A folder stands at the final name of a name with a dot of its own: it is
// not asked about, and nothing is written in its place.
void TestSaveNames::folderAtTheFinalName()
{
    QFETCH(int, dialog);
    QFETCH(QString, suffix);
    VahStore s;
    const std::function<void()> save = opened(s, Dialog(dialog));
    QVERIFY(save);
    const QString typed = s.tempPath("a.b");
    QVERIFY(QDir().mkpath(typed + suffix));
    s.prompts.answerFolder(typed);
    save();
    QTRY_VERIFY(!s.prompts.asked.isEmpty());
    QTest::qWait(100); // a save on a worker would have ended
    QCOMPARE(s.prompts.count(UiPromptRequest::Question), 0);
    QVERIFY(QFileInfo(typed + suffix).isDir() && QDir(typed + suffix).isEmpty());
    QVERIFY(!QFile::exists(typed));
}

QTEST_MAIN(TestSaveNames)
#include "tst_savenames.moc"
