// Views that page on their own (the flicker lists and trend chart, the
// waveform plot) and a file gone since it was opened: each page command,
// draw-all and the all-pages export say that the file can no longer be
// read, naming it, and the view stays as it was. (The event lists say
// nothing: tst_eventlist.)

#include "store/records.h"
#include "store/textfield.h"
#include "tests/views/flicker/flickerfixture.h"
#include "tests/views/wave/wavefixture.h"
#include "views/flicker/flickertable.h"
#include "views/flicker/flickertrends.h"
#include "views/wave/wavewave.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// An open view on page 1 of three or more, the parts its file is read from,
// what the message names, and a print of what it shows.
struct OpenView
{
    std::shared_ptr<ViewStore> store; // deletes the family store it was given
    SubWindow *view = nullptr;
    QStringList parts;
    QString name;
    QString path;
    std::function<QString()> shown;
};

OpenView openFlicker(bool trends)
{
    OpenView o;
    auto *s = new FlickerStore;
    o.store = std::shared_ptr<ViewStore>(s);
    const FILE_INFO entry = s->addFile(2, 1500, 150, 12); // three pages of each list
    s->window()->openingFile(entry);
    FlickerView *v = trends ? static_cast<FlickerView *>(s->view<FlickerTrends>())
                            : static_cast<FlickerView *>(s->view<FlickerTable>());
    o.view = v;
    for (int part = 0; part < 3; ++part)
        o.parts << dataPartPath(s->folder(), entry, uint32_t(part));
    o.name = decodeGbkField(entry.name, sizeof(entry.name));
    o.path = o.parts[0];
    o.shown = [v] {
        const FlickerPage &l = v->lists();
        return QString("page %1: %2 %3 %4, first %5")
            .arg(v->currentPage())
            .arg(l.size(0))
            .arg(l.size(1))
            .arg(l.size(2))
            .arg(l.value(0, 0, 0));
    };
    v->pageDown();
    return o;
}

OpenView openWaveform()
{
    OpenView o;
    auto *s = new WaveStore;
    o.store = std::shared_ptr<ViewStore>(s);
    const FILE_INFO entry = s->addCapture(2, 2, 25);
    s->window()->openingFile(entry);
    auto *v = s->view<WaveWave>();
    o.view = v;
    o.parts << dataPartPath(s->folder(), entry, 2);
    o.name = decodeGbkField(entry.name, sizeof(entry.name));
    o.path = o.parts[0];
    o.shown = [v] {
        return QString("page %1: %2 records, %3 samples, first %4")
            .arg(v->currentPage())
            .arg(v->recordCount())
            .arg(v->samples(0).size())
            .arg(v->samples(0).value(0));
    };
    v->pageDown();
    return o;
}

} // namespace

class TestFileGone : public QObject
{
    Q_OBJECT
private slots:
    void saidAndViewKept_data();
    void saidAndViewKept();
};

void TestFileGone::saidAndViewKept_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("folder"); // a folder in the file's place, else removed
    const QStringList views{"flicker list", "flicker trend", "waveform"};
    for (const QString &view : views) {
        QStringList actions{"first", "previous", "next", "last"};
        if (view == "flicker list")
            actions << "export";
        if (view == "flicker trend")
            actions << "draw";
        for (const QString &action : actions)
            for (bool folder : {false, true})
                QTest::addRow("%s, %s, %s", qPrintable(view), qPrintable(action), folder ? "folder" : "removed")
                    << view << action << folder;
    }
}

void TestFileGone::saidAndViewKept()
{
    QFETCH(QString, view);
    QFETCH(QString, action);
    QFETCH(bool, folder);
    OpenView o = view == "waveform" ? openWaveform() : openFlicker(view == "flicker trend");
    QVERIFY(o.view);
    const QString before = o.shown();
    QVERIFY2(before.startsWith("page 1: "), qPrintable(before));
    for (const QString &part : o.parts) {
        QVERIFY(QFile::remove(part));
        if (folder)
            QVERIFY(QDir().mkdir(part));
    }
    PromptRecorder &prompts = o.store->prompts;
    prompts.asked.clear();
    prompts.nextPath = o.store->tempPath("all.xlsx");
    if (action == "first")
        QVERIFY(!o.view->firstPage());
    else if (action == "previous")
        o.view->pageUp();
    else if (action == "next")
        o.view->pageDown();
    else if (action == "last")
        QVERIFY(!o.view->lastPage());
    else if (action == "draw")
        o.view->drawAllData();
    else
        QCOMPARE(o.view->exportAllToExcel(nullptr), QString());
    QCOMPARE(prompts.messages(), QStringList{QString("提示: 文件\"%1\"已无法读取(%2),它可能已被删除或移走。")
                                                 .arg(o.name, QDir::toNativeSeparators(o.path))});
    QCOMPARE(o.shown(), before);
    QVERIFY(!QFile::exists(prompts.nextPath));
}

QTEST_MAIN(TestFileGone)
#include "tst_filegone.moc"
